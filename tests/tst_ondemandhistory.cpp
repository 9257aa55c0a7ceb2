// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The history as the program holds it, through its real plugin: a start
// with no history asks nothing, a match left in play is offered and taken
// up or left unfinished, and a history that cannot be opened or written is
// said once, naming the file or the server, while the game goes on.

#include "CricketVariant.h"
#include "GameOnFakeBoard.h"
#include "HistoryDatabase.h"
#include "HistoryLocation.h"
#include "HistoryReader.h"
#include "HistorySchema.h"
#include "HistoryWriter.h"
#include "MatchLocks.h"
#include "OnDemandHistory.h"
#include "PrivatePostgres.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// A game whose history the program's stand-in keeps, its plugin taken from
// the build's folder.
struct HistoryGame : GameOnFakeBoard
{
    OnDemandHistory history;
    HistoryGame() : history(infoFromBuild(), QStringLiteral(TOLVAR_HISTORY_PLUGIN), dialogs, game)
    {
    }
    static const ApplicationInfo& infoFromBuild()
    {
        static ApplicationInfo info{QStringLiteral(TOLVAR_PLUGIN_DIR), QStringLiteral("Tolvar"),
                                    QString()};
        return info;
    }
    // Waits until everything handed to the history's thread has come back.
    bool settled()
    {
        while (!history.isIdle()) {
            QSignalSpy idle(&history, &OnDemandHistory::idle);
            if (!idle.wait(30000))
                return false;
        }
        return true;
    }
    // Darts, "new" (New Game, confirmed) and "undo".
    void play(const QString& steps)
    {
        for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("new")) {
                dialogs.replies.enqueue(Reply::Yes);
                game.newGame();
            } else if (step == QLatin1String("undo")) {
                game.undo();
            } else {
                throwDart(step);
            }
        }
    }
    // The games of the run with a dart in them.
    int playedGames() const
    {
        int played = 0;
        for (const GameRecord& record : game.journal())
            played += record.darts.isEmpty() ? 0 : 1;
        return played;
    }
    QStringList messages() const
    {
        QStringList said;
        for (const ScriptedDialogs::Call& call : dialogs.calls) {
            if (call.kind == QLatin1String("MessageBox") && call.style == Style::OkOnly)
                said << call.text;
        }
        return said;
    }
};

QStringList lockFiles()
{
    return QDir(QFileInfo(HistoryLocation::defaultFile()).absolutePath())
        .entryList({QStringLiteral("tolvar-match-*.lock")}, QDir::Files);
}

// A run of the program's writer in a process of its own: a game, New Game
// and a dart of the next, then it waits to be killed.
int playUntilKilled()
{
    HistoryDatabase db(QStringLiteral("killed"));
    if (!db.open({HistoryLocation::defaultFile(), QString()}))
        return 1;
    MatchLocks locks(QFileInfo(HistoryLocation::defaultFile()).absolutePath());
    HistoryWriter writer(db, QSysInfo::machineHostName(), &locks);
    GameOnFakeBoard played;
    played.throwDarts("T20 S5");
    played.dialogs.replies.enqueue(Reply::Yes);
    played.game.newGame();
    played.throwDarts("S1");
    if (!writer.record(played.game.journal(), played.game.redoSteps()))
        return 1;
    std::printf("written\n");
    std::fflush(stdout);
    std::getchar();
    return 0;
}

} // namespace

class TestOnDemandHistory : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir data_;
    QString file() const { return HistoryLocation::defaultFile(); }
    const QString host_ = QSysInfo::machineHostName();

    // A match of this computer left in play: two darts and one to redo.
    void leaveMatchInPlay()
    {
        HistoryDatabase db(QStringLiteral("before"));
        QVERIFY(db.open({file(), QString()}));
        HistoryWriter writer(db, host_);
        GameOnFakeBoard before;
        before.dialogs.names.enqueue(QStringLiteral("Anna"));
        before.game.renamePlayer(1);
        before.throwDarts("T20 S5 S1");
        before.game.undo();
        QVERIFY(writer.record(before.game.journal(), before.game.redoSteps()));
    }

    // Runs the test again in a mount namespace of its own, on a small disk
    // with room for a history once a filler is taken off it.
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
             << "mount -t tmpfs -o size=1m tolvar-test \"$1\" && shift && exec \"$@\""
             << "sh" << mountPoint.path() << QCoreApplication::applicationFilePath()
             << QString::fromLatin1(QTest::currentTestFunction());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TOLVAR_SMALL_DISK", mountPoint.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(unshare, args);
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        if (!output.contains("TestOnDemandHistory::"))
            QSKIP(qPrintable("cannot mount a small disk here: " +
                             QString::fromLocal8Bit(output).trimmed()));
        QVERIFY2(child.exitCode() == 0 &&
                     output.contains("PASS   : TestOnDemandHistory::" +
                                     QByteArray(QTest::currentTestFunction()) + "()"),
                 output.constData());
    }

