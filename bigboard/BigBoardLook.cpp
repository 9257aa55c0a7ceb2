// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BigBoardLook.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace BigBoardLook {

int textWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    return std::max(metrics.horizontalAdvance(text), ink.right() + 1) - std::min(0, ink.left());
}

bool fitsAt(QFont font, int pixels, const QString& text, const QSize& box)
{
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    return metrics.height() + 2 <= box.height() && textWidth(font, text) + 2 <= box.width();
}

// Text grows about in step with its size, so one measure at a size of
// reference lands within a step or two of it, and every size measured
// costs the font a new cache.
int fittingPixelSize(QFont font, const QString& text, const QSize& box)
{
    constexpr int reference = 100;
    font.setPixelSize(reference);
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    const int width =
        std::max({1, metrics.horizontalAdvance(text), ink.right() + 1 - std::min(0, ink.left())});
    const double scale =
        std::min(double(box.height() - 2) / metrics.height(), double(box.width() - 2) / width);
    int pixels = std::max(1, int(reference * scale));
    while (pixels > 1 && !fitsAt(font, pixels, text, box))
        --pixels;
    while (fitsAt(font, pixels + 1, text, box))
        ++pixels;
    return pixels;
}

QFont sized(QFont font, int pixels, bool bold)
{
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

void setColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace BigBoardLook
