// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// A game of another variant than X01 played through Game: the journal
// keeps the variant, the board and the messages follow its step, and Undo,
// Redo, renaming and resume are judged against a fresh game on which only
// the darts that remain are entered.

#include "CricketVariant.h"
#include "GameOnFakeBoard.h"
#include "VariantRegistry.h"
#include "X01Variant.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

VariantValues cricketValues(qint16 legsToWin = 1, qint16 players = 2)
{
    return {{QStringLiteral("legsToWin"), legsToWin}, {QStringLiteral("players"), players}};
}

struct CricketTable : GameOnFakeBoard
{
    explicit CricketTable(const VariantValues& values = cricketValues(),
                          const QStringList& names = {QStringLiteral("Anna"),
                                                      QStringLiteral("Bob")})
    {
        game.newMatch(cricketVariant(), values, names);
        dialogs.calls.clear();
    }

    void steps(const QString& tokens)
    {
        for (const QString& token : tokens.split(u' ', Qt::SkipEmptyParts)) {
            if (token == u"<")
                game.undo();
            else if (token == u">")
                game.redo();
            else
                throwDart(token);
        }
    }

    const CricketState& state() const
    {
        const auto* cricket = dynamic_cast<const CricketGame*>(game.variantGame());
        Q_ASSERT(cricket);
        return cricket->state();
    }

    QStringList messages() const
    {
        QStringList out;
        for (const ScriptedDialogs::Call& call : dialogs.calls)
            out << call.text;
        return out;
    }
};

// Player 1 closes every target in eight darts while player 2 misses: the
// eighth dart wins the leg in the middle of the turn, on equal points.
const QString closeAll = QStringLiteral("T20 T19 T18 M M M T17 T16 T15 M M M D25 S25");

// The board as the players see it, and what the game holds.
void compareTables(const CricketTable& got, const CricketTable& want)
{
    QCOMPARE(got.game.journal(), want.game.journal());
    QCOMPARE(got.state(), want.state());
    for (int p = 1; p <= 2; ++p) {
        QCOMPARE(got.board.score[p], want.board.score[p]);
        QCOMPARE(got.board.playerText[p], want.board.playerText[p]);
        QCOMPARE(got.board.scoreFramed[p], want.board.scoreFramed[p]);
        QCOMPARE(got.board.playerFramed[p], want.board.playerFramed[p]);
    }
    QCOMPARE(got.board.tempScore, want.board.tempScore);
    QCOMPARE(got.board.matchScore, want.board.matchScore);
    QCOMPARE(got.board.variantGame != nullptr, true);
}

} // namespace

class TestVariantGame : public QObject
{
    Q_OBJECT

private slots:
    void journalKeepsTheVariant()
    {
        CricketTable table;
        table.steps(QStringLiteral("T20 S5"));
        const GameRecord& game = table.game.journal().last();
        QCOMPARE(game.variant, QStringLiteral("cricket"));
        QCOMPARE(game.values.value(QStringLiteral("players")), qint16(2));
        QVERIFY(!isX01(game));
        QCOMPARE(&table.game.variant(), &cricketVariant());
        // The second dart marks nothing, and is still a dart of the turn.
        QCOMPARE(game.darts.size(), 2);
        QCOMPARE(game.darts.at(1).dartInTurn, qint16(2));
        QCOMPARE(table.state().player(1).marks.first(), qint16(3));

        // A match of X01 afterwards is one again, with nothing of Cricket.
        table.game.newMatch(x01Variant(), x01Values(MatchSettings()), {});
        QVERIFY(isX01(table.game.journal().last()));
        QVERIFY(table.game.journal().last().values.isEmpty());
        QCOMPARE(table.game.variantGame(), nullptr);
        QCOMPARE(table.board.variantGame, nullptr);
        QCOMPARE(table.board.score[1], QStringLiteral("301"));
        QCOMPARE(table.game.journal().at(table.game.journal().size() - 2).end,
                 GameRecord::End::Abandoned);
    }

