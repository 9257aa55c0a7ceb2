<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CheckoutHint</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no finish with 1 dart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no finish with %1 darts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DartTyping</name>
    <message>
        <source>%1: no such dart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreboardWidget</name>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss (Loser!!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets %1  Legs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legs %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets won by %1: %2, legs: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legs won by %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
