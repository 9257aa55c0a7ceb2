// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

// One option of a game variant as the New Match dialog and the saved
// options see it, whatever the variant: every value is a whole number, a
// rule is the index of its choice.
struct VariantOption
{
    enum class Kind
    {
        Number, // a spin box over the range
        Choice, // one of choices, by index from minimum
        Player  // one of the players, numbered from 1
    };

    const char* context; // the translator's context of the three texts below
    const char* key;     // in the saved options and the journal
    const char* name;    // the control's accessible name
    const char* label;   // its label, with the access key
    Kind kind;
    qint16 minimum;
    qint16 maximum;
    QList<const char*> choices; // for a Choice, in context
    qint16 defaultValue;
    // A Number may also be 0 below its range, shown as this text ("None"):
    // a round limit is none or ten and more.
    const char* noneText = nullptr;

    bool allows(qint16 value) const
    {
        return (value >= minimum && value <= maximum) || (noneText && value == 0);
    }
};

// A variant's settings by option key.
using VariantValues = QMap<QString, qint16>;

// The values given over every option's default: a key missing or a value
// out of range keeps the default, and keys no option has are dropped.
VariantValues checkedValues(const QList<VariantOption>& options, const VariantValues& given);
