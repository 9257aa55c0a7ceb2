// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

// What the tests expect the program to say, written once.
namespace GameText {
inline const QString Win1 = QStringLiteral("Player  1 has won the game!");
inline const QString Win2 = QStringLiteral("Player  2 has won the game!");
inline const QString PlayAgain = QStringLiteral("Would you like to play again?");
inline const QString Bust = QStringLiteral("You must get to 0 exactly, You are BUSTED!");
inline const QString Quit = QStringLiteral("Are you sure you want to quit the current game?");
} // namespace GameText
