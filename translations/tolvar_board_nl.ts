<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CheckoutHint</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 moet nog %2</translation>
    </message>
    <message>
        <source>no finish with 1 dart</source>
        <translation>geen finish met 1 pijl</translation>
    </message>
    <message>
        <source>no finish with %1 darts</source>
        <translation>geen finish met %1 pijlen</translation>
    </message>
</context>
<context>
    <name>CricketTable</name>
    <message>
        <source>Round %1 – this turn: 1 mark, %2 points</source>
        <translation>Ronde %1 – deze beurt: 1 mark, %2 punten</translation>
    </message>
    <message>
        <source>Round %1 – this turn: %2 marks, %3 points</source>
        <translation>Ronde %1 – deze beurt: %2 marks, %3 punten</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>%1, to throw</source>
        <translation>%1, aan de beurt</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 punten</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>geen marks</translation>
    </message>
    <message>
        <source>one mark</source>
        <translation>één mark</translation>
    </message>
    <message>
        <source>two marks</source>
        <translation>twee marks</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>gesloten</translation>
    </message>
    <message>
        <source>%1, dead</source>
        <translation>%1, dood</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Cricket marks</source>
        <translation>Cricket-marks</translation>
    </message>
</context>
<context>
    <name>DartTyping</name>
    <message>
        <source>%1: no such dart</source>
        <translation>%1: die pijl bestaat niet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MatchSummaryText</name>
    <message>
        <source>Legs won</source>
        <translation>Gewonnen legs</translation>
    </message>
    <message>
        <source>Sets won</source>
        <translation>Gewonnen sets</translation>
    </message>
    <message>
        <source>Three-dart average</source>
        <translation>Driedartsgemiddelde</translation>
    </message>
    <message>
        <source>First 9 average</source>
        <translation>Gemiddelde eerste 9</translation>
    </message>
    <message>
        <source>Checkout %</source>
        <translation>Checkout-%</translation>
    </message>
    <message>
        <source>Darts at a double</source>
        <translation>Pijlen op een dubbel</translation>
    </message>
    <message>
        <source>Best leg (darts)</source>
        <translation>Beste leg (pijlen)</translation>
    </message>
    <message>
        <source>Highest checkout</source>
        <translation>Hoogste checkout</translation>
    </message>
    <message>
        <source>100+</source>
        <translation>100+</translation>
    </message>
    <message>
        <source>140+</source>
        <translation>140+</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Nine-dart legs</source>
        <translation>Negendarters</translation>
    </message>
</context>
<context>
    <name>ScoreboardWidget</name>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Miss (Loser!!)</source>
        <translation>Mis (sukkel!!)</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dubbel</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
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
</context>
</TS>
