// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "GameVariant.h"
#include "VariantOption.h"

class QSettings;

// A variant's saved options: X01's where the match options have always
// been ("match/"), every other variant's in a group of its id. A value
// missing, unreadable or out of range keeps its default.
VariantValues readVariantValues(const QSettings& store, const GameVariant& variant);
void writeVariantValues(QSettings& store, const GameVariant& variant, const VariantValues& values);
