// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The rules as one plain step: settings, the match so far and one dart in,
// the outcome out. No board and no dialog take part.

#include "Game.h"
#include "Match.h"

#include <QTest>

namespace {

// A dart written as on a score sheet: S20, D25, T1 or M.
Dart dart(const QString& code)
{
    const std::optional<Dart> d = Dart::fromCode(code);
    // Stops the whole run, so a mistyped code in a table is not mistaken for a broken rule.
    if (!d)
        qFatal("not a dart: %s", qPrintable(code));
    return *d;
}

// The match as it stands after the darts, with the outcome of the last one.
struct Played
{
    Match match;
    DartOutcome last;
};

Played play(const MatchSettings& settings, const QString& darts)
{
    // With no darts at all, the result is the fresh match and a default outcome.
    Played out{Match::start(settings, {}), {}};
    for (const QString& code : darts.split(u' ', Qt::SkipEmptyParts)) {
        out.last = throwDart(settings, out.match, dart(code));
        // throwDart() hands back a new match and leaves its argument alone, so without this line
        // every dart would be the first.
        out.match = out.last.after;
    }
    return out;
}

// What the last dart did, in short: "bust", "leg", "set", "match", "turn"
// (the turn passed) or "" (the turn goes on).
QString what(const DartOutcome& o)
{
    // Checked from the widest result down, so a dart that sets several flags is named by the
    // greatest.
    if (o.matchWon)
        return QStringLiteral("match");
    if (o.setWon)
        return QStringLiteral("set");
    if (o.legWon)
        return QStringLiteral("leg");
    if (o.bust)
        return QStringLiteral("bust");
    return o.turnOver ? QStringLiteral("turn") : QString();
}

// Remaining scores, then the thrower and the darts of the turn: "176 301 p2 0".
QString board(const Match& m)
{
    QStringList parts;
    for (const MatchPlayer& p : m.players)
        parts << QString::number(p.remaining);
    // The players count from 1, and the dart count is that of the open turn, so it is 0 once a
    // turn has passed.
    parts << QStringLiteral("p%1").arg(m.CurrentPlayer) << QString::number(m.DartCount());
    return parts.join(u' ');
}

// The finish rule comes before the start rule. Fields not set here keep their defaults, which the
// tables rely on for two players and a single leg.
MatchSettings settings(qint16 start, FinishRule finish = FinishRule::Straight,
                       StartRule begin = StartRule::Straight)
{
    MatchSettings s;
    s.startScore = start;
    s.finishRule = finish;
    s.startRule = begin;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(MatchSettings)
Q_DECLARE_METATYPE(StartRule)
Q_DECLARE_METATYPE(FinishRule)
Q_DECLARE_METATYPE(BustReason)

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void dartValues_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("single") << "S5" << 5 << "Single 5";
        QTest::newRow("double") << "D20" << 40 << "Double 20";
        QTest::newRow("treble") << "T20" << 60 << "Triple 20";
        QTest::newRow("bull") << "S25" << 25 << "Bullseye!";
        // Codes in this table must be spelled as code() gives them back, hence "Bull" and "Miss"
        // where other tests write D25 and M.
        QTest::newRow("double bull") << "Bull" << 50 << "Double Bullseye!";
        QTest::newRow("miss") << "Miss" << 0 << "Miss";
    }
    void dartValues()
    {
        QFETCH(QString, code);
        const Dart d = dart(code);
        // QTEST needs the same type as the column, so the qint16 is widened to int.
        QTEST(int(d.value()), "value");
        QTEST(d.name(), "name");
        QCOMPARE(d.code(), code);
    }

    void codesNoBoardHas()
    {
        // Besides numbers not on the board, this covers an unknown letter, a letter alone, empty
        // text, and signs that a plain number parser would accept.
        for (const char* code : {"T25", "S0", "D21", "S50", "X5", "T", "", "S+5", "D-1"})
            QVERIFY2(!Dart::fromCode(QString::fromLatin1(code)), code);
        QVERIFY(!Dart::hit(DartButton::Triple, 25));
        // Codes are read in lower case too.
        QCOMPARE(Dart::fromCode(u"t20")->value(), qint16(60));
        QVERIFY(Dart::fromCode(u"m")->miss);
    }

