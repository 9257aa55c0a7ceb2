// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BigBoardWindowHost.h"

#include "BigBoardWindow.h"

BigBoardWindowHost::BigBoardWindowHost() = default;
BigBoardWindowHost::~BigBoardWindowHost() = default;

void BigBoardWindowHost::showFor(QWidget* owner, const BigBoardSource& source)
{
    // A window of its own, not a child of the main window, so that it can
    // go to another screen.
    if (!window_)
        window_ = std::make_unique<BigBoardWindow>(source);
    window_->showFor(owner);
}

void BigBoardWindowHost::refresh()
{
    // A closed window catches up when it is shown again.
    if (window_ && window_->isVisible())
        window_->refresh();
}

void BigBoardWindowHost::showDart(const DartRecord& dart)
{
    if (window_ && window_->isVisible())
        window_->showDart(dart);
}

// Told even while the window is closed, so that it never opens on a
// summary that is over; it cannot be opened while one is up.
void BigBoardWindowHost::showSummary(const MatchReport& summary)
{
    if (window_)
        window_->showSummary(summary);
}

void BigBoardWindowHost::hideSummary()
{
    if (window_)
        window_->hideSummary();
}
