// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Cricket's figures, the words a screen reader and the caller get, and the
// facts its board shows, each on a table of darts.

#include "CricketBoard.h"
#include "CricketFigures.h"
#include "CricketPhrases.h"
#include "CricketRules.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

QList<Dart> darts(const QString& codes)
{
    QList<Dart> out;
    for (const QString& code : codes.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<Dart> d = Dart::fromCode(code);
        if (!d)
            qFatal("not a dart: %s", qPrintable(code));
        out.append(*d);
    }
    return out;
}

CricketOutcome play(const CricketSettings& settings, const QString& codes,
                    const QStringList& names = {})
{
    CricketOutcome last;
    last.after = CricketState::start(settings, names);
    for (const Dart& d : darts(codes))
        last = throwCricketDart(settings, last.after, d);
    return last;
}

CricketSettings rules(CricketRule rule = CricketRule::Standard, qint16 players = 2)
{
    CricketSettings s;
    s.rule = rule;
    s.players = players;
    return s;
}

// Figures in short: "darts marks points MPR bands close", the bands as the
// counts of 5- to 9-mark turns, "-" for not closed.
QString figures(const CricketFigures& f)
{
    QStringList bands;
    for (int marks = 5; marks <= 9; ++marks)
        bands << QString::number(f.turnsOf(marks));
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(f.darts)
        .arg(f.marks)
        .arg(f.points)
        .arg(f.marksPerRound(), 0, 'f', 2)
        .arg(bands.join(QString()))
        .arg(f.dartsToClose ? QString::number(*f.dartsToClose) : QStringLiteral("-"));
}

const QString closeAllAgainstMisses = QStringLiteral("T20 T19 T18 M M M T17 T16 T15 M M M S25 D25");

} // namespace

Q_DECLARE_METATYPE(CricketSettings)

class TestCricketFigures : public QObject
{
    Q_OBJECT

private slots:
    void legFigures_data()
    {
        QTest::addColumn<CricketSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("figures");

        const CricketSettings standard = rules();
        QTest::newRow("closing and scoring marks count")
            << standard << "T20 T20 S5" << 1 << "3 6 60 6.00 01000 -";
        QTest::newRow("marks on a dead number count for nothing")
            << standard << "T20 M M T20 M M T20 T19 M" << 1 << "6 6 0 3.00 00000 -";
        QTest::newRow("the opponent's figures of the same darts")
            << standard << "T20 M M T20 M M T20 T19 M" << 2 << "3 3 0 3.00 00000 -";
        QTest::newRow("no score: extra marks count for nothing")
            << rules(CricketRule::NoScore) << "T20 T20 M" << 1 << "3 3 0 3.00 00000 -";
        QTest::newRow("a five-mark turn") << standard << "T20 D19 M" << 1 << "3 5 0 5.00 10000 -";
        QTest::newRow("a nine-mark turn") << standard << "T20 T19 T18" << 1 << "3 9 0 9.00 00001 -";
        QTest::newRow("a turn in progress counts in no band")
            << standard << "T20 D19" << 1 << "2 5 0 7.50 00000 -";
        QTest::newRow("darts to close all")
            << standard << closeAllAgainstMisses << 1 << "8 21 0 7.88 00002 8";
        QTest::newRow("the loser who closed nothing")
            << standard << closeAllAgainstMisses << 2 << "6 0 0 0.00 00000 -";
        QTest::newRow("cut-throat: the points are those taken")
            << rules(CricketRule::CutThroat) << "T20 T20" << 2 << "0 0 60 0.00 00000 -";
        QTest::newRow("cut-throat: the thrower's marks score for the others")
            << rules(CricketRule::CutThroat) << "T20 T20" << 1 << "2 6 0 9.00 00000 -";
    }
    void legFigures()
    {
        QFETCH(CricketSettings, settings);
        QFETCH(QString, darts);
        QFETCH(int, player);
        const QList<QList<CricketFigures>> legs = cricketLegFigures(settings, ::darts(darts));
        QCOMPARE(legs.size(), 1);
        QTEST(figures(legs.first().at(player - 1)), "figures");
    }

