// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The help viewer and the scoresheet are plugins the program loads on first
// use. First the loader in this process: what it says about a plugin it
// cannot use. Then the real program on a private X server (tst_ondemand.sh):
// what it links, what a fresh start maps, what a key maps then, and a copy
// of it without its plugins, which must say why, as a screen reader reads
// it off the accessibility bus, and go on.

#include "ApplicationInfo.h"
#include "BigBoardSource.h"
#include "CricketVariant.h"
#include "HelpCommands.h"
#include "HelpViewerFactory.h"
#include "NextModal.h"
#include "OnDemandBigBoard.h"
#include "OnDemandHelpViewer.h"
#include "OnDemandPlugin.h"
#include "OnDemandScoresheet.h"
#include "PrivateSpeechDispatcher.h"
#include "ScoresheetSource.h"
#include "XdoTool.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// An interface no plugin of the program provides.
class OtherFactory
{
public:
    virtual ~OtherFactory() = default;
};
#define OtherFactory_iid "org.example.Tolvar.Test.OtherFactory/1.0"
Q_DECLARE_INTERFACE(OtherFactory, OtherFactory_iid)

namespace {

const QString program = QStringLiteral(TOLVAR_PROGRAM);
const QString programDir = QFileInfo(program).absolutePath();
const QString helpPlugin = QStringLiteral(TOLVAR_HELPVIEWER_PLUGIN);
const QString sheetPlugin = QStringLiteral(TOLVAR_SCORESHEET_PLUGIN);
const QString boardPlugin = QStringLiteral(TOLVAR_BIGBOARD_PLUGIN);
const QString historyPlugin = QStringLiteral(TOLVAR_HISTORY_PLUGIN);
const QString historyViewPlugin = QStringLiteral(TOLVAR_HISTORYVIEW_PLUGIN);
const QString keypadPlugin = QStringLiteral(TOLVAR_KEYPAD_PLUGIN);

// The libraries only the help viewer needs, and those only the scoresheet
// needs, as /proc/PID/maps names them.
// Qt Help reads its collection through Qt SQL, which the history, loaded
// once the window shows, maps anyway.
const QStringList helpLibraries = {QStringLiteral("/libQt6Help.so"), QLatin1Char('/') + helpPlugin};
const QStringList sheetLibraries = {QStringLiteral("/libQt6Charts.so"),
                                    QLatin1Char('/') + sheetPlugin};
const QStringList boardLibraries = {QLatin1Char('/') + boardPlugin};
const QStringList historyViewLibraries = {QLatin1Char('/') + historyViewPlugin};
// And those only the caller needs.
const QString callerPlugin = QStringLiteral(TOLVAR_CALLER_PLUGIN);
const QStringList callerLibraries = {QStringLiteral("/libQt6TextToSpeech.so"),
                                     QLatin1Char('/') + callerPlugin};

// How long the real program may take to show a window, from its start or
// from a key, and to close one: bounds, so that a window that never comes
// fails the test in seconds rather than at the test's timeout.
constexpr int kShowMs = 20000;
constexpr int kCloseMs = 10000;

// A run with no darts yet, for a scoresheet that is never shown.
class NoDarts : public ScoresheetSource
{
public:
    const DartJournal& journal() const override { return journal_; }
    QString playerName(qint16) const override { return QString(); }

private:
    DartJournal journal_;
};

QString plainLibrary()
{
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
}

// What a message box said, read on the way to closing it.
struct Seen
{
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

std::optional<Seen> readAndClose(QWidget* window)
{
    auto* box = qobject_cast<QMessageBox*>(window);
    if (!box)
        return std::nullopt;
    Seen seen{box->windowTitle(), box->text(), box->textFormat()};
    box->accept();
    return seen;
}

// The real program on the X server the test runs on, seen from outside.
class RunningProgram
{
public:
    explicit RunningProgram(const QString& path, const QProcessEnvironment& env =
                                                     QProcessEnvironment::systemEnvironment())
    {
        // A history of its own: a match an earlier run left is not offered.
        QProcessEnvironment own = env;
        own.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
        process_.setProcessEnvironment(own);
        process_.start(path, {});
    }
    ~RunningProgram()
    {
        // SIGTERM: the closing question is not what these tests are about.
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(10000))
                process_.kill();
            process_.waitForFinished();
        }
    }

    bool running() const { return process_.state() == QProcess::Running; }

    // The ids of the program's top-level windows now mapped.
    QStringList visibleWindows() const { return XdoTool::visibleWindows(process_.processId()); }

