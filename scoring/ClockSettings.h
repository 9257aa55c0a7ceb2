// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "SettingOption.h"

#include <QList>
#include <QtGlobal>

// Which hits on the target count in Around the Clock.
enum class ClockHits
{
    Any,     // single, double or treble
    Doubles, // the double ring only
    Trebles  // the treble ring only; the bull, which has none, by its double
};

// Everything that makes one game of Around the Clock differ from another.
struct ClockSettings
{
    ClockHits hits = ClockHits::Any;
    bool skip = false; // a double moves on two targets, a treble three
    qint16 players = 1;
    qint16 firstThrower = 1;

    // 1 to 20, then the bull.
    static constexpr qint16 Targets = 21;

    bool operator==(const ClockSettings&) const = default;
};

using ClockOption = SettingOption<ClockSettings>;

// The target at this place in the order, from 0: 1 to 20, then 25.
qint16 clockTarget(qint16 index);
// Every option, in the dialog's order.
const QList<ClockOption>& clockOptions();
ClockSettings clockSettings(const VariantValues& values);
