// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout.h"

#include <QTest>

namespace {

// Builds the oracle's board by offering Dart::hit() each of the 21 segments as a single, a double
// and a treble. The combinations hit() refuses come back empty and are dropped, so the list needs
// no exceptions of its own.
QList<Dart> boardDarts()
{
    QList<Dart> darts;
    for (qint16 segment :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25}) {
        for (DartButton kind : {DartButton::Single, DartButton::Double, DartButton::Triple}) {
            if (const std::optional<Dart> dart = Dart::hit(kind, segment))
                darts.append(*dart);
        }
    }
    return darts;
}

// Straight out accepts whatever dart comes last. A double closes under all three rules, a treble
// only under Master or Straight: T1 may finish 3 under Master but not under Double.
bool allowedLast(FinishRule rule, const Dart& dart)
{
    return rule == FinishRule::Straight || dart.isDouble() ||
           (rule == FinishRule::Master && dart.isTriple());
}

// The fewest darts that finish a score, found by trying every dart in
// turn without the program's own search: 0 for none within the darts.
int fewestDarts(int score, int darts, FinishRule rule)
{
    // Static, so the board is built on the first call and shared by the many calls everyScore()
    // makes.
    static const QList<Dart> board = boardDarts();
    // The smallest double is worth 2, so a remainder of 1 is dead unless singles may finish.
    const int lowest = rule == FinishRule::Straight ? 1 : 2;
    // A lambda cannot name itself, so it receives itself as its first argument in order to
    // recurse.
    const auto finishesIn = [&](auto&& self, int left, int n) -> bool {
        for (const Dart& dart : board) {
            const int after = left - dart.value();
            // A dart that reaches 0 but may not be last falls through to the next test. There 0 is
            // below lowest, so the search does not go on from it.
            if (after == 0 && allowedLast(rule, dart))
                return true;
            if (n > 1 && after >= lowest && self(self, after, n - 1))
                return true;
        }
        return false;
    };
    // Trying one dart, then two, then three makes the first success the minimum. For 100 under
    // Double, no single dart finishes, while T20 D20 does, so the result is 2.
    for (int n = 1; n <= darts; ++n) {
        if (finishesIn(finishesIn, score, n))
            return n;
    }
    return 0;
}

} // namespace

// The first pair of tests holds suggestCheckout() against the brute-force count for scores up to
// 180, the second covers scores outside that range, and the third pins the exact routes preferred
// among equally short ones.
class TestCheckout : public QObject
{
    Q_OBJECT

private slots:
    void everyScore_data();
    void everyScore();
    void noFinishAboveATurn_data();
    void noFinishAboveATurn();
    void conventionalRoutes_data();
    void conventionalRoutes();
};

void TestCheckout::everyScore_data()
{
    QTest::addColumn<FinishRule>("rule");
    QTest::addColumn<int>("darts");
    const std::pair<const char*, FinishRule> rules[] = {{"straight", FinishRule::Straight},
                                                        {"double", FinishRule::Double},
                                                        {"master", FinishRule::Master}};
    // Three rules with one to three darts left give nine rows.
    for (const auto& [name, rule] : rules) {
        for (int darts = 1; darts <= 3; ++darts)
            QTest::addRow("%s out, %d darts", name, darts) << rule << darts;
    }
}

// A hint exists exactly when a finish does, and it is valid and shortest.
void TestCheckout::everyScore()
{
    QFETCH(FinishRule, rule);
    QFETCH(int, darts);
    const int lowest = rule == FinishRule::Straight ? 1 : 2;
    // 180 is three times T20, the most that three darts can score.
    for (int score = 1; score <= 180; ++score) {
        const int fewest = fewestDarts(score, darts, rule);
        const std::optional<QList<Dart>> route = suggestCheckout(score, darts, rule);
        // One row covers 180 scores, so the message names the score that failed.
        QVERIFY2(route.has_value() == (fewest != 0), qPrintable(QString::number(score)));
        if (!route)
            continue;
        QCOMPARE(route->size(), fewest);
        int left = score;
        for (qsizetype i = 0; i < route->size(); ++i) {
            const Dart& dart = route->at(i);
            QVERIFY(!dart.miss);
            left -= dart.value();
            // A remainder between darts must still be finishable. The last dart is left out here
            // because it has to reach exactly 0, which is checked after the loop.
            if (i + 1 < route->size())
                QVERIFY2(left >= lowest, qPrintable(checkoutText(*route)));
        }
        QCOMPARE(left, 0);
        QVERIFY2(allowedLast(rule, route->last()), qPrintable(checkoutText(*route)));
    }
}

