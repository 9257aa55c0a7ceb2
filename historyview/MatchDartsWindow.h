// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"

#include <QMainWindow>

class QStandardItemModel;
class QTableView;

// A saved match of a game the scoresheet does not score, shown as what
// was thrown: a row a dart with its set, leg, thrower, the dart and the
// points it made, and nothing worked out from them that the game does not
// mean. Nothing in it can be changed.
class MatchDartsWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MatchDartsWindow(const GameRecord& game, QWidget* parent = nullptr);

    QTableView* dartsView() const { return view_; }
    QStandardItemModel* darts() const { return model_; }
    // Shows it, in front, beside the window it was opened from the first time.
    void showBeside(QWidget* owner);

private:
    QStandardItemModel* model_ = nullptr;
    QTableView* view_ = nullptr;
    bool placed_ = false;
};
