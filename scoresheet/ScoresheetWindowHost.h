// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ScoresheetHost.h"

#include <memory>

class ScoresheetWindow;

// Makes the one scoresheet window on the first request and keeps it for
// the rest of the run; closing the window only hides it.
class ScoresheetWindowHost : public ScoresheetHost
{
public:
    ScoresheetWindowHost();
    ~ScoresheetWindowHost() override;

    void showFor(QWidget* owner, const ScoresheetSource& source) override;
    void refresh() override;

    // The window once made, else null.
    ScoresheetWindow* window() const { return window_.get(); }

private:
    std::unique_ptr<ScoresheetWindow> window_;
};
