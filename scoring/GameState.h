// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>
#include <QtGlobal>

// Everything about a game that the scoreboard labels do not hold.
struct GameState
{
    qint16 DartCount = 0;     // darts entered in the current turn
    qint16 CurrentPlayer = 1; // numbered from 1
    qint16 TurnScore = 0;     // sum of the current turn's darts
    qint16 PlayerScore = 0;   // thrower's remaining score as read at the latest dart
    qint16 PlayAgainReply = 0;
    QString NewPlayerName;
    qint16 QuitReply = 0;
};
