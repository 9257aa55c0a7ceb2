// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QString>

#include <functional>

class QWidget;

// The voice that calls the game out loud, as the main window reaches it.
// Nothing of the speech engine is loaded or started before start(), so a
// player who never turns the caller on never pays for it. Everything that
// can take a while (the engine starting, the desktop answering) is
// answered later, never waited for.
class CallerVoice
{
public:
    virtual ~CallerVoice() = default;

    // Why the caller cannot speak, in a sentence for its menu entry; empty
    // while it can, or may once started.
    virtual QString problem() const = 0;
    // Called on the window's thread whenever problem() changes.
    virtual void onProblem(std::function<void()> handler) = 0;

    // Starts the speech engine, once; owner is where a part that will not
    // load is reported.
    virtual void start(QWidget* owner) = 0;
    // Says a phrase, cutting short its own phrase still being said; an
    // empty phrase only stops it. Nothing is said before start().
    virtual void say(const QString& phrase) = 0;

    // Answers, once and maybe later, whether the desktop says a screen
    // reader is running.
    virtual void askScreenReader(QWidget* owner, std::function<void(bool)> answer) = 0;
};
