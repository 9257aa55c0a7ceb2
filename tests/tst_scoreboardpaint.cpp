// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// What the scoreboard puts on the screen, read from its pixels: every text
// whole inside its label and clear of the frame, long names cut with "…",
// and the button with the focus marked from the moment the window opens.

#include "BoardLabel.h"
#include "NumberText.h"
#include "ScoreboardWidget.h"
#include "ShownMainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

QImage render(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Ink is every pixel that is not the background.
int inkCount(const QImage& image, QRgb background, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            count += line[x] != background;
    }
    return count;
}

// The pixels `inset` from the edge of the image, all the way round.
QList<QPoint> ring(const QSize& size, int inset)
{
    const QRect r = QRect(QPoint(0, 0), size).adjusted(inset, inset, -inset, -inset);
    QList<QPoint> points;
    for (int x = r.left(); x <= r.right(); ++x)
        points << QPoint(x, r.top()) << QPoint(x, r.bottom());
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        points << QPoint(r.left(), y) << QPoint(r.right(), y);
    return points;
}

int inkOnRing(const QImage& image, QRgb background, int inset)
{
    int count = 0;
    for (const QPoint& p : ring(image.size(), inset))
        count += image.pixel(p) != background;
    return count;
}

// The ink of a text drawn alone, far from any edge, as a label draws it.
int inkAlone(const QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    QImage canvas(metrics.horizontalAdvance(text) + 200, metrics.height() * 3,
                  QImage::Format_RGB32);
    const QColor background = label->palette().color(label->backgroundRole());
    canvas.fill(background);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(label->foregroundRole()));
    painter.drawText(QPoint(100, metrics.height() * 2), text);
    painter.end();
    return inkCount(canvas, background.rgb(), canvas.rect());
}

// Why a label's picture does not show `text` whole and clear of its frame;
// empty when it does.
QString inkFault(BoardLabel* label, const QString& text)
{
    const QImage image = render(label);
    const QRgb background = label->palette().color(label->backgroundRole()).rgb();
    const int frameInk = inkOnRing(image, background, 0);
    const int perimeter = int(ring(image.size(), 0).size());
    if (label->isFramed() ? frameInk != perimeter : frameInk != 0)
        return QStringLiteral("ink on the label's edge");
    if (inkOnRing(image, background, 1) != 0)
        return QStringLiteral("ink touching the frame's line");
    const QRect inside = image.rect().adjusted(2, 2, -2, -2);
    const int shown = inkCount(image, background, inside);
    const int whole = inkAlone(label, text);
    if (shown != whole)
        return QStringLiteral("%1 of the text's %2 pixels of ink shown").arg(shown).arg(whole);
    return QString();
}

QStringList numbers(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << NumberToText(n);
    return out;
}

// A shown main window, as the program opens it.
struct Window : ShownMainWindow
{
    QPushButton* button(const QString& name) const { return form.findChild<QPushButton*>(name); }
    // The buttons that wear the focus mark in a picture of the whole window.
    QStringList marked(const QImage& window) const;
};

// A focus mark is a dark line drawn right round the inside of the button,
// on one of the first few pixels in from each side.
bool hasFocusMark(const QImage& button, const QPalette& palette)
{
    const int text = qGray(palette.color(QPalette::ButtonText).rgb());
    const int face = qGray(palette.color(QPalette::Button).rgb());
    auto dark = [&](int x, int y) {
        return std::abs(qGray(button.pixel(x, y)) - text) * 4 < std::abs(face - text);
    };
    const int w = button.width();
    const int h = button.height();
    auto rowDark = [&](int y) {
        for (int x = 5; x < w - 5; ++x)
            if (!dark(x, y))
                return false;
        return true;
    };
    auto columnDark = [&](int x) {
        for (int y = 5; y < h - 5; ++y)
            if (!dark(x, y))
                return false;
        return true;
    };
    bool top = false, bottom = false, left = false, right = false;
    for (int i = 1; i <= 4; ++i) {
        top = top || rowDark(i);
        bottom = bottom || rowDark(h - 1 - i);
        left = left || columnDark(i);
        right = right || columnDark(w - 1 - i);
    }
    return top && bottom && left && right;
}

QStringList Window::marked(const QImage& window) const
{
    QStringList out;
    for (QPushButton* b : form.findChildren<QPushButton*>()) {
        const QImage part = window.copy(QRect(b->mapTo(&form, QPoint(0, 0)), b->size()));
        if (hasFocusMark(part, b->palette()))
            out << b->objectName();
    }
    return out;
}

} // namespace

