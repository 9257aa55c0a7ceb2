// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "TournamentDraw.h"

#include <QRandomGenerator>

#include <algorithm>
#include <tuple>

QList<Fixture> drawRoundRobin(const QList<int>& players, bool homeAndAway)
{
    QList<int> circle = players;
    if (circle.size() % 2 != 0)
        circle.append(Fixture::Bye); // whoever meets it sits the round out
    const int size = int(circle.size());
    const int rounds = size - 1;
    QList<Fixture> fixtures;
    for (int round = 0; round < rounds; ++round) {
        int slot = 0;
        for (int i = 0; i < size / 2; ++i) {
            int home = circle[i];
            int away = circle[size - 1 - i];
            // The player who stays put would otherwise be at home every round.
            if (i == 0 && round % 2 != 0)
                std::swap(home, away);
            if (home == Fixture::Bye || away == Fixture::Bye)
                continue;
            Fixture fixture;
            fixture.stage = FixtureStage::RoundRobin;
            fixture.round = round + 1;
            fixture.slot = slot++;
            fixture.home = home;
            fixture.away = away;
            fixtures.append(fixture);
        }
        // Everyone but the first moves one place round the circle.
        circle.insert(1, circle.takeLast());
    }
    if (homeAndAway) {
        const qsizetype firstHalf = fixtures.size();
        for (qsizetype i = 0; i < firstHalf; ++i) {
            Fixture second = fixtures[i];
            second.round += rounds;
            std::swap(second.home, second.away);
            fixtures.append(second);
        }
    }
    return fixtures;
}

int bracketSize(int players)
{
    int size = 1;
    while (size < players)
        size *= 2;
    return size;
}

QList<int> bracketOrder(int size)
{
    QList<int> order{0};
    for (int lines = 2; lines <= size; lines *= 2) {
        QList<int> next;
        for (int seed : std::as_const(order)) {
            next.append(seed);
            next.append(lines - 1 - seed);
        }
        order = next;
    }
    return order;
}

QList<int> shuffledPlayers(const QList<int>& players, quint32 seed)
{
    // Fisher-Yates on Qt's own generator, whose sequence for a seed is
    // fixed, where the standard library's shuffle may differ between builds.
    QRandomGenerator generator(seed);
    QList<int> order = players;
    for (qsizetype i = order.size() - 1; i > 0; --i)
        order.swapItemsAt(i, qsizetype(generator.bounded(quint32(i + 1))));
    return order;
}

namespace {

// The empty bracket for that many places, ids 0.
QList<Fixture> emptyBracket(int size)
{
    QList<Fixture> fixtures;
    int round = 1;
    for (int matches = size / 2; matches >= 1; matches /= 2, ++round) {
        for (int slot = 0; slot < matches; ++slot) {
            Fixture fixture;
            fixture.stage = FixtureStage::Knockout;
            fixture.round = round;
            fixture.slot = slot;
            fixtures.append(fixture);
        }
    }
    return fixtures;
}

} // namespace

QList<Fixture> drawKnockout(const QList<int>& players, KnockoutDraw draw, quint32 seed)
{
    const QList<int> seeds =
        draw == KnockoutDraw::Random ? shuffledPlayers(players, seed) : players;
    const int size = bracketSize(int(std::max<qsizetype>(seeds.size(), 2)));
    const QList<int> order = bracketOrder(size);
    QList<Fixture> fixtures = emptyBracket(size);
    for (int slot = 0; slot < size / 2; ++slot) {
        const int home = order[2 * slot];
        const int away = order[2 * slot + 1];
        fixtures[slot].home = home < seeds.size() ? seeds[home] : Fixture::Bye;
        fixtures[slot].away = away < seeds.size() ? seeds[away] : Fixture::Bye;
    }
    advanceKnockout(fixtures, {});
    return fixtures;
}

