// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "TournamentSettings.h"

#include <QCoreApplication>
#include <QSet>

int tournamentGroupCount(const TournamentSettings& settings)
{
    if (settings.format != TournamentFormat::GroupsThenKnockout || settings.groupSize <= 0)
        return 0;
    const int players = int(settings.players.size());
    return (players + settings.groupSize - 1) / settings.groupSize;
}

QString tournamentProblem(const TournamentSettings& settings)
{
    if (settings.name.trimmed().isEmpty())
        return QCoreApplication::translate("Tournament", "Give the tournament a name.");
    const int players = int(settings.players.size());
    if (players < TournamentSettings::MinPlayers || players > TournamentSettings::MaxPlayers)
        return QCoreApplication::translate("Tournament",
                                           "A tournament has 2 to 64 players, not %1.")
            .arg(players);
    QSet<QString> seen;
    for (const QString& player : settings.players) {
        const QString name = player.trimmed();
        if (name.isEmpty())
            return QCoreApplication::translate("Tournament", "Every player needs a name.");
        if (seen.contains(name.toCaseFolded()))
            return QCoreApplication::translate("Tournament", "%1 is given twice.").arg(name);
        seen.insert(name.toCaseFolded());
    }
    if (settings.format != TournamentFormat::GroupsThenKnockout)
        return {};
    if (settings.groupSize < TournamentSettings::MinGroupSize ||
        settings.groupSize > TournamentSettings::MaxGroupSize)
        return QCoreApplication::translate("Tournament", "A group has 3 to 8 players.");
    if (settings.throughPerGroup < 1 || settings.throughPerGroup > 2)
        return QCoreApplication::translate("Tournament",
                                           "One or two players of each group go through.");
    const int groups = tournamentGroupCount(settings);
    // Dealt in turn, the smallest group has this many.
    if (players / groups < TournamentSettings::MinGroupSize)
        return QCoreApplication::translate(
                   "Tournament",
                   "%1 players in groups of up to %2 leave a group with fewer than 3.")
            .arg(players)
            .arg(settings.groupSize);
    if (groups * settings.throughPerGroup < 2)
        return QCoreApplication::translate(
            "Tournament", "One group with one player through leaves no knockout to play.");
    return {};
}

QString tournamentFormatName(const TournamentSettings& settings)
{
    switch (settings.format) {
    case TournamentFormat::RoundRobin:
        return settings.homeAndAway
                   ? QCoreApplication::translate("Tournament", "Round robin, home and away")
                   : QCoreApplication::translate("Tournament", "Round robin");
    case TournamentFormat::Knockout:
        return settings.draw == KnockoutDraw::Random
                   ? QCoreApplication::translate("Tournament", "Knockout, random draw")
                   : QCoreApplication::translate("Tournament", "Knockout, seeded");
    case TournamentFormat::GroupsThenKnockout:
        return QCoreApplication::translate("Tournament", "Groups, then knockout");
    }
    return {};
}
