// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// How long saving one dart takes: a game is played through its rules step
// and, after each dart, the history writer brings the database up to the
// journal, one transaction, as the program does before it shows the dart's
// message. Prints the median and the 99th percentile of one dart's save
// in milliseconds, and the 99th percentile as a share of a frame at 60 Hz.
//
//   tolvar_save_bench NAME FILE|-s SERVER [DARTS]      (default 3000)

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "Game.h"
#include "HistoryDatabase.h"
#include "HistoryWriter.h"
#include "Scoreboard.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A board that shows nothing, and dialogs that say OK and Yes.
class Board : public Scoreboard
{
public:
    void setScoreText(qint16, const QString&) override {}
    void setScoreFramed(qint16, bool) override {}
    void setPlayerText(qint16, const QString&) override {}
    void setPlayerFramed(qint16, bool) override {}
    void setTempScoreText(const QString&) override {}
    void setDartCaption(DartButton, qint16, const QString&) override {}
};

class Answers : public Dialogs
{
public:
    qint16 MessageBox(const QString&, qint16 style, const QString&) override
    {
        return style == Style::OkOnly ? Reply::Ok : Reply::Yes;
    }
    QString TextPrompt(const QString&) override { return QString(); }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool server = argc > 2 && QByteArray(argv[2]) == "-s";
    const int first = server ? 3 : 2; // the file or the server
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s NAME FILE|-s SERVER [DARTS]\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString where = QString::fromLocal8Bit(argv[first]);
    const int darts = argc > first + 1 ? std::atoi(argv[first + 1]) : 3000;

    HistoryDatabase db(QStringLiteral("bench"));
    if (!db.open(server ? HistoryLocation{QString(), where} : HistoryLocation{where, QString()})) {
        std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
        return 1;
    }
    HistoryWriter writer(db, QStringLiteral("bench"));
    Board board;
    Answers answers;
    ApplicationInfo info;
    Game game(board, answers, info);
    game.SetUpGame();
    // Scores that come down steadily, bust now and then and finish legs.
    const char* codes[] = {"T20", "T19", "S20", "D16", "S5", "T20", "S1", "D20", "M", "T18"};
    std::vector<double> times;
    times.reserve(darts);
    QElapsedTimer clock;
    for (int i = 0; i < darts; ++i) {
        game.enter(*Dart::fromCode(QString::fromLatin1(codes[i % 10])));
        clock.start();
        if (!writer.record(game.journal(), game.redoSteps())) {
            std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
            return 1;
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    const double frame = 1000.0 / 60.0;
    std::printf("%-12s %10.3f %10.3f %10.3f\n", qPrintable(name), median, p99, p99 / frame);
    return 0;
}
