// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "OnDemandKeypad.h"

#include "KeypadHostFactory.h"

#include <QCoreApplication>

OnDemandKeypad::OnDemandKeypad(const ApplicationInfo& info, const QString& pluginFile,
                               QSettings& options)
    : plugin_(info, pluginFile, QCoreApplication::translate("OnDemandKeypad", "The phone keypad")),
      options_(options)
{
}

OnDemandKeypad::~OnDemandKeypad() = default;

KeypadHost* OnDemandKeypad::host(QWidget* owner)
{
    if (!host_) {
        auto* factory = plugin_.load<KeypadHostFactory>(owner);
        if (!factory)
            return nullptr;
        host_ = factory->makeHost(options_);
    }
    return host_.get();
}

void OnDemandKeypad::showFor(QWidget* owner, KeypadSource& source)
{
    if (KeypadHost* h = host(owner))
        h->showFor(owner, source);
}

// A keypad never started has no page to tell, and no reason to load.
void OnDemandKeypad::refresh()
{
    if (host_)
        host_->refresh();
}

void OnDemandKeypad::start(QWidget* owner, KeypadSource& source)
{
    if (KeypadHost* h = host(owner))
        h->start(owner, source);
}
