// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// How long the history windows take on one saved history (made by
// tolvar_history_generate): from the request, which opens the database, to
// the match history drawn with its list, and the player statistics with
// their figures and chart; then each letter typed into the match
// history's filter, from the key to the list drawn again, and another
// player chosen in the statistics, from the key to the window drawn
// again (its figures come on a thread of their own), and the list sorted
// by its players and by its averages, from the click to the window drawn
// again and to the rows in (they are read on a thread). Each figure is
// the median over several rounds, a fresh host and connection each; last,
// how much the process grew by opening the match history once.
//
//   tolvar_history_bench FILE [ROUNDS] [FILTER]   (default 9 rounds, "anna")
//   tolvar_history_bench -s CONNINFO [ROUNDS] [FILTER]   (a PostgreSQL server)
//
// Prints a line each: a name, then milliseconds (the growth in MB).

#include "HistoryLocation.h"
#include "HistoryWindow.h"
#include "HistoryWindowHost.h"
#include "MatchListModel.h"
#include "PlayerStatisticsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double milliseconds(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// The resident memory of this process in MB.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

[[noreturn]] void noWindow(const HistoryLocation& place)
{
    std::fprintf(stderr, "no window for %s\n", qPrintable(place.describe()));
    std::exit(1);
}

// The match history opened and drawn, then the filter typed a letter at a
// time, each letter's time added to letters.
double openHistory(const HistoryLocation& place, const QString& filter,
                   std::vector<std::vector<double>>* letters, std::vector<double>* sorts = nullptr)
{
    HistoryWindowHost host({}, place);
    QElapsedTimer clock;
    clock.start();
    host.showHistory(nullptr);
    HistoryWindow* window = host.historyWindow();
    if (!window || !window->isVisible())
        noWindow(place);
    window->repaint();
    const double ms = milliseconds(clock);
    if (letters) {
        for (int i = 0; i < filter.size(); ++i) {
            clock.restart();
            window->filter()->setText(filter.left(i + 1));
            QCoreApplication::processEvents();
            window->repaint();
            (*letters)[i].push_back(milliseconds(clock));
        }
        // Sorted by the players, then by the averages, the whole list: the
        // window's own time for the click, then until the rows are in.
        window->filter()->clear();
        for (const int column :
             {int(MatchListModel::PlayersColumn), int(MatchListModel::AveragesColumn)}) {
            const int at = column == MatchListModel::PlayersColumn ? 0 : 2;
            clock.restart();
            window->view()->sortByColumn(column, Qt::AscendingOrder);
            QCoreApplication::processEvents();
            window->repaint();
            sorts[at].push_back(milliseconds(clock));
            QSignalSpy listed(window->matches(), &MatchListModel::listed);
            while (window->matches()->reading() && listed.wait(60000)) {
            }
            window->repaint();
            sorts[at + 1].push_back(milliseconds(clock));
        }
        // The count on its thread, which the window does not wait for, is
        // over before the next round's host opens its own.
        if (!window->matches()->total())
            QSignalSpy(window->matches(), &MatchListModel::totalChanged).wait(60000);
    }
    window->close();
    return ms;
}

void figuresRead(PlayerStatisticsWindow* window)
{
    QSignalSpy shown(window, &PlayerStatisticsWindow::figuresShown);
    while (window->reading() && shown.wait(60000)) {
    }
}

// The player statistics opened and drawn with the figures of the first
// name; then another name chosen, the window's own time for the key (the
// figures come on their thread) added to key.
double openStatistics(const HistoryLocation& place, std::vector<double>* key)
{
    HistoryWindowHost host({}, place);
    QElapsedTimer clock;
    clock.start();
    host.showStatistics(nullptr);
    PlayerStatisticsWindow* window = host.statisticsWindow();
    if (!window || !window->isVisible())
        noWindow(place);
    figuresRead(window);
    window->repaint();
    const double ms = milliseconds(clock);
    clock.restart();
    window->player()->setCurrentText(QStringLiteral("Zoe"));
    QCoreApplication::processEvents();
    window->repaint();
    key->push_back(milliseconds(clock));
    figuresRead(window);
    window->close();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tolvar_history_bench FILE|-s CONNINFO [ROUNDS] [FILTER]\n");
        return 2;
    }
    HistoryLocation place;
    if (args.at(1) == QLatin1String("-s") && args.size() > 2) {
        place.server = args.at(2);
        args.removeAt(1);
    } else {
        place.file = args.at(1);
    }
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 9;
    const QString filter = args.size() > 3 ? args.at(3) : QStringLiteral("anna");

    // The growth of one first opening, before anything else is loaded or cached.
    const double before = residentMb();
    openHistory(place, {}, nullptr);
    const double grown = residentMb() - before;

    std::vector<double> history, statistics, statisticsKey;
    std::vector<std::vector<double>> letters(filter.size());
    std::vector<double> sorts[4];
    for (int round = 0; round < rounds; ++round) {
        history.push_back(openHistory(place, filter, &letters, sorts));
        statistics.push_back(openStatistics(place, &statisticsKey));
    }
    std::printf("%s %.1f\n", "open", median(history));
    for (int i = 0; i < filter.size(); ++i)
        std::printf("\"%s\" %.1f\n", qPrintable(filter.left(i + 1)), median(letters[i]));
    std::printf("%s %.1f\n", "sort_players", median(sorts[0]));
    std::printf("%s %.1f\n", "sort_players_in", median(sorts[1]));
    std::printf("%s %.1f\n", "sort_averages", median(sorts[2]));
    std::printf("%s %.1f\n", "sort_averages_in", median(sorts[3]));
    std::printf("%s %.1f\n", "statistics", median(statistics));
    std::printf("%s %.1f\n", "statistics_key", median(statisticsKey));
    std::printf("%s %.1f\n", "grown_mb", grown);
    return 0;
}
