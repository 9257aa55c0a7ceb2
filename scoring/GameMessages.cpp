// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// What the game says when a leg, a set, the match or a turn ends.

#include "Dialogs.h"
#include "Game.h"
#include "X01Variant.h"

#include <algorithm>

namespace {

// "Anna 2, Bob 1": legs won in this set, or sets won.
QString tally(const VariantProgress& match, bool sets)
{
    QStringList parts;
    for (qint16 p = 1; p <= match.names.size(); ++p)
        parts << QStringLiteral("%1 %2")
                     .arg(match.nameOf(p))
                     .arg(sets ? match.sets.at(p - 1) : match.legs.at(p - 1));
    return parts.join(QStringLiteral(", "));
}

} // namespace

bool Game::latestLegInNine() const
{
    if (journal_.isEmpty() || journal_.last().darts.isEmpty())
        return false;
    const QList<DartRecord>& darts = journal_.last().darts;
    const DartRecord& last = darts.last();
    const auto count = std::count_if(darts.cbegin(), darts.cend(), [&](const DartRecord& dart) {
        return dart.player == last.player && dart.set == last.set && dart.leg == last.leg;
    });
    return last.legWon && isNineDartLeg(settings_, static_cast<int>(count));
}

SummaryChoice Game::summary()
{
    const bool before = std::exchange(asking_, true);
    const SummaryChoice choice = dialogs_.showMatchSummary(matchReport(journal_.last()));
    asking_ = before;
    return choice;
}

QString Game::legText(const DartOutcome& outcome) const
{
    const QString nine = latestLegInNine() ? u' ' + tr("A nine-dart leg!") : QString();
    return legText(X01Rules::progress(settings_, outcome.after), outcome.thrower, outcome.setWon) +
           nine;
}

QString Game::legText(const VariantProgress& after, qint16 winner, bool setWon)
{
    const QString name = after.nameOf(winner);
    // A set won starts the legs again from nothing, so only the sets tell.
    if (setWon)
        return tr("%1 wins the set. Sets: %2.").arg(name, tally(after, true));
    QString text = tr("%1 wins the leg. Legs: %2.").arg(name, tally(after, false));
    if (after.withSets)
        text += u' ' + tr("Sets: %1.").arg(tally(after, true));
    return text;
}

QString Game::matchText(const Match& result) const
{
    // The match ends with its winner still to throw.
    const QString nine = latestLegInNine() ? u' ' + tr("A nine-dart leg!") : QString();
    return matchText(X01Rules::progress(settings_, result), result.CurrentPlayer) + nine;
}

QString Game::matchText(const VariantProgress& result, qint16 winner)
{
    const QString name = result.nameOf(winner);
    if (result.withSets)
        return tr("%1 has won the match! Sets: %2. Legs in the last set: %3.")
            .arg(name, tally(result, true), tally(result, false));
    return tr("%1 has won the match! Legs: %2.").arg(name, tally(result, false));
}

QString Game::bustReasonText(BustReason reason)
{
    switch (reason) {
    case BustReason::NotDouble:
        return tr("the last dart must be a double");
    case BustReason::NotDoubleOrTreble:
        return tr("the last dart must be a double or a treble");
    case BustReason::OneLeft:
        return tr("1 cannot be finished");
    case BustReason::TooMany:
        return tr("too many");
    case BustReason::None:
        break;
    }
    return QString();
}

QString Game::bustText(const MatchSettings& settings, const DartOutcome& outcome)
{
    if (isDefaultGame(settings))
        return tr("You must get to 0 exactly, You are BUSTED!");
    //: %1 is the player, %2 why: "the last dart must be a double".
    return tr("%1 busts: %2.")
        .arg(playerName(outcome.after, outcome.thrower), bustReasonText(outcome.bustReason));
}
