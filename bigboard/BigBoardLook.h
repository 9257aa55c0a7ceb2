// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

// What every page of the big scoreboard shares: its colours and the
// measures that fit a text to its place.
namespace BigBoardLook {

// Light on dark, and what is to be seen first (the thrower, a winner) in
// amber.
inline const QColor kGround(0x10, 0x10, 0x10);
inline const QColor kText(0xf5, 0xf5, 0xf5);
inline const QColor kAmber(0xff, 0xd5, 0x4a);

// The width text takes in font, its ink and its advance both.
int textWidth(const QFont& font, const QString& text);
// Whether text fits box whole at pixels, ink and line both, with a pixel to
// spare on every side.
bool fitsAt(QFont font, int pixels, const QString& text, const QSize& box);
// The largest pixel size at which text fits box so.
int fittingPixelSize(QFont font, const QString& text, const QSize& box);
QFont sized(QFont font, int pixels, bool bold);
void setColour(QLabel* label, const QColor& colour);

} // namespace BigBoardLook
