// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "VariantRegistry.h"

#include "Bobs27Variant.h"
#include "Checkout121Variant.h"
#include "ClockVariant.h"
#include "CountUpVariant.h"
#include "CricketVariant.h"
#include "HalveItVariant.h"
#include "KillerVariant.h"
#include "ShanghaiVariant.h"
#include "X01Variant.h"

#include <QCoreApplication>

QString GameVariant::displayName() const
{
    return QCoreApplication::translate("GameVariant", name);
}

const QList<const GameVariant*>& gameVariants()
{
    static const QList<const GameVariant*> variants{
        &x01Variant(),         &cricketVariant(),  &clockVariant(),
        &bobs27Variant(),      &shanghaiVariant(), &halveItVariant(),
        &checkout121Variant(), &countUpVariant(),  &killerVariant(),
    };
    return variants;
}

const GameVariant* findVariant(QStringView id)
{
    for (const GameVariant* variant : gameVariants()) {
        if (id == QLatin1String(variant->id))
            return variant;
    }
    return nullptr;
}
