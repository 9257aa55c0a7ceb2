// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout.h"
#include "EventLoop.h"
#include "HelpBrowser.h"
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "NextModal.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngineCore>
#include <QHelpIndexWidget>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The collection the build made beside the program.
const QString BuiltCollection = QStringLiteral(TOLVAR_HELP_QHC);

// Compares topics by the last part of their address: QUrl::fileName() drops the scheme, the
// namespace and the folder, so a topic at .../tolvar/busts.html comes back as "busts.html".
QString topicFile(const HelpWindow* window)
{
    return window->topic()->source().fileName();
}

// Every name in a folder, hidden ones too, to see that nothing was added.
QStringList entriesOf(const QString& folder)
{
    // Sorted by name, so two lists taken at different times can be compared with ==. Without
    // Hidden, a new folder whose name starts with a dot would go unseen.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file that cannot be opened reads as empty, so this alone does not tell a missing file from one
// with no bytes; entriesOf() shows whether the name is there.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the text of a message box and answers it with OK.
NextModal::Inspect readMessage(QString* text)
{
    // The lambda holds a bare pointer and runs later, while the box is open, so the string must
    // outlive the NextModal. The callers declare the string first, and it is therefore destroyed
    // last.
    return [text](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // A failed check returns from this lambda, not from the test function, and leaves before
        // accept(). The tests therefore also check answered() and the text afterwards.
        QVERIFY(box);
        *text = box->text();
        // A file name from outside is shown as text, never as markup.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        // Accepting ends the box, which lets the WinHelp() call that raised it return to the test.
        box->accept();
    };
}

int visibleHelpWindows()
{
    // Counts over the whole application, not for one viewer, so a window left open by an earlier
    // test would show up here too.
    int n = 0;
    // topLevelWidgets() lists hidden windows as well, hence the isVisible() test. The condition is
    // a bool and adds 0 or 1.
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<HelpWindow*>(w) && w->isVisible();
    return n;
}

// Waits until the contents and the keywords have been read in.
void waitUntilFilled(HelpWindow* window)
{
    // The help engine fills both models in the background, so they can be empty just after the
    // window opens. QTRY_VERIFY keeps events running until rows arrive or its timeout passes. On a
    // timeout it returns from this helper only, and the caller goes on with the test already
    // marked as failed. Call it before typing a filter that may match nothing, since an index
    // narrowed to no rows looks the same as one not yet filled.
    auto* contents = window->contentsTree()->model();
    auto* index = window->indexList()->model();
    QTRY_VERIFY(contents->rowCount() > 0);
    QTRY_VERIFY(index->rowCount() > 0);
}

// Every title in the contents, the chapter first, depth first.
QModelIndexList allTitles(const QAbstractItemModel* tree, const QModelIndex& parent = {})
{
    // The default parent is the invalid index, which stands for the root. Each title is added
    // before its children, so a chapter A holding B and C gives A, B, C.
    QModelIndexList titles;
    for (int row = 0; row < tree->rowCount(parent); ++row) {
        const QModelIndex at = tree->index(row, 0, parent);
        titles << at << allTitles(tree, at);
    }
    return titles;
}

// The room the item view leaves between a title and the edges of its cell.
int textMargin(const QWidget* view)
{
    // Follows Qt's own item drawing, which puts the style's focus frame margin plus one pixel on
    // each side of the text. The view is passed along because a style may answer differently for
    // each widget.
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// The rightmost column in rows top..bottom of an image that differs from
// the background, or -1.
int rightmostInk(const QImage& image, int top, int bottom, QRgb background)
{
    // Scans columns from the right and stops at the first one with ink, so the result is the
    // rightmost. Ink means clearly darker than the background: on white, grey 255, a pixel must be
    // below 191, which passes over faint smoothing at the edges of letters. The rows are clamped
    // to the image, so a cell wholly below it gives -1.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = qMax(top, 0); y <= qMin(bottom, image.height() - 1); ++y)
            if (qGray(image.pixel(x, y)) < qGray(background) - 64)
                return x;
    return -1;
}

// A copy of the built collection and its documentation in a folder of
// their own.
bool copyBuiltHelp(const QTemporaryDir& dir)
{
    // The two files must keep their names and stay side by side, because the collection refers to
    // its documentation file.
    const QString from = QFileInfo(BuiltCollection).absolutePath();
    for (const char* name : {"Tolvar.qhc", "Tolvar.qch"}) {
        const QString file = QLatin1String(name);
        // QFile::copy() does not overwrite, so a second call on the same folder fails here.
        if (!QFile::copy(from + QLatin1Char('/') + file, dir.filePath(file)))
            return false;
        // The copy takes over the permissions of its source, which may be read-only in the build
        // folder. Setting them gives the tests files the owner can write, whatever the build left.
        QFile(dir.filePath(file))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    return true;
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots and skips them if it fails, so a missing
    // collection gives one failure with its path rather than one in every test.
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(BuiltCollection), qPrintable(BuiltCollection));
    }

    // A viewer makes its window on the first request that needs one, not when it is constructed.
    // The path names no file, so the quit request has to come through without opening it.
    void nothingBeforeTheFirstRequest()
    {
        HelpViewer viewer;
        QVERIFY(!viewer.window());
        // Quitting a viewer that is not open opens nothing and says nothing.
        viewer.WinHelp(nullptr, QStringLiteral("/nonexistent/Tolvar.qhc"), HELP_QUIT, 0);
        QVERIFY(!viewer.window());
        QCOMPARE(visibleHelpWindows(), 0);
    }

    void contents()
    {
        HelpViewer viewer;
        viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTENTS, 0);

        HelpWindow* window = viewer.window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Tolvar Help"));
        QCOMPARE(window->navigation()->currentWidget(), window->contentsTree());
        QCOMPARE(topicFile(window), QStringLiteral("index.html"));
        QCOMPARE(window->topic()->documentTitle(), QStringLiteral("Tolvar Help"));

        // One chapter holding every topic, with the one being read marked.
        waitUntilFilled(window);
        QAbstractItemModel* tree = window->contentsTree()->model();
        QCOMPARE(tree->rowCount(), 1);
        const QModelIndex top = tree->index(0, 0);
        QCOMPARE(top.data().toString(), QStringLiteral("Tolvar Help"));
        QStringList titles;
        for (int row = 0; row < tree->rowCount(top); ++row)
            titles << tree->index(row, 0, top).data().toString();
        QCOMPARE(titles, (QStringList{QStringLiteral("How to play 301"),
                                      QStringLiteral("Entering each dart"),
                                      QStringLiteral("Busts"),
                                      QStringLiteral("Winning and playing again"),
                                      QStringLiteral("Correcting a mistake"),
                                      QStringLiteral("Starting a new game and renaming players"),
                                      QStringLiteral("Match options"),
                                      QStringLiteral("Cricket"),
                                      QStringLiteral("Practice and party games"),
                                      QStringLiteral("Using the keyboard"),
                                      QStringLiteral("Entering darts from the keyboard"),
                                      QStringLiteral("Playing with a screen reader"),
                                      QStringLiteral("The scoresheet"),
                                      QStringLiteral("The big scoreboard"),
                                      QStringLiteral("Phone keypad and other devices"),
                                      QStringLiteral("Checkout hints"),
                                      QStringLiteral("The caller"),
                                      QStringLiteral("Match history and player statistics"),
                                      QStringLiteral("Saving and resuming a match"),
                                      QStringLiteral("About Tolvar"),
                                      QStringLiteral("Using Help")}));
        QCOMPARE(window->contentsTree()->currentIndex(), top);

        // Clicking a title reads it and moves the mark.
        const QModelIndex busts = tree->index(2, 0, top);
        const QRect at = window->contentsTree()->visualRect(busts);
        QVERIFY(at.isValid());
        QTest::mouseClick(window->contentsTree()->viewport(), Qt::LeftButton, {}, at.center());
        QCOMPARE(topicFile(window), QStringLiteral("busts.html"));
        QCOMPARE(window->contentsTree()->currentIndex(), busts);
    }

    void titlesAreWhole()
    {
        HelpViewer viewer;
        viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTENTS, 0);
        HelpWindow* window = viewer.window();
        QVERIFY(window);
        waitUntilFilled(window);
        QHelpContentWidget* tree = window->contentsTree();
        const QModelIndexList titles = allTitles(tree->model());
        // Guards the loops below, which would pass without checking anything on an empty list.
        QVERIFY(titles.size() > 1);
        // Nothing marked, so every row is drawn on the plain background.
        tree->clearSelection();
        // Clearing the selection leaves the current row in place, and that may still be drawn with
        // a focus frame, so it is dropped too.
        tree->setCurrentIndex(QModelIndex());

        // As the window opens, every title is shown whole, with no scrolling:
        // its cell holds all of its text, and the ink reaches as far right as
        // the whole text does (a title cut short ends in "..." sooner).
        QTRY_VERIFY(!tree->horizontalScrollBar()->isVisible());
        // Grabbing the viewport, not the whole tree, keeps the pixels in the same coordinates as
        // visualRect().
        const QImage shown = tree->viewport()->grab().toImage();
        // The bottom right corner is taken as plain background, which holds as long as no title
        // reaches it.
        const QRgb background = shown.pixel(shown.width() - 1, shown.height() - 1);
        for (const QModelIndex& at : titles) {
            const QString title = at.data().toString();
            const int width = tree->fontMetrics().horizontalAdvance(title);
            const QRect cell = tree->visualRect(at);
            QVERIFY2(cell.width() >= width + 2 * textMargin(tree), qPrintable(title));
            // right() is the last column inside the cell, so it has to be less than the width of
            // the viewport, not equal to it.
            QVERIFY2(cell.right() < tree->viewport()->width(), qPrintable(title));
            const int ink = rightmostInk(shown, cell.top(), cell.bottom(), background);
            // Allows a little slack because the last letter may not fill its whole advance. With a
            // cell starting at 20, a margin of 3 and a text 100 wide, the text covers columns 23
            // to 122 and the ink has to reach at least column 120.
            QVERIFY2(ink >= cell.left() + textMargin(tree) + width - 3, qPrintable(title));
        }

        // In a pane too narrow for them the titles stay whole and scroll sideways.
        auto* split = qobject_cast<QSplitter*>(window->centralWidget());
        QVERIFY(split);
        // The two sizes are added up so that only the divider moves and the window keeps its
        // width: with 800 in all, the panes become 120 and 680.
        const int room = split->sizes().value(0) + split->sizes().value(1);
        split->setSizes({120, room - 120});
        // The scroll bar appears once the new layout has been worked out, which may need events to
        // run, hence the wait.
        QTRY_VERIFY(tree->horizontalScrollBar()->isVisible());
        for (const QModelIndex& at : titles) {
            const QString title = at.data().toString();
            QVERIFY2(tree->visualRect(at).width() >=
                         tree->fontMetrics().horizontalAdvance(title) + 2 * textMargin(tree),
                     qPrintable(title));
        }
    }

    // An empty firstKeyword stands for a text that matches no keyword; its topic is empty too, and
    // the test then expects the page to stay as it was.
    void indexNarrowsAsYouType_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("firstKeyword");
        QTest::addColumn<QString>("topic");
        QTest::newRow("bus") << QStringLiteral("bus") << QStringLiteral("bust")
                             << QStringLiteral("busts.html");
        QTest::newRow("capitals do not matter")
            << QStringLiteral("TRI") << QStringLiteral("Triple") << QStringLiteral("scoring.html");
        QTest::newRow("ren") << QStringLiteral("ren") << QStringLiteral("rename a player")
                             << QStringLiteral("newgame.html");
        QTest::newRow("f1") << QStringLiteral("f1") << QStringLiteral("F1")
                            << QStringLiteral("keyboard.html");
        // The star stands for whatever comes before "again", so a keyword is found by its ending
        // and not only by how it starts.
        QTest::newRow("wildcard") << QStringLiteral("*again") << QStringLiteral("playing again")
                                  << QStringLiteral("winning.html");
        QTest::newRow("no keyword") << QStringLiteral("xyzzy") << QString() << QString();
    }
    void indexNarrowsAsYouType()
    {
        QFETCH(QString, typed);
        QFETCH(QString, firstKeyword);
        QFETCH(QString, topic);
        HelpViewer viewer;
        // Search: the index with an empty field that has the focus.
        viewer.WinHelp(nullptr, BuiltCollection, HELP_PARTIALKEY, QStringLiteral(""));
        HelpWindow* window = viewer.window();
        QVERIFY(window);
        // Page 1 is the index; page 0 is the contents.
        QCOMPARE(window->navigation()->currentIndex(), 1);
        QVERIFY(window->indexField()->text().isEmpty());
        // The focus arrives with window events after the request, so it is waited for. The keys
        // typed below are sent to the field directly.
        QTRY_COMPARE(QApplication::focusWidget(), window->indexField());
        waitUntilFilled(window);
        QAbstractItemModel* keywords = window->indexList()->model();
        // Counted after the index has filled and before anything is typed; taken at another time
        // it would not be the full number that the last check compares with.
        const int all = keywords->rowCount();
        const QString before = topicFile(window);

        // The list follows each key as it is typed, and keyClicks() returns after the last one is
        // handled, so the row count can be read at once.
        QTest::keyClicks(window->indexField(), typed);

        const int left = keywords->rowCount();
        QVERIFY(left < all);
        if (firstKeyword.isEmpty()) {
            QCOMPARE(left, 0);
        } else {
            QVERIFY(left > 0);
            // Narrowing also chooses a keyword, which is what lets Enter work without touching the
            // list.
            QCOMPARE(window->indexList()->currentIndex().data().toString(), firstKeyword);
        }

        // Enter reads the chosen keyword's topic; with none chosen, nothing changes.
        QTest::keyClick(window->indexField(), Qt::Key_Return);
        // For "xyzzy" the expected topic is empty, so the file noted before typing is compared
        // instead.
        QCOMPARE(topicFile(window), topic.isEmpty() ? before : topic);

        // Emptying the field brings every keyword back.
        window->indexField()->clear();
        QCOMPARE(keywords->rowCount(), all);
    }

    void keywordLeadsToTopic_data()
    {
        // The words players look for, each to the topic that answers it.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("topic");
        const QList<std::pair<const char*, const char*>> rows = {
            {"score", "playing.html"},
            {"rules", "playing.html"},
            {"quit", "newgame.html"},
            {"exit", "newgame.html"},
            {"finish", "winning.html"},
            {"win", "winning.html"},
            {"double out", "winning.html"},
            {"about", "about.html"},
            {"about me", "about.html"},
            {"undo", "undo.html"},
            {"redo", "undo.html"},
            {"mistake", "undo.html"},
            {"correct", "undo.html"},
            {"take back", "undo.html"},
            {"rename", "newgame.html"},
            {"name", "newgame.html"},
            {"new game", "newgame.html"},
            {"keys", "keyboard.html"},
            {"keyboard", "keyboard.html"},
            {"shortcut", "keyboard.html"},
            {"typing", "typing.html"},
            {"number pad", "typing.html"},
            {"numpad", "typing.html"},
            {"backspace", "typing.html"},
            {"screen reader", "screenreader.html"},
            {"blind", "screenreader.html"},
            {"speech", "screenreader.html"},
            {"accessibility", "screenreader.html"},
            {"orca", "screenreader.html"},
            {"scoresheet", "scoresheet.html"},
            {"statistics", "scoresheet.html"},
            {"average", "scoresheet.html"},
            {"chart", "scoresheet.html"},
            {"export", "scoresheet.html"},
            {"csv", "scoresheet.html"},
            {"save", "scoresheet.html"},
            {"save as", "scoresheet.html"},
            {"copy", "scoresheet.html"},
            {"clipboard", "scoresheet.html"},
            {"spreadsheet", "scoresheet.html"},
            {"180", "scoresheet.html"},
            {"140", "scoresheet.html"},
            {"best turn", "scoresheet.html"},
            {"figures", "scoresheet.html"},
            {"help on help", "usinghelp.html"},
            {"501", "matchoptions.html"},
            {"new match", "matchoptions.html"},
            {"double in", "matchoptions.html"},
            {"master in", "matchoptions.html"},
            {"master out", "matchoptions.html"},
            {"double out, playing", "matchoptions.html"},
            {"checkout", "matchoptions.html"},
            {"legs", "matchoptions.html"},
            {"sets", "matchoptions.html"},
            {"first to throw", "matchoptions.html"},
            {"checkout hints", "checkouts.html"},
            {"finishing darts", "checkouts.html"},
            {"caller", "caller.html"},
            {"voice", "caller.html"},
            {"speech, calling", "caller.html"},
            {"game shot", "caller.html"},
            {"history", "history.html"},
            {"match history", "history.html"},
            {"delete a match", "history.html"},
            {"statistics, player", "history.html"},
            {"player statistics", "history.html"},
            {"averages", "history.html"},
            {"evening", "history.html"},
            {"checkout percentage", "history.html"},
            {"cricket", "cricket.html"},
            {"tactics", "cricket.html"},
            {"cut-throat", "cricket.html"},
            {"dead number", "cricket.html"},
            {"round limit", "cricket.html"},
            {"marks per round", "cricket.html"},
            {"mpr", "cricket.html"},
            {"darts to close all", "cricket.html"},
            {"practice games", "practicegames.html"},
            {"around the clock", "practicegames.html"},
            {"bob's 27", "practicegames.html"},
            {"shanghai", "practicegames.html"},
            {"halve-it", "practicegames.html"},
            {"checkout 121", "practicegames.html"},
            {"after a miss", "practicegames.html"},
            {"count-up", "practicegames.html"},
            {"killer", "practicegames.html"},
        };
        for (const auto& [typed, topic] : rows)
            QTest::newRow(typed) << QString::fromLatin1(typed) << QString::fromLatin1(topic);
    }
    void keywordLeadsToTopic()
    {
        QFETCH(QString, typed);
        QFETCH(QString, topic);
        HelpViewer viewer;
        viewer.WinHelp(nullptr, BuiltCollection, HELP_PARTIALKEY, QStringLiteral(""));
        HelpWindow* window = viewer.window();
        QVERIFY(window);
        waitUntilFilled(window);
        QTest::keyClicks(window->indexField(), typed);
        QTest::keyClick(window->indexField(), Qt::Key_Return);
        QCOMPARE(topicFile(window), topic);
    }

    // The topic's table is the board's own: every score from 170 down to 2
    // with the route the board suggests for it, or none.
    void checkoutTableFollowsTheBoard()
    {
        QHelpEngineCore engine(BuiltCollection);
        engine.setReadOnly(true);
        QVERIFY(engine.setupData());
        const QString topic = QString::fromUtf8(engine.fileData(
            QUrl(QStringLiteral("qthelp://org.example.tolvar.help/tolvar/checkouts.html"))));
        const QRegularExpression row(
            QStringLiteral("<tr><td>(\\d+)</td><td>([^<]*)</td>(?:<td>[^<]*</td>)?</tr>"));
        int expected = 170;
        for (QRegularExpressionMatchIterator it = row.globalMatch(topic); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            QCOMPARE(match.captured(1).toInt(), expected);
            const std::optional<QList<Dart>> route =
                suggestCheckout(expected, 3, FinishRule::Double);
            QCOMPARE(match.captured(2), route ? checkoutText(*route) : QStringLiteral("no finish"));
            --expected;
        }
        QCOMPARE(expected, 1);
    }

    // The same command as an empty search, but with a word to look for: the field is filled in and
    // the matching keyword already chosen.
    void searchWithAKey()
    {
        HelpViewer viewer;
        viewer.WinHelp(nullptr, BuiltCollection, HELP_PARTIALKEY, QStringLiteral("bust"));
        HelpWindow* window = viewer.window();
        QVERIFY(window);
        // The keyword can be chosen only once the index has been read in, so this wait has to come
        // before the checks on the list.
        waitUntilFilled(window);
        QCOMPARE(window->indexField()->text(), QStringLiteral("bust"));
        QCOMPARE(window->indexList()->currentIndex().data().toString(), QStringLiteral("bust"));
        // The key is selected, so typing replaces it.
        QCOMPARE(window->indexField()->selectedText(), QStringLiteral("bust"));
    }

    // The numbers are those a caller passes with HELP_CONTEXT. They need not be one to a topic: 4
    // and 5 share history.html.
    void contextTopic_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("topic");
        QTest::newRow("1: entering darts") << 1 << QStringLiteral("scoring.html");
        QTest::newRow("2: the scoresheet") << 2 << QStringLiteral("scoresheet.html");
        QTest::newRow("4: the match history") << 4 << QStringLiteral("history.html");
        QTest::newRow("5: player statistics") << 5 << QStringLiteral("history.html");
        // A number with no topic of its own opens the contents topic.
        QTest::newRow("unknown") << 99 << QStringLiteral("index.html");
    }
    void contextTopic()
    {
        QFETCH(int, context);
        QFETCH(QString, topic);
        HelpViewer viewer;
        viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTEXT, context);
        HelpWindow* window = viewer.window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(topicFile(window), topic);
        // The address alone could be right for a page that failed to load, so the page must also
        // have text on it.
        QVERIFY(!window->topic()->toPlainText().trimmed().isEmpty());
    }

    void helpOnHelp()
    {
        HelpViewer viewer;
        viewer.WinHelp(nullptr, BuiltCollection, HELP_HELPONHELP, 0);
        HelpWindow* window = viewer.window();
        QVERIFY(window);
        QCOMPARE(topicFile(window), QStringLiteral("usinghelp.html"));
        QCOMPARE(window->topic()->documentTitle(), QStringLiteral("Using Help"));
        // The topic has to name the labels a reader sees in the window; if one of these is renamed
        // in the program, the text must follow.
        const QString text = window->topic()->toPlainText();
        for (const char* part : {"Contents", "Index", "Look for", "Back", "Forward"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
        // It is a topic of the contents like any other, marked while it is read.
        waitUntilFilled(window);
        QCOMPARE(window->navigation()->currentWidget(), window->contentsTree());
        QCOMPARE(window->contentsTree()->currentIndex().data().toString(),
                 QStringLiteral("Using Help"));
    }

    void oneWindowForManyRequests()
    {
        // Declared before the viewer, so the viewer is destroyed while the owner still exists.
        QWidget owner;
        owner.show();
        HelpViewer viewer;
        viewer.WinHelp(&owner, BuiltCollection, HELP_CONTENTS, 0);
        HelpWindow* first = viewer.window();
        QVERIFY(first);
        // A window of its own, not one inside the owner.
        QVERIFY(first->isWindow());
        // As a child of the owner the help window would be destroyed along with it.
        QVERIFY(first->parentWidget() != &owner);
        // A request must also bring back a window the user has minimized; the next one is checked
        // for that.
        first->showMinimized();

        viewer.WinHelp(&owner, BuiltCollection, HELP_CONTEXT, 1);
        QCOMPARE(viewer.window(), first);
        QVERIFY(!first->isMinimized());
        QCOMPARE(topicFile(first), QStringLiteral("scoring.html"));

        viewer.WinHelp(&owner, BuiltCollection, HELP_PARTIALKEY, QStringLiteral(""));
        viewer.WinHelp(&owner, BuiltCollection, HELP_HELPONHELP, 0);
        // Closing by hand only hides the window, unlike HELP_QUIT, so the next request shows the
        // same object again.
        first->close();
        viewer.WinHelp(&owner, BuiltCollection, HELP_CONTENTS, 0);
        QCOMPARE(viewer.window(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(visibleHelpWindows(), 1);
    }

    // Qt ends the event loop when the last visible primary window that counts for quitting is
    // closed. The help window stands on its own, so it would hold the program open if it were
    // counted.
    void helpDoesNotKeepTheProgramRunning()
    {
        QWidget owner;
        owner.show();
        HelpViewer viewer;
        viewer.WinHelp(&owner, BuiltCollection, HELP_CONTENTS, 0);
        QVERIFY(viewer.window()->isVisible());

        // Closing the program's window ends the program with help still open.
        QCOMPARE(runEventLoop([&] { owner.close(); }), 0);
    }

    // The history should hold just two steps, index.html and scoring.html. Had the repeated
    // request added a third, the first step back would land on scoring.html again and Back would
    // still be enabled.
    void backAndForward()
    {
        HelpViewer viewer;
        viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTENTS, 0);
        HelpWindow* window = viewer.window();
        QVERIFY(!window->backAction()->isEnabled());
        viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTEXT, 1);
        // Asking again for the topic on show adds no step to go back through.
        viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTEXT, 1);

        QVERIFY(window->backAction()->isEnabled());
        window->backAction()->trigger();
        QCOMPARE(topicFile(window), QStringLiteral("index.html"));
        QVERIFY(!window->backAction()->isEnabled());
        QVERIFY(window->forwardAction()->isEnabled());
        window->forwardAction()->trigger();
        QCOMPARE(topicFile(window), QStringLiteral("scoring.html"));
        QVERIFY(!window->forwardAction()->isEnabled());
    }

    void quit()
    {
        HelpViewer viewer;
        viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTENTS, 0);
        // A QPointer turns null when its object is destroyed, which a plain pointer would not
        // show.
        QPointer<HelpWindow> window = viewer.window();
        QVERIFY(window);

        viewer.WinHelp(nullptr, BuiltCollection, HELP_QUIT, 0);
        // No events run between the request and this line, so the window has to be destroyed
        // within the call itself, not marked for deletion later.
        QVERIFY(!window);
        QVERIFY(!viewer.window());
        QCOMPARE(visibleHelpWindows(), 0);

        // Help asked for again opens afresh.
        viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTEXT, 1);
        QVERIFY(viewer.window());
        QCOMPARE(topicFile(viewer.window()), QStringLiteral("scoring.html"));
    }

    void nothingWrittenBesideTheCollection()
    {
        // Runs on the built collection itself, in the folder where the build put it.
        const QString folder = QFileInfo(BuiltCollection).absolutePath();
        const QStringList before = entriesOf(folder);
        const QDateTime changed = QFileInfo(BuiltCollection).lastModified();
        {
            // The inner block destroys the viewer before the folder is looked at again, so
            // anything written on closing would be noticed too.
            HelpViewer viewer;
            viewer.WinHelp(nullptr, BuiltCollection, HELP_PARTIALKEY, QStringLiteral(""));
            waitUntilFilled(viewer.window());
            QTest::keyClicks(viewer.window()->indexField(), QStringLiteral("bull"));
            QTest::keyClick(viewer.window()->indexField(), Qt::Key_Return);
            viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTENTS, 0);
            viewer.WinHelp(nullptr, BuiltCollection, HELP_QUIT, 0);
        }
        QCOMPARE(entriesOf(folder), before);
        // The list of names does not show a file rewritten in place; the time of the last change
        // does.
        QCOMPARE(QFileInfo(BuiltCollection).lastModified(), changed);
    }

    void movedCollection()
    {
        // Installing copies the pair elsewhere, with new times on the files.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(copyBuiltHelp(dir));
        // Takes write permission from both files, as an installed pair may have it. The folder
        // stays writable, so a stray new file could still be made and would be seen below.
        for (const char* name : {"Tolvar.qhc", "Tolvar.qch"})
            QFile(dir.filePath(QLatin1String(name)))
                .setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                QFileDevice::ReadOther);
        const QStringList before = entriesOf(dir.path());
        const QByteArray collection = contentsOf(dir.filePath(QStringLiteral("Tolvar.qhc")));

        HelpViewer viewer;
        viewer.WinHelp(nullptr, dir.filePath(QStringLiteral("Tolvar.qhc")), HELP_CONTEXT, 1);
        QVERIFY(viewer.window());
        QCOMPARE(topicFile(viewer.window()), QStringLiteral("scoring.html"));
        QVERIFY(viewer.window()->topic()->toPlainText().contains(QLatin1String("Bullseye!")));
        // Quitting does not depend on the file name, so an empty one still closes the window
        // opened from the copy.
        viewer.WinHelp(nullptr, QString(), HELP_QUIT, 0);

        // The newer documentation file is read as it is, not registered anew.
        QCOMPARE(entriesOf(dir.path()), before);
        // The names would be the same after a rewrite in place, so the bytes are compared as well.
        QVERIFY(contentsOf(dir.filePath(QStringLiteral("Tolvar.qhc"))) == collection);
    }

    // Null content means that nothing is written to disk, while content that is merely empty makes
    // a file with no bytes; isFolder makes a folder under that name instead. The rows also vary
    // the command, since each way into help has to report a bad file.
    void badHelpFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<quint32>("command");
        QTest::newRow("missing") << QStringLiteral("Tolvar.qhc") << QByteArray() << false
                                 << HELP_CONTENTS;
        QTest::newRow("a folder") << QStringLiteral("Tolvar.qhc") << QByteArray() << true
                                  << HELP_CONTEXT;
        QTest::newRow("empty file")
            << QStringLiteral("Tolvar.qhc") << QByteArrayLiteral("") << false << HELP_PARTIALKEY;
        QTest::newRow("not a collection")
            << QStringLiteral("Tolvar.qhc") << QByteArrayLiteral("Tolvar help, but not really\n")
            << false << HELP_HELPONHELP;
        // A name that looks like markup is shown as it is.
        QTest::newRow("markup in the name")
            << QStringLiteral("<h1>Tolvar &amp; help.qhc") << QByteArrayLiteral("garbage") << false
            << HELP_CONTENTS;
    }
    void badHelpFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, isFolder);
        QFETCH(quint32, command);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        if (isFolder) {
            QVERIFY(QDir().mkdir(path));
        } else if (!content.isNull()) {
            // The block closes the file, so its bytes are on disk before the viewer reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const QStringList before = entriesOf(dir.path());

        HelpViewer viewer;
        QString message;
        // Has to be in place before WinHelp(), which raises the message box and does not return
        // until it is answered.
        NextModal modal(readMessage(&message));
        // HELP_PARTIALKEY takes text and the other commands here take a number. Both branches are
        // wrapped in QVariant because the two sides of ?: need a common type.
        viewer.WinHelp(nullptr, path, command,
                       command == HELP_PARTIALKEY ? QVariant(QString()) : QVariant(0));
        QVERIFY(modal.answered());

        // The full path has to appear letter for letter, which for the row with markup in its name
        // also proves that nothing was escaped or dropped.
        QVERIFY2(message.contains(path), qPrintable(message));
        QVERIFY(!viewer.window());
        QCOMPARE(visibleHelpWindows(), 0);
        QCOMPARE(entriesOf(dir.path()), before);
        // A folder or a missing file has no bytes to compare; for those rows the list of names
        // above is the whole check.
        if (!isFolder && !content.isNull())
            QCOMPARE(contentsOf(path), content);
    }

    void badDocumentationFile_data()
    {
        // The collection is sound; the documentation file it registers is not.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("Cannot find the help file");
        QTest::newRow("not a help file")
            << QByteArrayLiteral("Tolvar help, but not really\n") << QStringLiteral("damaged");
        QTest::newRow("empty") << QByteArrayLiteral("") << QStringLiteral("damaged");
        // The first 4096 bytes are genuine, so looking at how the file starts is not enough to
        // find this damage.
        QTest::newRow("cut short")
            << contentsOf(QFileInfo(BuiltCollection).absolutePath() + QStringLiteral("/Tolvar.qch"))
                   .left(4096)
            << QStringLiteral("damaged");
    }
    void badDocumentationFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Works on a copy, since the documentation file is about to be removed or replaced and
        // later runs need the built one whole.
        QVERIFY(copyBuiltHelp(dir));
        const QString collection = dir.filePath(QStringLiteral("Tolvar.qhc"));
        const QString documentation = dir.filePath(QStringLiteral("Tolvar.qch"));
        // Removed for every row; null content leaves it missing, and any other content is written
        // in its place.
        QVERIFY(QFile::remove(documentation));
        if (!content.isNull()) {
            QFile file(documentation);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        HelpViewer viewer;
        QString message;
        NextModal modal(readMessage(&message));
        viewer.WinHelp(nullptr, collection, HELP_CONTENTS, 0);
        QVERIFY(modal.answered());

        // The message names the file at fault, not the collection that lists it.
        QVERIFY2(message.contains(documentation), qPrintable(message));
        // Both paths share the folder and differ only in their endings, .qch and .qhc, so naming
        // one does not contain the other by accident.
        QVERIFY2(!message.contains(collection), qPrintable(message));
        QVERIFY2(message.contains(says), qPrintable(message));
        QVERIFY(!viewer.window());
        QCOMPARE(visibleHelpWindows(), 0);
        // A file that could not be used must be left as it was found, not repaired or replaced.
        if (!content.isNull())
            QCOMPARE(contentsOf(documentation), content);
    }
};

// Supplies main() with an application object, which the widgets need. The include after it brings
// in the generated code for the class, which is required because Q_OBJECT stands in a source file
// and not in a header.
QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
