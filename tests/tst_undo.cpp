// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Undo and Redo are judged against one oracle: a fresh game on which only
// the darts that remain are entered. Board, game state and journal must
// match it exactly, and no dialog may be shown on the way.

#include "GameOnFakeBoard.h"
#include "GameTexts.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Steps are written as in a score sheet: darts S20, D25, T1 or M; "<" is
// Undo, ">" Redo, "new" a confirmed New Game, "name1=Ann" a renaming.
struct Table : GameOnFakeBoard
{
    // Translates one token into a call on the game. Whatever is not an exact command or a renaming
    // goes to throwDart as a dart code, so a mistyped token ends up there and not in a branch of
    // its own.
    void step(const QString& token)
    {
        if (token == u"<") {
            game.undo();
        } else if (token == u">") {
            game.redo();
        } else if (token == u"new") {
            // The answer has to be queued before newGame is called, because the confirmation is
            // asked and answered inside that call.
            dialogs.replies.enqueue(Reply::Yes);
            game.newGame();
        } else if (token.startsWith(u"name")) {
            // Positions are fixed: in "name1=Ann" the character at index 4 is the player and the
            // name starts at index 6, so the player number must be a single digit.
            dialogs.names.enqueue(token.mid(6));
            game.renamePlayer(qint16(token.mid(4, 1).toInt()));
        } else {
            throwDart(token);
        }
    }
    void steps(const QString& tokens)
    {
        // Empty parts are skipped so that an empty string enters nothing and the leading blank of
        // a collected list such as " name1=Ann" does no harm.
        for (const QString& token : tokens.split(u' ', Qt::SkipEmptyParts))
            step(token);
    }
};

// Counts how often each display and caption is written.
struct CountingBoard : FakeScoreboard
{
    // The key names the display and, where there is one, its player or index, so writes to player
    // 1 and player 2 are counted apart. A display that was not written has no entry at all.
    QMap<QString, int> writes;

    void setScoreText(qint16 p, const QString& text) override
    {
        // A missing key starts at 0, so the first write makes it 1. The call is then passed on, so
        // the fake board still holds the text the test reads afterwards.
        ++writes[QStringLiteral("score%1").arg(p)];
        FakeScoreboard::setScoreText(p, text);
    }
    void setScoreFramed(qint16 p, bool on) override
    {
        ++writes[QStringLiteral("score frame%1").arg(p)];
        FakeScoreboard::setScoreFramed(p, on);
    }
    void setPlayerText(qint16 p, const QString& name) override
    {
        ++writes[QStringLiteral("name%1").arg(p)];
        FakeScoreboard::setPlayerText(p, name);
    }
    void setPlayerFramed(qint16 p, bool on) override
    {
        ++writes[QStringLiteral("name frame%1").arg(p)];
        FakeScoreboard::setPlayerFramed(p, on);
    }
    void setTempScoreText(const QString& text) override
    {
        ++writes[QStringLiteral("turn")];
        FakeScoreboard::setTempScoreText(text);
    }
    void setDartCaption(DartButton kind, qint16 index, const QString& caption) override
    {
        // Kind and index together identify the button, so two buttons of different kinds with the
        // same index do not add up to a false double write.
        ++writes[QStringLiteral("caption %1 %2").arg(int(kind)).arg(index)];
        FakeScoreboard::setDartCaption(kind, index, caption);
    }
    void setMatchScore(qint16 p, qint16 legs, qint16 sets, bool withSets) override
    {
        ++writes[QStringLiteral("match score%1").arg(p)];
        FakeScoreboard::setMatchScore(p, legs, sets, withSets);
    }
    void hideMatchScore() override
    {
        // Hiding has a key of its own: one hide and one setMatchScore count as one write each, not
        // as two writes of the same display.
        ++writes[QStringLiteral("match score hidden")];
        FakeScoreboard::hideMatchScore();
    }
};

