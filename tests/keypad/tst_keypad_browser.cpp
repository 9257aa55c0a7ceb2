// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project
// The phone keypad in a real browser: headless Chromium at a phone's size,
// over loopback alone, driven by keypad_browser.py. The main window and
// its game are this process's own, so after every step the board's labels
// are held against what the page shows.

#include "CricketVariant.h"
#include "FindControl.h"
#include "KeypadHost.h"
#include "KeypadServer.h"
#include "KeypadWindow.h"
#include "KeypadWindowHost.h"
#include "ShownMainWindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The browsers' driver, one command a line, one answer a line.
class Browsers
{
public:
    Browsers()
    {
        driver_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver_.start(QStringLiteral(TOLVAR_SYSTEM_PYTHON),
                      {QStringLiteral(TOLVAR_KEYPAD_BROWSER_SCRIPT)});
        if (!driver_.waitForStarted())
            qFatal("the browser driver did not start");
    }
    ~Browsers()
    {
        driver_.write("quit\n");
        driver_.closeWriteChannel();
        if (!driver_.waitForFinished(60000))
            driver_.kill();
    }
    // The answer's text after "ok"; a "fail" fails the test where it is.
    QString ask(const QString& command, bool* ok)
    {
        driver_.write(command.toUtf8() + '\n');
        // The event loop runs meanwhile: the server answers the page.
        if (!QTest::qWaitFor([this] { return driver_.canReadLine(); }, 90000)) {
            *ok = false;
            return QStringLiteral("no answer to ") + command;
        }
        const QString line = QString::fromUtf8(driver_.readLine()).trimmed();
        *ok = line.startsWith(QLatin1String("ok"));
        return line.mid(*ok ? 3 : 5);
    }
    QJsonObject askJson(const QString& command, bool* ok)
    {
        const QString answer = ask(command, ok);
        if (!*ok)
            qWarning().noquote() << command.left(200) << "->" << answer;
        return QJsonDocument::fromJson(answer.toUtf8()).object();
    }
    QJsonArray askArray(const QString& command, bool* ok)
    {
        const QString answer = ask(command, ok);
        if (!*ok)
            qWarning().noquote() << command.left(200) << "->" << answer;
        return QJsonDocument::fromJson(answer.toUtf8()).array();
    }

private:
    QProcess driver_;
};

} // namespace

class TestKeypadBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void legByTaps();
    void hostileNameShownAsText();
    void roomBoardFollowsAndChangesNothing();
    void badFramesAndFloodChangeNothing();
    void exampleClientEntersDarts();
    void wrongTokenAndWrongPins();
    void cricketTableByTaps();

private:
    // The page named waits until it shows the game as the desktop has it,
    // and its names, scores and turn are the board's.
    void pageEqualsBoard(const QString& page);
    void tap(const QString& page, const QString& id);
    QString state() const { return QString::fromUtf8(server()->stateMessage()); }
    KeypadServer* server() const { return host_->server(); }

    QTemporaryDir dir_;
    std::unique_ptr<QSettings> options_;
    std::unique_ptr<ShownMainWindow> w_;
    std::unique_ptr<KeypadWindowHost> host_;
    std::unique_ptr<Browsers> browsers_;
};

void TestKeypadBrowser::initTestCase()
{
    options_ = std::make_unique<QSettings>(dir_.filePath(QStringLiteral("tolvar.conf")),
                                           QSettings::IniFormat);
    // Loopback alone, at any free port: nothing here reaches the network.
    options_->setValue(QStringLiteral("keypad/loopbackOnly"), true);
    options_->setValue(QStringLiteral("keypad/port"), 0);
    w_ = std::make_unique<ShownMainWindow>();
    host_ = std::make_unique<KeypadWindowHost>(*options_);
    w_->form.setKeypadHost(host_.get());
    QVERIFY(!host_->server());
    w_->action(QStringLiteral("mnuViewPhoneKeypad"))->trigger();
    QVERIFY(server() && server()->isListening());
    QCOMPARE(server()->addresses(), QList<QHostAddress>{QHostAddress::LocalHost});
    QVERIFY(QTest::qWaitForWindowExposed(host_->window()));
    browsers_ = std::make_unique<Browsers>();
}

