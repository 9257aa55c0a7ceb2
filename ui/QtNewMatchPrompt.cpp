// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "QtNewMatchPrompt.h"

#include "BullOffDialog.h"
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
    while (dialog.exec() == QDialog::Accepted) {
        // Another game's first thrower is one of its players already.
        if (&dialog.variant() != &x01Variant())
            return NewMatchChoice(dialog.variant(), dialog.values(), dialog.names());
        NewMatchChoice chosen(dialog.settings(), dialog.names());
        MatchSettings& settings = chosen.settings;
        if (settings.firstThrow == FirstThrow::Random) {
            settings.firstThrower =
                static_cast<qint16>(1 + QRandomGenerator::global()->bounded(int(settings.players)));
        } else if (settings.firstThrow == FirstThrow::BullOff) {
            BullOffDialog bullOff(chosen.names, owner);
            bullOff.setWindowModality(Qt::ApplicationModal);
            bullOff.adjustSize();
            centreOn(&bullOff, owner);
            // Cancelled, the players are back in the options they chose.
            if (bullOff.exec() != QDialog::Accepted)
                continue;
            settings.firstThrower = bullOff.winner();
        }
        return chosen;
    }
    return std::nullopt;
}
