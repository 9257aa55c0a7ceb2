// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <chrono>
#include <functional>

// Runs the application's own event loop, as the program's main() does,
// with first as its first event, and returns what exec() returned. A loop
// that nothing ends within the time allowed is ended here and gives
// LoopStillRunning, so a program that would run on with no window fails the
// test instead of hanging it.
constexpr int LoopStillRunning = -99;
int runEventLoop(const std::function<void()>& first,
                 std::chrono::milliseconds allowed = std::chrono::seconds(5));
