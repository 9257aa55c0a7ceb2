// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "GameVariant.h"

#include <QList>
#include <QStringView>

// Every game Tolvar scores, in the order the New Match dialog offers them;
// the first is the default, and every match saved before there were
// others is one of it.
const QList<const GameVariant*>& gameVariants();
// The variant of that id; nullptr for one this build does not know.
const GameVariant* findVariant(QStringView id);
