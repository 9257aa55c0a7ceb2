// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "VariantOption.h"

#include <QString>

// How a match's game and its options are kept in the matches table: the
// registry's id, X01's ("x01") for the journal's empty one, and the options
// as "key=value" pairs joined by ";".
namespace StoredVariant {

// The id stored for the journal's variant.
QString idToStore(const QString& variant);
// The journal's variant of a stored id: empty for X01 and for none.
QString idFromStore(const QString& stored);
// The options as text; empty for none.
QString valuesToStore(const VariantValues& values);
// The options of the text; a pair that is not a key and a whole number is
// passed over, for the variant to take its default.
VariantValues valuesFromStore(const QString& text);

} // namespace StoredVariant
