// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryRecords.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class HistoryDatabase;

// Reads the history back. Each returns nothing when the database fails,
// with the database's problem() saying why.
namespace HistoryReader {

// Every match, the latest first; only those of one computer when host is given.
std::optional<QList<MatchSummary>> listMatches(HistoryDatabase& db, const QString& host = {});

// One match with its darts and what Redo would put back; nothing, with no
// problem, when there is no such match.
std::optional<StoredMatch> loadMatch(HistoryDatabase& db, const QString& id);

// Every game of the run the match was played in, the oldest first: what Undo
// reached when the program stopped. The match itself when it has no run.
std::optional<QList<StoredMatch>> loadRun(HistoryDatabase& db, const QString& id);

// The id of the latest match this computer played when its run is still in
// play: the match has a dart in it or one to put back, or a New Game left it
// and the new game had no dart yet. The program stopped in the middle of it.
// Empty when there is none, or when the players declined to take that run
// up. A match for which playedElsewhere is true (another program still
// writing it) is passed over for the one before it.
std::optional<QString>
resumableMatch(HistoryDatabase& db, const QString& host,
               const std::function<bool(const QString&)>& playedElsewhere = {});

} // namespace HistoryReader
