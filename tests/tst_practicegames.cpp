// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Around the Clock, Bob's 27, Shanghai and Count-Up: each game's rules as
// one plain step on tables of darts, its figures and words, whole random
// games checked after every dart, and each played through Game with Undo
// and Redo judged against a fresh game given only the darts that remain.

#include "Bobs27Figures.h"
#include "Bobs27Variant.h"
#include "ClockFigures.h"
#include "ClockVariant.h"
#include "CountUpFigures.h"
#include "CountUpVariant.h"
#include "GameOnFakeBoard.h"
#include "Match.h"
#include "ShanghaiFigures.h"
#include "ShanghaiVariant.h"
#include "VariantRegistry.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

Dart dart(const QString& code)
{
    const std::optional<Dart> d = Dart::fromCode(code);
    if (!d)
        qFatal("not a dart: %s", qPrintable(code));
    return *d;
}

QList<Dart> darts(const QString& codes)
{
    QList<Dart> out;
    for (const QString& code : codes.split(u' ', Qt::SkipEmptyParts)) {
        // "3xM" for three misses.
        const qsizetype x = code.indexOf(u'x');
        const int times = x > 0 ? code.left(x).toInt() : 1;
        for (int i = 0; i < times; ++i)
            out << dart(x > 0 ? code.mid(x + 1) : code);
    }
    return out;
}

template <typename Rules> struct Played
{
    typename Rules::State state;
    typename Rules::Outcome last;
};

// The darts from the start, through the rules' own step.
template <typename Rules>
Played<Rules> play(const typename Rules::Settings& settings, const QString& codes)
{
    Played<Rules> out{Rules::start(settings, {}), {}};
    for (const Dart& d : darts(codes)) {
        out.last = Rules::step(settings, out.state, d);
        out.state = Rules::stateAfter(out.last);
    }
    return out;
}

// What the last dart did, as the variant's step tells Game.
template <typename Rules> QString whatOf(const typename Rules::Outcome& o)
{
    const VariantStep step = Rules::facts(o);
    if (step.matchWon)
        return QStringLiteral("won by %1").arg(step.legWinner);
    return step.turnOver ? QStringLiteral("turn") : QString();
}

ClockSettings aroundTheClock(ClockHits hits = ClockHits::Any, bool skip = false, qint16 players = 1)
{
    ClockSettings s;
    s.hits = hits;
    s.skip = skip;
    s.players = players;
    return s;
}

// Each player's target, then the thrower: "7 1 p2".
QString clockBoard(const ClockState& s)
{
    QStringList parts;
    for (qint16 p = 1; p <= s.players.size(); ++p)
        parts << ClockVariantRules::scoreText({}, s, p);
    parts << QStringLiteral("p%1").arg(s.CurrentPlayer);
    return parts.join(u' ');
}

// The singles from 1 up to the number, a dart each.
QString singlesTo(int last)
{
    QStringList out;
    for (int n = 1; n <= last; ++n)
        out << QStringLiteral("S%1").arg(n);
    return out.join(u' ');
}

// Each player's score, with "/out" or "/done", or the double aimed at.
QString bobsBoard(const Bobs27State& s)
{
    QStringList parts;
    for (const Bobs27Player& p : s.players)
        parts << QStringLiteral("%1/%2").arg(p.score).arg(p.out ? QStringLiteral("out")
                                                          : p.finished()
                                                              ? QStringLiteral("done")
                                                              : QString::number(p.round));
    parts << QStringLiteral("p%1").arg(s.CurrentPlayer);
    return parts.join(u' ');
}

Bobs27Settings bobs(qint16 players = 1)
{
    Bobs27Settings s;
    s.players = players;
    return s;
}

// The hits on every double from 1 to 21, one a turn, with two misses.
QString oneHitEachRound(int from = 1, int to = 21)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << (n == 21 ? QStringLiteral("D25") : QStringLiteral("D%1").arg(n))
            << QStringLiteral("M M");
    return out.join(u' ');
}

ShanghaiSettings shanghai(qint16 rounds = 7, qint16 players = 2)
{
    ShanghaiSettings s;
    s.rounds = rounds;
    s.players = players;
    return s;
}

template <typename State> QString pointsBoard(const State& s)
{
    QStringList parts;
    for (const auto& p : s.players)
        parts << QString::number(p.points);
    parts << QStringLiteral("p%1").arg(s.CurrentPlayer);
    return parts.join(u' ');
}

