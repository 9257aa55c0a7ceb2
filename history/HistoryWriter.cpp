// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryWriter.h"

#include "GameFigures.h"
#include "HistoryDatabase.h"
#include "HistoryFigures.h"
#include "HistoryReader.h"
#include "MatchLocks.h"
#include "Scoresheet.h"
#include "StoredVariant.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

// Turns the journal into rows by comparing it with stored_, the memory of what the database last
// took. record() picks the games that differ, and write() inserts, updates or deletes each of them
// inside one transaction, through helpers that send their statements by run(). This works on a
// copy of stored_, which replaces it only after the commit, so after a failure the next call finds
// the same differences again. adopt() and reset() change the memory without touching the database;
// markUnfinished() runs its own transaction and leaves the memory alone.
QString stateOf(GameRecord::End end)
{
    switch (end) {
    case GameRecord::End::Won:
        return MatchState::Won;
    case GameRecord::End::Abandoned:
        return MatchState::Abandoned;
    case GameRecord::End::InProgress:
        break;
    }
    // Reached for a match in play. Unfinished never comes from here, since the journal has no such
    // end; markUnfinished() writes it directly.
    return MatchState::Playing;
}

// Nulls that still carry a type, bound where ended_at, winner or best_leg_darts has no value.
const QVariant NullText{QMetaType::fromType<QString>()};
const QVariant NullNumber{QMetaType::fromType<int>()};

} // namespace

HistoryWriter::HistoryWriter(HistoryDatabase& db, const QString& host, MatchLocks* locks)
    : db_(db), host_(host), locks_(locks),
      runId_(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    db_.setSaving(true);
}

QString HistoryWriter::problem() const
{
    return db_.problem();
}

QStringList HistoryWriter::matchIds() const
{
    QStringList ids;
    for (const Stored& stored : stored_) {
        if (!stored.id.isEmpty())
            ids << stored.id;
    }
    return ids;
}

QString HistoryWriter::matchId(qsizetype game) const
{
    // An index outside the list and a game not yet stored both give an empty id.
    return game >= 0 && game < stored_.size() ? stored_.at(game).id : QString();
}

// UTC with milliseconds, and never the same twice in a row, so the matches
// of this computer sort in the order they began.
QString HistoryWriter::now()
{
    QDateTime time = QDateTime::currentDateTimeUtc();
    const QDateTime last = QDateTime::fromString(lastTime_, Qt::ISODateWithMs);
    // If the last time was 20:00:00.500 and the clock still says .500, or was set back, the result
    // is 20:00:00.501. On the first call lastTime_ is empty, so last is invalid and the clock is
    // taken as it is.
    if (last.isValid() && time <= last)
        time = last.addMSecs(1);
    lastTime_ = time.toString(Qt::ISODateWithMs);
    return lastTime_;
}

void HistoryWriter::reset()
{
    if (locks_)
        locks_->releaseAll();
    stored_.clear();
    runId_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    upToDate_ = true;
    unsure_ = false;
    compareAll_ = false;
}

void HistoryWriter::adopt(const QList<StoredMatch>& run)
{
    stored_.clear();
    for (const StoredMatch& match : run) {
        Stored stored;
        stored.id = match.summary.id;
        stored.startedAt = match.summary.startedAt.toString(Qt::ISODateWithMs);
        stored.record = match.record;
        stored.redo = match.redo;
        stored_ << stored;
        // The games to come go on the same run, and begin after these.
        runId_ = match.summary.run;
        if (stored.startedAt > lastTime_)
            lastTime_ = stored.startedAt;
    }
}

bool HistoryWriter::record(const DartJournal& journal, const QList<RedoStep>& redo)
{
    // A server that fails in the middle of a change may only have dropped
    // the connection (restarted, or its database made again): connected
    // anew, the change is tried once more at once rather than with the
    // next dart.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool wasOpen = db_.isOpen();
        if (!connect())
            break;
        if (writeChanges(journal, redo)) {
            upToDate_ = true;
            return true;
        }
        if (!db_.isServer() || !wasOpen)
            break;
    }
    upToDate_ = false;
    return false;
}

