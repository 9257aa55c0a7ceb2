// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "VariantGame.h"
#include "VariantOption.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// One game Tolvar can score, as the registry lists it: adding a game adds
// one of these and the game's own files.
struct GameVariant
{
    const char* id;   // kept with each game saved; never changes once released
    const char* name; // for the player, translated in "GameVariant"
    QList<VariantOption> (*options)();
    // The game's first position for these settings (checked against the
    // options) and names (one a place, the missing ones "Player").
    std::shared_ptr<const VariantGame> (*start)(const VariantValues& values,
                                                const QStringList& names);

    QString displayName() const;
};
