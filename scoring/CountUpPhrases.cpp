// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CountUpPhrases.h"

#include "Calls.h"
#include "PracticeGame.h"

#include <QCoreApplication>

QString countUpDartPhrase(const CountUpOutcome& outcome)
{
    QString what = outcome.points > 0
                       ? QCoreApplication::translate("CountUpPhrases", "%1 scored, %2 points")
                             .arg(outcome.points)
                             .arg(outcome.total)
                       : QCoreApplication::translate("CountUpPhrases", "no score, %1 points")
                             .arg(outcome.total);
    if (outcome.won)
        what += QStringLiteral(", ") + practiceResult(outcome.after.names(), outcome.sharing,
                                                      outcome.after.player(outcome.winner).points);
    return practiceDartPhrase(outcome.dart, what);
}

QString countUpTurnCall(const CountUpOutcome& outcome)
{
    if (outcome.won)
        return practiceGameShot();
    return outcome.turnOver ? turnScoreCall(outcome.turnPoints) : QString();
}

QString countUpBoardReading(const CountUpSettings& settings, const CountUpState& state)
{
    QStringList parts;
    const QStringList names = state.names();
    if (state.over)
        parts << practiceResult(names, state.sharing, state.player(state.sharing.first()).points) +
                     u'.';
    else
        parts << QCoreApplication::translate("CountUpPhrases", "%1 to throw, round %2 of %3.")
                     .arg(practicePlayerName(names, state.CurrentPlayer))
                     .arg(state.round())
                     .arg(settings.rounds);
    for (qint16 p = 1; p <= state.players.size(); ++p)
        parts << QCoreApplication::translate("CountUpPhrases", "%1: %2 points.")
                     .arg(practicePlayerName(names, p))
                     .arg(state.player(p).points);
    return parts.join(u' ');
}
