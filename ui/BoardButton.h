// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QPushButton>

// A button of the main window: one small face of its own, so that every
// caption fits its fixed-size button whatever the desktop's font, help
// context 1 for F1, and Enter pressing it as Space does. The button with
// the focus wears a dark line round its inside from the first paint on, so
// a keyboard player sees at a glance where Enter lands.
class BoardButton : public QPushButton
{
    Q_OBJECT

public:
    BoardButton(const QString& objectName, const QString& caption, const QRect& geometry,
                QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
