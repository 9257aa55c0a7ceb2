// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Bobs27Rules.h"
#include "Bobs27Settings.h"
#include "Bobs27State.h"
#include "GameVariant.h"
#include "VariantGameOf.h"

// Bob's 27 as a variant.
struct Bobs27VariantRules
{
    using Settings = Bobs27Settings;
    using State = Bobs27State;
    using Outcome = Bobs27Outcome;

    static const GameVariant& variant();
    static Bobs27Settings settingsFrom(const VariantValues& values)
    {
        return bobs27Settings(values);
    }
    static Bobs27State start(const Bobs27Settings& settings, const QStringList& names)
    {
        return Bobs27State::start(settings, names);
    }
    static Bobs27Outcome step(const Bobs27Settings& settings, const Bobs27State& state,
                              const Dart& dart)
    {
        return throwBobs27Dart(settings, state, dart);
    }
    static Bobs27State stateAfter(const Bobs27Outcome& outcome) { return outcome.after; }
    static VariantStep facts(const Bobs27Outcome& outcome);
    static VariantProgress progress(const Bobs27Settings& settings, const Bobs27State& state);
    // The player's score, and what the turn's hits added.
    static QString scoreText(const Bobs27Settings& settings, const Bobs27State& state,
                             qint16 player);
    // "27 points, at Double 3", "out at Double 6", "done on 120 points".
    static QString standingText(const Bobs27Settings& settings, const Bobs27State& state,
                                qint16 player);
    static QString turnText(const Bobs27Settings& settings, const Bobs27State& state);
    static QString dartPhrase(const Bobs27Settings& settings, const Bobs27Outcome& outcome);
    static QString turnCall(const Bobs27Settings& settings, const Bobs27Outcome& outcome);
    static QString boardReading(const Bobs27Settings& settings, const Bobs27State& state);
};

using Bobs27Game = VariantGameOf<Bobs27VariantRules>;

const GameVariant& bobs27Variant();
