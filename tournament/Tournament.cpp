// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Tournament.h"

#include "TournamentDraw.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

Fixture* findFixture(Tournament& tournament, int id)
{
    for (Fixture& fixture : tournament.fixtures)
        if (fixture.id == id)
            return &fixture;
    return nullptr;
}

bool open(const Fixture& fixture)
{
    return fixture.state == FixtureState::ToPlay || fixture.state == FixtureState::InPlay;
}

// Once every group fixture is played or void, the knockout's first round
// takes the groups' qualifiers: every group winner (A, B, ...) and then
// every runner-up, seeded in that order, a bye where a group has too few
// players still in to send.
void fillKnockoutFromGroups(Tournament& tournament, const QHash<int, double>& averages)
{
    if (tournament.settings.format != TournamentFormat::GroupsThenKnockout)
        return;
    QList<Fixture*> firstRound;
    for (Fixture& fixture : tournament.fixtures) {
        if (fixture.stage == FixtureStage::Group && open(fixture))
            return;
        if (fixture.stage == FixtureStage::Knockout && fixture.round == 1)
            firstRound.append(&fixture);
    }
    if (firstRound.isEmpty() || firstRound.first()->home != Fixture::Undecided)
        return;
    const QList<QList<int>> groups = tournamentGroups(tournament);
    const int through = tournament.settings.throughPerGroup;
    QList<int> seeds(groups.size() * through, Fixture::Bye);
    for (qsizetype group = 0; group < groups.size(); ++group) {
        const QList<Standing> table = groupStandings(tournament, int(group), averages);
        for (int place = 0; place < through && place < table.size(); ++place)
            if (!table[place].withdrawn)
                seeds[place * groups.size() + group] = table[place].player;
    }
    const QList<int> order = bracketOrder(int(firstRound.size()) * 2);
    for (Fixture* fixture : std::as_const(firstRound)) {
        const int home = order[2 * fixture->slot];
        const int away = order[2 * fixture->slot + 1];
        fixture->home = home < seeds.size() ? seeds[home] : Fixture::Bye;
        fixture->away = away < seeds.size() ? seeds[away] : Fixture::Bye;
    }
    // Two of one group would play their group's match again in the first
    // round (an odd number of groups seeds a winner against their own
    // runner-up): the runner-up changes places with the next fixture's
    // player whom the swap leaves meeting no one of their own group.
    QHash<int, int> groupOf;
    for (qsizetype group = 0; group < groups.size(); ++group)
        for (int player : groups[group])
            groupOf.insert(player, int(group));
    const auto sameGroup = [&](int a, int b) {
        return a >= 0 && b >= 0 && groupOf.value(a) == groupOf.value(b);
    };
    const qsizetype count = firstRound.size();
    for (qsizetype i = 0; i < count; ++i) {
        Fixture* fixture = firstRound[i];
        if (!sameGroup(fixture->home, fixture->away))
            continue;
        for (qsizetype step = 1; step < count; ++step) {
            Fixture* other = firstRound[(i + step) % count];
            if (!other->isMatch() || sameGroup(fixture->home, other->away) ||
                sameGroup(other->home, fixture->away))
                continue;
            std::swap(fixture->away, other->away);
            break;
        }
    }
}

void moveOn(Tournament& tournament, const QHash<int, double>& averages)
{
    fillKnockoutFromGroups(tournament, averages);
    advanceKnockout(tournament.fixtures, tournament.withdrawn);
}

} // namespace

Tournament drawTournament(const TournamentSettings& settings)
{
    Tournament tournament;
    tournament.settings = settings;
    tournament.fixtures = drawFixtures(settings);
    return tournament;
}

const Fixture* findFixture(const Tournament& tournament, int id)
{
    for (const Fixture& fixture : tournament.fixtures)
        if (fixture.id == id)
            return &fixture;
    return nullptr;
}

int nextFixture(const Tournament& tournament)
{
    const Fixture* next = nullptr;
    for (const Fixture& fixture : tournament.fixtures)
        if (fixture.state == FixtureState::ToPlay && fixture.isMatch() &&
            (!next || fixture.id < next->id))
            next = &fixture;
    return next ? next->id : 0;
}

