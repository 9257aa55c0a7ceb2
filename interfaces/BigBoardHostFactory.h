// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "BigBoardHost.h"

#include <QtPlugin>

#include <memory>

// What the big scoreboard's plugin gives the program: the host of its
// window, made once the first request has loaded the plugin.
class BigBoardHostFactory
{
public:
    virtual ~BigBoardHostFactory() = default;

    virtual std::unique_ptr<BigBoardHost> makeHost() = 0;
};

#define BigBoardHostFactory_iid "org.example.Tolvar.BigBoardHostFactory/1.1"
Q_DECLARE_INTERFACE(BigBoardHostFactory, BigBoardHostFactory_iid)
