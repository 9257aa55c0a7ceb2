// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// How long the match history and the player statistics take to open, on a
// history of many matches (made by tolvar_history_generate) against an
// empty one, in the same run: from the request, which opens the database,
// to the window drawn with its list, or its figures and chart, in it. Each
// figure is the median over several rounds, a fresh host and connection
// each, the two files taking turns; the ratio is many / empty.
//
//   tolvar_history_bench MANY_FILE EMPTY_FILE [ROUNDS]      (default 9)

#include "HistoryLocation.h"
#include "HistoryWindow.h"
#include "HistoryWindowHost.h"
#include "PlayerStatisticsWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Milliseconds from asking for the window to its first drawing.
double open(const QString& file, bool statistics)
{
    HistoryWindowHost host({}, HistoryLocation{file, {}});
    QElapsedTimer clock;
    clock.start();
    QWidget* window = nullptr;
    if (statistics) {
        host.showStatistics(nullptr);
        window = host.statisticsWindow();
    } else {
        host.showHistory(nullptr);
        window = host.historyWindow();
    }
    if (!window || !window->isVisible()) {
        std::fprintf(stderr, "no window for %s\n", qPrintable(file));
        std::exit(1);
    }
    window->repaint();
    const double ms = clock.nsecsElapsed() / 1e6;
    window->close();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tolvar_history_bench MANY_FILE EMPTY_FILE [ROUNDS]\n");
        return 2;
    }
    const int rounds = args.size() > 3 ? args.at(3).toInt() : 9;
    // One opening of each first, so the libraries and the file cache are warm
    // for both alike.
    open(args.at(1), false);
    open(args.at(2), false);
    for (const bool statistics : {false, true}) {
        std::vector<double> many, none;
        for (int round = 0; round < rounds; ++round) {
            if (round % 2 == 0) {
                many.push_back(open(args.at(1), statistics));
                none.push_back(open(args.at(2), statistics));
            } else {
                none.push_back(open(args.at(2), statistics));
                many.push_back(open(args.at(1), statistics));
            }
        }
        const double m = median(many);
        const double e = median(none);
        std::printf("%-22s %10.1f %10.1f %8.2f\n",
                    statistics ? "statistics (ms)" : "match history (ms)", m, e, m / e);
    }
    return 0;
}
