// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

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

bool isBull(const Dart& dart)
{
    return dart.segment == 25;
}

// The fewest darts that finish a score, found by trying every dart in
// turn without the program's own search: 0 for none within the darts.
// Without the bull, neither bull counts.
int fewestDarts(int score, int darts, FinishRule rule, bool withBull = true)
{
    static const QList<Dart> all = boardDarts();
    QList<Dart> board = all;
    if (!withBull)
        board.removeIf(isBull);
    const int lowest = rule == FinishRule::Straight ? 1 : 2;
    const auto finishesIn = [&](auto&& self, int left, int n) -> bool {
        for (const Dart& dart : board) {
            const int after = left - dart.value();
            if (after == 0 && allowedLast(rule, dart))
                return true;
            if (n > 1 && after >= lowest && self(self, after, n - 1))
                return true;
        }
        return false;
    };
    for (int n = 1; n <= darts; ++n) {
        if (finishesIn(finishesIn, score, n))
            return n;
    }
    return 0;
}

// The usual three-dart finishes under double out, as darts players' charts
// print them, with the alternatives the charts also give.
constexpr char PublishedRoutes[] = R"(
170 T20 T20 Bull
167 T20 T19 Bull
164 T20 T18 Bull
161 T20 T17 Bull
160 T20 T20 D20
158 T20 T20 D19
157 T20 T19 D20
156 T20 T20 D18
155 T20 T19 D19
154 T20 T18 D20
153 T20 T19 D18
152 T20 T20 D16
151 T20 T17 D20
150 T20 T18 D18 | T20 T20 D15
149 T20 T19 D16
148 T20 T16 D20 | T20 T20 D14
147 T20 T17 D18
146 T20 T18 D16 | T19 T19 D16
145 T20 T15 D20
144 T20 T20 D12
143 T20 T17 D16
142 T20 T14 D20
141 T20 T19 D12
140 T20 T20 D10 | T20 T16 D16
139 T20 T13 D20 | T19 T14 D20
138 T20 T18 D12
137 T20 T19 D10 | T19 T16 D16
136 T20 T20 D8
135 T20 T17 D12
134 T20 T14 D16
133 T20 T19 D8
132 T20 T16 D12
131 T20 T13 D16
130 T20 T20 D5 | T20 T18 D8
129 T19 T16 D12
128 T18 T14 D16
127 T20 T17 D8
126 T19 T19 D6
125 S25 T20 D20
124 T20 T16 D8
123 T19 T16 D9 | T20 T13 D12
122 T18 T20 D4 | T18 T18 D7
121 T20 T11 D14 | T17 T10 D20
120 T20 S20 D20
119 T19 T12 D13
118 T20 S18 D20
117 T20 S17 D20
116 T20 S16 D20
115 T20 S15 D20
114 T20 S14 D20
113 T20 S13 D20
112 T20 T12 D8 | T20 S12 D20
111 T20 S19 D16 | T20 S11 D20
110 T20 Bull | T20 S10 D20
109 T20 S9 D20
108 T20 S16 D16
107 T19 S10 D20 | T19 S18 D16
106 T20 S10 D18 | T20 S6 D20
105 T20 S13 D16
104 T18 S18 D16 | T19 S15 D16 | T20 S12 D16
103 T19 S10 D18 | T20 S3 D20
102 T20 S10 D16
101 T20 S9 D16 | T17 S10 D20
100 T20 D20
99 T19 S10 D16
98 T20 D19
97 T19 D20
96 T20 D18
95 T19 D19
94 T18 D20
93 T19 D18
92 T20 D16
91 T17 D20
90 T20 D15 | T18 D18
89 T19 D16
88 T16 D20
87 T17 D18
86 T18 D16
85 T15 D20
84 T20 D12
83 T17 D16
82 T14 D20 | Bull D16
81 T19 D12 | T15 D18
80 T20 D10 | T16 D16
79 T13 D20 | T19 D11
78 T18 D12
77 T19 D10 | T15 D16
76 T20 D8
75 T17 D12
74 T14 D16
73 T19 D8
72 T16 D12
71 T13 D16
70 T18 D8 | T10 D20
69 T19 D6 | T15 D12
68 T20 D4 | T16 D10
67 T17 D8
66 T10 D18
65 T19 D4 | S25 D20
64 T16 D8
63 T13 D12
62 T10 D16
61 T15 D8
60 S20 D20
59 S19 D20
58 S18 D20
57 S17 D20
56 S16 D20
55 S15 D20
54 S14 D20
53 S13 D20
52 S20 D16 | S12 D20
51 S19 D16 | S11 D20
50 S18 D16 | S10 D20 | Bull
49 S17 D16 | S9 D20
48 S16 D16
47 S15 D16 | S7 D20
46 S6 D20 | S14 D16
45 S13 D16
44 S12 D16 | S4 D20
43 S3 D20 | S11 D16
42 S10 D16 | S2 D20
41 S9 D16 | S1 D20
40 D20
39 S7 D16
38 D19
37 S5 D16
36 D18
35 S3 D16
34 D17
33 S1 D16
32 D16
31 S15 D8
30 D15
29 S13 D8
28 D14
27 S11 D8 | S19 D4
26 D13
25 S9 D8 | S17 D4
24 D12
23 S7 D8
22 D11
21 S5 D8 | S13 D4
20 D10
19 S3 D8 | S11 D4
18 D9
17 S1 D8 | S9 D4
16 D8
15 S7 D4
14 D7
13 S5 D4
12 D6
11 S3 D4
10 D5
9 S1 D4
8 D4
7 S3 D2
6 D3
5 S1 D2
4 D2
3 S1 D1
2 D1
)";

