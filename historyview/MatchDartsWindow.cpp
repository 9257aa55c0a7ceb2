// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchDartsWindow.h"

#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>

MatchDartsWindow::MatchDartsWindow(const GameRecord& game, QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    model_ = new QStandardItemModel(0, 5, this);
    model_->setHorizontalHeaderLabels(
        {tr("Set"), tr("Leg"), tr("Player"), tr("Dart"), tr("Points")});
    for (const DartRecord& dart : game.darts) {
        QList<QStandardItem*> row{new QStandardItem(QString::number(dart.set)),
                                  new QStandardItem(QString::number(dart.leg)),
                                  new QStandardItem(game.names.value(dart.player - 1)),
                                  new QStandardItem(dartName(dart)),
                                  new QStandardItem(QString::number(dart.points))};
        for (QStandardItem* item : row)
            item->setEditable(false);
        model_->appendRow(row);
    }
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("matchDartsView"));
    view_->setAccessibleName(tr("Darts"));
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setTabKeyNavigation(false);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->resizeColumnsToContents();
    setCentralWidget(view_);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
}

void MatchDartsWindow::showBeside(QWidget* owner)
{
    if (!placed_) {
        resize(520, 480);
        if (owner)
            move(owner->frameGeometry().topRight() + QPoint(16, 0));
        placed_ = true;
    }
    show();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}