    // Waits until the program has count windows mapped, or has ended, or the
    // time allowed is up, and returns the windows it has then. Not
    // QTRY_COMPARE: that waits three times its timeout before it fails.
    QStringList waitForWindows(qsizetype count, int allowedMs) const
    {
        // Reached or not, the windows returned tell.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                return process_.state() == QProcess::NotRunning || visibleWindows().size() == count;
            },
            allowedMs));
        return visibleWindows();
    }

    static bool press(const QString& window, const QString& keys)
    {
        return XdoTool::press(window, keys);
    }

    // What a screen reader reads of the message box the program shows: its
    // title, then its labels' texts.
    QStringList alertText() const
    {
        QProcess reader;
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader.start(QStringLiteral(TOLVAR_SYSTEM_PYTHON),
                     {QStringLiteral(TOLVAR_ALERTTEXT), QString::number(process_.processId())});
        if (!reader.waitForFinished(15000) || reader.exitCode() != 0)
            return {};
        return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'));
    }

    // The files mapped into the process: its libraries and plugins.
    QString maps() const
    {
        QFile file(QStringLiteral("/proc/%1/maps").arg(process_.processId()));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    QTemporaryDir data_;
    QProcess process_;
};

QStringList mapped(const QString& maps, const QStringList& libraries)
{
    QStringList found;
    for (const QString& library : libraries) {
        if (maps.contains(library))
            found << library;
    }
    return found;
}

} // namespace

class TestOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void unusablePluginIsReported_data()
    {
        QTest::addColumn<QString>("copyOf"); // what to put in the plugin's place, if anything
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("reason"); // part of why, as Qt or the loader says it

        QTest::newRow("missing") << QString() << QString() << QStringLiteral("not found");
        QTest::newRow("not a library") << QString() << QStringLiteral("<b>not</b> a library")
                                       << QStringLiteral("not a valid ELF object");
        QTest::newRow("a library, not a plugin")
            << plainLibrary() << QString() << QStringLiteral("is not a Qt plugin");
        QTest::newRow("another part's plugin")
            << programDir + QLatin1Char('/') + helpPlugin << QString()
            << QStringLiteral("does not provide the interface " OtherFactory_iid);
    }
    void unusablePluginIsReported()
    {
        QFETCH(QString, copyOf);
        QFETCH(QString, content);
        QFETCH(QString, reason);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("part.so"));
        if (!copyOf.isEmpty())
            QVERIFY(QFile::copy(copyOf, file));
        if (!content.isEmpty()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content.toUtf8());
        }

        ApplicationInfo info;
        info.Directory = dir.path();
        OnDemandPlugin plugin(info, QStringLiteral("part.so"), QStringLiteral("The test part"));
        QCOMPARE(plugin.filePath(), file);

        // Every request that fails says so, not only the first.
        for (int request = 1; request <= 2; ++request) {
            std::optional<Seen> seen;
            NextModal box([&seen](QWidget* window) { seen = readAndClose(window); });
            QVERIFY(!plugin.load<OtherFactory>(nullptr));
            QVERIFY2(seen, "no message box");
            QCOMPARE(seen->title, info.Title);
            // The path and Qt's reason are text from outside, never markup.
            QCOMPARE(seen->format, Qt::PlainText);
            QVERIFY2(seen->text.startsWith(
                         QStringLiteral("The test part could not be loaded from %1:\n").arg(file)),
                     qPrintable(seen->text));
            QVERIFY2(seen->text.contains(reason), qPrintable(seen->text));
        }
    }

    void loadedOnceAndKept()
    {
        ApplicationInfo info;
        info.Directory = programDir;
        OnDemandPlugin plugin(info, helpPlugin, QStringLiteral("The help viewer"));

        // No message box may come: one would be left open by the helper and
        // fail the check below.
        HelpViewerFactory* first = plugin.load<HelpViewerFactory>(nullptr);
        QVERIFY(first);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(plugin.load<HelpViewerFactory>(nullptr), first);
        QVERIFY(first->makeViewer());
    }

    void idleRequestLoadsNothing_data()
    {
        QTest::addColumn<bool>("help"); // else the scoresheet

        QTest::newRow("closing help never shown") << true;
        QTest::newRow("refreshing a scoresheet never shown") << false;
    }
    void idleRequestLoadsNothing()
    {
        QFETCH(bool, help);

        // Neither plugin is here: a request that loads one reports it.
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        ApplicationInfo info;
        info.Directory = empty.path();
        OnDemandHelpViewer viewer(info, helpPlugin);
        OnDemandScoresheet sheet(info, sheetPlugin);
        const NoDarts source;

        // A box would hold the call until this closes it.
        bool boxShown = false;
        QTimer::singleShot(0, [&boxShown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                boxShown = true;
                modal->close();
            }
        });
        if (help)
            viewer.WinHelp(nullptr, QStringLiteral("Tolvar.qhc"), HELP_QUIT, QVariant(0));
        else
            sheet.refresh();
        QCoreApplication::processEvents();
        QVERIFY(!boxShown);

        // The first request to show the part is the one that looks for it.
        NextModal box([](QWidget* window) { QVERIFY(readAndClose(window)); });
        if (help)
            viewer.WinHelp(nullptr, QStringLiteral("Tolvar.qhc"), HELP_CONTENTS, QVariant(0));
        else
            sheet.showFor(nullptr, source);
        QVERIFY(box.answered());
    }

    // The big scoreboard's plugin knows a game of Cricket that the program
    // made, across the plugin's boundary: it shows the marks table and
    // follows the game's darts.
    void bigBoardPluginShowsCricket()
    {
        struct CricketSource : BigBoardSource
        {
            MatchSettings settings;
            Match match0;
            DartJournal games;
            std::shared_ptr<const VariantGame> game =
                cricketVariant().start({}, {QStringLiteral("Anna"), QStringLiteral("Bob")});
            const MatchSettings& matchSettings() const override { return settings; }
            const Match& match() const override { return match0; }
            const DartJournal& journal() const override { return games; }
            QString checkoutHintLine() const override { return {}; }
            const VariantGame* variantGame() const override { return game.get(); }
        } source;
        ApplicationInfo info;
        info.Directory = programDir;
        OnDemandBigBoard board(info, boardPlugin);
        board.showFor(nullptr, source);
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == u"BigBoardWindow")
                window = top;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QWidget* table = window->findChild<QWidget*>(QStringLiteral("cricketRoom"));
        QVERIFY(table && table->isVisible());
        source.game = source.game->throwDart(*Dart::fromCode(u"T20")).after;
        board.refresh();
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblBigDarts"))->text(),
                 QStringLiteral("T20"));
        window->close();
    }

    // The big scoreboard follows the game only once it has been shown: a
    // dart or a change before that looks for no plugin.
    void idleBoardLoadsNothing()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        ApplicationInfo info;
        info.Directory = empty.path();
        OnDemandBigBoard board(info, boardPlugin);
        bool boxShown = false;
        QTimer::singleShot(0, [&boxShown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                boxShown = true;
                modal->close();
            }
        });
        board.refresh();
        board.showDart(DartRecord());
        QCoreApplication::processEvents();
        QVERIFY(!boxShown);
    }

    void programLinksOnlyCoreGuiWidgets()
    {
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
        QVERIFY(readelf.waitForFinished(30000) && readelf.exitCode() == 0);
        QStringList qtNeeded;
        static const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\).*\[(libQt6\w+)\.so)"));
        for (const QString& line :
             QString::fromLatin1(readelf.readAllStandardOutput()).split('\n')) {
            const QRegularExpressionMatch match = needed.match(line);
            if (match.hasMatch())
                qtNeeded << match.captured(1);
        }
        qtNeeded.sort();
        QCOMPARE(qtNeeded, (QStringList{QStringLiteral("libQt6Core"), QStringLiteral("libQt6Gui"),
                                        QStringLiteral("libQt6Widgets")}));

        // Nor through the libraries it links.
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {program});
        QVERIFY(ldd.waitForFinished(30000) && ldd.exitCode() == 0);
        const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        for (const char* name : {"libQt6Help", "libQt6Sql", "libQt6Charts", "libQt6TextToSpeech"})
            QVERIFY2(!libraries.contains(QLatin1String(name)), name);
    }

    void partLoadsOnFirstUse_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("loads");
        QTest::addColumn<QStringList>("leaves");

        QTest::newRow("help") << QStringLiteral("F1") << helpLibraries << sheetLibraries;
        QTest::newRow("scoresheet") << QStringLiteral("F9") << sheetLibraries << helpLibraries;
        QTest::newRow("big scoreboard")
            << QStringLiteral("F11") << boardLibraries << helpLibraries + sheetLibraries;
        QTest::newRow("match history")
            << QStringLiteral("ctrl+h") << historyViewLibraries + QStringList{"/libQt6Charts.so"}
            << helpLibraries + boardLibraries;
    }
    void partLoadsOnFirstUse()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, loads);
        QFETCH(QStringList, leaves);

        RunningProgram tolvar(program);
        const QStringList started = tolvar.waitForWindows(1, kShowMs);
        QCOMPARE(started.size(), 1);
        const QString mainWindow = started.constFirst();

        // A fresh start maps no part, the caller's neither.
        QCOMPARE(mapped(tolvar.maps(), loads + leaves + callerLibraries), QStringList());

        QVERIFY(RunningProgram::press(mainWindow, key));
        QCOMPARE(tolvar.waitForWindows(2, kShowMs).size(), 2);
        QCOMPARE(mapped(tolvar.maps(), loads), loads);
        // The other parts stay where they are.
        QCOMPARE(mapped(tolvar.maps(), leaves + callerLibraries), QStringList());
    }

    // The phone keypad: a plain start maps none of it and nothing listens;
    // left to start with Tolvar, it is loaded once the window shows and
    // listens on loopback, as asked.
    void keypadListensOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("startWithTolvar");
        QTest::newRow("plain start") << false;
        QTest::newRow("start with Tolvar") << true;
    }
    void keypadListensOnlyWhenAsked()
    {
        QFETCH(bool, startWithTolvar);
        const QStringList keypadLibraries = {QStringLiteral("/libQt6HttpServer.so"),
                                             QStringLiteral("/libQt6WebSockets.so"),
                                             QLatin1Char('/') + keypadPlugin};
        // A port free now, for the program to listen on.
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        QTemporaryDir config;
        QVERIFY(config.isValid());
        {
            QSettings options(config.filePath(QStringLiteral("tolvar/tolvar.conf")),
                              QSettings::IniFormat);
            options.setValue(QStringLiteral("keypad/startWithTolvar"), startWithTolvar);
            options.setValue(QStringLiteral("keypad/port"), port);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("TOLVAR_KEYPAD_LOOPBACK"), QStringLiteral("1"));
        RunningProgram tolvar(program, env);
        QCOMPARE(tolvar.waitForWindows(1, kShowMs).size(), 1);
        const auto listening = [port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(2000);
        };
        if (startWithTolvar) {
            QVERIFY(QTest::qWaitFor(
                [&] { return mapped(tolvar.maps(), keypadLibraries) == keypadLibraries; },
                kShowMs));
            // Mapped as it loads, listening just after.
            QVERIFY(QTest::qWaitFor(listening, kShowMs));
        } else {
            // The history, loaded once the window shows, is what a start
            // loads last; the keypad is not loaded with it.
            QVERIFY(QTest::qWaitFor(
                [&] { return tolvar.maps().contains(QLatin1Char('/') + historyPlugin); }, kShowMs));
            QCOMPARE(mapped(tolvar.maps(), keypadLibraries), QStringList());
            QVERIFY(!listening());
        }
        QVERIFY(tolvar.running());
    }

    // A caller left on is loaded once the window shows, never before it,
    // and calls the turns typed on the board through speech-dispatcher.
    void callerLeftOnCallsTheGame()
    {
        PrivateSpeechDispatcher dispatcher;
        QVERIFY(dispatcher.ready());
        QTemporaryDir config;
        QVERIFY(config.isValid());
        {
            QSettings options(config.filePath(QStringLiteral("tolvar/tolvar.conf")),
                              QSettings::IniFormat);
            options.setValue(QStringLiteral("view/caller"), true);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        // Its darts go to a history of its own, so that the game it leaves
        // in play is never offered to the next case's program.
        QTemporaryDir data;
        QVERIFY(data.isValid());
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        dispatcher.addTo(env);
        RunningProgram tolvar(program, env);
        const QStringList started = tolvar.waitForWindows(1, kShowMs);
        QCOMPARE(started.size(), 1);
        const QString mainWindow = started.constFirst();
        QVERIFY(QTest::qWaitFor(
            [&] { return mapped(tolvar.maps(), callerLibraries) == callerLibraries; }, kShowMs));

        for (int dart = 0; dart < 3; ++dart) {
            for (const char* key : {"t", "2", "0", "Return"})
                QVERIFY(RunningProgram::press(mainWindow, QString::fromLatin1(key)));
        }
        QTRY_COMPARE_WITH_TIMEOUT(dispatcher.said(), QStringLiteral("one hundred and eighty!"),
                                  kShowMs);
        QVERIFY(tolvar.running());
    }

    // An English start maps no translation at all; a German or Dutch one
    // maps the program's own and Qt's before the window, and a plugin's
    // only with the plugin.
    void translationsLoadInTheirLanguageOnly_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("loads");

        QTest::newRow("English") << "en_GB.UTF-8" << QStringList();
        for (const char* language : {"de", "nl"}) {
            const QString suffix = QStringLiteral("_%1.qm").arg(QLatin1String(language));
            QTest::newRow(language)
                << QStringLiteral("%1_%2.UTF-8").arg(language, QString(language).toUpper())
                << QStringList{QStringLiteral("/translations/tolvar_ui") + suffix,
                               QStringLiteral("/qtbase") + suffix};
        }
    }
    void translationsLoadInTheirLanguageOnly()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, loads);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), lang);
        RunningProgram tolvar(program, env);
        const QStringList started = tolvar.waitForWindows(1, kShowMs);
        QCOMPARE(started.size(), 1);
        const QString maps = tolvar.maps();
        if (loads.isEmpty()) {
            QVERIFY2(!maps.contains(QLatin1String(".qm")), qPrintable(maps));
            return;
        }
        QCOMPARE(mapped(maps, loads), loads);
        const QString sheet =
            QString(loads.first())
                .replace(QStringLiteral("tolvar_ui"), QStringLiteral("tolvar_scoresheet"));
        QCOMPARE(mapped(maps, {sheet}), QStringList());
        QVERIFY(RunningProgram::press(started.constFirst(), QStringLiteral("F9")));
        QCOMPARE(tolvar.waitForWindows(2, kShowMs).size(), 2);
        QCOMPARE(mapped(tolvar.maps(), {sheet}), QStringList{sheet});
    }

    // The history and Qt SQL are loaded once the window has shown, not before.
    void historyLoadsOnceShown()
    {
        RunningProgram tolvar(program);
        QCOMPARE(tolvar.waitForWindows(1, kShowMs).size(), 1);
        const QStringList history = {QLatin1Char('/') + historyPlugin,
                                     QStringLiteral("/libQt6Sql.so")};
        QTRY_COMPARE_WITH_TIMEOUT(mapped(tolvar.maps(), history), history, kShowMs);
        QVERIFY(tolvar.running());
    }

    void missingPartIsReported_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("file");

        QTest::newRow("help") << QStringLiteral("F1") << QStringLiteral("The help viewer")
                              << helpPlugin;
        QTest::newRow("scoresheet")
            << QStringLiteral("F9") << QStringLiteral("The scoresheet") << sheetPlugin;
        QTest::newRow("big scoreboard")
            << QStringLiteral("F11") << QStringLiteral("The big scoreboard") << boardPlugin;
        QTest::newRow("match history")
            << QStringLiteral("ctrl+h") << QStringLiteral("The match history windows")
            << historyViewPlugin;
    }
    void missingPartIsReported()
    {
        QFETCH(QString, key);
        QFETCH(QString, part);
        QFETCH(QString, file);

        // The program alone in a folder of its own, without its plugins.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("tolvar"));
        QVERIFY(QFile::copy(program, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(program)));
        // The history, which loads at every start, is there.
        QVERIFY(QFile::copy(QDir(programDir).filePath(historyPlugin), dir.filePath(historyPlugin)));

        // Readable on the accessibility bus, as a screen reader reads it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        RunningProgram tolvar(copy, env);
        const QStringList started = tolvar.waitForWindows(1, kShowMs);
        QCOMPARE(started.size(), 1);
        const QString mainWindow = started.constFirst();

        // Twice: a request after the first report reports again.
        for (int request = 1; request <= 2; ++request) {
            QVERIFY(RunningProgram::press(mainWindow, key));
            QStringList windows = tolvar.waitForWindows(2, kShowMs);
            QCOMPARE(windows.size(), 2);
            windows.removeOne(mainWindow);
            const QString box = windows.constFirst();

            const QStringList said = tolvar.alertText();
            QVERIFY2(said.size() >= 2, "no message box on the accessibility bus");
            QCOMPARE(said.constFirst(), QStringLiteral("Tolvar"));
            const QString text = said.mid(1).join(QLatin1Char('\n'));
            QVERIFY2(text.contains(QStringLiteral("%1 could not be loaded from %2:")
                                       .arg(part, dir.filePath(file))),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("not found")), qPrintable(text));

            // OK closes it and the main window goes on.
            QVERIFY(RunningProgram::press(box, QStringLiteral("Return")));
            QCOMPARE(tolvar.waitForWindows(1, kCloseMs), QStringList{mainWindow});
            QVERIFY(tolvar.running());
        }
    }
};

QTEST_MAIN(TestOnDemand)
#include "tst_ondemand.moc"
