// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project
// The phone keypad: each check of a page's message on a table, the rate
// limit, the replay guard, the PIN's lock and the addresses it listens on;
// then the server over loopback with a real WebSocket client, pairing,
// darts and Undo through the game, and every refusal leaving the game as
// it was.

#include "CricketVariant.h"
#include "GameOnFakeBoard.h"
#include "KeypadDevices.h"
#include "KeypadMessage.h"
#include "KeypadServer.h"
#include "KeypadSource.h"
#include "KeypadTokens.h"
#include "KeypadWindow.h"
#include "LanAddresses.h"
#include "PinGuard.h"
#include "QrCode.h"
#include "RateLimit.h"
#include "ReplayGuard.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

Q_DECLARE_METATYPE(KeypadMessage::Type)

namespace {

// The game on a fake board, as the keypad reaches the window's.
struct Source : KeypadSource
{
    GameOnFakeBoard g;
    const MatchSettings& matchSettings() const override { return g.game.settings(); }
    const Match& match() const override { return g.game.match(); }
    const DartJournal& journal() const override { return g.game.journal(); }
    QString checkoutHintLine() const override { return QString(); }
    Game& keypadGame() override { return g.game; }
    bool keypadUndo() override
    {
        if (!g.game.canUndo())
            return false;
        g.game.undo();
        return true;
    }
};

// A page's channel: every message it is sent, read as JSON.
struct Page
{
    QWebSocket socket;
    QList<QJsonObject> received;
    qint64 n = 0;

    explicit Page(const KeypadServer& server)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& t) {
            received << QJsonDocument::fromJson(t.toUtf8()).object();
        });
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(server.port())));
        if (!connected.wait(5000))
            qFatal("the page could not connect");
    }
    // Sends text and waits for the next message of that type.
    QJsonObject sendRaw(const QByteArray& text, const QString& type)
    {
        const qsizetype before = received.size();
        socket.sendTextMessage(QString::fromUtf8(text));
        return waitFor(type, before);
    }
    QJsonObject waitFor(const QString& type, qsizetype from)
    {
        QJsonObject found;
        const auto has = [&] {
            for (qsizetype i = from; i < received.size(); ++i)
                if (received[i].value(QLatin1String("type")).toString() == type) {
                    found = received[i];
                    return true;
                }
            return false;
        };
        if (!QTest::qWaitFor(has, 5000))
            qWarning() << "no" << type << "after" << received.mid(from);
        return found;
    }
    QJsonObject send(QJsonObject message, const QString& type)
    {
        if (!message.contains(QLatin1String("n")))
            message.insert(QStringLiteral("n"), double(++n));
        return sendRaw(QJsonDocument(message).toJson(QJsonDocument::Compact), type);
    }
    QJsonObject lastState() const
    {
        for (qsizetype i = received.size() - 1; i >= 0; --i)
            if (received[i].value(QLatin1String("type")) == QLatin1String("state"))
                return received[i];
        return {};
    }
};

QJsonObject dart(const QString& code)
{
    return {{QStringLiteral("type"), QStringLiteral("dart")}, {QStringLiteral("code"), code}};
}

} // namespace

class TestKeypad : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void dartCodes_data();
    void dartCodes();
    void rateLimit();
    void replayGuard();
    void pinLock();
    void tokens();
    void devicesKeptAsHashes();
    void localAddresses_data();
    void localAddresses();
    void qrCode();

    void servesThePageOnLoopback();
    void pairsByTokenAndEntersDarts();
    void cricketStateCarriesTheMarksTable();
    void roomBoardWatchesAndChangesNothing();
    void repeatedNumberAnsweredNotAppliedTwice();
    void refusalsLeaveTheGame_data();
    void refusalsLeaveTheGame();
    void floodRefused();
    void dartWhileAMessageIsOpenRefused();
    void pinPairsAndLocksAfterFiveWrong();
    void disconnectAndStopEndAccess();
    void detectorSendsAWholeMatch();
    void windowAddsAndRemovesDevices();
    void windowShowsPairingAndPhones();
    void wholeQrCodeDrawn();
};

void TestKeypad::messages_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("reasonHas");
    QTest::addColumn<qint64>("number");

    QTest::newRow("dart") << QByteArray(R"({"type":"dart","n":3,"code":"T20"})") << false
                          << QString() << qint64(3);
    QTest::newRow("undo") << QByteArray(R"({"type":"undo","n":9007199254740991})") << false
                          << QString() << qint64(9007199254740991);
    QTest::newRow("hello") << QByteArray(R"({"type":"hello","n":1,"token":"x"})") << false
                           << QString() << qint64(1);
    QTest::newRow("pin") << QByteArray(R"({"type":"pin","n":1,"pin":"0042"})") << false << QString()
                         << qint64(1);
    QTest::newRow("not JSON") << QByteArray("{type:dart") << true << QStringLiteral("JSON")
                              << qint64(0);
    QTest::newRow("an array") << QByteArray("[1,2]") << true << QStringLiteral("JSON") << qint64(0);
    QTest::newRow("no number") << QByteArray(R"({"type":"undo"})") << true
                               << QStringLiteral("\"n\"") << qint64(0);
    QTest::newRow("number 0") << QByteArray(R"({"type":"undo","n":0})") << true
                              << QStringLiteral("\"n\"") << qint64(0);
    QTest::newRow("fraction") << QByteArray(R"({"type":"undo","n":1.5})") << true
                              << QStringLiteral("\"n\"") << qint64(0);
    QTest::newRow("number as text")
        << QByteArray(R"({"type":"undo","n":"1"})") << true << QStringLiteral("\"n\"") << qint64(0);
    QTest::newRow("unknown type") << QByteArray(R"({"type":"redo","n":2})") << true
                                  << QStringLiteral("type") << qint64(2);
    QTest::newRow("unknown field") << QByteArray(R"({"type":"dart","n":2,"code":"T20","x":1})")
                                   << true << QStringLiteral("\"x\"") << qint64(2);
    QTest::newRow("another type's field") << QByteArray(R"({"type":"undo","n":2,"code":"T20"})")
                                          << true << QStringLiteral("\"code\"") << qint64(2);
    QTest::newRow("code missing") << QByteArray(R"({"type":"dart","n":2})") << true
                                  << QStringLiteral("\"code\"") << qint64(2);
    QTest::newRow("code a number") << QByteArray(R"({"type":"dart","n":2,"code":20})") << true
                                   << QStringLiteral("\"code\"") << qint64(2);
    QTest::newRow("no such dart") << QByteArray(R"({"type":"dart","n":2,"code":"T25"})") << true
                                  << QStringLiteral("\"T25\"") << qint64(2);
    QByteArray big = R"({"type":"dart","n":2,"code":"T20","pad":")";
    big += QByteArray(KeypadMessage::MaxBytes, 'x') + "\"}";
    QTest::newRow("over 4 KB") << big << true << QStringLiteral("4096") << qint64(0);
}

