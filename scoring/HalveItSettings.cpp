// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HalveItSettings.h"

#include "PlayerOptions.h"

#include "MatchSettings.h"

#include <QCoreApplication>
#include <QStringList>

qint16 HalveItTarget::points(const Dart& dart) const
{
    if (dart.miss)
        return 0;
    switch (kind) {
    case Kind::Number:
        return dart.segment == number ? dart.value() : qint16(0);
    case Kind::AnyTreble:
        return dart.isTriple() ? dart.value() : qint16(0);
    case Kind::AnyDouble:
        return dart.isDouble() ? dart.value() : qint16(0);
    case Kind::Bull:
        return dart.segment == 25 ? dart.value() : qint16(0);
    }
    return 0;
}

QString HalveItTarget::name() const
{
    switch (kind) {
    case Kind::Number:
        break;
    case Kind::AnyTreble:
        return QCoreApplication::translate("HalveItSettings", "any treble");
    case Kind::AnyDouble:
        return QCoreApplication::translate("HalveItSettings", "any double");
    case Kind::Bull:
        return QCoreApplication::translate("HalveItSettings", "Bull");
    }
    return QString::number(number);
}

const QList<HalveItTarget>& halveItTargets()
{
    using Kind = HalveItTarget::Kind;
    static const QList<HalveItTarget> targets{
        {Kind::Number, 20},   {Kind::Number, 19}, {Kind::AnyTreble, 0}, {Kind::Number, 18},
        {Kind::AnyDouble, 0}, {Kind::Number, 17}, {Kind::Number, 16},   {Kind::Bull, 0},
        {Kind::Number, 15},   {Kind::Number, 14},
    };
    return targets;
}

QString halveItTargetsText()
{
    QStringList names;
    for (const HalveItTarget& target : halveItTargets())
        names << target.name();
    //: Between two targets of the list.
    return names.join(QCoreApplication::translate("HalveItSettings", ", "));
}

const QList<HalveItOption>& halveItOptions()
{
    // The options X01 has too keep its texts, and their translations.
    static const QList<HalveItOption> options{
        playersOption<HalveItSettings>(),
        firstThrowerOption<HalveItSettings>(),
    };
    return options;
}

HalveItSettings halveItSettings(const VariantValues& values)
{
    HalveItSettings settings = settingsFrom(halveItOptions(), values);
    if (settings.firstThrower > settings.players)
        settings.firstThrower = HalveItSettings().firstThrower;
    return settings;
}
