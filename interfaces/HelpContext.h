// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

// Controls and menu entries carry their help context number in a dynamic
// property; F1 opens the topic of that number: the board's in the main
// window, the scoresheet's in the scoresheet window, the big scoreboard's
// in its window, and the match history's and player statistics' in theirs.
namespace HelpContext {
constexpr int Board = 1;
constexpr int Scoresheet = 2;
constexpr int BigBoard = 3;
constexpr int History = 4;
constexpr int Statistics = 5;
constexpr char Property[] = "helpContext";
} // namespace HelpContext
