<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Announcer</name>
    <message>
        <source> to </source>
        <translation> tegen </translation>
    </message>
    <message>
        <source>legs %1</source>
        <translation>legs %1</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>sets %1</translation>
    </message>
    <message>
        <source>%1 wins the set; sets %2; %3 to throw first</source>
        <translation>%1 wint de set; sets %2; %3 begint</translation>
    </message>
    <message>
        <source>%1 wins the leg; %2; %3 to throw first</source>
        <translation>%1 wint de leg; %2; %3 begint</translation>
    </message>
    <message>
        <source>%1 has %2; %3 to throw</source>
        <translation>%1 heeft %2; %3 is aan de beurt</translation>
    </message>
    <message>
        <source>turn %1; %2 to throw</source>
        <translation>beurt %1; %2 is aan de beurt</translation>
    </message>
    <message>
        <source>no darts thrown</source>
        <translation>geen pijlen gegooid</translation>
    </message>
    <message>
        <source>1 dart thrown</source>
        <translation>1 pijl gegooid</translation>
    </message>
    <message>
        <source>%1 darts thrown</source>
        <translation>%1 pijlen gegooid</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 heeft %2</translation>
    </message>
    <message>
        <source>%1; %2 to throw; turn %3; %4</source>
        <translation>%1; %2 is aan de beurt; beurt %3; %4</translation>
    </message>
    <message>
        <source>turn %1</source>
        <translation>beurt %1</translation>
    </message>
    <message>
        <source>new game; %1 to throw</source>
        <translation>nieuw spel; %1 is aan de beurt</translation>
    </message>
    <message>
        <source>undone %1; %2</source>
        <translation>ongedaan gemaakt: %1; %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 busts: %2; %3</source>
        <translation>%1 is bust: %2; %3</translation>
    </message>
    <message>
        <source>Legs %1; sets %2.</source>
        <translation>Legs %1; sets %2.</translation>
    </message>
    <message>
        <source>Legs %1.</source>
        <translation>Legs %1.</translation>
    </message>
    <message>
        <source>%1 this turn.</source>
        <translation>Deze beurt: %1.</translation>
    </message>
    <message>
        <source>%1; %2 to throw</source>
        <translation>%1; %2 is aan de beurt</translation>
    </message>
</context>
<context>
    <name>BullOffDialog</name>
    <message>
        <source>Bull-off</source>
        <translation>Uitbullen</translation>
    </message>
    <message>
        <source>Who won the bull-off? They throw first.</source>
        <translation>Wie heeft het uitbullen gewonnen? Die begint.</translation>
    </message>
    <message>
        <source>&amp;%1  %2</source>
        <translation>&amp;%1  %2</translation>
    </message>
    <message>
        <source>%1 won the bull-off</source>
        <translation>%1 heeft het uitbullen gewonnen</translation>
    </message>
</context>
<context>
    <name>ConnectionString</name>
    <message>
        <source>PostgreSQL&apos;s client library, libpq, is not installed.</source>
        <translation>De clientbibliotheek van PostgreSQL, libpq, is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>PostgreSQL cannot read this connection string.
%1</source>
        <translation>PostgreSQL kan deze verbindingstekenreeks niet lezen.
%1</translation>
    </message>
    <message>
        <source>Leave the password out:
it would be saved as plain text.</source>
        <translation>Laat het wachtwoord weg:
het zou als platte tekst worden opgeslagen.</translation>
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
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>New &amp;Match...</source>
        <translation>Nieuwe &amp;wedstrijd...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Scoresheet</source>
        <translation>&amp;Scorekaart</translation>
    </message>
    <message>
        <source>&amp;Read Scoreboard</source>
        <translation>Scorebord &amp;voorlezen</translation>
    </message>
    <message>
        <source>&amp;Checkout Hints</source>
        <translation>&amp;Checkout-tips</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Speler</translation>
    </message>
    <message>
        <source>Change Player &amp;1</source>
        <translation>Speler &amp;1 hernoemen</translation>
    </message>
    <message>
        <source>Change Player &amp;2</source>
        <translation>Speler &amp;2 hernoemen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Help &amp;on Help</source>
        <translation>&amp;Werken met Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;About Me</source>
        <translation>Over &amp;mij</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Opnieuw &amp;uitvoeren: %1</translation>
    </message>
    <message>
        <source>Change Player &amp;%1</source>
        <translation>Speler &amp;%1 hernoemen</translation>
    </message>
    <message>
        <source>&amp;Big Scoreboard</source>
        <translation>&amp;Groot scorebord</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>&amp;Voorkeuren...</translation>
    </message>
    <message>
        <source>Ca&amp;ller</source>
        <translation>Ca&amp;ller</translation>
    </message>
    <message>
        <source>Match &amp;History...</source>
        <translation>Wedstrijd&amp;geschiedenis...</translation>
    </message>
    <message>
        <source>Player &amp;Statistics...</source>
        <translation>Spelers&amp;statistieken...</translation>
    </message>
    <message>
        <source>The caller is off: %1</source>
        <translation>De caller staat uit: %1</translation>
    </message>
    <message>
        <source>Phone &amp;Keypad...</source>
        <translation>&amp;Telefoontoetsenblok...</translation>
    </message>
    <message>
        <source>Enter &amp;Visit Total...</source>
        <translation>&amp;Totaal van een beurt invoeren...</translation>
    </message>
