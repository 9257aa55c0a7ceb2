// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "HistoryRecorder.h"

#include <QtPlugin>

#include <memory>

// What the history's plugin gives the program: a recorder of the games,
// made once the plugin is loaded.
class HistoryRecorderFactory
{
public:
    virtual ~HistoryRecorderFactory() = default;

    virtual std::unique_ptr<HistoryRecorder> makeRecorder() = 0;
};

#define HistoryRecorderFactory_iid "org.example.Tolvar.HistoryRecorderFactory/1.0"
Q_DECLARE_INTERFACE(HistoryRecorderFactory, HistoryRecorderFactory_iid)
