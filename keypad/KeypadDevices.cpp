// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KeypadDevices.h"

#include "KeypadTokens.h"

#include <QCryptographicHash>
#include <QSettings>

namespace {

QByteArray hashOf(const QString& token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

QString KeypadDevices::add(const QString& name)
{
    const QString token = KeypadTokens::newToken();
    devices_.append({nextId_++, name, hashOf(token)});
    return token;
}

void KeypadDevices::remove(int id)
{
    devices_.removeIf([id](const Device& d) { return d.id == id; });
}

const KeypadDevices::Device* KeypadDevices::find(const QString& token) const
{
    if (token.isEmpty())
        return nullptr;
    const QString given = QString::fromLatin1(hashOf(token));
    const Device* found = nullptr;
    // Every one is compared, so the time tells nothing of which matched.
    for (const Device& device : devices_) {
        if (KeypadTokens::sameToken(given, QString::fromLatin1(device.hash)))
            found = &device;
    }
    return found;
}

void KeypadDevices::load(QSettings& options)
{
    devices_.clear();
    const int size = options.beginReadArray(QStringLiteral("keypad/devices"));
    for (int i = 0; i < size; ++i) {
        options.setArrayIndex(i);
        const QString name = options.value(QStringLiteral("name")).toString();
        const QByteArray hash = options.value(QStringLiteral("sha256")).toByteArray();
        // Anything but a whole hash lets nobody in, and is left out.
        if (hash.size() == 64 && QByteArray::fromHex(hash).size() == 32)
            devices_.append({nextId_++, name, hash});
    }
    options.endArray();
}

void KeypadDevices::save(QSettings& options) const
{
    options.remove(QStringLiteral("keypad/devices"));
    options.beginWriteArray(QStringLiteral("keypad/devices"), int(devices_.size()));
    for (int i = 0; i < devices_.size(); ++i) {
        options.setArrayIndex(i);
        options.setValue(QStringLiteral("name"), devices_.at(i).name);
        options.setValue(QStringLiteral("sha256"), devices_.at(i).hash);
    }
    options.endArray();
}