    // Two legs: the match sums them and keeps the fewest darts to close.
    void matchFigures()
    {
        CricketSettings settings = rules();
        settings.legsToWin = 2;
        const QString secondLeg = QStringLiteral("M M M T20 T19 T18 M M M T17 T16 T15 M M M "
                                                 "S25 S25 S25");
        const QList<QList<CricketFigures>> legs =
            cricketLegFigures(settings, darts(closeAllAgainstMisses + u' ' + secondLeg));
        QCOMPARE(legs.size(), 2);
        QCOMPARE(figures(legs.at(1).at(0)), QStringLiteral("9 21 0 7.00 00002 9"));
        const QList<CricketFigures> match = cricketMatchFigures(legs);
        QCOMPARE(figures(match.at(0)), QStringLiteral("17 42 0 7.41 00004 8"));
        QCOMPARE(figures(match.at(1)), QStringLiteral("15 0 0 0.00 00000 -"));
    }

    void dartPhrases_data()
    {
        QTest::addColumn<CricketSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("phrase");

        const CricketSettings standard = rules();
        QTest::newRow("a mark") << standard << "S20"
                                << "Single 20: 1 mark on 20";
        QTest::newRow("two marks") << standard << "D20"
                                   << "Double 20: 2 marks on 20";
        QTest::newRow("closing") << standard << "S20 D20"
                                 << "Double 20: 20 closed";
        QTest::newRow("closing and scoring at once") << standard << "D20 M M M M M T20"
                                                     << "Triple 20: 20 closed, 40 points";
        QTest::newRow("scoring on a closed number") << standard << "T20 T20"
                                                    << "Triple 20: 60 points";
        QTest::newRow("closing a number the opponent has closed")
            << standard << "T20 M M T20"
            << "Triple 20: 20 closed and dead";
        QTest::newRow("a dead number") << standard << "T20 M M T20 M M T20"
                                       << "Triple 20: 20 is dead";
        QTest::newRow("no score: a closed number") << rules(CricketRule::NoScore) << "T20 S20"
                                                   << "Single 20: 20 already closed";
        QTest::newRow("off the targets") << standard << "S5"
                                         << "Single 5: no marks";
        QTest::newRow("a miss") << standard << "M"
                                << "Miss: no marks";
        CricketSettings limited = standard;
        limited.roundLimit = 10;
        QStringList lastRound(9 * 2 * 3 + 3 + 2, QStringLiteral("M"));
        lastRound << QStringLiteral("S20");
        QTest::newRow("the round limit's last dart")
            << limited << lastRound.join(u' ') << "Single 20: 1 mark on 20";
        QTest::newRow("the double bull") << standard << "D25"
                                         << "Double Bullseye: 2 marks on Bull";
        QTest::newRow("cut-throat: to every opponent with it open")
            << rules(CricketRule::CutThroat, 3) << "T20 S20"
            << "Single 20: 20 points to Bob and Carol";
        QTest::newRow("cut-throat: to those with it open only")
            << rules(CricketRule::CutThroat, 3) << "T20 M M T20 M M M M M S20"
            << "Single 20: 20 points to Carol";
    }
    void dartPhrases()
    {
        QFETCH(CricketSettings, settings);
        QFETCH(QString, darts);
        const QStringList names{QStringLiteral("Anna"), QStringLiteral("Bob"),
                                QStringLiteral("Carol")};
        QTEST(cricketDartPhrase(play(settings, darts, names)), "phrase");
    }

    void calls_data()
    {
        QTest::addColumn<int>("legsToWin");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("call");
        QTest::newRow("mid-turn") << 1 << "T20"
                                  << "";
        QTest::newRow("five marks") << 1 << "T20 D19 M"
                                    << "five marks";
        QTest::newRow("one mark") << 1 << "S20 M M"
                                  << "one mark";
        QTest::newRow("none") << 1 << "S1 M M"
                              << "no marks";
        QTest::newRow("nine marks") << 1 << "T20 T19 T18"
                                    << "nine marks";
        QTest::newRow("marks on a dead number are not called") << 1 << "T20 M M T20 M M T20 S19 M"
                                                               << "one mark";
        QTest::newRow("the match") << 1 << closeAllAgainstMisses << "Game shot, and the match";
        QTest::newRow("a leg") << 2 << closeAllAgainstMisses
                               << "Game shot, and the first leg. Bob to throw first";
    }
    void calls()
    {
        QFETCH(int, legsToWin);
        QFETCH(QString, darts);
        CricketSettings settings = rules();
        settings.legsToWin = qint16(legsToWin);
        const CricketOutcome last =
            play(settings, darts, {QStringLiteral("Anna"), QStringLiteral("Bob")});
        QTEST(cricketTurnCall(last), "call");
    }

