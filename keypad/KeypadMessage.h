// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One message a page sends, read and checked before anything acts on it:
// a JSON object of a known type with exactly its fields, at most
// MaxBytes long. Whatever fails a check is refused as a whole, with a
// reason for the page.
//
//   {"type":"hello","n":1,"token":"..."}   pairs, or comes back, by token
//   {"type":"pin","n":1,"pin":"1234"}       pairs by the window's PIN
//   {"type":"dart","n":2,"code":"T20"}      a dart, as the keyboard takes it
//   {"type":"undo","n":3}                   Edit -> Undo
//
// n is the page's number for the message, a whole number from 1.
struct KeypadMessage
{
    enum class Type
    {
        Hello,
        Pin,
        Dart,
        Undo
    };

    static constexpr qsizetype MaxBytes = 4096;

    Type type = Type::Hello;
    qint64 number = 0;
    QString token;  // Hello
    QString pin;    // Pin
    Dart dart;      // Dart
    QString reason; // why it was refused; empty when it was not

    bool refused() const { return !reason.isEmpty(); }

    static KeypadMessage read(const QByteArray& text);
    // The dart a code names, "T20", "d16", "25", "50", "Bull", "M", as the
    // keyboard reads it; none for a code that names no dart.
    static std::optional<Dart> dartOf(const QString& code);
};
