// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// A match of one player, or of three to eight, through the game: the turn
// passing round the players in their order, each leg's and each set's
// first thrower moving on by one place, the messages naming every player,
// Undo and Redo, and the number of players kept with the match options.

#include "GameOnFakeBoard.h"
#include "GameTexts.h"
#include "MatchOptions.h"
#include "NumberText.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

MatchSettings rules(qint16 players, qint16 legs, qint16 sets, qint16 first = 1)
{
    MatchSettings s;
    s.startScore = 40;
    s.finishRule = FinishRule::Double;
    s.players = players;
    s.legsToWin = legs;
    s.setsToWin = sets;
    s.firstThrower = first;
    return s;
}

const QStringList kEight{"Ann", "Ben", "Cal", "Dee", "Eve", "Fay", "Gus", "Hal"};

// "Ann 0, Ben 1, ...": the eight players with the counts written as digits.
QString eight(const char* counts)
{
    QStringList parts;
    for (int p = 0; p < kEight.size(); ++p)
        parts << QStringLiteral("%1 %2").arg(kEight.at(p)).arg(QLatin1Char(counts[p]));
    return parts.join(QStringLiteral(", "));
}

// A game on a fake board set up to a match of these players.
struct PlayersGame : GameOnFakeBoard
{
    PlayersGame(const MatchSettings& settings, const QStringList& names)
    {
        game.newMatch(settings, names);
        dialogs.calls.clear();
    }
    void darts(const QString& codes)
    {
        for (const QString& code : codes.split(u' ', Qt::SkipEmptyParts))
            throwDart(code);
    }
};

} // namespace

Q_DECLARE_METATYPE(MatchSettings)

