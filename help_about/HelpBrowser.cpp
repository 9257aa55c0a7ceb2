// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpBrowser.h"

#include <QAccessible>
#include <QHelpEngineCore>

namespace {
const QString HelpScheme = QStringLiteral("qthelp");
} // namespace

HelpBrowser::HelpBrowser(const QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine)
{
    setObjectName(QStringLiteral("topic"));
    setAccessibleName(tr("Topic"));
    setOpenExternalLinks(false);
    // For a screen reader, a caret the arrow keys move, so the topic is read
    // line by line; without one the window stays as it was, caret-less.
    if (QAccessible::isActive())
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

QVariant HelpBrowser::loadResource(int /*type*/, const QUrl& name)
{
    if (name.scheme() == HelpScheme)
        return engine_.fileData(name);
    return QVariant();
}
