// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Runs an action once a widget has been drawn for the first time: for a
// window, once the window manager has mapped it, and framed it. The action
// comes after the paint event, never inside it, and not at all if the widget
// goes first.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget* widget, std::function<void()> action)
        : QObject(widget), action_(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                watched,
                [action = std::move(action_)] {
                    if (action)
                        action();
                },
                Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};
