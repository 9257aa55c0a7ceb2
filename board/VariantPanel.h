// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

class QWidget;
class VariantGame;

// What the main window's board shows of a game besides the players' names
// and scores, above the dart buttons: told the game after every change,
// it draws that variant's own facts (Cricket's marks).
class VariantPanel
{
public:
    virtual ~VariantPanel() = default;

    virtual QWidget* widget() const = 0;
    virtual void show(const VariantGame& game) = 0;
};
