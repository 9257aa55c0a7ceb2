<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>RaceChart</name>
    <message>
        <source>solid blue line with round points</source>
        <translation>doorgetrokken blauwe lijn met ronde punten</translation>
    </message>
    <message>
        <source>dashed orange line with square points</source>
        <translation>gestreepte oranje lijn met vierkante punten</translation>
    </message>
    <message>
        <source>dotted red line with triangular points</source>
        <translation>gestippelde rode lijn met driehoekige punten</translation>
    </message>
    <message>
        <source>dash-dotted green line with diamond-shaped points</source>
        <translation>streep-stip groene lijn met ruitvormige punten</translation>
    </message>
    <message>
        <source>dash-dot-dotted pink line with upside-down triangular points</source>
        <translation>streep-stip-stip roze lijn met omgekeerde driehoekige punten</translation>
    </message>
    <message>
        <source>long-dashed light blue line with cross-shaped points</source>
        <translation>lang gestreepte lichtblauwe lijn met kruisvormige punten</translation>
    </message>
    <message>
        <source>long-and-short-dashed black line with X-shaped points</source>
        <translation>lang-kort gestreepte zwarte lijn met X-vormige punten</translation>
    </message>
    <message>
        <source>sparsely dotted grey line with ring-shaped points</source>
        <translation>ijl gestippelde grijze lijn met ringvormige punten</translation>
    </message>
    <message>
        <source>%1, %2: </source>
        <translation>%1, %2: </translation>
    </message>
    <message>
        <source>no turns yet, %1 left.</source>
        <translation>nog geen beurten, %1 over.</translation>
    </message>
    <message>
        <source>from %1 down to %2 in %3 %4.</source>
        <translation>van %1 omlaag naar %2 in %3 %4.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>beurt</translation>
    </message>
    <message>
        <source>turns</source>
        <translation>beurten</translation>
    </message>
    <message>
        <source>Chart of the remaining scores</source>
        <translation>Grafiek van de resterende scores</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Beurt</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Remaining score after each turn of game %1.</source>
        <translation>Resterende score na elke beurt van spel %1.</translation>
    </message>
</context>
<context>
    <name>ScoresheetModel</name>
    <message>
        <source>Set %1, Leg %2</source>
        <translation>Set %1, leg %2</translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation>Leg %1</translation>
    </message>
    <message>
        <source>BUST</source>
        <translation>BUST</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>in 1 dart</source>
        <translation>met 1 pijl</translation>
    </message>
    <message>
        <source>in %1 darts</source>
        <translation>met %1 pijlen</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Beurt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Darts</source>
        <translation>Pijlen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Leg</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
</context>
<context>
    <name>ScoresheetWindow</name>
    <message>
        <source>Scoresheet - Tolvar</source>
        <translation>Scorekaart - Tolvar</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Beurten</translation>
    </message>
    <message>
        <source>Figures and chart for &amp;game:</source>
        <translation>Cijfers en grafiek voor &amp;spel:</translation>
    </message>
    <message>
        <source>&amp;Leg:</source>
        <translation>&amp;Leg:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Whole match:</source>
        <translation>Hele wedstrijd:</translation>
    </message>
    <message>
        <source>Match statistics</source>
        <translation>Wedstrijdstatistieken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spel %1</translation>
    </message>
    <message>
        <source>Set %1, Leg %2</source>
        <translation>Set %1, leg %2</translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation>Leg %1</translation>
    </message>
    <message>
        <source>Save Scoresheet As</source>
        <translation>Scorekaart opslaan als</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Scoresheet.csv</source>
        <translation>Scorekaart.csv</translation>
    </message>
    <message>
        <source>Tolvar</source>
        <translation>Tolvar</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>The scoresheet could not be saved to &quot;%1&quot;: %2</source>
        <translation>De scorekaart kon niet worden opgeslagen in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>StatisticsModel</name>
    <message>
        <source>Darts</source>
        <translation>Pijlen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Beste beurt</translation>
    </message>
    <message>
        <source>100-139</source>
        <translation>100-139</translation>
    </message>
    <message>
        <source>140-179</source>
        <translation>140-179</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>First 9</source>
        <translation>Eerste 9</translation>
    </message>
    <message>
        <source>Checkout %</source>
        <translation>Checkout-%</translation>
    </message>
    <message>
        <source>Best out</source>
        <translation>Beste finish</translation>
    </message>
    <message>
        <source>Best leg</source>
        <translation>Beste leg</translation>
    </message>
    <message>
        <source>Points per three darts, busts included</source>
        <translation>Punten per drie pijlen, busts meegeteld</translation>
    </message>
    <message>
        <source>Turns of 100 to 139</source>
        <translation>Beurten van 100 tot en met 139</translation>
    </message>
    <message>
        <source>Turns of 140 to 179</source>
        <translation>Beurten van 140 tot en met 179</translation>
    </message>
    <message>
        <source>Turns of 180</source>
        <translation>Beurten van 180</translation>
    </message>
    <message>
        <source>Points per three darts in the first three turns of each leg</source>
        <translation>Punten per drie pijlen in de eerste drie beurten van elke leg</translation>
    </message>
    <message>
        <source>Legs won per hundred darts thrown at a finish</source>
        <translation>Gewonnen legs per honderd pijlen op een finish</translation>
    </message>
    <message>
        <source>The highest score finished in one turn</source>
        <translation>De hoogste score die in één beurt is uitgegooid</translation>
    </message>
    <message>
        <source>The fewest darts in a leg won</source>
        <translation>De minste pijlen in een gewonnen leg</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>To close</source>
        <translation>Tot dicht</translation>
    </message>
    <message>
        <source>%1M</source>
        <translation>%1M</translation>
    </message>
    <message>
        <source>Marks that closed a number or scored</source>
        <translation>Marks die een getal sloten of scoorden</translation>
    </message>
    <message>
        <source>Marks per round: counted marks per three darts</source>
        <translation>Marks per ronde: getelde marks per drie darts</translation>
    </message>
    <message>
        <source>Darts thrown until every target was closed</source>
        <translation>Gegooide darts tot elk doel dicht was</translation>
    </message>
    <message>
        <source>Turns of %1 marks</source>
        <translation>Beurten van %1 marks</translation>
    </message>
</context>
</TS>
