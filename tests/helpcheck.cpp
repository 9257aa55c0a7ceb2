// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Opens a help collection read-only, as an installed program must, and
// reads a page of each documentation it registers. Exits 0 when there is
// at least one documentation and every one has a readable HTML page; the
// install test runs it as an ordinary user against the installed tree.

#include <QCoreApplication>
#include <QHelpEngineCore>
#include <QUrl>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: helpcheck COLLECTION.qhc\n");
        return 2;
    }

    QHelpEngineCore engine(QString::fromLocal8Bit(argv[1]));
    // An installed collection is not the user's to write.
    engine.setReadOnly(true);
    if (!engine.setupData()) {
        std::fprintf(stderr, "cannot open the collection: %s\n", qPrintable(engine.error()));
        return 1;
    }

    const QStringList docs = engine.registeredDocumentations();
    if (docs.isEmpty()) {
        std::fprintf(stderr, "the collection registers no documentation\n");
        return 1;
    }
    for (const QString& ns : docs) {
        const QList<QUrl> pages = engine.files(ns, QString(), QStringLiteral("html"));
        if (pages.isEmpty() || engine.fileData(pages.first()).isEmpty()) {
            std::fprintf(stderr, "%s has no readable page\n", qPrintable(ns));
            return 1;
        }
        std::printf("%s: %lld pages, first %s\n", qPrintable(ns), qlonglong(pages.size()),
                    qPrintable(pages.first().toString()));
    }
    return 0;
}
