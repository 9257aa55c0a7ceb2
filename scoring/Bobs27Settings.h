// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "SettingOption.h"

#include <QList>
#include <QtGlobal>

// Everything that makes one game of Bob's 27 differ from another: only who
// plays; the doubles and the start are the game's own.
struct Bobs27Settings
{
    qint16 players = 1;
    qint16 firstThrower = 1;

    static constexpr int StartScore = 27;
    // D1 to D20, then the Double Bull.
    static constexpr qint16 Rounds = 21;

    bool operator==(const Bobs27Settings&) const = default;
};

using Bobs27Option = SettingOption<Bobs27Settings>;

// The segment whose double is aimed at in a round, from 1: 1 to 20, then 25.
qint16 bobs27Segment(qint16 round);
// What a hit on the round's double adds: 2 to 40, then 50.
int bobs27Value(qint16 round);
const QList<Bobs27Option>& bobs27Options();
Bobs27Settings bobs27Settings(const VariantValues& values);
