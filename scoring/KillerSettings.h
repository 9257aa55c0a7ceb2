// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "SettingOption.h"

#include <QList>
#include <QtGlobal>

// Everything that makes one game of Killer differ from another.
struct KillerSettings
{
    static constexpr qint16 FewestPlayers = 3;

    qint16 lives = 3; // each player's at the start, 1 to 5
    qint16 players = FewestPlayers;
    qint16 firstThrower = 1;

    bool operator==(const KillerSettings&) const = default;
};

using KillerOption = SettingOption<KillerSettings>;

// Every Killer option, in the dialog's order.
const QList<KillerOption>& killerOptions();
// The settings the values make: a value missing or out of range keeps its
// default, and a first thrower who has no place leaves it to player 1.
KillerSettings killerSettings(const VariantValues& values);
