// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "GameVariant.h"
#include "HalveItRules.h"
#include "HalveItSettings.h"
#include "HalveItState.h"
#include "VariantGameOf.h"

// Halve-It as a variant: one game a match, no legs.
struct HalveItVariantRules
{
    using Settings = HalveItSettings;
    using State = HalveItState;
    using Outcome = HalveItOutcome;

    static const GameVariant& variant();
    static HalveItSettings settingsFrom(const VariantValues& values)
    {
        return halveItSettings(values);
    }
    static HalveItState start(const HalveItSettings& settings, const QStringList& names)
    {
        return HalveItState::start(settings, names);
    }
    static HalveItOutcome step(const HalveItSettings& settings, const HalveItState& state,
                               const Dart& dart)
    {
        return throwHalveItDart(settings, state, dart);
    }
    static HalveItState stateAfter(const HalveItOutcome& outcome) { return outcome.after; }
    static VariantStep facts(const HalveItOutcome& outcome);
    static VariantProgress progress(const HalveItSettings& settings, const HalveItState& state);
    // A player's points, and the points of the turn so far.
    static QString scoreText(const HalveItSettings& settings, const HalveItState& state,
                             qint16 player);
    // The player's points in words: "40 points".
    static QString standingText(const HalveItSettings& settings, const HalveItState& state,
                                qint16 player);
    static QString turnText(const HalveItSettings& settings, const HalveItState& state);
    static QString dartPhrase(const HalveItSettings& settings, const HalveItOutcome& outcome);
    static QString turnCall(const HalveItSettings& settings, const HalveItOutcome& outcome);
    static QString boardReading(const HalveItSettings& settings, const HalveItState& state);
};

using HalveItGame = VariantGameOf<HalveItVariantRules>;

const GameVariant& halveItVariant();
