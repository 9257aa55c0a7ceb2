// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QImage>
#include <QString>

// A QR code of a text, black modules on white with the quiet zone of four
// modules the standard asks for, each module moduleSize pixels square.
// A null image when the text is too long for any code.
QImage qrCodeImage(const QString& text, int moduleSize);
