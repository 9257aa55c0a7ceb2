// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "KeypadHostFactory.h"

#include <QObject>

// The phone keypad's plugin, loaded only when it is first asked for.
class KeypadPlugin : public QObject, public KeypadHostFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KeypadHostFactory_iid)
    Q_INTERFACES(KeypadHostFactory)

public:
    std::unique_ptr<KeypadHost> makeHost(QSettings& options) override;
};
