// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryDatabase.h"

#include "GameFigures.h"
#include "HistoryReader.h"
#include "HistoryRecords.h"
#include "HistorySchema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

#include <sys/stat.h>

namespace {

// Opens one named Qt SQL connection to an SQLite file or a PostgreSQL server and brings its tables
// up to HistorySchema::Version. open() drops the former connection, connects, then runs migrate();
// if either step fails it closes again and returns false. An SQLite file is checked for damage in
// between, and a damaged one is renamed and the opening tried once more. Failures end as a
// player's sentence in problem_, worded from location_, which open() therefore sets before
// anything else can fail. Later calls find the connection by its name, as no handle is stored.
QString tr(const char* text)
{
    return QCoreApplication::translate("HistoryDatabase", text);
}

// SQLite's result codes, as its driver reports them.
enum SqliteCode
{
    SqliteCorrupt = 11,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteNotADatabase = 26
};

// Gives the primary result code, or -1, which matches no SqliteCode, when the driver's code is not
// a number. The extended code 266, a failed read, becomes 266 & 0xff = 10, SqliteIoError.
int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // An extended code keeps its primary one in the low byte.
    return ok ? code & 0xff : -1;
}

// The engine's text on one line: libpq's are several, indented by tabs, and
// Qt adds the SQLSTATE in brackets at the end, empty when there was none.
QString plain(QString text)
{
    text = text.simplified();
    if (text.endsWith(QStringLiteral("()")))
        text = text.chopped(2).trimmed();
    for (const QString& severity : {QStringLiteral("ERROR:"), QStringLiteral("FATAL:")}) {
        if (text.startsWith(severity))
            text = text.mid(severity.size()).trimmed();
    }
    return text;
}

} // namespace

HistoryDatabase::HistoryDatabase(const QString& connectionName) : name_(connectionName) {}

HistoryDatabase::~HistoryDatabase()
{
    close();
}

void HistoryDatabase::close()
{
    if (!QSqlDatabase::contains(name_))
        return;
    const bool wasOpen = isOpen() && opened_;
    opened_ = false;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    // Closing writes the log into the file: its size now is what the next
    // open compares with.
    if (wasOpen && lost_.isEmpty())
        remember();
}

QString HistoryDatabase::problem() const
{
    return reason_.isEmpty() ? problem_ : problem_ + u'\n' + reason_;
}

QString HistoryDatabase::keptHere(const QString& file) const
{
    const QString kept = tr("Until it can, every dart is also saved on this computer, in %1, "
                            "and sent to the server once it answers.")
                             .arg(QDir::toNativeSeparators(file));
    return reason_.isEmpty() ? problem_ + u' ' + kept : problem_ + u' ' + kept + u'\n' + reason_;
}

QString HistoryDatabase::sentFromHere() const
{
    return tr("The history can be saved on %1 again: the darts kept on this computer while it "
              "could not be reached are on it now.")
        .arg(location_.describe());
}

void HistoryDatabase::setProblem(const QString& ours, const QString& theirs)
{
    problem_ = ours;
    reason_ = theirs;
    lasting_ = false;
}

bool HistoryDatabase::isOpen() const
{
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

// Callers should hold the returned handle, and queries made on it, only briefly: close() removes
// the connection behind them.
QSqlDatabase HistoryDatabase::connection() const
{
    return QSqlDatabase::database(name_, false);
}

bool HistoryDatabase::open(const HistoryLocation& location)
{
    close();
    location_ = location;
    setProblem(QString());
    notice_ = std::exchange(lost_, QString());
    version_ = 0;
    file_ = Seen();
    log_ = Seen();
    if (notice_.isEmpty())
        notice_ = lostSince();
    const bool opened = location_.isServer() ? openServer() : openSqlite();
    if (!opened || !migrate()) {
        close();
        return false;
    }
    opened_ = true;
    remember();
    return true;
}

bool HistoryDatabase::openServer()
{
    const QString driver = QStringLiteral("QPSQL");
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        setProblem((saving_ ? tr("The history cannot be saved on %1: Qt's PostgreSQL driver is "
                                 "not installed (Debian's package libqt6sql6-psql).")
                            : tr("The history cannot be read from %1: Qt's PostgreSQL driver is "
                                 "not installed (Debian's package libqt6sql6-psql)."))
                       .arg(location_.describe()));
        lasting_ = true;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, name_);
    db.setConnectOptions(location_.connectOptions());
    if (!db.open()) {
        fail(db.lastError());
        return false;
    }
    return true;
}

