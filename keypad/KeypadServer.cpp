// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KeypadServer.h"

#include "CricketBoard.h"
#include "CricketVariant.h"
#include "Game.h"
#include "KeypadHttpServer.h"
#include "KeypadMessage.h"
#include "KeypadSource.h"
#include "KeypadTexts.h"
#include "KeypadTokens.h"
#include "LanAddresses.h"
#include "Match.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTcpServer>
#include <QWebSocket>

namespace {

// Beyond this Qt drops the connection itself; anything shorter is read and
// refused with a reason when it is over the message's limit.
constexpr qint64 kLargestFrame = 64 * 1024;

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The game as Cricket's own, when it is one. Known by its variant's id: the
// game was made by the program, outside this plugin.
const CricketGame* cricketOf(const VariantGame* game)
{
    if (!game || qstrcmp(game->variant().id, cricketVariant().id) != 0)
        return nullptr;
    return static_cast<const CricketGame*>(game);
}

// Cricket's state for the pages: its marks table in place of the scores,
// and no checkout hint.
QJsonObject cricketState(const CricketGame& game, bool canUndo)
{
    const CricketSettings& settings = game.settings();
    const CricketBoard board = cricketBoard(settings, game.state());
    QJsonArray players;
    qint16 thrower = 0;
    for (qsizetype p = 0; p < board.players.size(); ++p) {
        const CricketBoard::Column& column = board.players.at(p);
        players.append(QJsonObject{{QStringLiteral("name"), column.name},
                                   {QStringLiteral("points"), column.points},
                                   {QStringLiteral("legs"), column.legs},
                                   {QStringLiteral("sets"), column.sets},
                                   {QStringLiteral("closedAll"), column.closedAll}});
        if (column.throwing)
            thrower = qint16(p + 1);
    }
    QJsonArray rows;
    for (const CricketBoard::Row& row : board.rows) {
        QJsonArray marks;
        for (const qint16 m : row.marks)
            marks.append(m);
        rows.append(QJsonObject{{QStringLiteral("target"), row.target},
                                {QStringLiteral("marks"), marks},
                                {QStringLiteral("dead"), row.dead}});
    }
    QJsonArray turn;
    for (const Dart& dart : game.state().turnDarts)
        turn.append(dart.code());
    return {{QStringLiteral("type"), QStringLiteral("state")},
            {QStringLiteral("game"), QStringLiteral("cricket")},
            {QStringLiteral("players"), players},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("thrower"), thrower},
            {QStringLiteral("round"), board.round},
            {QStringLiteral("turn"), turn},
            {QStringLiteral("turnMarks"), board.turnMarks},
            {QStringLiteral("turnPoints"), board.turnPoints},
            {QStringLiteral("pointsScored"), settings.rule != CricketRule::NoScore},
            {QStringLiteral("manyLegs"), settings.legsToWin > 1 || settings.setsToWin > 1},
            {QStringLiteral("withSets"), settings.setsToWin > 1},
            {QStringLiteral("canUndo"), canUndo}};
}

} // namespace

KeypadServer::KeypadServer(KeypadSource& source, QObject* parent) : QObject(parent), source_(source)
{
    // The page's files are in this library's resources, which a static
    // library's user must ask for.
    Q_INIT_RESOURCE(keypad);
    clock_.start();
    connect(&source_.keypadGame(), &Game::journalChanged, this, &KeypadServer::broadcastState);
}

KeypadServer::~KeypadServer()
{
    stop();
}

QByteArray KeypadServer::page(const QString& file) const
{
    QFile resource(QStringLiteral(":/keypad/") + file);
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = resource.readAll();
    if (file.endsWith(QLatin1String(".html")))
        text = KeypadTexts::fillIn(text);
    return text;
}

