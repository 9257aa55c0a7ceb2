// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CountUpRules.h"
#include "CountUpSettings.h"
#include "CountUpState.h"
#include "GameVariant.h"
#include "VariantGameOf.h"

// Count-Up as a variant.
struct CountUpVariantRules
{
    using Settings = CountUpSettings;
    using State = CountUpState;
    using Outcome = CountUpOutcome;

    static const GameVariant& variant();
    static CountUpSettings settingsFrom(const VariantValues& values)
    {
        return countUpSettings(values);
    }
    static CountUpState start(const CountUpSettings& settings, const QStringList& names)
    {
        return CountUpState::start(settings, names);
    }
    static CountUpOutcome step(const CountUpSettings& settings, const CountUpState& state,
                               const Dart& dart)
    {
        return throwCountUpDart(settings, state, dart);
    }
    static CountUpState stateAfter(const CountUpOutcome& outcome) { return outcome.after; }
    static VariantStep facts(const CountUpOutcome& outcome);
    static VariantProgress progress(const CountUpSettings& settings, const CountUpState& state);
    // The player's score, and the turn's points so far.
    static QString scoreText(const CountUpSettings& settings, const CountUpState& state,
                             qint16 player);
    // The player's points in words: "85 points".
    static QString standingText(const CountUpSettings& settings, const CountUpState& state,
                                qint16 player);
    static QString turnText(const CountUpSettings& settings, const CountUpState& state);
    static QString dartPhrase(const CountUpSettings& settings, const CountUpOutcome& outcome);
    static QString turnCall(const CountUpSettings& settings, const CountUpOutcome& outcome);
    static QString boardReading(const CountUpSettings& settings, const CountUpState& state);
};

using CountUpGame = VariantGameOf<CountUpVariantRules>;

const GameVariant& countUpVariant();
