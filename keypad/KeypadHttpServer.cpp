// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KeypadHttpServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrl>

KeypadHttpServer::KeypadHttpServer(Files files, QObject* parent)
    : QAbstractHttpServer(parent), files_(std::move(files))
{
}

bool KeypadHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Taking an upgrade, and writing nothing, hands the connection to the
    // WebSocket side; a request not taken there is answered as missing.
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return request.url().path() == QLatin1String("/ws");
    QHttpServerResponder responder = makeResponder(request, socket);
    if (request.method() != QHttpServerRequest::Method::Get &&
        request.method() != QHttpServerRequest::Method::Head) {
        responder.write(QHttpServerResponder::StatusCode::MethodNotAllowed);
        return true;
    }
    const QUrl url = request.url();
    const File file = files_(url.path());
    if (file.type.isEmpty()) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return true;
    }
    const QByteArray self = "ws://" + url.host().toUtf8() + ':' + QByteArray::number(url.port(80));
    // Nothing but the page's own files and its channel back here.
    const QByteArray policy = "default-src 'none'; script-src 'self'; style-src 'self'; "
                              "img-src 'self'; connect-src 'self' " +
                              self +
                              "; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
    responder.write(file.body,
                    {{"Content-Type", file.type},
                     {"Content-Security-Policy", policy},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Referrer-Policy", "no-referrer"},
                     {"Cache-Control", "no-store"}},
                    QHttpServerResponder::StatusCode::Ok);
    return true;
}

void KeypadHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
