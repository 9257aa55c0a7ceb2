// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketRules.h"
#include "CricketSettings.h"
#include "CricketState.h"
#include "GameVariant.h"
#include "VariantGameOf.h"

// Cricket as a variant: its settings, state and step behind the common
// interface.
struct CricketVariantRules
{
    using Settings = CricketSettings;
    using State = CricketState;
    using Outcome = CricketOutcome;

    static const GameVariant& variant();
    static CricketSettings settingsFrom(const VariantValues& values)
    {
        return cricketSettings(values);
    }
    static CricketState start(const CricketSettings& settings, const QStringList& names)
    {
        return CricketState::start(settings, names);
    }
    static CricketOutcome step(const CricketSettings& settings, const CricketState& state,
                               const Dart& dart)
    {
        return throwCricketDart(settings, state, dart);
    }
    static CricketState stateAfter(const CricketOutcome& outcome) { return outcome.after; }
    static VariantStep facts(const CricketOutcome& outcome);
    static VariantProgress progress(const CricketSettings& settings, const CricketState& state);
    // A player's points, and the points of the turn so far.
    static QString scoreText(const CricketSettings& settings, const CricketState& state,
                             qint16 player);
    static QString turnText(const CricketSettings& settings, const CricketState& state);
    // "60 points".
    static QString standingText(const CricketSettings& settings, const CricketState& state,
                                qint16 player);
    static QString dartPhrase(const CricketSettings& settings, const CricketOutcome& outcome);
    static QString turnCall(const CricketSettings& settings, const CricketOutcome& outcome);
    static QString boardReading(const CricketSettings& settings, const CricketState& state);
};

using CricketGame = VariantGameOf<CricketVariantRules>;

const GameVariant& cricketVariant();