void TestKeypad::messages()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, refused);
    QFETCH(QString, reasonHas);
    QFETCH(qint64, number);
    const KeypadMessage m = KeypadMessage::read(text);
    QCOMPARE(m.refused(), refused);
    QVERIFY2(m.reason.contains(reasonHas), qPrintable(m.reason));
    QCOMPARE(m.number, number);
}

void TestKeypad::dartCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dart"); // as the scoresheet writes it, empty for none
    QTest::newRow("T20") << "T20"
                         << "T20";
    QTest::newRow("d16") << "d16"
                         << "D16";
    QTest::newRow("5") << "5"
                       << "S5";
    QTest::newRow("20t") << "20t"
                         << "T20";
    QTest::newRow("25") << "25"
                        << "S25";
    QTest::newRow("D25") << "D25"
                         << "Bull";
    QTest::newRow("50") << "50"
                        << "Bull";
    QTest::newRow("Bull") << "Bull"
                          << "Bull";
    QTest::newRow("M") << "M"
                       << "Miss";
    QTest::newRow("0") << "0"
                       << "Miss";
    QTest::newRow("Miss") << "Miss"
                          << "Miss";
    QTest::newRow("T25") << "T25"
                         << "";
    QTest::newRow("21") << "21"
                        << "";
    QTest::newRow("t20d") << "t20d"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("kind alone") << "T"
                                << "";
    QTest::newRow("markup") << "<b>"
                            << "";
    QTest::newRow("wide digits") << QString::fromUtf8("\uFF12\uFF10") << "";
}

void TestKeypad::dartCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, dart);
    const std::optional<Dart> read = KeypadMessage::dartOf(code);
    QCOMPARE(read ? read->code() : QString(), dart);
}

void TestKeypad::rateLimit()
{
    RateLimit limit;
    // Twenty in the first 100 ms, the 21st refused until the first is a
    // second old, and a refused one does not push that back.
    for (int i = 0; i < RateLimit::Most; ++i)
        QVERIFY(limit.allow(i * 5));
    QVERIFY(!limit.allow(100));
    QVERIFY(!limit.allow(999));
    QVERIFY(limit.allow(1000));
    QVERIFY(!limit.allow(1001));
    QVERIFY(limit.allow(1005));
    // A steady 20 a second is always taken.
    RateLimit steady;
    for (int i = 0; i < 200; ++i)
        QVERIFY2(steady.allow(i * 50), qPrintable(QString::number(i)));
}

void TestKeypad::replayGuard()
{
    ReplayGuard guard;
    QCOMPARE(guard.check(1), ReplayGuard::Seen::New);
    guard.answer(1, "one");
    QCOMPARE(guard.check(1), ReplayGuard::Seen::Answered);
    QCOMPARE(guard.answerOf(1), QByteArray("one"));
    // A later answer to the same number replaces the first.
    guard.answer(1, "refused");
    QCOMPARE(guard.answerOf(1), QByteArray("refused"));
    for (qint64 n = 2; n <= ReplayGuard::Kept + 1; ++n)
        guard.answer(n, QByteArray::number(n));
    // The oldest is forgotten, and a number that old is refused rather
    // than taken as new.
    QCOMPARE(guard.check(1), ReplayGuard::Seen::TooOld);
    QCOMPARE(guard.check(2), ReplayGuard::Seen::Answered);
    QCOMPARE(guard.check(ReplayGuard::Kept + 2), ReplayGuard::Seen::New);
}

void TestKeypad::pinLock()
{
    PinGuard pins(QStringLiteral("1234"));
    qint64 now = 0;
    for (int i = 1; i < PinGuard::Tries; ++i)
        QCOMPARE(pins.attempt(QStringLiteral("0000"), now += 10), PinGuard::Result::Wrong);
    // A right PIN before the fifth wrong one clears the count.
    QCOMPARE(pins.attempt(QStringLiteral("1234"), now += 10), PinGuard::Result::Right);
    for (int i = 1; i <= PinGuard::Tries; ++i)
        QCOMPARE(pins.attempt(QStringLiteral("9999"), now += 10), PinGuard::Result::Wrong);
    const qint64 locked = now;
    QCOMPARE(pins.attempt(QStringLiteral("1234"), now += 10), PinGuard::Result::Locked);
    QCOMPARE(pins.attempt(QStringLiteral("1234"), locked + PinGuard::Lock - 1),
             PinGuard::Result::Locked);
    QVERIFY(pins.lockedFor(locked + 1000) > 0);
    QCOMPARE(pins.attempt(QStringLiteral("1234"), locked + PinGuard::Lock),
             PinGuard::Result::Right);
    // No PIN at all lets nobody in.
    PinGuard none;
    QCOMPARE(none.attempt(QString(), 0), PinGuard::Result::Wrong);
}

