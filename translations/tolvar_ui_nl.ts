<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Announcer</name>
    <message>
        <source> to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>legs %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins the set; sets %2; %3 to throw first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins the leg; %2; %3 to throw first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2; %3 to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn %1; %2 to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no darts thrown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dart thrown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 darts thrown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2 to throw; turn %3; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new game; %1 to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undone %1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Tolvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Match...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scoresheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Scoreboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Checkout Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Player &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Player &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;on Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Player &amp;%1</source>
        <translation>Speler &amp;%1 hernoemen</translation>
    </message>
    <message>
        <source>&amp;Big Scoreboard</source>
        <translation>&amp;Groot scorebord</translation>
    </message>
</context>
<context>
    <name>NewMatchDialog</name>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No darts can finish this start score under these rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Naam van speler %1</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Speler &amp;%1:</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
