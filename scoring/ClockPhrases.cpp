// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ClockPhrases.h"

#include "PracticeGame.h"

#include <QCoreApplication>

QString clockTargetName(qint16 target)
{
    return clockTarget(target) == 25 ? QCoreApplication::translate("ClockPhrases", "Bull")
                                     : QString::number(clockTarget(target));
}

QString clockDartPhrase(const ClockOutcome& outcome)
{
    QString what;
    if (outcome.won)
        what = QCoreApplication::translate("ClockPhrases", "done, %1 wins")
                   .arg(practicePlayerName(outcome.after.names(), outcome.thrower));
    else if (outcome.hit)
        what = QCoreApplication::translate("ClockPhrases", "on to %1")
                   .arg(clockTargetName(outcome.reached));
    else
        what = QCoreApplication::translate("ClockPhrases", "still on %1")
                   .arg(clockTargetName(outcome.target));
    return practiceDartPhrase(outcome.dart, what);
}

QString clockTurnCall(const ClockOutcome& outcome)
{
    if (outcome.won)
        return practiceGameShot();
    return outcome.turnOver ? hitsCall(outcome.turnHits) : QString();
}

QString clockBoardReading(const ClockSettings&, const ClockState& state)
{
    QStringList parts;
    const QStringList names = state.names();
    if (!state.over)
        parts << QCoreApplication::translate("ClockPhrases", "%1 to throw, round %2.")
                     .arg(practicePlayerName(names, state.CurrentPlayer))
                     .arg(state.round());
    for (qint16 p = 1; p <= state.players.size(); ++p) {
        const qint16 target = state.player(p).target;
        const QString name = practicePlayerName(names, p);
        parts << (target >= ClockSettings::Targets
                      ? QCoreApplication::translate("ClockPhrases", "%1: done.").arg(name)
                      : QCoreApplication::translate("ClockPhrases", "%1: on %2.")
                            .arg(name, clockTargetName(target)));
    }
    return parts.join(u' ');
}
