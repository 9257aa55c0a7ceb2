// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "OnDemandBigBoard.h"

#include "BigBoardHostFactory.h"

#include <QCoreApplication>

OnDemandBigBoard::OnDemandBigBoard(const ApplicationInfo& info, const QString& pluginFile)
    : plugin_(info, pluginFile,
              QCoreApplication::translate("OnDemandBigBoard", "The big scoreboard"))
{
}

OnDemandBigBoard::~OnDemandBigBoard() = default;

void OnDemandBigBoard::showFor(QWidget* owner, const BigBoardSource& source)
{
    if (!host_) {
        auto* factory = plugin_.load<BigBoardHostFactory>(owner);
        if (!factory)
            return;
        host_ = factory->makeHost();
    }
    host_->showFor(owner, source);
}

// A board never shown has nothing to follow, and no reason to load.
void OnDemandBigBoard::refresh()
{
    if (host_)
        host_->refresh();
}

void OnDemandBigBoard::showDart(const DartRecord& dart)
{
    if (host_)
        host_->showDart(dart);
}

void OnDemandBigBoard::showSummary(const MatchReport& summary)
{
    if (host_)
        host_->showSummary(summary);
}

void OnDemandBigBoard::hideSummary()
{
    if (host_)
        host_->hideSummary();
}
