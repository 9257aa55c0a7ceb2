<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>EveningChart</name>
    <message>
        <source>Average per evening</source>
        <translation>Gemiddelde per avond</translation>
    </message>
    <message>
        <source>Three-dart average per evening</source>
        <translation>Driedartsgemiddelde per avond</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Avond</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No evenings in the dates chosen.</source>
        <translation>Geen avonden in de gekozen periode.</translation>
    </message>
    <message>
        <source>Three-dart average per evening: %1.</source>
        <translation>Driedartsgemiddelde per avond: %1.</translation>
    </message>
    <message>
        <source>Marks per round per evening</source>
        <translation>Marks per ronde per avond</translation>
    </message>
    <message>
        <source>Marks per round</source>
        <translation>Marks per ronde</translation>
    </message>
    <message>
        <source>Marks per round per evening: %1.</source>
        <translation>Marks per ronde per avond: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Average points per evening</source>
        <translation>Gemiddelde punten per avond</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Gemiddelde punten</translation>
    </message>
    <message>
        <source>Darts in all per evening</source>
        <translation>Darts in totaal per avond</translation>
    </message>
    <message>
        <source>Darts in all</source>
        <translation>Darts in totaal</translation>
    </message>
    <message>
        <source>Average score per evening</source>
        <translation>Gemiddelde score per avond</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Gemiddelde score</translation>
    </message>
    <message>
        <source>Highest target finished per evening</source>
        <translation>Hoogste uitgegooide doel per avond</translation>
    </message>
    <message>
        <source>Highest target finished</source>
        <translation>Hoogste uitgegooide doel</translation>
    </message>
    <message>
        <source>Lives taken a game per evening</source>
        <translation>Genomen levens per spel per avond</translation>
    </message>
    <message>
        <source>Lives taken a game</source>
        <translation>Genomen levens per spel</translation>
    </message>
</context>
<context>
    <name>HistoryQueries</name>
    <message>
        <source>The match history could not be read from %1:

%2</source>
        <translation>De wedstrijdgeschiedenis kon niet worden gelezen uit %1:

%2</translation>
    </message>
    <message>
        <source>The match is no longer there.</source>
        <translation>De wedstrijd is er niet meer.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Match History - Tolvar</source>
        <translation>Wedstrijdgeschiedenis - Tolvar</translation>
    </message>
    <message>
        <source>Matches of &amp;player:</source>
        <translation>Wedstrijden van &amp;speler:</translation>
    </message>
    <message>
        <source>Show the matches of the player named</source>
        <translation>De wedstrijden van de genoemde speler tonen</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Wedstrijden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open Scoresheet</source>
        <translation>Scorekaart &amp;openen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Delete Match...</source>
        <translation>Wedstrijd &amp;verwijderen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Tolvar</source>
        <translation>Tolvar</translation>
    </message>
    <message>
        <source>1 match shown</source>
        <translation>1 wedstrijd getoond</translation>
    </message>
    <message>
        <source>%1 matches shown</source>
        <translation>%1 wedstrijden getoond</translation>
    </message>
    <message>
        <source>Delete Match</source>
        <translation>Wedstrijd verwijderen</translation>
    </message>
    <message>
        <source>Delete the match of %1 begun %2, with all its darts? It cannot be brought back.</source>
        <translation>De wedstrijd van %1, begonnen %2, met al zijn pijlen verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Save Match History As</source>
        <translation>Wedstrijdgeschiedenis opslaan als</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Matches.csv</source>
        <translation>Wedstrijden.csv</translation>
    </message>
    <message>
        <source>This match is still being played, so it cannot be deleted. Once it is over, or left with New Game, it can be.</source>
        <translation>Deze wedstrijd wordt nog gespeeld en kan daarom niet worden verwijderd. Zodra hij voorbij is, of met Nieuw spel verlaten, kan het wel.</translation>
    </message>
    <message>
        <source>Counting the matches...</source>
        <translation>De wedstrijden worden geteld...</translation>
    </message>
</context>
<context>
    <name>HistoryWindowHost</name>
    <message>
        <source>Tolvar</source>
        <translation>Tolvar</translation>
    </message>
    <message>
        <source>The match history could not be read from %1:

There is no such file. Matches are saved there once played.</source>
        <translation>De wedstrijdgeschiedenis kon niet worden gelezen uit %1:

Dit bestand bestaat niet. Wedstrijden worden daar bewaard zodra ze gespeeld zijn.</translation>
    </message>
