// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class HistoryQueries;
class MatchListModel;
class MatchSheet;
class QLabel;
class QLineEdit;
class QTableView;
class QueryThread;

// Every saved match, newest first, sortable by each column and narrowed to
// a player's name as it is typed. Opening a match shows its scoresheet as
// it was played; a match can be deleted, once the player has said yes, and
// the list as shown saved for a spreadsheet.
class HistoryWindow : public QMainWindow
{
    Q_OBJECT

public:
    using ContextHelp = std::function<void(QWidget*, qint32)>;

    HistoryWindow(HistoryQueries& queries, ContextHelp help, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // Reads the list again; a failure is said in a message box and gives false.
    bool reload();
    // The scoresheet of the match in the view's row, read only.
    void openMatch(int viewRow);
    // The chosen match, once the player has said yes.
    void deleteChosen();
    void saveAs();

    MatchListModel* matches() const { return matches_; }
    // The rows as the view lists them, sorted and narrowed.
    MatchListModel* shown() const { return matches_; }
    QTableView* view() const { return view_; }
    QLineEdit* filter() const { return filter_; }
    // The scoresheet window of a match opened, else null.
    QWidget* sheetOf(const QString& matchId) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void showHelp();
    void showCount();
    int chosenRow() const; // in the model, -1 for none
    void warn(const QString& text);

    HistoryQueries& queries_;
    ContextHelp help_;
    // Destroyed before the model it answers, waiting for a count in hand.
    std::unique_ptr<QueryThread> counter_;
    MatchListModel* matches_ = nullptr;
    QTableView* view_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* count_ = nullptr;
    QHash<QString, std::shared_ptr<MatchSheet>> sheets_;
};
