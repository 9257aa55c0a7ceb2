// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QMainWindow>
#include <functional>

class EveningChart;
class HistoryQueries;
class PlayerFiguresModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QTableView;

// One player's figures over the dates chosen, summed from the saved
// matches, and a chart of the average an evening. The player is picked
// from the names matches were played under, or typed.
class PlayerStatisticsWindow : public QMainWindow
{
    Q_OBJECT

public:
    using ContextHelp = std::function<void(QWidget*, qint32)>;

    PlayerStatisticsWindow(HistoryQueries& queries, ContextHelp help, QWidget* parent = nullptr);

    // Reads the names and the first day again, then the figures; a failure
    // is said in a message box and gives false.
    bool reload();

    QComboBox* player() const { return player_; }
    QDateEdit* from() const { return from_; }
    QDateEdit* to() const { return to_; }
    PlayerFiguresModel* figures() const { return figures_; }
    EveningChart* chart() const { return chart_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The figures and chart for the player and dates as the controls have them.
    bool showFigures();
    void showHelp();

    HistoryQueries& queries_;
    ContextHelp help_;
    QComboBox* player_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    PlayerFiguresModel* figures_ = nullptr;
    QTableView* figuresView_ = nullptr;
    EveningChart* chart_ = nullptr;
    bool loading_ = false;
    bool datesSet_ = false; // the range is the player's once first set
};
