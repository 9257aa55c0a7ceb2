// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "OnDemandPlugin.h"

#include "ApplicationInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

OnDemandPlugin::OnDemandPlugin(const ApplicationInfo& info, const QString& fileName,
                               const QString& part)
    : info_(info), fileName_(fileName), part_(part)
{
}

QString OnDemandPlugin::filePath() const
{
    return QDir(info_.Directory).filePath(fileName_);
}

QObject* OnDemandPlugin::instance(QWidget* owner, bool reportProblem)
{
    if (!loader_.isLoaded()) {
        // The exact file beside the program: no search of Qt's plugin paths
        // or the library path, which could find another build's copy.
        loader_.setFileName(filePath());
    }
    QObject* root = loader_.instance();
    if (!root && reportProblem)
        report(owner, loader_.errorString());
    return root;
}

void OnDemandPlugin::reportWrongKind(QWidget* owner, const QString& interfaceId)
{
    report(owner,
           QCoreApplication::translate("OnDemandPlugin", "It does not provide the interface %1.")
               .arg(interfaceId));
}

void OnDemandPlugin::report(QWidget* owner, const QString& reason) const
{
    // The path and the loader's reason come from outside: shown as text,
    // never as markup.
    QMessageBox box(
        QMessageBox::Warning, info_.Title,
        QCoreApplication::translate("OnDemandPlugin", "%1 could not be loaded from %2:\n\n%3")
            .arg(part_, filePath(), reason),
        QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("PluginProblem"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
