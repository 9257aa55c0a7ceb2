// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "ScoresheetHost.h"

#include <QtPlugin>

#include <memory>

// What the scoresheet's plugin gives the program: the host of the
// scoresheet window, made once the first request has loaded the plugin.
class ScoresheetHostFactory
{
public:
    virtual ~ScoresheetHostFactory() = default;

    virtual std::unique_ptr<ScoresheetHost> makeHost() = 0;
};

#define ScoresheetHostFactory_iid "org.example.Tolvar.ScoresheetHostFactory/1.0"
Q_DECLARE_INTERFACE(ScoresheetHostFactory, ScoresheetHostFactory_iid)
