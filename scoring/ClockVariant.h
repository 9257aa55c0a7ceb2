// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ClockRules.h"
#include "ClockSettings.h"
#include "ClockState.h"
#include "GameVariant.h"
#include "VariantGameOf.h"

// Around the Clock as a variant.
struct ClockVariantRules
{
    using Settings = ClockSettings;
    using State = ClockState;
    using Outcome = ClockOutcome;

    static const GameVariant& variant();
    static ClockSettings settingsFrom(const VariantValues& values) { return clockSettings(values); }
    static ClockState start(const ClockSettings& settings, const QStringList& names)
    {
        return ClockState::start(settings, names);
    }
    static ClockOutcome step(const ClockSettings& settings, const ClockState& state,
                             const Dart& dart)
    {
        return throwClockDart(settings, state, dart);
    }
    static ClockState stateAfter(const ClockOutcome& outcome) { return outcome.after; }
    static VariantStep facts(const ClockOutcome& outcome);
    static VariantProgress progress(const ClockSettings& settings, const ClockState& state);
    // The player's target ("7", "Bull"), and the turn's hits.
    static QString scoreText(const ClockSettings& settings, const ClockState& state, qint16 player);
    // Where the player stands for the question to resume: "on 7", "done".
    static QString standingText(const ClockSettings& settings, const ClockState& state,
                                qint16 player);
    static QString turnText(const ClockSettings& settings, const ClockState& state);
    static QString dartPhrase(const ClockSettings& settings, const ClockOutcome& outcome);
    static QString turnCall(const ClockSettings& settings, const ClockOutcome& outcome);
    static QString boardReading(const ClockSettings& settings, const ClockState& state);
};

using ClockGame = VariantGameOf<ClockVariantRules>;

const GameVariant& clockVariant();
