// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "SettingOption.h"

#include <QList>
#include <QtGlobal>

// Where a player goes on after a target not finished in its nine darts.
enum class Checkout121Miss
{
    BackTo121, // back to the first target
    OneLess    // one less, never under the first
};

// Everything that makes one game of Checkout 121 differ from another.
struct Checkout121Settings
{
    static constexpr qint16 FirstTarget = 121;
    static constexpr qint16 TurnsPerTarget = 3; // nine darts

    qint16 targets = 10; // each player plays this many, finished or not
    Checkout121Miss afterMiss = Checkout121Miss::BackTo121;
    qint16 players = 1;
    qint16 firstThrower = 1;

    bool operator==(const Checkout121Settings&) const = default;
};

using Checkout121Option = SettingOption<Checkout121Settings>;

// Every Checkout 121 option, in the dialog's order.
const QList<Checkout121Option>& checkout121Options();
// The settings the values make: a value missing or out of range keeps its
// default, and a first thrower who has no place leaves it to player 1.
Checkout121Settings checkout121Settings(const VariantValues& values);