void TestKeypad::tokens()
{
    const QString a = KeypadTokens::newToken();
    const QString b = KeypadTokens::newToken();
    QCOMPARE(a.size(), 43);
    QVERIFY(a != b);
    QVERIFY(KeypadTokens::sameToken(a, a));
    QVERIFY(!KeypadTokens::sameToken(b, a));
    QVERIFY(!KeypadTokens::sameToken(a.left(42), a));
    QVERIFY(!KeypadTokens::sameToken(a + u'x', a));
    QVERIFY(!KeypadTokens::sameToken(QString(), QString()));
    const QString pin = KeypadTokens::newPin();
    QCOMPARE(pin.size(), 4);
    QVERIFY(pin.toInt() >= 0);
}

void TestKeypad::devicesKeptAsHashes()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tolvar.conf"));
    KeypadDevices devices;
    const QString camera = devices.add(QStringLiteral("Camera"));
    const QString bridge = devices.add(QStringLiteral("Board bridge"));
    QCOMPARE(camera.size(), 43);
    QVERIFY(camera != bridge);
    QCOMPARE(devices.find(camera)->name, QStringLiteral("Camera"));
    QCOMPARE(devices.find(bridge)->name, QStringLiteral("Board bridge"));
    QCOMPARE(devices.find(KeypadTokens::newToken()), nullptr);
    QCOMPARE(devices.find(QString()), nullptr);
    {
        QSettings options(file, QSettings::IniFormat);
        devices.save(options);
    }
    // The file holds no token, only what a token cannot be made from.
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QVERIFY(!text.contains(camera.toLatin1()) && !text.contains(bridge.toLatin1()));
    QVERIFY(text.contains(devices.find(camera)->hash));

    // Read back as after a restart; a hash cut short lets nobody in.
    {
        QSettings options(file, QSettings::IniFormat);
        options.setValue(QStringLiteral("keypad/devices/2/sha256"),
                         devices.find(bridge)->hash.left(63));
    }
    QSettings options(file, QSettings::IniFormat);
    KeypadDevices read;
    read.load(options);
    QCOMPARE(read.list().size(), 1);
    QCOMPARE(read.find(camera)->name, QStringLiteral("Camera"));
    QCOMPARE(read.find(bridge), nullptr);
    read.remove(read.find(camera)->id);
    QCOMPARE(read.find(camera), nullptr);
}

void TestKeypad::localAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("local");
    QTest::newRow("loopback") << "127.0.0.1" << true;
    QTest::newRow("loopback 6") << "::1" << true;
    QTest::newRow("10/8") << "10.1.2.3" << true;
    QTest::newRow("172.16/12") << "172.16.0.9" << true;
    QTest::newRow("172.31") << "172.31.255.1" << true;
    QTest::newRow("172.32 is public") << "172.32.0.1" << false;
    QTest::newRow("172.15 is public") << "172.15.0.1" << false;
    QTest::newRow("192.168/16") << "192.168.1.20" << true;
    QTest::newRow("public") << "8.8.8.8" << false;
    QTest::newRow("192.169 is public") << "192.169.0.1" << false;
    QTest::newRow("carrier NAT") << "100.64.0.1" << false;
    QTest::newRow("link-local 4") << "169.254.1.1" << false;
    QTest::newRow("unique local 6") << "fd12:3456::1" << true;
    QTest::newRow("global 6") << "2001:db8::1" << false;
    QTest::newRow("link-local 6") << "fe80::1" << false;
    QTest::newRow("any") << "0.0.0.0" << false;
}

void TestKeypad::localAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, local);
    QCOMPARE(LanAddresses::isLocal(QHostAddress(address)), local);
    for (const QHostAddress& a : LanAddresses::toListenOn(false))
        QVERIFY2(LanAddresses::isLocal(a), qPrintable(a.toString()));
    QCOMPARE(LanAddresses::toListenOn(true), QList<QHostAddress>{QHostAddress::LocalHost});
}

void TestKeypad::qrCode()
{
    const QImage image =
        qrCodeImage(QStringLiteral("http://192.168.1.20:8421/#t=") + KeypadTokens::newToken(), 3);
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), image.height());
    QCOMPARE(image.width() % 3, 0);
    // The quiet zone is white all round, and the finder pattern's corner
    // module is dark.
    for (int i = 0; i < image.width(); ++i) {
        QCOMPARE(image.pixelColor(i, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, i), QColor(Qt::white));
    }
    QCOMPARE(image.pixelColor(4 * 3, 4 * 3), QColor(Qt::black));
}

void TestKeypad::servesThePageOnLoopback()
{
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    QCOMPARE(server.addresses(), QList<QHostAddress>{QHostAddress::LocalHost});
    QCOMPARE(server.pageUrl().host(), QStringLiteral("127.0.0.1"));
    QVERIFY(server.pageUrl().fragment().startsWith(QLatin1String("t=")));
    QNetworkAccessManager network;
    for (const QString& path :
         {QStringLiteral("/"), QStringLiteral("/keypad.js"), QStringLiteral("/room"),
          QStringLiteral("/room.js"), QStringLiteral("/board.js")}) {
        QNetworkReply* reply = network.get(QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(path))));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(5000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        const QByteArray body = reply->readAll();
        QVERIFY(!body.isEmpty());
        // The page's words are filled in, and nothing comes from elsewhere.
        QVERIFY2(!body.contains("@@"), body.constData());
        QVERIFY(!body.contains("http://") && !body.contains("https://"));
        QVERIFY(reply->rawHeader("Content-Security-Policy").contains("default-src 'none'"));
        reply->deleteLater();
    }
    server.stop();
    QVERIFY(!server.isListening());
}