// Where Tolvar's route is none of the charts', and the help says why.
constexpr char OwnRoutes[] = R"(
137 T20 T15 D16
126 T19 T15 D12
125 T18 T13 D16
123 T19 T10 D18
122 T15 T15 D16
121 T20 T15 D8
119 T19 T10 D16
112 T20 S20 D16
110 T20 S18 D16
109 T20 S17 D16
107 T20 S15 D16
106 T20 S14 D16
103 T20 S11 D16
99 T20 S7 D16
65 T11 D16
)";

// "score route | route" lines, by score.
QMap<int, QStringList> routesByScore(const char* text)
{
    QMap<int, QStringList> routes;
    for (const QString& line : QString::fromLatin1(text).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype space = line.indexOf(u' ');
        QStringList alternatives = line.mid(space + 1).split(u'|');
        for (QString& route : alternatives)
            route = route.trimmed();
        routes.insert(line.left(space).toInt(), alternatives);
    }
    return routes;
}

// The scores a help topic notes as differing from the charts:
// <!-- checkout note 110: ... -->.
QList<int> notedScores(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    static const QRegularExpression note(QStringLiteral(R"(<!-- checkout note (\d+):)"));
    QList<int> scores;
    for (auto it = note.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        scores << it.next().captured(1).toInt();
    std::sort(scores.begin(), scores.end());
    return scores;
}

} // namespace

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
    void publishedRoutes_data();
    void publishedRoutes();
    void helpNotesTheOwnRoutes_data();
    void helpNotesTheOwnRoutes();
    void highestCheckout();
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

