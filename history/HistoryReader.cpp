// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryReader.h"

#include "HistoryDatabase.h"
#include "MatchOptions.h"
#include "StoredVariant.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString MatchColumns = QStringLiteral(
    "m.id, m.started_at, m.ended_at, m.state, m.start_score, m.start_rule, m.finish_rule,"
    " m.legs_to_win, m.sets_to_win, m.players, m.first_thrower, m.winner, m.host,"
    " (SELECT COUNT(*) FROM darts d WHERE d.match_id = m.id), COALESCE(m.run_id, m.id),"
    " m.variant, m.variant_values");

// NULL gives an invalid time, as does text that is not an ISO date. A time with an offset keeps
// its instant: 12:00+02:00 becomes 10:00 UTC.
QDateTime readTime(const QVariant& value)
{
    if (value.isNull())
        return {};
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return time.toUTC();
}

// Keeps a stored number outside 0 to 2 from becoming an enum value that does not exist: 7 or -1 is
// read as Straight.
template <class Rule> Rule readRule(const QVariant& value)
{
    const int index = value.toInt();
    return index >= 0 && index <= 2 ? static_cast<Rule>(index) : Rule::Straight;
}

// A stored number as the settings hold it; one too large for them is -1,
// which no option allows.
qint16 setting(const QVariant& value)
{
    const int number = value.toInt();
    return number == qint16(number) ? qint16(number) : qint16(-1);
}

MatchSummary readSummary(const QSqlQuery& query)
{
    MatchSummary match;
    match.id = query.value(0).toString();
    match.startedAt = readTime(query.value(1));
    match.endedAt = readTime(query.value(2));
    match.state = query.value(3).toString();
    match.settings.startScore = setting(query.value(4));
    match.settings.startRule = readRule<StartRule>(query.value(5));
    match.settings.finishRule = readRule<FinishRule>(query.value(6));
    match.settings.legsToWin = setting(query.value(7));
    match.settings.setsToWin = setting(query.value(8));
    match.settings.players = setting(query.value(9));
    match.settings.firstThrower = setting(query.value(10));
    // A number no option allows (a row damaged or edited by hand) is read
    // as that option's default, as the saved options are, so that a match
    // taken up from it can be played; a first thrower with no place in the
    // match is the rules' to settle when it starts.
    for (const MatchOption& option : matchOptions()) {
        if (option.kind == MatchOption::Kind::Number && !option.allows(option.read(match.settings)))
            option.write(match.settings, option.defaultValue());
    }
    match.winner = static_cast<qint16>(query.value(11).toInt());
    match.host = query.value(12).toString();
    match.darts = query.value(13).toInt();
    match.run = query.value(14).toString();
    match.variant = StoredVariant::idFromStore(query.value(15).toString());
    // X01 keeps its options in the columns; what else the text holds is no
    // part of it.
    if (!match.variant.isEmpty())
        match.values = StoredVariant::valuesFromStore(query.value(16).toString());
    return match;
}

// Each match's names by its id, in the order of throw.
bool readNames(HistoryDatabase& db, const QString& id, QHash<QString, QStringList>& names)
{
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    // An empty id asks for the names of every match in one query, which spares listMatches() a
    // query for each match.
    if (id.isEmpty()) {
        query.prepare(
            QStringLiteral("SELECT match_id, name FROM match_players ORDER BY match_id, place"));
    } else {
        query.prepare(QStringLiteral(
            "SELECT match_id, name FROM match_players WHERE match_id = ? ORDER BY place"));
        query.addBindValue(id);
    }
    if (!db.exec(query))
        return false;
    while (query.next())
        names[query.value(0).toString()] << query.value(1).toString();
    return true;
}

// Any state other than won or abandoned counts as still in progress, an unknown one included.
GameRecord::End endOf(const QString& state)
{
    if (state == MatchState::Won)
        return GameRecord::End::Won;
    if (state == MatchState::Abandoned)
        return GameRecord::End::Abandoned;
    return GameRecord::End::InProgress;
}

} // namespace

namespace HistoryReader {

std::optional<QList<MatchSummary>> listMatches(HistoryDatabase& db, const QString& host)
{
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    const QString where = host.isEmpty() ? QString() : QStringLiteral(" WHERE m.host = ?");
    query.prepare(QStringLiteral("SELECT ") + MatchColumns + QStringLiteral(" FROM matches m") +
                  where + QStringLiteral(" ORDER BY m.started_at DESC, m.id"));
    // The placeholder is in the statement only when a host was given, so the value is bound under
    // the same condition.
    if (!host.isEmpty())
        query.addBindValue(host);
    if (!db.exec(query))
        return std::nullopt;
    QList<MatchSummary> matches;
    while (query.next())
        matches << readSummary(query);
    QHash<QString, QStringList> names;
    if (!readNames(db, QString(), names))
        return std::nullopt;
    // A match without stored players gets an empty list.
    for (MatchSummary& match : matches)
        match.names = names.value(match.id);
    return matches;
}

std::optional<StoredMatch> loadMatch(HistoryDatabase& db, const QString& id)
{
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + MatchColumns +
                  QStringLiteral(" FROM matches m WHERE m.id = ?"));
    query.addBindValue(id);
    if (!db.exec(query))
        return std::nullopt;
    if (!query.next())
        return std::nullopt;
    StoredMatch match;
    match.summary = readSummary(query);
    QHash<QString, QStringList> names;
    if (!readNames(db, id, names))
        return std::nullopt;
    match.summary.names = names.value(id);
    match.record.names = match.summary.names;
    match.record.settings = match.summary.settings;
    match.record.variant = match.summary.variant;
    match.record.values = match.summary.values;
    match.record.end = endOf(match.summary.state);

