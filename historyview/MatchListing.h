// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QStringList>
#include <optional>

// Which saved matches the history lists and in what order, as the queries
// read them a page at a time.
struct MatchListing
{
    enum class Order
    {
        Date,
        Players,  // by the names in the order of throw, in any case
        Options,  // by the game, then the start score, the rules, sets and legs
        Result,   // by how it ended, then who won
        Averages, // by the best three-dart average of the match
        Game      // by the game's registry id
    };
    Order order = Order::Date;
    bool descending = true;
    // Narrowed to the matches of these names; none listed, no match.
    std::optional<QStringList> names;
};
