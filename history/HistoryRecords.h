// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "MatchSettings.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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
