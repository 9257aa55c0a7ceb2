// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ShanghaiPhrases.h"

#include "Calls.h"
#include "PracticeGame.h"

#include <QCoreApplication>

QString shanghaiDartPhrase(const ShanghaiOutcome& outcome)
{
    const QStringList names = outcome.after.names();
    if (outcome.shanghai)
        return practiceDartPhrase(
            outcome.dart, QCoreApplication::translate("ShanghaiPhrases", "Shanghai, %1 wins")
                              .arg(practicePlayerName(names, outcome.thrower)));
    QString what = outcome.points > 0
                       ? QCoreApplication::translate("ShanghaiPhrases", "%1 scored, %2 points")
                             .arg(outcome.points)
                             .arg(outcome.total)
                       : QCoreApplication::translate("ShanghaiPhrases", "no score, %1 points")
                             .arg(outcome.total);
    if (outcome.won)
        what += QStringLiteral(", ") +
                practiceResult(names, outcome.sharing, outcome.after.player(outcome.winner).points);
    return practiceDartPhrase(outcome.dart, what);
}

QString shanghaiTurnCall(const ShanghaiOutcome& outcome)
{
    if (outcome.shanghai)
        //: The caller's call of a Shanghai, then game shot.
        return QCoreApplication::translate("ShanghaiPhrases", "Shanghai! %1")
            .arg(practiceGameShot());
    if (outcome.won)
        return practiceGameShot();
    return outcome.turnOver ? turnScoreCall(outcome.turnPoints) : QString();
}

QString shanghaiBoardReading(const ShanghaiSettings& settings, const ShanghaiState& state)
{
    QStringList parts;
    const QStringList names = state.names();
    if (state.over && !state.shanghai)
        parts << practiceResult(names, state.sharing, state.player(state.sharing.first()).points) +
                     u'.';
    else if (state.over)
        parts << QCoreApplication::translate("ShanghaiPhrases", "%1 wins with a Shanghai.")
                     .arg(practicePlayerName(names, state.sharing.first()));
    else
        parts << QCoreApplication::translate("ShanghaiPhrases", "%1 to throw, round %2 of %3.")
                     .arg(practicePlayerName(names, state.CurrentPlayer))
                     .arg(state.round())
                     .arg(settings.rounds);
    for (qint16 p = 1; p <= state.players.size(); ++p)
        parts << QCoreApplication::translate("ShanghaiPhrases", "%1: %2 points.")
                     .arg(practicePlayerName(names, p))
                     .arg(state.player(p).points);
    return parts.join(u' ');
}
