// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

class QSettings;

// Where the history is kept: a file on this computer, or a PostgreSQL
// server named as libpq names one (a service of ~/.pg_service.conf, or a
// connection string such as "host=club.example.org dbname=darts"). No
// password is ever kept here: libpq reads ~/.pgpass.
struct HistoryLocation
{
    QString file;   // the SQLite file, when there is no server
    QString server; // a service name or a connection string

    bool isServer() const { return !server.isEmpty(); }
    // As a message names it: the file's path, or the server.
    QString describe() const;
    // The server as libpq reads it: a name alone is a service.
    QString connectOptions() const;

    // tolvar.sqlite in the program's data folder.
    static QString defaultFile();
    // As the Preferences keep it; this computer's file unless a server is chosen.
    static HistoryLocation fromSettings(const QSettings& settings);

    bool operator==(const HistoryLocation&) const = default;
};