// A hint exists exactly when a finish does, and it is valid and shortest,
// but for a route that takes a dart more where the shortest all need the
// bull: then it needs no bull.
void TestCheckout::everyScore()
{
    QFETCH(FinishRule, rule);
    QFETCH(int, darts);
    const int lowest = rule == FinishRule::Straight ? 1 : 2;
    for (int score = 1; score <= 180; ++score) {
        const int fewest = fewestDarts(score, darts, rule);
        const std::optional<QList<Dart>> route = suggestCheckout(score, darts, rule);
        QVERIFY2(route.has_value() == (fewest != 0), qPrintable(QString::number(score)));
        if (!route)
            continue;
        const int withoutBull = fewestDarts(score, darts, rule, false);
        if (route->size() != fewest) {
            QVERIFY2(withoutBull > fewest && route->size() == withoutBull &&
                         std::none_of(route->cbegin(), route->cend(), isBull),
                     qPrintable(checkoutText(*route)));
        }
        // A bull in a route means no route within the darts goes without.
        if (std::any_of(route->cbegin(), route->cend(), isBull))
            QVERIFY2(withoutBull == 0, qPrintable(checkoutText(*route)));
        int left = score;
        for (qsizetype i = 0; i < route->size(); ++i) {
            const Dart& dart = route->at(i);
            QVERIFY(!dart.miss);
            left -= dart.value();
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
    const auto row = [](int score, int darts, FinishRule rule, const char* route) {
        QTest::addRow("%d in %d", score, darts)
            << score << darts << rule << QString::fromLatin1(route);
    };
    // The bull where no dart is to spare; with one, a double of the ring.
    row(101, 2, FinishRule::Double, "T17 Bull");
    row(104, 2, FinishRule::Double, "T18 Bull");
    row(107, 2, FinishRule::Double, "T19 Bull");
    row(110, 2, FinishRule::Double, "T20 Bull");
    row(50, 1, FinishRule::Double, "Bull");
    row(50, 2, FinishRule::Double, "S18 D16");
    // Two darts in hand: the chart's routes too.
    row(64, 2, FinishRule::Double, "T16 D8");
    row(62, 2, FinishRule::Double, "T10 D16");
    row(61, 2, FinishRule::Double, "T15 D8");
    row(100, 2, FinishRule::Double, "T20 D20");
    row(32, 1, FinishRule::Double, "D16");
    row(3, 3, FinishRule::Master, "T1");
    // No finish in three under double out.
    for (int score : {169, 168, 166, 165, 163, 162, 159})
        row(score, 3, FinishRule::Double, "");
    // With fewer darts left the same score may have no finish.
    row(100, 1, FinishRule::Double, "");
    row(60, 1, FinishRule::Straight, "T20");
    // Any dart finishes straight out, the wide single first.
    row(20, 3, FinishRule::Straight, "S20");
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

void TestCheckout::publishedRoutes_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QStringList>("published");
    QTest::addColumn<QString>("own");
    const QMap<int, QStringList> published = routesByScore(PublishedRoutes);
    const QMap<int, QStringList> own = routesByScore(OwnRoutes);
    for (int score = 170; score >= 2; --score) {
        if (!published.contains(score))
            continue;
        QTest::addRow("%d", score) << score << published.value(score) << own.value(score).value(0);
    }
}

// Three darts in hand, double out: the chart's route, or where Tolvar goes
// its own way, that route and none of the chart's.
void TestCheckout::publishedRoutes()
{
    QFETCH(int, score);
    QFETCH(QStringList, published);
    QFETCH(QString, own);
    const std::optional<QList<Dart>> route = suggestCheckout(score, 3, FinishRule::Double);
    QVERIFY(route);
    const QString text = checkoutText(*route);
    if (own.isEmpty()) {
        QVERIFY2(published.contains(text), qPrintable(text));
    } else {
        QCOMPARE(text, own);
        QVERIFY(!published.contains(text));
    }
}

void TestCheckout::helpNotesTheOwnRoutes_data()
{
    QTest::addColumn<QString>("topic");
    for (const char* language : {"", "de/", "nl/"})
        QTest::newRow(*language ? language : "en")
            << QStringLiteral(TOLVAR_HELP_SOURCE_DIR "/%1checkouts.html.in")
                   .arg(QString::fromLatin1(language));
}

// Each route of Tolvar's own is explained in the help, in every language,
// and no other.
void TestCheckout::helpNotesTheOwnRoutes()
{
    QFETCH(QString, topic);
    const QList<int> own = routesByScore(OwnRoutes).keys();
    QCOMPARE(notedScores(topic), own);
}

void TestCheckout::highestCheckout()
{
    QCOMPARE(::highestCheckout(FinishRule::Double), 170);
    QCOMPARE(::highestCheckout(FinishRule::Master), 180);
    QCOMPARE(::highestCheckout(FinishRule::Straight), 180);
}

// Creates no application object, as nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(TestCheckout)
#include "tst_checkout.moc"
