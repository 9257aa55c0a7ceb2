// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "DartJournal.h"

#include <QList>
#include <QString>
#include <QStringList>

// A game's record written out by hand for any number of players, without
// the game: the names give the players, and the turns, separated by "|",
// are theirs in order, 1, 2, ..., then 1 again, each its darts in short
// ("T20 S5 M"). Any dart in and out: a dart that would take the thrower
// below zero busts the turn and ends it, one that reaches zero wins the
// game and ends it, and the darts written after it are left out.
inline GameRecord gameByHand(const QStringList& names, const QString& turns,
                             qint16 startScore = 301)
{
    GameRecord game;
    game.settings.players = static_cast<qint16>(names.size());
    game.settings.startScore = startScore;
    game.names = names;
    QList<qint16> remaining(names.size(), startScore);
    const QStringList written = turns.split(u'|', Qt::SkipEmptyParts);
    for (qsizetype t = 0; t < written.size() && game.end == GameRecord::End::InProgress; ++t) {
        const auto player = static_cast<qint16>(t % names.size() + 1);
        DartRecord dart;
        dart.player = player;
        dart.scoreBefore = remaining[player - 1];
        for (const QString& code : written[t].split(u' ', Qt::SkipEmptyParts)) {
            const std::optional<Dart> thrown = Dart::fromCode(code);
            if (!thrown)
                qFatal("gameByHand: no dart %s", qPrintable(code));
            dart.dart = *thrown;
            dart.points = thrown->value();
            dart.turnScore = static_cast<qint16>(dart.turnScore + dart.points);
            dart.bust = dart.turnScore > dart.scoreBefore;
            dart.win = dart.turnScore == dart.scoreBefore;
            game.darts.append(dart);
            if (dart.bust || dart.win)
                break;
            ++dart.dartInTurn;
        }
        if (dart.win)
            game.end = GameRecord::End::Won;
        else if (!dart.bust)
            remaining[player - 1] = static_cast<qint16>(dart.scoreBefore - dart.turnScore);
    }
    return game;
}
