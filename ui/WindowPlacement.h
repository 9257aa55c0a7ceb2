// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

// Where a window of the given size goes beside an owner's frame: to its
// right, or else to its left, top edges level, gap pixels apart, and kept
// on the available part of the screen, its top left corner whatever happens.
inline QPoint besidePosition(const QRect& ownerFrame, const QSize& size, const QRect& available,
                             int gap)
{
    QPoint pos(ownerFrame.right() + 1 + gap, ownerFrame.top());
    if (pos.x() + size.width() - 1 > available.right()) {
        const int left = ownerFrame.left() - gap - size.width();
        if (left >= available.left())
            pos.setX(left);
    }
    pos.setX(qBound(available.left(), pos.x(),
                    qMax(available.left(), available.right() + 1 - size.width())));
    pos.setY(qBound(available.top(), pos.y(),
                    qMax(available.top(), available.bottom() + 1 - size.height())));
    return pos;
}
