// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ClockVariant.h"

#include "ClockPhrases.h"
#include "PracticeGame.h"

#include <QCoreApplication>

namespace {

QList<VariantOption> options()
{
    return declaredOptions(clockOptions());
}

} // namespace

const GameVariant& clockVariant()
{
    static const GameVariant variant{"clock", QT_TRANSLATE_NOOP("GameVariant", "Around the Clock"),
                                     options, ClockGame::start};
    return variant;
}

const GameVariant& ClockVariantRules::variant()
{
    return clockVariant();
}

VariantStep ClockVariantRules::facts(const ClockOutcome& outcome)
{
    VariantStep step;
    step.dart = outcome.dart;
    step.thrower = outcome.thrower;
    step.dartInTurn = outcome.dartInTurn;
    step.turnOver = outcome.turnOver;
    step.legWon = outcome.won;
    step.matchWon = outcome.won;
    step.legWinner = outcome.won ? outcome.thrower : qint16(0);
    // The journal's points are the targets the dart moved on.
    step.points = static_cast<qint16>(outcome.reached - outcome.target);
    step.turnScore = outcome.turnHits;
    return step;
}

VariantProgress ClockVariantRules::progress(const ClockSettings&, const ClockState& state)
{
    return practiceProgress(state.names(), state.CurrentPlayer,
                            static_cast<qint16>(state.turnDarts.size()), state.over);
}

QString ClockVariantRules::scoreText(const ClockSettings&, const ClockState& state, qint16 player)
{
    const qint16 target = state.player(player).target;
    return target >= ClockSettings::Targets ? QCoreApplication::translate("ClockPhrases", "Done")
                                            : clockTargetName(target);
}

QString ClockVariantRules::standingText(const ClockSettings&, const ClockState& state,
                                        qint16 player)
{
    const qint16 target = state.player(player).target;
    if (target >= ClockSettings::Targets)
        return QCoreApplication::translate("ClockPhrases", "done");
    //: Where a player stands: the target they throw at, "on 7", "on Bull".
    return QCoreApplication::translate("ClockPhrases", "on %1").arg(clockTargetName(target));
}

QString ClockVariantRules::turnText(const ClockSettings&, const ClockState& state)
{
    return QString::number(state.turnHits);
}

QString ClockVariantRules::dartPhrase(const ClockSettings&, const ClockOutcome& outcome)
{
    return clockDartPhrase(outcome);
}

QString ClockVariantRules::turnCall(const ClockSettings&, const ClockOutcome& outcome)
{
    return clockTurnCall(outcome);
}

QString ClockVariantRules::boardReading(const ClockSettings& settings, const ClockState& state)
{
    return clockBoardReading(settings, state);
}
