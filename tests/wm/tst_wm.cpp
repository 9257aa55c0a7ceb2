// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The windows as a window manager sees and treats them: openbox on a private
// X server (tst_wm.sh). What the program asks for is read from the
// _MOTIF_WM_HINTS it sets, what openbox allows from the
// _NET_WM_ALLOWED_ACTIONS it sets, and the title bar from the pixels openbox
// draws. Keys go through the X server, so openbox's own Alt+F4 is pressed.

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "GameTexts.h"
#include "Icons.h"
#include "NextModal.h"
#include "PreferencesDialog.h"
#include "QtDialogs.h"
#include "SystemAboutBox.h"
#include "WindowManagerWait.h"
#include "frmAboutTolvar.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <functional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The Motif hints' fields and bits.
constexpr long MwmFunctions = 1, MwmDecorations = 2;
constexpr long FuncAll = 1, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32;
constexpr long DecorAll = 1, DecorMenu = 16, DecorMinimize = 32, DecorMaximize = 64;

Display* display()
{
    static Display* dpy = XOpenDisplay(nullptr);
    return dpy;
}

Atom atom(const char* name)
{
    return XInternAtom(display(), name, False);
}

// A 32-bit property as a list of numbers; empty when the window lacks it.
QList<unsigned long> windowProperty(Window window, const char* name)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    QList<unsigned long> values;
    if (XGetWindowProperty(display(), window, atom(name), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            values << longs[i];
    }
    if (data)
        XFree(data);
    return values;
}

QStringList allowedActions(Window window)
{
    QStringList names;
    for (unsigned long a : windowProperty(window, "_NET_WM_ALLOWED_ACTIONS")) {
        char* name = XGetAtomName(display(), Atom(a));
        names << QString::fromLatin1(name).remove(QStringLiteral("_NET_WM_ACTION_"));
        XFree(name);
    }
    return names;
}

// What the window asks of the window manager.
struct MotifHints
{
    long flags = 0, functions = 0, decorations = 0;

    bool offers(long function) const
    {
        return !(flags & MwmFunctions) || (functions & FuncAll) || (functions & function);
    }
    bool decorates(long decoration) const
    {
        return !(flags & MwmDecorations) ? false
                                         : (decorations & DecorAll) || (decorations & decoration);
    }
};

MotifHints motifHints(Window window)
{
    const QList<unsigned long> v = windowProperty(window, "_MOTIF_WM_HINTS");
    MotifHints hints;
    if (v.size() >= 3) {
        hints.flags = long(v[0]);
        hints.functions = long(v[1]);
        hints.decorations = long(v[2]);
    }
    return hints;
}

Window root()
{
    return DefaultRootWindow(display());
}

Window parentOf(Window window)
{
    Window rootReturn, parent;
    Window* children = nullptr;
    unsigned int count;
    if (!XQueryTree(display(), window, &rootReturn, &parent, &children, &count))
        return None;
    if (children)
        XFree(children);
    return parent;
}

QList<Window> childrenOf(Window window)
{
    Window rootReturn, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    QList<Window> list;
    if (XQueryTree(display(), window, &rootReturn, &parent, &children, &count) && children) {
        for (unsigned int i = 0; i < count; ++i)
            list << children[i];
        XFree(children);
    }
    return list;
}

// openbox manages a window once it has framed it and said what it allows.
bool managed(Window window)
{
    XSync(display(), False);
    return parentOf(window) != root() && !allowedActions(window).isEmpty();
}

bool active(Window window)
{
    const QList<unsigned long> v = windowProperty(root(), "_NET_ACTIVE_WINDOW");
    return !v.isEmpty() && Window(v.first()) == window;
}

// The window in the frame's title bar that shows the caption: the widest
// mapped child of the frame part with the most parts of its own.
Window captionOf(Window client)
{
    Window frame = client;
    while (parentOf(frame) != root())
        frame = parentOf(frame);
    Window title = None;
    qsizetype most = 0;
    for (Window part : childrenOf(frame)) {
        const qsizetype n = childrenOf(part).size();
        if (n > most) {
            most = n;
            title = part;
        }
    }
    Window caption = None;
    int widest = 0;
    for (Window part : childrenOf(title)) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display(), part, &a) && a.map_state == IsViewable &&
            a.width > widest) {
            widest = a.width;
            caption = part;
        }
    }
    return caption;
}

QImage imageOf(Window window)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display(), window, &a))
        return {};
    XImage* x = XGetImage(display(), window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!x)
        return {};
    QImage image(a.width, a.height, QImage::Format_RGB32);
    for (int y = 0; y < a.height; ++y)
        for (int col = 0; col < a.width; ++col)
            image.setPixel(col, y, QRgb(XGetPixel(x, col, y)) | 0xff000000u);
    XDestroyImage(x);
    return image;
}

// How wide the caption's lettering is: the columns holding a pixel far
// from the commonest colour of its row (the title bar's shading runs
// from top to bottom).
int letteringWidth(const QImage& image)
{
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        QHash<QRgb, int> counts;
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
        QRgb background = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(background)) + qAbs(qGreen(p) - qGreen(background)) +
                    qAbs(qBlue(p) - qBlue(background)) >
                120) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return right - left + 1;
}

