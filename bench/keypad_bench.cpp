// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The phone keypad's latency and idle cost, against a running Tolvar on an
// X display (keypad.sh starts both). Three pages pair by device tokens over
// loopback; darts and Undos are sent from them in turn, and each is timed
// from the message sent to
//   - the state Tolvar sends back, which it sends once the board's labels
//     have been set, and
//   - the board painted: the last pixels of that change reaching the X
//     server, seen as DAMAGE events on Tolvar's main window.
// Floors in the same run: a bare Qt WebSocket echo server in a process of
// its own, and Tolvar's own answer to a message it has already answered
// (its socket, the checks and the answer, no game). Last, Tolvar's CPU
// ticks (/proc/PID/stat) over IDLE_MS with the three pages connected.
//
// Usage: tolvar_keypad_bench PID PORT DARTS IDLE_MS TOKEN TOKEN TOKEN
//        tolvar_keypad_bench --echo       (the echo floor's server)
//        tolvar_keypad_bench --free-port  (prints a free loopback port)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer clockMs;

double now()
{
    return double(clockMs.nsecsElapsed()) / 1e6;
}

// Runs the event loop until done() or the time is up.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000)
{
    const double until = now() + timeoutMs;
    QTimer wake;
    wake.start(1);
    while (!done()) {
        if (now() > until)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Figures
{
    double p50 = 0, p99 = 0, most = 0;
};

Figures figuresOf(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const auto at = [&v](double q) {
        return v.at(std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5)));
    };
    return {at(0.5), at(0.99), v.back()};
}

void print(const char* name, const std::vector<double>& v)
{
    const Figures f = figuresOf(v);
    std::printf("%s %zu %.3f %.3f %.3f\n", name, v.size(), f.p50, f.p99, f.most);
}

// The DAMAGE extension spoken by hand: libxcb is what Qt's own platform
// plugin needs, the extension's headers are not.
class Damage
{
public:
    bool watch(pid_t pid)
    {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_))
            return false;
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x_, &extension_);
        if (!ext || !ext->present)
            return false;
        firstEvent_ = ext->first_event;
        // The version must be asked before anything else of the extension.
        struct
        {
            uint8_t major, minor;
            uint16_t length;
            uint32_t clientMajor, clientMinor;
        } version{0, 0, 0, 1, 1};
        if (!ask(0, &version, sizeof version, false))
            return false;
        window_ = mainWindowOf(pid);
        if (!window_)
            return false;
        struct
        {
            uint8_t major, minor;
            uint16_t length;
            uint32_t damage, drawable;
            uint8_t level, pad[3];
        } create{0, 0, 0, xcb_generate_id(x_), window_, 0 /* raw rectangles */, {}};
        if (!ask(1, &create, sizeof create, true))
            return false;
        notifier_ = new QSocketNotifier(xcb_get_file_descriptor(x_), QSocketNotifier::Read);
        QObject::connect(notifier_, &QSocketNotifier::activated, [this] { read(); });
        return true;
    }
    // Reads what has come, noting when each of the window's damages did.
    void read()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
            if ((event->response_type & 0x7f) == firstEvent_) {
                last = now();
                ++count;
            }
            free(event);
        }
    }
    double last = -1;
    long count = 0;

private:
    bool ask(uint8_t minor, void* request, size_t size, bool isVoid)
    {
        static_cast<uint8_t*>(request)[1] = minor;
        iovec parts[4];
        parts[2].iov_base = request;
        parts[2].iov_len = size;
        parts[3].iov_base = nullptr;
        parts[3].iov_len = -size & 3;
        const xcb_protocol_request_t how{2, &extension_, minor, isVoid};
        const unsigned sequence = xcb_send_request(x_, XCB_REQUEST_CHECKED, parts + 2, &how);
        if (isVoid)
            return !xcb_request_check(x_, xcb_void_cookie_t{sequence});
        xcb_generic_error_t* error = nullptr;
        void* reply = xcb_wait_for_reply(x_, sequence, &error);
        free(error);
        free(reply);
        return reply != nullptr;
    }
    // The program's mapped top-level window: its only one, the main window.
    xcb_window_t mainWindowOf(pid_t pid)
    {
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        xcb_window_t found = 0;
        waitFor(
            [&] {
                const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
                xcb_query_tree_reply_t* tree =
                    xcb_query_tree_reply(x_, xcb_query_tree(x_, root), nullptr);
                if (!tree)
                    return false;
                const xcb_window_t* children = xcb_query_tree_children(tree);
                for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
                    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
                        x_, xcb_get_window_attributes(x_, children[i]), nullptr);
                    const bool shown =
                        a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect;
                    free(a);
                    xcb_get_property_reply_t* p = xcb_get_property_reply(
                        x_, xcb_get_property(x_, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                        nullptr);
                    if (shown && p && xcb_get_property_value_length(p) == 4 &&
                        *static_cast<uint32_t*>(xcb_get_property_value(p)) == uint32_t(pid))
                        found = children[i];
                    free(p);
                }
                free(tree);
                return found != 0;
            },
            30000);
        return found;
    }
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            x_, xcb_intern_atom(x_, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }

    xcb_connection_t* x_ = nullptr;
    xcb_extension_t extension_{"DAMAGE", 0};
    uint8_t firstEvent_ = 0;
    xcb_window_t window_ = 0;
    QSocketNotifier* notifier_ = nullptr;
};

