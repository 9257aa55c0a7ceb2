// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The history on a real SQLite file, and the same again on a private
// PostgreSQL server (TOLVAR_TEST_ENGINE=postgresql): its tables and their
// versions, the databases it refuses or moves aside, the writer following a
// game step by step, read back dart for dart, and a match taken up again.

#include "CricketRecords.h"
#include "GameFigures.h"
#include "GameOnFakeBoard.h"
#include "HistoryDatabase.h"
#include "HistoryFigures.h"
#include "HistoryReader.h"
#include "HistorySchema.h"
#include "HistoryWriter.h"
#include "PrivatePostgres.h"
#include "Scoresheet.h"
#include "TournamentStore.h"

#include "Visit.h"
#include <QDir>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike to
// the caller.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. A failed check marks the test as failed but leaves only this
// helper, so the calling test runs on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives -1 when the query fails, so a missing table is not taken for an empty one, which gives 0.
// The table's name is joined into the statement because SQL cannot bind it as a value, so pass
// names written in the test itself.
int count(HistoryDatabase& db, const QString& table)
{
    QSqlQuery query(db.connection());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Plays a script on a game the writer follows as the program's does: a
// dart code, "undo", "redo", "new" (New Game, confirmed), "name2=Bob", or
// "legs=2" (a New Match of that many legs), "cricket" ("cricket=2": to
// two legs; a New Match of Cricket), or a visit's total, "v100" for three
// darts, "v21/1/1" for one dart with one at a double.
struct FollowedGame : GameOnFakeBoard
{
    HistoryWriter& writer;
    // Whether each write must succeed, and whether the last one did.
    bool mustWrite = true;
    bool written = true;
    explicit FollowedGame(HistoryWriter& w) : writer(w)
    {
        QObject::connect(&game, &Game::dartEntered, [this] { save(); });
        QObject::connect(&game, &Game::journalChanged, [this] { save(); });
        save();
    }
    void save()
    {
        written = writer.record(game.journal(), game.redoSteps());
        if (mustWrite)
            QVERIFY2(written, qPrintable(writer.problem()));
    }
    void play(const QString& step)
    {
        if (step == QLatin1String("undo")) {
            game.undo();
        } else if (step == QLatin1String("redo")) {
            game.redo();
        } else if (step == QLatin1String("new")) {
            dialogs.replies.enqueue(Reply::Yes);
            game.newGame();
        } else if (step.startsWith(QLatin1String("name"))) {
            dialogs.names.enqueue(step.section(u'=', 1));
            game.renamePlayer(static_cast<qint16>(step.mid(4, 1).toInt()));
        } else if (step.startsWith(QLatin1String("cricket"))) {
            const qint16 legs = qint16(qMax(1, step.section(u'=', 1).toInt()));
            dialogs.replies.enqueue(Reply::Yes);
            game.newMatch(cricketVariant(), {{QStringLiteral("legsToWin"), legs}}, {});
        } else if (step.startsWith(QLatin1String("legs="))) {
            MatchSettings settings = game.settings();
            settings.legsToWin = static_cast<qint16>(step.mid(5).toInt());
            dialogs.replies.enqueue(Reply::Yes);
            game.newMatch(settings);
        } else if (step.startsWith(u'v')) {
            const QStringList parts = step.mid(1).split(u'/');
            Visit visit{qint16(parts.at(0).toInt()),
                        qint16(parts.value(1, QStringLiteral("3")).toInt()), 0};
            // Unsaid, the fewest darts at a double the visit can have had.
            visit.atDouble = parts.size() > 2
                                 ? qint16(parts.at(2).toInt())
                                 : dartsAtDoubleChoices(game.settings().finishRule,
                                                        game.match().thrower().remaining,
                                                        visit.total, visit.darts)
                                       .first();
            QCOMPARE(game.enterVisit(visit), QString());
        } else {
            throwDart(step);
        }
    }
};

// Darts that win a game of 301 with the last one.
const QString WinScript = QStringLiteral("T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 T20 T20 "
                                         "S1 S1 S1 T20 T20 S1");

// The steps one of several programs writing at once plays: darts of its own
// seed, now and then an Undo, across the games its wins start.
QStringList writerScript(int writer)
{
    // The seed is fixed by the writer's number, 1001 for writer 1 and 1002 for writer 2, so the
    // same script comes out in every process. twoProgramsAtOnce() relies on it to work out what
    // the other processes must have stored.
    QRandomGenerator random(quint32(1000 + writer));
    const QStringList darts = {"T20", "T19", "S20", "S5", "S1", "D16", "D20", "M", "S25", "T1"};
    QStringList steps;
    // One step in eight is an Undo on average, about 15 of the 120. The second number is drawn
    // only when the step is a dart, so changing either draw changes the whole script after it.
    for (int i = 0; i < 120; ++i)
        steps << (random.bounded(8) == 0 ? QStringLiteral("undo")
                                         : darts.at(random.bounded(int(darts.size()))));
    return steps;
}

// What the rules make of a stored game's dart codes: a record read back in
// the middle of another program's writing must be exactly this.
QList<DartRecord> replayed(const GameRecord& game)
{
    // Only the code of each stored dart goes in; the other fields of the records come from playing
    // it again. A stored dart whose fields do not fit the darts before it therefore shows as a
    // difference.
    GameOnFakeBoard fresh;
    fresh.game.newMatch(game.settings);
    for (const DartRecord& dart : game.darts)
        fresh.game.enter(dart.dart);
    DartJournal journal = fresh.game.journal();
    // Joins the darts of all the games in the journal in order, so the result does not depend on
    // how the replay divides them. The caller cuts it to the length it compares.
    QList<DartRecord> darts;
    for (const GameRecord& played : journal)
        darts += played.darts;
    return darts;
}

// A program of its own writing one script to the history named by the
// environment, as another Tolvar at the same club would.
int writeAlone()
{
    // Returns the process's exit code: 0 when each step was recorded, 1 at the first failure with
    // the reason on stderr. The parent test checks that code.
    const int writer = qEnvironmentVariableIntValue("TOLVAR_TEST_WRITER");
    HistoryDatabase db(QStringLiteral("writer"));
    if (!db.open({qEnvironmentVariable("TOLVAR_TEST_FILE"),
                  qEnvironmentVariable("TOLVAR_TEST_SERVER")})) {
        std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
        return 1;
    }
    // The name "writer-1" or "writer-2" marks the matches as this process's own, and the parent
    // lists them by it.
    HistoryWriter history(db, QStringLiteral("writer-%1").arg(writer));
    GameOnFakeBoard played;
    for (const QString& step : writerScript(writer)) {
        if (step == QLatin1String("undo"))
            played.game.undo();
        else
            played.throwDart(step);
        // Recorded after each step rather than once at the end, so that a reader meets many
        // intermediate states, matches shrinking under an Undo among them.
        if (!history.record(played.game.journal(), played.game.redoSteps())) {
            std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
            return 1;
        }
    }
    return 0;
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<PrivatePostgres> server_;
    bool onServer() const { return server_ != nullptr; }
    QString file() const { return dir_.filePath(QStringLiteral("tolvar.sqlite")); }
    HistoryLocation location() const
    {
        return onServer() ? HistoryLocation{QString(), server_->connection()}
                          : HistoryLocation{file(), QString()};
    }
    // Removes, empties or replaces the history file as another program or
    // a player might.
    void loseFile(const QString& how)
    {
        if (how == "log") {
            QVERIFY(QFile::remove(file() + "-wal"));
        } else if (how == "removed") {
            QVERIFY(QFile::remove(file()));
        } else if (how == "emptied") {
            QFile emptied(file());
            QVERIFY(emptied.resize(0));
        } else if (how == "replaced") {
            const QString other = dir_.filePath("other.sqlite");
            {
                HistoryDatabase made(QStringLiteral("other"));
                QVERIFY(made.open({other, QString()}));
                QVERIFY(made.exec("PRAGMA journal_mode = DELETE"));
            }
            QVERIFY(::rename(QFile::encodeName(other).constData(),
                             QFile::encodeName(file()).constData()) == 0);
        }
    }
    // A trigger that refuses every row of one statement on a table, with a
    // reason over several lines as servers give them.
    QString refusal(const QString& table, const QString& event) const
    {
        if (!onServer())
            return QStringLiteral("CREATE TRIGGER refusal BEFORE %1 ON %2 BEGIN SELECT "
                                  "RAISE(ABORT, 'refused by the test\n\ton two lines'); END")
                .arg(event, table);
        return QStringLiteral("CREATE OR REPLACE FUNCTION refuse() RETURNS trigger AS $$ BEGIN "
                              "RAISE EXCEPTION E'refused by the test\\n\\ton two lines'; END "
                              "$$ LANGUAGE plpgsql; CREATE TRIGGER refusal BEFORE %1 ON %2 FOR "
                              "EACH ROW EXECUTE FUNCTION refuse()")
            .arg(event, table);
    }
    // A connection of the test's own, straight to the database.
    QSqlDatabase made()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(
            onServer() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), "made");
        if (onServer())
            db.setConnectOptions(server_->connection());
        else
            db.setDatabaseName(file());
        return db;
    }

    // Every game of the journal with a dart, or something to put back, is
    // in the history as the journal has it, with its figures once it is
    // over, and the history holds no other match.
    void holdsTheJournal(HistoryDatabase& db, const HistoryWriter& writer, const Game& game,
                         const QString& step)
    {
        const DartJournal& journal = game.journal();
        int stored = 0;
        for (qsizetype i = 0; i < journal.size(); ++i) {
            const QString id = writer.matchId(i);
            const bool last = i == journal.size() - 1;
            const bool wanted = !journal.at(i).darts.isEmpty() || (last && game.canRedo());
            QVERIFY2(id.isEmpty() != wanted, qPrintable(step));
            if (id.isEmpty())
                continue;
            ++stored;
            const auto match = HistoryReader::loadMatch(db, id);
            QVERIFY(match);
            QCOMPARE(match->record, journal.at(i));
            QCOMPARE(match->redo, last ? game.redoSteps() : QList<RedoStep>());
            QSqlQuery figures(db.connection());
            QVERIFY(
                figures.exec("SELECT COUNT(*) FROM match_figures WHERE match_id = '" + id + "'"));
            QVERIFY(figures.next());
            QCOMPARE(figures.value(0).toInt() > 0,
                     journal.at(i).end != GameRecord::End::InProgress);
        }
        QCOMPARE(count(db, "matches"), stored);
    }

