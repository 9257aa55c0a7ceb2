// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Makes a history of many saved matches for the history windows' bench:
// a club's two years of evenings, a few matches an evening between players
// of a pool of names, each a leg of 501 double out played dart by dart
// through the rules, about 60 darts a match, with each player's figures as
// the history works them out. The file (or the server's empty database) is
// made by the history's own opening, then filled in one transaction with
// prepared statements, a match's darts in one.
//
//   tolvar_history_generate FILE [MATCHES]         (default 10000)
//   tolvar_history_generate -s SERVER [MATCHES]    (a PostgreSQL database)

#include "HistoryDatabase.h"
#include "HistoryFigures.h"
#include "Match.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <cstdio>

namespace {

// A club player's dart at what is left, an average of about 45: the
// twenty while far off, then a single to leave a double, then the double,
// often missed.
Dart aim(qint16 left, QRandomGenerator& random)
{
    // One roll from 0 to 99 settles the dart, and the branches below rely on their order: each
    // takes for granted that those above did not apply.
    const int roll = int(random.bounded(100));
    // The result of Dart::hit() is dereferenced unchecked, so a caller may pass only a segment the
    // board has for that kind.
    const auto hit = [](DartButton kind, int segment) {
        return *Dart::hit(kind, static_cast<qint16>(segment));
    };
    // Far off, 5 rolls in 100 give the triple, 35 the single twenty and 60 a single of any number,
    // about 16 points a dart. The second random number is drawn only in the last case.
    if (left > 60)
        return roll < 5    ? hit(DartButton::Triple, 20)
               : roll < 40 ? hit(DartButton::Single, 20)
                           : hit(DartButton::Single, 1 + int(random.bounded(20)));
    // From 41 to 60 the single leaves 40: at 57 it is the 17. An odd rest below that takes the
    // single 1, which makes it even and so open to a double.
    if (left > 40 || left % 2 != 0)
        return hit(DartButton::Single, qBound(1, left > 40 ? left - 40 : 1, 20));
    if (left == 50 || roll < 35)
        return left == 50 ? hit(DartButton::Double, 25) : hit(DartButton::Double, left / 2);
    // The next 35 rolls hit the single of the same number: 32 leaves 16, again a double, while 34
    // leaves 17 and needs a single 1 first. The last 30 miss the board's scoring part.
    return roll < 70 ? hit(DartButton::Single, left / 2) : Dart::missed();
}

// Plays one match to its end and returns it with a record for each dart. The order of the names is
// the order of the places; settings not set here keep their defaults.
GameRecord playMatch(const QStringList& names, QRandomGenerator& random)
{
    GameRecord game;
    game.settings.startScore = 501;
    game.settings.finishRule = FinishRule::Double;
    game.settings.players = static_cast<qint16>(names.size());
    game.names = names;
    Match match = Match::start(game.settings, names);
    // The 400 darts are a bound on a match in which the doubles keep failing; one stopped there is
    // recorded as in progress, and main() saves it as unfinished.
    while (!match.over && game.darts.size() < 400) {
        // Points of the running turn are not yet taken off remaining: with 100 remaining and 60
        // scored this turn, the aim is at 40.
        const Dart dart =
            aim(static_cast<qint16>(match.thrower().remaining - match.TurnScore), random);
        const DartOutcome outcome = throwDart(game.settings, match, dart);
        DartRecord record;
        record.dart = dart;
        record.points = outcome.points;
        record.player = outcome.thrower;
        record.dartInTurn = outcome.dartInTurn;
        record.scoreBefore = outcome.scoreBefore;
        record.turnScore = outcome.turnScore;
        record.bust = outcome.bust;
        record.legWon = outcome.legWon;
        record.win = outcome.matchWon;
        // Set and leg are read before match moves on to outcome.after, so a dart that wins a leg
        // is filed under the leg it ended.
        record.set = match.set;
        record.leg = match.leg;
        game.darts.append(record);
        match = outcome.after;
    }
    game.end = match.over ? GameRecord::End::Won : GameRecord::End::InProgress;
    return game;
}

// Binds by position, so values must follow the order of the question marks in the prepared
// statement. Each call overwrites the values of the one before, and an empty QVariant is stored as
// NULL.
bool run(QSqlQuery& query, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    return query.exec();
}

// One statement for a match's darts, a row each: a round trip a match
// rather than a dart, which a server's history needs to be made in minutes.
QSqlQuery& dartsStatement(QHash<qsizetype, QSqlQuery>& made, const QSqlDatabase& connection,
                          qsizetype rows)
{
    auto found = made.find(rows);
    if (found != made.end())
        return *found;
    QStringList values;
    for (qsizetype i = 0; i < rows; ++i)
        values << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery query(connection);
    query.prepare(
        QStringLiteral(
            "INSERT INTO darts (match_id, seq, code, player, set_no, leg_no, dart_in_turn,"
            " points, score_before, turn_score, bust, leg_won, win) VALUES ") +
        values.join(u','));
    return *made.insert(rows, query);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tolvar_history_generate FILE|-s SERVER [MATCHES]\n");
        return 2;
    }
    HistoryLocation where;
    if (args.at(1) == QLatin1String("-s") && args.size() > 2) {
        where.server = args.at(2);
        args.removeAt(1);
    } else {
        where.file = args.at(1);
        QFile::remove(where.file);
    }
    const int count = args.size() > 2 ? args.at(2).toInt() : 10000;
    QElapsedTimer clock;
    clock.start();

