// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "KeypadDevices.h"
#include "PinGuard.h"
#include "RateLimit.h"
#include "ReplayGuard.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <map>
#include <memory>

class KeypadSource;
class KeypadHttpServer;
class QSettings;
class QTcpServer;
class QWebSocket;
struct KeypadMessage;

// The keypad's web server: the page, from the plugin's resources, and the
// live channel, a WebSocket on the same port, on this computer's local
// addresses. A page sees and changes nothing until it is paired, by the
// window's token (the QR code carries it) or its PIN; it is then given a
// token of its own, which a page coming back presents again and Disconnect
// or Stop revoke. Darts and Undo go through the game as a click does; the
// state goes to every paired page after each change.
class KeypadServer : public QObject
{
    Q_OBJECT

public:
    struct Page
    {
        int id = 0;      // the phone's number in the window, from 1
        QString address; // where it connects from
        int device = 0;  // the device it is, by its id; 0 for a phone
    };

    explicit KeypadServer(KeypadSource& source, QObject* parent = nullptr);
    ~KeypadServer() override;

    // Listens on loopback and this computer's local addresses (loopback
    // alone when asked) at port, or at any free one when port is 0 or
    // taken. A new token and PIN each time. False, with error(), when it
    // cannot listen at all.
    bool start(bool loopbackOnly, quint16 port);
    // Every page's access ends at once, and nothing listens.
    void stop();
    bool isListening() const { return !servers_.isEmpty(); }
    QString error() const { return error_; }

    QList<QHostAddress> addresses() const { return addresses_; }
    quint16 port() const { return port_; }
    QString pin() const { return pins_.pin(); }
    // The page's address a phone opens: on the local network's address
    // when there is one, else loopback, with the pairing token after '#',
    // which a browser never sends.
    QUrl pageUrl() const;

    // The room's board: a page that shows the game and changes nothing, by
    // a token of its own, kept after '#' as the page's is.
    QUrl roomUrl() const;
    // The room's boards connected now.
    int roomBoards() const;

    // The paired pages connected now, in the order they paired.
    QList<Page> pages() const;
    // Ends that phone's access at once: its token is no longer taken.
    void disconnectPage(int id);

    // Devices: programs that send darts by a token of their own, with no
    // PIN, over every start. Kept in options from now on, and read from
    // there now.
    void keepDevicesIn(QSettings& options);
    // A new device's token, shown once: nothing keeps it but its hash.
    QString addDevice(const QString& name);
    // The device's access ends at once, for good.
    void removeDevice(int id);
    const QList<KeypadDevices::Device>& devices() const { return devices_.list(); }

    // The state every paired page is sent, as JSON.
    QByteArray stateMessage() const;
    // Sends it to every paired page now.
    void sendState() { broadcastState(); }

signals:
    void pagesChanged();
    void devicesChanged();
    void listeningChanged();

private:
    struct Session
    {
        int id = 0;
        QString token; // a phone's own; none for a device
        int device = 0;
        ReplayGuard replies;
    };
    struct Connection
    {
        QString address;
        RateLimit rate;
        Session* session = nullptr; // null until paired
        bool room = false;          // the room's board, which only watches
    };

    void takeConnections();
    void receive(QWebSocket* socket, const QByteArray& text);
    void pair(Connection& connection, qint64 number, Session* session);
    void act(QWebSocket* socket, Connection& connection, const KeypadMessage& message);
    void apply(const QPointer<QWebSocket>& socket, Session& session, const KeypadMessage& message);
    void send(QWebSocket* socket, const QByteArray& message);
    void refuse(QWebSocket* socket, qint64 number, const QString& reason);
    void broadcastState();
    void drop(QWebSocket* socket);
    Connection* connectionOf(QWebSocket* socket);
    QByteArray page(const QString& file) const;

    KeypadSource& source_;
    std::unique_ptr<KeypadHttpServer> http_;
    QList<QTcpServer*> servers_;
    QList<QHostAddress> addresses_;
    quint16 port_ = 0;
    QString error_;
    QString pairingToken_;
    QString roomToken_;
    KeypadDevices devices_;
    QSettings* deviceStore_ = nullptr;
    PinGuard pins_;
    QElapsedTimer clock_;
    int nextPage_ = 1;
    std::map<QWebSocket*, Connection> connections_; // in the order they came
    QList<QWebSocket*> order_;
    QList<std::shared_ptr<Session>> sessions_;
};
