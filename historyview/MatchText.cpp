// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchText.h"

#include "Language.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Puts a match's settings, outcome and averages into short phrases for the screen or for a file.
// The wording passes through say, which looks up the translation or returns the English source
// text as it is. Callers mark their literals with QT_TRANSLATE_NOOP, because say gets only a
// pointer and the translation tools could not find the text otherwise. Places such as %1 are
// filled in after the lookup, so a translation can move them.
QString say(MatchText::Words words, const char* text)
{
    return words == MatchText::Words::Shown ? QCoreApplication::translate("MatchText", text)
                                            : QString::fromLatin1(text);
}

} // namespace

QString MatchText::options(const MatchSettings& settings, Words words)
{
    QStringList rules{QString::number(settings.startScore)};
    // A start or finish rule other than Double or Master adds no words, so the score may stand
    // alone.
    if (settings.startRule == StartRule::Double)
        rules << say(words, QT_TRANSLATE_NOOP("MatchText", "double in"));
    else if (settings.startRule == StartRule::Master)
        rules << say(words, QT_TRANSLATE_NOOP("MatchText", "master in"));
    if (settings.finishRule == FinishRule::Double)
        rules << say(words, QT_TRANSLATE_NOOP("MatchText", "double out"));
    else if (settings.finishRule == FinishRule::Master)
        rules << say(words, QT_TRANSLATE_NOOP("MatchText", "master out"));
    QString text = rules.join(u' ');

    // Who wins the most of an odd number of legs (sets) wins.
    const int legs = 2 * settings.legsToWin - 1;
    const int sets = 2 * settings.setsToWin - 1;
    // 2 legs to win make a best of 3, and 3 sets to win a best of 5. With one set only the legs
    // are told, and with one leg as well nothing is added.
    if (sets > 1) {
        text += QStringLiteral(", ") +
                say(words, QT_TRANSLATE_NOOP("MatchText", "best of %1 sets of %2 legs"))
                    .arg(sets)
                    .arg(legs);
    } else if (legs > 1) {
        text += QStringLiteral(", ") +
                say(words, QT_TRANSLATE_NOOP("MatchText", "best of %1 legs")).arg(legs);
    }
    return text;
}

QString MatchText::result(const MatchSummary& match, Words words)
{
    if (match.state == MatchState::Won) {
        // The winner counts from 1, the list from 0.
        return say(words, QT_TRANSLATE_NOOP("MatchText", "%1 won"))
            .arg(match.names.value(match.winner - 1));
    }
    if (match.state == MatchState::Abandoned)
        return say(words, QT_TRANSLATE_NOOP("MatchText", "Abandoned"));
    if (match.state == MatchState::Unfinished)
        return say(words, QT_TRANSLATE_NOOP("MatchText", "Unfinished"));
    return say(words, QT_TRANSLATE_NOOP("MatchText", "Being played"));
}

QString MatchText::averages(const ListedMatch& listed, Words words)
{
    QStringList each;
    for (int place = 1; place <= listed.match.names.size(); ++place) {
        const double average = listed.average(place);
        // A player without darts has -1 and is left out, while a true 0.00 is kept. 137 points
        // from 9 darts are 137 * 3 / 9, written "45.67" in a file, with a point in every language.
        if (average >= 0)
            each << listed.match.names.at(place - 1) + u' ' +
                        (words == Words::Shown ? Language::decimal(average)
                                               : QString::number(average, 'f', 2));
    }
    return each.isEmpty() ? QStringLiteral("-") : each.join(QStringLiteral(", "));
}
