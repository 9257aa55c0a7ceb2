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
