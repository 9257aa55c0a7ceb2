// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DartJournal.h"

#include <QCoreApplication>

QString dartCode(const DartRecord& dart)
{
    return dart.visit ? QString() : dart.dart.code();
}

QString dartName(const DartRecord& dart)
{
    return dart.visit ? visitName(dart.turnScore) : dart.dart.name();
}

QString visitName(qint16 total)
{
    return QCoreApplication::translate("DartJournal", "Visit of %1").arg(total);
}
