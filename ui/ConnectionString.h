// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The parts of a club's server a treasurer is asked for, one field each.
// The address is the server's name or number, with ":port" when it is not
// the usual one.
struct ServerFields
{
    QString address;
    QString database;
    QString user;

    bool operator==(const ServerFields&) const = default;
};

// A history server's name read the way libpq itself reads it: by libpq's
// own parser, loaded when first asked for, so that the program links no
// database library of its own.
namespace ConnectionString {

using Options = QList<std::pair<QString, QString>>; // each keyword given, in order

// The keywords and values libpq reads in text: a connection string of
// keywords and values or a URI. Nothing when libpq refuses it, with its
// reason in error.
std::optional<Options> parse(const QString& text, QString* error = nullptr);

// Why a server's name as the Preferences keep it cannot be kept, in a
// sentence for the player; empty when it can. A password in any form libpq
// takes one (a keyword, a URI's user:password@ or ?password=, a URI or a
// connection string given as the database's name, percent-encoded or
// quoted) is refused: it would be saved as plain text.
QString problem(const QString& server);

// What is kept for a server given as text: a URI becomes the keywords libpq
// reads in it, since the history hands libpq a string of keywords; anything
// else is kept as it is.
QString toKept(const QString& server);

// The fields a kept server's name fills, when it says no more than they
// do; nothing for a service, a URI, several hosts or any other keyword.
std::optional<ServerFields> fields(const QString& server);
// The connection string the fields make; empty fields are left out.
QString fromFields(const ServerFields& fields);

} // namespace ConnectionString