void TestKeypad::pairsByTokenAndEntersDarts()
{
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    Page page(server);
    const QString token = server.pageUrl().fragment().mid(2);
    const QJsonObject paired = page.send(
        {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), token}},
        QStringLiteral("paired"));
    // The page gets a token of its own, not the window's.
    QVERIFY(!paired.value(QLatin1String("token")).toString().isEmpty());
    QVERIFY(paired.value(QLatin1String("token")).toString() != token);
    QCOMPARE(page.waitFor(QStringLiteral("state"), 0)[QLatin1String("thrower")].toInt(), 1);
    QCOMPARE(server.pages().size(), 1);

    // A second page sees each dart the first enters.
    Page second(server);
    second.send(
        {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), token}},
        QStringLiteral("paired"));
    const qsizetype secondBefore = second.received.size();
    QCOMPARE(
        page.send(dart(QStringLiteral("T20")), QStringLiteral("ack"))[QLatin1String("n")].toInt(),
        2);
    QCOMPARE(source.g.game.match().TurnScore, 60);
    const QJsonObject seen = second.waitFor(QStringLiteral("state"), secondBefore);
    QCOMPARE(seen[QLatin1String("turn")].toArray(), QJsonArray{QStringLiteral("T20")});
    QCOMPARE(seen[QLatin1String("turnTotal")].toInt(), 60);

    page.send(dart(QStringLiteral("T20")), QStringLiteral("ack"));
    page.send(dart(QStringLiteral("20")), QStringLiteral("ack"));
    QCOMPARE(source.g.game.match().player(1).remaining, 301 - 140);
    QTRY_COMPARE(page.lastState()[QLatin1String("thrower")].toInt(), 2);
    QCOMPARE(page.lastState()[QLatin1String("players")][0][QLatin1String("score")].toInt(), 161);
    // Undo as Edit -> Undo: the turn is back with the first player.
    page.send({{QStringLiteral("type"), QStringLiteral("undo")}}, QStringLiteral("ack"));
    QCOMPARE(source.g.game.match().CurrentPlayer, qint16(1));
    QTRY_COMPARE(page.lastState()[QLatin1String("turn")].toArray().size(), 2);
}

void TestKeypad::cricketStateCarriesTheMarksTable()
{
    Source source;
    QVERIFY(source.g.game.newMatch(
        cricketVariant(), {{QStringLiteral("legsToWin"), 2}, {QStringLiteral("players"), 2}},
        {QStringLiteral("Anna"), QStringLiteral("Bob")}));
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    Page page(server);
    page.send({{QStringLiteral("type"), QStringLiteral("hello")},
               {QStringLiteral("token"), server.pageUrl().fragment().mid(2)}},
              QStringLiteral("paired"));
    QJsonObject state = page.waitFor(QStringLiteral("state"), 0);
    QCOMPARE(state[QLatin1String("game")].toString(), QStringLiteral("cricket"));
    // No X01 score and no checkout hint in Cricket.
    QVERIFY(!state.contains(QLatin1String("hint")));
    QVERIFY(!state[QLatin1String("players")][0].toObject().contains(QLatin1String("score")));
    QCOMPARE(state[QLatin1String("manyLegs")].toBool(), true);
    QCOMPARE(state[QLatin1String("withSets")].toBool(), false);
    QList<int> targets;
    for (const QJsonValue& row : state[QLatin1String("rows")].toArray())
        targets << row[QLatin1String("target")].toInt();
    QCOMPARE(targets, (QList<int>{20, 19, 18, 17, 16, 15, 25}));

    const auto row = [&](int index) {
        const QJsonObject r = page.lastState()[QLatin1String("rows")][index].toObject();
        QList<int> marks;
        for (const QJsonValue& m : r[QLatin1String("marks")].toArray())
            marks << m.toInt();
        return std::pair{marks, r[QLatin1String("dead")].toBool()};
    };
    const auto player = [&](int p, const char* field) {
        return page.lastState()[QLatin1String("players")][p - 1][QLatin1String(field)].toInt();
    };
    // A treble and a single on 20: closed and 20 points; a dart on no
    // target is still a dart of the turn.
    page.send(dart(QStringLiteral("T20")), QStringLiteral("ack"));
    page.send(dart(QStringLiteral("S20")), QStringLiteral("ack"));
    QTRY_COMPARE(page.lastState()[QLatin1String("turn")].toArray().size(), 2);
    QCOMPARE(row(0), std::pair(QList<int>{3, 0}, false));
    QCOMPARE(player(1, "points"), 20);
    QCOMPARE(page.lastState()[QLatin1String("turnMarks")].toInt(), 4);
    QCOMPARE(page.lastState()[QLatin1String("turnPoints")].toInt(), 20);
    page.send(dart(QStringLiteral("S5")), QStringLiteral("ack"));
    QTRY_COMPARE(page.lastState()[QLatin1String("thrower")].toInt(), 2);
    QCOMPARE(page.lastState()[QLatin1String("turn")].toArray().size(), 0);
    // Bob closes 20 as well: it is dead, and both see it so.
    page.send(dart(QStringLiteral("T20")), QStringLiteral("ack"));
    QTRY_COMPARE(row(0), std::pair(QList<int>{3, 3}, true));
    QCOMPARE(page.lastState()[QLatin1String("turn")].toArray(), QJsonArray{QStringLiteral("T20")});
    QCOMPARE(player(2, "points"), 0);
    // Undo as for X01.
    page.send({{QStringLiteral("type"), QStringLiteral("undo")}}, QStringLiteral("ack"));
    QTRY_COMPARE(row(0), std::pair(QList<int>{3, 0}, false));
    QCOMPARE(page.lastState()[QLatin1String("thrower")].toInt(), 2);

    // The next X01 match's state is X01's again.
    QVERIFY(source.g.game.newMatch(MatchSettings()));
    QTRY_VERIFY(!page.lastState().contains(QLatin1String("game")));
    QCOMPARE(page.lastState()[QLatin1String("players")][0][QLatin1String("score")].toInt(), 301);
}