// openbox's close, as its close button, window menu and pagers ask for it.
void askWindowManagerToClose(Window window)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = atom("_NET_CLOSE_WINDOW");
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2;
    XSendEvent(display(), root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display());
}

// A key pressed on the keyboard, as the X server delivers it: openbox sees
// its own shortcuts first.
void press(const QString& keys)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}), 0);
}

// Waits until openbox has dealt with every key and request sent before, and
// this program with whatever came of them. openbox answers a request for a
// window's frame extents in its turn, after everything before it; what it
// sent this program's windows meanwhile comes in ahead of the reply to a
// round trip of this program's own.
bool windowManagerCaughtUp()
{
    const Window probe = XCreateSimpleWindow(display(), root(), 0, 0, 1, 1, 0, 0, 0);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = probe;
    e.xclient.message_type = atom("_NET_REQUEST_FRAME_EXTENTS");
    e.xclient.format = 32;
    XSendEvent(display(), root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display());
    const bool answered = QTest::qWaitFor(
        [probe] {
            XSync(display(), False);
            return !windowProperty(probe, "_NET_FRAME_EXTENTS").isEmpty();
        },
        WindowManagerPatienceMs);
    XDestroyWindow(display(), probe);
    XFlush(display());
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    return answered;
}

// The width of the caption openbox has drawn for window, once it is width
// wide (or, with width -1, once any is drawn); the last one drawn if that
// does not come. openbox draws it in its own time after framing the window.
int drawnCaptionWidth(Window window, int width = -1)
{
    int drawn = -1;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            XSync(display(), False);
            drawn = letteringWidth(imageOf(captionOf(window)));
            return width < 0 ? drawn > 10 : drawn == width;
        },
        WindowManagerPatienceMs));
    return drawn;
}

