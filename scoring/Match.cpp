// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Match.h"

#include <QCoreApplication>

namespace {

// The start and finish rules read alike: any dart, a double, or a double
// or a treble.
template <typename Rule> bool allowedBy(Rule rule, const Dart& dart)
{
    switch (rule) {
    case Rule::Double:
        return dart.isDouble();
    case Rule::Master:
        return dart.isDouble() || dart.isTriple();
    case Rule::Straight:
        break;
    }
    return true;
}

qint16 nextPlace(const MatchSettings& settings, qint16 player)
{
    return static_cast<qint16>(player % settings.players + 1);
}

void startLeg(const MatchSettings& settings, Match& match, qint16 firstThrower)
{
    for (MatchPlayer& player : match.players) {
        player.remaining = settings.startScore;
        player.turns = 0;
    }
    match.legThrower = firstThrower;
    match.CurrentPlayer = firstThrower;
    match.turnDarts.clear();
    match.TurnScore = 0;
}

} // namespace

qint16 lowestFinish(FinishRule rule)
{
    // With a double or a treble needed, 1 cannot be finished.
    return rule == FinishRule::Straight ? 1 : 2;
}

BustReason bustReason(FinishRule rule, int left, const Dart& last)
{
    if (left < 0)
        return BustReason::TooMany;
    if (left == 0 && !allowedBy(rule, last))
        return rule == FinishRule::Master ? BustReason::NotDoubleOrTreble : BustReason::NotDouble;
    if (left > 0 && left < lowestFinish(rule))
        return BustReason::OneLeft;
    return BustReason::None;
}

bool finishesUnder(FinishRule rule, const Dart& dart)
{
    return allowedBy(rule, dart);
}

const QList<Dart>& everyDart()
{
    static const QList<Dart> darts = [] {
        QList<Dart> out;
        for (qint16 segment :
             {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 25}) {
            for (DartButton kind : {DartButton::Triple, DartButton::Double, DartButton::Single}) {
                if (const std::optional<Dart> dart = Dart::hit(kind, segment))
                    out.append(*dart);
            }
        }
        return out;
    }();
    return darts;
}

Match Match::start(const MatchSettings& settings, const QStringList& names)
{
    Match match;
    for (qint16 p = 0; p < settings.players; ++p) {
        MatchPlayer player;
        player.name = p < names.size() ? names.at(p) : newPlayerName();
        match.players.append(player);
    }
    // A first thrower who has no place in the match leaves it to player 1.
    const qint16 first = settings.firstThrower >= 1 && settings.firstThrower <= settings.players
                             ? settings.firstThrower
                             : qint16(1);
    match.setThrower = first;
    startLeg(settings, match, first);
    return match;
}

