// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ConnectionString.h"

#include "ServerConnection.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QRegularExpression>

#include <libpq-fe.h>

namespace {

// libpq's parser, from the library Qt's PostgreSQL driver loads too; left
// loaded once found.
struct Libpq
{
    decltype(&PQconninfoParse) parse = nullptr;
    decltype(&PQconninfoFree) free = nullptr;
    decltype(&PQfreemem) freeMemory = nullptr;

    bool isThere() const { return parse && free && freeMemory; }
};

const Libpq& libpq()
{
    static const Libpq loaded = [] {
        Libpq found;
        QLibrary library(QStringLiteral("pq"), 5);
        if (library.load()) {
            found.parse =
                reinterpret_cast<decltype(found.parse)>(library.resolve("PQconninfoParse"));
            found.free = reinterpret_cast<decltype(found.free)>(library.resolve("PQconninfoFree"));
            found.freeMemory =
                reinterpret_cast<decltype(found.freeMemory)>(library.resolve("PQfreemem"));
        }
        return found;
    }();
    return loaded;
}

bool isUri(const QString& text)
{
    return text.startsWith(QLatin1String("postgresql://")) ||
           text.startsWith(QLatin1String("postgres://"));
}

// libpq reads a database's name as a whole connection string of its own
// where it expands one (a URI, or anything with an "=").
bool readsAsConnectionString(const QString& value)
{
    return isUri(value) || value.contains(u'=');
}

// Qt's driver turns every ";" of the options into a space before libpq
// sees them, so the check reads them as libpq will.
QString asHandedToLibpq(const QString& server)
{
    const QString given = server.trimmed();
    if (isUri(given))
        return given;
    QString text = libpqConnectionString(given);
    text.replace(u';', u' ');
    return text;
}

// A password among the options, or in a database's name that libpq can
// read as a connection string of its own, however deep.
bool carriesPassword(const ConnectionString::Options& options, int depth = 0)
{
    for (const auto& [keyword, value] : options) {
        if (keyword == QLatin1String("password"))
            return true;
        if (keyword == QLatin1String("dbname") && readsAsConnectionString(value)) {
            if (depth > 8)
                return true;
            const std::optional<ConnectionString::Options> inner = ConnectionString::parse(value);
            // What cannot be read cannot be proven free of a password.
            if (!inner || carriesPassword(*inner, depth + 1))
                return true;
        }
    }
    return false;
}

QString quoted(const QString& value)
{
    static const QRegularExpression plain(QStringLiteral("^[^\\s'\\\\]+$"));
    if (plain.match(value).hasMatch())
        return value;
    QString out = value;
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + out + u'\'';
}

QString joined(const ConnectionString::Options& options)
{
    QStringList parts;
    for (const auto& [keyword, value] : options)
        parts << keyword + u'=' + quoted(value);
    return parts.join(u' ');
}

} // namespace

namespace ConnectionString {

std::optional<Options> parse(const QString& text, QString* error)
{
    const Libpq& pq = libpq();
    if (!pq.isThere()) {
        if (error)
            *error = QCoreApplication::translate(
                "ConnectionString", "PostgreSQL's client library, libpq, is not installed.");
        return std::nullopt;
    }
    char* message = nullptr;
    PQconninfoOption* read = pq.parse(text.toLocal8Bit().constData(), &message);
    if (!read) {
        if (error)
            *error = message ? QString::fromLocal8Bit(message).trimmed() : QString();
        if (message)
            pq.freeMemory(message);
        return std::nullopt;
    }
    Options options;
    for (const PQconninfoOption* option = read; option->keyword; ++option)
        if (option->val)
            options.append(
                {QString::fromLatin1(option->keyword), QString::fromLocal8Bit(option->val)});
    pq.free(read);
    return options;
}

QString problem(const QString& server)
{
    QString reason;
    const std::optional<Options> options = parse(asHandedToLibpq(server), &reason);
    if (!options)
        return QCoreApplication::translate("ConnectionString",
                                           "PostgreSQL cannot read this connection string.\n%1")
            .arg(reason);
    if (carriesPassword(*options))
        return QCoreApplication::translate(
            "ConnectionString", "Leave the password out:\nit would be saved as plain text.");
    return QString();
}

QString toKept(const QString& server)
{
    const QString given = server.trimmed();
    if (!isUri(given))
        return given;
    const std::optional<Options> options = parse(given);
    return options ? joined(*options) : given;
}

std::optional<ServerFields> fields(const QString& server)
{
    const QString given = server.trimmed();
    if (!given.contains(u'=') || isUri(given))
        return given.isEmpty() ? std::optional(ServerFields()) : std::nullopt;
    const std::optional<Options> options = parse(asHandedToLibpq(given));
    if (!options)
        return std::nullopt;
    ServerFields out;
    QString host;
    QString port;
    for (const auto& [keyword, value] : *options) {
        if (keyword == QLatin1String("host") && !value.contains(u','))
            host = value;
        else if (keyword == QLatin1String("port") && !value.contains(u','))
            port = value;
        else if (keyword == QLatin1String("dbname") && !readsAsConnectionString(value))
            out.database = value;
        else if (keyword == QLatin1String("user"))
            out.user = value;
        else
            return std::nullopt;
    }
    // A port needs a host to be written beside; libpq's own default host
    // is not one a field can show.
    if (!port.isEmpty() && host.isEmpty())
        return std::nullopt;
    out.address = port.isEmpty()        ? host
                  : host.contains(u':') ? QStringLiteral("[%1]:%2").arg(host, port)
                                        : host + u':' + port;
    return out;
}

QString fromFields(const ServerFields& fields)
{
    Options options;
    QString host = fields.address.trimmed();
    QString port;
    // "name:5433" or "[::1]:5433" names a port; a bare IPv6 address does not.
    static const QRegularExpression withPort(
        QStringLiteral("^(?:\\[([^\\]]+)\\]|([^:\\[\\]]+)):(\\d+)$"));
    const QRegularExpressionMatch match = withPort.match(host);
    if (match.hasMatch()) {
        host = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        port = match.captured(3);
    } else if (host.startsWith(u'[') && host.endsWith(u']')) {
        host = host.mid(1, host.size() - 2);
    }
    if (!host.isEmpty())
        options.append({QStringLiteral("host"), host});
    if (!port.isEmpty())
        options.append({QStringLiteral("port"), port});
    if (!fields.database.trimmed().isEmpty())
        options.append({QStringLiteral("dbname"), fields.database.trimmed()});
    if (!fields.user.trimmed().isEmpty())
        options.append({QStringLiteral("user"), fields.user.trimmed()});
    return joined(options);
}

} // namespace ConnectionString
