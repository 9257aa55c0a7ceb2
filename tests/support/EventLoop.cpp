// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "EventLoop.h"

#include <QCoreApplication>
#include <QTimer>

// Queues first and arms a one-shot watchdog before entering exec(), whose return value is passed
// on. The watchdog lives in this stack frame, so a loop that ends sooner takes it along.
int runEventLoop(const std::function<void()>& first, std::chrono::milliseconds allowed)
{
    QTimer::singleShot(0, qApp, first);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [allowed] {
        qWarning("the event loop was still running after %d ms", int(allowed.count()));
        QCoreApplication::exit(LoopStillRunning);
    });
    watchdog.start(allowed);
    return QCoreApplication::exec();
}