private slots:
    void init()
    {
        QVERIFY(data_.isValid());
        QDir(data_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(data_.path()));
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }

    void noHistoryAsksNothing()
    {
        HistoryGame g;
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        QVERIFY(g.history.isSaving());
        g.throwDarts("T20 S5");
        QVERIFY(g.settled());
        QCOMPARE(g.dialogs.calls.size(), 0);
        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        QCOMPARE(matches->size(), 1);
        QCOMPARE(HistoryReader::loadMatch(db, matches->first().id)->record,
                 g.game.journal().last());
    }

    // Yes takes it up, No leaves it unfinished; a question closed by the
    // program as it ends (a logout) leaves it in play, to be asked again.
    void matchInPlayOffered_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("Yes") << int(Reply::Yes);
        QTest::newRow("No") << int(Reply::No);
        QTest::newRow("closed unanswered") << int(Reply::Ok);
    }
    void matchInPlayOffered()
    {
        QFETCH(int, reply);
        const bool yes = reply == Reply::Yes;
        leaveMatchInPlay();
        const QString question = "Resume the unfinished match? Anna: 301 left; Player: 301 left. "
                                 "Anna to throw, 65 scored this turn.";
        if (reply == Reply::Ok) {
            {
                HistoryGame ending;
                ending.dialogs.replies.enqueue(Reply::Ok);
                ending.history.open(nullptr, QString());
                QVERIFY(ending.settled());
                QCOMPARE(ending.dialogs.texts(), QStringList{question});
            }
            HistoryGame next;
            next.history.open(nullptr, QString());
            QVERIFY(next.settled());
            QCOMPARE(next.dialogs.texts(), QStringList{question});
            QCOMPARE(next.game.journal().last().darts.size(), 2);
            return;
        }
        HistoryGame g;
        g.dialogs.replies.enqueue(qint16(reply));
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        QCOMPARE(g.dialogs.calls.size(), 1);
        QVERIFY2(g.dialogs.calls.first().text == question,
                 qPrintable(g.dialogs.calls.first().text));
        QCOMPARE(g.dialogs.calls.first().style, Style::YesNoQuestion);
        g.throwDart("D16");
        QVERIFY(g.settled());

        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        if (yes) {
            // The same match goes on, its dart to redo replaced by the new one.
            QCOMPARE(matches->size(), 1);
            QCOMPARE(g.game.journal().size(), 1);
            QCOMPARE(g.game.match().player(1).name, QStringLiteral("Anna"));
            QCOMPARE(g.game.journal().last().darts.size(), 3);
            QCOMPARE(HistoryReader::loadMatch(db, matches->first().id)->record,
                     g.game.journal().last());
        } else {
            QCOMPARE(matches->size(), 2);
            QCOMPARE(matches->at(1).state, MatchState::Unfinished);
            QCOMPARE(matches->at(0).state, MatchState::Playing);
            QCOMPARE(g.game.journal().last().darts.size(), 1);
        }
    }

    // The program stopped after a New Game whose game had no dart yet, two
    // New Games into its run: the run is offered. Yes takes it up with Undo
    // back through both New Games into its first game, every game of it held
    // from another Tolvar here; No leaves it for good, never offered again.
    void runLeftByNewGame_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void runLeftByNewGame()
    {
        QFETCH(bool, yes);
        {
            HistoryDatabase db(QStringLiteral("before"));
            QVERIFY(db.open({file(), QString()}));
            HistoryWriter writer(db, host_);
            GameOnFakeBoard before;
            for (const QString& darts : {QStringLiteral("T20 S5"), QStringLiteral("S1")}) {
                before.throwDarts(darts);
                before.dialogs.replies.enqueue(Reply::Yes);
                before.game.newGame();
                QVERIFY(writer.record(before.game.journal(), before.game.redoSteps()));
            }
        }
        HistoryGame g;
        g.dialogs.replies.enqueue(yes ? Reply::Yes : Reply::No);
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        QCOMPARE(g.dialogs.calls.size(), 1);
        QVERIFY2(g.dialogs.calls.first().text.startsWith("Resume the unfinished match?"),
                 qPrintable(g.dialogs.calls.first().text));

        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        if (!yes) {
            QCOMPARE(g.game.journal().size(), 1);
            QVERIFY(!g.game.canUndo());
            HistoryGame next;
            next.history.open(nullptr, QString());
            QVERIFY(next.settled());
            QCOMPARE(next.dialogs.calls.size(), 0);
            QCOMPARE(HistoryReader::listMatches(db)->size(), 2);
            return;
        }
        QCOMPARE(g.game.journal().size(), 3);
        QCOMPARE(g.game.undoText(), QStringLiteral("New Game"));
        for (int i = 0; i < 3; ++i)
            g.game.undo();
        QVERIFY(g.settled());
        QCOMPARE(g.game.journal().size(), 1);
        QCOMPARE(g.game.match().CurrentPlayer, qint16(1));
        QCOMPARE(g.game.match().TurnScore, qint16(65));
        QCOMPARE(g.game.redoText(), QStringLiteral("New Game"));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        QCOMPARE(matches->size(), 1);
        QCOMPARE(matches->first().state, MatchState::Playing);
        const auto first = HistoryReader::loadMatch(db, matches->first().id);
        QCOMPARE(first->record, g.game.journal().first());
        QCOMPARE(first->redo, g.game.redoSteps());
        // Another Tolvar here leaves the run alone while this one plays it.
        HistoryGame other;
        other.history.open(nullptr, QString());
        QVERIFY(other.settled());
        QCOMPARE(other.dialogs.calls.size(), 0);
    }

    // Darts before the history opened are a match of their own: nothing is
    // offered, and the one left in play stays in the history, unfinished.
    void dartsBeforeOpening()
    {
        leaveMatchInPlay();
        HistoryGame g;
        g.throwDarts("S20 S19");
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        QCOMPARE(g.dialogs.calls.size(), 0);
        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        QCOMPARE(matches->size(), 2);
        QCOMPARE(HistoryReader::loadMatch(db, matches->at(0).id)->record, g.game.journal().last());
        QCOMPARE(matches->at(1).state, MatchState::Unfinished);
    }

    // A Cricket match the program was playing when it stopped, through the
    // real plugin: offered, taken up as Cricket with its options and every
    // dart, and played on into the same match; the history reads it back
    // as Cricket.
    void cricketMatchTakenUp()
    {
        const VariantValues options{{QStringLiteral("cricketRule"), 1},
                                    {QStringLiteral("roundLimit"), 15}};
        DartJournal played;
        {
            HistoryGame first;
            first.history.open(nullptr, QString());
            QVERIFY(first.settled());
            QVERIFY(first.game.newMatch(cricketVariant(), options, {"Anna", "Bob"}));
            first.play("T20 T20 S19 M S20");
            QVERIFY(first.settled());
            played = first.game.journal();
        }
        HistoryGame g;
        g.dialogs.replies.enqueue(Reply::Yes);
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        QCOMPARE(g.dialogs.calls.size(), 1);
        QCOMPARE(g.dialogs.calls.first().style, Style::YesNoQuestion);
        QCOMPARE(QLatin1String(g.game.variant().id), QLatin1String("cricket"));
        QCOMPARE(g.game.journal().last(), played.last());
        QCOMPARE(g.game.journal().last().values,
                 checkedValues(cricketVariant().options(), options));
        g.throwDart("T19");
        QVERIFY(g.settled());

        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        QCOMPARE(matches->size(), 1);
        QCOMPARE(matches->first().variant, QStringLiteral("cricket"));
        const auto match = HistoryReader::loadMatch(db, matches->first().id);
        QVERIFY(match);
        QCOMPARE(match->record, g.game.journal().last());
        QCOMPARE(match->record.darts.size(), 6);
    }

    // A match another Tolvar on this computer is still writing is neither
    // offered nor marked unfinished, whether darts come before the history
    // opens or after: this one plays a match of its own beside it.
    void liveMatchLeftAlone_data()
    {
        QTest::addColumn<bool>("dartsFirst");
        QTest::newRow("darts after opening") << false;
        QTest::newRow("darts before opening") << true;
    }
    void liveMatchLeftAlone()
    {
        QFETCH(bool, dartsFirst);
        HistoryDatabase otherDb(QStringLiteral("other"));
        QVERIFY(otherDb.open({file(), QString()}));
        MatchLocks otherLocks(QFileInfo(file()).absolutePath());
        HistoryWriter other(otherDb, host_, &otherLocks);
        GameOnFakeBoard otherGame;
        otherGame.throwDarts("T20 S5 S1");
        QVERIFY(other.record(otherGame.game.journal(), otherGame.game.redoSteps()));

        HistoryGame g;
        if (dartsFirst)
            g.throwDarts("S20");
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        if (!dartsFirst)
            g.throwDarts("S20");
        QVERIFY(g.settled());
        QCOMPARE(g.dialogs.calls.size(), 0);
        otherGame.throwDarts("D16");
        QVERIFY(other.record(otherGame.game.journal(), otherGame.game.redoSteps()));

        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        QCOMPARE(matches->size(), 2);
        QCOMPARE(matches->at(0).state, MatchState::Playing);
        QCOMPARE(HistoryReader::loadMatch(db, matches->at(0).id)->record, g.game.journal().last());
        QCOMPARE(matches->at(1).id, other.matchId(0));
        QCOMPARE(matches->at(1).state, MatchState::Playing);
        QCOMPARE(HistoryReader::loadMatch(db, other.matchId(0))->record,
                 otherGame.game.journal().last());
        QVERIFY(lockFiles().contains("tolvar-match-" + other.matchId(0) + ".lock"));
    }

    // A run killed after a New Game leaves a lock for each of its games:
    // the next start, taking up the run or leaving it, removes those of
    // the dead process, and holds each game of a run it takes up.
    void staleLocksRemoved_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("resumed") << true;
        QTest::newRow("given up") << false;
    }
    void staleLocksRemoved()
    {
        QFETCH(bool, yes);
        QProcess killed;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TOLVAR_TEST_PLAY_UNTIL_KILLED", "1");
        killed.setProcessEnvironment(env);
        killed.start(QCoreApplication::applicationFilePath(), QStringList());
        while (!killed.readAllStandardOutput().contains("written"))
            QVERIFY(killed.waitForReadyRead());
        killed.kill();
        QVERIFY(killed.waitForFinished());
        QCOMPARE(lockFiles().size(), 2);

        HistoryGame g;
        g.dialogs.replies.enqueue(yes ? Reply::Yes : Reply::No);
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        QCOMPARE(g.dialogs.calls.size(), 1);
        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches && matches->size() == 2);
        if (yes) {
            QStringList held;
            for (const MatchSummary& match : *matches)
                held << "tolvar-match-" + match.id + ".lock";
            QStringList locks = lockFiles();
            held.sort();
            locks.sort();
            QCOMPARE(locks, held);
        } else
            QCOMPARE(lockFiles(), QStringList());
    }

    // The window goes on while the file is held by another program: the
    // dart waits on the history's thread, and is written once it is free,
    // with nothing said.
    void lockedFileDoesNotStallTheGame()
    {
        HistoryGame g;
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        g.throwDart("T20");
        QVERIFY(g.settled());
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(file());
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec("BEGIN EXCLUSIVE"));
            QVERIFY(query.exec("CREATE TABLE held (x INTEGER)"));
            g.throwDarts("S5 S1");
            QCOMPARE(g.game.journal().last().darts.size(), 3);
            QVERIFY(!g.history.isIdle());
            QVERIFY(query.exec("ROLLBACK"));
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        QVERIFY(g.settled());
        QCOMPARE(g.messages(), QStringList());
        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches && matches->size() == 1);
        QCOMPARE(HistoryReader::loadMatch(db, matches->first().id)->record,
                 g.game.journal().last());
    }

    // Games begun, left and taken back while the thread waits on a held
    // file: the changes that wait are put together, and once the file is
    // free the history holds every game of the run as the journal has it.
    void changesWhileTheFileIsHeld_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("games begun and left") << "S5 new S1 new T19";
        QTest::newRow("taken back across a new game") << "new S5 undo undo undo S1";
    }
    void changesWhileTheFileIsHeld()
    {
        QFETCH(QString, held);
        HistoryGame g;
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        g.play("T20 S20");
        QVERIFY(g.settled());
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(file());
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec("BEGIN EXCLUSIVE"));
            QVERIFY(query.exec("CREATE TABLE held (x INTEGER)"));
            g.play(held);
            QVERIFY(!g.history.isIdle());
            QVERIFY(query.exec("ROLLBACK"));
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        QVERIFY(g.settled());
        QCOMPARE(g.messages(), QStringList());

        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        QList<GameRecord> stored;
        for (const MatchSummary& match : *matches)
            stored.prepend(HistoryReader::loadMatch(db, match.id)->record);
        QList<GameRecord> played;
        for (const GameRecord& game : g.game.journal()) {
            if (!game.darts.isEmpty())
                played << game;
        }
        QCOMPARE(stored, played);
    }

    // Each new kind of failure is said once, our sentence first and the
    // database's reason on a line of its own, plain; the same failure again
    // is not, until the history has taken darts again.
    void eachNewFailureSaidOnce()
    {
        HistoryGame g;
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        g.throwDart("T20");
        QVERIFY(g.settled());
        const auto refuse = [this](const QString& reason) {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(file());
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec("DROP TRIGGER IF EXISTS refusal"));
            if (!reason.isEmpty())
                QVERIFY(query.exec("CREATE TRIGGER refusal BEFORE INSERT ON darts BEGIN SELECT "
                                   "RAISE(ABORT, '" +
                                   reason + "'); END"));
            other.close();
        };
        const auto reasons = [&g] {
            QStringList said;
            for (const QString& message : g.messages()) {
                const QStringList lines = message.split(u'\n');
                if (lines.size() != 2 || !lines.first().contains(QDir::toNativeSeparators(
                                             HistoryLocation::defaultFile())))
                    return QStringList{message};
                said << lines.last();
            }
            return said;
        };
        const auto play = [&g](const QString& darts) {
            g.throwDarts(darts);
            QVERIFY(g.settled());
        };
        refuse("first reason\n\tover two lines");
        QSqlDatabase::removeDatabase("other");
        play("S5 S1");
        QCOMPARE(reasons(), QStringList{"first reason over two lines"});
        QVERIFY(g.messages().first().contains("The darts are kept"));
        refuse("second reason");
        QSqlDatabase::removeDatabase("other");
        play("T19");
        refuse("first reason\n\tover two lines");
        QSqlDatabase::removeDatabase("other");
        play("S3");
        QCOMPARE(reasons(), QStringList({"first reason over two lines", "second reason"}));
        QVERIFY(!g.history.isSaving());
        refuse(QString());
        QSqlDatabase::removeDatabase("other");
        play("S7");
        QVERIFY(g.history.isSaving());
        refuse("second reason");
        QSqlDatabase::removeDatabase("other");
        play("S9");
        QCOMPARE(reasons(),
                 QStringList({"first reason over two lines", "second reason", "second reason"}));
        refuse(QString());
        QSqlDatabase::removeDatabase("other");
        play("S11");
        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches && matches->size() == 1);
        QCOMPARE(HistoryReader::loadMatch(db, matches->first().id)->record,
                 g.game.journal().last());
    }

    // The history file removed while the program runs: said, naming it,
    // and the match on the board written to the file there now.
    void fileRemovedSaid()
    {
        HistoryGame g;
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        g.throwDarts("T20 S5");
        QVERIFY(g.settled());
        QVERIFY(QFile::remove(file()));
        g.throwDart("S1");
        QVERIFY(g.settled());
        QCOMPARE(g.messages().size(), 1);
        QVERIFY2(g.messages().first().contains(QDir::toNativeSeparators(file())),
                 qPrintable(g.messages().first()));
        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches && matches->size() == 1);
        QCOMPARE(HistoryReader::loadMatch(db, matches->first().id)->record,
                 g.game.journal().last());
    }

    void cannotOpenSaidOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("newer version") << "newer";
        QTest::newRow("folder cannot be made") << "folder";
    }
    void cannotOpenSaidOnce()
    {
        QFETCH(QString, fault);
        if (fault == "newer") {
            HistoryDatabase db(QStringLiteral("before"));
            QVERIFY(db.open({file(), QString()}));
            // One version past the latest this build knows.
            QVERIFY(db.exec(QStringLiteral("UPDATE schema_version SET version = %1")
                                .arg(HistorySchema::Version + 1)));
        } else {
            QFile plain(data_.filePath("plain"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            qputenv("XDG_DATA_HOME", data_.filePath("plain").toLocal8Bit());
        }
        HistoryGame g;
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        QVERIFY(!g.history.isSaving());
        g.throwDarts("T20 S5 S1 T19 T19");
        QVERIFY(g.settled());
        const QStringList said = g.messages();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QDir::toNativeSeparators(file())), qPrintable(said.first()));
        QVERIFY2(said.first().endsWith("this evening's darts are not being saved."),
                 qPrintable(said.first()));
        // The game goes on.
        QCOMPARE(g.game.journal().last().darts.size(), 5);
    }

    // A disk full at the start, for real on a small one of the test's own:
    // said, the history tried again at each dart, and every dart written
    // once there is room.
    void fullDiskAtStartTriedAgain()
    {
        const QString smallDisk = qEnvironmentVariable("TOLVAR_SMALL_DISK");
        if (smallDisk.isEmpty())
            return rerunOnSmallDisk();
        qputenv("XDG_DATA_HOME", smallDisk.toLocal8Bit());
        const QString filler = QDir(smallDisk).filePath("filler");
        {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray page(1024, 'x');
            while (fill.write(page) == page.size()) {
            }
        }
        HistoryGame g;
        g.history.open(nullptr, QString());
        QVERIFY(g.settled());
        QVERIFY(!g.history.isSaving());
        g.throwDarts("T20 S5");
        QVERIFY(g.settled());
        QCOMPARE(g.messages().size(), 1);
        QVERIFY2(g.messages().first().contains("full"), qPrintable(g.messages().first()));
        QVERIFY2(g.messages().first().contains("tried again at each dart"),
                 qPrintable(g.messages().first()));
        QVERIFY(QFile::remove(filler));
        g.throwDart("S1");
        QVERIFY(g.settled());
        QVERIFY2(g.history.isSaving(), qPrintable(g.messages().join(" | ")));
        QCOMPARE(g.messages().size(), 1);
        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({file(), QString()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches && matches->size() == 1);
        QCOMPARE(HistoryReader::loadMatch(db, matches->first().id)->record,
                 g.game.journal().last());
    }

    // The server away, lost in a match or down from the start: said once,
    // naming it and this computer's file, where every dart goes meanwhile;
    // once it answers, the server holds every game of the evening, each
    // dart once, it is said, and the file keeps none of them.
    void serverAwayKeptHere_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("away");
        QTest::newRow("lost in a match") << "T20 S5"
                                         << "S1 T19 T19";
        QTest::newRow("down at the start") << ""
                                           << "T20 S5 S1";
        QTest::newRow("lost, and a New Game meanwhile") << "T20 S5"
                                                        << "S1 new T19 undo S3";
    }
    void serverAwayKeptHere()
    {
        QFETCH(QString, before);
        QFETCH(QString, away);
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("without Qt's PostgreSQL driver (libqt6sql6-psql)");
        PrivatePostgres server;
        if (!server.isValid())
            QSKIP(qPrintable(server.problem()));
        if (before.isEmpty())
            QVERIFY(server.stop());
        HistoryGame g;
        g.history.open(nullptr, server.connection());
        QVERIFY(g.settled());
        if (!before.isEmpty()) {
            g.play(before);
            QVERIFY(g.settled());
            QVERIFY(server.stop());
        }
        g.play(away);
        QVERIFY(g.settled());
        QCOMPARE(g.messages().size(), 1);
        const QStringList lines = g.messages().first().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.first().contains(server.connection()), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(QDir::toNativeSeparators(file())),
                 qPrintable(lines.first()));
        QVERIFY2(!lines.last().contains(u'\t') && !lines.last().contains("()"),
                 qPrintable(lines.last()));
        QVERIFY(g.history.isSaving());
        {
            HistoryDatabase local(QStringLiteral("local"));
            QVERIFY(local.open({file(), QString()}));
            const auto kept = HistoryReader::listMatches(local);
            QVERIFY(kept);
            QCOMPARE(kept->size(), g.playedGames());
            QCOMPARE(HistoryReader::loadMatch(local, kept->first().id)->record,
                     g.game.journal().last());
        }

        QVERIFY(server.start());
        g.throwDart("D16");
        QVERIFY(g.settled());
        QCOMPARE(g.messages().size(), 2);
        QVERIFY2(g.messages().last().contains("are on it now"), qPrintable(g.messages().last()));
        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({QString(), server.connection()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches);
        QCOMPARE(matches->size(), g.playedGames());
        QCOMPARE(HistoryReader::loadMatch(db, matches->first().id)->record,
                 g.game.journal().last());
        HistoryDatabase local(QStringLiteral("local"));
        QVERIFY(local.open({file(), QString()}));
        QCOMPARE(HistoryReader::listMatches(local)->size(), 0);
        QVERIFY(!QFileInfo::exists(file() + ".unsent"));
    }

    // Killed while the server is away: the next start that reaches it sends
    // what was kept here, and offers the match to take up again.
    void killedWhileServerAway()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("without Qt's PostgreSQL driver (libqt6sql6-psql)");
        PrivatePostgres server;
        if (!server.isValid())
            QSKIP(qPrintable(server.problem()));
        QVERIFY(server.stop());
        QProcess killed;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TOLVAR_TEST_PLAY_AWAY", server.connection());
        killed.setProcessEnvironment(env);
        killed.start(QCoreApplication::applicationFilePath(), QStringList());
        while (!killed.readAllStandardOutput().contains("written"))
            QVERIFY(killed.waitForReadyRead());
        killed.kill();
        QVERIFY(killed.waitForFinished());
        QVERIFY(server.start());

        HistoryGame g;
        g.dialogs.replies.enqueue(Reply::Yes);
        g.history.open(nullptr, server.connection());
        QVERIFY(g.settled());
        QCOMPARE(g.dialogs.texts().size(), 2);
        QVERIFY2(g.dialogs.texts().first().contains("are on it now"),
                 qPrintable(g.dialogs.texts().first()));
        QVERIFY(g.dialogs.texts().last().startsWith("Resume the unfinished match?"));
        QCOMPARE(g.game.journal().last().darts.size(), 3);
        HistoryDatabase db(QStringLiteral("check"));
        QVERIFY(db.open({QString(), server.connection()}));
        const auto matches = HistoryReader::listMatches(db);
        QVERIFY(matches && matches->size() == 1);
        QCOMPARE(HistoryReader::loadMatch(db, matches->first().id)->record,
                 g.game.journal().last());
        HistoryDatabase local(QStringLiteral("local"));
        QVERIFY(local.open({file(), QString()}));
        QCOMPARE(HistoryReader::listMatches(local)->size(), 0);
    }
};

// The program's history in a process of its own, on a server that is
// away: three darts kept on this computer, then it waits to be killed.
int playWhileServerAway()
{
    HistoryGame g;
    g.history.open(nullptr, qEnvironmentVariable("TOLVAR_TEST_PLAY_AWAY"));
    g.throwDarts("T20 S5 S1");
    if (!g.settled())
        return 1;
    std::printf("written\n");
    std::fflush(stdout);
    std::getchar();
    return 0;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("TOLVAR_TEST_PLAY_AWAY")) {
        QApplication app(argc, argv);
        return playWhileServerAway();
    }
    if (qEnvironmentVariableIsSet("TOLVAR_TEST_PLAY_UNTIL_KILLED")) {
        QCoreApplication app(argc, argv);
        return playUntilKilled();
    }
    QApplication app(argc, argv);
    TestOnDemandHistory test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ondemandhistory.moc"
