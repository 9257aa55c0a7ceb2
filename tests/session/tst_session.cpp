// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The real program against the session it starts in, on a private X server
// (tst_session.sh): whether it starts or says plainly that it cannot, for
// each way of naming a platform; and how it goes when the system tells it
// to, at once and without a question, tidying up after itself, and leaving
// a question it had no answer to for the next start.

#include "GameOnFakeBoard.h"
#include "HistoryDatabase.h"
#include "HistoryReader.h"
#include "HistoryWriter.h"
#include "XdoTool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include <X11/SM/SMlib.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString program = QStringLiteral(TOLVAR_PROGRAM);
const QByteArray noDisplay = "Tolvar needs a graphical session (X11 or Wayland) and found none.\n";

// The environment with nothing of the desktop the test runs in: no display,
// no compositor, no runtime folder, no session manager.
QProcessEnvironment bareEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                             "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "SESSION_MANAGER"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// A display with no server behind it.
QString deadDisplay()
{
    int n = 9000;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
        ++n;
    return QStringLiteral(":%1").arg(n);
}

// A socket at path that takes connections, as a compositor's does, until
// closed; or, not listening, one that refuses them, as a compositor that
// has gone leaves behind. -1 when it cannot be made.
int makeSocket(const QString& path, bool listening)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return -1;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        (listening && listen(fd, 8) != 0)) {
        close(fd);
        return -1;
    }
    if (!listening) {
        close(fd);
        fd = 0;
    }
    return fd;
}

// The real program, seen from outside.
class RunningProgram
{
public:
    // data is the folder of its history; without one, a folder of its own,
    // so that a match an earlier run left is not offered.
    RunningProgram(const QProcessEnvironment& env, const QStringList& args = {},
                   const QString& data = QString())
    {
        QProcessEnvironment own = env;
        own.insert(QStringLiteral("XDG_DATA_HOME"), data.isEmpty() ? data_.path() : data);
        process_.setProcessEnvironment(own);
        process_.start(program, args);
    }
    ~RunningProgram()
    {
        // SIGTERM, so that it takes its runtime folder with it.
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(10000))
                process_.kill();
            process_.waitForFinished();
        }
    }

    QProcess& process() { return process_; }

    // The ids of its top-level windows now mapped on the test's X server.
    QStringList visibleWindows() const { return XdoTool::visibleWindows(process_.processId()); }

    // Waits until count windows show, or the program has ended; a window
    // that never comes fails in seconds, not at the test's timeout.
    bool waitForWindows(qsizetype count)
    {
        bool shown = false;
        const bool settled = QTest::qWaitFor(
            [&] {
                shown = visibleWindows().size() >= count;
                return shown || process_.state() == QProcess::NotRunning;
            },
            20000);
        // A program whose window shows may still be Starting to QProcess,
        // whose notice of the start is not yet read: it has not ended.
        return settled && shown && process_.state() != QProcess::NotRunning;
    }

    static bool press(const QString& window, const QString& keys)
    {
        return XdoTool::press(window, keys);
    }

    // The signals the process ignores, from the kernel's own account of it.
    quint64 ignoredSignals() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigIgn:"))
                return line.mid(7).trimmed().toULongLong(nullptr, 16);
        }
        return 0;
    }

private:
    QTemporaryDir data_;
    QProcess process_;
};

// A session manager of the test's own, speaking the X session protocol
// over ICE as a desktop's does, for the one program it starts.
class SessionManager
{
public:
    SessionManager()
    {
        // A client gone is seen by IceProcessMessages; ICE would exit.
        IceSetIOErrorHandler([](IceConn) {});
        char error[256] = "";
        if (!SmsInitialize("tolvar-test", "1.0", newClient, this, allowAll, sizeof error, error) ||
            !IceListenForConnections(&listenCount_, &listenObjs_, sizeof error, error)) {
            qWarning("no session manager: %s", error);
            return;
        }
        for (int i = 0; i < listenCount_; ++i) {
            IceSetHostBasedAuthProc(listenObjs_[i], allowAll);
            auto* notifier = new QSocketNotifier(IceGetListenConnectionNumber(listenObjs_[i]),
                                                 QSocketNotifier::Read);
            IceListenObj listenObj = listenObjs_[i];
            QObject::connect(notifier, &QSocketNotifier::activated,
                             [this, listenObj] { accept(listenObj); });
            notifiers_.emplace_back(notifier);
            // The program reaches it on this machine only.
            char* id = IceGetListenConnectionString(listenObjs_[i]);
            if (qstrncmp(id, "local/", 6) == 0)
                address_ = QString::fromLatin1(id);
            free(id);
        }
    }
    ~SessionManager()
    {
        notifiers_.clear();
        if (iceConn_)
            IceCloseConnection(iceConn_);
        if (listenObjs_)
            IceFreeListenObjs(listenCount_, listenObjs_);
    }