bool KeypadServer::start(bool loopbackOnly, quint16 port)
{
    if (isListening())
        return true;
    error_.clear();
    http_ = std::make_unique<KeypadHttpServer>([this](const QString& path) {
        static const QList<QPair<QString, QPair<QByteArray, QString>>> files{
            {QStringLiteral("/"), {"text/html; charset=utf-8", QStringLiteral("index.html")}},
            {QStringLiteral("/keypad.js"),
             {"text/javascript; charset=utf-8", QStringLiteral("keypad.js")}},
            {QStringLiteral("/room"), {"text/html; charset=utf-8", QStringLiteral("room.html")}},
            {QStringLiteral("/room.js"),
             {"text/javascript; charset=utf-8", QStringLiteral("room.js")}},
            {QStringLiteral("/board.js"),
             {"text/javascript; charset=utf-8", QStringLiteral("board.js")}},
            {QStringLiteral("/keypad.css"),
             {"text/css; charset=utf-8", QStringLiteral("keypad.css")}},
        };
        for (const auto& [at, file] : files)
            if (path == at)
                return KeypadHttpServer::File{file.first, page(file.second)};
        return KeypadHttpServer::File{};
    });
    connect(http_.get(), &QAbstractHttpServer::newWebSocketConnection, this,
            &KeypadServer::takeConnections);

    // One port on every address, the first one's.
    const QList<QHostAddress> wanted = LanAddresses::toListenOn(loopbackOnly);
    quint16 chosen = port;
    for (const QHostAddress& address : wanted) {
        auto* tcp = new QTcpServer(this);
        bool ok = tcp->listen(address, chosen);
        if (!ok && servers_.isEmpty() && chosen != 0)
            ok = tcp->listen(address, 0);
        if (!ok) {
            if (error_.isEmpty())
                error_ = tr("Cannot listen on %1: %2").arg(address.toString(), tcp->errorString());
            delete tcp;
            continue;
        }
        chosen = tcp->serverPort();
        http_->bind(tcp);
        servers_ << tcp;
        addresses_ << address;
    }
    if (servers_.isEmpty()) {
        http_.reset();
        return false;
    }
    error_.clear();
    port_ = chosen;
    pairingToken_ = KeypadTokens::newToken();
    roomToken_ = KeypadTokens::newToken();
    pins_ = PinGuard(KeypadTokens::newPin());
    emit listeningChanged();
    return true;
}

void KeypadServer::stop()
{
    const bool was = isListening();
    sessions_.clear();
    const QList<QWebSocket*> sockets = order_;
    for (QWebSocket* socket : sockets)
        drop(socket);
    // The servers go with the HTTP server that took them.
    http_.reset();
    servers_.clear();
    addresses_.clear();
    pairingToken_.clear();
    roomToken_.clear();
    pins_ = PinGuard();
    if (was) {
        emit listeningChanged();
        emit pagesChanged();
    }
}

QUrl KeypadServer::pageUrl() const
{
    if (addresses_.isEmpty())
        return {};
    // The local network's address, for a phone; loopback when there is none.
    QHostAddress host = addresses_.last();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.toString());
    url.setPort(port_);
    url.setPath(QStringLiteral("/"));
    url.setFragment(QStringLiteral("t=") + pairingToken_);
    return url;
}

void KeypadServer::keepDevicesIn(QSettings& options)
{
    deviceStore_ = &options;
    devices_.load(options);
    emit devicesChanged();
}

QString KeypadServer::addDevice(const QString& name)
{
    const QString token = devices_.add(name);
    if (deviceStore_)
        devices_.save(*deviceStore_);
    emit devicesChanged();
    return token;
}

void KeypadServer::removeDevice(int id)
{
    const QList<QWebSocket*> sockets = order_;
    for (QWebSocket* socket : sockets) {
        const Connection& c = connections_.at(socket);
        if (c.session && c.session->device == id)
            drop(socket);
    }
    sessions_.removeIf([id](const std::shared_ptr<Session>& s) { return s->device == id; });
    devices_.remove(id);
    if (deviceStore_)
        devices_.save(*deviceStore_);
    emit devicesChanged();
    emit pagesChanged();
}