    // Two players, 301 unless given, straight in and out, one leg.
    void steps_data()
    {
        QTest::addColumn<MatchSettings>("rules");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("turnScore"); // the last dart's running total
        QTest::addColumn<QString>("after");

        const MatchSettings plain;
        // The remaining score stays at 301 while the turn is open; the 60 is held in the turn's
        // score until the turn ends.
        QTest::newRow("first dart") << plain << "T20"
                                    << "" << 60 << "301 301 p1 1";
        // 60 + 60 + 5 = 125, taken off in one go: 301 - 125 = 176.
        QTest::newRow("full turn") << plain << "T20 T20 S5"
                                   << "turn" << 125 << "176 301 p2 0";
        QTest::newRow("three misses") << plain << "M M M"
                                      << "turn" << 0 << "301 301 p2 0";
        QTest::newRow("second player's turn") << plain << "T20 T20 S5 S1 S1 S1"
                                              << "turn" << 3 << "176 298 p1 0";
        // A winning dart ends the turn early but leaves the winner as the current player.
        QTest::newRow("win on the first dart") << settings(40) << "D20"
                                               << "match" << 40 << "0 40 p1 0";
        // 5 + 6 = 11 is more than 10, so the score goes back to 10 and the third dart is
        // forfeited. The outcome still reports the 11.
        QTest::newRow("bust") << settings(10) << "S5 T2"
                              << "bust" << 11 << "10 10 p2 0";
        QTest::newRow("bust on the first dart") << settings(10) << "T20"
                                                << "bust" << 60 << "10 10 p2 0";
        QTest::newRow("remaining 1, single 1 wins") << settings(1) << "S1"
                                                    << "match" << 1 << "0 1 p1 0";
        QTest::newRow("remaining 1, double 1 busts") << settings(1) << "D1"
                                                     << "bust" << 2 << "1 1 p2 0";
        QTest::newRow("two bulls make 50") << settings(50) << "S25 S25"
                                           << "match" << 50 << "0 50 p1 0";
        QTest::newRow("win with the third dart") << settings(30) << "S10 S10 S10"
                                                 << "match" << 30 << "0 30 p1 0";

        // The second S20 reaches exactly 0, but not with a double, so the whole turn is lost,
        // including the first S20.
        QTest::newRow("double out: a single cannot finish")
            << settings(40, FinishRule::Double) << "S20 S20"
            << "bust" << 40 << "40 40 p2 0";
        // 41 - 40 leaves 1, which no double can take off, so the turn busts without going below
        // zero.
        QTest::newRow("double out: one left is a bust") << settings(41, FinishRule::Double) << "D20"
                                                        << "bust" << 40 << "41 41 p2 0";
        QTest::newRow("double out: the double finishes")
            << settings(40, FinishRule::Double) << "S20 D10"
            << "match" << 40 << "0 40 p1 0";
        QTest::newRow("double out: double bull finishes")
            << settings(50, FinishRule::Double) << "D25"
            << "match" << 50 << "0 50 p1 0";
        QTest::newRow("master out: a treble finishes") << settings(60, FinishRule::Master) << "T20"
                                                       << "match" << 60 << "0 60 p1 0";
        QTest::newRow("master out: a single cannot") << settings(20, FinishRule::Master) << "S20"
                                                     << "bust" << 20 << "20 20 p2 0";
        // T1 is worth 3, so even the smallest treble counts as a finish.
        QTest::newRow("master out: T1 at 3 finishes") << settings(3, FinishRule::Master) << "T1"
                                                      << "match" << 3 << "0 3 p1 0";
        // D1 leaves 1, less than the smallest double (2) or treble (3).
        QTest::newRow("master out: one left is a bust") << settings(3, FinishRule::Master) << "D1"
                                                        << "bust" << 2 << "3 3 p2 0";
        QTest::newRow("master out: double bull finishes")
            << settings(50, FinishRule::Master) << "D25"
            << "match" << 50 << "0 50 p1 0";
        QTest::newRow("double out: a treble cannot finish")
            << settings(3, FinishRule::Double) << "T1"
            << "bust" << 3 << "3 3 p2 0";
        QTest::newRow("double out: a bull is a single") << settings(25, FinishRule::Double) << "S25"
                                                        << "bust" << 25 << "25 25 p2 0";

        // The T20 scores nothing but uses up a dart. The opening D5 counts itself: 10 + 5 = 15,
        // and 301 - 15 = 286.
        QTest::newRow("double in: nothing counts before the double")
            << settings(301, FinishRule::Straight, StartRule::Double) << "T20 D5 S5"
            << "turn" << 15 << "286 301 p2 0";
        QTest::newRow("double in: a miss of the double scores nothing")
            << settings(301, FinishRule::Straight, StartRule::Double) << "T20 T20 S1"
            << "turn" << 0 << "301 301 p2 0";
        // The S5 is ignored, then D10 opens with 20 against 10 remaining.
        QTest::newRow("double in: the opening dart busts")
            << settings(10, FinishRule::Straight, StartRule::Double) << "S5 D10"
            << "bust" << 20 << "10 10 p2 0";
        // 20 + 15 = 35 is more than 30.
        QTest::newRow("double in: a bust right after opening takes the opening back")
            << settings(30, FinishRule::Straight, StartRule::Double) << "D10 T5"
            << "bust" << 35 << "30 30 p2 0";
        // The three misses are player 2's turn. Had the opening survived the bust, the last three
        // darts would score 15 rather than 0.
        QTest::newRow("double in: after that bust the player must open again")
            << settings(30, FinishRule::Straight, StartRule::Double) << "D10 T5 M M M S5 S5 S5"
            << "turn" << 0 << "30 30 p2 0";
        // One dart both opens and finishes: the S5 is ignored, and D20 takes all 40.
        QTest::newRow("double in: the opening dart can finish")
            << settings(40, FinishRule::Double, StartRule::Double) << "S5 D20"
            << "match" << 40 << "0 40 p1 0";
        // S25 is a single and does not open; D25 and S1 then make 51, leaving 250.
        QTest::newRow("double in: double bull opens")
            << settings(301, FinishRule::Straight, StartRule::Double) << "S25 D25 S1"
            << "turn" << 51 << "250 301 p2 0";
        // D1 and two misses end the first turn at 299, and player 2 misses three times. The S5
        // counts without another double, and 299 stands because that turn is still open.
        QTest::newRow("double in: once in, any dart counts")
            << settings(301, FinishRule::Straight, StartRule::Double) << "D1 M M M M M S5"
            << "" << 5 << "299 301 p1 1";
        // The S20 is ignored, leaving 60 from the treble, with two darts used.
        QTest::newRow("master in: a treble starts")
            << settings(301, FinishRule::Straight, StartRule::Master) << "S20 T20"
            << "" << 60 << "301 301 p1 2";
    }
    void steps()
    {
        QFETCH(MatchSettings, rules);
        QFETCH(QString, darts);
        const Played played = play(rules, darts);
        QTEST(what(played.last), "outcome");
        QTEST(int(played.last.turnScore), "turnScore");
        QTEST(board(played.match), "after");
    }

