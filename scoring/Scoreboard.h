// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>
#include <QtGlobal>

// The three kinds of numbered dart button.
enum class DartButton
{
    Single,
    Double,
    Triple
};

// The window's scoreboard labels and dart buttons as the rules see them.
// Players are numbered 1 and 2. The labels' texts are the only store of the
// names and remaining scores.
class Scoreboard
{
public:
    virtual ~Scoreboard() = default;

    virtual QString scoreText(qint16 player) const = 0;
    virtual void setScoreText(qint16 player, const QString& text) = 0;
    virtual void setScoreFramed(qint16 player, bool on) = 0;

    virtual void setPlayerText(qint16 player, const QString& name) = 0;
    virtual void setPlayerFramed(qint16 player, bool on) = 0;

    virtual void setTempScoreText(const QString& text) = 0;

    // index is the board segment, 1 to 20, or 25 for the bull.
    virtual void setDartCaption(DartButton kind, qint16 index, const QString& caption) = 0;
};