CountUpSettings countUp(qint16 rounds = 8, qint16 players = 1)
{
    CountUpSettings s;
    s.rounds = rounds;
    s.players = players;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(ClockSettings)
Q_DECLARE_METATYPE(Bobs27Settings)
Q_DECLARE_METATYPE(ShanghaiSettings)
Q_DECLARE_METATYPE(CountUpSettings)

class TestPracticeGames : public QObject
{
    Q_OBJECT

private slots:
    void registry()
    {
        const QStringList want{QStringLiteral("clock"), QStringLiteral("bobs27"),
                               QStringLiteral("shanghai"), QStringLiteral("countup")};
        QStringList ids;
        for (const GameVariant* variant : gameVariants())
            ids << QLatin1String(variant->id);
        // In the order, after Cricket; others may stand between.
        qsizetype at = ids.indexOf(QStringLiteral("cricket"));
        for (const QString& id : want) {
            const qsizetype found = ids.indexOf(id);
            QVERIFY2(found > at, qPrintable(id));
            at = found;
        }
        QCOMPARE(findVariant(u"clock")->displayName(), QStringLiteral("Around the Clock"));
        QCOMPARE(findVariant(u"countup")->displayName(), QStringLiteral("Count-Up"));
    }

    void clockRules_data()
    {
        QTest::addColumn<ClockSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("outcome"); // of the last dart
        QTest::addColumn<QString>("after");

        QTest::newRow("any hit on the target moves on one") << aroundTheClock() << "S1 D2 T3"
                                                            << "turn"
                                                            << "4 p1";
        QTest::newRow("another number is no hit") << aroundTheClock() << "S2 T20 M"
                                                  << "turn"
                                                  << "1 p1";
        QTest::newRow("the turn passes after three darts")
            << aroundTheClock(ClockHits::Any, false, 2) << "S1 S2 S3"
            << "turn"
            << "4 1 p2";
        QTest::newRow("player 8 hands on to player 1")
            << aroundTheClock(ClockHits::Any, false, 8) << "24xM S1"
            << ""
            << "2 1 1 1 1 1 1 1 p1";
        QTest::newRow("doubles only: a single or treble is no hit")
            << aroundTheClock(ClockHits::Doubles) << "S1 T1 D1"
            << "turn"
            << "2 p1";
        QTest::newRow("trebles only: a single or double is no hit")
            << aroundTheClock(ClockHits::Trebles) << "S1 D1 T1"
            << "turn"
            << "2 p1";
        QTest::newRow("after 20 comes the bull") << aroundTheClock() << singlesTo(20) << ""
                                                 << "Bull p1";
        QTest::newRow("the bull wins at once, mid-turn")
            << aroundTheClock() << singlesTo(20) + " S25"
            << "won by 1"
            << "Done p1";
        QTest::newRow("the double bull wins too") << aroundTheClock() << singlesTo(20) + " M D25"
                                                  << "won by 1"
                                                  << "Done p1";
        QTest::newRow("doubles only: the bull takes the double bull")
            << aroundTheClock(ClockHits::Doubles)
            << "D1 D2 D3 D4 D5 D6 D7 D8 D9 D10 D11 D12 D13 D14 D15 "
               "D16 D17 D18 D19 D20 S25 D25"
            << "won by 1"
            << "Done p1";
        QTest::newRow("trebles only: the bull, which has none, takes its double")
            << aroundTheClock(ClockHits::Trebles)
            << "T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 T11 T12 T13 T14 T15 "
               "T16 T17 T18 T19 T20 S25 D25"
            << "won by 1"
            << "Done p1";
        QTest::newRow("without skip a treble moves on one") << aroundTheClock() << "T1 T2"
                                                            << ""
                                                            << "3 p1";
        QTest::newRow("skip: a double moves on two, a treble three")
            << aroundTheClock(ClockHits::Any, true) << "D1 T3 S6"
            << "turn"
            << "7 p1";
        QTest::newRow("skip: past 20 lands on the bull")
            << aroundTheClock(ClockHits::Any, true) << "T1 T4 T7 T10 T13 T16 T19"
            << ""
            << "Bull p1";
        QTest::newRow("skip: on the bull a hit wins")
            << aroundTheClock(ClockHits::Any, true) << "T1 T4 T7 T10 T13 T16 T19 D25"
            << "won by 1"
            << "Done p1";
        QTest::newRow("the first to the bull wins; the others throw no more")
            << aroundTheClock(ClockHits::Any, false, 2)
            << "S1 S2 S3 M M M S4 S5 S6 M M M S7 S8 S9 M M M S10 S11 S12 M M M S13 S14 S15 M M M "
               "S16 S17 S18 M M M S19 S20 S25"
            << "won by 1"
            << "Done 1 p1";
    }
    void clockRules()
    {
        QFETCH(ClockSettings, settings);
        QFETCH(QString, darts);
        const auto played = play<ClockVariantRules>(settings, darts);
        QTEST(whatOf<ClockVariantRules>(played.last), "outcome");
        QTEST(clockBoard(played.state), "after");
    }

    void bobs27Rules_data()
    {
        QTest::addColumn<Bobs27Settings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("after");

        QTest::newRow("a hit on D1 adds 2") << bobs() << "D1 M M"
                                            << "turn"
                                            << "29/2 p1";
        QTest::newRow("three hits add three times") << bobs() << "D1 D1 D1"
                                                    << "turn"
                                                    << "33/2 p1";
        QTest::newRow("only the round's double is a hit") << bobs() << "S1 T1 D2"
                                                          << "turn"
                                                          << "25/2 p1";
        QTest::newRow("a turn without a hit takes the double off, at its end")
            << bobs() << "D1 M M M M"
            << ""
            << "29/2 p1";
        QTest::newRow("the double bull's round is worth 50")
            << bobs() << oneHitEachRound(1, 20) + " D25 D25 M"
            << "won by 1"
            << "547/done p1";
        // The score stays odd, so it never lands on 0 itself.
        QTest::newRow("below 0 is out") << bobs() << "3xM 3xM 3xM 3xM 3xM"
                                        << "won by 1"
                                        << "-3/out p1";
        QTest::newRow("players take turns at the same double") << bobs(2) << "D1 M M M M M"
                                                               << "turn"
                                                               << "29/2 25/2 p1";
        QTest::newRow("an out player throws no more")
            << bobs(2) << "D1 M M 3xM D2 M M 3xM D3 M M 3xM D4 M M 3xM D5 M M 3xM S6"
            << ""
            << "57/6 -3/out p1";
        QTest::newRow("the game ends when nobody is left: the higher finisher wins")
            << bobs(2) <<
            [] {
                QStringList turns;
                for (int n = 1; n <= 21; ++n) {
                    const QString d =
                        n == 21 ? QStringLiteral("D25") : QStringLiteral("D%1").arg(n);
                    turns << d + " M M" << d + " " + d + " M";
                }
                return turns.join(u' ');
            }()
            << "won by 2"
            << "497/done 967/done p2";
    }
    void bobs27Rules()
    {
        QFETCH(Bobs27Settings, settings);
        QFETCH(QString, darts);
        const auto played = play<Bobs27VariantRules>(settings, darts);
        QTEST(whatOf<Bobs27VariantRules>(played.last), "outcome");
        QTEST(bobsBoard(played.state), "after");
    }

    // Who wins Bob's 27, on positions set up by hand.
    void bobs27Ranking_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QList<int>>("rounds"); // 22 finished
        QTest::addColumn<QList<int>>("out");
        QTest::addColumn<int>("winner");
        QTest::newRow("the highest finisher")
            << QList<int>{300, 500, 400} << QList<int>{22, 22, 22} << QList<int>{0, 0, 0} << 2;
        QTest::newRow("a finisher on little beats anyone out")
            << QList<int>{-5, 3, 0} << QList<int>{21, 22, 21} << QList<int>{1, 0, 1} << 2;
        QTest::newRow("all out: the furthest double")
            << QList<int>{-5, -40, 0} << QList<int>{4, 20, 9} << QList<int>{1, 1, 1} << 2;
        QTest::newRow("all out at one double: the higher score")
            << QList<int>{-5, 0, -1} << QList<int>{4, 4, 4} << QList<int>{1, 1, 1} << 2;
        QTest::newRow("equal: the first in the throwing order")
            << QList<int>{400, 500, 500} << QList<int>{22, 22, 22} << QList<int>{0, 0, 0} << 2;
    }
    void bobs27Ranking()
    {
        QFETCH(QList<int>, scores);
        QFETCH(QList<int>, rounds);
        QFETCH(QList<int>, out);
        Bobs27State state = Bobs27State::start(bobs(qint16(scores.size())), {});
        for (int p = 0; p < scores.size(); ++p) {
            state.players[p].score = scores.at(p);
            state.players[p].round = qint16(rounds.at(p));
            state.players[p].out = out.at(p) != 0;
        }
        QTEST(int(::bobs27Winner(state)), "winner");
        // With player 3 throwing first, of equal ones player 3 comes first.
        state.firstThrower = 3;
        if (QByteArray(QTest::currentDataTag()).startsWith("equal"))
            QCOMPARE(::bobs27Winner(state), qint16(3));
    }

    void shanghaiRules_data()
    {
        QTest::addColumn<ShanghaiSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("after");

        QTest::newRow("round 1 scores the 1 alone") << shanghai() << "S1 T1 S20"
                                                    << "turn"
                                                    << "4 0 p2";
        QTest::newRow("round 2 scores 2, 4 and 6") << shanghai() << "3xM 3xM S2 D2 S2"
                                                   << "turn"
                                                   << "8 0 p2";
        QTest::newRow("a single, double and treble of the number win at once")
            << shanghai() << "3xM 3xM T2 S2 D2"
            << "won by 1"
            << "12 0 p1";
        QTest::newRow("not in round 1's number: no Shanghai") << shanghai() << "3xM 3xM T1 S1 D1"
                                                              << "turn"
                                                              << "0 0 p2";
        QTest::newRow("two of a kind is no Shanghai") << shanghai() << "T1 T1 S1"
                                                      << "turn"
                                                      << "7 0 p2";
        QTest::newRow("the most points after the last round")
            << shanghai(2) << "S1 M M D1 M M S2 M M D2 M M"
            << "won by 2"
            << "3 6 p2";
        QTest::newRow("equal points: the first in the throwing order")
            << shanghai(2) << "S1 M M S1 M M S2 M M S2 M M"
            << "won by 1"
            << "3 3 p2";
        ShanghaiSettings secondFirst = shanghai(1);
        secondFirst.firstThrower = 2;
        QTest::newRow("equal points: the first thrower, whoever that is")
            << secondFirst << "S1 M M S1 M M"
            << "won by 2"
            << "1 1 p1";
        QTest::newRow("one round alone") << shanghai(1, 1) << "T1 M M"
                                         << "won by 1"
                                         << "3 p1";
        QTest::newRow("twenty rounds: round 20 scores the 20") << shanghai(20, 1) << "57xM T20 M M"
                                                               << "won by 1"
                                                               << "60 p1";
    }
    void shanghaiRules()
    {
        QFETCH(ShanghaiSettings, settings);
        QFETCH(QString, darts);
        const auto played = play<ShanghaiVariantRules>(settings, darts);
        QTEST(whatOf<ShanghaiVariantRules>(played.last), "outcome");
        QTEST(pointsBoard(played.state), "after");
    }

    void countUpRules_data()
    {
        QTest::addColumn<CountUpSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("after");

        QTest::newRow("every dart scores its value") << countUp() << "T20 D25 S1"
                                                     << "turn"
                                                     << "111 p1";
        QTest::newRow("eight rounds by default") << countUp() << "21xM T20 T20 T20"
                                                 << "won by 1"
                                                 << "180 p1";
        QTest::newRow("not before the last round") << countUp() << "21xM T20 T20"
                                                   << ""
                                                   << "120 p1";
        QTest::newRow("the most points win") << countUp(1, 3) << "S1 M M S20 M M S5 M M"
                                             << "won by 2"
                                             << "1 20 5 p3";
        QTest::newRow("equal points: the first in the throwing order")
            << countUp(1, 3) << "S1 M M S20 M M D10 M M"
            << "won by 2"
            << "1 20 20 p3";
        QTest::newRow("99 rounds") << countUp(99, 1) << "294xM S25 M M"
                                   << "won by 1"
                                   << "25 p1";
    }
    void countUpRules()
    {
        QFETCH(CountUpSettings, settings);
        QFETCH(QString, darts);
        const auto played = play<CountUpVariantRules>(settings, darts);
        QTEST(whatOf<CountUpVariantRules>(played.last), "outcome");
        QTEST(pointsBoard(played.state), "after");
    }

    // Options read from the saved values, each checked against its range.
    void options()
    {
        QCOMPARE(clockSettings({}), ClockSettings());
        QCOMPARE(
            clockSettings({{QStringLiteral("clockHits"), 2}, {QStringLiteral("clockSkip"), 1}}),
            aroundTheClock(ClockHits::Trebles, true));
        QCOMPARE(clockSettings({{QStringLiteral("clockHits"), 3}}).hits, ClockHits::Any);
        QCOMPARE(shanghaiSettings({}).rounds, qint16(7));
        QCOMPARE(shanghaiSettings({{QStringLiteral("shanghaiRounds"), 20}}).rounds, qint16(20));
        QCOMPARE(shanghaiSettings({{QStringLiteral("shanghaiRounds"), 21}}).rounds, qint16(7));
        QCOMPARE(countUpSettings({}).rounds, qint16(8));
        QCOMPARE(countUpSettings({{QStringLiteral("countUpRounds"), 99}}).rounds, qint16(99));
        QCOMPARE(countUpSettings({{QStringLiteral("countUpRounds"), 0}}).rounds, qint16(8));
        QCOMPARE(bobs27Settings({{QStringLiteral("players"), 9}}).players, qint16(1));
        // A first thrower without a place goes back to player 1.
        QCOMPARE(
            bobs27Settings({{QStringLiteral("players"), 2}, {QStringLiteral("firstThrower"), 3}})
                .firstThrower,
            qint16(1));
        QCOMPARE(
            countUpSettings({{QStringLiteral("players"), 3}, {QStringLiteral("firstThrower"), 3}})
                .firstThrower,
            qint16(3));
    }

    // Figures against tables counted by hand.
    void figures()
    {
        // Skipping: D1 moves to 3, M, S3 to 4; then nothing for three.
        const QList<ClockFigures> c =
            clockFigures(aroundTheClock(ClockHits::Any, true), darts("D1 M S3 M S5 M"));
        QCOMPARE(c.first().darts, 6);
        QCOMPARE(c.first().reached, 3);
        QCOMPARE(c.first().dartsAt.mid(0, 5), (QList<int>{1, 0, 2, 3, 0}));
        QCOMPARE(c.first().dartsPerTarget(), 2.0);
        QVERIFY(!c.first().finished);
        QVERIFY(clockFigures(aroundTheClock(), darts(singlesTo(20) + " S25")).first().finished);

        const QList<Bobs27Figures> b = bobs27Figures(bobs(2), darts("D1 D1 M 3xM D2 M M"));
        QCOMPARE(b.at(0).score, 35);
        QCOMPARE(b.at(0).hits.mid(0, 2), (QList<int>{2, 1}));
        QCOMPARE(b.at(0).reached, 3);
        QCOMPARE(b.at(1).score, 25);
        QCOMPARE(b.at(1).totalHits(), 0);
        QCOMPARE(b.at(1).reached, 2);
        const QList<Bobs27Figures> out = bobs27Figures(bobs(), darts("3xM 3xM 3xM 3xM 3xM"));
        QVERIFY(out.first().out && !out.first().finished());
        QCOMPARE(out.first().reached, 5);

        const QList<ShanghaiFigures> s =
            shanghaiFigures(shanghai(), darts("S1 T1 S2 3xM S2 D2 T2"));
        QCOMPARE(s.at(0).points, 4 + 12);
        QCOMPARE(s.at(0).hits, 5);
        QVERIFY(s.at(0).shanghai);
        QCOMPARE(s.at(0).perRound(), 8.0);

        const QList<CountUpFigures> u = countUpFigures(countUp(2, 2), darts("T20 T20 M S1 S2 S3"));
        QCOMPARE(u.at(0).average(), 120.0);
        QCOMPARE(u.at(1).average(), 6.0);
        QCOMPARE(u.at(1).darts, 3);
    }

    // What the screen reader hears of the last dart, what the caller says
    // and the board read out, through each variant's game.
    void words_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<VariantValues>("values");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("reading");

        const VariantValues two{{QStringLiteral("players"), 2}};
        const VariantValues skip{{QStringLiteral("clockSkip"), 1}};
        QTest::newRow("clock: skip") << "clock" << skip << "S1 S2 S3 S4 S5 S6 D7"
                                     << "Double 7: on to 9"
                                     << ""
                                     << "Anna to throw, round 3. Anna: on 9.";
        QTest::newRow("clock: no hit") << "clock" << two << "S1 S5"
                                       << "Single 5: still on 2"
                                       << ""
                                       << "Anna to throw, round 1. Anna: on 2. Bob: on 1.";
        QTest::newRow("clock: the turn's hits") << "clock" << two << "S1 S2 M"
                                                << "Miss: still on 3"
                                                << "two hits"
                                                << "Bob to throw, round 1. Anna: on 3. Bob: on 1.";
        QTest::newRow("clock: the bull") << "clock" << VariantValues{} << singlesTo(20) + " D25"
                                         << "Double Bullseye: done, Anna wins"
                                         << "Game shot, and the match"
                                         << "Anna: done.";
        QTest::newRow("bobs27: a hit")
            << "bobs27" << VariantValues{} << "D1 M M M D2"
            << "Double 2: hit, 33 points"
            << ""
            << "Anna to throw at Double 2. Anna: 33 points, at Double 2.";
        QTest::newRow("bobs27: no hit") << "bobs27" << two << "M S1 T1"
                                        << "Triple 1: no hit, 2 off, 25 points"
                                        << "no hits"
                                        << "Bob to throw at Double 1. Anna: 25 points, at Double "
                                           "2. Bob: 27 points, at Double 1.";
        QTest::newRow("bobs27: out") << "bobs27" << VariantValues{} << "3xM 3xM 3xM 3xM 3xM"
                                     << "Miss: no hit, 10 off, out on -3 points, Anna wins"
                                     << "Game shot, and the match"
                                     << "Anna: out at Double 5.";
        QTest::newRow("bobs27: out while another plays on")
            << "bobs27" << two << "3xM D1 M M 3xM D2 M M 3xM D3 M M 3xM D4 M M 3xM"
            << "Miss: no hit, 10 off, out on -3 points"
            << "no hits, out"
            << "Bob to throw at Double 5. Anna: out at Double 5. Bob: 47 points, at Double 5.";
        QTest::newRow("shanghai: a score") << "shanghai" << two << "D1"
                                           << "Double 1: 2 scored, 2 points"
                                           << ""
                                           << "Anna to throw, round 1 of 7. Anna: 2 points. Bob: "
                                              "0 points.";
        QTest::newRow("shanghai: the turn's score") << "shanghai" << two << "D1 S1 M"
                                                    << "Miss: no score, 3 points"
                                                    << "three"
                                                    << "Bob to throw, round 1 of 7. Anna: 3 "
                                                       "points. Bob: 0 points.";
        QTest::newRow("shanghai: Shanghai") << "shanghai" << two << "S1 D1 T1"
                                            << "Triple 1: Shanghai, Anna wins"
                                            << "Shanghai! Game shot, and the match"
                                            << "Anna wins with a Shanghai. Anna: 6 points. Bob: 0 "
                                               "points.";
        QTest::newRow("shanghai: a shared win")
            << "shanghai"
            << VariantValues{{QStringLiteral("players"), 2}, {QStringLiteral("shanghaiRounds"), 1}}
            << "S1 M M S1 M M"
            << "Miss: no score, 1 points, Anna and Bob share the win on 1 points"
            << "Game shot, and the match"
            << "Anna and Bob share the win on 1 points. Anna: 1 points. Bob: 1 points.";
        QTest::newRow("countup: a dart") << "countup" << VariantValues{} << "T20 D25"
                                         << "Double Bullseye: 50 scored, 110 points"
                                         << ""
                                         << "Anna to throw, round 1 of 8. Anna: 110 points.";
        QTest::newRow("countup: the turn") << "countup" << VariantValues{} << "T20 T20 T20"
                                           << "Triple 20: 60 scored, 180 points"
                                           << "one hundred and eighty!"
                                           << "Anna to throw, round 2 of 8. Anna: 180 points.";
        QTest::newRow("countup: the end")
            << "countup" << VariantValues{{QStringLiteral("countUpRounds"), 1}} << "S5 M M"
            << "Miss: no score, 5 points, Anna wins on 5 points"
            << "Game shot, and the match"
            << "Anna wins on 5 points. Anna: 5 points.";
    }
    void words()
    {
        QFETCH(QString, variant);
        QFETCH(VariantValues, values);
        QFETCH(QString, darts);
        const GameVariant* found = findVariant(variant);
        QVERIFY(found);
        std::shared_ptr<const VariantGame> game =
            found->start(values, {QStringLiteral("Anna"), QStringLiteral("Bob")});
        for (const Dart& d : ::darts(darts))
            game = game->throwDart(d).after;
        QTEST(game->dartPhrase(), "phrase");
        QTEST(game->turnCall(), "call");
        QTEST(game->boardReading(), "reading");
    }

    // Each player's standing as the question to resume names it: "on 7"
    // rather than the score label's "7".
    void standings_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<VariantValues>("values");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QStringList>("standings");
        const VariantValues two{{QStringLiteral("players"), 2}};
        QTest::newRow("clock: on a number")
            << "clock" << two << "S1 S2 M" << QStringList{"on 3", "on 1"};
        QTest::newRow("clock: on the bull")
            << "clock" << VariantValues{} << singlesTo(20) << QStringList{"on Bull"};
        QTest::newRow("clock: done")
            << "clock" << VariantValues{} << singlesTo(20) + " S25" << QStringList{"done"};
        QTest::newRow("bobs27: the start")
            << "bobs27" << two << ""
            << QStringList{"27 points, at Double 1", "27 points, at Double 1"};
        QTest::newRow("bobs27: one point")
            << "bobs27" << VariantValues{} << "D1 M M 3xM 3xM 3xM 3xM"
            << QStringList{"1 point, at Double 6"};
        QTest::newRow("bobs27: out") << "bobs27" << two
                                     << "3xM D1 M M 3xM D2 M M 3xM D3 M M 3xM "
                                        "D4 M M 3xM"
                                     << QStringList{"out at Double 5", "47 points, at Double 5"};
        QTest::newRow("bobs27: done") << "bobs27" << VariantValues{} << oneHitEachRound()
                                      << QStringList{"done on 497 points"};
        QTest::newRow("shanghai: points")
            << "shanghai" << two << "T1 S1 M" << QStringList{"4 points", "0 points"};
        QTest::newRow("shanghai: one point")
            << "shanghai" << two << "S1" << QStringList{"1 point", "0 points"};
        QTest::newRow("countup: points")
            << "countup" << VariantValues{} << "T20 D25" << QStringList{"110 points"};
    }
    void standings()
    {
        QFETCH(QString, variant);
        QFETCH(VariantValues, values);
        QFETCH(QString, darts);
        QFETCH(QStringList, standings);
        std::shared_ptr<const VariantGame> game = findVariant(variant)->start(values, {});
        for (const Dart& d : ::darts(darts))
            game = game->throwDart(d).after;
        QStringList got;
        for (qint16 p = 1; p <= standings.size(); ++p)
            got << game->standingText(p);
        QCOMPARE(got, standings);
    }

    // What the board shows in each game: the score label, the turn's
    // figure in the middle.
    void boardTexts()
    {
        const auto after = [](const GameVariant& variant, const VariantValues& values,
                              const QString& codes) {
            std::shared_ptr<const VariantGame> game = variant.start(values, {});
            for (const Dart& d : darts(codes))
                game = game->throwDart(d).after;
            return game->scoreText(1) + u'|' + game->turnText();
        };
        QCOMPARE(after(clockVariant(), {}, "S1 S2"), QStringLiteral("3|2"));
        QCOMPARE(after(clockVariant(), {}, singlesTo(20)), QStringLiteral("Bull|2"));
        QCOMPARE(after(bobs27Variant(), {}, "D1 D1"), QStringLiteral("31|4"));
        QCOMPARE(after(shanghaiVariant(), {}, "T1 S1"), QStringLiteral("4|4"));
        QCOMPARE(after(countUpVariant(), {}, "T20 S1 S2"), QStringLiteral("63|0"));
    }

    void randomClock()
    {
        QRandomGenerator random(3301);
        for (int game = 0; game < 150; ++game) {
            ClockSettings settings =
                aroundTheClock(ClockHits(random.bounded(3)), random.bounded(2) == 1,
                               qint16(1 + random.bounded(8)));
            settings.firstThrower = qint16(1 + random.bounded(int(settings.players)));
            const QString context = QStringLiteral("game %1").arg(game);
            randomGame<ClockVariantRules>(
                random, settings, context,
                [&](const ClockState& s) {
                    // Mostly the target of the thrower, so games end.
                    const qint16 target = clockTarget(s.player(s.CurrentPlayer).target);
                    return *Dart::hit(DartButton(random.bounded(target == 25 ? 2 : 3)), target);
                },
                [&](const ClockState& before, const ClockOutcome& out) {
                    const ClockState& after = out.after;
                    for (qint16 p = 1; p <= settings.players; ++p) {
                        const int moved = after.player(p).target - before.player(p).target;
                        QVERIFY2(moved >= 0 && moved <= (settings.skip ? 3 : 1),
                                 qPrintable(context));
                        QVERIFY2(p == out.thrower || moved == 0, qPrintable(context));
                        QVERIFY2(after.player(p).target <= ClockSettings::Targets,
                                 qPrintable(context));
                    }
                    QVERIFY2(out.hit == (out.reached > out.target), qPrintable(context));
                    QVERIFY2(!out.hit || out.dart.segment == clockTarget(out.target),
                             qPrintable(context));
                    if (settings.hits == ClockHits::Doubles)
                        QVERIFY2(!out.hit || out.dart.isDouble(), qPrintable(context));
                    QVERIFY2(out.won == (out.reached == ClockSettings::Targets),
                             qPrintable(context));
                    QVERIFY2(out.won == after.over, qPrintable(context));
                });
        }
    }

    void randomBobs27()
    {
        QRandomGenerator random(2701);
        for (int game = 0; game < 150; ++game) {
            Bobs27Settings settings = bobs(qint16(1 + random.bounded(8)));
            settings.firstThrower = qint16(1 + random.bounded(int(settings.players)));
            const QString context = QStringLiteral("game %1").arg(game);
            randomGame<Bobs27VariantRules>(
                random, settings, context,
                [&](const Bobs27State& s) {
                    const qint16 segment = bobs27Segment(s.player(s.CurrentPlayer).round);
                    return random.bounded(3) == 0 ? *Dart::hit(DartButton::Double, segment)
                                                  : Dart::missed();
                },
                [&](const Bobs27State& before, const Bobs27Outcome& out) {
                    const Bobs27State& after = out.after;
                    QVERIFY2(before.player(out.thrower).playing(), qPrintable(context));
                    for (qint16 p = 1; p <= settings.players; ++p) {
                        if (p != out.thrower)
                            QVERIFY2(after.player(p) == before.player(p), qPrintable(context));
                    }
                    const Bobs27Player& was = before.player(out.thrower);
                    const Bobs27Player& now = after.player(out.thrower);
                    const int value = bobs27Value(was.round);
                    QVERIFY2(now.score - was.score == (out.hit ? value : 0) - out.penalty,
                             qPrintable(context));
                    QVERIFY2(out.penalty == 0 || (out.turnOver && out.turnHits == 0),
                             qPrintable(context));
                    QVERIFY2(now.out == (out.turnOver && now.score <= 0), qPrintable(context));
                    QVERIFY2(now.round == was.round + (out.turnOver && !now.out ? 1 : 0),
                             qPrintable(context));
                    bool anyPlaying = false;
                    for (const Bobs27Player& p : after.players)
                        anyPlaying = anyPlaying || p.playing();
                    QVERIFY2(after.over == !anyPlaying, qPrintable(context));
                    if (!after.over)
                        QVERIFY2(after.player(after.CurrentPlayer).playing(), qPrintable(context));
                    else
                        for (const Bobs27Player& p : after.players)
                            QVERIFY2(!p.finished() || after.player(out.winner).finished(),
                                     qPrintable(context));
                });
        }
    }

    void randomShanghai()
    {
        QRandomGenerator random(2020);
        for (int game = 0; game < 150; ++game) {
            ShanghaiSettings settings =
                shanghai(qint16(1 + random.bounded(20)), qint16(1 + random.bounded(8)));
            settings.firstThrower = qint16(1 + random.bounded(int(settings.players)));
            const QString context = QStringLiteral("game %1").arg(game);
            randomGame<ShanghaiVariantRules>(
                random, settings, context,
                [&](const ShanghaiState& s) {
                    return random.bounded(4) == 0
                               ? everyDart().at(random.bounded(int(everyDart().size())))
                               : *Dart::hit(DartButton(random.bounded(3)), s.round());
                },
                [&](const ShanghaiState& before, const ShanghaiOutcome& out) {
                    const ShanghaiState& after = out.after;
                    QVERIFY2(out.round >= 1 && out.round <= settings.rounds, qPrintable(context));
                    const int gained =
                        after.player(out.thrower).points - before.player(out.thrower).points;
                    QVERIFY2(gained == (out.dart.segment == out.round ? out.dart.value() : 0),
                             qPrintable(context));
                    QVERIFY2(!out.shanghai || out.won, qPrintable(context));
                    QVERIFY2(out.won == after.over, qPrintable(context));
                    if (out.won && !out.shanghai) {
                        for (const ShanghaiPlayer& p : after.players) {
                            QVERIFY2(p.turns == settings.rounds, qPrintable(context));
                            QVERIFY2(p.points <= after.player(out.winner).points,
                                     qPrintable(context));
                        }
                    }
                });
        }
    }

    void randomCountUp()
    {
        QRandomGenerator random(8080);
        for (int game = 0; game < 100; ++game) {
            CountUpSettings settings =
                countUp(qint16(1 + random.bounded(30)), qint16(1 + random.bounded(8)));
            settings.firstThrower = qint16(1 + random.bounded(int(settings.players)));
            const QString context = QStringLiteral("game %1").arg(game);
            int thrown = 0;
            randomGame<CountUpVariantRules>(
                random, settings, context,
                [&](const CountUpState&) {
                    return random.bounded(5) == 0
                               ? Dart::missed()
                               : everyDart().at(random.bounded(int(everyDart().size())));
                },
                [&](const CountUpState& before, const CountUpOutcome& out) {
                    ++thrown;
                    const CountUpState& after = out.after;
                    QVERIFY2(after.player(out.thrower).points - before.player(out.thrower).points ==
                                 out.dart.value(),
                             qPrintable(context));
                    QVERIFY2(out.won == (thrown == settings.rounds * settings.players * 3),
                             qPrintable(context));
                    if (out.won)
                        for (const CountUpPlayer& p : after.players)
                            QVERIFY2(p.points <= after.player(out.winner).points,
                                     qPrintable(context));
                });
        }
    }

    // Each game through Game: random darts with Undo and Redo among them,
    // against a fresh game given only the darts that remain; then undone to
    // the start and redone to the end.
    void undoAndRedoThroughGame_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<VariantValues>("values");
        QTest::addColumn<QStringList>("darts");
        const VariantValues three{{QStringLiteral("players"), 3}};
        QTest::newRow("clock") << "clock"
                               << VariantValues{{QStringLiteral("players"), 2},
                                                {QStringLiteral("clockSkip"), 1}}
                               << QStringList{"S1", "D2", "T3", "S4", "S5", "D6", "T7", "M"};
        QTest::newRow("bobs27") << "bobs27" << three
                                << QStringList{"D1", "D2", "D3", "D4", "M", "M", "M", "S1"};
        QTest::newRow("shanghai") << "shanghai" << three
                                  << QStringList{"S1", "D1", "T2", "S2", "T3", "D3", "M", "S20"};
        QTest::newRow("countup") << "countup"
                                 << VariantValues{{QStringLiteral("players"), 2},
                                                  {QStringLiteral("countUpRounds"), 3}}
                                 << QStringList{"T20", "S1", "D25", "M", "S5", "T19"};
    }
    void undoAndRedoThroughGame()
    {
        QFETCH(QString, variant);
        QFETCH(VariantValues, values);
        QFETCH(QStringList, darts);
        const GameVariant& game = *findVariant(variant);
        const QStringList names{QStringLiteral("Anna"), QStringLiteral("Bob"),
                                QStringLiteral("Carol")};
        QRandomGenerator random(33);
        for (int round = 0; round < 8; ++round) {
            GameOnFakeBoard table;
            table.game.newMatch(game, values, names);
            for (int step = 0; step < 150; ++step) {
                const quint32 pick = random.bounded(10);
                if (pick == 0)
                    table.game.undo();
                else if (pick == 1)
                    table.game.redo();
                else
                    table.throwDart(darts.at(random.bounded(darts.size())));
                if (table.game.hasEnded())
                    break;
                GameOnFakeBoard want;
                want.game.newMatch(game, values, names);
                for (const GameRecord& record : table.game.journal())
                    for (const DartRecord& dart : record.darts)
                        want.game.enter(dart.dart);
                compareTables(table, want);
                if (QTest::currentTestFailed())
                    return;
            }
            while (table.game.canRedo())
                table.game.redo();
            const DartJournal end = table.game.journal();
            const QString endReading = table.game.variantGame()->boardReading();
            while (table.game.canUndo())
                table.game.undo();
            QVERIFY(table.game.journal().last().darts.isEmpty());
            GameOnFakeBoard fresh;
            fresh.game.newMatch(game, values, names);
            compareTables(table, fresh);
            while (table.game.canRedo())
                table.game.redo();
            QCOMPARE(table.game.journal(), end);
            QCOMPARE(table.game.variantGame()->boardReading(), endReading);
        }
    }

    // A game won through Game: the generic one-game message names the
    // winner; on equal points the first in the throwing order.
    void wonThroughGame_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<VariantValues>("values");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("message");
        const VariantValues two{{QStringLiteral("players"), 2}};
        QTest::newRow("clock") << "clock" << two
                               << "S1 S2 S3 M M M S4 S5 S6 M M M S7 S8 S9 M M M S10 S11 S12 M M M "
                                  "S13 S14 S15 M M M S16 S17 S18 M M M S19 S20 S25"
                               << "Anna has won the game!";
        // Both out: Bob on the further double.
        QTest::newRow("bobs27") << "bobs27" << two
                                << "3xM D1 M M 3xM D2 M M 3xM D3 M M 3xM D4 M M 3xM 3xM 3xM 3xM 3xM"
                                << "Bob has won the game!";
        QTest::newRow("shanghai") << "shanghai" << two << "3xM S1 D1 T1"
                                  << "Bob has won the game!";
        QTest::newRow("shanghai tie") << "shanghai"
                                      << VariantValues{{QStringLiteral("players"), 2},
                                                       {QStringLiteral("shanghaiRounds"), 1},
                                                       {QStringLiteral("firstThrower"), 2}}
                                      << "S1 M M S1 M M"
                                      << "Bob has won the game!";
        QTest::newRow("countup") << "countup"
                                 << VariantValues{{QStringLiteral("players"), 2},
                                                  {QStringLiteral("countUpRounds"), 1}}
                                 << "S1 M M S2 M M"
                                 << "Bob has won the game!";
    }
    void wonThroughGame()
    {
        QFETCH(QString, variant);
        QFETCH(VariantValues, values);
        QFETCH(QString, darts);
        GameOnFakeBoard table;
        table.game.newMatch(*findVariant(variant), values,
                            {QStringLiteral("Anna"), QStringLiteral("Bob")});
        table.dialogs.calls.clear();
        table.dialogs.replies.enqueue(Reply::No);
        for (const Dart& d : ::darts(darts))
            table.game.enter(d);
        QVERIFY(table.game.hasEnded());
        QVERIFY(!table.dialogs.calls.isEmpty());
        QTEST(table.dialogs.calls.first().text, "message");
        QCOMPARE(table.game.journal().last().variant, variant);
        QCOMPARE(table.game.journal().last().end, GameRecord::End::Won);
    }

