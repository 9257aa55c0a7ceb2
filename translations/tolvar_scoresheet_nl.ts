<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>RaceChart</name>
    <message>
        <source>solid blue line with round points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dashed orange line with square points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dotted red line with triangular points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dash-dotted green line with diamond-shaped points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dash-dot-dotted pink line with upside-down triangular points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long-dashed light blue line with cross-shaped points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long-and-short-dashed black line with X-shaped points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sparsely dotted grey line with ring-shaped points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no turns yet, %1 left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 down to %2 in %3 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the remaining scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining score after each turn of game %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoresheetModel</name>
    <message>
        <source>Set %1, Leg %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in 1 dart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in %1 darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoresheetWindow</name>
    <message>
        <source>Scoresheet - Tolvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures and chart for &amp;game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole match:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1, Leg %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scoresheet As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoresheet.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>The scoresheet could not be saved to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsModel</name>
    <message>
        <source>Darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100-139</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>140-179</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkout %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points per three darts, busts included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns of 100 to 139</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns of 140 to 179</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns of 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points per three darts in the first three turns of each leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legs won per hundred darts thrown at a finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest score finished in one turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fewest darts in a leg won</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
