// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "TournamentStore.h"

#include "HistoryDatabase.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Player indices as text, "3,7": a handful at most.
QString joined(const QList<int>& players)
{
    QStringList parts;
    for (int player : players)
        parts.append(QString::number(player));
    // Never null, which the column refuses.
    return parts.isEmpty() ? QStringLiteral("") : parts.join(u',');
}

QList<int> split(const QString& text)
{
    QList<int> players;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts))
        players.append(part.toInt());
    return players;
}

void bindFixture(QSqlQuery& query, const Fixture& fixture)
{
    query.bindValue(QStringLiteral(":stage"), int(fixture.stage));
    query.bindValue(QStringLiteral(":group_no"), fixture.group);
    query.bindValue(QStringLiteral(":round_no"), fixture.round);
    query.bindValue(QStringLiteral(":slot"), fixture.slot);
    query.bindValue(QStringLiteral(":home"), fixture.home);
    query.bindValue(QStringLiteral(":away"), fixture.away);
    query.bindValue(QStringLiteral(":state"), int(fixture.state));
    query.bindValue(QStringLiteral(":home_legs"), fixture.homeLegs);
    query.bindValue(QStringLiteral(":away_legs"), fixture.awayLegs);
    query.bindValue(QStringLiteral(":board"), fixture.board);
}

} // namespace

QString TournamentStore::create(const Tournament& tournament)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const TournamentSettings& settings = tournament.settings;
    if (!db_.begin())
        return {};
    QSqlQuery query(db_.connection());
    query.prepare(QStringLiteral(
        "INSERT INTO tournaments (id, name, created_at, players, format, home_and_away, draw,"
        " draw_seed, group_size, through_per_group, withdrawn) VALUES (:id, :name, :created_at,"
        " :players, :format, :home_and_away, :draw, :draw_seed, :group_size, :through, "
        ":withdrawn)"));
    query.bindValue(QStringLiteral(":id"), id);
    query.bindValue(QStringLiteral(":name"), settings.name);
    query.bindValue(QStringLiteral(":created_at"), now());
    // A player's name is a line of the organiser's list, so never holds one.
    query.bindValue(QStringLiteral(":players"), settings.players.join(u'\n'));
    query.bindValue(QStringLiteral(":format"), int(settings.format));
    query.bindValue(QStringLiteral(":home_and_away"), settings.homeAndAway ? 1 : 0);
    query.bindValue(QStringLiteral(":draw"), int(settings.draw));
    query.bindValue(QStringLiteral(":draw_seed"), qint64(settings.drawSeed));
    query.bindValue(QStringLiteral(":group_size"), settings.groupSize);
    query.bindValue(QStringLiteral(":through"), settings.throughPerGroup);
    query.bindValue(QStringLiteral(":withdrawn"), joined(tournament.withdrawn));
    bool done = db_.exec(query);
    QSqlQuery fixtures(db_.connection());
    fixtures.prepare(QStringLiteral(
        "INSERT INTO fixtures (tournament_id, id, stage, group_no, round_no, slot, home, away,"
        " state, home_legs, away_legs, board) VALUES (:tournament, :id, :stage, :group_no,"
        " :round_no, :slot, :home, :away, :state, :home_legs, :away_legs, :board)"));
    for (const Fixture& fixture : tournament.fixtures) {
        if (!done)
            break;
        fixtures.bindValue(QStringLiteral(":tournament"), id);
        fixtures.bindValue(QStringLiteral(":id"), fixture.id);
        bindFixture(fixtures, fixture);
        done = db_.exec(fixtures);
    }
    if (done && db_.commit())
        return id;
    db_.rollback();
    return {};
}