// One paired connection and what it was last told.
struct Page
{
    QWebSocket socket;
    qint64 number = 0;
    qint64 answered = -1; // the number of the last ack or refusal
    QString answerType;
    double stateAt = -1;  // when the last state came
    double answerAt = -1; // when the last answer came
    double lastSent = -1e9;
    bool paired = false;

    void send(const QJsonObject& message)
    {
        socket.sendTextMessage(
            QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
        socket.flush();
        lastSent = now();
    }
};

int echoServer()
{
    QWebSocketServer server(QStringLiteral("echo"), QWebSocketServer::NonSecureMode);
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    QObject::connect(&server, &QWebSocketServer::newConnection, [&server] {
        QWebSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QWebSocket::textMessageReceived, s,
                         [s](const QString& text) { s->sendTextMessage(text); });
    });
    std::printf("%d\n", server.serverPort());
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// The floor: a bare Qt server's echo, round trips one at a time.
std::vector<double> echoRoundTrips(int count)
{
    std::vector<double> times;
    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--echo")});
    if (!server.waitForReadyRead(10000))
        return times;
    const int port = server.readLine().trimmed().toInt();
    QWebSocket socket;
    double got = -1;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&got] { got = now(); });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    if (!waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }))
        return times;
    for (int i = 0; i < count; ++i) {
        got = -1;
        const double sent = now();
        socket.sendTextMessage(
            QStringLiteral("{\"type\":\"dart\",\"n\":%1,\"code\":\"T20\"}").arg(i));
        socket.flush();
        if (!waitFor([&] { return got >= 0; }))
            break;
        times.push_back(got - sent);
    }
    socket.close();
    server.kill();
    server.waitForFinished();
    return times;
}

