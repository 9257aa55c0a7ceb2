// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Installs the build into a temporary prefix and checks what a desktop
// sees: the tree, the desktop entry and metainfo, the icons, the program
// started through its games/ link, quietly, and its help collection; and
// that without a desktop the program says so in one sentence.

#include "RunProgram.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString appId = QStringLiteral(TOLVAR_APP_ID);
const QString buildDir = QStringLiteral(TOLVAR_BUILD_DIR);

// Every file and link under root with its size and time, to show that
// running the program leaves the installed tree as it was.
QStringList treeSnapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << it.filePath() + QLatin1Char(' ') + QString::number(info.size()) +
                       QLatin1Char(' ') + QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

// The files mapped into a running process: its libraries and plugins.
QString mappedFiles(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

// The files a running process holds open.
QStringList openFiles(qint64 pid)
{
    QStringList files;
    const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd :
         QDir(fdDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        files << QFile::symLinkTarget(fdDir + QLatin1Char('/') + fd);
    return files;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        // Other users must reach the tree, as they reach /usr.
        QFile::setPermissions(root_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther);
        prefix_ = root_.filePath(QStringLiteral("usr"));
        progDir_ = prefix_ + QStringLiteral("/lib/tolvar");

        const ProgramResult install =
            runProgram(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), buildDir,
                                                       QStringLiteral("--prefix"), prefix_});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));

        home_ = root_.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home_));
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            QVERIFY2(nobody, "no user 'nobody' to run the program as");
            uid_ = nobody->pw_uid;
            gid_ = nobody->pw_gid;
            QCOMPARE(chown(QFile::encodeName(home_).constData(), uid_, gid_), 0);
        }
    }

    void installedTree_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");

        QTest::newRow("program") << QStringLiteral("lib/tolvar/tolvar") << true;
        QTest::newRow("help collection") << QStringLiteral("lib/tolvar/Tolvar.qhc") << false;
        QTest::newRow("help file") << QStringLiteral("lib/tolvar/Tolvar.qch") << false;
        QTest::newRow("help viewer plugin") << QStringLiteral("lib/tolvar/helpviewer.so") << false;
        QTest::newRow("scoresheet plugin") << QStringLiteral("lib/tolvar/scoresheet.so") << false;
        QTest::newRow("big scoreboard plugin") << QStringLiteral("lib/tolvar/bigboard.so") << false;
        QTest::newRow("history plugin") << QStringLiteral("lib/tolvar/history.so") << false;
        QTest::newRow("history windows plugin")
            << QStringLiteral("lib/tolvar/historyview.so") << false;
        QTest::newRow("caller plugin") << QStringLiteral("lib/tolvar/caller.so") << false;
        QTest::newRow("phone keypad plugin") << QStringLiteral("lib/tolvar/keypad.so") << false;
        QTest::newRow("desktop entry")
            << QStringLiteral("share/applications/%1.desktop").arg(appId) << false;
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId)
                                  << false;
        QTest::newRow("manual page") << QStringLiteral("share/man/man6/tolvar.6.gz") << false;
        QTest::newRow("copyright") << QStringLiteral("share/doc/tolvar/copyright") << false;
        QTest::newRow("changelog") << QStringLiteral("share/doc/tolvar/changelog.gz") << false;
    }
    void installedTree()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);

        const QFileInfo info(prefix_ + QLatin1Char('/') + path);
        QVERIFY2(info.isFile(), qPrintable(path + QStringLiteral(" is not installed")));
        QCOMPARE(info.isExecutable(), executable);
        // Readable by everyone, written by no one but its owner.
        QVERIFY(info.permissions() & QFileDevice::ReadOther);
        QVERIFY(!(info.permissions() & QFileDevice::WriteOther));
    }

    void linkIsRelative()
    {
        // A game's command goes in games/, as Debian's policy has it.
        const QFileInfo link(prefix_ + QStringLiteral("/games/tolvar"));
        QVERIFY(link.isSymLink());
        // Relative, so the tree works wherever a package unpacks it.
        QCOMPARE(link.canonicalFilePath(),
                 QFileInfo(progDir_ + QStringLiteral("/tolvar")).canonicalFilePath());
        char target[256] = {};
        QVERIFY(readlink(QFile::encodeName(link.filePath()).constData(), target,
                         sizeof target - 1) > 0);
        QCOMPARE(QString::fromLocal8Bit(target), QStringLiteral("../lib/tolvar/tolvar"));
    }

    void icons_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void icons()
    {
        QFETCH(int, size);

        const QString path = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png")
                                 .arg(prefix_)
                                 .arg(size)
                                 .arg(appId);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // A picture in the wrong folder is scaled, blurred, by the desktop.
        QCOMPARE(image.size(), QSize(size, size));

        QVERIFY(QFileInfo::exists(
            QStringLiteral("%1/share/icons/hicolor/scalable/apps/%2.svg").arg(prefix_, appId)));
    }

    void validators_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");

        QTest::newRow("desktop entry")
            << QStringLiteral("desktop-file-validate") << QStringList()
            << QStringLiteral("share/applications/%1.desktop").arg(appId);
        QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                                  << QStringList{QStringLiteral("validate"),
                                                 QStringLiteral("--no-net")}
                                  << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId);
    }
    void validators()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QString, file);

        const ProgramResult result = runProgram(program, args << prefix_ + QLatin1Char('/') + file);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // desktop-file-validate exits 0 on hints and warnings: it prints nothing
        // for a clean entry.
        if (program == QStringLiteral("desktop-file-validate"))
            QVERIFY2(result.output.trimmed().isEmpty(), qPrintable(result.output));
    }

    void oneApplicationId()
    {
        QFile desktop(QStringLiteral("%1/share/applications/%2.desktop").arg(prefix_, appId));
        QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
        QHash<QString, QString> keys;
        for (const QByteArray& line : desktop.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                keys.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        QCOMPARE(keys.value(QStringLiteral("Icon")), appId);
        // Found on the PATH through the games/ link.
        QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("tolvar"));

        QFile metainfo(QStringLiteral("%1/share/metainfo/%2.metainfo.xml").arg(prefix_, appId));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&metainfo);
        QString id, launchable, screenshot;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("id"))
                id = xml.readElementText();
            else if (xml.name() == QLatin1String("launchable"))
                launchable = xml.readElementText();
            else if (xml.name() == QLatin1String("image"))
                screenshot = xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(id, appId);
        QCOMPARE(launchable, appId + QStringLiteral(".desktop"));
        QVERIFY(!screenshot.isEmpty());
    }

    void startedThroughLinkFromAnotherFolder()
    {
        const QStringList before = treeSnapshot(prefix_);
        const QString qhc = QFileInfo(progDir_ + QStringLiteral("/Tolvar.qhc")).canonicalFilePath();
        QVERIFY(!qhc.isEmpty());

        // A display of its own, so a key press reaches the window as a user's
        // would; Xvfb picks a free display and writes its number to stdout.
        // Its log is of no interest, and unread it could fill the pipe. It
        // must not reset when its last client leaves: the program connecting
        // just then would be refused.
        QProcess xvfb;
        xvfb.setStandardErrorFile(QProcess::nullDevice());
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QVERIFY(xvfb.waitForStarted());
        const auto stopXvfb = qScopeGuard([&xvfb] {
            xvfb.terminate();
            xvfb.waitForFinished();
        });
        // The number is written once the server takes connections, ended by a
        // line break; a read can come before the whole of it.
        QDeadlineTimer ready(20000);
        while (!xvfb.canReadLine() && xvfb.waitForReadyRead(int(ready.remainingTime()))) {
        }
        QVERIFY2(xvfb.canReadLine(), "Xvfb gave no display number");
        const QString display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine().trimmed());

        // Started by the name on the PATH from the user's home, as a menu does,
        // in a session with no runtime folder (root's, or a bare login), and a
        // temporary folder of its own to see what it makes there.
        const QString tmp = home_ + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(tmp));
        if (geteuid() == 0)
            QCOMPARE(chown(QFile::encodeName(tmp).constData(), uid_, gid_), 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), prefix_ + QStringLiteral("/games:/usr/bin:/bin"));
        env.insert(QStringLiteral("HOME"), home_);
        env.insert(QStringLiteral("TMPDIR"), tmp);
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess proc;
        proc.setProcessEnvironment(env);
        proc.setWorkingDirectory(home_);
        proc.setProcessChannelMode(QProcess::MergedChannels);
        if (geteuid() == 0)
            proc.start(ordinaryUserProgram(), asOrdinaryUser(QStringLiteral("tolvar"), {}));
        else
            proc.start(QStringLiteral("tolvar"), {});
        QVERIFY(proc.waitForStarted());
        const auto stop = qScopeGuard([&proc] {
            if (proc.state() != QProcess::NotRunning) {
                proc.kill();
                proc.waitForFinished();
            }
        });

        QProcess xdotool;
        xdotool.setProcessEnvironment(env);
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--sync"),
                       QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                       QStringLiteral("^Tolvar$")});
        QVERIFY2(xdotool.waitForFinished(20000) && xdotool.exitCode() == 0,
                 "the installed program showed no window");
        const QString window = QString::fromLatin1(xdotool.readLine().trimmed());

        // The program takes its folder from /proc/self/exe (applicationDirPath),
        // which names the real executable, not the link it was started by.
        const QString exe =
            QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(proc.processId()));
        QCOMPARE(QFileInfo(exe).canonicalFilePath(),
                 QFileInfo(progDir_ + QStringLiteral("/tolvar")).canonicalFilePath());

        // Qt keeps its runtime files in a folder the program made for itself,
        // one that only its user may enter.
        const QFileInfoList made = QDir(tmp).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(made.size(), 1);
        QVERIFY(made.first().isDir());
        QCOMPARE(made.first().ownerId(), geteuid() == 0 ? uid_ : geteuid());
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(made.first().permissions() & others, QFileDevice::Permissions());

        // The help is opened only when asked for, not at start-up; F1 opens
        // the collection beside the executable, with the viewer's plugin from
        // there too, and F9 the scoresheet's.
        const QString helpPlugin =
            QFileInfo(progDir_ + QStringLiteral("/helpviewer.so")).canonicalFilePath();
        const QString sheetPlugin =
            QFileInfo(progDir_ + QStringLiteral("/scoresheet.so")).canonicalFilePath();
        QVERIFY(!helpPlugin.isEmpty() && !sheetPlugin.isEmpty());
        QVERIFY(!openFiles(proc.processId()).contains(qhc));
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                       QStringLiteral("key"), QStringLiteral("F1")});
        QVERIFY(xdotool.waitForFinished(10000) && xdotool.exitCode() == 0);
        // Not QTRY_VERIFY: that waits three times its timeout before it fails.
        QVERIFY2(QTest::qWaitFor([&] { return openFiles(proc.processId()).contains(qhc); }, 15000),
                 "F1 opened no help collection");
        QVERIFY(mappedFiles(proc.processId()).contains(helpPlugin));
        QVERIFY(!mappedFiles(proc.processId()).contains(sheetPlugin));
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                       QStringLiteral("key"), QStringLiteral("F9")});
        QVERIFY(xdotool.waitForFinished(10000) && xdotool.exitCode() == 0);
        QVERIFY2(QTest::qWaitFor(
                     [&] { return mappedFiles(proc.processId()).contains(sheetPlugin); }, 15000),
                 "F9 loaded no scoresheet");

        // SIGTERM: the close question is not for this test.
        proc.terminate();
        QVERIFY(proc.waitForFinished(10000));
        // A quiet start: no warning about the runtime folder, or anything else.
        QCOMPARE(QString::fromLocal8Bit(proc.readAll()), QString());

        QVERIFY(QDir(tmp).removeRecursively());
        QCOMPARE(treeSnapshot(prefix_), before);
    }

    void helpOpensReadOnlyForAnOrdinaryUser()
    {
        const QStringList before = treeSnapshot(prefix_);
        const QString helpcheck = QStringLiteral(HELPCHECK_PATH);
        const QString qhc = progDir_ + QStringLiteral("/Tolvar.qhc");

        const ProgramResult result =
            geteuid() == 0
                ? runProgram(ordinaryUserProgram(), asOrdinaryUser(helpcheck, {qhc}), home_)
                : runProgram(helpcheck, {qhc}, home_);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        qInfo("%s", qPrintable(result.output.trimmed()));

        QCOMPARE(treeSnapshot(prefix_), before);
    }

    void refusesWithoutGraphicalSession_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("waylandDisplay");

        QTest::newRow("nothing to connect to") << QString() << QString();
        QTest::newRow("X11 asked for, no X server") << QStringLiteral("xcb") << QString();
        QTest::newRow("Wayland named, no compositor")
            << QString() << QStringLiteral("wayland-tolvar-none");
        QTest::newRow("Wayland asked for, no compositor") << QStringLiteral("wayland") << QString();
    }
    void refusesWithoutGraphicalSession()
    {
        QFETCH(QString, platform);
        QFETCH(QString, waylandDisplay);

        // An empty runtime folder: no compositor's socket in it.
        QTemporaryDir runtimeDir;
        QVERIFY(runtimeDir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!waylandDisplay.isEmpty())
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);

        QProcess proc;
        proc.setProcessEnvironment(env);
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(prefix_ + QStringLiteral("/games/tolvar"), {});
        QVERIFY(proc.waitForFinished(10000));
        QCOMPARE(proc.exitStatus(), QProcess::NormalExit);
        QCOMPARE(proc.exitCode(), 1);
        // One plain sentence, not Qt's page about platform plugins.
        QCOMPARE(
            QString::fromLocal8Bit(proc.readAll()),
            QStringLiteral("Tolvar needs a graphical session (X11 or Wayland) and found none.\n"));
    }

private:
    // Runs as an ordinary user when the tests run as root, as installed
    // programs are; returns the arguments for QProcess.
    QStringList asOrdinaryUser(const QString& program, const QStringList& args) const
    {
        if (geteuid() != 0)
            return QStringList{program} + args;
        return QStringList{QStringLiteral("--reuid=%1").arg(uid_),
                           QStringLiteral("--regid=%1").arg(gid_), QStringLiteral("--clear-groups"),
                           QStringLiteral("--"), program} +
               args;
    }

    QString ordinaryUserProgram() const
    {
        return geteuid() == 0 ? QStringLiteral("setpriv") : QString();
    }

    QTemporaryDir root_;
    QString prefix_;
    QString progDir_;
    QString home_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
