// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BigBoardPlugin.h"

#include "BigBoardWindowHost.h"

std::unique_ptr<BigBoardHost> BigBoardPlugin::makeHost()
{
    return std::make_unique<BigBoardWindowHost>();
}
