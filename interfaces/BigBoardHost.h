// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

class QWidget;
class BigBoardSource;
struct DartRecord;
struct MatchReport;

// The big scoreboard window as the main window reaches it. Nothing of it
// is built before the first showFor, so a game that never opens it never
// pays for it.
class BigBoardHost
{
public:
    virtual ~BigBoardHost() = default;

    // Shows the one big scoreboard, made on the first call, on another
    // screen when there is one, else beside owner; or brings it up. The
    // source must outlive the host.
    virtual void showFor(QWidget* owner, const BigBoardSource& source) = 0;
    // The match, a name or the hint changed; a window not shown ignores it.
    virtual void refresh() = 0;
    // A dart was just entered and its message (a bust, a leg, the match)
    // may be up before the match moves on: the board shows the game as the
    // dart left it meanwhile, and who won.
    virtual void showDart(const DartRecord& dart) = 0;
    // A match's summary is open: the board shows it to the room in place
    // of the game until hideSummary.
    virtual void showSummary(const MatchReport& summary) = 0;
    // The summary closed: the board shows the game again, as it stands.
    virtual void hideSummary() = 0;
};