void TestCheckout::noFinishAboveATurn_data()
{
    // Shares the nine rows, so the test below must fetch the same two columns, rule and darts.
    everyScore_data();
}

void TestCheckout::noFinishAboveATurn()
{
    QFETCH(FinishRule, rule);
    QFETCH(int, darts);
    for (int score = 181; score <= 9999; ++score)
        QVERIFY2(!suggestCheckout(score, darts, rule), qPrintable(QString::number(score)));
    // Zero and negative scores have nothing left to finish and must yield no route either.
    for (int score : {0, -1, -60})
        QVERIFY(!suggestCheckout(score, darts, rule));
}

void TestCheckout::conventionalRoutes_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("darts");
    QTest::addColumn<FinishRule>("rule");
    QTest::addColumn<QString>("route");
    // The row's tag is built from score and darts, not from the rule, so a score repeated with the
    // same number of darts under another rule would share a tag.
    const auto row = [](int score, int darts, FinishRule rule, const char* route) {
        QTest::addRow("%d in %d", score, darts)
            << score << darts << rule << QString::fromLatin1(route);
    };
    // The bull only where nothing else finishes in three.
    row(170, 3, FinishRule::Double, "T20 T20 Bull");
    // 60 + 57 + 50 = 167, the bull counting as a double.
    row(167, 3, FinishRule::Double, "T20 T19 Bull");
    row(164, 3, FinishRule::Double, "T20 T18 Bull");
    row(161, 3, FinishRule::Double, "T20 T17 Bull");
    row(160, 3, FinishRule::Double, "T20 T20 D20");
    row(141, 3, FinishRule::Double, "T20 T19 D12");
    // S11 after T20 leaves the bull.
    row(121, 3, FinishRule::Double, "T20 T11 D14");
    row(100, 3, FinishRule::Double, "T20 D20");
    row(81, 3, FinishRule::Double, "T19 D12");
    // T19 dropping into S19 leaves 58, S18 D20; a big treble over D16.
    row(77, 3, FinishRule::Double, "T19 D10");
    row(50, 3, FinishRule::Double, "Bull");
    row(40, 3, FinishRule::Double, "D20");
    row(36, 3, FinishRule::Double, "D18");
    row(32, 3, FinishRule::Double, "D16");
    row(2, 3, FinishRule::Double, "D1");
    // T1 takes 3 in one dart under Master. Under Double the same score would need two, S1 D1.
    row(3, 3, FinishRule::Master, "T1");
    // No finish in three under double out.
    for (int score : {169, 168, 166, 165, 163, 162, 159})
        row(score, 3, FinishRule::Double, "");
    // With fewer darts left the same score may have no finish.
    row(100, 1, FinishRule::Double, "");
    row(60, 1, FinishRule::Straight, "T20");
    // Any dart finishes straight out, the wide single first.
    row(20, 3, FinishRule::Straight, "S20");
    // T2 would also finish 6 in one dart under Master, so this row fixes the preference for the
    // double.
    row(6, 3, FinishRule::Master, "D3");
}

void TestCheckout::conventionalRoutes()
{
    QFETCH(int, score);
    QFETCH(int, darts);
    QFETCH(FinishRule, rule);
    QFETCH(QString, route);
    const std::optional<QList<Dart>> suggested = suggestCheckout(score, darts, rule);
    // No suggestion turns into a null QString, and QString compares null and empty as equal.
    QCOMPARE(suggested ? checkoutText(*suggested) : QString(), route);
}

// Creates no application object, as nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(TestCheckout)
#include "tst_checkout.moc"
