// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "Match.h"
#include "MatchSettings.h"

#include <QString>
#include <QtGlobal>

class QWidget;
class VariantGame;

// What the big scoreboard reads: the match in play and its settings, which
// hold the numbers it shows, the journal the players' figures are read
// from, and the hint line as the main window shows
// it; or, while another variant than X01 is played, that game. Help is
// asked for through it too.
class BigBoardSource
{
public:
    virtual ~BigBoardSource() = default;

    virtual const MatchSettings& matchSettings() const = 0;
    virtual const Match& match() const = 0;
    // Every game of the run, the one in play last: the players' figures.
    virtual const DartJournal& journal() const = 0;
    // The main window's checkout hint line; empty while hints are off.
    virtual QString checkoutHintLine() const = 0;
    // The game in play between darts when it is another variant than X01,
    // which the board then shows in place of the match; null while X01 is
    // played.
    virtual const VariantGame* variantGame() const { return nullptr; }
    // F1 in window: the topic of that help context number. A source with no
    // help to give ignores it.
    virtual void showContextHelp(QWidget* window, qint32 context) const
    {
        Q_UNUSED(window);
        Q_UNUSED(context);
    }
};
