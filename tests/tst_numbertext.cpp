// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "NumberText.h"

#include <QTest>

// Checks turning numbers into text, reading numbers from text and rounding to a whole number. Qt
// Test runs a slot once for each row of its _data slot, and QFETCH finds a column by name and
// type, so the two must agree. The round trip has no table and feeds the first conversion into the
// second.
class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void numberToText_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        // A number that is not negative keeps a blank where the sign would stand: 5 gives " 5", -7
        // gives "-7".
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("one digit") << 5.0 << " 5";
        QTest::newRow("score") << 241.0 << " 241";
        QTest::newRow("negative") << -7.0 << "-7";
        // All the digits are wanted; QString::number() with its default six digits would give
        // "1e+06".
        QTest::newRow("large whole number") << 1000000.0 << " 1000000";
    }
    void numberToText()
    {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(NumberToText(number), text);
    }

    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("plain") << "301" << 301.0;
        QTest::newRow("sign position") << " 241" << 241.0;
        QTest::newRow("blanks and tabs") << " \t 60" << 60.0;
        QTest::newRow("negative") << "-12" << -12.0;
        QTest::newRow("trailing text") << "42 left" << 42.0;
        QTest::newRow("decimal") << "2.5" << 2.5;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        // An exponent counts only with digits after it, so reading stops at the 7.
        QTest::newRow("exponent without digits") << "7e" << 7.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "Player" << 0.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("not hex") << "0x1F" << 0.0;
        QTest::newRow("not infinity") << "inf" << 0.0;
    }
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(TextToNumber(text), number);
    }

    void roundTrip()
    {
        for (int n = -301; n <= 301; ++n)
            QCOMPARE(TextToNumber(NumberToText(n)), double(n));
    }

    void toInteger16_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("integer");
        QTest::newRow("whole") << 301.0 << 301;
        QTest::newRow("down") << 2.4 << 2;
        QTest::newRow("up") << 2.6 << 3;
        // A half goes to the even neighbour: 2.5 to 2, 3.5 to 4. Rounding halves up would give 3
        // here.
        QTest::newRow("half to even, down") << 2.5 << 2;
        QTest::newRow("half to even, up") << 3.5 << 4;
        QTest::newRow("negative half") << -2.5 << -2;
    }
    void toInteger16()
    {
        QFETCH(double, number);
        QFETCH(int, integer);
        QCOMPARE(int(ToInteger16(number)), integer);
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
