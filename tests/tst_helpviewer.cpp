// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpBrowser.h"
#include "HelpViewer.h"
#include "HelpWindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The collection the build made beside the program.
const QString BuiltCollection = QStringLiteral(TOLVAR_HELP_QHC);

QString topicFile(const HelpWindow* window)
{
    return window->topic()->source().fileName();
}

// Every name in a folder, hidden ones too, to see that nothing was added.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next modal message box with OK and keeps its text.
void answerNextMessage(QString* text)
{
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        *text = box->text();
        // A file name from outside is shown as text, never as markup.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->accept();
    });
}

int visibleHelpWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<HelpWindow*>(w) && w->isVisible();
    return n;
}

// Waits until the contents and the keywords have been read in.
void waitUntilFilled(HelpWindow* window)
{
    auto* contents = window->contentsTree()->model();
    auto* index = window->indexList()->model();
    QTRY_VERIFY(contents->rowCount() > 0);
    QTRY_VERIFY(index->rowCount() > 0);
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingBeforeTheFirstRequest();
    void contents();
    void indexNarrowsAsYouType_data();
    void indexNarrowsAsYouType();
    void searchWithAKey();
    void contextTopic_data();
    void contextTopic();
    void helpOnHelp();
    void oneWindowForManyRequests();
    void helpDoesNotKeepTheProgramRunning();
    void backAndForward();
    void quit();
    void nothingWrittenBesideTheCollection();
    void movedCollection();
    void badHelpFile_data();
    void badHelpFile();
};

void TestHelpViewer::initTestCase()
{
    QVERIFY2(QFileInfo::exists(BuiltCollection), qPrintable(BuiltCollection));
}

void TestHelpViewer::nothingBeforeTheFirstRequest()
{
    HelpViewer viewer;
    QVERIFY(!viewer.window());
    // Quitting a viewer that is not open opens nothing and says nothing.
    viewer.WinHelp(nullptr, QStringLiteral("/nonexistent/Tolvar.qhc"), HELP_QUIT, 0);
    QVERIFY(!viewer.window());
    QCOMPARE(visibleHelpWindows(), 0);
}

void TestHelpViewer::contents()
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
    QCOMPARE(titles,
             (QStringList{QStringLiteral("How to play 301"), QStringLiteral("Entering each dart"),
                          QStringLiteral("Busts"), QStringLiteral("Winning and playing again"),
                          QStringLiteral("Starting a new game and renaming players"),
                          QStringLiteral("Using the keyboard")}));
    QCOMPARE(window->contentsTree()->currentIndex(), top);

    // Clicking a title reads it and moves the mark.
    const QModelIndex busts = tree->index(2, 0, top);
    const QRect at = window->contentsTree()->visualRect(busts);
    QVERIFY(at.isValid());
    QTest::mouseClick(window->contentsTree()->viewport(), Qt::LeftButton, {}, at.center());
    QCOMPARE(topicFile(window), QStringLiteral("busts.html"));
    QCOMPARE(window->contentsTree()->currentIndex(), busts);
}

void TestHelpViewer::indexNarrowsAsYouType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("firstKeyword");
    QTest::addColumn<QString>("topic");
    QTest::newRow("bus") << QStringLiteral("bus") << QStringLiteral("bust")
                         << QStringLiteral("busts.html");
    QTest::newRow("capitals do not matter")
        << QStringLiteral("TRI") << QStringLiteral("Triple") << QStringLiteral("scoring.html");
    QTest::newRow("ren") << QStringLiteral("ren") << QStringLiteral("renaming a player")
                         << QStringLiteral("newgame.html");
    QTest::newRow("f1") << QStringLiteral("f1") << QStringLiteral("F1")
                        << QStringLiteral("keyboard.html");
    QTest::newRow("wildcard") << QStringLiteral("*again") << QStringLiteral("playing again")
                              << QStringLiteral("winning.html");
    QTest::newRow("no keyword") << QStringLiteral("xyzzy") << QString() << QString();
}