void TestKeypad::roomBoardWatchesAndChangesNothing()
{
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    const QUrl room = server.roomUrl();
    QCOMPARE(room.path(), QStringLiteral("/room"));
    const QString roomToken = room.fragment().mid(2);
    QVERIFY(roomToken != server.pageUrl().fragment().mid(2));
    Page phone(server);
    phone.send({{QStringLiteral("type"), QStringLiteral("hello")},
                {QStringLiteral("token"), server.pageUrl().fragment().mid(2)}},
               QStringLiteral("paired"));
    Page board(server);
    board.send(
        {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), roomToken}},
        QStringLiteral("watching"));
    QCOMPARE(board.waitFor(QStringLiteral("state"), 0)[QLatin1String("thrower")].toInt(), 1);
    // It is no phone: not listed, and given no token to come back as one.
    QCOMPARE(server.pages().size(), 1);
    QCOMPARE(server.roomBoards(), 1);

    // Whatever it sends is refused, and the game is as it was.
    phone.send(dart(QStringLiteral("T20")), QStringLiteral("ack"));
    QTRY_COMPARE(board.lastState()[QLatin1String("turnTotal")].toInt(), 60);
    const QList<QJsonObject> asks{
        dart(QStringLiteral("T20")),
        {{QStringLiteral("type"), QStringLiteral("undo")}},
        {{QStringLiteral("type"), QStringLiteral("pin")}, {QStringLiteral("pin"), server.pin()}},
        {{QStringLiteral("type"), QStringLiteral("hello")},
         {QStringLiteral("token"), server.pageUrl().fragment().mid(2)}},
    };
    for (const QJsonObject& ask : asks) {
        QVERIFY(
            board.send(ask, QStringLiteral("refused"))[QLatin1String("reason")].toString().contains(
                QLatin1String("changes nothing")));
    }
    QCOMPARE(source.g.game.match().DartCount(), qint16(1));
    QCOMPARE(source.g.game.match().TurnScore, 60);
    QCOMPARE(server.pages().size(), 1);

    // Stop ends it, and the next start's room address is another.
    QSignalSpy closed(&board.socket, &QWebSocket::disconnected);
    server.stop();
    QVERIFY(closed.wait(5000));
    QCOMPARE(server.roomBoards(), 0);
    QVERIFY(server.start(true, 0));
    QVERIFY(server.roomUrl().fragment().mid(2) != roomToken);
    Page late(server);
    late.send(
        {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), roomToken}},
        QStringLiteral("unpaired"));
    QCOMPARE(server.roomBoards(), 0);
}

void TestKeypad::repeatedNumberAnsweredNotAppliedTwice()
{
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    auto page = std::make_unique<Page>(server);
    const QString token = server.pageUrl().fragment().mid(2);
    const QString own = page->send({{QStringLiteral("type"), QStringLiteral("hello")},
                                    {QStringLiteral("token"), token}},
                                   QStringLiteral("paired"))[QLatin1String("token")]
                            .toString();
    QJsonObject t20 = dart(QStringLiteral("T20"));
    t20.insert(QStringLiteral("n"), 7);
    QCOMPARE(page->send(t20, QStringLiteral("ack"))[QLatin1String("n")].toInt(), 7);
    QCOMPARE(page->send(t20, QStringLiteral("ack"))[QLatin1String("n")].toInt(), 7);
    QCOMPARE(source.g.game.match().TurnScore, 60);
    // After a dropped connection the page comes back with its own token and
    // sends the message again: answered, still not applied again.
    page.reset();
    Page back(server);
    const QJsonObject again = back.send(
        {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), own}},
        QStringLiteral("paired"));
    QCOMPARE(again[QLatin1String("token")].toString(), own);
    QCOMPARE(back.waitFor(QStringLiteral("state"), 0)[QLatin1String("turnTotal")].toInt(), 60);
    QCOMPARE(back.send(t20, QStringLiteral("ack"))[QLatin1String("n")].toInt(), 7);
    QCOMPARE(source.g.game.match().TurnScore, 60);
    QCOMPARE(source.g.game.match().DartCount(), qint16(1));
}

void TestKeypad::refusalsLeaveTheGame_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reasonHas");
    QTest::newRow("bad JSON") << QByteArray(R"({"type":"dart","n":50,"code":"T20")")
                              << QStringLiteral("JSON");
    QTest::newRow("unknown field") << QByteArray(R"({"type":"dart","n":50,"code":"T20","by":"x"})")
                                   << QStringLiteral("\"by\"");
    QTest::newRow("no such dart") << QByteArray(R"({"type":"dart","n":50,"code":"T21"})")
                                  << QStringLiteral("T21");
    QTest::newRow("over 4 KB") << (QByteArray(R"({"type":"dart","n":50,"code":"T20","x":")") +
                                   QByteArray(5000, 'x') + "\"}")
                               << QStringLiteral("4096");
    QTest::newRow("undo with a code")
        << QByteArray(R"({"type":"undo","n":50,"code":"T20"})") << QStringLiteral("\"code\"");
}

