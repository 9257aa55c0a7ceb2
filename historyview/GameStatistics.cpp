// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "GameStatistics.h"

#include "GameFigures.h"

#include <QCoreApplication>
#include <QHash>

namespace GameStatistics {

namespace {

using namespace GameFigureName;
using Value = std::optional<double>;

Value played(const GameTotals& t)
{
    return double(t.matches);
}
Value won(const GameTotals& t)
{
    return double(t.matchesWon);
}
Value none()
{
    return std::nullopt;
}
// The figure's sum over the games that have it, its mean, highest and lowest.
template <const char* Name> Value sum(const GameTotals& t)
{
    return double(t.figure(Name).sum);
}
template <const char* Name> Value mean(const GameTotals& t)
{
    const GameTotals::Figure f = t.figure(Name);
    return f.matches == 0 ? none() : Value(f.mean());
}
template <const char* Name> Value highest(const GameTotals& t)
{
    const GameTotals::Figure f = t.figure(Name);
    return f.matches == 0 ? none() : Value(double(f.highest));
}
template <const char* Name> Value lowest(const GameTotals& t)
{
    const GameTotals::Figure f = t.figure(Name);
    return f.matches == 0 ? none() : Value(double(f.lowest));
}
// One sum over another, times a factor: a rate or an average.
template <const char* Over, const char* Under, int Times> Value ratio(const GameTotals& t)
{
    const qint64 under = t.figure(Under).sum;
    return under == 0 ? none() : Value(double(t.figure(Over).sum) * Times / under);
}

Value highestFinished(const GameTotals& t)
{
    // A target finished is 121 or more; 0 means none was.
    const Value best = highest<Highest>(t);
    return best && *best > 0 ? best : none();
}
Value livesPerGame(const GameTotals& t)
{
    return t.matches == 0 ? none() : Value(double(t.figure(LivesTaken).sum) / t.matches);
}

const Row PlayedRow{QT_TRANSLATE_NOOP("PlayerFiguresModel", "Games played"), played};
const Row WonRow{QT_TRANSLATE_NOOP("PlayerFiguresModel", "Games won"), won};
const Row BestPointsRow{QT_TRANSLATE_NOOP("PlayerFiguresModel", "Best points"), highest<Points>};
const Row AveragePointsRow{QT_TRANSLATE_NOOP("PlayerFiguresModel", "Average points"), mean<Points>,
                           true};

const QHash<QString, QList<Row>>& table()
{
    static const QHash<QString, QList<Row>> rows = {
        {QStringLiteral("clock"),
         {PlayedRow,
          WonRow,
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Games finished"),
           [](const GameTotals& t) { return Value(double(t.figure(FinishDarts).matches)); }},
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Darts in all"), mean<FinishDarts>, true},
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Best (darts)"), lowest<FinishDarts>},
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Darts per target"), ratio<Darts, Reached, 1>,
           true}}},
        {QStringLiteral("bobs27"),
         {PlayedRow,
          WonRow,
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Best score"), highest<Points>},
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Average score"), mean<Points>, true},
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Doubles hit"), sum<Hits>},
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Doubles hit %"), ratio<Hits, Darts, 100>,
           true}}},
        {QStringLiteral("shanghai"), {PlayedRow, WonRow, BestPointsRow, AveragePointsRow}},
        {QStringLiteral("halveit"), {PlayedRow, WonRow, BestPointsRow, AveragePointsRow}},
        {QStringLiteral("checkout121"),
         {PlayedRow,
          WonRow,
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Highest target finished"), highestFinished},
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Finish rate %"), ratio<Finished, Played, 100>,
           true},
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Darts per finish"),
           ratio<DartsInFinishes, Finished, 1>, true}}},
        {QStringLiteral("countup"),
         {PlayedRow,
          WonRow,
          BestPointsRow,
          AveragePointsRow,
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Three-dart average"), ratio<Points, Darts, 3>,
           true}}},
        {QStringLiteral("killer"),
         {PlayedRow,
          WonRow,
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Lives taken"), sum<LivesTaken>},
          {QT_TRANSLATE_NOOP("PlayerFiguresModel", "Lives lost"), sum<LivesLost>}}},
    };
    return rows;
}

const QHash<QString, Measure>& measures()
{
    static const Measure points{QT_TRANSLATE_NOOP("EveningChart", "Average points per evening"),
                                QT_TRANSLATE_NOOP("EveningChart", "Average points"), mean<Points>};
    static const QHash<QString, Measure> all = {
        {QStringLiteral("clock"),
         {QT_TRANSLATE_NOOP("EveningChart", "Darts in all per evening"),
          QT_TRANSLATE_NOOP("EveningChart", "Darts in all"), mean<FinishDarts>}},
        {QStringLiteral("bobs27"),
         {QT_TRANSLATE_NOOP("EveningChart", "Average score per evening"),
          QT_TRANSLATE_NOOP("EveningChart", "Average score"), mean<Points>}},
        {QStringLiteral("shanghai"), points},
        {QStringLiteral("halveit"), points},
        {QStringLiteral("checkout121"),
         {QT_TRANSLATE_NOOP("EveningChart", "Highest target finished per evening"),
          QT_TRANSLATE_NOOP("EveningChart", "Highest target finished"), highestFinished}},
        {QStringLiteral("countup"), points},
        {QStringLiteral("killer"),
         {QT_TRANSLATE_NOOP("EveningChart", "Lives taken a game per evening"),
          QT_TRANSLATE_NOOP("EveningChart", "Lives taken a game"), livesPerGame}},
    };
    return all;
}

} // namespace

const QList<Row>& rows(const QString& variant)
{
    static const QList<Row> empty;
    const auto found = table().constFind(variant);
    return found == table().cend() ? empty : *found;
}

const Measure* measure(const QString& variant)
{
    const auto found = measures().constFind(variant);
    return found == measures().cend() ? nullptr : &*found;
}

int mostRows()
{
    qsizetype most = 0;
    for (const QList<Row>& game : table())
        most = qMax(most, game.size());
    return int(most);
}

QStringList games()
{
    return table().keys();
}

} // namespace GameStatistics