    // The words in German and Dutch, as the translations have them.
    void translated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("call");
        QTest::newRow("en") << ""
                            << "Triple 20: 20 closed, 40 points"
                            << "five marks";
        QTest::newRow("de") << "de"
                            << "Triple 20: 20 geschlossen, 40 Punkte"
                            << "fünf Marks";
        QTest::newRow("nl") << "nl"
                            << "Triple 20: 20 gesloten, 40 punten"
                            << "vijf marks";
    }
    void translated()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral("tolvar_scoring_") + language,
                                    QCoreApplication::applicationDirPath() +
                                        QStringLiteral("/translations")));
            QCoreApplication::installTranslator(&translator);
        }
        const QString phrase = cricketDartPhrase(play(rules(), "D20 M M M M M T20"));
        const QString call = cricketMarksCall(5);
        QCoreApplication::removeTranslator(&translator);
        QTEST(phrase, "phrase");
        QTEST(call, "call");
    }

    void boardReading()
    {
        const CricketSettings settings = rules();
        const CricketOutcome last =
            play(settings, "T20 T20 M T19", {QStringLiteral("Anna"), QStringLiteral("Bob")});
        QCOMPARE(cricketBoardReading(settings, last.after),
                 QStringLiteral("Bob to throw, round 1. Anna: 60 points, open 19, 18, 17, 16, "
                                "15, Bull. Bob: 0 points, open 20, 18, 17, 16, 15, Bull."));
        CricketSettings noScore = rules(CricketRule::NoScore, 1);
        QCOMPARE(cricketBoardReading(noScore, play(noScore, "T20 T19 T18 T17 T16 T15").after),
                 QStringLiteral("Player to throw, round 3. Player: open Bull."));
    }

    // The board's facts: marks a row, dead numbers, the thrower and the
    // turn so far.
    void board()
    {
        const CricketSettings settings = rules();
        const CricketOutcome last = play(settings, "T20 T20 M T20 S19");
        const CricketBoard board = cricketBoard(settings, last.after);
        QCOMPARE(board.rows.size(), 7);
        QCOMPARE(board.rows.at(0).target, qint16(20));
        QCOMPARE(board.rows.at(0).marks, (QList<qint16>{3, 3}));
        QVERIFY(board.rows.at(0).dead);
        QCOMPARE(board.rows.at(1).marks, (QList<qint16>{0, 1}));
        QVERIFY(!board.rows.at(1).dead);
        QCOMPARE(board.rows.at(6).target, qint16(25));
        QCOMPARE(board.players.at(0).points, 60);
        QVERIFY(!board.players.at(0).throwing);
        QVERIFY(board.players.at(1).throwing);
        QCOMPARE(board.dartsInTurn, qint16(2));
        QCOMPARE(board.turnMarks, qint16(4));
        QCOMPARE(board.turnPoints, 0);
        QCOMPARE(board.round, qint16(1));
    }

    // A leg won mid-turn in the third round shows round 3 while the win is
    // told, and so does the match it ends; the next leg begins at round 1.
    void roundAtTheLegsEnd()
    {
        const QString leg = QStringLiteral("T20 T19 T18 M M M T17 T16 T15 M M M D25 S25");
        CricketSettings two = rules();
        two.legsToWin = 2;
        const CricketOutcome won = play(two, leg);
        QVERIFY(won.legWon && won.legEnd);
        QCOMPARE(cricketBoard(two, *won.legEnd).round, qint16(3));
        QCOMPARE(cricketBoard(two, won.after).round, qint16(1));
        const CricketSettings one = rules();
        const CricketOutcome match = play(one, leg);
        QVERIFY(match.matchWon);
        QCOMPARE(cricketBoard(one, match.after).round, qint16(3));
        // At a round limit the last round is the one shown.
        CricketSettings limited = rules();
        limited.roundLimit = 10;
        const CricketOutcome limit = play(limited, QStringList(60, QStringLiteral("M")).join(u' '));
        QVERIFY(limit.matchWon && limit.byRoundLimit);
        QCOMPARE(cricketBoard(limited, limit.after).round, qint16(10));
    }
};

QTEST_GUILESS_MAIN(TestCricketFigures)
#include "tst_cricketfigures.moc"
