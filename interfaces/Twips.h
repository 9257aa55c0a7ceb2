// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QPoint>
#include <QRect>

// Positions and sizes are laid out in twips, 1/1440 inch. At Qt's 96
// device-independent pixels per inch that is 15 twips a pixel, and Qt's
// high-DPI scaling takes it from there.
constexpr int twips(int value)
{
    return value / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
