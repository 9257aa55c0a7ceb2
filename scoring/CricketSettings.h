// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "SettingOption.h"

#include <QList>
#include <QtGlobal>

// Who the marks beyond three score for.
enum class CricketRule
{
    Standard,  // the thrower, while an opponent has the number open; most points win
    CutThroat, // every opponent who has it open; fewest points win
    NoScore    // nobody: the first to close every target wins
};

// The numbers in play besides the bull.
enum class CricketNumbers
{
    FifteenUp, // 15 to 20
    TenUp      // 10 to 20
};

// Everything that makes one Cricket match differ from another.
struct CricketSettings
{
    CricketRule rule = CricketRule::Standard;
    CricketNumbers numbers = CricketNumbers::FifteenUp;
    qint16 roundLimit = 0; // 0 for none, else 10 to 99 rounds a leg
    qint16 legsToWin = 1;  // legs that win a set
    qint16 setsToWin = 1;  // sets that win the match
    qint16 players = 2;
    qint16 firstThrower = 1; // of the first leg; each later leg moves on by one

    // The targets as the board lists them: 20 down to 15 (or 10), then 25.
    QList<qint16> targets() const;

    bool operator==(const CricketSettings&) const = default;
};

using CricketOption = SettingOption<CricketSettings>;

// Every Cricket option, in the dialog's order.
const QList<CricketOption>& cricketOptions();
// The settings the values make: a value missing or out of range keeps its
// default, and a first thrower who has no place leaves it to player 1.
CricketSettings cricketSettings(const VariantValues& values);
