// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QHostAddress>
#include <QList>

// Where the keypad listens: this computer's own addresses on a local
// network (the private IPv4 ranges and IPv6 unique local addresses) and
// loopback, never one the internet can reach.
namespace LanAddresses {

// Whether an address belongs to a local network or to this computer alone.
bool isLocal(const QHostAddress& address);
// The addresses to listen on: loopback first, then those of the interfaces
// that are up, local ones only; loopback alone when asked.
QList<QHostAddress> toListenOn(bool loopbackOnly);

} // namespace LanAddresses
