// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

class QSettings;

// What the Preferences dialog sets, kept with the match options: where the
// history of the matches is saved. By default on this computer; a club may
// point every Tolvar at one PostgreSQL server, named as libpq names one (a
// service name, or a connection string). No password is kept: libpq takes
// it from ~/.pgpass.
struct Preferences
{
    bool useServer = false;
    QString server; // kept even while this computer is chosen, to choose it again

    // The server the history goes to, or empty for this computer.
    QString historyServer() const { return useServer ? server.trimmed() : QString(); }

    static Preferences read(const QSettings& store);
    void write(QSettings& store) const;

    bool operator==(const Preferences&) const = default;
};
