// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QDialog>
#include <QStringList>

// Asked after New Match when the players throw a bull-off for the first
// throw: one button a player, by name and place, and the one pressed
// throws first.
class BullOffDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BullOffDialog(const QStringList& names, QWidget* parent = nullptr);

    // The winner's place, from 1; 0 until one is pressed.
    qint16 winner() const { return winner_; }

private:
    qint16 winner_ = 0;
};
