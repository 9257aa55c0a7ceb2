// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryHost.h"
#include "HistoryHostFactory.h"
#include "HistoryLocation.h"

#include <functional>
#include <memory>

class HistoryDatabase;
class HistoryQueries;
class HistoryWindow;
class PlayerStatisticsWindow;

// Opens the saved matches on the first request and keeps them open, with
// the one history window and the one statistics window, for the rest of
// the run, or until the player chooses another place for the history. A
// database that could not be opened is tried again on the next request.
class HistoryWindowHost : public HistoryHost
{
public:
    using Place = std::function<HistoryLocation()>;

    // place says where the history is kept now, asked at each request.
    HistoryWindowHost(HistoryHostFactory::ContextHelp help, Place place);
    HistoryWindowHost(HistoryHostFactory::ContextHelp help, const HistoryLocation& location);
    ~HistoryWindowHost() override;

    void showHistory(QWidget* owner) override;
    void showStatistics(QWidget* owner) override;
    QStringList knownNames() override;

    HistoryWindow* historyWindow() const { return history_.get(); }
    PlayerStatisticsWindow* statisticsWindow() const { return statistics_.get(); }

private:
    // The queries, opening the database first if it is not open; null, after
    // telling the player why unless quiet.
    HistoryQueries* queries(QWidget* owner, bool quiet = false);
    void closeAll();

    HistoryHostFactory::ContextHelp help_;
    Place place_;
    HistoryLocation location_;      // where the database open now is
    bool serverUnanswered_ = false; // the last quiet open of a server failed
    std::unique_ptr<HistoryDatabase> database_;
    std::unique_ptr<HistoryQueries> queries_;
    std::unique_ptr<HistoryWindow> history_;
    std::unique_ptr<PlayerStatisticsWindow> statistics_;
    bool historyPlaced_ = false; // beside the main window, the first time only
    bool statisticsPlaced_ = false;
};
