// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QSettings;

// The programs allowed to send darts with no PIN (a camera system, a
// bridge for an electronic board), each by a token of its own. A token is
// shown once, when it is made; only its SHA-256 is kept, in memory and in
// the settings, so a settings file read by someone else lets nobody in.
class KeypadDevices
{
public:
    struct Device
    {
        int id = 0; // from 1, in the order they were added
        QString name;
        QByteArray hash; // SHA-256 of the token, hex
    };

    // A new device of that name; its token, which nothing keeps.
    QString add(const QString& name);
    void remove(int id);
    // The device the token is of, compared against every one in constant
    // time; null for none.
    const Device* find(const QString& token) const;
    const QList<Device>& list() const { return devices_; }

    // The devices kept in options, under keypad/devices.
    void load(QSettings& options);
    void save(QSettings& options) const;

private:
    QList<Device> devices_;
    int nextId_ = 1;
};
