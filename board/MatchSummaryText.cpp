// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchSummaryText.h"

#include "Language.h"

#include <algorithm>

namespace {

bool anyNineDarter(const MatchReport& summary)
{
    return std::any_of(summary.players.cbegin(), summary.players.cend(),
                       [](const MatchReportPlayer& p) { return p.nineDartLegs > 0; });
}

QString count(int value)
{
    return Language::numbers().toString(value);
}

// A figure a player may not have yet: "-" for none.
QString orNone(int value)
{
    return value == 0 ? QStringLiteral("-") : count(value);
}

} // namespace

QStringList MatchSummaryText::rowNames(const MatchReport& summary)
{
    QStringList rows{tr("Legs won")};
    if (summary.settings.setsToWin > 1)
        rows << tr("Sets won");
    rows << tr("Three-dart average") << tr("First 9 average") << tr("Checkout %")
         << tr("Darts at a double") << tr("Best leg (darts)") << tr("Highest checkout")
         << tr("100+") << tr("140+") << tr("180");
    if (anyNineDarter(summary))
        rows << tr("Nine-dart legs");
    return rows;
}

QStringList MatchSummaryText::columnTexts(const MatchReport& summary, qsizetype player)
{
    const MatchReportPlayer& p = summary.players.at(player);
    const PlayerStatistics& f = p.figures;
    QStringList cells{count(p.legs)};
    if (summary.settings.setsToWin > 1)
        cells << count(p.sets);
    cells << Language::decimal(f.average()) << Language::decimal(f.first9Average())
          << (f.dartsAtDouble == 0 ? QStringLiteral("-")
                                   : Language::decimal(f.checkoutPercentage()))
          << count(f.dartsAtDouble) << orNone(f.bestLeg) << orNone(f.highestCheckout)
          << count(f.turns100to139 + f.turns140to179 + f.turns180)
          << count(f.turns140to179 + f.turns180) << count(f.turns180);
    if (anyNineDarter(summary))
        cells << count(p.nineDartLegs);
    return cells;
}
