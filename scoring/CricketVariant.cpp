// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketVariant.h"

#include "CricketPhrases.h"

#include <QCoreApplication>

namespace {

QList<VariantOption> options()
{
    return declaredOptions(cricketOptions());
}

} // namespace

const GameVariant& cricketVariant()
{
    static const GameVariant variant{"cricket", QT_TRANSLATE_NOOP("GameVariant", "Cricket"),
                                     options, CricketGame::start};
    return variant;
}

const GameVariant& CricketVariantRules::variant()
{
    return cricketVariant();
}

VariantStep CricketVariantRules::facts(const CricketOutcome& outcome)
{
    VariantStep step;
    step.dart = outcome.dart;
    step.thrower = outcome.thrower;
    step.dartInTurn = outcome.dartInTurn;
    step.turnOver = outcome.turnOver;
    step.legWon = outcome.legWon;
    step.setWon = outcome.setWon;
    step.matchWon = outcome.matchWon;
    step.legWinner = outcome.legWinner;
    step.points = static_cast<qint16>(outcome.points());
    step.turnScore = static_cast<qint16>(outcome.turnPoints);
    return step;
}

VariantProgress CricketVariantRules::progress(const CricketSettings& settings,
                                              const CricketState& state)
{
    VariantProgress out;
    for (const CricketPlayer& player : state.players) {
        out.names.append(player.name);
        out.legs.append(player.legs);
        out.sets.append(player.sets);
    }
    out.thrower = state.CurrentPlayer;
    out.dartsInTurn = static_cast<qint16>(state.turnDarts.size());
    out.set = state.set;
    out.leg = state.leg;
    out.over = state.over;
    out.manyLegs = settings.legsToWin > 1 || settings.setsToWin > 1;
    out.withSets = settings.setsToWin > 1;
    return out;
}

QString CricketVariantRules::scoreText(const CricketSettings&, const CricketState& state,
                                       qint16 player)
{
    return QString::number(state.player(player).points);
}

QString CricketVariantRules::standingText(const CricketSettings&, const CricketState& state,
                                          qint16 player)
{
    // Cricket's points go in tens or more: never one.
    return QCoreApplication::translate("CricketPhrases", "%1 points")
        .arg(state.player(player).points);
}

QString CricketVariantRules::turnText(const CricketSettings&, const CricketState& state)
{
    return QString::number(state.turnPoints);
}

QString CricketVariantRules::dartPhrase(const CricketSettings&, const CricketOutcome& outcome)
{
    return cricketDartPhrase(outcome);
}

QString CricketVariantRules::turnCall(const CricketSettings&, const CricketOutcome& outcome)
{
    return cricketTurnCall(outcome);
}

QString CricketVariantRules::boardReading(const CricketSettings& settings,
                                          const CricketState& state)
{
    return cricketBoardReading(settings, state);
}
