// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "BigBoardHostFactory.h"

#include <QObject>

// The big scoreboard's plugin, loaded only when it is first asked for.
class BigBoardPlugin : public QObject, public BigBoardHostFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BigBoardHostFactory_iid)
    Q_INTERFACES(BigBoardHostFactory)

public:
    std::unique_ptr<BigBoardHost> makeHost() override;
};
