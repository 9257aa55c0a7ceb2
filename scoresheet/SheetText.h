// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QString>

// A table model's header row and cells as text for a spreadsheet: the text
// of each in FileRole where the model gives one, else the text shown.
//
// A spreadsheet runs a cell that starts with "=", "+", "-" or "@" as a
// formula, blanks, tabs and line breaks before the sign not counting (and
// some run one that starts with a tab or a carriage return at all), so such
// a cell gets an apostrophe in front, which spreadsheets take as "this is
// text". A cell already starting with an apostrophe gets one more, so one
// leading apostrophe can always be taken off again to get the text back.
namespace SheetText {

// A heading's or a cell's text in the spreadsheet where it is not the one
// shown: the sheet's own words stay as they are in every language, so
// whatever reads the file finds them.
constexpr int FileRole = Qt::UserRole;

QString guardFormula(const QString& cell);

// CSV as RFC 4180 has it: commas, CRLF line ends, a field holding a comma,
// a quote or a line break in quotes with its quotes doubled. UTF-8 with a
// byte order mark, by which spreadsheets know it is UTF-8.
QByteArray csv(const QAbstractItemModel& model);

// Tab-separated, a line a row, as spreadsheets paste it; a field holding a
// tab, a quote or a line break is quoted as in CSV.
QString tabSeparated(const QAbstractItemModel& model);

// Writes csv(model) to the file at path through a temporary file beside it
// that replaces the old file only once it is written whole: on any failure
// (a missing or read-only folder, a full disk) the old file stays as it was
// and no part of the new one is left. Empty on success; otherwise the
// message for the user, naming the path and why.
QString saveCsv(const QAbstractItemModel& model, const QString& path);

} // namespace SheetText