DartOutcome throwDart(const MatchSettings& settings, const Match& match, const Dart& dart)
{
    DartOutcome out;
    out.dart = dart;
    out.thrower = match.CurrentPlayer;
    out.after = match;
    Match& next = out.after;
    MatchPlayer& player = next.player(match.CurrentPlayer);

    // Darts before the one that gets a player in count for nothing. A
    // player who is in has scored, and a bust takes the whole turn back,
    // the dart that got them in with it.
    bool in = settings.startRule == StartRule::Straight || player.remaining < settings.startScore;
    for (const Dart& earlier : match.turnDarts)
        in = in || allowedBy(settings.startRule, earlier);
    in = in || allowedBy(settings.startRule, dart);
    out.points = in ? dart.value() : qint16(0);

    next.turnDarts.append(dart);
    next.TurnScore = static_cast<qint16>(match.TurnScore + out.points);
    out.dartInTurn = next.DartCount();
    out.scoreBefore = player.remaining;
    out.turnScore = next.TurnScore;

    const int left = player.remaining - next.TurnScore;
    if (left == 0 && allowedBy(settings.finishRule, dart)) {
        out.legWon = true;
    } else if (left < lowestFinish(settings.finishRule)) {
        // Below zero, or a finish the rule does not allow: the whole turn
        // counts for nothing and the darts left in it are forfeit.
        out.bust = true;
        out.bustReason = bustReason(settings.finishRule, left, dart);
    }
    out.turnOver = out.legWon || out.bust || next.DartCount() == MatchSettings::DartsPerTurn;
    if (!out.turnOver)
        return out;

    if (out.legWon) {
        player.remaining = 0;
        player.legs = static_cast<qint16>(player.legs + 1);
        if (player.legs == settings.legsToWin) {
            out.setWon = true;
            player.sets = static_cast<qint16>(player.sets + 1);
            out.matchWon = player.sets == settings.setsToWin;
        }
        if (out.matchWon) {
            ++player.turns;
            next.turnDarts.clear();
            next.TurnScore = 0;
            next.over = true;
            return out;
        }
        // The first throw moves on by one place each leg, and each set
        // starts one place on from the set before.
        qint16 first = nextPlace(settings, next.legThrower);
        next.leg = static_cast<qint16>(next.leg + 1);
        if (out.setWon) {
            next.set = static_cast<qint16>(next.set + 1);
            next.leg = 1;
            for (MatchPlayer& p : next.players)
                p.legs = 0;
            next.setThrower = nextPlace(settings, next.setThrower);
            first = next.setThrower;
        }
        startLeg(settings, next, first);
        return out;
    }

    if (!out.bust)
        player.remaining = static_cast<qint16>(left);
    ++player.turns;
    next.CurrentPlayer = nextPlace(settings, match.CurrentPlayer);
    next.turnDarts.clear();
    next.TurnScore = 0;
    return out;
}

QString newPlayerName()
{
    return QCoreApplication::translate("Match", "Player");
}

bool hasManyLegs(const MatchSettings& settings)
{
    return settings.legsToWin > 1 || settings.setsToWin > 1;
}

bool isDefaultGame(const MatchSettings& settings)
{
    MatchSettings game = settings;
    game.firstThrower = MatchSettings().firstThrower;
    game.firstThrow = MatchSettings().firstThrow;
    return game == MatchSettings();
}

QString playerName(const Match& match, qint16 player)
{
    QStringList names;
    for (const MatchPlayer& place : match.players)
        names << place.name;
    return playerName(names, player);
}

QString playerName(const QStringList& names, qint16 player)
{
    const QString name = names.value(player - 1);
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("Match", "Player %1").arg(player);
    for (qint16 other = 1; other <= names.size(); ++other) {
        if (other != player && names.at(other - 1) == name)
            return QStringLiteral("%1 %2").arg(name).arg(player);
    }
    return name;
}

bool canBeFinished(const MatchSettings& settings)
{
    const QList<Dart>& darts = everyDart();
    // The scores a player who is in can stand on; turns do not matter, as
    // misses fill any turn. True as soon as a dart finishes.
    const int start = settings.startScore;
    QList<bool> reached(qMax(start, 0) + 1, false);
    QList<int> open;
    bool finished = false;
    const auto throwAt = [&](int from, const Dart& dart) {
        const int left = from - dart.value();
        if (left == 0 && allowedBy(settings.finishRule, dart))
            finished = true;
        else if (left >= lowestFinish(settings.finishRule) && !reached[left]) {
            reached[left] = true;
            open.append(left);
        }
    };
    if (start < 1)
        return false;
    // The opening dart, or with any dart in, the start itself.
    if (settings.startRule == StartRule::Straight) {
        reached[start] = true;
        open.append(start);
    } else {
        for (const Dart& dart : darts) {
            if (allowedBy(settings.startRule, dart))
                throwAt(start, dart);
        }
    }
    while (!finished && !open.isEmpty()) {
        const int from = open.takeLast();
        for (const Dart& dart : darts)
            throwAt(from, dart);
    }
    return finished;
}
