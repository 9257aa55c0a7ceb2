// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ScoresheetHostFactory.h"

#include <QObject>

// The scoresheet's plugin: the window and Qt Charts behind it, loaded only
// when the scoresheet is first asked for.
class ScoresheetPlugin : public QObject, public ScoresheetHostFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ScoresheetHostFactory_iid)
    Q_INTERFACES(ScoresheetHostFactory)

public:
    std::unique_ptr<ScoresheetHost> makeHost() override;
};
