// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSet>
#include <QTranslator>

namespace Language {

QStringList translated()
{
    return {QStringLiteral("de"), QStringLiteral("nl")};
}

QString pick(const QStringList& languages)
{
    // The first that Tolvar speaks wins, and English, the texts as
    // written, speaks for itself.
    const QStringList known = translated();
    for (const QString& name : languages) {
        const QString language = QLocale(name).name().section(u'_', 0, 0);
        if (language == u"en")
            return {};
        if (known.contains(language))
            return language;
    }
    return {};
}

QString chosen()
{
    // uiLanguages() lists the player's languages in order of preference,
    // LANGUAGE first. They are read once: the language stays for the run.
    static const QString language = pick(QLocale().uiLanguages());
    return language;
}

QLocale numbers()
{
    static const QLocale locale = chosen().isEmpty() ? QLocale::c() : QLocale(chosen());
    return locale;
}

QString decimal(double value)
{
    return numbers().toString(value, 'f', 2);
}

QString folder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
}

namespace {

bool install(const QString& file, const QString& from)
{
    // Each catalogue once: a plugin loaded again, or a test loading what
    // the program did, finds it in place.
    static QSet<QString> installed;
    const QString path = QDir(from).filePath(file);
    if (installed.contains(path))
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, from)) {
        delete translator;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed.insert(path);
    return true;
}

} // namespace

bool load(const QString& part, const QString& from)
{
    const QString language = chosen();
    if (language.isEmpty())
        return false;
    return install(part + u'_' + language + QStringLiteral(".qm"), from);
}

bool loadQt(const QString& catalogue)
{
    const QString language = chosen();
    if (language.isEmpty())
        return false;
    return install(catalogue + u'_' + language + QStringLiteral(".qm"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace Language