void TestHelpViewer::indexNarrowsAsYouType()
{
    QFETCH(QString, typed);
    QFETCH(QString, firstKeyword);
    QFETCH(QString, topic);
    HelpViewer viewer;
    // Search: the index with an empty field that has the focus.
    viewer.WinHelp(nullptr, BuiltCollection, HELP_PARTIALKEY, QStringLiteral(""));
    HelpWindow* window = viewer.window();
    QVERIFY(window);
    QCOMPARE(window->navigation()->currentIndex(), 1);
    QVERIFY(window->indexField()->text().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), window->indexField());
    waitUntilFilled(window);
    QAbstractItemModel* keywords = window->indexList()->model();
    const int all = keywords->rowCount();
    const QString before = topicFile(window);

    QTest::keyClicks(window->indexField(), typed);

    const int left = keywords->rowCount();
    QVERIFY(left < all);
    if (firstKeyword.isEmpty()) {
        QCOMPARE(left, 0);
    } else {
        QVERIFY(left > 0);
        QCOMPARE(window->indexList()->currentIndex().data().toString(), firstKeyword);
    }

    // Enter reads the chosen keyword's topic; with none chosen, nothing changes.
    QTest::keyClick(window->indexField(), Qt::Key_Return);
    QCOMPARE(topicFile(window), topic.isEmpty() ? before : topic);

    // Emptying the field brings every keyword back.
    window->indexField()->clear();
    QCOMPARE(keywords->rowCount(), all);
}

void TestHelpViewer::searchWithAKey()
{
    HelpViewer viewer;
    viewer.WinHelp(nullptr, BuiltCollection, HELP_PARTIALKEY, QStringLiteral("bust"));
    HelpWindow* window = viewer.window();
    QVERIFY(window);
    waitUntilFilled(window);
    QCOMPARE(window->indexField()->text(), QStringLiteral("bust"));
    QCOMPARE(window->indexList()->currentIndex().data().toString(), QStringLiteral("bust"));
    // The key is selected, so typing replaces it.
    QCOMPARE(window->indexField()->selectedText(), QStringLiteral("bust"));
}

void TestHelpViewer::contextTopic_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("topic");
    QTest::newRow("1: entering darts") << 1 << QStringLiteral("scoring.html");
    // A number with no topic of its own opens the contents topic.
    QTest::newRow("unknown") << 99 << QStringLiteral("index.html");
}

void TestHelpViewer::contextTopic()
{
    QFETCH(int, context);
    QFETCH(QString, topic);
    HelpViewer viewer;
    viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTEXT, context);
    HelpWindow* window = viewer.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(topicFile(window), topic);
    QVERIFY(!window->topic()->toPlainText().trimmed().isEmpty());
}

void TestHelpViewer::helpOnHelp()
{
    HelpViewer viewer;
    viewer.WinHelp(nullptr, BuiltCollection, HELP_HELPONHELP, 0);
    HelpWindow* window = viewer.window();
    QVERIFY(window);
    QCOMPARE(window->topic()->source(), HelpBrowser::helpOnHelpUrl());
    QCOMPARE(window->topic()->documentTitle(), QStringLiteral("Using Help"));
    const QString text = window->topic()->toPlainText();
    for (const char* part : {"Contents", "Index", "Look for", "Back", "Forward"})
        QVERIFY2(text.contains(QLatin1String(part)), part);
    // The page is the viewer's own, not one of Tolvar's topics.
    QVERIFY(!text.contains(QLatin1String("301")));
}

void TestHelpViewer::oneWindowForManyRequests()
{
    QWidget owner;
    owner.show();
    HelpViewer viewer;
    viewer.WinHelp(&owner, BuiltCollection, HELP_CONTENTS, 0);
    HelpWindow* first = viewer.window();
    QVERIFY(first);
    // A window of its own, not one inside the owner.
    QVERIFY(first->isWindow());
    QVERIFY(first->parentWidget() != &owner);
    first->showMinimized();

    viewer.WinHelp(&owner, BuiltCollection, HELP_CONTEXT, 1);
    QCOMPARE(viewer.window(), first);
    QVERIFY(!first->isMinimized());
    QCOMPARE(topicFile(first), QStringLiteral("scoring.html"));

    viewer.WinHelp(&owner, BuiltCollection, HELP_PARTIALKEY, QStringLiteral(""));
    viewer.WinHelp(&owner, BuiltCollection, HELP_HELPONHELP, 0);
    first->close();
    viewer.WinHelp(&owner, BuiltCollection, HELP_CONTENTS, 0);
    QCOMPARE(viewer.window(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(visibleHelpWindows(), 1);
}

void TestHelpViewer::helpDoesNotKeepTheProgramRunning()
{
    QWidget owner;
    owner.show();
    HelpViewer viewer;
    viewer.WinHelp(&owner, BuiltCollection, HELP_CONTENTS, 0);
    QVERIFY(viewer.window()->isVisible());

    // Closing the program's window ends the program with help still open.
    QTimer::singleShot(0, &owner, &QWidget::close);
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(5000);
    QCOMPARE(QApplication::exec(), 0);
}

void TestHelpViewer::backAndForward()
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

void TestHelpViewer::quit()
{
    HelpViewer viewer;
    viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTENTS, 0);
    QPointer<HelpWindow> window = viewer.window();
    QVERIFY(window);

    viewer.WinHelp(nullptr, BuiltCollection, HELP_QUIT, 0);
    QVERIFY(!window);
    QVERIFY(!viewer.window());
    QCOMPARE(visibleHelpWindows(), 0);

    // Help asked for again opens afresh.
    viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTEXT, 1);
    QVERIFY(viewer.window());
    QCOMPARE(topicFile(viewer.window()), QStringLiteral("scoring.html"));
}

