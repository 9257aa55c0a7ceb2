<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Tournament</name>
    <message>
        <source>Final</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Semi-finals</source>
        <translation>Halve finales</translation>
    </message>
    <message>
        <source>Quarter-finals</source>
        <translation>Kwartfinales</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groep %1</translation>
    </message>
    <message>
        <source>Give the tournament a name.</source>
        <translation>Geef het toernooi een naam.</translation>
    </message>
    <message>
        <source>Every player needs a name.</source>
        <translation>Elke speler heeft een naam nodig.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 staat twee keer in de lijst.</translation>
    </message>
    <message>
        <source>A group has 3 to 8 players.</source>
        <translation>Een groep heeft 3 tot 8 spelers.</translation>
    </message>
    <message>
        <source>One or two players of each group go through.</source>
        <translation>Uit elke groep gaan een of twee spelers door.</translation>
    </message>
    <message>
        <source>%1 players in groups of up to %2 leave a group with fewer than 3.</source>
        <translation>%1 spelers in groepen van hoogstens %2 geven een groep met minder dan 3.</translation>
    </message>
    <message>
        <source>One group with one player through leaves no knockout to play.</source>
        <translation>Eén groep waaruit één speler doorgaat, laat geen knock-outfase over.</translation>
    </message>
    <message>
        <source>Round robin, home and away</source>
        <translation>Ieder tegen ieder, thuis en uit</translation>
    </message>
    <message>
        <source>Round robin</source>
        <translation>Ieder tegen ieder</translation>
    </message>
    <message>
        <source>Knockout, random draw</source>
        <translation>Knock-out, geloot</translation>
    </message>
    <message>
        <source>Knockout, seeded</source>
        <translation>Knock-out, geplaatst</translation>
    </message>
    <message>
        <source>Groups, then knockout</source>
        <translation>Groepen, dan knock-out</translation>
    </message>
    <message>
        <source>A tournament has 2 to 64 players, not %1.</source>
        <translation>Een toernooi heeft 2 tot 64 spelers, niet %1.</translation>
    </message>
</context>
</TS>
