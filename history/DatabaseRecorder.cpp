// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DatabaseRecorder.h"

#include "HistoryReader.h"

#include <QFileInfo>

DatabaseRecorder::DatabaseRecorder(const QString& file, const QString& host)
    : file_(file), host_(host), db_(connectionName()), locks_(QFileInfo(file).absolutePath()),
      writer_(db_, host, &locks_)
{
    db_.setSaving(true);
    db_.setWatchFile(true);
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
    // A match another Tolvar here is still playing is neither offered nor
    // left unfinished: this one starts a match of its own. The one looked
    // at is held while it is asked about.
    QString looked;
    const std::optional<QString> id =
        HistoryReader::resumableMatch(db_, host_, [this, &looked](const QString& match) {
            looked = match;
            return !locks_.hold(match);
        });
    if (!id || id->isEmpty()) {
        if (!looked.isEmpty())
            locks_.release(looked);
        locks_.removeStale();
        return false;
    }
    unfinished_ = HistoryReader::loadMatch(db_, *id);
    if (!unfinished_) {
        locks_.release(*id);
        return false;
    }
    game = unfinished_->record;
    redo = unfinished_->redo;
    return true;
}

void DatabaseRecorder::resumed()
{
    if (unfinished_)
        writer_.adopt(*unfinished_);
    unfinished_.reset();
    // The other games of a killed run left their locks too.
    locks_.removeStale();
}

bool DatabaseRecorder::declined()
{
    if (!unfinished_)
        return true;
    const bool marked = writer_.markUnfinished(*unfinished_);
    locks_.release(unfinished_->summary.id);
    unfinished_.reset();
    locks_.removeStale();
    return marked;
}

bool DatabaseRecorder::record(const DartJournal& journal, const QList<RedoStep>& redo)
{
    return writer_.record(journal, redo);
}
