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
// ("T20 S5 M"). The settings' start score and rules hold, as a referee
// keeps them: under double (master) in, darts before the opening double
// (or treble) score nothing; a dart that would take the thrower below zero,
// to one under double or master out, or to zero with a dart the finish
// rule does not allow busts the turn and ends it; one that reaches zero
// wins the leg and ends the turn. The next leg begins with the next
// thrower (with sets, each set with the set's next, its legs in turn from
// there), and the darts written after the match is won are left out.
inline GameRecord gameByHand(const QStringList& names, const QString& turns,
                             const MatchSettings& settings)
{
    GameRecord game;
    game.settings = settings;
    game.settings.players = static_cast<qint16>(names.size());
    game.names = names;
    const auto players = static_cast<qint16>(names.size());
    const auto next = [players](qint16 player, int by) {
        return static_cast<qint16>((player - 1 + by) % players + 1);
    };
    const auto allowed = [](const Dart& dart, auto rule) {
        using Rule = decltype(rule);
        return rule == Rule::Straight || dart.isDouble() ||
               (rule == Rule::Master && dart.isTriple());
    };
    QList<qint16> remaining(names.size(), settings.startScore);
    QList<bool> opened(names.size(), settings.startRule == StartRule::Straight);
    QList<qint16> legs(names.size(), 0);
    QList<qint16> sets(names.size(), 0);
    qint16 set = 1;
    qint16 leg = 1;
    qint16 setThrower = settings.firstThrower;
    qint16 legThrower = setThrower;
    qint16 player = legThrower;
    const QStringList written = turns.split(u'|', Qt::SkipEmptyParts);
    for (qsizetype t = 0; t < written.size() && game.end == GameRecord::End::InProgress; ++t) {
        DartRecord dart;
        dart.player = player;
        dart.set = set;
        dart.leg = leg;
        dart.scoreBefore = remaining[player - 1];
        const bool wasOpen = opened[player - 1];
        for (const QString& code : written[t].split(u' ', Qt::SkipEmptyParts)) {
            const std::optional<Dart> thrown = Dart::fromCode(code);
            if (!thrown)
                qFatal("gameByHand: no dart %s", qPrintable(code));
            dart.dart = *thrown;
            if (!opened[player - 1])
                opened[player - 1] = allowed(*thrown, settings.startRule);
            dart.points = opened[player - 1] ? thrown->value() : qint16(0);
            dart.turnScore = static_cast<qint16>(dart.turnScore + dart.points);
            const int left = dart.scoreBefore - dart.turnScore;
            dart.legWon = left == 0 && allowed(*thrown, settings.finishRule);
            dart.bust =
                !dart.legWon && (left < 0 || left == 0 ||
                                 (left == 1 && settings.finishRule != FinishRule::Straight));
            game.darts.append(dart);
            if (dart.bust || dart.legWon)
                break;
            ++dart.dartInTurn;
        }
        if (dart.bust) {
            // A bust counts for nothing, the opening dart of the turn too.
            opened[player - 1] = wasOpen;
        } else if (!dart.legWon) {
            remaining[player - 1] = static_cast<qint16>(dart.scoreBefore - dart.turnScore);
        } else {
            remaining.fill(settings.startScore);
            opened.fill(settings.startRule == StartRule::Straight);
            ++leg;
            if (++legs[player - 1] >= settings.legsToWin) {
                legs.fill(0);
                leg = 1;
                ++set;
                setThrower = next(setThrower, 1);
                legThrower = setThrower;
                if (++sets[player - 1] >= settings.setsToWin) {
                    game.darts.last().win = true;
                    game.end = GameRecord::End::Won;
                }
            } else {
                legThrower = next(legThrower, 1);
            }
            player = legThrower;
            continue;
        }
        player = next(player, 1);
    }
    return game;
}

// The program's own game, any dart in and out, from startScore.
inline GameRecord gameByHand(const QStringList& names, const QString& turns,
                             qint16 startScore = 301)
{
    MatchSettings settings;
    settings.startScore = startScore;
    return gameByHand(names, turns, settings);
}
