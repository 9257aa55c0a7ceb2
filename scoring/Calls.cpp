// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Calls.h"

#include "Checkout.h"
#include "Game.h"

#include <QCoreApplication>

namespace {

// A word of the tables below, as the translator has it.
QString word(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("Calls", text, disambiguation);
}

// 0 to 19 standing alone: "five", "twelve".
constexpr const char* Units[] = {
    QT_TRANSLATE_NOOP("Calls", "zero"),     QT_TRANSLATE_NOOP("Calls", "one"),
    QT_TRANSLATE_NOOP("Calls", "two"),      QT_TRANSLATE_NOOP("Calls", "three"),
    QT_TRANSLATE_NOOP("Calls", "four"),     QT_TRANSLATE_NOOP("Calls", "five"),
    QT_TRANSLATE_NOOP("Calls", "six"),      QT_TRANSLATE_NOOP("Calls", "seven"),
    QT_TRANSLATE_NOOP("Calls", "eight"),    QT_TRANSLATE_NOOP("Calls", "nine"),
    QT_TRANSLATE_NOOP("Calls", "ten"),      QT_TRANSLATE_NOOP("Calls", "eleven"),
    QT_TRANSLATE_NOOP("Calls", "twelve"),   QT_TRANSLATE_NOOP("Calls", "thirteen"),
    QT_TRANSLATE_NOOP("Calls", "fourteen"), QT_TRANSLATE_NOOP("Calls", "fifteen"),
    QT_TRANSLATE_NOOP("Calls", "sixteen"),  QT_TRANSLATE_NOOP("Calls", "seventeen"),
    QT_TRANSLATE_NOOP("Calls", "eighteen"), QT_TRANSLATE_NOOP("Calls", "nineteen"),
};

// 1 to 9 joined to a ten ("twenty-one"). The same words in English; other
// languages join them differently ("einund", "eenen").
struct JoinedWord
{
    const char* source;
    const char* comment;
};
constexpr JoinedWord JoinedUnits[] = {
    {nullptr, nullptr},
    QT_TRANSLATE_NOOP3("Calls", "one", "joined to a ten"),
    QT_TRANSLATE_NOOP3("Calls", "two", "joined to a ten"),
    QT_TRANSLATE_NOOP3("Calls", "three", "joined to a ten"),
    QT_TRANSLATE_NOOP3("Calls", "four", "joined to a ten"),
    QT_TRANSLATE_NOOP3("Calls", "five", "joined to a ten"),
    QT_TRANSLATE_NOOP3("Calls", "six", "joined to a ten"),
    QT_TRANSLATE_NOOP3("Calls", "seven", "joined to a ten"),
    QT_TRANSLATE_NOOP3("Calls", "eight", "joined to a ten"),
    QT_TRANSLATE_NOOP3("Calls", "nine", "joined to a ten"),
};

constexpr const char* Tens[] = {
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("Calls", "twenty"),
    QT_TRANSLATE_NOOP("Calls", "thirty"),
    QT_TRANSLATE_NOOP("Calls", "forty"),
    QT_TRANSLATE_NOOP("Calls", "fifty"),
    QT_TRANSLATE_NOOP("Calls", "sixty"),
    QT_TRANSLATE_NOOP("Calls", "seventy"),
    QT_TRANSLATE_NOOP("Calls", "eighty"),
    QT_TRANSLATE_NOOP("Calls", "ninety"),
};

constexpr const char* Hundreds[] = {
    nullptr,
    QT_TRANSLATE_NOOP("Calls", "one hundred"),
    QT_TRANSLATE_NOOP("Calls", "two hundred"),
    QT_TRANSLATE_NOOP("Calls", "three hundred"),
    QT_TRANSLATE_NOOP("Calls", "four hundred"),
    QT_TRANSLATE_NOOP("Calls", "five hundred"),
    QT_TRANSLATE_NOOP("Calls", "six hundred"),
    QT_TRANSLATE_NOOP("Calls", "seven hundred"),
    QT_TRANSLATE_NOOP("Calls", "eight hundred"),
    QT_TRANSLATE_NOOP("Calls", "nine hundred"),
};

// 1 to 20 as positions, then the tens.
constexpr const char* Ordinals[] = {
    nullptr,
    QT_TRANSLATE_NOOP("Calls", "first"),
    QT_TRANSLATE_NOOP("Calls", "second"),
    QT_TRANSLATE_NOOP("Calls", "third"),
    QT_TRANSLATE_NOOP("Calls", "fourth"),
    QT_TRANSLATE_NOOP("Calls", "fifth"),
    QT_TRANSLATE_NOOP("Calls", "sixth"),
    QT_TRANSLATE_NOOP("Calls", "seventh"),
    QT_TRANSLATE_NOOP("Calls", "eighth"),
    QT_TRANSLATE_NOOP("Calls", "ninth"),
    QT_TRANSLATE_NOOP("Calls", "tenth"),
    QT_TRANSLATE_NOOP("Calls", "eleventh"),
    QT_TRANSLATE_NOOP("Calls", "twelfth"),
    QT_TRANSLATE_NOOP("Calls", "thirteenth"),
    QT_TRANSLATE_NOOP("Calls", "fourteenth"),
    QT_TRANSLATE_NOOP("Calls", "fifteenth"),
    QT_TRANSLATE_NOOP("Calls", "sixteenth"),
    QT_TRANSLATE_NOOP("Calls", "seventeenth"),
    QT_TRANSLATE_NOOP("Calls", "eighteenth"),
    QT_TRANSLATE_NOOP("Calls", "nineteenth"),
    QT_TRANSLATE_NOOP("Calls", "twentieth"),
};

constexpr const char* TensOrdinals[] = {
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("Calls", "twentieth"),
    QT_TRANSLATE_NOOP("Calls", "thirtieth"),
    QT_TRANSLATE_NOOP("Calls", "fortieth"),
    QT_TRANSLATE_NOOP("Calls", "fiftieth"),
    QT_TRANSLATE_NOOP("Calls", "sixtieth"),
    QT_TRANSLATE_NOOP("Calls", "seventieth"),
    QT_TRANSLATE_NOOP("Calls", "eightieth"),
    QT_TRANSLATE_NOOP("Calls", "ninetieth"),
};

QString joinTens(const QString& tens, const QString& units)
{
    //: A ten and the units after it: "twenty-six". %1 is the ten, %2 the
    //: units as joined to a ten.
    return QCoreApplication::translate("Calls", "%1-%2").arg(tens, units);
}

QString belowHundred(int number)
{
    if (number < 20)
        return word(Units[number]);
    if (number % 10 == 0)
        return word(Tens[number / 10]);
    return joinTens(word(Tens[number / 10]),
                    word(JoinedUnits[number % 10].source, JoinedUnits[number % 10].comment));
}

} // namespace

