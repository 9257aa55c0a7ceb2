// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

// Shows help topics, the pages of the open collection (qthelp:). Nothing
// else is loaded, so a link can never reach the network or a file outside
// the collection.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(const QHelpEngineCore& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    const QHelpEngineCore& engine_;
};
