// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout.h"

#include "Match.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr int maxDarts = 3; // a turn
constexpr int maxScore = 180;

// How often a double's number halves before it turns odd: a miss inside
// D16 leaves D8, then D4, D2 and D1; a miss inside D15 leaves an odd score.
int halvings(int number)
{
    int count = 0;
    while (number % 2 == 0) {
        number /= 2;
        ++count;
    }
    return count;
}

// A route of one to three darts.
struct Route
{
    std::array<Dart, maxDarts> darts;
    int count = 0;
};

using MinDarts = std::array<int, maxScore + 1>; // 0 where no finish

// What a route costs, lower being better; only routes of the fewest darts
// are compared. A bull costs more than anything else, so it is chosen only
// where nothing else finishes as fast. A set-up treble costs more the lower
// its number, and much more when its single would leave no finish in the
// darts after it (121: T20 T11 D14, as S11 leaves the bull). The finishing
// double costs more the fewer times it halves (D16 halves into D8, D4, D2;
// D15 into nothing) and the lower it is; the weights let a big treble with
// a fair double beat a small treble with the best one (77: T19 D10 over
// T15 D16).
int routeCost(const Route& route, int dartsLeft, FinishRule rule, const MinDarts& minDarts)
{
    int cost = 0;
    int left = 0;
    for (int i = 0; i < route.count; ++i)
        left += route.darts[i].value();
    for (int i = 0; i < route.count; ++i) {
        const Dart& dart = route.darts[i];
        if (dart.segment == 25)
            cost += 1000;
        const bool last = i == route.count - 1;
        if (!last) {
            switch (dart.kind) {
            case DartButton::Triple: {
                cost += 12 * (20 - dart.segment);
                // The usual miss lands in the single of the same number:
                // it should still leave a finish with the darts after it.
                const int dropped = left - dart.segment;
                const int after = dartsLeft - i - 1;
                if (dropped < 0 || dropped > maxScore || minDarts[dropped] == 0 ||
                    minDarts[dropped] > after)
                    cost += 100;
                break;
            }
            case DartButton::Single:
                cost += 12; // a single needs no aim at its number
                break;
            case DartButton::Double:
                cost += 300; // a thin target whose miss may leave the board
                break;
            }
        } else if (rule == FinishRule::Straight) {
            // Any dart finishes; the single is the widest target.
            cost += dart.kind == DartButton::Single ? 0 : 4;
        } else if (dart.isDouble()) {
            const int h = halvings(dart.segment);
            cost += (h == 0 ? 100 : 8 * (4 - std::min(h, 4))) + 3 * (20 - dart.segment);
        } else {
            cost += 100 + 3 * (20 - dart.segment); // a treble under master out
        }
        left -= dart.value();
    }
    return cost;
}

// The best route for every score up to 180, for one rule and darts left.
struct Table
{
    std::array<std::optional<QList<Dart>>, maxScore + 1> routes;
};

Table buildTable(FinishRule rule, int dartsLeft)
{
    // Highest numbers first: of two routes that score the same, the one
    // found first stands, so a route starts with its biggest treble.
    const QList<Dart>& darts = everyDart();
    const int lowest = lowestFinish(rule);

    // The fewest darts that finish each score, for the single-drop check.
    MinDarts minDarts{};
    for (int count = 1; count <= maxDarts; ++count) {
        for (int score = 1; score <= maxScore; ++score) {
            if (minDarts[score] != 0)
                continue;
            for (const Dart& dart : darts) {
                const int after = score - dart.value();
                const bool done =
                    count == 1 ? after == 0 && finishesUnder(rule, dart)
                               : after >= lowest && minDarts[after] != 0 && minDarts[after] < count;
                if (done) {
                    minDarts[score] = count;
                    break;
                }
            }
        }
    }

    Table table;
    std::array<int, maxScore + 1> bestCost{};
    std::array<int, maxScore + 1> bestCount{};
    Route route;
    // Shorter routes first, so a longer one never displaces them; a set-up
    // dart must leave a score that can still be finished.
    for (int count = 1; count <= dartsLeft; ++count) {
        const std::function<void(int, int)> walk = [&](int depth, int total) {
            for (const Dart& dart : darts) {
                route.darts[depth] = dart;
                route.count = depth + 1;
                const int sum = total + dart.value();
                if (sum > maxScore)
                    continue;
                if (depth + 1 < count) {
                    walk(depth + 1, sum);
                    continue;
                }
                if (!finishesUnder(rule, dart) || (bestCount[sum] != 0 && bestCount[sum] < count))
                    continue;
                // Each set-up dart must leave at least the lowest score.
                bool valid = true;
                int left = sum;
                for (int i = 0; i + 1 < count; ++i) {
                    left -= route.darts[i].value();
                    valid = valid && left >= lowest;
                }
                if (!valid)
                    continue;
                const int cost = routeCost(route, dartsLeft, rule, minDarts);
                if (bestCount[sum] == 0 || cost < bestCost[sum]) {
                    bestCount[sum] = count;
                    bestCost[sum] = cost;
                    table.routes[sum] =
                        QList<Dart>(route.darts.begin(), route.darts.begin() + count);
                }
            }
        };
        walk(0, 0);
    }
    return table;
}

// Each table is built on the first hint it is asked for, never at start-up;
// C++ makes a function-local static safe across threads.
template <FinishRule rule, int dartsLeft> std::optional<QList<Dart>> cached(int score)
{
    static const Table table = buildTable(rule, dartsLeft);
    return table.routes[score];
}

} // namespace

std::optional<QList<Dart>> suggestCheckout(int score, int dartsLeft, FinishRule rule)
{
    if (score < 1 || score > maxScore || dartsLeft < 1)
        return std::nullopt;
    dartsLeft = std::min(dartsLeft, maxDarts);
    switch (rule) {
    case FinishRule::Double:
        return dartsLeft == 1   ? cached<FinishRule::Double, 1>(score)
               : dartsLeft == 2 ? cached<FinishRule::Double, 2>(score)
                                : cached<FinishRule::Double, 3>(score);
    case FinishRule::Master:
        return dartsLeft == 1   ? cached<FinishRule::Master, 1>(score)
               : dartsLeft == 2 ? cached<FinishRule::Master, 2>(score)
                                : cached<FinishRule::Master, 3>(score);
    case FinishRule::Straight:
        break;
    }
    return dartsLeft == 1   ? cached<FinishRule::Straight, 1>(score)
           : dartsLeft == 2 ? cached<FinishRule::Straight, 2>(score)
                            : cached<FinishRule::Straight, 3>(score);
}

QString checkoutText(const QList<Dart>& route)
{
    QStringList codes;
    for (const Dart& dart : route)
        codes << dart.code();
    return codes.join(u' ');
}
