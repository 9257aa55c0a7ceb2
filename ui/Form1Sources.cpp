// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// What the scoresheet, the big scoreboard and the phone keypad read of the
// game, and how the window keeps them up to date.

#include "Form1.h"

#include "BigBoardHost.h"
#include "FirstPaint.h"
#include "HelpAbout.h"
#include "KeypadHost.h"
#include "ScoresheetHost.h"

#include <QSettings>

void Form1::refreshScoresheet()
{
    if (scoresheet_)
        scoresheet_->refresh();
}
void Form1::mnuViewBigScoreboardClick()
{
    if (bigBoard_)
        bigBoard_->showFor(this, *this);
}
void Form1::setKeypadHost(KeypadHost* host)
{
    keypad_ = host;
    if (keypad_ && options_ && options_->value(KeypadHost::startSetting(), false).toBool())
        new FirstPaint(this, [this] {
            if (keypad_)
                keypad_->start(this, *this);
        });
}
void Form1::mnuViewPhoneKeypadClick()
{
    if (keypad_)
        keypad_->showFor(this, *this);
}
bool Form1::keypadUndo()
{
    if (!mnuEditUndo_->isEnabled())
        return false;
    mnuEditUndo_->trigger();
    return true;
}
void Form1::refreshBigBoard()
{
    if (bigBoard_)
        bigBoard_->refresh();
}
const MatchSettings& Form1::matchSettings() const
{
    return game_->settings();
}
const Match& Form1::match() const
{
    return game_->match();
}
QString Form1::checkoutHintLine() const
{
    return checkoutHintLine_;
}
const VariantGame* Form1::variantGame() const
{
    return game_->variantGame();
}
const DartJournal& Form1::journal() const
{
    return game_->journal();
}
qint16 Form1::playerCount() const
{
    return static_cast<qint16>(game_->playerNames().size());
}
QString Form1::playerName(qint16 player) const
{
    return game_->playerNames().value(player - 1);
}
void Form1::showContextHelp(QWidget* window, qint32 context) const
{
    helpAbout_.ShowContextHelp(window, context);
}
