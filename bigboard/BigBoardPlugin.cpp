// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BigBoardPlugin.h"

#include "BigBoardWindowHost.h"
#include "Language.h"

std::unique_ptr<BigBoardHost> BigBoardPlugin::makeHost()
{
    // Loaded on the first request for the board, so its texts are too.
    Language::load(QStringLiteral("tolvar_bigboard"));
    return std::make_unique<BigBoardWindowHost>();
}
