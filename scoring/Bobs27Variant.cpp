// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Bobs27Variant.h"

#include "Bobs27Phrases.h"
#include "PracticeGame.h"

#include <QCoreApplication>

namespace {

QList<VariantOption> options()
{
    return declaredOptions(bobs27Options());
}

// A score in words; a practice game's score may be one, or below nothing.
QString pointsText(int points)
{
    return points == 1 ? QCoreApplication::translate("PracticePhrases", "1 point")
                       : QCoreApplication::translate("PracticePhrases", "%1 points").arg(points);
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

QString Bobs27VariantRules::standingText(const Bobs27Settings&, const Bobs27State& state,
                                         qint16 player)
{
    const Bobs27Player& standing = state.player(player);
    if (standing.out)
        //: Where a player who went out stands: "out at Double 6".
        return QCoreApplication::translate("Bobs27Phrases", "out at %1")
            .arg(bobs27DoubleName(standing.round));
    if (standing.finished())
        return QCoreApplication::translate("Bobs27Phrases", "done on %1 points")
            .arg(standing.score);
    //: Where a player stands: their score and the double they throw at next.
    return QCoreApplication::translate("Bobs27Phrases", "%1, at %2")
        .arg(pointsText(standing.score), bobs27DoubleName(standing.round));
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
