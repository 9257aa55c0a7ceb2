<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Tournament</name>
    <message>
        <source>Final</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Semi-finals</source>
        <translation>Halbfinale</translation>
    </message>
    <message>
        <source>Quarter-finals</source>
        <translation>Viertelfinale</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Give the tournament a name.</source>
        <translation>Geben Sie dem Turnier einen Namen.</translation>
    </message>
    <message>
        <source>Every player needs a name.</source>
        <translation>Jeder Spieler braucht einen Namen.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 steht zweimal in der Liste.</translation>
    </message>
    <message>
        <source>A group has 3 to 8 players.</source>
        <translation>Eine Gruppe hat 3 bis 8 Spieler.</translation>
    </message>
    <message>
        <source>One or two players of each group go through.</source>
        <translation>Aus jeder Gruppe kommen ein oder zwei Spieler weiter.</translation>
    </message>
    <message>
        <source>%1 players in groups of up to %2 leave a group with fewer than 3.</source>
        <translation>%1 Spieler in Gruppen von höchstens %2 ergeben eine Gruppe mit weniger als 3.</translation>
    </message>
    <message>
        <source>One group with one player through leaves no knockout to play.</source>
        <translation>Eine Gruppe, aus der einer weiterkommt, lässt keine K.-o.-Runde übrig.</translation>
    </message>
    <message>
        <source>Round robin, home and away</source>
        <translation>Jeder gegen jeden, Hin- und Rückspiel</translation>
    </message>
    <message>
        <source>Round robin</source>
        <translation>Jeder gegen jeden</translation>
    </message>
    <message>
        <source>Knockout, random draw</source>
        <translation>K.-o.-System, ausgelost</translation>
    </message>
    <message>
        <source>Knockout, seeded</source>
        <translation>K.-o.-System, gesetzt</translation>
    </message>
    <message>
        <source>Groups, then knockout</source>
        <translation>Gruppen, dann K.-o.-System</translation>
    </message>
    <message>
        <source>A tournament has 2 to 64 players, not %1.</source>
        <translation>Ein Turnier hat 2 bis 64 Spieler, nicht %1.</translation>
    </message>
</context>
</TS>
