// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchReport.h"

#include <QString>
#include <QtGlobal>

// Reply codes of a message box.
namespace Reply {
constexpr qint16 Ok = 1;
constexpr qint16 Yes = 6;
constexpr qint16 No = 7;
} // namespace Reply

// Message box styles: buttons plus icon.
namespace Style {
constexpr qint16 OkOnly = 0;         // one OK button, no icon
constexpr qint16 YesNoQuestion = 36; // Yes (default) and No, question icon
} // namespace Style

// The modal dialogs every question and notice goes through.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Shows a single-line message; an empty caption means the program's title.
    virtual qint16 MessageBox(const QString& text, qint16 style,
                              const QString& caption = QString()) = 0;

    // Asks for one line of text; Cancel gives the empty string.
    virtual QString TextPrompt(const QString& prompt) = 0;

    // Shows how a match that is over went and what to play next. Closed by
    // default, as by a player who wants the usual question.
    virtual SummaryChoice showMatchSummary(const MatchReport& summary)
    {
        Q_UNUSED(summary);
        return SummaryChoice::Close;
    }
};
