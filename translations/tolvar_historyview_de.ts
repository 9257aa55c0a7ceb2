<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EveningChart</name>
    <message>
        <source>Average per evening</source>
        <translation>Durchschnitt pro Abend</translation>
    </message>
    <message>
        <source>Three-dart average per evening</source>
        <translation>3-Dart-Durchschnitt pro Abend</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No evenings in the dates chosen.</source>
        <translation>Keine Abende im gewählten Zeitraum.</translation>
    </message>
    <message>
        <source>Three-dart average per evening: %1.</source>
        <translation>3-Dart-Durchschnitt pro Abend: %1.</translation>
    </message>
    <message>
        <source>Marks per round per evening</source>
        <translation>Marks pro Runde je Abend</translation>
    </message>
    <message>
        <source>Marks per round</source>
        <translation>Marks pro Runde</translation>
    </message>
    <message>
        <source>Marks per round per evening: %1.</source>
        <translation>Marks pro Runde je Abend: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Average points per evening</source>
        <translation>Durchschnittliche Punkte pro Abend</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Durchschnittliche Punkte</translation>
    </message>
    <message>
        <source>Darts in all per evening</source>
        <translation>Darts insgesamt pro Abend</translation>
    </message>
    <message>
        <source>Darts in all</source>
        <translation>Darts insgesamt</translation>
    </message>
    <message>
        <source>Average score per evening</source>
        <translation>Durchschnittlicher Punktestand pro Abend</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Durchschnittlicher Punktestand</translation>
    </message>
    <message>
        <source>Highest target finished per evening</source>
        <translation>Höchstes beendetes Ziel pro Abend</translation>
    </message>
    <message>
        <source>Highest target finished</source>
        <translation>Höchstes beendetes Ziel</translation>
    </message>
    <message>
        <source>Lives taken a game per evening</source>
        <translation>Genommene Leben pro Spiel und Abend</translation>
    </message>
    <message>
        <source>Lives taken a game</source>
        <translation>Genommene Leben pro Spiel</translation>
    </message>
</context>
<context>
    <name>HistoryQueries</name>
    <message>
        <source>The match history could not be read from %1:

%2</source>
        <translation>Der Matchverlauf konnte nicht aus %1 gelesen werden:

%2</translation>
    </message>
    <message>
        <source>The match is no longer there.</source>
        <translation>Das Match ist nicht mehr da.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Match History - Tolvar</source>
        <translation>Matchverlauf - Tolvar</translation>
    </message>
    <message>
        <source>Matches of &amp;player:</source>
        <translation>Matches von &amp;Spieler:</translation>
    </message>
    <message>
        <source>Show the matches of the player named</source>
        <translation>Die Matches des genannten Spielers zeigen</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Scoresheet</source>
        <translation>Spielprotokoll ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Delete Match...</source>
        <translation>Match &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Tolvar</source>
        <translation>Tolvar</translation>
    </message>
    <message>
        <source>1 match shown</source>
        <translation>1 Match angezeigt</translation>
    </message>
    <message>
        <source>%1 matches shown</source>
        <translation>%1 Matches angezeigt</translation>
    </message>
    <message>
        <source>Delete Match</source>
        <translation>Match löschen</translation>
    </message>
    <message>
        <source>Delete the match of %1 begun %2, with all its darts? It cannot be brought back.</source>
        <translation>Das Match von %1, begonnen %2, mit allen Darts löschen? Es lässt sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Save Match History As</source>
        <translation>Matchverlauf speichern unter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Matches.csv</source>
        <translation>Matches.csv</translation>
    </message>
    <message>
        <source>This match is still being played, so it cannot be deleted. Once it is over, or left with New Game, it can be.</source>
        <translation>Dieses Match wird noch gespielt und kann darum nicht gelöscht werden. Sobald es vorbei ist oder mit Neues Spiel verlassen wurde, geht es.</translation>
    </message>
    <message>
        <source>Counting the matches...</source>
        <translation>Die Matches werden gezählt...</translation>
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
        <translation>Der Matchverlauf konnte nicht aus %1 gelesen werden:

Diese Datei gibt es nicht. Matches werden dort gespeichert, sobald sie gespielt sind.</translation>
    </message>
</context>
<context>
    <name>MatchDartsWindow</name>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Leg</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Dart</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Darts</source>
        <translation>Darts</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Durchschnitte</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
