// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

// Answers the program's dialogs from a script and records what was asked.
// A question with no scripted reply is answered Yes; a prompt with none,
// Cancel (the empty string).
class ScriptedDialogs : public Dialogs
{
public:
    struct Call
    {
        QString kind; // "MessageBox" or "TextPrompt"
        QString text;
        qint16 style = 0;
        QString caption;
    };

    QQueue<qint16> replies;
    QQueue<QString> names;
    QList<Call> calls;
    // Runs while a dialog is "open", to look at the window behind it.
    std::function<void(const Call&)> whileOpen;

    qint16 MessageBox(const QString& text, qint16 style,
                      const QString& caption = QString()) override
    {
        calls.append({QStringLiteral("MessageBox"), text, style, caption});
        if (whileOpen)
            whileOpen(calls.last());
        if (style == Style::OkOnly)
            return Reply::Ok;
        return replies.isEmpty() ? Reply::Yes : replies.dequeue();
    }

    QString TextPrompt(const QString& prompt) override
    {
        calls.append({QStringLiteral("TextPrompt"), prompt, 0, QString()});
        if (whileOpen)
            whileOpen(calls.last());
        return names.isEmpty() ? QString() : names.dequeue();
    }

    // A match's summaries as shown, answered from summaryChoices, else
    // closed. Kept apart from calls, which are the message boxes and prompts.
    QQueue<SummaryChoice> summaryChoices;
    QList<MatchReport> summaries;
    // Runs while a summary is "open".
    std::function<void(const MatchReport&)> whileSummaryOpen;
    SummaryChoice showMatchSummary(const MatchReport& summary) override
    {
        summaries.append(summary);
        if (whileSummaryOpen)
            whileSummaryOpen(summary);
        return summaryChoices.isEmpty() ? SummaryChoice::Close : summaryChoices.dequeue();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Call& c : calls)
            out << c.text;
        return out;
    }
};