QUrl KeypadServer::roomUrl() const
{
    QUrl url = pageUrl();
    if (url.isEmpty())
        return url;
    url.setPath(QStringLiteral("/room"));
    // Kept in the address: the room's browser comes back with it by itself.
    url.setFragment(QStringLiteral("t=") + roomToken_);
    return url;
}

int KeypadServer::roomBoards() const
{
    int boards = 0;
    for (const auto& [socket, c] : connections_)
        boards += c.room;
    return boards;
}

QList<KeypadServer::Page> KeypadServer::pages() const
{
    QList<Page> out;
    for (QWebSocket* socket : order_) {
        const Connection& c = connections_.at(socket);
        if (c.session)
            out << Page{c.session->id, c.address, c.session->device};
    }
    return out;
}

void KeypadServer::disconnectPage(int id)
{
    const QList<QWebSocket*> sockets = order_;
    for (QWebSocket* socket : sockets) {
        const Connection& c = connections_.at(socket);
        if (c.session && c.session->id == id)
            drop(socket);
    }
    sessions_.removeIf([id](const std::shared_ptr<Session>& s) { return s->id == id; });
    emit pagesChanged();
}

void KeypadServer::drop(QWebSocket* socket)
{
    auto it = connections_.find(socket);
    if (it == connections_.end())
        return;
    const bool paired = it->second.session != nullptr || it->second.room;
    connections_.erase(it);
    order_.removeAll(socket);
    socket->disconnect(this);
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("disconnected"));
    // Not deleted under a handler that may still be running for it.
    socket->deleteLater();
    if (paired)
        emit pagesChanged();
}

KeypadServer::Connection* KeypadServer::connectionOf(QWebSocket* socket)
{
    auto it = connections_.find(socket);
    return it == connections_.end() ? nullptr : &it->second;
}

void KeypadServer::takeConnections()
{
    while (http_ && http_->hasPendingWebSocketConnections()) {
        QWebSocket* socket = http_->nextPendingWebSocketConnection().release();
        if (!socket)
            break;
        socket->setParent(this);
        socket->setMaxAllowedIncomingFrameSize(kLargestFrame);
        socket->setMaxAllowedIncomingMessageSize(kLargestFrame);
        Connection c;
        c.address = socket->peerAddress().toString();
        connections_.emplace(socket, std::move(c));
        order_ << socket;
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { receive(socket, text.toUtf8()); });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, socket](const QByteArray&) {
                    Connection* c = connectionOf(socket);
                    if (c && c->rate.allow(clock_.elapsed()))
                        refuse(socket, 0, tr("Only text messages are taken."));
                });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { drop(socket); });
    }
}

void KeypadServer::send(QWebSocket* socket, const QByteArray& message)
{
    socket->sendTextMessage(QString::fromUtf8(message));
}

void KeypadServer::refuse(QWebSocket* socket, qint64 number, const QString& reason)
{
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("refused")},
                  {QStringLiteral("reason"), reason}};
    if (number > 0)
        o.insert(QStringLiteral("n"), double(number));
    send(socket, json(o));
}

