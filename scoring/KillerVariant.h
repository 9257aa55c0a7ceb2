// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "GameVariant.h"
#include "KillerRules.h"
#include "KillerSettings.h"
#include "KillerState.h"
#include "VariantGameOf.h"

// Halve-It as a variant: one game a match, no legs.
struct KillerVariantRules
{
    using Settings = KillerSettings;
    using State = KillerState;
    using Outcome = KillerOutcome;

    static const GameVariant& variant();
    static KillerSettings settingsFrom(const VariantValues& values)
    {
        return killerSettings(values);
    }
    static KillerState start(const KillerSettings& settings, const QStringList& names)
    {
        return KillerState::start(settings, names);
    }
    static KillerOutcome step(const KillerSettings& settings, const KillerState& state,
                              const Dart& dart)
    {
        return throwKillerDart(settings, state, dart);
    }
    static KillerState stateAfter(const KillerOutcome& outcome) { return outcome.after; }
    static VariantStep facts(const KillerOutcome& outcome);
    static VariantProgress progress(const KillerSettings& settings, const KillerState& state);
    // A player's number and lives, and the lives the turn took.
    static QString scoreText(const KillerSettings& settings, const KillerState& state,
                             qint16 player);
    // The player's number and lives: "17, 3 lives", "no number".
    static QString standingText(const KillerSettings& settings, const KillerState& state,
                                qint16 player);
    static QString turnText(const KillerSettings& settings, const KillerState& state);
    static QString dartPhrase(const KillerSettings& settings, const KillerOutcome& outcome);
    static QString turnCall(const KillerSettings& settings, const KillerOutcome& outcome);
    static QString boardReading(const KillerSettings& settings, const KillerState& state);
};

using KillerGame = VariantGameOf<KillerVariantRules>;

const GameVariant& killerVariant();