bool HistoryWriter::connect()
{
    // A server lost since the last change, or a file removed, emptied or
    // replaced behind the program's back, is opened again; whatever it
    // holds now is read back before anything is written to it.
    if (!db_.isOpen() || db_.fileGone()) {
        if (!db_.reopen())
            return false;
        unsure_ = true;
    }
    if (unsure_ && !reread()) {
        if (db_.isServer())
            db_.close();
        return false;
    }
    unsure_ = false;
    return true;
}

bool HistoryWriter::reread()
{
    for (Stored& stored : stored_) {
        if (stored.id.isEmpty())
            continue;
        QSqlQuery query(db_.connection());
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM matches WHERE id = ?"));
        query.addBindValue(stored.id);
        if (!db_.exec(query) || !query.next())
            return false;
        if (query.value(0).toInt() == 0) {
            // Gone with the database it was in: written whole again, as
            // though it had never been.
            stored.held = false;
            stored.record = GameRecord();
            stored.redo.clear();
            continue;
        }
        const std::optional<StoredMatch> held = HistoryReader::loadMatch(db_, stored.id);
        if (!held)
            return false;
        stored.held = true;
        stored.record = held->record;
        stored.redo = held->redo;
    }
    return true;
}

QList<qsizetype> HistoryWriter::changes(const DartJournal& journal, const QList<RedoStep>& redo,
                                        QList<qsizetype>& equal) const
{
    // Games are added and taken back only at the end, and a game changes
    // only while it is the newest. A game whose darts are still the very
    // list stored, not empty, was never taken back since, as that empties
    // it and a list shared with the writer is copied before it changes:
    // none before it can have changed, so the search goes back from the
    // newest game to the first such one, as a rule the one before the
    // newest.
    QList<qsizetype> changed;
    for (qsizetype i = std::max(journal.size(), stored_.size()) - 1; i >= 0; --i) {
        const bool exists = i < stored_.size() && !stored_.at(i).id.isEmpty();
        if (i >= journal.size()) {
            if (exists)
                changed.prepend(i);
            continue;
        }
        const GameRecord& game = journal.at(i);
        const QList<RedoStep> none;
        const QList<RedoStep>& toRedo = i == journal.size() - 1 ? redo : none;
        const bool wanted = !game.darts.isEmpty() || !toRedo.isEmpty();
        if (!wanted && !exists)
            continue;
        const Stored* stored = exists ? &stored_.at(i) : nullptr;
        if (!wanted || !stored || !stored->held || stored->record != game ||
            stored->redo != toRedo) {
            changed.prepend(i);
            continue;
        }
        if (!compareAll_ && !game.darts.isEmpty() && stored->record.darts.isSharedWith(game.darts))
            break;
        equal << i;
    }
    return changed;
}

bool HistoryWriter::writeChanges(const DartJournal& journal, const QList<RedoStep>& redo)
{
    QList<qsizetype> equal;
    const QList<qsizetype> changed = changes(journal, redo, equal);
    // What each changed game is stored as once the transaction commits;
    // until then what the writer knows is stored stays as it was.
    QList<Stored> next;
    bool written = changed.isEmpty() || db_.begin();
    for (qsizetype i : changed) {
        if (!written)
            break;
        next << (i < stored_.size() ? stored_.at(i) : Stored());
        const bool inJournal = i < journal.size();
        const bool last = i == journal.size() - 1;
        written = write(next.last(), inJournal ? &journal.at(i) : nullptr,
                        last ? redo : QList<RedoStep>());
    }
    if (written && !changed.isEmpty())
        written = db_.commit();
    if (!written) {
        db_.rollback();
        // A server that failed is connected again before the next change.
        if (db_.isServer())
            db_.close();
        return false;
    }
    stored_.resize(std::max(stored_.size(), journal.size()));
    for (qsizetype k = 0; k < changed.size(); ++k)
        stored_[changed.at(k)] = next.at(k);
    // Equal but read back, or kept from before a write that failed: the
    // journal's own lists from now on, so that the next search stops there,
    // every game before being stored as it is.
    for (qsizetype i : equal)
        stored_[i].record = journal.at(i);
    stored_.resize(journal.size());
    compareAll_ = false;
    return true;
}

