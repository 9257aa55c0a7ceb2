// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// How long saving one dart takes: a game is played through its rules step
// and, after each dart, the history writer brings the database up to the
// journal, one transaction, as the program does before it shows the dart's
// message. Prints the median, the 99th percentile and the longest of one
// dart's save in milliseconds.
//
// With --fsync it times the disk's floor instead: a page written to FILE
// and made durable with fsync, as often, each write timed on its own.
//
// With --run it times one dart's save late in a long run: after 10, 100
// and 1,000 earlier games of the run, all in the history, a game of 13
// darts is played and taken back again ROUNDS times, each change saved,
// each dart's save timed. Prints the median of each case in milliseconds,
// then the 100 and 1,000 cases as ratios to the 10-game one.
//
//   tolvar_save_bench NAME FILE|-s SERVER [DARTS]      (default 3000)
//   tolvar_save_bench NAME --fsync FILE [WRITES]
//   tolvar_save_bench NAME --run FILE|-s SERVER [ROUNDS]   (default 20)

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "Game.h"
#include "HistoryDatabase.h"
#include "HistoryWriter.h"
#include "Scoreboard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>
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

// NAME, then the median, the 99th percentile and the longest of times.
void printFigures(const QString& name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    std::printf("%-12s %10.3f %10.3f %10.3f\n", qPrintable(name), median, p99, times.back());
}

// A page appended to the file and synced, count times, each one timed.
int fsyncFloor(const QString& name, const QString& file, int count)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        std::perror(qPrintable(file));
        return 1;
    }
    const std::vector<char> page(4096, 'x');
    std::vector<double> times;
    times.reserve(count);
    QElapsedTimer clock;
    for (int i = 0; i < count; ++i) {
        clock.start();
        if (::write(fd, page.data(), page.size()) != ssize_t(page.size()) || ::fsync(fd) != 0) {
            std::perror(qPrintable(file));
            return 1;
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    ::close(fd);
    printFigures(name, times);
    return 0;
}

// One game of 13 darts, won by the first player with the last: a 180,
// nothing, 120, nothing, and the single that finishes.
void playGame(Game& game, const std::function<void()>& saved)
{
    for (const char* code :
         {"T20", "T20", "T20", "M", "M", "M", "T20", "T20", "M", "M", "M", "M", "S1"}) {
        game.enter(*Dart::fromCode(QString::fromLatin1(code)));
        saved();
    }
}
constexpr int DartsPerGame = 13;

// A run of games already in the history, its writer following the game.
struct LateRun
{
    HistoryWriter writer;
    Board board;
    Answers answers;
    ApplicationInfo info;
    Game game{board, answers, info};
    std::vector<double> times;

    LateRun(HistoryDatabase& db, int earlier) : writer(db, QStringLiteral("bench"))
    {
        game.SetUpGame();
        for (int g = 0; g < earlier; ++g)
            playGame(game, [] {});
    }
    bool save() { return writer.record(game.journal(), game.redoSteps()); }

    // A game played with each dart's save timed, then taken back dart by
    // dart, so that every round starts from the same number of games.
    bool round()
    {
        bool ok = true;
        QElapsedTimer clock;
        playGame(game, [&] {
            clock.start();
            ok = save() && ok;
            times.push_back(clock.nsecsElapsed() / 1e6);
        });
        for (int i = 0; i < DartsPerGame; ++i) {
            game.undo();
            ok = save() && ok;
        }
        return ok;
    }
    double median()
    {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
};

int lateInRun(const QString& name, HistoryDatabase& db, int rounds)
{
    const int cases[] = {10, 100, 1000};
    std::vector<std::unique_ptr<LateRun>> runs;
    for (int earlier : cases) {
        runs.push_back(std::make_unique<LateRun>(db, earlier));
        if (!runs.back()->save()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
            return 1;
        }
    }
    // The cases take turns, so that whatever else the disk does falls on
    // each alike.
    for (int r = 0; r < rounds; ++r) {
        for (const std::unique_ptr<LateRun>& run : runs) {
            if (!run->round()) {
                std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
                return 1;
            }
        }
    }
    const double m10 = runs[0]->median(), m100 = runs[1]->median(), m1000 = runs[2]->median();
    std::printf("%-12s %10.3f %10.3f %10.3f %8.2fx %8.2fx\n", qPrintable(name), m10, m100, m1000,
                m100 / m10, m1000 / m10);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 3 && QByteArray(argv[2]) == "--fsync")
        return fsyncFloor(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[3]),
                          argc > 4 ? std::atoi(argv[4]) : 3000);
    const bool late = argc > 2 && QByteArray(argv[2]) == "--run";
    const int option = late ? 3 : 2;
    const bool server = argc > option && QByteArray(argv[option]) == "-s";
    const int first = option + (server ? 1 : 0); // the file or the server
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s NAME [--run] FILE|-s SERVER [DARTS|ROUNDS]\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString where = QString::fromLocal8Bit(argv[first]);

    HistoryDatabase db(QStringLiteral("bench"));
    if (!db.open(server ? HistoryLocation{QString(), where} : HistoryLocation{where, QString()})) {
        std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
        return 1;
    }
    if (late)
        return lateInRun(name, db, argc > first + 1 ? std::max(1, std::atoi(argv[first + 1])) : 20);
    const int darts = argc > first + 1 ? std::atoi(argv[first + 1]) : 3000;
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
    printFigures(name, times);
    return 0;
}