int claimFixture(Tournament& tournament, const QString& board, int id)
{
    if (id == 0)
        id = nextFixture(tournament);
    Fixture* fixture = findFixture(tournament, id);
    if (!fixture || fixture->state != FixtureState::ToPlay || !fixture->isMatch())
        return 0;
    fixture->state = FixtureState::InPlay;
    fixture->board = board;
    return id;
}

bool releaseFixture(Tournament& tournament, int id)
{
    Fixture* fixture = findFixture(tournament, id);
    if (!fixture || fixture->state != FixtureState::InPlay)
        return false;
    fixture->state = FixtureState::ToPlay;
    fixture->board.clear();
    return true;
}

bool recordResult(Tournament& tournament, int id, int homeLegs, int awayLegs,
                  const QHash<int, double>& averages)
{
    Fixture* fixture = findFixture(tournament, id);
    if (!fixture || !open(*fixture) || !fixture->isMatch() || homeLegs < 0 || awayLegs < 0 ||
        homeLegs == awayLegs)
        return false;
    fixture->state = FixtureState::Played;
    fixture->homeLegs = homeLegs;
    fixture->awayLegs = awayLegs;
    fixture->board.clear();
    moveOn(tournament, averages);
    return true;
}

void withdrawPlayer(Tournament& tournament, int player, const QHash<int, double>& averages)
{
    if (player < 0 || player >= tournament.settings.players.size() ||
        tournament.withdrawn.contains(player))
        return;
    tournament.withdrawn.append(player);
    for (Fixture& fixture : tournament.fixtures) {
        if (fixture.stage != FixtureStage::Knockout && fixture.involves(player) && open(fixture)) {
            fixture.state = FixtureState::Void;
            fixture.board.clear();
        }
    }
    moveOn(tournament, averages);
}

QList<QList<int>> tournamentGroups(const Tournament& tournament)
{
    QList<int> players;
    for (int i = 0; i < tournament.settings.players.size(); ++i)
        players.append(i);
    switch (tournament.settings.format) {
    case TournamentFormat::RoundRobin:
        return {players};
    case TournamentFormat::Knockout:
        return {};
    case TournamentFormat::GroupsThenKnockout:
        return dealGroups(players, tournamentGroupCount(tournament.settings));
    }
    return {};
}

QList<Standing> groupStandings(const Tournament& tournament, int group,
                               const QHash<int, double>& averages)
{
    const QList<QList<int>> groups = tournamentGroups(tournament);
    if (group < 0 || group >= groups.size())
        return {};
    QList<Fixture> stage;
    for (const Fixture& fixture : tournament.fixtures)
        if (fixture.stage != FixtureStage::Knockout && fixture.group == group)
            stage.append(fixture);
    return standings(stage, groups[group], averages, tournament.withdrawn);
}

int champion(const Tournament& tournament)
{
    const Fixture* final = nullptr;
    for (const Fixture& fixture : tournament.fixtures)
        if (fixture.stage == FixtureStage::Knockout && (!final || fixture.round > final->round))
            final = &fixture;
    if (!final)
        return Fixture::Undecided;
    if (final->state == FixtureState::Void) {
        // A final void by a withdrawal goes to whoever is still in.
        for (int player : {final->home, final->away})
            if (player >= 0 && !tournament.withdrawn.contains(player))
                return player;
        return Fixture::Undecided;
    }
    return final->winner() >= 0 ? final->winner() : Fixture::Undecided;
}

QString knockoutRoundName(int round, int rounds)
{
    switch (rounds - round) {
    case 0:
        return QCoreApplication::translate("Tournament", "Final");
    case 1:
        return QCoreApplication::translate("Tournament", "Semi-finals");
    case 2:
        return QCoreApplication::translate("Tournament", "Quarter-finals");
    default:
        return QCoreApplication::translate("Tournament", "Round %1").arg(round);
    }
}

QString groupName(int group)
{
    return QCoreApplication::translate("Tournament", "Group %1").arg(QChar(u'A' + group));
}
