// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout.h"

#include <QStringList>

namespace {

QList<Dart> allDarts()
{
    QList<Dart> darts;
    for (qint16 segment = 1; segment <= 25; segment = segment == 20 ? 25 : segment + 1) {
        for (DartButton kind : {DartButton::Triple, DartButton::Double, DartButton::Single}) {
            if (const std::optional<Dart> dart = Dart::hit(kind, segment))
                darts.append(*dart);
        }
    }
    return darts;
}

bool finishes(FinishRule rule, const Dart& dart)
{
    switch (rule) {
    case FinishRule::Double:
        return dart.isDouble();
    case FinishRule::Master:
        return dart.isDouble() || dart.isTriple();
    case FinishRule::Straight:
        break;
    }
    return true;
}

} // namespace

std::optional<QList<Dart>> suggestCheckout(int score, int dartsLeft, FinishRule rule)
{
    static const QList<Dart> darts = allDarts();
    const int lowest = rule == FinishRule::Straight ? 1 : 2;
    // The fewest darts first; within a number of darts, the first route
    // found, with the highest darts tried first.
    for (int count = 1; count <= dartsLeft; ++count) {
        QList<Dart> route;
        const auto search = [&](auto&& self, int left, int depth) -> bool {
            for (const Dart& dart : darts) {
                const int after = left - dart.value();
                if (depth == count - 1) {
                    if (after == 0 && finishes(rule, dart)) {
                        route.append(dart);
                        return true;
                    }
                } else if (after >= lowest) {
                    route.append(dart);
                    if (self(self, after, depth + 1))
                        return true;
                    route.removeLast();
                }
            }
            return false;
        };
        if (search(search, score, 0))
            return route;
    }
    return std::nullopt;
}

QString checkoutText(const QList<Dart>& route)
{
    QStringList codes;
    for (const Dart& dart : route)
        codes << dart.code();
    return codes.join(u' ');
}
