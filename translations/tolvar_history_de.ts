<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>The history cannot be saved on %1: Qt&apos;s PostgreSQL driver is not installed (Debian&apos;s package libqt6sql6-psql).</source>
        <translation>Der Verlauf kann nicht auf %1 gespeichert werden: Der PostgreSQL-Treiber von Qt ist nicht installiert (Debian-Paket libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The history cannot be saved in %1: its folder %2 is missing and cannot be made.</source>
        <translation>Der Verlauf kann nicht in %1 gespeichert werden: Sein Ordner %2 fehlt und kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged: SQLite&apos;s check of it failed.</source>
        <translation>Die Verlaufsdatei %1 ist beschädigt: Die Prüfung durch SQLite ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside to %2, so it is left as it is.</source>
        <translation>%1 Sie konnte nicht nach %2 beiseitegelegt werden und bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 It was moved aside as %2, and a new history was started.</source>
        <translation>%1 Sie wurde als %2 beiseitegelegt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>%1 holds tables that are not Tolvar&apos;s history; it is left untouched.</source>
        <translation>%1 enthält Tabellen, die nicht zum Verlauf von Tolvar gehören; es bleibt unberührt.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Tolvar (history version %2; this one knows version %3), so it is left untouched.</source>
        <translation>%1 wurde von einem neueren Tolvar geschrieben (Verlaufsversion %2; dieses kennt Version %3) und bleibt daher unberührt.</translation>
    </message>
    <message>
        <source>The history cannot be saved in %1: %2</source>
        <translation>Der Verlauf kann nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the file cannot be opened or made there (is its folder read-only?).</source>
        <translation>Die Datei kann dort nicht geöffnet oder angelegt werden (ist ihr Ordner schreibgeschützt?).</translation>
    </message>
    <message>
        <source>the file or its folder is read-only.</source>
        <translation>Die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The history cannot be read from %1: Qt&apos;s PostgreSQL driver is not installed (Debian&apos;s package libqt6sql6-psql).</source>
        <translation>Der Verlauf kann nicht von %1 gelesen werden: Der PostgreSQL-Treiber von Qt ist nicht installiert (Debian-Paket libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The history file %1 is damaged.</source>
        <translation>Die Verlaufsdatei %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The history cannot be read from %1.</source>
        <translation>Der Verlauf kann nicht von %1 gelesen werden.</translation>
    </message>
    <message>
        <source>The history cannot be saved on %1.</source>
        <translation>Der Verlauf kann nicht auf %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The history cannot be saved in %1.</source>
        <translation>Der Verlauf kann nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The history cannot be read from %1: %2</source>
        <translation>Der Verlauf kann nicht von %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>the disk could not be written.</source>
        <translation>Auf den Datenträger konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>it is not a readable database.</source>
        <translation>Sie ist keine lesbare Datenbank.</translation>
    </message>
    <message>
        <source>The history file %1 has been removed since Tolvar last wrote it: the matches saved in it are not there. A new history is started.</source>
        <translation>Die Verlaufsdatei %1 wurde entfernt, seit Tolvar zuletzt in sie geschrieben hat: Die darin gespeicherten Matches sind nicht mehr da. Ein neuer Verlauf wird begonnen.</translation>
    </message>
    <message>
        <source>The history file %1 has been replaced by another file since Tolvar last wrote it: matches saved in it may be missing.</source>
        <translation>Die Verlaufsdatei %1 wurde durch eine andere Datei ersetzt, seit Tolvar zuletzt in sie geschrieben hat: Darin gespeicherte Matches können fehlen.</translation>
    </message>
    <message>
        <source>The history file %1 has been emptied or cut short since Tolvar last wrote it (%2 bytes, now %3): the matches saved in it may be missing.</source>
        <translation>Die Verlaufsdatei %1 wurde geleert oder gekürzt, seit Tolvar zuletzt in sie geschrieben hat (%2 Bytes, jetzt %3): Darin gespeicherte Matches können fehlen.</translation>
    </message>
    <message>
        <source>The history file %1 was removed, emptied or replaced by something else while Tolvar was writing it. The games still on the board are written to it again; matches played before them may be missing.</source>
        <translation>Die Verlaufsdatei %1 wurde entfernt, geleert oder durch etwas anderes ersetzt, während Tolvar in sie schrieb. Die Spiele, die noch auf der Tafel sind, werden erneut hineingeschrieben; davor gespielte Matches können fehlen.</translation>
    </message>
    <message>
        <source>Until it can, every dart is also saved on this computer, in %1, and sent to the server once it answers.</source>
        <translation>Bis dahin wird jeder Dart auch auf diesem Computer gespeichert, in %1, und an den Server geschickt, sobald er antwortet.</translation>
    </message>
    <message>
        <source>The history can be saved on %1 again: the darts kept on this computer while it could not be reached are on it now.</source>
        <translation>Der Verlauf kann wieder auf %1 gespeichert werden: Die Darts, die auf diesem Computer aufbewahrt wurden, solange er nicht erreichbar war, sind jetzt dort.</translation>
    </message>
</context>
<context>
    <name>HistoryLocation</name>
    <message>
        <source>the PostgreSQL server &quot;%1&quot;</source>
        <translation>den PostgreSQL-Server „%1“</translation>
    </message>
</context>
</TS>
