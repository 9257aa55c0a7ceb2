// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "PracticeGame.h"

#include "Calls.h"
#include "Match.h"

#include <QCoreApplication>

QStringList practiceNames(qint16 players, const QStringList& names)
{
    QStringList out;
    for (qint16 p = 0; p < players; ++p)
        out << (p < names.size() ? names.at(p) : newPlayerName());
    return out;
}

qint16 bestInOrder(const QList<int>& scores, qint16 first)
{
    return sharingBest(scores, first).value(0, first);
}

QList<qint16> sharingBest(const QList<int>& scores, qint16 first)
{
    QList<qint16> best;
    const auto players = static_cast<qint16>(scores.size());
    qint16 p = first;
    for (qint16 step = 0; step < players; ++step, p = nextPlace(players, p)) {
        if (best.isEmpty() || scores.at(p - 1) > scores.at(best.first() - 1))
            best = {p};
        else if (scores.at(p - 1) == scores.at(best.first() - 1))
            best.append(p);
    }
    return best;
}

VariantProgress practiceProgress(const QStringList& names, qint16 thrower, qint16 dartsInTurn,
                                 bool over)
{
    VariantProgress out;
    out.names = names;
    out.legs = QList<qint16>(names.size(), 0);
    out.sets = QList<qint16>(names.size(), 0);
    out.thrower = thrower;
    out.dartsInTurn = dartsInTurn;
    out.over = over;
    return out;
}

QString practiceDartName(const Dart& dart)
{
    if (!dart.miss && dart.segment == 25)
        return dart.kind == DartButton::Double
                   ? QCoreApplication::translate("PracticePhrases", "Double Bullseye")
                   : QCoreApplication::translate("PracticePhrases", "Bullseye");
    return dart.name();
}

QString practiceDartPhrase(const Dart& dart, const QString& what)
{
    //: A dart and what it did: "Double 7: on to 9".
    return QCoreApplication::translate("PracticePhrases", "%1: %2")
        .arg(practiceDartName(dart), what);
}

QString practicePlayerName(const QStringList& names, qint16 player)
{
    return playerName(names, player);
}

QString practiceNamesList(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    const QString head = names.mid(0, names.size() - 1).join(QStringLiteral(", "));
    //: The last two of a list of players' names.
    return QCoreApplication::translate("PracticePhrases", "%1 and %2").arg(head, names.last());
}

QString practiceResult(const QStringList& names, const QList<qint16>& sharing, int points)
{
    QStringList who;
    for (qint16 p : sharing)
        who << practicePlayerName(names, p);
    return (who.size() == 1
                ? QCoreApplication::translate("PracticePhrases", "%1 wins on %2 points")
                : QCoreApplication::translate("PracticePhrases", "%1 share the win on %2 points"))
        .arg(practiceNamesList(who))
        .arg(points);
}

QString practiceGameShot()
{
    DartOutcome shot;
    shot.legWon = true;
    shot.setWon = true;
    shot.matchWon = true;
    return gameShotCall(shot);
}

QString hitsCall(int hits)
{
    if (hits <= 0)
        return QCoreApplication::translate("PracticePhrases", "no hits");
    if (hits == 1)
        return QCoreApplication::translate("PracticePhrases", "one hit");
    //: A turn's hits called out: %1 is the number in words ("two").
    return QCoreApplication::translate("PracticePhrases", "%1 hits").arg(spokenNumber(hits));
}
