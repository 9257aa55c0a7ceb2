// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchText.h"

#include "Language.h"
#include "VariantRegistry.h"
#include "X01Variant.h"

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

QString MatchText::options(const MatchSummary& match, Words words)
{
    const GameVariant* variant = match.variant.isEmpty() ? nullptr : findVariant(match.variant);
    if (match.variant.isEmpty())
        return options(match.settings, words);
    if (!variant)
        return QStringLiteral("-");
    const QList<VariantOption> all = variant->options();
    const VariantValues values = checkedValues(all, match.values);
    const auto text = [words](const char* context, const char* source) {
        return words == Words::Shown ? QCoreApplication::translate(context, source)
                                     : QString::fromLatin1(source);
    };
    QStringList parts;
    for (const VariantOption& option : all) {
        const qint16 value = values.value(QString::fromLatin1(option.key), option.defaultValue);
        const QLatin1String key(option.key);
        if (key == QLatin1String("legsToWin") || key == QLatin1String("setsToWin") ||
            option.kind == VariantOption::Kind::Player || key == QLatin1String("players"))
            continue;
        if (option.kind == VariantOption::Kind::Choice) {
            const int index = value - option.minimum;
            if (index >= 0 && index < option.choices.size())
                parts << text(option.context, option.choices.at(index));
        } else if (value != 0 || !option.noneText) {
            parts << text(option.context, option.name) + u' ' + QString::number(value);
        }
    }
    // Legs and sets said as X01's are.
    MatchSettings sets;
    sets.legsToWin = values.value(QStringLiteral("legsToWin"), 1);
    sets.setsToWin = values.value(QStringLiteral("setsToWin"), 1);
    const QString best = options(sets, words).section(QStringLiteral(", "), 1);
    if (!best.isEmpty())
        parts << best;
    return parts.join(QStringLiteral(", "));
}

QString MatchText::game(const MatchSummary& match, Words words)
{
    const GameVariant* variant =
        match.variant.isEmpty() ? &x01Variant() : findVariant(match.variant);
    if (!variant)
        return match.variant;
    return words == Words::Shown ? variant->displayName() : QString::fromLatin1(variant->name);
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
    if (!listed.match.variant.isEmpty()) {
        for (int place = 1; place <= listed.match.names.size(); ++place) {
            const double mpr = listed.marksPerRound(place);
            if (mpr >= 0)
                each << listed.match.names.at(place - 1) + u' ' +
                            say(words, QT_TRANSLATE_NOOP("MatchText", "%1 MPR"))
                                .arg(words == Words::Shown ? Language::decimal(mpr)
                                                           : QString::number(mpr, 'f', 2));
        }
        return each.isEmpty() ? QStringLiteral("-") : each.join(QStringLiteral(", "));
    }
    for (int place = 1; place <= listed.match.names.size(); ++place) {
        const double average = listed.average(place);
        if (average >= 0)
            each << listed.match.names.at(place - 1) + u' ' +
                        (words == Words::Shown ? Language::decimal(average)
                                               : QString::number(average, 'f', 2));
    }
    return each.isEmpty() ? QStringLiteral("-") : each.join(QStringLiteral(", "));
}