    // For SESSION_MANAGER.
    QString address() const { return address_; }
    bool registered() const { return client_ != nullptr; }
    bool connected() const { return iceConn_ != nullptr; }
    bool saved() const { return saved_; }
    bool askedToInteract() const { return askedToInteract_; }

    // A logout: save everything, interaction allowed, then the end.
    void saveYourself()
    {
        saved_ = false;
        SmsSaveYourself(client_, SmSaveBoth, True, SmInteractStyleAny, False);
    }
    // A checkpoint: save, with the session going on.
    void checkpoint()
    {
        saved_ = false;
        SmsSaveYourself(client_, SmSaveBoth, False, SmInteractStyleNone, False);
    }
    void die()
    {
        if (client_)
            SmsDie(client_);
    }

private:
    static Bool allowAll(char*) { return True; }

    void accept(IceListenObj listenObj)
    {
        IceAcceptStatus status;
        IceConn conn = IceAcceptConnection(listenObj, &status);
        if (!conn || iceConn_)
            return;
        iceConn_ = conn;
        auto* notifier = new QSocketNotifier(IceConnectionNumber(conn), QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, [this] { process(); });
        notifiers_.emplace_back(notifier);
    }
    void process()
    {
        if (iceConn_ && IceProcessMessages(iceConn_, nullptr, nullptr) == IceProcessMessagesIOError)
            dropConnection();
    }
    void dropConnection()
    {
        notifiers_.pop_back();
        if (client_)
            SmsCleanUp(client_);
        client_ = nullptr;
        IceSetShutdownNegotiation(iceConn_, False);
        IceCloseConnection(iceConn_);
        iceConn_ = nullptr;
    }

    static Status newClient(SmsConn, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks,
                            char**)
    {
        auto* self = static_cast<SessionManager*>(data);
        *callbacks = {};
        callbacks->register_client = {[](SmsConn conn, SmPointer data, char* previousId) -> Status {
                                          auto* self = static_cast<SessionManager*>(data);
                                          free(previousId);
                                          char* id = SmsGenerateClientID(conn);
                                          SmsRegisterClientReply(conn, id);
                                          free(id);
                                          self->client_ = conn;
                                          return 1;
                                      },
                                      self};
        callbacks->interact_request = {[](SmsConn conn, SmPointer data, int) {
                                           static_cast<SessionManager*>(data)->askedToInteract_ =
                                               true;
                                           SmsInteract(conn);
                                       },
                                       self};
        callbacks->interact_done = {[](SmsConn, SmPointer, Bool) {}, self};
        callbacks->save_yourself_request = {[](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {},
                                            self};
        callbacks->save_yourself_phase2_request = {
            [](SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }, self};
        callbacks->save_yourself_done = {[](SmsConn, SmPointer data, Bool) {
                                             static_cast<SessionManager*>(data)->saved_ = true;
                                         },
                                         self};
        callbacks->close_connection = {
            [](SmsConn, SmPointer, int count, char** reasons) { SmFreeReasons(count, reasons); },
            self};
        callbacks->set_properties = {[](SmsConn, SmPointer, int count, SmProp** props) {
                                         for (int i = 0; i < count; ++i)
                                             SmFreeProperty(props[i]);
                                         free(props);
                                     },
                                     self};
        callbacks->delete_properties = {[](SmsConn, SmPointer, int count, char** names) {
                                            for (int i = 0; i < count; ++i)
                                                free(names[i]);
                                            free(names);
                                        },
                                        self};
        callbacks->get_properties = {
            [](SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }, self};
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
                SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask |
                SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
        return 1;
    }

    int listenCount_ = 0;
    IceListenObj* listenObjs_ = nullptr;
    QString address_;
    IceConn iceConn_ = nullptr;
    SmsConn client_ = nullptr;
    bool saved_ = false;
    bool askedToInteract_ = false;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    // Each way Qt reads a platform name ("name[:options]", several split by
    // ";", -platform over QT_QPA_PLATFORM), against a display that is there,
    // one whose server is gone, or none. The program either shows its
    // window or says the one sentence and stops, never Qt's abort.
    void startsOrSaysWhy_data()
    {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; null for unset
        QTest::addColumn<QString>("display");  // live, dead or none
        QTest::addColumn<QString>("wayland");  // what the runtime folder holds
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("starts");

        const QString unset;
        const QString nothing = QStringLiteral("nothing");
        const QStringList none;
        auto row = [&](const char* name, const QString& platform, const char* display,
                       const QString& wayland, const QStringList& args, bool starts) {
            QTest::newRow(name) << platform << QString::fromLatin1(display) << wayland << args
                                << starts;
        };
        row("default, X there", unset, "live", nothing, none, true);
        row("default, X gone", unset, "dead", nothing, none, false);
        row("default, no display", unset, "none", nothing, none, false);
        // Without a Wayland session Qt tries X11 alone, compositor or not.
        row("default, compositor but no Wayland session", unset, "none", "listening", none, false);
        row("default, Wayland session gone, X there", unset, "live", "session", none, true);
        row("xcb, X there", "xcb", "live", nothing, none, true);
        row("XCB, X there", "XCB", "live", nothing, none, true);
        row("xcb, X gone", "xcb", "dead", nothing, none, false);
        row("xcb:, X gone", "xcb:", "dead", nothing, none, false);
        row("xcb, no display", "xcb", "none", nothing, none, false);
        row("wayland, no compositor, X there", "wayland", "live", nothing, none, false);
        row("wayland:, no compositor", "wayland:", "live", nothing, none, false);
        row("wayland, compositor gone", "wayland", "live", "stale", none, false);
        row("wayland-egl, no compositor", "wayland-egl", "live", nothing, none, false);
        row("wayland;xcb, X there", "wayland;xcb", "live", nothing, none, true);
        row("wayland;xcb, X gone", "wayland;xcb", "dead", nothing, none, false);
        row("nonsense", "nonsense", "live", nothing, none, false);
        row("nonsense;xcb", "nonsense;xcb", "live", nothing, none, true);
        row("nothing named", ";", "live", nothing, none, false);
        row("-platform wins", "xcb", "live", nothing, {"-platform", "wayland"}, false);
        row("--platform xcb wins", "wayland", "live", nothing, {"--platform", "xcb"}, true);
        row("-display wins", "xcb", "live", nothing, {"-display", deadDisplay()}, false);
    }
    void startsOrSaysWhy()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QStringList, args);
        QFETCH(bool, starts);