void advanceKnockout(QList<Fixture>& fixtures, const QList<int>& withdrawn)
{
    const auto out = [&](int player) {
        return player == Fixture::Bye || withdrawn.contains(player);
    };
    int rounds = 0;
    for (const Fixture& fixture : std::as_const(fixtures))
        if (fixture.stage == FixtureStage::Knockout)
            rounds = std::max(rounds, fixture.round);
    const auto find = [&](int round, int slot) -> Fixture* {
        for (Fixture& fixture : fixtures)
            if (fixture.stage == FixtureStage::Knockout && fixture.round == round &&
                fixture.slot == slot)
                return &fixture;
        return nullptr;
    };
    // Round by round, so a winner placed is looked at in its next round.
    for (int round = 1; round <= rounds; ++round) {
        for (Fixture& fixture : fixtures) {
            if (fixture.stage != FixtureStage::Knockout || fixture.round != round)
                continue;
            const bool open =
                fixture.state == FixtureState::ToPlay || fixture.state == FixtureState::InPlay;
            const bool known =
                fixture.home != Fixture::Undecided && fixture.away != Fixture::Undecided;
            if (open && known) {
                const bool homeOut = out(fixture.home);
                const bool awayOut = out(fixture.away);
                if (fixture.isBye() && !(homeOut && awayOut) && !withdrawn.contains(fixture.home) &&
                    !withdrawn.contains(fixture.away)) {
                    fixture.state = FixtureState::Played;
                    fixture.board.clear();
                } else if (homeOut || awayOut) {
                    fixture.state = FixtureState::Void;
                    fixture.board.clear();
                }
            }
            int winner = Fixture::Undecided;
            if (fixture.state == FixtureState::Played) {
                winner = fixture.winner();
            } else if (fixture.state == FixtureState::Void && known) {
                // A walkover: whoever is still in; nobody, and a bye goes on.
                if (!out(fixture.home))
                    winner = fixture.home;
                else if (!out(fixture.away))
                    winner = fixture.away;
                else
                    winner = Fixture::Bye;
            }
            if (winner == Fixture::Undecided || round == rounds)
                continue;
            Fixture* next = find(round + 1, fixture.slot / 2);
            if (!next)
                continue;
            int& place = fixture.slot % 2 == 0 ? next->home : next->away;
            if (place == Fixture::Undecided)
                place = winner;
        }
    }
}

QList<QList<int>> dealGroups(const QList<int>& players, int groups)
{
    QList<QList<int>> dealt(std::max(groups, 1));
    for (qsizetype i = 0; i < players.size(); ++i) {
        const qsizetype pass = i / dealt.size();
        const qsizetype place = i % dealt.size();
        dealt[pass % 2 == 0 ? place : dealt.size() - 1 - place].append(players[i]);
    }
    return dealt;
}

QList<Fixture> drawFixtures(const TournamentSettings& settings)
{
    QList<int> players;
    for (int i = 0; i < settings.players.size(); ++i)
        players.append(i);
    QList<Fixture> fixtures;
    switch (settings.format) {
    case TournamentFormat::RoundRobin:
        fixtures = drawRoundRobin(players, settings.homeAndAway);
        break;
    case TournamentFormat::Knockout:
        fixtures = drawKnockout(players, settings.draw, settings.drawSeed);
        break;
    case TournamentFormat::GroupsThenKnockout: {
        const QList<QList<int>> groups = dealGroups(players, tournamentGroupCount(settings));
        for (qsizetype group = 0; group < groups.size(); ++group) {
            for (Fixture fixture : drawRoundRobin(groups[group], settings.homeAndAway)) {
                fixture.stage = FixtureStage::Group;
                fixture.group = int(group);
                fixtures.append(fixture);
            }
        }
        std::stable_sort(fixtures.begin(), fixtures.end(), [](const Fixture& a, const Fixture& b) {
            return std::tie(a.round, a.group, a.slot) < std::tie(b.round, b.group, b.slot);
        });
        const int qualifiers = int(groups.size()) * settings.throughPerGroup;
        fixtures.append(emptyBracket(bracketSize(qualifiers)));
        break;
    }
    }
    for (qsizetype i = 0; i < fixtures.size(); ++i)
        fixtures[i].id = int(i + 1);
    return fixtures;
}