void TestKeypadBrowser::cleanupTestCase()
{
    browsers_.reset();
    host_.reset();
    w_.reset();
}

void TestKeypadBrowser::pageEqualsBoard(const QString& page)
{
    bool ok = false;
    const QJsonObject shown =
        browsers_->askJson(QStringLiteral("wait %1 %2").arg(page, state()), &ok);
    QVERIFY2(ok, "the page never showed the desktop's game");
    // Cricket's table is held against the game's own state where it is
    // played; the labels below are X01's.
    if (w_->form.game().variantGame())
        return;
    const QJsonArray players = shown.value(QLatin1String("players")).toArray();
    const Match& match = w_->form.game().match();
    QCOMPARE(players.size(), match.players.size());
    for (int p = 1; p <= players.size(); ++p) {
        const QJsonObject player = players[p - 1].toObject();
        QCOMPARE(player[QLatin1String("name")].toString(),
                 w_->label(QStringLiteral("lblPlayer_%1").arg(p))->text().trimmed());
        QCOMPARE(player[QLatin1String("score")].toString(),
                 w_->label(QStringLiteral("lblScore_%1").arg(p))->text().trimmed());
        QCOMPARE(player[QLatin1String("throwing")].toBool(),
                 !match.over && match.CurrentPlayer == p);
    }
    QStringList codes;
    for (const Dart& dart : match.turnDarts)
        codes << dart.code();
    QCOMPARE(shown.value(QLatin1String("turn")).toString(), codes.join(QStringLiteral("  ")));
    if (!codes.isEmpty())
        QCOMPARE(shown.value(QLatin1String("total")).toString(),
                 w_->label(QStringLiteral("lblTempScore"))->text().trimmed());
    const QLabel* hint = w_->label(QStringLiteral("lblCheckoutHint"));
    QCOMPARE(shown.value(QLatin1String("hint")).toString(),
             hint->isVisible() ? hint->text() : QString());
}

void TestKeypadBrowser::tap(const QString& page, const QString& id)
{
    bool ok = false;
    const QString answer = browsers_->ask(QStringLiteral("tap %1 %2").arg(page, id), &ok);
    QVERIFY2(ok, qPrintable(answer));
}