    void boardFollowsTheDarts()
    {
        CricketTable table;
        QCOMPARE(table.board.score[1], QStringLiteral("0"));
        QCOMPARE(table.board.playerText[1], QStringLiteral("Anna"));
        QVERIFY(table.board.playerFramed[1]);
        QVERIFY(table.board.variantGame);
        // Two marks on 20, then a treble closes it and scores 40 at once.
        table.steps(QStringLiteral("D20 T20"));
        QCOMPARE(table.board.score[1], QStringLiteral("40"));
        QCOMPARE(table.board.tempScore, QStringLiteral("40"));
        QSignalSpy passed(&table.game, &Game::turnPassed);
        table.steps(QStringLiteral("M"));
        QCOMPARE(passed.size(), 1);
        QCOMPARE(passed.first().first().value<qint16>(), qint16(2));
        QVERIFY(table.board.playerFramed[2]);
        QVERIFY(!table.board.playerFramed[1]);
        QCOMPARE(table.board.tempScore, QStringLiteral("0"));
        QCOMPARE(table.game.state().CurrentPlayer, qint16(2));
        QCOMPARE(table.game.journal().last().darts.at(1).points, qint16(40));
        QCOMPARE(table.game.journal().last().darts.at(1).turnScore, qint16(40));
        QVERIFY(table.messages().isEmpty());
    }

    void legsAndTheMatchAreTold()
    {
        CricketTable table(cricketValues(2));
        QSignalSpy legs(&table.game, &Game::legWon);
        QSignalSpy won(&table.game, &Game::gameWon);
        QSignalSpy busts(&table.game, &Game::busted);
        // While the leg's message is up the board shows the leg as it ended.
        QStringList shownScores;
        table.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            shownScores << table.board.matchScore.value(1);
            shownScores << QString::number(table.state().player(1).marks.last());
        };
        table.steps(closeAll);
        QCOMPARE(legs.size(), 1);
        QCOMPARE(table.messages(),
                 QStringList{QStringLiteral("Anna wins the leg. Legs: Anna 1, Bob 0.")});
        QCOMPARE(shownScores, (QStringList{QStringLiteral("1/0"), QStringLiteral("3")}));
        // The next leg: a fresh table, Bob throwing first.
        QCOMPARE(table.state().player(1).marks.last(), qint16(0));
        QCOMPARE(table.game.state().CurrentPlayer, qint16(2));
        QVERIFY(table.board.playerFramed[2]);

