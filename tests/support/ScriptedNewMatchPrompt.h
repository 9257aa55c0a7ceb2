// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "NewMatchPrompt.h"

#include <QList>
#include <QQueue>

// Answers the New Match dialog from a script and records what it was
// opened with. With nothing scripted it is cancelled.
class ScriptedNewMatchPrompt : public NewMatchPrompt
{
public:
    struct Call
    {
        MatchSettings current;
        QStringList names;
        const GameVariant* variant = nullptr;
        QHash<QString, VariantValues> values;
    };

    QQueue<std::optional<NewMatchChoice>> answers;
    QList<Call> calls;

    using NewMatchPrompt::askNewMatch;
    std::optional<NewMatchChoice> askNewMatch(QWidget*, const NewMatchOffer& offer) override
    {
        calls.append({offer.settings, offer.names, offer.variant, offer.values});
        return answers.isEmpty() ? std::nullopt : answers.dequeue();
    }
};
