// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HalveItPhrases.h"

#include "Calls.h"
#include "Match.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The dart as the phrase opens with it; the bull's without the button's
// exclamation mark, as it is followed by what it did (Cricket's words).
QString dartName(const Dart& dart)
{
    if (!dart.miss && dart.segment == 25)
        return dart.kind == DartButton::Double
                   ? QCoreApplication::translate("CricketPhrases", "Double Bullseye")
                   : QCoreApplication::translate("CricketPhrases", "Bullseye");
    return dart.name();
}

} // namespace

QString halveItDartPhrase(const HalveItOutcome& outcome)
{
    QStringList facts;
    if (outcome.points > 0)
        facts << QCoreApplication::translate("HalveItPhrases", "%1 points").arg(outcome.points);
    else
        //: A dart that scored nothing on the round's target, %1: "20", "any treble".
        facts << QCoreApplication::translate("HalveItPhrases", "nothing on %1")
                     .arg(outcome.target.name());
    if (outcome.halved)
        facts << QCoreApplication::translate("HalveItPhrases", "score halved to %1")
                     .arg(outcome.score);
    //: A dart and what it did: "Triple 20: 60 points".
    return QCoreApplication::translate("HalveItPhrases", "%1: %2")
        .arg(dartName(outcome.dart), facts.join(QStringLiteral(", ")));
}

QString halveItTurnCall(const HalveItOutcome& outcome)
{
    if (!outcome.turnOver)
        return QString();
    const QString turn = outcome.halved ? QCoreApplication::translate("HalveItPhrases", "halved")
                                        : turnScoreCall(outcome.turnPoints);
    if (!outcome.matchWon)
        return turn;
    //: Between two calls said one after the other.
    return turn + QCoreApplication::translate("Calls", ". ") +
           QCoreApplication::translate("HalveItPhrases", "%1 wins the game")
               .arg(playerName(outcome.after.names(), outcome.winner));
}

QString halveItBoardReading(const HalveItState& state)
{
    QStringList parts;
    const QStringList names = state.names();
    if (!state.over)
        //: %1 the player, %2 the round, %3 the rounds, %4 its target ("20", "any treble").
        parts << QCoreApplication::translate("HalveItPhrases", "%1 to throw, round %2 of %3, %4.")
                     .arg(playerName(names, state.CurrentPlayer))
                     .arg(state.round())
                     .arg(halveItTargets().size())
                     .arg(state.target().name());
    for (qint16 p = 1; p <= state.players.size(); ++p)
        parts << QCoreApplication::translate("HalveItPhrases", "%1: %2 points.")
                     .arg(playerName(names, p))
                     .arg(state.player(p).score);
    return parts.join(u' ');
}
