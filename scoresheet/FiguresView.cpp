// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "FiguresView.h"

#include "NameHeader.h"

#include <QHeaderView>
#include <QResizeEvent>

#include <numeric>

FiguresView::FiguresView(QWidget* parent) : QTableView(parent)
{
    setVerticalHeader(new NameHeader(this));
    // The widths are shared out here, not by the header.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void FiguresView::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    // New figures or names may be wider, or narrower, than the old.
    const auto share = [this] { shareWidth(); };
    connect(model, &QAbstractItemModel::dataChanged, this, share);
    connect(model, &QAbstractItemModel::headerDataChanged, this, share);
    connect(model, &QAbstractItemModel::modelReset, this, share);
    connect(model, &QAbstractItemModel::layoutChanged, this, share);
    connect(model, &QAbstractItemModel::columnsInserted, this, share);
    connect(model, &QAbstractItemModel::columnsRemoved, this, share);
    shareWidth();
}

QSize FiguresView::minimumSizeHint() const
{
    const QList<int> widths = contentWidths();
    const int columns = std::accumulate(widths.cbegin(), widths.cend(), 0);
    return {rowHeadingWidth() + columns + 2 * frameWidth(), QTableView::minimumSizeHint().height()};
}

void FiguresView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    shareWidth();
}

QList<int> FiguresView::contentWidths() const
{
    QList<int> widths;
    const QHeaderView* header = horizontalHeader();
    for (int column = 0; model() && column < model()->columnCount(); ++column)
        widths << qMax(header->sectionSizeHint(column), sizeHintForColumn(column));
    return widths;
}

// As wide as the table makes the row headings: their widest, within the
// header's own limits.
int FiguresView::rowHeadingWidth() const
{
    const QHeaderView* rows = verticalHeader();
    if (rows->isHidden())
        return 0;
    return qMin(qMax(rows->minimumWidth(), rows->sizeHint().width()), rows->maximumWidth());
}

void FiguresView::shareWidth()
{
    const QList<int> widths = contentWidths();
    const int needed = std::accumulate(widths.cbegin(), widths.cend(), 0);
    const int count = static_cast<int>(widths.size());
    const int spare = qMax(0, viewport()->width() - needed);
    for (int column = 0; column < count; ++column) {
        const int share = spare / count + (column < spare % count ? 1 : 0);
        horizontalHeader()->resizeSection(column, widths[column] + share);
    }
    // The window keeps room for every figure and name as they grow.
    const int least = rowHeadingWidth() + needed;
    if (least != leastWidth_) {
        leastWidth_ = least;
        updateGeometry();
    }
}