bool HistoryDatabase::openSqlite()
{
    const QString path = location_.file;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        setProblem(tr("The history cannot be saved in %1: its folder %2 is missing and cannot "
                      "be made.")
                       .arg(location_.describe(), QDir::toNativeSeparators(folder)));
        lasting_ = true;
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
            db.setDatabaseName(path);
            if (!db.open()) {
                fail(db.lastError());
                return false;
            }
        }
        const Check check = prepareSqlite();
        if (check == Check::Fine)
            return true;
        if (check == Check::Failed || attempt > 0)
            return false;
        // Never deleted: the damaged file goes aside, whole, for a
        // player or a tool to look at, and the history starts again.
        close();
        if (!moveAside())
            return false;
        notice_ = notice_.isEmpty() ? problem() : notice_ + u'\n' + problem();
        setProblem(QString());
    }
    return false;
}

HistoryDatabase::Check HistoryDatabase::failedCheck(const QSqlError& error)
{
    const int code = sqliteCode(error);
    if (code != SqliteCorrupt && code != SqliteNotADatabase) {
        fail(error);
        return Check::Failed;
    }
    setProblem(tr("The history file %1 is damaged.").arg(location_.describe()),
               reason(error).theirs);
    return Check::Damaged;
}

HistoryDatabase::Check HistoryDatabase::prepareSqlite()
{
    QSqlQuery query(connection());
    // Another program writing the file holds it for milliseconds at a time.
    query.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    if (!query.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return failedCheck(query.lastError());
    // A damaged page is found now, not halfway through a match. Nothing is
    // written before the file is known to be a history this program reads.
    if (!pageCheck_)
        return Check::Fine;
    // The check reads every page once: through a small cache, so that it
    // does not fill a whole one (2 MB) that nothing reads again so soon.
    QString cacheSize = QStringLiteral("-2000");
    if (query.exec(QStringLiteral("PRAGMA cache_size")) && query.next())
        cacheSize = query.value(0).toString();
    query.exec(QStringLiteral("PRAGMA cache_size = -128"));
    const bool checked = query.exec(QStringLiteral("PRAGMA quick_check"));
    const QSqlError error = query.lastError();
    const bool fine =
        checked && (!query.next() || query.value(0).toString() == QLatin1String("ok"));
    query.finish();
    query.exec(QStringLiteral("PRAGMA cache_size = %1").arg(cacheSize.toInt()));
    if (!checked)
        return failedCheck(error);
    if (!fine) {
        setProblem(tr("The history file %1 is damaged: SQLite's check of it failed.")
                       .arg(location_.describe()));
        return Check::Damaged;
    }
    return Check::Fine;
}

bool HistoryDatabase::tuneSqlite()
{
    // Write-ahead logging with a full sync at each commit: once a commit has
    // returned, its dart is in the log on the disk and survives the program
    // being killed and the machine losing power. NORMAL would only survive
    // the program's death, and a power cut could take the last darts.
    QSqlQuery query(connection());
    if (query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) &&
        query.exec(QStringLiteral("PRAGMA synchronous = FULL")))
        return true;
    fail(query.lastError());
    return false;
}

bool HistoryDatabase::moveAside()
{
    const QString path = location_.file;
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".corrupt-") + stamp + u'-' + QString::number(n);
    const QString why = problem_;
    const QString theirs = reason_;
    if (!QFile::rename(path, aside)) {
        setProblem(tr("%1 It could not be moved aside to %2, so it is left as it is.")
                       .arg(why, QDir::toNativeSeparators(aside)),
                   theirs);
        lasting_ = true;
        return false;
    }
    // Its log goes with it, under the same new name.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    }
    setProblem(tr("%1 It was moved aside as %2, and a new history was started.")
                   .arg(why, QDir::toNativeSeparators(aside)),
               theirs);
    return true;
}

