// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

// The secrets of pairing: tokens of 256 random bits from the system's own
// source, a four-digit PIN, and a comparison whose time does not depend on
// where two secrets first differ.
namespace KeypadTokens {

// 43 characters of base64url.
QString newToken();
QString newPin();
bool sameToken(const QString& given, const QString& known);

} // namespace KeypadTokens