qint64 cpuTicks(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's name, which may hold spaces.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return f.at(11).toLongLong() + f.at(12).toLongLong(); // utime + stime
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    clockMs.start();
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--echo"))
        return echoServer();
    if (args.value(0) == QLatin1String("--free-port")) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return 1;
        std::printf("%d\n", probe.serverPort());
        return 0;
    }
    if (args.size() != 7) {
        std::fprintf(stderr,
                     "usage: tolvar_keypad_bench PID PORT DARTS IDLE_MS TOKEN TOKEN TOKEN\n");
        return 2;
    }
    const pid_t pid = args.at(0).toInt();
    const int port = args.at(1).toInt();
    const int darts = args.at(2).toInt();
    const int idleMs = args.at(3).toInt();
    const auto fail = [](const char* what) {
        std::fprintf(stderr, "keypad bench: %s\n", what);
        return 1;
    };

    Damage damage;
    if (!damage.watch(pid))
        return fail("no DAMAGE extension, or no window of the program");

    const std::vector<double> echo = echoRoundTrips(darts);

    // Three pages, paired as devices.
    std::vector<std::unique_ptr<Page>> pages;
    for (int i = 0; i < 3; ++i) {
        auto page = std::make_unique<Page>();
        Page* p = page.get();
        QObject::connect(&p->socket, &QWebSocket::textMessageReceived, [p](const QString& text) {
            const double at = now();
            const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
            const QString type = o.value(QLatin1String("type")).toString();
            if (type == QLatin1String("state")) {
                p->stateAt = at;
            } else if (type == QLatin1String("paired")) {
                p->paired = true;
            } else if (type == QLatin1String("refused") && !o.contains(QLatin1String("n"))) {
                std::fprintf(stderr, "keypad bench: refused: %s\n", qPrintable(text));
            } else if (o.contains(QLatin1String("n"))) {
                if (type == QLatin1String("refused"))
                    std::fprintf(stderr, "keypad bench: refused: %s\n", qPrintable(text));
                p->answered = qint64(o.value(QLatin1String("n")).toDouble());
                p->answerType = type;
                p->answerAt = at;
            }
        });
        // Tolvar listens once its window has shown; until then, again.
        const QUrl url(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port));
        if (!waitFor(
                [&] {
                    if (p->socket.state() == QAbstractSocket::UnconnectedState)
                        p->socket.open(url);
                    waitFor([&] { return p->socket.state() != QAbstractSocket::ConnectingState; },
                            1000);
                    return p->socket.state() == QAbstractSocket::ConnectedState;
                },
                30000))
            return fail("the keypad does not listen");
        p->send({{QStringLiteral("type"), QStringLiteral("hello")},
                 {QStringLiteral("n"), double(++p->number)},
                 {QStringLiteral("token"), args.at(4 + i)}});
        if (!waitFor([&] { return p->paired && p->stateAt >= 0; }))
            return fail("a device token was not taken");
        pages.push_back(std::move(page));
    }

    // Two turns of each of two players, none a bust or a finish from 301,
    // then as many Undos: the game goes round and round and every dart
    // changes the board.
    static const char* const cycle[] = {"T20", "S19", "D16", "S5",  "T19",  "S1",
                                        "25",  "T17", "S20", "D20", "Bull", "S3"};
    constexpr int kCycle = int(std::size(cycle));
    // Each page's messages kept under its rate limit of 20 a second.
    constexpr double kSpacing = 55;
    // The board's paint is over once its window has had no damage this long.
    constexpr double kQuiet = 10;

    std::vector<double> dartState, dartPaint, undoPaint, damages;
    long missedPaints = 0;
    int sent = 0;
    int turn = 0;
    const auto message = [&](const QJsonObject& body, bool isDart) -> bool {
        Page& p = *pages.at(turn++ % 3);
        waitFor([&] { return now() - p.lastSent >= kSpacing; });
        const double stateBefore = p.stateAt;
        const long countBefore = damage.count;
        QJsonObject m = body;
        m.insert(QStringLiteral("n"), double(++p.number));
        p.send(m);
        const double t0 = p.lastSent;
        const bool answered = waitFor([&] {
            damage.read();
            return p.answered == p.number && p.stateAt > stateBefore &&
                   damage.count > countBefore && now() - damage.last >= kQuiet;
        });
        if (p.answered != p.number || p.answerType != QLatin1String("ack")) {
            std::fprintf(stderr, "keypad bench: message %lld was %s\n", p.number,
                         qPrintable(p.answerType));
            return false;
        }
        if (!answered) {
            ++missedPaints;
            return true;
        }
        damages.push_back(double(damage.count - countBefore));
        if (isDart) {
            dartState.push_back(p.stateAt - t0);
            dartPaint.push_back(damage.last - t0);
        } else {
            undoPaint.push_back(damage.last - t0);
        }
        return true;
    };
    while (sent < darts) {
        const int inCycle = std::min(kCycle, darts - sent);
        for (int i = 0; i < inCycle; ++i)
            if (!message({{QStringLiteral("type"), QStringLiteral("dart")},
                          {QStringLiteral("code"), QLatin1String(cycle[i])}},
                         true))
                return fail("a dart was refused");
        for (int i = 0; i < inCycle; ++i)
            if (!message({{QStringLiteral("type"), QStringLiteral("undo")}}, false))
                return fail("an Undo was refused");
        sent += inCycle;
    }

    // Tolvar's own round trip: a number it has answered, answered again.
    std::vector<double> replay;
    for (int i = 0; i < darts; ++i) {
        Page& p = *pages.at(turn++ % 3);
        waitFor([&] { return now() - p.lastSent >= kSpacing; });
        const double before = p.answerAt;
        p.send({{QStringLiteral("type"), QStringLiteral("undo")},
                {QStringLiteral("n"), double(p.number)}});
        if (!waitFor([&] { return p.answerAt > before; }))
            return fail("a replayed message had no answer");
        replay.push_back(p.answerAt - p.lastSent);
    }

    // Idle, once the last answers and the history's writes are over.
    waitFor([] { return false; }, 1000);
    const qint64 ticksBefore = cpuTicks(pid);
    const long damageBefore = damage.count;
    waitFor([] { return false; }, idleMs);
    const qint64 ticks = cpuTicks(pid) - ticksBefore;
    bool connected = true;
    for (const auto& p : pages)
        connected = connected && p->socket.state() == QAbstractSocket::ConnectedState;
    if (!connected)
        return fail("a page was disconnected while idle");

    print("echo", echo);
    print("replay", replay);
    print("dart-state", dartState);
    print("dart-paint", dartPaint);
    print("undo-paint", undoPaint);
    const Figures d = figuresOf(damages);
    std::printf("damages %.0f %.0f %ld\n", d.p50, d.most, missedPaints);
    std::printf("idle %lld %ld %d %ld\n", ticks, sysconf(_SC_CLK_TCK), idleMs,
                damage.count - damageBefore);
    return 0;
}
