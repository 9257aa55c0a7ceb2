// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "HistoryLocation.h"
#include "ListedMatch.h"
#include "MatchListing.h"
#include "PlayerTotals.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class HistoryDatabase;

struct PlayerFigures
{
    PlayerTotals totals;   // of X01
    CricketTotals cricket; // of Cricket
    QList<EveningAverage> evenings;
    GameTotals game; // of any other game, with its evenings
    QList<GameEvening> gameEvenings;
};

// What the history windows read from the saved matches, and the one thing
// they change: deleting a match. Every query is plain SQL that SQLite and
// PostgreSQL both run. A query that fails leaves error() saying why, with
// the file or server named, in words for the player.
class HistoryQueries
{
public:
    // database is open, and outlives this.
    explicit HistoryQueries(HistoryDatabase& database);

    // The matches of the listing from offset on, at most limit of them (all
    // with a negative limit), with each player's darts and points.
    std::optional<QList<ListedMatch>> matches(const MatchListing& listing, int offset, int limit);
    // How many matches the listing holds in all.
    std::optional<qint64> countMatches(const MatchListing& listing);
    // The names played under that hold what is typed, accents and case
    // aside: "zoe" finds Zoë and ZOE.
    std::optional<QStringList> namesHolding(const QString& typed);
    // A name as the filter compares it: without accents, in one case.
    static QString folded(const QString& text);
    // A match as the scoresheet shows it: its darts, how it ended, its
    // settings and its players' names.
    std::optional<GameRecord> game(const QString& matchId);
    // The match, its players, darts and figures, all or nothing.
    bool deleteMatch(const QString& matchId);

    // Every name a match was played under, once each, in order.
    std::optional<QStringList> knownNames();
    // The day of the first match in the player's time zone; an invalid
    // date without matches.
    std::optional<QDate> firstDay();
    // The player's figures over the matches begun from the first day to the
    // last, both in the player's time zone and both counted, and the same
    // matches' darts and points a day, oldest first; read in one pass. The
    // matches are those of the game given by its registry id, X01's when
    // empty; for Cricket the totals are cricket's and each day's points its
    // marks; for a game of the general table, the game's totals and
    // gameEvenings.
    std::optional<PlayerFigures> figures(const QString& name, QDate from, QDate to,
                                         const QString& game = {});

    QString error() const { return error_; }
    const HistoryLocation& location() const;
    // For a connection that reads a page while the player waits: a server
    // answers without starting helper processes, whose start costs more
    // than a page.
    void answerQuickly();

private:
    std::optional<PlayerFigures> cricketFigures(const QString& name, QDate from, QDate to);
    std::optional<PlayerFigures> gameFigures(const QString& name, QDate from, QDate to,
                                             const QString& game);
    bool fail(const QString& reason);
    bool failed(); // from the database's own account of its last failure

    HistoryDatabase& database_;
    QString error_;
};
