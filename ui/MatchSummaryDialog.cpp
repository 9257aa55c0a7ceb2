// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchSummaryDialog.h"

#include "MatchSummaryText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

MatchSummaryDialog::MatchSummaryDialog(const MatchReport& summary, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("matchSummary"));
    setWindowTitle(tr("Match Summary - Tolvar"));

    auto* layout = new QVBoxLayout(this);
    const QString winner = summary.winner >= 1 && summary.winner <= summary.players.size()
                               ? summary.players.at(summary.winner - 1).name
                               : QString();
    QString headline =
        winner.isEmpty() ? tr("The match is over.") : tr("%1 has won the match!").arg(winner);
    for (const MatchReportPlayer& player : summary.players) {
        if (player.nineDartLegs > 0)
            headline += u' ' + tr("%1 threw a nine-dart leg!").arg(player.name);
    }
    heading_ = new QLabel(headline, this);
    heading_->setObjectName(QStringLiteral("summaryHeading"));
    heading_->setWordWrap(true);
    layout->addWidget(heading_);

    const QStringList rows = MatchSummaryText::rowNames(summary);
    table_ = new QTableWidget(int(rows.size()), int(summary.players.size()), this);
    table_->setObjectName(QStringLiteral("summaryFigures"));
    table_->setAccessibleName(tr("Figures of each player"));
    table_->setVerticalHeaderLabels(rows);
    QStringList names;
    for (const MatchReportPlayer& player : summary.players)
        names << player.name;
    table_->setHorizontalHeaderLabels(names);
    for (qsizetype p = 0; p < summary.players.size(); ++p) {
        const QStringList cells = MatchSummaryText::columnTexts(summary, p);
        for (qsizetype r = 0; r < cells.size(); ++r) {
            auto* item = new QTableWidgetItem(cells.at(r));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table_->setItem(int(r), int(p), item);
        }
    }
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(this);
    rematch_ = buttons->addButton(tr("&Rematch"), QDialogButtonBox::AcceptRole);
    rematch_->setObjectName(QStringLiteral("cmdRematch"));
    newMatch_ = buttons->addButton(tr("&New Match..."), QDialogButtonBox::ActionRole);
    newMatch_->setObjectName(QStringLiteral("cmdNewMatch"));
    close_ = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close_->setObjectName(QStringLiteral("cmdClose"));
    rematch_->setDefault(true);
    connect(rematch_, &QPushButton::clicked, this, [this] { choose(SummaryChoice::Rematch); });
    connect(newMatch_, &QPushButton::clicked, this, [this] { choose(SummaryChoice::NewMatch); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    rematch_->setFocus();

    // As wide as the figures need, but never wider or taller than the screen
    // it opens on: the table scrolls inside itself then.
    const QScreen* screen = parent ? parent->screen() : QApplication::primaryScreen();
    // Measured in the fonts the window will show them in.
    ensurePolished();
    table_->ensurePolished();
    table_->horizontalHeader()->ensurePolished();
    table_->verticalHeader()->ensurePolished();
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    const int frame = 2 * table_->frameWidth();
    QSize wanted(table_->verticalHeader()->sizeHint().width() +
                     table_->horizontalHeader()->length() + frame,
                 table_->horizontalHeader()->sizeHint().height() +
                     table_->verticalHeader()->length() + frame);
    if (screen) {
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        setMaximumSize(room);
        const QMargins margins = layout->contentsMargins();
        // Room for the heading and the buttons above and below the table.
        const int around = heading_->sizeHint().height() + buttons->sizeHint().height() +
                           2 * layout->spacing() + margins.top() + margins.bottom();
        wanted = wanted.boundedTo(
            QSize(room.width() - margins.left() - margins.right(), room.height() - around));
    }
    // The heading's wrapping would otherwise make the window narrow and low.
    table_->setMinimumSize(wanted);
}

void MatchSummaryDialog::choose(SummaryChoice choice)
{
    choice_ = choice;
    accept();
}
