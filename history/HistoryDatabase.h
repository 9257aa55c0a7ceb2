// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryLocation.h"

#include <QSqlDatabase>
#include <QString>

class QSqlError;
class QSqlQuery;

// One connection to the history, opened under a name of its own so that
// every part of the program that reads or writes it (each plugin has its
// own) keeps its own connection and transactions.
//
// Opening creates the tables in an empty database and brings an older one
// up to this version. A database of a newer version is left untouched, and
// an SQLite file that is not a database or is damaged is moved aside as
// tolvar.sqlite.corrupt-<date> and a fresh one started; every failure is
// said in one sentence naming the file or the server and the reason.
class HistoryDatabase
{
public:
    explicit HistoryDatabase(const QString& connectionName);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    bool open(const HistoryLocation& location);
    // A reader that opens the file after the program's writer has checked
    // it this run can leave out the check of every page, which takes a
    // large history a noticeable moment; a damaged page then fails the
    // query that meets it. On by default.
    void setPageCheck(bool on) { pageCheck_ = on; }
    // Opens the same place again, after the server was lost.
    bool reopen() { return open(location_); }
    void close();
    bool isOpen() const;

    const HistoryLocation& location() const { return location_; }
    QSqlDatabase connection() const;
    bool isServer() const { return location_.isServer(); }

    // Why the last open or statement failed, as a player is told it.
    QString problem() const { return problem_; }
    // What the last open did that the player should know of, though it
    // succeeded: a damaged file moved aside.
    QString notice() const { return notice_; }
    // The version of the database as last read; 0 before it is known.
    int version() const { return version_; }

    // One transaction; on SQLite it takes the write lock at once, so two
    // programs writing the same file wait for each other rather than fail.
    bool begin();
    bool commit();
    void rollback();
    // Runs a prepared or plain query; false with problem() set.
    bool exec(QSqlQuery& query);
    bool exec(const QString& statement);
    // Says what went wrong with this database, naming it.
    void fail(const QSqlError& error);

private:
    bool openSqlite();
    bool openServer();
    enum class Check
    {
        Fine,
        Damaged,
        Failed
    };
    Check prepareSqlite();
    Check failedCheck(const QSqlError& error);
    bool tuneSqlite();
    bool moveAside();
    bool migrate();
    int readVersion(bool* ok);
    QString reason(const QSqlError& error) const;

    QString name_;
    HistoryLocation location_;
    QString problem_;
    QString notice_;
    int version_ = 0;
    bool pageCheck_ = true;
};
