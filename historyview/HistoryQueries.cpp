// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryQueries.h"

#include "CricketVariant.h"
#include "GameFigures.h"
#include "HistoryDatabase.h"
#include "HistoryReader.h"
#include "StoredVariant.h"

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
QString playerRows(const char* columns, const char* table = "match_figures")
{
    return QStringLiteral("SELECT %1 FROM match_players p"
                          " JOIN matches m ON m.id = p.match_id"
                          " JOIN %2 f ON f.match_id = p.match_id AND f.place = p.place"
                          " WHERE p.name = ? AND m.started_at >= ? AND m.started_at < ?")
        .arg(QLatin1String(columns), QLatin1String(table));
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

const HistoryLocation& HistoryQueries::location() const
{
    return database_.location();
}

void HistoryQueries::answerQuickly()
{
    // Only a setting of this session; a server that refuses it answers as before.
    if (database_.isServer()) {
        QSqlQuery query(database_.connection());
        query.exec(QStringLiteral("SET max_parallel_workers_per_gather = 0"));
    }
}

QString HistoryQueries::folded(const QString& text)
{
    // Compatibility decomposition splits a letter from its accents (and a
    // ligature into its letters); the marks are then left out.
    const QString parts = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(parts.size());
    for (const QChar c : parts) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing)
            bare.append(c);
    }
    return bare.toCaseFolded();
}

namespace {

// Above this many player rows of the names, a filter is taken as broad: the
// newest matches are read in order and each asked whether it is of them,
// which finds a page at once. Below it the names' own matches are read
// from the index and sorted, which costs what they are.
constexpr int kBroadRows = 2000;

QString placeholders(qsizetype count)
{
    QStringList marks;
    marks.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(u',');
}

QString direction(bool descending)
{
    return descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
}

// The sort keys of the listing, the newest first among equals.
QString orderBy(const MatchListing& listing)
{
    const QString dir = direction(listing.descending);
    const auto nameAt = [](const char* place) {
        return QStringLiteral("lower(COALESCE((SELECT p.name FROM match_players p"
                              " WHERE p.match_id = m.id AND p.place = %1), ''))")
            .arg(QLatin1String(place));
    };
    QStringList keys;
    switch (listing.order) {
    case MatchListing::Order::Date:
        return QStringLiteral(" ORDER BY m.started_at") + dir + QStringLiteral(", m.id") + dir;
    case MatchListing::Order::Players:
        keys << nameAt("1") << nameAt("2") << nameAt("3");
        break;
    case MatchListing::Order::Options:
        // Each game's matches together, another game's by its options' text.
        keys << QStringLiteral("m.variant") << QStringLiteral("m.variant_values")
             << QStringLiteral("m.start_score") << QStringLiteral("m.start_rule")
             << QStringLiteral("m.finish_rule") << QStringLiteral("m.sets_to_win")
             << QStringLiteral("m.legs_to_win");
        break;
    case MatchListing::Order::Result:
        keys << QStringLiteral("m.state") << nameAt("m.winner");
        break;
    case MatchListing::Order::Game:
        keys << QStringLiteral("m.variant");
        break;
    case MatchListing::Order::Averages:
        keys << QStringLiteral("COALESCE((SELECT MAX(f.points * 3.0 / f.darts) FROM match_figures f"
                               " WHERE f.match_id = m.id AND f.darts > 0), -1)");
        break;
    }
    return QStringLiteral(" ORDER BY ") + keys.join(dir + QStringLiteral(", ")) + dir +
           QStringLiteral(", m.started_at DESC, m.id");
}

void bindAll(QSqlQuery& query, const QStringList& values)
{
    for (const QString& value : values)
        query.addBindValue(value);
}

} // namespace

