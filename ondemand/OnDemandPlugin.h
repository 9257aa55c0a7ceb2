// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QPluginLoader>
#include <QString>

struct ApplicationInfo;
class QWidget;

// A part of the program kept in a plugin beside the executable, so that its
// libraries are loaded on the first request for it and never by a run that
// does not ask. Once loaded it stays loaded for the rest of the run.
//
// A plugin that is missing, does not load or is not the part asked for is
// reported in a message box naming the file and why; the request then does
// nothing and the next one tries again.
class OnDemandPlugin
{
public:
    // fileName is looked for in info.Directory when first needed; part names
    // what it holds for the message, as "The help viewer".
    OnDemandPlugin(const ApplicationInfo& info, const QString& fileName, const QString& part);

    // The plugin's root object as Interface, loading the plugin first if it
    // is not yet; null once the problem has been reported to owner.
    template <class Interface> Interface* load(QWidget* owner)
    {
        QObject* root = instance(owner);
        if (!root)
            return nullptr;
        auto* found = qobject_cast<Interface*>(root);
        if (!found)
            reportWrongKind(owner, QLatin1String(qobject_interface_iid<Interface*>()));
        return found;
    }

    // The same without a word to the player: null when it will not load.
    template <class Interface> Interface* loadQuietly()
    {
        QObject* root = instance(nullptr, false);
        return root ? qobject_cast<Interface*>(root) : nullptr;
    }

    QString filePath() const;

private:
    QObject* instance(QWidget* owner, bool reportProblem = true);
    void reportWrongKind(QWidget* owner, const QString& interfaceId);
    void report(QWidget* owner, const QString& reason) const;

    const ApplicationInfo& info_;
    QString fileName_;
    QString part_;
    QPluginLoader loader_;
};
