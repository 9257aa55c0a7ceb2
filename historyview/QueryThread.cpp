// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "QueryThread.h"

#include "HistoryDatabase.h"
#include "HistoryQueries.h"

#include <QAtomicInt>

class QueryThread::Worker : public QObject
{
public:
    explicit Worker(const HistoryLocation& location) : location_(location) {}

    // On the thread: the queries, opening the history first.
    HistoryQueries* queries()
    {
        if (queries_)
            return queries_.get();
        static QAtomicInt made;
        database_ = std::make_unique<HistoryDatabase>(
            QStringLiteral("tolvar-historyview-thread-%1").arg(made.fetchAndAddRelaxed(1)));
        // The program's writer checked the file; reading needs no second check.
        database_->setPageCheck(false);
        if (!database_->open(location_)) {
            problem_ = database_->problem();
            database_.reset();
            return nullptr;
        }
        problem_.clear();
        queries_ = std::make_unique<HistoryQueries>(*database_);
        return queries_.get();
    }
    QString problem() const { return problem_; }

    // On the thread, last: the connection is closed where it was made.
    void close()
    {
        queries_.reset();
        database_.reset();
    }

private:
    HistoryLocation location_;
    std::unique_ptr<HistoryDatabase> database_;
    std::unique_ptr<HistoryQueries> queries_;
    QString problem_;
};

QueryThread::QueryThread(const HistoryLocation& location) : worker_(new Worker(location))
{
    thread_.setObjectName(QStringLiteral("history reading"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

QueryThread::~QueryThread()
{
    QMetaObject::invokeMethod(worker_, [worker = worker_] { worker->close(); });
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void QueryThread::post(std::function<void(HistoryQueries*, const QString&)> work)
{
    QMetaObject::invokeMethod(worker_, [worker = worker_, work = std::move(work)] {
        HistoryQueries* queries = worker->queries();
        work(queries, worker->problem());
    });
}
