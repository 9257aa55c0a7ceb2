// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "SessionEnd.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do almost nothing safely, so it only writes a byte
// to the first socket; the event loop reads it from the second.
int signalSockets[2] = {-1, -1};

extern "C" void writeSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // Non-blocking: with the socket full a signal is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void SessionEnd::catchSignals()
{
    if (signalSockets[0] != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return; // the signals then end the program as before
    struct sigaction action = {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

SessionEnd::SessionEnd(QObject* parent) : QObject(parent)
{
    catchSignals();
    if (signalSockets[1] != -1) {
        notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::readSignals);
    }
    // The session manager's "die" reaches the application as a quit event,
    // which would otherwise close the window through its closing question.
    qGuiApp->installEventFilter(this);
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::Quit) {
        emit requested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SessionEnd::readSignals()
{
    char bytes[64];
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    emit requested();
}
