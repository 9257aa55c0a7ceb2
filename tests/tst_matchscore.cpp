// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The legs and sets won, on the board of a match of more than one leg: the
// row they show in, its texts and spoken names, read from the pixels too,
// and the one-leg board and window exactly as before once it is hidden.

#include "BoardLabel.h"
#include "Ink.h"
#include "MatchSettings.h"
#include "ScoreboardWidget.h"
#include "ShownMainWindow.h"
#include "Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QSize kOneLegBoard(twips(6705), twips(4710));
// Where the row starts on the one-leg board, and how far it pushes the rest
// down; in pixels.
constexpr int kRowTop = twips(675);
constexpr int kRowStep = twips(480);

BoardLabel* matchLabel(const QWidget& board, int player)
{
    return findControl<BoardLabel>(board, QStringLiteral("lblMatchScore_%1").arg(player));
}

using namespace Ink;


// The pixel rows [top, top + height) of a picture.
QImage rows(const QImage& image, int top, int height)
{
    return image.copy(0, top, image.width(), height);
}

QString spokenName(QWidget* widget)
{
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    return reader ? reader->text(QAccessible::Name) : QString();
}

// Every widget Tab reaches from the first dart button, in order.
QStringList tabOrder(QWidget* window)
{
    QWidget* first = findControl<QWidget>(*window, QStringLiteral("cmdSingle_1"));
    QStringList order;
    QWidget* w = first;
    do {
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    return order;
}

} // namespace

class TestMatchScore : public QObject
{
    Q_OBJECT

private slots:
    void init() { QAccessible::setActive(true); }
    void cleanup() { QAccessible::setActive(false); }

    // A new board is the one-leg board: no row, its fixed size.
    void hiddenAtFirst()
    {
        ScoreboardWidget board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QVERIFY(!board.isMatchScoreShown());
        QCOMPARE(board.size(), kOneLegBoard);
        for (int player : {1, 2}) {
            QVERIFY(!matchLabel(board, player)->isVisible());
            QCOMPARE(matchLabel(board, player)->text(), QString());
        }
    }

