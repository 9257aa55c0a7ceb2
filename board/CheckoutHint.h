// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Match.h"
#include "MatchSettings.h"

#include <QString>

// What the player to throw still needs and the darts that would finish it
// in this turn, as the hint line shows it and a screen reader hears it.
struct CheckoutHint
{
    QString needs;  // "Anna needs 81"; empty once the match is won
    QString finish; // "T19 D12", "no finish with 2 darts", or empty above any finish

    // The line under the board: "Anna needs 81: T19 D12".
    QString lineText() const;
    // The words appended to a spoken phrase: "Anna needs 81; T19 D12".
    QString spokenText() const;
};

// The score left after this turn's darts so far, against the darts still
// to come in the turn.
CheckoutHint checkoutHint(const Match& match, FinishRule rule);
