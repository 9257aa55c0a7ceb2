// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BoardButton.h"

#include "HelpContext.h"

#include <QKeyEvent>
#include <QPainter>

BoardButton::BoardButton(const QString& objectName, const QString& caption, const QRect& geometry,
                         QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setAutoDefault(false);
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPointSize(8);
    setFont(face);
    setProperty(HelpContext::Property, HelpContext::Board);
}

void BoardButton::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter comes with the keypad modifier.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((enter || event->key() == Qt::Key_Space) && held_ && held_()) {
        event->ignore();
        return;
    }
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key enters one dart, not one for every repeat.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void BoardButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    // The style's own focus frame is faint and shows only once a key has been
    // pressed; this one shows whenever the button has the focus, just inside
    // the outline and clear of the caption.
    if (!hasFocus())
        return;
    QPainter painter(this);
    const QRect outer = rect().adjusted(1, 1, -1, -1);
    painter.setClipRegion(QRegion(outer).subtracted(outer.adjusted(2, 2, -2, -2)));
    painter.fillRect(outer, palette().color(QPalette::ButtonText));
}
