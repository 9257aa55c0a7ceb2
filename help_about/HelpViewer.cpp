// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpViewer.h"

#include "HelpWindow.h"
#include "Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The viewer's own message: the file name is shown as text, never markup.
void reportProblem(QWidget* owner, const QString& problem)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("HelpViewer", "Help"),
                    problem, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("HelpProblem"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The collection of the help in the player's language beside the one
// asked for (Tolvar_de.qhc beside Tolvar.qhc), or the one asked for when
// there is none, or in English.
QString inLanguage(const QString& helpFile)
{
    const QString language = Language::chosen();
    const QString suffix = QStringLiteral(".qhc");
    if (language.isEmpty() || !helpFile.endsWith(suffix))
        return helpFile;
    const QString translated = helpFile.chopped(suffix.size()) + u'_' + language + suffix;
    return QFileInfo::exists(translated) ? translated : helpFile;
}

} // namespace

HelpViewer::HelpViewer() = default;

HelpViewer::~HelpViewer() = default;

void HelpViewer::WinHelp(QWidget* owner, const QString& helpFile, quint32 command,
                         const QVariant& data)
{
    if (command == HELP_QUIT) {
        window_.reset();
        return;
    }
    if (command != HELP_CONTEXT && command != HELP_CONTENTS && command != HELP_HELPONHELP &&
        command != HELP_PARTIALKEY)
        return;

    const QString collection = inLanguage(helpFile);
    if (!window_ || window_->collectionFile() != collection) {
        QString problem;
        std::unique_ptr<HelpWindow> opened = HelpWindow::open(collection, &problem);
        if (!opened) {
            reportProblem(owner, problem);
            return;
        }
        window_ = std::move(opened);
        window_->placeBeside(owner);
    }

    switch (command) {
    case HELP_CONTEXT:
        window_->showContext(data.toInt());
        break;
    case HELP_CONTENTS:
        window_->showContents();
        break;
    case HELP_HELPONHELP:
        window_->showHelpOnHelp();
        break;
    case HELP_PARTIALKEY:
        window_->showIndex(data.typeId() == QMetaType::QString ? data.toString() : QString());
        break;
    }
}