void TestHelpViewer::nothingWrittenBesideTheCollection()
{
    const QString folder = QFileInfo(BuiltCollection).absolutePath();
    const QStringList before = entriesOf(folder);
    const QDateTime changed = QFileInfo(BuiltCollection).lastModified();
    {
        HelpViewer viewer;
        viewer.WinHelp(nullptr, BuiltCollection, HELP_PARTIALKEY, QStringLiteral(""));
        waitUntilFilled(viewer.window());
        QTest::keyClicks(viewer.window()->indexField(), QStringLiteral("bull"));
        QTest::keyClick(viewer.window()->indexField(), Qt::Key_Return);
        viewer.WinHelp(nullptr, BuiltCollection, HELP_CONTENTS, 0);
        viewer.WinHelp(nullptr, BuiltCollection, HELP_QUIT, 0);
    }
    QCOMPARE(entriesOf(folder), before);
    QCOMPARE(QFileInfo(BuiltCollection).lastModified(), changed);
}

void TestHelpViewer::movedCollection()
{
    // Installing copies the pair elsewhere, with new times on the files.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString from = QFileInfo(BuiltCollection).absolutePath();
    for (const char* name : {"Tolvar.qhc", "Tolvar.qch"}) {
        const QString file = QLatin1String(name);
        QVERIFY(QFile::copy(from + QLatin1Char('/') + file, dir.filePath(file)));
        QFile(dir.filePath(file))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
    }
    const QStringList before = entriesOf(dir.path());
    const QByteArray collection = contentsOf(dir.filePath(QStringLiteral("Tolvar.qhc")));

    HelpViewer viewer;
    viewer.WinHelp(nullptr, dir.filePath(QStringLiteral("Tolvar.qhc")), HELP_CONTEXT, 1);
    QVERIFY(viewer.window());
    QCOMPARE(topicFile(viewer.window()), QStringLiteral("scoring.html"));
    QVERIFY(viewer.window()->topic()->toPlainText().contains(QLatin1String("Bullseye!")));
    viewer.WinHelp(nullptr, QString(), HELP_QUIT, 0);

    // The newer documentation file is read as it is, not registered anew.
    QCOMPARE(entriesOf(dir.path()), before);
    QVERIFY(contentsOf(dir.filePath(QStringLiteral("Tolvar.qhc"))) == collection);
}

void TestHelpViewer::badHelpFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<quint32>("command");
    QTest::newRow("missing") << QStringLiteral("Tolvar.qhc") << QByteArray() << false
                             << HELP_CONTENTS;
    QTest::newRow("a folder") << QStringLiteral("Tolvar.qhc") << QByteArray() << true
                              << HELP_CONTEXT;
    QTest::newRow("empty file") << QStringLiteral("Tolvar.qhc") << QByteArrayLiteral("") << false
                                << HELP_PARTIALKEY;
    QTest::newRow("not a collection")
        << QStringLiteral("Tolvar.qhc") << QByteArrayLiteral("Tolvar help, but not really\n")
        << false << HELP_HELPONHELP;
    // A name that looks like markup is shown as it is.
    QTest::newRow("markup in the name") << QStringLiteral("<h1>Tolvar &amp; help.qhc")
                                        << QByteArrayLiteral("garbage") << false << HELP_CONTENTS;
}

void TestHelpViewer::badHelpFile()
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
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QStringList before = entriesOf(dir.path());

    HelpViewer viewer;
    QString message;
    answerNextMessage(&message);
    viewer.WinHelp(nullptr, path, command,
                   command == HELP_PARTIALKEY ? QVariant(QString()) : QVariant(0));

    QVERIFY2(message.contains(path), qPrintable(message));
    QVERIFY(!viewer.window());
    QCOMPARE(visibleHelpWindows(), 0);
    QCOMPARE(entriesOf(dir.path()), before);
    if (!isFolder && !content.isNull())
        QCOMPARE(contentsOf(path), content);
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
