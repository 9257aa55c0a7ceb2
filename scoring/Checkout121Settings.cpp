// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Checkout121Settings.h"

#include "PlayerOptions.h"

#include "MatchSettings.h"

const QList<Checkout121Option>& checkout121Options()
{
    using Kind = VariantOption::Kind;
    // The options X01 has too keep its texts, and their translations.
    static const QList<Checkout121Option> options{
        {"Checkout121Settings",
         "targets",
         QT_TRANSLATE_NOOP("Checkout121Settings", "Targets"),
         QT_TRANSLATE_NOOP("Checkout121Settings", "T&argets:"),
         Kind::Number,
         1,
         99,
         {},
         [](const Checkout121Settings& s) { return s.targets; },
         [](Checkout121Settings& s, qint16 v) { s.targets = v; }},
        {"Checkout121Settings",
         "afterMiss",
         QT_TRANSLATE_NOOP("Checkout121Settings", "After a miss"),
         QT_TRANSLATE_NOOP("Checkout121Settings", "After a &miss:"),
         Kind::Choice,
         0,
         1,
         {QT_TRANSLATE_NOOP("Checkout121Settings", "Back to 121"),
          QT_TRANSLATE_NOOP("Checkout121Settings", "One less")},
         [](const Checkout121Settings& s) { return static_cast<qint16>(s.afterMiss); },
         [](Checkout121Settings& s, qint16 v) { s.afterMiss = static_cast<Checkout121Miss>(v); }},
        playersOption<Checkout121Settings>(),
        firstThrowerOption<Checkout121Settings>(),
    };
    return options;
}

Checkout121Settings checkout121Settings(const VariantValues& values)
{
    Checkout121Settings settings = settingsFrom(checkout121Options(), values);
    if (settings.firstThrower > settings.players)
        settings.firstThrower = Checkout121Settings().firstThrower;
    return settings;
}
