// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "QtNewMatchPrompt.h"

#include "BullOffDialog.h"
#include "PlayerOptions.h"
#include "NewMatchDialog.h"
#include "WindowPlacement.h"

#include <QRandomGenerator>

std::optional<NewMatchChoice> QtNewMatchPrompt::askNewMatch(QWidget* owner,
                                                            const NewMatchOffer& offer)
{
    NewMatchDialog dialog(offer, owner);
    if (names_)
        dialog.setKnownNames(names_());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.adjustSize();
    centreOn(&dialog, owner);
    // Who won a bull-off among these players, or was drawn; nothing when
    // the bull-off was cancelled.
    const auto settle = [owner](bool bullOff, const QStringList& names,
                                qint16 players) -> std::optional<qint16> {
        if (!bullOff)
            return static_cast<qint16>(1 + QRandomGenerator::global()->bounded(int(players)));
        BullOffDialog dialog(names.mid(0, players), owner);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.adjustSize();
        centreOn(&dialog, owner);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.winner();
    };
    while (dialog.exec() == QDialog::Accepted) {
        if (&dialog.variant() != &x01Variant()) {
            NewMatchChoice chosen(dialog.variant(), dialog.values(), dialog.names());
            const qint16 first = chosen.values.value(QStringLiteral("firstThrower"), 1);
            if (first == bullOffChoice() || first == randomChoice()) {
                const qint16 players = chosen.values.value(QStringLiteral("players"), 1);
                chosen.firstThrower = settle(first == bullOffChoice(), chosen.names, players);
                // Cancelled, the players are back in the options they chose.
                if (!chosen.firstThrower)
                    continue;
            }
            return chosen;
        }
        NewMatchChoice chosen(dialog.settings(), dialog.names());
        MatchSettings& settings = chosen.settings;
        if (settings.firstThrow != FirstThrow::Player) {
            const std::optional<qint16> first =
                settle(settings.firstThrow == FirstThrow::BullOff, chosen.names, settings.players);
            if (!first)
                continue;
            settings.firstThrower = *first;
        }
        return chosen;
    }
    return std::nullopt;
}
