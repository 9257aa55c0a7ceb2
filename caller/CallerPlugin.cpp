// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CallerPlugin.h"

#include "Language.h"
#include "SpeechVoice.h"

std::unique_ptr<CallerVoice> CallerPlugin::makeVoice()
{
    // Loaded when the caller is first turned on, so its texts are too.
    Language::load(QStringLiteral("tolvar_caller"));
    return std::make_unique<SpeechVoice>();
}
