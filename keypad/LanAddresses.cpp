// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "LanAddresses.h"

#include <QNetworkInterface>

namespace LanAddresses {

bool isLocal(const QHostAddress& address)
{
    if (address.isLoopback())
        return true;
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4 && address.protocol() == QAbstractSocket::IPv4Protocol) {
        return (v4 >> 24) == 10         // 10.0.0.0/8
               || (v4 >> 20) == 0xAC1   // 172.16.0.0/12
               || (v4 >> 16) == 0xC0A8; // 192.168.0.0/16
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        // fc00::/7, the local network's own; a link-local one needs its
        // interface named in the address a phone types, so it is left out.
        const Q_IPV6ADDR v6 = address.toIPv6Address();
        return (v6[0] & 0xFE) == 0xFC;
    }
    return false;
}

QList<QHostAddress> toListenOn(bool loopbackOnly)
{
    QList<QHostAddress> out{QHostAddress(QHostAddress::LocalHost)};
    if (loopbackOnly)
        return out;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (isLocal(address) && !address.isLoopback() && !out.contains(address))
                out << address;
        }
    }
    return out;
}

} // namespace LanAddresses
