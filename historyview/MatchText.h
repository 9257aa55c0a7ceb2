// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryRecords.h"
#include "ListedMatch.h"

#include <QString>

// How the history says a match's options and result in short. Each comes
// in the player's language, or, for a spreadsheet, in the file's own
// English words, which stay the same in every language.
namespace MatchText {

enum class Words
{
    Shown,
    File
};

// "501 double out, best of 3 legs"; the program's own game is "301".
QString options(const MatchSettings& settings, Words words = Words::Shown);
// The match's options as its game has them: X01's as above, another
// game's by its own options ("Cut-throat, 15 to 20 and Bull, best of 3
// legs"), the players left to the names.
QString options(const MatchSummary& match, Words words = Words::Shown);
// The match's game by the registry's name: "X01", "Cricket"; a game this
// build does not know by its stored id.
QString game(const MatchSummary& match, Words words = Words::Shown);
// "Anna won", "Abandoned", "Unfinished", "Being played".
QString result(const MatchSummary& match, Words words = Words::Shown);
// Each player's three-dart average: "Anna 45.67, Ben 40.00"; for Cricket
// the marks per round, "Anna 2.10 MPR"; "-" without figures.
QString averages(const ListedMatch& listed, Words words = Words::Shown);

} // namespace MatchText
