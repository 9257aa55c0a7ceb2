// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "VariantOption.h"

#include <QList>

// An option declared once over a variant's own settings: the declaration
// the dialog sees, and how the value is read from and written to the
// settings. Its default is the value in default settings.
template <typename Settings> struct SettingOption
{
    const char* context;
    const char* key;
    const char* name;
    const char* label;
    VariantOption::Kind kind;
    qint16 minimum;
    qint16 maximum;
    QList<const char*> choices;
    qint16 (*read)(const Settings&);
    void (*write)(Settings&, qint16);
    const char* noneText = nullptr;

    VariantOption declared() const
    {
        return {context,          key,     name, label, kind, minimum, maximum, choices,
                read(Settings()), noneText};
    }
};

template <typename Settings>
QList<VariantOption> declaredOptions(const QList<SettingOption<Settings>>& options)
{
    QList<VariantOption> out;
    for (const SettingOption<Settings>& option : options)
        out.append(option.declared());
    return out;
}

// The settings the values make, each value checked against its option.
template <typename Settings>
Settings settingsFrom(const QList<SettingOption<Settings>>& options, const VariantValues& values)
{
    Settings settings;
    for (const SettingOption<Settings>& option : options) {
        const auto found = values.constFind(QLatin1String(option.key));
        if (found != values.cend() && option.declared().allows(*found))
            option.write(settings, *found);
    }
    return settings;
}

template <typename Settings>
VariantValues valuesOf(const QList<SettingOption<Settings>>& options, const Settings& settings)
{
    VariantValues values;
    for (const SettingOption<Settings>& option : options)
        values.insert(QLatin1String(option.key), option.read(settings));
    return values;
}
