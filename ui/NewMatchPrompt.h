// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchSettings.h"

#include <QStringList>
#include <optional>

class QWidget;

// Asks the players for the options of a new match, so the window can be
// tested with a scripted stand-in instead of the real dialog.
class NewMatchPrompt
{
public:
    virtual ~NewMatchPrompt() = default;

    // The options chosen, starting from current; nothing on Cancel. The
    // players are offered by their names.
    virtual std::optional<MatchSettings> askNewMatch(QWidget* owner, const MatchSettings& current,
                                                     const QStringList& names) = 0;
};
