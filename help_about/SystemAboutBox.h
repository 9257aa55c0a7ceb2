// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ShellAbout.h"

#include <QStringList>

// The standard About box: the program's icon, title and text, then lines of
// its own naming the system and the Qt in use.
class SystemAboutBox : public ShellAboutLayer
{
public:
    void ShellAbout(QWidget* owner, const QString& title, const QString& text,
                    const QIcon& icon) override;

    // The box's own lines, read from the running system.
    static QStringList systemLines();
};
