<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Announcer</name>
    <message>
        <source> to </source>
        <translation> zu </translation>
    </message>
    <message>
        <source>legs %1</source>
        <translation>Legs %1</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>Sätze %1</translation>
    </message>
    <message>
        <source>%1 wins the set; sets %2; %3 to throw first</source>
        <translation>%1 gewinnt den Satz; Sätze %2; %3 beginnt</translation>
    </message>
    <message>
        <source>%1 wins the leg; %2; %3 to throw first</source>
        <translation>%1 gewinnt das Leg; %2; %3 beginnt</translation>
    </message>
    <message>
        <source>%1 has %2; %3 to throw</source>
        <translation>%1 hat %2; %3 ist dran</translation>
    </message>
    <message>
        <source>turn %1; %2 to throw</source>
        <translation>Aufnahme %1; %2 ist dran</translation>
    </message>
    <message>
        <source>no darts thrown</source>
        <translation>keine Darts geworfen</translation>
    </message>
    <message>
        <source>1 dart thrown</source>
        <translation>1 Dart geworfen</translation>
    </message>
    <message>
        <source>%1 darts thrown</source>
        <translation>%1 Darts geworfen</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 hat %2</translation>
    </message>
    <message>
        <source>%1; %2 to throw; turn %3; %4</source>
        <translation>%1; %2 ist dran; Aufnahme %3; %4</translation>
    </message>
    <message>
        <source>turn %1</source>
        <translation>Aufnahme %1</translation>
    </message>
    <message>
        <source>new game; %1 to throw</source>
        <translation>neues Spiel; %1 ist dran</translation>
    </message>
    <message>
        <source>undone %1; %2</source>
        <translation>rückgängig: %1; %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 busts: %2; %3</source>
        <translation>%1 hat sich überworfen: %2; %3</translation>
    </message>
    <message>
        <source>Legs %1; sets %2.</source>
        <translation>Legs %1; Sätze %2.</translation>
    </message>
    <message>
        <source>Legs %1.</source>
        <translation>Legs %1.</translation>
    </message>
    <message>
        <source>%1 this turn.</source>
        <translation>In dieser Aufnahme: %1.</translation>
    </message>
    <message>
        <source>%1; %2 to throw</source>
        <translation>%1; %2 ist dran</translation>
    </message>
</context>
<context>
    <name>BullOffDialog</name>
    <message>
        <source>Bull-off</source>
        <translation>Ausbullen</translation>
    </message>
    <message>
        <source>Who won the bull-off? They throw first.</source>
        <translation>Wer hat das Ausbullen gewonnen? Er oder sie beginnt.</translation>
    </message>
    <message>
        <source>&amp;%1  %2</source>
        <translation>&amp;%1  %2</translation>
    </message>
    <message>
        <source>%1 won the bull-off</source>
        <translation>%1 hat das Ausbullen gewonnen</translation>
    </message>
</context>
<context>
    <name>ConnectionString</name>
    <message>
        <source>PostgreSQL&apos;s client library, libpq, is not installed.</source>
        <translation>Die Client-Bibliothek von PostgreSQL, libpq, ist nicht installiert.</translation>
    </message>
    <message>
        <source>PostgreSQL cannot read this connection string.
%1</source>
        <translation>PostgreSQL kann diese Verbindungszeichenkette nicht lesen.
%1</translation>
    </message>
    <message>
        <source>Leave the password out:
it would be saved as plain text.</source>
        <translation>Lassen Sie das Passwort weg:
Es würde als Klartext gespeichert.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Tolvar</source>
        <translation>Tolvar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>New &amp;Match...</source>
        <translation>Neues &amp;Match...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Scoresheet</source>
        <translation>&amp;Spielprotokoll</translation>
    </message>
    <message>
        <source>&amp;Read Scoreboard</source>
        <translation>Anzeigetafel &amp;vorlesen</translation>
    </message>
    <message>
        <source>&amp;Checkout Hints</source>
        <translation>&amp;Checkout-Hinweise</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>Change Player &amp;1</source>
        <translation>Spieler &amp;1 umbenennen</translation>
    </message>
    <message>
        <source>Change Player &amp;2</source>
        <translation>Spieler &amp;2 umbenennen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Help &amp;on Help</source>
        <translation>&amp;Hilfe zur Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;About Me</source>
        <translation>Über &amp;mich</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Change Player &amp;%1</source>
        <translation>Spieler &amp;%1 umbenennen</translation>
    </message>
    <message>
        <source>&amp;Big Scoreboard</source>
        <translation>&amp;Große Anzeigetafel</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Ca&amp;ller</source>
        <translation>Ca&amp;ller</translation>
    </message>
    <message>
        <source>Match &amp;History...</source>
        <translation>Match&amp;verlauf...</translation>
    </message>
    <message>
        <source>Player &amp;Statistics...</source>
        <translation>Spieler&amp;statistik...</translation>
    </message>
    <message>
        <source>The caller is off: %1</source>
        <translation>Der Caller ist aus: %1</translation>
    </message>
    <message>
        <source>Phone &amp;Keypad...</source>
        <translation>Handy-&amp;Tastenfeld...</translation>
    </message>
    <message>
        <source>Enter &amp;Visit Total...</source>
        <translation>&amp;Aufnahme als Summe eingeben...</translation>
    </message>
