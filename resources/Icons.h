// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QIcon>
#include <QString>

// The dart icon, built into the program in two sizes.
namespace Icons {
inline const QString Dart16 = QStringLiteral(":/icons/tolvar-16.png");
inline const QString Dart32 = QStringLiteral(":/icons/tolvar-32.png");
} // namespace Icons

// The program's dart icon, 16 and 32 pixels; for windows and the About displays.
QIcon tolvarIcon();
