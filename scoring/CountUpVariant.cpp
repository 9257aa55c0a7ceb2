// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CountUpVariant.h"

#include "CountUpPhrases.h"
#include "PracticeGame.h"

#include <QCoreApplication>

namespace {

QList<VariantOption> options()
{
    return declaredOptions(countUpOptions());
}

// A score in words; a practice game's score may be one, or below nothing.
QString pointsText(int points)
{
    return points == 1 ? QCoreApplication::translate("PracticePhrases", "1 point")
                       : QCoreApplication::translate("PracticePhrases", "%1 points").arg(points);
}

} // namespace

const GameVariant& countUpVariant()
{
    static const GameVariant variant{"countup", QT_TRANSLATE_NOOP("GameVariant", "Count-Up"),
                                     options, CountUpGame::start};
    return variant;
}

const GameVariant& CountUpVariantRules::variant()
{
    return countUpVariant();
}

VariantStep CountUpVariantRules::facts(const CountUpOutcome& outcome)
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
    step.turnScore = static_cast<qint16>(outcome.turnPoints);
    return step;
}

VariantProgress CountUpVariantRules::progress(const CountUpSettings&, const CountUpState& state)
{
    return practiceProgress(state.names(), state.CurrentPlayer,
                            static_cast<qint16>(state.turnDarts.size()), state.over);
}

QString CountUpVariantRules::scoreText(const CountUpSettings&, const CountUpState& state,
                                       qint16 player)
{
    return QString::number(state.player(player).points);
}

QString CountUpVariantRules::standingText(const CountUpSettings&, const CountUpState& state,
                                          qint16 player)
{
    return pointsText(state.player(player).points);
}

QString CountUpVariantRules::turnText(const CountUpSettings&, const CountUpState& state)
{
    return QString::number(state.turnPoints);
}

QString CountUpVariantRules::dartPhrase(const CountUpSettings&, const CountUpOutcome& outcome)
{
    return countUpDartPhrase(outcome);
}

QString CountUpVariantRules::turnCall(const CountUpSettings&, const CountUpOutcome& outcome)
{
    return countUpTurnCall(outcome);
}

QString CountUpVariantRules::boardReading(const CountUpSettings& settings,
                                          const CountUpState& state)
{
    return countUpBoardReading(settings, state);
}
