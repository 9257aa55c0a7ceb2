// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DatabaseRecorder.h"

#include "HistoryReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    kept_.reset();
    keptDb_.reset();
    keptFor_.clear();
    notice_.clear();
    server_ = server;
    const bool opened = db_.open(server.isEmpty() ? HistoryLocation{file_, QString()}
                                                  : HistoryLocation{QString(), server});
    problem_ = db_.problem();
    addNotice(db_.takeNotice());
    if (opened) {
        if (!server.isEmpty())
            sendKept();
        return true;
    }
    // A server that does not answer now may later: the writer tries it at
    // each change, and keeps the darts on this computer meanwhile.
    return !server.isEmpty() && !db_.problemLasts();
}

QString DatabaseRecorder::takeNotice()
{
    addNotice(db_.takeNotice());
    return std::exchange(notice_, QString());
}

void DatabaseRecorder::addNotice(const QString& text)
{
    if (!text.isEmpty())
        notice_ = notice_.isEmpty() ? text : notice_ + u'\n' + text;
}

QStringList DatabaseRecorder::unsent() const
{
    QFile list(file_ + QStringLiteral(".unsent"));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void DatabaseRecorder::setUnsent(const QStringList& ids)
{
    if (ids.isEmpty()) {
        QFile::remove(file_ + QStringLiteral(".unsent"));
        return;
    }
    QSaveFile list(file_ + QStringLiteral(".unsent"));
    if (list.open(QIODevice::WriteOnly)) {
        list.write((ids.join(u'\n') + u'\n').toUtf8());
        list.commit();
    }
}

bool DatabaseRecorder::keepHere(const DartJournal& journal, const QList<RedoStep>& redo)
{
    if (!kept_) {
        keptDb_ = std::make_unique<HistoryDatabase>(QStringLiteral("tolvar-history-kept"));
        keptDb_->setSaving(true);
        keptDb_->setWatchFile(true);
        if (!keptDb_->open({file_, QString()})) {
            problem_ = keptDb_->problem();
            keptDb_.reset();
            return false;
        }
        kept_ = std::make_unique<HistoryWriter>(*keptDb_, host_);
    }
    // The games the server holds are kept here under the same ids, and the
    // new ones kept here go to it under theirs.
    kept_->takeIds(writer_);
    if (!kept_->record(journal, redo)) {
        problem_ = keptDb_->problem();
        return false;
    }
    writer_.takeIds(*kept_);
    QStringList ids = unsent();
    for (const QString& id : kept_->matchIds()) {
        if (!ids.contains(id))
            ids << id;
    }
    setUnsent(ids);
    return true;
}

// What this computer kept while the server could not be reached, sent to
// it: the journal's games are on it already, written by the writer; the
// others (a run killed meanwhile) are copied whole.
bool DatabaseRecorder::sendKept()
{
    QStringList ids = unsent();
    if (ids.isEmpty())
        return true;
    const QStringList current = kept_ ? kept_->matchIds() : QStringList();
    HistoryDatabase local(QStringLiteral("tolvar-history-sent"));
    if (!keptDb_ && !local.open({file_, QString()}))
        return false;
    HistoryDatabase& from = keptDb_ ? *keptDb_ : local;
    HistoryWriter remover(from, host_);
    QStringList left;
    for (const QString& id : ids) {
        if (!current.contains(id)) {
            const std::optional<StoredMatch> match = HistoryReader::loadMatch(from, id);
            if (match && !writer_.copyIn(*match)) {
                left << id;
                continue;
            }
        }
        if (!remover.remove(id))
            left << id;
    }
    setUnsent(left);
    if (left.size() < ids.size())
        addNotice(db_.sentFromHere());
    return left.isEmpty();
}

bool DatabaseRecorder::unfinishedMatch(DartJournal& run, QList<RedoStep>& redo)
{
    // A match another Tolvar here is still playing is neither offered nor
    // left unfinished: this one starts a match of its own. The one looked
    // at is held while it is asked about. A server not reached offers none.
    if (!db_.isOpen())
        return false;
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
    unfinished_ = HistoryReader::loadRun(db_, *id);
    // Every game of the run is held, as Undo may take any of them up again.
    bool held = unfinished_ && !unfinished_->isEmpty();
    for (qsizetype i = 0; held && i < unfinished_->size(); ++i)
        held = locks_.hold(unfinished_->at(i).summary.id);
    if (!held) {
        releaseUnfinished();
        locks_.release(*id);
        return false;
    }
    run.clear();
    for (const StoredMatch& game : std::as_const(*unfinished_))
        run << game.record;
    redo = unfinished_->last().redo;
    return true;
}

void DatabaseRecorder::releaseUnfinished()
{
    if (unfinished_) {
        for (const StoredMatch& game : std::as_const(*unfinished_))
            locks_.release(game.summary.id);
    }
    unfinished_.reset();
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
    const bool marked = writer_.markUnfinished(unfinished_->last());
    releaseUnfinished();
    locks_.removeStale();
    return marked;
}

bool DatabaseRecorder::record(const DartJournal& journal, const QList<RedoStep>& redo)
{
    // While darts are kept here, here first: a server slow to answer does
    // not hold back the copy on this computer.
    const bool keptFirst = kept_ && keepHere(journal, redo);
    if (writer_.record(journal, redo)) {
        problem_.clear();
        if (kept_) {
            sendKept();
            kept_.reset();
            keptDb_.reset();
            keptFor_.clear();
        }
        return true;
    }
    problem_ = db_.problem();
    if (server_.isEmpty() || db_.problemLasts() || !(keptFirst || keepHere(journal, redo)))
        return false;
    // Kept: said with each new kind of trouble the server gives.
    if (db_.problem() != keptFor_) {
        keptFor_ = db_.problem();
        addNotice(db_.keptHere(file_));
    }
    return true;
}
