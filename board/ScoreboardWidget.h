// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchSettings.h"
#include "Scoreboard.h"

#include <QWidget>
#include <memory>

class BoardButton;
class BoardLabel;
class DartTyping;
class QPushButton;
class VariantPanel;

// The main window's client area: the five scoreboard labels and a button
// for every dart, each at its place in twips. It shows what the game
// writes and reports what the user clicks; it knows no rules.
//
// Two players share the top row, a name and a score each side of the turn
// total. Any other number of players fill as many such rows as they need,
// two to a row in turn order, and the dart buttons keep their places below
// them; the board grows by the rows it adds. Where that board would be
// larger than the room it is given (setRoom), the players are laid out
// closer, as the first Arrangement that fits has it, the dart buttons
// keeping their places against each other.
//
// A game of a variant with a panel of its own (Cricket's marks table) shows
// it between the players' rows and the dart buttons, which move down by it;
// where the screen has no room for that, beside them on the right.
class ScoreboardWidget : public QWidget, public Scoreboard
{
    Q_OBJECT

public:
    explicit ScoreboardWidget(QWidget* parent = nullptr);
    ~ScoreboardWidget() override;

    // How the players' rows and the hint line are laid out, from the usual
    // board to the most compact.
    enum class Arrangement
    {
        Usual,          // two players a row, the hint under everything
        HintBesideExit, // the same, the hint on Exit's row, in smaller text
        FourARow,       // as that, four players a row on a wider board
        FourARowSmall,  // as that, in smaller text, the legs too
    };
    // The largest board the window's screen has room for. The usual board
    // is kept wherever it fits; where no board does, the shortest as wide
    // as the room is taken, and the usual one where none is.
    void setRoom(const QSize& room);
    Arrangement arrangement() const { return arrangement_; }
    // Where a variant's panel goes.
    enum class PanelPlace
    {
        Above,  // between the players' rows and the dart buttons
        Beside, // right of everything, for a screen too short for that
    };
    PanelPlace panelPlace() const { return panelPlace_; }
    // The panel of the variant in play, nullptr while none shows.
    QWidget* variantPanel() const;

    // segment is 1 to 20, or 25 for the bull (which has no triple).
    QPushButton* dartButton(DartButton kind, qint16 segment) const;
    QPushButton* missButton() const;
    // A player's name as the label shows it; the rules never read it back.
    QString playerText(qint16 player) const;
    // Darts typed from the keyboard while a button here has the focus.
    DartTyping& typing() const { return *typing_; }

    // Scoreboard
    void setPlayerCount(qint16 count) override;
    qint16 playerCount() const { return players_; }
    void setScoreText(qint16 player, const QString& text) override;
    void setScoreFramed(qint16 player, bool on) override;
    void setPlayerText(qint16 player, const QString& name) override;
    void setPlayerFramed(qint16 player, bool on) override;
    void setTempScoreText(const QString& text) override;
    void setDartCaption(DartButton kind, qint16 segment, const QString& caption) override;
    // A row under the names and scores; the board grows by it while shown.
    void setMatchScore(qint16 player, qint16 legs, qint16 sets, bool withSets) override;
    void hideMatchScore() override;
    bool isMatchScoreShown() const { return matchScoreShown_; }
    // The checkout hint, a line under everything else; the board grows by
    // it while shown.
    void setCheckoutHint(const QString& text);
    void hideCheckoutHint();
    bool isCheckoutHintShown() const { return checkoutHintShown_; }
    // The variant's own panel shows above the dart buttons, fed from the
    // game after every change; nullptr (X01) hides it.
    void showVariantGame(const VariantGame* game) override;

signals:
    void dartClicked(DartButton kind, qint16 segment);
    void missClicked();
    // A click on a player's name.
    void playerClicked(qint16 player);

protected:
    // Keys the focused button leaves alone come here.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createLabels();
    // Whether a player's labels exist: those of the first two always, the
    // others from the first match that has them.
    bool hasPlace(qint16 player) const;
    void createPlace(qint16 player);
    // Every label of the players and the turn total at its place, and the
    // rest of the board below them.
    void layOut();
    void createDartButtons();
    void setTabOrderOfButtons();
    void showMatchScoreRow(bool on);
    void showPlace(qint16 player);
    void nameMatchScore(qint16 player);
    // Where everything goes in an arrangement, for the board as it is now.
    struct Place
    {
        QRect name, score, matchScore;
        Qt::Alignment alignment;
    };
    struct Plan
    {
        QSize board;
        QPoint block; // how far the dart buttons and Exit are moved
        QRect tempScore, hint, panel;
        double nameSize, scoreSize, matchScoreSize, hintSize;
        Place places[MatchSettings::MostPlayers + 1];
    };
    Plan planFor(Arrangement arrangement, PanelPlace place = PanelPlace::Above) const;
    // The plan of the players' labels, the dart buttons and the hint alone.
    Plan labelsPlanFor(Arrangement arrangement) const;
    void choosePlan();
    bool panelShown() const;

    static constexpr int kPlaces = MatchSettings::MostPlayers + 1;
    // Indexed by player number (1 to 8) and by board segment (1 to 20, 25).
    BoardLabel* lblPlayer_[kPlaces] = {};
    BoardLabel* lblScore_[kPlaces] = {};
    BoardLabel* lblTempScore_ = nullptr;
    // Legs (and sets) won, one a player; hidden in a match of one leg.
    BoardLabel* lblMatchScore_[kPlaces] = {};
    struct MatchScore
    {
        qint16 legs = 0;
        qint16 sets = 0;
        bool withSets = false;
    };
    MatchScore matchScore_[kPlaces];
    bool matchScoreShown_ = false;
    qint16 players_ = 2;
    // How far the dart buttons, Exit and the typed code have been moved, in pixels.
    QPoint block_;
    QSize room_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    Arrangement arrangement_ = Arrangement::Usual;
    PanelPlace panelPlace_ = PanelPlace::Above;
    std::unique_ptr<VariantPanel> panel_;
    QString panelVariant_; // the id of the variant panel_ was made for
    QSize panelSize_;      // as last laid out
    BoardLabel* lblCheckoutHint_ = nullptr;
    bool checkoutHintShown_ = false;
    // Shows the code being typed; hidden while nothing is.
    BoardLabel* lblTypedCode_ = nullptr;
    BoardButton* cmdSingle_[26] = {};
    BoardButton* cmdDouble_[26] = {};
    BoardButton* cmdTriple_[21] = {};
    BoardButton* cmdMiss_ = nullptr;
    DartTyping* typing_ = nullptr;
};
