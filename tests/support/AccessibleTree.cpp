// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "AccessibleTree.h"

#include <QAccessible>

namespace {

// Walks the accessibility tree depth first, listing each node ahead of its children; a null node
// adds nothing, so a root without an interface gives an empty list.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& out)
{
    if (!node)
        return;
    out << node;
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), out);
}

} // namespace

QList<QAccessibleInterface*> accessibleTree(QObject* root)
{
    QAccessible::setActive(true);
    QList<QAccessibleInterface*> nodes;
    collect(QAccessible::queryAccessibleInterface(root), nodes);
    // Qt owns these interfaces: callers must not delete them, and a pointer dies with its object.
    return nodes;
}