</context>
<context>
    <name>MatchSummaryDialog</name>
    <message>
        <source>Match Summary - Tolvar</source>
        <translation>Wedstrijdoverzicht - Tolvar</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>De wedstrijd is voorbij.</translation>
    </message>
    <message>
        <source>%1 has won the match!</source>
        <translation>%1 heeft de wedstrijd gewonnen!</translation>
    </message>
    <message>
        <source>%1 threw a nine-dart leg!</source>
        <translation>%1 gooide een negendarter!</translation>
    </message>
    <message>
        <source>Figures of each player</source>
        <translation>Cijfers van elke speler</translation>
    </message>
    <message>
        <source>&amp;Rematch</source>
        <translation>&amp;Revanche</translation>
    </message>
    <message>
        <source>&amp;New Match...</source>
        <translation>&amp;Nieuwe wedstrijd...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>NewMatchDialog</name>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Nieuwe wedstrijd</translation>
    </message>
    <message>
        <source>Start score %1</source>
        <translation>Startscore %1</translation>
    </message>
    <message>
        <source>No darts can finish this start score under these rules.</source>
        <translation>Met deze regels kan geen enkele pijl deze startscore uitgooien.</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Naam van speler %1</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Speler &amp;%1:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>S&amp;pel:</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>This &amp;computer</source>
        <translation>Deze &amp;computer</translation>
    </message>
    <message>
        <source>Save the history on this computer</source>
        <translation>De geschiedenis op deze computer bewaren</translation>
    </message>
    <message>
        <source>Give the server&apos;s service name or connection string.</source>
        <translation>Geef de dienstnaam of de verbindingstekenreeks van de server op.</translation>
    </message>
    <message>
        <source>Where the history is saved</source>
        <translation>Waar de geschiedenis wordt bewaard</translation>
    </message>
    <message>
        <source>The club&apos;s &amp;PostgreSQL server</source>
        <translation>De &amp;PostgreSQL-server van de club</translation>
    </message>
    <message>
        <source>Save the history on the club&apos;s PostgreSQL server</source>
        <translation>De geschiedenis op de PostgreSQL-server van de club bewaren</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>Server&amp;adres:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>&amp;Give a service name or connection string instead</source>
        <translation>In plaats daarvan een dienstnaam of verbindingstekenreeks &amp;opgeven</translation>
    </message>
    <message>
        <source>Connection &amp;string:</source>
        <translation>&amp;Verbindingstekenreeks:</translation>
    </message>
    <message>
        <source>Service name or connection string</source>
        <translation>Dienstnaam of verbindingstekenreeks</translation>
    </message>
    <message>
        <source>Give the server&apos;s address.</source>
        <translation>Geef het adres van de server op.</translation>
    </message>
    <message>
        <source>Ask whoever keeps the club&apos;s server for these.
Tolvar keeps no password: the password goes
in the file .pgpass in your home folder.</source>
        <translation>Wie de server van de club beheert, geeft je deze gegevens.
Tolvar bewaart geen wachtwoord: dat hoort in het bestand
.pgpass in je persoonlijke map.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>VisitDialog</name>
    <message>
        <source>Visit Total</source>
        <translation>Totaal van de beurt</translation>
    </message>
    <message>
        <source>%1 has %2 left.</source>
        <translation>%1 heeft nog %2.</translation>
    </message>
    <message>
        <source>Visit total</source>
        <translation>Totaal van de beurt</translation>
    </message>
    <message>
        <source>&amp;Total (0 to 180):</source>
        <translation>&amp;Totaal (0 tot 180):</translation>
    </message>
    <message>
        <source>Darts used to finish</source>
        <translation>Pijlen gebruikt om uit te gooien</translation>
    </message>
    <message>
        <source>&amp;Darts used to finish?</source>
        <translation>&amp;Pijlen gebruikt om uit te gooien?</translation>
    </message>
    <message>
        <source>Darts at a double</source>
        <translation>Pijlen op een dubbel</translation>
    </message>
    <message>
        <source>Darts at a do&amp;uble?</source>
        <translation>Pijlen op een d&amp;ubbel?</translation>
    </message>
    <message>
        <source>No three darts make %1.</source>
        <translation>Geen drie pijlen maken %1.</translation>
    </message>
</context>
</TS>
