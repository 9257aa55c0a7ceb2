// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "VariantOption.h"

VariantValues checkedValues(const QList<VariantOption>& options, const VariantValues& given)
{
    VariantValues values;
    for (const VariantOption& option : options) {
        const QString key = QLatin1String(option.key);
        const auto found = given.constFind(key);
        values.insert(key, found != given.cend() && option.allows(*found) ? *found
                                                                          : option.defaultValue);
    }
    return values;
}
