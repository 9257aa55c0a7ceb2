// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "SettingOption.h"

#include <QList>
#include <QtGlobal>

// Everything that makes one game of Count-Up differ from another.
struct CountUpSettings
{
    qint16 rounds = 8; // 1 to 99
    qint16 players = 1;
    qint16 firstThrower = 1;

    bool operator==(const CountUpSettings&) const = default;
};

using CountUpOption = SettingOption<CountUpSettings>;

const QList<CountUpOption>& countUpOptions();
CountUpSettings countUpSettings(const VariantValues& values);
