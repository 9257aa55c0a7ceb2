// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QList>

class QAccessibleInterface;
class QObject;

// Every node a screen reader can reach from root, root first, depth first.
// Turns accessibility on, as an assistive technology would.
QList<QAccessibleInterface*> accessibleTree(QObject* root);
