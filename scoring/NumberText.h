// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>
#include <QtGlobal>

// Numbers are written in sign-position form: a number of 0 or more gets one
// leading space where a minus sign would stand, so 5 becomes " 5" and -5 "-5".
QString NumberToText(double number);

// Reads the decimal number at the start of a text after any leading blanks;
// a text that starts with no number reads as 0. Reads both plain "241" and " 241".
double TextToNumber(const QString& text);

// Rounds to the nearest whole number, halves to even, as every conversion to
// a 16-bit integer does.
qint16 ToInteger16(double number);
