// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryDatabase.h"
#include "HistoryRecorder.h"
#include "HistoryRecords.h"
#include "HistoryWriter.h"
#include "MatchLocks.h"

#include <optional>

// The recorder the history's plugin makes: this computer's SQLite file or
// a server, on a connection of its own, and the writer that follows the
// game on it. The matches it writes are locked beside the file, so another
// Tolvar on this computer neither offers nor marks one while this one lives.
class DatabaseRecorder : public HistoryRecorder
{
public:
    // file is the SQLite file of this computer; host names the computer.
    DatabaseRecorder(const QString& file, const QString& host);

    bool open(const QString& server) override;
    QString problem() const override { return db_.problem(); }
    bool problemLasts() const override { return db_.problemLasts(); }
    QString takeNotice() override { return db_.takeNotice(); }
    bool unfinishedMatch(GameRecord& game, QList<RedoStep>& redo) override;
    void resumed() override;
    bool declined() override;
    bool record(const DartJournal& journal, const QList<RedoStep>& redo) override;

    // The name of the connection it writes on.
    static QString connectionName();

private:
    QString file_;
    QString host_;
    HistoryDatabase db_;
    MatchLocks locks_;
    HistoryWriter writer_;
    std::optional<StoredMatch> unfinished_;
};