bool HistoryWriter::write(Stored& stored, const GameRecord* game, const QList<RedoStep>& redo)
{
    const bool wanted = game && (!game->darts.isEmpty() || !redo.isEmpty());
    if (!wanted) {
        if (!stored.id.isEmpty() && stored.held && !deleteMatch(stored.id))
            return false;
        stored = Stored();
        if (game)
            stored.record = *game;
        return true;
    }
    if (stored.id.isEmpty() || !stored.held) {
        Stored fresh;
        // One the history lost keeps its id and its start.
        fresh.id =
            stored.id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : stored.id;
        fresh.startedAt = stored.id.isEmpty() ? now() : stored.startedAt;
        // Held before another Tolvar here can see it in the history.
        if (locks_)
            locks_->hold(fresh.id);
        if (!insertMatch(fresh, *game) || !writeNames(fresh.id, game->names) ||
            !writeDarts(fresh.id, game->darts, 0) || !writeRedo(fresh.id, redo))
            return false;
        if (game->end != GameRecord::End::InProgress && !writeFigures(fresh.id, *game))
            return false;
        fresh.record = *game;
        fresh.redo = redo;
        stored = fresh;
        return true;
    }

    const GameRecord& before = stored.record;
    if ((before.end != game->end || !(before.settings == game->settings) ||
         before.variant != game->variant || before.values != game->values) &&
        !updateMatch(stored.id, *game))
        return false;
    if (before.names != game->names && !writeNames(stored.id, game->names))
        return false;
    if (before.darts != game->darts) {
        qsizetype same = 0;
        while (same < before.darts.size() && same < game->darts.size() &&
               before.darts.at(same) == game->darts.at(same))
            ++same;
        if (same < before.darts.size() &&
            !run(QStringLiteral("DELETE FROM darts WHERE match_id = ? AND seq > ?"),
                 {stored.id, int(same)}))
            return false;
        if (!writeDarts(stored.id, game->darts, same))
            return false;
    }
    if (stored.redo != redo && !writeRedo(stored.id, redo))
        return false;
    // Figures exist only for a match that is over: a dart added to one in
    // play has none to replace.
    const bool over = game->end != GameRecord::End::InProgress;
    if (before.end != game->end || (over && before.darts != game->darts)) {
        if (!deleteFigures(stored.id))
            return false;
        if (over && !writeFigures(stored.id, *game))
            return false;
    }
    stored.record = *game;
    stored.redo = redo;
    return true;
}

bool HistoryWriter::insertMatch(const Stored& stored, const GameRecord& game)
{
    const bool over = game.end != GameRecord::End::InProgress;
    const qint16 winner = gameWinner(game);
    const MatchSettings& s = game.settings;
    return run(QStringLiteral("INSERT INTO matches (id, started_at, ended_at, state, start_score,"
                              " start_rule, finish_rule, legs_to_win, sets_to_win, players,"
                              " first_thrower, winner, host, run_id, variant, variant_values)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {stored.id, stored.startedAt, over ? QVariant(now()) : NullText, stateOf(game.end),
                int(s.startScore), int(s.startRule), int(s.finishRule), int(s.legsToWin),
                int(s.setsToWin), int(s.players), int(s.firstThrower),
                winner > 0 ? QVariant(int(winner)) : NullNumber, host_,
                stored.run.isEmpty() ? runId_ : stored.run, StoredVariant::idToStore(game.variant),
                StoredVariant::valuesToStore(game.values)});
}

bool HistoryWriter::updateMatch(const QString& id, const GameRecord& game)
{
    const bool over = game.end != GameRecord::End::InProgress;
    const qint16 winner = gameWinner(game);
    const MatchSettings& s = game.settings;
    return run(
        QStringLiteral("UPDATE matches SET ended_at = ?, state = ?, start_score = ?,"
                       " start_rule = ?, finish_rule = ?, legs_to_win = ?,"
                       " sets_to_win = ?, players = ?, first_thrower = ?, winner = ?,"
                       " variant = ?, variant_values = ? WHERE id = ?"),
        {over ? QVariant(now()) : NullText, stateOf(game.end), int(s.startScore), int(s.startRule),
         int(s.finishRule), int(s.legsToWin), int(s.setsToWin), int(s.players), int(s.firstThrower),
         winner > 0 ? QVariant(int(winner)) : NullNumber, StoredVariant::idToStore(game.variant),
         StoredVariant::valuesToStore(game.values), id});
}

