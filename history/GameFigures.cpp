// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "GameFigures.h"

#include "Bobs27Figures.h"
#include "Bobs27Variant.h"
#include "Checkout121Figures.h"
#include "Checkout121Variant.h"
#include "ClockFigures.h"
#include "ClockVariant.h"
#include "CountUpFigures.h"
#include "CountUpVariant.h"
#include "HalveItFigures.h"
#include "HalveItVariant.h"
#include "KillerFigures.h"
#include "KillerVariant.h"
#include "ShanghaiFigures.h"
#include "ShanghaiVariant.h"

namespace {

using namespace GameFigureName;

struct Row
{
    const char* name;
    qint64 value;
};

void add(QList<GameFigure>& all, int place, std::initializer_list<Row> rows)
{
    for (const Row& row : rows)
        all.append({place, QString::fromLatin1(row.name), row.value});
}

QList<Dart> dartsOf(const GameRecord& game)
{
    QList<Dart> darts;
    darts.reserve(game.darts.size());
    for (const DartRecord& dart : game.darts)
        darts << dart.dart;
    return darts;
}

bool is(const GameRecord& game, const GameVariant& variant)
{
    return game.variant == QLatin1String(variant.id);
}

} // namespace

bool hasGameFigures(const QString& variant)
{
    for (const GameVariant* known :
         {&clockVariant(), &bobs27Variant(), &shanghaiVariant(), &halveItVariant(),
          &checkout121Variant(), &countUpVariant(), &killerVariant()}) {
        if (variant == QLatin1String(known->id))
            return true;
    }
    return false;
}

QList<GameFigure> gameFigures(const GameRecord& game)
{
    QList<GameFigure> all;
    const QList<Dart> darts = dartsOf(game);
    int place = 0;
    if (is(game, clockVariant())) {
        for (const ClockFigures& f : clockFigures(clockSettings(game.values), darts)) {
            add(all, ++place, {{Darts, f.darts}, {Reached, f.reached}});
            if (f.finished)
                add(all, place, {{FinishDarts, f.darts}});
        }
    } else if (is(game, bobs27Variant())) {
        for (const Bobs27Figures& f : bobs27Figures(bobs27Settings(game.values), darts))
            add(all, ++place,
                {{Darts, f.darts},
                 {Points, f.score},
                 {Reached, f.reached},
                 {Hits, f.totalHits()},
                 {Out, f.out ? 1 : 0}});
    } else if (is(game, shanghaiVariant())) {
        for (const ShanghaiFigures& f : shanghaiFigures(shanghaiSettings(game.values), darts))
            add(all, ++place,
                {{Darts, f.darts},
                 {Points, f.points},
                 {Hits, f.hits},
                 {ShanghaiWon, f.shanghai ? 1 : 0}});
    } else if (is(game, halveItVariant())) {
        for (const HalveItFigures& f : halveItFigures(halveItSettings(game.values), darts))
            add(all, ++place,
                {{Darts, f.darts},
                 {Points, f.score},
                 {RoundsHit, f.roundsHit},
                 {Halvings, f.halvings}});
    } else if (is(game, checkout121Variant())) {
        for (const Checkout121Figures& f :
             checkout121Figures(checkout121Settings(game.values), darts))
            add(all, ++place,
                {{Darts, f.darts},
                 {Played, f.played},
                 {Finished, f.finished},
                 {Highest, f.highest},
                 {DartsInFinishes, f.dartsInFinishes}});
    } else if (is(game, countUpVariant())) {
        for (const CountUpFigures& f : countUpFigures(countUpSettings(game.values), darts))
            add(all, ++place, {{Darts, f.darts}, {Points, f.points}});
    } else if (is(game, killerVariant())) {
        for (const KillerFigures& f : killerFigures(killerSettings(game.values), darts)) {
            add(all, ++place,
                {{Darts, f.darts},
                 {LivesTaken, f.livesTaken},
                 {LivesLost, f.livesLost},
                 {OwnLives, f.ownLives}});
            if (f.dartsToKiller)
                add(all, place, {{DartsToKiller, *f.dartsToKiller}});
        }
    }
    return all;
}
