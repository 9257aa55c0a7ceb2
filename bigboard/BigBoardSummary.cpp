// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BigBoardSummary.h"

#include "BigBoardLook.h"
#include "Match.h"
#include "MatchSummaryText.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

using namespace BigBoardLook;

namespace {

// Shares of the page's height.
constexpr double kMargin = 0.02;
constexpr double kHeading = 0.14;
constexpr double kNineLine = 0.08;
// Each text's room each side, and a pixel spare beyond it.
constexpr int kInset = 2;
constexpr int kRoom = 2 * kInset + 2;

} // namespace

BigBoardSummary::BigBoardSummary(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("bigSummary"));
    setAccessibleName(tr("Match summary"));
    heading_ = newLabel(QStringLiteral("lblBigSummaryHeading"), Qt::AlignCenter);
    setColour(heading_, kAmber);
    nine_ = newLabel(QStringLiteral("lblBigSummaryNine"), Qt::AlignCenter);
    setColour(nine_, kAmber);
    nine_->hide();
}

QLabel* BigBoardSummary::newLabel(const QString& objectName, Qt::Alignment alignment)
{
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    // Off the edge it is aligned to by more than a glyph's overhang, as
    // the place has room for.
    label->setContentsMargins(kInset, 0, kInset, 0);
    return label;
}

QLabel* BigBoardSummary::nameLabel(int player) const
{
    return names_.at(player - 1);
}
QLabel* BigBoardSummary::figureLabel(int player, int row) const
{
    return figures_.at(player - 1).at(row);
}
QLabel* BigBoardSummary::rowLabel(int player, int row) const
{
    return rowLabels_.at((player - 1) / columns_).at(row);
}

QStringList BigBoardSummary::columnTexts(qsizetype player) const
{
    return MatchSummaryText::columnTexts(summary_, player);
}

void BigBoardSummary::setSummary(const MatchReport& summary)
{
    summary_ = summary;
    rows_ = MatchSummaryText::rowNames(summary);

    const bool won = summary.winner >= 1 && summary.winner <= summary.players.size();
    const QString winner = won ? summary.players.at(summary.winner - 1).name : QString();
    const QString heading = !won                            ? tr("The match is over.")
                            : hasManyLegs(summary.settings) ? tr("%1 wins the match!").arg(winner)
                                                            : tr("%1 wins the game!").arg(winner);
    heading_->setText(heading);
    heading_->setAccessibleName(heading);
    QStringList nines;
    for (const MatchReportPlayer& player : summary.players) {
        if (player.nineDartLegs > 0)
            nines << tr("%1 threw a nine-dart leg!").arg(player.name);
    }
    nine_->setText(nines.join(QStringLiteral("  ")));
    nine_->setAccessibleName(nines.join(u' '));
    nine_->setVisible(!nines.isEmpty());

    // A new match's summary has labels of its own, made in reading order:
    // each player's name, then their figures.
    qDeleteAll(names_);
    names_.clear();
    for (const QList<QLabel*>& column : std::as_const(figures_))
        qDeleteAll(column);
    figures_.clear();
    for (const QList<QLabel*>& block : std::as_const(rowLabels_))
        qDeleteAll(block);
    rowLabels_.clear();
    for (qsizetype p = 0; p < summary.players.size(); ++p) {
        const QString& name = summary.players.at(p).name;
        const QColor colour = p + 1 == summary.winner ? kAmber : kText;
        QLabel* nameLabel =
            newLabel(QStringLiteral("lblBigSummaryName%1").arg(p + 1), Qt::AlignCenter);
        nameLabel->setAccessibleName(name);
        setColour(nameLabel, colour);
        nameLabel->show();
        names_ << nameLabel;
        const QStringList cells = columnTexts(p);
        QList<QLabel*> column;
        for (qsizetype r = 0; r < cells.size(); ++r) {
            QLabel* cell = newLabel(
                QStringLiteral("lblBigSummaryFigure%1_%2").arg(p + 1).arg(r + 1), Qt::AlignCenter);
            cell->setText(cells.at(r));
            const QString spoken = cells.at(r) == u"-" ? tr("none") : cells.at(r);
            cell->setAccessibleName(tr("%1, %2: %3").arg(name, rows_.at(r), spoken));
            setColour(cell, colour);
            cell->show();
            column << cell;
        }
        figures_ << column;
    }
    layOut();
}

void BigBoardSummary::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

BigBoardSummary::Measure BigBoardSummary::measure(int pixels) const
{
    const QFont plain = sized(font(), pixels, false);
    const QFont bold = sized(font(), pixels, true);
    Measure m;
    m.line = std::max(QFontMetrics(plain).height(), QFontMetrics(bold).height()) + 2;
    // The indent each side, and a pixel to spare.
    for (const QString& row : rows_)
        m.label = std::max(m.label, textWidth(plain, row) + kRoom);
    int values = 0;
    int names = 0;
    for (qsizetype p = 0; p < summary_.players.size(); ++p) {
        names = std::max(names, textWidth(bold, summary_.players.at(p).name) + kRoom);
        for (const QString& text : columnTexts(p))
            values = std::max(values, textWidth(bold, text) + kRoom);
    }
    // A long name is cut short rather than make every column's text
    // smaller.
    const int usual = textWidth(bold, QStringLiteral("Player 8")) + kRoom;
    m.column = std::max(values, std::min(names, usual));
    m.gap = std::max(2, pixels / 2);
    return m;
}

