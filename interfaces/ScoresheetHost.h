// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

class QWidget;
class ScoresheetSource;

// The scoresheet window as the main window reaches it. Nothing of the
// window, its table or its chart is built before the first showFor, so a
// game that never opens the scoresheet never pays for it.
class ScoresheetHost
{
public:
    virtual ~ScoresheetHost() = default;

    // Shows the one scoresheet window beside owner, made on the first call,
    // or brings it to the front. The source must outlive the host.
    virtual void showFor(QWidget* owner, const ScoresheetSource& source) = 0;
    // The journal or a name changed; a window not yet made ignores it.
    virtual void refresh() = 0;
};
