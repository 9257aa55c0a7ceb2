// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The history on a real SQLite file: its tables and their versions, the
// files it refuses or moves aside, and the writer following a game step by
// step, read back dart for dart.

#include "GameOnFakeBoard.h"
#include "HistoryDatabase.h"
#include "HistoryFigures.h"
#include "HistoryReader.h"
#include "HistorySchema.h"
#include "HistoryWriter.h"
#include "Scoresheet.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

int count(HistoryDatabase& db, const QString& table)
{
    QSqlQuery query(db.connection());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Plays a script on a game the writer follows as the program's does: a
// dart code, "undo", "redo", "new" (New Game, confirmed), "name2=Bob", or
// "legs=2" (a New Match of that many legs).
struct FollowedGame : GameOnFakeBoard
{
    HistoryWriter& writer;
    explicit FollowedGame(HistoryWriter& w) : writer(w)
    {
        QObject::connect(&game, &Game::dartEntered, [this] { save(); });
        QObject::connect(&game, &Game::journalChanged, [this] { save(); });
        save();
    }
    void save() { QVERIFY(writer.record(game.journal(), game.redoSteps())); }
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
        } else if (step.startsWith(QLatin1String("legs="))) {
            MatchSettings settings = game.settings();
            settings.legsToWin = static_cast<qint16>(step.mid(5).toInt());
            dialogs.replies.enqueue(Reply::Yes);
            game.newMatch(settings);
        } else {
            throwDart(step);
        }
    }
};

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString file() const { return dir_.filePath(QStringLiteral("tolvar.sqlite")); }
    HistoryLocation location() const { return {file(), QString()}; }

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
    }

    void createsVersionOne()
    {
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        QCOMPARE(db.version(), 1);
        QStringList tables = db.connection().tables();
        tables.sort();
        QCOMPARE(tables, QStringList({"darts", "match_figures", "match_players", "matches", "redo",
                                      "schema_version"}));
        QCOMPARE(count(db, QStringLiteral("schema_version")), 1);
        QSqlQuery query(db.connection());
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
        QCOMPARE(query.value(0).toInt(), 2); // FULL
        // Opening again changes nothing.
        db.close();
        QVERIFY(db.open(location()));
        QCOMPARE(count(db, QStringLiteral("schema_version")), 1);
    }

    // A database that another program made at version 1, by the statements
    // alone, with a match in it: opened as it is and read.
    void opensVersionOneAsMade()
    {
        {
            QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "made");
            made.setDatabaseName(file());
            QVERIFY(made.open());
            QSqlQuery query(made);
            for (const QString& statement : HistorySchema::migrations().at(0))
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
            QVERIFY(query.exec("INSERT INTO schema_version VALUES (1)"));
            QVERIFY(query.exec("INSERT INTO matches VALUES ('m1', '2026-12-20T19:04:05.123Z', "
                               "NULL, 'playing', 301, 0, 1, 1, 1, 2, 1, NULL, 'board')"));
            QVERIFY(query.exec("INSERT INTO match_players VALUES ('m1', 1, 'Anna'), "
                               "('m1', 2, '<b>Bob</b>')"));
            QVERIFY(query.exec("INSERT INTO darts VALUES ('m1', 1, 'T20', 1, 1, 1, 1, 60, 301, "
                               "60, 0, 0, 0)"));
            QVERIFY(query.exec("INSERT INTO redo VALUES ('m1', 1, 'S5')"));
            made.close();
        }
        QSqlDatabase::removeDatabase("made");
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        QCOMPARE(db.version(), 1);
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
    }

    void refusesWhatItDoesNotKnow_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("said");
        QTest::newRow("newer version") << "CREATE TABLE schema_version (version INTEGER NOT NULL);"
                                          "INSERT INTO schema_version VALUES (2)"
                                       << "newer Tolvar";
        QTest::newRow("other tables") << "CREATE TABLE notes (text TEXT)"
                                      << "not Tolvar's history";
    }
    void refusesWhatItDoesNotKnow()
    {
        QFETCH(QString, setup);
        QFETCH(QString, said);
        {
            QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "made");
            made.setDatabaseName(file());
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
        QVERIFY2(db.problem().contains(QDir::toNativeSeparators(file())), qPrintable(db.problem()));
        QVERIFY(!db.isOpen());
        QCOMPARE(readAll(file()), before);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files),
                 QStringList(QStringLiteral("tolvar.sqlite")));
    }

    void movesDamagedFileAside_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("not a database") << QByteArray("This is no database at all.\n");
        QTest::newRow("damaged pages") << QByteArray("pages");
    }
    void movesDamagedFileAside()
    {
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
                QVERIFY(db.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
            }
            QByteArray bytes = readAll(file());
            QVERIFY(bytes.size() > 4096);
            for (qsizetype i = 4096; i < bytes.size(); ++i)
                bytes[i] = char(0xa5 ^ (i & 0xff));
            damage = bytes;
        }
        writeAll(file(), damage);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY2(db.open(location()), qPrintable(db.problem()));
        QVERIFY2(db.notice().contains(QDir::toNativeSeparators(file())), qPrintable(db.notice()));
        const QStringList aside =
            QDir(dir_.path()).entryList({QStringLiteral("tolvar.sqlite.corrupt-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(db.notice().contains(aside.first()), qPrintable(db.notice()));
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
            const DartJournal& journal = followed.game.journal();
            int stored = 0;
            for (qsizetype i = 0; i < journal.size(); ++i) {
                const QString id = writer.matchId(i);
                const bool last = i == journal.size() - 1;
                const bool wanted =
                    !journal.at(i).darts.isEmpty() || (last && followed.game.canRedo());
                QVERIFY2(id.isEmpty() != wanted, qPrintable(step));
                if (id.isEmpty())
                    continue;
                ++stored;
                const auto match = HistoryReader::loadMatch(db, id);
                QVERIFY(match);
                QCOMPARE(match->record, journal.at(i));
                QCOMPARE(match->redo, last ? followed.game.redoSteps() : QList<RedoStep>());
                QSqlQuery figures(db.connection());
                QVERIFY(figures.exec("SELECT COUNT(*) FROM match_figures WHERE match_id = '" + id +
                                     "'"));
                QVERIFY(figures.next());
                QCOMPARE(figures.value(0).toInt() > 0,
                         journal.at(i).end != GameRecord::End::InProgress);
            }
            QCOMPARE(count(db, "matches"), stored);
        }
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
            const PlayerStatistics stats = playerStatistics(game, qint16(f.place));
            QCOMPARE(f.darts, stats.darts);
            QCOMPARE(f.points, stats.points);
            QCOMPARE(f.max180, stats.turns180);
            QCOMPARE(f.legsWon, stats.legsWon);
            QCOMPARE(f.first9Points, stats.first9Points);
            QCOMPARE(f.checkoutDarts, stats.dartsAtDouble);
            QCOMPARE(f.highestCheckout, stats.highestCheckout);
            QCOMPARE(f.bestLegDarts.value_or(0), stats.bestLeg);
            QCOMPARE(f.tons, stats.turns100to139);
        }
        QCOMPARE(figures.at(0).legsWon + figures.at(1).legsWon, 2);
        QCOMPARE(figures.at(0).legsLost, figures.at(1).legsWon);
        QCOMPARE(figures.at(1).legsLost, figures.at(0).legsWon);
    }

    // Taken up again, a match is as it was: the board's numbers, the
    // journal, and what Undo and Redo offer.
    void resumesAsItWas_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("mid turn") << "name1=Anna T20 S5 S1 T19";
        QTest::newRow("after undo") << "T20 S5 S1 T19 D16 undo undo";
        QTest::newRow("second leg") << "legs=2 T20 T20 T20 S1 S1 S1 T20 T20 T20 S1 S1 S1 T20 T20 "
                                       "T20 S1 S1 S1 T20 T20 S1 S5 undo";
    }
    void resumesAsItWas()
    {
        QFETCH(QString, script);
        HistoryDatabase db(QStringLiteral("test"));
        QVERIFY(db.open(location()));
        HistoryWriter writer(db, "board");
        FollowedGame before(writer);
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts))
            before.play(step);
        const auto id = HistoryReader::resumableMatch(db, "board");
        QVERIFY(id && !id->isEmpty());
        const auto match = HistoryReader::loadMatch(db, *id);
        QVERIFY(match);

        GameOnFakeBoard after;
        after.dialogs.replies.enqueue(Reply::Yes);
        QVERIFY(after.game.offerResume(match->record, match->redo));
        QVERIFY(after.dialogs.calls.last().text.startsWith("Resume the unfinished match?"));
        QCOMPARE(after.game.match(), before.game.match());
        QCOMPARE(after.game.journal().last(), before.game.journal().last());
        QCOMPARE(after.game.redoSteps(), before.game.redoSteps());
        QCOMPARE(after.game.undoText(), before.game.undoText());
        QCOMPARE(after.game.redoText(), before.game.redoText());
        QCOMPARE(after.board.tempScore, before.board.tempScore);
        for (int p = 1; p <= 2; ++p) {
            QCOMPARE(after.board.score[p], before.board.score[p]);
            QCOMPARE(after.board.playerText[p], before.board.playerText[p]);
        }
        QCOMPARE(after.board.matchScore, before.board.matchScore);

        GameOnFakeBoard declined;
        declined.dialogs.replies.enqueue(Reply::No);
        QVERIFY(!declined.game.offerResume(match->record, match->redo));
        QCOMPARE(declined.game.journal().size(), 1);
        QVERIFY(declined.game.journal().first().darts.isEmpty());
        QVERIFY(writer.markUnfinished(*match));
        QCOMPARE(HistoryReader::resumableMatch(db, "board"), std::optional<QString>(""));
        QCOMPARE(HistoryReader::loadMatch(db, *id)->summary.state, MatchState::Unfinished);
        QCOMPARE(count(db, "match_figures"), 2);
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
