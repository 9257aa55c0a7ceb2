// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QMainWindow>

class QComboBox;
class QLabel;
class QScrollArea;
class QTableView;
class RaceChart;
class ScoresheetModel;
class ScoresheetSource;
class StatisticsModel;

// The scoresheet: every turn of this run's games, and for the game chosen
// (the newest unless the players pick another) each player's figures and
// the chart of the race to zero. For a match of more than one leg they are
// those of the leg chosen (the newest unless another is picked), with each
// player's figures for the whole match below. It follows the game as it is played.
// Closing it only hides it; it never asks and never ends the program.
class ScoresheetWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ScoresheetWindow(const ScoresheetSource& source, QWidget* parent = nullptr);

    // Reads the journal and the names again.
    void refresh();
    // Places the window beside owner the first time, then brings it to the front.
    void showBeside(QWidget* owner);

    // The sheet on the clipboard, tab-separated.
    void copySheet() const;

    // Where a window of the given size goes beside owner's frame: to its
    // right, or else to its left, top edges level, kept on the screen.
    static QPoint besidePosition(const QRect& ownerFrame, const QSize& size,
                                 const QRect& available);

    ScoresheetModel* turns() const { return turns_; }
    StatisticsModel* statistics() const { return statistics_; }
    StatisticsModel* matchStatistics() const { return matchStatistics_; }
    QComboBox* legChooser() const { return legChooser_; }
    RaceChart* chart() const { return chart_; }
    QComboBox* gameChooser() const { return gameChooser_; }
    QTableView* turnsView() const { return turnsView_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void showChosenGame();
    void saveAs();
    void showHelp();
    void placeBeside(QWidget* owner);

    const ScoresheetSource& source_;
    ScoresheetModel* turns_ = nullptr;
    StatisticsModel* statistics_ = nullptr;
    QTableView* turnsView_ = nullptr;
    QTableView* statisticsView_ = nullptr;
    QComboBox* gameChooser_ = nullptr;
    QLabel* legLabel_ = nullptr;
    QComboBox* legChooser_ = nullptr;
    int legsOfGame_ = -1; // the game whose legs the leg chooser lists
    StatisticsModel* matchStatistics_ = nullptr;
    QLabel* matchLabel_ = nullptr;
    QTableView* matchStatisticsView_ = nullptr;
    RaceChart* chart_ = nullptr;
    QScrollArea* figuresArea_ = nullptr;
    bool placed_ = false;
};
