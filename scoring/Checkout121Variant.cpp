// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout121Variant.h"

#include "Checkout121Phrases.h"

#include <QCoreApplication>

namespace {

QList<VariantOption> options()
{
    return declaredOptions(checkout121Options());
}

} // namespace

const GameVariant& checkout121Variant()
{
    static const GameVariant variant{"checkout121",
                                     QT_TRANSLATE_NOOP("GameVariant", "Checkout 121"), options,
                                     Checkout121Game::start};
    return variant;
}

const GameVariant& Checkout121VariantRules::variant()
{
    return checkout121Variant();
}

VariantStep Checkout121VariantRules::facts(const Checkout121Outcome& outcome)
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
    step.scoreBefore = outcome.scoreBefore;
    step.turnScore = outcome.turnPoints;
    step.bust = outcome.bust;
    return step;
}

VariantProgress Checkout121VariantRules::progress(const Checkout121Settings&,
                                                  const Checkout121State& state)
{
    VariantProgress out;
    for (const Checkout121Player& player : state.players) {
        out.names.append(player.name);
        out.legs.append(0);
        out.sets.append(0);
    }
    out.thrower = state.CurrentPlayer;
    out.dartsInTurn = static_cast<qint16>(state.turnDarts.size());
    out.over = state.over;
    return out;
}

QString Checkout121VariantRules::scoreText(const Checkout121Settings&,
                                           const Checkout121State& state, qint16 player)
{
    return QString::number(state.player(player).left);
}

QString Checkout121VariantRules::standingText(const Checkout121Settings& settings,
                                              const Checkout121State& state, qint16 player)
{
    const Checkout121Player& standing = state.player(player);
    if (standing.done(settings))
        //: A player who has played every target, and how many they finished.
        return QCoreApplication::translate("Checkout121Phrases", "done, %1 finished")
            .arg(standing.finished);
    if (standing.left != standing.target)
        //: %1 the target, %2 what is left of it, %3 the targets finished.
        return QCoreApplication::translate("Checkout121Phrases", "target %1, %2 left, %3 finished")
            .arg(standing.target)
            .arg(standing.left)
            .arg(standing.finished);
    //: %1 the target, %2 the targets finished.
    return QCoreApplication::translate("Checkout121Phrases", "target %1, %2 finished")
        .arg(standing.target)
        .arg(standing.finished);
}

QString Checkout121VariantRules::turnText(const Checkout121Settings&, const Checkout121State& state)
{
    return QString::number(state.turnPoints);
}

QString Checkout121VariantRules::dartPhrase(const Checkout121Settings&,
                                            const Checkout121Outcome& outcome)
{
    return checkout121DartPhrase(outcome);
}

QString Checkout121VariantRules::turnCall(const Checkout121Settings&,
                                          const Checkout121Outcome& outcome)
{
    return checkout121TurnCall(outcome);
}

QString Checkout121VariantRules::boardReading(const Checkout121Settings& settings,
                                              const Checkout121State& state)
{
    return checkout121BoardReading(settings, state);
}