        QProcessEnvironment env = bareEnvironment();
        if (!platform.isNull())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (display == QLatin1String("live"))
            env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        else if (display == QLatin1String("dead"))
            env.insert(QStringLiteral("DISPLAY"), deadDisplay());

        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QString socket = runtime.filePath(QStringLiteral("wayland-0"));
        if (wayland != QLatin1String("nothing"))
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        int compositor = -1;
        const auto closeCompositor = qScopeGuard([&] {
            if (compositor > 0)
                close(compositor);
        });
        if (wayland == QLatin1String("listening") || wayland == QLatin1String("stale")) {
            compositor = makeSocket(socket, wayland == QLatin1String("listening"));
            QVERIFY(compositor >= 0);
        } else if (wayland == QLatin1String("session")) {
            env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        }

        RunningProgram tolvar(env, args);
        if (starts) {
            QVERIFY2(tolvar.waitForWindows(1), tolvar.process().readAll().constData());
            return;
        }
        // The sentence comes at once: a program that goes on instead costs
        // each such row seconds, not the test's whole timeout.
        QVERIFY(tolvar.process().waitForFinished(10000));
        QCOMPARE(tolvar.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(tolvar.process().readAllStandardError(), noDisplay);
        QCOMPARE(tolvar.process().readAllStandardOutput(), QByteArray());
        QCOMPARE(tolvar.process().exitCode(), 1);
    }

