// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketPhrases.h"

#include "Calls.h"
#include "Match.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The dart as the phrase opens with it; the bull's without the button's
// exclamation mark, as it is followed by what it did.
QString dartName(const Dart& dart)
{
    if (!dart.miss && dart.segment == 25)
        return dart.kind == DartButton::Double
                   ? QCoreApplication::translate("CricketPhrases", "Double Bullseye")
                   : QCoreApplication::translate("CricketPhrases", "Bullseye");
    return dart.name();
}

// "Bob", "Bob and Carol", "Bob, Carol and Dave".
QString namesList(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    const QString head = names.mid(0, names.size() - 1).join(QStringLiteral(", "));
    //: The last two of a list of players' names.
    return QCoreApplication::translate("CricketPhrases", "%1 and %2").arg(head, names.last());
}

QString pointsFact(const CricketOutcome& outcome)
{
    if (outcome.points() == 0)
        return QString();
    if (outcome.pointsTo.at(outcome.thrower - 1) == outcome.points())
        return QCoreApplication::translate("CricketPhrases", "%1 points").arg(outcome.points());
    QStringList names;
    int each = 0;
    for (qint16 p = 1; p <= outcome.pointsTo.size(); ++p) {
        if (outcome.pointsTo.at(p - 1) > 0) {
            names << cricketPlayerName(outcome.after, p);
            each = outcome.pointsTo.at(p - 1);
        }
    }
    //: Cut-throat: %1 points go to each of the players named in %2.
    return QCoreApplication::translate("CricketPhrases", "%1 points to %2")
        .arg(each)
        .arg(namesList(names));
}

// The names alone and the player to throw, for the calls X01 shares.
Match namesOnly(const CricketState& state)
{
    Match match;
    for (const CricketPlayer& player : state.players) {
        MatchPlayer named;
        named.name = player.name;
        match.players.append(named);
    }
    match.CurrentPlayer = state.CurrentPlayer;
    match.leg = state.leg;
    match.over = state.over;
    return match;
}

} // namespace

QString cricketTargetName(qint16 target)
{
    return target == 25 ? QCoreApplication::translate("CricketPhrases", "Bull")
                        : QString::number(target);
}

QString cricketDartPhrase(const CricketOutcome& outcome)
{
    //: A dart and what it did: "Triple 20: 20 closed, 40 points".
    const QString pattern = QCoreApplication::translate("CricketPhrases", "%1: %2");
    if (outcome.target < 0)
        return pattern.arg(dartName(outcome.dart),
                           QCoreApplication::translate("CricketPhrases", "no marks"));
    const QString target = cricketTargetName(outcome.dart.segment);
    QStringList facts;
    if (outcome.closed) {
        facts << (outcome.dead ? QCoreApplication::translate("CricketPhrases", "%1 closed and dead")
                               : QCoreApplication::translate("CricketPhrases", "%1 closed"))
                     .arg(target);
    } else if (outcome.closingMarks > 0) {
        // Read off the outcome: a leg ended by the round limit leaves a
        // fresh table behind.
        const int now = outcome.marksOnTarget;
        facts << (now == 1
                      ? QCoreApplication::translate("CricketPhrases", "1 mark on %1").arg(target)
                      : QCoreApplication::translate("CricketPhrases", "%1 marks on %2")
                            .arg(now)
                            .arg(target));
    } else if (outcome.scoringMarks == 0) {
        facts << (outcome.dead ? QCoreApplication::translate("CricketPhrases", "%1 is dead")
                               : QCoreApplication::translate("CricketPhrases", "%1 already closed"))
                     .arg(target);
    }
    const QString points = pointsFact(outcome);
    if (!points.isEmpty())
        facts << points;
    return pattern.arg(dartName(outcome.dart), facts.join(QStringLiteral(", ")));
}

QString cricketMarksCall(int marks)
{
    if (marks <= 0)
        return QCoreApplication::translate("CricketPhrases", "no marks");
    if (marks == 1)
        return QCoreApplication::translate("CricketPhrases", "one mark");
    //: A turn's marks called out: %1 is the number in words ("five").
    return QCoreApplication::translate("CricketPhrases", "%1 marks").arg(spokenNumber(marks));
}

QString cricketTurnCall(const CricketOutcome& outcome)
{
    if (!outcome.turnOver)
        return QString();
    if (!outcome.legWon)
        return cricketMarksCall(outcome.turnMarks);
    // Game shot is X01's call, worded once for both.
    DartOutcome shot;
    shot.legWon = true;
    shot.setWon = outcome.setWon;
    shot.matchWon = outcome.matchWon;
    shot.after.leg = outcome.after.leg;
    const QString gameShot = gameShotCall(shot);
    if (outcome.matchWon)
        return gameShot;
    //: Between two calls said one after the other.
    return gameShot + QCoreApplication::translate("Calls", ". ") +
           firstThrowerCall(namesOnly(outcome.after));
}

QString cricketBoardReading(const CricketSettings& settings, const CricketState& state)
{
    QStringList parts;
    if (!state.over)
        parts << QCoreApplication::translate("CricketPhrases", "%1 to throw, round %2.")
                     .arg(cricketPlayerName(state, state.CurrentPlayer))
                     .arg(state.round());
    const QList<qint16> targets = settings.targets();
    for (qint16 p = 1; p <= state.players.size(); ++p) {
        const CricketPlayer& player = state.player(p);
        QStringList open;
        for (int t = 0; t < targets.size(); ++t) {
            if (player.marks.at(t) < 3)
                open << cricketTargetName(targets.at(t));
        }
        const QString name = cricketPlayerName(state, p);
        const QString numbers = open.isEmpty()
                                    ? QCoreApplication::translate("CricketPhrases", "all closed")
                                    : QCoreApplication::translate("CricketPhrases", "open %1")
                                          .arg(open.join(QStringLiteral(", ")));
        parts << (settings.rule == CricketRule::NoScore
                      ? QCoreApplication::translate("CricketPhrases", "%1: %2.").arg(name, numbers)
                      : QCoreApplication::translate("CricketPhrases", "%1: %2 points, %3.")
                            .arg(name)
                            .arg(player.points)
                            .arg(numbers));
    }
    return parts.join(u' ');
}
