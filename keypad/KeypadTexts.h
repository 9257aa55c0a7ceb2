// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QByteArray>

// The page's words in the language Tolvar speaks: each @@key@@ of the page
// is replaced by its text, escaped for HTML, so the page is in the
// player's language with nothing to download.
namespace KeypadTexts {

QByteArray fillIn(const QByteArray& page);

} // namespace KeypadTexts
