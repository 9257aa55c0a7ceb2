// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryQueries.h"

#include "HistoryDatabase.h"
#include "HistoryReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

namespace {

// The saved times: UTC with milliseconds, so they sort as text.
QString savedTime(const QDateTime& time)
{
    // A match begun at 20:15:30 two hours ahead of UTC is saved with its time as 18:15:30.000Z.
    // The fixed width and the single zone are what let SQL compare and order these texts.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// The first moment of a day in the player's time zone, as saved times
// compare with it.
QString startOf(QDate day)
{
    // startOfDay() gives the first moment the day really has, which is later than midnight where a
    // clock change skips midnight.
    return savedTime(day.startOfDay());
}

QDateTime readTime(const QVariant& value)
{
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    // A text the first format does not take gets a second try as plain ISO. One that neither
    // takes, or a null, comes back as an invalid time rather than an error.
    if (!time.isValid())
        time = QDateTime::fromString(value.toString(), Qt::ISODate);
    return time.toUTC();
}

// A null, or text that is no number, reads as 0. The column's values have to fit 16 bits.
qint16 small(const QVariant& value)
{
    return static_cast<qint16>(value.toInt());
}

// A rule as its enum's index; one this program does not know reads as straight.
template <class Rule> Rule rule(const QVariant& value)
{
    // The range is checked before the cast: 0, 1 and 2 become the enum's values, while 3 or -1
    // gives Straight. A null reads as index 0.
    const int index = value.toInt();
    return index >= 0 && index <= 2 ? static_cast<Rule>(index) : Rule::Straight;
}

// The rows of one player's figures in a date range; the columns come first.
QString playerRows(const char* columns)
{
    // The joins are inner, so a match without a figures row for this player is left out of counts
    // and sums alike. Callers bind three values in this order: the name, the first moment counted,
    // and the first moment no longer counted.
    return QStringLiteral("SELECT %1 FROM match_players p"
                          " JOIN matches m ON m.id = p.match_id"
                          " JOIN match_figures f ON f.match_id = p.match_id AND f.place = p.place"
                          " WHERE p.name = ? AND m.started_at >= ? AND m.started_at < ?")
        .arg(QLatin1String(columns));
}

} // namespace

HistoryQueries::HistoryQueries(HistoryDatabase& database) : database_(database) {}

bool HistoryQueries::fail(const QString& reason)
{
    // Both values go into one arg() call, so a "%1" or "%2" inside the database's reason stays as
    // it is.
    error_ = QCoreApplication::translate("HistoryQueries",
                                         "The match history could not be read from %1:\n\n%2")
                 .arg(database_.location().describe(), reason);
    return false;
}

// For failures met through HistoryDatabase's own calls, where fail() is for those a QSqlQuery
// reports itself. The false lets deleteMatch() return it directly.
bool HistoryQueries::failed()
{
    error_ = database_.problem();
    return false;
}

std::optional<QList<ListedMatch>> HistoryQueries::matches()
{
    // Three plain reads of whole tables, joined here by id: each player's
    // figures come with the match, and no dart is read or counted.
    QSqlQuery query(database_.connection());
    // Rows are read once, front to back, so the driver need not keep them. This must be set before
    // exec(), and it holds for the two later reads with the same query.
    query.setForwardOnly(true);
    // The id settles the order of matches begun at the same millisecond, so they do not change
    // places between reads.
    if (!query.exec(QStringLiteral(
            "SELECT id, started_at, ended_at, state, start_score, start_rule, finish_rule,"
            " legs_to_win, sets_to_win, players, first_thrower, winner, host FROM matches"
            " ORDER BY started_at DESC, id"))) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    QList<ListedMatch> list;
    // Holds positions in the list, not pointers, as appending may move the entries.
    QHash<QString, qsizetype> byId;
    while (query.next()) {
        MatchSummary match;
        match.id = query.value(0).toString();
        match.startedAt = readTime(query.value(1));
        // A null end leaves endedAt as MatchSummary sets it up.
        if (!query.value(2).isNull())
            match.endedAt = readTime(query.value(2));
        match.state = query.value(3).toString();
        match.settings.startScore = small(query.value(4));
        match.settings.startRule = rule<StartRule>(query.value(5));
        match.settings.finishRule = rule<FinishRule>(query.value(6));
        match.settings.legsToWin = small(query.value(7));
        match.settings.setsToWin = small(query.value(8));
        match.settings.players = small(query.value(9));
        match.settings.firstThrower = small(query.value(10));
        // Places count from 1, so a null winner, read as 0, is no player's place.
        match.winner = small(query.value(11));
        match.host = query.value(12).toString();
        // Taken before the append, so the size is the new entry's index: 0 for the first match.
        byId.insert(match.id, list.size());
        list.append({match, {}, {}});
    }
    if (!query.exec(QStringLiteral("SELECT match_id, place, name FROM match_players"))) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    while (query.next()) {
        // The reads are separate statements, so a row can belong to a match the first one did not
        // list; it is passed over. Places 1 to 8 become indexes 0 to 7, and others are passed over
        // too.
        const auto found = byId.constFind(query.value(0).toString());
        const int i = query.value(1).toInt() - 1;
        if (found == byId.cend() || i < 0 || i >= 8)
            continue;
        QStringList& names = list[*found].match.names;
        // The rows come in no set order. If place 3 comes first, the list grows to three names,
        // two of them empty until their own rows arrive.
        if (names.size() <= i)
            names.resize(i + 1);
        names[i] = query.value(2).toString();
    }
    if (!query.exec(QStringLiteral("SELECT match_id, place, darts, points FROM match_figures"))) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    while (query.next()) {
        const auto found = byId.constFind(query.value(0).toString());
        const int i = query.value(1).toInt() - 1;
        if (found == byId.cend() || i < 0 || i >= 8)
            continue;
        ListedMatch& listed = list[*found];
        // Needs the names read above: with two players, the row for place 1 already makes both
        // lists two long, and place 2 waits for its own row. A match without figures keeps both
        // lists empty.
        const qsizetype places = qMax(listed.match.names.size(), qsizetype(i + 1));
        listed.darts.resize(places);
        listed.points.resize(places);
        listed.darts[i] = query.value(2).toInt();
        listed.points[i] = query.value(3).toInt();
    }
    // Cleared only on success, so error() does not repeat an earlier failure.
    error_.clear();
    return list;
}

std::optional<GameRecord> HistoryQueries::game(const QString& matchId)
{
    const std::optional<StoredMatch> stored = HistoryReader::loadMatch(database_, matchId);
    if (!stored) {
        // No match and no problem means the read worked but found nothing, as when the match was
        // deleted meanwhile; otherwise the database says what went wrong.
        if (database_.problem().isEmpty())
            fail(QCoreApplication::translate("HistoryQueries", "The match is no longer there."));
        else
            failed();
        return std::nullopt;
    }
    error_.clear();
    return stored->record;
}

bool HistoryQueries::deleteMatch(const QString& matchId)
{
    // The children first, so no engine's foreign keys have to cascade; one
    // transaction, so a failure leaves the match whole.
    if (!database_.begin())
        return failed();
    // The order matters: matches goes last, as the other tables refer to it. It is also the one
    // table keyed by id instead of match_id.
    for (const char* table : {"darts", "redo", "match_figures", "match_players", "matches"}) {
        QSqlQuery query(database_.connection());
        // SQL cannot bind a table or column name, so these come from the fixed list above; the
        // match's id is bound.
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                          .arg(QLatin1String(table),
                               QLatin1String(qstrcmp(table, "matches") == 0 ? "id" : "match_id")));
        query.addBindValue(matchId);
        if (!database_.exec(query)) {
            // Brings back the rows already deleted from earlier tables. An id that no table holds
            // is not a failure: nothing is deleted and the result is true.
            database_.rollback();
            return failed();
        }
    }
    if (!database_.commit()) {
        database_.rollback();
        return failed();
    }
    error_.clear();
    return true;
}

