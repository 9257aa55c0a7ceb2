// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScreenReaderStatus.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMetaObject>

namespace ScreenReaderStatus {

void ask(QObject* context, std::function<void(bool)> answer)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Either case settles the answer without a call: Qt already serves an assistive client, or
    // there is no bus to ask.
    if (QAccessible::isActive() || !bus.isConnected()) {
        // Queued, so the answer runs only after this function returns; isActive() is read again
        // then, so a change in between counts.
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer)] { answer(QAccessible::isActive()); },
            Qt::QueuedConnection);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // A bus that does not answer within a few seconds has no screen reader
    // to tell of.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, 5000), context);
    // As context is both the watcher's parent and the receiver, destroying it before the reply
    // drops the answer.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher* call) {
                         const QDBusPendingReply<QDBusVariant> reply = *call;
                         call->deleteLater();
                         // An error, the timeout included, gives false; it is tested first because
                         // such a reply carries no value to unwrap.
                         answer(!reply.isError() && reply.value().variant().toBool());
                     });
}

} // namespace ScreenReaderStatus
