// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoreboardBuffer.h"

// Reads a score from its latest buffered write, or from the board if there was none, and flushes
// captions first, then frames, then texts.
QString ScoreboardBuffer::scoreText(qint16 player) const
{
    return score_[player] ? *score_[player] : board_.scoreText(player);
}

// Clears nothing, so a second call writes the same values again.
void ScoreboardBuffer::flush()
{
    for (auto caption = captions_.cbegin(); caption != captions_.cend(); ++caption)
        board_.setDartCaption(caption.key().first, caption.key().second, caption.value());
    // The frames in their usual order: name 1, score 1, name 2, score 2.
    for (qint16 p = 1; p <= 2; ++p) {
        // Tests whether a value was written, not the value: a kept false is still passed on.
        if (playerFramed_[p])
            board_.setPlayerFramed(p, *playerFramed_[p]);
        if (scoreFramed_[p])
            board_.setScoreFramed(p, *scoreFramed_[p]);
    }
    for (qint16 p = 1; p <= 2; ++p) {
        if (name_[p])
            board_.setPlayerText(p, *name_[p]);
        if (score_[p])
            board_.setScoreText(p, *score_[p]);
    }
    // A text set to empty still reaches the board.
    if (tempScore_)
        board_.setTempScoreText(*tempScore_);
}
