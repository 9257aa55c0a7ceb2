// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QLabel>

// A scoreboard label: bold, plain text (a player's name is never markup),
// framed or not, and clickable, so a click on a name can rename the player.
//
// The label draws its own text, so that the glyphs' real ink always sits
// whole inside the frame, framed or not, and a text too wide for the label
// is cut at a whole character with "…". text() stays the whole text: it is
// where the game keeps names and scores.
class BoardLabel : public QLabel
{
    Q_OBJECT

public:
    BoardLabel(const QString& objectName, const QString& text, const QRect& geometry,
               double pointSize, Qt::Alignment alignment, QWidget* parent);

    // Hides QLabel::setText so that the tooltip follows the text.
    void setText(const QString& text);

    void setFramed(bool on);
    bool isFramed() const;

    // Where a text too wide is cut: at its end unless told otherwise.
    void setElideMode(Qt::TextElideMode mode);

    // What the label shows: the text, or its start and "…" when it is too wide.
    QString shownText() const;

signals:
    // A left click released over the label.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Placement
    {
        QString text;
        QPoint origin; // of the baseline
    };
    Placement place() const;
    QRect inkArea() const;
    void updateToolTip();

    // The spans a baseline is set by, for the font they were measured in.
    mutable QFont bandFont_;
    mutable QRect numberBand_;
    mutable QRect wordBand_;
    bool toolTipStale_ = true;
    Qt::TextElideMode elideMode_ = Qt::ElideRight;
};
