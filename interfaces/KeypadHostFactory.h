// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "KeypadHost.h"

#include <QtPlugin>

#include <memory>

class QSettings;

// What the phone keypad's plugin gives the program: the host of its server
// and window, which keeps its choices in options.
class KeypadHostFactory
{
public:
    virtual ~KeypadHostFactory() = default;

    virtual std::unique_ptr<KeypadHost> makeHost(QSettings& options) = 0;
};

#define KeypadHostFactory_iid "org.example.Tolvar.KeypadHostFactory/1.0"
Q_DECLARE_INTERFACE(KeypadHostFactory, KeypadHostFactory_iid)
