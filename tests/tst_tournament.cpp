// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Standings.h"
#include "Tournament.h"
#include "TournamentDraw.h"

#include <QSet>
#include <QTest>

namespace {

QList<int> firstPlayers(int count)
{
    QList<int> players;
    for (int i = 0; i < count; ++i)
        players.append(i);
    return players;
}

TournamentSettings settingsOf(int players, TournamentFormat format)
{
    TournamentSettings settings;
    settings.name = QStringLiteral("Club night");
    for (int i = 0; i < players; ++i)
        settings.players.append(QStringLiteral("Player %1").arg(i + 1));
    settings.format = format;
    return settings;
}

QList<Fixture> ofStage(const QList<Fixture>& fixtures, FixtureStage stage, int round = 0)
{
    QList<Fixture> chosen;
    for (const Fixture& fixture : fixtures)
        if (fixture.stage == stage && (round == 0 || fixture.round == round))
            chosen.append(fixture);
    return chosen;
}

// Plays every fixture a board can take, in order, the player with the lower
// number winning 3-1.
void playOut(Tournament& tournament)
{
    while (const int id = nextFixture(tournament)) {
        const Fixture* fixture = findFixture(tournament, id);
        const bool homeWins = fixture->home < fixture->away;
        QVERIFY(recordResult(tournament, id, homeWins ? 3 : 1, homeWins ? 1 : 3));
    }
}

// A table written by hand: players are letters ("ABCD", in the order
// given), results "A-B 3-1" (home, away, their legs), averages "A60 B50".
QList<Fixture> resultsOf(const QString& results)
{
    QList<Fixture> fixtures;
    for (const QString& result : results.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = result.trimmed().split(u' ');
        Fixture fixture;
        fixture.id = int(fixtures.size() + 1);
        fixture.home = parts[0].at(0).unicode() - u'A';
        fixture.away = parts[0].at(2).unicode() - u'A';
        fixture.homeLegs = parts[1].section(u'-', 0, 0).toInt();
        fixture.awayLegs = parts[1].section(u'-', 1, 1).toInt();
        fixture.state = FixtureState::Played;
        fixtures.append(fixture);
    }
    return fixtures;
}

QList<int> lettersOf(const QString& letters)
{
    QList<int> players;
    for (QChar letter : letters)
        players.append(letter.unicode() - u'A');
    return players;
}

QString orderOf(const QList<Standing>& table)
{
    QString letters;
    for (const Standing& row : table)
        letters.append(QChar(u'A' + row.player));
    return letters;
}

} // namespace

