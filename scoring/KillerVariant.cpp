// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KillerVariant.h"

#include "KillerPhrases.h"

#include <QCoreApplication>

namespace {

QList<VariantOption> options()
{
    return declaredOptions(killerOptions());
}

QString livesText(qint16 lives)
{
    if (lives == 0)
        return QCoreApplication::translate("KillerPhrases", "out");
    if (lives == 1)
        return QCoreApplication::translate("KillerPhrases", "1 life");
    return QCoreApplication::translate("KillerPhrases", "%1 lives").arg(lives);
}

} // namespace

const GameVariant& killerVariant()
{
    static const GameVariant variant{"killer", QT_TRANSLATE_NOOP("GameVariant", "Killer"), options,
                                     KillerGame::start};
    return variant;
}

const GameVariant& KillerVariantRules::variant()
{
    return killerVariant();
}

VariantStep KillerVariantRules::facts(const KillerOutcome& outcome)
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
    // Killer counts lives, not points: the journal keeps the lives taken.
    step.points = outcome.victim != 0 ? qint16(1) : qint16(0);
    step.turnScore = outcome.turnLives;
    return step;
}

VariantProgress KillerVariantRules::progress(const KillerSettings&, const KillerState& state)
{
    VariantProgress out;
    for (const KillerPlayer& player : state.players) {
        out.names.append(player.name);
        out.legs.append(0);
        out.sets.append(0);
    }
    out.thrower = state.CurrentPlayer;
    out.dartsInTurn = static_cast<qint16>(state.turnDarts.size());
    out.over = state.over;
    return out;
}

QString KillerVariantRules::scoreText(const KillerSettings&, const KillerState& state,
                                      qint16 player)
{
    return killerScoreText(state.player(player));
}

QString KillerVariantRules::standingText(const KillerSettings&, const KillerState& state,
                                         qint16 player)
{
    const KillerPlayer& standing = state.player(player);
    if (standing.number == 0)
        return QCoreApplication::translate("KillerPhrases", "no number");
    QString lives = livesText(standing.lives);
    if (standing.killer && !standing.out())
        lives = QCoreApplication::translate("KillerPhrases", "%1, killer").arg(lives);
    //: A player's number and lives for the question to resume: "17, 3 lives".
    return QCoreApplication::translate("KillerPhrases", "%1, %2")
        .arg(QString::number(standing.number), lives);
}

QString KillerVariantRules::turnText(const KillerSettings&, const KillerState& state)
{
    return QString::number(state.turnLives);
}

QString KillerVariantRules::dartPhrase(const KillerSettings&, const KillerOutcome& outcome)
{
    return killerDartPhrase(outcome);
}

QString KillerVariantRules::turnCall(const KillerSettings&, const KillerOutcome& outcome)
{
    return killerTurnCall(outcome);
}

QString KillerVariantRules::boardReading(const KillerSettings&, const KillerState& state)
{
    return killerBoardReading(state);
}
