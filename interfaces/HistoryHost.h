// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QStringList>

class QWidget;

// The windows that read the saved matches, as the main window reaches them:
// the match history and the player statistics. Nothing of them, nor of the
// database behind them, is loaded before the first request.
class HistoryHost
{
public:
    virtual ~HistoryHost() = default;

    // Shows the window beside owner, made on the first call, or brings it
    // to the front with what is saved now. A database that cannot be read
    // is said in a message box instead.
    virtual void showHistory(QWidget* owner) = 0;
    virtual void showStatistics(QWidget* owner) = 0;
    // Every name a saved match was played under, for completing a name
    // being typed; empty, without a word, when none can be read.
    virtual QStringList knownNames() = 0;
};