class TestPlayers : public QObject
{
    Q_OBJECT

private slots:
    // Whole matches from 40, double out, leg by leg, each written
    // "set.leg:first>winner" from a hand-counted score sheet: from the first
    // thrower every player misses a turn in order until the winner, who
    // checks out with D20. The messages are every text the leg's last dart
    // showed.
    void wholeMatch_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("legs");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("solo, one leg")
            << rules(1, 1, 1) << QStringList{"Sam"} << QStringList{"1.1:1>1"}
            << QStringList{GameText::Win1 + u'|' + GameText::PlayAgain};
        QTest::newRow("solo, three legs, two sets")
            << rules(1, 3, 2) << QStringList{"Sam"}
            << QStringList{"1.1:1>1", "1.2:1>1", "1.3:1>1", "2.1:1>1", "2.2:1>1", "2.3:1>1"}
            << QStringList{"Sam wins the leg. Legs: Sam 1. Sets: Sam 0.",
                           "Sam wins the leg. Legs: Sam 2. Sets: Sam 0.",
                           "Sam wins the set. Sets: Sam 1.",
                           "Sam wins the leg. Legs: Sam 1. Sets: Sam 1.",
                           "Sam wins the leg. Legs: Sam 2. Sets: Sam 1.",
                           "Sam has won the match! Sets: Sam 2. Legs in the last set: Sam 3.|" +
                               GameText::PlayAgain};
        QTest::newRow("three, one leg, player 3 first")
            << rules(3, 1, 1, 3) << QStringList{"Anna", "Bob", "Cleo"} << QStringList{"1.1:3>2"}
            << QStringList{QStringLiteral("Player  2 has won the game!|") + GameText::PlayAgain};
        // Set 1 starts with player 2, set 2 with player 3, set 3 with player 1.
        QTest::newRow("three, two legs a set, two sets, player 2 first")
            << rules(3, 2, 2, 2) << QStringList{"Anna", "Bob", "Cleo"}
            << QStringList{"1.1:2>2", "1.2:3>1", "1.3:1>2", "2.1:3>3",
                           "2.2:1>3", "3.1:1>2", "3.2:2>2"}
            << QStringList{
                   "Bob wins the leg. Legs: Anna 0, Bob 1, Cleo 0. Sets: Anna 0, Bob 0, Cleo 0.",
                   "Anna wins the leg. Legs: Anna 1, Bob 1, Cleo 0. Sets: Anna 0, Bob 0, Cleo 0.",
                   "Bob wins the set. Sets: Anna 0, Bob 1, Cleo 0.",
                   "Cleo wins the leg. Legs: Anna 0, Bob 0, Cleo 1. Sets: Anna 0, Bob 1, Cleo 0.",
                   "Cleo wins the set. Sets: Anna 0, Bob 1, Cleo 1.",
                   "Bob wins the leg. Legs: Anna 0, Bob 1, Cleo 0. Sets: Anna 0, Bob 1, Cleo 1.",
                   "Bob has won the match! Sets: Anna 0, Bob 2, Cleo 1. Legs in the last set: "
                   "Anna 0, Bob 2, Cleo 0.|" +
                       GameText::PlayAgain};
        // The first throw wraps round from player 8 to player 1.
        QTest::newRow("eight, two legs a set, two sets, player 8 first")
            << rules(8, 2, 2, 8) << kEight
            << QStringList{"1.1:8>8", "1.2:1>5", "1.3:2>8", "2.1:1>1", "2.2:2>1",
                           "3.1:2>7", "3.2:3>7", "4.1:3>8", "4.2:4>8"}
            << QStringList{"Hal wins the leg. Legs: " + eight("00000001") +
                               ". Sets: " + eight("00000000") + ".",
                           "Eve wins the leg. Legs: " + eight("00001001") +
                               ". Sets: " + eight("00000000") + ".",
                           "Hal wins the set. Sets: " + eight("00000001") + ".",
                           "Ann wins the leg. Legs: " + eight("10000000") +
                               ". Sets: " + eight("00000001") + ".",
                           "Ann wins the set. Sets: " + eight("10000001") + ".",
                           "Gus wins the leg. Legs: " + eight("00000010") +
                               ". Sets: " + eight("10000001") + ".",
                           "Gus wins the set. Sets: " + eight("10000011") + ".",
                           "Hal wins the leg. Legs: " + eight("00000001") +
                               ". Sets: " + eight("10000011") + ".",
                           "Hal has won the match! Sets: " + eight("10000012") +
                               ". Legs in the last set: " + eight("00000002") + ".|" +
                               GameText::PlayAgain};
    }
    void wholeMatch()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QStringList, names);
        QFETCH(QStringList, legs);
        QFETCH(QStringList, messages);
        QCOMPARE(legs.size(), messages.size());
        const int players = settings.players;

        PlayersGame m(settings, names);
        QCOMPARE(m.board.playerCount, settings.players);
        for (int p = 1; p <= players; ++p)
            QCOMPARE(m.board.playerText[p], names.at(p - 1));
        QSignalSpy gameWon(&m.game, &Game::gameWon);
        for (qsizetype i = 0; i < legs.size(); ++i) {
            const QString& leg = legs[i];
            const qint16 set = qint16(leg.section(u'.', 0, 0).toInt());
            const qint16 inSet = qint16(leg.section(u'.', 1).section(u':', 0, 0).toInt());
            const qint16 first = qint16(leg.section(u':', 1).section(u'>', 0, 0).toInt());
            const qint16 winner = qint16(leg.section(u'>', 1).toInt());
            const QByteArray where = leg.toLatin1();

            const Match& match = m.game.match();
            QVERIFY2(match.set == set && match.leg == inSet, where);
            // Every turn of the leg: its thrower framed, alone, and the turn
            // then passing to the next player in the list's order.
            qint16 thrower = first;
            for (;;) {
                QVERIFY2(m.game.state().CurrentPlayer == thrower, where);
                for (int p = 1; p <= players; ++p) {
                    QVERIFY2(m.board.playerFramed[p] == (p == thrower), where);
                    QVERIFY2(m.board.scoreFramed[p] == (p == thrower), where);
                }
                if (thrower == winner)
                    break;
                m.darts(QStringLiteral("M M M"));
                QVERIFY2(m.board.score[thrower] == NumberToText(40), where);
                thrower = qint16(thrower % players + 1);
            }
            m.dialogs.calls.clear();
            m.darts(QStringLiteral("D20"));
            QCOMPARE(m.dialogs.texts().join(u'|'), messages[i]);
            const DartRecord& last = m.game.journal()
                                         .at(m.game.journal().size() - 1 - (i == legs.size() - 1))
                                         .darts.last();
            QVERIFY2(last.legWon && last.set == set && last.leg == inSet && last.player == winner,
                     where);
        }
        QCOMPARE(gameWon.size(), 1);
        // Played again: the same players from nothing, the first thrower of
        // the settings to throw.
        QCOMPARE(m.game.state().CurrentPlayer, settings.firstThrower);
        QCOMPARE(m.game.match().players.size(), players);
        for (int p = 1; p <= players; ++p) {
            QCOMPARE(m.game.match().player(qint16(p)).name, names.at(p - 1));
            QCOMPARE(m.board.score[p], QStringLiteral("40"));
            if (hasManyLegs(settings))
                QCOMPARE(m.board.matchScore.value(p), QStringLiteral("0/0"));
        }
    }

    // A first thrower with no place in the match, as a saved match or an
    // edited file may carry, leaves the first throw to player 1; one in
    // range throws first. Taken up from the history, the match starts there,
    // and the next leg moves on by one place from it.
    void firstThrowerOutOfRange_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("throws");
        QTest::newRow("0 of 2") << 2 << 0 << 1;
        QTest::newRow("-1 of 2") << 2 << -1 << 1;
        QTest::newRow("lowest of 3") << 3 << int(std::numeric_limits<qint16>::min()) << 1;
        QTest::newRow("3 of 2") << 2 << 3 << 1;
        QTest::newRow("9 of 8") << 8 << 9 << 1;
        QTest::newRow("2 of 1") << 1 << 2 << 1;
        QTest::newRow("1 of 3") << 3 << 1 << 1;
        QTest::newRow("2 of 2") << 2 << 2 << 2;
        QTest::newRow("8 of 8") << 8 << 8 << 8;
    }
    void firstThrowerOutOfRange()
    {
        QFETCH(int, players);
        QFETCH(int, first);
        QFETCH(int, throws);
        const MatchSettings settings = rules(qint16(players), 2, 1, qint16(first));
        const QStringList names = kEight.mid(0, players);
        const Match start = Match::start(settings, names);
        QCOMPARE(int(start.CurrentPlayer), throws);
        QCOMPARE(int(start.legThrower), throws);
        QCOMPARE(int(start.setThrower), throws);

        GameRecord saved;
        saved.settings = settings;
        saved.names = names;
        GameOnFakeBoard m;
        m.dialogs.replies.enqueue(Reply::Yes);
        QCOMPARE(m.game.offerResume({saved}, {}), Game::ResumeAnswer::Resumed);
        QVERIFY2(m.dialogs.calls.last().text.endsWith(names.at(throws - 1) + " to throw."),
                 qPrintable(m.dialogs.calls.last().text));
        QCOMPARE(int(m.game.state().CurrentPlayer), throws);
        for (int p = 1; p <= players; ++p)
            QCOMPARE(m.board.playerFramed[p], p == throws);
        // The first leg won at once: the next begins with the next place.
        m.throwDart("D20");
        const int next = throws % players + 1;
        QCOMPARE(int(m.game.match().leg), 2);
        QCOMPARE(int(m.game.state().CurrentPlayer), next);
        QCOMPARE(int(m.game.match().legThrower), next);
    }

    // Undone dart by dart to the start of a three-player match of legs, the
    // game is as set up; redone, the journal is as played.
    void undoAndRedoAllRound()
    {
        PlayersGame m(rules(3, 2, 1, 2), {"Anna", "Bob", "Cleo"});
        const Match start = m.game.match();
        m.darts(QStringLiteral("S5 S5 M  D10 S1 S1  D20  S20 S10 M  M M M  M M D5"));
        QCOMPARE(m.game.match().leg, qint16(2));
        QCOMPARE(m.game.state().CurrentPlayer, qint16(3));
        const DartJournal played = m.game.journal();
        const Match now = m.game.match();
        while (m.game.canUndo())
            m.game.undo();
        QCOMPARE(m.game.match(), start);
        QCOMPARE(m.board.playerFramed[2], true);
        QCOMPARE(m.board.score[3], QStringLiteral("40"));
        while (m.game.canRedo())
            m.game.redo();
        QCOMPARE(m.game.journal(), played);
        QCOMPARE(m.game.match(), now);
        QCOMPARE(m.board.score[2], NumberToText(30));
        QCOMPARE(m.board.score[3], NumberToText(10));
    }

    // Undone back into a game of more players than the one after it, the
    // extra places keep the names they played under and the board is told
    // how many players there are again.
    void undoIntoAnotherNumberOfPlayers()
    {
        PlayersGame m(rules(3, 1, 1), {"Anna", "Bob", "Cleo"});
        m.darts(QStringLiteral("S5"));
        QVERIFY(m.game.newMatch(rules(2, 1, 1), {"Dora", "Eli"}));
        QCOMPARE(m.board.playerCount, qint16(2));
        QCOMPARE(m.game.match().players.size(), 2);
        m.game.undo();
        QCOMPARE(m.board.playerCount, qint16(3));
        QCOMPARE(m.game.match().players.size(), 3);
        QCOMPARE(m.game.match().player(1).name, QStringLiteral("Dora"));
        QCOMPARE(m.game.match().player(3).name, QStringLiteral("Cleo"));
        QCOMPARE(m.board.playerText[3], QStringLiteral("Cleo"));
        QCOMPARE(m.game.journal().last().names, QStringList({"Dora", "Eli", "Cleo"}));
        // The dart of that game is still its to undo.
        QCOMPARE(m.game.undoText(), QStringLiteral("Single 5"));
    }

    // Names given with a new match take their places; missing ones keep
    // the names the places have, and a new place is "Player".
    void namesOfANewMatch()
    {
        GameOnFakeBoard g;
        g.dialogs.names.enqueue(QStringLiteral("Anna"));
        g.game.renamePlayer(1);
        QVERIFY(g.game.newMatch(rules(4, 1, 1)));
        QCOMPARE(g.board.playerCount, qint16(4));
        QStringList names;
        for (const MatchPlayer& player : g.game.match().players)
            names << player.name;
        QCOMPARE(names, QStringList({"Anna", "Player", "Player", "Player"}));
        QCOMPARE(g.board.playerText[4], QStringLiteral("Player"));
        QVERIFY(g.game.newMatch(rules(3, 1, 1), {"Bo"}));
        names.clear();
        for (const MatchPlayer& player : g.game.match().players)
            names << player.name;
        QCOMPARE(names, QStringList({"Bo", "Player", "Player"}));
        QCOMPARE(g.board.playerText[1], QStringLiteral("Bo"));
    }

    // The number of players is kept with the other options; a first thrower
    // beyond the players read is player 1.
    void savedPlayers_data()
    {
        QTest::addColumn<QVariant>("players");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<int>("readPlayers");
        QTest::addColumn<int>("readFirst");
        QTest::newRow("solo") << QVariant(1) << QVariant(1) << 1 << 1;
        QTest::newRow("eight, the last first") << QVariant(8) << QVariant(8) << 8 << 8;
        QTest::newRow("three, player 3 first") << QVariant(3) << QVariant(3) << 3 << 3;
        QTest::newRow("three, no player 4") << QVariant(3) << QVariant(4) << 3 << 1;
        QTest::newRow("one, no player 2") << QVariant(1) << QVariant(2) << 1 << 1;
        QTest::newRow("nine players") << QVariant(9) << QVariant(2) << 2 << 2;
        QTest::newRow("no players") << QVariant(0) << QVariant(1) << 2 << 1;
        QTest::newRow("not a number") << QVariant("some") << QVariant(1) << 2 << 1;
    }
    void savedPlayers()
    {
        QFETCH(QVariant, players);
        QFETCH(QVariant, first);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tolvar.conf"));
        {
            QSettings store(path, QSettings::IniFormat);
            store.setValue(QStringLiteral("match/players"), players);
            store.setValue(QStringLiteral("match/firstThrower"), first);
        }
        QSettings store(path, QSettings::IniFormat);
        const MatchSettings read = readMatchSettings(store);
        QTEST(int(read.players), "readPlayers");
        QTEST(int(read.firstThrower), "readFirst");

        // Written back, it reads the same.
        MatchSettings five = rules(5, 2, 1, 4);
        writeMatchSettings(store, five);
        QCOMPARE(readMatchSettings(store), five);
    }
};

QTEST_MAIN(TestPlayers)
#include "tst_players.moc"
