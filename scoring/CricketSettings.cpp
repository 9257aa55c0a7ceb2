// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketSettings.h"

#include "PlayerOptions.h"

#include "MatchSettings.h"

QList<qint16> CricketSettings::targets() const
{
    QList<qint16> out;
    const qint16 lowest = numbers == CricketNumbers::TenUp ? 10 : 15;
    for (qint16 number = 20; number >= lowest; --number)
        out.append(number);
    out.append(25);
    return out;
}

const QList<CricketOption>& cricketOptions()
{
    using Kind = VariantOption::Kind;
    // The options X01 has too keep its texts, and their translations.
    static const QList<CricketOption> options{
        {"CricketSettings",
         "cricketRule",
         QT_TRANSLATE_NOOP("CricketSettings", "Cricket rule"),
         QT_TRANSLATE_NOOP("CricketSettings", "Cricket &rule:"),
         Kind::Choice,
         0,
         2,
         {QT_TRANSLATE_NOOP("CricketSettings", "Standard"),
          QT_TRANSLATE_NOOP("CricketSettings", "Cut-throat"),
          QT_TRANSLATE_NOOP("CricketSettings", "No score")},
         [](const CricketSettings& s) { return static_cast<qint16>(s.rule); },
         [](CricketSettings& s, qint16 v) { s.rule = static_cast<CricketRule>(v); }},
        {"CricketSettings",
         "cricketNumbers",
         QT_TRANSLATE_NOOP("CricketSettings", "Numbers"),
         QT_TRANSLATE_NOOP("CricketSettings", "&Numbers:"),
         Kind::Choice,
         0,
         1,
         {QT_TRANSLATE_NOOP("CricketSettings", "15 to 20 and Bull"),
          QT_TRANSLATE_NOOP("CricketSettings", "10 to 20 and Bull")},
         [](const CricketSettings& s) { return static_cast<qint16>(s.numbers); },
         [](CricketSettings& s, qint16 v) { s.numbers = static_cast<CricketNumbers>(v); }},
        {"CricketSettings",
         "roundLimit",
         QT_TRANSLATE_NOOP("CricketSettings", "Round limit"),
         QT_TRANSLATE_NOOP("CricketSettings", "Round li&mit:"),
         Kind::Number,
         10,
         99,
         {},
         [](const CricketSettings& s) { return s.roundLimit; },
         [](CricketSettings& s, qint16 v) { s.roundLimit = v; },
         QT_TRANSLATE_NOOP("CricketSettings", "None")},
        {"MatchOptions",
         "legsToWin",
         QT_TRANSLATE_NOOP("MatchOptions", "Legs to win"),
         QT_TRANSLATE_NOOP("MatchOptions", "&Legs to win:"),
         Kind::Number,
         1,
         21,
         {},
         [](const CricketSettings& s) { return s.legsToWin; },
         [](CricketSettings& s, qint16 v) { s.legsToWin = v; }},
        {"MatchOptions",
         "setsToWin",
         QT_TRANSLATE_NOOP("MatchOptions", "Sets to win"),
         QT_TRANSLATE_NOOP("MatchOptions", "S&ets to win:"),
         Kind::Number,
         1,
         13,
         {},
         [](const CricketSettings& s) { return s.setsToWin; },
         [](CricketSettings& s, qint16 v) { s.setsToWin = v; }},
        playersOption<CricketSettings>(),
        firstThrowerOption<CricketSettings>(),
    };
    return options;
}

CricketSettings cricketSettings(const VariantValues& values)
{
    CricketSettings settings = settingsFrom(cricketOptions(), values);
    if (settings.firstThrower > settings.players)
        settings.firstThrower = CricketSettings().firstThrower;
    return settings;
}
