// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ReplayGuard.h"

ReplayGuard::Seen ReplayGuard::check(qint64 number) const
{
    if (answers_.contains(number))
        return Seen::Answered;
    if (answers_.size() >= Kept && number < answers_.firstKey())
        return Seen::TooOld;
    return Seen::New;
}

void ReplayGuard::answer(qint64 number, const QByteArray& reply)
{
    answers_.insert(number, reply);
    while (answers_.size() > Kept)
        answers_.erase(answers_.begin());
}
