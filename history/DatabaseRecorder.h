// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryDatabase.h"
#include "HistoryRecorder.h"
#include "HistoryRecords.h"
#include "HistoryWriter.h"
#include "MatchLocks.h"

#include <QStringList>

#include <memory>
#include <optional>

// The recorder the history's plugin makes: this computer's SQLite file or
// a server, on a connection of its own, and the writer that follows the
// game on it. The matches it writes are locked beside the file, so another
// Tolvar on this computer neither offers nor marks one while this one lives.
//
// While a server cannot be reached, every change goes to this computer's
// file as well, under the same ids, the ids listed beside it
// (tolvar.sqlite.unsent); once the server takes darts again, or at the next
// start that reaches it, what was kept here is sent to it, each match once,
// and taken out of the file.
class DatabaseRecorder : public HistoryRecorder
{
public:
    // file is the SQLite file of this computer; host names the computer.
    DatabaseRecorder(const QString& file, const QString& host);

    bool open(const QString& server) override;
    QString problem() const override { return problem_; }
    bool problemLasts() const override { return db_.problemLasts(); }
    QString takeNotice() override;
    bool unfinishedMatch(DartJournal& run, QList<RedoStep>& redo) override;
    void resumed() override;
    bool declined() override;
    bool record(const DartJournal& journal, const QList<RedoStep>& redo) override;

    // The name of the connection it writes on.
    static QString connectionName();

private:
    bool keepHere(const DartJournal& journal, const QList<RedoStep>& redo);
    bool sendKept();
    QStringList unsent() const;
    void setUnsent(const QStringList& ids);
    void addNotice(const QString& text);
    void releaseUnfinished();

    QString file_;
    QString host_;
    HistoryDatabase db_;
    MatchLocks locks_;
    HistoryWriter writer_;
    std::optional<QList<StoredMatch>> unfinished_; // the run offered, oldest first
    QString server_;
    QString problem_;
    QString notice_;
    // This computer's file, while the server cannot be reached.
    std::unique_ptr<HistoryDatabase> keptDb_;
    std::unique_ptr<HistoryWriter> kept_;
    QString keptFor_; // the server's problem last told with the keeping
};
