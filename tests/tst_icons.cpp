// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Icons.h"

#include <QImage>
#include <QSet>
#include <QTest>

// The built-in dart pictures: reachable from a static library, the right
// sizes, the classic 16 colours, and the dart pointing the right way.
class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with picture() by the _data suffix and runs picture() once per row. The
    // column names and types must match the QFETCH lines there.
    void picture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::newRow("16") << Icons::Dart16 << 16;
        QTest::newRow("32") << Icons::Dart32 << 32;
    }
    void picture()
    {
        QFETCH(QString, path);
        QFETCH(int, size);

        QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path + " is not in the resources"));
        QCOMPARE(image.size(), QSize(size, size));

        // Each entry is 0xAARRGGBB with alpha ff, so only fully opaque pixels can match.
        const QSet<QRgb> classic = {
            0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
            0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
            0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
        };
        image = image.convertToFormat(QImage::Format_ARGB32);
        int redAbove = 0, redBelow = 0, yellowTopLeft = 0, yellowBottomRight = 0, opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Clear pixels are skipped whatever their colour bits; any other alpha below 255
                // fails the next check, so soft edges are not allowed.
                if (qAlpha(pixel) == 0)
                    continue;
                QCOMPARE(qAlpha(pixel), 255);
                QVERIFY2(classic.contains(pixel),
                         qPrintable(QStringLiteral("pixel %1,%2 is #%3, not a classic colour")
                                        .arg(x)
                                        .arg(y)
                                        .arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'))));
                ++opaque;
                // y grows downwards, so this splits the picture along the diagonal from bottom
                // left to top right, which itself counts as top left. At size 16, (7,8) sums to 15
                // and is top left, while (8,8) sums to 16 and is bottom right.
                const bool topLeft = x + y < size;
                if (pixel == 0xffff0000)
                    (topLeft ? redAbove : redBelow) += 1;
                if (pixel == 0xffffff00)
                    (topLeft ? yellowTopLeft : yellowBottomRight) += 1;
            }
        }
        // the corners stay clear, as an icon's background
        QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(0, size - 1)), 0);
        // At size 16 this needs at least 17 opaque pixels, more than a one-pixel diagonal line
        // would give.
        QVERIFY(opaque > size);
        // the point at the top left, shaft and flights towards the bottom right
        QCOMPARE(yellowTopLeft, 0);
        QVERIFY(yellowBottomRight > 0);
        // Red may lie on either side of the diagonal; it only has to be present.
        QVERIFY(redAbove + redBelow > 0);
        QVERIFY(qAlpha(image.pixel(1, 1)) == 255 || qAlpha(image.pixel(2, 2)) == 255);
    }

    void iconHoldsBothSizes()
    {
        const QIcon icon = tolvarIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
        // QIcon does not enlarge a smaller picture to fill the request, so this relies on the
        // 32-pixel one.
        QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
