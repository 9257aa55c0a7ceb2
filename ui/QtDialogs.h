// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dialogs.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

struct ApplicationInfo;

// The program's message box, text prompt and match summary, as Qt dialogs.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(const ApplicationInfo& info);

    // The window the dialogs are centred on and block.
    void setOwner(QWidget* owner) { owner_ = owner; }
    // The names the text prompt offers to complete what is typed, asked
    // for each time it opens; without it the prompt completes nothing.
    void setNameCompletion(std::function<QStringList()> names) { names_ = std::move(names); }

    qint16 MessageBox(const QString& text, qint16 style,
                      const QString& caption = QString()) override;
    QString TextPrompt(const QString& prompt) override;
    SummaryChoice showMatchSummary(const MatchReport& summary) override;

private:
    const ApplicationInfo& info_;
    QPointer<QWidget> owner_;
    std::function<QStringList()> names_;
};
