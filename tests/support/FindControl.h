// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

// A control of a window by its object name; a missing one ends the run,
// naming it, since no test can go on without it.
template <typename T = QPushButton> T* findControl(const QWidget& window, const QString& name)
{
    T* child = window.findChild<T*>(name);
    if (!child)
        qFatal("no control %s", qPrintable(name));
    return child;
}
