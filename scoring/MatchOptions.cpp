// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchOptions.h"

#include "Match.h"

#include <QSettings>
#include <QString>

namespace {

// The saved options sit in a group of their own, so other settings can
// join them later.
QString keyOf(const MatchOption& option)
{
    // The slash puts the value in the "match" group of QSettings, so the first option is kept as
    // "match/startScore". A key that is renamed in the table no longer finds the value saved under
    // the old one, and the option falls back to its default.
    return QStringLiteral("match/") + QLatin1String(option.key);
}

} // namespace

const QList<MatchOption>& matchOptions()
{
    using Kind = MatchOption::Kind;
    static const QList<MatchOption> options{
        {"startScore",
         QT_TRANSLATE_NOOP("MatchOptions", "Start score"),
         QT_TRANSLATE_NOOP("MatchOptions", "&Start score:"),
         Kind::Number,
         2,
         9999,
         {},
         [](const MatchSettings& s) { return s.startScore; },
         [](MatchSettings& s, qint16 v) { s.startScore = v; }},
        {"startRule",
         QT_TRANSLATE_NOOP("MatchOptions", "Start rule"),
         QT_TRANSLATE_NOOP("MatchOptions", "Start r&ule:"),
         Kind::Choice,
         0,
         2,
         {QT_TRANSLATE_NOOP("MatchOptions", "Straight in"),
          QT_TRANSLATE_NOOP("MatchOptions", "Double in"),
          QT_TRANSLATE_NOOP("MatchOptions", "Master in")},
         [](const MatchSettings& s) { return static_cast<qint16>(s.startRule); },
         [](MatchSettings& s, qint16 v) { s.startRule = static_cast<StartRule>(v); }},
        {"finishRule",
         QT_TRANSLATE_NOOP("MatchOptions", "Finish rule"),
         QT_TRANSLATE_NOOP("MatchOptions", "&Finish rule:"),
         Kind::Choice,
         0,
         2,
         {QT_TRANSLATE_NOOP("MatchOptions", "Straight out"),
          QT_TRANSLATE_NOOP("MatchOptions", "Double out"),
          QT_TRANSLATE_NOOP("MatchOptions", "Master out")},
         [](const MatchSettings& s) { return static_cast<qint16>(s.finishRule); },
         [](MatchSettings& s, qint16 v) { s.finishRule = static_cast<FinishRule>(v); }},
        {"legsToWin",
         QT_TRANSLATE_NOOP("MatchOptions", "Legs to win"),
         QT_TRANSLATE_NOOP("MatchOptions", "&Legs to win:"),
         Kind::Number,
         1,
         21,
         {},
         [](const MatchSettings& s) { return s.legsToWin; },
         [](MatchSettings& s, qint16 v) { s.legsToWin = v; }},
        {"setsToWin",
         QT_TRANSLATE_NOOP("MatchOptions", "Sets to win"),
         QT_TRANSLATE_NOOP("MatchOptions", "S&ets to win:"),
         Kind::Number,
         1,
         13,
         {},
         [](const MatchSettings& s) { return s.setsToWin; },
         [](MatchSettings& s, qint16 v) { s.setsToWin = v; }},
        {"players",
         QT_TRANSLATE_NOOP("MatchOptions", "Players"),
         QT_TRANSLATE_NOOP("MatchOptions", "&Players:"),
         Kind::Number,
         1,
         MatchSettings::MostPlayers,
         {},
         [](const MatchSettings& s) { return s.players; },
         [](MatchSettings& s, qint16 v) { s.players = v; }},
        {"firstThrower",
         QT_TRANSLATE_NOOP("MatchOptions", "First to throw"),
         QT_TRANSLATE_NOOP("MatchOptions", "First to &throw:"),
         Kind::Player,
         1,
         MatchSettings::MostPlayers + 2,
         {QT_TRANSLATE_NOOP("MatchOptions", "Bull-off"),
          QT_TRANSLATE_NOOP("MatchOptions", "Random")},
         [](const MatchSettings& s) {
             switch (s.firstThrow) {
             case FirstThrow::BullOff:
                 return qint16(MatchSettings::MostPlayers + 1);
             case FirstThrow::Random:
                 return qint16(MatchSettings::MostPlayers + 2);
             case FirstThrow::Player:
                 break;
             }
             return s.firstThrower;
         },
         [](MatchSettings& s, qint16 v) {
             if (v > MatchSettings::MostPlayers) {
                 s.firstThrow =
                     v == MatchSettings::MostPlayers + 1 ? FirstThrow::BullOff : FirstThrow::Random;
             } else {
                 s.firstThrow = FirstThrow::Player;
                 s.firstThrower = v;
             }
         }},
    };
    return options;
}

// Each option is judged alone, so one bad value leaves the others as saved. The first thrower
// needs a second check after the loop, because its own range reaches MostPlayers whatever the
// number of players: with 2 players and a saved thrower of 5, both pass in the loop and the
// thrower then goes back to 1.
MatchSettings readMatchSettings(const QSettings& store)
{
    MatchSettings settings;
    for (const MatchOption& option : matchOptions()) {
        bool ok = false;
        const int value = store.value(keyOf(option)).toInt(&ok);
        // The value must survive the cast to qint16 before its range is checked: 65837 would wrap
        // to 301 and pass as a start score. A missing key has already left ok false.
        if (ok && value == qint16(value) && option.allows(qint16(value)))
            option.write(settings, static_cast<qint16>(value));
    }
    // The first thrower is one of the players read.
    if (settings.firstThrower > settings.players)
        settings.firstThrower = MatchSettings().firstThrower;
    return settings;
}

// Nothing is checked here: a value out of its range is stored as it is, and readMatchSettings
// drops it.
void writeMatchSettings(QSettings& store, const MatchSettings& settings)
{
    for (const MatchOption& option : matchOptions())
        store.setValue(keyOf(option), option.read(settings));
}

namespace {
const QString NamesKey = QStringLiteral("match/names");
} // namespace

QStringList readMatchNames(const QSettings& store)
{
    QStringList names;
    const QVariant saved = store.value(NamesKey);
    // A list as written, or a lone name, as QSettings reads a list of one.
    const QStringList read = saved.typeId() == QMetaType::QStringList ? saved.toStringList()
                             : saved.canConvert<QString>() ? QStringList{saved.toString()}
                                                           : QStringList();
    for (const QString& name : read) {
        if (names.size() == MatchSettings::MostPlayers)
            break;
        names << name;
    }
    return names;
}

void writeMatchNames(QSettings& store, const QStringList& names)
{
    store.setValue(NamesKey, names.mid(0, MatchSettings::MostPlayers));
}

QStringList offeredNames(const QStringList& board, const QStringList& saved)
{
    QStringList out;
    for (qsizetype p = 0; p < MatchSettings::MostPlayers; ++p) {
        const QString shown = board.value(p);
        const QString last = saved.value(p);
        if (!shown.isEmpty() && shown != newPlayerName())
            out << shown;
        else if (!last.isEmpty())
            out << last;
        else if (p < board.size())
            out << shown;
        else
            break;
    }
    return out;
}
