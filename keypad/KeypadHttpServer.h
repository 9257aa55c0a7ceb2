// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QString>

#include <functional>

// The keypad's HTTP side: a handful of files by their paths, and a request
// to upgrade /ws to a WebSocket taken for the live channel on the same
// port. The abstract server hands an upgrade to its WebSocket side only
// when the request handler takes it without answering, which Qt 6.4's
// QHttpServer, whose routes answer every request they match, cannot be
// told to do; so this serves its few files itself.
class KeypadHttpServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    // The body and type of the file at a path; an empty type for none.
    struct File
    {
        QByteArray type;
        QByteArray body;
    };
    using Files = std::function<File(const QString& path)>;

    explicit KeypadHttpServer(Files files, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Files files_;
};