    HistoryDatabase db(QStringLiteral("generate"));
    if (!db.open(where)) {
        std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
        return 1;
    }
    const QStringList pool{"Anna", "Ben",  "Carl", "Dora",  "Emil", "Fien", "Gus",   "Hanna",
                           "Ivo",  "Jet",  "Kees", "Lotte", "Marc", "Nora", "Olaf",  "Pia",
                           "Quin", "Roos", "Sam",  "Tess",  "Udo",  "Vera", "Wim",   "Xena",
                           "Yves", "Zoe",  "Bram", "Cor",   "Daan", "Eva",  "Floor", "Geert"};
    QRandomGenerator random(20261220);
    QSqlDatabase connection = db.connection();
    QSqlQuery match(connection), player(connection), figures(connection);
    QHash<qsizetype, QSqlQuery> darts;
    match.prepare(QStringLiteral(
        "INSERT INTO matches (id, started_at, ended_at, state, start_score, start_rule,"
        " finish_rule, legs_to_win, sets_to_win, players, first_thrower, winner, host)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    player.prepare(
        QStringLiteral("INSERT INTO match_players (match_id, place, name) VALUES (?, ?, ?)"));
    figures.prepare(QStringLiteral(
        "INSERT INTO match_figures (match_id, place, darts, points, first9_darts, first9_points,"
        " legs_won, legs_lost, checkout_darts, checkouts, highest_checkout, best_leg_darts,"
        " tons, tons140, max180) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));

    if (!db.begin()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
        return 1;
    }
    // Five matches an evening from 19:30, three evenings a week, back from today.
    const QDateTime last = QDateTime::currentDateTimeUtc();
    qint64 dartsMade = 0;
    for (int m = 0; m < count; ++m) {
        const int evening = m / 5;
        const QDateTime started =
            last.addDays(-(evening / 3) * 7 - (evening % 3) * 2).addSecs(-(m % 5) * 1500);
        const int first = int(random.bounded(pool.size()));
        const int second = (first + 1 + int(random.bounded(pool.size() - 1))) % pool.size();
        const GameRecord game = playMatch({pool.at(first), pool.at(second)}, random);
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const bool won = game.end == GameRecord::End::Won;
        const qint16 winner = won ? game.darts.constLast().player : 0;
        bool ok =
            run(match, {id, started.toString(Qt::ISODateWithMs),
                        started.addSecs(1200).toString(Qt::ISODateWithMs),
                        won ? QStringLiteral("won") : QStringLiteral("unfinished"),
                        game.settings.startScore, int(game.settings.startRule),
                        int(game.settings.finishRule), game.settings.legsToWin,
                        game.settings.setsToWin, game.settings.players, game.settings.firstThrower,
                        won ? QVariant(winner) : QVariant(), QStringLiteral("club")});
        for (int place = 1; ok && place <= game.names.size(); ++place)
            ok = run(player, {id, place, game.names.at(place - 1)});
        if (ok && !game.darts.isEmpty()) {
            QVariantList values;
            int seq = 0;
            for (const DartRecord& d : game.darts) {
                values << id << ++seq << d.dart.code() << d.player << d.set << d.leg << d.dartInTurn
                       << d.points << d.scoreBefore << d.turnScore << int(d.bust) << int(d.legWon)
                       << int(d.win);
            }
            ok = run(dartsStatement(darts, connection, game.darts.size()), values);
        }
        dartsMade += game.darts.size();
        for (const MatchFigures& f : matchFigures(game)) {
            if (!ok)
                break;
            ok = run(figures,
                     {id, f.place, f.darts, f.points, f.first9Darts, f.first9Points, f.legsWon,
                      f.legsLost, f.checkoutDarts, f.checkouts, f.highestCheckout,
                      f.bestLegDarts ? QVariant(*f.bestLegDarts) : QVariant(), f.tons, f.tons140,
                      f.max180});
        }
        if (!ok) {
            std::fprintf(stderr, "match %d could not be written\n", m);
            db.rollback();
            return 1;
        }
    }
    if (!db.commit()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
        return 1;
    }
    std::printf("%d matches, %lld darts in %.1f s: %s\n", count, static_cast<long long>(dartsMade),
                clock.elapsed() / 1000.0, qPrintable(where.describe()));
    return 0;
}
