// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KillerSettings.h"

#include "PlayerOptions.h"

#include "MatchSettings.h"

const QList<KillerOption>& killerOptions()
{
    using Kind = VariantOption::Kind;
    // The options X01 has too keep its texts, and their translations.
    static const QList<KillerOption> options{
        {"KillerSettings",
         "lives",
         QT_TRANSLATE_NOOP("KillerSettings", "Lives"),
         QT_TRANSLATE_NOOP("KillerSettings", "Li&ves:"),
         Kind::Number,
         1,
         5,
         {},
         [](const KillerSettings& s) { return s.lives; },
         [](KillerSettings& s, qint16 v) { s.lives = v; }},
        playersOption<KillerSettings>(KillerSettings::FewestPlayers),
        firstThrowerOption<KillerSettings>(),
    };
    return options;
}

KillerSettings killerSettings(const VariantValues& values)
{
    KillerSettings settings = settingsFrom(killerOptions(), values);
    if (settings.firstThrower > settings.players)
        settings.firstThrower = KillerSettings().firstThrower;
    return settings;
}
