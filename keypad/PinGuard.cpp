// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "PinGuard.h"

#include "KeypadTokens.h"

PinGuard::Result PinGuard::attempt(const QString& pin, qint64 now)
{
    if (lockedFor(now) > 0)
        return Result::Locked;
    locked_ = false;
    if (!pin_.isEmpty() && KeypadTokens::sameToken(pin, pin_)) {
        wrong_ = 0;
        return Result::Right;
    }
    if (++wrong_ >= Tries) {
        wrong_ = 0;
        locked_ = true;
        lockedUntil_ = now + Lock;
    }
    return Result::Wrong;
}

qint64 PinGuard::lockedFor(qint64 now) const
{
    return locked_ && now < lockedUntil_ ? lockedUntil_ - now : 0;
}