std::optional<QList<ListedMatch>> HistoryQueries::matches(const MatchListing& listing, int offset,
                                                          int limit)
{
    if (listing.names && listing.names->isEmpty()) {
        error_.clear();
        return QList<ListedMatch>();
    }
    QString where;
    if (listing.names) {
        const QString names = placeholders(listing.names->size());
        bool broad = false;
        if (listing.order == MatchListing::Order::Date) {
            QSqlQuery probe(database_.connection());
            probe.setForwardOnly(true);
            probe.prepare(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM match_players"
                                         " WHERE name IN (%1) LIMIT %2) t")
                              .arg(names)
                              .arg(kBroadRows));
            bindAll(probe, *listing.names);
            if (!probe.exec() || !probe.next()) {
                fail(probe.lastError().text());
                return std::nullopt;
            }
            broad = probe.value(0).toInt() >= kBroadRows;
        }
        // The concatenation keeps the engine from looking the names up
        // first: each match is asked by its own id.
        where = broad ? QStringLiteral(" WHERE EXISTS (SELECT 1 FROM match_players p"
                                       " WHERE p.match_id = m.id AND p.name || '' IN (%1))")
                            .arg(names)
                      : QStringLiteral(" WHERE m.id IN (SELECT match_id FROM match_players"
                                       " WHERE name IN (%1))")
                            .arg(names);
    }
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    QString page;
    if (limit >= 0)
        page = QStringLiteral(" LIMIT %1 OFFSET %2").arg(limit).arg(qMax(0, offset));
    query.prepare(QStringLiteral(
                      "SELECT m.id, m.started_at, m.ended_at, m.state, m.start_score, m.start_rule,"
                      " m.finish_rule, m.legs_to_win, m.sets_to_win, m.players, m.first_thrower,"
                      " m.winner, m.host, m.variant, m.variant_values FROM matches m") +
                  where + orderBy(listing) + page);
    if (listing.names)
        bindAll(query, *listing.names);
    if (!query.exec()) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    QList<ListedMatch> list;
    QHash<QString, qsizetype> byId;
    while (query.next()) {
        MatchSummary match;
        match.id = query.value(0).toString();
        match.startedAt = readTime(query.value(1));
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
        match.winner = small(query.value(11));
        match.host = query.value(12).toString();
        match.variant = StoredVariant::idFromStore(query.value(13).toString());
        if (!match.variant.isEmpty())
            match.values = StoredVariant::valuesFromStore(query.value(14).toString());
        byId.insert(match.id, list.size());
        list.append({match, {}, {}, {}});
    }
    // The names and figures of these matches alone, a page's worth of ids
    // at a time.
    constexpr qsizetype kIds = 500;
    QStringList ids;
    ids.reserve(list.size());
    for (const ListedMatch& listed : std::as_const(list))
        ids << listed.match.id;
    for (qsizetype from = 0; from < ids.size(); from += kIds) {
        const QStringList some = ids.mid(from, kIds);
        QSqlQuery names(database_.connection());
        names.setForwardOnly(true);
        names.prepare(
            QStringLiteral("SELECT match_id, place, name FROM match_players WHERE match_id IN (%1)")
                .arg(placeholders(some.size())));
        bindAll(names, some);
        if (!names.exec()) {
            fail(names.lastError().text());
            return std::nullopt;
        }
        while (names.next()) {
            const auto found = byId.constFind(names.value(0).toString());
            const int i = names.value(1).toInt() - 1;
            if (found == byId.cend() || i < 0 || i >= 8)
                continue;
            QStringList& each = list[*found].match.names;
            if (each.size() <= i)
                each.resize(i + 1);
            each[i] = names.value(2).toString();
        }
        QSqlQuery figures(database_.connection());
        figures.setForwardOnly(true);
        figures.prepare(QStringLiteral("SELECT match_id, place, darts, points FROM match_figures"
                                       " WHERE match_id IN (%1)")
                            .arg(placeholders(some.size())));
        bindAll(figures, some);
        if (!figures.exec()) {
            fail(figures.lastError().text());
            return std::nullopt;
        }
        while (figures.next()) {
            const auto found = byId.constFind(figures.value(0).toString());
            const int i = figures.value(1).toInt() - 1;
            if (found == byId.cend() || i < 0 || i >= 8)
                continue;
            ListedMatch& listed = list[*found];
            const qsizetype places = qMax(listed.match.names.size(), qsizetype(i + 1));
            listed.darts.resize(places);
            listed.points.resize(places);
            listed.darts[i] = figures.value(2).toInt();
            listed.points[i] = figures.value(3).toInt();
        }
        // Cricket's figures for its matches alone: a page of X01 asks nothing more.
        QStringList cricketIds;
        for (const QString& id : some) {
            if (list.at(byId.value(id)).match.variant == QLatin1String(cricketVariant().id))
                cricketIds << id;
        }
        if (cricketIds.isEmpty())
            continue;
        QSqlQuery cricket(database_.connection());
        cricket.setForwardOnly(true);
        cricket.prepare(QStringLiteral("SELECT match_id, place, darts, marks FROM cricket_figures"
                                       " WHERE match_id IN (%1)")
                            .arg(placeholders(cricketIds.size())));
        bindAll(cricket, cricketIds);
        if (!cricket.exec()) {
            fail(cricket.lastError().text());
            return std::nullopt;
        }
        while (cricket.next()) {
            const auto found = byId.constFind(cricket.value(0).toString());
            const int i = cricket.value(1).toInt() - 1;
            if (found == byId.cend() || i < 0 || i >= 8)
                continue;
            ListedMatch& listed = list[*found];
            const qsizetype places = qMax(listed.match.names.size(), qsizetype(i + 1));
            listed.darts.resize(places);
            listed.marks.resize(places);
            listed.darts[i] = cricket.value(2).toInt();
            listed.marks[i] = cricket.value(3).toInt();
        }
    }
    // A match's figures come with its names, whichever was read first.
    for (ListedMatch& listed : list) {
        if (!listed.darts.isEmpty() && listed.darts.size() < listed.match.names.size()) {
            listed.darts.resize(listed.match.names.size());
            listed.points.resize(listed.match.names.size());
            if (!listed.marks.isEmpty())
                listed.marks.resize(listed.match.names.size());
        }
    }
    error_.clear();
    return list;
}

