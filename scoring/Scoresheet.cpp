// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Scoresheet.h"

#include "Match.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>

QList<SheetTurn> sheetTurns(const GameRecord& game)
{
    QList<SheetTurn> turns;
    // Each player's turns so far in the leg, by player number; grown for a
    // thrower beyond the game's players rather than counted with another's.
    QList<qint16> turnsOf(qMax<qsizetype>(game.settings.players, 0) + 1, 0);
    for (const DartRecord& dart : game.darts) {
        // A dart opens a turn when it is the first of one, or when the one
        // before closed its turn early (a bust, a leg won) or was another
        // player's or another leg's.
        const bool opens = turns.isEmpty() || dart.dartInTurn == 1 || turns.last().finished ||
                           turns.last().player != dart.player || turns.last().set != dart.set ||
                           turns.last().leg != dart.leg;
        if (opens) {
            if (!turns.isEmpty() && (turns.last().set != dart.set || turns.last().leg != dart.leg))
                turnsOf.fill(0);
            SheetTurn turn;
            turn.player = dart.player;
            turn.set = dart.set;
            turn.leg = dart.leg;
            const qsizetype player = qMax<qsizetype>(dart.player, 0);
            if (player >= turnsOf.size())
                turnsOf.resize(player + 1, 0);
            turn.number = ++turnsOf[player];
            turn.scoreBefore = dart.scoreBefore;
            turns.append(turn);
        }
        SheetTurn& turn = turns.last();
        // What was left as this dart was thrown: the turn's total so far
        // is the previous dart's.
        const int left =
            turn.scoreBefore - (turn.darts.isEmpty() ? 0 : turn.darts.last().turnScore);
        // A visit's darts at a double are those its player said were.
        if (dart.visit ? dart.atDouble : countsAtDouble(left, dart, game.settings.finishRule))
            ++turn.dartsAtDouble;
        turn.darts.append(dart);
        turn.bust = dart.bust;
        turn.win = dart.win;
        turn.legWon = dart.legWon || dart.win;
        // The journal's running total of a bust includes the busting dart;
        // the turn itself scores nothing.
        turn.score = dart.bust ? 0 : dart.turnScore;
        turn.finished = dart.bust || turn.legWon || dart.dartInTurn >= 3;
    }
    return turns;
}

bool finishableInOneDart(int score, FinishRule rule)
{
    const QList<Dart>& darts = everyDart();
    return std::any_of(darts.cbegin(), darts.cend(), [&](const Dart& dart) {
        return dart.value() == score && finishesUnder(rule, dart);
    });
}

bool countsAtDouble(int left, const DartRecord& dart, FinishRule rule)
{
    if (!finishableInOneDart(left, rule))
        return false;
    // A single that leaves another one-dart finish was thrown to set one up
    // (S10 from 50 for D20), not at the finish the player stood on.
    const bool single = !dart.dart.miss && dart.dart.kind == DartButton::Single;
    const int after = left - dart.points;
    return !(single && after > 0 && finishableInOneDart(after, rule));
}

bool isVisit(const SheetTurn& turn)
{
    return !turn.darts.isEmpty() && turn.darts.first().visit;
}

QList<SheetTurn> legTurns(const QList<SheetTurn>& turns, qint16 set, qint16 leg)
{
    QList<SheetTurn> of;
    for (const SheetTurn& turn : turns) {
        if (turn.set == set && turn.leg == leg)
            of.append(turn);
    }
    return of;
}

QString dartCodes(const SheetTurn& turn)
{
    // A visit was entered as its total: there are no darts to show.
    if (isVisit(turn))
        return QCoreApplication::translate("Scoresheet", "Visit");
    QStringList codes;
    for (const DartRecord& dart : turn.darts)
        codes.append(dartCode(dart));
    return codes.join(u' ');
}

QString dartNames(const SheetTurn& turn)
{
    if (isVisit(turn))
        return QCoreApplication::translate("Scoresheet", "Visit");
    QStringList names;
    for (const DartRecord& dart : turn.darts)
        names.append(dartName(dart));
    return names.join(QStringLiteral(", "));
}

PlayerStatistics playerStatistics(const QList<SheetTurn>& turns, qint16 player)
{
    PlayerStatistics stats;
    // The player's darts in each leg so far, by set and leg.
    QHash<quint32, int> dartsInLeg;
    for (const SheetTurn& turn : turns) {
        if (turn.player != player)
            continue;
        const int darts = static_cast<int>(turn.darts.size());
        stats.darts += darts;
        stats.points += turn.score;
        if (turn.number <= 3) {
            stats.first9Darts += darts;
            stats.first9Points += turn.score;
        }
        stats.dartsAtDouble += turn.dartsAtDouble;
        int& legDarts = dartsInLeg[(quint32(quint16(turn.set)) << 16) | quint16(turn.leg)];
        legDarts += darts;
        if (turn.legWon) {
            ++stats.legsWon;
            stats.highestCheckout = qMax(stats.highestCheckout, static_cast<int>(turn.scoreBefore));
            stats.bestLeg = stats.bestLeg == 0 ? legDarts : qMin(stats.bestLeg, legDarts);
        }
        // Two darts of 65 are no turn of 65 yet.
        if (!turn.finished)
            continue;
        stats.bestTurn = qMax(stats.bestTurn, static_cast<int>(turn.score));
        if (turn.score == 180)
            ++stats.turns180;
        else if (turn.score >= 140)
            ++stats.turns140to179;
        else if (turn.score >= 100)
            ++stats.turns100to139;
    }
    return stats;
}

qint16 gameWinner(const GameRecord& game)
{
    if (!game.darts.isEmpty() && game.darts.last().win)
        return game.darts.last().player;
    return 0;
}

QStringList sheetNames(const QStringList& names)
{
    QStringList shown = names;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.count(names[i]) > 1)
            shown[i] = QStringLiteral("%1 (%2)").arg(names[i]).arg(i + 1);
    }
    return shown;
}
