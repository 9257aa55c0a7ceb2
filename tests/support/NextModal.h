// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <source_location>

// Acts on the next modal window the code under test opens, and makes sure
// it goes away whatever the checks on it found.
//
// inspect runs inside the window's own event loop, so a failed QTest check
// in it returns from inspect only. The window is then closed here (rejected,
// for a dialog), the code that opened it carries on, and the caller checks
// answered() afterwards:
//
//     NextModal question([&](QWidget* box) { ...checks...; answer it; });
//     dialogs.MessageBox(...);
//     QVERIFY(question.answered());
//
// An inspection that only looks can leave the closing to the helper
// (Closer::Helper); the window is then closed at once.
//
// No modal window within the time allowed means the code under test is
// stuck where it should have asked: the run stops with a message naming
// where the helper was set up, rather than hang until the test's timeout.
class NextModal
{
public:
    using Inspect = std::function<void(QWidget*)>;
    // Who is to close the window: inspect itself, by answering it, or the
    // helper once inspect has looked.
    enum class Closer
    {
        Inspection,
        Helper
    };

    explicit NextModal(Inspect inspect, Closer closer = Closer::Inspection,
                       std::chrono::milliseconds allowed = std::chrono::seconds(5),
                       std::source_location where = std::source_location::current());
    ~NextModal();
    NextModal(const NextModal&) = delete;
    NextModal& operator=(const NextModal&) = delete;

    // The window came, every check on it passed, and inspect closed it
    // itself unless that was left to the helper.
    bool answered() const { return answered_; }
    // The window came and inspect ran on it.
    bool seen() const { return seen_; }

private:
    void look();
    void watchdog();

    Inspect inspect_;
    Closer closer_;
    std::source_location where_;
    QPointer<QWidget> alreadyOpen_; // a window open before this one is not "the next"
    QTimer poll_;
    QTimer deadline_;
    bool seen_ = false;
    bool answered_ = false;
};
