// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BoardLabel.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// The outline's bounds of a text drawn with its baseline origin at (0, 0),
// widened to whole pixels: where its ink can fall.
QRect inkBounds(const QFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return QRect();
    const int left = int(std::floor(box.left()));
    const int top = int(std::floor(box.top()));
    return QRect(left, top, int(std::ceil(box.right())) - left, int(std::ceil(box.bottom())) - top);
}

bool isNumber(const QString& text)
{
    for (QChar c : text) {
        if (!c.isDigit() && c != u' ' && c != u'-')
            return false;
    }
    return true;
}

// No label is wider than this many characters can fill; a longer text is cut
// here before it is measured, so a pasted page of text costs no more to draw
// than a line.
constexpr qsizetype kMostShown = 512;

} // namespace

BoardLabel::BoardLabel(const QString& objectName, const QString& text, const QRect& geometry,
                       double pointSize, Qt::Alignment alignment, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setGeometry(geometry);
    setAlignment(alignment | Qt::AlignVCenter);
    setWordWrap(false);
    setLineWidth(1);
    setIndent(0);
    QFont face(QStringLiteral("Book Antiqua"));
    face.setPointSizeF(pointSize);
    face.setBold(true);
    setFont(face);
    setText(text);
}

void BoardLabel::setText(const QString& text)
{
    QLabel::setText(text);
    updateToolTip();
}

void BoardLabel::setFramed(bool on)
{
    setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

bool BoardLabel::isFramed() const
{
    return frameShape() == QFrame::Box;
}

void BoardLabel::setElideMode(Qt::TextElideMode mode)
{
    elideMode_ = mode;
    updateToolTip();
    update();
}

QString BoardLabel::shownText() const
{
    return place().text;
}

QRect BoardLabel::inkArea() const
{
    // The frame's line is kept clear whether it is drawn or not, so the text
    // stays put as the frame moves with the turn; one more pixel keeps the
    // ink off the line.
    const int margin = lineWidth() + 1;
    return rect().adjusted(margin, margin, -margin, -margin);
}

BoardLabel::Placement BoardLabel::place() const
{
    const QRect area = inkArea();
    const QFont face = font();
    const QFontMetricsF metrics(face);

    Placement out;
    out.text = text();
    QRect ink = out.text.size() > kMostShown ? QRect() : inkBounds(face, out.text);
    if (out.text.size() > kMostShown || ink.width() > area.width()) {
        QString head = out.text.left(kMostShown);
        if (head.size() < out.text.size() && head.back().isHighSurrogate())
            head.chop(1);
        for (int width = area.width(); width > 0; --width) {
            out.text = metrics.elidedText(head, elideMode_, width);
            ink = inkBounds(face, out.text);
            if (ink.width() <= area.width())
                break;
        }
    }
    if (out.text.isEmpty())
        return out;

    // One baseline for every text a label shows: numbers are centred on the
    // digits' height, words on the span from ascenders to descenders. A glyph
    // reaching beyond that span is moved back inside.
    if (bandFont_ != face || numberBand_.isNull()) {
        bandFont_ = face;
        numberBand_ = inkBounds(face, QStringLiteral("0123456789"));
        wordBand_ = inkBounds(face, QStringLiteral("Hbdfhklgjpqy"));
    }
    const QRect band = isNumber(out.text) ? numberBand_ : wordBand_;
    int baseline = area.top() + (area.height() - band.height()) / 2 - band.top();
    if (baseline + ink.bottom() > area.bottom())
        baseline = area.bottom() - ink.bottom();
    if (baseline + ink.top() < area.top())
        baseline = area.top() - ink.top();

    // Aligned on the advance, as any label is, then kept off the frame.
    const double advance = metrics.horizontalAdvance(out.text);
    double x = area.left();
    if (alignment() & Qt::AlignRight)
        x = area.right() + 1 - advance;
    else if (alignment() & Qt::AlignHCenter)
        x = area.left() + (area.width() - advance) / 2;
    int left = int(std::lround(x));
    if (left + ink.right() > area.right())
        left = area.right() - ink.right();
    if (left + ink.left() < area.left())
        left = area.left() - ink.left();

    out.origin = QPoint(left, baseline);
    return out;
}

void BoardLabel::paintEvent(QPaintEvent*)
{
    if (toolTipStale_)
        updateToolTip();
    QPainter painter(this);
    drawFrame(&painter);
    const Placement placed = place();
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(placed.origin, placed.text);
}

void BoardLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void BoardLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateToolTip();
}

void BoardLabel::updateToolTip()
{
    // Measuring the glyphs loads the face; before the window first shows
    // that waits for the first paint, so the window appears sooner.
    toolTipStale_ = !isVisible();
    if (toolTipStale_)
        return;
    // A cut name shows whole on hovering; a name that fits needs no tooltip.
    setToolTip(shownText() == text() ? QString() : text());
}

void BoardLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
