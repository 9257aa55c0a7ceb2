// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Icons.h"

QIcon tolvarIcon()
{
    QIcon icon;
    icon.addFile(Icons::Dart16, QSize(16, 16));
    icon.addFile(Icons::Dart32, QSize(32, 32));
    return icon;
}
