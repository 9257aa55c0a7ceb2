// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoresheetPlugin.h"

#include "Language.h"
#include "ScoresheetWindowHost.h"

std::unique_ptr<ScoresheetHost> ScoresheetPlugin::makeHost()
{
    // Loaded on the first request for the sheet, so its texts are too.
    Language::load(QStringLiteral("tolvar_scoresheet"));
    return std::make_unique<ScoresheetWindowHost>();
}
