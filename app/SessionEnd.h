// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QObject>

class QSocketNotifier;

// The ways the session tells the program to go: SIGTERM, SIGINT and SIGHUP,
// and the session manager's word to quit at a logout. Each is answered by
// ending at once, without a question that would hold up a shutdown or a
// logout. The session manager's requests to save come at every checkpoint
// too, not only before a logout, so they end nothing; there is nothing to
// save and nothing is asked.
class SessionEnd : public QObject
{
    Q_OBJECT

public:
    // From now on the signals no longer kill the program; one that comes
    // before a SessionEnd exists waits for it. Called first thing, so that
    // no signal ends the program before it can tidy up after itself.
    static void catchSignals();

    // Watches through the event loop, so it needs the application.
    explicit SessionEnd(QObject* parent = nullptr);

signals:
    void requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readSignals();

    QSocketNotifier* notifier_ = nullptr;
};
