// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "X01Variant.h"

#include "Calls.h"
#include "MatchOptions.h"
#include "NumberText.h"

namespace {

VariantOption::Kind kindOf(MatchOption::Kind kind)
{
    switch (kind) {
    case MatchOption::Kind::Choice:
        return VariantOption::Kind::Choice;
    case MatchOption::Kind::Player:
        return VariantOption::Kind::Player;
    case MatchOption::Kind::Number:
        break;
    }
    return VariantOption::Kind::Number;
}

QList<VariantOption> x01Options()
{
    QList<VariantOption> out;
    for (const MatchOption& option : matchOptions()) {
        out.append({"MatchOptions", option.key, option.name, option.label, kindOf(option.kind),
                    option.minimum, option.maximum, option.choices, option.defaultValue()});
    }
    return out;
}

} // namespace

const GameVariant& x01Variant()
{
    static const GameVariant variant{"x01", QT_TRANSLATE_NOOP("GameVariant", "X01"), x01Options,
                                     X01Game::start};
    return variant;
}

const GameVariant& X01Rules::variant()
{
    return x01Variant();
}

VariantValues x01Values(const MatchSettings& settings)
{
    VariantValues values;
    for (const MatchOption& option : matchOptions())
        values.insert(QLatin1String(option.key), option.read(settings));
    return values;
}

MatchSettings X01Rules::settingsFrom(const VariantValues& values)
{
    MatchSettings settings;
    for (const MatchOption& option : matchOptions()) {
        const auto found = values.constFind(QLatin1String(option.key));
        if (found != values.cend() && option.allows(*found))
            option.write(settings, *found);
    }
    // The first thrower is one of the players, as when the options are read.
    if (settings.firstThrower > settings.players)
        settings.firstThrower = MatchSettings().firstThrower;
    return settings;
}

Match X01Rules::start(const MatchSettings& settings, const QStringList& names)
{
    return Match::start(settings, names);
}

DartOutcome X01Rules::step(const MatchSettings& settings, const Match& match, const Dart& dart)
{
    return throwDart(settings, match, dart);
}

VariantStep X01Rules::facts(const DartOutcome& outcome)
{
    VariantStep step;
    step.dart = outcome.dart;
    step.thrower = outcome.thrower;
    step.dartInTurn = outcome.dartInTurn;
    step.turnOver = outcome.turnOver;
    step.legWon = outcome.legWon;
    step.setWon = outcome.setWon;
    step.matchWon = outcome.matchWon;
    step.legWinner = outcome.legWon ? outcome.thrower : qint16(0);
    step.points = outcome.points;
    step.scoreBefore = outcome.scoreBefore;
    step.turnScore = outcome.turnScore;
    step.bust = outcome.bust;
    return step;
}

VariantProgress X01Rules::progress(const MatchSettings& settings, const Match& match)
{
    VariantProgress out;
    for (const MatchPlayer& player : match.players) {
        out.names.append(player.name);
        out.legs.append(player.legs);
        out.sets.append(player.sets);
    }
    out.thrower = match.CurrentPlayer;
    out.dartsInTurn = match.DartCount();
    out.set = match.set;
    out.leg = match.leg;
    out.over = match.over;
    out.manyLegs = hasManyLegs(settings);
    out.withSets = settings.setsToWin > 1;
    return out;
}

QString X01Rules::scoreText(const MatchSettings&, const Match& match, qint16 player)
{
    const MatchPlayer& score = match.player(player);
    return score.turns == 0 ? QString::number(score.remaining) : NumberToText(score.remaining);
}

QString X01Rules::turnText(const MatchSettings&, const Match& match)
{
    return match.DartCount() == 0 ? QStringLiteral("0") : NumberToText(match.TurnScore);
}

QString X01Rules::turnCall(const MatchSettings& settings, const DartOutcome& outcome)
{
    return callFor(settings, CallerEvent{CallerEvent::Kind::Dart, outcome});
}

QString VariantProgress::nameOf(qint16 player) const
{
    return playerName(names, player);
}
