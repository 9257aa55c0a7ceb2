// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryHost.h"

#include <QtGlobal>
#include <QtPlugin>

#include <functional>
#include <memory>

// What the history windows' plugin gives the program: their host, made
// once the first request has loaded the plugin. help opens the topic of a
// help context number over a window, as F1 there asks.
class HistoryHostFactory
{
public:
    using ContextHelp = std::function<void(QWidget*, qint32)>;

    virtual ~HistoryHostFactory() = default;

    virtual std::unique_ptr<HistoryHost> makeHost(ContextHelp help) = 0;
};

#define HistoryHostFactory_iid "org.example.Tolvar.HistoryHostFactory/1.0"
Q_DECLARE_INTERFACE(HistoryHostFactory, HistoryHostFactory_iid)
