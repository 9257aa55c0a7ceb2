// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CallerVoiceFactory.h"

#include <QObject>

// The caller's plugin: the voice and Qt TextToSpeech behind it, loaded only
// when the caller is first turned on.
class CallerPlugin : public QObject, public CallerVoiceFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CallerVoiceFactory_iid)
    Q_INTERFACES(CallerVoiceFactory)

public:
    std::unique_ptr<CallerVoice> makeVoice() override;
};
