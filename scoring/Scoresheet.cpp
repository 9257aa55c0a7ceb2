// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Scoresheet.h"

#include <QStringList>

QList<SheetTurn> sheetTurns(const GameRecord& game)
{
    QList<SheetTurn> turns;
    // Each player's turns so far, by player number; grown for a thrower
    // beyond the game's players rather than counted with another's.
    QList<qint16> turnsOf(qMax<qsizetype>(game.settings.players, 0) + 1, 0);
    for (const DartRecord& dart : game.darts) {
        // A dart opens a turn when it is the first of one, or when the one
        // before closed its turn early (a bust) or was another player's.
        const bool opens = turns.isEmpty() || dart.dartInTurn == 1 || turns.last().finished ||
                           turns.last().player != dart.player;
        if (opens) {
            SheetTurn turn;
            turn.player = dart.player;
            const qsizetype player = qMax<qsizetype>(dart.player, 0);
            if (player >= turnsOf.size())
                turnsOf.resize(player + 1, 0);
            turn.number = ++turnsOf[player];
            turn.scoreBefore = dart.scoreBefore;
            turns.append(turn);
        }
        SheetTurn& turn = turns.last();
        turn.darts.append(dart);
        turn.bust = dart.bust;
        turn.win = dart.win;
        // The journal's running total of a bust includes the busting dart;
        // the turn itself scores nothing.
        turn.score = dart.bust ? 0 : dart.turnScore;
        turn.finished = dart.bust || dart.win || dart.dartInTurn >= 3;
    }
    return turns;
}

QString dartCodes(const SheetTurn& turn)
{
    QStringList codes;
    for (const DartRecord& dart : turn.darts)
        codes.append(dartCode(dart));
    return codes.join(u' ');
}

QString dartNames(const SheetTurn& turn)
{
    QStringList names;
    for (const DartRecord& dart : turn.darts)
        names.append(dartName(dart));
    return names.join(QStringLiteral(", "));
}

PlayerStatistics playerStatistics(const QList<SheetTurn>& turns, qint16 player)
{
    PlayerStatistics stats;
    for (const SheetTurn& turn : turns) {
        if (turn.player != player)
            continue;
        stats.darts += static_cast<int>(turn.darts.size());
        stats.points += turn.score;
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
