// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Scoreboard.h"

#include <QMap>
#include <QPair>
#include <QStringList>

// The scoreboard as plain data, with a log of frame changes in order.
class FakeScoreboard : public Scoreboard
{
public:
    // Indexed by player, 1 to 8; the first two as a new board has them.
    QString playerText[9] = {{}, QStringLiteral("Player"), QStringLiteral("Player")};
    QString score[9] = {{}, QStringLiteral("301"), QStringLiteral("301")};
    bool playerFramed[9] = {};
    bool scoreFramed[9] = {};
    qint16 playerCount = 2;
    QString tempScore = QStringLiteral("0");
    QMap<QPair<int, int>, QString> captions; // (kind, index) -> caption
    QStringList frameLog;
    int captionWrites = 0;
    // The legs and sets last told, player -> "legs/sets"; cleared, and not
    // shown, once the board is told to hide them.
    QMap<int, QString> matchScore;
    bool matchScoreShown = false;
    bool matchScoreWithSets = false;
    // Another variant's game as last shown; nullptr for X01.
    const VariantGame* variantGame = nullptr;

    void setPlayerCount(qint16 count) override { playerCount = count; }
    void setScoreText(qint16 player, const QString& text) override { score[player] = text; }
    void setScoreFramed(qint16 player, bool on) override
    {
        scoreFramed[player] = on;
        frameLog << QStringLiteral("score%1=%2").arg(player).arg(on);
    }
    void setPlayerText(qint16 player, const QString& name) override { playerText[player] = name; }
    void setPlayerFramed(qint16 player, bool on) override
    {
        playerFramed[player] = on;
        frameLog << QStringLiteral("player%1=%2").arg(player).arg(on);
    }
    void setTempScoreText(const QString& text) override { tempScore = text; }
    void setDartCaption(DartButton kind, qint16 index, const QString& caption) override
    {
        captions[{static_cast<int>(kind), index}] = caption;
        ++captionWrites;
    }
    void setMatchScore(qint16 player, qint16 legs, qint16 sets, bool withSets) override
    {
        matchScore[player] = QStringLiteral("%1/%2").arg(legs).arg(sets);
        matchScoreShown = true;
        matchScoreWithSets = withSets;
    }
    void hideMatchScore() override
    {
        matchScore.clear();
        matchScoreShown = false;
        matchScoreWithSets = false;
    }
    void showVariantGame(const VariantGame* game) override { variantGame = game; }
    QString caption(DartButton kind, int index) const
    {
        return captions.value({static_cast<int>(kind), index});
    }
};
