// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QList>
#include <QtGlobal>

// At most Most messages in any Window milliseconds from one page: a page
// that sends more is refused until the oldest of them is a window old.
// Times are a steady clock's milliseconds, given by the caller.
class RateLimit
{
public:
    static constexpr int Most = 20;
    static constexpr qint64 Window = 1000;

    // Whether a message arriving at now is taken; a refused one does not
    // count against the next.
    bool allow(qint64 now);

private:
    QList<qint64> taken_; // the times of those taken within the window, oldest first
};
