// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QCoreApplication>
#include <QString>

// Who made Tolvar and how to reach them, as both About displays show it.
// The addresses are placeholders in the reserved example domain.
//
// The sentences are marked for translation and translated where shown,
// with text(): a constant is made before any translator is installed.
// The two addresses are never translated.
namespace MakerLines {
inline constexpr const char* Notice =
    QT_TRANSLATE_NOOP("MakerLines", "Copyright © the Tolvar project");
inline constexpr const char* Contact =
    QT_TRANSLATE_NOOP("MakerLines", "Write to the Tolvar project at tolvar@example.org");
inline const QString Email = QStringLiteral("tolvar@example.org");
inline const QString Web = QStringLiteral("https://example.org/tolvar");
inline constexpr const char* Name = QT_TRANSLATE_NOOP("MakerLines", "The Tolvar project");
inline constexpr const char* AboutLine1 =
    QT_TRANSLATE_NOOP("MakerLines", "A score-keeper for darts");
inline constexpr const char* AboutLine2 = QT_TRANSLATE_NOOP("MakerLines", "played at a real board");

inline QString text(const char* line)
{
    return QCoreApplication::translate("MakerLines", line);
}
} // namespace MakerLines
