// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CheckoutHint.h"

#include "Checkout.h"

#include <QCoreApplication>

QString CheckoutHint::lineText() const
{
    if (needs.isEmpty() || finish.isEmpty())
        return needs;
    return QCoreApplication::translate("CheckoutHint", "%1: %2").arg(needs, finish);
}

QString CheckoutHint::spokenText() const
{
    if (needs.isEmpty() || finish.isEmpty())
        return needs;
    return needs + QStringLiteral("; ") + finish;
}

CheckoutHint checkoutHint(const Match& match, FinishRule rule)
{
    if (match.over || match.players.isEmpty())
        return {};
    const MatchPlayer& thrower = match.thrower();
    const int left = thrower.remaining - match.TurnScore;
    const int darts = 3 - match.DartCount();
    CheckoutHint hint;
    hint.needs = QCoreApplication::translate("CheckoutHint", "%1 needs %2")
                     .arg(playerName(match, match.CurrentPlayer))
                     .arg(left);
    if (const std::optional<QList<Dart>> route = suggestCheckout(left, darts, rule))
        hint.finish = checkoutText(*route);
    else if (left > highestCheckout(rule))
        ; // no turn finishes it, which is no news: 501 at the start of a leg
    else if (darts == 1)
        hint.finish = QCoreApplication::translate("CheckoutHint", "no finish with 1 dart");
    else
        hint.finish =
            QCoreApplication::translate("CheckoutHint", "no finish with %1 darts").arg(darts);
    return hint;
}
