// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoreboardWidget.h"

#include "BoardButton.h"
#include "BoardLabel.h"
#include "ControlNames.h"
#include "DartTyping.h"
#include "GameVariant.h"
#include "MatchSettings.h"
#include "Twips.h"
#include "VariantGame.h"
#include "VariantPanels.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// The board's size in a match of one leg, and the row of legs and sets
// that a longer match adds under the names and scores, in twips: it starts
// just below the turn total, and everything from its top down moves down
// by its step while it shows.
constexpr int kBoardWidth = 6705;
constexpr int kBoardHeight = 4710;
constexpr int kMatchRowTop = 675;
constexpr int kMatchRowHeight = 435;
constexpr int kMatchRowStep = 480;
// The checkout hint's line, below the Exit button and the last dart rows.
constexpr int kHintHeight = 435;
constexpr int kHintStep = 480;
// A row of two players more, below the first. With the row of legs and
// sets each player's row has that right under it (under two players' row
// a little further down, as it has always been), and a gap before the next.
constexpr int kPlayerRowStep = 480;
constexpr int kPlayerTop = 60;
constexpr int kMatchUnderTwo = kMatchRowTop - kPlayerTop;
constexpr int kMatchUnderName = 480;
constexpr int kMatchRowGap = 615;
constexpr int kTempScoreTop = 240;
// The board of four players a row, in pixels: as wide as a screen of 1280
// pixels at twice the scale has room for.
constexpr int kWideBoard = 630;
// A variant's panel: level with the dart buttons' left edge, as wide as
// their rows at most, and the room kept round it.
constexpr int kPanelLeft = 120;
constexpr int kPanelWidth = 6435;
constexpr int kButtonsTop = 720;
constexpr int kPanelGap = 90;

// Where a player's name, score and legs go, in the first row: the odd
// places on the left as player 1, the even ones on the right as player 2.
struct PlaceColumns
{
    int name;
    int score;
    int matchScore;
    Qt::Alignment alignment;
};
PlaceColumns columnsOf(qint16 player)
{
    if (player % 2 == 1)
        return {60, 2040, 60, Qt::AlignLeft};
    return {4680, 3780, 3780, Qt::AlignRight};
}

} // namespace

