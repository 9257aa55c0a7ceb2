// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Scoreboard.h"

#include <QMap>
#include <QPair>
#include <optional>

// Stands between the rules and the scoreboard while a game is played again
// from its start: it keeps what is written and answers reads from it, and
// hands the board only the final texts and frames, each once. So taking
// back a dart changes each label once, and a screen reader hears no
// scores that were only passed through on the way.
class ScoreboardBuffer : public Scoreboard
{
public:
    explicit ScoreboardBuffer(Scoreboard& board) : board_(board) {}

    // Writes what was kept to the board.
    void flush();

    QString scoreText(qint16 player) const override;
    void setScoreText(qint16 player, const QString& text) override { score_[player] = text; }
    void setScoreFramed(qint16 player, bool on) override { scoreFramed_[player] = on; }
    void setPlayerText(qint16 player, const QString& name) override { name_[player] = name; }
    void setPlayerFramed(qint16 player, bool on) override { playerFramed_[player] = on; }
    void setTempScoreText(const QString& text) override { tempScore_ = text; }
    void setDartCaption(DartButton kind, qint16 index, const QString& caption) override
    {
        captions_[{kind, index}] = caption;
    }

private:
    Scoreboard& board_;
    // Indexed by player number, 1 and 2.
    std::optional<QString> name_[3];
    std::optional<QString> score_[3];
    std::optional<bool> playerFramed_[3];
    std::optional<bool> scoreFramed_[3];
    std::optional<QString> tempScore_;
    QMap<QPair<DartButton, qint16>, QString> captions_;
};