    QSqlQuery darts(db.connection());
    darts.setForwardOnly(true);
    darts.prepare(QStringLiteral(
        "SELECT code, player, set_no, leg_no, dart_in_turn, points, score_before, turn_score,"
        " bust, leg_won, win, visit, at_double FROM darts WHERE match_id = ? ORDER BY seq"));
    darts.addBindValue(id);
    if (!db.exec(darts))
        return std::nullopt;
    while (darts.next()) {
        DartRecord dart;
        dart.dart = Dart::fromCode(darts.value(0).toString()).value_or(Dart::missed());
        dart.player = static_cast<qint16>(darts.value(1).toInt());
        dart.set = static_cast<qint16>(darts.value(2).toInt());
        dart.leg = static_cast<qint16>(darts.value(3).toInt());
        dart.dartInTurn = static_cast<qint16>(darts.value(4).toInt());
        dart.points = static_cast<qint16>(darts.value(5).toInt());
        dart.scoreBefore = static_cast<qint16>(darts.value(6).toInt());
        dart.turnScore = static_cast<qint16>(darts.value(7).toInt());
        dart.bust = darts.value(8).toInt() != 0;
        dart.legWon = darts.value(9).toInt() != 0;
        dart.win = darts.value(10).toInt() != 0;
        dart.visit = darts.value(11).toInt() != 0;
        dart.atDouble = darts.value(12).toInt() != 0;
        match.record.darts << dart;
    }

    QSqlQuery redo(db.connection());
    redo.setForwardOnly(true);
    redo.prepare(QStringLiteral("SELECT code FROM redo WHERE match_id = ? ORDER BY pos DESC"));
    redo.addBindValue(id);
    if (!db.exec(redo))
        return std::nullopt;
    while (redo.next()) {
        const QString code = redo.value(0).toString();
        RedoStep step;
        if (code == NewGameRedoCode)
            step.newGame = true;
        else if (const std::optional<Visit> visit = visitFromRedoCode(code))
            step.visit = visit;
        else
            step.dart = Dart::fromCode(code).value_or(Dart::missed());
        match.redo << step;
    }
    return match;
}

std::optional<QList<StoredMatch>> loadRun(HistoryDatabase& db, const QString& id)
{
    const std::optional<StoredMatch> given = loadMatch(db, id);
    if (!given)
        return std::nullopt;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT id FROM matches WHERE run_id = ? OR id = ? ORDER BY started_at, id"));
    query.addBindValue(given->summary.run);
    query.addBindValue(given->summary.run);
    if (!db.exec(query))
        return std::nullopt;
    QStringList ids;
    while (query.next())
        ids << query.value(0).toString();
    QList<StoredMatch> run;
    for (const QString& game : std::as_const(ids)) {
        std::optional<StoredMatch> match = game == id ? given : loadMatch(db, game);
        if (!match)
            return std::nullopt;
        run << *match;
    }
    return run;
}

std::optional<QString> resumableMatch(HistoryDatabase& db, const QString& host,
                                      const std::function<bool(const QString&)>& playedElsewhere)
{
    // One match at a time: those passed over are the few other programs
    // running on this computer.
    for (int skipped = 0;; ++skipped) {
        QSqlQuery query(db.connection());
        query.setForwardOnly(true);
        query.prepare(
            QStringLiteral("SELECT m.id, m.state,"
                           " (SELECT COUNT(*) FROM darts d WHERE d.match_id = m.id)"
                           " + (SELECT COUNT(*) FROM redo r WHERE r.match_id = m.id),"
                           " m.run_id, m.resume_declined"
                           " FROM matches m WHERE m.host = ? ORDER BY m.started_at DESC, m.id"
                           " LIMIT 1 OFFSET ?"));
        query.addBindValue(host);
        query.addBindValue(skipped);
        if (!db.exec(query))
            return std::nullopt;
        if (!query.next())
            return QString();
        const QString id = query.value(0).toString();
        if (playedElsewhere && playedElsewhere(id))
            continue;
        const QString state = query.value(1).toString();
        const bool inPlay = state == MatchState::Playing && query.value(2).toInt() > 0;
        // Left by a New Game whose game had no dart yet: the run went on in
        // that game, and Undo still reaches this one. Only a match that knows
        // its run says so; one saved before runs were kept is left as it was.
        const bool leftByNewGame = state == MatchState::Abandoned && !query.value(3).isNull();
        if (query.value(4).toInt() != 0 || !(inPlay || leftByNewGame))
            return QString();
        return id;
    }
}

} // namespace HistoryReader