void KeypadServer::receive(QWebSocket* socket, const QByteArray& text)
{
    Connection* c = connectionOf(socket);
    if (!c)
        return;
    const qint64 now = clock_.elapsed();
    if (!c->rate.allow(now)) {
        refuse(socket, 0,
               tr("Too many messages: at most %1 a second are taken.").arg(RateLimit::Most));
        return;
    }
    const KeypadMessage message = KeypadMessage::read(text);
    if (message.refused()) {
        refuse(socket, message.number, message.reason);
        return;
    }
    // The room's board only shows: whatever it sends changes nothing.
    if (c->room) {
        refuse(socket, message.number,
               tr("This is the board for the room: it shows the game and changes nothing."));
        return;
    }
    switch (message.type) {
    case KeypadMessage::Type::Hello: {
        if (KeypadTokens::sameToken(message.token, pairingToken_)) {
            pair(*c, message.number, nullptr);
            return;
        }
        if (KeypadTokens::sameToken(message.token, roomToken_)) {
            c->room = true;
            send(socket, json({{QStringLiteral("type"), QStringLiteral("watching")},
                               {QStringLiteral("n"), double(message.number)}}));
            send(socket, stateMessage());
            emit pagesChanged();
            return;
        }
        if (const KeypadDevices::Device* device = devices_.find(message.token)) {
            // A device coming back keeps its messages' answers.
            Session* session = nullptr;
            for (const std::shared_ptr<Session>& s : sessions_)
                if (s->device == device->id)
                    session = s.get();
            if (!session) {
                auto fresh = std::make_shared<Session>();
                fresh->id = nextPage_++;
                fresh->device = device->id;
                sessions_ << fresh;
                session = fresh.get();
            }
            pair(*c, message.number, session);
            return;
        }
        for (const std::shared_ptr<Session>& s : sessions_) {
            if (KeypadTokens::sameToken(message.token, s->token)) {
                pair(*c, message.number, s.get());
                return;
            }
        }
        refuse(socket, message.number,
               tr("This page is not paired: scan the QR code again, or enter the PIN."));
        send(socket, json({{QStringLiteral("type"), QStringLiteral("unpaired")}}));
        return;
    }
    case KeypadMessage::Type::Pin:
        switch (pins_.attempt(message.pin, now)) {
        case PinGuard::Result::Right:
            pair(*c, message.number, nullptr);
            return;
        case PinGuard::Result::Wrong:
            refuse(socket, message.number, tr("Wrong PIN."));
            return;
        case PinGuard::Result::Locked:
            refuse(socket, message.number,
                   tr("After %1 wrong PINs, PIN entry is locked for %2 more seconds.")
                       .arg(PinGuard::Tries)
                       .arg((pins_.lockedFor(now) + 999) / 1000));
            return;
        }
        return;
    case KeypadMessage::Type::Dart:
    case KeypadMessage::Type::Undo:
        if (!c->session) {
            refuse(socket, message.number,
                   tr("This page is not paired: scan the QR code again, or enter the PIN."));
            return;
        }
        act(socket, *c, message);
        return;
    }
}

void KeypadServer::pair(Connection& connection, qint64 number, Session* session)
{
    // A page paired afresh gets a token of its own; one coming back keeps its.
    if (!session) {
        auto fresh = std::make_shared<Session>();
        fresh->id = nextPage_++;
        fresh->token = KeypadTokens::newToken();
        sessions_ << fresh;
        session = fresh.get();
    }
    connection.session = session;
    QWebSocket* socket = nullptr;
    for (auto& [s, c] : connections_)
        if (&c == &connection)
            socket = s;
    if (!socket)
        return;
    QJsonObject paired{{QStringLiteral("type"), QStringLiteral("paired")},
                       {QStringLiteral("n"), double(number)},
                       {QStringLiteral("phone"), session->id}};
    // A device comes back by its own token; a phone is given one.
    if (session->device)
        paired.insert(QStringLiteral("device"), session->device);
    else
        paired.insert(QStringLiteral("token"), session->token);
    send(socket, json(paired));
    send(socket, stateMessage());
    emit pagesChanged();
}

