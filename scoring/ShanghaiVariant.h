// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "GameVariant.h"
#include "ShanghaiRules.h"
#include "ShanghaiSettings.h"
#include "ShanghaiState.h"
#include "VariantGameOf.h"

// Shanghai as a variant.
struct ShanghaiVariantRules
{
    using Settings = ShanghaiSettings;
    using State = ShanghaiState;
    using Outcome = ShanghaiOutcome;

    static const GameVariant& variant();
    static ShanghaiSettings settingsFrom(const VariantValues& values)
    {
        return shanghaiSettings(values);
    }
    static ShanghaiState start(const ShanghaiSettings& settings, const QStringList& names)
    {
        return ShanghaiState::start(settings, names);
    }
    static ShanghaiOutcome step(const ShanghaiSettings& settings, const ShanghaiState& state,
                                const Dart& dart)
    {
        return throwShanghaiDart(settings, state, dart);
    }
    static ShanghaiState stateAfter(const ShanghaiOutcome& outcome) { return outcome.after; }
    static VariantStep facts(const ShanghaiOutcome& outcome);
    static VariantProgress progress(const ShanghaiSettings& settings, const ShanghaiState& state);
    // The player's score, and the turn's points so far.
    static QString scoreText(const ShanghaiSettings& settings, const ShanghaiState& state,
                             qint16 player);
    // The player's points in words: "12 points".
    static QString standingText(const ShanghaiSettings& settings, const ShanghaiState& state,
                                qint16 player);
    static QString turnText(const ShanghaiSettings& settings, const ShanghaiState& state);
    static QString dartPhrase(const ShanghaiSettings& settings, const ShanghaiOutcome& outcome);
    static QString turnCall(const ShanghaiSettings& settings, const ShanghaiOutcome& outcome);
    static QString boardReading(const ShanghaiSettings& settings, const ShanghaiState& state);
};

using ShanghaiGame = VariantGameOf<ShanghaiVariantRules>;

const GameVariant& shanghaiVariant();