class TestScoreboardPaint : public QObject
{
    Q_OBJECT

private slots:
    // Every text a label can hold, framed and not, whole and off the frame.
    void textsDrawnWhole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("texts");
        // In "Jolą" the ogonek's ink reaches past the advance, off the right
        // edge of a right-aligned label; under "Bob" two stacked marks reach
        // below the band the descenders set, off the bottom.
        const QStringList names{"Player", "Bob", "Wojciech", "Jyq", "Jolą", "Bob\u0347\u0347"};
        const QStringList scores = QStringList{"301"} + numbers(-180, 301);
        const QStringList turns = QStringList{"0"} + numbers(-180, 180);
        QTest::newRow("left name") << "lblPlayer_1" << names;
        QTest::newRow("right name") << "lblPlayer_2" << names;
        QTest::newRow("left score") << "lblScore_1" << scores;
        QTest::newRow("right score") << "lblScore_2" << scores;
        QTest::newRow("turn total") << "lblTempScore" << turns;
    }
    void textsDrawnWhole()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, texts);
        ScoreboardWidget board;
        auto* shown = board.findChild<BoardLabel*>(label);
        QVERIFY(shown);
        for (bool framed : {true, false}) {
            shown->setFramed(framed);
            for (const QString& text : texts) {
                shown->setText(text);
                const QString fault = inkFault(shown, text);
                if (!fault.isEmpty())
                    QFAIL(qPrintable(
                        QStringLiteral("\"%1\"%2: %3").arg(text, framed ? " framed" : "", fault)));
            }
        }
    }

    // The text stays put as the frame moves from one player to the other.
    void frameDoesNotMoveTheText()
    {
        ScoreboardWidget board;
        auto* score = board.findChild<BoardLabel*>("lblScore_1");
        score->setFramed(true);
        const QImage framed = render(score);
        score->setFramed(false);
        const QImage bare = render(score);
        const QRect inside = framed.rect().adjusted(1, 1, -1, -1);
        QCOMPARE(framed.copy(inside), bare.copy(inside));
    }

    // A name too wide for its label shows its start and "…", drawn whole; the
    // whole name stays the label's text, its tooltip and its accessible name.
    void longNamesCut_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        const QString longName = QStringLiteral("Alexandra Montgomery");
        QTest::newRow("default name") << "lblPlayer_1" << QString() << "Player" << false;
        QTest::newRow("short name") << "lblPlayer_2" << QString() << "Ann Lee" << false;
        QTest::newRow("long, left") << "lblPlayer_1" << QString() << longName << true;
        QTest::newRow("long, right") << "lblPlayer_2" << QString() << longName << true;
        QTest::newRow("one long word") << "lblPlayer_2" << QString() << QString(40, u'W') << true;
        QTest::newRow("characters from another face")
            << "lblPlayer_1" << QString() << QStringLiteral("李小龍 歐陽娜娜 司馬相如") << true;
        QTest::newRow("pasted page") << "lblPlayer_2" << QString() << QString(100000, u'x') << true;
        QTest::newRow("long, then short") << "lblPlayer_1" << longName << "Ann" << false;
    }
    void longNamesCut()
    {
        QFETCH(QString, label);
        QFETCH(QString, before);
        QFETCH(QString, name);
        QFETCH(bool, cut);
        ScoreboardWidget board;
        // A label measures its text once it is on screen.
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        auto* shown = board.findChild<BoardLabel*>(label);
        const qint16 player = label.endsWith('1') ? 1 : 2;
        if (!before.isEmpty())
            board.setPlayerText(player, before);
        board.setPlayerText(player, name);

        QCOMPARE(shown->text(), name);
        QCOMPARE(shown->toolTip(), cut ? name : QString());
        QAccessible::setActive(true);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(shown);
        QCOMPARE(reader->text(QAccessible::Name), name);
        QAccessible::setActive(false);

        const QString drawn = shown->shownText();
        if (cut) {
            QVERIFY2(drawn.endsWith(u'…'), qPrintable(drawn));
            QVERIFY(name.startsWith(drawn.chopped(1)));
            QVERIFY(drawn.size() > 1);
        } else {
            QCOMPARE(drawn, name);
        }
        for (bool framed : {true, false}) {
            shown->setFramed(framed);
            const QString fault = inkFault(shown, drawn);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // The window opens with "Single  1" marked as the button with the focus,
    // before any key is pressed, and Tab moves the mark on.
    void focusShownFromTheStart()
    {
        Window w;
        QCOMPARE(QApplication::focusWidget(), w.button("cmdSingle_1"));
        QCOMPARE(w.marked(render(&w.form)), QStringList{"cmdSingle_1"});

        QTest::keyClick(w.button("cmdSingle_1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.button("cmdDouble_1"));
        QCOMPARE(w.marked(render(&w.form)), QStringList{"cmdDouble_1"});
    }

    // On every button the mark leaves at least a pixel clear round the caption.
    void focusMarkKeepsOffTheCaption()
    {
        Window w;
        for (QPushButton* button : w.form.findChildren<QPushButton*>()) {
            QPushButton* other =
                w.button(button->objectName() == "cmdExit" ? "cmdMiss" : "cmdExit");
            other->setFocus();
            const QImage plain = render(button);
            const QString caption = button->text();
            button->setText(QString());
            const QImage blank = render(button);
            button->setText(caption);
            button->setFocus();
            const QImage focused = render(button);
            QVERIFY2(hasFocusMark(focused, button->palette()), qPrintable(caption));

            const QRect inside = plain.rect().adjusted(1, 1, -1, -1);
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    if (focused.pixel(x, y) == plain.pixel(x, y))
                        continue;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (plain.pixel(x + dx, y + dy) != blank.pixel(x + dx, y + dy))
                                QFAIL(qPrintable(
                                    QStringLiteral("\"%1\": mark touches the caption at %2, %3")
                                        .arg(caption)
                                        .arg(x)
                                        .arg(y)));
                }
            }
        }
    }
};

QTEST_MAIN(TestScoreboardPaint)
#include "tst_scoreboardpaint.moc"
