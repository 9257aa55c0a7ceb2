// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "BigBoardHost.h"

#include <memory>

class BigBoardWindow;

// Makes the one big scoreboard on the first request and keeps it for the
// rest of the run; closing the window only hides it.
class BigBoardWindowHost : public BigBoardHost
{
public:
    BigBoardWindowHost();
    ~BigBoardWindowHost() override;

    void showFor(QWidget* owner, const BigBoardSource& source) override;
    void refresh() override;
    void showDart(const DartRecord& dart) override;
    void showSummary(const MatchReport& summary) override;
    void hideSummary() override;

    // The window once made, else null.
    BigBoardWindow* window() const { return window_.get(); }

private:
    std::unique_ptr<BigBoardWindow> window_;
};
