<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OnDemandBigBoard</name>
    <message>
        <source>The big scoreboard</source>
        <translation>Die große Anzeigetafel</translation>
    </message>
</context>
<context>
    <name>OnDemandCaller</name>
    <message>
        <source>The caller</source>
        <translation>Der Caller</translation>
    </message>
    <message>
        <source>No speech engine is installed for Qt to speak with.</source>
        <translation>Es ist keine Sprachausgabe installiert, mit der Qt sprechen kann.</translation>
    </message>
    <message>
        <source>The caller could not be loaded from %1.</source>
        <translation>Der Caller konnte nicht aus %1 geladen werden.</translation>
    </message>
</context>
<context>
    <name>OnDemandHelpViewer</name>
    <message>
        <source>The help viewer</source>
        <translation>Die Hilfeanzeige</translation>
    </message>
</context>
<context>
    <name>OnDemandHistory</name>
    <message>
        <source>The history</source>
        <translation>Der Verlauf</translation>
    </message>
    <message>
        <source>The game goes on, but this evening&apos;s darts are not being saved.</source>
        <translation>Das Spiel geht weiter, aber die Darts dieses Abends werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The darts are kept, and written as soon as the history can be saved again.</source>
        <translation>Die Darts bleiben erhalten und werden gespeichert, sobald der Verlauf wieder gespeichert werden kann.</translation>
    </message>
    <message>
        <source>The game goes on and its darts are kept: they are written as soon as the history can be opened, tried again at each dart.</source>
        <translation>Das Spiel geht weiter, und seine Darts bleiben erhalten: Sie werden gespeichert, sobald der Verlauf geöffnet werden kann, was bei jedem Dart erneut versucht wird.</translation>
    </message>
</context>
<context>
    <name>OnDemandHistoryView</name>
    <message>
        <source>The match history windows</source>
        <translation>Die Fenster des Matchverlaufs</translation>
    </message>
</context>
<context>
    <name>OnDemandKeypad</name>
    <message>
        <source>The phone keypad</source>
        <translation>Das Handy-Tastenfeld</translation>
    </message>
</context>
<context>
    <name>OnDemandPlugin</name>
    <message>
        <source>It does not provide the interface %1.</source>
        <translation>Das Modul bietet die Schnittstelle %1 nicht an.</translation>
    </message>
    <message>
        <source>%1 could not be loaded from %2:

%3</source>
        <translation>%1 konnte nicht aus %2 geladen werden:

%3</translation>
    </message>
</context>
<context>
    <name>OnDemandScoresheet</name>
    <message>
        <source>The scoresheet</source>
        <translation>Das Spielprotokoll</translation>
    </message>
</context>
</TS>
