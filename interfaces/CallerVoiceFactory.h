// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CallerVoice.h"

#include <QtPlugin>

#include <memory>

// What the caller's plugin gives the program: the voice, made once the
// plugin has been loaded.
class CallerVoiceFactory
{
public:
    virtual ~CallerVoiceFactory() = default;

    virtual std::unique_ptr<CallerVoice> makeVoice() = 0;
};

#define CallerVoiceFactory_iid "org.example.Tolvar.CallerVoiceFactory/1.0"
Q_DECLARE_INTERFACE(CallerVoiceFactory, CallerVoiceFactory_iid)