QSize BigBoardSummary::tableSize(const Measure& m, int columns) const
{
    const int players = int(summary_.players.size());
    const int blocks = (players + columns - 1) / columns;
    const int blockHeight = int(1 + rows_.size()) * m.line;
    return QSize(m.label + columns * (m.gap + m.column),
                 blocks * blockHeight + (blocks - 1) * (m.line / 2));
}

void BigBoardSummary::layOut()
{
    const QRect all = rect();
    const int margin = std::max(4, int(std::lround(std::min(all.width(), all.height()) * kMargin)));
    const QRect inside = all.adjusted(margin, margin, -margin, -margin);
    const QFont base = font();

    const QRect headingBox(inside.left(), inside.top(), inside.width(),
                           int(all.height() * kHeading));
    heading_->setGeometry(headingBox);
    heading_->setFont(sized(
        base, fittingPixelSize(sized(base, 1, true), heading_->text(), headingBox.size()), true));
    int top = headingBox.bottom() + 1;
    if (!nine_->isHidden()) {
        const QRect nineBox(inside.left(), top, inside.width(), int(all.height() * kNineLine));
        nine_->setGeometry(nineBox);
        nine_->setFont(sized(base, fittingPixelSize(base, nine_->text(), nineBox.size()), false));
        top = nineBox.bottom() + 1;
    }
    const QRect area(inside.left(), top + margin, inside.width(),
                     inside.bottom() + 1 - top - margin);
    const int players = int(summary_.players.size());
    if (players == 0 || area.width() <= 0 || area.height() <= 0)
        return;

    // The blocks whose text comes out largest: each as few columns as its
    // number of blocks needs, all players in one row first.
    const auto fits = [&](int pixels, int columns) {
        const QSize size = tableSize(measure(pixels), columns);
        return size.width() <= area.width() && size.height() <= area.height();
    };
    constexpr int reference = 100;
    const Measure atReference = measure(reference);
    int bestColumns = players;
    int bestPixels = 0;
    for (int blocks = 1; blocks <= players; ++blocks) {
        const int columns = (players + blocks - 1) / blocks;
        if ((players + columns - 1) / columns != blocks)
            continue; // the same blocks as fewer of them
        const QSize size = tableSize(atReference, columns);
        const double scale =
            std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
        int pixels = std::max(1, int(reference * scale));
        while (pixels > 1 && !fits(pixels, columns))
            --pixels;
        while (fits(pixels + 1, columns))
            ++pixels;
        if (pixels > bestPixels) {
            bestPixels = pixels;
            bestColumns = columns;
        }
    }
    columns_ = bestColumns;
    const Measure m = measure(bestPixels);
    const QSize table = tableSize(m, columns_);
    const int left = area.left() + (area.width() - table.width()) / 2;
    const int tableTop = area.top() + (area.height() - table.height()) / 2;
    const int blocks = (players + columns_ - 1) / columns_;
    const int blockHeight = int(1 + rows_.size()) * m.line;
    const QFont plain = sized(base, bestPixels, false);
    const QFont bold = sized(base, bestPixels, true);

    while (rowLabels_.size() < blocks) {
        const int b = int(rowLabels_.size()) + 1;
        QList<QLabel*> block;
        for (qsizetype r = 0; r < rows_.size(); ++r) {
            QLabel* label = newLabel(QStringLiteral("lblBigSummaryRow%1_%2").arg(b).arg(r + 1),
                                     Qt::AlignLeft | Qt::AlignVCenter);
            label->setText(rows_.at(r));
            label->setAccessibleName(rows_.at(r));
            label->show();
            block << label;
        }
        rowLabels_ << block;
    }
    for (qsizetype b = 0; b < rowLabels_.size(); ++b) {
        const int y = tableTop + int(b) * (blockHeight + m.line / 2);
        for (qsizetype r = 0; r < rowLabels_[b].size(); ++r) {
            QLabel* label = rowLabels_[b][r];
            label->setVisible(b < blocks);
            label->setGeometry(left, y + int(1 + r) * m.line, m.label, m.line);
            label->setFont(plain);
        }
    }
    for (int p = 0; p < players; ++p) {
        const int block = p / columns_;
        const int x = left + m.label + m.gap + (p % columns_) * (m.column + m.gap);
        const int y = tableTop + block * (blockHeight + m.line / 2);
        QLabel* name = names_.at(p);
        name->setGeometry(x, y, m.column, m.line);
        name->setFont(bold);
        // Cut short, never clipped; the screen reader and the tooltip have
        // it whole.
        const QString whole = summary_.players.at(p).name;
        const QString shown =
            QFontMetrics(bold).elidedText(whole, Qt::ElideRight, m.column - 2 * kInset);
        name->setText(shown);
        name->setToolTip(shown == whole ? QString() : whole);
        for (qsizetype r = 0; r < figures_.at(p).size(); ++r) {
            QLabel* cell = figures_.at(p).at(r);
            cell->setGeometry(x, y + int(1 + r) * m.line, m.column, m.line);
            cell->setFont(bold);
        }
    }
}