</context>
<context>
    <name>MatchDartsWindow</name>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Leg</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Dart</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Darts</source>
        <translation>Darts</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>MatchListModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Gemiddelden</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
</context>
<context>
    <name>MatchSheet</name>
    <message>
        <source>Scoresheet of %1 - Tolvar</source>
        <translation>Scorekaart van %1 - Tolvar</translation>
    </message>
    <message>
        <source>Darts of %1 - Tolvar</source>
        <translation>Darts van %1 - Tolvar</translation>
    </message>
</context>
<context>
    <name>MatchText</name>
    <message>
        <source>double in</source>
        <translation>dubbel in</translation>
    </message>
    <message>
        <source>master in</source>
        <translation>master in</translation>
    </message>
    <message>
        <source>double out</source>
        <translation>dubbel out</translation>
    </message>
    <message>
        <source>master out</source>
        <translation>master out</translation>
    </message>
    <message>
        <source>best of %1 sets of %2 legs</source>
        <translation>best of %1 sets van %2 legs</translation>
    </message>
    <message>
        <source>best of %1 legs</source>
        <translation>best of %1 legs</translation>
    </message>
    <message>
        <source>%1 won</source>
        <translation>%1 heeft gewonnen</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Niet afgemaakt</translation>
    </message>
    <message>
        <source>Being played</source>
        <translation>Wordt gespeeld</translation>
    </message>
    <message>
        <source>%1 MPR</source>
        <translation>%1 MPR</translation>
    </message>
</context>
<context>
    <name>PlayerFiguresModel</name>
    <message>
        <source>Matches played</source>
        <translation>Gespeelde wedstrijden</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Gewonnen wedstrijden</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Verloren wedstrijden</translation>
    </message>
    <message>
        <source>Legs won</source>
        <translation>Gewonnen legs</translation>
    </message>
    <message>
        <source>Legs lost</source>
        <translation>Verloren legs</translation>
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
        <source>Highest checkout</source>
        <translation>Hoogste checkout</translation>
    </message>
    <message>
        <source>Best leg (darts)</source>
        <translation>Beste leg (pijlen)</translation>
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
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Marks per round</source>
        <translation>Marks per ronde</translation>
    </message>
    <message>
        <source>5-mark turns</source>
        <translation>Beurten van 5 marks</translation>
    </message>
    <message>
        <source>6-mark turns</source>
        <translation>Beurten van 6 marks</translation>
    </message>
    <message>
        <source>7-mark turns</source>
        <translation>Beurten van 7 marks</translation>
    </message>
    <message>
        <source>8-mark turns</source>
        <translation>Beurten van 8 marks</translation>
    </message>
    <message>
        <source>9-mark turns</source>
        <translation>Beurten van 9 marks</translation>
    </message>
    <message>
        <source>Best darts to close all</source>
        <translation>Minste darts tot alles dicht</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespeelde spellen</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnen spellen</translation>
    </message>
    <message>
        <source>Best points</source>
        <translation>Beste punten</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Gemiddelde punten</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Uitgespeelde spellen</translation>
    </message>
    <message>
        <source>Darts in all</source>
        <translation>Darts in totaal</translation>
    </message>
    <message>
        <source>Best (darts)</source>
        <translation>Beste (darts)</translation>
    </message>
    <message>
        <source>Darts per target</source>
        <translation>Darts per doel</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Beste score</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Gemiddelde score</translation>
    </message>
    <message>
        <source>Doubles hit</source>
        <translation>Dubbels geraakt</translation>
    </message>
    <message>
        <source>Doubles hit %</source>
        <translation>Dubbels geraakt %</translation>
    </message>
    <message>
        <source>Highest target finished</source>
        <translation>Hoogste uitgegooide doel</translation>
    </message>
    <message>
        <source>Finish rate %</source>
        <translation>Uitgooipercentage %</translation>
    </message>
    <message>
        <source>Darts per finish</source>
        <translation>Darts per uitgooi</translation>
    </message>
    <message>
        <source>Lives taken</source>
        <translation>Genomen levens</translation>
    </message>
    <message>
        <source>Lives lost</source>
        <translation>Verloren levens</translation>
    </message>
</context>
<context>
    <name>PlayerStatisticsWindow</name>
    <message>
        <source>Player Statistics - Tolvar</source>
        <translation>Spelersstatistieken - Tolvar</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Speler:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <source>From the day</source>
        <translation>Vanaf de dag</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Tot:</translation>
    </message>
    <message>
        <source>To the day</source>
        <translation>Tot de dag</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Tolvar</source>
        <translation>Tolvar</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>S&amp;pel:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
</context>
</TS>
