// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A running program's windows on the test's X server, seen and used from
// outside as a user would, through xdotool.
namespace XdoTool {

// The ids of the process's top-level windows now mapped.
inline QStringList visibleWindows(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(pid)});
    search.waitForFinished(10000);
    return QString::fromLatin1(search.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Gives window the keyboard, as a click on it would, and presses keys.
inline bool press(const QString& window, const QString& keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                   QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

} // namespace XdoTool
