// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// A visit entered as its total: the rules on tables, the game it plays,
// Undo and Redo of it whole against a replay, and the figures it counts.

#include "GameOnFakeBoard.h"
#include "Scoresheet.h"
#include "VariantRegistry.h"
#include "Visit.h"

#include <QTest>

namespace {

MatchSettings doubleOut501()
{
    MatchSettings settings;
    settings.startScore = 501;
    settings.finishRule = FinishRule::Double;
    return settings;
}

// Steps as a score sheet writes them: darts S20 or M, "v100" a visit of
// three darts with the fewest darts at a double it can have had, "v81/2/1"
// one of two darts with one at a double, "<" Undo
// and ">" Redo.
struct Table : GameOnFakeBoard
{
    explicit Table(const MatchSettings& settings = doubleOut501())
    {
        game.newMatch(settings, {QStringLiteral("Anna"), QStringLiteral("Bob")});
    }
    QString step(const QString& token)
    {
        if (token == u"<") {
            game.undo();
        } else if (token == u">") {
            game.redo();
        } else if (token.startsWith(u'v')) {
            const QStringList parts = token.mid(1).split(u'/');
            Visit visit;
            visit.total = qint16(parts.at(0).toInt());
            visit.darts = qint16(parts.value(1, QStringLiteral("3")).toInt());
            // Unsaid, the fewest darts at a double the visit can have had.
            const Match& match = game.match();
            visit.atDouble = parts.size() > 2 ? qint16(parts.at(2).toInt())
                                              : dartsAtDoubleChoices(game.settings().finishRule,
                                                                     match.thrower().remaining,
                                                                     visit.total, visit.darts)
                                                    .first();
            return game.enterVisit(visit);
        } else {
            throwDart(token);
        }
        return QString();
    }
    void steps(const QString& tokens)
    {
        for (const QString& token : tokens.split(u' ', Qt::SkipEmptyParts))
            QCOMPARE(step(token), QString());
    }
};

QList<qint16> counts(std::initializer_list<qint16> list)
{
    return QList<qint16>(list);
}

} // namespace

class TestVisit : public QObject
{
    Q_OBJECT

private slots:
    void totalsThreeDartsMake()
    {
        const QList<int> holes{163, 166, 169, 172, 173, 175, 176, 178, 179};
        for (int total = -1; total <= 181; ++total)
            QCOMPARE(visitTotalPossible(total),
                     total >= 0 && total <= 180 && !holes.contains(total));
    }

    void result_data()
    {
        QTest::addColumn<FinishRule>("rule");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("total");
        QTest::addColumn<VisitResult>("result");
        const auto D = FinishRule::Double, M = FinishRule::Master, S = FinishRule::Straight;
        QTest::newRow("scores") << D << 501 << 100 << VisitResult::Scores;
        QTest::newRow("too many") << D << 40 << 41 << VisitResult::Busts;
        QTest::newRow("one left") << D << 40 << 39 << VisitResult::Busts;
        QTest::newRow("one left master") << M << 40 << 39 << VisitResult::Busts;
        QTest::newRow("one left straight") << S << 40 << 39 << VisitResult::Scores;
        QTest::newRow("finish") << D << 40 << 40 << VisitResult::Finishes;
        QTest::newRow("170") << D << 170 << 170 << VisitResult::Finishes;
        QTest::newRow("159 no route") << D << 159 << 159 << VisitResult::Busts;
        QTest::newRow("180 double out") << D << 180 << 180 << VisitResult::Busts;
        QTest::newRow("180 master out") << M << 180 << 180 << VisitResult::Finishes;
        QTest::newRow("1 straight") << S << 1 << 1 << VisitResult::Finishes;
        QTest::newRow("nothing") << D << 32 << 0 << VisitResult::Scores;
    }
    void result()
    {
        QFETCH(FinishRule, rule);
        QFETCH(int, left);
        QFETCH(int, total);
        QTEST(visitResult(rule, left, total), "result");
    }

