// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "StoredVariant.h"

#include "X01Variant.h"

#include <QStringList>

namespace {

QString x01Id()
{
    return QString::fromLatin1(x01Variant().id);
}

} // namespace

namespace StoredVariant {

QString idToStore(const QString& variant)
{
    return variant.isEmpty() ? x01Id() : variant;
}

QString idFromStore(const QString& stored)
{
    return stored == x01Id() ? QString() : stored;
}

QString valuesToStore(const VariantValues& values)
{
    QStringList pairs;
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        pairs << value.key() + u'=' + QString::number(value.value());
    // Never a null string, which a database takes for no value.
    return pairs.isEmpty() ? QStringLiteral("") : pairs.join(u';');
}

VariantValues valuesFromStore(const QString& text)
{
    VariantValues values;
    for (const QString& pair : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        bool number = false;
        const int value = equals > 0 ? pair.mid(equals + 1).toInt(&number) : 0;
        if (number && value == qint16(value))
            values.insert(pair.left(equals), qint16(value));
    }
    return values;
}

} // namespace StoredVariant
