<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BigBoardSummary</name>
    <message>
        <source>Match summary</source>
        <translation>Match-Übersicht</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>Das Match ist vorbei.</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <translation>%1 gewinnt das Match!</translation>
    </message>
    <message>
        <source>%1 wins the game!</source>
        <translation>%1 gewinnt das Spiel!</translation>
    </message>
    <message>
        <source>%1 threw a nine-dart leg!</source>
        <translation>%1 hat ein Neun-Dart-Leg geworfen!</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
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
        <translation>Anzeigetafel - Tolvar</translation>
    </message>
    <message>
        <source>Score of %1: %2</source>
        <translation>Punktestand von %1: %2</translation>
    </message>
    <message>
        <source>%1 to throw</source>
        <translation>%1 ist am Wurf</translation>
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
    <message>
        <source>Bust</source>
        <translation>Überworfen</translation>
    </message>
    <message>
        <source>Darts this turn: %1</source>
        <translation>Darts dieser Aufnahme: %1</translation>
    </message>
    <message>
        <source>Turn total: %1</source>
        <translation>Summe der Aufnahme: %1</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <translation>%1 gewinnt das Match!</translation>
    </message>
    <message>
        <source>%1 wins the game!</source>
        <translation>%1 gewinnt das Spiel!</translation>
    </message>
    <message>
        <source>%1 wins the set</source>
        <translation>%1 gewinnt den Satz</translation>
    </message>
    <message>
        <source>%1 wins the leg</source>
        <translation>%1 gewinnt das Leg</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Schnitt %1</translation>
    </message>
    <message>
        <source>Averages of %1: %2 this leg, %3 this match</source>
        <translation>Durchschnitte von %1: %2 in diesem Leg, %3 in diesem Match</translation>
    </message>
    <message>
        <source>Average of %1: %2</source>
        <translation>Durchschnitt von %1: %2</translation>
    </message>
    <message>
        <source>Darts thrown by %1 this leg: %2, last turn: bust</source>
        <translation>Von %1 in diesem Leg geworfene Darts: %2, letzte Aufnahme: überworfen</translation>
    </message>
    <message>
        <source>Darts thrown by %1 this leg: %2, last turn: %3</source>
        <translation>Von %1 in diesem Leg geworfene Darts: %2, letzte Aufnahme: %3</translation>
    </message>
    <message>
        <source>Darts thrown by %1 this leg: %2</source>
        <translation>Von %1 in diesem Leg geworfene Darts: %2</translation>
    </message>
    <message>
        <source>Leg avg %1  Match avg %2</source>
        <translation>Leg-Schnitt %1  Match-Schnitt %2</translation>
    </message>
    <message>
        <source>Darts %1  Last bust</source>
        <translation>Darts %1  Zuletzt überworfen</translation>
    </message>
    <message>
        <source>Darts %1  Last %2</source>
        <translation>Darts %1  Zuletzt %2</translation>
    </message>
    <message>
        <source>Darts %1</source>
        <translation>Darts %1</translation>
    </message>
</context>
</TS>