    // Told to go by the system, with the window up or its closing question
    // open: gone at once, with status 0, and without the runtime folder it
    // made for itself in the temporary folder.
    void endsOnSignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("asking");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM while asking whether to quit") << int(SIGTERM) << true;
    }
    void endsOnSignal()
    {
        QFETCH(int, signal);
        QFETCH(bool, asking);

        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QProcessEnvironment env = bareEnvironment();
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("TMPDIR"), temp.path());

        RunningProgram tolvar(env);
        QVERIFY(tolvar.waitForWindows(1));
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
        if (asking) {
            // Exit asks first while a game is on.
            QVERIFY(RunningProgram::press(tolvar.visibleWindows().constFirst(),
                                          QStringLiteral("alt+x")));
            QVERIFY(tolvar.waitForWindows(2));
        }

        QCOMPARE(::kill(pid_t(tolvar.process().processId()), signal), 0);
        QVERIFY2(tolvar.process().waitForFinished(10000), "still running");
        QCOMPARE(tolvar.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(tolvar.process().exitCode(), 0);
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Told to go while it asks whether to take up the match an earlier run
    // left in play: gone at once, and the match is neither taken up nor left
    // for good, so the next start asks again; and again after that.
    void endsWhileAskingToResume_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("logout") << 0;
    }
    void endsWhileAskingToResume()
    {
        QFETCH(int, signal);
        SessionManager manager;
        QTemporaryDir data;
        QTemporaryDir config;
        QVERIFY(data.isValid() && config.isValid());
        const QString file = data.filePath(QStringLiteral("tolvar/tolvar.sqlite"));
        const QString host = QSysInfo::machineHostName();
        QString id;
        {
            HistoryDatabase db(QStringLiteral("before"));
            QVERIFY2(db.open({file, QString()}), qPrintable(db.problem()));
            HistoryWriter writer(db, host);
            GameOnFakeBoard before;
            before.throwDarts("T20 S5");
            QVERIFY(writer.record(before.game.journal(), before.game.redoSteps()));
            id = writer.matchId(0);
        }
        QProcessEnvironment env = bareEnvironment();
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The history on this file, whatever the test's own settings choose.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        if (signal == 0) {
            QVERIFY(!manager.address().isEmpty());
            env.insert(QStringLiteral("SESSION_MANAGER"), manager.address());
        }
        for (int start = 1; start <= 2; ++start) {
            const QByteArray where = "start " + QByteArray::number(start);
            {
                RunningProgram tolvar(env, {}, data.path());
                // The main window and the question.
                QVERIFY2(tolvar.waitForWindows(2), where);
                if (signal == 0) {
                    QVERIFY(QTest::qWaitFor([&] { return manager.registered(); }, 10000));
                    manager.saveYourself();
                    QVERIFY(QTest::qWaitFor([&] { return manager.saved() || !manager.connected(); },
                                            10000));
                    manager.die();
                } else {
                    QCOMPARE(::kill(pid_t(tolvar.process().processId()), signal), 0);
                }
                QVERIFY2(tolvar.process().state() == QProcess::NotRunning ||
                             tolvar.process().waitForFinished(10000),
                         where);
                QCOMPARE(tolvar.process().exitStatus(), QProcess::NormalExit);
                QCOMPARE(tolvar.process().exitCode(), 0);
            }
            // The manager takes one program at a time: the next once this
            // one's connection is closed.
            QVERIFY(QTest::qWaitFor([&] { return !manager.connected(); }, 10000));
            HistoryDatabase db(QStringLiteral("after"));
            QVERIFY(db.open({file, QString()}));
            QCOMPARE(HistoryReader::resumableMatch(db, host), std::optional<QString>(id));
            const auto match = HistoryReader::loadMatch(db, id);
            QVERIFY(match);
            QCOMPARE(match->summary.state, MatchState::Playing);
            QCOMPARE(match->record.darts.size(), 2);
        }
    }

    // A checkpoint leaves the program running; a logout (save, then the
    // word to quit) ends it at once, with no question to hold it up.
    void endsOnLogout()
    {
        SessionManager manager;
        QVERIFY(!manager.address().isEmpty());
        QProcessEnvironment env = bareEnvironment();
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        env.insert(QStringLiteral("SESSION_MANAGER"), manager.address());
        RunningProgram tolvar(env);
        QVERIFY2(tolvar.waitForWindows(1), tolvar.process().readAll().constData());
        // Not QTRY_VERIFY: that waits three times its timeout before it fails.
        QVERIFY(QTest::qWaitFor([&] { return manager.registered(); }, 10000));

        manager.checkpoint();
        QVERIFY(QTest::qWaitFor([&] { return manager.saved(); }, 10000));
        QVERIFY(manager.connected());
        QCOMPARE(tolvar.process().state(), QProcess::Running);
        QVERIFY(tolvar.waitForWindows(1));

        manager.saveYourself();
        QVERIFY(QTest::qWaitFor([&] { return manager.saved() || !manager.connected(); }, 10000));
        manager.die();
        QVERIFY2(tolvar.process().state() == QProcess::NotRunning ||
                     tolvar.process().waitForFinished(10000),
                 "still running");
        QCOMPARE(tolvar.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(tolvar.process().exitCode(), 0);
        QVERIFY(!manager.askedToInteract());
    }

    // A write past the file-size limit fails and is reported, rather than
    // the signal for it killing the program while it saves.
    void ignoresFileSizeSignal()
    {
        QProcessEnvironment env = bareEnvironment();
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        RunningProgram tolvar(env);
        QVERIFY(tolvar.waitForWindows(1));
        QVERIFY(tolvar.ignoredSignals() & (quint64(1) << (SIGXFSZ - 1)));
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
