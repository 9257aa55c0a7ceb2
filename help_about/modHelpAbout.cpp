// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "modHelpAbout.h"

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "MakerLines.h"
#include "ShellAbout.h"
#include "WinHelp.h"
#include "frmAboutTolvar.h"

#include <QCoreApplication>
#include <QIcon>
#include <QWidget>
#include <algorithm>

namespace {

// True when a path is empty or made of spaces only.
bool isBlank(const QString& path)
{
    return std::all_of(path.cbegin(), path.cend(), [](QChar c) { return c == u' '; });
}

} // namespace

modHelpAbout::modHelpAbout(const ApplicationInfo& info, Dialogs& dialogs, WinHelpLayer& help,
                           ShellAboutLayer& about)
    : info_(info), dialogs_(dialogs), help_(help), about_(about)
{
}

void modHelpAbout::ShowHelp(QWidget* owner, qint16 helpCommand)
{
    if (isBlank(info_.HelpFile)) {
        dialogs_.MessageBox(QCoreApplication::translate("modHelpAbout", "No Help File Available"),
                            Style::OkOnly);
        return;
    }
    switch (helpCommand) {
    case HELP_QUIT:
    case HELP_CONTENTS:
    case HELP_HELPONHELP:
        help_.WinHelp(owner, info_.HelpFile, static_cast<quint32>(helpCommand), QVariant(0));
        return;
    case HELP_PARTIALKEY:
        // An empty key opens the index with nothing typed yet.
        help_.WinHelp(owner, info_.HelpFile, HELP_PARTIALKEY, QVariant(QStringLiteral("")));
        return;
    default:
        dialogs_.MessageBox(
            QCoreApplication::translate("modHelpAbout", "Invalid Help Command Value"),
            Style::OkOnly);
    }
}

void modHelpAbout::ShowContextHelp(QWidget* owner, qint32 context)
{
    // Until a game has set the help file up, F1 does nothing.
    if (isBlank(info_.HelpFile) || context <= 0)
        return;
    help_.WinHelp(owner, info_.HelpFile, HELP_CONTEXT, QVariant(context));
}

void modHelpAbout::ShowAboutBox(QWidget* owner)
{
    // The notice and the contact line, parted by a carriage return alone.
    const QString text = MakerLines::text(MakerLines::Notice) + QLatin1Char('\r') +
                         MakerLines::text(MakerLines::Contact);
    about_.ShellAbout(owner, info_.Title, text, owner ? owner->windowIcon() : QIcon());
}

void modHelpAbout::ShowAboutForm(QWidget* owner)
{
    // Loaded fresh for each showing and unloaded when OK closes it.
    frmAboutTolvar form(owner);
    form.exec();
}
