// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchReport.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// How a match went, a column for each player and a row for each figure,
// with what to play next: a rematch, a new match, or neither (Close, and
// the play-again question follows). Escape closes it.
class MatchSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MatchSummaryDialog(const MatchReport& summary, QWidget* parent = nullptr);

    SummaryChoice choice() const { return choice_; }

    QTableWidget* table() const { return table_; }
    QPushButton* rematchButton() const { return rematch_; }
    QPushButton* newMatchButton() const { return newMatch_; }
    QPushButton* closeButton() const { return close_; }

private:
    void choose(SummaryChoice choice);

    SummaryChoice choice_ = SummaryChoice::Close;
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* rematch_ = nullptr;
    QPushButton* newMatch_ = nullptr;
    QPushButton* close_ = nullptr;
};