void TestKeypad::refusalsLeaveTheGame()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reasonHas);
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    Page page(server);
    // Unpaired, the same message changes nothing either.
    QVERIFY(page.sendRaw(R"({"type":"dart","n":1,"code":"T20"})", QStringLiteral("refused"))
                .value(QLatin1String("reason"))
                .toString()
                .contains(QLatin1String("not paired")));
    page.send({{QStringLiteral("type"), QStringLiteral("hello")},
               {QStringLiteral("token"), server.pageUrl().fragment().mid(2)}},
              QStringLiteral("paired"));
    page.send(dart(QStringLiteral("S5")), QStringLiteral("ack"));
    const Match before = source.g.game.match();
    const QJsonObject refused = page.sendRaw(text, QStringLiteral("refused"));
    QVERIFY2(refused.value(QLatin1String("reason")).toString().contains(reasonHas),
             qPrintable(refused.value(QLatin1String("reason")).toString()));
    QCOMPARE(source.g.game.match().TurnScore, before.TurnScore);
    QCOMPARE(source.g.game.match().DartCount(), before.DartCount());
    // The page is still paired and can go on.
    page.send(dart(QStringLiteral("S1")), QStringLiteral("ack"));
    QCOMPARE(source.g.game.match().TurnScore, 6);
}

void TestKeypad::floodRefused()
{
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    Page page(server);
    page.send({{QStringLiteral("type"), QStringLiteral("hello")},
               {QStringLiteral("token"), server.pageUrl().fragment().mid(2)}},
              QStringLiteral("paired"));
    const qsizetype before = page.received.size();
    // Sixty darts at once: at most twenty of them are taken, the rest are
    // refused for the flood, and the page hears why.
    for (int i = 0; i < 60; ++i)
        page.socket.sendTextMessage(
            QStringLiteral(R"({"type":"dart","n":%1,"code":"M"})").arg(100 + i));
    const auto answered = [&] {
        int answers = 0;
        for (qsizetype i = before; i < page.received.size(); ++i) {
            const QString type = page.received[i].value(QLatin1String("type")).toString();
            answers += type == QLatin1String("ack") || type == QLatin1String("refused");
        }
        return answers == 60;
    };
    QVERIFY(QTest::qWaitFor(answered, 10000));
    int floods = 0;
    for (qsizetype i = before; i < page.received.size(); ++i)
        floods += page.received[i]
                      .value(QLatin1String("reason"))
                      .toString()
                      .contains(QLatin1String("Too many"));
    QVERIFY(floods >= 40);
    // The darts counted are those acknowledged, never more.
    const int darts = int(source.g.game.journal().last().darts.size());
    QVERIFY2(darts <= RateLimit::Most, qPrintable(QString::number(darts)));
}

void TestKeypad::dartWhileAMessageIsOpenRefused()
{
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    Page page(server);
    const QString token = server.pageUrl().fragment().mid(2);
    page.send({{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), token}},
              QStringLiteral("paired"));
    Page other(server);
    other.send(
        {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), token}},
        QStringLiteral("paired"));
    source.g.throwDarts(QStringLiteral("T20 T20 T20 M M M T20 T20")); // 1 to go for 121
    // The bust's message is open, its loop running, when a dart comes from
    // the same page and from the other: refused, and the bust taken once.
    QString during;
    QString sameDuring;
    bool asked = false;
    source.g.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
        if (asked)
            return;
        asked = true;
        sameDuring = page.send(dart(QStringLiteral("S1")), QStringLiteral("refused"))
                         .value(QLatin1String("reason"))
                         .toString();
        during = other.send(dart(QStringLiteral("S1")), QStringLiteral("refused"))
                     .value(QLatin1String("reason"))
                     .toString();
    };
    page.send(dart(QStringLiteral("T20")), QStringLiteral("ack"));
    QVERIFY(asked);
    QVERIFY2(during.contains(QLatin1String("message is open")), qPrintable(during));
    QVERIFY2(sameDuring.contains(QLatin1String("message is open")), qPrintable(sameDuring));
    const Match& match = source.g.game.match();
    QCOMPARE(match.player(1).remaining, qint16(121));
    QCOMPARE(match.CurrentPlayer, qint16(2));
    QCOMPARE(match.DartCount(), qint16(0));
    QTRY_COMPARE(other.lastState()[QLatin1String("thrower")].toInt(), 2);
}

void TestKeypad::pinPairsAndLocksAfterFiveWrong()
{
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    Page page(server);
    // A guessed token lets nothing in.
    QVERIFY(page.send({{QStringLiteral("type"), QStringLiteral("hello")},
                       {QStringLiteral("token"), KeypadTokens::newToken()}},
                      QStringLiteral("unpaired"))
                .contains(QLatin1String("type")));
    QCOMPARE(server.pages().size(), 0);
    const QString right = server.pin();
    const QString wrong =
        right == QLatin1String("0000") ? QStringLiteral("0001") : QStringLiteral("0000");
    const auto pin = [&](const QString& p) {
        return page
            .send({{QStringLiteral("type"), QStringLiteral("pin")}, {QStringLiteral("pin"), p}},
                  QStringLiteral("refused"))
            .value(QLatin1String("reason"))
            .toString();
    };
    for (int i = 0; i < PinGuard::Tries; ++i)
        QCOMPARE(pin(wrong), QStringLiteral("Wrong PIN."));
    // Locked now, even to the right PIN, from any page.
    QVERIFY(pin(right).contains(QLatin1String("locked")));
    Page other(server);
    QVERIFY(
        other
            .send({{QStringLiteral("type"), QStringLiteral("pin")}, {QStringLiteral("pin"), right}},
                  QStringLiteral("refused"))
            .value(QLatin1String("reason"))
            .toString()
            .contains(QLatin1String("locked")));
    QCOMPARE(server.pages().size(), 0);
    QCOMPARE(source.g.game.match().DartCount(), qint16(0));

    // After a stop and a start, a new PIN pairs at once.
    server.stop();
    QVERIFY(server.start(true, 0));
    Page fresh(server);
    fresh.send(
        {{QStringLiteral("type"), QStringLiteral("pin")}, {QStringLiteral("pin"), server.pin()}},
        QStringLiteral("paired"));
    QCOMPARE(server.pages().size(), 1);
}