ScoreboardWidget::ScoreboardWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("client"));
    setFixedSize(twips(kBoardWidth), twips(kBoardHeight));

    // The scoreboard asks for Book Antiqua; where it is missing a face of
    // the same Palatino design stands in.
    QFont::insertSubstitutions(QStringLiteral("Book Antiqua"),
                               {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella")});

    createLabels();
    createDartButtons();
    setTabOrderOfButtons();

    // Every dart, clicked, typed or pressed, ends the code typed for it.
    typing_ = new DartTyping(*this, *lblTypedCode_);
    for (BoardButton* button : findChildren<BoardButton*>())
        button->setPressKeysHeld([this] { return typing_->holdsPressKeys(); });
    connect(this, &ScoreboardWidget::dartClicked, typing_, &DartTyping::startAfresh);
    connect(this, &ScoreboardWidget::missClicked, typing_, &DartTyping::startAfresh);
}

ScoreboardWidget::~ScoreboardWidget() = default;

void ScoreboardWidget::keyPressEvent(QKeyEvent* event)
{
    if (typing_->keyPress(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void ScoreboardWidget::createLabels()
{
    // What the window shows before the first game is set up.
    const QString start = QString::number(MatchSettings().startScore);
    lblPlayer_[1] = new BoardLabel(indexedName("lblPlayer", 1), tr("Player"),
                                   twipsRect(60, 60, 1935, 435), 14.25, Qt::AlignLeft, this);
    lblScore_[1] = new BoardLabel(indexedName("lblScore", 1), start, twipsRect(2040, 60, 855, 435),
                                  15.75, Qt::AlignHCenter, this);
    lblTempScore_ = new BoardLabel(QStringLiteral("lblTempScore"), QStringLiteral("0"),
                                   twipsRect(2940, 240, 795, 435), 18, Qt::AlignHCenter, this);
    lblScore_[2] = new BoardLabel(indexedName("lblScore", 2), start, twipsRect(3780, 60, 855, 435),
                                  15.75, Qt::AlignHCenter, this);
    lblPlayer_[2] = new BoardLabel(indexedName("lblPlayer", 2), tr("Player"),
                                   twipsRect(4680, 60, 1935, 435), 14.25, Qt::AlignRight, this);
    lblTempScore_->setFramed(true);
    // In the free corner below the left-hand rows, level with Exit, so it
    // covers nothing; only typing shows it.
    lblTypedCode_ = new BoardLabel(QStringLiteral("lblTypedCode"), QString(),
                                   twipsRect(120, 4200, 975, 435), 14.25, Qt::AlignHCenter, this);
    lblTypedCode_->setFramed(true);
    lblTypedCode_->hide();
    // Each under its player's name and score, aligned as the name is.
    lblMatchScore_[1] =
        new BoardLabel(indexedName("lblMatchScore", 1), QString(),
                       twipsRect(60, kMatchRowTop, 2835, kMatchRowHeight), 12, Qt::AlignLeft, this);
    lblMatchScore_[2] = new BoardLabel(indexedName("lblMatchScore", 2), QString(),
                                       twipsRect(3780, kMatchRowTop, 2835, kMatchRowHeight), 12,
                                       Qt::AlignRight, this);
    for (qint16 i : {1, 2})
        lblMatchScore_[i]->hide();
    // Below the whole one-leg board, so the row of legs moves it down too.
    lblCheckoutHint_ =
        new BoardLabel(QStringLiteral("lblCheckoutHint"), QString(),
                       twipsRect(60, kBoardHeight, 6585, kHintHeight), 12, Qt::AlignLeft, this);
    lblCheckoutHint_->hide();
    // A long name is cut in the middle, so the darts that finish stay in view.
    lblCheckoutHint_->setElideMode(Qt::ElideMiddle);

    for (qint16 i : {1, 2})
        connect(lblPlayer_[i], &BoardLabel::clicked, this, [this, i] { emit playerClicked(i); });
}

bool ScoreboardWidget::hasPlace(qint16 player) const
{
    return player >= 1 && player < kPlaces && lblPlayer_[player];
}

void ScoreboardWidget::createPlace(qint16 player)
{
    // Made where the first row would have it; layOut() puts it in its row.
    const PlaceColumns at = columnsOf(player);
    const QString start = QString::number(MatchSettings().startScore);
    lblPlayer_[player] =
        new BoardLabel(indexedName("lblPlayer", player), tr("Player"),
                       twipsRect(at.name, kPlayerTop, 1935, 435), 14.25, at.alignment, this);
    lblScore_[player] =
        new BoardLabel(indexedName("lblScore", player), start,
                       twipsRect(at.score, kPlayerTop, 855, 435), 15.75, Qt::AlignHCenter, this);
    lblMatchScore_[player] = new BoardLabel(
        indexedName("lblMatchScore", player), QString(),
        twipsRect(at.matchScore, kMatchRowTop, 2835, kMatchRowHeight), 12, at.alignment, this);
    lblMatchScore_[player]->hide();
    connect(lblPlayer_[player], &BoardLabel::clicked, this,
            [this, player] { emit playerClicked(player); });
}

void ScoreboardWidget::setPlayerCount(qint16 count)
{
    count = qBound<qint16>(1, count, MatchSettings::MostPlayers);
    if (count == players_)
        return;
    players_ = count;
    for (qint16 p = 3; p <= count; ++p) {
        if (!hasPlace(p))
            createPlace(p);
    }
    for (qint16 p = 1; p < kPlaces; ++p)
        showPlace(p);
    layOut();
}

// A place in the match shows its name and score, and its legs while the
// row of legs shows; any other is hidden.
void ScoreboardWidget::showPlace(qint16 player)
{
    if (!hasPlace(player))
        return;
    const bool playing = player <= players_;
    lblPlayer_[player]->setVisible(playing);
    lblScore_[player]->setVisible(playing);
    lblMatchScore_[player]->setVisible(playing && matchScoreShown_ &&
                                       !lblMatchScore_[player]->text().isEmpty());
}

void ScoreboardWidget::setRoom(const QSize& room)
{
    if (room == room_)
        return;
    room_ = room;
    layOut();
}

void ScoreboardWidget::choosePlan()
{
    const Arrangement all[] = {Arrangement::Usual, Arrangement::HintBesideExit,
                               Arrangement::FourARow, Arrangement::FourARowSmall};
    // A panel goes above the dart buttons wherever it can, and beside them
    // only where the screen is too short for every board with it above.
    QList<PanelPlace> places{PanelPlace::Above};
    if (panelShown())
        places << PanelPlace::Beside;
    for (PanelPlace place : places) {
        for (Arrangement arrangement : all) {
            const QSize board = planFor(arrangement, place).board;
            if (board.width() <= room_.width() && board.height() <= room_.height()) {
                arrangement_ = arrangement;
                panelPlace_ = place;
                return;
            }
        }
    }
    // Too short for every board: the shortest of those as wide as the
    // screen has room for, and where none is, the usual one.
    arrangement_ = Arrangement::Usual;
    panelPlace_ = PanelPlace::Above;
    int least = QWIDGETSIZE_MAX;
    for (PanelPlace place : places) {
        for (Arrangement arrangement : all) {
            const QSize board = planFor(arrangement, place).board;
            if (board.width() <= room_.width() && board.height() < least) {
                arrangement_ = arrangement;
                panelPlace_ = place;
                least = board.height();
            }
        }
    }
}

bool ScoreboardWidget::panelShown() const
{
    return panel_ && !panel_->widget()->isHidden();
}

QWidget* ScoreboardWidget::variantPanel() const
{
    return panelShown() ? panel_->widget() : nullptr;
}

ScoreboardWidget::Plan ScoreboardWidget::planFor(Arrangement arrangement, PanelPlace place) const
{
    Plan plan = labelsPlanFor(arrangement);
    if (!panelShown())
        return plan;
    const QWidget* panel = panel_->widget();
    const QSize wanted = panel->sizeHint();
    const QSize least = panel->minimumSizeHint();
    if (place == PanelPlace::Above) {
        // Where the dart buttons' first row was, as wide as their rows
        // (or as it must be), and everything from those rows down below it.
        const int width = std::max(least.width(), std::min(wanted.width(), twips(kPanelWidth)));
        plan.panel = QRect(plan.block.x() + twips(kPanelLeft), plan.block.y() + twips(kButtonsTop),
                           width, wanted.height());
        const int down = wanted.height() + twips(kPanelGap);
        plan.block.ry() += down;
        plan.hint.translate(0, down);
        plan.board = QSize(std::max(plan.board.width(), plan.panel.right() + 1 + twips(kPanelLeft)),
                           plan.board.height() + down);
    } else {
        // Right of the players and the dart buttons, from the top, as wide
        // as the room leaves it (names cut shorter) down to its narrowest.
        const int room = room_.width() - plan.board.width() - twips(kPanelLeft);
        const int width = std::clamp(room, least.width(), std::max(least.width(), wanted.width()));
        plan.panel = QRect(plan.board.width(), twips(kPlayerTop), width, wanted.height());
        plan.board =
            QSize(plan.panel.right() + 1 + twips(kPanelLeft),
                  std::max(plan.board.height(), plan.panel.bottom() + 1 + twips(kPlayerTop)));
    }
    return plan;
}

ScoreboardWidget::Plan ScoreboardWidget::labelsPlanFor(Arrangement arrangement) const
{
    Plan plan;
    const bool legs = matchScoreShown_;
    if (arrangement == Arrangement::Usual || arrangement == Arrangement::HintBesideExit) {
        // In pixels, each distance converted on its own, so that two
        // players' board stays exactly as it has always been drawn.
        const int rows = (players_ + 1) / 2;
        const int pitch = twips(kPlayerRowStep) + (legs ? twips(kMatchRowGap) : 0);
        const int underName = twips(players_ == 2 ? kMatchUnderTwo : kMatchUnderName);
        for (qint16 p = 1; p < kPlaces; ++p) {
            const PlaceColumns at = columnsOf(p);
            const int top = twips(kPlayerTop) + (p - 1) / 2 * pitch;
            plan.places[p] = {
                QRect(twips(at.name), top, twips(1935), twips(435)),
                QRect(twips(at.score), top, twips(855), twips(435)),
                QRect(twips(at.matchScore), top + underName, twips(2835), twips(kMatchRowHeight)),
                at.alignment};
        }
        // The turn total stays between the scores, halfway down their rows.
        plan.tempScore = QRect(twips(2940), twips(kTempScoreTop) + (rows - 1) * pitch / 2,
                               twips(795), twips(435));
        const int shift = (rows - 1) * pitch + (legs ? twips(kMatchRowStep) : 0);
        plan.block = QPoint(0, shift);
        plan.nameSize = 14.25;
        plan.scoreSize = 15.75;
        plan.matchScoreSize = 12;
        if (arrangement == Arrangement::Usual) {
            plan.hint =
                QRect(twips(60), twips(kBoardHeight) + shift, twips(6585), twips(kHintHeight));
            plan.hintSize = 12;
            plan.board = QSize(twips(kBoardWidth), twips(kBoardHeight) + shift +
                                                       (checkoutHintShown_ ? twips(kHintStep) : 0));
            return plan;
        }
        plan.board = QSize(twips(kBoardWidth), twips(kBoardHeight) + shift);
    } else {
        // Rows of four (of two for one or two players), each row a name and
        // score a player with the legs right under them, closer together.
        const bool small = arrangement == Arrangement::FourARowSmall;
        const int perRow = players_ > 2 ? 4 : 2;
        const int width = perRow == 4 ? kWideBoard : twips(kBoardWidth);
        const int nameHeight = small ? 24 : twips(435);
        const int legsHeight = small ? 19 : twips(kMatchRowHeight);
        const int scoreWidth = twips(855);
        const int pitch = nameHeight + 3 + (legs ? legsHeight + 2 : 0);
        const int rows = (players_ + perRow - 1) / perRow;
        const int top = twips(kPlayerTop);
        const int blockTop = top + rows * pitch + (legs ? 0 : 2);
        plan.block = QPoint((width - twips(kBoardWidth)) / 2, blockTop - twips(720));
        plan.tempScore = QRect(width / 2 - twips(795) / 2,
                               top + (rows - 1) * pitch / 2 + (nameHeight - twips(435)) / 2,
                               twips(795), twips(435));
        const int half = (plan.tempScore.left() - 3 - top) - 1;
        const int cell = perRow == 4 ? (half - 3) / 2 : 0;
        for (qint16 p = 1; p < kPlaces; ++p) {
            const int y = top + (p - 1) / perRow * pitch;
            const int at = (p - 1) % perRow;
            Place& place = plan.places[p];
            if (perRow == 2) {
                const PlaceColumns columns = columnsOf(p);
                place = {
                    QRect(twips(columns.name), y, twips(1935), nameHeight),
                    QRect(twips(columns.score), y, scoreWidth, nameHeight),
                    QRect(twips(columns.matchScore), y + nameHeight + 1, twips(2835), legsHeight),
                    columns.alignment};
                continue;
            }
            // Two to the left of the turn total, name first, and two to its
            // right, score first, in turn order.
            const bool left = at < 2;
            const int x = left ? top + at * (cell + 3)
                               : plan.tempScore.right() + 1 + 3 + (at - 2) * (cell + 3);
            const int nameWidth = cell - scoreWidth - 3;
            place.name = QRect(left ? x : x + scoreWidth + 3, y, nameWidth, nameHeight);
            place.score = QRect(left ? x + nameWidth + 3 : x, y, scoreWidth, nameHeight);
            place.matchScore = QRect(x, y + nameHeight + 1, cell, legsHeight);
            place.alignment = left ? Qt::AlignLeft : Qt::AlignRight;
        }
        plan.nameSize = small ? 12 : 14.25;
        plan.scoreSize = small ? 13.5 : 15.75;
        plan.matchScoreSize = small ? 9 : 12;
        plan.board = QSize(width, blockTop + twips(kBoardHeight) - twips(720));
    }
    // On Exit's row, between the typed code and Exit.
    plan.hint = QRect(plan.block + QPoint(twips(1140), twips(4200)),
                      QSize(twips(5340) - twips(1140) - 3, twips(kHintHeight)));
    plan.hintSize = 10;
    return plan;
}

namespace {

void setPointSize(QWidget* label, double size)
{
    if (label->font().pointSizeF() == size)
        return;
    QFont face = label->font();
    face.setPointSizeF(size);
    label->setFont(face);
}

} // namespace

void ScoreboardWidget::layOut()
{
    choosePlan();
    const Plan plan = planFor(arrangement_, panelPlace_);
    if (panelShown()) {
        panel_->widget()->setGeometry(plan.panel);
        panelSize_ = panel_->widget()->sizeHint();
    }
    for (qint16 p = 1; p < kPlaces; ++p) {
        if (!hasPlace(p))
            continue;
        const Place& place = plan.places[p];
        lblPlayer_[p]->setGeometry(place.name);
        lblScore_[p]->setGeometry(place.score);
        lblMatchScore_[p]->setGeometry(place.matchScore);
        lblPlayer_[p]->setAlignment(place.alignment | Qt::AlignVCenter);
        lblMatchScore_[p]->setAlignment(place.alignment | Qt::AlignVCenter);
        setPointSize(lblPlayer_[p], plan.nameSize);
        setPointSize(lblScore_[p], plan.scoreSize);
        setPointSize(lblMatchScore_[p], plan.matchScoreSize);
    }
    lblTempScore_->setGeometry(plan.tempScore);
    lblCheckoutHint_->setGeometry(plan.hint);
    setPointSize(lblCheckoutHint_, plan.hintSize);

    const QPoint step = plan.block - block_;
    block_ = plan.block;
    if (!step.isNull()) {
        // The dart buttons, the window's Exit button and the typed code
        // move together, so that they keep their places against each other
        // and two players' one-leg board comes back exactly as it was.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == lblTempScore_ || child == lblCheckoutHint_ ||
                (panel_ && child == panel_->widget()))
                continue;
            bool players = false;
            for (qint16 p = 1; p < kPlaces && !players; ++p)
                players = hasPlace(p) && (child == lblPlayer_[p] || child == lblScore_[p] ||
                                          child == lblMatchScore_[p]);
            if (!players)
                child->move(child->pos() + step);
        }
    }
    setFixedSize(plan.board);
}

void ScoreboardWidget::createDartButtons()
{
    // The captions stored here are replaced with numbered ones at set-up.
    cmdSingle_[25] = new BoardButton(indexedName("cmdSingle", 25), tr("Single"),
                                     twipsRect(120, 720, 1995, 315), this);
    cmdMiss_ = new BoardButton(QStringLiteral("cmdMiss"), tr("Miss (Loser!!)"),
                               twipsRect(2160, 720, 2295, 315), this);
    cmdDouble_[25] = new BoardButton(indexedName("cmdDouble", 25), tr("Double"),
                                     twipsRect(4500, 720, 2055, 315), this);

    for (int n = 1; n <= 20; ++n) {
        const bool left = n <= 10;
        const int top = 1080 + 300 * (left ? n - 1 : n - 11);
        const int x = left ? 0 : 3420;
        cmdSingle_[n] = new BoardButton(indexedName("cmdSingle", n), tr("Single"),
                                        twipsRect(120 + x, top, 975, 315), this);
        cmdDouble_[n] = new BoardButton(indexedName("cmdDouble", n), tr("Double"),
                                        twipsRect(1080 + x, top, 1035, 315), this);
        cmdTriple_[n] = new BoardButton(indexedName("cmdTriple", n), tr("Triple"),
                                        twipsRect(2100 + x, top, 1035, 315), this);
    }

    for (qint16 i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25}) {
        connect(cmdSingle_[i], &QPushButton::clicked, this,
                [this, i] { emit dartClicked(DartButton::Single, i); });
        connect(cmdDouble_[i], &QPushButton::clicked, this,
                [this, i] { emit dartClicked(DartButton::Double, i); });
        if (i <= 20)
            connect(cmdTriple_[i], &QPushButton::clicked, this,
                    [this, i] { emit dartClicked(DartButton::Triple, i); });
    }
    connect(cmdMiss_, &QPushButton::clicked, this, &ScoreboardWidget::missClicked);
}

void ScoreboardWidget::setTabOrderOfButtons()
{
    // Row by row down the board, then the bull's row right to left.
    QList<QWidget*> order;
    for (int n = 1; n <= 20; ++n)
        order << cmdSingle_[n] << cmdDouble_[n] << cmdTriple_[n];
    order << cmdDouble_[25] << cmdSingle_[25] << cmdMiss_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QPushButton* ScoreboardWidget::dartButton(DartButton kind, qint16 segment) const
{
    switch (kind) {
    case DartButton::Single:
        return cmdSingle_[segment];
    case DartButton::Double:
        return cmdDouble_[segment];
    case DartButton::Triple:
        return segment <= 20 ? cmdTriple_[segment] : nullptr;
    }
    return nullptr;
}

QPushButton* ScoreboardWidget::missButton() const
{
    return cmdMiss_;
}

QString ScoreboardWidget::playerText(qint16 player) const
{
    return hasPlace(player) ? lblPlayer_[player]->text() : QString();
}

void ScoreboardWidget::setScoreText(qint16 player, const QString& text)
{
    if (hasPlace(player))
        lblScore_[player]->setText(text);
}

void ScoreboardWidget::setScoreFramed(qint16 player, bool on)
{
    if (hasPlace(player))
        lblScore_[player]->setFramed(on);
}

void ScoreboardWidget::setPlayerText(qint16 player, const QString& name)
{
    if (!hasPlace(player))
        return;
    lblPlayer_[player]->setText(name);
    // The spoken score names the player by the name shown now.
    nameMatchScore(player);
}

void ScoreboardWidget::setPlayerFramed(qint16 player, bool on)
{
    if (hasPlace(player))
        lblPlayer_[player]->setFramed(on);
}

void ScoreboardWidget::setTempScoreText(const QString& text)
{
    lblTempScore_->setText(text);
}

void ScoreboardWidget::setDartCaption(DartButton kind, qint16 segment, const QString& caption)
{
    dartButton(kind, segment)->setText(caption);
}

void ScoreboardWidget::setMatchScore(qint16 player, qint16 legs, qint16 sets, bool withSets)
{
    if (!hasPlace(player))
        return;
    matchScore_[player] = {legs, sets, withSets};
    lblMatchScore_[player]->setText(withSets ? tr("Sets %1  Legs %2").arg(sets).arg(legs)
                                             : tr("Legs %1").arg(legs));
    nameMatchScore(player);
    showMatchScoreRow(true);
    showPlace(player);
}

void ScoreboardWidget::hideMatchScore()
{
    for (qint16 i = 1; i < kPlaces; ++i) {
        if (!hasPlace(i))
            continue;
        lblMatchScore_[i]->hide();
        lblMatchScore_[i]->setText(QString());
        lblMatchScore_[i]->setAccessibleName(QString());
        matchScore_[i] = {};
    }
    showMatchScoreRow(false);
}

void ScoreboardWidget::nameMatchScore(qint16 player)
{
    if (lblMatchScore_[player]->text().isEmpty())
        return;
    const MatchScore& score = matchScore_[player];
    const QString name = lblPlayer_[player]->text();
    lblMatchScore_[player]->setAccessibleName(
        score.withSets
            ? tr("Sets won by %1: %2, legs: %3").arg(name).arg(score.sets).arg(score.legs)
            : tr("Legs won by %1: %2").arg(name).arg(score.legs));
}

void ScoreboardWidget::showMatchScoreRow(bool on)
{
    if (on == matchScoreShown_)
        return;
    matchScoreShown_ = on;
    layOut();
}

void ScoreboardWidget::setCheckoutHint(const QString& text)
{
    lblCheckoutHint_->setText(text);
    lblCheckoutHint_->setAccessibleName(text);
    if (checkoutHintShown_)
        return;
    checkoutHintShown_ = true;
    lblCheckoutHint_->show();
    layOut();
}

void ScoreboardWidget::hideCheckoutHint()
{
    lblCheckoutHint_->hide();
    lblCheckoutHint_->setText(QString());
    lblCheckoutHint_->setAccessibleName(QString());
    if (!checkoutHintShown_)
        return;
    checkoutHintShown_ = false;
    layOut();
}

void ScoreboardWidget::showVariantGame(const VariantGame* game)
{
    const QString id = game ? QLatin1String(game->variant().id) : QString();
    if (game && id != panelVariant_) {
        panel_ = makeVariantPanel(id, this);
        panelVariant_ = id;
        if (panel_)
            panel_->widget()->hide();
    }
    if (!game || !panel_) {
        // X01's board, or another variant's without a panel: exactly the
        // board of the labels and buttons alone.
        if (!panelShown())
            return;
        panel_->widget()->hide();
        layOut();
        return;
    }
    panel_->show(*game);
    // Laid out again only when the panel comes or asks for another size
    // (more players, other numbers), not at every dart.
    if (panelShown() && panel_->widget()->sizeHint() == panelSize_)
        return;
    panel_->widget()->show();
    layOut();
}
