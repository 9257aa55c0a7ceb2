// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketVariant.h"
#include "DartJournal.h"
#include "VariantRegistry.h"

#include <QStringList>
#include <QtTest>

// A game of the variant from its start with these darts ("T20 S19 M ..."),
// as the journal keeps it: each dart's thrower, set, leg and turn from the
// game before it, its points and end from the step.
inline GameRecord variantRecord(const GameVariant& variant, const QString& darts,
                                const VariantValues& values = {},
                                const QStringList& names = {"Anna", "Bob"})
{
    GameRecord game;
    game.variant = QString::fromLatin1(variant.id);
    game.values = checkedValues(variant.options(), values);
    game.names = names;
    std::shared_ptr<const VariantGame> state = variant.start(game.values, names);
    for (const QString& code : darts.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<Dart> dart = Dart::fromCode(code);
        Q_ASSERT_X(dart, "variantRecord", qPrintable(code));
        const VariantProgress before = state->progress();
        const VariantStep step = state->throwDart(*dart);
        DartRecord record;
        record.dart = *dart;
        record.player = step.thrower;
        record.dartInTurn = step.dartInTurn;
        record.points = step.points;
        record.scoreBefore = step.scoreBefore;
        record.turnScore = step.turnScore;
        record.bust = step.bust;
        record.legWon = step.legWon;
        record.win = step.matchWon;
        record.set = before.set;
        record.leg = before.leg;
        game.darts << record;
        state = step.after;
        if (step.matchWon)
            game.end = GameRecord::End::Won;
    }
    return game;
}

// The same for Cricket.
inline GameRecord cricketRecord(const QString& darts, const VariantValues& values = {},
                                const QStringList& names = {"Anna", "Bob"})
{
    return variantRecord(cricketVariant(), darts, values, names);
}
