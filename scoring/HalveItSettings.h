// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "SettingOption.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// One round's target in Halve-It.
struct HalveItTarget
{
    enum class Kind
    {
        Number,    // one number, any ring of it
        AnyTreble, // a treble of any number
        AnyDouble, // a double of any number, the Double Bullseye among them
        Bull       // the bull, 25 or 50
    };
    Kind kind = Kind::Number;
    qint16 number = 0; // for a Number, 1 to 20

    // What the dart scores on this target: its value where it counts, 0
    // where it does not.
    qint16 points(const Dart& dart) const;
    // As players name it: "20", "any treble", "Bull".
    QString name() const;

    bool operator==(const HalveItTarget&) const = default;
};

// Everything that makes one Halve-It match differ from another.
struct HalveItSettings
{
    qint16 players = 2;
    qint16 firstThrower = 1;

    bool operator==(const HalveItSettings&) const = default;
};

// The rounds' targets in order, one round each: 20, 19, any treble, 18,
// any double, 17, 16, Bull, 15, 14.
const QList<HalveItTarget>& halveItTargets();
// The same as a player reads it: "20, 19, any treble, 18, ...".
QString halveItTargetsText();

using HalveItOption = SettingOption<HalveItSettings>;

// Every Halve-It option, in the dialog's order.
const QList<HalveItOption>& halveItOptions();
// The settings the values make: a value missing or out of range keeps its
// default, and a first thrower who has no place leaves it to player 1.
HalveItSettings halveItSettings(const VariantValues& values);
