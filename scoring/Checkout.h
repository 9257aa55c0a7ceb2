// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"
#include "MatchSettings.h"

#include <QList>
#include <QString>
#include <optional>

// The darts that finish a score, as a hint for the player to throw: always
// valid (they add up to the score, use no more darts than are left and end
// on a dart the finish rule allows) and as few as possible, except that with
// a dart to spare a route ends on a double of the ring rather than the bull
// (101 in three: T20 S9 D16; in two: T17 Bull).
std::optional<QList<Dart>> suggestCheckout(int score, int dartsLeft, FinishRule rule);

// The most one turn can finish under the rule: 170 under double out (T20
// T20 Bull), 180 otherwise.
int highestCheckout(FinishRule rule);

// A route as the board writes it: "T20 T20 D25"; empty for no route.
QString checkoutText(const QList<Dart>& route);