void TestKeypadBrowser::legByTaps()
{
    // Paired by the very address the QR code holds.
    const QString qr = host_->window()->qrText();
    QVERIFY(qr.contains(QLatin1String("#t=")));
    bool ok = false;
    QVERIFY(browsers_->askJson(QStringLiteral("open phone %1").arg(qr), &ok)
                .value(QLatin1String("keys"))
                .toBool());
    QVERIFY(ok);
    QVERIFY(browsers_->askJson(QStringLiteral("open second %1").arg(qr), &ok)
                .value(QLatin1String("keys"))
                .toBool());
    QCOMPARE(server()->pages().size(), 2);
    pageEqualsBoard(QStringLiteral("phone"));
    // Hints, off at first for a straight finish, turned on at the desktop
    // with no dart thrown: both pages show the line.
    w_->action(QStringLiteral("mnuViewCheckoutHints"))->trigger();
    QVERIFY(!w_->label(QStringLiteral("lblCheckoutHint"))->text().isEmpty());
    pageEqualsBoard(QStringLiteral("phone"));
    pageEqualsBoard(QStringLiteral("second"));

    // 301 straight out: 180, a bust, Undo, and the finish. Each tap shows
    // on the board, on this page and on the second one.
    const QList<QStringList> taps{
        {QStringLiteral("kindT"), QStringLiteral("key20")},
        {QStringLiteral("kindT"), QStringLiteral("key20")},
        {QStringLiteral("kindT"), QStringLiteral("key20")}, // 121 left
        {QStringLiteral("key20")},
        {QStringLiteral("kindD"), QStringLiteral("key10")},
        {QStringLiteral("keyMiss")},                        // 261 left
        {QStringLiteral("kindT"), QStringLiteral("key20")}, // 61 left
        {QStringLiteral("key50")},                          // 11 left
        {QStringLiteral("kindT"), QStringLiteral("key20")}, // bust: back to 121
        {QStringLiteral("keyMiss")},
        {QStringLiteral("keyUndo")}, // the miss taken back
        {QStringLiteral("key25")},
        {QStringLiteral("key1")},
        {QStringLiteral("keyMiss")}, // 235 left
        {QStringLiteral("kindT"), QStringLiteral("key20")},
        {QStringLiteral("kindT"), QStringLiteral("key20")}, // 1 to go
    };
    QSignalSpy busts(&w_->form.game(), &Game::busted);
    for (const QStringList& step : taps) {
        // Each step ends with a dart or Undo, which the desktop's game takes
        // before the page is held against it.
        QSignalSpy taken(&w_->form.game(), &Game::journalChanged);
        for (const QString& id : step)
            tap(QStringLiteral("phone"), id);
        QVERIFY(!taken.isEmpty() || taken.wait(20000));
        pageEqualsBoard(QStringLiteral("phone"));
        pageEqualsBoard(QStringLiteral("second"));
    }
    // A score comes off at the end of the turn: 120 of 121 thrown so far.
    QCOMPARE(w_->form.game().match().player(1).remaining, qint16(121));
    QCOMPARE(w_->form.game().match().TurnScore, qint16(120));
    QCOMPARE(w_->form.game().match().player(2).remaining, qint16(235));
    QCOMPARE(busts.count(), 1);
    // The winning dart from the second page; the game asks for another,
    // is told Yes, and both pages show the new game.
    QSignalSpy won(&w_->form.game(), &Game::gameWon);
    tap(QStringLiteral("second"), QStringLiteral("key1"));
    QVERIFY(!won.isEmpty() || won.wait(20000));
    QCOMPARE(w_->form.game().match().player(1).remaining, qint16(301));
    pageEqualsBoard(QStringLiteral("phone"));
    pageEqualsBoard(QStringLiteral("second"));
}

void TestKeypadBrowser::hostileNameShownAsText()
{
    const QString hostile = QStringLiteral("<img src=x onerror=alert(1)>");
    w_->dialogs.names.enqueue(hostile);
    w_->form.game().renamePlayer(1);
    pageEqualsBoard(QStringLiteral("phone"));
    bool ok = false;
    const QJsonObject shown = browsers_->askJson(QStringLiteral("shown phone"), &ok);
    QVERIFY(ok);
    QCOMPARE(shown[QLatin1String("players")][0][QLatin1String("name")].toString(), hostile);
    const QJsonObject markup = browsers_->askJson(QStringLiteral("markup phone"), &ok);
    QVERIFY(ok);
    QCOMPARE(markup[QLatin1String("extra")].toInt(), 0);
    QCOMPARE(markup[QLatin1String("alert")].toBool(), false);
}

