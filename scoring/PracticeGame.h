// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "MatchSettings.h"
#include "PlayerOptions.h"
#include "SettingOption.h"
#include "VariantProgress.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the practice and party games (Around the Clock, Bob's 27, Shanghai,
// Count-Up) share: one game a match, no legs, turns of three darts in the
// players' order. Words go through the translator in "PracticePhrases".

// The settings the values make, with a first thrower who has no place left
// to player 1.
template <typename Settings>
Settings practiceSettings(const QList<SettingOption<Settings>>& options,
                          const VariantValues& values)
{
    Settings settings = settingsFrom(options, values);
    if (settings.firstThrower > settings.players)
        settings.firstThrower = 1;
    return settings;
}

// The names of the places, the missing ones "Player".
QStringList practiceNames(qint16 players, const QStringList& names);
// The place after this one, player 8 handing on to player 1.
inline qint16 nextPlace(qint16 players, qint16 player)
{
    return static_cast<qint16>(player % players + 1);
}
// Who wins on these scores, a player each: the highest, and of equal ones
// the first in the throwing order that starts at first.
qint16 bestInOrder(const QList<int>& scores, qint16 first);
// Every player on the best score: the winner and those who share it, in
// the throwing order.
QList<qint16> sharingBest(const QList<int>& scores, qint16 first);

// The progress of a game without legs.
VariantProgress practiceProgress(const QStringList& names, qint16 thrower, qint16 dartsInTurn,
                                 bool over);

// The dart as a phrase opens with it: "Double 7", "Bullseye", "Miss";
// the bull's without the button's exclamation mark.
QString practiceDartName(const Dart& dart);
// "%1: %2": a dart and what it did.
QString practiceDartPhrase(const Dart& dart, const QString& what);
// A player as the messages name them.
QString practicePlayerName(const QStringList& names, qint16 player);
// "Bob", "Bob and Carol", "Bob, Carol and Dave".
QString practiceNamesList(const QStringList& names);
// Who won on points: "Anna wins on 42 points", "Anna and Bob share the win
// on 42 points"; sharing lists the winner and those on the same points.
QString practiceResult(const QStringList& names, const QList<qint16>& sharing, int points);
// The caller's end of the game: "Game shot, and the match".
QString practiceGameShot();
// A turn's hits as a caller says them: "no hits", "one hit", "two hits".
QString hitsCall(int hits);