std::optional<QStringList> HistoryQueries::knownNames()
{
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    // The order is the database's own collation, so capitals and accents may sort differently on
    // SQLite and PostgreSQL.
    if (!query.exec(QStringLiteral("SELECT DISTINCT name FROM match_players ORDER BY name"))) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    error_.clear();
    return names;
}

std::optional<QDate> HistoryQueries::firstDay()
{
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    // MIN works on the text because saved times sort by age.
    if (!query.exec(QStringLiteral("SELECT MIN(started_at) FROM matches"))) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    error_.clear();
    // MIN over an empty table gives one row holding null. That is an answer, an invalid date, and
    // differs from the nullopt of a failed read.
    if (!query.next() || query.value(0).isNull())
        return QDate();
    // The day is taken after the change to local time: 23:30 UTC is already the next day two hours
    // further east.
    return readTime(query.value(0)).toLocalTime().date();
}

std::optional<PlayerTotals> HistoryQueries::totals(const QString& name, QDate from, QDate to)
{
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    // Only a match in the state 'won' counts as won or lost, so matches can exceed the two
    // together: ten played may be six won, three lost and one without a winner. The reads below go
    // by position, so a column added here shifts those after it.
    query.prepare(playerRows(
        "COUNT(*),"
        " SUM(CASE WHEN m.state = 'won' AND m.winner = p.place THEN 1 ELSE 0 END),"
        " SUM(CASE WHEN m.state = 'won' AND m.winner <> p.place THEN 1 ELSE 0 END),"
        " SUM(f.legs_won), SUM(f.legs_lost), SUM(f.darts), SUM(f.points),"
        " SUM(f.first9_darts), SUM(f.first9_points), SUM(f.checkout_darts), SUM(f.checkouts),"
        " MAX(f.highest_checkout), MIN(f.best_leg_darts), SUM(f.tons), SUM(f.tons140),"
        " SUM(f.max180)"));
    query.addBindValue(name);
    query.addBindValue(startOf(from));
    // The range ends before the day after the last, which counts the whole last day. With from and
    // to the same, it is that one day.
    query.addBindValue(startOf(to.addDays(1)));
    if (!query.exec() || !query.next()) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    // An empty range sums to nulls, which read as 0.
    PlayerTotals totals;
    totals.matches = query.value(0).toLongLong();
    totals.matchesWon = query.value(1).toLongLong();
    totals.matchesLost = query.value(2).toLongLong();
    totals.legsWon = query.value(3).toLongLong();
    totals.legsLost = query.value(4).toLongLong();
    totals.darts = query.value(5).toLongLong();
    totals.points = query.value(6).toLongLong();
    totals.first9Darts = query.value(7).toLongLong();
    totals.first9Points = query.value(8).toLongLong();
    totals.checkoutDarts = query.value(9).toLongLong();
    totals.checkouts = query.value(10).toLongLong();
    totals.highestCheckout = query.value(11).toInt();
    // MIN passes over nulls, so 0 here means no leg to show, not a leg of no darts.
    totals.bestLeg = query.value(12).toInt();
    totals.tons = query.value(13).toLongLong();
    totals.tons140 = query.value(14).toLongLong();
    totals.max180 = query.value(15).toLongLong();
    error_.clear();
    return totals;
}

std::optional<QList<EveningAverage>> HistoryQueries::evenings(const QString& name, QDate from,
                                                              QDate to)
{
    // The calendar day is the player's, which SQL cannot tell portably: the
    // rows come a match each and are summed a day here.
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    // The order by start keeps the matches of one day together, which the summing below relies on.
    query.prepare(playerRows("m.started_at, f.darts, f.points") +
                  QStringLiteral(" ORDER BY m.started_at"));
    query.addBindValue(name);
    query.addBindValue(startOf(from));
    query.addBindValue(startOf(to.addDays(1)));
    if (!query.exec()) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    QList<EveningAverage> days;
    while (query.next()) {
        const QDate day = readTime(query.value(0)).toLocalTime().date();
        // Only the last entry is compared. Matches at 20:00 and 23:30 share one entry, and one at
        // 00:15 begins the next. A day without matches gets no entry.
        if (days.isEmpty() || days.constLast().day != day)
            days.append({day, 0, 0});
        days.last().darts += query.value(1).toLongLong();
        days.last().points += query.value(2).toLongLong();
    }
    error_.clear();
    return days;
}
