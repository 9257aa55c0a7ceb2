// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QStringList>

#include <optional>

class BigBoardSource;
class BigBoardSummary;
class CricketRoomTable;
class QLabel;
struct CricketBoard;
struct CricketSettings;
struct Dart;
struct DartRecord;
struct Match;
struct MatchReport;
class VariantGame;

// The scoreboard for the room: each player's name, remaining score and
// legs (and sets) won, their averages, the leg's darts and their last turn,
// who is to throw, this turn's darts and total, and the
// checkout hint, in light text on a dark ground that grows with the window;
// and a match's summary in place of all that while it is open. A game of
// Cricket shows its marks table instead of the players' places, with the
// legs (and sets) under each player's column and the turn's darts below.
// It takes no input but F11 (full screen), Escape (back from it), F1 and
// closing; closing only hides it and never asks. A main window of its
// own, so that a screen reader names it as a window.
class BigBoardWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit BigBoardWindow(const BigBoardSource& source, QWidget* parent = nullptr);

    // Reads the match, the names and the hint again.
    void refresh();
    // The turn line with this dart added to the turn in play, until the
    // next refresh; a dart that busts or wins shows the whole board as it
    // left the game, and who won.
    void showDart(const DartRecord& dart);
    // The summary in place of the game until hideSummary; the game goes on
    // underneath meanwhile, and is shown as it then stands.
    void showSummary(const MatchReport& summary);
    void hideSummary();
    // Places the window the first time (on a screen of its own when there
    // is another, else beside owner), then brings it up.
    void showFor(QWidget* owner);
    void toggleFullScreen();

    // The players' places in the grid, in the window's coordinates.
    const QList<QRect>& cells() const { return cells_; }
    QLabel* nameLabel(int player) const;
    QLabel* scoreLabel(int player) const;
    QLabel* legsLabel(int player) const;
    QLabel* markerLabel(int player) const;
    // The averages of the leg and match, and the leg's darts and last turn.
    QLabel* averagesLabel(int player) const;
    QLabel* thrownLabel(int player) const;
    QLabel* dartsLabel() const { return darts_; }
    QLabel* totalLabel() const { return total_; }
    QLabel* hintLabel() const { return hint_; }
    // Who won the leg, the set or the match, while its message is up.
    QLabel* bannerLabel() const { return banner_; }
    // The match's summary, shown only between showSummary and hideSummary.
    BigBoardSummary* summary() const { return summary_; }
    // The marks table and each player's legs under it, shown while a game
    // of Cricket is played.
    CricketRoomTable* cricketTable() const { return cricket_; }
    QLabel* cricketLegsLabel(int player) const;
    bool showsCricket() const { return cricketShown_; }
    bool showsSummary() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct PlayerLabels
    {
        QLabel* marker = nullptr;
        QLabel* name = nullptr;
        QLabel* score = nullptr;
        QLabel* legs = nullptr;
        QLabel* averages = nullptr;
        QLabel* thrown = nullptr;

        QList<QLabel*> all() const { return {marker, name, score, legs, averages, thrown}; }
    };

    // What a player's place shows, whatever the game.
    struct Place
    {
        QString name;
        QString score;
        qint16 legs = 0;
        qint16 sets = 0;
    };

    QLabel* newLabel(const QString& objectName);
    // Every player's place as this match has it; thrower is an index into
    // players_, or -1 for nobody.
    void showPlayers(const Match& match, int thrower);
    void showPlaces(const QList<Place>& places, int thrower, bool manyLegs, bool withSets);
    // Each player's live figures, of this leg for the leg's.
    void showFigures(qint16 set, qint16 leg);
    QString averagesText(const QString& leg, const QString& match) const;
    QString thrownText(int darts, std::optional<int> lastTurn, bool bust) const;
    void showHint(const QString& hint);
    void showBanner(const QString& news);
    // A dart with a message (a bust, a leg, a set, the match): the board
    // as the dart left the game, for as long as the message is up.
    void showMessageDart(const DartRecord& dart);
    void showTurn(const QStringList& codes, qint16 total);
    void layOut();
    // The Cricket page: the marks table as board has it, each player's legs
    // and the turn's darts, in place of the players' places.
    void showCricket(const CricketSettings& settings, const CricketBoard& board,
                     const QList<Dart>& turnDarts);
    void hideCricket();
    // Another variant's game in the players' places: its names, its own
    // score texts, legs and sets, and the turn's darts and its own total;
    // told: a win is being told, and nobody is to throw.
    void showVariant(const VariantGame& game, const QList<DartRecord>& turn, bool told);
    void showVariantDart(const VariantGame& game, const DartRecord& dart);
    void layOutCricket();
    // Fits the turn's darts and total to the places the layout gave them.
    void fitTurnLine();
    void showHelp();

    const BigBoardSource& source_;
    QList<PlayerLabels> players_;
    QLabel* darts_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* banner_ = nullptr;
    BigBoardSummary* summary_ = nullptr;
    CricketRoomTable* cricket_ = nullptr;
    QList<QLabel*> cricketLegs_; // a player each, shown in a match of many legs
    bool cricketShown_ = false;
    QList<QRect> cells_;
    QStringList names_;     // each place's, as shown
    bool manyLegs_ = false; // the places show the legs won
    int scoreDigits_ = 3;   // of the widest score a leg can show
    int thrower_ = 0;       // index into players_, or -1 once the match is won
    int frameWidth_ = 2;
    bool placed_ = false;
};
