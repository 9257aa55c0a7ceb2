// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

// The object name of one control of an indexed set: "cmdSingle_20",
// "lblPlayer_1". The index is the board segment or the player number.
inline QString indexedName(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}