void TestKeypad::disconnectAndStopEndAccess()
{
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    const QString windowToken = server.pageUrl().fragment().mid(2);
    Page page(server);
    const QString own = page.send({{QStringLiteral("type"), QStringLiteral("hello")},
                                   {QStringLiteral("token"), windowToken}},
                                  QStringLiteral("paired"))[QLatin1String("token")]
                            .toString();
    QSignalSpy closed(&page.socket, &QWebSocket::disconnected);
    server.disconnectPage(server.pages().first().id);
    QVERIFY(closed.wait(5000));
    QCOMPARE(server.pages().size(), 0);
    // Its own token is no longer taken.
    Page back(server);
    back.send({{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), own}},
              QStringLiteral("unpaired"));
    QCOMPARE(server.pages().size(), 0);

    // Stop: every page gone, and a start makes a new pairing token, the
    // old one refused.
    back.send(
        {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), windowToken}},
        QStringLiteral("paired"));
    QSignalSpy backClosed(&back.socket, &QWebSocket::disconnected);
    server.stop();
    QVERIFY(backClosed.wait(5000));
    QVERIFY(server.start(true, 0));
    QVERIFY(server.pageUrl().fragment().mid(2) != windowToken);
    Page late(server);
    late.send(
        {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), windowToken}},
        QStringLiteral("unpaired"));
    QCOMPARE(server.pages().size(), 0);
    QCOMPARE(source.g.game.match().DartCount(), qint16(0));
}

void TestKeypad::detectorSendsAWholeMatch()
{
    QTemporaryDir dir;
    QSettings options(dir.filePath(QStringLiteral("tolvar.conf")), QSettings::IniFormat);
    const QString darts = QStringLiteral("T20 T20 T20  T19 T19 T19  T20 T20 T20  T20 T20 D5");
    // The same match typed by hand, to hold the detector's against.
    Source typed;
    typed.g.throwDarts(darts);

    Source source;
    auto server = std::make_unique<KeypadServer>(source);
    server->keepDevicesIn(options);
    const QString token = server->addDevice(QStringLiteral("Camera"));
    QVERIFY(server->start(true, 0));
    const auto hello = [&](Page& page, const QString& type) {
        return page.send(
            {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), token}},
            type);
    };
    auto detector = std::make_unique<Page>(*server);
    // Its token pairs it, no PIN asked, and gives it no phone's token.
    const QJsonObject paired = hello(*detector, QStringLiteral("paired"));
    QVERIFY(!paired.contains(QLatin1String("token")));
    QCOMPARE(server->pages().size(), 1);
    QVERIFY(server->pages().first().device > 0);

    const QStringList codes = darts.split(u' ', Qt::SkipEmptyParts);
    qint64 n = 100; // its own numbering, going on over reconnections
    for (int i = 0; i < codes.size(); ++i) {
        QJsonObject message = dart(codes[i]);
        message.insert(QStringLiteral("n"), double(++n));
        QCOMPARE(detector->send(message, QStringLiteral("ack"))[QLatin1String("n")].toInt(), n);
        if (i == 6) {
            // The connection drops before it hears the answer; back, it
            // sends the same message again: answered, not applied twice.
            const qsizetype journaled = source.g.game.journal().last().darts.size();
            detector.reset();
            detector = std::make_unique<Page>(*server);
            hello(*detector, QStringLiteral("paired"));
            QCOMPARE(detector->send(message, QStringLiteral("ack"))[QLatin1String("n")].toInt(), n);
            QCOMPARE(source.g.game.journal().last().darts.size(), journaled);
        }
    }
    QCOMPARE(source.g.game.journal().size(), typed.g.game.journal().size());
    QCOMPARE(source.g.game.journal().first().darts, typed.g.game.journal().first().darts);
    QCOMPARE(source.g.game.journal().first().darts.size(), codes.size());
    QVERIFY(source.g.game.journal().first().darts.last().win);

    // After a restart its token is read back and still pairs it.
    detector.reset();
    server = std::make_unique<KeypadServer>(source);
    server->keepDevicesIn(options);
    QVERIFY(server->start(true, 0));
    Page back(*server);
    hello(back, QStringLiteral("paired"));
    // Removed: cut off at once, and its token refused from then on.
    QSignalSpy closed(&back.socket, &QWebSocket::disconnected);
    server->removeDevice(server->devices().first().id);
    QVERIFY(closed.wait(5000));
    Page again(*server);
    hello(again, QStringLiteral("unpaired"));
    QCOMPARE(server->pages().size(), 0);
    KeypadServer restarted(source);
    restarted.keepDevicesIn(options);
    QVERIFY(restarted.devices().isEmpty());
}

void TestKeypad::windowAddsAndRemovesDevices()
{
    QTemporaryDir dir;
    QSettings options(dir.filePath(QStringLiteral("tolvar.conf")), QSettings::IniFormat);
    Source source;
    KeypadServer server(source);
    KeypadWindow window(server, options);
    QVERIFY(server.start(true, 0));
    window.show();
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblKeypadNoDevices"))->isVisible());
    auto* add = window.findChild<QPushButton*>(QStringLiteral("cmdKeypadAddDevice"));
    QVERIFY(add);
    add->click();
    auto* dialog = window.findChild<QDialog*>(QStringLiteral("dlgKeypadAddDevice"));
    QVERIFY(dialog && dialog->isVisible());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("txtKeypadDeviceName"));
    name->setText(QStringLiteral("<b>Camera</b>"));
    auto* token = dialog->findChild<QLineEdit*>(QStringLiteral("txtKeypadDeviceToken"));
    QVERIFY(!token->isVisible());
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // The token shown once, the one that pairs the device.
    QVERIFY(token->isVisible());
    QCOMPARE(token->text().size(), 43);
    // Shown whole: the token in its field, the words above it unclipped.
    QTRY_VERIFY(token->width() >= token->fontMetrics().horizontalAdvance(token->text()));
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible() && label->wordWrap())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(label->text()));
    }
    QCOMPARE(server.devices().size(), 1);
    Page device(server);
    device.send({{QStringLiteral("type"), QStringLiteral("hello")},
                 {QStringLiteral("token"), token->text()}},
                QStringLiteral("paired"));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
    QTRY_VERIFY(!window.findChild<QDialog*>(QStringLiteral("dlgKeypadAddDevice")));
    // Listed, by its name as text, not among the phones.
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblKeypadNoPhones"))->isVisible());
    QPushButton* remove = nullptr;
    QTRY_VERIFY(
        (remove = window.findChild<QPushButton*>(QStringLiteral("cmdKeypadRemoveDevice1"))));
    QCOMPARE(remove->accessibleName(), QStringLiteral("Remove <b>Camera</b>"));
    QSignalSpy closed(&device.socket, &QWebSocket::disconnected);
    remove->click();
    QVERIFY(closed.wait(5000));
    QVERIFY(server.devices().isEmpty());
    QTRY_VERIFY(window.findChild<QLabel*>(QStringLiteral("lblKeypadNoDevices"))->isVisible());
    QCOMPARE(options.beginReadArray(QStringLiteral("keypad/devices")), 0);
    options.endArray();
}

