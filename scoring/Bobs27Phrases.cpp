// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Bobs27Phrases.h"

#include "PracticeGame.h"

#include <QCoreApplication>

QString bobs27DoubleName(qint16 round)
{
    return round >= Bobs27Settings::Rounds
               ? QCoreApplication::translate("Bobs27Phrases", "Double Bull")
               : QCoreApplication::translate("Bobs27Phrases", "Double %1").arg(round);
}

QString bobs27DartPhrase(const Bobs27Outcome& outcome)
{
    QStringList facts;
    facts
        << (outcome.hit
                ? QCoreApplication::translate("Bobs27Phrases", "hit, %1 points").arg(outcome.score)
                : QCoreApplication::translate("Bobs27Phrases", "no hit"));
    if (outcome.penalty > 0)
        facts << (outcome.out
                      ? QCoreApplication::translate("Bobs27Phrases", "%1 off, out on %2 points")
                      : QCoreApplication::translate("Bobs27Phrases", "%1 off, %2 points"))
                     .arg(outcome.penalty)
                     .arg(outcome.score);
    else if (outcome.finished)
        facts << QCoreApplication::translate("Bobs27Phrases", "done");
    if (outcome.won)
        facts << QCoreApplication::translate("Bobs27Phrases", "%1 wins")
                     .arg(practicePlayerName(outcome.after.names(), outcome.winner));
    return practiceDartPhrase(outcome.dart, facts.join(QStringLiteral(", ")));
}

QString bobs27TurnCall(const Bobs27Outcome& outcome)
{
    if (outcome.won)
        return practiceGameShot();
    if (!outcome.turnOver)
        return QString();
    if (outcome.out)
        //: A turn's hits called, then that the player is out: "no hits, out".
        return QCoreApplication::translate("Bobs27Phrases", "%1, out").arg(hitsCall(0));
    return hitsCall(outcome.turnHits);
}

QString bobs27BoardReading(const Bobs27Settings&, const Bobs27State& state)
{
    QStringList parts;
    const QStringList names = state.names();
    if (!state.over)
        parts << QCoreApplication::translate("Bobs27Phrases", "%1 to throw at %2.")
                     .arg(practicePlayerName(names, state.CurrentPlayer),
                          bobs27DoubleName(state.player(state.CurrentPlayer).round));
    for (qint16 p = 1; p <= state.players.size(); ++p) {
        const Bobs27Player& player = state.player(p);
        const QString name = practicePlayerName(names, p);
        if (player.out)
            parts << QCoreApplication::translate("Bobs27Phrases", "%1: out at %2.")
                         .arg(name, bobs27DoubleName(player.round));
        else if (player.finished())
            parts << QCoreApplication::translate("Bobs27Phrases", "%1: done on %2 points.")
                         .arg(name)
                         .arg(player.score);
        else
            parts << QCoreApplication::translate("Bobs27Phrases", "%1: %2 points, at %3.")
                         .arg(name)
                         .arg(player.score)
                         .arg(bobs27DoubleName(player.round));
    }
    return parts.join(u' ');
}
