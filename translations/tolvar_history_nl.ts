<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>The history cannot be saved on %1: Qt&apos;s PostgreSQL driver is not installed (Debian&apos;s package libqt6sql6-psql).</source>
        <translation>De geschiedenis kan niet op %1 worden bewaard: het PostgreSQL-stuurprogramma van Qt is niet geïnstalleerd (Debian-pakket libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The history cannot be saved in %1: its folder %2 is missing and cannot be made.</source>
        <translation>De geschiedenis kan niet in %1 worden bewaard: de map %2 ontbreekt en kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged: SQLite&apos;s check of it failed.</source>
        <translation>Het geschiedenisbestand %1 is beschadigd: de controle door SQLite is mislukt.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside to %2, so it is left as it is.</source>
        <translation>%1 Het kon niet opzij worden gezet als %2 en blijft zoals het is.</translation>
    </message>
    <message>
        <source>%1 It was moved aside as %2, and a new history was started.</source>
        <translation>%1 Het is opzij gezet als %2 en er is een nieuwe geschiedenis begonnen.</translation>
    </message>
    <message>
        <source>%1 holds tables that are not Tolvar&apos;s history; it is left untouched.</source>
        <translation>%1 bevat tabellen die niet bij de geschiedenis van Tolvar horen; het blijft onaangeroerd.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Tolvar (history version %2; this one knows version %3), so it is left untouched.</source>
        <translation>%1 is geschreven door een nieuwere Tolvar (geschiedenisversie %2; deze kent versie %3) en blijft daarom onaangeroerd.</translation>
    </message>
    <message>
        <source>The history cannot be saved in %1: %2</source>
        <translation>De geschiedenis kan niet in %1 worden bewaard: %2</translation>
    </message>
    <message>
        <source>the file cannot be opened or made there (is its folder read-only?).</source>
        <translation>het bestand kan daar niet worden geopend of gemaakt (is de map alleen-lezen?).</translation>
    </message>
    <message>
        <source>the file or its folder is read-only.</source>
        <translation>het bestand of de map is alleen-lezen.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>de schijf is vol.</translation>
    </message>
    <message>
        <source>The history cannot be read from %1: Qt&apos;s PostgreSQL driver is not installed (Debian&apos;s package libqt6sql6-psql).</source>
        <translation>De geschiedenis kan niet van %1 worden gelezen: het PostgreSQL-stuurprogramma van Qt is niet geïnstalleerd (Debian-pakket libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The history file %1 is damaged.</source>
        <translation>Het geschiedenisbestand %1 is beschadigd.</translation>
    </message>
    <message>
        <source>The history cannot be read from %1.</source>
        <translation>De geschiedenis kan niet van %1 worden gelezen.</translation>
    </message>
    <message>
        <source>The history cannot be saved on %1.</source>
        <translation>De geschiedenis kan niet op %1 worden bewaard.</translation>
    </message>
    <message>
        <source>The history cannot be saved in %1.</source>
        <translation>De geschiedenis kan niet in %1 worden bewaard.</translation>
    </message>
    <message>
        <source>The history cannot be read from %1: %2</source>
        <translation>De geschiedenis kan niet van %1 worden gelezen: %2</translation>
    </message>
    <message>
        <source>the disk could not be written.</source>
        <translation>er kon niet naar de schijf worden geschreven.</translation>
    </message>
    <message>
        <source>it is not a readable database.</source>
        <translation>het is geen leesbare database.</translation>
    </message>
    <message>
        <source>The history file %1 has been removed since Tolvar last wrote it: the matches saved in it are not there. A new history is started.</source>
        <translation>Het geschiedenisbestand %1 is verwijderd sinds Tolvar er het laatst in schreef: de wedstrijden die erin waren opgeslagen, zijn er niet meer. Er wordt een nieuwe geschiedenis begonnen.</translation>
    </message>
    <message>
        <source>The history file %1 has been replaced by another file since Tolvar last wrote it: matches saved in it may be missing.</source>
        <translation>Het geschiedenisbestand %1 is vervangen door een ander bestand sinds Tolvar er het laatst in schreef: wedstrijden die erin waren opgeslagen, kunnen ontbreken.</translation>
    </message>
    <message>
        <source>The history file %1 has been emptied or cut short since Tolvar last wrote it (%2 bytes, now %3): the matches saved in it may be missing.</source>
        <translation>Het geschiedenisbestand %1 is leeggemaakt of ingekort sinds Tolvar er het laatst in schreef (%2 bytes, nu %3): wedstrijden die erin waren opgeslagen, kunnen ontbreken.</translation>
    </message>
    <message>
        <source>The history file %1 was removed, emptied or replaced by something else while Tolvar was writing it. The games still on the board are written to it again; matches played before them may be missing.</source>
        <translation>Het geschiedenisbestand %1 is verwijderd, leeggemaakt of door iets anders vervangen terwijl Tolvar erin schreef. De spellen die nog op het bord staan, worden er opnieuw in geschreven; wedstrijden die daarvoor zijn gespeeld, kunnen ontbreken.</translation>
    </message>
    <message>
        <source>Until it can, every dart is also saved on this computer, in %1, and sent to the server once it answers.</source>
        <translation>Tot dan wordt elke pijl ook op deze computer bewaard, in %1, en naar de server gestuurd zodra die antwoordt.</translation>
    </message>
    <message>
        <source>The history can be saved on %1 again: the darts kept on this computer while it could not be reached are on it now.</source>
        <translation>De geschiedenis kan weer op %1 worden bewaard: de pijlen die op deze computer werden bewaard zolang die niet bereikbaar was, staan er nu op.</translation>
    </message>
</context>
<context>
    <name>HistoryLocation</name>
    <message>
        <source>the PostgreSQL server &quot;%1&quot;</source>
        <translation>de PostgreSQL-server ‘%1’</translation>
    </message>
</context>
</TS>
