// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Cricket's rules as one plain step, on tables of darts, then whole random
// matches checked after every dart.

#include "CricketRules.h"
#include "CricketVariant.h"
#include "Match.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

Dart dart(const QString& code)
{
    const std::optional<Dart> d = Dart::fromCode(code);
    if (!d)
        qFatal("not a dart: %s", qPrintable(code));
    return *d;
}

struct Played
{
    CricketState state;
    CricketOutcome last;
};

Played play(const CricketSettings& settings, const QString& darts)
{
    Played out{CricketState::start(settings, {}), {}};
    for (const QString& code : darts.split(u' ', Qt::SkipEmptyParts)) {
        out.last = throwCricketDart(settings, out.state, dart(code));
        out.state = out.last.after;
    }
    return out;
}

// Rounds of misses, a turn for each of players.
QString misses(int rounds, int players)
{
    QStringList darts;
    for (int i = 0; i < rounds * players * 3; ++i)
        darts << QStringLiteral("M");
    return darts.join(u' ');
}

QString what(const CricketOutcome& o)
{
    if (o.matchWon)
        return QStringLiteral("match");
    if (o.setWon)
        return QStringLiteral("set");
    if (o.legWon)
        return QStringLiteral("leg");
    return o.turnOver ? QStringLiteral("turn") : QString();
}

// Each player's marks in the targets' order and points, then the thrower
// and the darts of the turn: "3000000/40 0000000/0 p2 0".
QString board(const CricketState& s)
{
    QStringList parts;
    for (const CricketPlayer& p : s.players) {
        QString marks;
        for (qint16 m : p.marks)
            marks += QString::number(m);
        parts << marks + u'/' + QString::number(p.points);
    }
    parts << QStringLiteral("p%1").arg(s.CurrentPlayer) << QString::number(s.turnDarts.size());
    return parts.join(u' ');
}

CricketSettings rules(CricketRule rule = CricketRule::Standard, qint16 players = 2,
                      qint16 roundLimit = 0)
{
    CricketSettings s;
    s.rule = rule;
    s.players = players;
    s.roundLimit = roundLimit;
    return s;
}

// Player 1 closes everything in three turns while player 2 misses; the
// bull closes with the second dart of the third turn.
const QString closeAllAgainstMisses = QStringLiteral("T20 T19 T18 M M M T17 T16 T15 M M M S25 D25");

} // namespace

Q_DECLARE_METATYPE(CricketSettings)