class TestTournament : public QObject
{
    Q_OBJECT

private slots:
    // Every pair meets once (home and away: once at each home), nobody
    // plays twice in a round, and the rounds are as few as the circle gives.
    void roundRobin_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("homeAndAway");
        for (int players = 2; players <= 64; ++players) {
            QTest::addRow("%d once", players) << players << false;
            QTest::addRow("%d home and away", players) << players << true;
        }
    }
    void roundRobin()
    {
        QFETCH(int, players);
        QFETCH(bool, homeAndAway);
        const QList<Fixture> fixtures = drawRoundRobin(firstPlayers(players), homeAndAway);
        const int circle = players + players % 2;
        const int rounds = (circle - 1) * (homeAndAway ? 2 : 1);
        QHash<QPair<int, int>, int> meetings; // home, away
        QHash<int, QSet<int>> playing;        // round -> players
        for (const Fixture& fixture : fixtures) {
            QVERIFY(fixture.isMatch());
            QVERIFY(fixture.home != fixture.away);
            QVERIFY(fixture.round >= 1 && fixture.round <= rounds);
            ++meetings[{fixture.home, fixture.away}];
            QVERIFY2(!playing[fixture.round].contains(fixture.home), "twice in a round");
            QVERIFY2(!playing[fixture.round].contains(fixture.away), "twice in a round");
            playing[fixture.round] << fixture.home << fixture.away;
        }
        for (int a = 0; a < players; ++a) {
            for (int b = a + 1; b < players; ++b) {
                const int there = meetings.value({a, b});
                const int back = meetings.value({b, a});
                if (homeAndAway) {
                    QCOMPARE(there, 1);
                    QCOMPARE(back, 1);
                } else {
                    QCOMPARE(there + back, 1);
                }
            }
        }
        QCOMPARE(playing.size(), rounds);
        for (const QSet<int>& round : std::as_const(playing))
            QCOMPARE(round.size(), players - players % 2); // one sits out when odd
    }

    // Byes fill the bracket to a power of two, go to the top seeds (of the
    // draw's order when it is random) and never meet; every player is in
    // the first round once; played out, the bracket has one match fewer than
    // players and the top seed, always winning, takes it.
    void knockout_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<KnockoutDraw>("draw");
        for (int players = 2; players <= 64; ++players) {
            QTest::addRow("%d seeded", players) << players << KnockoutDraw::Seeded;
            QTest::addRow("%d random", players) << players << KnockoutDraw::Random;
        }
    }
    void knockout()
    {
        QFETCH(int, players);
        QFETCH(KnockoutDraw, draw);
        const quint32 seed = 20270105;
        const QList<int> seeds = draw == KnockoutDraw::Random
                                     ? shuffledPlayers(firstPlayers(players), seed)
                                     : firstPlayers(players);
        if (draw == KnockoutDraw::Random) {
            QCOMPARE(QSet<int>(seeds.cbegin(), seeds.cend()).size(), players);
            QCOMPARE(shuffledPlayers(firstPlayers(players), seed), seeds);
        }
        const QList<Fixture> bracket = drawKnockout(firstPlayers(players), draw, seed);
        int size = 1;
        while (size < players)
            size *= 2;
        const QList<Fixture> first = ofStage(bracket, FixtureStage::Knockout, 1);
        QCOMPARE(first.size(), size / 2);
        QCOMPARE(bracket.size(), size - 1);
        QSet<int> drawn;
        QSet<int> byes;
        for (const Fixture& fixture : first) {
            QVERIFY2(!(fixture.home == Fixture::Bye && fixture.away == Fixture::Bye), "bye v bye");
            for (int player : {fixture.home, fixture.away})
                if (player >= 0)
                    drawn.insert(player);
            if (fixture.isBye()) {
                QCOMPARE(fixture.state, FixtureState::Played);
                byes.insert(fixture.winner());
            }
        }
        QCOMPARE(drawn.size(), players);
        const QList<int> topSeeds = seeds.first(size - players);
        QCOMPARE(byes, QSet<int>(topSeeds.cbegin(), topSeeds.cend()));
        // A bye's player is already in the second round, in their place.
        for (const Fixture& fixture : first) {
            if (!fixture.isBye())
                continue;
            for (const Fixture& next : ofStage(bracket, FixtureStage::Knockout, 2))
                if (next.slot == fixture.slot / 2)
                    QCOMPARE(fixture.slot % 2 == 0 ? next.home : next.away, fixture.winner());
        }

        TournamentSettings settings = settingsOf(players, TournamentFormat::Knockout);
        settings.draw = draw;
        settings.drawSeed = seed;
        Tournament tournament = drawTournament(settings);
        QCOMPARE(ofStage(tournament.fixtures, FixtureStage::Knockout), [&] {
            QList<Fixture> numbered = bracket;
            for (qsizetype i = 0; i < numbered.size(); ++i)
                numbered[i].id = int(i + 1);
            return numbered;
        }());
        playOut(tournament);
        int matches = 0;
        for (const Fixture& fixture : std::as_const(tournament.fixtures)) {
            QCOMPARE(fixture.state, FixtureState::Played);
            matches += fixture.isMatch() ? 1 : 0;
        }
        QCOMPARE(matches, players - 1);
        QCOMPARE(champion(tournament), 0);
    }

    // The bracket's lines: 1 and 2 only meet in the final, and each first
    // pair's seeds add up to the bracket's size.
    void bracketOrder_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("2") << 2 << QList<int>{0, 1};
        QTest::newRow("4") << 4 << QList<int>{0, 3, 1, 2};
        QTest::newRow("8") << 8 << QList<int>{0, 7, 3, 4, 1, 6, 2, 5};
    }
    void bracketOrder()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, order);
        QCOMPARE(::bracketOrder(size), order);
    }

    // Groups are dealt snake-wise by seed, each plays a round robin, and
    // once the last group fixture is in, the knockout takes each group's
    // first (and second) in their places: winners against another group's
    // runner-up.
    void groups_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("groupSize");
        QTest::addColumn<int>("through");
        QTest::addColumn<QList<QList<int>>>("groups");
        QTest::addColumn<QList<int>>("knockout"); // first round, home and away in turn
        const int bye = Fixture::Bye;
        QTest::newRow("8 in 2 of 4, 2 through")
            << 8 << 4 << 2 << QList<QList<int>>{{0, 3, 4, 7}, {1, 2, 5, 6}}
            << QList<int>{0, 2, 1, 3};
        QTest::newRow("9 in 3 of 3, 1 through")
            << 9 << 3 << 1 << QList<QList<int>>{{0, 5, 6}, {1, 4, 7}, {2, 3, 8}}
            << QList<int>{0, bye, 1, 2};
        // Seeded as they finished, C's winner would meet C's runner-up.
        QTest::newRow("9 in 3 of 3, 2 through")
            << 9 << 3 << 2 << QList<QList<int>>{{0, 5, 6}, {1, 4, 7}, {2, 3, 8}}
            << QList<int>{0, bye, 5, 3, 1, bye, 2, 4};
        QTest::newRow("7 in 2 of 4, 1 through")
            << 7 << 4 << 1 << QList<QList<int>>{{0, 3, 4}, {1, 2, 5, 6}} << QList<int>{0, 1};
        QTest::newRow("16 in 4 of 4, 2 through")
            << 16 << 4 << 2
            << QList<QList<int>>{{0, 7, 8, 15}, {1, 6, 9, 14}, {2, 5, 10, 13}, {3, 4, 11, 12}}
            << QList<int>{0, 4, 3, 7, 1, 5, 2, 6};
    }
    void groups()
    {
        QFETCH(int, players);
        QFETCH(int, groupSize);
        QFETCH(int, through);
        QFETCH(QList<QList<int>>, groups);
        QFETCH(QList<int>, knockout);
        TournamentSettings settings = settingsOf(players, TournamentFormat::GroupsThenKnockout);
        settings.groupSize = groupSize;
        settings.throughPerGroup = through;
        QCOMPARE(tournamentProblem(settings), QString());
        Tournament tournament = drawTournament(settings);
        QCOMPARE(tournamentGroups(tournament), groups);
        // Nothing of the knockout can be taken while the groups play.
        for (const Fixture& fixture : ofStage(tournament.fixtures, FixtureStage::Knockout))
            QVERIFY(!fixture.isMatch());
        int lastGroupId = 0;
        for (const Fixture& fixture : ofStage(tournament.fixtures, FixtureStage::Group)) {
            QVERIFY(groups[fixture.group].contains(fixture.home));
            QVERIFY(groups[fixture.group].contains(fixture.away));
            lastGroupId = std::max(lastGroupId, fixture.id);
        }
        for (const Fixture& fixture : ofStage(tournament.fixtures, FixtureStage::Knockout))
            QVERIFY(fixture.id > lastGroupId);

        // The lower number always wins: each group's order is its seeds'.
        playOut(tournament);
        QList<int> drawn;
        for (const Fixture& fixture : ofStage(tournament.fixtures, FixtureStage::Knockout, 1))
            drawn << fixture.home << fixture.away;
        QCOMPARE(drawn, knockout);
        QCOMPARE(champion(tournament), 0);
    }

    // Whatever the groups, no first-round match of the knockout repeats a
    // group's, with more than one group; each qualifier is in it once.
    void groupsNeverMeetAgainFirst()
    {
        for (int players = 6; players <= 64; ++players) {
            for (int size = 3; size <= 8; ++size) {
                TournamentSettings settings =
                    settingsOf(players, TournamentFormat::GroupsThenKnockout);
                settings.groupSize = size;
                settings.throughPerGroup = 2;
                if (!tournamentProblem(settings).isEmpty() || tournamentGroupCount(settings) < 2)
                    continue;
                Tournament tournament = drawTournament(settings);
                const QList<QList<int>> groups = tournamentGroups(tournament);
                playOut(tournament);
                QSet<int> drawn;
                for (const Fixture& fixture :
                     ofStage(tournament.fixtures, FixtureStage::Knockout, 1)) {
                    for (const QList<int>& group : groups)
                        QVERIFY2(!(group.contains(fixture.home) && group.contains(fixture.away)),
                                 qPrintable(
                                     QStringLiteral("%1 in groups of %2").arg(players).arg(size)));
                    drawn << fixture.home << fixture.away;
                }
                drawn.remove(Fixture::Bye);
                QCOMPARE(drawn.size(), 2 * groups.size());
                QCOMPARE(champion(tournament), 0);
            }
        }
    }

    // What makes no tournament is said; the edges that do are accepted.
    void problems_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<TournamentFormat>("format");
        QTest::addColumn<int>("groupSize");
        QTest::addColumn<int>("through");
        QTest::addColumn<bool>("valid");
        const auto rr = TournamentFormat::RoundRobin;
        const auto ko = TournamentFormat::Knockout;
        const auto groups = TournamentFormat::GroupsThenKnockout;
        QTest::newRow("1 player") << 1 << rr << 4 << 2 << false;
        QTest::newRow("2 players") << 2 << ko << 4 << 2 << true;
        QTest::newRow("64 players") << 64 << rr << 4 << 2 << true;
        QTest::newRow("65 players") << 65 << ko << 4 << 2 << false;
        QTest::newRow("groups of 2") << 8 << groups << 2 << 1 << false;
        QTest::newRow("groups of 9") << 18 << groups << 9 << 1 << false;
        QTest::newRow("3 through") << 9 << groups << 3 << 3 << false;
        QTest::newRow("5 in groups of 4 leave 2") << 5 << groups << 4 << 1 << false;
        QTest::newRow("6 in groups of 4 make 3 and 3") << 6 << groups << 4 << 1 << true;
        QTest::newRow("one group, one through") << 4 << groups << 4 << 1 << false;
        QTest::newRow("one group, two through") << 4 << groups << 4 << 2 << true;
        QTest::newRow("64 in groups of 8") << 64 << groups << 8 << 2 << true;
    }
    void problems()
    {
        QFETCH(int, players);
        QFETCH(TournamentFormat, format);
        QFETCH(int, groupSize);
        QFETCH(int, through);
        QFETCH(bool, valid);
        TournamentSettings settings = settingsOf(players, format);
        settings.groupSize = groupSize;
        settings.throughPerGroup = through;
        QCOMPARE(tournamentProblem(settings).isEmpty(), valid);
    }
    void namesChecked()
    {
        TournamentSettings settings = settingsOf(3, TournamentFormat::RoundRobin);
        settings.players[2] = QStringLiteral(" player 1 ");
        QVERIFY(tournamentProblem(settings).contains(QStringLiteral("player 1")));
        settings.players[2] = QStringLiteral("  ");
        QVERIFY(!tournamentProblem(settings).isEmpty());
        settings.players[2] = QStringLiteral("Player 3");
        settings.name.clear();
        QVERIFY(!tournamentProblem(settings).isEmpty());
    }

    // Each tie-break on a table where the next one (and the order given)
    // would rank them otherwise.
    void tieBreaks_data()
    {
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("averages");
        QTest::addColumn<QString>("order");
        QTest::newRow("points") << "CBA"
                                << "A-B 3-2, A-C 3-2, B-C 3-0"
                                << "C90"
                                << "ABC";
        // All one win each: A +2, C 0, B -2.
        QTest::newRow("leg difference") << "BCA"
                                        << "A-B 3-0, B-C 3-2, C-A 3-2"
                                        << ""
                                        << "ACB";
        QTest::newRow("legs won") << "BADC"
                                  << "A-C 3-1, B-D 2-0"
                                  << "B90 D90"
                                  << "ABCD";
        // A and B level on everything but their match, which A won; B has
        // the higher average and comes first in the order given.
        QTest::newRow("head to head") << "BACD"
                                      << "A-B 3-2, C-A 3-2, B-D 3-2"
                                      << "B90 A50"
                                      << "CABD";
        // A, B and C level on 4 points, 0 and 6 legs; among exactly them A
        // won twice, B once; E, above them on leg difference, beat A and B.
        QTest::newRow("head to head among the tied")
            << "CBADE"
            << "A-B 3-0, A-C 3-0, B-C 3-0, C-D 3-0, C-E 3-0, B-D 3-0, D-A 3-0, E-A 3-0, E-B 3-0"
            << "C90 B80"
            << "EABCD";
        // A beat B, B beat C, C beat A, all 3-1: their matches part nobody.
        QTest::newRow("average") << "ABC"
                                 << "A-B 3-1, B-C 3-1, C-A 3-1"
                                 << "C70 A60 B50"
                                 << "CAB";
        QTest::newRow("order given") << "BCA"
                                     << "A-B 3-1, B-C 3-1, C-A 3-1"
                                     << ""
                                     << "BCA";
        // A, B, C and D level on 4 points, 0 and 6 legs; among the four A
        // and B won twice, C and D once; then A beat B and C beat D. E and F,
        // level, never met.
        QTest::newRow("head to head again among those still level")
            << "BADCFE"
            << "A-B 3-0, A-C 3-0, D-A 3-0, B-C 3-0, B-D 3-0, C-D 3-0, C-E 3-0, D-F 3-0, E-A 3-0, "
               "F-B 3-0"
            << "B90 D90"
            << "ABCDFE";
    }
    void tieBreaks()
    {
        QFETCH(QString, players);
        QFETCH(QString, results);
        QFETCH(QString, averages);
        QFETCH(QString, order);
        QHash<int, double> averageOf;
        for (const QString& average : averages.split(u' ', Qt::SkipEmptyParts))
            averageOf.insert(average.at(0).unicode() - u'A', average.mid(1).toDouble());
        QCOMPARE(orderOf(standings(resultsOf(results), lettersOf(players), averageOf)), order);
    }

    // A line's figures, from both ends of the fixtures; a bye, a void
    // fixture and a match against someone outside the table count nothing.
    void standingFigures()
    {
        QList<Fixture> fixtures = resultsOf(QStringLiteral("A-B 3-1, C-A 3-2, B-C 2-3, A-D 3-0"));
        Fixture bye;
        bye.home = 0;
        bye.away = Fixture::Bye;
        bye.state = FixtureState::Played;
        Fixture voided = resultsOf(QStringLiteral("B-A 3-0")).first();
        voided.state = FixtureState::Void;
        fixtures << bye << voided;
        const QList<Standing> table =
            standings(fixtures, lettersOf(QStringLiteral("ABC")), {{0, 55.5}});
        QCOMPARE(orderOf(table), QStringLiteral("CAB"));
        const Standing a = table[1];
        QCOMPARE(a.played, 2);
        QCOMPARE(a.won, 1);
        QCOMPARE(a.lost, 1);
        QCOMPARE(a.legsFor, 5);
        QCOMPARE(a.legsAgainst, 4);
        QCOMPARE(a.legDifference(), 1);
        QCOMPARE(a.points(), 2);
        QCOMPARE(a.average, 55.5);
    }

    // A withdrawn player's fixtures still to play are void and taken by no
    // board, what they played stands, and they come last however they did.
    void withdrawalInRoundRobin()
    {
        Tournament tournament = drawTournament(settingsOf(4, TournamentFormat::RoundRobin));
        // Player 3 wins their first match, then withdraws.
        const int first = nextFixture(tournament);
        const Fixture played = *findFixture(tournament, first);
        QVERIFY(played.involves(3));
        const bool home = played.home == 3;
        QVERIFY(recordResult(tournament, first, home ? 3 : 0, home ? 0 : 3));
        const int inPlay = claimFixture(tournament, QStringLiteral("Board 2"));
        withdrawPlayer(tournament, 3);
        int voided = 0;
        for (const Fixture& fixture : std::as_const(tournament.fixtures)) {
            if (fixture.id == first) {
                QCOMPARE(fixture.state, FixtureState::Played);
            } else if (fixture.involves(3)) {
                QCOMPARE(fixture.state, FixtureState::Void);
                ++voided;
            } else if (fixture.id == inPlay) {
                QCOMPARE(fixture.state, FixtureState::InPlay);
            }
        }
        QCOMPARE(voided, 2);
        playOut(tournament);
        QVERIFY(recordResult(tournament, inPlay, 3, 1));
        for (const Fixture& fixture : std::as_const(tournament.fixtures))
            QVERIFY(fixture.state == FixtureState::Played || fixture.state == FixtureState::Void);
        const QList<Standing> table = groupStandings(tournament, 0);
        QCOMPARE(table.last().player, 3);
        QVERIFY(table.last().withdrawn);
        QCOMPARE(table.last().won, 1);
        QCOMPARE(table.last().played, 1);
        int total = 0;
        for (const Standing& row : table)
            total += row.played;
        QCOMPARE(total, 2 * 4); // three matches among the others, one of player 3's
    }

    // In a knockout the other player goes through; a withdrawn group player
    // sends nobody on, their place a bye.
    void withdrawalInKnockout()
    {
        Tournament tournament = drawTournament(settingsOf(4, TournamentFormat::Knockout));
        withdrawPlayer(tournament, 3); // 1 v 4 in the first round
        const QList<Fixture> first = ofStage(tournament.fixtures, FixtureStage::Knockout, 1);
        QCOMPARE(first[0].state, FixtureState::Void);
        const Fixture final = ofStage(tournament.fixtures, FixtureStage::Knockout, 2).first();
        QCOMPARE(final.home, 0);
        QCOMPARE(nextFixture(tournament), first[1].id);
        playOut(tournament);
        QCOMPARE(champion(tournament), 0);

        TournamentSettings settings = settingsOf(6, TournamentFormat::GroupsThenKnockout);
        settings.groupSize = 3;
        settings.throughPerGroup = 1;
        tournament = drawTournament(settings); // A: 0 3 4, B: 1 2 5
        withdrawPlayer(tournament, 0);
        playOut(tournament);
        const Fixture decider = ofStage(tournament.fixtures, FixtureStage::Knockout).first();
        QCOMPARE(decider.home, 3);
        QCOMPARE(decider.away, 1);
        QCOMPARE(decider.state, FixtureState::Played);
        QCOMPARE(champion(tournament), 1);
    }

    // A board takes the first fixture nobody has; given back, it is the
    // next again; a result is refused twice, level, or for a bye.
    void claims()
    {
        Tournament tournament = drawTournament(settingsOf(4, TournamentFormat::RoundRobin));
        const int a = claimFixture(tournament, QStringLiteral("Board 1"));
        const int b = claimFixture(tournament, QStringLiteral("Board 2"));
        QCOMPARE(a, 1);
        QCOMPARE(b, 2);
        QCOMPARE(findFixture(tournament, b)->board, QStringLiteral("Board 2"));
        QCOMPARE(claimFixture(tournament, QStringLiteral("Board 3"), a), 0);
        QVERIFY(releaseFixture(tournament, a));
        QCOMPARE(nextFixture(tournament), a);
        QVERIFY(!recordResult(tournament, b, 2, 2));
        QVERIFY(recordResult(tournament, b, 2, 3));
        QVERIFY(!recordResult(tournament, b, 3, 2));
        QCOMPARE(findFixture(tournament, b)->board, QString());

        tournament = drawTournament(settingsOf(3, TournamentFormat::Knockout));
        const Fixture bye = tournament.fixtures.first();
        QVERIFY(bye.isBye());
        QVERIFY(!recordResult(tournament, bye.id, 3, 0));
    }

    void names()
    {
        QCOMPARE(knockoutRoundName(6, 6), QStringLiteral("Final"));
        QCOMPARE(knockoutRoundName(5, 6), QStringLiteral("Semi-finals"));
        QCOMPARE(knockoutRoundName(4, 6), QStringLiteral("Quarter-finals"));
        QCOMPARE(knockoutRoundName(3, 6), QStringLiteral("Round 3"));
        QCOMPARE(groupName(2), QStringLiteral("Group C"));
    }
};

QTEST_APPLESS_MAIN(TestTournament)
#include "tst_tournament.moc"
