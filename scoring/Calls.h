// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Match.h"
#include "MatchSettings.h"

#include <QString>

// What a caller says at the board, as callers say it: the score of each
// turn, what the player stepping up requires when they are on a finish,
// game shot at the end of a leg, set or match, and who throws first in a
// new leg. Every word goes through the translator (context "Calls"), so a
// translated caller speaks its own language's phrases.

// A whole number as a caller says it: "twenty-six", "one hundred and
// forty"; 0 to 999, digits beyond.
QString spokenNumber(int number);
// A position as a caller says it: "first", "second", "twenty-first".
QString spokenOrdinal(int number);
// A turn's score: "no score" for nothing (a bust counts for nothing, so it
// is never "zero"), "one hundred and eighty!" for the most there is.
QString turnScoreCall(int points);
// What the player to throw requires when darts can finish it under the
// rule ("Anna, you require 81"); empty when no three darts can.
QString requirementCall(const Match& match, FinishRule rule);
// "Anna to throw first", of the leg about to begin.
QString firstThrowerCall(const Match& match);
// "Game shot, and the first leg", "... and the set", "... and the match",
// for a dart that won its leg; empty for any other. A game of one leg is
// the whole match, so its win is the match.
QString gameShotCall(const DartOutcome& outcome);

// What the caller hears of, in the order it happens.
struct CallerEvent
{
    enum class Kind
    {
        Dart,          // a dart was entered
        CorrectedDart, // a dart entered after an Undo in the same run of darts
        Undone,        // a dart or a New Game was taken back
        GameStarted    // a new game's first leg begins
    };
    Kind kind = Kind::Dart;
    // Dart and CorrectedDart: the dart and what it did. GameStarted: only
    // outcome.after is read, the game as it begins.
    DartOutcome outcome;
};

// Everything the caller says after the event, as one phrase so that a new
// call replaces it whole; empty when it says nothing. A dart in the middle
// of a turn and an Undo say nothing. A turn's end calls its score and then
// what the next player requires; a corrected turn calls its score alone. A
// won leg calls game shot instead of the score, and a new leg who throws
// first.
QString callFor(const MatchSettings& settings, const CallerEvent& event);
