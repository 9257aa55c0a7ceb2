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

// A route of one to three darts.
struct Route
{
    std::array<Dart, maxDarts> darts;
    int count = 0;
};

using MinDarts = std::array<int, maxScore + 1>; // 0 where no finish

// The doubles darts players go for, the favourite first: D20 and, all but
// as good, D16 (which halves into D8, D4, D2 after a miss inside it), then
// D8, D18, D12, D10 and the rest, the even before the odd, D1 last of the
// ring. The bull is costed apart.
int doubleCost(int number)
{
    static constexpr std::array<int, 20> preferred{20, 16, 8,  18, 12, 10, 4, 14, 6, 2,
                                                   19, 17, 15, 13, 11, 9,  7, 5,  3, 1};
    const auto at = std::find(preferred.begin(), preferred.end(), number);
    const int rank = static_cast<int>(at - preferred.begin());
    return rank == 0 ? 0 : rank == 1 ? 2 : 10 * rank;
}

// The trebles players set up with: the big ones around the top of the board,
// then T10 (on the right, as reliable as T13), T11 and, well behind, T12
// and the small ones.
int trebleCost(int number)
{
    static constexpr std::array<int, 21> cost{
        0,                                  //
        140,                                // T1
        130, 125, 120, 115, 110, 105,       // T2-T7
        100, 90,                            // T8, T9
        32,  36,  60,                       // T10-T12
        28,  24,  20,  16,  12,  8,   4, 0, // T13-T20
    };
    return cost[number];
}

// What a route costs, lower being better. A dart more than the score needs
// costs more than any choice of target, and the bull, hard to hit and with
// no double to fall back on, costs more than a dart more: with a dart to
// spare a route ends on a double of the ring rather than the bull (101: T20
// S9 D16 or the like, not T17 Bull). A set-up treble costs as players
// favour it, and more when a miss into its single leaves no finish in the
// darts after it; a set-up single costs a little, less for the big numbers
// at the top; the finishing double costs by the players' favourites.
int routeCost(const Route& route, int dartsLeft, FinishRule rule, const MinDarts& minDarts)
{
    constexpr int bull = 1000;
    constexpr int extraDart = 300;
    int left = 0;
    for (int i = 0; i < route.count; ++i)
        left += route.darts[i].value();
    int cost = extraDart * (route.count - minDarts[left]);
    for (int i = 0; i < route.count; ++i) {
        const Dart& dart = route.darts[i];
        if (dart.segment == 25)
            cost += bull;
        const bool last = i == route.count - 1;
        if (!last) {
            switch (dart.kind) {
            case DartButton::Triple: {
                cost += trebleCost(dart.segment);
                // The usual miss lands in the single of the same number:
                // with two darts after it, that should still leave a finish.
                // With one, it seldom can, and the bull it may leave is no
                // help.
                const int dropped = left - dart.segment;
                const int after = dartsLeft - i - 1;
                if (after >= 2 && (dropped < 0 || dropped > maxScore || minDarts[dropped] == 0 ||
                                   minDarts[dropped] > after))
                    cost += 100;
                break;
            }
            case DartButton::Single:
                cost += dart.segment == 25 ? 0 : (20 - dart.segment) / 2;
                // The treble is thrown first, while a miss can still be
                // made good.
                if (route.darts[i + 1].isTriple())
                    cost += 200;
                break;
            case DartButton::Double:
                cost += 300; // a thin target whose miss may leave the board
                break;
            }
        } else if (rule == FinishRule::Straight) {
            // Any dart finishes; the single is the widest target.
            cost += dart.kind == DartButton::Single ? 0 : 4;
        } else if (dart.isDouble()) {
            cost += dart.segment == 25 ? 0 : doubleCost(dart.segment);
        } else {
            cost += 100 + trebleCost(dart.segment); // a treble under master out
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
    // Shorter routes first, so a longer one displaces them only by costing
    // less; a set-up dart must leave a score that can still be finished.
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
                if (!finishesUnder(rule, dart))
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

int highestCheckout(FinishRule rule)
{
    for (int score = maxScore; score > 0; --score) {
        if (suggestCheckout(score, maxDarts, rule))
            return score;
    }
    return 0;
}

QString checkoutText(const QList<Dart>& route)
{
    QStringList codes;
    for (const Dart& dart : route)
        codes << dart.code();
    return codes.join(u' ');
}
