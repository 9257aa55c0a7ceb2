// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QWidget>

// Where a widget's ink is: its picture, its paper and its painted pixels.
namespace Ink {

inline QImage render(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRgb background(const QWidget* widget)
{
    return widget->palette().color(widget->backgroundRole()).rgb();
}

// Ink is every pixel that is not the background.
inline int inkCount(const QImage& image, QRgb paper, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != paper;
    return count;
}

// The ink of a text drawn alone, far from any edge, as a label draws it.
inline int inkAlone(const QLabel* label, const QString& text, qreal ratio)
{
    const QFontMetrics metrics(label->font());
    const QSize size(metrics.horizontalAdvance(text) + 200, metrics.height() * 3);
    QImage canvas(size * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(background(label));
    QPainter painter(&canvas);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(label->foregroundRole()));
    painter.drawText(QPoint(100, metrics.height() * 2), text);
    painter.end();
    return inkCount(canvas, background(label), canvas.rect());
}

// A widget's place on its parent's picture, in that picture's pixels.
inline QRect pixelRect(const QWidget* widget, qreal ratio)
{
    const QRect r = widget->geometry();
    return QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
                 qRound(r.height() * ratio));
}

} // namespace Ink
