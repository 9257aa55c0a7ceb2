// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

// A history server as the Preferences keep it, in the words libpq reads: a
// name alone is a service of the service file, anything with an "=" a
// connection string of keywords and values, handed on as it is.
QString libpqConnectionString(const QString& server);
