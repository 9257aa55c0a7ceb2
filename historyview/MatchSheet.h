// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "ScoresheetSource.h"

#include <QString>
#include <functional>
#include <memory>

class MatchDartsWindow;
class ScoresheetWindow;
class QWidget;

// A saved match on the scoresheet, as it showed when the match was
// played: the journal is the one game read back, under the names it was
// played under. A game the scoresheet does not score (one a newer Tolvar
// saved) is shown as its darts alone. Nothing in it can be changed.
class MatchSheet : private ScoresheetSource
{
public:
    using ContextHelp = std::function<void(QWidget*, qint32)>;

    // title says which match it is, in the window's title.
    MatchSheet(const GameRecord& game, const QString& title, ContextHelp help);
    ~MatchSheet() override;

    // The scoresheet, or the darts' window of a game it does not score.
    QWidget* window() const;
    // Shows it, in front, beside owner.
    void showBeside(QWidget* owner);

private:
    const DartJournal& journal() const override { return journal_; }
    qint16 playerCount() const override;
    QString playerName(qint16 player) const override;
    void showContextHelp(QWidget* window, qint32 context) const override;

    DartJournal journal_;
    ContextHelp help_;
    // Last: it reads the journal from its first moment to its last.
    std::unique_ptr<ScoresheetWindow> window_;
    std::unique_ptr<MatchDartsWindow> darts_;
};
