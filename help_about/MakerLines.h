// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

// Who made Tolvar and how to reach them, as both About displays show it.
// The addresses are placeholders in the reserved example domain.
namespace MakerLines {
inline const QString Notice = QStringLiteral("Copyright © the Tolvar project");
inline const QString Contact = QStringLiteral("Write to the Tolvar project at tolvar@example.org");
inline const QString Email = QStringLiteral("tolvar@example.org");
inline const QString Web = QStringLiteral("https://example.org/tolvar");
inline const QString Name = QStringLiteral("The Tolvar project");
inline const QString AboutLine1 = QStringLiteral("A score-keeper for darts");
inline const QString AboutLine2 = QStringLiteral("played at a real board");
} // namespace MakerLines
