// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QtGlobal>

// Commands understood by the help viewer, shared by the window that asks
// for help and the layer that opens it.
constexpr quint32 HELP_CONTEXT = 1;      // data: the context number
constexpr quint32 HELP_QUIT = 2;         // closes the viewer
constexpr quint32 HELP_CONTENTS = 3;     // the contents topic
constexpr quint32 HELP_HELPONHELP = 4;   // how to use the viewer
constexpr quint32 HELP_PARTIALKEY = 261; // data: the keyword to look up, a QString
