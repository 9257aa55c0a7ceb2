// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KeypadTokens.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

namespace KeypadTokens {

QString newToken()
{
    std::array<quint32, 8> bits;
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    const QByteArray raw(reinterpret_cast<const char*>(bits.data()), sizeof(bits));
    return QString::fromLatin1(
        raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString newPin()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10,
                                    QLatin1Char('0'));
}

bool sameToken(const QString& given, const QString& known)
{
    const QByteArray a = given.toUtf8();
    const QByteArray b = known.toUtf8();
    // Every byte of the known one is looked at whatever is given; only the
    // length can tell, and every token has the same.
    unsigned difference = unsigned(a.size() ^ b.size());
    for (qsizetype i = 0; i < b.size(); ++i)
        difference |= unsigned(quint8(b[i]) ^ quint8(i < a.size() ? a[i] : ~b[i]));
    return difference == 0 && !b.isEmpty();
}

} // namespace KeypadTokens
