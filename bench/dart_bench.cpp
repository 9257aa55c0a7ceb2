// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The cost of a dart and of an Undo through the game, on a board that keeps
// its texts and dialogs that answer at once. Written against the game's
// public commands only, so that darts.sh can build it on an earlier tree
// too and compare the two in one run.

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "Game.h"
#include "Scoreboard.h"
// A tree whose game plays other variants than X01.
#if __has_include("GameVariants.cpp")
#define TOLVAR_HAS_VARIANTS
#include "CricketVariant.h"
#endif
#if __has_include("Checkout.h")
#include "Checkout.h"
#define TOLVAR_HAS_CHECKOUT 1
#endif

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

// Every display the game may write or (on an earlier tree) read back.
class Board : public Scoreboard
{
public:
    QString scoreText(qint16 player) const { return score_[player]; }
    void setScoreText(qint16 player, const QString& text) { score_[player] = text; }
    void setScoreFramed(qint16, bool) {}
    void setPlayerText(qint16, const QString&) {}
    void setPlayerFramed(qint16, bool) {}
    void setTempScoreText(const QString& text) { temp_ = text; }
    void setDartCaption(DartButton, qint16, const QString&) {}

private:
    QString score_[9];
    QString temp_;
};

class Answers : public Dialogs
{
public:
    qint16 MessageBox(const QString&, qint16 style, const QString&)
    {
        return style == Style::OkOnly ? Reply::Ok : Reply::Yes;
    }
    QString TextPrompt(const QString&) { return QString(); }
};

void throwOne(Game& game, QRandomGenerator& random)
{
    const int pick = int(random.bounded(63));
    if (pick < 60)
        game.enterDart(DartButton(pick / 20), qint16(pick % 20 + 1));
    else if (pick == 60)
        game.enterDart(DartButton::Single, 25);
    else if (pick == 61)
        game.enterDart(DartButton::Double, 25);
    else
        game.enterMiss();
}

template <typename Step> double median(int rounds, Step step)
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r)
        times.push_back(step());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    QTextStream out(stdout);
    // Nanoseconds per dart over a long run of games.
    const double dart = median(7, [] {
        Board board;
        Answers answers;
        ApplicationInfo info;
        Game game(board, answers, info);
        game.SetUpGame();
        QRandomGenerator random(7);
        const int darts = 100000;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < darts; ++i)
            throwOne(game, random);
        return double(timer.nsecsElapsed()) / darts;
    });
    // Microseconds per Undo and Redo pair at a dart of a game of misses
    // (which never ends): taking a dart back should cost what the dart
    // changed, however many came before it.
    const auto undoAt = [](int darts) {
        return median(7, [darts] {
            Board board;
            Answers answers;
            ApplicationInfo info;
            Game game(board, answers, info);
            game.SetUpGame();
            for (int i = 0; i < darts; ++i)
                game.enterMiss();
            const int pairs = 2000;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < pairs; ++i) {
                game.undo();
                game.redo();
            }
            return double(timer.nsecsElapsed()) / 1000.0 / pairs;
        });
    };
    // The same for a winning dart, taken back from the next game: after the
    // misses, five trebles and a single finish the 301.
    const auto undoWinAt = [](int misses) {
        return median(7, [misses] {
            Board board;
            Answers answers;
            ApplicationInfo info;
            Game game(board, answers, info);
            game.SetUpGame();
            for (int i = 0; i < misses; ++i)
                game.enterMiss();
            // Player 1 to throw: each of their turns T20 T20 T20, the other's misses.
            while (game.match().CurrentPlayer != 1 || game.match().DartCount() != 0)
                game.enterMiss();
            for (int turn = 0; turn < 2; ++turn) {
                for (int d = 0; d < 3; ++d)
                    game.enterDart(DartButton::Triple, 20);
                for (int d = 0; d < 3; ++d)
                    game.enterMiss();
            }
            game.enterDart(DartButton::Triple, 20);
            game.enterDart(DartButton::Triple, 20);
            game.enterDart(DartButton::Single, 1);
            const int pairs = 2000;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < pairs; ++i) {
                game.undo();
                game.redo();
            }
            return double(timer.nsecsElapsed()) / 1000.0 / pairs;
        });
    };
    const double undo10 = undoAt(10);
    const double undo = undoAt(200);
    const double undo10k = undoAt(10000);
    out << "dart: " << Qt::fixed << qSetRealNumberPrecision(1) << dart << " ns\n"
        << "undo+redo at dart 10: " << qSetRealNumberPrecision(2) << undo10 << " us\n"
        << "undo+redo at dart 200: " << undo << " us\n"
        << "undo+redo at dart 10000: " << undo10k << " us (" << undo10k / undo10
        << " x at dart 10)\n"
        << "undo+redo of a win at dart 10: " << undoWinAt(10) << " us\n"
        << "undo+redo of a win at dart 10000: " << undoWinAt(10000) << " us\n"
        << qSetRealNumberPrecision(1);
#ifdef TOLVAR_HAS_VARIANTS
    // A Cricket dart and Undo through the game's variant path, against an
    // X01 dart of the same run: the same random darts, each through the
    // variant's own immutable game.
    const auto cricketGame = [](Game& game) {
        game.newMatch(cricketVariant(), {{QStringLiteral("players"), 2}}, {});
    };
    const double cricketDart = median(7, [&] {
        Board board;
        Answers answers;
        ApplicationInfo info;
        Game game(board, answers, info);
        cricketGame(game);
        QRandomGenerator random(7);
        const int darts = 100000;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < darts; ++i)
            throwOne(game, random);
        return double(timer.nsecsElapsed()) / darts;
    });
    const auto cricketUndoAt = [&](int darts) {
        return median(7, [&, darts] {
            Board board;
            Answers answers;
            ApplicationInfo info;
            Game game(board, answers, info);
            cricketGame(game);
            for (int i = 0; i < darts; ++i)
                game.enterMiss();
            const int pairs = 2000;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < pairs; ++i) {
                game.undo();
                game.redo();
            }
            return double(timer.nsecsElapsed()) / 1000.0 / pairs;
        });
    };
    const double cricketUndo10 = cricketUndoAt(10);
    const double cricketUndo10k = cricketUndoAt(10000);
    out << "cricket dart: " << cricketDart << " ns (" << qSetRealNumberPrecision(2)
        << cricketDart / dart << " x an X01 dart)\n"
        << "cricket undo+redo at dart 10: " << cricketUndo10 << " us\n"
        << "cricket undo+redo at dart 10000: " << cricketUndo10k << " us ("
        << cricketUndo10k / cricketUndo10 << " x at dart 10)\n"
        << qSetRealNumberPrecision(1);
#endif
#ifdef TOLVAR_HAS_CHECKOUT
    // A checkout hint: the first one works out every route for its rule and
    // darts left; after that a hint is a lookup. Both against a dart.
    QElapsedTimer first;
    first.start();
    suggestCheckout(121, 3, FinishRule::Double);
    const double firstUs = double(first.nsecsElapsed()) / 1000.0;
    const double lookup = median(7, [] {
        const int hints = 100000;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < hints; ++i)
            suggestCheckout(2 + i % 169, 1 + i % 3, FinishRule::Double);
        return double(timer.nsecsElapsed()) / hints;
    });
    out << "first checkout hint: " << firstUs << " us (" << firstUs * 1000.0 / dart << " darts)\n"
        << "checkout hint after that: " << lookup << " ns (" << qSetRealNumberPrecision(4)
        << lookup / dart << " darts)\n";
#endif
    return 0;
}
