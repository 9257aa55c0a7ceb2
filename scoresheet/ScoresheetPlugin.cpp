// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoresheetPlugin.h"

#include "ScoresheetWindowHost.h"

std::unique_ptr<ScoresheetHost> ScoresheetPlugin::makeHost()
{
    return std::make_unique<ScoresheetWindowHost>();
}
