// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QByteArray>
#include <QMap>
#include <QtGlobal>

// Remembers what each of a page's numbered messages was answered, so a
// message sent again (a retry after a dropped connection) gets the same
// answer and is never acted on twice. It keeps the last Kept answers; a
// number older than all of them is too old to be told apart from a new one
// and is refused.
class ReplayGuard
{
public:
    static constexpr int Kept = 256;

    enum class Seen
    {
        New,      // act on it, then answer()
        Answered, // send answerOf() again
        TooOld    // refuse it
    };

    Seen check(qint64 number) const;
    // The answer to a message that was acted on.
    void answer(qint64 number, const QByteArray& reply);
    QByteArray answerOf(qint64 number) const { return answers_.value(number); }

private:
    QMap<qint64, QByteArray> answers_;
};
