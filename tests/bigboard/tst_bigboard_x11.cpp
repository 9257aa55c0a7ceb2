// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The big scoreboard on a real X server under openbox
// (tst_bigboard_x11.sh): beside the main window on one screen, full screen
// and back with F11 and Escape, and on a second screen when there is one.

#include "ShownBigBoard.h"
#include "WindowManagerWait.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Display* display()
{
    static Display* dpy = XOpenDisplay(nullptr);
    return dpy;
}

// The window manager's _NET_WM_STATE of a window, as atom names.
QStringList netWmState(WId window)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    QStringList names;
    XSync(display(), False);
    if (XGetWindowProperty(display(), Window(window),
                           XInternAtom(display(), "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(display(), atoms[i]);
            names << QString::fromLatin1(name);
            XFree(name);
        }
    }
    if (data)
        XFree(data);
    return names;
}

// The X screen a window was made on.
int xScreenOf(WId window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display(), Window(window), &attributes))
        return -1;
    return XScreenNumberOfScreen(attributes.screen);
}

} // namespace

class TestBigBoardX11 : public QObject
{
    Q_OBJECT

private slots:
    // With one screen the board goes beside the main window, framed by
    // the window manager, and leaves the keyboard with the main window.
    void besideTheMainWindow()
    {
        QCOMPARE(QGuiApplication::screens().size(), 1);
        ShownBigBoard f;
        BigBoardWindow* board = f.open();
        QVERIFY(waitUntilFramed(board));
        QVERIFY2(!frameGeometryOf(board).intersects(frameGeometryOf(&f.form)),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(frameGeometryOf(board).x())
                                .arg(frameGeometryOf(board).y())
                                .arg(frameGeometryOf(board).width())
                                .arg(frameGeometryOf(board).height())));
        // Made to fit once more in its real frame.
        QTRY_VERIFY_WITH_TIMEOUT(
            board->screen()->availableGeometry().contains(frameGeometryOf(board)),
            WindowManagerPatienceMs);
        QCOMPARE(QApplication::activeWindow(), &f.form);
        // Darts still go in there, and the board follows.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("t20"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(board->dartsLabel()->text(), QStringLiteral("T20"));
    }

    // F11 makes the board fill its screen, with its texts grown to it, and
    // Escape (or F11 again) puts it back where and as large as it was.
    void fullScreenAndBack_data()
    {
        QTest::addColumn<int>("back");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("F11") << int(Qt::Key_F11);
    }
    void fullScreenAndBack()
    {
        QFETCH(int, back);
        ShownBigBoard f;
        BigBoardWindow* board = f.open();
        QVERIFY(waitUntilFramed(board));
        board->activateWindow();
        QVERIFY(waitUntilActive(board));
        const QRect normal = board->geometry();
        const int normalScore = board->scoreLabel(1)->height();

        // Escape in a window that is not full screen does nothing.
        QTest::keyClick(board, Qt::Key_Escape);
        QVERIFY(board->isVisible());
        QVERIFY(!board->isFullScreen());

        QTest::keyClick(board, Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(netWmState(board->winId()).contains(u"_NET_WM_STATE_FULLSCREEN"),
                                 WindowManagerPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(board->geometry(), board->screen()->geometry(),
                                  WindowManagerPatienceMs);
        QVERIFY(board->isFullScreen());
        QVERIFY(board->scoreLabel(1)->height() > normalScore);

        QTest::keyClick(board, Qt::Key(back));
        QTRY_VERIFY_WITH_TIMEOUT(!netWmState(board->winId()).contains(u"_NET_WM_STATE_FULLSCREEN"),
                                 WindowManagerPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(board->geometry(), normal, WindowManagerPatienceMs);
        QVERIFY(!board->isFullScreen());
        QCOMPARE(board->scoreLabel(1)->height(), normalScore);
    }

    // With a second screen the board opens there, most of it, and the main
    // window stays where it was.
    void onTheSecondScreen()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        ShownBigBoard f;
        QScreen* home = f.form.screen();
        QScreen* other = screens.at(screens.at(0) == home ? 1 : 0);
        BigBoardWindow* board = f.open();
        QCOMPARE(board->screen(), other);
        QCOMPARE(f.form.screen(), home);
        QVERIFY(xScreenOf(board->winId()) != xScreenOf(f.form.winId()));
        QVERIFY(other->geometry().contains(board->geometry()));
        QVERIFY(board->width() >= other->availableGeometry().width() / 2);
        QVERIFY(board->height() >= other->availableGeometry().height() / 2);
        f.play("T20 S5");
        QCOMPARE(board->totalLabel()->text(), QStringLiteral("65"));
    }
};

QTEST_MAIN(TestBigBoardX11)
#include "tst_bigboard_x11.moc"