</context>
<context>
    <name>MatchSummaryDialog</name>
    <message>
        <source>Match Summary - Tolvar</source>
        <translation>Match-Übersicht - Tolvar</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>Das Match ist vorbei.</translation>
    </message>
    <message>
        <source>%1 has won the match!</source>
        <translation>%1 hat das Match gewonnen!</translation>
    </message>
    <message>
        <source>%1 threw a nine-dart leg!</source>
        <translation>%1 hat ein Neun-Dart-Leg geworfen!</translation>
    </message>
    <message>
        <source>Figures of each player</source>
        <translation>Zahlen jedes Spielers</translation>
    </message>
    <message>
        <source>&amp;Rematch</source>
        <translation>&amp;Revanche</translation>
    </message>
    <message>
        <source>&amp;New Match...</source>
        <translation>&amp;Neues Match...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>NewMatchDialog</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Neues Match</translation>
    </message>
    <message>
        <source>Start score %1</source>
        <translation>Startpunktzahl %1</translation>
    </message>
    <message>
        <source>No darts can finish this start score under these rules.</source>
        <translation>Nach diesen Regeln lässt sich diese Startpunktzahl mit keinem Dart auschecken.</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Spieler &amp;%1:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>S&amp;piel:</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>This &amp;computer</source>
        <translation>Dieser &amp;Computer</translation>
    </message>
    <message>
        <source>Save the history on this computer</source>
        <translation>Den Verlauf auf diesem Computer speichern</translation>
    </message>
    <message>
        <source>Give the server&apos;s service name or connection string.</source>
        <translation>Geben Sie den Dienstnamen oder die Verbindungszeichenkette des Servers an.</translation>
    </message>
    <message>
        <source>Where the history is saved</source>
        <translation>Wo der Verlauf gespeichert wird</translation>
    </message>
    <message>
        <source>The club&apos;s &amp;PostgreSQL server</source>
        <translation>Der &amp;PostgreSQL-Server des Vereins</translation>
    </message>
    <message>
        <source>Save the history on the club&apos;s PostgreSQL server</source>
        <translation>Den Verlauf auf dem PostgreSQL-Server des Vereins speichern</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>Server&amp;adresse:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>&amp;Give a service name or connection string instead</source>
        <translation>Stattdessen einen Dienstnamen oder eine Verbindungszeichenkette an&amp;geben</translation>
    </message>
    <message>
        <source>Connection &amp;string:</source>
        <translation>&amp;Verbindungszeichenkette:</translation>
    </message>
    <message>
        <source>Service name or connection string</source>
        <translation>Dienstname oder Verbindungszeichenkette</translation>
    </message>
    <message>
        <source>Give the server&apos;s address.</source>
        <translation>Geben Sie die Adresse des Servers an.</translation>
    </message>
    <message>
        <source>Ask whoever keeps the club&apos;s server for these.
Tolvar keeps no password: the password goes
in the file .pgpass in your home folder.</source>
        <translation>Wer den Server des Vereins betreut, nennt Ihnen diese Angaben.
Tolvar speichert kein Passwort: Es gehört in die Datei
.pgpass in Ihrem persönlichen Ordner.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VisitDialog</name>
    <message>
        <source>Visit Total</source>
        <translation>Summe der Aufnahme</translation>
    </message>
    <message>
        <source>%1 has %2 left.</source>
        <translation>%1 hat noch %2.</translation>
    </message>
    <message>
        <source>Visit total</source>
        <translation>Summe der Aufnahme</translation>
    </message>
    <message>
        <source>&amp;Total (0 to 180):</source>
        <translation>&amp;Summe (0 bis 180):</translation>
    </message>
    <message>
        <source>Darts used to finish</source>
        <translation>Darts zum Auschecken</translation>
    </message>
    <message>
        <source>&amp;Darts used to finish?</source>
        <translation>&amp;Darts zum Auschecken?</translation>
    </message>
    <message>
        <source>Darts at a double</source>
        <translation>Darts auf ein Double</translation>
    </message>
    <message>
        <source>Darts at a do&amp;uble?</source>
        <translation>Darts auf ein Do&amp;uble?</translation>
    </message>
    <message>
        <source>No three darts make %1.</source>
        <translation>Keine drei Darts ergeben %1.</translation>
    </message>
</context>
</TS>
