// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ClockSettings.h"

#include "PracticeGame.h"

qint16 clockTarget(qint16 index)
{
    return index >= 20 ? qint16(25) : static_cast<qint16>(index + 1);
}

const QList<ClockOption>& clockOptions()
{
    static const QList<ClockOption> options{
        {"ClockSettings",
         "clockHits",
         QT_TRANSLATE_NOOP("ClockSettings", "Hits"),
         QT_TRANSLATE_NOOP("ClockSettings", "&Hits:"),
         VariantOption::Kind::Choice,
         0,
         2,
         {QT_TRANSLATE_NOOP("ClockSettings", "Any"),
          QT_TRANSLATE_NOOP("ClockSettings", "Doubles only"),
          QT_TRANSLATE_NOOP("ClockSettings", "Trebles only")},
         [](const ClockSettings& s) { return static_cast<qint16>(s.hits); },
         [](ClockSettings& s, qint16 v) { s.hits = static_cast<ClockHits>(v); }},
        {"ClockSettings",
         "clockSkip",
         QT_TRANSLATE_NOOP("ClockSettings", "Skip on double/treble"),
         QT_TRANSLATE_NOOP("ClockSettings", "S&kip on double/treble:"),
         VariantOption::Kind::Choice,
         0,
         1,
         {QT_TRANSLATE_NOOP("ClockSettings", "Off"), QT_TRANSLATE_NOOP("ClockSettings", "On")},
         [](const ClockSettings& s) { return static_cast<qint16>(s.skip ? 1 : 0); },
         [](ClockSettings& s, qint16 v) { s.skip = v != 0; }},
        playersOption<ClockSettings>(),
        firstThrowerOption<ClockSettings>(),
    };
    return options;
}

ClockSettings clockSettings(const VariantValues& values)
{
    return practiceSettings(clockOptions(), values);
}
