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

// The id of the latest match this computer played when it is still in play
// with a dart in it or one to put back: the program stopped in the middle of
// it. Empty when there is none. A match for which playedElsewhere is true
// (another program still writing it) is passed over for the one before it.
std::optional<QString>
resumableMatch(HistoryDatabase& db, const QString& host,
               const std::function<bool(const QString&)>& playedElsewhere = {});

} // namespace HistoryReader