// Returns 0 both on failure and for a table without rows, so callers must look at ok. MAX over no
// rows gives one row holding NULL, which toInt() reads as 0.
int HistoryDatabase::readVersion(bool* ok)
{
    QSqlQuery query(connection());
    *ok = query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version"));
    if (!*ok) {
        fail(query.lastError());
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

bool HistoryDatabase::migrate()
{
    // Two programs may make the tables of a new server at once: the one that
    // loses rolls back and finds them made.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QStringList tables = connection().tables();
        int version = 0;
        if (tables.contains(QStringLiteral("schema_version"))) {
            bool ok = false;
            version = readVersion(&ok);
            if (!ok)
                return false;
        } else if (!tables.isEmpty()) {
            setProblem(tr("%1 holds tables that are not Tolvar's history; it is left untouched.")
                           .arg(location_.describe()));
            lasting_ = true;
            return false;
        }
        version_ = version;
        if (version > HistorySchema::Version) {
            setProblem(tr("%1 was written by a newer Tolvar (history version %2; this one "
                          "knows version %3), so it is left untouched.")
                           .arg(location_.describe())
                           .arg(version)
                           .arg(HistorySchema::Version));
            lasting_ = true;
            return false;
        }
        if (!isServer() && !tuneSqlite())
            return false;
        if (version == HistorySchema::Version)
            return true;
        if (!begin())
            return false;
        bool done = true;
        for (int step = version; done && step < HistorySchema::Version; ++step) {
            for (const QString& statement : HistorySchema::migrations().at(step)) {
                if (!exec(statement)) {
                    done = false;
                    break;
                }
            }
        }
        // The games of the general table saved before it was made: their
        // figures now, in the same transaction.
        if (done && version >= 4 && version < 5)
            done = fillGameFigures();
        if (done) {
            done = exec(version == 0 ? QStringLiteral("INSERT INTO schema_version (version) "
                                                      "VALUES (%1)")
                                           .arg(HistorySchema::Version)
                                     : QStringLiteral("UPDATE schema_version SET version = %1")
                                           .arg(HistorySchema::Version));
        }
        if (done && commit()) {
            version_ = HistorySchema::Version;
            return true;
        }
        rollback();
    }
    return false;
}

bool HistoryDatabase::fillGameFigures()
{
    // Worked out from each match's darts as the writer works them out once a
    // match is over: every match but one in play.
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id FROM matches WHERE state <> ?"
                                 " AND variant <> 'x01' AND variant <> 'cricket'"));
    query.addBindValue(MatchState::Playing);
    if (!exec(query))
        return false;
    QStringList ids;
    while (query.next())
        ids << query.value(0).toString();
    for (const QString& id : std::as_const(ids)) {
        const std::optional<StoredMatch> match = HistoryReader::loadMatch(*this, id);
        if (!match)
            return false;
        for (const GameFigure& f : gameFigures(match->record)) {
            QSqlQuery insert(connection());
            insert.prepare(
                QStringLiteral("INSERT INTO game_figures (match_id, place, figure, value)"
                               " VALUES (?, ?, ?, ?)"));
            insert.addBindValue(id);
            insert.addBindValue(f.place);
            insert.addBindValue(f.figure);
            insert.addBindValue(f.value);
            if (!exec(insert))
                return false;
        }
    }
    return true;
}

bool HistoryDatabase::begin()
{
    return exec(isServer() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
}

bool HistoryDatabase::commit()
{
    if (!exec(QStringLiteral("COMMIT")))
        return false;
    remember();
    return true;
}

void HistoryDatabase::rollback()
{
    // The reason the transaction failed is what is told, not this.
    const QString problem = problem_;
    const QString theirs = reason_;
    QSqlQuery query(connection());
    query.exec(QStringLiteral("ROLLBACK"));
    setProblem(problem, theirs);
}

bool HistoryDatabase::exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fail(query.lastError());
    return false;
}

bool HistoryDatabase::exec(const QString& statement)
{
    QSqlQuery query(connection());
    if (query.exec(statement))
        return true;
    fail(query.lastError());
    return false;
}

