// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// What the scoresheet reads: the one journal of this run's games that Undo
// also uses, and the players' names as their labels show them now. Help
// is asked for through it too, as the scoresheet cannot reach help itself.
class ScoresheetSource
{
public:
    virtual ~ScoresheetSource() = default;

    virtual const DartJournal& journal() const = 0;
    // The players of the game in play, each named by playerName.
    virtual qint16 playerCount() const
    {
        return journal().isEmpty() ? MatchSettings().players
                                   : journal().constLast().settings.players;
    }
    // player counts from 1 to playerCount().
    virtual QString playerName(qint16 player) const = 0;
    // F1 in window, the scoresheet: the topic of that help context number.
    // A source with no help to give ignores it.
    virtual void showContextHelp(QWidget* window, qint32 context) const
    {
        Q_UNUSED(window);
        Q_UNUSED(context);
    }
};