QString spokenNumber(int number)
{
    if (number < 0 || number > 999)
        return QString::number(number);
    if (number < 100)
        return belowHundred(number);
    const QString hundreds = word(Hundreds[number / 100]);
    if (number % 100 == 0)
        return hundreds;
    //: The hundreds and the rest: "one hundred and forty".
    return QCoreApplication::translate("Calls", "%1 and %2")
        .arg(hundreds, belowHundred(number % 100));
}

QString spokenOrdinal(int number)
{
    if (number < 1 || number > 99)
        return QString::number(number);
    if (number <= 20)
        return word(Ordinals[number]);
    if (number % 10 == 0)
        return word(TensOrdinals[number / 10]);
    const int units = number % 10;
    //: A ten and the position after it: "twenty-first". %1 is the ten, %2
    //: the position of the units, %3 the units as joined to a ten.
    QString pattern = QCoreApplication::translate("Calls", "%1-%2", "ordinal");
    // A language may leave out any of the three, which arg() would warn of.
    return pattern.replace(QLatin1String("%1"), word(Tens[number / 10]))
        .replace(QLatin1String("%2"), word(Ordinals[units]))
        .replace(QLatin1String("%3"), word(JoinedUnits[units].source, JoinedUnits[units].comment));
}

QString turnScoreCall(int points)
{
    if (points <= 0)
        return QCoreApplication::translate("Calls", "no score");
    if (points == 180)
        //: The most a turn can score, called out loud.
        return QCoreApplication::translate("Calls", "%1!", "the most a turn scores")
            .arg(spokenNumber(points));
    return spokenNumber(points);
}

