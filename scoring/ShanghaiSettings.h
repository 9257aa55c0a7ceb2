// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "SettingOption.h"

#include <QList>
#include <QtGlobal>

// Everything that makes one game of Shanghai differ from another.
struct ShanghaiSettings
{
    qint16 rounds = 7; // 1 to 20: round N scores on number N
    qint16 players = 2;
    qint16 firstThrower = 1;

    bool operator==(const ShanghaiSettings&) const = default;
};

using ShanghaiOption = SettingOption<ShanghaiSettings>;

const QList<ShanghaiOption>& shanghaiOptions();
ShanghaiSettings shanghaiSettings(const VariantValues& values);