private slots:
    void initTestCase()
    {
        // Any other value, or none, leaves server_ null and the run on SQLite.
        if (qEnvironmentVariable("TOLVAR_TEST_ENGINE") != QLatin1String("postgresql"))
            return;
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("without Qt's PostgreSQL driver (libqt6sql6-psql)");
        // A skip in initTestCase() skips all the tests, so a run asked to use PostgreSQL never
        // quietly falls back to the file.
        server_ = std::make_unique<PrivatePostgres>();
        if (!server_->isValid())
            QSKIP(qPrintable(server_->problem()));
    }

    void init()
    {
        QVERIFY(dir_.isValid());
        // Removing the whole folder also takes the -wal and -shm files and any database moved
        // aside, which would otherwise upset the tests that count files.
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
        if (onServer()) {
            {
                QSqlDatabase db = made();
                QVERIFY2(db.open(), qPrintable(db.lastError().text()));
                QSqlQuery query(db);
                // Without this, dropping a schema that still has tables prints a notice about what
                // goes with it before each test.
                QVERIFY(query.exec("SET client_min_messages = warning"));
                // CASCADE takes whatever tables the last test left, so no list of them has to be
                // kept here.
                QVERIFY(query.exec("DROP SCHEMA public CASCADE"));
                QVERIFY(query.exec("CREATE SCHEMA public"));
            }
            QSqlDatabase::removeDatabase("made");
        }
    }

    void createsTheLatestVersion()
    {
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        QCOMPARE(db.version(), HistorySchema::Version);
        QStringList tables = db.connection().tables();
        tables.sort();
        QCOMPARE(tables, QStringList({"cricket_figures", "darts", "fixtures", "game_figures",
                                      "match_figures", "match_players", "matches", "redo",
                                      "schema_version", "tournaments"}));
        QCOMPARE(count(db, QStringLiteral("schema_version")), 1);
        if (!onServer()) {
            QSqlQuery query(db.connection());
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
            QVERIFY(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
            QCOMPARE(query.value(0).toInt(), 2); // FULL
        }
        // Opening again changes nothing.
        db.close();
        QVERIFY(db.open(location()));
        QCOMPARE(count(db, QStringLiteral("schema_version")), 1);
    }

    // A database that another program made at version 1, by the statements
    // alone, with a match in it: brought to this version, its match read as
    // it was, a run of its own, and offered.
    void opensVersionOneAsMade()
    {
        {
            QSqlDatabase made = this->made();
            QVERIFY(made.open());
            QSqlQuery query(made);
            for (const QString& statement : HistorySchema::migrations().at(0))
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
            QVERIFY(query.exec("INSERT INTO schema_version VALUES (1)"));
            QVERIFY(query.exec("INSERT INTO matches VALUES ('m1', '2026-12-20T19:04:05.123Z', "
                               "NULL, 'playing', 301, 0, 1, 1, 1, 2, 1, NULL, 'board')"));
            QVERIFY(query.exec("INSERT INTO match_players VALUES ('m1', 1, 'Anna')"));
            QVERIFY(query.exec("INSERT INTO match_players VALUES ('m1', 2, '<b>Bob</b>')"));
            QVERIFY(query.exec("INSERT INTO darts VALUES ('m1', 1, 'T20', 1, 1, 1, 1, 60, 301, "
                               "60, 0, 0, 0)"));
            QVERIFY(query.exec("INSERT INTO redo VALUES ('m1', 1, 'S5')"));
            made.close();
        }
        QSqlDatabase::removeDatabase("made");
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        QCOMPARE(db.version(), HistorySchema::Version);
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        QCOMPARE(matches->size(), 1);
        QCOMPARE(matches->first().names, QStringList({"Anna", "<b>Bob</b>"}));
        QCOMPARE(matches->first().startedAt,
                 QDateTime(QDate(2026, 12, 20), QTime(19, 4, 5, 123), Qt::UTC));
        QCOMPARE(matches->first().settings.finishRule, FinishRule::Double);
        QCOMPARE(HistoryReader::resumableMatch(db, "board"), std::optional<QString>("m1"));
        QCOMPARE(HistoryReader::resumableMatch(db, "another"), std::optional<QString>(""));
        const auto match = HistoryReader::loadMatch(db, "m1");
        QVERIFY(match);
        QCOMPARE(match->record.darts.size(), 1);
        QCOMPARE(match->record.darts.first().dart.code(), QStringLiteral("T20"));
        QCOMPARE(match->redo.size(), 1);
        QCOMPARE(match->redo.first().dart.code(), QStringLiteral("S5"));
        QCOMPARE(match->summary.run, QStringLiteral("m1"));
        const auto run = HistoryReader::loadRun(db, "m1");
        QVERIFY(run);
        QCOMPARE(run->size(), 1);
        QCOMPARE(run->first().record, match->record);
    }

    // A database of each older version, made by its own statements, with a
    // won match of X01 and its figures: brought to this version, the match
    // reads back as X01 with its figures as they were, and a Cricket game
    // is written beside it and read back whole.
    void opensEveryOlderVersion_data()
    {
        QTest::addColumn<int>("version");
        for (int version = 1; version < HistorySchema::Version; ++version)
            QTest::addRow("version %d", version) << version;
    }
    void opensEveryOlderVersion()
    {
        QFETCH(int, version);
        {
            QSqlDatabase made = this->made();
            QVERIFY(made.open());
            QSqlQuery query(made);
            for (int step = 0; step < version; ++step) {
                for (const QString& statement : HistorySchema::migrations().at(step))
                    QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
            }
            QVERIFY(
                query.exec(QStringLiteral("INSERT INTO schema_version VALUES (%1)").arg(version)));
            QVERIFY(query.exec("INSERT INTO matches (id, started_at, ended_at, state, start_score,"
                               " start_rule, finish_rule, legs_to_win, sets_to_win, players,"
                               " first_thrower, winner, host) VALUES ('m1',"
                               " '2026-12-20T19:04:05.123Z', '2026-12-20T19:30:00.000Z', 'won',"
                               " 501, 0, 1, 1, 1, 2, 1, 1, 'board')"));
            QVERIFY(query.exec("INSERT INTO match_players VALUES ('m1', 1, 'Anna')"));
            QVERIFY(query.exec("INSERT INTO match_players VALUES ('m1', 2, 'Bob')"));
            QVERIFY(query.exec("INSERT INTO darts VALUES ('m1', 1, 'T20', 1, 1, 1, 1, 60, 501, "
                               "60, 0, 0, 0)"));
            QVERIFY(query.exec("INSERT INTO match_figures VALUES ('m1', 1, 30, 501, 9, 420, 1, 0,"
                               " 2, 1, 81, 30, 2, 1, 0)"));
            made.close();
        }
        QSqlDatabase::removeDatabase("made");
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        QCOMPARE(db.version(), HistorySchema::Version);
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        QCOMPARE(matches->size(), 1);
        QCOMPARE(matches->first().variant, QString());
        QCOMPARE(matches->first().values, VariantValues());
        QCOMPARE(matches->first().settings.startScore, 501);
        const auto match = HistoryReader::loadMatch(db, "m1");
        QVERIFY(match);
        QVERIFY(isX01(match->record));
        QCOMPARE(match->record.values, VariantValues());
        QCOMPARE(match->record.darts.size(), 1);
        QCOMPARE(count(db, "match_figures"), 1);
        QSqlQuery stored(db.connection());
        QVERIFY(stored.exec("SELECT variant, variant_values FROM matches") && stored.next());
        QCOMPARE(stored.value(0).toString(), QStringLiteral("x01"));
        QCOMPARE(stored.value(1).toString(), QString());

        const GameRecord cricket = cricketRecord("T20 S19 M T15", {{"cricketRule", 1}});
        HistoryWriter writer(db, "board");
        QVERIFY2(writer.record({cricket}, {}), qPrintable(writer.problem()));
        const auto back = HistoryReader::loadMatch(db, writer.matchId(0));
        QVERIFY(back);
        QCOMPARE(back->record, cricket);
    }

    // A history of version 4 already holds games of the general table:
    // brought to this version, each one over gets its figures from its
    // darts, one in play none yet.
    void fillsTheFiguresOfGamesSavedBefore()
    {
        {
            QSqlDatabase made = this->made();
            QVERIFY(made.open());
            QSqlQuery query(made);
            for (int step = 0; step < 4; ++step) {
                for (const QString& statement : HistorySchema::migrations().at(step))
                    QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
            }
            QVERIFY(query.exec("INSERT INTO schema_version VALUES (4)"));
            const QList<QStringList> matches = {{"up", "won", "countup", "countUpRounds=1"},
                                                {"clock", "playing", "clock", ""}};
            for (const QStringList& match : matches) {
                QVERIFY2(query.exec(QStringLiteral("INSERT INTO matches (id, state, variant,"
                                                   " variant_values, started_at, start_score,"
                                                   " start_rule, finish_rule, legs_to_win,"
                                                   " sets_to_win, players, first_thrower, host)"
                                                   " VALUES ('%1', '%2', '%3', '%4',"
                                                   " '2026-12-20T19:04:05.123Z', 501, 0, 1, 1, 1,"
                                                   " 1, 1, 'board')")
                                        .arg(match.at(0), match.at(1), match.at(2), match.at(3))),
                         qPrintable(query.lastError().text()));
                QVERIFY(query.exec(QStringLiteral("INSERT INTO match_players VALUES ('%1', 1,"
                                                  " 'Anna')")
                                       .arg(match.at(0))));
            }
            for (int dart = 1; dart <= 3; ++dart)
                QVERIFY(query.exec(QStringLiteral("INSERT INTO darts VALUES ('up', %1, 'T20', 1, 1,"
                                                  " 1, %1, 60, 0, 0, 0, 0, %2)")
                                       .arg(dart)
                                       .arg(dart == 3 ? 1 : 0)));
            QVERIFY(query.exec("INSERT INTO darts VALUES ('clock', 1, 'S1', 1, 1, 1, 1, 0, 0, 0,"
                               " 0, 0, 0)"));
            made.close();
        }
        QSqlDatabase::removeDatabase("made");
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        QCOMPARE(db.version(), HistorySchema::Version);
        QSqlQuery query(db.connection());
        QVERIFY(query.exec("SELECT match_id, place, figure, value FROM game_figures"
                           " ORDER BY match_id, figure"));
        QStringList rows;
        while (query.next())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(query.value(0).toString(), query.value(1).toString(),
                             query.value(2).toString(), query.value(3).toString());
        QCOMPARE(rows, QStringList({"up 1 darts 3", "up 1 points 180"}));
    }

    void refusesWhatItDoesNotKnow_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("said");
        QTest::newRow("newer version") << "CREATE TABLE schema_version (version INTEGER NOT NULL);"
                                          "INSERT INTO schema_version VALUES (99)"
                                       << "newer Tolvar";
        QTest::newRow("other tables") << "CREATE TABLE notes (text TEXT)"
                                      << "not Tolvar's history";
    }
    void refusesWhatItDoesNotKnow()
    {
        QFETCH(QString, setup);
        QFETCH(QString, said);
        {
            QSqlDatabase made = this->made();
            QVERIFY(made.open());
            QSqlQuery query(made);
            for (const QString& statement : setup.split(u';'))
                QVERIFY(query.exec(statement));
            made.close();
        }
        QSqlDatabase::removeDatabase("made");
        const QByteArray before = readAll(file());
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(!db.open(location()));
        QVERIFY2(db.problem().contains(said), qPrintable(db.problem()));
        QVERIFY2(db.problem().contains(location().describe()), qPrintable(db.problem()));
        QVERIFY(!db.isOpen());
        if (onServer()) {
            QSqlDatabase made = this->made();
            QVERIFY(made.open());
            QCOMPARE(made.tables().size(), 1);
        } else {
            QCOMPARE(readAll(file()), before);
            QCOMPARE(QDir(dir_.path()).entryList(QDir::Files),
                     QStringList(QStringLiteral("tolvar.sqlite")));
        }
        QSqlDatabase::removeDatabase("made");
    }

    void movesDamagedFileAside_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("not a database") << QByteArray("This is no database at all.\n");
        // The word "pages" only marks this row; the test puts the bytes of a really damaged
        // history in its place.
        QTest::newRow("damaged pages") << QByteArray("pages");
    }
    void movesDamagedFileAside()
    {
        if (onServer())
            QSKIP("a file of this computer only");
        QFETCH(QByteArray, damage);
        if (damage == "pages") {
            // A real history whose pages past the header are overwritten.
            {
                HistoryDatabase db(QStringLiteral("test"));
                QVERIFY(db.open(location()));
                HistoryWriter writer(db, "board");
                GameOnFakeBoard played;
                played.throwDarts("T20 T20 T20 S1 S1 S1 T19 T19 T19");
                QVERIFY(writer.record(played.game.journal(), {}));
                // New rows may still be in the write-ahead log. The checkpoint moves them into the
                // main file and empties the log, so the bytes read next are the whole history.
                QVERIFY(db.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
            }
            QByteArray bytes = readAll(file());
            QVERIFY(bytes.size() > 4096);
            // The first 4096 bytes stay as they were, so the file still begins like a SQLite
            // database and the damage shows only further in. The pattern changes from byte to
            // byte: 0xa5 at 4096, 0xa4 at 4097.
            for (qsizetype i = 4096; i < bytes.size(); ++i)
                bytes[i] = char(0xa5 ^ (i & 0xff));
            damage = bytes;
        }
        writeAll(file(), damage);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        // The open succeeds, so the loss is told through notice(), which must name both the old
        // path and the new one.
        QVERIFY2(db.notice().contains(QDir::toNativeSeparators(file())), qPrintable(db.notice()));
        // The end of the new name varies, so the file is found by pattern, and there must be
        // exactly one.
        const QStringList aside =
            QDir(dir_.path()).entryList({QStringLiteral("tolvar.sqlite.corrupt-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(db.notice().contains(aside.first()), qPrintable(db.notice()));
        // The damaged file is kept byte for byte, so whatever can still be rescued from it is not
        // lost.
        QCOMPARE(readAll(dir_.filePath(aside.first())), damage);
        // The fresh history takes darts.
        HistoryWriter writer(db, "board");
        GameOnFakeBoard played;
        played.throwDarts("S20");
        QVERIFY2(writer.record(played.game.journal(), {}), qPrintable(db.problem()));
        QCOMPARE(count(db, "darts"), 1);
    }

    void followsTheGame_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("darts") << "T20 S5 S1 T19 D16 M";
        QTest::newRow("bust") << "T20 T20 T20 T20 T20 T20 T20 T20 T20 T20 T20 T20";
        QTest::newRow("undo and redo") << "T20 S5 undo undo redo S1 undo redo redo";
        QTest::newRow("renames") << "name1=Anna T20 name2=<i>Bob</i> S5 name1=   ";
        QTest::newRow("new game") << "T20 S5 new S1 undo undo redo";
        QTest::newRow("new game undone") << "T20 new undo redo undo S1";
        QTest::newRow("won and undone")
            << "T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 T20 "
               "S1 undo undo redo redo T20 S1 S1";
        QTest::newRow("legs") << "legs=2 T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 T20 T20 "
                                 "S1 S1 S1 T20 T20 S1 S5 undo redo T20";
        QTest::newRow("untouched new match") << "legs=3 legs=1 T20";
    }
    void followsTheGame()
    {
        QFETCH(QString, script);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        HistoryWriter writer(db, "board");
        FollowedGame followed(writer);
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
            followed.play(step);
            if (QTest::currentTestFailed())
                return;
            holdsTheJournal(db, writer, followed.game, step);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // One statement of a change refused by the database (a trigger raises):
    // nothing of the change is committed, the failure is said with the
    // database's reason, and the next write puts the whole change in.
    void oneStatementFails_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("step");
        QTest::newRow("the first dart") << "darts"
                                        << "INSERT"
                                        << ""
                                        << "T20";
        QTest::newRow("a dart") << "darts"
                                << "INSERT"
                                << "T20 S5"
                                << "S1";
        QTest::newRow("a name") << "match_players"
                                << "INSERT"
                                << "T20"
                                << "name2=Bob";
        QTest::newRow("an undo") << "redo"
                                 << "INSERT"
                                 << "T20 S5"
                                 << "undo";
        QTest::newRow("the figures of a win") << "match_figures"
                                              << "INSERT" << WinScript.chopped(3) << "S1";
        QTest::newRow("the end of a win") << "matches"
                                          << "UPDATE" << WinScript.chopped(3) << "S1";
    }
    void oneStatementFails()
    {
        QFETCH(QString, table);
        QFETCH(QString, event);
        QFETCH(QString, before);
        QFETCH(QString, step);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        HistoryWriter writer(db, "board");
        FollowedGame followed(writer);
        for (const QString& played : before.split(u' ', Qt::SkipEmptyParts))
            followed.play(played);
        const std::optional<StoredMatch> held =
            before.isEmpty() ? std::nullopt : HistoryReader::loadMatch(db, writer.matchId(0));

        QVERIFY(db.exec(refusal(table, event)));
        followed.mustWrite = false;
        followed.play(step);
        QVERIFY(!followed.written);
        QVERIFY2(db.problem().contains(location().describe()), qPrintable(db.problem()));
        QVERIFY2(db.problem().contains("refused by the test"), qPrintable(db.problem()));
        QVERIFY2(!db.problem().contains(u'\t'), qPrintable(db.problem()));

        // Another connection sees the history as it was before the change.
        {
            HistoryDatabase reader(QStringLiteral("reader"));
            QVERIFY(reader.open(location()));
            const auto matches = HistoryReader::listMatches(reader);
            QVERIFY(matches);
            QCOMPARE(matches->size(), held ? 1 : 0);
            if (held) {
                const auto now = HistoryReader::loadMatch(reader, held->summary.id);
                QVERIFY(now);
                QCOMPARE(now->record, held->record);
                QCOMPARE(now->redo, held->redo);
                QCOMPARE(count(reader, "match_figures"), 0);
            }
        }

        {
            QSqlDatabase made = this->made();
            QVERIFY(made.open());
            QSqlQuery query(made);
            QVERIFY(query.exec(QStringLiteral("DROP TRIGGER refusal") +
                               (onServer() ? QStringLiteral(" ON ") + table : QString())));
            made.close();
        }
        QSqlDatabase::removeDatabase("made");
        followed.mustWrite = true;
        followed.save();
        HistoryDatabase reader(QStringLiteral("reader"));
        QVERIFY(reader.open(location()));
        const auto now = HistoryReader::loadMatch(reader, writer.matchId(0));
        QVERIFY(now);
        QCOMPARE(now->record, followed.game.journal().first());
        QCOMPARE(now->redo, followed.game.redoSteps());
    }

    // Every change refused for a while late in a run of several games,
    // games begun, left and taken back meanwhile: the first change that
    // goes through brings the history to the journal, the games left alone
    // as they were and a game taken back gone.
    void refusedLateInARun_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("refused");
        const QString won = (WinScript + u' ').repeated(3);
        QTest::newRow("games begun and left") << won + "T20"
                                              << "S5 new S1 new T19 S20";
        QTest::newRow("undone across a new game") << won + "T20 new S5"
                                                  << "undo undo undo";
        QTest::newRow("undone into a won game") << won << "undo undo T20 new";
        QTest::newRow("left, taken back and played again") << won + "T20 new S5 new"
                                                           << "undo undo undo T19 new S5 new";
    }
    void refusedLateInARun()
    {
        QFETCH(QString, before);
        QFETCH(QString, refused);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        HistoryWriter writer(db, "board");
        FollowedGame followed(writer);
        for (const QString& step : before.split(u' ', Qt::SkipEmptyParts))
            followed.play(step);

        // Whatever a change writes touches one of these.
        const QList<std::pair<QString, QString>> refusals = {{"matches", "INSERT"},
                                                             {"matches", "UPDATE"},
                                                             {"matches", "DELETE"},
                                                             {"darts", "INSERT"},
                                                             {"darts", "DELETE"}};
        for (const auto& [table, event] : refusals) {
            QString trigger = refusal(table, event);
            QVERIFY(db.exec(trigger.replace("refusal", "refusal_" + table + '_' + event)));
        }
        followed.mustWrite = false;
        for (const QString& step : refused.split(u' ', Qt::SkipEmptyParts)) {
            followed.play(step);
            QVERIFY2(!followed.written, qPrintable(step));
        }
        {
            QSqlDatabase made = this->made();
            QVERIFY(made.open());
            QSqlQuery query(made);
            for (const auto& [table, event] : refusals)
                QVERIFY(query.exec("DROP TRIGGER refusal_" + table + '_' + event +
                                   (onServer() ? " ON " + table : QString())));
            made.close();
        }
        QSqlDatabase::removeDatabase("made");

        followed.mustWrite = true;
        followed.play("S1");
        holdsTheJournal(db, writer, followed.game, refused);
    }

    // A win's end is stored with its time, taken back by Undo and stored
    // again by Redo.
    void endOfAWin()
    {
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        HistoryWriter writer(db, "board");
        FollowedGame followed(writer);
        for (const QString& step : WinScript.split(u' '))
            followed.play(step);
        const auto ended = [&] {
            const auto matches = HistoryReader::listMatches(db);
            return matches && matches->size() == 1 ? matches->first() : MatchSummary();
        };
        QCOMPARE(ended().state, MatchState::Won);
        QVERIFY(ended().endedAt.isValid());
        QVERIFY(ended().endedAt >= ended().startedAt);
        QVERIFY(ended().endedAt <= QDateTime::currentDateTimeUtc());
        followed.play("undo");
        QCOMPARE(ended().state, MatchState::Playing);
        QVERIFY(!ended().endedAt.isValid());
        followed.play("redo");
        QCOMPARE(ended().state, MatchState::Won);
        QVERIFY(ended().endedAt.isValid());
    }

    void figuresAreTheScoresheets()
    {
        GameOnFakeBoard played;
        MatchSettings settings;
        settings.legsToWin = 2;
        played.game.newMatch(settings);
        // Anna takes the first leg in nine darts; Bob the second.
        played.throwDarts("T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 T20 S1 "
                          "T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 T20 S1");
        const GameRecord& game = played.game.journal().last();
        const QList<MatchFigures> figures = matchFigures(game);
        QCOMPARE(figures.size(), 2);
        for (const MatchFigures& f : figures) {
            // The place of a figure is the player's number, so the stored figures and the
            // scoresheet are compared player by player.
            const PlayerStatistics stats = playerStatistics(game, qint16(f.place));
            QCOMPARE(f.darts, stats.darts);
            QCOMPARE(f.points, stats.points);
            QCOMPARE(f.max180, stats.turns180);
            QCOMPARE(f.legsWon, stats.legsWon);
            QCOMPARE(f.first9Points, stats.first9Points);
            QCOMPARE(f.checkoutDarts, stats.dartsAtDouble);
            QCOMPARE(f.highestCheckout, stats.highestCheckout);
            // The figure is an optional, while the scoresheet gives a plain number, so no leg won
            // is compared as 0.
            QCOMPARE(f.bestLegDarts.value_or(0), stats.bestLeg);
            QCOMPARE(f.tons, stats.turns100to139);
        }
        // Two legs were played and each has one winner, so the wins add up to 2 and one player's
        // losses are the other's wins.
        QCOMPARE(figures.at(0).legsWon + figures.at(1).legsWon, 2);
        QCOMPARE(figures.at(0).legsLost, figures.at(1).legsWon);
        QCOMPARE(figures.at(1).legsLost, figures.at(0).legsWon);
    }

    // A Cricket game goes to the history and back as the journal has it:
    // its variant, its options, every dart and what Redo puts back, in play
    // and won, beside X01 games of the same run, which stay X01. Only a
    // game that is over has figures, Cricket's own and never X01's.
    void cricketRoundTrip_data()
    {
        QTest::addColumn<QString>("darts");
        QTest::addColumn<VariantValues>("values");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<RedoStep>>("redo");
        QTest::addColumn<bool>("x01Before");
        const QString win = "T20 T20 T20 T19 T19 M T19 T18 T17 T20 S20 S20 T16 T15 D25 M M M S25";
        QTest::newRow("in play") << "T20 S19 M D18 D25" << VariantValues()
                                 << QStringList{"Anna", "Bob"} << QList<RedoStep>() << false;
        QTest::newRow("cut-throat, three players, Redo")
            << "T20 T20 S1 T19 M M S20 S20"
            << VariantValues{{"cricketRule", 1}, {"players", 3}, {"firstThrower", 2}}
            << QStringList{"Anna", "Bob", "Cleo"}
            << QList<RedoStep>{RedoStep{false, *Dart::fromCode(u"S20"), std::nullopt},
                               RedoStep{false, *Dart::fromCode(u"T19"), std::nullopt}}
            << false;
        QTest::newRow("tens and a round limit, after X01")
            << win << VariantValues{{"cricketNumbers", 1}, {"roundLimit", 10}}
            << QStringList{"Anna", "Bob"} << QList<RedoStep>() << true;
        QTest::newRow("won after X01")
            << win << VariantValues() << QStringList{"Anna", "Bob"} << QList<RedoStep>() << true;
    }
    void cricketRoundTrip()
    {
        QFETCH(QString, darts);
        QFETCH(VariantValues, values);
        QFETCH(QStringList, names);
        QFETCH(QList<RedoStep>, redo);
        QFETCH(bool, x01Before);
        DartJournal journal;
        if (x01Before) {
            GameOnFakeBoard x01;
            x01.throwDarts(WinScript);
            journal << x01.game.journal().first();
        }
        journal << cricketRecord(darts, values, names);
        const GameRecord& cricket = journal.last();
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        HistoryWriter writer(db, "board");
        QVERIFY2(writer.record(journal, redo), qPrintable(writer.problem()));
        const QString id = writer.matchId(journal.size() - 1);
        const auto run = HistoryReader::loadRun(db, id);
        QVERIFY(run);
        QCOMPARE(run->size(), journal.size());
        for (qsizetype i = 0; i < journal.size(); ++i)
            QCOMPARE(run->at(i).record, journal.at(i));
        QCOMPARE(run->last().redo, redo);
        QCOMPARE(run->last().summary.variant, QStringLiteral("cricket"));
        QCOMPARE(run->last().summary.values, cricket.values);
        if (x01Before)
            QVERIFY(isX01(run->first().record));

        const bool over = cricket.end != GameRecord::End::InProgress;
        QCOMPARE(cricket.end == GameRecord::End::Won, over);
        const auto rows = [&](const char* table) {
            QSqlQuery query(db.connection());
            query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE match_id = ?")
                              .arg(QLatin1String(table)));
            query.addBindValue(id);
            return query.exec() && query.next() ? query.value(0).toInt() : -1;
        };
        QCOMPARE(rows("match_figures"), 0);
        QCOMPARE(rows("cricket_figures"), over ? int(names.size()) : 0);
        QCOMPARE(count(db, "match_figures"), x01Before ? 2 : 0);

        // Taken back across its end and played on, the figures follow.
        if (over) {
            journal.last().darts.removeLast();
            journal.last().darts.last().win = false;
            journal.last().end = GameRecord::End::InProgress;
            QVERIFY(writer.record(journal, {}));
            QCOMPARE(rows("cricket_figures"), 0);
            const auto back = HistoryReader::loadMatch(db, id);
            QVERIFY(back);
            QCOMPARE(back->record, journal.last());
        }
        // Deleted, nothing of it is left.
        QVERIFY(writer.remove(id));
        QCOMPARE(rows("darts"), 0);
        QCOMPARE(rows("cricket_figures"), 0);
    }

    // A Cricket match's figures in the history against those counted by
    // hand: Anna closes 20 with a treble and scores 60 and 20 on it (7
    // marks), then closes 19 (Bob's already), 18 and 17 (9), 16, 15 and two
    // on the bull (8), and wins with the bull: 25 marks in 10 darts, 80
    // points. Bob closes 19 and scores 57 (6 marks), closes 20, whose two
    // singles after are dead (3), then misses three.
    void cricketFiguresCountedByHand()
    {
        const GameRecord game =
            cricketRecord("T20 T20 S20 T19 T19 M T19 T18 T17 T20 S20 S20 T16 T15 D25 M M M S25");
        QCOMPARE(game.end, GameRecord::End::Won);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        HistoryWriter writer(db, "board");
        QVERIFY2(writer.record({game}, {}), qPrintable(writer.problem()));
        QSqlQuery query(db.connection());
        QVERIFY(query.exec("SELECT place, darts, marks, points, turns5, turns6, turns7, turns8,"
                           " turns9, darts_to_close, legs_won, legs_lost FROM cricket_figures"
                           " ORDER BY place"));
        const QList<QVariantList> expected = {
            {1, 10, 25, 80, 0, 0, 1, 1, 1, 10, 1, 0},
            {2, 9, 9, 57, 0, 1, 0, 0, 0, QVariant(), 0, 1},
        };
        for (const QVariantList& row : expected) {
            QVERIFY(query.next());
            for (qsizetype column = 0; column < row.size(); ++column) {
                const QVariant value = query.value(int(column));
                QVERIFY2(row.at(column).isValid() ? value.toInt() == row.at(column).toInt()
                                                  : value.isNull(),
                         qPrintable(QStringLiteral("place %1, column %2 is %3")
                                        .arg(row.at(0).toInt())
                                        .arg(column)
                                        .arg(value.toString())));
            }
        }
        QVERIFY(!query.next());
        QCOMPARE(count(db, "match_figures"), 0);
        QCOMPARE(matchFigures(game), QList<MatchFigures>());
    }

    // A whole game of each of the other games, its figures counted by hand
    // ("place figure value", a figure a player has not got left out), as
    // written to game_figures once it is won and read back; taken back
    // across the win they go, won again they come back, and deleted with it.
    void gameFiguresCountedByHand_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<VariantValues>("values");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("figures");
        const QStringList two{"Anna", "Bob"};
        // Anna skips on doubles, 1 3 5 ... 19, to the bull at her twelfth
        // dart; Bob is on 5 after nine.
        QTest::newRow("Around the Clock")
            << "clock" << VariantValues{{"clockSkip", 1}, {"players", 2}} << two
            << "D1 D3 D5 S1 M M D7 D9 D11 S2 S3 S4 D13 D15 D17 M M M D19 M S25"
            << "1 darts 12; 1 finish_darts 12; 1 reached 21; 2 darts 9; 2 reached 4";
        // 27 +2 = 29, +8 = 37, -6 = 31, -8 = 23, +10 = 33, -12 = 21, -14 =
        // 7, -16 = -9: out on D8 after 24 darts, 4 doubles hit.
        QTest::newRow("Bob's 27") << "bobs27" << VariantValues() << QStringList{"Anna"}
                                  << "D1 M M D2 D2 M M M M M M M M M D5 M M M M M M M M M"
                                  << "1 darts 24; 1 hits 4; 1 out 1; 1 points -9; 1 reached 8";
        // Three rounds: Anna 4 + 6 + 0 (5 hits), Bob 2 + 8 and a Shanghai
        // of 3s (1 + 2 + 3 hits).
        QTest::newRow("Shanghai") << "shanghai" << VariantValues{{"shanghaiRounds", 3}} << two
                                  << "S1 T1 M D1 M M S2 S2 S2 T2 M S2 M M M S3 D3 T3"
                                  << "1 darts 9; 1 hits 5; 1 points 10; 1 shanghai 0;"
                                     " 2 darts 9; 2 hits 6; 2 points 28; 2 shanghai 1";
        // 80, halved 40, +15 = 55, +18 = 73, +22 = 95, halved 48, +48 = 96,
        // +75 = 171, halved 86, +14 = 100.
        QTest::newRow("Halve-It")
            << "halveit" << VariantValues{{"players", 1}} << QStringList{"Anna"}
            << "S20 T20 M M M M T5 M M S18 M M D10 D1 M M M M S16 S16 S16 S25 D25 M M M M"
               " S14 M M"
            << "1 darts 30; 1 halvings 3; 1 points 100; 1 rounds_hit 7";
        // 121 in three darts, then 122 missed in nine.
        QTest::newRow("Checkout 121")
            << "checkout121" << VariantValues{{"targets", 2}} << QStringList{"Anna"}
            << "T20 S11 D25 T20 T20 M M M M M M M"
            << "1 darts 12; 1 darts_in_finishes 3; 1 finished 1; 1 highest 121; 1 played 2";
        QTest::newRow("Count-Up") << "countup"
                                  << VariantValues{{"countUpRounds", 2}, {"players", 2}} << two
                                  << "T20 T20 T20 S1 S2 S3 S20 M M D20 M M"
                                  << "1 darts 6; 1 points 200; 2 darts 6; 2 points 46";
        // Numbers 5, 7 (Bob's 5 taken) and 9. Anna a killer at once, takes
        // both Bob's lives; Cleo a killer, takes one of her own and one of
        // Anna's; Anna takes Cleo's last.
        QTest::newRow("Killer")
            << "killer" << VariantValues{{"lives", 2}, {"players", 3}}
            << QStringList{"Anna", "Bob", "Cleo"} << "S5 S5 S7 S9 D5 D7 D7 D9 D9 D5 D9"
            << "1 darts 4; 1 darts_to_killer 1; 1 lives_lost 1; 1 lives_taken 3; 1 own_lives 0;"
               " 2 darts 0; 2 lives_lost 2; 2 lives_taken 0; 2 own_lives 0;"
               " 3 darts 3; 3 darts_to_killer 1; 3 lives_lost 2; 3 lives_taken 1; 3 own_lives 1";
    }
    void gameFiguresCountedByHand()
    {
        QFETCH(QString, variant);
        QFETCH(VariantValues, values);
        QFETCH(QStringList, names);
        QFETCH(QString, darts);
        QFETCH(QString, figures);
        const GameVariant* found = findVariant(variant);
        QVERIFY(found);
        QVERIFY(hasGameFigures(variant));
        GameRecord game = variantRecord(*found, darts, values, names);
        QCOMPARE(game.end, GameRecord::End::Won);
        QList<GameFigure> expected;
        for (const QString& row : figures.split(u';', Qt::SkipEmptyParts)) {
            const QStringList words = row.split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(words.size(), 3);
            expected.append({words.at(0).toInt(), words.at(1), words.at(2).toLongLong()});
        }
        const auto byPlace = [](QList<GameFigure> list) {
            std::sort(list.begin(), list.end(), [](const GameFigure& a, const GameFigure& b) {
                return std::tie(a.place, a.figure) < std::tie(b.place, b.figure);
            });
            return list;
        };
        QCOMPARE(byPlace(gameFigures(game)), expected);

        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        HistoryWriter writer(db, "board");
        QVERIFY2(writer.record({game}, {}), qPrintable(writer.problem()));
        const QString id = writer.matchId(0);
        const auto stored = [&] {
            QList<GameFigure> rows;
            QSqlQuery query(db.connection());
            query.prepare("SELECT place, figure, value FROM game_figures WHERE match_id = ?"
                          " ORDER BY place, figure");
            query.addBindValue(id);
            if (!query.exec())
                return rows;
            while (query.next())
                rows.append({query.value(0).toInt(), query.value(1).toString(),
                             query.value(2).toLongLong()});
            return rows;
        };
        QCOMPARE(stored(), expected);
        QCOMPARE(count(db, "match_figures"), 0);
        QCOMPARE(count(db, "cricket_figures"), 0);

        const GameRecord won = game;
        game.darts.removeLast();
        game.end = GameRecord::End::InProgress;
        QVERIFY2(writer.record({game}, {}), qPrintable(writer.problem()));
        QCOMPARE(count(db, "game_figures"), 0);
        QVERIFY2(writer.record({won}, {}), qPrintable(writer.problem()));
        QCOMPARE(stored(), expected);
        QVERIFY(writer.remove(id));
        QCOMPARE(count(db, "game_figures"), 0);
    }

    // X01 and Cricket keep their figures in tables of their own.
    void noGameFiguresForX01OrCricket()
    {
        GameOnFakeBoard x01;
        x01.throwDarts(WinScript);
        QVERIFY(gameFigures(x01.game.journal().first()).isEmpty());
        QVERIFY(gameFigures(cricketRecord("T20 T20")).isEmpty());
        QVERIFY(!hasGameFigures(QStringLiteral("x01")));
        QVERIFY(!hasGameFigures(QStringLiteral("cricket")));
    }

    // Taken up again, the run is as it was: the board's numbers, every game
    // of the journal, and what Undo and Redo offer, at each step back
    // through every game, across a New Game or a win, and forward again,
    // the program taken up again writing on to the same run. A run whose
    // last game is won is over; one declined is never offered again.
    void resumesAsItWas_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("offered");
        const QString win = "T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 "
                            "T20 S1";
        QTest::newRow("mid turn") << "name1=Anna T20 S5 S1 T19" << true;
        QTest::newRow("after undo") << "T20 S5 S1 T19 D16 undo undo" << true;
        QTest::newRow("second leg") << "legs=2 T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 T20 "
                                       "T20 S1 S1 S1 T20 T20 S1 S5 undo"
                                    << true;
        QTest::newRow("New Game, no dart yet") << "T20 S5 S1 T19 new" << true;
        QTest::newRow("New Game, its darts undone") << "T20 S5 new S1 T19 undo undo" << true;
        QTest::newRow("New Game undone") << "T20 S5 new undo" << true;
        QTest::newRow("darts after New Games") << "T20 new name2=Bob S5 S1 new D16" << true;
        QTest::newRow("New Match, then New Game") << "T20 S5 legs=2 S1 new" << true;
        QTest::newRow("won, then a dart") << win + " S5" << true;
        QTest::newRow("won, no dart yet") << win << false;
        const QString cricketLeg =
            "T20 T20 S20 T19 T19 M T19 T18 T17 T20 S20 S20 T16 T15 D25 M M M S25";
        QTest::newRow("Cricket mid turn") << "cricket T20 S19 M T15 S20" << true;
        QTest::newRow("Cricket, second leg") << "cricket=2 " + cricketLeg + " T20 S18 undo" << true;
        QTest::newRow("X01, then Cricket") << "T20 S5 cricket S20 T19" << true;
        QTest::newRow("Cricket, then X01") << "cricket S20 T19 legs=1 T20" << true;
        QTest::newRow("visits and darts") << "v100 T20 S5 S1 v140 v26 undo" << true;
        QTest::newRow("visit bust") << "v180 v0 v100 v0 v60" << true;
        QTest::newRow("won by a visit, then a dart") << "v180 v0 v100 v0 v21/1/1 S5" << true;
    }
    void resumesAsItWas()
    {
        QFETCH(QString, script);
        QFETCH(bool, offered);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        HistoryWriter writer(db, "board");
        FollowedGame before(writer);
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts))
            before.play(step);
        // The program stops: nothing more of it is written.
        QObject::disconnect(&before.game, nullptr, nullptr, nullptr);
        const auto id = HistoryReader::resumableMatch(db, "board");
        QVERIFY(id);
        QCOMPARE(!id->isEmpty(), offered);
        if (!offered)
            return;
        const auto run = HistoryReader::loadRun(db, *id);
        QVERIFY(run && !run->isEmpty());
        QCOMPARE(run->last().summary.id, *id);
        DartJournal games;
        for (const StoredMatch& match : *run)
            games << match.record;

        HistoryWriter again(db, "board");
        again.adopt(*run);
        GameOnFakeBoard after;
        after.dialogs.replies.enqueue(Reply::Yes);
        QCOMPARE(after.game.offerResume(games, run->last().redo), Game::ResumeAnswer::Resumed);
        QVERIFY(after.dialogs.calls.last().text.startsWith("Resume the unfinished match?"));
        const auto same = [&](const QString& where) {
            const QByteArray at = where.toUtf8();
            QVERIFY2(after.game.match() == before.game.match(), at);
            QVERIFY2(after.game.journal() == before.game.journal(), at);
            QCOMPARE(QLatin1String(after.game.variant().id),
                     QLatin1String(before.game.variant().id));
            QVERIFY2(after.game.variantValues() == before.game.variantValues(), at);
            QVERIFY2(after.game.redoSteps() == before.game.redoSteps(), at);
            QCOMPARE(after.game.undoText(), before.game.undoText());
            QCOMPARE(after.game.redoText(), before.game.redoText());
            QCOMPARE(after.board.tempScore, before.board.tempScore);
            for (int p = 1; p <= 2; ++p) {
                QCOMPARE(after.board.score[p], before.board.score[p]);
                QCOMPARE(after.board.playerText[p], before.board.playerText[p]);
            }
            QCOMPARE(after.board.matchScore, before.board.matchScore);
            QVERIFY2(again.record(after.game.journal(), after.game.redoSteps()), at);
        };
        same("resumed");
        for (int back = 1; before.game.canUndo() && !QTest::currentTestFailed(); ++back) {
            before.game.undo();
            after.game.undo();
            same(QStringLiteral("undo %1").arg(back));
        }
        QVERIFY(!after.game.canUndo());
        for (int forward = 1; before.game.canRedo() && !QTest::currentTestFailed(); ++forward) {
            before.game.redo();
            after.game.redo();
            same(QStringLiteral("redo %1").arg(forward));
        }
        QVERIFY(!after.game.canRedo());

        // The history holds the run as the program taken up again left it.
        const auto latest = HistoryReader::resumableMatch(db, "board");
        QVERIFY(latest && !latest->isEmpty());
        const auto back = HistoryReader::loadRun(db, *latest);
        QVERIFY(back);
        DartJournal expected = after.game.journal();
        if (expected.last().darts.isEmpty() && after.game.redoSteps().isEmpty())
            expected.removeLast();
        QCOMPARE(back->size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(back->at(i).summary.id, again.matchId(i));
            QCOMPARE(back->at(i).record, expected.at(i));
        }

        GameOnFakeBoard declined;
        declined.dialogs.replies.enqueue(Reply::No);
        QCOMPARE(declined.game.offerResume(games, run->last().redo), Game::ResumeAnswer::Declined);
        QCOMPARE(declined.game.journal().size(), 1);
        QVERIFY(declined.game.journal().first().darts.isEmpty());
        QVERIFY(again.markUnfinished(back->last()));
        QCOMPARE(HistoryReader::resumableMatch(db, "board"), std::optional<QString>(""));
        const bool inPlay = back->last().summary.state == MatchState::Playing;
        QCOMPARE(HistoryReader::loadMatch(db, *latest)->summary.state,
                 inPlay ? MatchState::Unfinished : MatchState::Abandoned);
        // Its figures, each game's own.
        QVERIFY(count(db, isX01(back->last().record) ? "match_figures" : "cricket_figures") > 0);
        QCOMPARE(back->last().record.variant, before.game.journal().last().variant);
    }

    // A match whose settings were damaged in the history (or edited by
    // hand) is taken up to the settings' defaults where a number is out of
    // range, and to player 1 for a first thrower with no place, and plays on.
    void damagedSettingsTakenUp_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("startScore");
        QTest::addColumn<int>("thrower");
        QTest::newRow("no players") << "players" << 0 << 2 << 301 << 1;
        QTest::newRow("nine players") << "players" << 9 << 2 << 301 << 1;
        QTest::newRow("negative players") << "players" << -3 << 2 << 301 << 1;
        QTest::newRow("one player") << "players" << 1 << 1 << 301 << 1;
        QTest::newRow("start score 0") << "start_score" << 0 << 2 << 301 << 1;
        QTest::newRow("start score past a qint16") << "start_score" << 70000 << 2 << 301 << 1;
        QTest::newRow("no legs to win") << "legs_to_win" << 0 << 2 << 301 << 1;
        QTest::newRow("no sets to win") << "sets_to_win" << 0 << 2 << 301 << 1;
        QTest::newRow("first thrower 0") << "first_thrower" << 0 << 2 << 301 << 1;
        QTest::newRow("first thrower 3 of 2") << "first_thrower" << 3 << 2 << 301 << 1;
        QTest::newRow("first thrower 2") << "first_thrower" << 2 << 2 << 301 << 2;
    }
    void damagedSettingsTakenUp()
    {
        QFETCH(QString, column);
        QFETCH(int, value);
        QFETCH(int, players);
        QFETCH(int, startScore);
        QFETCH(int, thrower);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        {
            HistoryWriter writer(db, "board");
            FollowedGame before(writer);
            for (const char* step : {"S5", "T19", "undo"})
                before.play(step);
        }
        QVERIFY(db.exec(QStringLiteral("UPDATE matches SET %1 = %2").arg(column).arg(value)));
        const auto id = HistoryReader::resumableMatch(db, "board");
        QVERIFY(id && !id->isEmpty());
        const auto run = HistoryReader::loadRun(db, *id);
        QVERIFY(run && run->size() == 1);
        const MatchSettings& read = run->first().summary.settings;
        QCOMPARE(int(read.players), players);
        QCOMPARE(int(read.startScore), startScore);
        QVERIFY(read.legsToWin >= 1 && read.setsToWin >= 1);

        GameOnFakeBoard after;
        after.dialogs.replies.enqueue(Reply::Yes);
        QCOMPARE(after.game.offerResume({run->first().record}, run->first().redo),
                 Game::ResumeAnswer::Resumed);
        QCOMPARE(after.game.match().players.size(), players);
        QCOMPARE(int(after.game.match().legThrower), thrower);
        QCOMPARE(int(after.game.state().CurrentPlayer), thrower);
        QCOMPARE(after.game.match().TurnScore, qint16(5));
        QVERIFY(after.game.canRedo());
        after.game.redo();
        QCOMPARE(after.game.match().TurnScore, qint16(5 + 57));
    }

    // The match of another program still writing it is passed over for the
    // one before it, itself offered only while in play.
    void matchPlayedElsewherePassedOver_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("offered");
        QTest::newRow("none") << ""
                              << "later";
        QTest::newRow("the later") << "later"
                                   << "earlier";
        QTest::newRow("both") << "earlier later"
                              << "";
        QTest::newRow("the earlier") << "earlier"
                                     << "later";
    }
    void matchPlayedElsewherePassedOver()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, offered);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        HistoryWriter earlierWriter(db, "board");
        FollowedGame earlierGame(earlierWriter);
        earlierGame.play("T20");
        // Begun in a later millisecond, as another program's would be.
        const QDateTime begun =
            HistoryReader::loadMatch(db, earlierWriter.matchId(0))->summary.startedAt;
        // The comparison is strict because start times are kept to the millisecond; with equal
        // times they could not tell which match is the later.
        QTRY_VERIFY(QDateTime::currentDateTimeUtc() > begun);
        HistoryWriter laterWriter(db, "board");
        FollowedGame laterGame(laterWriter);
        laterGame.play("S5");
        const QHash<QString, QString> ids{{"earlier", earlierWriter.matchId(0)},
                                          {"later", laterWriter.matchId(0)}};
        QStringList held;
        for (const QString& name : elsewhere.split(u' ', Qt::SkipEmptyParts))
            held << ids.value(name);
        // The function passed in answers whether a match is held by another program; a match it
        // says yes to is skipped.
        const auto id = HistoryReader::resumableMatch(
            db, "board", [&held](const QString& match) { return held.contains(match); });
        // For "both" the name offered is empty and is not in the hash, so value() gives an empty
        // string, which is also the answer for no match.
        QCOMPARE(id, std::optional<QString>(ids.value(offered)));
    }

    // Two programs write their matches at once, each dart its own
    // transaction: a reader in the middle never sees half of a change, and
    // in the end each has every match it played, whole.
    void twoProgramsAtOnce()
    {
        QList<QProcess*> writers;
        for (int writer = 1; writer <= 2; ++writer) {
            auto* process = new QProcess(this);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // This variable makes main() run writeAlone() in the child instead of the tests.
            env.insert("TOLVAR_TEST_WRITER", QString::number(writer));
            env.insert("TOLVAR_TEST_FILE", location().file);
            env.insert("TOLVAR_TEST_SERVER", location().server);
            process->setProcessEnvironment(env);
            // What a child prints on failure appears in the output of this test.
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(QCoreApplication::applicationFilePath(), QStringList());
            writers << process;
        }
        HistoryDatabase reader(QStringLiteral("reader"));
        int seen = 0;
        const auto running = [&] {
            return std::any_of(writers.cbegin(), writers.cend(),
                               [](QProcess* p) { return p->state() != QProcess::NotRunning; });
        };
        while (running()) {
            // QProcess learns that its child has ended through the event loop; without this call
            // the state would stay at running and the loop would not end.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!reader.isOpen() && !reader.open(location()))
                continue; // the tables may not be made yet
            const auto matches = HistoryReader::listMatches(reader);
            QVERIFY2(matches, qPrintable(reader.problem()));
            for (const MatchSummary& summary : *matches) {
                const auto match = HistoryReader::loadMatch(reader, summary.id);
                if (!match)
                    continue; // deleted by an Undo since the list was read
                // Read in the middle of the writing, a match may be short but must be consistent:
                // its darts are what the rules make of their codes.
                QCOMPARE(match->record.darts,
                         replayed(match->record).mid(0, match->record.darts.size()));
                ++seen;
            }
        }
        for (QProcess* process : writers) {
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        // Shows that the loop really read matches; without it the test could pass without having
        // compared anything.
        QVERIFY(seen > 0);

        if (!reader.isOpen())
            QVERIFY(reader.open(location()));
        for (int writer = 1; writer <= 2; ++writer) {
            // The same seeds give the same scripts, so the expected matches are worked out here
            // without any word from the children.
            GameOnFakeBoard played;
            for (const QString& step : writerScript(writer)) {
                if (step == QLatin1String("undo"))
                    played.game.undo();
                else
                    played.throwDart(step);
            }
            QList<GameRecord> expected;
            for (const GameRecord& game : played.game.journal()) {
                // Games without darts are left out, and the rest put newest first, the order in
                // which listMatches() is expected to give them.
                if (!game.darts.isEmpty())
                    expected.prepend(game);
            }
            const auto matches =
                HistoryReader::listMatches(reader, QStringLiteral("writer-%1").arg(writer));
            QVERIFY(matches);
            QCOMPARE(matches->size(), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i)
                QCOMPARE(HistoryReader::loadMatch(reader, matches->at(i).id)->record,
                         expected.at(i));
        }
    }

    // The server stopped in the middle of a match: the darts thrown meanwhile
    // are kept, and written with the first change once it is back.
    void serverLostAndBack()
    {
        if (!onServer())
            QSKIP("a server's fault");
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        HistoryWriter writer(db, "board");
        GameOnFakeBoard followed;
        followed.throwDarts("T20 S5");
        QVERIFY(writer.record(followed.game.journal(), followed.game.redoSteps()));
        QVERIFY(server_->stop());
        followed.game.enter(*Dart::fromCode(u"S1"));
        QVERIFY(!writer.record(followed.game.journal(), followed.game.redoSteps()));
        QVERIFY2(
            db.problem().startsWith(
                QStringLiteral("The history cannot be saved on %1.\n").arg(location().describe())),
            qPrintable(db.problem()));
        followed.game.enter(*Dart::fromCode(u"T19"));
        QVERIFY(!writer.record(followed.game.journal(), followed.game.redoSteps()));
        QVERIFY(server_->start());
        followed.game.enter(*Dart::fromCode(u"D16"));
        QVERIFY2(writer.record(followed.game.journal(), followed.game.redoSteps()),
                 qPrintable(db.problem()));
        const auto match = HistoryReader::loadMatch(db, writer.matchId(0));
        QVERIFY(match);
        QCOMPARE(match->record, followed.game.journal().last());
    }

    // The club's database dropped and made again in the middle of a match
    // (a restore from a backup does the same): once connected again, the
    // writer finds the match gone and writes it whole, under its own id.
    void serverMadeAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tables made again") << "tables";
        QTest::newRow("connection cut, tables made again") << "cut";
        QTest::newRow("made again while the server was down") << "down";
    }
    void serverMadeAgain()
    {
        if (!onServer())
            QSKIP("a server's fault");
        QFETCH(QString, how);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        HistoryWriter writer(db, "board");
        FollowedGame followed(writer);
        for (const char* step : {"name1=Anna", "T20", "S5", "S1", "undo"})
            followed.play(step);
        const QString id = writer.matchId(0);
        if (how == "down") {
            QVERIFY(server_->stop());
            followed.mustWrite = false;
            followed.play("T19");
            QVERIFY(!followed.written);
            QVERIFY(server_->start());
            followed.mustWrite = true;
        }
        {
            QSqlDatabase made = this->made();
            QVERIFY(made.open());
            QSqlQuery query(made);
            QVERIFY(query.exec("SET client_min_messages = warning"));
            if (how == "cut")
                QVERIFY(query.exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                   "WHERE pid <> pg_backend_pid() AND datname = "
                                   "current_database()"));
            QVERIFY(query.exec("DROP SCHEMA public CASCADE"));
            QVERIFY(query.exec("CREATE SCHEMA public"));
            made.close();
        }
        QSqlDatabase::removeDatabase("made");
        {
            HistoryDatabase restored(QStringLiteral("restored"));
            QVERIFY(restored.open(location()));
        }
        followed.play("D16");
        QCOMPARE(writer.matchId(0), id);
        HistoryDatabase reader(QStringLiteral("reader"));
        QVERIFY(reader.open(location()));
        const auto match = HistoryReader::loadMatch(reader, id);
        QVERIFY(match);
        QCOMPARE(match->record, followed.game.journal().last());
        QCOMPARE(match->redo, followed.game.redoSteps());
    }

    // The file removed, emptied or replaced behind the program's back while
    // it writes: said, naming the file, and the games still in the journal
    // written to the file there now.
    void fileLostWhileOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("log removed") << "log";
        QTest::newRow("file removed") << "removed";
        QTest::newRow("file emptied") << "emptied";
        QTest::newRow("file replaced") << "replaced";
    }
    void fileLostWhileOpen()
    {
        if (onServer())
            QSKIP("a file of this computer only");
        QFETCH(QString, how);
        HistoryDatabase db(QStringLiteral("test"));
        db.setWatchFile(true);
        QVERIFY(db.open(location()));
        QVERIFY(db.takeNotice().isEmpty());
        HistoryWriter writer(db, "board");
        FollowedGame followed(writer);
        for (const char* step : {"T20", "S5", "new", "S1", "T19"})
            followed.play(step);
        loseFile(how);
        followed.play("D16");
        followed.play("S3");
        const QString notice = db.takeNotice();
        QVERIFY2(notice.contains(location().describe()), qPrintable(notice));
        QVERIFY2(notice.contains("removed, emptied or replaced"), qPrintable(notice));
        HistoryDatabase reader(QStringLiteral("reader"));
        QVERIFY(reader.open(location()));
        for (qsizetype game = 0; game < followed.game.journal().size(); ++game) {
            const auto match = HistoryReader::loadMatch(reader, writer.matchId(game));
            QVERIFY(match);
            QCOMPARE(match->record, followed.game.journal().at(game));
        }
        // Said once: the file written again is the one watched from now on.
        followed.play("S7");
        QVERIFY(db.takeNotice().isEmpty());
    }

    // The same while the program is closed: the next start says so plainly,
    // and says nothing of a file left as it was.
    void fileLostWhileClosed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("untouched") << ""
                                   << "";
        QTest::newRow("file removed") << "removed"
                                      << "has been removed";
        QTest::newRow("file emptied") << "emptied"
                                      << "emptied or cut short";
        QTest::newRow("file replaced") << "replaced"
                                       << "replaced by another file";
    }
    void fileLostWhileClosed()
    {
        if (onServer())
            QSKIP("a file of this computer only");
        QFETCH(QString, how);
        QFETCH(QString, said);
        {
            HistoryDatabase db(QStringLiteral("test"));
            db.setWatchFile(true);
            QVERIFY(db.open(location()));
            HistoryWriter writer(db, "board");
            FollowedGame followed(writer);
            followed.play("T20");
            followed.play("S5");
        }
        loseFile(how);
        HistoryDatabase db(QStringLiteral("test"));
        db.setWatchFile(true);
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        const QString notice = db.takeNotice();
        if (said.isEmpty()) {
            QVERIFY2(notice.isEmpty(), qPrintable(notice));
            return;
        }
        QVERIFY2(notice.contains(said), qPrintable(notice));
        QVERIFY2(notice.contains(location().describe()), qPrintable(notice));
        // Once: the file now there is the one the next start compares with.
        db.close();
        QVERIFY(db.open(location()));
        QVERIFY2(db.takeNotice().isEmpty(), qPrintable(db.notice()));
    }

    void serverRefuses_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("down") << "down";
        QTest::newRow("login refused") << "login";
    }
    void serverRefuses()
    {
        if (!onServer())
            QSKIP("a server's fault");
        QFETCH(QString, why);
        HistoryLocation where{QString(), server_->connection(why == "login" ? "nobody_here" : "")};
        if (why == "down")
            QVERIFY(server_->stop());
        HistoryDatabase db(QStringLiteral("test"));
        const bool opened = db.open(where);
        if (why == "down")
            QVERIFY(server_->start());
        QVERIFY(!opened);
        QVERIFY2(db.problem().contains(where.describe()), qPrintable(db.problem()));
        if (why == "login")
            QVERIFY2(db.problem().contains("nobody_here"), qPrintable(db.problem()));
        // A reader's connection says reading; our sentence, then the
        // server's reason alone on the next line, on one line.
        const QStringList lines = db.problem().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first(),
                 QStringLiteral("The history cannot be read from %1.").arg(where.describe()));
        QVERIFY2(!lines.last().isEmpty() && lines.last() == lines.last().simplified() &&
                     !lines.last().contains("()"),
                 qPrintable(lines.last()));
    }

    // A folder the history cannot be made in: missing under a file, or
    // read-only (tried as nobody, whom permissions stop).
    void folderRefuses_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << "missing";
        QTest::newRow("read-only, new file") << "read-only";
        QTest::newRow("read-only, old file") << "read-only old";
    }
    void folderRefuses()
    {
        if (onServer())
            QSKIP("a file of this computer only");
        QFETCH(QString, why);
        // Permissions do not stop root, so the test runs itself again as nobody for this one data
        // row. The child is not root, so it passes over this block and does the real work.
        if (why.startsWith("read-only") && geteuid() == 0) {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("running as root, and without setpriv to run as nobody");
            QProcess child;
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(setpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                                  QCoreApplication::applicationFilePath(),
                                  "folderRefuses:" + QString(QTest::currentDataTag())});
            QVERIFY(child.waitForFinished());
            const QByteArray output = child.readAll();
            // A skipped test also ends with exit code 0, so the line that says PASS is required as
            // well.
            QVERIFY2(child.exitCode() == 0 &&
                         output.contains("PASS   : TestHistory::folderRefuses"),
                     output.constData());
            return;
        }
        QTemporaryDir own;
        QVERIFY(own.isValid());
        HistoryLocation where;
        if (why == "missing") {
            // No folder can be made beneath a plain file, not even by root, so this row needs no
            // other user.
            writeAll(own.filePath("plain"), "a file, not a folder");
            where.file = own.filePath("plain/tolvar/tolvar.sqlite");
        } else {
            where.file = own.filePath("tolvar.sqlite");
            if (why == "read-only old") {
                // Makes a real history first and takes it out of WAL mode, so that the file needs
                // no log files beside it while the folder is read-only.
                HistoryDatabase first(QStringLiteral("first"));
                QVERIFY(first.open(where));
                QVERIFY(first.exec("PRAGMA journal_mode = DELETE"));
            }
            // Last of the preparations, as nothing can be created in the folder afterwards; it can
            // still be entered and read.
            QVERIFY(QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        HistoryDatabase db(QStringLiteral("test"));
        const bool opened = db.open(where);
        // Writing is allowed again before the checks, so the temporary folder can be cleaned up
        // even if one of them fails.
        QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!opened);
        QVERIFY2(db.problem().contains(where.describe()), qPrintable(db.problem()));
        if (why == "missing")
            QVERIFY2(db.problem().contains("cannot be made"), qPrintable(db.problem()));
        else
            QVERIFY2(db.problem().contains("read-only"), qPrintable(db.problem()));
    }

    // A full disk for real, a small one of the test's own: the dart that
    // does not fit is said, kept, and written once there is room again.
    void fullDisk()
    {
        if (onServer())
            QSKIP("a file of this computer only");
        const QString smallDisk = qEnvironmentVariable("TOLVAR_SMALL_DISK");
        // The test has two roles: without this variable it sets up the disk and starts itself
        // again, and with it, it does the work on that disk.
        if (smallDisk.isEmpty())
            return rerunOnSmallDisk();
        HistoryLocation where{QDir(smallDisk).filePath("tolvar.sqlite"), QString()};
        HistoryDatabase db(QStringLiteral("test"));
        // Opened before the disk is filled, so the tables are there and only later writes can run
        // out of room.
        QVERIFY2(db.open(where), qPrintable(db.problem()));
        HistoryWriter writer(db, "board");
        // Whatever room is left, taken by a file that goes again.
        {
            QFile filler(QDir(smallDisk).filePath("filler"));
            // Unbuffered, so each write meets the disk at once and a full one shows as a short or
            // failed write; the loop below depends on that to end.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray page(1024, 'x');
            while (filler.write(page) == page.size()) {
            }
        }
        GameOnFakeBoard played;
        bool failed = false;
        // Some darts may still fit in space the database already has, so the loop goes on to the
        // first failure. The scores are small, at most 5 a turn, so 200 darts take no player from
        // 301 to 0.
        for (int dart = 0; dart < 200 && !failed; ++dart) {
            played.throwDart(dart % 2 ? "S1" : "S2");
            failed = !writer.record(played.game.journal(), played.game.redoSteps());
        }
        QVERIFY(failed);
        QVERIFY2(db.problem().contains(where.describe()), qPrintable(db.problem()));
        QVERIFY2(db.problem().contains("full"), qPrintable(db.problem()));
        QVERIFY(QFile::remove(QDir(smallDisk).filePath("filler")));
        // The next record() must write this dart together with the one that did not fit.
        played.throwDart("S3");
        QVERIFY2(writer.record(played.game.journal(), played.game.redoSteps()),
                 qPrintable(db.problem()));
        QCOMPARE(
            HistoryReader::loadMatch(db, writer.matchId(played.game.journal().size() - 1))->record,
            played.game.journal().last());
    }

    // A tournament saved and read back as it was, and every change made
    // through the store the same as made in memory: a fixture taken, given
    // back only by its board or by the organiser, a result moving the
    // knockout on, a level result refused, a withdrawal.
    void tournamentStored()
    {
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        TournamentSettings settings;
        settings.name = QStringLiteral("Club night");
        settings.players = QStringList{"Anna", "Ben", "Zoë", "Dirk", "Eva"};
        settings.format = TournamentFormat::Knockout;
        settings.draw = KnockoutDraw::Random;
        settings.drawSeed = 4000000000u;
        Tournament expected = drawTournament(settings);
        TournamentStore store(db);
        const QString id = store.create(expected);
        QVERIFY2(!id.isEmpty(), qPrintable(db.problem()));
        QCOMPARE(store.load(id), std::optional<Tournament>(expected));

        const int first = store.claimNext(id, QStringLiteral("Board 1"));
        QCOMPARE(first, claimFixture(expected, QStringLiteral("Board 1")));
        const int second = store.claimNext(id, QStringLiteral("Board 2"));
        QCOMPARE(second, claimFixture(expected, QStringLiteral("Board 2")));
        QVERIFY(first > 0 && second > 0 && first != second);
        QVERIFY(!store.giveBack(id, first, QStringLiteral("Board 2")));
        QVERIFY(store.giveBack(id, first, QStringLiteral("Board 1")));
        QVERIFY(!store.giveBack(id, first));
        QVERIFY(releaseFixture(expected, first));
        QVERIFY(store.giveBack(id, second)); // freed by the organiser
        QVERIFY(releaseFixture(expected, second));
        QCOMPARE(store.load(id), std::optional<Tournament>(expected));

        QVERIFY(!store.saveResult(id, first, 2, 2));
        QVERIFY(store.saveResult(id, first, 3, 1));
        QVERIFY(recordResult(expected, first, 3, 1));
        const int leaving = findFixture(expected, second)->away;
        QVERIFY(store.withdraw(id, leaving));
        withdrawPlayer(expected, leaving);
        QCOMPARE(findFixture(expected, second)->state, FixtureState::Void);
        QVERIFY(!store.saveResult(id, first, 1, 3)); // played already
        QCOMPARE(store.load(id), std::optional<Tournament>(expected));
        QVERIFY(!store.load(QStringLiteral("no such tournament")));
    }

    // Boards claiming the fixtures of a round robin of 8 at once, each on
    // its own connection, take every one exactly once.
    void boardsClaimAtOnce()
    {
        TournamentSettings settings;
        settings.name = QStringLiteral("Club night");
        for (int i = 1; i <= 8; ++i)
            settings.players.append(QStringLiteral("Player %1").arg(i));
        QString id;
        {
            HistoryDatabase db(QStringLiteral("test"));
            QVERIFY2(db.open(location()), qPrintable(db.problem()));
            id = TournamentStore(db).create(drawTournament(settings));
            QVERIFY(!id.isEmpty());
        }
        constexpr int Boards = 3;
        QList<QList<int>> claimed(Boards);
        QStringList problems(Boards);
        QList<QThread*> threads;
        for (int board = 0; board < Boards; ++board) {
            threads.append(QThread::create([&, board] {
                HistoryDatabase db(QStringLiteral("board-%1").arg(board));
                if (!db.open(location())) {
                    problems[board] = db.problem();
                    return;
                }
                TournamentStore store(db);
                for (;;) {
                    const int fixture = store.claimNext(id, QStringLiteral("Board %1").arg(board));
                    if (fixture < 0)
                        problems[board] = db.problem();
                    if (fixture <= 0)
                        return;
                    claimed[board].append(fixture);
                }
            }));
        }
        for (QThread* thread : std::as_const(threads))
            thread->start();
        for (QThread* thread : std::as_const(threads)) {
            QVERIFY(thread->wait());
            delete thread;
        }
        for (const QString& problem : std::as_const(problems))
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QList<int> all;
        for (const QList<int>& board : std::as_const(claimed))
            all += board;
        std::sort(all.begin(), all.end());
        QList<int> every;
        for (int fixture = 1; fixture <= 28; ++fixture)
            every.append(fixture);
        QCOMPARE(all, every);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        const std::optional<Tournament> stored = TournamentStore(db).load(id);
        QVERIFY(stored);
        for (int board = 0; board < Boards; ++board)
            for (int fixture : std::as_const(claimed[board]))
                QCOMPARE(findFixture(*stored, fixture)->board,
                         QStringLiteral("Board %1").arg(board));
    }

    // Three boards play a knockout of 16 at once, each taking the next
    // fixture free and entering its result (the lower number wins), until
    // the final is played: every match is played once and the bracket ends
    // as played out on one board, so no result entered at once was lost.
    void boardsPlayAKnockoutAtOnce()
    {
        TournamentSettings settings;
        settings.name = QStringLiteral("Cup");
        for (int i = 1; i <= 16; ++i)
            settings.players.append(QStringLiteral("Player %1").arg(i));
        settings.format = TournamentFormat::Knockout;
        Tournament expected = drawTournament(settings);
        QString id;
        {
            HistoryDatabase db(QStringLiteral("test"));
            QVERIFY2(db.open(location()), qPrintable(db.problem()));
            id = TournamentStore(db).create(expected);
            QVERIFY(!id.isEmpty());
        }
        while (const int fixture = nextFixture(expected)) {
            const Fixture* played = findFixture(expected, fixture);
            const bool homeWins = played->home < played->away;
            QVERIFY(recordResult(expected, fixture, homeWins ? 3 : 1, homeWins ? 1 : 3));
        }
        constexpr int Boards = 3;
        QList<int> matches(Boards, 0);
        QStringList problems(Boards);
        QList<QThread*> threads;
        for (int board = 0; board < Boards; ++board) {
            threads.append(QThread::create([&, board] {
                HistoryDatabase db(QStringLiteral("board-%1").arg(board));
                if (!db.open(location())) {
                    problems[board] = db.problem();
                    return;
                }
                TournamentStore store(db);
                // A board finding nothing free while another plays the
                // match that decides the next looks again, as one would.
                for (;;) {
                    const int fixture = store.claimNext(id, QStringLiteral("Board %1").arg(board));
                    const std::optional<Tournament> now =
                        fixture >= 0 ? store.load(id) : std::nullopt;
                    if (!now) {
                        problems[board] = db.problem();
                        return;
                    }
                    if (fixture == 0) {
                        if (champion(*now) != Fixture::Undecided)
                            return;
                        const bool anyInPlay = std::any_of(
                            now->fixtures.cbegin(), now->fixtures.cend(),
                            [](const Fixture& f) { return f.state == FixtureState::InPlay; });
                        if (!anyInPlay && nextFixture(*now) == 0) {
                            // Nothing free, nothing being played, no winner:
                            // a result was lost.
                            problems[board] = QStringLiteral("the bracket is stuck");
                            return;
                        }
                        QThread::yieldCurrentThread();
                        continue;
                    }
                    const Fixture* played = findFixture(*now, fixture);
                    const bool homeWins = played->home < played->away;
                    if (!store.saveResult(id, fixture, homeWins ? 3 : 1, homeWins ? 1 : 3)) {
                        problems[board] =
                            QStringLiteral("result of %1 refused: ").arg(fixture) + db.problem();
                        return;
                    }
                    ++matches[board];
                }
            }));
        }
        for (QThread* thread : std::as_const(threads))
            thread->start();
        for (QThread* thread : std::as_const(threads)) {
            QVERIFY(thread->wait());
            delete thread;
        }
        for (const QString& problem : std::as_const(problems))
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(matches[0] + matches[1] + matches[2], 15);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        const std::optional<Tournament> stored = TournamentStore(db).load(id);
        QVERIFY(stored);
        QCOMPARE(stored->fixtures, expected.fixtures);
        QCOMPARE(champion(*stored), 0);
    }

    // On a server, a fixture another board holds locked in its transaction
    // is passed over at once, not waited for.
    void claimPassesOverALockedFixture()
    {
        if (!onServer())
            QSKIP("a server's row locks");
        TournamentSettings settings;
        settings.name = QStringLiteral("Club night");
        settings.players = QStringList{"Anna", "Ben", "Zoë", "Dirk"};
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        TournamentStore store(db);
        const QString id = store.create(drawTournament(settings));
        QVERIFY(!id.isEmpty());
        HistoryDatabase other(QStringLiteral("other board"));
        QVERIFY(other.open(location()));
        QVERIFY(other.begin());
        QSqlQuery hold(other.connection());
        QVERIFY(hold.exec("SELECT id FROM fixtures WHERE tournament_id = '" + id +
                          "' AND id = 1 FOR UPDATE"));
        // Were it waited for, the claim would fail here rather than hang.
        QVERIFY(db.exec("SET lock_timeout = '5s'"));
        QCOMPARE(store.claimNext(id, QStringLiteral("Board 1")), 2);
        other.rollback();
        QCOMPARE(store.claimNext(id, QStringLiteral("Board 1")), 1);
    }

