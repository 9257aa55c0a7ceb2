// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout121Phrases.h"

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

QString nextTargetFact(const Checkout121Outcome& outcome)
{
    return QCoreApplication::translate("Checkout121Phrases", "next target %1")
        .arg(outcome.nextTarget);
}

// The player to throw as X01's requirement call reads them.
Match asX01(const Checkout121State& state)
{
    Match match;
    for (const Checkout121Player& player : state.players) {
        MatchPlayer named;
        named.name = player.name;
        named.remaining = player.left;
        match.players.append(named);
    }
    match.CurrentPlayer = state.CurrentPlayer;
    match.over = state.over;
    return match;
}

} // namespace

QString checkout121DartPhrase(const Checkout121Outcome& outcome)
{
    QStringList facts;
    if (outcome.finished) {
        //: %1 the target, %2 the darts it took.
        facts << QCoreApplication::translate("Checkout121Phrases", "%1 finished in %2 darts")
                     .arg(outcome.target)
                     .arg(outcome.dartsUsed)
              << nextTargetFact(outcome);
    } else {
        if (outcome.bust)
            facts << QCoreApplication::translate("Checkout121Phrases", "bust");
        facts << QCoreApplication::translate("Checkout121Phrases", "%1 left").arg(outcome.left);
        if (outcome.missed)
            facts << QCoreApplication::translate("Checkout121Phrases", "%1 not finished")
                         .arg(outcome.target)
                  << nextTargetFact(outcome);
    }
    //: A dart and what it did: "Triple 20: 61 left".
    return QCoreApplication::translate("Checkout121Phrases", "%1: %2")
        .arg(dartName(outcome.dart), facts.join(QStringLiteral(", ")));
}

QString checkout121TurnCall(const Checkout121Outcome& outcome)
{
    if (!outcome.turnOver)
        return QString();
    //: Between two calls said one after the other.
    const QString between = QCoreApplication::translate("Calls", ". ");
    QStringList calls;
    if (outcome.finished)
        //: %1 the target finished.
        calls << QCoreApplication::translate("Checkout121Phrases", "%1 checked out")
                     .arg(outcome.target);
    else
        calls << turnScoreCall(outcome.bust ? 0 : outcome.turnPoints);
    if (outcome.finished || outcome.missed)
        calls << nextTargetFact(outcome);
    if (outcome.matchWon)
        calls << QCoreApplication::translate("Checkout121Phrases", "%1 wins the game")
                     .arg(playerName(outcome.after.names(), outcome.winner));
    else
        calls << requirementCall(asX01(outcome.after), FinishRule::Double);
    calls.removeAll(QString());
    return calls.join(between);
}

QString checkout121BoardReading(const Checkout121Settings& settings, const Checkout121State& state)
{
    QStringList parts;
    const QStringList names = state.names();
    if (!state.over) {
        const Checkout121Player& thrower = state.player(state.CurrentPlayer);
        // A bust uses its whole turn of the nine darts.
        const int dartsLeft = (Checkout121Settings::TurnsPerTarget - thrower.turnsOnTarget) *
                                  MatchSettings::DartsPerTurn -
                              int(state.turnDarts.size());
        //: %1 the player, %2 their target, %3 what is left of it, %4 darts left for it.
        parts << QCoreApplication::translate("Checkout121Phrases",
                                             "%1 to throw at %2, %3 left, %4 darts to go.")
                     .arg(playerName(names, state.CurrentPlayer))
                     .arg(thrower.target)
                     .arg(thrower.left - state.turnPoints)
                     .arg(dartsLeft);
    }
    for (qint16 p = 1; p <= state.players.size(); ++p) {
        const Checkout121Player& player = state.player(p);
        const QString finished =
            //: %1 targets finished of %2 played; %3 of the game's.
            QCoreApplication::translate("Checkout121Phrases", "%1 of %2 finished, %3 to play")
                .arg(player.finished)
                .arg(player.played)
                .arg(settings.targets - player.played);
        const QString highest =
            player.highest > 0 ? QCoreApplication::translate("Checkout121Phrases", ", highest %1")
                                     .arg(player.highest)
                               : QString();
        //: %1 the player, %2 their target, %3 their finishes, %4 the highest or nothing.
        parts << QCoreApplication::translate("Checkout121Phrases", "%1: target %2, %3%4.")
                     .arg(playerName(names, p), QString::number(player.target), finished, highest);
    }
    return parts.join(u' ');
}