</context>
<context>
    <name>MatchSheet</name>
    <message>
        <source>Scoresheet of %1 - Tolvar</source>
        <translation>Spielprotokoll vom %1 - Tolvar</translation>
    </message>
    <message>
        <source>Darts of %1 - Tolvar</source>
        <translation>Darts von %1 - Tolvar</translation>
    </message>
</context>
<context>
    <name>MatchText</name>
    <message>
        <source>double in</source>
        <translation>Doppel In</translation>
    </message>
    <message>
        <source>master in</source>
        <translation>Master In</translation>
    </message>
    <message>
        <source>double out</source>
        <translation>Doppel Out</translation>
    </message>
    <message>
        <source>master out</source>
        <translation>Master Out</translation>
    </message>
    <message>
        <source>best of %1 sets of %2 legs</source>
        <translation>Best of %1 Sätze zu %2 Legs</translation>
    </message>
    <message>
        <source>best of %1 legs</source>
        <translation>Best of %1 Legs</translation>
    </message>
    <message>
        <source>%1 won</source>
        <translation>%1 hat gewonnen</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Nicht beendet</translation>
    </message>
    <message>
        <source>Being played</source>
        <translation>Wird gespielt</translation>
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
        <translation>Gespielte Matches</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Gewonnene Matches</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Verlorene Matches</translation>
    </message>
    <message>
        <source>Legs won</source>
        <translation>Gewonnene Legs</translation>
    </message>
    <message>
        <source>Legs lost</source>
        <translation>Verlorene Legs</translation>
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
        <translation>Checkout-Quote %</translation>
    </message>
    <message>
        <source>Highest checkout</source>
        <translation>Höchster Checkout</translation>
    </message>
    <message>
        <source>Best leg (darts)</source>
        <translation>Bestes Leg (Darts)</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Marks per round</source>
        <translation>Marks pro Runde</translation>
    </message>
    <message>
        <source>5-mark turns</source>
        <translation>Aufnahmen mit 5 Marks</translation>
    </message>
    <message>
        <source>6-mark turns</source>
        <translation>Aufnahmen mit 6 Marks</translation>
    </message>
    <message>
        <source>7-mark turns</source>
        <translation>Aufnahmen mit 7 Marks</translation>
    </message>
    <message>
        <source>8-mark turns</source>
        <translation>Aufnahmen mit 8 Marks</translation>
    </message>
    <message>
        <source>9-mark turns</source>
        <translation>Aufnahmen mit 9 Marks</translation>
    </message>
    <message>
        <source>Best darts to close all</source>
        <translation>Wenigste Darts bis alles zu</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Best points</source>
        <translation>Beste Punktzahl</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Durchschnittliche Punkte</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Darts in all</source>
        <translation>Darts insgesamt</translation>
    </message>
    <message>
        <source>Best (darts)</source>
        <translation>Bestes (Darts)</translation>
    </message>
    <message>
        <source>Darts per target</source>
        <translation>Darts pro Ziel</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Bester Punktestand</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Durchschnittlicher Punktestand</translation>
    </message>
    <message>
        <source>Doubles hit</source>
        <translation>Getroffene Doppel</translation>
    </message>
    <message>
        <source>Doubles hit %</source>
        <translation>Doppeltreffer %</translation>
    </message>
    <message>
        <source>Highest target finished</source>
        <translation>Höchstes beendetes Ziel</translation>
    </message>
    <message>
        <source>Finish rate %</source>
        <translation>Finish-Quote %</translation>
    </message>
    <message>
        <source>Darts per finish</source>
        <translation>Darts pro Finish</translation>
    </message>
    <message>
        <source>Lives taken</source>
        <translation>Genommene Leben</translation>
    </message>
    <message>
        <source>Lives lost</source>
        <translation>Verlorene Leben</translation>
    </message>
</context>
<context>
    <name>PlayerStatisticsWindow</name>
    <message>
        <source>Player Statistics - Tolvar</source>
        <translation>Spielerstatistik - Tolvar</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>From the day</source>
        <translation>Vom Tag</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>To the day</source>
        <translation>Bis zum Tag</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Tolvar</source>
        <translation>Tolvar</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>Sp&amp;iel:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
</context>
</TS>
