// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "GameVariant.h"
#include "MatchSettings.h"
#include "VariantOption.h"
#include "X01Variant.h"

#include <QHash>
#include <QStringList>
#include <optional>

class QWidget;

// What the players chose for the next match: its game, its options and a
// name for each place. Without names the players keep theirs. X01's
// options are its settings; another game's are its values.
struct NewMatchChoice
{
    NewMatchChoice(const MatchSettings& chosen = MatchSettings(), const QStringList& named = {})
        : settings(chosen), names(named)
    {
    }
    NewMatchChoice(const GameVariant& game, const VariantValues& options,
                   const QStringList& named = {})
        : variant(&game), values(options), names(named)
    {
    }

    bool isX01() const { return variant == &x01Variant(); }

    const GameVariant* variant = &x01Variant();
    MatchSettings settings; // X01's
    VariantValues values;   // another game's, as chosen and kept
    QStringList names;
    // Another game's first thrower when a bull-off or a draw settled it.
    std::optional<qint16> firstThrower;

    // Another game's values as the match is played: the first thrower a
    // player, however it was chosen.
    VariantValues valuesToPlay() const
    {
        VariantValues played = values;
        if (firstThrower)
            played.insert(QStringLiteral("firstThrower"), *firstThrower);
        return played;
    }
};

// What New Match opens on: the game chosen last and the options of each
// game, X01's as its settings and every other's as last chosen (a game
// missing here opens on its defaults).
struct NewMatchOffer
{
    MatchSettings settings;
    QStringList names;
    const GameVariant* variant = &x01Variant();
    QHash<QString, VariantValues> values; // by the variant's id
};

// Asks the players for the options of a new match, so the window can be
// tested with a scripted stand-in instead of the real dialog.
class NewMatchPrompt
{
public:
    virtual ~NewMatchPrompt() = default;

    // The game, options and names chosen, starting from the offer; nothing
    // on Cancel. The players are offered by their names, one a place, as
    // many places as have one (the last match's may be more than are
    // playing). The first thrower chosen is a player, however it was chosen.
    virtual std::optional<NewMatchChoice> askNewMatch(QWidget* owner,
                                                      const NewMatchOffer& offer) = 0;

    // The same, opened on X01 and its current settings.
    std::optional<NewMatchChoice> askNewMatch(QWidget* owner, const MatchSettings& current,
                                              const QStringList& names)
    {
        NewMatchOffer offer;
        offer.settings = current;
        offer.names = names;
        return askNewMatch(owner, offer);
    }
};
