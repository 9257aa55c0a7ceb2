// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchReport.h"

#include <QCoreApplication>
#include <QStringList>

// A match's summary as the players read it, row by row: the summary window
// and the room's board show the same names and figures from here.
class MatchSummaryText
{
    Q_DECLARE_TR_FUNCTIONS(MatchSummaryText)

public:
    // The figures' names: "Legs won", "Three-dart average", ...
    static QStringList rowNames(const MatchReport& summary);
    // The cells of a player's column (from 0), in the order of rowNames.
    static QStringList columnTexts(const MatchReport& summary, qsizetype player);
};
