// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "OnDemandHistory.h"

#include "Dialogs.h"
#include "Game.h"
#include "HistoryRecorderFactory.h"

#include <QCoreApplication>
#include <QWidget>

OnDemandHistory::OnDemandHistory(const ApplicationInfo& info, const QString& pluginFile,
                                 Dialogs& dialogs, Game& game)
    : dialogs_(dialogs), game_(game),
      plugin_(info, pluginFile, QCoreApplication::translate("OnDemandHistory", "The history"))
{
    // Handed to the history as soon as the board shows the dart, before
    // any message about it; everything else once the game has settled.
    connect(&game_, &Game::dartEntered, this, &OnDemandHistory::save);
    connect(&game_, &Game::journalChanged, this, &OnDemandHistory::save);
    thread_.setObjectName(QStringLiteral("tolvar-history"));
}

OnDemandHistory::~OnDemandHistory()
{
    if (thread_.isRunning()) {
        // After every write handed over, and on the thread it was used on,
        // the recorder closes its connection.
        QMetaObject::invokeMethod(
            worker_, [this] { recorder_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    delete worker_;
    recorder_.reset();
}

template <class Task> void OnDemandHistory::onThread(Task&& task)
{
    if (!worker_) {
        worker_ = new QObject;
        worker_->moveToThread(&thread_);
        thread_.start();
    }
    ++pending_;
    QMetaObject::invokeMethod(worker_, std::forward<Task>(task), Qt::QueuedConnection);
}

void OnDemandHistory::done()
{
    if (--pending_ == 0)
        emit idle();
}

void OnDemandHistory::open(QWidget* owner, const QString& server, bool offerResume)
{
    owner_ = owner;
    server_ = server;
    offerResume_ = offerResume;
    state_ = State::Closed;
    failing_ = false;
    told_.clear();
    if (!recorder_) {
        auto* factory = plugin_.load<HistoryRecorderFactory>(owner);
        if (!factory)
            return;
        recorder_ = factory->makeRecorder();
    }
    startOpening();
}

void OnDemandHistory::startOpening()
{
    state_ = State::Opening;
    const quint64 generation = ++generation_;
    HistoryRecorder* recorder = recorder_.get();
    onThread([this, recorder, generation, server = server_, offer = offerResume_] {
        Opened result;
        result.ok = recorder->open(server);
        if (!result.ok) {
            result.problem = recorder->problem();
            result.lasting = recorder->problemLasts();
        }
        result.notice = recorder->takeNotice();
        if (result.ok && offer)
            result.unfinished = recorder->unfinishedMatch(result.run, result.redo);
        QMetaObject::invokeMethod(
            this, [this, generation, result] { opened(generation, result); }, Qt::QueuedConnection);
    });
}

void OnDemandHistory::opened(quint64 generation, const Opened& result)
{
    // A later open asked for meanwhile has the last word.
    if (generation != generation_)
        return done();
    if (!result.ok) {
        state_ = result.lasting ? State::Refused : State::Failed;
        failed(result.problem,
               result.lasting
                   ? tr("The game goes on, but this evening's darts are not being saved.")
                   : tr("The game goes on and its darts are kept: they are written as soon as "
                        "the history can be opened, tried again at each dart."));
        return done();
    }
    told_.clear();
    if (!result.notice.isEmpty())
        tell(result.notice);
    if (result.unfinished) {
        // Taken up only before a dart of this run: darts already thrown are
        // a match of their own.
        bool played = false;
        for (const GameRecord& game : game_.journal())
            played = played || !game.darts.isEmpty();
        const Game::ResumeAnswer answer =
            played ? Game::ResumeAnswer::Declined : game_.offerResume(result.run, result.redo);
        // Unanswered, the program is going: the match is left as it is.
        if (answer != Game::ResumeAnswer::Unanswered && generation == generation_) {
            HistoryRecorder* recorder = recorder_.get();
            const bool resumed = answer == Game::ResumeAnswer::Resumed;
            onThread([this, recorder, resumed] {
                if (resumed)
                    recorder->resumed();
                else
                    recorder->declined();
                QMetaObject::invokeMethod(
                    this, [this] { done(); }, Qt::QueuedConnection);
            });
        }
    }
    if (generation == generation_) {
        state_ = State::Open;
        save();
    }
    done();
}

void OnDemandHistory::save()
{
    // A history that could not be opened is tried again with each change:
    // a disk with room again, a server back.
    if (state_ == State::Failed)
        return startOpening();
    if (state_ != State::Open)
        return;
    // Only the games changed are handed over. While the thread is still
    // busy with an earlier change (a server slow to answer), the change
    // waiting is replaced rather than queued behind, from the first game
    // either changed.
    const DartJournal& journal = game_.journal();
    qsizetype from = firstChanged(journal);
    handed_.resize(journal.size());
    for (qsizetype i = from; i < journal.size(); ++i)
        handed_[i] = journal.at(i);
    {
        QMutexLocker lock(&nextMutex_);
        const bool waiting = next_.has_value();
        if (waiting)
            from = std::min(from, next_->from);
        Change change{journal.size(), from, {}, game_.redoSteps()};
        change.changed.reserve(journal.size() - from);
        for (qsizetype i = from; i < journal.size(); ++i)
            change.changed << journal.at(i);
        next_ = std::move(change);
        if (waiting)
            return;
    }
    HistoryRecorder* recorder = recorder_.get();
    onThread([this, recorder] {
        std::optional<Change> change;
        {
            QMutexLocker lock(&nextMutex_);
            change.swap(next_);
        }
        taken_.resize(change->games);
        for (qsizetype i = 0; i < change->changed.size(); ++i)
            taken_[change->from + i] = change->changed.at(i);
        const bool ok = recorder->record(taken_, change->redo);
        const QString problem = ok ? QString() : recorder->problem();
        const QString notice = recorder->takeNotice();
        QMetaObject::invokeMethod(
            this, [this, ok, problem, notice] { written(ok, problem, notice); },
            Qt::QueuedConnection);
    });
}

// Games are added and taken back only at the end, and a game changes only
// while it is the newest: a game whose darts are still the very list last
// handed over, not empty, was never taken back since, and none before it
// has changed.
qsizetype OnDemandHistory::firstChanged(const DartJournal& journal) const
{
    qsizetype same = std::min(handed_.size(), journal.size());
    for (; same > 0; --same) {
        const GameRecord& before = handed_.at(same - 1);
        const GameRecord& now = journal.at(same - 1);
        if (!now.darts.isEmpty() && now.darts.isSharedWith(before.darts) && now == before)
            break;
    }
    return same;
}

void OnDemandHistory::written(bool ok, const QString& problem, const QString& notice)
{
    if (!notice.isEmpty())
        tell(notice);
    failing_ = !ok;
    if (ok)
        told_.clear();
    else
        failed(problem,
               tr("The darts are kept, and written as soon as the history can be saved again."));
    done();
}

void OnDemandHistory::failed(const QString& problem, const QString& whatNow)
{
    // Each kind once, until the history takes darts again: a server that
    // went away and now refuses the login is news, the same refusal at
    // each dart is not.
    if (told_.contains(problem))
        return;
    told_.insert(problem);
    const qsizetype line = problem.indexOf(u'\n');
    tell(line < 0 ? problem + u' ' + whatNow
                  : problem.left(line) + u' ' + whatNow + problem.mid(line));
}

void OnDemandHistory::tell(const QString& text)
{
    dialogs_.MessageBox(text, Style::OkOnly);
}
