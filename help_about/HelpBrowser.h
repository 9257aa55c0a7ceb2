// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

// Shows help topics: pages of the open collection (qthelp:) and the viewer's
// own pages (viewer:). Nothing else is loaded, so a link can never reach the
// network or a file outside the collection.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(const QHelpEngineCore& engine, QWidget* parent = nullptr);

    // The viewer's own page on how to use it.
    static QUrl helpOnHelpUrl();

    QVariant loadResource(int type, const QUrl& name) override;

private:
    const QHelpEngineCore& engine_;
};
