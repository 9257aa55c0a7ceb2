// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DatabaseRecorder.h"

#include "HistoryReader.h"

DatabaseRecorder::DatabaseRecorder(const QString& file, const QString& host)
    : file_(file), host_(host), db_(connectionName()), writer_(db_, host)
{
}

QString DatabaseRecorder::connectionName()
{
    return QStringLiteral("tolvar-history-writer");
}

bool DatabaseRecorder::open(const QString& server)
{
    unfinished_.reset();
    writer_.reset();
    return db_.open(server.isEmpty() ? HistoryLocation{file_, QString()}
                                     : HistoryLocation{QString(), server});
}

bool DatabaseRecorder::unfinishedMatch(GameRecord& game, QList<RedoStep>& redo)
{
    const std::optional<QString> id = HistoryReader::resumableMatch(db_, host_);
    if (!id || id->isEmpty())
        return false;
    unfinished_ = HistoryReader::loadMatch(db_, *id);
    if (!unfinished_)
        return false;
    game = unfinished_->record;
    redo = unfinished_->redo;
    return true;
}

void DatabaseRecorder::resumed()
{
    if (unfinished_)
        writer_.adopt(*unfinished_);
    unfinished_.reset();
}

bool DatabaseRecorder::declined()
{
    if (!unfinished_)
        return true;
    const bool marked = writer_.markUnfinished(*unfinished_);
    unfinished_.reset();
    return marked;
}

bool DatabaseRecorder::record(const DartJournal& journal, const QList<RedoStep>& redo)
{
    return writer_.record(journal, redo);
}
