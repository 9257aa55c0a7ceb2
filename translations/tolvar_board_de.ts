<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CheckoutHint</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>no finish with 1 dart</source>
        <translation>kein Finish mit 1 Dart</translation>
    </message>
    <message>
        <source>no finish with %1 darts</source>
        <translation>kein Finish mit %1 Darts</translation>
    </message>
</context>
<context>
    <name>CricketTable</name>
    <message>
        <source>Round %1 – this turn: 1 mark, %2 points</source>
        <translation>Runde %1 – diese Aufnahme: 1 Mark, %2 Punkte</translation>
    </message>
    <message>
        <source>Round %1 – this turn: %2 marks, %3 points</source>
        <translation>Runde %1 – diese Aufnahme: %2 Marks, %3 Punkte</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>%1, to throw</source>
        <translation>%1, am Wurf</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 Punkte</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>keine Marks</translation>
    </message>
    <message>
        <source>one mark</source>
        <translation>ein Mark</translation>
    </message>
    <message>
        <source>two marks</source>
        <translation>zwei Marks</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>%1, dead</source>
        <translation>%1, tot</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Cricket marks</source>
        <translation>Cricket-Marks</translation>
    </message>
</context>
<context>
    <name>DartTyping</name>
    <message>
        <source>%1: no such dart</source>
        <translation>%1: diesen Dart gibt es nicht</translation>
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
        <translation>Gewonnene Legs</translation>
    </message>
    <message>
        <source>Sets won</source>
        <translation>Gewonnene Sätze</translation>
    </message>
    <message>
        <source>Three-dart average</source>
        <translation>3-Dart-Durchschnitt</translation>
    </message>
    <message>
        <source>First 9 average</source>
        <translation>Durchschnitt der ersten 9</translation>
    </message>
    <message>
        <source>Checkout %</source>
        <translation>Checkout-%</translation>
    </message>
    <message>
        <source>Darts at a double</source>
        <translation>Darts auf ein Doppel</translation>
    </message>
    <message>
        <source>Best leg (darts)</source>
        <translation>Bestes Leg (Darts)</translation>
    </message>
    <message>
        <source>Highest checkout</source>
        <translation>Höchster Checkout</translation>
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
        <translation>Neun-Dart-Legs</translation>
    </message>
</context>
<context>
    <name>ScoreboardWidget</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Miss (Loser!!)</source>
        <translation>Daneben (Niete!!)</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>Sets %1  Legs %2</source>
        <translation>Sätze %1  Legs %2</translation>
    </message>
    <message>
        <source>Legs %1</source>
        <translation>Legs %1</translation>
    </message>
    <message>
        <source>Sets won by %1: %2, legs: %3</source>
        <translation>Von %1 gewonnene Sätze: %2, Legs: %3</translation>
    </message>
    <message>
        <source>Legs won by %1: %2</source>
        <translation>Von %1 gewonnene Legs: %2</translation>
    </message>
</context>
</TS>
