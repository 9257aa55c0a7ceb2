// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchSheet.h"

#include "MatchDartsWindow.h"
#include "ScoresheetWindow.h"
#include "VariantRegistry.h"

#include <QCoreApplication>

MatchSheet::MatchSheet(const GameRecord& game, const QString& title, ContextHelp help)
    : journal_{game}, help_(std::move(help))
{
    // The scoresheet shows every game of the registry; one this build does
    // not know (a newer Tolvar saved it) shows what was thrown.
    if (!isX01(game) && !findVariant(game.variant)) {
        darts_ = std::make_unique<MatchDartsWindow>(game);
        darts_->setObjectName(QStringLiteral("MatchDartsWindow"));
        darts_->setWindowTitle(
            QCoreApplication::translate("MatchSheet", "Darts of %1 - Tolvar").arg(title));
        return;
    }
    const ScoresheetSource& source = *this;
    window_ = std::make_unique<ScoresheetWindow>(source);
    window_->setObjectName(QStringLiteral("MatchSheetWindow"));
    window_->setWindowTitle(
        QCoreApplication::translate("MatchSheet", "Scoresheet of %1 - Tolvar").arg(title));
}

QWidget* MatchSheet::window() const
{
    if (darts_)
        return darts_.get();
    return window_.get();
}

void MatchSheet::showBeside(QWidget* owner)
{
    if (darts_)
        darts_->showBeside(owner);
    else
        window_->showBeside(owner);
}

// Defined here, where ScoresheetWindow is a complete type, as deleting it requires.
MatchSheet::~MatchSheet() = default;

qint16 MatchSheet::playerCount() const
{
    return static_cast<qint16>(journal_.constFirst().names.size());
}

QString MatchSheet::playerName(qint16 player) const
{
    // Players count from 1; a number out of range gives an empty name.
    return journal_.constFirst().names.value(player - 1);
}

void MatchSheet::showContextHelp(QWidget* window, qint32 context) const
{
    if (help_)
        help_(window, context);
}
