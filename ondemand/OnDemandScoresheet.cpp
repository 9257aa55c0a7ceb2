// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "OnDemandScoresheet.h"

#include "ScoresheetHostFactory.h"

#include <QCoreApplication>

OnDemandScoresheet::OnDemandScoresheet(const ApplicationInfo& info, const QString& pluginFile)
    : plugin_(info, pluginFile, QCoreApplication::translate("OnDemandScoresheet", "The scoresheet"))
{
}

OnDemandScoresheet::~OnDemandScoresheet() = default;

void OnDemandScoresheet::showFor(QWidget* owner, const ScoresheetSource& source)
{
    if (!host_) {
        auto* factory = plugin_.load<ScoresheetHostFactory>(owner);
        if (!factory)
            return;
        host_ = factory->makeHost();
    }
    host_->showFor(owner, source);
}

void OnDemandScoresheet::refresh()
{
    // A scoresheet never shown has nothing to bring up to date, and no
    // reason to load.
    if (host_)
        host_->refresh();
}