    void finishingCounts_data()
    {
        QTest::addColumn<FinishRule>("rule");
        QTest::addColumn<int>("left");
        QTest::addColumn<QList<qint16>>("counts");
        const auto D = FinishRule::Double, M = FinishRule::Master, S = FinishRule::Straight;
        QTest::newRow("D16") << D << 32 << counts({1, 2, 3});
        QTest::newRow("bull") << D << 50 << counts({1, 2, 3});
        QTest::newRow("odd") << D << 41 << counts({2, 3});
        QTest::newRow("100") << D << 100 << counts({2, 3});
        QTest::newRow("99") << D << 99 << counts({3});
        QTest::newRow("170") << D << 170 << counts({3});
        QTest::newRow("169") << D << 169 << counts({});
        QTest::newRow("1") << D << 1 << counts({});
        QTest::newRow("T20 master") << M << 60 << counts({1, 2, 3});
        QTest::newRow("180 master") << M << 180 << counts({3});
        QTest::newRow("1 straight") << S << 1 << counts({1, 2, 3});
        QTest::newRow("61 straight") << S << 61 << counts({2, 3});
    }
    void finishingCounts()
    {
        QFETCH(FinishRule, rule);
        QFETCH(int, left);
        QTEST(finishingDartCounts(rule, left), "counts");
    }

