// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QObject>

#include <functional>

// Whether a screen reader is running, as the desktop tells every program:
// the accessibility bus's org.a11y.Status ScreenReaderEnabled on the
// session bus, or Qt already serving one.
namespace ScreenReaderStatus {

// Answers once, on context's thread and never inside the call, without
// waiting for the bus; false with no session bus or no accessibility bus.
void ask(QObject* context, std::function<void(bool)> answer);

} // namespace ScreenReaderStatus