// A fresh game given the same names, with only the remaining steps entered.
struct Replay : Table
{
    Replay(const QString& names, const QString& remaining,
           const MatchSettings& settings = MatchSettings())
    {
        // With default settings no new match is started and the game stays as the fixture set it
        // up. A caller whose own game was started with other settings must pass the same ones
        // here, or scores and finish rule will not match.
        if (settings != MatchSettings())
            game.newMatch(settings);
        // Names go in before the first dart, wherever they stood in the original steps. A test
        // that needs renamings in between passes them inside the remaining steps and leaves the
        // names empty.
        steps(names);
        steps(remaining);
    }
};

// Used just for failure messages. A first T20 of a 301 game reads "T20=60/p1#1 from 301 turn 60",
// with " bust" or " win" added where the record says so.
QString journalText(const DartJournal& journal)
{
    QStringList games;
    for (const GameRecord& game : journal) {
        QStringList darts;
        for (const DartRecord& d : game.darts)
            darts << QStringLiteral("%1=%2/p%3#%4 from %5 turn %6%7%8")
                         .arg(dartCode(d))
                         .arg(d.points)
                         .arg(d.player)
                         .arg(d.dartInTurn)
                         .arg(d.scoreBefore)
                         .arg(d.turnScore)
                         .arg(d.bust ? " bust" : "")
                         .arg(d.win ? " win" : "");
        // Names and darts are filled in by one call with two arguments, so a percent sign followed
        // by a digit in a player's name is not taken for a placeholder.
        games << QStringLiteral("[%1 %2: %3]")
                     .arg(int(game.end))
                     .arg(game.names.join(u'/'), darts.join(u", "));
    }
    return games.join(u' ');
}

// Everything the players can see or the rules will read next; empty when
// the two games agree, else the first difference.
QString difference(const Table& got, const Table& want)
{
    // Returns an empty string for equal values, which lets the callers below append results
    // without testing them. Being generic, it takes whatever type can be compared and written to
    // QDebug.
    const auto differ = [](const char* what, const auto& a, const auto& b) {
        QString out;
        if (a != b)
            QDebug(&out) << what << a << "instead of" << b;
        return out;
    };
    // Collects a result for each comparison, empty ones included. The order of the comparisons
    // decides which difference is reported: match scores and player displays come first, the
    // journal last.
    QStringList found;
    for (qint16 p = 1; p <= 2; ++p) {
        const MatchPlayer& a = got.game.match().player(p);
        const MatchPlayer& b = want.game.match().player(p);
        found << differ("legs", a.legs, b.legs) << differ("sets", a.sets, b.sets);
        found << differ("name", got.board.playerText[p], want.board.playerText[p])
              << differ("score", got.board.score[p], want.board.score[p])
              << differ("name frame", got.board.playerFramed[p], want.board.playerFramed[p])
              << differ("score frame", got.board.scoreFramed[p], want.board.scoreFramed[p]);
    }
    // The players' replies in the state are left out on purpose of this comparison: after an
    // undone win a game has already been answered, while the fresh game was never asked.
    // repliesKeptThroughUndoAndRedo checks them.
    const GameState& g = got.game.state();
    const GameState& w = want.game.state();
    found << differ("set", got.game.match().set, want.game.match().set)
          << differ("leg", got.game.match().leg, want.game.match().leg)
          << differ("turn display", got.board.tempScore, want.board.tempScore)
          << differ("captions", got.board.captions, want.board.captions)
          << differ("DartCount", g.DartCount, w.DartCount)
          << differ("CurrentPlayer", g.CurrentPlayer, w.CurrentPlayer)
          << differ("TurnScore", g.TurnScore, w.TurnScore)
          << differ("PlayerScore", g.PlayerScore, w.PlayerScore)
          << differ("ended", got.game.hasEnded(), want.game.hasEnded());
    // The journals themselves are compared; their text is built only when they differ.
    if (got.game.journal() != want.game.journal())
        found << QStringLiteral("journal %1 instead of %2")
                     .arg(journalText(got.game.journal()), journalText(want.game.journal()));
    // Drops the empty results of the comparisons that agreed. If nothing is left, value(0) gives
    // an empty string instead of reading past the end.
    found.removeAll(QString());
    return found.value(0);
}

