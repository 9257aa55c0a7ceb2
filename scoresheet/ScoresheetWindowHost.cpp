// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoresheetWindowHost.h"

#include "ScoresheetWindow.h"

ScoresheetWindowHost::ScoresheetWindowHost() = default;
ScoresheetWindowHost::~ScoresheetWindowHost() = default;

void ScoresheetWindowHost::showFor(QWidget* owner, const ScoresheetSource& source)
{
    // A window of its own, not a child of the main window, so that it can
    // sit beside it and go behind it.
    if (!window_)
        window_ = std::make_unique<ScoresheetWindow>(source);
    else if (!window_->isVisible())
        window_->refresh(); // it was not kept up to date while closed
    window_->showBeside(owner);
}

void ScoresheetWindowHost::refresh()
{
    // A closed window catches up when it is shown again.
    if (window_ && window_->isVisible())
        window_->refresh();
}