void TestKeypad::windowShowsPairingAndPhones()
{
    QTemporaryDir dir;
    QSettings options(dir.filePath(QStringLiteral("tolvar.conf")), QSettings::IniFormat);
    Source source;
    KeypadServer server(source);
    KeypadWindow window(server, options);
    QVERIFY(server.start(true, 0));
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Phone Keypad - Tolvar"));
    QCOMPARE(window.qrText(), server.pageUrl().toString());
    const auto* address = window.findChild<QLabel*>(QStringLiteral("lblKeypadAddress"));
    // The address says where to go; the token is the QR code's alone.
    QCOMPARE(address->text(), QStringLiteral("Address: http://127.0.0.1:%1/").arg(server.port()));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblKeypadRoomAddress"))->text(),
             QStringLiteral("Board for the room, to watch only: ") + server.roomUrl().toString());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblKeypadPin"))->text(),
             QStringLiteral("PIN: ") + server.pin());
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblKeypadListening"))
                ->text()
                .contains(QLatin1String("127.0.0.1")));
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("lblKeypadQr"))->accessibleName().isEmpty());

    Page page(server);
    page.send(
        {{QStringLiteral("type"), QStringLiteral("pin")}, {QStringLiteral("pin"), server.pin()}},
        QStringLiteral("paired"));
    QPushButton* disconnect = nullptr;
    QTRY_VERIFY(
        (disconnect = window.findChild<QPushButton*>(QStringLiteral("cmdKeypadDisconnect1"))));
    QVERIFY(disconnect->accessibleName().startsWith(QLatin1String("Disconnect Phone 1")));
    QSignalSpy closed(&page.socket, &QWebSocket::disconnected);
    disconnect->click();
    QVERIFY(closed.wait(5000));
    QTRY_VERIFY(window.findChild<QLabel*>(QStringLiteral("lblKeypadNoPhones"))->isVisible());

    // Start with Tolvar is off at first, and kept once ticked.
    auto* start = window.findChild<QCheckBox*>(QStringLiteral("chkKeypadStartWithTolvar"));
    QVERIFY(!start->isChecked());
    start->click();
    QCOMPARE(options.value(QStringLiteral("keypad/startWithTolvar")).toBool(), true);
    // Stop: nothing listens, and the button starts it again.
    auto* stop = window.findChild<QPushButton*>(QStringLiteral("cmdKeypadStop"));
    stop->click();
    QVERIFY(!server.isListening());
    QVERIFY(window.qrText().isEmpty());
    QCOMPARE(stop->text(), QStringLiteral("&Start"));
}

void TestKeypad::wholeQrCodeDrawn()
{
    QTemporaryDir dir;
    QSettings options(dir.filePath(QStringLiteral("tolvar.conf")), QSettings::IniFormat);
    Source source;
    KeypadServer server(source);
    QVERIFY(server.start(true, 0));
    KeypadWindow window(server, options);
    window.adjustSize();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto* qr = window.findChild<QLabel*>(QStringLiteral("lblKeypadQr"));
    const QImage code = qrCodeImage(window.qrText(), 4);
    // Where the code sits: in the middle of its label, in the window.
    const QSize size = code.size();
    const QRect inLabel(
        QPoint((qr->width() - size.width()) / 2, (qr->height() - size.height()) / 2), size);
    const QRect placed(qr->mapTo(&window, inLabel.topLeft()), size);
    QVERIFY2(window.rect().contains(placed), "the code is cut off");
    const QImage shot = window.grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    // Read at the middle of each module, four pixels square, so a pixel's
    // rounding in the centring does not matter.
    const auto ink = [&](int column, int row) {
        return shot.pixelColor(QPointF((placed.left() + column * 4 + 2) * scale,
                                       (placed.top() + row * 4 + 2) * scale)
                                   .toPoint())
                   .lightness() < 128;
    };
    // The quiet zone all round is light; each finder pattern's outer
    // corner, four modules in, is dark.
    const int modules = size.width() / 4;
    for (int i = 0; i < modules; ++i) {
        QVERIFY2(!ink(i, 0) && !ink(0, i) && !ink(i, modules - 1) && !ink(modules - 1, i),
                 qPrintable(QString::number(i)));
    }
    QVERIFY(ink(4, 4));
    QVERIFY(ink(modules - 5, 4));
    QVERIFY(ink(4, modules - 5));
    // Inside each finder, a light ring a module in.
    QVERIFY(!ink(5, 5));
    QVERIFY(!ink(modules - 6, 5));
    QVERIFY(!ink(5, modules - 6));
}

QTEST_MAIN(TestKeypad)
#include "tst_keypad.moc"
