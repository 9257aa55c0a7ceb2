// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The room's Cricket marks table, read from its pixels: light on near-black,
// as large as its window allows, and the same marks, greying, thrower and
// whole texts as the board's, for one to eight players and both sets of
// numbers, at once and twice the scale.

#include "CricketRoomTable.h"
#include "CricketTableChecks.h"

#include <QApplication>
#include <QTest>

using namespace cricketchecks;

Q_DECLARE_METATYPE(CricketNumbers)

class TestCricketRoom : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void lightOnDark();
    void fillsTheWindow_data();
    void fillsTheWindow();
};

void TestCricketRoom::pixels_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<CricketNumbers>("numbers");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 2.0})
        for (int players : {1, 2, 4, 8})
            for (CricketNumbers numbers : {CricketNumbers::FifteenUp, CricketNumbers::TenUp})
                for (const QSize& size : {QSize(640, 360), QSize(1280, 720)})
                    QTest::addRow("%d players, %s, %dx%d, x%g", players,
                                  numbers == CricketNumbers::TenUp ? "10 up" : "15 up",
                                  size.width(), size.height(), ratio)
                        << players << numbers << size << ratio;
    // The smallest it asks for, with the most rows.
    for (int players : {1, 8}) {
        CricketRoomTable table;
        table.setBoard(emptyBoard(players, CricketNumbers::TenUp));
        QTest::addRow("smallest, %d players", players)
            << players << CricketNumbers::TenUp << table.minimumSizeHint() << 1.0;
    }
}

void TestCricketRoom::pixels()
{
    QFETCH(int, players);
    QFETCH(CricketNumbers, numbers);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    CricketRoomTable table;
    table.resize(size);
    const CricketBoard empty = emptyBoard(players, numbers);
    QCOMPARE(marksInCells(table, empty, ratio), QString());
    QCOMPARE(deadRowsGreyer(table, empty, ratio), QString());
    QCOMPARE(throwerMarked(table, empty, ratio), QString());
    QCOMPARE(nothingClipped(table, fullBoard(players, numbers), ratio), QString());
}

void TestCricketRoom::lightOnDark()
{
    CricketRoomTable table;
    table.resize(table.sizeHint());
    CricketBoard board = emptyBoard(2, CricketNumbers::FifteenUp);
    board.rows[0].marks[0] = 3;
    const QImage image = paint(table, board, 1);
    QVERIFY2(qGray(image.pixel(0, 0)) < 0x20, "the ground is not near-black");
    const QRect cell = table.markCell(0, 0);
    int lightest = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
    QVERIFY2(lightest > 0xd0, qPrintable(QString::number(lightest)));
}

void TestCricketRoom::fillsTheWindow_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QSize>("size");
    for (int players : {1, 2, 8})
        for (const QSize& size : {QSize(800, 450), QSize(1920, 1080), QSize(1080, 1080)})
            QTest::addRow("%d players, %dx%d", players, size.width(), size.height())
                << players << size;
}

// The table takes most of the window's height, or of its width when the
// players are many, and a mark grows with the window.
void TestCricketRoom::fillsTheWindow()
{
    QFETCH(int, players);
    QFETCH(QSize, size);
    CricketRoomTable table;
    table.setBoard(emptyBoard(players, CricketNumbers::TenUp));
    table.resize(size);
    const QRect whole = table.column(0).united(table.turnLine()).united(table.targetCell(0));
    QVERIFY2(whole.height() * 10 >= size.height() * 8 || whole.width() * 10 >= size.width() * 8,
             qPrintable(QStringLiteral("%1x%2").arg(whole.width()).arg(whole.height())));
    const int small = table.markCell(0, 0).height();
    table.resize(size * 2);
    QVERIFY(table.markCell(0, 0).height() >= small * 19 / 10);
}

QTEST_MAIN(TestCricketRoom)
#include "tst_cricketroom.moc"
