// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ShanghaiSettings.h"

#include "PracticeGame.h"

const QList<ShanghaiOption>& shanghaiOptions()
{
    static const QList<ShanghaiOption> options{
        {"ShanghaiSettings",
         "shanghaiRounds",
         QT_TRANSLATE_NOOP("ShanghaiSettings", "Rounds"),
         QT_TRANSLATE_NOOP("ShanghaiSettings", "&Rounds:"),
         VariantOption::Kind::Number,
         1,
         20,
         {},
         [](const ShanghaiSettings& s) { return s.rounds; },
         [](ShanghaiSettings& s, qint16 v) { s.rounds = v; }},
        playersOption<ShanghaiSettings>(),
        firstThrowerOption<ShanghaiSettings>(),
    };
    return options;
}

ShanghaiSettings shanghaiSettings(const VariantValues& values)
{
    return practiceSettings(shanghaiOptions(), values);
}
