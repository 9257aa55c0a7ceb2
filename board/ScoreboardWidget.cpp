// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoreboardWidget.h"

#include "BoardButton.h"
#include "BoardLabel.h"
#include "ControlNames.h"
#include "DartTyping.h"
#include "MatchSettings.h"
#include "Twips.h"

#include <QKeyEvent>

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
    lblScore_[1] = new BoardLabel(indexedName("lblScore", 1), start,
                                  twipsRect(2040, 60, 855, 435), 15.75, Qt::AlignHCenter, this);
    lblTempScore_ = new BoardLabel(QStringLiteral("lblTempScore"), QStringLiteral("0"),
                                   twipsRect(2940, 240, 795, 435), 18, Qt::AlignHCenter, this);
    lblScore_[2] = new BoardLabel(indexedName("lblScore", 2), start,
                                  twipsRect(3780, 60, 855, 435), 15.75, Qt::AlignHCenter, this);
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

    for (qint16 i : {1, 2})
        connect(lblPlayer_[i], &BoardLabel::clicked, this, [this, i] { emit playerClicked(i); });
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
    return lblPlayer_[player]->text();
}

void ScoreboardWidget::setScoreText(qint16 player, const QString& text)
{
    lblScore_[player]->setText(text);
}

void ScoreboardWidget::setScoreFramed(qint16 player, bool on)
{
    lblScore_[player]->setFramed(on);
}

void ScoreboardWidget::setPlayerText(qint16 player, const QString& name)
{
    lblPlayer_[player]->setText(name);
    // The spoken score names the player by the name shown now.
    nameMatchScore(player);
}

void ScoreboardWidget::setPlayerFramed(qint16 player, bool on)
{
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
    matchScore_[player] = {legs, sets, withSets};
    lblMatchScore_[player]->setText(withSets ? tr("Sets %1  Legs %2").arg(sets).arg(legs)
                                             : tr("Legs %1").arg(legs));
    nameMatchScore(player);
    lblMatchScore_[player]->show();
    showMatchScoreRow(true);
}

void ScoreboardWidget::hideMatchScore()
{
    for (qint16 i : {1, 2}) {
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
    // Whatever sits below the names, the window's Exit button included,
    // makes room for the row, so nothing overlaps and the one-leg board
    // comes back exactly as it was.
    const int step = on ? twips(kMatchRowStep) : -twips(kMatchRowStep);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == lblMatchScore_[1] || child == lblMatchScore_[2])
            continue;
        if (child->y() >= twips(kMatchRowTop))
            child->move(child->x(), child->y() + step);
    }
    fitHeight();
}

void ScoreboardWidget::setCheckoutHint(const QString& text)
{
    lblCheckoutHint_->setText(text);
    lblCheckoutHint_->setAccessibleName(text);
    if (checkoutHintShown_)
        return;
    checkoutHintShown_ = true;
    lblCheckoutHint_->show();
    fitHeight();
}

void ScoreboardWidget::hideCheckoutHint()
{
    lblCheckoutHint_->hide();
    lblCheckoutHint_->setText(QString());
    lblCheckoutHint_->setAccessibleName(QString());
    if (!checkoutHintShown_)
        return;
    checkoutHintShown_ = false;
    fitHeight();
}

void ScoreboardWidget::fitHeight()
{
    setFixedSize(twips(kBoardWidth), twips(kBoardHeight) +
                                         (matchScoreShown_ ? twips(kMatchRowStep) : 0) +
                                         (checkoutHintShown_ ? twips(kHintStep) : 0));
}