    // Why each bust busts, and what its message says: the program's own
    // text in its own game, who and why in any other.
    void bustReasons_data()
    {
        QTest::addColumn<MatchSettings>("rules");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<BustReason>("reason");
        QTest::addColumn<QString>("message");

        const QString own = QStringLiteral("You must get to 0 exactly, You are BUSTED!");
        MatchSettings secondFirst;
        secondFirst.firstThrower = 2;
        secondFirst.firstThrow = FirstThrow::Random;
        MatchSettings legs;
        legs.legsToWin = 2;
        MatchSettings three;
        three.players = 3;
        QTest::newRow("own game: too many")
            << settings(301) << "T20 T20 T20 M M M T20 T20 T20" << BustReason::TooMany << own;
        QTest::newRow("own game, the other first")
            << secondFirst << "T20 T20 T20 M M M T20 T20 T20" << BustReason::TooMany << own;
        QTest::newRow("no bust") << settings(301) << "T20" << BustReason::None << QString();
        QTest::newRow("straight out, too many")
            << settings(10) << "S5 T2" << BustReason::TooMany << "Player 1 busts: too many.";
        QTest::newRow("legs: too many") << legs << "T20 T20 T20 M M M T20 T20 T20"
                                        << BustReason::TooMany << "Player 1 busts: too many.";
        QTest::newRow("three players: too many")
            << three << "T20 T20 T20 M M M M M M T20 T20 T20" << BustReason::TooMany
            << "Player 1 busts: too many.";
        QTest::newRow("double out, zero on a single")
            << settings(40, FinishRule::Double) << "S20 S20" << BustReason::NotDouble
            << "Player 1 busts: the last dart must be a double.";
        QTest::newRow("double out, zero on a treble")
            << settings(60, FinishRule::Double) << "T20" << BustReason::NotDouble
            << "Player 1 busts: the last dart must be a double.";
        QTest::newRow("double out, zero on the single bull")
            << settings(25, FinishRule::Double) << "S25" << BustReason::NotDouble
            << "Player 1 busts: the last dart must be a double.";
        QTest::newRow("double out, 1 left")
            << settings(41, FinishRule::Double) << "D20" << BustReason::OneLeft
            << "Player 1 busts: 1 cannot be finished.";
        QTest::newRow("double out, below zero")
            << settings(41, FinishRule::Double) << "S1 D20 S1" << BustReason::TooMany
            << "Player 1 busts: too many.";
        QTest::newRow("master out, zero on a single")
            << settings(20, FinishRule::Master) << "S20" << BustReason::NotDoubleOrTreble
            << "Player 1 busts: the last dart must be a double or a treble.";
        QTest::newRow("master out, 1 left")
            << settings(3, FinishRule::Master) << "D1" << BustReason::OneLeft
            << "Player 1 busts: 1 cannot be finished.";
        QTest::newRow("master out, below zero")
            << settings(3, FinishRule::Master) << "T2" << BustReason::TooMany
            << "Player 1 busts: too many.";
        // A dart before the double in counts for nothing, so it never busts.
        QTest::newRow("double in and out, zero on a single")
            << settings(30, FinishRule::Double, StartRule::Double) << "D5 S20"
            << BustReason::NotDouble << "Player 1 busts: the last dart must be a double.";
    }
    void bustReasons()
    {
        QFETCH(MatchSettings, rules);
        QFETCH(QString, darts);
        QFETCH(BustReason, reason);
        QFETCH(QString, message);
        const Played played = play(rules, darts);
        QCOMPARE(played.last.bustReason, reason);
        QCOMPARE(played.last.bust, reason != BustReason::None);
        QCOMPARE(bustReason(rules.finishRule, played.last.scoreBefore - played.last.turnScore,
                            played.last.dart),
                 reason);
        if (played.last.bust)
            QCOMPARE(Game::bustText(rules, played.last), message);
    }

