// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "RateLimit.h"

bool RateLimit::allow(qint64 now)
{
    while (!taken_.isEmpty() && now - taken_.first() >= Window)
        taken_.removeFirst();
    if (taken_.size() >= Most)
        return false;
    taken_.append(now);
    return true;
}
