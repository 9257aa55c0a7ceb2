<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>OnDemandBigBoard</name>
    <message>
        <source>The big scoreboard</source>
        <translation>Het grote scorebord</translation>
    </message>
</context>
<context>
    <name>OnDemandCaller</name>
    <message>
        <source>The caller</source>
        <translation>De caller</translation>
    </message>
    <message>
        <source>No speech engine is installed for Qt to speak with.</source>
        <translation>Er is geen spraakengine geïnstalleerd waarmee Qt kan spreken.</translation>
    </message>
    <message>
        <source>The caller could not be loaded from %1.</source>
        <translation>De caller kon niet worden geladen uit %1.</translation>
    </message>
</context>
<context>
    <name>OnDemandHelpViewer</name>
    <message>
        <source>The help viewer</source>
        <translation>Het Help-venster</translation>
    </message>
</context>
<context>
    <name>OnDemandHistory</name>
    <message>
        <source>The history</source>
        <translation>De geschiedenis</translation>
    </message>
    <message>
        <source>The game goes on, but this evening&apos;s darts are not being saved.</source>
        <translation>Het spel gaat door, maar de pijlen van deze avond worden niet bewaard.</translation>
    </message>
    <message>
        <source>The darts are kept, and written as soon as the history can be saved again.</source>
        <translation>De pijlen blijven bewaard en worden weggeschreven zodra de geschiedenis weer kan worden bewaard.</translation>
    </message>
    <message>
        <source>The game goes on and its darts are kept: they are written as soon as the history can be opened, tried again at each dart.</source>
        <translation>Het spel gaat door en de pijlen blijven bewaard: ze worden weggeschreven zodra de geschiedenis kan worden geopend, wat bij elke pijl opnieuw wordt geprobeerd.</translation>
    </message>
</context>
<context>
    <name>OnDemandHistoryView</name>
    <message>
        <source>The match history windows</source>
        <translation>De vensters van de wedstrijdgeschiedenis</translation>
    </message>
</context>
<context>
    <name>OnDemandKeypad</name>
    <message>
        <source>The phone keypad</source>
        <translation>Het telefoontoetsenblok</translation>
    </message>
</context>
<context>
    <name>OnDemandPlugin</name>
    <message>
        <source>It does not provide the interface %1.</source>
        <translation>De plug-in biedt de interface %1 niet aan.</translation>
    </message>
    <message>
        <source>%1 could not be loaded from %2:

%3</source>
        <translation>%1 kon niet worden geladen uit %2:

%3</translation>
    </message>
</context>
<context>
    <name>OnDemandScoresheet</name>
    <message>
        <source>The scoresheet</source>
        <translation>De scorekaart</translation>
    </message>
</context>
</TS>
