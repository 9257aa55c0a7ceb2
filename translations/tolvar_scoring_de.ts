<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dart</name>
    <message>
        <source>Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Bullseye!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullseye!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Player </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> has won the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to play again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would You Like To Play A Game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins the set. Sets: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins the leg. Legs: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has won the match! Sets: %2. Legs in the last set: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has won the match! Legs: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must get to 0 exactly, You are BUSTED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullseye!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Bullseye!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new name of Player </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchOptions</name>
    <message>
        <source>Start score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start r&amp;ule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish rule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legs to win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Legs to win:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets to win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ets to win:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First to &amp;throw:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
