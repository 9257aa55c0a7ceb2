// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// The three kinds of numbered dart button.
enum class DartButton
{
    Single,
    Double,
    Triple
};

// One dart as it landed: a miss, or a kind of a segment (1 to 20, or 25 for
// the bull, which has no treble and whose double is 50).
struct Dart
{
    bool miss = true;
    DartButton kind = DartButton::Single;
    qint16 segment = 0; // 1 to 20, or 25; 0 for a miss

    static Dart missed() { return {}; }
    // Nothing for a pair no board has: a treble bull, a segment out of range.
    static std::optional<Dart> hit(DartButton kind, qint16 segment);

    qint16 value() const;
    // What a double-out finish or a double-in start asks for: a double ring,
    // the Double Bullseye among them.
    bool isDouble() const { return !miss && kind == DartButton::Double; }
    bool isTriple() const { return !miss && kind == DartButton::Triple; }

    // The short code of the scoresheet and the hints: "T20", "S5", "S25",
    // "Bull" for the Double Bullseye, "Miss".
    QString code() const;
    // As the menus name it: "Triple 20", "Single 5", "Bullseye!",
    // "Double Bullseye!", "Miss".
    QString name() const;
    // Reads a short code back, in either case: "T20", "s5", "Bull" (also "DB"
    // or "D25"), "Miss", "M".
    static std::optional<Dart> fromCode(QStringView code);

    bool operator==(const Dart&) const = default;
};