void KeypadServer::act(QWebSocket* socket, Connection& connection, const KeypadMessage& message)
{
    // Held by the session, so a page dropped meanwhile keeps what it was told.
    std::shared_ptr<Session> held;
    for (const auto& s : sessions_)
        if (s.get() == connection.session)
            held = s;
    if (!held)
        return;
    ReplayGuard& replies = held->replies;
    switch (replies.check(message.number)) {
    case ReplayGuard::Seen::Answered:
        send(socket, replies.answerOf(message.number));
        return;
    case ReplayGuard::Seen::TooOld:
        refuse(socket, message.number,
               tr("Message %1 is too old to be taken.").arg(message.number));
        return;
    case ReplayGuard::Seen::New:
        break;
    }
    // Answered at once: the same message coming again before the game has
    // acted on it is not taken again.
    replies.answer(message.number, json({{QStringLiteral("type"), QStringLiteral("ack")},
                                         {QStringLiteral("n"), double(message.number)}}));
    // The game acts once the socket's own handler is over: a dart's message
    // opens a loop of its own, in which the socket goes on reading.
    QMetaObject::invokeMethod(
        this,
        [this, alive = QPointer<QWebSocket>(socket), held, message] {
            apply(alive, *held, message);
        },
        Qt::QueuedConnection);
}

void KeypadServer::apply(const QPointer<QWebSocket>& socket, Session& session,
                         const KeypadMessage& message)
{
    // A Stop or Disconnect in between ends the page's access.
    bool revoked = true;
    for (const auto& s : sessions_)
        if (s.get() == &session)
            revoked = false;
    bool taken = false;
    Game& game = source_.keypadGame();
    if (revoked) {
        taken = false;
    } else if (message.type == KeypadMessage::Type::Dart) {
        int entered = 0;
        const QMetaObject::Connection counting =
            connect(&game, &Game::dartEntered, this, [&entered] { ++entered; });
        game.enter(message.dart);
        disconnect(counting);
        taken = entered > 0;
    } else {
        taken = source_.keypadUndo();
    }
    QByteArray reply = session.replies.answerOf(message.number);
    if (!taken) {
        const QString reason =
            revoked ? tr("This page is not paired: scan the QR code again, or enter the PIN.")
            : message.type == KeypadMessage::Type::Dart
                ? tr("The dart was not taken: the match is over, or a message is "
                     "open on the computer.")
                : tr("There is nothing to undo, or a message is open on the computer.");
        reply = json({{QStringLiteral("type"), QStringLiteral("refused")},
                      {QStringLiteral("n"), double(message.number)},
                      {QStringLiteral("reason"), reason}});
        session.replies.answer(message.number, reply);
    }
    if (socket && connectionOf(socket))
        send(socket, reply);
}

QByteArray KeypadServer::stateMessage() const
{
    if (const CricketGame* cricket = cricketOf(source_.keypadGame().variantGame()))
        return json(cricketState(*cricket, source_.keypadGame().canUndo()));
    const Match& match = source_.match();
    const MatchSettings& settings = source_.matchSettings();
    QJsonArray players;
    for (qint16 p = 1; p <= match.players.size(); ++p) {
        const MatchPlayer& player = match.player(p);
        // The name as the board shows it.
        players.append(QJsonObject{{QStringLiteral("name"), player.name},
                                   {QStringLiteral("score"), player.remaining},
                                   {QStringLiteral("legs"), player.legs},
                                   {QStringLiteral("sets"), player.sets}});
    }
    QJsonArray turn;
    for (const Dart& dart : match.turnDarts)
        turn.append(dart.code());
    return json({{QStringLiteral("type"), QStringLiteral("state")},
                 {QStringLiteral("players"), players},
                 {QStringLiteral("thrower"), match.over ? 0 : match.CurrentPlayer},
                 {QStringLiteral("turn"), turn},
                 {QStringLiteral("turnTotal"), match.TurnScore},
                 {QStringLiteral("hint"), source_.checkoutHintLine()},
                 {QStringLiteral("manyLegs"), hasManyLegs(settings)},
                 {QStringLiteral("withSets"), settings.setsToWin > 1},
                 {QStringLiteral("canUndo"), source_.keypadGame().canUndo()}});
}

void KeypadServer::broadcastState()
{
    const QByteArray state = stateMessage();
    for (QWebSocket* socket : order_) {
        const Connection& c = connections_.at(socket);
        if (c.session || c.room)
            send(socket, state);
    }
}