// Shows a window the way the program does (a modal dialog's exec) and runs
// `inspect` on it once openbox has framed and focused it. A window the
// checks leave open is then ended.
void whileShown(const std::function<void()>& show, const std::function<void(QDialog*)>& inspect)
{
    NextModal modal(
        [&](QWidget* shown) {
            auto* dialog = qobject_cast<QDialog*>(shown);
            QVERIFY(dialog);
            const Window window = dialog->winId();
            // Keys go where the X server has the focus, and this program
            // takes them for the dialog once it has seen the focus come.
            QVERIFY2(
                QTest::qWaitFor(
                    [&] { return managed(window) && active(window) && dialog->isActiveWindow(); },
                    WindowManagerPatienceMs),
                "the window was not framed and focused by the window manager");
            inspect(dialog);
        },
        NextModal::Closer::Helper);
    show();
    QVERIFY(modal.answered());
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

    ApplicationInfo info{QString(), QStringLiteral("Tolvar"), QString()};
    QtDialogs dialogs{info};
    SystemAboutBox systemAbout;

    // Shows one of the program's dialogs by the name used in the tables.
    std::function<void()> shower(const QString& kind, const QString& caption)
    {
        if (kind == "question")
            return [=, this] {
                dialogs.MessageBox(GameText::PlayAgain, Style::YesNoQuestion, caption);
            };
        if (kind == "notice")
            return [=, this] { dialogs.MessageBox(GameText::Win1, Style::OkOnly, caption); };
        if (kind == "about form")
            return [] {
                frmAboutTolvar form(nullptr);
                form.exec();
            };
        if (kind == "preferences")
            return [] {
                PreferencesDialog preferences(Preferences{});
                preferences.exec();
            };
        return [this] {
            systemAbout.ShellAbout(nullptr, QStringLiteral("Tolvar"), QStringLiteral("A notice"),
                                   tolvarIcon());
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(display());
        // openbox is running once its check window names itself, as the
        // window-manager standard has it.
        QVERIFY(QTest::qWaitFor(
            [] {
                const QList<unsigned long> check =
                    windowProperty(root(), "_NET_SUPPORTING_WM_CHECK");
                return !check.isEmpty() &&
                       windowProperty(Window(check.first()), "_NET_SUPPORTING_WM_CHECK") == check;
            },
            WindowManagerPatienceMs));
    }

    // Every dialog has a title bar with no minimize or maximize; a question
    // and the About form have no close either, the notices keep theirs.
    void titleBar_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("closes");
        QTest::newRow("question") << "question"
                                  << "Leaving?" << false;
        QTest::newRow("question, long caption") << "question"
                                                << "Would You Like To Play A Game?" << false;
        QTest::newRow("notice") << "notice"
                                << "" << true;
        QTest::newRow("notice, long caption") << "notice"
                                              << "Would You Like To Play A Game?" << true;
        QTest::newRow("about form") << "about form"
                                    << "About Tolvar" << false;
        QTest::newRow("system about box") << "system about box"
                                          << "About Tolvar" << true;
        QTest::newRow("preferences") << "preferences"
                                     << "Preferences" << true;
    }
    void titleBar()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(bool, closes);
        whileShown(shower(kind, caption), [&](QDialog* dialog) {
            const Window window = dialog->winId();
            const MotifHints hints = motifHints(window);
            QVERIFY(!hints.offers(FuncMinimize));
            QVERIFY(!hints.offers(FuncMaximize));
            QVERIFY(!hints.decorates(DecorMinimize));
            QVERIFY(!hints.decorates(DecorMaximize));
            QCOMPARE(hints.offers(FuncClose), closes);
            if (!closes)
                QVERIFY(!hints.decorates(DecorMenu));
            const QStringList allowed = allowedActions(window);
            QVERIFY2(!allowed.contains("MAXIMIZE_HORZ") && !allowed.contains("MAXIMIZE_VERT") &&
                         !allowed.contains("RESIZE"),
                     qPrintable(allowed.join(' ')));
        });
    }

    // The whole caption shows in the title bar: its lettering is as wide as
    // in a window wide enough for any caption.
    void wholeCaption_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("question") << "question"
                                  << "Would You Like To Play A Game?";
        QTest::newRow("question, short caption") << "question"
                                                 << "Leaving?";
        QTest::newRow("notice") << "notice"
                                << "Would You Like To Play A Game?";
        QTest::newRow("notice, the program's title") << "notice"
                                                     << "Tolvar";
        QTest::newRow("system about box") << "system about box"
                                          << "About Tolvar";
    }
    void wholeCaption()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);

        int wide = -1;
        {
            QDialog reference;
            reference.setWindowTitle(caption);
            reference.setFixedSize(900, 60);
            whileShown([&] { reference.exec(); },
                       [&](QDialog* d) { wide = drawnCaptionWidth(d->winId()); });
        }
        QVERIFY(wide > 10);

        whileShown(shower(kind, caption), [&](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), caption);
            QCOMPARE(drawnCaptionWidth(dialog->winId(), wide), wide);
        });
    }

    // openbox's ways of closing a window, and Escape and Enter. A question
    // and the About form refuse all but their own buttons (Enter presses
    // the default one); the notices close on any of them.
    void closing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        for (const char* how : {"Escape", "alt+F4", "window manager"}) {
            QTest::addRow("question, %s", how) << "question" << how << false;
            QTest::addRow("notice, %s", how) << "notice" << how << true;
            QTest::addRow("about form, %s", how) << "about form" << how << false;
            QTest::addRow("system about box, %s", how) << "system about box" << how << true;
        }
        QTest::newRow("question, Return") << "question"
                                          << "Return" << true;
        QTest::newRow("notice, Return") << "notice"
                                        << "Return" << true;
        QTest::newRow("about form, Return") << "about form"
                                            << "Return" << true;
    }
    void closing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        QFETCH(bool, closes);
        whileShown(shower(kind, "Quitting?"), [&](QDialog* dialog) {
            QPointer<QDialog> shown = dialog;
            if (how == "window manager")
                askWindowManagerToClose(dialog->winId());
            else
                press(how);
            if (closes) {
                QVERIFY(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); },
                                        WindowManagerPatienceMs));
                return;
            }
            // A window that would close has done so once the key or the
            // request has been dealt with.
            QVERIFY(windowManagerCaughtUp());
            QVERIFY(shown && shown->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), shown.data());
        });
    }

    // The real program's main window: minimize and close, no maximize.
    void mainWindow()
    {
        QProcess program;
        program.start(QStringLiteral(TOLVAR_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());
        Window window = None;
        QVERIFY(QTest::qWaitFor(
            [&] {
                XSync(display(), False);
                for (unsigned long w : windowProperty(root(), "_NET_CLIENT_LIST")) {
                    const QList<unsigned long> pid = windowProperty(Window(w), "_NET_WM_PID");
                    char* name = nullptr;
                    const bool named = XFetchName(display(), Window(w), &name) && name &&
                                       qstrcmp(name, "Tolvar") == 0;
                    if (name)
                        XFree(name);
                    if (named && !pid.isEmpty() && qint64(pid.first()) == program.processId())
                        window = Window(w);
                }
                return window != None && managed(window);
            },
            WindowManagerPatienceMs));
        const MotifHints hints = motifHints(window);
        const QStringList allowed = allowedActions(window);
        program.kill();
        program.waitForFinished();

        QVERIFY(hints.offers(FuncMinimize));
        QVERIFY(hints.offers(FuncClose));
        QVERIFY(!hints.offers(FuncMaximize));
        QVERIFY(!hints.decorates(DecorMaximize));
        QVERIFY2(allowed.contains("MINIMIZE") && allowed.contains("CLOSE"),
                 qPrintable(allowed.join(' ')));
        QVERIFY2(!allowed.contains("MAXIMIZE_HORZ") && !allowed.contains("MAXIMIZE_VERT") &&
                     !allowed.contains("RESIZE"),
                 qPrintable(allowed.join(' ')));
    }
};

QTEST_MAIN(TestWindowManager)
#include "tst_wm.moc"
