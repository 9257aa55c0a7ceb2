// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "GameOnFakeBoard.h"
#include "GameTexts.h"
#include "NumberText.h"
#include "StartFrom.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using namespace GameText;

// The game, and whether it announced that the program ends.
struct Fixture : GameOnFakeBoard
{
    // Stays false until the game emits its ended signal, so a test can tell a refused replay,
    // which ends the program, from an accepted one, which doesn't.
    bool ended = false;

    // The base class is constructed first, so the connection records only signals sent after the
    // base is ready. The lambda holds this fixture's address, so a copied or moved fixture would
    // still update the original's flag.
    Fixture()
    {
        QObject::connect(&game, &Game::ended, [this] { ended = true; });
    }

    // The leading :: picks the free function. Without it, name lookup would stop at this
    // two-argument member and the call would not compile.
    void startFrom(int player, const QString& shown) { ::startFrom(game, player, shown); }

    // A failing QCOMPARE returns from this helper alone. The test is marked as failed, but the
    // calling test function carries on with its next line.
    void checkFramesFor(int player) const
    {
        // Players are numbered 1 and 2, matching CurrentPlayer, so the board's arrays are read
        // from index 1. Both frames of the other player must be off, not just the thrower's on.
        for (int p = 1; p <= 2; ++p) {
            QCOMPARE(board.playerFramed[p], p == player);
            QCOMPARE(board.scoreFramed[p], p == player);
        }
        QCOMPARE(int(game.state().CurrentPlayer), player);
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies rows to the slot
// of the same base name. Test bodies build their own Fixture, so no game state leaks between rows.
// Dart scripts use S, D or T plus a number for single, double or triple, and M for a miss. "T20
// T20 S5" therefore scores 60 + 60 + 5 = 125.
class TestGame : public QObject
{
    Q_OBJECT

private slots:
    // Nothing here calls SetUpGame: building the fixture has already run it, so these values are
    // what one set-up leaves behind.
    void setUpGameStartsPosition()
    {
        Fixture f;
        QCOMPARE(f.board.score[1], QStringLiteral("301"));
        QCOMPARE(f.board.score[2], QStringLiteral("301"));
        QCOMPARE(f.board.tempScore, QStringLiteral("0"));
        f.checkFramesFor(1);
        // The whole log is compared, so a second pass over the frames during construction would
        // fail here even if it left the same frames showing.
        QCOMPARE(f.board.frameLog, QStringList({"player1=1", "score1=1", "player2=0", "score2=0"}));
        QCOMPARE(f.info.HelpFile, QStringLiteral("/opt/tolvar/Tolvar.qhc"));
        QCOMPARE(f.game.state().DartCount, qint16(0));
        QCOMPARE(f.game.state().TurnScore, qint16(0));
        QVERIFY(f.dialogs.calls.isEmpty());
    }

    void setUpGameCaptions()
    {
        Fixture f;
        QCOMPARE(f.board.caption(DartButton::Single, 1), QStringLiteral("Single  1"));
        QCOMPARE(f.board.caption(DartButton::Double, 10), QStringLiteral("Double  10"));
        QCOMPARE(f.board.caption(DartButton::Triple, 20), QStringLiteral("Triple  20"));
        QCOMPARE(f.board.caption(DartButton::Single, 25), QStringLiteral("Bullseye!"));
        QCOMPARE(f.board.caption(DartButton::Double, 25), QStringLiteral("Double Bullseye!"));
        QCOMPARE(f.board.caption(DartButton::Triple, 25), QString()); // no triple bull
        // Twenty numbers with three buttons each give 60, and the single and double bull make 62.
        // The missing triple bull has no entry, and reading it above returned a null string.
        QCOMPARE(f.board.captions.size(), 62);
    }

    void setUpGameTwiceIsSetUpOnce()
    {
        Fixture f;
        const auto captions = f.board.captions;
        f.game.SetUpGame();
        QCOMPARE(f.board.captions, captions);
        // Two set-ups of 62 captions each make 124 writes, the first of them during the fixture's
        // construction.
        QCOMPARE(f.board.captionWrites, 124); // written again, not skipped
        f.checkFramesFor(1);
        QCOMPARE(f.info.HelpFile, QStringLiteral("/opt/tolvar/Tolvar.qhc"));
    }

    void setUpGameKeepsTrailingSeparator()
    {
        Fixture f;
        f.info.Directory = QStringLiteral("/");
        // The help path was already derived from the earlier directory during construction, so
        // set-up has to run again to pick up the new one. Directory and file name are joined with
        // a separator of their own, hence the two slashes.
        f.game.SetUpGame();
        QCOMPARE(f.info.HelpFile, QStringLiteral("//Tolvar.qhc"));
    }

    void setUpGameMidTurnDropsTurnAndKeepsNames()
    {
        Fixture f;
        f.board.playerText[2] = QStringLiteral("Ann");
        f.throwDarts("T20 T20 S5 S1"); // player 2 has thrown one dart
        f.checkFramesFor(2);
        // Calling SetUpGame directly, unlike newGame, asks no question. Before it, player 1 stands
        // at 301 - 125 = 176 and player 2 has one point in the open turn; both must be gone
        // afterwards.
        f.game.SetUpGame();
        f.checkFramesFor(1);
        QCOMPARE(f.game.state().DartCount, qint16(0));
        QCOMPARE(f.game.state().TurnScore, qint16(0));
        QCOMPARE(f.board.score[1], QStringLiteral("301"));
        QCOMPARE(f.board.tempScore, QStringLiteral("0"));
        QCOMPARE(f.board.playerText[2], QStringLiteral("Ann"));
    }

    // Turns from given remaining scores; no win in any of them.
    void turns_data()
    {
        // Start values appear both with and without a leading blank, as set-up writes "301" while
        // a score rewritten after a turn reads " 176". The game has to read either form.
        QTest::addColumn<QString>("start"); // player 1's display before the turn
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QStringList>("shown"); // turn display after each dart
        QTest::addColumn<QString>("after");     // player 1's display after the turn
        QTest::addColumn<bool>("busted");

        // The third dart brings the turn to 125, leaving 301 - 125 = 176. The turn display is
        // already "0" after that dart because the turn passes to the other player within the same
        // call.
        QTest::newRow("full turn")
            << "301"
            << "T20 T20 S5" << QStringList{" 60", " 120", "0"} << " 176" << false;
        QTest::newRow("three misses rewrite the score")
            << "301"
            << "M M M" << QStringList{" 0", " 0", "0"} << " 301" << false;
        QTest::newRow("highest turn")
            << "301"
            << "T20 T20 T20" << QStringList{" 60", " 120", "0"} << " 121" << false;
        QTest::newRow("bulls") << "301"
                               << "S25 D25 M" << QStringList{" 25", " 75", "0"} << " 226" << false;
        // Nothing is subtracted on a bust, yet the display is rewritten: "40" comes back as " 40"
        // with the leading blank.
        QTest::newRow("bust on first dart") << "40"
                                            << "T20" << QStringList{"0"} << " 40" << true;
        // S5 makes 5 and T2 adds 6, so the total of 11 exceeds 10. The turn ends at once without a
        // third dart.
        QTest::newRow("bust on second dart") << " 10"
                                             << "S5 T2" << QStringList{" 5", "0"} << " 10" << true;
        QTest::newRow("bust on third dart")
            << "100"
            << "T20 S20 T20" << QStringList{" 60", " 80", "0"} << " 100" << true;
        // Double 1 scores 2, which is more than the remaining 1. A single 1 from the same score
        // wins, as the rows for wins show.
        QTest::newRow("remaining 1, double 1 busts") << "1"
                                                     << "D1" << QStringList{"0"} << " 1" << true;
        // With the default settings, leaving exactly 1 is not a bust, and the score stands for the
        // next turn.
        QTest::newRow("remaining 2 left on 1")
            << "2"
            << "S1 M M" << QStringList{" 1", " 1", "0"} << " 1" << false;
    }
    void turns()
    {
        QFETCH(QString, start);
        QFETCH(QString, darts);
        QFETCH(QStringList, shown);
        QFETCH(QString, after);
        QFETCH(bool, busted);

        Fixture f;
        f.startFrom(1, start);
        // throwDarts returns the turn display after each dart, so this comparison also checks how
        // many darts were taken.
        QCOMPARE(f.throwDarts(darts), shown);
        QCOMPARE(f.board.score[1], after);
        QCOMPARE(f.board.score[2], QStringLiteral("301"));
        // Comparing the full list of messages also proves that a turn without a bust opens no
        // dialog at all.
        QCOMPARE(f.dialogs.texts(), busted ? QStringList{Bust} : QStringList{});
        // A bust is a notice: OK only, no icon, under the program's title.
        for (const ScriptedDialogs::Call& call : f.dialogs.calls) {
            QCOMPARE(call.style, Style::OkOnly);
            QCOMPARE(call.caption, QString());
        }
        // A completed turn and a bust end alike: player 2 is to throw, with an empty turn.
        f.checkFramesFor(2);
        QCOMPARE(f.game.state().DartCount, qint16(0));
        QCOMPARE(f.game.state().TurnScore, qint16(0));
    }

    void frameChangeOrder()
    {
        Fixture f;
        // Drops the four entries written by set-up, so that only the two turn changes are
        // compared.
        f.board.frameLog.clear();
        f.throwDarts("M M M M M M");
        // Player 1's frames are written before player 2's in both directions. On the way back to
        // player 1, both players are therefore framed for a moment.
        QCOMPARE(f.board.frameLog, QStringList({"player1=0", "score1=0", "player2=1", "score2=1",
                                                "player1=1", "score1=1", "player2=0", "score2=0"}));
    }

    void bustShowsBustingTotalWhileOpen()
    {
        Fixture f;
        f.startFrom(1, QStringLiteral("10"));
        QStringList seen;
        // The callback runs while the message is open, which is the only time the busting total
        // can be seen. Score text "10" still lacks its blank here, so the rewrite to " 10" comes
        // after the message closes.
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            seen << f.board.tempScore << f.board.score[1];
        };
        f.throwDarts("S5 T2");
        QCOMPARE(seen, QStringList({" 11", "10"}));
        QCOMPARE(f.board.tempScore, QStringLiteral("0"));
    }

    // A screen reader can press a button behind an open message box: what
    // arrives then is not taken, and the dart whose message it is ends as
    // if nothing had come.
    void commandsWhileAMessageIsOpenAreNotTaken_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("a dart") << "dart";
        QTest::newRow("a miss") << "miss";
        QTest::newRow("New Game") << "new game";
    }
    void commandsWhileAMessageIsOpenAreNotTaken()
    {
        QFETCH(QString, command);
        Fixture f;
        f.startFrom(1, QStringLiteral("10"));
        // Calls back into the game from inside its own enterDart, at the point where the bust
        // message is waiting for an answer.
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            if (command == "dart")
                f.game.enterDart(DartButton::Triple, 20);
            else if (command == "miss")
                f.game.enterMiss();
            else
                f.game.newGame();
        };
        f.throwDarts("S5 T2"); // busts on the second dart
        // A single message shows that New Game did not even ask its question while the bust notice
        // was open.
        QCOMPARE(f.dialogs.texts(), QStringList({Bust}));
        QCOMPARE(f.board.score[1], QStringLiteral(" 10"));
        QCOMPARE(f.board.tempScore, QStringLiteral("0"));
        // Player 2 starts with no darts, so a dart or miss sent during the message was not carried
        // over into the next turn either.
        QCOMPARE(int(f.game.state().CurrentPlayer), 2);
        QCOMPARE(int(f.game.state().DartCount), 0);
        // Only S5 and T2 are recorded; a command taken during the message would have changed this
        // count.
        QCOMPARE(f.game.journal().last().darts.size(), 2);
    }

    // Any dart that makes the turn total equal the remaining score wins.
    void wins_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("shownAtWin");

        QTest::newRow("double on first dart") << 1 << "40"
                                              << "D20"
                                              << " 40";
        // Under the default settings no double is needed to finish: a single 1 from a remaining 1
        // wins.
        QTest::newRow("single 1") << 1 << "1"
                                  << "S1"
                                  << " 1";
        QTest::newRow("treble on second dart") << 1 << " 80"
                                               << "S20 T20"
                                               << " 80";
        QTest::newRow("double bull") << 1 << "50"
                                     << "D25"
                                     << " 50";
        QTest::newRow("two bulls") << 1 << "50"
                                   << "S25 S25"
                                   << " 50";
        // The total is 30 + 10 + 5 = 45, reached on the dart that would otherwise end the turn, so
        // the win has to be recognised before the ordinary turn change.
        QTest::newRow("single on third dart") << 1 << "45"
                                              << "T10 S10 S5"
                                              << " 45";
        QTest::newRow("miss after reaching zero is not needed") << 1 << "3"
                                                                << "S1 S2"
                                                                << " 3";
        QTest::newRow("player 2") << 2 << "60"
                                  << "T20"
                                  << " 60";
    }
    void wins()
    {
        QFETCH(int, player);
        QFETCH(QString, start);
        QFETCH(QString, darts);
        QFETCH(QString, shownAtWin);

        Fixture f;
        // Three misses use up player 1's turn without changing the score, so that player 2 is the
        // one throwing when the winning darts arrive.
        if (player == 2)
            f.throwDarts("M M M");
        f.startFrom(player, start);
        f.board.playerText[player] = QStringLiteral("Ann");
        QStringList seen;
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call& call) {
            // The play-again question opens a dialog too. Without this filter its display values
            // would be added to the list and the comparison below would fail.
            if (call.style == Style::OkOnly)
                seen << f.board.score[player] << f.board.tempScore;
        };
        f.throwDarts(darts);

        // Order matters: the win notice names the winner first, and only then comes the question
        // about another game.
        QCOMPARE(f.dialogs.texts(), QStringList({player == 1 ? Win1 : Win2, PlayAgain}));
        QCOMPARE(f.dialogs.calls[0].style, Style::OkOnly);
        QCOMPARE(f.dialogs.calls[0].caption, QString());
        QCOMPARE(f.dialogs.calls[1].style, Style::YesNoQuestion);
        QCOMPARE(f.dialogs.calls[1].caption, QStringLiteral("Would You Like To Play A Game?"));
        // The window still shows the score at the start of the turn and the winning total.
        QCOMPARE(seen, QStringList({start, shownAtWin}));

        // Play again: a new game with player 1 to throw; names kept.
        QCOMPARE(f.board.score[1], QStringLiteral("301"));
        QCOMPARE(f.board.score[2], QStringLiteral("301"));
        QCOMPARE(f.board.tempScore, QStringLiteral("0"));
        QCOMPARE(f.board.playerText[player], QStringLiteral("Ann"));
        f.checkFramesFor(1);
        QCOMPARE(f.game.state().DartCount, qint16(0));
        // No reply was queued in this test, so an unscripted question is answered with Yes. Other
        // tests rely on this as well, such as the random play, which goes on after each win.
        QCOMPARE(f.game.state().PlayAgainReply, Reply::Yes);
        QVERIFY(!f.ended);
    }

    void winOnThirdDartThenNoTurnChange()
    {
        Fixture f;
        f.throwDarts("M M M");
        f.startFrom(2, QStringLiteral("45"));
        // 30 + 10 + 5 = 45 wins on the third dart, where a turn normally passes on. A turn change
        // run after the new game's set-up would leave player 2 to throw.
        f.throwDarts("T10 S10 S5");
        // ChangePlayer did not run after the new game: player 1 throws next.
        f.checkFramesFor(1);
        QCOMPARE(f.board.score[1], QStringLiteral("301"));
        f.throwDarts("T20");
        QCOMPARE(f.board.tempScore, QStringLiteral(" 60"));
        // One dart counted shows that the new turn began from zero and not from the three darts of
        // the winning turn.
        QCOMPARE(f.game.state().DartCount, qint16(1));
    }

    void declinedPlayAgainEndsAtOnce_data()
    {
        QTest::addColumn<QString>("darts");
        // The two rows win before the turn is full and exactly when it is full (10 + 10 + 20 =
        // 40), since the third dart is also where a turn change could follow.
        QTest::newRow("win on the second dart") << "S20 S20";
        QTest::newRow("win on the third dart") << "S10 S10 S20";
    }
    void declinedPlayAgainEndsAtOnce()
    {
        QFETCH(QString, darts);
        Fixture f;
        f.startFrom(1, QStringLiteral("40"));
        // The win notice opens first but does not use up this reply: had it done so, the question
        // would have received the default Yes and the game would not have ended.
        f.dialogs.replies.enqueue(Reply::No);
        f.throwDarts(darts);
        QVERIFY(f.ended);
        QVERIFY(f.game.hasEnded());
        QCOMPARE(f.dialogs.texts(), QStringList({Win1, PlayAgain})); // never "Leaving?"
        // No set-up and no turn change ran afterwards.
        QCOMPARE(f.board.score[1], QStringLiteral("40"));
        QCOMPARE(f.board.tempScore, QStringLiteral(" 40"));
        QCOMPARE(int(f.game.state().CurrentPlayer), 1);
        QVERIFY(f.board.playerFramed[1] && !f.board.playerFramed[2]);
        // And no dart is taken once the program is over.
        f.throwDarts("S1");
        QCOMPARE(f.board.tempScore, QStringLiteral(" 40"));
    }

    void newGame_data()
    {
        // The reply travels through the table as an int and is converted back to qint16 when
        // queued, which is the type the dialogs answer with.
        QTest::addColumn<int>("reply");
        QTest::newRow("no keeps the turn") << int(Reply::No);
        QTest::newRow("yes starts over") << int(Reply::Yes);
    }
    void newGame()
    {
        QFETCH(int, reply);
        Fixture f;
        f.board.playerText[1] = QStringLiteral("Ann");
        f.board.playerText[2] = QStringLiteral("Bob");
        f.throwDarts("T20 T20 S5 S20"); // player 2 is one dart in
        f.dialogs.replies.enqueue(qint16(reply));
        f.game.newGame();

        QCOMPARE(f.dialogs.calls.last().text, Quit);
        QCOMPARE(f.dialogs.calls.last().caption, QStringLiteral("Quitting?"));
        QCOMPARE(f.dialogs.calls.last().style, Style::YesNoQuestion);
        QCOMPARE(int(f.game.state().QuitReply), reply);
        QCOMPARE(f.board.playerText[1], QStringLiteral("Ann"));
        QCOMPARE(f.board.playerText[2], QStringLiteral("Bob"));
        // After No, everything is as the darts left it: player 1 at 301 - 125 = 176, and player 2
        // with one dart worth 20.
        if (reply == Reply::No) {
            f.checkFramesFor(2);
            QCOMPARE(f.board.score[1], QStringLiteral(" 176"));
            QCOMPARE(f.board.tempScore, QStringLiteral(" 20"));
            QCOMPARE(f.game.state().DartCount, qint16(1));
            QCOMPARE(f.game.state().TurnScore, qint16(20));
        } else {
            f.checkFramesFor(1);
            QCOMPARE(f.board.score[1], QStringLiteral("301"));
            QCOMPARE(f.board.tempScore, QStringLiteral("0"));
            QCOMPARE(f.game.state().DartCount, qint16(0));
        }
    }

    // A new match asks only when the game in play has darts in it; No
    // keeps that game, Yes starts the new match with the names kept.
    void newMatch_data()
    {
        QTest::addColumn<QString>("darts");
        QTest::addColumn<int>("reply");
        // A reply of 0 marks the row in which no question is expected. It differs from both Yes
        // and No, so the test body can use it as a plain condition.
        QTest::newRow("untouched game, no question") << "" << 0;
        QTest::newRow("no keeps the turn") << "T20 T20 S5 S20" << int(Reply::No);
        QTest::newRow("yes starts the match") << "T20 T20 S5 S20" << int(Reply::Yes);
    }
    void newMatch()
    {
        QFETCH(QString, darts);
        QFETCH(int, reply);
        Fixture f;
        f.board.playerText[1] = QStringLiteral("Ann");
        f.board.playerText[2] = QStringLiteral("Bob");
        f.throwDarts(darts);
        if (reply)
            f.dialogs.replies.enqueue(qint16(reply));
        // Both values differ from the defaults, so comparing settings tells whether the new match
        // was really taken over.
        MatchSettings league;
        league.startScore = 501;
        league.finishRule = FinishRule::Double;

        // The result says whether the new match started: true when no question was needed or the
        // answer was Yes, false when the player kept the old game.
        QCOMPARE(f.game.newMatch(league), reply != Reply::No);

        QCOMPARE(f.dialogs.texts(), reply ? QStringList{Quit} : QStringList());
        if (reply)
            QCOMPARE(f.dialogs.calls.last().caption, QStringLiteral("Quitting?"));
        QCOMPARE(f.board.playerText[1], QStringLiteral("Ann"));
        QCOMPARE(f.board.playerText[2], QStringLiteral("Bob"));
        if (reply == Reply::No) {
            QCOMPARE(f.game.settings(), MatchSettings());
            f.checkFramesFor(2);
            QCOMPARE(f.board.score[1], QStringLiteral(" 176"));
            QCOMPARE(f.board.tempScore, QStringLiteral(" 20"));
        } else {
            QCOMPARE(f.game.settings(), league);
            f.checkFramesFor(1);
            QCOMPARE(f.board.score[1], QStringLiteral("501"));
            QCOMPARE(f.board.score[2], QStringLiteral("501"));
            QCOMPARE(f.board.tempScore, QStringLiteral("0"));
            // The journal's latest entry must carry the new settings too, not just the game
            // itself.
            QCOMPARE(f.game.journal().last().settings, league);
        }
    }

    void renamePlayer_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new name") << 1 << "Ann"
                                  << "Ann";
        QTest::newRow("player 2") << 2 << "Bob"
                                  << "Bob";
        QTest::newRow("cancel or empty keeps the name") << 1 << ""
                                                        << "Player";
        QTest::newRow("blanks are a name") << 2 << "   "
                                           << "   ";
        QTest::newRow("markup kept as typed") << 1 << "<b>Bob</b>"
                                              << "<b>Bob</b>";
    }
    void renamePlayer()
    {
        QFETCH(int, player);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        // Leaves a turn open with 20 points, so that the checks at the end can show that renaming
        // does not disturb it.
        f.throwDarts("S20");
        f.dialogs.names.enqueue(typed);
        f.game.renamePlayer(qint16(player));
        QCOMPARE(f.dialogs.calls.last().kind, QStringLiteral("TextPrompt"));
        QCOMPARE(f.dialogs.calls.last().text,
                 QStringLiteral("Enter the new name of Player  %1").arg(player));
        QCOMPARE(f.board.playerText[player], shown);
        // 3 - player gives the other player (1 becomes 2, 2 becomes 1), whose name must stay at
        // the default.
        QCOMPARE(f.board.playerText[3 - player], QStringLiteral("Player"));
        // The raw reply is kept in the state even when it is empty, although an empty reply leaves
        // the displayed name alone.
        QCOMPARE(f.game.state().NewPlayerName, typed);
        // The turn goes on.
        QCOMPARE(f.board.tempScore, QStringLiteral(" 20"));
        QCOMPARE(f.game.state().DartCount, qint16(1));
    }

    void closeConfirmation_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("cancel");
        QTest::newRow("no keeps the window") << int(Reply::No) << 1;
        QTest::newRow("yes closes") << int(Reply::Yes) << 0;
    }
    void closeConfirmation()
    {
        QFETCH(int, reply);
        QFETCH(int, cancel);
        Fixture f;
        f.throwDarts("S20");
        f.dialogs.replies.enqueue(qint16(reply));
        // confirmClose returns true when the window may close, the reverse of the cancel column,
        // where 1 means the window stays.
        QCOMPARE(f.game.confirmClose(), cancel == 0);
        QCOMPARE(f.dialogs.calls.last().text, Quit);
        QCOMPARE(f.dialogs.calls.last().caption, QStringLiteral("Leaving?"));
        QCOMPARE(f.dialogs.calls.last().style, Style::YesNoQuestion);
        // The turn is intact after either answer: confirming the close does not itself reset or
        // finish the game.
        QCOMPARE(f.board.tempScore, QStringLiteral(" 20"));
        QCOMPARE(f.game.state().DartCount, qint16(1));
    }

    // Many random games against an independent count of each remaining score.
    void randomPlayKeepsInvariants()
    {
        // A fixed seed gives the same darts on every run, so a failure can be reproduced.
        QRandomGenerator rng(301);
        Fixture f;
        // Index 0 is a filler, so that players 1 and 2 index the array directly.
        int remaining[3] = {0, 301, 301};
        int turnTotal = 0, darts = 0, player = 1, wins = 0, busts = 0;

        for (int step = 0; step < 20000; ++step) {
            // Picks 0 to 19 are singles, 20 to 39 doubles, 40 to 59 triples, 60 and 61 the two
            // bulls, and 62 and 63 misses. For example, pick 45 is triple 6, worth 18.
            const int pick = int(rng.bounded(64));
            int value = 0;
            if (pick < 20) {
                f.game.enterDart(DartButton::Single, qint16(pick + 1));
                value = pick + 1;
            } else if (pick < 40) {
                f.game.enterDart(DartButton::Double, qint16(pick - 19));
                value = 2 * (pick - 19);
            } else if (pick < 60) {
                f.game.enterDart(DartButton::Triple, qint16(pick - 39));
                value = 3 * (pick - 39);
            } else if (pick == 60) {
                f.game.enterDart(DartButton::Single, 25);
                value = 25;
            } else if (pick == 61) {
                f.game.enterDart(DartButton::Double, 25);
                value = 50;
            } else {
                f.game.enterMiss();
            }

            ++darts;
            turnTotal += value;
            // Equality is tested before the three-dart limit, so a win on the third dart starts a
            // new game and is not counted as a finished turn.
            if (turnTotal == remaining[player]) {
                ++wins;
                remaining[1] = remaining[2] = 301;
                turnTotal = darts = 0;
                player = 1;
            } else if (turnTotal > remaining[player] || darts == 3) {
                // The comparison adds 1 for a bust and 0 otherwise. With 40 remaining and a total
                // of 60, the bust count rises and the score stays at 40; a full turn of 30 would
                // lower it to 10.
                busts += turnTotal > remaining[player];
                if (turnTotal <= remaining[player])
                    remaining[player] -= turnTotal;
                turnTotal = darts = 0;
                player = 3 - player;
            }

            const GameState& s = f.game.state();
            QCOMPARE(int(s.CurrentPlayer), player);
            QCOMPARE(int(s.DartCount), darts);
            QCOMPARE(int(s.TurnScore), turnTotal);
            QVERIFY(s.DartCount >= 0 && s.DartCount <= 2);
            // The turn total stays strictly below the remaining score between darts, because
            // reaching it wins and passing it busts, and both clear the turn.
            QVERIFY(s.TurnScore >= 0 && s.TurnScore < remaining[player]);
            for (int p = 1; p <= 2; ++p) {
                // Comparing numbers and not text accepts both "301" from set-up and " 301" from a
                // rewritten score.
                QCOMPARE(TextToNumber(f.board.score[p]), double(remaining[p]));
                QVERIFY(remaining[p] >= 1 && remaining[p] <= 301);
                QCOMPARE(f.board.playerFramed[p], p == player);
                QCOMPARE(f.board.scoreFramed[p], p == player);
            }
        }
        // Guards the test itself: if the random darts rarely won or bust, the checks above could
        // pass without exercising those paths.
        QVERIFY(wins > 10);
        QVERIFY(busts > 10);
    }
};

// Runs the tests without creating an application object. The moc file has to be included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
