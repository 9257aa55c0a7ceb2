// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CountUpSettings.h"

#include "PracticeGame.h"

const QList<CountUpOption>& countUpOptions()
{
    static const QList<CountUpOption> options{
        {"CountUpSettings",
         "countUpRounds",
         QT_TRANSLATE_NOOP("CountUpSettings", "Rounds"),
         QT_TRANSLATE_NOOP("CountUpSettings", "&Rounds:"),
         VariantOption::Kind::Number,
         1,
         99,
         {},
         [](const CountUpSettings& s) { return s.rounds; },
         [](CountUpSettings& s, qint16 v) { s.rounds = v; }},
        playersOption<CountUpSettings>(),
        firstThrowerOption<CountUpSettings>(),
    };
    return options;
}

CountUpSettings countUpSettings(const VariantValues& values)
{
    return practiceSettings(countUpOptions(), values);
}
