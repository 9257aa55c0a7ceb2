// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ShellAbout.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// Stands in for the system About box and records each call.
class RecordingShellAbout : public ShellAboutLayer
{
public:
    struct Call
    {
        QPointer<QWidget> owner;
        QString title;
        QString text;
        QIcon icon;
    };

    QList<Call> calls;

    void ShellAbout(QWidget* owner, const QString& title, const QString& text,
                    const QIcon& icon) override
    {
        calls.append({owner, title, text, icon});
    }
};
