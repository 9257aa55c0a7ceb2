// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpBrowser.h"

#include <QHelpEngineCore>

namespace {
const QString HelpScheme = QStringLiteral("qthelp");
} // namespace

HelpBrowser::HelpBrowser(const QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine)
{
    setObjectName(QStringLiteral("topic"));
    setAccessibleName(QStringLiteral("Topic"));
    setOpenExternalLinks(false);
    // A caret the arrow keys move, so a screen reader reads the topic line by
    // line; the links are still followed with Tab and Enter.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

QVariant HelpBrowser::loadResource(int /*type*/, const QUrl& name)
{
    if (name.scheme() == HelpScheme)
        return engine_.fileData(name);
    return QVariant();
}
