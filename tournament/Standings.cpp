// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Standings.h"

#include <algorithm>
#include <tuple>

namespace {

bool counts(const Fixture& fixture, const QList<int>& players)
{
    return fixture.state == FixtureState::Played && fixture.isMatch() &&
           fixture.homeLegs != fixture.awayLegs && players.contains(fixture.home) &&
           players.contains(fixture.away);
}

// Orders rows level on points, leg difference and legs won: by the matches
// among exactly them, again among any still level that this parts from the
// rest, and then by average and the order given.
void orderLevel(QList<Standing>& rows, const QList<Fixture>& fixtures, const QList<int>& givenOrder)
{
    if (rows.size() < 2)
        return;
    QList<int> tied;
    for (const Standing& row : std::as_const(rows))
        tied.append(row.player);
    QHash<int, int> headToHead;
    for (const Fixture& fixture : fixtures)
        if (counts(fixture, tied))
            headToHead[fixture.winner()] += 2;
    std::stable_sort(rows.begin(), rows.end(), [&](const Standing& a, const Standing& b) {
        return headToHead.value(a.player) > headToHead.value(b.player);
    });
    if (headToHead.value(rows.first().player) == headToHead.value(rows.last().player)) {
        std::stable_sort(rows.begin(), rows.end(), [&](const Standing& a, const Standing& b) {
            if (a.average != b.average)
                return a.average > b.average;
            return givenOrder.indexOf(a.player) < givenOrder.indexOf(b.player);
        });
        return;
    }
    for (qsizetype start = 0; start < rows.size();) {
        qsizetype end = start + 1;
        while (end < rows.size() &&
               headToHead.value(rows[end].player) == headToHead.value(rows[start].player))
            ++end;
        QList<Standing> level = rows.mid(start, end - start);
        orderLevel(level, fixtures, givenOrder);
        std::copy(level.cbegin(), level.cend(), rows.begin() + start);
        start = end;
    }
}

} // namespace

QList<Standing> standings(const QList<Fixture>& fixtures, const QList<int>& players,
                          const QHash<int, double>& averages, const QList<int>& withdrawn)
{
    QHash<int, Standing> byPlayer;
    for (int player : players) {
        Standing row;
        row.player = player;
        row.average = averages.value(player);
        row.withdrawn = withdrawn.contains(player);
        byPlayer.insert(player, row);
    }
    for (const Fixture& fixture : fixtures) {
        if (!counts(fixture, players))
            continue;
        Standing& home = byPlayer[fixture.home];
        Standing& away = byPlayer[fixture.away];
        ++home.played;
        ++away.played;
        home.legsFor += fixture.homeLegs;
        home.legsAgainst += fixture.awayLegs;
        away.legsFor += fixture.awayLegs;
        away.legsAgainst += fixture.homeLegs;
        const bool homeWon = fixture.homeLegs > fixture.awayLegs;
        ++(homeWon ? home.won : away.won);
        ++(homeWon ? away.lost : home.lost);
    }
    QList<Standing> rows;
    for (int player : players)
        rows.append(byPlayer.value(player));
    const auto key = [](const Standing& row) {
        return std::make_tuple(!row.withdrawn, row.points(), row.legDifference(), row.legsFor);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Standing& a, const Standing& b) { return key(a) > key(b); });
    for (qsizetype start = 0; start < rows.size();) {
        qsizetype end = start + 1;
        while (end < rows.size() && key(rows[end]) == key(rows[start]))
            ++end;
        QList<Standing> level = rows.mid(start, end - start);
        orderLevel(level, fixtures, players);
        std::copy(level.cbegin(), level.cend(), rows.begin() + start);
        start = end;
    }
    return rows;
}
