// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ShanghaiVariant.h"

#include "PracticeGame.h"
#include "ShanghaiPhrases.h"

#include <QCoreApplication>

namespace {

QList<VariantOption> options()
{
    return declaredOptions(shanghaiOptions());
}

// A score in words; a practice game's score may be one, or below nothing.
QString pointsText(int points)
{
    return points == 1 ? QCoreApplication::translate("PracticePhrases", "1 point")
                       : QCoreApplication::translate("PracticePhrases", "%1 points").arg(points);
}

} // namespace

const GameVariant& shanghaiVariant()
{
    static const GameVariant variant{"shanghai", QT_TRANSLATE_NOOP("GameVariant", "Shanghai"),
                                     options, ShanghaiGame::start};
    return variant;
}

const GameVariant& ShanghaiVariantRules::variant()
{
    return shanghaiVariant();
}

VariantStep ShanghaiVariantRules::facts(const ShanghaiOutcome& outcome)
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

VariantProgress ShanghaiVariantRules::progress(const ShanghaiSettings&, const ShanghaiState& state)
{
    return practiceProgress(state.names(), state.CurrentPlayer,
                            static_cast<qint16>(state.turnDarts.size()), state.over);
}

QString ShanghaiVariantRules::scoreText(const ShanghaiSettings&, const ShanghaiState& state,
                                        qint16 player)
{
    return QString::number(state.player(player).points);
}

QString ShanghaiVariantRules::standingText(const ShanghaiSettings&, const ShanghaiState& state,
                                           qint16 player)
{
    return pointsText(state.player(player).points);
}

QString ShanghaiVariantRules::turnText(const ShanghaiSettings&, const ShanghaiState& state)
{
    return QString::number(state.turnPoints);
}

QString ShanghaiVariantRules::dartPhrase(const ShanghaiSettings&, const ShanghaiOutcome& outcome)
{
    return shanghaiDartPhrase(outcome);
}

QString ShanghaiVariantRules::turnCall(const ShanghaiSettings&, const ShanghaiOutcome& outcome)
{
    return shanghaiTurnCall(outcome);
}

QString ShanghaiVariantRules::boardReading(const ShanghaiSettings& settings,
                                           const ShanghaiState& state)
{
    return shanghaiBoardReading(settings, state);
}
