// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "WinHelp.h"

#include <memory>

class HelpWindow;

// The help viewer: a window of its own showing a Qt Help collection. The
// window and its help engine are made on the first request, not before, and
// every later request reuses them.
class HelpViewer : public WinHelpLayer
{
public:
    HelpViewer();
    ~HelpViewer() override;

    void WinHelp(QWidget* owner, const QString& helpFile, quint32 command,
                 const QVariant& data) override;

    // The open window, or null while none is open.
    HelpWindow* window() const { return window_.get(); }

private:
    std::unique_ptr<HelpWindow> window_;
};
