// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "QtNewMatchPrompt.h"

#include "NewMatchDialog.h"
#include "WindowPlacement.h"

// Runs one New Match dialog to its end and turns the outcome into a choice, or into nothing unless
// it was accepted.
std::optional<NewMatchChoice> QtNewMatchPrompt::askNewMatch(QWidget* owner,
                                                            const MatchSettings& current,
                                                            const QStringList& names)
{
    NewMatchDialog dialog(current, names, owner);
    if (names_)
        dialog.setKnownNames(names_());
    dialog.setWindowModality(Qt::ApplicationModal);
    // The size is settled before centreOn(), since a later change would leave the dialog off
    // centre.
    dialog.adjustSize();
    centreOn(&dialog, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return NewMatchChoice(dialog.settings(), dialog.names());
}