class TestCricket : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<CricketSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("outcome"); // of the last dart
        QTest::addColumn<QString>("after");

        const CricketSettings standard = rules();
        QTest::newRow("a dart off the targets marks nothing") << standard << "S5 T14 M"
                                                              << "turn"
                                                              << "0000000/0 0000000/0 p2 0";
        QTest::newRow("single, double and treble mark one, two, three")
            << standard << "S20 D19 T18"
            << "turn"
            << "1230000/0 0000000/0 p2 0";
        QTest::newRow("the bull marks one, the double bull two") << standard << "S25 D25"
                                                                 << ""
                                                                 << "0000003/0 0000000/0 p1 2";
        QTest::newRow("marks beyond three score within one dart") << standard << "D20 T20"
                                                                  << ""
                                                                  << "3000000/40 0000000/0 p1 2";
        QTest::newRow("a treble on a closed number scores it three times")
            << standard << "T20 T20"
            << ""
            << "3000000/60 0000000/0 p1 2";
        QTest::newRow("the bull scores 25 a mark") << standard << "D25 D25"
                                                   << ""
                                                   << "0000003/25 0000000/0 p1 2";
        QTest::newRow("a dead number scores for nobody") << standard << "T20 M M T20 M M T20"
                                                         << ""
                                                         << "3000000/0 3000000/0 p1 1";
        QTest::newRow("an opponent's closed number scores nothing for them")
            << standard << "T20 M M S20 S20 S20"
            << "turn"
            << "3000000/0 3000000/0 p1 0";
        QTest::newRow("cut-throat: the points go to the opponent with it open")
            << rules(CricketRule::CutThroat, 3) << "T20 M M T20 M M M M M T20"
            << ""
            << "3000000/0 3000000/0 0000000/60 p1 1";
        QTest::newRow("cut-throat: every opponent with it open takes them")
            << rules(CricketRule::CutThroat, 3) << "T20 T20"
            << ""
            << "3000000/0 0000000/60 0000000/60 p1 2";
        QTest::newRow("no score: extra marks count for nothing")
            << rules(CricketRule::NoScore) << "T20 T20 D25"
            << "turn"
            << "3000002/0 0000000/0 p2 0";
        QTest::newRow("closing everything wins the leg mid-turn")
            << standard << closeAllAgainstMisses << "match"
            << "3333333/0 0000000/0 p1 0";
        QTest::newRow("closed but behind, the turn goes on")
            << standard << "T20 M M T19 T19 M T19 T18 T17 M M M T16 T15 D25 M M M S25"
            << ""
            << "3333333/0 0300000/57 p1 1";
        QTest::newRow("closed and behind, the player keeps scoring and wins when level or ahead")
            << standard << "T20 M M T19 T19 M T19 T18 T17 M M M T16 T15 D25 M M M S25 T20"
            << "match"
            << "3333333/60 0300000/57 p1 0";
        QTest::newRow("equal points are enough")
            << standard << "T15 T15 S15 T20 T20 M T20 T19 T18 M M M T17 T16 D25 M M M S25"
            << "match"
            << "3333333/60 3000000/60 p1 0";
        QTest::newRow("cut-throat: closed and ahead on points, the leg goes on")
            << rules(CricketRule::CutThroat)
            << "M M M T20 T20 M T20 T19 T18 M M M T17 T16 T15 M M M S25 D25"
            << ""
            << "3333333/60 3000000/0 p1 2";
        QTest::newRow("no score: the first to close everything wins")
            << rules(CricketRule::NoScore) << "T20 T20 T20 T19 T19 T19 " + closeAllAgainstMisses
            << "match"
            << "3333333/0 0300000/0 p1 0";
        QTest::newRow("one player: closing everything wins, nothing scores")
            << rules(CricketRule::Standard, 1) << "T20 T20 T19 T18 T17 T16 T15 D25 S25"
            << "match"
            << "3333333/0 p1 0";
        QTest::newRow("eight players: player 8 hands the turn to player 1")
            << rules(CricketRule::Standard, 8) << misses(1, 8) + " S20"
            << ""
            << "1000000/0 0000000/0 0000000/0 0000000/0 0000000/0 0000000/0 0000000/0 "
               "0000000/0 p1 1";
        QTest::newRow("eight players in cut-throat: seven opponents take the points")
            << rules(CricketRule::CutThroat, 8) << "T20 S20"
            << ""
            << "3000000/0 0000000/20 0000000/20 0000000/20 0000000/20 0000000/20 "
               "0000000/20 0000000/20 p1 2";
        QTest::newRow("there is no bust: every dart stands") << standard << "T20 T20 T20 T20 M M"
                                                             << "turn"
                                                             << "3000000/120 3000000/0 p1 0";
    }
    void steps()
    {
        QFETCH(CricketSettings, settings);
        QFETCH(QString, darts);
        const Played played = play(settings, darts);
        QTEST(what(played.last), "outcome");
        QTEST(board(played.state), "after");
    }

    // The numbers chosen: 10 to 20 marks the tens, 15 to 20 does not.
    void numbers()
    {
        CricketSettings tens = rules();
        tens.numbers = CricketNumbers::TenUp;
        QCOMPARE(tens.targets(), (QList<qint16>{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 25}));
        QCOMPARE(board(play(tens, "T10 S14").state),
                 QStringLiteral("000000100030/0 000000000000/0 p1 2"));
        QCOMPARE(board(play(rules(), "T10 S14").state), QStringLiteral("0000000/0 0000000/0 p1 2"));
    }

    // Who the leg goes to once every player has closed everything it needs,
    // on positions set up by hand: the leader on points, on equal points the
    // first to have closed.
    void leader_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<QList<int>>("closedAll"); // the order of closing, 0 for open
        QTest::addColumn<int>("leader");

        const int standard = int(CricketRule::Standard);
        const int cutThroat = int(CricketRule::CutThroat);
        QTest::newRow("closed and ahead")
            << standard << QList<int>{40, 20, 0} << QList<int>{1, 0, 0} << 1;
        QTest::newRow("closed but behind")
            << standard << QList<int>{20, 40, 0} << QList<int>{1, 0, 0} << 0;
        QTest::newRow("open and ahead")
            << standard << QList<int>{40, 0, 0} << QList<int>{0, 0, 0} << 0;
        QTest::newRow("equal points: the first to close")
            << standard << QList<int>{40, 40, 10} << QList<int>{2, 1, 0} << 2;
        QTest::newRow("cut-throat: closed and fewest")
            << cutThroat << QList<int>{60, 0, 120} << QList<int>{0, 1, 0} << 2;
        QTest::newRow("cut-throat: closed but more")
            << cutThroat << QList<int>{0, 60, 120} << QList<int>{0, 1, 0} << 0;
        QTest::newRow("cut-throat: equal points: the first to close")
            << cutThroat << QList<int>{60, 60, 120} << QList<int>{1, 2, 0} << 1;
    }
    void leader()
    {
        QFETCH(int, rule);
        QFETCH(QList<int>, points);
        QFETCH(QList<int>, closedAll);
        CricketSettings settings = rules(CricketRule(rule), qint16(points.size()));
        CricketState state = CricketState::start(settings, {});
        for (int p = 0; p < points.size(); ++p) {
            state.players[p].points = points.at(p);
            state.players[p].closedAll = qint16(closedAll.at(p));
            if (closedAll.at(p) > 0)
                std::fill(state.players[p].marks.begin(), state.players[p].marks.end(), 3);
        }
        QTEST(int(cricketLeader(settings, state)), "leader");
    }

    // The round limit ends the leg after the last player's turn of the last
    // round: most points (cut-throat fewest), then most marks, then the
    // first thrower of the leg.
    void roundLimit_data()
    {
        QTest::addColumn<CricketSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("winner");

        const CricketSettings limited = rules(CricketRule::Standard, 2, 10);
        QTest::newRow("not before the last player has thrown") << limited << misses(9, 2) + " M M M"
                                                               << "turn" << 0;
        QTest::newRow("all even: the first thrower") << limited << misses(10, 2) << "match" << 1;
        CricketSettings secondFirst = limited;
        secondFirst.firstThrower = 2;
        QTest::newRow("all even: the first thrower of the leg")
            << secondFirst << misses(10, 2) << "match" << 2;
        QTest::newRow("most marks") << limited << "M M M S19 M M " + misses(9, 2) << "match" << 2;
        // Player 1 scores 60 with three marks, player 2 marks nine.
        const QString pointsAgainstMarks = "T20 T20 M T19 T18 T17 " + misses(9, 2);
        QTest::newRow("most points before most marks")
            << limited << pointsAgainstMarks << "match" << 1;
        QTest::newRow("cut-throat: fewest points before most marks")
            << rules(CricketRule::CutThroat, 2, 10) << pointsAgainstMarks << "match" << 1;
        QTest::newRow("no score: most marks")
            << rules(CricketRule::NoScore, 3, 10) << "S20 M M T20 T20 M D19 M M " + misses(9, 3)
            << "match" << 2;
        QTest::newRow("a win before the limit stands")
            << rules(CricketRule::Standard, 2, 10) << misses(3, 2) + " " + closeAllAgainstMisses
            << "match" << 1;
    }
    void roundLimit()
    {
        QFETCH(CricketSettings, settings);
        QFETCH(QString, darts);
        const Played played = play(settings, darts);
        QTEST(what(played.last), "outcome");
        QTEST(int(played.last.legWinner), "winner");
    }

    // Legs and sets as in X01: the tables start again, the first throw
    // moves on each leg, and the match ends at the sets it is played to.
    void legsAndSets()
    {
        CricketSettings settings = rules();
        settings.legsToWin = 2;
        settings.setsToWin = 2;
        CricketState state = CricketState::start(settings, {});
        // The first thrower of the leg closes everything; the other misses.
        const auto closeAll = [&] {
            CricketOutcome out;
            for (const QString& code : closeAllAgainstMisses.split(u' ', Qt::SkipEmptyParts)) {
                out = throwCricketDart(settings, state, dart(code));
                state = out.after;
            }
            return out;
        };
        CricketOutcome out = closeAll();
        QVERIFY(out.legWon && !out.setWon);
        QCOMPARE(out.legWinner, qint16(1));
        QCOMPARE(board(state), QStringLiteral("0000000/0 0000000/0 p2 0"));
        QCOMPARE(state.leg, qint16(2));
        QCOMPARE(state.player(1).legs, qint16(1));
        out = closeAll();
        QCOMPARE(out.legWinner, qint16(2));
        QVERIFY(!out.setWon);
        out = closeAll();
        QVERIFY(out.setWon && !out.matchWon);
        QCOMPARE(out.legWinner, qint16(1));
        QCOMPARE(state.player(1).sets, qint16(1));
        QCOMPARE(state.player(1).legs, qint16(0));
        QCOMPARE(state.set, qint16(2));
        QCOMPARE(state.leg, qint16(1));
        // Each set starts one place on from the set before.
        QCOMPARE(state.CurrentPlayer, qint16(2));
        closeAll();
        closeAll();
        out = closeAll();
        QVERIFY(out.setWon && !out.matchWon);
        QCOMPARE(out.legWinner, qint16(2));
        QCOMPARE(state.CurrentPlayer, qint16(1));
        closeAll();
        closeAll();
        out = closeAll();
        QVERIFY(out.matchWon);
        QCOMPARE(out.legWinner, qint16(1));
        QVERIFY(state.over);
        QCOMPARE(state.player(1).sets, qint16(2));
        // The last leg's table stays to be read.
        QCOMPARE(state.player(1).marks, QList<qint16>(7, 3));
    }

    // Whole random matches: after every dart the table holds 0 to 3 marks,
    // points came only from a number still open to whoever took them, a leg
    // has one winner, and no leg goes on that should have ended. Every game
    // in the list the darts made is still as it was made.
    void randomMatches()
    {
        QRandomGenerator random(20270105);
        const QList<Dart>& board = everyDart();
        for (int match = 0; match < 150; ++match) {
            CricketSettings settings;
            settings.rule = CricketRule(random.bounded(3));
            settings.numbers = CricketNumbers(random.bounded(2));
            settings.roundLimit = random.bounded(3) == 0 ? qint16(10 + random.bounded(6)) : 0;
            settings.players = qint16(1 + random.bounded(8));
            settings.legsToWin = qint16(1 + random.bounded(2));
            settings.setsToWin = qint16(1 + random.bounded(2));
            settings.firstThrower = qint16(1 + random.bounded(int(settings.players)));
            const QString context = QStringLiteral("match %1, rule %2, %3 players")
                                        .arg(match)
                                        .arg(int(settings.rule))
                                        .arg(settings.players);

            QList<std::shared_ptr<const VariantGame>> games{
                CricketGame::start(valuesOf(cricketOptions(), settings), {})};
            QList<Dart> darts;
            const QList<qint16> targets = settings.targets();
            while (!games.last()->progress().over) {
                QVERIFY2(darts.size() < 20000, qPrintable(context));
                // Mostly the targets, so that legs end by closing too.
                Dart next = Dart::missed();
                if (random.bounded(5) > 0) {
                    const qint16 target = targets.at(random.bounded(int(targets.size())));
                    const DartButton kind = DartButton(random.bounded(target == 25 ? 2 : 3));
                    next = *Dart::hit(kind, target);
                } else if (random.bounded(2) == 0) {
                    next = board.at(random.bounded(int(board.size())));
                }
                const auto* before = static_cast<const CricketGame*>(games.last().get());
                const VariantStep step = before->throwDart(next);
                const auto* after = static_cast<const CricketGame*>(step.after.get());
                checkDart(settings, before->state(), *after->lastOutcome(), context);
                if (QTest::currentTestFailed())
                    return;
                darts.append(next);
                games.append(step.after);
            }

            // One winner of the match, at its sets.
            const CricketState& end = static_cast<const CricketGame*>(games.last().get())->state();
            int winners = 0;
            for (const CricketPlayer& p : end.players)
                winners += p.sets == settings.setsToWin ? 1 : 0;
            QVERIFY2(winners == 1, qPrintable(context));

            // Every game kept, from the end back to the start, is still what
            // a fresh replay of its darts makes: what Undo goes back to.
            QList<CricketState> replay{CricketState::start(settings, {})};
            for (const Dart& d : darts)
                replay.append(throwCricketDart(settings, replay.last(), d).after);
            for (qsizetype back = darts.size(); back >= 0; --back) {
                QVERIFY2(static_cast<const CricketGame*>(games.at(back).get())->state() ==
                             replay.at(back),
                         qPrintable(context));
            }
        }
    }

