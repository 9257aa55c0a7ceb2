// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The figures the room follows, read from the journal of a game played
// dart by dart: each player's averages of the leg and of the match, the
// leg's darts and the last turn, kept until the player throws again.

#include "GameOnFakeBoard.h"
#include "LiveFigures.h"

#include <QTest>

Q_DECLARE_METATYPE(MatchSettings)

namespace {

// "leg average, match average, darts in the leg, last turn", the last
// turn "-" for none.
QString written(const LiveFigures& f)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(f.legAverage, 0, 'f', 2)
        .arg(f.matchAverage, 0, 'f', 2)
        .arg(f.legDarts)
        .arg(f.lastTurnBust ? QStringLiteral("bust")
             : f.lastTurn   ? QString::number(*f.lastTurn)
                            : QStringLiteral("-"));
}

} // namespace

class TestLiveFigures : public QObject
{
    Q_OBJECT

private slots:
    void figures_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<int>("leg"); // of the first set; 0 for the leg in play
        QTest::addColumn<QStringList>("figures");

        const MatchSettings game;
        QTest::newRow("no dart") << game << "" << 0
                                 << QStringList{"0.00 0.00 0 -", "0.00 0.00 0 -"};
        QTest::newRow("turn in progress")
            << game << "T20 S5" << 0 << QStringList{"97.50 97.50 2 -", "0.00 0.00 0 -"};
        QTest::newRow("turn over")
            << game << "T20 T20 T20" << 0 << QStringList{"180.00 180.00 3 180", "0.00 0.00 0 -"};
        QTest::newRow("last turn kept while another throws")
            << game << "T20 T20 T20 S1" << 0 << QStringList{"180.00 180.00 3 180", "3.00 3.00 1 -"};
        QTest::newRow("and gone once its player throws again")
            << game << "T20 T20 T20 S1 S1 S1 S5" << 0
            << QStringList{"138.75 138.75 4 -", "3.00 3.00 3 3"};

        MatchSettings legs;
        legs.startScore = 40;
        legs.legsToWin = 2;
        legs.finishRule = FinishRule::Double;
        QTest::newRow("bust: its darts thrown for nothing")
            << legs << "S20 S20" << 0 << QStringList{"0.00 0.00 2 bust", "0.00 0.00 0 -"};
        QTest::newRow("bust, then a scoring turn")
            << legs << "S20 S20 S1 S1 S1 S10 D5" << 0
            << QStringList{"15.00 15.00 4 -", "3.00 3.00 3 3"};
        QTest::newRow("the leg just won")
            << legs << "S20 D10" << 1 << QStringList{"60.00 60.00 2 40", "0.00 0.00 0 -"};
        // The next leg's first thrower is the second player.
        QTest::newRow("the next leg starts again, the match goes on")
            << legs << "S20 D10 S5" << 0 << QStringList{"0.00 60.00 0 40", "15.00 15.00 1 -"};
        QTest::newRow("a leg before, asked for")
            << legs << "S20 D10 S5" << 1 << QStringList{"60.00 60.00 2 40", "0.00 15.00 0 -"};
    }
    void figures()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, darts);
        QFETCH(int, leg);
        QFETCH(QStringList, figures);
        GameOnFakeBoard g;
        QVERIFY(g.game.newMatch(settings));
        g.throwDarts(darts);
        const Match& match = g.game.match();
        const QList<LiveFigures> got =
            liveFigures(g.game.journal().last(), static_cast<qint16>(match.players.size()),
                        leg == 0 ? match.set : qint16(1), leg == 0 ? match.leg : qint16(leg));
        QStringList shown;
        for (const LiveFigures& f : got)
            shown << written(f);
        QCOMPARE(shown, figures);
    }
};

QTEST_MAIN(TestLiveFigures)
#include "tst_livefigures.moc"
