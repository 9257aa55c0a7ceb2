// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "VariantProgress.h"
#include "VariantStep.h"

#include <QString>
#include <memory>

struct GameVariant;

// One game of a variant between two darts: its settings and its state,
// never changed once made, so a list of them is an Undo history. The step
// is pure: it makes the game after the dart and leaves this one as it is.
class VariantGame
{
public:
    virtual ~VariantGame() = default;

    virtual const GameVariant& variant() const = 0;
    virtual VariantStep throwDart(const Dart& dart) const = 0;
    virtual VariantProgress progress() const = 0;
    // The same game with a player, numbered from 1, under another name.
    virtual std::shared_ptr<const VariantGame> renamed(qint16 player,
                                                       const QString& name) const = 0;

    // What the board's score label of a player shows, and the turn's total
    // in the middle.
    virtual QString scoreText(qint16 player) const = 0;
    virtual QString turnText() const = 0;
    // A player's standing in words, as the question to resume a match
    // names it ("60 points"); the score label's text where the variant has
    // no words of its own.
    virtual QString standingText(qint16 player) const = 0;

    // What a screen reader hears of the dart that made this game, empty
    // where the variant leaves its darts to the board's own words.
    virtual QString dartPhrase() const = 0;
    // What the caller says once that dart ended a turn or a leg; empty
    // otherwise.
    virtual QString turnCall() const = 0;
    // The whole board read out (F8), empty where the board reads itself.
    virtual QString boardReading() const = 0;
};