private:
    // A whole random game through the variant's game, checked after every
    // dart; then every game kept is what a fresh replay of its darts makes.
    template <typename Rules, typename Pick, typename Check>
    static void randomGame(QRandomGenerator& random, const typename Rules::Settings& settings,
                           const QString& context, Pick pick, Check check)
    {
        using Game = VariantGameOf<Rules>;
        using State = typename Rules::State;
        QList<std::shared_ptr<const VariantGame>> games{
            std::make_shared<const Game>(settings, Rules::start(settings, {}))};
        QList<Dart> thrown;
        while (!games.last()->progress().over) {
            QVERIFY2(thrown.size() < 5000, qPrintable(context));
            const auto* before = static_cast<const Game*>(games.last().get());
            const Dart next = random.bounded(6) == 0 ? Dart::missed() : pick(before->state());
            const VariantStep step = before->throwDart(next);
            const auto* after = static_cast<const Game*>(step.after.get());
            const auto& outcome = *after->lastOutcome();
            QVERIFY2(step.dartInTurn >= 1 && step.dartInTurn <= 3, qPrintable(context));
            QVERIFY2(step.turnOver || step.dartInTurn < 3, qPrintable(context));
            QVERIFY2(step.legWon == step.matchWon, qPrintable(context));
            QVERIFY2(step.matchWon == after->progress().over, qPrintable(context));
            QVERIFY2(step.matchWon == (step.legWinner != 0), qPrintable(context));
            QVERIFY2(step.legWinner >= 0 && step.legWinner <= settings.players,
                     qPrintable(context));
            QVERIFY2(!after->dartPhrase().isEmpty(), qPrintable(context));
            QVERIFY2(step.turnOver == !after->turnCall().isEmpty(), qPrintable(context));
            check(before->state(), outcome);
            if (QTest::currentTestFailed())
                return;
            thrown.append(next);
            games.append(step.after);
        }
        QList<State> replay{Rules::start(settings, {})};
        for (const Dart& d : thrown)
            replay.append(Rules::stateAfter(Rules::step(settings, replay.last(), d)));
        for (qsizetype back = thrown.size(); back >= 0; --back)
            QVERIFY2(static_cast<const Game*>(games.at(back).get())->state() == replay.at(back),
                     qPrintable(context));
    }

    static void compareTables(const GameOnFakeBoard& got, const GameOnFakeBoard& want)
    {
        QCOMPARE(got.game.journal(), want.game.journal());
        QCOMPARE(got.game.variantGame()->boardReading(), want.game.variantGame()->boardReading());
        QCOMPARE(got.game.variantGame()->progress(), want.game.variantGame()->progress());
        for (int p = 1; p <= 3; ++p) {
            QCOMPARE(got.board.score[p], want.board.score[p]);
            QCOMPARE(got.board.playerText[p], want.board.playerText[p]);
            QCOMPARE(got.board.scoreFramed[p], want.board.scoreFramed[p]);
        }
        QCOMPARE(got.board.tempScore, want.board.tempScore);
    }
};

QTEST_GUILESS_MAIN(TestPracticeGames)
#include "tst_practicegames.moc"