void TestKeypadBrowser::roomBoardFollowsAndChangesNothing()
{
    // Opened by the address the window shows, token and all.
    const auto* label = host_->window()->findChild<QLabel*>(QStringLiteral("lblKeypadRoomAddress"));
    QVERIFY(label && label->isVisible());
    const QString shownAddress = label->text();
    const QString address = shownAddress.mid(shownAddress.indexOf(QLatin1String("http://")));
    QCOMPARE(address, server()->roomUrl().toString());
    bool ok = false;
    QJsonObject shown = browsers_->askJson(QStringLiteral("room room %1").arg(address), &ok);
    QVERIFY(ok);
    QVERIFY(!shown[QLatin1String("keys")].toBool());
    QCOMPARE(server()->pages().size(), 2);
    QTRY_COMPARE(server()->roomBoards(), 1);
    pageEqualsBoard(QStringLiteral("room"));
    // The hostile name of the last step, as text there too.
    const QJsonObject markup = browsers_->askJson(QStringLiteral("markup room"), &ok);
    QVERIFY(ok);
    QCOMPARE(markup[QLatin1String("extra")].toInt(), 0);
    QCOMPARE(markup[QLatin1String("alert")].toBool(), false);

    // A phone's dart shows on the room's board, with the turn and the hint.
    QSignalSpy taken(&w_->form.game(), &Game::journalChanged);
    tap(QStringLiteral("phone"), QStringLiteral("kindT"));
    tap(QStringLiteral("phone"), QStringLiteral("key19"));
    QVERIFY(!taken.isEmpty() || taken.wait(20000));
    pageEqualsBoard(QStringLiteral("room"));
    shown = browsers_->askJson(QStringLiteral("shown room"), &ok);
    QVERIFY(ok);
    QVERIFY(shown[QLatin1String("turn")].toString().endsWith(QLatin1String("T19")));

    // What the room's page sends is refused, and changes nothing.
    const QByteArray before = server()->stateMessage();
    const QJsonArray answers = browsers_->askArray(QStringLiteral("roomsend room"), &ok);
    QVERIFY(ok);
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers[0][QLatin1String("type")].toString(), QStringLiteral("watching"));
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(answers[i][QLatin1String("type")].toString(), QStringLiteral("refused"));
        QVERIFY(answers[i][QLatin1String("reason")].toString().contains(
            QLatin1String("changes nothing")));
    }
    QCOMPARE(server()->stateMessage(), before);
    QCOMPARE(server()->pages().size(), 2);
    pageEqualsBoard(QStringLiteral("room"));
}

void TestKeypadBrowser::badFramesAndFloodChangeNothing()
{
    const QByteArray before = server()->stateMessage();
    const qsizetype darts = w_->form.game().journal().last().darts.size();
    bool ok = false;
    // Twenty messages fill the second; the forty darts after them are a
    // flood, each refused as one.
    const QJsonArray answers = browsers_->askArray(QStringLiteral("raw phone 40"), &ok);
    QVERIFY(ok);
    QCOMPARE(answers.size(), 60);
    QCOMPARE(answers[0][QLatin1String("type")].toString(), QStringLiteral("paired"));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(answers[i][QLatin1String("type")].toString(), QStringLiteral("refused"));
    QVERIFY(answers[1][QLatin1String("reason")].toString().contains(QLatin1String("JSON")));
    QVERIFY(answers[2][QLatin1String("reason")].toString().contains(QLatin1String("\"from\"")));
    QVERIFY(answers[3][QLatin1String("reason")].toString().contains(QLatin1String("4096")));
    for (int i = 4; i < 20; ++i)
        QCOMPARE(answers[i][QLatin1String("type")].toString(), QStringLiteral("paired"));
    for (int i = 20; i < 60; ++i)
        QVERIFY2(answers[i][QLatin1String("reason")].toString().contains(QLatin1String("Too many")),
                 qPrintable(QJsonDocument(answers[i].toObject()).toJson()));
    QCOMPARE(server()->stateMessage(), before);
    QCOMPARE(w_->form.game().journal().last().darts.size(), darts);
    pageEqualsBoard(QStringLiteral("phone"));
}

