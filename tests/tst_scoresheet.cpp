// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketRecords.h"
#include "GameByHand.h"
#include "GameOnFakeBoard.h"
#include "ModelChanges.h"
#include "Scoresheet.h"
#include "ScoresheetModel.h"
#include "SheetText.h"
#include "StatisticsModel.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A game played through the real rules on a fake board, every question
// answered Yes (so a win starts the next game), its players renamed Ann and
// Bob.
struct Played : GameOnFakeBoard
{
    QStringList names{QStringLiteral("Ann"), QStringLiteral("Bob")};

    Played()
    {
        rename(1, names[0]);
        rename(2, names[1]);
    }
    // As the Player menu does it; names keeps what the labels show.
    void rename(qint16 player, const QString& name)
    {
        dialogs.names.enqueue(name);
        game.renamePlayer(player);
        names[player - 1] = name;
    }

    // Darts as S20, D25, T1 or M; U undoes, R redoes, N is a confirmed New
    // Game, "1=Cat" renames player 1.
    void step(const QString& token)
    {
        if (token.contains(u'='))
            return rename(qint16(token.left(1).toInt()), token.mid(2));
        switch (token.at(0).unicode()) {
        case 'S':
        case 'D':
        case 'T':
        case 'M':
            return throwDart(token);
        case 'U':
            return game.undo();
        case 'R':
            return game.redo();
        case 'N':
            return game.newGame();
        }
        qFatal("unknown step %s", qPrintable(token));
    }
    static QStringList steps(const QString& script)
    {
        return script.split(u' ', Qt::SkipEmptyParts);
    }
    void play(const QString& script)
    {
        for (const QString& token : steps(script))
            step(token);
    }
};

// A Cricket match of two legs to win, counted by hand. Leg 1: Anna closes
// 20 and scores 40 + 20 more (7 marks, 80); Bob closes 19 and scores 19 (4,
// 19); Anna closes 19, 18 and 17 (9, and 19 is dead); Bob closes 20, whose
// second treble then counts nothing, and marks the bull twice (5); Anna
// closes 16 and 15 and marks the bull twice (8); Bob misses; Anna's single
// bull closes her last and wins the leg, 80 to 19. Leg 2, Bob first: Bob
// closes 20 and scores 60 (6), Anna marks 20 once (1).
const QString kCricketMatch =
    QStringLiteral("T20 T20 S20  T19 S19 M  T19 T18 T17  T20 T20 D25  T16 T15 D25  M M M  S25 "
                   " T20 T20 M  S20 M M");
const VariantValues kTwoLegs{{QStringLiteral("legsToWin"), 2}};

// Figures in short: darts, marks, MPR, the 5- to 9-mark turns, darts to
// close and points, as the figures' table shows them.
QString figuresRow(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.index(row, c).data().toString();
    return cells.join(u' ');
}

// Every row of a model as "cell|cell|...".
QStringList rowTexts(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// The header and every cell, as a reader of the file should get them back.
QList<QStringList> expectedCells(const QAbstractItemModel& model)
{
    QList<QStringList> rows;
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c)
        header << model.headerData(c, Qt::Horizontal).toString();
    rows << header;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        rows << cells;
    }
    return rows;
}

// Python's csv module reading the file as a spreadsheet would.
QList<QStringList> readWithPython(const QString& path, const QString& dialect)
{
    const char* script = R"(
import csv, json, sys
delimiter = ',' if sys.argv[2] == 'csv' else '\t'
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    print(json.dumps(list(csv.reader(f, delimiter=delimiter))))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path, dialect});
    if (!python.waitForFinished() || python.exitCode() != 0)
        qWarning("python: %s", python.readAllStandardError().constData());
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(MatchSettings)
Q_DECLARE_METATYPE(FinishRule)

class TestScoresheet : public QObject
{
    Q_OBJECT

private slots:
    // Figures and rows of hand-counted games, played through the real rules.
    void statistics_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("ann"); // darts, points, best, 100-139, 140-179, 180
        QTest::addColumn<QString>("annAverage");
        QTest::addColumn<QList<int>>("bob");
        QTest::addColumn<QString>("bobAverage");
        QTest::addColumn<QStringList>("rows");

