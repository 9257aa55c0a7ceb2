// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Fixture.h"

#include <QHash>
#include <QList>

// One player's line in a round robin's or a group's table.
struct Standing
{
    int player = 0;
    int played = 0;
    int won = 0;
    int lost = 0;
    int legsFor = 0;
    int legsAgainst = 0;
    double average = 0; // three-dart average, as given
    bool withdrawn = false;

    int legDifference() const { return legsFor - legsAgainst; }
    int points() const { return 2 * won; }

    bool operator==(const Standing&) const = default;
};

// The table of these players (in the order given, which is the last
// tie-break) from the played fixtures between them; byes, void fixtures and
// fixtures with anyone else count for nothing. Ranked by points (2 a win),
// then leg difference, then legs won, then the matches between exactly the
// players still level (their points in those alone; when that parts some of
// them, those still level are compared again among themselves), then the
// higher three-dart average (a player missing from averages has none), then
// the order given. A withdrawn player keeps what they played and comes
// below every player still in, ranked among the withdrawn the same way.
QList<Standing> standings(const QList<Fixture>& fixtures, const QList<int>& players,
                          const QHash<int, double>& averages = {},
                          const QList<int>& withdrawn = {});
