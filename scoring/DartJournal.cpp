// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DartJournal.h"

namespace {

QChar kindLetter(DartButton kind)
{
    switch (kind) {
    case DartButton::Double:
        return u'D';
    case DartButton::Triple:
        return u'T';
    case DartButton::Single:
        break;
    }
    return u'S';
}

} // namespace

QString dartCode(const DartRecord& dart)
{
    if (dart.miss)
        return QStringLiteral("Miss");
    return kindLetter(dart.kind) + QString::number(dart.segment);
}

QString dartName(const DartRecord& dart)
{
    if (dart.miss)
        return QStringLiteral("Miss");
    // The bull's two buttons go by their captions.
    if (dart.segment == 25)
        return dart.kind == DartButton::Double ? QStringLiteral("Double Bullseye!")
                                               : QStringLiteral("Bullseye!");
    switch (dart.kind) {
    case DartButton::Double:
        return QStringLiteral("Double %1").arg(dart.segment);
    case DartButton::Triple:
        return QStringLiteral("Triple %1").arg(dart.segment);
    case DartButton::Single:
        break;
    }
    return QStringLiteral("Single %1").arg(dart.segment);
}