    // What each player's label shows and what a screen reader hears, under
    // the name shown when it was told and after a rename.
    void textsAndNames_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("legs");
        QTest::addColumn<int>("sets");
        QTest::addColumn<bool>("withSets");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("spokenAsBob");
        QTest::newRow("no legs yet") << 1 << 0 << 0 << false << "Legs 0"
                                     << "Legs won by Anna: 0"
                                     << "Legs won by Bob: 0";
        QTest::newRow("legs, right") << 2 << 2 << 0 << false << "Legs 2"
                                     << "Legs won by Anna: 2"
                                     << "Legs won by Bob: 2";
        QTest::newRow("sets") << 1 << 2 << 1 << true << "Sets 1  Legs 2"
                              << "Sets won by Anna: 1, legs: 2"
                              << "Sets won by Bob: 1, legs: 2";
        QTest::newRow("sets, two digits, right") << 2 << 20 << 12 << true << "Sets 12  Legs 20"
                                                 << "Sets won by Anna: 12, legs: 20"
                                                 << "Sets won by Bob: 12, legs: 20";
    }
    void textsAndNames()
    {
        QFETCH(int, player);
        QFETCH(int, legs);
        QFETCH(int, sets);
        QFETCH(bool, withSets);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QFETCH(QString, spokenAsBob);
        ScoreboardWidget board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        board.setPlayerText(qint16(player), QStringLiteral("Anna"));
        board.setMatchScore(qint16(player), qint16(legs), qint16(sets), withSets);

        BoardLabel* label = matchLabel(board, player);
        QVERIFY(board.isMatchScoreShown());
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), shown);
        QCOMPARE(label->shownText(), shown);
        QCOMPARE(spokenName(label), spoken);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);

        board.setPlayerText(qint16(player), QStringLiteral("Bob"));
        QCOMPARE(spokenName(label), spokenAsBob);
        QCOMPARE(label->text(), shown);
    }

    // With the row shown, everything below the names sits whole one row
    // lower, the row holds nothing but the two scores, and each is drawn
    // whole and clear of its label's edge.
    void rowDrawnClear_data()
    {
        QTest::addColumn<bool>("withSets");
        QTest::addColumn<int>("legs");
        QTest::addColumn<int>("sets");
        QTest::newRow("legs") << false << 2 << 0;
        QTest::newRow("widest sets and legs") << true << 20 << 12;
    }
    void rowDrawnClear()
    {
        QFETCH(bool, withSets);
        QFETCH(int, legs);
        QFETCH(int, sets);
        ScoreboardWidget board;
        const QImage oneLeg = render(&board);
        const qreal ratio = oneLeg.devicePixelRatio();
        const int top = qRound(kRowTop * ratio);
        const int step = qRound(kRowStep * ratio);

        for (int player : {1, 2})
            board.setMatchScore(qint16(player), qint16(legs), qint16(sets), withSets);
        const QImage shown = render(&board);
        for (int player : {1, 2})
            matchLabel(board, player)->hide();
        const QImage blank = render(&board);
        for (int player : {1, 2})
            matchLabel(board, player)->show();

        QCOMPARE(shown.size(), oneLeg.size() + QSize(0, step));
        QCOMPARE(rows(blank, 0, top), rows(oneLeg, 0, top));
        QCOMPARE(rows(blank, top + step, oneLeg.height() - top),
                 rows(oneLeg, top, oneLeg.height() - top));
        const QRgb paper = background(&board);
        QCOMPARE(inkCount(blank, paper, QRect(0, top, blank.width(), step)), 0);

        QRegion labels;
        for (int player : {1, 2}) {
            BoardLabel* label = matchLabel(board, player);
            const QRect place = pixelRect(label, ratio);
            QVERIFY2(place.bottom() < top + step, qPrintable(label->objectName()));
            // Clear of the frame's line and one pixel more, as every board label.
            const QRect inside = place.adjusted(2 * ratio, 2 * ratio, -2 * ratio, -2 * ratio);
            labels += inside;
            QCOMPARE(inkCount(shown, paper, inside), inkAlone(label, label->text(), ratio));
        }
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != blank.pixel(x, y) && !labels.contains(QPoint(x, y)))
                    QFAIL(qPrintable(
                        QStringLiteral("score's ink outside its place at %1, %2").arg(x).arg(y)));
    }

    // The window grows by the row, with the Exit button and the bottom rows
    // whole inside it, and is its one-leg self again once the row hides;
    // neither the row nor its return changes what Tab goes through.
    void windowGrowsAndComesBack()
    {
        ShownMainWindow w;
        ScoreboardWidget& board = w.form.board();
        const QSize oneLeg = w.form.size();
        const QStringList order = tabOrder(&w.form);
        QMap<QWidget*, QRect> places;
        for (QWidget* child : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            places[child] = child->geometry();

        board.setMatchScore(1, 1, 0, false);
        board.setMatchScore(2, 0, 0, false);
        QTRY_COMPARE(w.form.size(), oneLeg + QSize(0, kRowStep));
        QCOMPARE(w.form.minimumSize(), w.form.maximumSize());
        const QRect client = board.geometry();
        QCOMPARE(client.bottom(), w.form.rect().bottom());
        // The dart buttons touch their neighbours by design; the scores and
        // the Exit button below them touch nothing.
        QList<QWidget*> shown;
        for (QWidget* child : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->geometry().isEmpty())
                shown << child;
        }
        for (QWidget* child : shown) {
            QVERIFY2(board.rect().contains(child->geometry()), qPrintable(child->objectName()));
            for (QWidget* apart : {static_cast<QWidget*>(matchLabel(board, 1)),
                                   static_cast<QWidget*>(matchLabel(board, 2)),
                                   static_cast<QWidget*>(w.find("cmdExit"))}) {
                QVERIFY2(child == apart || !apart->geometry().intersects(child->geometry()),
                         qPrintable(apart->objectName() + " over " + child->objectName()));
            }
        }
        QVERIFY(shown.contains(w.find("cmdExit")));
        QCOMPARE(tabOrder(&w.form), order);

        board.hideMatchScore();
        QVERIFY(!board.isMatchScoreShown());
        QTRY_COMPARE(w.form.size(), oneLeg);
        QCOMPARE(board.size(), kOneLegBoard);
        for (QWidget* child : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QCOMPARE(child->geometry(), places.value(child));
        for (int player : {1, 2}) {
            QVERIFY(!matchLabel(board, player)->isVisible());
            QCOMPARE(matchLabel(board, player)->accessibleName(), QString());
        }
        QCOMPARE(tabOrder(&w.form), order);

        // Told again, after hiding, it grows by one row, not two.
        board.setMatchScore(1, 2, 1, true);
        QTRY_COMPARE(w.form.size(), oneLeg + QSize(0, kRowStep));
        board.setMatchScore(1, 3, 1, true);
        QCOMPARE(board.size(), kOneLegBoard + QSize(0, kRowStep));
        board.hideMatchScore();
        board.hideMatchScore();
        QTRY_COMPARE(w.form.size(), oneLeg);
    }

    // Through the game: a match of legs shows the row from its start, and
    // a match of one leg takes the window back to its one-leg size.
    void followsTheMatch()
    {
        ShownMainWindow w;
        const QSize oneLeg = w.form.size();
        MatchSettings legs;
        legs.legsToWin = 2;
        QVERIFY(w.form.game().newMatch(legs));
        QTRY_COMPARE(w.form.size(), oneLeg + QSize(0, kRowStep));
        for (int player : {1, 2})
            QCOMPARE(matchLabel(w.form.board(), player)->text(), QStringLiteral("Legs 0"));

        QVERIFY(w.form.game().newMatch(MatchSettings()));
        QTRY_COMPARE(w.form.size(), oneLeg);
        QVERIFY(!w.form.board().isMatchScoreShown());
    }
};

QTEST_MAIN(TestMatchScore)
#include "tst_matchscore.moc"
