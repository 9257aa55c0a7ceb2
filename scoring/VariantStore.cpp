// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "VariantStore.h"

#include "X01Variant.h"

#include <QSettings>

namespace {

QString groupOf(const GameVariant& variant)
{
    // X01's options were saved before there were variants, and stay there.
    return &variant == &x01Variant() ? QStringLiteral("match/") : QLatin1String(variant.id) + u'/';
}

} // namespace

VariantValues readVariantValues(const QSettings& store, const GameVariant& variant)
{
    const QString group = groupOf(variant);
    VariantValues read;
    for (const VariantOption& option : variant.options()) {
        bool ok = false;
        const int value = store.value(group + QLatin1String(option.key)).toInt(&ok);
        if (ok && value == qint16(value))
            read.insert(QLatin1String(option.key), qint16(value));
    }
    return checkedValues(variant.options(), read);
}

void writeVariantValues(QSettings& store, const GameVariant& variant, const VariantValues& values)
{
    const QString group = groupOf(variant);
    const VariantValues checked = checkedValues(variant.options(), values);
    for (auto it = checked.cbegin(); it != checked.cend(); ++it)
        store.setValue(group + it.key(), it.value());
}