void HistoryDatabase::fail(const QSqlError& error)
{
    const Reason why = reason(error);
    const QString where = location_.describe();
    if (why.ours.isEmpty()) {
        setProblem((!saving_     ? tr("The history cannot be read from %1.")
                    : isServer() ? tr("The history cannot be saved on %1.")
                                 : tr("The history cannot be saved in %1."))
                       .arg(where),
                   why.theirs);
        return;
    }
    setProblem((saving_ ? tr("The history cannot be saved in %1: %2")
                        : tr("The history cannot be read from %1: %2"))
                   .arg(where, why.ours),
               why.theirs);
}

HistoryDatabase::Reason HistoryDatabase::reason(const QSqlError& error) const
{
    const QString told =
        plain(error.databaseText().trimmed().isEmpty() ? error.text() : error.databaseText());
    if (isServer())
        return {QString(), told};
    switch (sqliteCode(error)) {
    case SqliteCantOpen:
        return {tr("the file cannot be opened or made there (is its folder read-only?)."), {}};
    case SqliteReadOnly:
        return {tr("the file or its folder is read-only."), {}};
    case SqliteFull:
        return {tr("the disk is full."), {}};
    case SqliteIoError:
        return {tr("the disk could not be written."), told};
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return {tr("it is not a readable database."), told};
    default:
        return {QString(), told};
    }
}

HistoryDatabase::Seen HistoryDatabase::seenNow(const QString& path)
{
    Seen seen;
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return seen;
    seen.device = st.st_dev;
    seen.inode = st.st_ino;
    seen.size = st.st_size;
    return seen;
}

QString HistoryDatabase::seenFile() const
{
    return location_.file + QStringLiteral(".seen");
}

// What this program last saw of its file, after each write and beside it
// for the next start; a lost moment costs nothing but a notice not given.
void HistoryDatabase::remember()
{
    if (!watchFile_ || isServer() || location_.file.isEmpty())
        return;
    const Seen before = file_;
    file_ = seenNow(location_.file);
    log_ = seenNow(location_.file + QStringLiteral("-wal"));
    if (!file_.exists() ||
        (before.device == file_.device && before.inode == file_.inode && before.size == file_.size))
        return;
    QSaveFile out(seenFile());
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(
        QStringLiteral("%1 %2 %3\n").arg(file_.device).arg(file_.inode).arg(file_.size).toLatin1());
    out.commit();
}

// The file as the last program to write it left it, against the file now.
QString HistoryDatabase::lostSince()
{
    if (!watchFile_ || isServer() || location_.file.isEmpty())
        return QString();
    QFile in(seenFile());
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> fields = in.readAll().simplified().split(' ');
    if (fields.size() != 3)
        return QString();
    Seen last;
    last.device = fields.at(0).toULongLong();
    last.inode = fields.at(1).toULongLong();
    last.size = fields.at(2).toLongLong();
    const Seen now = seenNow(location_.file);
    const QString where = location_.describe();
    if (!now.exists())
        return tr("The history file %1 has been removed since Tolvar last wrote it: the matches "
                  "saved in it are not there. A new history is started.")
            .arg(where);
    if (now.device != last.device || now.inode != last.inode)
        return tr("The history file %1 has been replaced by another file since Tolvar last "
                  "wrote it: matches saved in it may be missing.")
            .arg(where);
    if (now.size < last.size)
        return tr("The history file %1 has been emptied or cut short since Tolvar last wrote it "
                  "(%2 bytes, now %3): the matches saved in it may be missing.")
            .arg(where)
            .arg(last.size)
            .arg(now.size);
    return QString();
}

bool HistoryDatabase::fileGone()
{
    if (!watchFile_ || isServer() || !file_.exists() || !isOpen())
        return false;
    const Seen now = seenNow(location_.file);
    const Seen log = seenNow(location_.file + QStringLiteral("-wal"));
    const bool gone = !now.exists() || now.device != file_.device || now.inode != file_.inode ||
                      now.size < file_.size ||
                      (log_.exists() && (!log.exists() || log.inode != log_.inode));
    if (!gone)
        return false;
    lost_ = tr("The history file %1 was removed, emptied or replaced by something else while "
               "Tolvar was writing it. The games still on the board are written to it again; "
               "matches played before them may be missing.")
                .arg(location_.describe());
    close();
    return true;
}