        // A 180 is in its own band and no other.
        QTest::newRow("a 180") << "T20 T20 T20  S1 S1 S1" << QList<int>{3, 180, 180, 0, 0, 1}
                               << "180.00" << QList<int>{3, 3, 3, 0, 0, 0} << "3.00"
                               << QStringList{"1|1|Ann|T20 T20 T20|180|121",
                                              "1|1|Bob|S1 S1 S1|3|298"};
        // The busting dart counts as thrown; the turn scores nothing and
        // leaves the score where it was. Bob's turn is still being thrown.
        QTest::newRow("a bust on the third dart")
            << "T20 T20 T20  S20 S20 S20  T20 T20 D1  M" << QList<int>{6, 180, 180, 0, 0, 1}
            << "90.00" << QList<int>{4, 60, 60, 0, 0, 0} << "45.00"
            << QStringList{"1|1|Ann|T20 T20 T20|180|121", "1|1|Bob|S20 S20 S20|60|241",
                           "1|2|Ann|T20 T20 D1|BUST|121", "1|2|Bob|Miss|0|"};
        QTest::newRow("a bust on the first dart")
            << "T20 T20 T20  M M M  T20 T20 M  M M M  D1" << QList<int>{7, 300, 180, 1, 0, 1}
            << "128.57" << QList<int>{6, 0, 0, 0, 0, 0} << "0.00"
            << QStringList{"1|1|Ann|T20 T20 T20|180|121", "1|1|Bob|Miss Miss Miss|0|301",
                           "1|2|Ann|T20 T20 Miss|120|1", "1|2|Bob|Miss Miss Miss|0|301",
                           "1|3|Ann|D1|BUST|1"};
        const QStringList wonOnFirstDart{"1|1|Ann|T20 T20 T20|180|121",
                                         "1|1|Bob|Miss Miss Miss|0|301",
                                         "1|2|Ann|T20 T20 Miss|120|1",
                                         "1|2|Bob|Miss Miss Miss|0|301",
                                         "1|3|Ann|S1|1|0",
                                         "1|Won|Ann|in 7 darts||"};
        QTest::newRow("a win on the first dart of a turn")
            << "T20 T20 T20  M M M  T20 T20 M  M M M  S1" << QList<int>{7, 301, 180, 1, 0, 1}
            << "129.00" << QList<int>{6, 0, 0, 0, 0, 0} << "0.00" << wonOnFirstDart;
        // A busting third dart and a busting first dart, both taken back:
        // the sheet is that of the game as it stands.
        QTest::newRow("a game won after Undo")
            << "T20 T20 T20  M M M  T20 T20 T20 U M  M M M  D1 U S1"
            << QList<int>{7, 301, 180, 1, 0, 1} << "129.00" << QList<int>{6, 0, 0, 0, 0, 0}
            << "0.00" << wonOnFirstDart;
        // 100 and 140 count, 99 does not; 140 is in the higher band only.
        QTest::newRow("turns of 99, 100 and 140")
            << "T20 S20 S20  T19 T14 M  T20 T20 S20  M" << QList<int>{6, 240, 140, 1, 1, 0}
            << "120.00" << QList<int>{4, 99, 99, 0, 0, 0} << "74.25"
            << QStringList{"1|1|Ann|T20 S20 S20|100|201", "1|1|Bob|T19 T14 Miss|99|202",
                           "1|2|Ann|T20 T20 S20|140|61", "1|2|Bob|Miss|0|"};
        // 139 and 177 (179 cannot be thrown) are the bands' tops; a bust
        // after them is a finished turn of 0.
        QTest::newRow("the tops of the bands")
            << "T20 T20 S19  T20 T20 T19  T20 T20 S20  T20 S20 S20  T20"
            << QList<int>{7, 279, 140, 1, 1, 0} << "119.57" << QList<int>{6, 277, 177, 1, 1, 0}
            << "138.50"
            << QStringList{"1|1|Ann|T20 T20 S19|139|162", "1|1|Bob|T20 T20 T19|177|124",
                           "1|2|Ann|T20 T20 S20|140|22", "1|2|Bob|T20 S20 S20|100|24",
                           "1|3|Ann|T20|BUST|22"};
        // Two darts of a turn are not yet a turn: no best turn, no band.
        QTest::newRow("a turn in progress")
            << "S1 S1 S1  M M M  T20 T20" << QList<int>{5, 123, 3, 0, 0, 0} << "73.80"
            << QList<int>{3, 0, 0, 0, 0, 0} << "0.00"
            << QStringList{"1|1|Ann|S1 S1 S1|3|298", "1|1|Bob|Miss Miss Miss|0|301",
                           "1|2|Ann|T20 T20|120|"};
        QTest::newRow("no darts yet") << "" << QList<int>{0, 0, 0, 0, 0, 0} << "0.00"
                                      << QList<int>{0, 0, 0, 0, 0, 0} << "0.00" << QStringList{};
    }
    void statistics()
    {
        QFETCH(QString, script);
        QFETCH(QList<int>, ann);
        QFETCH(QString, annAverage);
        QFETCH(QList<int>, bob);
        QFETCH(QString, bobAverage);
        QFETCH(QStringList, rows);

        Played played;
        played.play(script);
        const GameRecord& first = played.game.journal().constFirst();
        const auto figures = [&](qint16 player) {
            const PlayerStatistics s = playerStatistics(first, player);
            return QList<int>{s.darts,         s.points,        s.bestTurn,
                              s.turns100to139, s.turns140to179, s.turns180};
        };
        QCOMPARE(figures(1), ann);
        QCOMPARE(figures(2), bob);
        QCOMPARE(QString::number(playerStatistics(first, 1).average(), 'f', 2), annAverage);
        QCOMPARE(QString::number(playerStatistics(first, 2).average(), 'f', 2), bobAverage);

        DartJournal firstOnly{first};
        ScoresheetModel model;
        model.setJournal(firstOnly, played.names);
        QCOMPARE(rowTexts(model), rows);
    }

    // Whether one dart the finish rule allows scores exactly this much.
    void finishableInOneDart_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<FinishRule>("rule");
        QTest::addColumn<bool>("finishable");
        const struct
        {
            const char* name;
            FinishRule rule;
            QList<int> yes;
            QList<int> no;
        } rules[] = {
            {"straight",
             FinishRule::Straight,
             {1, 20, 21, 22, 25, 39, 40, 50, 51, 57, 60},
             {0, -2, 23, 41, 43, 52, 59, 61}},
            {"double", FinishRule::Double, {2, 4, 38, 40, 50}, {0, 1, 3, 25, 41, 42, 60}},
            {"master",
             FinishRule::Master,
             {2, 3, 9, 40, 42, 50, 51, 57, 60},
             {0, 1, 5, 25, 41, 59}},
        };
        for (const auto& rule : rules) {
            for (int score : rule.yes)
                QTest::addRow("%s out, %d", rule.name, score) << score << rule.rule << true;
            for (int score : rule.no)
                QTest::addRow("%s out, %d", rule.name, score) << score << rule.rule << false;
        }
    }
    void finishableInOneDart()
    {
        QFETCH(int, score);
        QFETCH(FinishRule, rule);
        QFETCH(bool, finishable);
        QCOMPARE(::finishableInOneDart(score, rule), finishable);
    }

    // Which darts thrown on a one-dart finish were at a double, and which
    // set one up.
    void countsAtDouble_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("dart");
        QTest::addColumn<FinishRule>("rule");
        QTest::addColumn<bool>("atDouble");
        const auto row = [](int left, const char* dart, FinishRule rule, bool atDouble) {
            QTest::addRow("%d, %s, %s", left, dart,
                          rule == FinishRule::Double   ? "double out"
                          : rule == FinishRule::Master ? "master out"
                                                       : "straight out")
                << left << QString::fromLatin1(dart) << rule << atDouble;
        };
        const FinishRule dbl = FinishRule::Double;
        // Set-ups: a single leaving another one-dart finish.
        row(50, "S18", dbl, false); // leaves D16
        row(50, "S10", dbl, false); // leaves D20
        row(40, "S8", dbl, false);  // leaves D16
        row(32, "S16", dbl, false); // leaves D8
        row(40, "S20", dbl, false); // leaves D10
        // At the double: the finish itself, a miss, a single leaving no
        // one-dart finish, a double or treble whatever it leaves, a bust.
        row(50, "Bull", dbl, true);
        row(50, "Miss", dbl, true);
        row(50, "S25", dbl, true); // 25 is no finish under double out
        row(50, "S19", dbl, true); // leaves 31
        row(32, "D16", dbl, true);
        row(32, "D8", dbl, true);
        row(40, "T4", dbl, true);
        row(2, "S1", dbl, true);   // leaves 1: bust
        row(40, "T20", dbl, true); // bust
        row(16, "S16", dbl, true); // zero on a single: bust
        // Not on a finish at all.
        row(41, "S1", dbl, false);
        row(60, "Miss", dbl, false);
        // Master out: a treble is a finish too.
        row(50, "S20", FinishRule::Master, false); // leaves D15 or T10
        row(50, "S19", FinishRule::Master, true);  // leaves 31
        row(60, "T20", FinishRule::Master, true);
        // Straight out: any dart finishes 1 to 20, so most singles set up.
        row(20, "S10", FinishRule::Straight, false);
        row(20, "S20", FinishRule::Straight, true); // the finish
        row(30, "S5", FinishRule::Straight, false); // leaves 25
        row(44, "S1", FinishRule::Straight, false); // leaves 43: no finish, but 44 is none either
    }
    void countsAtDouble()
    {
        QFETCH(int, left);
        QFETCH(QString, dart);
        QFETCH(FinishRule, rule);
        DartRecord record;
        record.dart = *Dart::fromCode(dart);
        record.points = record.dart.value();
        QTEST(::countsAtDouble(left, record, rule), "atDouble");
    }

    // A match's figures for each leg and for the whole, on hand-counted legs.
    void matchStatistics_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<qint16>("player");
        QTest::addColumn<qint16>("set"); // with the leg, 0 for the whole match
        QTest::addColumn<qint16>("leg");
        // darts|points|average|first 9|darts at a double|checkout %|best out|best leg|
        // best turn|100-139|140-179|180
        QTest::addColumn<QString>("figures");

        // 101, double out, first to two legs; Ann throws first in leg 1,
        // Bob in leg 2. A dart at 40 or 20 is at a double, one at 44 or 41
        // is not.
        MatchSettings legs;
        legs.startScore = 101;
        legs.finishRule = FinishRule::Double;
        legs.legsToWin = 2;
        const QString twoLegs = "T20 S1 M | S20 S20 S20 | M M M | S1 S1 S1 | S5 M M | M M M | "
                                "S3 D16 | T20 T20 M | T19 S20 D1 | T20 S1 M | D11";
        // Ann's fourth turn of leg 1 is past the first nine darts.
        QTest::newRow("Ann, leg 1") << legs << twoLegs << qint16(1) << qint16(1) << qint16(1)
                                    << "11|101|27.55|22.00|6|16.67|35|11|61|0|0|0";
        QTest::newRow("Ann, leg 2") << legs << twoLegs << qint16(1) << qint16(1) << qint16(2)
                                    << "4|101|75.75|75.75|2|50.00|22|4|79|0|0|0";
        QTest::newRow("Ann, the match") << legs << twoLegs << qint16(1) << qint16(0) << qint16(0)
                                        << "15|202|40.40|38.54|8|25.00|35|4|79|0|0|0";
        // Bob's bust on his second dart of leg 2 counts two darts, no points.
        QTest::newRow("Bob, leg 2") << legs << twoLegs << qint16(2) << qint16(1) << qint16(2)
                                    << "5|61|36.60|36.60|1|0.00|0|0|61|0|0|0";
        QTest::newRow("Bob, the match") << legs << twoLegs << qint16(2) << qint16(0) << qint16(0)
                                        << "14|124|26.57|26.57|5|0.00|0|0|61|0|0|0";

        // 50, master out, first to two sets of one leg: Ann throws first in
        // sets 1 and 3, Bob in set 2. 50 is a Double Bullseye away, so a
        // dart at it is at a double, unless it is a single that leaves
        // another finish (S17 for T11, S20 for D15 or T10, S10 for D20);
        // leaving 1 busts.
        MatchSettings sets;
        sets.startScore = 50;
        sets.finishRule = FinishRule::Master;
        sets.setsToWin = 2;
        const QString threeSets = "T20 | S20 S10 T5 | S17 T11 | D25 | S10 S20 S19 | S20 S10 D10";
        QTest::newRow("Ann, set 1") << sets << threeSets << qint16(1) << qint16(1) << qint16(1)
                                    << "3|50|50.00|50.00|2|50.00|50|3|50|0|0|0";
        QTest::newRow("Ann, set 3, bust on 1") << sets << threeSets << qint16(1) << qint16(3)
                                               << qint16(1) << "3|0|0.00|0.00|1|0.00|0|0|0|0|0|0";
        QTest::newRow("Bob, set 2, in one dart")
            << sets << threeSets << qint16(2) << qint16(2) << qint16(1)
            << "1|50|150.00|150.00|1|100.00|50|1|50|0|0|0";
        QTest::newRow("Ann, the match") << sets << threeSets << qint16(1) << qint16(0) << qint16(0)
                                        << "6|50|25.00|25.00|3|33.33|50|3|50|0|0|0";
        QTest::newRow("Bob, the match") << sets << threeSets << qint16(2) << qint16(0) << qint16(0)
                                        << "7|145|62.14|62.14|3|66.67|50|1|50|0|0|0";

        // The program's own game: under straight out only the darts at 1
        // are at a finish, 61 is not; a 180 is in its own band.
        const QString game = "T20 T20 T20 | M M M | T20 T20 M | M M M | S1";
        QTest::newRow("one leg, straight out")
            << MatchSettings() << game << qint16(1) << qint16(0) << qint16(0)
            << "7|301|129.00|129.00|2|50.00|1|7|180|1|0|1";
    }
    void matchStatistics()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, turns);
        QFETCH(qint16, player);
        QFETCH(qint16, set);
        QFETCH(qint16, leg);
        QFETCH(QString, figures);

        const GameRecord match = gameByHand({"Ann", "Bob"}, turns, settings);
        const QList<SheetTurn> all = sheetTurns(match);
        const PlayerStatistics s =
            playerStatistics(set == 0 ? all : legTurns(all, set, leg), player);
        const auto fixed = [](double value) { return QString::number(value, 'f', 2); };
        const QStringList shown{QString::number(s.darts),
                                QString::number(s.points),
                                fixed(s.average()),
                                fixed(s.first9Average()),
                                QString::number(s.dartsAtDouble),
                                fixed(s.checkoutPercentage()),
                                QString::number(s.highestCheckout),
                                QString::number(s.bestLeg),
                                QString::number(s.bestTurn),
                                QString::number(s.turns100to139),
                                QString::number(s.turns140to179),
                                QString::number(s.turns180)};
        QCOMPARE(shown.join(u'|'), figures);
    }

    // A match of more than one leg: a heading before each leg, its turns
    // numbered within it, its winner after it, and each row's set and leg
    // for a spreadsheet.
    void matchRows_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QStringList>("rows");

        MatchSettings legs;
        legs.startScore = 101;
        legs.finishRule = FinishRule::Double;
        legs.legsToWin = 2;
        QTest::newRow("legs") << legs
                              << "T20 S1 M | S20 S20 S20 | M M M | S1 S1 S1 | S5 M M | M M M | "
                                 "S3 D16 | T20 T20 M | T19 S20 D1 | T20 S1 M | D11"
                              << QStringList{"1||Leg 1||||1|1",
                                             "1|1|Ann|T20 S1 Miss|61|40|1|1",
                                             "1|1|Bob|S20 S20 S20|60|41|1|1",
                                             "1|2|Ann|Miss Miss Miss|0|40|1|1",
                                             "1|2|Bob|S1 S1 S1|3|38|1|1",
                                             "1|3|Ann|S5 Miss Miss|5|35|1|1",
                                             "1|3|Bob|Miss Miss Miss|0|38|1|1",
                                             "1|4|Ann|S3 D16|35|0|1|1",
                                             "1|Won|Ann|in 11 darts|||1|1",
                                             "1||Leg 2||||1|2",
                                             "1|1|Bob|T20 T20|BUST|101|1|2",
                                             "1|1|Ann|T19 S20 D1|79|22|1|2",
                                             "1|2|Bob|T20 S1 Miss|61|40|1|2",
                                             "1|2|Ann|D11|22|0|1|2",
                                             "1|Won|Ann|in 4 darts|||1|2"};
        MatchSettings sets;
        sets.startScore = 50;
        sets.finishRule = FinishRule::Master;
        sets.setsToWin = 2;
        QTest::newRow("sets")
            << sets << "T20 | S20 S10 T5 | S17 T11 | D25 | S10 S20 S19 | S20 S10 D10"
            << QStringList{"1||Set 1, Leg 1||||1|1",       "1|1|Ann|T20|BUST|50|1|1",
                           "1|1|Bob|S20 S10 T5|45|5|1|1",  "1|2|Ann|S17 T11|50|0|1|1",
                           "1|Won|Ann|in 3 darts|||1|1",   "1||Set 2, Leg 1||||2|1",
                           "1|1|Bob|Bull|50|0|2|1",        "1|Won|Bob|in 1 dart|||2|1",
                           "1||Set 3, Leg 1||||3|1",       "1|1|Ann|S10 S20 S19|BUST|50|3|1",
                           "1|1|Bob|S20 S10 D10|50|0|3|1", "1|Won|Bob|in 3 darts|||3|1"};
        // A leg in play has its heading, and no winner yet.
        QTest::newRow("a leg in play")
            << legs << "S1 M M | D25 M M | S1 S1"
            << QStringList{"1||Leg 1||||1|1", "1|1|Ann|S1 Miss Miss|1|100|1|1",
                           "1|1|Bob|Bull Miss Miss|50|51|1|1", "1|2|Ann|S1 S1|2||1|1"};
    }
    void matchRows()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, turns);
        QFETCH(QStringList, rows);
        const QStringList names{"Ann", "Bob"};
        const DartJournal journal{gameByHand(names, turns, settings)};
        ScoresheetModel model;
        model.setJournal(journal, names);
        QCOMPARE(rowTexts(model), rows);
        // The CSV is the sheet's text, the headings in quotes for their comma.
        QByteArray csv("\xEF\xBB\xBFGame,Turn,Player,Darts,Score,Remaining,Set,Leg\r\n");
        for (const QString& row : rows) {
            QStringList cells = row.split(u'|');
            for (QString& cell : cells)
                cell = cell.contains(u',') ? u'"' + cell + u'"' : cell;
            csv += cells.join(u',').toUtf8() + "\r\n";
        }
        QCOMPARE(SheetText::csv(model), csv);
        QVERIFY(model.isLegHeadingRow(0) && !model.isLegHeadingRow(1));
        QCOMPARE(model.isWinRow(int(rows.size()) - 1), rows.last().contains(QStringLiteral("Won")));

        // The figures of a match have the match's columns too.
        StatisticsModel statistics;
        statistics.setGame(model.turnsOfGame(0), model.namesOfGame(0), true);
        QCOMPARE(statistics.columnCount(), int(StatisticsModel::ColumnCount));
        QCOMPARE(statistics.headerData(StatisticsModel::CheckoutColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Checkout %"));
    }

    // The set and leg columns come with a match of many legs and go when it
    // is taken back, the views told; the one-leg game before reads as it
    // did, then in set 1, leg 1.
    void legColumnsComeAndGo()
    {
        const QStringList names{"Ann", "Bob"};
        const GameRecord game = gameByHand(names, "T20 T20 T20 | M M M | T20 T20 M | M M M | S1");
        MatchSettings legs;
        legs.legsToWin = 2;
        const DartJournal withMatch{game, gameByHand(names, "S5", legs)};
        ScoresheetModel model;
        model.setJournal({game}, names);
        const QStringList oneLeg = rowTexts(model);
        QCOMPARE(model.columnCount(), int(ScoresheetModel::SetColumn));

        QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
        model.setJournal(withMatch, names);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(model.columnCount(), int(ScoresheetModel::ColumnCount));
        QCOMPARE(rowTexts(model).first(), QStringLiteral("1|1|Ann|T20 T20 T20|180|121|1|1"));
        QCOMPARE(rowTexts(model).mid(6), (QStringList{"2||Leg 1||||1|1", "2|1|Ann|S5|5||1|1"}));
        ScoresheetModel fresh;
        fresh.setJournal(withMatch, names);
        QCOMPARE(rowTexts(model), rowTexts(fresh));

        model.setJournal({game}, names);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(rowTexts(model), oneLeg);
    }

    // A match of legs earlier in the run keeps the set and leg columns while
    // one-leg games follow it and are played, taken back and played again.
    void legColumnsStayForAnEarlierMatch()
    {
        Played played;
        MatchSettings legs;
        legs.startScore = 40;
        legs.legsToWin = 2;
        played.game.newMatch(legs);
        // Ann wins both legs; another game of legs begins, left for one leg.
        played.play("D20  M M M  D20");
        played.game.newMatch(MatchSettings());
        ScoresheetModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
        model.setJournal(played.game.journal(), played.names);
        for (const QString& token :
             Played::steps("S1 S2 S3  S4 N  S5  U U U  R R  U U U U U U  R R R")) {
            played.step(token);
            model.setJournal(played.game.journal(), played.names);
            QCOMPARE(model.columnCount(), int(ScoresheetModel::ColumnCount));
            ScoresheetModel fresh;
            fresh.setJournal(played.game.journal(), played.names);
            QCOMPARE(rowTexts(model), rowTexts(fresh));
        }
        QCOMPARE(removed.count(), 0);
    }

    // Games one after the other: a won game, one left by New Game with a turn
    // half thrown, and the one in play.
    void gamesOneAfterAnother()
    {
        Played played;
        played.play("T20 T20 T20  M M M  T20 T20 M  M M M  S1  S5 N  S7");
        ScoresheetModel model;
        model.setJournal(played.game.journal(), played.names);
        const QStringList rows = rowTexts(model);
        QCOMPARE(rows.mid(5), (QStringList{"1|Won|Ann|in 7 darts||", "2|1|Ann|S5|5|",
                                           "2|Abandoned||||", "3|1|Ann|S7|7|"}));
        QCOMPARE(model.gameOfRow(5), 0);
        QCOMPARE(model.gameOfRow(6), 1);
        QCOMPARE(model.gameOfRow(7), 1);
        QCOMPARE(model.gameOfRow(8), 2);
        QVERIFY(model.isWinRow(5) && !model.isWinRow(4) && !model.isWinRow(7));
        // A screen reader hears the darts by their buttons' names, and the
        // winner row as it reads.
        const auto spoken = [&](int row, int column) {
            return model.index(row, column).data(Qt::AccessibleTextRole).toString();
        };
        QCOMPARE(spoken(0, ScoresheetModel::DartsColumn),
                 QStringLiteral("Triple 20, Triple 20, Triple 20"));
        QCOMPARE(spoken(5, ScoresheetModel::TurnColumn), QStringLiteral("Won"));
        QCOMPARE(spoken(5, ScoresheetModel::PlayerColumn), QStringLiteral("Ann"));
        QCOMPARE(spoken(5, ScoresheetModel::DartsColumn), QStringLiteral("in 7 darts"));
        QCOMPARE(spoken(7, ScoresheetModel::TurnColumn), QStringLiteral("Abandoned"));
    }

    // Each game goes by the names it was played under, the game in play by
    // those on the board; players of one name go by their numbers too.
    void names_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("rows");
        const QString win = "T20 T20 T20  M M M  T20 T11 D14"; // Ann's, in 6 darts
        const QStringList won{"1|1|Ann|T20 T20 T20|180|121", "1|1|Bob|Miss Miss Miss|0|301",
                              "1|2|Ann|T20 T11 D14|121|0", "1|Won|Ann|in 6 darts||"};

        QTest::newRow("renamed in play") << "S20 T5 1=Cat" << QStringList{"1|1|Cat|S20 T5|35|"};
        QTest::newRow("renamed after a win")
            << win + " 1=Cat S5" << won + QStringList{"2|1|Cat|S5|5|"};
        QTest::newRow("renamed after New Game")
            << "S5 N 2=Dan S1 S1 S1 S7"
            << QStringList{"1|1|Ann|S5|5|", "1|Abandoned||||", "2|1|Ann|S1 S1 S1|3|298",
                           "2|1|Dan|S7|7|"};
        QTest::newRow("one name twice")
            << "2=Ann S5 S5 S5 S1"
            << QStringList{"1|1|Ann (1)|S5 S5 S5|15|286", "1|1|Ann (2)|S1|1|"};
        QTest::newRow("one name twice, then two")
            << "1=Sam 2=Sam " + win + " 2=Bob S1"
            << QStringList{"1|1|Sam (1)|T20 T20 T20|180|121", "1|1|Sam (2)|Miss Miss Miss|0|301",
                           "1|2|Sam (1)|T20 T11 D14|121|0", "1|Won|Sam (1)|in 6 darts||",
                           "2|1|Sam|S1|1|"};
        // Undo takes the won game up again, under the names of now.
        QTest::newRow("renamed, then Undo of the win")
            << win + " 1=Cat U"
            << QStringList{"1|1|Cat|T20 T20 T20|180|121", "1|1|Bob|Miss Miss Miss|0|301",
                           "1|2|Cat|T20 T11|93|"};
        QTest::newRow("Undo of the win, renamed, Redo")
            << win + " U 1=Cat R"
            << QStringList{"1|1|Cat|T20 T20 T20|180|121", "1|1|Bob|Miss Miss Miss|0|301",
                           "1|2|Cat|T20 T11 D14|121|0", "1|Won|Cat|in 6 darts||"};
    }
    void names()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, rows);
        Played played;
        played.play(script);
        ScoresheetModel model;
        model.setJournal(played.game.journal(), played.names);
        QCOMPARE(rowTexts(model), rows);
        // The CSV is the sheet's text.
        const QString csv = QString::fromUtf8(SheetText::csv(model));
        for (const QString& row : rows)
            QVERIFY2(csv.contains(QString(row).replace(u'|', u',')), qPrintable(row));
    }

    // Games of more than two players, written as their records: each
    // player's turns are numbered on their own, and each has a row of
    // figures under their name. The CSV is the sheet's text, a line a row.
    void morePlayers_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("figures"); // heading|darts|points|average|best|bands

        const QStringList three{"Ann", "Bob", "Cat"};
        QTest::newRow("three players, a round each and a dart more")
            << three << "T20 T20 T20 | S1 S1 S1 | D25 M M | S5"
            << QStringList{"1|1|Ann|T20 T20 T20|180|121", "1|1|Bob|S1 S1 S1|3|298",
                           "1|1|Cat|Bull Miss Miss|50|251", "1|2|Ann|S5|5|"}
            << QStringList{"Ann|4|185|138.75|180|0|0|1", "Bob|3|3|3.00|3|0|0|0",
                           "Cat|3|50|50.00|50|0|0|0"};
        // Player 3's bust scores nothing; their win closes the game.
        QTest::newRow("player 3 busts, then wins")
            << three
            << "T20 T20 T20 | M M M | T20 T20 T20 | T20 T20 M | T20 T20 S20 | T20 T20 D1 | "
               "M M M | S1 S1 S1 | T20 T20 S1"
            << QStringList{"1|1|Ann|T20 T20 T20|180|121", "1|1|Bob|Miss Miss Miss|0|301",
                           "1|1|Cat|T20 T20 T20|180|121", "1|2|Ann|T20 T20 Miss|120|1",
                           "1|2|Bob|T20 T20 S20|140|161", "1|2|Cat|T20 T20 D1|BUST|121",
                           "1|3|Ann|Miss Miss Miss|0|1",  "1|3|Bob|S1 S1 S1|3|158",
                           "1|3|Cat|T20 T20 S1|121|0",    "1|Won|Cat|in 9 darts||"}
            << QStringList{"Ann|9|300|100.00|180|1|0|1", "Bob|9|143|47.67|140|0|1|0",
                           "Cat|9|301|100.33|180|1|0|1"};
        QTest::newRow("three players, two of one name")
            << QStringList{"Ann", "Bob", "Ann"} << "S1 S1 S1 | S2 S2 S2 | S3 S3 S3"
            << QStringList{"1|1|Ann (1)|S1 S1 S1|3|298", "1|1|Bob|S2 S2 S2|6|295",
                           "1|1|Ann (3)|S3 S3 S3|9|292"}
            << QStringList{"Ann (1)|3|3|3.00|3|0|0|0", "Bob|3|6|6.00|6|0|0|0",
                           "Ann (3)|3|9|9.00|9|0|0|0"};
        QTest::newRow("eight players")
            << QStringList{"Ann", "Bob", "Cat", "Dan", "Eve", "Fay", "Gus", "Hal"}
            << "S1 S1 S1 | S2 S2 S2 | S3 S3 S3 | S4 S4 S4 | S5 S5 S5 | S6 S6 S6 | S7 S7 S7 | "
               "S8 S8 S8 | T20"
            << QStringList{"1|1|Ann|S1 S1 S1|3|298",  "1|1|Bob|S2 S2 S2|6|295",
                           "1|1|Cat|S3 S3 S3|9|292",  "1|1|Dan|S4 S4 S4|12|289",
                           "1|1|Eve|S5 S5 S5|15|286", "1|1|Fay|S6 S6 S6|18|283",
                           "1|1|Gus|S7 S7 S7|21|280", "1|1|Hal|S8 S8 S8|24|277",
                           "1|2|Ann|T20|60|"}
            << QStringList{"Ann|4|63|47.25|3|0|0|0",  "Bob|3|6|6.00|6|0|0|0",
                           "Cat|3|9|9.00|9|0|0|0",    "Dan|3|12|12.00|12|0|0|0",
                           "Eve|3|15|15.00|15|0|0|0", "Fay|3|18|18.00|18|0|0|0",
                           "Gus|3|21|21.00|21|0|0|0", "Hal|3|24|24.00|24|0|0|0"};
    }
    void morePlayers()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, turns);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, figures);

        const DartJournal journal{gameByHand(names, turns)};
        ScoresheetModel model;
        model.setJournal(journal, names);
        QCOMPARE(rowTexts(model), rows);
        QCOMPARE(SheetText::csv(model),
                 QByteArray("\xEF\xBB\xBFGame,Turn,Player,Darts,Score,Remaining\r\n") +
                     QStringList(rows)
                         .replaceInStrings(QStringLiteral("|"), QStringLiteral(","))
                         .join(QStringLiteral("\r\n"))
                         .toUtf8() +
                     QByteArray("\r\n"));

        StatisticsModel statistics;
        statistics.setGame(model.turnsOfGame(0), model.namesOfGame(0));
        QStringList shown;
        for (int r = 0; r < statistics.rowCount(); ++r) {
            QStringList cells{statistics.headerData(r, Qt::Vertical).toString()};
            for (int c = 0; c < statistics.columnCount(); ++c)
                cells << statistics.index(r, c).data().toString();
            shown << cells.join(u'|');
        }
        QCOMPARE(shown, figures);
    }

    // Each game has the players it was played by: the figures go from a game
    // of three to one of two and back, telling the views of every row that
    // went, came or changed, and read as a fresh model's would.
    void playersOfEachGame()
    {
        GameRecord left =
            gameByHand({"Ann", "Bob", "Cat"}, "T20 T20 T20 | S1 S1 S1 | S20 S20 S20 | T20 T20");
        left.end = GameRecord::End::Abandoned;
        const DartJournal journal{left, gameByHand({"Dan", "Eve"}, "S5 S5 S5 | S1")};
        ScoresheetModel model;
        model.setJournal(journal, {"Dan", "Eve"});
        QCOMPARE(rowTexts(model),
                 (QStringList{"1|1|Ann|T20 T20 T20|180|121", "1|1|Bob|S1 S1 S1|3|298",
                              "1|1|Cat|S20 S20 S20|60|241", "1|2|Ann|T20 T20|120|",
                              "1|Abandoned||||", "2|1|Dan|S5 S5 S5|15|286", "2|1|Eve|S1|1|"}));
        QCOMPARE(model.namesOfGame(0), (QStringList{"Ann", "Bob", "Cat"}));
        QCOMPARE(model.namesOfGame(1), (QStringList{"Dan", "Eve"}));

        StatisticsModel statistics;
        for (int game : {0, 1, 0}) {
            const ModelChanges changes(statistics);
            statistics.setGame(model.turnsOfGame(game), model.namesOfGame(game));
            QVERIFY2(changes.unsignalled().isEmpty(),
                     qPrintable(changes.unsignalled().join(u"; ")));
            QCOMPARE(changes.resets(), 0);
            StatisticsModel fresh;
            fresh.setGame(model.turnsOfGame(game), model.namesOfGame(game));
            QCOMPARE(rowTexts(statistics), rowTexts(fresh));
            for (int r = 0; r < fresh.rowCount(); ++r)
                QCOMPARE(statistics.headerData(r, Qt::Vertical), fresh.headerData(r, Qt::Vertical));
        }
        QCOMPARE(statistics.headerData(2, Qt::Vertical).toString(), QStringLiteral("Cat"));
        QCOMPARE(rowTexts(statistics).value(2), QStringLiteral("3|60|60.00|60|0|0|0"));
    }

    // Fed the journal after every step, the model changes rows in place,
    // tells its views of every cell that changed, and ends up as a fresh
    // model would be, so views keep their place and show what is there.
    void followsEveryStep()
    {
        Played played;
        ScoresheetModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setJournal(played.game.journal(), played.names);
        const QString script = "T20 S5 M  T19 U U S1 R  T20 T20 T20  M M M  T20 T20 M  U U U "
                               "R R R  M M M  S1  S20 N  U  R  D20  1=Cat  S3 2=Cat  S4 1=Ann "
                               "U U U U U U U  R R  N  U";
        for (const QString& token : Played::steps(script)) {
            const ModelChanges changes(model);
            played.step(token);
            model.setJournal(played.game.journal(), played.names);
            QVERIFY2(changes.unsignalled().isEmpty(),
                     qPrintable(token + QStringLiteral(": ") + changes.unsignalled().join(u"; ")));
            ScoresheetModel fresh;
            fresh.setJournal(played.game.journal(), played.names);
            QCOMPARE(rowTexts(model), rowTexts(fresh));
        }
        QCOMPARE(resets.count(), 0);
    }

    // Fed only now and then, as a closed window is when shown again, the
    // model still finds every game that changed in between, an earlier one
    // taken up again by Undo and left again by Redo too.
    void catchesUp_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("between");
        const QString win = "T20 T20 T20  M M M  T20 T11 D14";
        QTest::newRow("games played") << "S1" << win + " S5 " + win + " S7 N";
        QTest::newRow("back into the won game and on again") << win + " S5"
                                                             << "U U 1=Cat R R 1=Ann";
        // The game between is played again just as it was, and only the
        // first differs, in its name.
        QTest::newRow("back two games, renamed there, and on again")
            << win + " " + win + " S5"
            << "U U U U U U U U U U U  1=Cat R 1=Ann  R R R R R R R R R R";
        QTest::newRow("back past a New Game, another dart") << "S1 S2 N S3 S4 N S5"
                                                            << "U U U U M M";
        QTest::newRow("back to the start") << win + " S5 N S6"
                                           << "U U U U U U U U U U U U U";
    }
    void catchesUp()
    {
        QFETCH(QString, before);
        QFETCH(QString, between);
        Played played;
        played.play(before);
        ScoresheetModel model;
        model.setJournal(played.game.journal(), played.names);
        played.play(between);
        const ModelChanges changes(model);
        model.setJournal(played.game.journal(), played.names);
        QVERIFY2(changes.unsignalled().isEmpty(), qPrintable(changes.unsignalled().join(u"; ")));
        ScoresheetModel fresh;
        fresh.setJournal(played.game.journal(), played.names);
        QCOMPARE(rowTexts(model), rowTexts(fresh));
    }

    void guardFormula_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("equals") << "=HYPERLINK(\"x\")"
                                << "'=HYPERLINK(\"x\")";
        QTest::newRow("plus") << "+1"
                              << "'+1";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1"
                             << "'\t=1";
        QTest::newRow("carriage return") << "\r=1"
                                         << "'\r=1";
        // Spreadsheets skip blanks and line breaks in front of a formula.
        QTest::newRow("spaces, equals") << " =1"
                                        << "' =1";
        QTest::newRow("spaces, plus") << "   +SUM(1,2)"
                                      << "'   +SUM(1,2)";
        QTest::newRow("line break, minus") << "\n-1"
                                           << "'\n-1";
        QTest::newRow("line breaks, at") << "\n\r\n@SUM(A1)"
                                         << "'\n\r\n@SUM(A1)";
        QTest::newRow("space, tab, equals") << " \t=1"
                                            << "' \t=1";
        QTest::newRow("space, carriage return, plus") << " \r+1"
                                                      << "' \r+1";
        QTest::newRow("spaces, name") << "  Ann"
                                      << "  Ann";
        QTest::newRow("line break, name") << "\nAnn=1"
                                          << "\nAnn=1";
        QTest::newRow("spaces only") << "   "
                                     << "   ";
        // So that one leading apostrophe can always be taken off again.
        QTest::newRow("apostrophe") << "'=1"
                                    << "''=1";
        QTest::newRow("plain name") << "Ann"
                                    << "Ann";
        QTest::newRow("sign inside") << "Ann=Bob-1"
                                     << "Ann=Bob-1";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("number") << "121"
                                << "121";
    }
    void guardFormula()
    {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        QCOMPARE(SheetText::guardFormula(cell), written);
    }

    // A cell as the CSV and the tab-separated text write it: guarded, then
    // quoted if it holds the separator, a quote or a line break of any kind.
    void fieldQuoting_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("tsv");
        QTest::newRow("lone carriage return") << "Ann\rBob"
                                              << "\"Ann\rBob\""
                                              << "\"Ann\rBob\"";
        QTest::newRow("line feed") << "Ann\nBob"
                                   << "\"Ann\nBob\""
                                   << "\"Ann\nBob\"";
        QTest::newRow("comma") << "Smith, John"
                               << "\"Smith, John\""
                               << "Smith, John";
        QTest::newRow("tab") << "Ann\tBob"
                             << "Ann\tBob"
                             << "\"Ann\tBob\"";
        QTest::newRow("quotes") << "Say \"hi\""
                                << "\"Say \"\"hi\"\"\""
                                << "\"Say \"\"hi\"\"\"";
        QTest::newRow("formula after a line break") << "\n=1"
                                                    << "\"'\n=1\""
                                                    << "\"'\n=1\"";
        QTest::newRow("formula after spaces") << "  -1"
                                              << "'  -1"
                                              << "'  -1";
    }
    void fieldQuoting()
    {
        QFETCH(QString, cell);
        QFETCH(QString, csv);
        QFETCH(QString, tsv);
        QStandardItemModel model(1, 1);
        model.setHorizontalHeaderLabels({QStringLiteral("Player")});
        model.setItem(0, 0, new QStandardItem(cell));
        QCOMPARE(SheetText::csv(model),
                 QByteArray("\xEF\xBB\xBFPlayer\r\n") + csv.toUtf8() + QByteArray("\r\n"));
        QCOMPARE(SheetText::tabSeparated(model), QStringLiteral("Player\n") + tsv + u'\n');
    }

    // Hostile names written out, read back by a real CSV reader, and found
    // unchanged; no cell starts as a formula.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::newRow("file, CSV") << "csv";
        QTest::newRow("clipboard, tab-separated") << "tsv";
    }
    void roundTrip()
    {
        QFETCH(QString, dialect);
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
            QSKIP("needs /usr/bin/python3 for its csv module");

        const QStringList hostile{
            "=cmd|' /C calc'!A0", "+SUM(1,2)",  "-1",         "@SUM(A1:A9)",
            "Smith, John",        "Say \"hi\"", "two\nlines", "carriage\r\nreturn",
            "tab\there",          "'quoted'",   "Zoë ✓ 🎯",    "\t=tabbed",
            "  spaces  ",         "\"",         " =1+1",      "\n@SUM(A1)",
            "lone\rreturn",       "\r\n-1",
        };
        QTemporaryDir dir;
        for (qsizetype i = 0; i + 1 < hostile.size(); i += 2) {
            Played played;
            played.rename(1, hostile[i]);
            played.rename(2, hostile[i + 1]);
            played.play("T20 S5 M  D25 S25 M  T20");
            ScoresheetModel model;
            model.setJournal(played.game.journal(), played.names);

            const QString path = dir.filePath(QStringLiteral("sheet%1.%2").arg(i).arg(dialect));
            if (dialect == QLatin1String("csv")) {
                QCOMPARE(SheetText::saveCsv(model, path), QString());
            } else {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(SheetText::tabSeparated(model).toUtf8());
            }
            QList<QStringList> back = readWithPython(path, dialect);
            for (QStringList& row : back) {
                for (QString& cell : row) {
                    QVERIFY2(!QStringLiteral("=+-@").contains(cell.left(1)) || cell.isEmpty(),
                             qPrintable(cell));
                    if (cell.startsWith(u'\''))
                        cell.remove(0, 1);
                }
            }
            QCOMPARE(back, expectedCells(model));
        }
    }

    // UTF-8 with its mark, one header row, CRLF after every record.
    void csvBytes()
    {
        Played played;
        played.names[0] = QStringLiteral("Zoë");
        played.play("T20 S5 M");
        ScoresheetModel model;
        model.setJournal(played.game.journal(), played.names);
        const QByteArray csv = SheetText::csv(model);
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBFGame,Turn,Player,Darts,Score,Remaining\r\n"
                                 "1,1,Zo\xC3\xAB,T20 S5 Miss,65,236\r\n"));
    }

    // A failed save names the path and why, leaves no part of the new file
    // and keeps the old one as it was.
    void saveErrors_data()
    {
        QTest::addColumn<QString>("failure");
        // The system's words for the cause; 0 where they are not checked.
        QTest::addColumn<int>("cause");
        QTest::newRow("missing folder") << "missing folder" << 0;
        QTest::newRow("read-only folder") << "read-only folder" << 0;
        QTest::newRow("file-size limit") << "file-size limit" << EFBIG;
        QTest::newRow("full disk") << "full disk" << ENOSPC;
    }
    void saveErrors()
    {
        QFETCH(QString, failure);
        QFETCH(int, cause);
        if (failure == QLatin1String("read-only folder") && geteuid() == 0)
            return rerunAsNobody(QStringLiteral("saveErrors:read-only folder"));
        const bool fullDisk = failure == QLatin1String("full disk");
        const QString smallDisk = qEnvironmentVariable("TOLVAR_SMALL_DISK");
        if (fullDisk && smallDisk.isEmpty())
            return rerunOnSmallDisk(QStringLiteral("saveErrors:full disk"));

        Played played;
        played.play("T20 T20 T20  S1 S1 S1  T20 S20 S5");
        // Long enough that the disk fills up part way through the sheet.
        if (fullDisk)
            played.play(QStringLiteral("M M M  ").repeated(200));
        ScoresheetModel model;
        model.setJournal(played.game.journal(), played.names);

        QTemporaryDir temporaryDir;
        QVERIFY(temporaryDir.isValid());
        const QDir dir(fullDisk ? smallDisk : temporaryDir.path());
        const QByteArray old = "the sheet saved before\r\n";
        QString path = dir.filePath(QStringLiteral("sheet.csv"));
        QStringList left{QStringLiteral("sheet.csv")};
        if (failure == QLatin1String("missing folder")) {
            path = dir.filePath(QStringLiteral("no such folder/sheet.csv"));
            left = {};
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }

        QString error;
        if (failure == QLatin1String("read-only folder")) {
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            error = SheetText::saveCsv(model, path);
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else if (fullDisk) {
            // The disk filled, then a page made free again: the save gets
            // under way and runs out of room part way, as a disk filling up
            // while it saves does.
            QFile filler(dir.filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray page(4096, 'x');
            while (filler.write(page) == page.size()) {
            }
            QVERIFY(filler.resize(filler.size() - page.size()));
            filler.close();
            left << QStringLiteral("filler");
            error = SheetText::saveCsv(model, path);
        } else if (failure == QLatin1String("file-size limit")) {
            // Writes past a few bytes fail, for root too.
            rlimit saved{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit tiny = saved;
            tiny.rlim_cur = 16;
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
            error = SheetText::saveCsv(model, path);
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        } else {
            error = SheetText::saveCsv(model, path);
        }

        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        if (cause != 0)
            QVERIFY2(error.endsWith(QString::fromLocal8Bit(std::strerror(cause))),
                     qPrintable(error));
        left.sort();
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), left);
        if (!left.isEmpty())
            QCOMPARE(readFile(path), old);
    }

private:
    // A full disk made for real: the case runs again on a small disk of its
    // own, a tmpfs in a private mount namespace (root's own, or a user
    // namespace's for anyone else), which goes away with it.
    void rerunOnSmallDisk(const QString& testCase)
    {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("without unshare to make a small disk of its own");
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        QStringList args;
        if (geteuid() != 0)
            args << QStringLiteral("--user") << QStringLiteral("--map-root-user");
        args << QStringLiteral("--mount") << QStringLiteral("--") << QStringLiteral("/bin/sh")
             << QStringLiteral("-c")
             << QStringLiteral(
                    "mount -t tmpfs -o size=64k tolvar-test \"$1\" && shift && exec \"$@\"")
             << QStringLiteral("sh") << mountPoint.path() << QCoreApplication::applicationFilePath()
             << testCase;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLVAR_SMALL_DISK"), mountPoint.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(unshare, args);
        QVERIFY(child.waitForFinished());
        const QByteArray output = child.readAll();
        // No test output at all: the namespace or the mount was refused.
        if (!output.contains("TestScoresheet::"))
            QSKIP(qPrintable(QStringLiteral("cannot mount a small disk here: ") +
                             QString::fromLocal8Bit(output).trimmed()));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains("PASS   : TestScoresheet::saveErrors(full disk)"),
                 output.constData());
    }

    // Permissions do not stop root: this case runs again as nobody.
    void rerunAsNobody(const QString& testCase)
    {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("running as root, and without setpriv to run as nobody");
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                              QStringLiteral("--clear-groups"), QStringLiteral("--"),
                              QCoreApplication::applicationFilePath(), testCase});
        QVERIFY(child.waitForFinished());
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains("PASS   : TestScoresheet::saveErrors(read-only folder)"),
                 output.constData());
    }