private:
    static void checkDart(const CricketSettings& settings, const CricketState& before,
                          const CricketOutcome& out, const QString& context)
    {
        const CricketState& after = out.after;
        QVERIFY2(out.dartInTurn >= 1 && out.dartInTurn <= 3, qPrintable(context));
        QVERIFY2(out.turnOver || out.dartInTurn < 3, qPrintable(context));
        const QList<qint16> targets = settings.targets();
        for (const CricketPlayer& p : after.players) {
            for (qint16 m : p.marks)
                QVERIFY2(m >= 0 && m <= 3, qPrintable(context));
        }

        if (out.legWon) {
            QVERIFY2(out.legWinner >= 1 && out.legWinner <= settings.players, qPrintable(context));
            int raised = 0;
            for (qint16 p = 1; p <= settings.players; ++p) {
                const bool won = after.player(p).legs > before.player(p).legs ||
                                 after.player(p).sets > before.player(p).sets;
                raised += won ? 1 : 0;
                QVERIFY2(won == (p == out.legWinner), qPrintable(context));
            }
            QVERIFY2(raised == 1, qPrintable(context));
            // The table as the dart left it: the dart's marks on it, and
            // the winner with everything closed unless the round limit
            // decided.
            QVERIFY2(out.legEnd, qPrintable(context));
            const CricketPlayer& winner = out.legEnd->player(out.legWinner);
            for (int t = 0; t < targets.size(); ++t) {
                const int had = before.player(out.thrower).marks.at(t);
                const int added = t == out.target ? out.closingMarks : 0;
                QVERIFY2(out.legEnd->player(out.thrower).marks.at(t) == had + added,
                         qPrintable(context));
                QVERIFY2(out.byRoundLimit || winner.marks.at(t) == 3, qPrintable(context));
            }
            return;
        }
        QVERIFY2(!out.legEnd, qPrintable(context));

        for (qint16 p = 1; p <= settings.players; ++p) {
            const int gained = after.player(p).points - before.player(p).points;
            QVERIFY2(gained >= 0, qPrintable(context));
            if (gained == 0)
                continue;
            // Only a number someone still had open scores.
            QVERIFY2(out.target >= 0 && !isDead(before, out.target), qPrintable(context));
            QVERIFY2(settings.rule != CricketRule::NoScore, qPrintable(context));
            QVERIFY2(gained % targets.at(out.target) == 0, qPrintable(context));
            QVERIFY2(after.player(out.thrower).marks.at(out.target) == 3, qPrintable(context));
            if (settings.rule == CricketRule::Standard)
                QVERIFY2(p == out.thrower, qPrintable(context));
            else
                QVERIFY2(p != out.thrower && before.player(p).marks.at(out.target) < 3,
                         qPrintable(context));
        }

        // Nobody who has closed everything and leads on points is left
        // playing on.
        for (qint16 p = 1; p <= settings.players; ++p) {
            const CricketPlayer& player = after.player(p);
            if (!std::all_of(player.marks.cbegin(), player.marks.cend(),
                             [](qint16 m) { return m == 3; }))
                continue;
            bool leads = true;
            for (const CricketPlayer& other : after.players) {
                leads = leads &&
                        (settings.rule == CricketRule::CutThroat ? player.points <= other.points
                                                                 : player.points >= other.points);
            }
            QVERIFY2(!leads, qPrintable(context));
        }
    }
};

QTEST_GUILESS_MAIN(TestCricket)
#include "tst_cricket.moc"
