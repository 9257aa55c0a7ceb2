// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "GameFigures.h"
#include "HistoryDatabase.h"
#include "HistoryFigures.h"
#include "PrivatePostgres.h"
#include "Scoresheet.h"
#include "StoredVariant.h"

#include <QDateTime>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

// A database of saved matches in a temporary folder, or a database of its
// own on a private PostgreSQL server once one is set, made by the
// history's own opening: each match added whole from its record, when it
// began, with each player's figures as the history works them out. Header
// only: the tests that use it link the history's library.
class SavedMatches
{
public:
    SavedMatches() : db_(QStringLiteral("saved-matches-%1").arg(++count()))
    {
        if (server()) {
            const QString name = QStringLiteral("saved_%1").arg(count());
            {
                QSqlDatabase admin =
                    QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
                admin.setConnectOptions(server()->connection());
                if (!admin.open())
                    qFatal("SavedMatches: %s", qPrintable(admin.lastError().text()));
                QSqlQuery query(admin);
                if (!query.exec(QStringLiteral("CREATE DATABASE ") + name))
                    qFatal("SavedMatches: %s", qPrintable(query.lastError().text()));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("admin"));
            location_ = {QString(),
                         server()->connection().replace(QStringLiteral("dbname=postgres"),
                                                        QStringLiteral("dbname=") + name)};
        } else {
            location_ = {file(), QString()};
        }
        if (!db_.open(location()))
            qFatal("SavedMatches: %s", qPrintable(db_.problem()));
        // A test's file need not outlast a power cut: no waiting on the disk.
        if (!server())
            run(QStringLiteral("PRAGMA synchronous = OFF"));
    }

    // The server every SavedMatches made from now on keeps its matches on;
    // null for files.
    static PrivatePostgres*& server()
    {
        static PrivatePostgres* shared = nullptr;
        return shared;
    }

    QString file() const { return QDir(folder_.path()).filePath(QStringLiteral("tolvar.sqlite")); }
    HistoryLocation location() const { return location_; }
    QSqlDatabase database() const { return db_.connection(); }

    // Adds the game as a match begun at startedAt; a game in play is saved
    // as left unfinished. Gives the match's id.
    QString add(const GameRecord& game, const QDateTime& startedAt)
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString state = game.end == GameRecord::End::Won ? QStringLiteral("won")
                              : game.end == GameRecord::End::Abandoned
                                  ? QStringLiteral("abandoned")
                                  : QStringLiteral("unfinished");
        const qint16 winner = gameWinner(game);
        QSqlDatabase db = database();
        db.transaction();
        QSqlQuery q(db);
        prepare(q,
                "INSERT INTO matches (id, started_at, ended_at, state, start_score, start_rule,"
                " finish_rule, legs_to_win, sets_to_win, players, first_thrower, winner, host,"
                " variant, variant_values) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const MatchSettings& s = game.settings;
        bind(q,
             {id, startedAt.toUTC().toString(Qt::ISODateWithMs),
              startedAt.addSecs(1800).toUTC().toString(Qt::ISODateWithMs), state, s.startScore,
              static_cast<int>(s.startRule), static_cast<int>(s.finishRule), s.legsToWin,
              s.setsToWin, s.players, s.firstThrower, winner == 0 ? QVariant() : QVariant(winner),
              QSysInfo::machineHostName(), StoredVariant::idToStore(game.variant),
              StoredVariant::valuesToStore(game.values)});
        for (int place = 1; place <= game.names.size(); ++place) {
            prepare(q, "INSERT INTO match_players (match_id, place, name) VALUES (?, ?, ?)");
            bind(q, {id, place, game.names.at(place - 1)});
        }
        int seq = 0;
        for (const DartRecord& d : game.darts) {
            prepare(q, "INSERT INTO darts (match_id, seq, code, player, set_no, leg_no,"
                       " dart_in_turn, points, score_before, turn_score, bust, leg_won, win)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            bind(q, {id, ++seq, d.dart.code(), d.player, d.set, d.leg, d.dartInTurn, d.points,
                     d.scoreBefore, d.turnScore, int(d.bust), int(d.legWon), int(d.win)});
        }
        for (const MatchFigures& f : matchFigures(game)) {
            prepare(q, "INSERT INTO match_figures (match_id, place, darts, points, first9_darts,"
                       " first9_points, legs_won, legs_lost, checkout_darts, checkouts,"
                       " highest_checkout, best_leg_darts, tons, tons140, max180)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            bind(q, {id, f.place, f.darts, f.points, f.first9Darts, f.first9Points, f.legsWon,
                     f.legsLost, f.checkoutDarts, f.checkouts, f.highestCheckout,
                     f.bestLegDarts ? QVariant(*f.bestLegDarts) : QVariant(), f.tons, f.tons140,
                     f.max180});
        }
        for (const CricketMatchFigures& c : cricketFigures(game)) {
            const CricketFigures& f = c.figures;
            prepare(q, "INSERT INTO cricket_figures (match_id, place, darts, marks, points, turns5,"
                       " turns6, turns7, turns8, turns9, darts_to_close, legs_won, legs_lost)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            bind(q,
                 {id, c.place, f.darts, f.marks, f.points, f.turnsOf(5), f.turnsOf(6), f.turnsOf(7),
                  f.turnsOf(8), f.turnsOf(9),
                  f.dartsToClose ? QVariant(*f.dartsToClose) : QVariant(), c.legsWon, c.legsLost});
        }
        for (const GameFigure& f : gameFigures(game)) {
            prepare(q, "INSERT INTO game_figures (match_id, place, figure, value)"
                       " VALUES (?, ?, ?, ?)");
            bind(q, {id, f.place, f.figure, f.value});
        }
        db.commit();
        return id;
    }

    // How many rows a table has for the match.
    int rows(const char* table, const QString& id) const
    {
        QSqlQuery q(database());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                      .arg(QLatin1String(table),
                           QLatin1String(qstrcmp(table, "matches") == 0 ? "id" : "match_id")));
        q.addBindValue(id);
        if (!q.exec() || !q.next())
            qFatal("SavedMatches: %s", qPrintable(q.lastError().text()));
        return q.value(0).toInt();
    }

    void run(const QString& statement)
    {
        QSqlQuery q(database());
        if (!q.exec(statement))
            qFatal("SavedMatches: %s", qPrintable(q.lastError().text()));
    }

private:
    static int& count()
    {
        static int n = 0;
        return n;
    }
    static void prepare(QSqlQuery& q, const char* statement)
    {
        if (!q.prepare(QString::fromLatin1(statement)))
            qFatal("SavedMatches: %s", qPrintable(q.lastError().text()));
    }
    static void bind(QSqlQuery& q, const QVariantList& values)
    {
        for (const QVariant& value : values)
            q.addBindValue(value);
        if (!q.exec())
            qFatal("SavedMatches: %s", qPrintable(q.lastError().text()));
    }
    QTemporaryDir folder_;
    HistoryLocation location_;
    HistoryDatabase db_;
};
