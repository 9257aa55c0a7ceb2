// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "PlayerTotals.h"

#include <QDate>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class EveningChart;
class HistoryQueries;
class PlayerFiguresModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QTableView;
class QueryThread;

// One player's figures over the dates chosen, summed from the saved
// matches of the game chosen, and a chart of the average an evening (for
// Cricket, of the marks per round). The player is picked from the names
// matches were played under, or typed.
//
// The figures are read on a thread of their own, so the window answers
// every key while they are summed; keys typed meanwhile are read as one,
// the choices as they are once the reading in hand is done.
class PlayerStatisticsWindow : public QMainWindow
{
    Q_OBJECT

public:
    using ContextHelp = std::function<void(QWidget*, qint32)>;

    PlayerStatisticsWindow(HistoryQueries& queries, ContextHelp help, QWidget* parent = nullptr);
    ~PlayerStatisticsWindow() override;

    // Reads the names and the first day again, then asks for the figures; a
    // failure is said in a message box and gives false.
    bool reload();
    // Whether the figures shown are not yet those of the choices.
    bool reading() const { return inFlight_; }

    QComboBox* player() const { return player_; }
    // The game whose matches are summed; each item's data is its registry id.
    QComboBox* game() const { return game_; }
    QDateEdit* from() const { return from_; }
    QDateEdit* to() const { return to_; }
    PlayerFiguresModel* figures() const { return figures_; }
    EveningChart* chart() const { return chart_; }

signals:
    // The figures and chart of the choices as they are now are shown.
    void figuresShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Choice
    {
        QString name;
        QDate from, to;
        QString game; // the registry's id
        bool operator==(const Choice&) const = default;
    };
    struct Figures
    {
        std::optional<PlayerTotals> totals;
        std::optional<CricketTotals> cricket;
        std::optional<GameTotals> game;
        QList<GameEvening> gameEvenings;
        std::optional<QList<EveningAverage>> evenings;
        QString error;
    };
    // Asks for the figures and chart of the player and dates as the
    // controls have them.
    void showFigures();
    void read(const Choice& choice);
    void shown(const Choice& choice, const Figures& figures);
    void showHelp();

    HistoryQueries& queries_;
    ContextHelp help_;
    // Destroyed before the window's children, waiting for a reading in hand.
    std::unique_ptr<QueryThread> reader_;
    bool inFlight_ = false;
    std::optional<Choice> next_; // asked for while another was read
    QComboBox* player_ = nullptr;
    QComboBox* game_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    PlayerFiguresModel* figures_ = nullptr;
    QTableView* figuresView_ = nullptr;
    EveningChart* chart_ = nullptr;
    bool loading_ = false;
    bool datesSet_ = false; // the range is the player's once first set
};