bool HistoryWriter::writeNames(const QString& id, const QStringList& names)
{
    if (!run(QStringLiteral("DELETE FROM match_players WHERE match_id = ?"), {id}))
        return false;
    // Places count from 1, which leaves 0 free to mean no winner in MatchSummary.
    for (qsizetype place = 0; place < names.size(); ++place) {
        if (!run(QStringLiteral("INSERT INTO match_players (match_id, place, name)"
                                " VALUES (?, ?, ?)"),
                 {id, int(place + 1), names.at(place)}))
            return false;
    }
    return true;
}

bool HistoryWriter::writeDarts(const QString& id, const QList<DartRecord>& darts, qsizetype from)
{
    for (qsizetype i = from; i < darts.size(); ++i) {
        const DartRecord& d = darts.at(i);
        if (!run(QStringLiteral("INSERT INTO darts (match_id, seq, code, player, set_no, leg_no,"
                                " dart_in_turn, points, score_before, turn_score, bust, leg_won,"
                                " win, visit, at_double)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, int(i + 1), d.dart.code(), int(d.player), int(d.set), int(d.leg),
                  int(d.dartInTurn), int(d.points), int(d.scoreBefore), int(d.turnScore),
                  int(d.bust), int(d.legWon), int(d.win), int(d.visit), int(d.atDouble)}))
            return false;
    }
    return true;
}

bool HistoryWriter::writeRedo(const QString& id, const QList<RedoStep>& redo)
{
    if (!run(QStringLiteral("DELETE FROM redo WHERE match_id = ?"), {id}))
        return false;
    // Position 1 is the step the next Redo puts back, the list's last.
    for (qsizetype pos = 1; pos <= redo.size(); ++pos) {
        const RedoStep& step = redo.at(redo.size() - pos);
        if (!run(QStringLiteral("INSERT INTO redo (match_id, pos, code) VALUES (?, ?, ?)"),
                 {id, int(pos),
                  step.newGame ? NewGameRedoCode
                  : step.visit ? visitRedoCode(*step.visit)
                               : step.dart.code()}))
            return false;
    }
    return true;
}

bool HistoryWriter::writeFigures(const QString& id, const GameRecord& game)
{
    // Each game's own figures in its own table; one this program has none
    // for keeps its darts only.
    for (const CricketMatchFigures& c : cricketFigures(game)) {
        const CricketFigures& f = c.figures;
        if (!run(QStringLiteral("INSERT INTO cricket_figures (match_id, place, darts, marks,"
                                " points, turns5, turns6, turns7, turns8, turns9, darts_to_close,"
                                " legs_won, legs_lost)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, c.place, f.darts, f.marks, f.points, f.turnsOf(5), f.turnsOf(6), f.turnsOf(7),
                  f.turnsOf(8), f.turnsOf(9),
                  f.dartsToClose ? QVariant(*f.dartsToClose) : NullNumber, c.legsWon, c.legsLost}))
            return false;
    }
    for (const GameFigure& f : gameFigures(game)) {
        if (!run(QStringLiteral("INSERT INTO game_figures (match_id, place, figure, value)"
                                " VALUES (?, ?, ?, ?)"),
                 {id, f.place, f.figure, f.value}))
            return false;
    }
    for (const MatchFigures& f : matchFigures(game)) {
        if (!run(QStringLiteral("INSERT INTO match_figures (match_id, place, darts, points,"
                                " first9_darts, first9_points, legs_won, legs_lost,"
                                " checkout_darts, checkouts, highest_checkout, best_leg_darts,"
                                " tons, tons140, max180)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, f.place, f.darts, f.points, f.first9Darts, f.first9Points, f.legsWon,
                  f.legsLost, f.checkoutDarts, f.checkouts, f.highestCheckout,
                  f.bestLegDarts ? QVariant(*f.bestLegDarts) : NullNumber, f.tons, f.tons140,
                  f.max180}))
            return false;
    }
    return true;
}

