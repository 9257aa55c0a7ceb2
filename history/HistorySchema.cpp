// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistorySchema.h"

namespace HistorySchema {

const QList<QStringList>& migrations()
{
    // Rules are stored as their enum's index; times as UTC ISO 8601 text with
    // milliseconds, which sorts as it reads on both engines; ids are UUIDs the
    // program makes, so no engine's own serial numbers are needed.
    static const QList<QStringList> steps = {
        {
            QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE matches ("
                           " id TEXT PRIMARY KEY,"
                           " started_at TEXT NOT NULL,"
                           " ended_at TEXT,"
                           " state TEXT NOT NULL,"
                           " start_score INTEGER NOT NULL, start_rule INTEGER NOT NULL,"
                           " finish_rule INTEGER NOT NULL,"
                           " legs_to_win INTEGER NOT NULL, sets_to_win INTEGER NOT NULL,"
                           " players INTEGER NOT NULL, first_thrower INTEGER NOT NULL,"
                           " winner INTEGER,"
                           " host TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE match_players ("
                           " match_id TEXT NOT NULL REFERENCES matches(id) ON DELETE CASCADE,"
                           " place INTEGER NOT NULL,"
                           " name TEXT NOT NULL,"
                           " PRIMARY KEY (match_id, place))"),
            QStringLiteral("CREATE TABLE darts ("
                           " match_id TEXT NOT NULL REFERENCES matches(id) ON DELETE CASCADE,"
                           " seq INTEGER NOT NULL,"
                           " code TEXT NOT NULL,"
                           " player INTEGER NOT NULL, set_no INTEGER NOT NULL,"
                           " leg_no INTEGER NOT NULL,"
                           " dart_in_turn INTEGER NOT NULL, points INTEGER NOT NULL,"
                           " score_before INTEGER NOT NULL,"
                           " turn_score INTEGER NOT NULL, bust INTEGER NOT NULL,"
                           " leg_won INTEGER NOT NULL, win INTEGER NOT NULL,"
                           " PRIMARY KEY (match_id, seq))"),
            QStringLiteral("CREATE TABLE redo ("
                           " match_id TEXT NOT NULL REFERENCES matches(id) ON DELETE CASCADE,"
                           " pos INTEGER NOT NULL,"
                           " code TEXT NOT NULL,"
                           " PRIMARY KEY (match_id, pos))"),
            QStringLiteral("CREATE TABLE match_figures ("
                           " match_id TEXT NOT NULL REFERENCES matches(id) ON DELETE CASCADE,"
                           " place INTEGER NOT NULL,"
                           " darts INTEGER NOT NULL, points INTEGER NOT NULL,"
                           " first9_darts INTEGER NOT NULL, first9_points INTEGER NOT NULL,"
                           " legs_won INTEGER NOT NULL, legs_lost INTEGER NOT NULL,"
                           " checkout_darts INTEGER NOT NULL, checkouts INTEGER NOT NULL,"
                           " highest_checkout INTEGER NOT NULL, best_leg_darts INTEGER,"
                           " tons INTEGER NOT NULL, tons140 INTEGER NOT NULL,"
                           " max180 INTEGER NOT NULL,"
                           " PRIMARY KEY (match_id, place))"),
            QStringLiteral("CREATE INDEX matches_started ON matches(started_at)"),
            QStringLiteral("CREATE INDEX match_players_name ON match_players(name)"),
        },
        // This computer's latest match, looked up at every start to resume it.
        {
            QStringLiteral("CREATE INDEX matches_host_started ON matches(host, started_at)"),
        },
        // Each match knows the run of the program it was played in, so that
        // a run taken up again brings back every game Undo can reach; those
        // saved before have none and stand alone. A run the players chose not
        // to take up is marked on its latest match, never offered again.
        {
            QStringLiteral("ALTER TABLE matches ADD COLUMN run_id TEXT"),
            QStringLiteral(
                "ALTER TABLE matches ADD COLUMN resume_declined INTEGER NOT NULL DEFAULT 0"),
            QStringLiteral("CREATE INDEX matches_run ON matches(run_id)"),
        },
        // Each match knows its game by the registry's id, every one saved
        // before there were others being X01, and a game other than X01 its
        // options as text: "key=value" pairs joined by ";", the keys in
        // order, empty for X01, whose options are the columns above. Such a
        // game's figures are its own, a table a game: Cricket's here, with
        // the counted marks, the turns of 5 to 9 of them and the fewest
        // darts of a leg to close every target (none while none closed).
        {
            QStringLiteral("ALTER TABLE matches ADD COLUMN variant TEXT NOT NULL DEFAULT 'x01'"),
            QStringLiteral(
                "ALTER TABLE matches ADD COLUMN variant_values TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("CREATE TABLE cricket_figures ("
                           " match_id TEXT NOT NULL REFERENCES matches(id) ON DELETE CASCADE,"
                           " place INTEGER NOT NULL,"
                           " darts INTEGER NOT NULL, marks INTEGER NOT NULL,"
                           " points INTEGER NOT NULL,"
                           " turns5 INTEGER NOT NULL, turns6 INTEGER NOT NULL,"
                           " turns7 INTEGER NOT NULL, turns8 INTEGER NOT NULL,"
                           " turns9 INTEGER NOT NULL, darts_to_close INTEGER,"
                           " legs_won INTEGER NOT NULL, legs_lost INTEGER NOT NULL,"
                           " PRIMARY KEY (match_id, place))"),
        },
        // The figures of every other game in one table, a row a player and
        // figure: the figure's name (GameFigureName), its value a whole
        // number, a figure a match does not have left out. A new game adds
        // names, not a table; its averages and rates are worked out from
        // the sums when read. Matches of these games saved at version 4
        // get theirs from their darts as the history is brought up.
        {
            QStringLiteral("CREATE TABLE game_figures ("
                           " match_id TEXT NOT NULL REFERENCES matches(id) ON DELETE CASCADE,"
                           " place INTEGER NOT NULL,"
                           " figure TEXT NOT NULL,"
                           " value INTEGER NOT NULL,"
                           " PRIMARY KEY (match_id, place, figure))"),
        },
        // A club night's tournaments, which every board of the club takes
        // its next fixture from: the players in seed order, a line each, and
        // the withdrawn ones by their place in that list ("3,7"); each
        // fixture's stage, state and board as the tournament's own numbers.
        {
            QStringLiteral("CREATE TABLE tournaments ("
                           " id TEXT PRIMARY KEY,"
                           " name TEXT NOT NULL,"
                           " created_at TEXT NOT NULL,"
                           " players TEXT NOT NULL,"
                           " format INTEGER NOT NULL, home_and_away INTEGER NOT NULL,"
                           " draw INTEGER NOT NULL, draw_seed BIGINT NOT NULL,"
                           " group_size INTEGER NOT NULL, through_per_group INTEGER NOT NULL,"
                           " withdrawn TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE fixtures ("
                           " tournament_id TEXT NOT NULL REFERENCES tournaments(id)"
                           " ON DELETE CASCADE,"
                           " id INTEGER NOT NULL,"
                           " stage INTEGER NOT NULL, group_no INTEGER NOT NULL,"
                           " round_no INTEGER NOT NULL, slot INTEGER NOT NULL,"
                           " home INTEGER NOT NULL, away INTEGER NOT NULL,"
                           " state INTEGER NOT NULL,"
                           " home_legs INTEGER NOT NULL, away_legs INTEGER NOT NULL,"
                           " board TEXT, claimed_at TEXT,"
                           " PRIMARY KEY (tournament_id, id))"),
            QStringLiteral("CREATE INDEX fixtures_open ON fixtures(tournament_id, state, id)"),
        },
        // A visit entered as its total is kept as its darts, each marked as
        // a visit's (the total on the last, no segment of its own), and those
        // its player said were at a double marked so; every dart saved
        // before was entered by itself.
        {
            QStringLiteral("ALTER TABLE darts ADD COLUMN visit INTEGER NOT NULL DEFAULT 0"),
            QStringLiteral("ALTER TABLE darts ADD COLUMN at_double INTEGER NOT NULL DEFAULT 0"),
        },
    };
    return steps;
}

} // namespace HistorySchema