private slots:
    // A Cricket game's sheet: each turn's darts, the marks it counted and
    // its points, by hand; its headings, and its CSV with the file's words.
    void cricketSheet()
    {
        const QStringList names{"Anna", "Bob"};
        ScoresheetModel model;
        model.setJournal({cricketRecord(kCricketMatch, kTwoLegs, names)}, names);
        QStringList headings;
        for (int c = 0; c < model.columnCount(); ++c)
            headings << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings,
                 (QStringList{"Game", "Turn", "Player", "Darts", "Marks", "Points", "Set", "Leg"}));
        QCOMPARE(model.columnOf(ScoresheetModel::MarksColumn), 4);
        QCOMPARE(model.columnOf(ScoresheetModel::ScoreColumn), -1);
        const QStringList rows{"1||Leg 1||||1|1",
                               "1|1|Anna|T20 T20 S20|7|80|1|1",
                               "1|1|Bob|T19 S19 Miss|4|19|1|1",
                               "1|2|Anna|T19 T18 T17|9|0|1|1",
                               "1|2|Bob|T20 T20 Bull|5|0|1|1",
                               "1|3|Anna|T16 T15 Bull|8|0|1|1",
                               "1|3|Bob|Miss Miss Miss|0|0|1|1",
                               "1|4|Anna|S25|1|0|1|1",
                               "1|Won|Anna|in 10 darts|||1|1",
                               "1||Leg 2||||1|2",
                               "1|1|Bob|T20 T20 Miss|6|60|1|2",
                               "1|1|Anna|S20 Miss Miss|1|0|1|2"};
        QCOMPARE(rowTexts(model), rows);

        QByteArray csv = "\xEF\xBB\xBFGame,Turn,Player,Darts,Marks,Points,Set,Leg\r\n";
        for (const QString& row : rows)
            csv += row.split(u'|').join(u',').toUtf8() + "\r\n";
        QCOMPARE(SheetText::csv(model), csv);
        QCOMPARE(SheetText::tabSeparated(model).section(u'\n', 2, 2),
                 QStringLiteral("1\t1\tAnna\tT20 T20 S20\t7\t80\t1\t1"));
    }

    // Each player's figures of each leg and of the match, by hand: MPR is
    // counted marks per three darts, marks on a dead number not counted.
    void cricketFigures_data()
    {
        QTest::addColumn<int>("leg"); // 0 for the match
        QTest::addColumn<QStringList>("figures");
        // Darts, marks, MPR, 5M 6M 7M 8M 9M, to close, points.
        QTest::newRow("leg 1") << 1
                               << QStringList{"10 25 7.50 0 0 1 1 1 10 80",
                                              "9 9 3.00 1 0 0 0 0 - 19"};
        QTest::newRow("leg 2") << 2
                               << QStringList{"3 1 1.00 0 0 0 0 0 - 0", "3 6 6.00 0 1 0 0 0 - 60"};
        QTest::newRow("match") << 0
                               << QStringList{"13 26 6.00 0 0 1 1 1 10 80",
                                              "12 15 3.75 1 1 0 0 0 - 79"};
    }
    void cricketFigures()
    {
        QFETCH(int, leg);
        QFETCH(QStringList, figures);
        const GameRecord game = cricketRecord(kCricketMatch, kTwoLegs);
        const QList<QList<CricketFigures>> legs = cricketFiguresOf(game);
        QCOMPARE(legs.size(), 2);
        StatisticsModel model;
        model.setCricket(leg ? legs.at(leg - 1) : cricketMatchFigures(legs), {"Anna", "Bob"});
        QCOMPARE(model.columnCount(), int(StatisticsModel::CricketColumnCount));
        QStringList headings;
        for (int c = 0; c < model.columnCount(); ++c)
            headings << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings, (QStringList{"Darts", "Marks", "MPR", "5M", "6M", "7M", "8M", "9M",
                                        "To close", "Points"}));
        QCOMPARE(
            model.headerData(StatisticsModel::MarksPerRoundColumn, Qt::Horizontal, Qt::ToolTipRole)
                .toString(),
            QStringLiteral("Marks per round: counted marks per three darts"));
        QCOMPARE((QStringList{figuresRow(model, 0), figuresRow(model, 1)}), figures);
        QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QStringLiteral("Bob"));

        // Back to an X01 game: its own columns again.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setGame(sheetTurns(gameByHand({"Anna", "Bob"}, "T20 T20 T20")), {"Anna", "Bob"});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.columnCount(), int(StatisticsModel::First9Column));
        QCOMPARE(model.index(0, StatisticsModel::PointsColumn).data().toString(),
                 QStringLiteral("180"));
    }

    // A run of X01 and then Cricket has both kinds' columns, each game's
    // own filled; the Cricket columns come with its first game and go when
    // it is taken back, the views told and the X01 rows as they were.
    void cricketColumnsComeAndGo()
    {
        const QStringList names{"Anna", "Bob"};
        const GameRecord x01 = gameByHand(names, "T20 T20 T20 | S1");
        ScoresheetModel model;
        model.setJournal({x01}, names);
        const QStringList alone = rowTexts(model);
        QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        const DartJournal run{x01, cricketRecord("T20 S20", {}, names)};
        model.setJournal(run, names);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 6);
        QCOMPARE(rowTexts(model), (QStringList{"1|1|Anna|T20 T20 T20|180|121||", "1|1|Bob|S1|1|||",
                                               "2|1|Anna|T20 S20|||4|20"}));
        ScoresheetModel fresh;
        fresh.setJournal(run, names);
        QCOMPARE(rowTexts(model), rowTexts(fresh));
        QCOMPARE(model.headerData(6, Qt::Horizontal, SheetText::FileRole).toString(),
                 QStringLiteral("Marks"));

        model.setJournal({x01}, names);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(rowTexts(model), alone);
    }

    // A game of another variant shows its darts and each turn's points as
    // it counts them, and no score remaining, which only X01 counts down.
    void otherVariantsHaveNoRemaining()
    {
        GameRecord game;
        game.variant = QStringLiteral("countup");
        game.names = {"Anna", "Bob"};
        qint16 total = 0;
        for (const QString& code :
             {QStringLiteral("S1"), QStringLiteral("D1"), QStringLiteral("T1")}) {
            DartRecord dart;
            dart.dart = *Dart::fromCode(code);
            dart.dartInTurn = qint16(game.darts.size() + 1);
            dart.points = dart.dart.value();
            total = qint16(total + dart.points);
            dart.turnScore = total;
            dart.scoreBefore = 10;
            game.darts << dart;
        }
        ScoresheetModel model;
        model.setJournal({game}, game.names);
        QCOMPARE(rowTexts(model), QStringList{"1|1|Anna|S1 D1 T1|6|"});
    }

    // A Cricket match played through the game: the sheet after every dart,
    // Undo and Redo is the one made afresh from the journal, and the
    // figures the game's own.
    void cricketPlayed()
    {
        Played played;
        QVERIFY(played.game.newMatch(cricketVariant(), kTwoLegs, played.names));
        ScoresheetModel model;
        for (const QString& token : Played::steps(kCricketMatch + " U U U R R 2=Cat R")) {
            played.step(token);
            model.setJournal(played.game.journal(), played.names);
            ScoresheetModel fresh;
            fresh.setJournal(played.game.journal(), played.names);
            QCOMPARE(rowTexts(model), rowTexts(fresh));
        }
        const QStringList rows = rowTexts(model);
        QCOMPARE(rows.mid(rows.size() - 4),
                 (QStringList{"1|Won|Ann|in 10 darts|||1|1", "1||Leg 2||||1|2",
                              "1|1|Cat|T20 T20 Miss|6|60|1|2", "1|1|Ann|S20 Miss Miss|1|0|1|2"}));
    }
};

QTEST_GUILESS_MAIN(TestScoresheet)
#include "tst_scoresheet.moc"
