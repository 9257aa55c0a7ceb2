// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// How long the open scoresheet takes to follow one dart, late in a long
// run: after 10, 100 and 1,000 earlier games. The game is the real one on
// a scoreboard with no window, its dialogs silent; the scoresheet window is
// shown, and each dart is timed from its entry until the window has drawn
// it. The same darts are also timed on the turns' model alone, without a
// view. Every figure is the median over several rounds of the time per
// dart, and its ratio to the 10-game case of the same run.
//
//   sheet_bench [ROUNDS]      (default 9)

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "Game.h"
#include "ScoresheetModel.h"
#include "ScoresheetSource.h"
#include "ScoresheetWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A scoreboard that keeps only the names, which the scoresheet reads.
class Board : public Scoreboard
{
public:
    void setScoreText(qint16, const QString&) override {}
    void setScoreFramed(qint16, bool) override {}
    void setPlayerText(qint16 player, const QString& name) override { names_[player] = name; }
    void setPlayerFramed(qint16, bool) override {}
    void setTempScoreText(const QString&) override {}
    void setDartCaption(DartButton, qint16, const QString&) override {}

    QString name(qint16 player) const { return names_[player]; }

private:
    QString names_[3] = {{}, QStringLiteral("Player"), QStringLiteral("Player")};
};

// Every message answered at once, a win's "play again?" with Yes.
class Answers : public Dialogs
{
public:
    qint16 MessageBox(const QString&, qint16 style, const QString&) override
    {
        return style == Style::OkOnly ? Reply::Ok : Reply::Yes;
    }
    QString TextPrompt(const QString&) override { return {}; }
};

struct Run : ScoresheetSource
{
    Board board;
    Answers dialogs;
    ApplicationInfo info;
    Game game{board, dialogs, info};

    Run() { game.SetUpGame(); }
    const DartJournal& journal() const override { return game.journal(); }
    QString playerName(qint16 player) const override { return board.name(player); }

    // One whole game of 13 darts, with a turn of each kind: 180, none,
    // 120, and the winning single.
    void playGame()
    {
        for (int i = 0; i < 3; ++i)
            game.enterDart(DartButton::Triple, 20);
        for (int i = 0; i < 3; ++i)
            game.enterMiss();
        game.enterDart(DartButton::Triple, 20);
        game.enterDart(DartButton::Triple, 20);
        game.enterMiss();
        for (int i = 0; i < 3; ++i)
            game.enterMiss();
        game.enterDart(DartButton::Single, 1);
    }
    static constexpr int kDartsPerGame = 13;

    // Takes the game just played back again, so that every round starts
    // from the same number of games.
    void undoGame()
    {
        for (int i = 0; i < kDartsPerGame; ++i)
            game.undo();
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Microseconds per dart for the window, and for the model alone.
struct Figures
{
    double window = 0;
    double model = 0;
};

Figures measure(int earlierGames, int rounds)
{
    Run run;
    for (int g = 0; g < earlierGames; ++g)
        run.playGame();

    Figures figures;
    {
        ScoresheetWindow window(run);
        QObject::connect(&run.game, &Game::journalChanged, &window, &ScoresheetWindow::refresh);
        window.show();
        QElapsedTimer shown;
        shown.start();
        while (!window.windowHandle()->isExposed() && shown.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();

        std::vector<double> perDart;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer timer;
            timer.start();
            // Each dart drawn before the next is thrown, as at the board.
            const auto drawn = [] { QApplication::processEvents(); };
            QMetaObject::Connection each =
                QObject::connect(&run.game, &Game::journalChanged, &window, drawn);
            run.playGame();
            perDart.push_back(double(timer.nsecsElapsed()) / 1000.0 / Run::kDartsPerGame);
            QObject::disconnect(each);
            run.undoGame();
            QApplication::processEvents();
        }
        figures.window = median(perDart);
    }

    ScoresheetModel model;
    const QStringList names{run.board.name(1), run.board.name(2)};
    model.setJournal(run.game.journal(), names);
    QObject::connect(&run.game, &Game::journalChanged, &model,
                     [&] { model.setJournal(run.game.journal(), names); });
    std::vector<double> perDart;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        run.playGame();
        perDart.push_back(double(timer.nsecsElapsed()) / 1000.0 / Run::kDartsPerGame);
        run.undoGame();
    }
    figures.model = median(perDart);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    // No display is needed: the window draws into memory as on screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 9;

    const int cases[] = {10, 100, 1000};
    Figures figures[3];
    for (int i = 0; i < 3; ++i)
        figures[i] = measure(cases[i], rounds);

    std::printf("scoresheet, one dart after N earlier games (median of %d rounds of %d darts)\n",
                rounds, Run::kDartsPerGame);
    std::printf("%-8s %16s %8s %16s %8s\n", "N", "window (us/dart)", "ratio", "model (us/dart)",
                "ratio");
    for (int i = 0; i < 3; ++i)
        std::printf("%-8d %16.1f %8.2f %16.1f %8.2f\n", cases[i], figures[i].window,
                    figures[i].window / figures[0].window, figures[i].model,
                    figures[i].model / figures[0].model);
    return 0;
}
