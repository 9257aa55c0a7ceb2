// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// A match of many legs and sets through the game: who throws first in each
// leg, what the players are told between legs and at the end, what the
// board shows of the legs and sets won, and what a screen reader hears.

#include "Announcer.h"
#include "GameOnFakeBoard.h"
#include "GameTexts.h"
#include "NumberText.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

namespace {

// The scoreboard, with the legs and sets it was last told.
struct MatchBoard : FakeScoreboard
{
    // Indexed by player number, 1 or 2, so slot 0 stays unused. In a match without sets the text
    // holds the legs alone, with no slash.
    QString told[3];     // "legs/sets" a player, empty when hidden
    bool hidden = false; // told that no match score shows
    int matchWrites = 0; // setMatchScore and hideMatchScore calls

    void setMatchScore(qint16 player, qint16 legs, qint16 sets, bool withSets) override
    {
        // One leg and no sets reads "1/0" when sets are played and plain "1" when they are not, so
        // a test can also tell which form the game asked for.
        told[player] =
            withSets ? QStringLiteral("%1/%2").arg(legs).arg(sets) : QString::number(legs);
        hidden = false;
        ++matchWrites;
    }
    void hideMatchScore() override
    {
        // Both texts go at once, so a later comparison can't pass on a score left over from an
        // earlier match.
        told[1] = told[2] = QString();
        hidden = true;
        ++matchWrites;
    }
};

// The short form the tests build matches with. Left alone, the defaults give player 1 the first
// throw, a double to finish and no condition for starting to score.
MatchSettings rules(qint16 start, qint16 legs, qint16 sets, qint16 first = 1,
                    FinishRule finish = FinishRule::Double, StartRule begin = StartRule::Straight)
{
    MatchSettings s;
    s.startScore = start;
    s.legsToWin = legs;
    s.setsToWin = sets;
    s.firstThrower = first;
    s.finishRule = finish;
    s.startRule = begin;
    return s;
}

// A game set up to a match, the players named ("" keeps "Player").
struct MatchGame : ScriptedProgram
{
    MatchBoard board;
    // Must stay declared after the board, because members are built in declaration order and the
    // game is handed the board. The dialogs and info come from the base struct, which is built
    // before either.
    Game game{board, dialogs, info};

    MatchGame(const MatchSettings& settings, const QString& name1 = QStringLiteral("Anna"),
              const QString& name2 = QStringLiteral("Bob"))
    {
        // The order matters: the game is set up first, then given its match, and only then are the
        // players renamed. The board therefore already holds a fresh match when the constructor
        // ends.
        game.SetUpGame();
        game.newMatch(settings);
        rename(1, name1);
        rename(2, name2);
        // Drops the calls made during set-up and renaming, so a test that joins the dialog texts
        // sees only what its own darts brought up.
        dialogs.calls.clear();
    }
    void rename(qint16 player, const QString& name)
    {
        // Only a truly empty name skips the dialog. A name of spaces, as in the "a blank name"
        // row, still goes through the rename and tests how the game treats it.
        if (name.isEmpty())
            return;
        // The answer has to be waiting in the queue before the rename starts, since the rename
        // takes the name from the scripted dialogs.
        dialogs.names.enqueue(name);
        game.renamePlayer(player);
    }
    void darts(const QString& codes)
    {
        // Throws each code in turn, so "M M M D20" is four darts. Turns pass between the players
        // inside the game, and the string doesn't say who throws.
        for (const QString& code : codes.split(u' ', Qt::SkipEmptyParts))
            throwDart(game, code);
    }
};

} // namespace

// Lets the test tables carry MatchSettings as a column through addColumn and QFETCH. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(MatchSettings)

class TestMatch : public QObject
{
    Q_OBJECT

private slots:
    // Whole matches from 40, double out, leg by leg. Each leg is written
    // "set.leg:first>winner" from a hand-counted score sheet; the first
    // thrower wins with D20 at once, the other after three misses. The
    // messages are every text the leg's last dart showed.
    void wholeMatch_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QStringList>("legs");
        QTest::addColumn<QStringList>("messages");

