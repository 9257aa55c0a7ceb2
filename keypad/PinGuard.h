// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>
#include <QtGlobal>

// The window's PIN and the count of wrong ones: after Tries wrong PINs in a
// row, from any page, PIN entry is locked for Lock milliseconds, and a PIN
// given meanwhile, even the right one, is refused. Times are a steady
// clock's milliseconds, given by the caller.
class PinGuard
{
public:
    static constexpr int Tries = 5;
    static constexpr qint64 Lock = 60 * 1000;

    enum class Result
    {
        Right,
        Wrong,
        Locked
    };

    explicit PinGuard(const QString& pin = QString()) : pin_(pin) {}

    const QString& pin() const { return pin_; }
    Result attempt(const QString& pin, qint64 now);
    // Milliseconds until PIN entry opens again; 0 when it is open.
    qint64 lockedFor(qint64 now) const;

private:
    QString pin_;
    int wrong_ = 0;
    qint64 lockedUntil_ = 0;
    bool locked_ = false;
};
