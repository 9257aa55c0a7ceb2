// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QList>
#include <QTableView>

// The table of the players' figures. Every column is as wide as its heading
// and its figures, and the room left over is shared out equally, so no
// figure takes it all; the table asks for no less than that, so no figure is
// cut or pushed out of sight in a narrow window. The rows' headings name
// the players, a long name cut short (NameHeader).
class FiguresView : public QTableView
{
    Q_OBJECT

public:
    explicit FiguresView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QSize minimumSizeHint() const override;

protected:
    // Called for the view and for its viewport, which narrows as the row
    // headings widen.
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<int> contentWidths() const;
    int rowHeadingWidth() const;
    void shareWidth();

    int leastWidth_ = 0;
};