// The menu's name of a dart step, or "New Game".
QString stepName(const QString& token)
{
    // "new" is no dart code and must be caught before fromCode. Undo, Redo and renaming tokens
    // have no name here and must not be passed in.
    if (token == u"new")
        return QStringLiteral("New Game");
    return Dart::fromCode(token).value().name();
}

// From 40, double out, first to legs a set and sets the match.
MatchSettings match(qint16 legs, qint16 sets)
{
    // A start of 40 keeps the legs short: D20 wins at once, and S20 D10 wins in two darts with 20
    // left in between. With legs set to 1, each leg won is also a set won.
    MatchSettings s;
    s.startScore = 40;
    s.finishRule = FinishRule::Double;
    s.legsToWin = legs;
    s.setsToWin = sets;
    return s;
}

// Player 1 goes to 121, player 2 misses three times, player 1 needs 121.
const QString kTo121 = QStringLiteral("T20 T20 T20 M M M");
// ... and is left with 1 after player 2's next three misses.
const QString kTo1 = kTo121 + QStringLiteral(" T20 T20 M M M M");
// Or wins with the third dart of the turn.
const QString kWin = kTo121 + QStringLiteral(" T20 T20 S1");

} // namespace

// Lets MatchSettings be a column of a test table and be fetched again. The macro has to stand
// outside the unnamed namespace, at global scope.
Q_DECLARE_METATYPE(MatchSettings)

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("redoText");

        QTest::newRow("the only dart") << "T20 <"
                                       << ""
                                       << ""
                                       << "Triple 20";
        QTest::newRow("the third dart gives the turn back") << "T20 T20 S5 <"
                                                            << "T20 T20"
                                                            << "Triple 20"
                                                            << "Single 5";
        QTest::newRow("redo the third dart passes the turn again") << "T20 T20 S5 < >"
                                                                   << "T20 T20 S5"
                                                                   << "Single 5"
                                                                   << "";
        QTest::newRow("back over two turns") << "T20 T20 S5 S1 S2 S3 D4 < < < <"
                                             << "T20 T20 S5"
                                             << "Single 5"
                                             << "Single 1";
        QTest::newRow("to the start and one more") << "S25 D25 M < < < <"
                                                   << ""
                                                   << ""
                                                   << "Bullseye!";
        QTest::newRow("names of the bull and a miss") << "S25 D25 M <"
                                                      << "S25 D25"
                                                      << "Double Bullseye!"
                                                      << "Miss";
        QTest::newRow("several redos in order") << "T1 T2 T3 T4 < < < > >"
                                                << "T1 T2 T3"
                                                << "Triple 3"
                                                << "Triple 4";
        QTest::newRow("redo with nothing undone") << "T20 >"
                                                  << "T20"
                                                  << "Triple 20"
                                                  << "";
        QTest::newRow("the busting dart resumes the turn")
            << kTo121 + " T20 T20 T20 <" << kTo121 + " T20 T20"
            << "Triple 20"
            << "Triple 20";
        QTest::newRow("redo the busting dart")
            << kTo121 + " T20 T20 T20 < >" << kTo121 + " T20 T20 T20"
            << "Triple 20"
            << "";
        QTest::newRow("a first-dart bust passes the turn at once")
            << kTo1 + " S2 S1 <" << kTo1 + " S2"
            << "Single 2"
            << "Single 1";
        QTest::newRow("a new dart clears redo") << "T20 S5 < < S1 >"
                                                << "S1"
                                                << "Single 1"
                                                << "";
        QTest::newRow("the winning dart reopens the game") << kWin + " <" << kTo121 + " T20 T20"
                                                           << "Triple 20"
                                                           << "Single 1";
        QTest::newRow("redo the winning dart begins the new game")
            << kWin + " < >" << kWin << "Single 1"
            << "";
        QTest::newRow("back through the new game into the won one")
            << kWin + " S5 S7 < < <" << kTo121 + " T20 T20"
            << "Triple 20"
            << "Single 1";
        QTest::newRow("a different dart in place of the win")
            << kWin + " < M" << kTo121 + " T20 T20 M"
            << "Miss"
            << "";
        QTest::newRow("past a New Game") << "T20 S5 new <"
                                         << "T20 S5"
                                         << "Single 5"
                                         << "New Game";
        QTest::newRow("redo the New Game") << "T20 S5 new < >"
                                           << "T20 S5 new"
                                           << "New Game"
                                           << "";
        QTest::newRow("past a New Game and a win") << kWin + " S5 new < < <" << kTo121 + " T20 T20"
                                                   << "Triple 20"
                                                   << "Single 1";
        QTest::newRow("a New Game after undo clears redo") << "T20 S5 < new >"
                                                           << "T20 new"
                                                           << "New Game"
                                                           << "";
        QTest::newRow("a New Game of an untouched game is no step") << "T20 < new"
                                                                    << ""
                                                                    << ""
                                                                    << "Triple 20";
        QTest::newRow("names kept through undo and redo") << "name1=Ann T20 S5 name2=Bob < < >"
                                                          << "T20"
                                                          << "Triple 20"
                                                          << "Single 5";
        QTest::newRow("a name given late stands for the darts before it")
            << "T20 T20 S5 S1 name1=Ann name2=Bob < < <"
            << "T20"
            << "Triple 20"
            << "Triple 20";
    }
    void steps()
    {
        QFETCH(QString, steps);
        QFETCH(QString, remaining);
        QFETCH(QString, undoText);
        QFETCH(QString, redoText);

        Table table;
        QSignalSpy changed(&table.game, &Game::journalChanged);
        QString names;
        for (const QString& token : steps.split(u' ', Qt::SkipEmptyParts)) {
            const bool acts = token == u"<"   ? table.game.canUndo()
                              : token == u">" ? table.game.canRedo()
                                              : true;
            const qsizetype asked = table.dialogs.calls.size();
            changed.clear();
            table.step(token);
            if (token.startsWith(u"name"))
                names += u' ' + token;
            if (token == u"<" || token == u">")
                QCOMPARE(table.dialogs.calls.size(), asked); // no dialog
            QVERIFY2(changed.size() == (acts ? 1 : 0), qPrintable(token));
        }

        const Replay want(names, remaining);
        const QString diff = difference(table, want);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(table.game.undoText(), undoText);
        QCOMPARE(table.game.redoText(), redoText);
        QCOMPARE(table.game.canUndo(), !undoText.isEmpty());
        QCOMPARE(table.game.canRedo(), !redoText.isEmpty());
    }

    // Across the end of a leg, of a set and of the match exactly as across
    // a game: the winning dart undone reopens its leg with its thrower and
    // score, and redone starts the next leg, all with no dialog.
    void acrossLegsAndSets_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("redoText");

        // Player 1 wins the first leg with D20; player 2 throws first in
        // the second and misses three times; player 1 wins it too.
        const MatchSettings legs = match(3, 1), sets = match(2, 2), setsOfOne = match(1, 2);
        // S20 leaves 20 and D10 finishes on a double. After Undo player 1 must be back in the
        // first leg with 20 scored in the turn.
        QTest::newRow("the leg's winning dart reopens the leg") << legs << "S20 D10 <"
                                                                << "S20"
                                                                << "Single 20"
                                                                << "Double 10";
        QTest::newRow("redo it starts the next leg") << legs << "S20 D10 < >"
                                                     << "S20 D10"
                                                     << "Double 10"
                                                     << "";
        // S5 is player 2's, who opens the second leg. Undoing it must stay in that leg and not
        // reopen the one won with D20.
        QTest::newRow("the next leg's first dart") << legs << "D20 S5 <"
                                                   << "D20"
                                                   << "Double 20"
                                                   << "Single 5";
        // The undos take back S1 in the third leg, the D20 that won the second, and player 2's
        // last miss. That leaves D20 M M, with a miss on both sides of the history.
        QTest::newRow("back over two legs") << legs << "D20 M M M D20 S1 < < <"
                                            << "D20 M M"
                                            << "Miss"
                                            << "Miss";
        QTest::newRow("the set's winning dart") << sets << "D20 M M M D20 <"
                                                << "D20 M M M"
                                                << "Miss"
                                                << "Double 20";
        QTest::newRow("redo the set's end") << sets << "D20 M M M D20 < >"
                                            << "D20 M M M D20"
                                            << "Double 20"
                                            << "";
        // With one leg a set and two sets a match, the second D20 ends leg, set and match
        // together, so one Undo has to reopen all three.
        QTest::newRow("the match's winning dart") << setsOfOne << "D20 M M M D20 <"
                                                  << "D20 M M M"
                                                  << "Miss"
                                                  << "Double 20";
        QTest::newRow("redo the match's end") << setsOfOne << "D20 M M M D20 < >"
                                              << "D20 M M M D20"
                                              << "Double 20"
                                              << "";
        // S5 was thrown in the following match. The second undo reopens the won match and the
        // third takes back player 2's last miss in it.
        QTest::newRow("from the next match into the won one")
            << setsOfOne << "D20 M M M D20 S5 < < <"
            << "D20 M M"
            << "Miss"
            << "Miss";
        QTest::newRow("a different dart in place of the leg's") << legs << "D20 M M M D20 < S5"
                                                                << "D20 M M M S5"
                                                                << "Single 5"
                                                                << "";
    }
    void acrossLegsAndSets()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, steps);
        QFETCH(QString, remaining);

        Table table;
        // The same settings go to the Replay below; the oracle is only valid if both games start
        // alike.
        table.game.newMatch(settings);
        for (const QString& token : steps.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype asked = table.dialogs.calls.size();
            table.step(token);
            if (token == u"<" || token == u">")
                QCOMPARE(table.dialogs.calls.size(), asked); // no dialog
        }
        const Replay want(QString(), remaining, settings);
        const QString diff = difference(table, want);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // QTEST compares directly with the named column, so the two texts need no fetching.
        QTEST(table.game.undoText(), "undoText");
        QTEST(table.game.redoText(), "redoText");
    }

    // The journal as the rules wrote it, across a bust, a win and a New Game.
    void journalRecordsOutcomes()
    {
        Table table;
        // The first game holds 15 darts: six to reach 121, player 1's bust, player 2's D25 M T20,
        // and T20 T20 S1 to win. S5 is abandoned by the New Game. Then S20 and the New Game are
        // undone and the New Game alone is redone, which leaves a third game without darts.
        table.steps(kTo121 + " T20 T20 T20 D25 M T20 T20 T20 S1 S5 new S20 < < >");
        const DartJournal& journal = table.game.journal();
        QCOMPARE(journal.size(), 3);
        QCOMPARE(journal[0].end, GameRecord::End::Won);
        QCOMPARE(journal[1].end, GameRecord::End::Abandoned);
        QCOMPARE(journal[2].end, GameRecord::End::InProgress);
        QCOMPARE(journal[2].darts.size(), 0);

        // Indexes 0 to 5 are the darts to 121 and 6 to 8 player 1's next turn, so 8 is the busting
        // third dart.
        const DartRecord& bust = journal[0].darts[8];
        QCOMPARE(dartCode(bust), QStringLiteral("T20"));
        QCOMPARE(bust.player, qint16(1));
        QCOMPARE(bust.dartInTurn, qint16(3));
        // The score before is that of the start of the turn, not lowered by the 120 already thrown
        // in it. The turn score includes the dart itself: 60 + 60 + 60 = 180, although a bust
        // counts for nothing.
        QCOMPARE(bust.scoreBefore, qint16(121));
        QCOMPARE(bust.turnScore, qint16(180));
        QVERIFY(bust.bust && !bust.win);

        const DartRecord& firstOfTurn = journal[0].darts[9]; // player 2's D25
        QCOMPARE(firstOfTurn.player, qint16(2));
        QCOMPARE(firstOfTurn.dartInTurn, qint16(1));
        QCOMPARE(firstOfTurn.points, qint16(50));
        QCOMPARE(firstOfTurn.scoreBefore, qint16(301));

        const DartRecord& win = journal[0].darts.last();
        QCOMPARE(dartCode(win), QStringLiteral("S1"));
        QCOMPARE(win.scoreBefore, qint16(121));
        // 60 + 60 + 1 equals the 121 the turn began with, which is what makes S1 the winning dart.
        QCOMPARE(win.turnScore, qint16(121));
        QVERIFY(win.win && !win.bust);
        QCOMPARE(journal[1].darts.size(), 1);
        QCOMPARE(dartCode(journal[1].darts[0]), QStringLiteral("S5"));
        QCOMPARE(table.game.undoText(), QStringLiteral("New Game"));
    }

    // After No to another game the program is over: nothing to undo or redo.
    void nothingToUndoOnceEnded()
    {
        Table table;
        table.steps("T20 <");
        // Queued ahead of the darts, as the question whether to play again comes up inside the
        // handler of the last dart of kWin.
        table.dialogs.replies.enqueue(Reply::No);
        table.steps(kWin);
        QVERIFY(table.game.hasEnded());
        QVERIFY(!table.game.canUndo());
        QVERIFY(!table.game.canRedo());
        QCOMPARE(table.game.undoText(), QString());
        // A copy of the board, not a reference, so that it keeps the displays as they were before
        // the two calls.
        const FakeScoreboard before = table.board;
        table.steps("< >");
        QCOMPARE(table.board.tempScore, before.tempScore);
        QCOMPARE(table.board.score[1], before.score[1]);
        // The won game must still be the last record: no new game may have been opened behind it.
        QCOMPARE(table.game.journal().last().end, GameRecord::End::Won);
    }

    // While a dart's message is open its handler is still running, and
    // nothing can be taken back from inside it.
    void noUndoFromInsideAMessage()
    {
        Table table;
        table.steps(kTo121 + " T20 T20");
        // Starts as true so that the test fails if the bust message never opens and the callback
        // never gets to set it.
        bool could = true;
        // Runs while a dialog is open, in the middle of the dart's handler. Other messages are
        // passed over, so the attempt is made only during the bust.
        table.dialogs.whileOpen = [&](const ScriptedDialogs::Call& call) {
            if (call.text != GameText::Bust)
                return;
            could = table.game.canUndo() || table.game.canRedo();
            // Both are also called outright, not just asked about: the comparison below shows that
            // they left no trace even when the menu state is ignored.
            table.game.undo();
            table.game.redo();
        };
        table.steps("T20");
        QVERIFY(!could);
        const QString diff = difference(table, Replay(QString(), kTo121 + " T20 T20 T20"));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Taking back a dart goes back to the match before it, and the board is
    // told only the outcome: each display changes once, so a screen
    // reader hears no total that was only passed through on the way.
    void undoWritesEachDisplayOnce_data()
    {
        // The turn display is checked along with the counts, so a board that is written once but
        // with a wrong total still fails. A total above zero is expected with a leading blank, an
        // empty turn as plain "0".
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("turnDisplay");
        QTest::addColumn<MatchSettings>("settings");
        QTest::newRow("undo in the second turn") << "T20 T20 S5 S20 S20 <"
                                                 << " 20" << MatchSettings();
        QTest::newRow("undo into the won game") << kWin + " <"
                                                << " 120" << MatchSettings();
        QTest::newRow("redo of the winning dart") << kWin + " < >"
                                                  << "0" << MatchSettings();
        QTest::newRow("undo into the won leg") << "S20 D10 <"
                                               << " 20" << match(2, 2);
        QTest::newRow("redo of the leg's winning dart") << "S20 D10 < >"
                                                        << "0" << match(2, 2);
        // Player 1 takes the first leg with D20, player 2 misses, and S20 D10 wins the second leg
        // and with it the set. Undoing D10 leaves 20 in the turn.
        QTest::newRow("undo into the won set") << "D20 M M M S20 D10 <"
                                               << " 20" << match(2, 2);
        QTest::newRow("undo into the won match") << "D20 M M M S20 D10 <"
                                                 << " 20" << match(1, 2);
    }
    void undoWritesEachDisplayOnce()
    {
        QFETCH(QString, steps);
        QFETCH(QString, turnDisplay);
        QFETCH(MatchSettings, settings);
        // The table fixture is not used because the game must write to the counting board. So the
        // parts are built by hand, the ones the game is given before the game itself, and
        // SetUpGame is called before the match starts.
        CountingBoard board;
        ScriptedDialogs dialogs;
        ApplicationInfo info;
        Game game{board, dialogs, info};
        game.SetUpGame();
        game.newMatch(settings);
        QStringList tokens = steps.split(u' ');
        // The last token is the one measured; those before it only lead up to it and may include
        // an Undo, as in the redo rows.
        const QString last = tokens.takeLast();
        for (const QString& dart : tokens) {
            if (dart == u"<")
                game.undo();
            else
                throwDart(game, dart);
        }
        // Forgets the writes of the set-up and of the earlier steps, so that only those of the
        // final Undo or Redo are counted.
        board.writes.clear();
        last == u"<" ? game.undo() : game.redo();
        QCOMPARE(board.tempScore, turnDisplay);
        // Without this an action that wrote nothing would pass, since the loop below would have
        // nothing to look at.
        QVERIFY(!board.writes.isEmpty());
        // Only displays that were written are in the map. One that needs no change may be left
        // alone, but none may be written twice.
        for (auto w = board.writes.cbegin(); w != board.writes.cend(); ++w)
            QVERIFY2(w.value() == 1,
                     qPrintable(QStringLiteral("%1 written %2 times").arg(w.key()).arg(w.value())));
    }

    // A match put in play as it stood is where Undo stops, however the game
    // before it began: darts after it are taken back to that position.
    void undoBackToARestoredPosition_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("on an untouched game") << ""
                                              << "S5 S7 < <"
                                              << "";
        QTest::newRow("after a game with darts") << "T20 S1"
                                                 << "S5 S7 < <"
                                                 << "";
        QTest::newRow("and put back") << ""
                                      << "S5 S7 < < > >"
                                      << "S5 S7";
        QTest::newRow("one taken back") << "T20"
                                        << "S5 S7 <"
                                        << "S5";
    }
    void undoBackToARestoredPosition()
    {
        QFETCH(QString, before);
        QFETCH(QString, steps);
        QFETCH(QString, remaining);
        // Player 2 to throw on 301 with one dart of the turn thrown, player 1
        // on 121.
        Table played;
        played.steps(kTo121 + " S20");
        const Match position = played.game.match();

        Table table;
        table.steps(before);
        table.game.restore(position);
        table.steps(steps);
        Table want;
        want.steps(before);
        want.game.restore(position);
        want.steps(remaining);
        const QString diff = difference(table, want);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(table.game.match(), want.game.match());
    }

    // Undo and Redo show no dialog, so the players' last replies stand.
    void repliesKeptThroughUndoAndRedo()
    {
        Table table;
        // Leaves four steps to take back at the end: the winning S1, S5, the New Game and the
        // second S5. The win was answered Yes, which is the reply expected further down.
        table.steps(kWin + " S5 new S5");
        table.dialogs.replies.enqueue(Reply::No);
        // The declined New Game is no step, so the four undos below reach exactly back over the
        // winning dart and the four redos return.
        table.game.newGame(); // answered No
        QCOMPARE(table.game.state().QuitReply, Reply::No);
        table.steps("< < < < > > > >");
        QCOMPARE(table.game.state().QuitReply, Reply::No);
        QCOMPARE(table.game.state().PlayAgainReply, Reply::Yes);
        // The count is the same as before the undos and redos, although they crossed both the win
        // and the New Game.
        QCOMPARE(table.dialogs.calls.size(), 4); // win, play again, two New Games
    }

    // Thousands of darts, undos, redos, New Games and renamings in a seeded
    // order; after every step the game must equal a fresh game on which
    // only the remaining steps were entered, one by one. Renamings are never
    // taken back; each stays where it came among the others, so that every
    // game of the fresh one is played under the same names.
    void randomSteps()
    {
        QRandomGenerator random(20261220);
        Table table;
        QStringList done;    // the steps that remain, oldest first
        QStringList undone;  // what Redo would put back, latest last
        QStringList history; // the steps that remain and the renamings, in order
        auto want = std::make_unique<Replay>(QString(), QString());
        int wins = 0, busts = 0, undoneWins = 0, undoneNewGames = 0;

        for (int i = 0; i < 2500; ++i) {
            const int roll = int(random.bounded(100));
            QString token;
            if (roll < 40) {
                // Aim at the finish now and then, so games are won often.
                const GameState& state = want->game.state();
                const int need =
                    want->board.score[state.CurrentPlayer].trimmed().toInt() - state.TurnScore;
                if (random.bounded(3) == 0 && need <= 20)
                    token = QStringLiteral("S%1").arg(need);
                else if (random.bounded(3) == 0 && need <= 40 && need % 2 == 0)
                    token = QStringLiteral("D%1").arg(need / 2);
                else if (const int pick = int(random.bounded(63)); pick == 62)
                    token = QStringLiteral("M");
                else if (pick >= 60)
                    token = pick == 60 ? QStringLiteral("S25") : QStringLiteral("D25");
                else
                    token = QStringLiteral("%1%2").arg(QChar(u"SDT"[pick / 20])).arg(pick % 20 + 1);
            } else if (roll < 76) {
                token = QStringLiteral("<");
            } else if (roll < 95) {
                token = QStringLiteral(">");
            } else if (roll < 98) {
                token = QStringLiteral("new");
            } else {
                token = QStringLiteral("name%1=N%2").arg(random.bounded(1, 3)).arg(i);
            }

            QCOMPARE(table.game.canUndo(), !done.isEmpty());
            QCOMPARE(table.game.canRedo(), !undone.isEmpty());
            QCOMPARE(table.game.undoText(), done.isEmpty() ? QString() : stepName(done.last()));
            QCOMPARE(table.game.redoText(), undone.isEmpty() ? QString() : stepName(undone.last()));

            const qsizetype asked = table.dialogs.calls.size();
            table.step(token);
            if (token == u"<" || token == u">") {
                QCOMPARE(table.dialogs.calls.size(), asked); // no dialog
                if (token == u"<" && !done.isEmpty()) {
                    const DartJournal& before = want->game.journal();
                    undoneNewGames += done.last() == u"new";
                    undoneWins +=
                        done.last() != u"new" && before.last().darts.isEmpty() && before.size() > 1;
                    undone << done.takeLast();
                    for (qsizetype h = history.size() - 1; h >= 0; --h) {
                        if (!history[h].startsWith(u"name")) {
                            history.removeAt(h);
                            break;
                        }
                    }
                } else if (token == u">" && !undone.isEmpty()) {
                    done << undone.takeLast();
                    history << done.last();
                }
                want = std::make_unique<Replay>(QString(), history.join(u' '));
            } else {
                if (token.startsWith(u"name")) {
                    history << token;
                } else if (token != u"new" || !want->game.journal().last().darts.isEmpty()) {
                    // A dart, or leaving a game that saw darts (starting over
                    // an untouched one is no step).
                    done << token;
                    history << token;
                    undone.clear();
                }
                want->step(token);
                const QStringList shown = table.dialogs.texts().mid(asked);
                wins += shown.size() == 2;
                busts += shown == QStringList{GameText::Bust};
            }

            const QString diff = difference(table, *want);
            QVERIFY2(diff.isEmpty(),
                     qPrintable(QStringLiteral("step %1 (%2): %3").arg(i).arg(token, diff)));
        }
        // The paths that matter most were all taken, many times.
        QVERIFY2(wins >= 10 && busts >= 10 && undoneWins >= 5 && undoneNewGames >= 5,
                 qPrintable(QStringLiteral("%1 wins, %2 busts, %3 wins undone, %4 New Games undone")
                                .arg(wins)
                                .arg(busts)
                                .arg(undoneWins)
                                .arg(undoneNewGames)));
    }
};

// The board and dialogs are fakes, so a core application without a GUI is enough and the test runs
// without a display. The moc file is included below because the class with Q_OBJECT is defined in
// this source file.
QTEST_GUILESS_MAIN(TestUndo)
#include "tst_undo.moc"
