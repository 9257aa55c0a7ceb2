// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchSettings.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

class QSettings;

// One option of a match, declared once: the New Match dialog builds its
// control from it and the saved options are read and written through it.
// Every value is a whole number; a rule is the index of its choice, a
// player their number, and a Player option's choices come after the last
// place a match can have (MostPlayers + 1 for the first).
struct MatchOption
{
    enum class Kind
    {
        Number, // a spin box over the range
        Choice, // one of choices, by index from minimum
        Player  // one of the players, numbered from 1
    };

    const char* key;   // in the saved options
    const char* name;  // the control's accessible name, translated in "MatchOptions"
    const char* label; // its label, with the access key
    Kind kind;
    qint16 minimum;
    qint16 maximum;
    QList<const char*> choices; // for a Choice, or after a Player's players; in "MatchOptions"
    qint16 (*read)(const MatchSettings&);
    void (*write)(MatchSettings&, qint16);

    qint16 defaultValue() const { return read(MatchSettings()); }
    bool allows(qint16 value) const { return value >= minimum && value <= maximum; }
};

// Every option, in the dialog's order.
const QList<MatchOption>& matchOptions();

// The saved options over the default ones: a value missing, unreadable or
// out of range keeps its default.
MatchSettings readMatchSettings(const QSettings& store);
void writeMatchSettings(QSettings& store, const MatchSettings& settings);

// The names the last match was set up with, one a place, kept with the
// options so the next night's New Match offers them again.
QStringList readMatchNames(const QSettings& store);
void writeMatchNames(QSettings& store, const QStringList& names);
// The names New Match offers for each place: the board's, where a player
// has one of their own, else the last match's.
QStringList offeredNames(const QStringList& board, const QStringList& saved);
