// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "VariantPanel.h"

#include <QStringView>
#include <memory>

class QWidget;

// The panel of a variant's board, by the variant's id, made on parent;
// nullptr for a variant whose board is the players' labels alone, as
// X01's is. A variant with a panel of its own adds one entry to the table
// behind this.
std::unique_ptr<VariantPanel> makeVariantPanel(QStringView variantId, QWidget* parent);
