// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryLocation.h"

#include <QSqlDatabase>
#include <QString>

#include <utility>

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
// said in a sentence of this program's naming the file or the server, with
// the engine's own reason, on one line, on a line of its own.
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
    // What a failure is said to have stopped: reading, unless told this
    // connection saves the history.
    void setSaving(bool on) { saving_ = on; }
    // The writer of this computer's file remembers the file it wrote
    // (beside it, as <file>.seen), so that one removed, emptied or replaced
    // since, while the program ran or while it was closed, is said rather
    // than taken silently for an empty history. Off by default.
    void setWatchFile(bool on) { watchFile_ = on; }
    // Whether the file written before is no longer the one on the disk, or
    // its log was removed: the connection is closed, and the next open says
    // so in notice().
    // Opens the same place again, after the server was lost.
    bool reopen() { return open(location_); }
    bool fileGone();
    void close();
    bool isOpen() const;

    const HistoryLocation& location() const { return location_; }
    QSqlDatabase connection() const;
    bool isServer() const { return location_.isServer(); }

    // Why the last open or statement failed, as a player is told it: our
    // sentence, then the engine's reason (when there is one) on a line of
    // its own.
    QString problem() const;
    // What the last open did that the player should know of, though it
    // succeeded: a damaged file moved aside, a file found gone or emptied.
    QString notice() const { return notice_; }
    // The same, once: cleared as it is taken.
    QString takeNotice() { return std::exchange(notice_, QString()); }
    // Whether the last problem stays until someone changes something: a
    // newer version, tables not ours, no driver, no folder.
    bool problemLasts() const { return lasting_; }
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
    // The last problem of a server, told with its darts kept in this
    // computer's file meanwhile; and the server told it has them now.
    QString keptHere(const QString& file) const;
    QString sentFromHere() const;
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
    bool fillGameFigures();
    int readVersion(bool* ok);
    // Ours, in words of this program, and the engine's own text, plain.
    struct Reason
    {
        QString ours;
        QString theirs;
    };
    Reason reason(const QSqlError& error) const;
    void setProblem(const QString& ours, const QString& theirs = QString());

    // Which file, by its device and inode, and how long, as last seen.
    struct Seen
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1; // -1: no such file
        bool exists() const { return size >= 0; }
    };
    static Seen seenNow(const QString& path);
    QString seenFile() const;
    void remember();
    QString lostSince();

    QString name_;
    HistoryLocation location_;
    QString problem_;
    QString reason_;
    QString notice_;
    QString lost_; // the file found gone while open, said at the next open
    int version_ = 0;
    bool pageCheck_ = true;
    bool saving_ = false;
    bool watchFile_ = false;
    bool lasting_ = false;
    bool opened_ = false; // opened whole: what it saw is worth remembering
    Seen file_;
    Seen log_;
};
