// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Dart.h"

#include <QCoreApplication>

// Converts between darts, their points and their text. fromCode() reads the word codes first, then
// splits a letter from a number and hands the pair to hit(), which refuses combinations that are
// not on a board. value(), code() and name() each test the miss flag first, because a missed dart
// still holds a kind and a segment of 0.
std::optional<Dart> Dart::hit(DartButton kind, qint16 segment)
{
    const bool bull = segment == 25;
    // Refuses 0 and 21 to 24 for each kind, and 25 only as a Triple.
    if (!(bull || (segment >= 1 && segment <= 20)) || (bull && kind == DartButton::Triple))
        return std::nullopt;
    return Dart{false, kind, segment};
}

qint16 Dart::value() const
{
    if (miss)
        return 0;
    switch (kind) {
    case DartButton::Double:
        // The product is an int, hence the cast; a Double 25 gives 50, and a Triple 20 gives 60.
        return static_cast<qint16>(2 * segment);
    case DartButton::Triple:
        return static_cast<qint16>(3 * segment);
    case DartButton::Single:
        break;
    }
    return segment;
}

QString Dart::code() const
{
    if (miss)
        return QStringLiteral("Miss");
    // The Double Bullseye goes by the name players call out for it.
    if (segment == 25 && kind == DartButton::Double)
        return QStringLiteral("Bull");
    // A single bull gets here too and comes out as "S25".
    const QChar letter = kind == DartButton::Double   ? u'D'
                         : kind == DartButton::Triple ? u'T'
                                                      : u'S';
    return letter + QString::number(segment);
}

QString Dart::name() const
{
    if (miss)
        return QCoreApplication::translate("Dart", "Miss");
    // The bull's two buttons go by their captions.
    if (segment == 25)
        return kind == DartButton::Double ? QCoreApplication::translate("Dart", "Double Bullseye!")
                                          : QCoreApplication::translate("Dart", "Bullseye!");
    switch (kind) {
    case DartButton::Double:
        return QCoreApplication::translate("Dart", "Double %1").arg(segment);
    case DartButton::Triple:
        return QCoreApplication::translate("Dart", "Triple %1").arg(segment);
    case DartButton::Single:
        break;
    }
    return QCoreApplication::translate("Dart", "Single %1").arg(segment);
}

std::optional<Dart> Dart::fromCode(QStringView code)
{
    if (code.compare(u"Miss", Qt::CaseInsensitive) == 0 ||
        code.compare(u"M", Qt::CaseInsensitive) == 0)
        return missed();
    if (code.compare(u"Bull", Qt::CaseInsensitive) == 0 ||
        code.compare(u"DB", Qt::CaseInsensitive) == 0)
        return hit(DartButton::Double, 25);
    // Ensures that at(0) and at(1) below exist; an empty view or a lone "T" stops here.
    if (code.size() < 2)
        return std::nullopt;
    DartButton kind;
    switch (code.at(0).toUpper().unicode()) {
    case 'S':
        kind = DartButton::Single;
        break;
    case 'D':
        kind = DartButton::Double;
        break;
    case 'T':
        kind = DartButton::Triple;
        break;
    default:
        return std::nullopt;
    }
    bool ok = false;
    const int segment = code.mid(1).toInt(&ok);
    // toInt() accepts a sign, so without this test "T+5" would read as a Triple 5.
    if (!ok || code.at(1) == u'+' || code.at(1) == u'-')
        return std::nullopt;
    return hit(kind, static_cast<qint16>(segment));
}
