// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KillerPhrases.h"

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

QString livesText(qint16 lives)
{
    if (lives == 0)
        return QCoreApplication::translate("KillerPhrases", "out");
    if (lives == 1)
        return QCoreApplication::translate("KillerPhrases", "1 life");
    return QCoreApplication::translate("KillerPhrases", "%1 lives").arg(lives);
}

// "3 lives", "1 life, killer", "out".
QString standing(const KillerPlayer& player)
{
    if (player.killer && !player.out())
        //: A player's lives, and that they are a killer.
        return QCoreApplication::translate("KillerPhrases", "%1, killer")
            .arg(livesText(player.lives));
    return livesText(player.lives);
}

QString dartFact(const KillerOutcome& outcome)
{
    const QStringList names = outcome.after.names();
    const auto name = [&](qint16 p) { return playerName(names, p); };
    if (outcome.forNumber) {
        if (outcome.took != 0)
            return QCoreApplication::translate("KillerPhrases", "%1 takes %2")
                .arg(name(outcome.thrower))
                .arg(outcome.took);
        if (outcome.owner != 0)
            //: %1 a number another player %2 took before.
            return QCoreApplication::translate("KillerPhrases", "%1 is %2's, throw again")
                .arg(QString::number(outcome.dart.segment), name(outcome.owner));
        return QCoreApplication::translate("KillerPhrases", "no number, throw again");
    }
    if (outcome.becameKiller)
        return QCoreApplication::translate("KillerPhrases", "%1 is a killer")
            .arg(name(outcome.thrower));
    if (outcome.victim != 0) {
        if (outcome.livesLeft == 0)
            return QCoreApplication::translate("KillerPhrases", "%1 loses the last life and is out")
                .arg(name(outcome.victim));
        //: %1 the player who lost a life, %2 their lives left ("2 lives").
        return QCoreApplication::translate("KillerPhrases", "%1 loses a life, %2 left")
            .arg(name(outcome.victim), livesText(outcome.livesLeft));
    }
    if (outcome.owner != 0) {
        if (outcome.after.player(outcome.owner).out())
            return QCoreApplication::translate("KillerPhrases", "%1 is out already")
                .arg(name(outcome.owner));
        //: A double of another player's number %1, by one who is no killer yet.
        return QCoreApplication::translate("KillerPhrases", "%1's double, no killer yet")
            .arg(name(outcome.owner));
    }
    return QCoreApplication::translate("KillerPhrases", "nothing");
}

} // namespace

QString killerScoreText(const KillerPlayer& player)
{
    // The board's score place holds a few characters, no words: the number
    // and the lives as "17/3" ("17/0" once out), a killer's marked "17/3*";
    // the words are read out (F8) and named in the help.
    if (player.number == 0)
        return QStringLiteral("?");
    const QString text = QStringLiteral("%1/%2").arg(player.number).arg(player.lives);
    return player.killer && !player.out() ? text + u'*' : text;
}

QString killerDartPhrase(const KillerOutcome& outcome)
{
    //: A dart and what it did: "Double 5: Bob loses a life, 2 lives left".
    return QCoreApplication::translate("KillerPhrases", "%1: %2")
        .arg(dartName(outcome.dart), dartFact(outcome));
}

QString killerTurnCall(const KillerOutcome& outcome)
{
    if (!outcome.turnOver)
        return QString();
    const QStringList names = outcome.after.names();
    if (outcome.forNumber)
        return outcome.took != 0 ? QCoreApplication::translate("KillerPhrases", "%1 has %2")
                                       .arg(playerName(names, outcome.thrower))
                                       .arg(outcome.took)
                                 : QCoreApplication::translate("KillerPhrases", "throw again");
    QStringList calls;
    if (outcome.killerInTurn)
        calls << QCoreApplication::translate("KillerPhrases", "%1 is a killer")
                     .arg(playerName(names, outcome.thrower));
    if (outcome.turnLives == 0)
        calls << QCoreApplication::translate("KillerPhrases", "no lives taken");
    else if (outcome.turnLives == 1)
        calls << QCoreApplication::translate("KillerPhrases", "one life taken");
    else
        //: %1 the number in words ("two").
        calls << QCoreApplication::translate("KillerPhrases", "%1 lives taken")
                     .arg(spokenNumber(outcome.turnLives));
    if (outcome.matchWon)
        calls << QCoreApplication::translate("KillerPhrases", "%1 wins the game")
                     .arg(playerName(names, outcome.winner));
    //: Between two calls said one after the other.
    return calls.join(QCoreApplication::translate("Calls", ". "));
}

QString killerBoardReading(const KillerState& state)
{
    QStringList parts;
    const QStringList names = state.names();
    if (!state.over)
        parts << (state.choosing()
                      ? QCoreApplication::translate("KillerPhrases", "%1 to throw for a number.")
                      : QCoreApplication::translate("KillerPhrases", "%1 to throw."))
                     .arg(playerName(names, state.CurrentPlayer));
    for (qint16 p = 1; p <= state.players.size(); ++p) {
        const KillerPlayer& player = state.player(p);
        if (player.number == 0)
            parts << QCoreApplication::translate("KillerPhrases", "%1: no number.")
                         .arg(playerName(names, p));
        else
            //: %1 the player, %2 their number, %3 their lives ("3 lives, killer").
            parts << QCoreApplication::translate("KillerPhrases", "%1 on %2: %3.")
                         .arg(playerName(names, p), QString::number(player.number),
                              standing(player));
    }
    return parts.join(u' ');
}
