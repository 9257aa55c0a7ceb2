// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language Tolvar speaks, from the player's LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG, and the translators that make it speak it. English
// is the texts as written, so an English player loads nothing at all.
namespace Language {

// The languages Tolvar is translated into, as the suffix of their files.
QStringList translated();

// "de" or "nl" when the player's first language Tolvar knows is one of
// them; empty for English, or when no language asked for is known.
QString chosen();

// The same choice from a list of languages in order of preference, as
// QLocale::uiLanguages() gives them ("de-DE", "en-GB", "C").
QString pick(const QStringList& languages);

// The locale numbers a player reads are written in: the chosen
// language's, and the C locale's ("85.33") in English, as always.
QLocale numbers();
// An average or a percentage as the player reads it, to two places in
// those numbers: "85,33" in German, "85.33" in English.
QString decimal(double value);

// Where a part's compiled translations lie: translations/ beside the
// executable, as built and as installed.
QString folder();

// Installs the translations of one part (the name of its CMake target,
// as "tolvar_ui") in the chosen language, once per run; true when they
// are installed, false in English or when the file is not there.
bool load(const QString& part, const QString& from = folder());

// Qt's own texts (Yes, No, Cancel, the file dialog) in the chosen
// language, from Qt's translations; base is the catalogue, as "qtbase".
bool loadQt(const QString& catalogue = QStringLiteral("qtbase"));

} // namespace Language