bool HistoryWriter::deleteFigures(const QString& id)
{
    return run(QStringLiteral("DELETE FROM match_figures WHERE match_id = ?"), {id}) &&
           run(QStringLiteral("DELETE FROM cricket_figures WHERE match_id = ?"), {id}) &&
           run(QStringLiteral("DELETE FROM game_figures WHERE match_id = ?"), {id});
}

bool HistoryWriter::deleteMatch(const QString& id)
{
    // Each table by hand rather than by the cascade, which SQLite follows
    // only when asked on each connection.
    for (const QString& table : {QStringLiteral("match_figures"), QStringLiteral("cricket_figures"),
                                 QStringLiteral("game_figures"), QStringLiteral("redo"),
                                 QStringLiteral("darts"), QStringLiteral("match_players")}) {
        if (!run(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE match_id = ?"),
                 {id}))
            return false;
    }
    return run(QStringLiteral("DELETE FROM matches WHERE id = ?"), {id});
}

bool HistoryWriter::markUnfinished(const StoredMatch& match)
{
    if (!connect())
        return false;
    const QString& id = match.summary.id;
    bool written =
        db_.begin() &&
        run(QStringLiteral("UPDATE matches SET state = ? WHERE id = ? AND state = ?"),
            {MatchState::Unfinished, id, MatchState::Playing}) &&
        run(QStringLiteral("UPDATE matches SET resume_declined = 1 WHERE id = ?"), {id}) &&
        deleteFigures(id) && writeFigures(id, match.record) && db_.commit();
    if (!written)
        db_.rollback();
    return written;
}

bool HistoryWriter::copyIn(const StoredMatch& match)
{
    if (!connect())
        return false;
    const QString& id = match.summary.id;
    QSqlQuery query(db_.connection());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM matches WHERE id = ?"));
    query.addBindValue(id);
    if (!db_.exec(query) || !query.next())
        return false;
    const bool held = query.value(0).toInt() > 0;
    if (held) {
        const std::optional<StoredMatch> there = HistoryReader::loadMatch(db_, id);
        if (!there)
            return false;
        if (there->record == match.record && there->redo == match.redo)
            return true;
    }
    Stored stored;
    stored.id = id;
    stored.startedAt = match.summary.startedAt.toString(Qt::ISODateWithMs);
    stored.run = match.summary.run;
    const bool over = match.record.end != GameRecord::End::InProgress;
    const bool written = db_.begin() && (!held || deleteMatch(id)) &&
                         insertMatch(stored, match.record) && writeNames(id, match.record.names) &&
                         writeDarts(id, match.record.darts, 0) && writeRedo(id, match.redo) &&
                         (!over || writeFigures(id, match.record)) && db_.commit();
    if (!written) {
        db_.rollback();
        if (db_.isServer())
            db_.close();
    }
    return written;
}

bool HistoryWriter::remove(const QString& id)
{
    if (!connect())
        return false;
    const bool removed = db_.begin() && deleteMatch(id) && db_.commit();
    if (!removed)
        db_.rollback();
    return removed;
}

void HistoryWriter::takeIds(const HistoryWriter& other)
{
    // Both write the one run.
    runId_ = other.runId_;
    if (stored_.size() < other.stored_.size())
        stored_.resize(other.stored_.size());
    for (qsizetype i = 0; i < other.stored_.size(); ++i) {
        const Stored& theirs = other.stored_.at(i);
        if (!stored_.at(i).id.isEmpty() || theirs.id.isEmpty())
            continue;
        Stored& mine = stored_[i];
        mine.id = theirs.id;
        mine.startedAt = theirs.startedAt;
        mine.held = false;
        mine.record = GameRecord();
        mine.redo.clear();
        // Perhaps below a game stored as it is.
        compareAll_ = true;
    }
}

// Values are bound by position, so their order and number must match the question marks in the
// statement.
bool HistoryWriter::run(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(db_.connection());
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return db_.exec(query);
}
