// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ModelChanges.h"

#include <QAbstractItemModel>

namespace {

// What a view shows of a cell, and what a screen reader reads of it.
constexpr int kCellRoles[] = {Qt::DisplayRole, Qt::AccessibleTextRole};
// DisplayRole stays first: differences() prints value 0 of a heading as its text, while the other
// roles are only compared.
constexpr int kHeadingRoles[] = {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole};

QList<QVariant> heading(const QAbstractItemModel& model, int section, Qt::Orientation orientation)
{
    QList<QVariant> values;
    for (int role : kHeadingRoles)
        values << model.headerData(section, orientation, role);
    return values;
}

QString shown(const QVariant& value)
{
    return u'"' + value.toString() + u'"';
}

} // namespace

// The snapshot is taken before any signal is connected, and origin_ starts as the identity: 0, 1,
// 2 for three rows. The model is held by reference and read again by differences(), so it must
// still exist then.
ModelChanges::ModelChanges(const QAbstractItemModel& model) : model_(model), before_(take(model))
{
    for (int r = 0; r < model.rowCount(); ++r)
        origin_ << r;
    // A signal names rows as they are now, so each is translated to its row in before_ on arrival;
    // later insertions and removals cannot shift the record. With one row inserted at 0, a signal
    // for row 2 is filed under old row 1. Inserted rows file under -1, which differences() does
    // not look up.
    const auto cellsSignalled = [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
        for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
            for (int c = topLeft.column(); c <= bottomRight.column(); ++c)
                signalledCells_.insert({origin_.value(r, -1), c});
        }
    };
    // Column numbers are kept as they come, since only rows are followed through insertions and
    // removals.
    const auto headingsSignalled = [this](Qt::Orientation orientation, int first, int last) {
        for (int s = first; s <= last; ++s) {
            if (orientation == Qt::Horizontal)
                signalledColumnHeadings_.insert(s);
            else
                signalledRowHeadings_.insert(origin_.value(s, -1));
        }
    };
    // Inserting two rows at 1 turns 0, 1, 2 into 0, -1, -1, 1, 2.
    const auto inserted = [this](const QModelIndex&, int first, int last) {
        origin_.insert(first, last - first + 1, -1);
    };
    // Removing row 1 turns 0, 1, 2 into 0, 2, so the last row is still compared with its own old
    // text.
    const auto removed = [this](const QModelIndex&, int first, int last) {
        origin_.remove(first, last - first + 1);
    };
    connections_ << QObject::connect(&model, &QAbstractItemModel::dataChanged, cellsSignalled)
                 << QObject::connect(&model, &QAbstractItemModel::headerDataChanged,
                                     headingsSignalled)
                 << QObject::connect(&model, &QAbstractItemModel::rowsInserted, inserted)
                 << QObject::connect(&model, &QAbstractItemModel::rowsRemoved, removed)
                 << QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
                        // A reset has a view read everything again, so every row counts as
                        // inserted; fill() also resizes origin_ to the new row count.
                        ++resets_;
                        origin_.fill(-1, model_.rowCount());
                    });
}

// The lambdas capture this and have no context object, so without this the model would go on
// calling into a destroyed watcher.
ModelChanges::~ModelChanges()
{
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
}

ModelChanges::Snapshot ModelChanges::take(const QAbstractItemModel& model)
{
    // A row is one flat list, all roles of column 0, then those of column 1. With two roles, the
    // accessible text of column 2 is at 2 * 2 + 1 = 5, the index differences() computes.
    Snapshot snapshot;
    for (int r = 0; r < model.rowCount(); ++r) {
        QList<QVariant> row;
        for (int c = 0; c < model.columnCount(); ++c) {
            for (int role : kCellRoles)
                row << model.index(r, c).data(role);
        }
        snapshot.cells << row;
        snapshot.rowHeadings << heading(model, r, Qt::Vertical);
    }
    for (int c = 0; c < model.columnCount(); ++c)
        snapshot.columnHeadings << heading(model, c, Qt::Horizontal);
    return snapshot;
}

QStringList ModelChanges::differences(bool onlyUnsignalled) const
{
    QStringList out;
    const Snapshot now = take(model_);
    // Reported in both modes: rows came or went without a signal that is followed here. The row
    // loop then goes only as far as the shorter count.
    if (now.cells.size() != origin_.size())
        out << QStringLiteral("%1 rows, but the signals account for %2")
                   .arg(now.cells.size())
                   .arg(origin_.size());
    // Entries other than -1 are old rows still present: with five rows before and origin_ now 0,
    // -1, 3, two are kept and three were removed.
    const qsizetype kept = origin_.size() - origin_.count(-1);
    if (!onlyUnsignalled && kept < before_.cells.size())
        out << QStringLiteral("%1 rows removed").arg(before_.cells.size() - kept);
    const int roles = int(std::size(kCellRoles));
    for (int r = 0; r < qMin(now.cells.size(), origin_.size()); ++r) {
        const int old = origin_[r];
        if (old < 0) {
            // Drawn afresh.
            if (!onlyUnsignalled)
                out << QStringLiteral("row %1 inserted").arg(r);
            continue;
        }
        for (int c = 0; c < model_.columnCount(); ++c) {
            for (int k = 0; k < roles; ++k) {
                // value() gives an invalid QVariant for a column the old snapshot lacks, where
                // indexing would run out of range.
                const QVariant& was = before_.cells[old].value(c * roles + k);
                const QVariant& is = now.cells[r][c * roles + k];
                // A signal on a cell covers both of its roles, whichever roles the signal listed.
                if (was == is || (onlyUnsignalled && signalledCells_.contains({old, c})))
                    continue;
                out << QStringLiteral("cell %1,%2 %3 -> %4 (role %5)")
                           .arg(r)
                           .arg(c)
                           .arg(shown(was), shown(is))
                           .arg(kCellRoles[k]);
            }
        }
        // All heading roles are compared but only the display text is printed, so a changed
        // tooltip alone shows the same text on both sides.
        if (before_.rowHeadings[old] != now.rowHeadings[r] &&
            !(onlyUnsignalled && signalledRowHeadings_.contains(old)))
            out << QStringLiteral("row heading %1 %2 -> %3")
                       .arg(r)
                       .arg(shown(before_.rowHeadings[old].value(0)),
                            shown(now.rowHeadings[r].value(0)));
    }
    for (int c = 0; c < qMin(now.columnHeadings.size(), before_.columnHeadings.size()); ++c) {
        if (before_.columnHeadings[c] != now.columnHeadings[c] &&
            !(onlyUnsignalled && signalledColumnHeadings_.contains(c)))
            out << QStringLiteral("column heading %1 %2 -> %3")
                       .arg(c)
                       .arg(shown(before_.columnHeadings[c].value(0)),
                            shown(now.columnHeadings[c].value(0)));
    }
    return out;
}

QStringList ModelChanges::unsignalled() const
{
    return differences(true);
}

QStringList ModelChanges::changed() const
{
    return differences(false);
}
