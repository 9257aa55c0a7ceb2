<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BigBoardSummary</name>
    <message>
        <source>Match summary</source>
        <translation>Wedstrijdoverzicht</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>De wedstrijd is voorbij.</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <translation>%1 wint de wedstrijd!</translation>
    </message>
    <message>
        <source>%1 wins the game!</source>
        <translation>%1 wint het spel!</translation>
    </message>
    <message>
        <source>%1 threw a nine-dart leg!</source>
        <translation>%1 gooide een negendarter!</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>BigBoardWindow</name>
    <message>
        <source>Scoreboard - Tolvar</source>
        <translation>Scorebord - Tolvar</translation>
    </message>
    <message>
        <source>Score of %1: %2</source>
        <translation>Stand van %1: %2</translation>
    </message>
    <message>
        <source>%1 to throw</source>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>Sets %1  Legs %2</source>
        <translation>Sets %1  Legs %2</translation>
    </message>
    <message>
        <source>Legs %1</source>
        <translation>Legs %1</translation>
    </message>
    <message>
        <source>Sets won by %1: %2, legs: %3</source>
        <translation>Sets gewonnen door %1: %2, legs: %3</translation>
    </message>
    <message>
        <source>Legs won by %1: %2</source>
        <translation>Legs gewonnen door %1: %2</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Bust</translation>
    </message>
    <message>
        <source>Darts this turn: %1</source>
        <translation>Pijlen deze beurt: %1</translation>
    </message>
    <message>
        <source>Turn total: %1</source>
        <translation>Totaal deze beurt: %1</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <translation>%1 wint de wedstrijd!</translation>
    </message>
    <message>
        <source>%1 wins the game!</source>
        <translation>%1 wint het spel!</translation>
    </message>
    <message>
        <source>%1 wins the set</source>
        <translation>%1 wint de set</translation>
    </message>
    <message>
        <source>%1 wins the leg</source>
        <translation>%1 wint de leg</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Gemiddelde %1</translation>
    </message>
    <message>
        <source>Averages of %1: %2 this leg, %3 this match</source>
        <translation>Gemiddelden van %1: %2 in deze leg, %3 in deze wedstrijd</translation>
    </message>
    <message>
        <source>Average of %1: %2</source>
        <translation>Gemiddelde van %1: %2</translation>
    </message>
    <message>
        <source>Darts thrown by %1 this leg: %2, last turn: bust</source>
        <translation>Pijlen gegooid door %1 in deze leg: %2, laatste beurt: bust</translation>
    </message>
    <message>
        <source>Darts thrown by %1 this leg: %2, last turn: %3</source>
        <translation>Pijlen gegooid door %1 in deze leg: %2, laatste beurt: %3</translation>
    </message>
    <message>
        <source>Darts thrown by %1 this leg: %2</source>
        <translation>Pijlen gegooid door %1 in deze leg: %2</translation>
    </message>
    <message>
        <source>Leg avg %1  Match avg %2</source>
        <translation>Leg-gem. %1  Wedstrijd-gem. %2</translation>
    </message>
    <message>
        <source>Darts %1  Last bust</source>
        <translation>Pijlen %1  Laatste bust</translation>
    </message>
    <message>
        <source>Darts %1  Last %2</source>
        <translation>Pijlen %1  Laatste %2</translation>
    </message>
    <message>
        <source>Darts %1</source>
        <translation>Pijlen %1</translation>
    </message>
</context>
</TS>