void TestKeypadBrowser::exampleClientEntersDarts()
{
    const qsizetype darts = w_->form.game().journal().last().darts.size();
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(QStringLiteral(TOLVAR_SYSTEM_PYTHON),
                 {QStringLiteral(TOLVAR_KEYPAD_EXAMPLE_CLIENT),
                  QStringLiteral("127.0.0.1:%1").arg(server()->port()), server()->pin(),
                  QStringLiteral("T20"), QStringLiteral("undo"), QStringLiteral("M")});
    // The server answers it on this thread's event loop meanwhile.
    QVERIFY(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 60000));
    const QString output = QString::fromUtf8(client.readAll());
    QVERIFY2(client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0,
             qPrintable(output));
    QCOMPARE(output.count(QLatin1String("'ack'")), 3);
    QCOMPARE(w_->form.game().journal().last().darts.size(), darts + 1);
    QCOMPARE(w_->form.game().match().turnDarts.last(), Dart::missed());
    pageEqualsBoard(QStringLiteral("phone"));
    pageEqualsBoard(QStringLiteral("second"));

    // A device's token in place of the PIN: its darts are taken as well.
    QProcess device;
    device.setProcessChannelMode(QProcess::MergedChannels);
    device.start(QStringLiteral(TOLVAR_SYSTEM_PYTHON),
                 {QStringLiteral(TOLVAR_KEYPAD_EXAMPLE_CLIENT),
                  QStringLiteral("127.0.0.1:%1").arg(server()->port()),
                  server()->addDevice(QStringLiteral("Example")), QStringLiteral("S7")});
    QVERIFY(QTest::qWaitFor([&] { return device.state() == QProcess::NotRunning; }, 60000));
    const QString said = QString::fromUtf8(device.readAll());
    QVERIFY2(device.exitStatus() == QProcess::NormalExit && device.exitCode() == 0,
             qPrintable(said));
    QVERIFY2(said.contains(QLatin1String("'paired'")), qPrintable(said));
    QCOMPARE(said.count(QLatin1String("'ack'")), 1);
    QCOMPARE(w_->form.game().journal().last().darts.size(), darts + 2);
    server()->removeDevice(server()->devices().last().id);
    pageEqualsBoard(QStringLiteral("phone"));
}

void TestKeypadBrowser::wrongTokenAndWrongPins()
{
    const QByteArray before = server()->stateMessage();
    QUrl wrong(host_->window()->qrText());
    wrong.setFragment(QStringLiteral("t=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"));
    bool ok = false;
    const QJsonObject shown =
        browsers_->askJson(QStringLiteral("open stranger %1").arg(wrong.toString()), &ok);
    QVERIFY(ok);
    // No keys and no game for a page that is not paired: the PIN is asked.
    QVERIFY(shown[QLatin1String("pinForm")].toBool());
    QVERIFY(!shown[QLatin1String("keys")].toBool());
    QVERIFY(shown[QLatin1String("players")].toArray().isEmpty());
    const QString right = server()->pin();
    const QString guess =
        right == QLatin1String("1111") ? QStringLiteral("2222") : QStringLiteral("1111");
    for (int i = 0; i < 5; ++i) {
        browsers_->ask(QStringLiteral("pin stranger %1").arg(guess), &ok);
        QVERIFY(ok);
        browsers_->askJson(QStringLiteral("status stranger Wrong PIN."), &ok);
        QVERIFY(ok);
    }
    browsers_->ask(QStringLiteral("pin stranger %1").arg(right), &ok);
    QVERIFY(ok);
    browsers_->askJson(QStringLiteral("status stranger locked"), &ok);
    QVERIFY(ok);
    QCOMPARE(server()->pages().size(), 2);
    QCOMPARE(server()->stateMessage(), before);
}

