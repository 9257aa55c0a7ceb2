<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RaceChart</name>
    <message>
        <source>solid blue line with round points</source>
        <translation>durchgezogene blaue Linie mit runden Punkten</translation>
    </message>
    <message>
        <source>dashed orange line with square points</source>
        <translation>gestrichelte orange Linie mit quadratischen Punkten</translation>
    </message>
    <message>
        <source>dotted red line with triangular points</source>
        <translation>gepunktete rote Linie mit dreieckigen Punkten</translation>
    </message>
    <message>
        <source>dash-dotted green line with diamond-shaped points</source>
        <translation>strichpunktierte grüne Linie mit rautenförmigen Punkten</translation>
    </message>
    <message>
        <source>dash-dot-dotted pink line with upside-down triangular points</source>
        <translation>strich-punkt-punktierte rosa Linie mit auf dem Kopf stehenden dreieckigen Punkten</translation>
    </message>
    <message>
        <source>long-dashed light blue line with cross-shaped points</source>
        <translation>lang gestrichelte hellblaue Linie mit kreuzförmigen Punkten</translation>
    </message>
    <message>
        <source>long-and-short-dashed black line with X-shaped points</source>
        <translation>lang-kurz gestrichelte schwarze Linie mit X-förmigen Punkten</translation>
    </message>
    <message>
        <source>sparsely dotted grey line with ring-shaped points</source>
        <translation>locker gepunktete graue Linie mit ringförmigen Punkten</translation>
    </message>
    <message>
        <source>%1, %2: </source>
        <translation>%1, %2: </translation>
    </message>
    <message>
        <source>no turns yet, %1 left.</source>
        <translation>noch keine Aufnahme, %1 übrig.</translation>
    </message>
    <message>
        <source>from %1 down to %2 in %3 %4.</source>
        <translation>von %1 hinunter auf %2 in %3 %4.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>turns</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Chart of the remaining scores</source>
        <translation>Diagramm der Restpunkte</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Remaining score after each turn of game %1.</source>
        <translation>Restpunkte nach jeder Aufnahme in Spiel %1.</translation>
    </message>
</context>
<context>
    <name>ScoresheetModel</name>
    <message>
        <source>Set %1, Leg %2</source>
        <translation>Satz %1, Leg %2</translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation>Leg %1</translation>
    </message>
    <message>
        <source>BUST</source>
        <translation>ÜBERWORFEN</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>in 1 dart</source>
        <translation>mit 1 Dart</translation>
    </message>
    <message>
        <source>in %1 darts</source>
        <translation>mit %1 Darts</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Darts</source>
        <translation>Darts</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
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
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>ScoresheetWindow</name>
    <message>
        <source>Scoresheet - Tolvar</source>
        <translation>Spielprotokoll - Tolvar</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Figures and chart for &amp;game:</source>
        <translation>Zahlen und Diagramm für &amp;Spiel:</translation>
    </message>
    <message>
        <source>&amp;Leg:</source>
        <translation>&amp;Leg:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Whole match:</source>
        <translation>Ganzes Match:</translation>
    </message>
    <message>
        <source>Match statistics</source>
        <translation>Match-Statistik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Set %1, Leg %2</source>
        <translation>Satz %1, Leg %2</translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation>Leg %1</translation>
    </message>
    <message>
        <source>Save Scoresheet As</source>
        <translation>Spielprotokoll speichern unter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Scoresheet.csv</source>
        <translation>Spielprotokoll.csv</translation>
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
        <translation>Das Spielprotokoll konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>StatisticsModel</name>
    <message>
        <source>Darts</source>
        <translation>Darts</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Beste Aufnahme</translation>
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
        <translation>Erste 9</translation>
    </message>
    <message>
        <source>Checkout %</source>
        <translation>Checkout-%</translation>
    </message>
    <message>
        <source>Best out</source>
        <translation>Bestes Finish</translation>
    </message>
    <message>
        <source>Best leg</source>
        <translation>Bestes Leg</translation>
    </message>
    <message>
        <source>Points per three darts, busts included</source>
        <translation>Punkte je drei Darts, überworfene Aufnahmen mitgezählt</translation>
    </message>
    <message>
        <source>Turns of 100 to 139</source>
        <translation>Aufnahmen von 100 bis 139</translation>
    </message>
    <message>
        <source>Turns of 140 to 179</source>
        <translation>Aufnahmen von 140 bis 179</translation>
    </message>
    <message>
        <source>Turns of 180</source>
        <translation>Aufnahmen von 180</translation>
    </message>
    <message>
        <source>Points per three darts in the first three turns of each leg</source>
        <translation>Punkte je drei Darts in den ersten drei Aufnahmen jedes Legs</translation>
    </message>
    <message>
        <source>Legs won per hundred darts thrown at a finish</source>
        <translation>Gewonnene Legs je hundert Darts auf ein Finish</translation>
    </message>
    <message>
        <source>The highest score finished in one turn</source>
        <translation>Die höchste in einer Aufnahme ausgecheckte Punktzahl</translation>
    </message>
    <message>
        <source>The fewest darts in a leg won</source>
        <translation>Die wenigsten Darts in einem gewonnenen Leg</translation>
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
        <translation>Bis geschlossen</translation>
    </message>
    <message>
        <source>%1M</source>
        <translation>%1M</translation>
    </message>
    <message>
        <source>Marks that closed a number or scored</source>
        <translation>Marks, die eine Zahl geschlossen oder gepunktet haben</translation>
    </message>
    <message>
        <source>Marks per round: counted marks per three darts</source>
        <translation>Marks pro Runde: gezählte Marks je drei Darts</translation>
    </message>
    <message>
        <source>Darts thrown until every target was closed</source>
        <translation>Geworfene Darts, bis jedes Ziel geschlossen war</translation>
    </message>
    <message>
        <source>Turns of %1 marks</source>
        <translation>Aufnahmen mit %1 Marks</translation>
    </message>
</context>
</TS>