std::optional<qint64> HistoryQueries::countMatches(const MatchListing& listing)
{
    if (listing.names && listing.names->isEmpty()) {
        error_.clear();
        return 0;
    }
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    if (listing.names) {
        query.prepare(QStringLiteral("SELECT COUNT(DISTINCT match_id) FROM match_players"
                                     " WHERE name IN (%1)")
                          .arg(placeholders(listing.names->size())));
        bindAll(query, *listing.names);
    } else {
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM matches"));
    }
    if (!query.exec() || !query.next()) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    error_.clear();
    return query.value(0).toLongLong();
}

std::optional<QStringList> HistoryQueries::namesHolding(const QString& typed)
{
    std::optional<QStringList> names = knownNames();
    if (!names)
        return std::nullopt;
    const QString wanted = folded(typed);
    QStringList holding;
    for (const QString& name : std::as_const(*names)) {
        if (folded(name).contains(wanted))
            holding << name;
    }
    return holding;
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
    for (const char* table : {"darts", "redo", "match_figures", "cricket_figures", "game_figures",
                              "match_players", "matches"}) {
        QSqlQuery query(database_.connection());
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                          .arg(QLatin1String(table),
                               QLatin1String(qstrcmp(table, "matches") == 0 ? "id" : "match_id")));
        query.addBindValue(matchId);
        if (!database_.exec(query)) {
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
    // Each name found from the index by the one before it: as many steps
    // as there are names, however many matches each played.
    if (!query.exec(QStringLiteral(
            "WITH RECURSIVE known(name) AS ("
            " SELECT MIN(name) FROM match_players"
            " UNION ALL"
            " SELECT (SELECT MIN(p.name) FROM match_players p WHERE p.name > known.name)"
            " FROM known WHERE known.name IS NOT NULL)"
            " SELECT name FROM known WHERE name IS NOT NULL"))) {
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

std::optional<PlayerFigures> HistoryQueries::figures(const QString& name, QDate from, QDate to,
                                                     const QString& game)
{
    if (game == QLatin1String(cricketVariant().id))
        return cricketFigures(name, from, to);
    if (hasGameFigures(game))
        return gameFigures(name, from, to, game);
    // A row a match, oldest first, summed here: the calendar day is the
    // player's, which SQL cannot tell portably, and one pass over the
    // player's matches gives the totals too.
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    query.prepare(playerRows("m.started_at, m.state, m.winner, p.place, f.legs_won, f.legs_lost,"
                             " f.darts, f.points, f.first9_darts, f.first9_points,"
                             " f.checkout_darts, f.checkouts, f.highest_checkout,"
                             " f.best_leg_darts, f.tons, f.tons140, f.max180") +
                  QStringLiteral(" ORDER BY m.started_at"));
    query.addBindValue(name);
    query.addBindValue(startOf(from));
    query.addBindValue(startOf(to.addDays(1)));
    if (!query.exec()) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    PlayerFigures figures;
    PlayerTotals& totals = figures.totals;
    QList<EveningAverage>& days = figures.evenings;
    while (query.next()) {
        ++totals.matches;
        if (query.value(1).toString() == MatchState::Won) {
            if (query.value(2).toInt() == query.value(3).toInt())
                ++totals.matchesWon;
            else
                ++totals.matchesLost;
        }
        totals.legsWon += query.value(4).toLongLong();
        totals.legsLost += query.value(5).toLongLong();
        const qint64 darts = query.value(6).toLongLong();
        const qint64 points = query.value(7).toLongLong();
        totals.darts += darts;
        totals.points += points;
        totals.first9Darts += query.value(8).toLongLong();
        totals.first9Points += query.value(9).toLongLong();
        totals.checkoutDarts += query.value(10).toLongLong();
        totals.checkouts += query.value(11).toLongLong();
        totals.highestCheckout = qMax(totals.highestCheckout, query.value(12).toInt());
        // A match without a leg won has no best leg.
        if (!query.value(13).isNull()) {
            const int best = query.value(13).toInt();
            totals.bestLeg = totals.bestLeg == 0 ? best : qMin(totals.bestLeg, best);
        }
        totals.tons += query.value(14).toLongLong();
        totals.tons140 += query.value(15).toLongLong();
        totals.max180 += query.value(16).toLongLong();

        const QDate day = readTime(query.value(0)).toLocalTime().date();
        if (days.isEmpty() || days.constLast().day != day)
            days.append({day, 0, 0});
        days.last().darts += darts;
        days.last().points += points;
    }
    error_.clear();
    return figures;
}

std::optional<PlayerFigures> HistoryQueries::cricketFigures(const QString& name, QDate from,
                                                            QDate to)
{
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    query.prepare(playerRows("m.started_at, m.state, m.winner, p.place, f.legs_won, f.legs_lost,"
                             " f.darts, f.marks, f.points, f.turns5, f.turns6, f.turns7,"
                             " f.turns8, f.turns9, f.darts_to_close",
                             "cricket_figures") +
                  QStringLiteral(" ORDER BY m.started_at"));
    query.addBindValue(name);
    query.addBindValue(startOf(from));
    query.addBindValue(startOf(to.addDays(1)));
    if (!query.exec()) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    PlayerFigures figures;
    CricketTotals& totals = figures.cricket;
    QList<EveningAverage>& days = figures.evenings;
    while (query.next()) {
        ++totals.matches;
        if (query.value(1).toString() == MatchState::Won) {
            if (query.value(2).toInt() == query.value(3).toInt())
                ++totals.matchesWon;
            else
                ++totals.matchesLost;
        }
        totals.legsWon += query.value(4).toLongLong();
        totals.legsLost += query.value(5).toLongLong();
        const qint64 darts = query.value(6).toLongLong();
        const qint64 marks = query.value(7).toLongLong();
        totals.darts += darts;
        totals.marks += marks;
        totals.points += query.value(8).toLongLong();
        for (int band = 0; band < 5; ++band)
            totals.markTurns[band] += query.value(9 + band).toLongLong();
        if (!query.value(14).isNull()) {
            const int close = query.value(14).toInt();
            totals.bestDartsToClose =
                totals.bestDartsToClose == 0 ? close : qMin(totals.bestDartsToClose, close);
        }
        const QDate day = readTime(query.value(0)).toLocalTime().date();
        if (days.isEmpty() || days.constLast().day != day)
            days.append({day, 0, 0});
        days.last().darts += darts;
        days.last().points += marks;
    }
    error_.clear();
    return figures;
}

std::optional<PlayerFigures> HistoryQueries::gameFigures(const QString& name, QDate from, QDate to,
                                                         const QString& game)
{
    // A row a figure, a match's together, oldest first.
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    query.prepare(playerRows("m.started_at, m.state, m.winner, p.place, m.id, f.figure, f.value",
                             "game_figures") +
                  QStringLiteral(" AND m.variant = ? ORDER BY m.started_at, m.id, p.place"));
    query.addBindValue(name);
    query.addBindValue(startOf(from));
    query.addBindValue(startOf(to.addDays(1)));
    query.addBindValue(game);
    if (!query.exec()) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    PlayerFigures figures;
    GameTotals& totals = figures.game;
    QList<GameEvening>& days = figures.gameEvenings;
    QString match;
    int place = 0;
    while (query.next()) {
        const QDate day = readTime(query.value(0)).toLocalTime().date();
        if (days.isEmpty() || days.constLast().day != day)
            days.append({day, {}});
        GameTotals& evening = days.last().totals;
        const QString id = query.value(4).toString();
        const int seat = query.value(3).toInt();
        if (id != match || seat != place) {
            match = id;
            place = seat;
            const bool won = query.value(1).toString() == MatchState::Won;
            const bool theirs = won && query.value(2).toInt() == seat;
            for (GameTotals* t : {&totals, &evening}) {
                ++t->matches;
                t->matchesWon += theirs ? 1 : 0;
                t->matchesLost += won && !theirs ? 1 : 0;
            }
        }
        const QString figure = query.value(5).toString();
        const qint64 value = query.value(6).toLongLong();
        totals.add(figure, value);
        evening.add(figure, value);
    }
    error_.clear();
    return figures;
}