    void bustNamesThePlayer()
    {
        MatchSettings s = settings(40, FinishRule::Double);
        const Match m = Match::start(s, {QStringLiteral("Anna"), QStringLiteral("Bob")});
        const DartOutcome o = throwDart(s, throwDart(s, m, dart("S20")).after, dart("S20"));
        QCOMPARE(Game::bustText(s, o),
                 QStringLiteral("Anna busts: the last dart must be a double."));
    }

    void outcomeRecordsTheDart()
    {
        const Played p = play(MatchSettings(), "T20 S5");
        QCOMPARE(p.last.thrower, qint16(1));
        QCOMPARE(p.last.dartInTurn, qint16(2));
        // The score before is the one at the start of the turn: 301, not the 241 left after the
        // T20.
        QCOMPARE(p.last.scoreBefore, qint16(301));
        QCOMPARE(p.last.points, qint16(5));
        QCOMPARE(p.match.turnDarts, QList<Dart>({dart("T20"), dart("S5")}));
        // The open turn's total, 60 + 5, is kept in the match along with its darts.
        QCOMPARE(p.match.TurnScore, qint16(65));
    }

    // Legs and sets: first to two legs a set, two sets the match, three
    // players; each leg's first throw moves on by one place.
    void legsAndSets()
    {
        // From 2, a single D1 or S2 wins a leg, which keeps the dart lists short.
        MatchSettings s = settings(2);
        s.legsToWin = 2;
        s.setsToWin = 2;
        s.players = 3;
        // Two names for three players: the third gets the default name.
        Match m = Match::start(s, {QStringLiteral("Ann"), QStringLiteral("Ben")});
        QCOMPARE(m.player(2).name, QStringLiteral("Ben"));
        QCOMPARE(m.player(3).name, QStringLiteral("Player"));

        // Throws on from wherever m stands, so the calls below depend on their order.
        const auto leg = [&](const QString& darts) {
            DartOutcome o;
            for (const QString& code : darts.split(u' ')) {
                o = throwDart(s, m, dart(code));
                m = o.after;
            }
            return o;
        };
        DartOutcome o = leg("D1");
        QCOMPARE(what(o), QStringLiteral("leg"));
        QCOMPARE(m.player(1).legs, qint16(1));
        QCOMPARE(m.CurrentPlayer, qint16(2)); // the next leg is player 2's
        QCOMPARE(board(m), QStringLiteral("2 2 2 p2 0"));

        o = leg("M M M S2"); // player 2 misses, player 3 wins
        QCOMPARE(what(o), QStringLiteral("leg"));
        QCOMPARE(m.player(3).legs, qint16(1));
        QCOMPARE(m.CurrentPlayer, qint16(3));

        // The turn wraps from player 3 to player 1, whose second leg completes the set. Winning a
        // set clears the legs of all players, so player 3's leg does not carry over.
        o = leg("M M M D1"); // player 3 misses, player 1 takes the set
        QCOMPARE(what(o), QStringLiteral("set"));
        QCOMPARE(m.player(1).sets, qint16(1));
        QCOMPARE(m.player(1).legs, qint16(0));
        QCOMPARE(m.player(3).legs, qint16(0));
        // Set one began with player 1, so set two begins with player 2. Moving on from the last
        // leg's starter, player 3, would have given player 1.
        QCOMPARE(m.CurrentPlayer, qint16(2)); // the set after starts one on

        o = leg("M M M M M M D1"); // players 2 and 3 miss, player 1 wins a leg
        QCOMPARE(what(o), QStringLiteral("leg"));
        QCOMPARE(m.CurrentPlayer, qint16(3));
        // Player 3 starts this leg and misses; the D1 gives player 1 a second leg, hence a second
        // set and the match.
        o = leg("M M M D1"); // and with it the second set
        QCOMPARE(what(o), QStringLiteral("match"));
        QCOMPARE(m.player(1).sets, qint16(2));
        QVERIFY(m.over);
    }

