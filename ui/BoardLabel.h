// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QLabel>

// A scoreboard label: bold, plain text (a player's name is never markup),
// framed or not, and clickable, so a click on a name can rename the player.
class BoardLabel : public QLabel
{
    Q_OBJECT

public:
    BoardLabel(const QString& objectName, const QString& text, const QRect& geometry,
               double pointSize, Qt::Alignment alignment, QWidget* parent);

    void setFramed(bool on);
    bool isFramed() const;

signals:
    // A left click released over the label.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