QString requirementCall(const Match& match, FinishRule rule)
{
    if (match.over || match.players.isEmpty())
        return QString();
    const int remaining = match.thrower().remaining - match.TurnScore;
    const int dartsLeft = MatchSettings::DartsPerTurn - match.DartCount();
    if (remaining <= 0 || !suggestCheckout(remaining, dartsLeft, rule))
        return QString();
    //: %1 is the player to throw, %2 the score they need, in digits.
    return QCoreApplication::translate("Calls", "%1, you require %2")
        .arg(playerName(match, match.CurrentPlayer))
        .arg(remaining);
}

QString firstThrowerCall(const Match& match)
{
    if (match.over || match.players.isEmpty())
        return QString();
    return QCoreApplication::translate("Calls", "%1 to throw first")
        .arg(playerName(match, match.CurrentPlayer));
}

QString gameShotCall(const DartOutcome& outcome)
{
    if (!outcome.legWon)
        return QString();
    if (outcome.matchWon)
        return QCoreApplication::translate("Calls", "Game shot, and the match");
    if (outcome.setWon)
        return QCoreApplication::translate("Calls", "Game shot, and the set");
    // The leg won is the one before the leg now in play in this set.
    const int leg = outcome.after.leg - 1;
    if (leg > 99)
        return QCoreApplication::translate("Calls", "Game shot, and leg %1").arg(leg);
    //: %1 is the leg's place in its set: "first", "second".
    return QCoreApplication::translate("Calls", "Game shot, and the %1 leg")
        .arg(spokenOrdinal(leg));
}

namespace {

// Calls said one after another, as one phrase.
QString joined(const QStringList& calls)
{
    QString said;
    for (const QString& call : calls) {
        if (call.isEmpty())
            continue;
        if (!said.isEmpty()) {
            // A call that ends on its own mark ("one hundred and eighty!")
            // needs no other.
            const QChar last = said.back();
            said += last == u'!' || last == u'?' || last == u'.'
                        ? QStringLiteral(" ")
                        //: Between two calls said one after the other.
                        : QCoreApplication::translate("Calls", ". ");
        }
        said += call;
    }
    return said;
}

} // namespace

QString callFor(const MatchSettings& settings, const CallerEvent& event)
{
    const DartOutcome& outcome = event.outcome;
    switch (event.kind) {
    case CallerEvent::Kind::Undone:
        return QString();
    case CallerEvent::Kind::GameStarted:
        return joined(
            {firstThrowerCall(outcome.after), requirementCall(outcome.after, settings.finishRule)});
    case CallerEvent::Kind::Dart:
    case CallerEvent::Kind::CorrectedDart:
        break;
    }
    if (!outcome.turnOver)
        return QString();
    // A leg won is called as game shot, never as a score.
    if (outcome.legWon) {
        if (outcome.matchWon)
            return gameShotCall(outcome);
        return joined({gameShotCall(outcome), firstThrowerCall(outcome.after),
                       requirementCall(outcome.after, settings.finishRule)});
    }
    QString score = turnScoreCall(outcome.bust ? 0 : outcome.turnScore);
    // Outside the program's own game a bust may be for more than too many.
    if (outcome.bust && !isDefaultGame(settings))
        //: A bust called with why: %1 is "no score", %2 the reason ("too many").
        score = QCoreApplication::translate("Calls", "%1: %2")
                    .arg(score, Game::bustReasonText(outcome.bustReason));
    // The requirement after a corrected turn was called with the turn the
    // first time.
    if (event.kind == CallerEvent::Kind::CorrectedDart)
        return score;
    return joined({score, requirementCall(outcome.after, settings.finishRule)});
}
