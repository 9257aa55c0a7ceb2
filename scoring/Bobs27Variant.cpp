// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Bobs27Variant.h"

#include "Bobs27Phrases.h"
#include "PracticeGame.h"

namespace {

QList<VariantOption> options()
{
    return declaredOptions(bobs27Options());
}

} // namespace

const GameVariant& bobs27Variant()
{
    static const GameVariant variant{"bobs27", QT_TRANSLATE_NOOP("GameVariant", "Bob's 27"),
                                     options, Bobs27Game::start};
    return variant;
}

const GameVariant& Bobs27VariantRules::variant()
{
    return bobs27Variant();
}

VariantStep Bobs27VariantRules::facts(const Bobs27Outcome& outcome)
{
    VariantStep step;
    step.dart = outcome.dart;
    step.thrower = outcome.thrower;
    step.dartInTurn = outcome.dartInTurn;
    step.turnOver = outcome.turnOver;
    step.legWon = outcome.won;
    step.matchWon = outcome.won;
    step.legWinner = outcome.winner;
    step.points = static_cast<qint16>(outcome.points);
    step.scoreBefore = static_cast<qint16>(outcome.scoreBefore);
    // The turn's change to the score, a penalty taken off included.
    step.turnScore = static_cast<qint16>(outcome.turnPoints - outcome.penalty);
    return step;
}

VariantProgress Bobs27VariantRules::progress(const Bobs27Settings&, const Bobs27State& state)
{
    return practiceProgress(state.names(), state.CurrentPlayer,
                            static_cast<qint16>(state.turnDarts.size()), state.over);
}

QString Bobs27VariantRules::scoreText(const Bobs27Settings&, const Bobs27State& state,
                                      qint16 player)
{
    return QString::number(state.player(player).score);
}

QString Bobs27VariantRules::turnText(const Bobs27Settings&, const Bobs27State& state)
{
    return QString::number(state.turnPoints);
}

QString Bobs27VariantRules::dartPhrase(const Bobs27Settings&, const Bobs27Outcome& outcome)
{
    return bobs27DartPhrase(outcome);
}

QString Bobs27VariantRules::turnCall(const Bobs27Settings&, const Bobs27Outcome& outcome)
{
    return bobs27TurnCall(outcome);
}

QString Bobs27VariantRules::boardReading(const Bobs27Settings& settings, const Bobs27State& state)
{
    return bobs27BoardReading(settings, state);
}
