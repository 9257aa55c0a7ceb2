// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DartJournal.h"

QString dartCode(const DartRecord& dart)
{
    return dart.dart.code();
}

QString dartName(const DartRecord& dart)
{
    return dart.dart.name();
}