        // With player 2 first, the first throwers run 2, 1, 2, 1, 2. The row goes the full five
        // legs, so the winner is settled at 3 to 2 and both players win legs with and without the
        // first throw.
        QTest::newRow("first to three legs, player 2 first")
            << rules(40, 3, 1, 2)
            << QStringList{"1.1:2>2", "1.2:1>2", "1.3:2>1", "1.4:1>1", "1.5:2>1"}
            << QStringList{"Bob wins the leg. Legs: Anna 0, Bob 1.",
                           "Bob wins the leg. Legs: Anna 0, Bob 2.",
                           "Anna wins the leg. Legs: Anna 1, Bob 2.",
                           "Anna wins the leg. Legs: Anna 2, Bob 2.",
                           "Anna has won the match! Legs: Anna 3, Bob 2.|" + GameText::PlayAgain};
        // Each set's first thrower moves on by one, and the legs of a set
        // move on from there.
        QTest::newRow("two legs a set, two sets")
            << rules(40, 2, 2) << QStringList{"1.1:1>1", "1.2:2>2", "1.3:1>2", "2.1:2>1",
                                              "2.2:1>1", "3.1:1>2", "3.2:2>2"}
            << QStringList{
                   "Anna wins the leg. Legs: Anna 1, Bob 0. Sets: Anna 0, Bob 0.",
                   "Bob wins the leg. Legs: Anna 1, Bob 1. Sets: Anna 0, Bob 0.",
                   "Bob wins the set. Sets: Anna 0, Bob 1.",
                   "Anna wins the leg. Legs: Anna 1, Bob 0. Sets: Anna 0, Bob 1.",
                   "Anna wins the set. Sets: Anna 1, Bob 1.",
                   "Bob wins the leg. Legs: Anna 0, Bob 1. Sets: Anna 1, Bob 1.",
                   "Bob has won the match! Sets: Anna 1, Bob 2. Legs in the last set: Anna 0, "
                   "Bob 2.|" +
                       GameText::PlayAgain};
        // Here every leg won is also a set won, so the plain leg message must not appear. The
        // first throw passes from player 2 in set 1 to player 1 in set 2, although each set has a
        // single leg.
        QTest::newRow("one leg a set, player 2 first")
            << rules(40, 1, 2, 2) << QStringList{"1.1:2>1", "2.1:1>1"}
            << QStringList{"Anna wins the set. Sets: Anna 1, Bob 0.",
                           "Anna has won the match! Sets: Anna 2, Bob 0. Legs in the last set: "
                           "Anna 1, Bob 0.|" +
                               GameText::PlayAgain};
    }
    void wholeMatch()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QStringList, legs);
        QFETCH(QStringList, messages);
        // The loop below reads both lists with one index, so a row with a missing message must
        // stop here rather than run past the end.
        QCOMPARE(legs.size(), messages.size());

        MatchGame m(settings);
        QSignalSpy legWon(&m.game, &Game::legWon);
        QSignalSpy gameWon(&m.game, &Game::gameWon);
        for (qsizetype i = 0; i < legs.size(); ++i) {
            const QString& leg = legs[i];
            // Takes the score sheet's notation apart. "1.3:2>1" gives set 1, leg 3, first thrower
            // 2 and winner 1.
            const qint16 set = qint16(leg.section(u'.', 0, 0).toInt());
            // Cuts twice: what follows the dot in "1.3:2>1" is "3:2>1", and what stands before its
            // colon is the leg, 3.
            const qint16 inSet = qint16(leg.section(u'.', 1).section(u':', 0, 0).toInt());
            const qint16 first = qint16(leg.section(u':', 1).section(u'>', 0, 0).toInt());
            const qint16 winner = qint16(leg.section(u'>', 1).toInt());
            const QByteArray where = leg.toLatin1();

            // The leg begins on the board with its thrower and the start score.
            const Match& match = m.game.match();
            QVERIFY2(match.set == set && match.leg == inSet, where);
            QVERIFY2(m.game.state().CurrentPlayer == first, where);
            for (int p = 1; p <= 2; ++p) {
                QVERIFY2(m.board.playerFramed[p] == (p == first), where);
                QVERIFY2(m.board.scoreFramed[p] == (p == first), where);
                QVERIFY2(m.board.score[p] == QStringLiteral("40"), where);
            }
            QCOMPARE(m.board.tempScore, QStringLiteral("0"));
            QCOMPARE(m.game.state().DartCount, qint16(0));

            // Cleared for each leg, so the texts compared below belong to this leg alone.
            m.dialogs.calls.clear();
            // D20 takes 40 to exactly zero on a double. If the other player is to win, three
            // misses first use up the first thrower's turn, and the fourth dart is then the
            // winner's.
            m.darts(winner == first ? QStringLiteral("D20") : QStringLiteral("M M M D20"));
            QCOMPARE(m.dialogs.texts().join(u'|'), messages[i]);
            for (const ScriptedDialogs::Call& call : std::as_const(m.dialogs.calls)) {
                if (call.text != GameText::PlayAgain)
                    QCOMPARE(call.style, Style::OkOnly);
            }
            // After the last leg the game has already begun another match, which adds an entry to
            // the journal, so the winning dart is in the entry before the last. With one match in
            // the journal the index is 1 - 1 - 0 = 0, and after the final leg it is 2 - 1 - 1 = 0
            // again.
            const DartRecord& last = m.game.journal()
                                         .at(m.game.journal().size() - 1 - (i == legs.size() - 1))
                                         .darts.last();
            QVERIFY2(last.legWon && last.set == set && last.leg == inSet && last.player == winner,
                     where);
        }
        // The leg that decides the match is reported by gameWon alone, so legWon comes one time
        // fewer than there are legs.
        QCOMPARE(legWon.size(), legs.size() - 1);
        QCOMPARE(gameWon.size(), 1);
        QCOMPARE(gameWon.first().at(0).value<qint16>(),
                 qint16(legs.last().section(u'>', 1).toInt()));
        // Played again: the new match starts from nothing with the first
        // thrower of the settings.
        QCOMPARE(m.game.state().CurrentPlayer, settings.firstThrower);
        QCOMPARE(m.game.match().set, qint16(1));
        // The form follows the settings: a match of several sets starts at "0/0", one of a single
        // set at "0".
        const QString none = settings.setsToWin > 1 ? QStringLiteral("0/0") : QStringLiteral("0");
        QCOMPARE(m.board.told[1], none);
        QCOMPARE(m.board.told[2], none);
    }

    // The legs and sets the board is told: when a leg is won, before its
    // message, and at set-up; a match of one leg shows none.
    void boardMatchScore()
    {
        MatchGame single(rules(40, 1, 1));
        QVERIFY(single.board.hidden);
        // Set-up has already told the board to hide the score, so the count restarts here to cover
        // only the darts. S20 and S10 leave the leg open at 30 of 40, and neither may touch the
        // match score.
        single.board.matchWrites = 0;
        single.darts("S20 S10");
        QCOMPARE(single.board.matchWrites, 0);

        MatchGame m(rules(40, 2, 2));
        QCOMPARE(m.board.told[1], QStringLiteral("0/0"));
        QVERIFY(!m.board.hidden);
        QString shownWhileOpen;
        // Copies the board's texts while the message is still open. Reading them after the dart
        // would not show whether the board was told before or after the message.
        m.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            shownWhileOpen = m.board.told[1] + u' ' + m.board.told[2];
        };
        m.darts("D20");
        QCOMPARE(shownWhileOpen, QStringLiteral("1/0 0/0"));
        // Bob throws first in the second leg and misses three times, then Anna takes her second
        // leg. That wins the set, so her legs go back to 0 and her sets rise to 1, which reads
        // "0/1".
        m.darts("M M M D20"); // Anna wins the set
        QCOMPARE(shownWhileOpen, QStringLiteral("0/1 0/0"));
        QCOMPARE(m.board.told[1], QStringLiteral("0/1"));

        // Back to one leg: the score goes.
        m.game.newMatch(rules(40, 1, 1));
        QVERIFY(m.board.hidden);
    }

    // Who the messages name, and the one-leg texts that stand as they were.
    void messages_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("shown");

        QTest::newRow("one leg, names not used")
            << rules(40, 1, 1) << "Anna"
            << "Bob"
            << "D20" << GameText::Win1 + u'|' + GameText::PlayAgain;
        QTest::newRow("one leg, player 2")
            << rules(40, 1, 1) << "Anna"
            << "Bob"
            << "M M M D20" << GameText::Win2 + u'|' + GameText::PlayAgain;
        QTest::newRow("names as set up") << rules(40, 2, 1) << ""
                                         << ""
                                         << "D20"
                                         << "Player 1 wins the leg. Legs: Player 1 1, Player 2 0.";
        QTest::newRow("a blank name") << rules(40, 2, 1) << "  "
                                      << "Bob"
                                      << "D20"
                                      << "Player 1 wins the leg. Legs: Player 1 1, Bob 0.";
        QTest::newRow("the same name") << rules(40, 2, 1) << "Ann"
                                       << "Ann"
                                       << "M M M D20"
                                       << "Ann 2 wins the leg. Legs: Ann 1 0, Ann 2 1.";
        QTest::newRow("a bust says only the bust, and why")
            << rules(40, 2, 1) << "Anna"
            << "Bob"
            << "S20 S20"
            << "Anna busts: the last dart must be a double.";
    }
    void messages()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        QFETCH(QString, darts);
        MatchGame m(settings, name1, name2);
        m.darts(darts);
        QTEST(m.dialogs.texts().join(u'|'), "shown");
    }

    // Declining another match ends the program after the match's message.
    void declinedAfterMatch()
    {
        MatchGame m(rules(40, 2, 1));
        bool ended = false;
        QObject::connect(&m.game, &Game::ended, [&] { ended = true; });
        // Anna wins the first leg and Bob, throwing first in the second, wins that one. At one leg
        // each the match is still open, and Anna has the first throw in the third.
        m.darts("D20 D20");
        QVERIFY(!ended);
        m.dialogs.replies.enqueue(Reply::No);
        m.darts("D20");
        QVERIFY(ended);
        // The two leg messages come first in the list and are skipped, which leaves the match's
        // message and then the question, in that order.
        QCOMPARE(
            m.dialogs.texts().mid(2),
            QStringList({"Anna has won the match! Legs: Anna 2, Bob 1.", GameText::PlayAgain}));
    }

    // What a screen reader hears after a leg and a set, and reads on F8.
    void announcer_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("board");

        // A score drops only when the turn ends, so after S20 Anna still has 40 and the 20 is read
        // as the turn's total. A match of one leg has no legs or sets in the text.
        QTest::newRow("one leg reads as before")
            << rules(40, 1, 1) << "S20"
            << "turn 20"
            << "Anna has 40; Bob has 40; Anna to throw; turn 20; 1 dart thrown";
        QTest::newRow("a leg") << rules(40, 3, 1) << "D20"
                               << "Anna wins the leg; legs 1 to 0; Bob to throw first"
                               << "Anna has 40; Bob has 40; legs 1 to 0; Bob to throw; turn 0; "
                                  "no darts thrown";
        QTest::newRow("a leg with sets")
            << rules(40, 2, 2) << "D20"
            << "Anna wins the leg; legs 1 to 0; sets 0 to 0; Bob to throw first"
            << "Anna has 40; Bob has 40; legs 1 to 0; sets 0 to 0; Bob to throw; turn 0; "
               "no darts thrown";
        // The new set starts with legs 0 to 0. Bob throws first in it because player 1 began the
        // set before, even though he also began that set's last leg.
        QTest::newRow("a set") << rules(40, 2, 2) << "D20 M M M D20"
                               << "Anna wins the set; sets 1 to 0; Bob to throw first"
                               << "Anna has 40; Bob has 40; legs 0 to 0; sets 1 to 0; Bob to "
                                  "throw; turn 0; no darts thrown";
        QTest::newRow("a dart in the next leg")
            << rules(40, 3, 1) << "D20 S5"
            << "turn 5"
            << "Anna has 40; Bob has 40; legs 1 to 0; Bob to throw; turn 5; 1 dart thrown";
    }
    void announcer()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, darts);
        MatchGame m(settings);
        QWidget window;
        // The window is declared after the match and so is destroyed before it, which keeps the
        // game alive for as long as the window is.
        auto* announcer = new Announcer(m.game, &window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Set up after the window is active and before the first dart, so it records only what is
        // said from there on. The test compares just the last announcement.
        QSignalSpy said(announcer, &Announcer::said);
        m.darts(darts);
        QVERIFY(!said.isEmpty());
        QTEST(said.last().at(0).toString(), "said");
        QTEST(announcer->scoreboardText(), "board");
    }

    // Many matches to random settings, dart by dart, against what the
    // journal says was thrown; each match is then undone to its start and
    // redone to its end.
    void randomMatches()
    {
        // The fixed seed gives the same matches on every run, so a round named in a failure can be
        // played again.
        QRandomGenerator random(501);
        const qint16 starts[] = {2, 5, 17, 40, 41, 60, 101, 170};
        for (int round = 0; round < 120; ++round) {
            MatchSettings s;
            s.startScore = starts[random.bounded(int(std::size(starts)))];
            // Casts 0, 1 or 2 straight to the rule, as the next line does, so the test depends on
            // the numeric values of both enums.
            s.startRule = StartRule(random.bounded(3));
            s.finishRule = FinishRule(random.bounded(3));
            // The upper bound is left out of the range: legs and sets run from 1 to 3, and the
            // first thrower is 1 or 2.
            s.legsToWin = qint16(random.bounded(1, 4));
            s.setsToWin = qint16(random.bounded(1, 4));
            s.firstThrower = qint16(random.bounded(1, 3));
            const QByteArray where = QStringLiteral("round %1: %2 in %3 out %4 legs %5 sets %6")
                                         .arg(round)
                                         .arg(s.startScore)
                                         .arg(int(s.startRule))
                                         .arg(int(s.finishRule))
                                         .arg(s.legsToWin)
                                         .arg(s.setsToWin)
                                         .toLatin1();
            MatchGame m(s);
            // Copies, not references, because the board and the match change with every dart and
            // the undo check at the end needs them as they were.
            const MatchBoard startBoard = m.board;
            const Match startMatch = m.game.match();

            // Legs and sets as counted from the journal's darts alone.
            int legs[3] = {}, sets[3] = {};
            int set = 1, leg = 1;
            // A won match adds a second journal entry, which ends the loop. The limit on darts
            // ends rounds that never reach a win.
            for (int dart = 0; dart < 1500 && m.game.journal().size() == 1; ++dart) {
                const Match& before = m.game.match();
                const MatchPlayer& thrower = before.thrower();
                // What the thrower still needs in the middle of a turn: with 101 remaining and 60
                // scored this turn it is 41. It is at least 1 here, since the loop checks after
                // each dart that the turn's total stays below what remains.
                const int need = thrower.remaining - before.TurnScore;
                QString code;
                // Whether the thrower has begun to score. Under a straight start that is so from
                // the first dart; otherwise it shows in a lowered score or in points from this
                // turn.
                const bool in = s.startRule == StartRule::Straight ||
                                thrower.remaining < s.startScore || before.TurnScore > 0;
                // The choices below lean towards darts that matter, a double to get in or the
                // exact finish, because purely random darts would seldom end a leg. With 36
                // needed, the next branch may pick D18.
                if (!in && random.bounded(2) == 0)
                    code = QStringLiteral("D%1").arg(random.bounded(1, 21));
                else if (random.bounded(2) == 0 && need % 2 == 0 && need <= 40)
                    code = QStringLiteral("D%1").arg(need / 2);
                else if (random.bounded(3) == 0 && need <= 20)
                    code = QStringLiteral("S%1").arg(need);
                else if (random.bounded(3) == 0 && need % 3 == 0 && need <= 60)
                    code = QStringLiteral("T%1").arg(need / 3);
                else if (need == 50)
                    code = QStringLiteral("D25");
                else if (const int pick = int(random.bounded(63)); pick == 62)
                    code = QStringLiteral("M");
                else if (pick >= 60)
                    code = pick == 60 ? QStringLiteral("S25") : QStringLiteral("D25");
                else
                    code = QStringLiteral("%1%2").arg(QChar(u"SDT"[pick / 20])).arg(pick % 20 + 1);

                const qsizetype asked = m.dialogs.calls.size();
                throwDart(m.game, code);
                // Read from the first journal entry, not the last, because a winning dart has
                // already opened the next match's entry.
                const DartRecord& rec = m.game.journal().first().darts.last();
                QVERIFY2(rec.set == set && rec.leg == leg, where);
                if (rec.legWon) {
                    // Counts on its own from the journal's winner, then compares with the game's
                    // figures further down. The set and leg numbers move on only after the check
                    // above, as the winning dart still belongs to the leg it won.
                    if (++legs[rec.player] == s.legsToWin) {
                        ++sets[rec.player];
                        legs[1] = legs[2] = 0;
                        leg = 1;
                        ++set;
                    } else {
                        ++leg;
                    }
                    // One message for the leg, or the match's and the question.
                    QCOMPARE(m.dialogs.calls.size() - asked, rec.win ? 2 : 1);
                    QVERIFY2(rec.win == (sets[rec.player] == s.setsToWin), where);
                }
                // After a win the game already shows the next match, so the checks below would set
                // its fresh state against the old counts.
                if (rec.win)
                    break;

                const Match& now = m.game.match();
                const GameState& state = m.game.state();
                // The turn total is what the darts of the turn counted for.
                const QList<DartRecord>& darts = m.game.journal().first().darts;
                int total = 0;
                // The current turn is the last DartCount darts of the journal: with 7 darts and a
                // count of 2 it covers indexes 5 and 6. At the start of a turn the loop is empty
                // and the total stays 0.
                for (qsizetype d = darts.size() - state.DartCount; d < darts.size(); ++d) {
                    QVERIFY2(darts[d].player == state.CurrentPlayer, where);
                    total += darts[d].points;
                }
                QVERIFY2(state.TurnScore == total && now.TurnScore == total, where);
                // Before the first dart of a turn the board holds a literal "0". Once a dart is
                // thrown it holds the number's own text form, even if the total is still 0, so the
                // two cases are compared separately.
                QCOMPARE(m.board.tempScore,
                         state.DartCount == 0 ? QStringLiteral("0") : NumberToText(total));
                // Reaching the remaining score wins the leg and passing it is a bust, so a turn
                // still in play always stays below it.
                QVERIFY2(total < now.thrower().remaining, where);
                QVERIFY2(now.set == set && now.leg == leg, where);
                for (qint16 p = 1; p <= 2; ++p) {
                    const MatchPlayer& player = now.player(p);
                    QVERIFY2(player.remaining > 0 && player.remaining <= s.startScore, where);
                    // Turns the board's text back into a number, so the check is on the value and
                    // not on how it is written.
                    QCOMPARE(TextToNumber(m.board.score[p]), double(player.remaining));
                    QVERIFY2(player.legs == legs[p] && player.sets == sets[p], where);
                    QVERIFY2(m.board.playerFramed[p] == (p == state.CurrentPlayer), where);
                    if (hasManyLegs(s))
                        QCOMPARE(m.board.told[p],
                                 s.setsToWin > 1 ? QStringLiteral("%1/%2").arg(legs[p]).arg(sets[p])
                                                 : QString::number(legs[p]));
                }
                // Each leg's first thrower moves on by one from the set's,
                // which moves on by one each set.
                if (now.DartCount() == 0 && now.player(1).turns + now.player(2).turns == 0) {
                    // Counts the steps from the match's first thrower, then wraps them to 1 or 2.
                    // With first thrower 2, set 2 and leg 2 it is (1 + 1 + 1) % 2 + 1 = 2.
                    const int first = (s.firstThrower - 1 + set - 1 + leg - 1) % 2 + 1;
                    QVERIFY2(state.CurrentPlayer == first, where);
                }
            }
            if (m.game.journal().size() == 1)
                continue; // a start no dart can finish under these rules

            // Undone to the start, the board and the match are as set up;
            // redone, the new match after the win is back.
            const MatchBoard endBoard = m.board;
            const DartJournal endJournal = m.game.journal();
            const qsizetype asked = m.dialogs.calls.size();
            // Goes back past the start of the new match and through every dart of the one just
            // played, until nothing is left to undo.
            while (m.game.canUndo())
                m.game.undo();
            QVERIFY2(m.game.match() == startMatch, where);
            for (int p = 1; p <= 2; ++p) {
                QCOMPARE(m.board.score[p], startBoard.score[p]);
                QCOMPARE(m.board.told[p], startBoard.told[p]);
                QCOMPARE(m.board.playerFramed[p], startBoard.playerFramed[p]);
            }
            QCOMPARE(m.board.tempScore, startBoard.tempScore);
            while (m.game.canRedo())
                m.game.redo();
            // Comparing the whole journal shows that redoing brought back every dart and the entry
            // of the new match, not just the same scores on the board.
            QVERIFY2(m.game.journal() == endJournal, where);
            for (int p = 1; p <= 2; ++p) {
                QCOMPARE(m.board.score[p], endBoard.score[p]);
                QCOMPARE(m.board.told[p], endBoard.told[p]);
            }
            // Undoing and redoing pass over won legs and the won match again, yet must not repeat
            // a message or ask the question about another match.
            QCOMPARE(m.dialogs.calls.size(), asked);
        }
    }
};

QTEST_MAIN(TestMatch)
#include "tst_match.moc"
