// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryLocation.h"

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

class HistoryQueries;

// Reads the history on a thread and a connection of its own, so that a
// query that takes a while never holds up the window. The connection is
// opened on the first work and kept until this is destroyed, which waits
// for the work in hand.
class QueryThread
{
public:
    explicit QueryThread(const HistoryLocation& location);
    ~QueryThread();
    QueryThread(const QueryThread&) = delete;
    QueryThread& operator=(const QueryThread&) = delete;

    // Runs work on the thread with its queries, or with null and why when
    // the history could not be opened; then done with work's result on
    // receiver's thread, unless receiver is gone by then. receiver must not
    // outlive this.
    template <class Result>
    void run(QObject* receiver, std::function<Result(HistoryQueries*, const QString& problem)> work,
             std::function<void(const Result&)> done)
    {
        post([receiver, work = std::move(work), done = std::move(done)](HistoryQueries* queries,
                                                                        const QString& problem) {
            auto result = std::make_shared<Result>(work(queries, problem));
            QMetaObject::invokeMethod(
                receiver, [done, result] { done(*result); }, Qt::QueuedConnection);
        });
    }

private:
    class Worker;
    void post(std::function<void(HistoryQueries*, const QString&)> work);

    QThread thread_;
    Worker* worker_ = nullptr;
};
