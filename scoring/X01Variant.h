// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "GameVariant.h"
#include "Match.h"
#include "MatchSettings.h"
#include "VariantGameOf.h"

// X01 as a variant: its settings are MatchSettings, declared by
// matchOptions(), its state Match and its step throwDart, unchanged.
struct X01Rules
{
    using Settings = MatchSettings;
    using State = Match;
    using Outcome = DartOutcome;

    static const GameVariant& variant();
    static MatchSettings settingsFrom(const VariantValues& values);
    static Match start(const MatchSettings& settings, const QStringList& names);
    static DartOutcome step(const MatchSettings& settings, const Match& match, const Dart& dart);
    static Match stateAfter(const DartOutcome& outcome) { return outcome.after; }
    static VariantStep facts(const DartOutcome& outcome);
    static VariantProgress progress(const MatchSettings& settings, const Match& match);
    // As the board writes them: plainly before a player's first turn, then
    // in sign-position form.
    static QString scoreText(const MatchSettings& settings, const Match& match, qint16 player);
    static QString turnText(const MatchSettings& settings, const Match& match);
    // X01's darts and board are read out by the window from Match itself.
    static QString dartPhrase(const MatchSettings&, const DartOutcome&) { return QString(); }
    static QString turnCall(const MatchSettings& settings, const DartOutcome& outcome);
    static QString boardReading(const MatchSettings&, const Match&) { return QString(); }
};

using X01Game = VariantGameOf<X01Rules>;

const GameVariant& x01Variant();
// X01's settings as a variant's values, by matchOptions()'s keys.
VariantValues x01Values(const MatchSettings& settings);
