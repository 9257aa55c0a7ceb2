// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchSettings.h"

#include <QStringList>
#include <optional>

class QWidget;

// What the players chose for the next match: its options and a name for
// each place. Without names the players keep theirs.
struct NewMatchChoice
{
    NewMatchChoice(const MatchSettings& chosen = MatchSettings(), const QStringList& named = {})
        : settings(chosen), names(named)
    {
    }

    MatchSettings settings;
    QStringList names;
};

// Asks the players for the options of a new match, so the window can be
// tested with a scripted stand-in instead of the real dialog.
class NewMatchPrompt
{
public:
    virtual ~NewMatchPrompt() = default;

    // The options and names chosen, starting from current; nothing on
    // Cancel. The players are offered by their names, one a place, as many
    // places as have one (the last match's may be more than are playing).
    // The first thrower chosen is a player, however it was chosen.
    virtual std::optional<NewMatchChoice> askNewMatch(QWidget* owner, const MatchSettings& current,
                                                      const QStringList& names) = 0;
};
