// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "NumberText.h"

#include <cmath>

QString NumberToText(double number)
{
    // 'g' with 15 significant digits writes whole numbers without a decimal
    // point or exponent.
    const QString digits = QString::number(std::fabs(number), 'g', 15);
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

double TextToNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };

    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    while (isDigit(i))
        ++i;
    if (i < n && text[i] == u'.') {
        ++i;
        while (isDigit(i))
            ++i;
    }
    // A lone sign or point is not a number.
    const QString mantissa = text.mid(digitsStart, i - digitsStart);
    if (mantissa.isEmpty() || mantissa == u".")
        return 0;

    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            i = j;
        }
    }
    return text.mid(start, i - start).toDouble();
}

qint16 ToInteger16(double number)
{
    // rint rounds in the default mode, to nearest with halves to even.
    return static_cast<qint16>(static_cast<int>(std::rint(number)));
}
