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
// on a dart the finish rule allows) and as few as possible.
std::optional<QList<Dart>> suggestCheckout(int score, int dartsLeft, FinishRule rule);

// A route as the board writes it: "T20 T20 D25"; empty for no route.
QString checkoutText(const QList<Dart>& route);
