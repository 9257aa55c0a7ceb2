// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QPushButton>
#include <functional>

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

    // While held() says so, Enter and Space do not press the button and go
    // on to the board instead: a typed code that names no button throws
    // nothing. A click still presses it.
    void setPressKeysHeld(std::function<bool()> held) { held_ = std::move(held); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<bool()> held_;
};
