// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

// The help viewer's page on how to use the viewer itself.
QString helpOnHelpPage();
