// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KeypadPlugin.h"

#include "KeypadWindowHost.h"
#include "Language.h"

std::unique_ptr<KeypadHost> KeypadPlugin::makeHost(QSettings& options)
{
    // Loaded on the first request for the keypad, so its texts are too.
    Language::load(QStringLiteral("tolvar_keypad"));
    return std::make_unique<KeypadWindowHost>(options);
}
