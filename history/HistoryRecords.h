// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "MatchSettings.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The states a match is stored in.
namespace MatchState {
inline const QString Playing = QStringLiteral("playing");
inline const QString Won = QStringLiteral("won");
inline const QString Abandoned = QStringLiteral("abandoned");
// Left in play by a program that stopped, and not taken up again.
inline const QString Unfinished = QStringLiteral("unfinished");
} // namespace MatchState

// The code a New Game waiting for Redo is stored under, beside the darts' codes.
inline const QString NewGameRedoCode = QStringLiteral("NewGame");

// A visit waiting for Redo: "V" and its total, darts and darts at a double,
// "V100/3/0".
inline QString visitRedoCode(const Visit& visit)
{
    return QStringLiteral("V%1/%2/%3").arg(visit.total).arg(visit.darts).arg(visit.atDouble);
}
inline std::optional<Visit> visitFromRedoCode(const QString& code)
{
    if (!code.startsWith(u'V'))
        return std::nullopt;
    const QStringList parts = code.mid(1).split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    bool ok[3] = {};
    Visit visit;
    visit.total = static_cast<qint16>(parts.at(0).toShort(&ok[0]));
    visit.darts = static_cast<qint16>(parts.at(1).toShort(&ok[1]));
    visit.atDouble = static_cast<qint16>(parts.at(2).toShort(&ok[2]));
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    return visit;
}

// One match as a list of the history shows it.
struct MatchSummary
{
    QString id;
    QDateTime startedAt; // UTC
    QDateTime endedAt;   // invalid while in play or unfinished
    QString state;       // one of MatchState
    MatchSettings settings;
    // The game by its registry id, empty for X01 (every match saved before
    // there were others), and another game's options.
    QString variant;
    VariantValues values;
    QStringList names; // in the order of throw
    qint16 winner = 0; // the place of the winner, 0 for none
    QString host;
    int darts = 0;
    // The run of the program it was played in: every game of that run up to
    // a New Game or a win shares it. A match saved before runs were kept is
    // a run of its own, under its own id.
    QString run;
};

// One match as it was stored, whole: enough to play it on.
struct StoredMatch
{
    MatchSummary summary;
    GameRecord record; // the darts, the end, the settings and the names
    // What Redo puts back, the next one last, as Game keeps them.
    QList<RedoStep> redo;
};