private:
    void rerunOnSmallDisk()
    {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("without unshare to make a small disk of its own");
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        QStringList args;
        if (geteuid() != 0)
            args << "--user"
                 << "--map-root-user";
        args << "--mount"
             << "--"
             << "/bin/sh"
             << "-c"
             << "mount -t tmpfs -o size=256k tolvar-test \"$1\" && shift && exec \"$@\""
             << "sh" << mountPoint.path() << QCoreApplication::applicationFilePath() << "fullDisk";
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TOLVAR_SMALL_DISK", mountPoint.path());
        env.remove("TOLVAR_TEST_ENGINE");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(unshare, args);
        QVERIFY(child.waitForFinished());
        const QByteArray output = child.readAll();
        if (!output.contains("TestHistory::"))
            QSKIP(qPrintable("cannot mount a small disk here: " +
                             QString::fromLocal8Bit(output).trimmed()));
        QVERIFY2(child.exitCode() == 0 && output.contains("PASS   : TestHistory::fullDisk()"),
                 output.constData());
    }
};

int main(int argc, char* argv[])
{
    // Made before either role begins, as the processes, the event loop and the database drivers of
    // Qt need an application object.
    QCoreApplication app(argc, argv);
    // Checked before QTest, so a process started as a writer runs no tests and cannot start
    // writers of its own.
    if (qEnvironmentVariableIsSet("TOLVAR_TEST_WRITER"))
        return writeAlone();
    TestHistory test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_history.moc"
