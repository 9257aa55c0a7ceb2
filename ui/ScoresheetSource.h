// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QString>
#include <QtGlobal>

// What the scoresheet reads: the one journal of this run's games that Undo
// also uses, and the players' names as their labels show them now.
class ScoresheetSource
{
public:
    virtual ~ScoresheetSource() = default;

    virtual const DartJournal& journal() const = 0;
    // player is 1 or 2.
    virtual QString playerName(qint16 player) const = 0;
};
