// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HalveItVariant.h"

#include "HalveItPhrases.h"

#include <QCoreApplication>

namespace {

QList<VariantOption> options()
{
    return declaredOptions(halveItOptions());
}

// A score in words; a practice game's score may be one, or below nothing.
QString pointsText(int points)
{
    return points == 1 ? QCoreApplication::translate("PracticePhrases", "1 point")
                       : QCoreApplication::translate("PracticePhrases", "%1 points").arg(points);
}

} // namespace

const GameVariant& halveItVariant()
{
    static const GameVariant variant{"halveit", QT_TRANSLATE_NOOP("GameVariant", "Halve-It"),
                                     options, HalveItGame::start};
    return variant;
}

const GameVariant& HalveItVariantRules::variant()
{
    return halveItVariant();
}

VariantStep HalveItVariantRules::facts(const HalveItOutcome& outcome)
{
    VariantStep step;
    step.dart = outcome.dart;
    step.thrower = outcome.thrower;
    step.dartInTurn = outcome.dartInTurn;
    step.turnOver = outcome.turnOver;
    // One game is the whole match.
    step.legWon = outcome.matchWon;
    step.setWon = outcome.matchWon;
    step.matchWon = outcome.matchWon;
    step.legWinner = outcome.winner;
    step.points = outcome.points;
    step.scoreBefore = static_cast<qint16>(outcome.scoreBefore);
    step.turnScore = static_cast<qint16>(outcome.turnPoints);
    return step;
}

VariantProgress HalveItVariantRules::progress(const HalveItSettings&, const HalveItState& state)
{
    VariantProgress out;
    for (const HalveItPlayer& player : state.players) {
        out.names.append(player.name);
        out.legs.append(0);
        out.sets.append(0);
    }
    out.thrower = state.CurrentPlayer;
    out.dartsInTurn = static_cast<qint16>(state.turnDarts.size());
    out.over = state.over;
    return out;
}

QString HalveItVariantRules::scoreText(const HalveItSettings&, const HalveItState& state,
                                       qint16 player)
{
    return QString::number(state.player(player).score);
}

QString HalveItVariantRules::standingText(const HalveItSettings&, const HalveItState& state,
                                          qint16 player)
{
    return pointsText(state.player(player).score);
}

QString HalveItVariantRules::turnText(const HalveItSettings&, const HalveItState& state)
{
    return QString::number(state.turnPoints);
}

QString HalveItVariantRules::dartPhrase(const HalveItSettings&, const HalveItOutcome& outcome)
{
    return halveItDartPhrase(outcome);
}

QString HalveItVariantRules::turnCall(const HalveItSettings&, const HalveItOutcome& outcome)
{
    return halveItTurnCall(outcome);
}

QString HalveItVariantRules::boardReading(const HalveItSettings&, const HalveItState& state)
{
    return halveItBoardReading(state);
}