        table.dialogs.whileOpen = nullptr;
        table.dialogs.replies.enqueue(Reply::No); // no other game
        table.steps(QStringLiteral("M M M") + u' ' + closeAll);
        QCOMPARE(won.size(), 1);
        QCOMPARE(won.first().first().value<qint16>(), qint16(1));
        QVERIFY(busts.isEmpty());
        QCOMPARE(table.messages().mid(1),
                 (QStringList{QStringLiteral("Anna has won the match! Legs: Anna 2, Bob 0."),
                              QStringLiteral("Would you like to play again?")}));
        QVERIFY(table.game.hasEnded());
        QCOMPARE(table.game.journal().last().end, GameRecord::End::Won);
        QVERIFY(table.game.journal().last().darts.last().win);
    }

    void oneLegNamesTheWinner()
    {
        CricketTable table;
        table.dialogs.replies.enqueue(Reply::Yes);
        table.steps(closeAll);
        QCOMPARE(table.messages(), (QStringList{QStringLiteral("Anna has won the game!"),
                                                QStringLiteral("Would you like to play again?")}));
        // Another game of the same variant and options begins.
        QCOMPARE(table.game.journal().size(), 2);
        QCOMPARE(table.game.journal().last().variant, QStringLiteral("cricket"));
        QCOMPARE(table.state().player(1).marks.first(), qint16(0));
    }

    // Random darts with Undo and Redo among them, across legs and games,
    // against a fresh game given only the darts that remain.
    void undoAndRedoAgainstAReplay()
    {
        QRandomGenerator random(31);
        const QStringList darts{QStringLiteral("T20"), QStringLiteral("T19"), QStringLiteral("D18"),
                                QStringLiteral("S17"), QStringLiteral("T16"), QStringLiteral("T15"),
                                QStringLiteral("S25"), QStringLiteral("D25"), QStringLiteral("S3"),
                                QStringLiteral("M")};
        for (int round = 0; round < 12; ++round) {
            CricketTable table(cricketValues(2));
            for (int step = 0; step < 120; ++step) {
                const quint32 pick = random.bounded(10);
                if (pick == 0)
                    table.game.undo();
                else if (pick == 1)
                    table.game.redo();
                else
                    table.throwDart(darts.at(random.bounded(darts.size())));
                if (table.game.hasEnded())
                    break;
                CricketTable want(cricketValues(2));
                for (const GameRecord& game : table.game.journal())
                    for (const DartRecord& dart : game.darts)
                        want.game.enter(dart.dart);
                compareTables(table, want);
            }
            // Undone to the start and redone to the end.
            while (table.game.canRedo())
                table.game.redo();
            const DartJournal end = table.game.journal();
            while (table.game.canUndo())
                table.game.undo();
            QCOMPARE(table.game.journal().size(), 1);
            QVERIFY(table.game.journal().last().darts.isEmpty());
            QCOMPARE(table.state(), CricketTable().state());
            while (table.game.canRedo())
                table.game.redo();
            QCOMPARE(table.game.journal(), end);
        }
    }

    // Undo goes back from a Cricket match into the X01 game before it, and
    // Redo forth again; each game to its own rules and board.
    void undoAcrossVariants()
    {
        GameOnFakeBoard table;
        table.throwDarts(QStringLiteral("T20 T20"));
        QVERIFY(table.game.newMatch(cricketVariant(), cricketValues(), {}));
        table.throwDarts(QStringLiteral("T19"));
        QVERIFY(table.board.variantGame);
        table.game.undo(); // T19
        table.game.undo(); // the New Match
        QCOMPARE(table.game.variantGame(), nullptr);
        QCOMPARE(table.board.variantGame, nullptr);
        QCOMPARE(table.board.score[1], QStringLiteral("301"));
        QCOMPARE(table.board.tempScore, QStringLiteral(" 120"));
        QCOMPARE(table.game.journal().size(), 1);
        table.game.redo();
        QVERIFY(table.game.variantGame());
        table.game.redo();
        QCOMPARE(table.board.score[1], QStringLiteral("0"));
        QCOMPARE(table.game.journal().last().darts.size(), 1);
        QCOMPARE(table.game.journal().last().darts.last().dart.code(), QStringLiteral("T19"));
    }

    // The same for a New Match of X01 to other options.
    void redoSetsUpTheNewMatchAgain()
    {
        GameOnFakeBoard table;
        table.throwDarts(QStringLiteral("T20"));
        MatchSettings longer;
        longer.startScore = 501;
        QVERIFY(table.game.newMatch(longer));
        table.game.undo();
        QCOMPARE(table.game.settings().startScore, qint16(301));
        table.game.redo();
        QCOMPARE(table.game.settings().startScore, qint16(501));
        QCOMPARE(table.board.score[1], QStringLiteral("501"));
        QCOMPARE(table.game.journal().last().settings.startScore, qint16(501));
    }

    void renameKeepsTheGame()
    {
        CricketTable table;
        table.steps(QStringLiteral("T20"));
        table.dialogs.names.enqueue(QStringLiteral("Zoë"));
        table.game.renamePlayer(2);
        QCOMPARE(table.board.playerText[2], QStringLiteral("Zoë"));
        QCOMPARE(table.state().player(2).name, QStringLiteral("Zoë"));
        table.steps(QStringLiteral("S20 < T20 M M <"));
        QCOMPARE(table.state().player(2).name, QStringLiteral("Zoë"));
        QCOMPARE(table.state().player(1).marks.first(), qint16(3));
        QCOMPARE(table.game.journal().last().names.value(1), QStringLiteral("Zoë"));
    }

    void resumeAsksAndPutsBack()
    {
        CricketTable played(cricketValues(2));
        played.steps(QStringLiteral("T20 T20 M M M M S20"));
        played.game.undo();
        CricketTable fresh;
        fresh.game.newMatch(x01Variant(), x01Values(MatchSettings()), {});
        fresh.dialogs.calls.clear();
        fresh.dialogs.replies.enqueue(Reply::Yes);
        QCOMPARE(fresh.game.offerResume(played.game.journal(), played.game.redoSteps()),
                 Game::ResumeAnswer::Resumed);
        QCOMPARE(fresh.messages(),
                 QStringList{QStringLiteral(
                     "Resume the unfinished match? Cricket: Anna: 60 points, legs 0; Bob: 0 "
                     "points, legs 0. Anna to throw.")});
        compareTables(fresh, played);
        fresh.game.redo();
        QCOMPARE(fresh.board.score[1], QStringLiteral("80"));
        QCOMPARE(fresh.game.journal().last().darts.last().dart.code(), QStringLiteral("S20"));

        // A game this build does not know is not asked about.
        DartJournal unknown = played.game.journal();
        unknown.last().variant = QStringLiteral("no such game");
        QCOMPARE(fresh.game.offerResume(unknown, {}), Game::ResumeAnswer::Unanswered);
    }
};

QTEST_GUILESS_MAIN(TestVariantGame)
#include "tst_variantgame.moc"