    void atDoubleChoices_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("darts");
        QTest::addColumn<QList<qint16>>("choices");
        QTest::newRow("one dart") << 40 << 40 << 1 << counts({1});
        // S20 first sets up D10, which is not a dart at the double.
        QTest::newRow("two at 40") << 40 << 40 << 2 << counts({1, 2});
        QTest::newRow("three at 40") << 40 << 40 << 3 << counts({1, 2, 3});
        QTest::newRow("100 in two") << 100 << 100 << 2 << counts({1});
        QTest::newRow("170") << 170 << 170 << 3 << counts({1});
        QTest::newRow("100 in three") << 100 << 100 << 3 << counts({1, 2});
        QTest::newRow("nothing from 32") << 32 << 0 << 3 << counts({3});
        QTest::newRow("60 from 100") << 100 << 60 << 3 << counts({0, 1, 2});
        QTest::newRow("no finish near") << 501 << 100 << 3 << counts({0});
        QTest::newRow("bust at once") << 10 << 180 << 3 << counts({1});
    }
    void atDoubleChoices()
    {
        QFETCH(int, left);
        QFETCH(int, total);
        QFETCH(int, darts);
        QTEST(dartsAtDoubleChoices(FinishRule::Double, left, total, darts), "choices");
    }

    // The board, the journal and the messages of visits in play.
    void scoresBustsAndWins()
    {
        Table table;
        table.steps(QStringLiteral("v100 v140"));
        QCOMPARE(table.board.score[1], QStringLiteral(" 401"));
        QCOMPARE(table.game.match().player(2).remaining, qint16(361));
        const QList<DartRecord>& darts = table.game.journal().last().darts;
        QCOMPARE(darts.size(), 6);
        for (const DartRecord& dart : darts)
            QVERIFY(dart.visit);
        QCOMPARE(darts.at(1).points, qint16(0));
        QCOMPARE(darts.at(2).points, qint16(100));
        QCOMPARE(darts.at(2).turnScore, qint16(100));
        QCOMPARE(table.game.undoText(), QStringLiteral("Visit of 140"));

        // Anna on 40 busts with 39: three darts, X01's bust message.
        table.steps(QStringLiteral("v180 v0 v180 v0"));
        QCOMPARE(table.game.match().player(1).remaining, qint16(41));
        table.steps(QStringLiteral("v1 v0"));
        QCOMPARE(table.game.match().player(1).remaining, qint16(40));
        table.dialogs.calls.clear();
        table.steps(QStringLiteral("v39"));
        QCOMPARE(table.dialogs.texts(),
                 QStringList{QStringLiteral("Anna busts: 1 cannot be finished.")});
        QCOMPARE(table.game.journal().last().darts.last().bust, true);
        QCOMPARE(table.game.journal().last().darts.last().dartInTurn, qint16(3));
        QCOMPARE(table.game.match().player(1).remaining, qint16(40));

        // A finish in two darts wins as X01's does.
        table.steps(QStringLiteral("v0"));
        table.dialogs.calls.clear();
        table.dialogs.replies.enqueue(Reply::No);
        table.steps(QStringLiteral("v40/2/2"));
        QCOMPARE(table.dialogs.texts().first(), QStringLiteral("Player  1 has won the game!"));
        QVERIFY(table.game.hasEnded());
    }

    void refused_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("visit");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("179") << ""
                             << "v179"
                             << "No three darts make 179.";
        QTest::newRow("181") << ""
                             << "v181"
                             << "A visit scores 0 to 180.";
        QTest::newRow("mid-turn") << "T20"
                                  << "v60"
                                  << "A visit is a whole turn: this turn has darts in it already.";
        QTest::newRow("too few darts") << "v180 v0 v180 v0 v100 v0"
                                       << "v41/1/1"
                                       << "41 cannot be finished in one dart.";
        QTest::newRow("at double unknown") << "v180 v0 v180 v0 v100 v0"
                                           << "v41/2/2"
                                           << "That many darts at a double do not fit this visit.";
    }
    void refused()
    {
        QFETCH(QString, before);
        QFETCH(QString, visit);
        Table table;
        table.steps(before);
        const DartJournal journal = table.game.journal();
        const Match match = table.game.match();
        QTEST(table.step(visit), "sentence");
        QCOMPARE(table.game.journal(), journal);
        QCOMPARE(table.game.match(), match);
    }

    void refusedUntilIn()
    {
        MatchSettings settings = doubleOut501();
        settings.startRule = StartRule::Double;
        Table table(settings);
        QVERIFY(table.game.canEnterVisit());
        QCOMPARE(table.step(QStringLiteral("v60")),
                 QStringLiteral("Anna is not in yet: enter the darts one by one until a double "
                                "opens the leg."));
        table.steps(QStringLiteral("D20 S20 S20 D1 M M v60"));
        QCOMPARE(table.game.match().player(1).remaining, qint16(361));
        QCOMPARE(table.game.match().player(2).remaining, qint16(499));
        QVERIFY(table.game.canEnterVisit());
        table.steps(QStringLiteral("M"));
        QVERIFY(!table.game.canEnterVisit());
    }

    void refusedInAnotherGame()
    {
        GameOnFakeBoard table;
        table.game.newMatch(*findVariant(QStringLiteral("cricket")), VariantValues(),
                            {QStringLiteral("Anna"), QStringLiteral("Bob")});
        QVERIFY(!table.game.canEnterVisit());
        QCOMPARE(table.game.enterVisit(Visit{60, 3, 0}),
                 QStringLiteral("A visit's total is entered in a game of X01 only."));
        QVERIFY(table.game.journal().last().darts.isEmpty());
    }

    // Undo takes a visit back whole, and the game is what a replay of the
    // rest makes; Redo puts it back as it was.
    void undoRedo_data()
    {
        QTest::addColumn<QString>("played");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("visit") << "v100 v60"
                               << "<"
                               << "v100";
        QTest::newRow("visit after darts") << "T20 T20 T20 v45"
                                           << "<"
                                           << "T20 T20 T20";
        QTest::newRow("darts after visit") << "v45 T20 S1"
                                           << "< <"
                                           << "v45";
        QTest::newRow("two visits") << "v45 v26 v100"
                                    << "< <"
                                    << "v45";
        QTest::newRow("bust") << "v180 v0 v180 v0 v140"
                              << "<"
                              << "v180 v0 v180 v0";
        QTest::newRow("winning visit") << "v180 v0 v180 v0 v100 v0 v41/3/1"
                                       << "<"
                                       << "v180 v0 v180 v0 v100 v0";
    }
    void undoRedo()
    {
        QFETCH(QString, played);
        QFETCH(QString, undo);
        QFETCH(QString, remaining);
        Table table;
        table.dialogs.replies.enqueue(Reply::Yes);
        table.steps(played);
        const DartJournal full = table.game.journal();
        const Match fullMatch = table.game.match();
        const int dialogs = int(table.dialogs.calls.size());
        table.steps(undo);
        Table replay;
        replay.steps(remaining);
        QCOMPARE(table.game.journal().last().darts, replay.game.journal().last().darts);
        QCOMPARE(table.game.match(), replay.game.match());
        for (int p = 1; p <= 2; ++p)
            QCOMPARE(table.board.score[p], replay.board.score[p]);
        QCOMPARE(table.board.tempScore, replay.board.tempScore);
        for (qsizetype i = 0; i < undo.count(u'<'); ++i)
            table.step(QStringLiteral(">"));
        QCOMPARE(table.dialogs.calls.size(), dialogs);
        if (full.last().end == GameRecord::End::Won) {
            QCOMPARE(table.game.journal().at(table.game.journal().size() - 2), full.last());
        } else {
            QCOMPARE(table.game.journal(), full);
            QCOMPARE(table.game.match(), fullMatch);
        }
    }

    // A run put back plays on from where its visits left it.
    void resumed()
    {
        Table table;
        table.steps(QStringLiteral("v180 v0 T20 S1 S1 v140 v100"));
        Table resumed;
        resumed.game.resume(table.game.journal(), table.game.redoSteps());
        QCOMPARE(resumed.game.match(), table.game.match());
        QCOMPARE(resumed.game.journal(), table.game.journal());
        resumed.steps(QStringLiteral("<"));
        QCOMPARE(resumed.game.match().player(2).remaining, qint16(361));
    }

    // The scoresheet's figures against a leg counted by hand: 100, 140 and
    // 180 in nine darts, then 81 in two with one at the double.
    void figures()
    {
        Table table;
        table.dialogs.replies.enqueue(Reply::No);
        table.steps(QStringLiteral("v100 v0 v140 v0 v180 v0 v81/2/1"));
        const GameRecord& game = table.game.journal().last();
        const QList<SheetTurn> turns = sheetTurns(game);
        QCOMPARE(turns.size(), 7);
        QCOMPARE(dartCodes(turns.first()), QStringLiteral("Visit"));
        QCOMPARE(turns.last().darts.size(), 2);
        QCOMPARE(turns.last().score, qint16(81));
        const PlayerStatistics anna = playerStatistics(game, 1);
        QCOMPARE(anna.darts, 11);
        QCOMPARE(anna.points, 501);
        QCOMPARE(anna.first9Darts, 9);
        QCOMPARE(anna.first9Points, 420);
        QCOMPARE(anna.dartsAtDouble, 1);
        QCOMPARE(anna.legsWon, 1);
        QCOMPARE(anna.checkoutPercentage(), 100.0);
        QCOMPARE(anna.highestCheckout, 81);
        QCOMPARE(anna.bestLeg, 11);
        QCOMPARE(anna.bestTurn, 180);
        QCOMPARE(anna.turns100to139, 1);
        QCOMPARE(anna.turns140to179, 1);
        QCOMPARE(anna.turns180, 1);
        const PlayerStatistics bob = playerStatistics(game, 2);
        QCOMPARE(bob.darts, 9);
        QCOMPARE(bob.points, 0);
        // Bob stood on 501, never on a finish.
        QCOMPARE(bob.dartsAtDouble, 0);
    }
};

QTEST_GUILESS_MAIN(TestVisit)
#include "tst_visit.moc"
