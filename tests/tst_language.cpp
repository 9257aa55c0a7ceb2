// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The language Tolvar speaks, from the player's languages in order of
// preference: the first it knows wins, and English is the texts as written.

#include "Language.h"

#include <QTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void pick_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");

        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Dutch") << QStringList{"nl-NL"} << "nl";
        QTest::newRow("Flemish") << QStringList{"nl-BE"} << "nl";
        QTest::newRow("English") << QStringList{"en-GB"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("a language Tolvar does not speak") << QStringList{"fr-FR"} << "";
        QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("French, then Dutch") << QStringList{"fr-FR", "nl-NL", "de-DE"} << "nl";
        QTest::newRow("German, then English") << QStringList{"de-CH", "en-GB"} << "de";
    }
    void pick()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(Language::pick(languages), chosen);
    }

    // English numbers are the C locale's, as ever; German and Dutch write
    // a decimal comma.
    void numbers()
    {
        const QString expected =
            Language::chosen().isEmpty() ? QStringLiteral("85.33") : QStringLiteral("85,33");
        QCOMPARE(Language::numbers().toString(85.333, 'f', 2), expected);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
