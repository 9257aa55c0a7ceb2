// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QList>
#include <QStringList>

// The history's tables, the same statements on SQLite and PostgreSQL. Each
// version is made from the one before by its own list of statements, so a
// database of any earlier version is brought up to this one in order.
namespace HistorySchema {

// The version this program writes and reads.
constexpr int Version = 7;

// The statements that make version n + 1 from version n, at index n;
// index 0 makes version 1 from an empty database.
const QList<QStringList>& migrations();

} // namespace HistorySchema
