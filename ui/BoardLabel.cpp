// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BoardLabel.h"

#include <QMouseEvent>

// Builds a top-aligned, single-line label at a given place, keeps its framed state only in the
// QFrame style, and turns a left-button release into a signal.
BoardLabel::BoardLabel(const QString& objectName, const QString& text, const QRect& geometry,
                       double pointSize, Qt::Alignment alignment, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setText(text);
    setGeometry(geometry);
    // Callers pass only the horizontal part, as the vertical one is fixed here.
    setAlignment(alignment | Qt::AlignTop);
    setWordWrap(false);
    setLineWidth(1);
    // No extra inset inside the frame: the text would not fit the label's height.
    setIndent(0);
    QFont face(QStringLiteral("Book Antiqua"));
    face.setPointSizeF(pointSize);
    face.setBold(true);
    setFont(face);
}

void BoardLabel::setFramed(bool on)
{
    setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

bool BoardLabel::isFramed() const
{
    // The shape alone is compared, since frameStyle() would also hold the Plain shadow bits.
    return frameShape() == QFrame::Box;
}

void BoardLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the label that took the press, even with the pointer dragged off it,
    // so the position is checked and dragging away cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
