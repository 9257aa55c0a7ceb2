// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

class QIcon;
class QWidget;

// Shows the system's standard About box for a program.
class ShellAboutLayer
{
public:
    virtual ~ShellAboutLayer() = default;
    // text may hold a carriage return, shown as a line break.
    virtual void ShellAbout(QWidget* owner, const QString& title, const QString& text,
                            const QIcon& icon) = 0;
};
