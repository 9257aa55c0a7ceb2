// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;

// Watches a model across a change, as a view would: what every cell and
// heading read before, and the signals the model sent about it. A view
// redraws only what a signal names, so a cell that changed without one
// goes on showing the old text, and a screen reader reading it too.
class ModelChanges
{
public:
    explicit ModelChanges(const QAbstractItemModel& model);
    ~ModelChanges();
    ModelChanges(const ModelChanges&) = delete;
    ModelChanges& operator=(const ModelChanges&) = delete;

    // What now reads differently with no signal naming it, one line each:
    // "cell 3,2 "Ann" -> "Cat" (role 0)", "row heading 1 ...". Rows
    // inserted and removed are followed through their signals.
    QStringList unsignalled() const;
    // What now reads differently, signalled or not, and the rows inserted
    // and removed.
    QStringList changed() const;
    int resets() const { return resets_; }

private:
    struct Snapshot
    {
        QList<QList<QVariant>> cells;          // row by row, every column and role
        QList<QList<QVariant>> columnHeadings; // every role
        QList<QList<QVariant>> rowHeadings;
    };
    static Snapshot take(const QAbstractItemModel& model);
    QStringList differences(bool onlyUnsignalled) const;

    const QAbstractItemModel& model_;
    Snapshot before_;
    // Which row of before_ each row now is, -1 for an inserted one.
    QList<int> origin_;
    QSet<QPair<int, int>> signalledCells_; // (row of before_, column)
    QSet<int> signalledColumnHeadings_;
    QSet<int> signalledRowHeadings_; // rows of before_
    int resets_ = 0;
    QList<QMetaObject::Connection> connections_;
};
