// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Checkout121Rules.h"
#include "Checkout121Settings.h"
#include "Checkout121State.h"
#include "GameVariant.h"
#include "VariantGameOf.h"

// Checkout 121 as a variant: one game a match, no legs.
struct Checkout121VariantRules
{
    using Settings = Checkout121Settings;
    using State = Checkout121State;
    using Outcome = Checkout121Outcome;

    static const GameVariant& variant();
    static Checkout121Settings settingsFrom(const VariantValues& values)
    {
        return checkout121Settings(values);
    }
    static Checkout121State start(const Checkout121Settings& settings, const QStringList& names)
    {
        return Checkout121State::start(settings, names);
    }
    static Checkout121Outcome step(const Checkout121Settings& settings,
                                   const Checkout121State& state, const Dart& dart)
    {
        return throwCheckout121Dart(settings, state, dart);
    }
    static Checkout121State stateAfter(const Checkout121Outcome& outcome) { return outcome.after; }
    static VariantStep facts(const Checkout121Outcome& outcome);
    static VariantProgress progress(const Checkout121Settings& settings,
                                    const Checkout121State& state);
    // What is left of a player's target as their turn began, and the turn's score.
    static QString scoreText(const Checkout121Settings& settings, const Checkout121State& state,
                             qint16 player);
    // "target 123, 2 finished", with what is left of it once begun.
    static QString standingText(const Checkout121Settings& settings, const Checkout121State& state,
                                qint16 player);
    static QString turnText(const Checkout121Settings& settings, const Checkout121State& state);
    static QString dartPhrase(const Checkout121Settings& settings,
                              const Checkout121Outcome& outcome);
    static QString turnCall(const Checkout121Settings& settings, const Checkout121Outcome& outcome);
    static QString boardReading(const Checkout121Settings& settings, const Checkout121State& state);
};

using Checkout121Game = VariantGameOf<Checkout121VariantRules>;

const GameVariant& checkout121Variant();