void TestKeypadBrowser::cricketTableByTaps()
{
    const QString hostile = QStringLiteral("<b>Bob</b>");
    QVERIFY(w_->form.game().newMatch(cricketVariant(), {{QStringLiteral("players"), 2}},
                                     {QStringLiteral("Anna"), hostile}));
    pageEqualsBoard(QStringLiteral("phone"));
    bool ok = false;
    QJsonObject table = browsers_->askJson(QStringLiteral("cricket phone"), &ok);
    QVERIFY(ok);
    QVERIFY(table[QLatin1String("shown")].toBool());
    QVERIFY(!table[QLatin1String("playersShown")].toBool());
    QCOMPARE(table[QLatin1String("names")].toArray(),
             (QJsonArray{QStringLiteral("Anna"), hostile}));
    QCOMPARE(table[QLatin1String("extra")].toInt(), 0);
    QCOMPARE(table[QLatin1String("throwing")].toArray(), (QJsonArray{true, false}));
    QCOMPARE(table[QLatin1String("rows")].toArray().size(), 7);
    QCOMPARE(table[QLatin1String("rows")][6][QLatin1String("target")].toString(),
             QStringLiteral("Bull"));
    QCOMPARE(table[QLatin1String("hint")].toString(), QString());

    // The marks as drawn for each count, a closed row greyed once both have
    // it, and the points; every dart from the page's own buttons.
    const QList<std::pair<QStringList, QJsonObject>> steps{
        {{QStringLiteral("key20")}, {{"row", 0}, {"marks", QJsonArray{"/", ""}}}},
        {{QStringLiteral("kindD"), QStringLiteral("key19")},
         {{"row", 1}, {"marks", QJsonArray{QStringLiteral("\u2715"), ""}}}},
        {{QStringLiteral("kindT"), QStringLiteral("key20")},
         {{"row", 0}, {"marks", QJsonArray{QStringLiteral("\u2297"), ""}}}},
        {{QStringLiteral("kindT"), QStringLiteral("key20")},
         {{"row", 0},
          {"marks", QJsonArray{QStringLiteral("\u2297"), QStringLiteral("\u2297")}},
          {"dead", true}}},
    };
    for (const auto& [taps, wanted] : steps) {
        QSignalSpy taken(&w_->form.game(), &Game::journalChanged);
        for (const QString& id : taps)
            tap(QStringLiteral("phone"), id);
        QVERIFY(!taken.isEmpty() || taken.wait(20000));
        pageEqualsBoard(QStringLiteral("phone"));
        pageEqualsBoard(QStringLiteral("second"));
        table = browsers_->askJson(QStringLiteral("cricket second"), &ok);
        QVERIFY(ok);
        const QJsonObject row =
            table[QLatin1String("rows")][wanted[QLatin1String("row")].toInt()].toObject();
        QCOMPARE(row[QLatin1String("marks")].toArray(), wanted[QLatin1String("marks")].toArray());
        QCOMPARE(row[QLatin1String("greyed")].toBool(), wanted[QLatin1String("dead")].toBool());
        QVERIFY(!row[QLatin1String("labels")][0].toString().isEmpty());
    }
    // Anna's single 20, double 19 and treble 20: 20 closed with one mark to
    // spare, 20 points; Bob's treble closes it for nobody's points.
    const auto* cricket = static_cast<const CricketGame*>(w_->form.game().variantGame());
    QCOMPARE(cricket->state().player(1).points, 20);
    QCOMPARE(table[QLatin1String("points")].toArray(),
             (QJsonArray{QStringLiteral("20"), QStringLiteral("0")}));
    QCOMPARE(table[QLatin1String("turn")].toString(), QStringLiteral("T20"));
    QCOMPARE(table[QLatin1String("throwing")].toArray(), (QJsonArray{false, true}));
    // The room's board shows the same table.
    pageEqualsBoard(QStringLiteral("room"));
    const QJsonObject room = browsers_->askJson(QStringLiteral("cricket room"), &ok);
    QVERIFY(ok);
    QVERIFY(room[QLatin1String("shown")].toBool());
    QCOMPARE(room[QLatin1String("rows")], table[QLatin1String("rows")]);
    QCOMPARE(room[QLatin1String("names")], table[QLatin1String("names")]);
    QCOMPARE(room[QLatin1String("points")], table[QLatin1String("points")]);
}

QTEST_MAIN(TestKeypadBrowser)
#include "tst_keypad_browser.moc"