    // Some rules leave a start score no darts can finish.
    void finishable_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<StartRule>("in");
        QTest::addColumn<FinishRule>("out");
        QTest::addColumn<bool>("finishable");
        QTest::newRow("2 any") << 2 << StartRule::Straight << FinishRule::Straight << true;
        QTest::newRow("2 double in, double out: D1")
            << 2 << StartRule::Double << FinishRule::Double << true;
        QTest::newRow("3 double out: S1 D1")
            << 3 << StartRule::Straight << FinishRule::Double << true;
        // Nothing counts before a double, and the only one that fits, D1, leaves 1, which cannot
        // be finished.
        QTest::newRow("3 double in, double out")
            << 3 << StartRule::Double << FinishRule::Double << false;
        // T1 may open and takes all 3, but it is not a double to finish on; D1 leaves 1.
        QTest::newRow("3 master in, double out")
            << 3 << StartRule::Master << FinishRule::Double << false;
        // T1 could finish but may not open, and D1 again leaves 1.
        QTest::newRow("3 double in, master out")
            << 3 << StartRule::Double << FinishRule::Master << false;
        QTest::newRow("3 master in, master out: T1")
            << 3 << StartRule::Master << FinishRule::Master << true;
        // D1 opens and S1 takes the last point.
        QTest::newRow("3 double in, straight out")
            << 3 << StartRule::Double << FinishRule::Straight << true;
        // D1, S1, D1 makes 2 + 1 + 2.
        QTest::newRow("5 double in, double out")
            << 5 << StartRule::Double << FinishRule::Double << true;
        QTest::newRow("501 double out") << 501 << StartRule::Straight << FinishRule::Double << true;
    }
    void finishable()
    {
        QFETCH(int, start);
        QFETCH(StartRule, in);
        QFETCH(FinishRule, out);
        // The arguments go in as finish rule, then start rule, the reverse of the table's columns.
        MatchSettings s = settings(qint16(start), out, in);
        QTEST(canBeFinished(s), "finishable");
    }

    // The step reads its input and nothing else: the match it was given is
    // left as it was.
    void stepIsPure()
    {
        const MatchSettings s;
        const Match before = Match::start(s, {});
        const Match copy = before;
        // The same dart is thrown twice from the same match, so anything remembered between calls
        // would show as a difference between a and b.
        const DartOutcome a = throwDart(s, before, dart("T20"));
        const DartOutcome b = throwDart(s, before, dart("T20"));
        QCOMPARE(before, copy);
        QCOMPARE(a.after, b.after);
    }
};

// Needs no application object, since no widget or event loop is used.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