std::optional<Tournament> TournamentStore::read(const QString& id)
{
    QSqlQuery query(db_.connection());
    query.prepare(
        QStringLiteral("SELECT name, players, format, home_and_away, draw, draw_seed, group_size,"
                       " through_per_group, withdrawn FROM tournaments WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!db_.exec(query) || !query.next())
        return std::nullopt;
    Tournament tournament;
    TournamentSettings& settings = tournament.settings;
    settings.name = query.value(0).toString();
    settings.players = query.value(1).toString().split(u'\n');
    settings.format = TournamentFormat(query.value(2).toInt());
    settings.homeAndAway = query.value(3).toInt() != 0;
    settings.draw = KnockoutDraw(query.value(4).toInt());
    settings.drawSeed = quint32(query.value(5).toLongLong());
    settings.groupSize = query.value(6).toInt();
    settings.throughPerGroup = query.value(7).toInt();
    tournament.withdrawn = split(query.value(8).toString());
    QSqlQuery fixtures(db_.connection());
    fixtures.prepare(QStringLiteral(
        "SELECT id, stage, group_no, round_no, slot, home, away, state, home_legs, away_legs,"
        " board FROM fixtures WHERE tournament_id = :id ORDER BY id"));
    fixtures.bindValue(QStringLiteral(":id"), id);
    if (!db_.exec(fixtures))
        return std::nullopt;
    while (fixtures.next()) {
        Fixture fixture;
        fixture.id = fixtures.value(0).toInt();
        fixture.stage = FixtureStage(fixtures.value(1).toInt());
        fixture.group = fixtures.value(2).toInt();
        fixture.round = fixtures.value(3).toInt();
        fixture.slot = fixtures.value(4).toInt();
        fixture.home = fixtures.value(5).toInt();
        fixture.away = fixtures.value(6).toInt();
        fixture.state = FixtureState(fixtures.value(7).toInt());
        fixture.homeLegs = fixtures.value(8).toInt();
        fixture.awayLegs = fixtures.value(9).toInt();
        fixture.board = fixtures.value(10).toString();
        tournament.fixtures.append(fixture);
    }
    return tournament;
}

std::optional<Tournament> TournamentStore::load(const QString& id)
{
    // One snapshot, so a result entered meanwhile is seen whole or not at all.
    if (!db_.exec(db_.isServer() ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ")
                                 : QStringLiteral("BEGIN")))
        return std::nullopt;
    std::optional<Tournament> tournament = read(id);
    if (!tournament || !db_.commit()) {
        db_.rollback();
        return std::nullopt;
    }
    return tournament;
}

int TournamentStore::claimNext(const QString& id, const QString& board)
{
    if (!db_.begin())
        return -1;
    // On a server the row found is locked until the commit, and rows other
    // boards hold locked are skipped rather than waited for, so two boards
    // asking at once take two fixtures. SQLite's transaction already holds
    // the whole file.
    QSqlQuery next(db_.connection());
    next.prepare(QStringLiteral("SELECT id FROM fixtures WHERE tournament_id = :id AND state = "
                                ":to_play AND home >= 0 AND away >= 0 ORDER BY id LIMIT 1") +
                 (db_.isServer() ? QStringLiteral(" FOR UPDATE SKIP LOCKED") : QString()));
    next.bindValue(QStringLiteral(":id"), id);
    next.bindValue(QStringLiteral(":to_play"), int(FixtureState::ToPlay));
    if (!db_.exec(next)) {
        db_.rollback();
        return -1;
    }
    const int fixture = next.next() ? next.value(0).toInt() : 0;
    next.finish();
    if (fixture != 0) {
        QSqlQuery claim(db_.connection());
        claim.prepare(
            QStringLiteral("UPDATE fixtures SET state = :in_play, board = :board,"
                           " claimed_at = :at WHERE tournament_id = :id AND id = :fixture"));
        claim.bindValue(QStringLiteral(":in_play"), int(FixtureState::InPlay));
        claim.bindValue(QStringLiteral(":board"), board);
        claim.bindValue(QStringLiteral(":at"), now());
        claim.bindValue(QStringLiteral(":id"), id);
        claim.bindValue(QStringLiteral(":fixture"), fixture);
        if (!db_.exec(claim)) {
            db_.rollback();
            return -1;
        }
    }
    if (!db_.commit()) {
        db_.rollback();
        return -1;
    }
    return fixture;
}

bool TournamentStore::giveBack(const QString& id, int fixture, const QString& board)
{
    QSqlQuery query(db_.connection());
    query.prepare(QStringLiteral("UPDATE fixtures SET state = :to_play, board = '',"
                                 " claimed_at = NULL WHERE tournament_id = :id AND id = :fixture"
                                 " AND state = :in_play") +
                  (board.isEmpty() ? QString() : QStringLiteral(" AND board = :board")));
    query.bindValue(QStringLiteral(":to_play"), int(FixtureState::ToPlay));
    query.bindValue(QStringLiteral(":id"), id);
    query.bindValue(QStringLiteral(":fixture"), fixture);
    query.bindValue(QStringLiteral(":in_play"), int(FixtureState::InPlay));
    if (!board.isEmpty())
        query.bindValue(QStringLiteral(":board"), board);
    // A single statement is its own transaction.
    return db_.exec(query) && query.numRowsAffected() == 1;
}

bool TournamentStore::lockTournament(const QString& id)
{
    if (!db_.isServer())
        return true; // the transaction holds the file
    QSqlQuery lock(db_.connection());
    lock.prepare(QStringLiteral("SELECT id FROM tournaments WHERE id = :id FOR UPDATE"));
    lock.bindValue(QStringLiteral(":id"), id);
    return db_.exec(lock) && lock.next();
}

bool TournamentStore::writeChanges(const QString& id, const Tournament& before,
                                   const Tournament& after)
{
    QSqlQuery update(db_.connection());
    update.prepare(QStringLiteral(
        "UPDATE fixtures SET stage = :stage, group_no = :group_no, round_no = :round_no,"
        " slot = :slot, home = :home, away = :away, state = :state, home_legs = :home_legs,"
        " away_legs = :away_legs, board = :board WHERE tournament_id = :tournament AND id = :id"));
    for (qsizetype i = 0; i < after.fixtures.size(); ++i) {
        if (i < before.fixtures.size() && before.fixtures[i] == after.fixtures[i])
            continue;
        bindFixture(update, after.fixtures[i]);
        update.bindValue(QStringLiteral(":tournament"), id);
        update.bindValue(QStringLiteral(":id"), after.fixtures[i].id);
        if (!db_.exec(update))
            return false;
    }
    if (before.withdrawn == after.withdrawn)
        return true;
    QSqlQuery withdrawn(db_.connection());
    withdrawn.prepare(
        QStringLiteral("UPDATE tournaments SET withdrawn = :withdrawn WHERE id = :id"));
    withdrawn.bindValue(QStringLiteral(":withdrawn"), joined(after.withdrawn));
    withdrawn.bindValue(QStringLiteral(":id"), id);
    return db_.exec(withdrawn);
}

bool TournamentStore::change(const QString& id, const std::function<bool(Tournament&)>& apply)
{
    if (!db_.begin())
        return false;
    bool done = lockTournament(id);
    std::optional<Tournament> before = done ? read(id) : std::nullopt;
    done = before.has_value();
    Tournament after = before.value_or(Tournament());
    done = done && apply(after) && writeChanges(id, *before, after);
    if (done && db_.commit())
        return true;
    db_.rollback();
    return false;
}

bool TournamentStore::saveResult(const QString& id, int fixture, int homeLegs, int awayLegs)
{
    return change(id, [&](Tournament& tournament) {
        return recordResult(tournament, fixture, homeLegs, awayLegs);
    });
}

bool TournamentStore::withdraw(const QString& id, int player)
{
    return change(id, [&](Tournament& tournament) {
        if (player < 0 || player >= tournament.settings.players.size())
            return false;
        withdrawPlayer(tournament, player);
        return true;
    });
}
