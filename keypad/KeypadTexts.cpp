// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KeypadTexts.h"

#include "Language.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

namespace KeypadTexts {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("KeypadPage", text);
}

} // namespace

QByteArray fillIn(const QByteArray& page)
{
    const QString language = Language::chosen();
    const QList<QPair<const char*, QString>> texts{
        {"lang", language.isEmpty() ? QStringLiteral("en") : language.left(2)},
        {"title", tr("Keypad - Tolvar")},
        {"roomTitle", tr("Board - Tolvar")},
        {"roomUnpaired", tr("This board's address is no longer taken: open the room's address "
                            "shown in Tolvar's Phone Keypad window.")},
        {"single", tr("Single")},
        {"double", tr("Double")},
        {"treble", tr("Treble")},
        {"bull", tr("Bullseye")},
        {"bullseye", tr("Double Bullseye")},
        {"miss", tr("Miss")},
        {"undo", tr("Undo")},
        {"toThrow", tr("to throw")},
        {"legs", tr("Legs")},
        {"sets", tr("Sets")},
        {"connecting", tr("Connecting to Tolvar...")},
        {"connected", tr("Connected to Tolvar.")},
        {"offline", tr("No connection to Tolvar; trying again...")},
        {"unpaired", tr("Enter the PIN shown in Tolvar's Phone Keypad window.")},
        {"bust", tr("Bust")},
        // %1 a player's name, %2 their score.
        {"scoreOf", tr("Score of %1: %2")},
        {"turn", tr("This turn:")},
        {"scoreboard", tr("Scoreboard")},
        {"enterPin", tr("PIN")},
        {"pair", tr("Pair")},
        {"kind", tr("Ring")},
        {"numbers", tr("Numbers")},
        // Cricket's marks table.
        {"marksTable", tr("Marks table")},
        {"bullRow", tr("Bull")},
        {"points", tr("Points")},
        // %1 the round's number.
        {"round", tr("Round %1")},
        {"marks0", tr("no marks")},
        {"marks1", tr("one mark")},
        {"marks2", tr("two marks")},
        {"marks3", tr("closed")},
        {"dead", tr("dead")},
        // %1 the marks of the turn so far.
        {"turnMarks", tr("%1 marks")},
        // %1 the points of the turn so far.
        {"turnPoints", tr("%1 points")},
    };
    QByteArray out = page;
    for (const auto& [key, text] : texts)
        out.replace("@@" + QByteArray(key) + "@@", text.toHtmlEscaped().toUtf8());
    return out;
}

} // namespace KeypadTexts
