// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Visit.h"

#include "Scoresheet.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <set>

namespace {

// Every dart a turn can hold, the miss among them: a finish can follow a
// miss, and a total can be made of fewer hits.
const QList<Dart>& turnDarts()
{
    static const QList<Dart> darts = [] {
        QList<Dart> out = everyDart();
        out.append(Dart::missed());
        return out;
    }();
    return darts;
}

// Walks every way of throwing darts darts from left that scores total and
// ends as wanted, the darts before the last leaving the turn going; each
// way is handed its darts at a double.
void eachWay(FinishRule rule, int left, int total, int darts, VisitResult wanted,
             const std::function<void(int atDouble)>& way)
{
    const std::function<void(int, int, int, int)> walk = [&](int from, int scored, int thrown,
                                                             int atDouble) {
        for (const Dart& dart : turnDarts()) {
            const int value = dart.value();
            const int after = from - value;
            DartRecord record;
            record.dart = dart;
            record.points = static_cast<qint16>(value);
            const int doubles = atDouble + (countsAtDouble(from, record, rule) ? 1 : 0);
            if (thrown + 1 == darts) {
                if (scored + value != total)
                    continue;
                const BustReason reason = bustReason(rule, after, dart);
                const VisitResult result = reason != BustReason::None ? VisitResult::Busts
                                           : after == 0               ? VisitResult::Finishes
                                                                      : VisitResult::Scores;
                if (result == wanted)
                    way(doubles);
                continue;
            }
            // The turn goes on only where this dart neither busts nor wins.
            if (after < lowestFinish(rule) || scored + value > total)
                continue;
            walk(after, scored + value, thrown + 1, doubles);
        }
    };
    walk(left, 0, 0, 0);
}

} // namespace

bool visitTotalPossible(int total)
{
    static const QList<bool> possible = [] {
        QList<bool> out(MostVisitTotal + 1, false);
        for (const Dart& a : turnDarts())
            for (const Dart& b : turnDarts())
                for (const Dart& c : turnDarts())
                    out[a.value() + b.value() + c.value()] = true;
        return out;
    }();
    return total >= 0 && total <= MostVisitTotal && possible.at(total);
}

QList<qint16> finishingDartCounts(FinishRule rule, int left)
{
    QList<qint16> counts;
    if (left < lowestFinish(rule) || left > MostVisitTotal)
        return counts;
    for (qint16 darts = 1; darts <= MatchSettings::DartsPerTurn; ++darts) {
        bool can = false;
        eachWay(rule, left, left, darts, VisitResult::Finishes, [&](int) { can = true; });
        if (can)
            counts.append(darts);
    }
    return counts;
}

VisitResult visitResult(FinishRule rule, int left, int total)
{
    const int after = left - total;
    if (after < 0 || (after > 0 && after < lowestFinish(rule)))
        return VisitResult::Busts;
    if (after == 0)
        return finishingDartCounts(rule, left).isEmpty() ? VisitResult::Busts
                                                         : VisitResult::Finishes;
    return VisitResult::Scores;
}

QList<qint16> dartsAtDoubleChoices(FinishRule rule, int left, int total, int darts)
{
    std::set<qint16> found;
    const VisitResult result = visitResult(rule, left, total);
    eachWay(rule, left, total, darts, result,
            [&](int atDouble) { found.insert(static_cast<qint16>(atDouble)); });
    // A bust no three darts make as a third dart's (180 with 10 left) ended
    // at its first dart: that one was at a double when the score was a finish.
    if (found.empty())
        found.insert(finishableInOneDart(left, rule) ? 1 : 0);
    return QList<qint16>(found.cbegin(), found.cend());
}

bool throwerIsIn(const MatchSettings& settings, const Match& match)
{
    return settings.startRule == StartRule::Straight ||
           match.thrower().remaining < settings.startScore;
}

QString visitRefusal(const MatchSettings& settings, const Match& match, const Visit& visit)
{
    if (match.over)
        return QCoreApplication::translate("Visit", "The match is over.");
    if (match.DartCount() > 0)
        return QCoreApplication::translate(
            "Visit", "A visit is a whole turn: this turn has darts in it already.");
    if (visit.total < 0 || visit.total > MostVisitTotal)
        return QCoreApplication::translate("Visit", "A visit scores 0 to 180.");
    if (!visitTotalPossible(visit.total))
        return QCoreApplication::translate("Visit", "No three darts make %1.").arg(visit.total);
    if (!throwerIsIn(settings, match))
        return settings.startRule == StartRule::Double
                   ? QCoreApplication::translate("Visit", "%1 is not in yet: enter the darts one "
                                                          "by one until a double opens the leg.")
                         .arg(playerName(match, match.CurrentPlayer))
                   : QCoreApplication::translate(
                         "Visit",
                         "%1 is not in yet: enter the darts one by one until a double or a treble "
                         "opens the leg.")
                         .arg(playerName(match, match.CurrentPlayer));
    const int left = match.thrower().remaining;
    const FinishRule rule = settings.finishRule;
    const QList<qint16> counts = visitResult(rule, left, visit.total) == VisitResult::Finishes
                                     ? finishingDartCounts(rule, left)
                                     : QList<qint16>{MatchSettings::DartsPerTurn};
    if (!counts.contains(visit.darts))
        return visit.darts == 1
                   ? QCoreApplication::translate("Visit", "%1 cannot be finished in one dart.")
                         .arg(left)
                   : QCoreApplication::translate("Visit", "%1 cannot be finished in %2 darts.")
                         .arg(left)
                         .arg(visit.darts);
    if (!dartsAtDoubleChoices(rule, left, visit.total, visit.darts).contains(visit.atDouble))
        return QCoreApplication::translate("Visit",
                                           "That many darts at a double do not fit this visit.");
    return QString();
}

namespace {

// The visit's last dart on the match its earlier darts left: it carries the
// total, as a finish on the lowest dart its rule allows, else as a miss
// after the rest of the total, which busts or scores as the total does.
DartOutcome lastVisitDart(const MatchSettings& settings, Match now, qint16 total)
{
    const int left = now.thrower().remaining;
    const bool finishes = visitResult(settings.finishRule, left, total) == VisitResult::Finishes;
    const Dart last =
        finishes ? *Dart::hit(settings.finishRule == FinishRule::Straight ? DartButton::Single
                                                                          : DartButton::Double,
                              1)
                 : Dart::missed();
    now.TurnScore = static_cast<qint16>(total - last.value());
    DartOutcome outcome = throwDart(settings, now, last);
    outcome.dart = Dart::missed();
    outcome.points = total;
    return outcome;
}

} // namespace

QList<DartOutcome> throwVisit(const MatchSettings& settings, const Match& match, const Visit& visit)
{
    QList<DartOutcome> out;
    Match now = match;
    // The darts before the last score nothing: a miss neither busts nor
    // wins a score that a visit can be entered for.
    for (qint16 d = 1; d < visit.darts; ++d) {
        out.append(throwDart(settings, now, Dart::missed()));
        now = out.last().after;
    }
    out.append(lastVisitDart(settings, now, visit.total));
    return out;
}

DartOutcome throwRecord(const MatchSettings& settings, const Match& match, const DartRecord& record)
{
    if (!record.visit)
        return throwDart(settings, match, record.dart);
    const bool last = record.bust || record.legWon || record.win ||
                      record.dartInTurn >= MatchSettings::DartsPerTurn;
    if (!last)
        return throwDart(settings, match, Dart::missed());
    return lastVisitDart(settings, match, record.turnScore);
}
