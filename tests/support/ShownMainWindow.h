// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "FindControl.h"
#include "Form1.h"
#include "RecordingHelpAbout.h"
#include "ScriptedProgram.h"
#include "WindowManagerWait.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The main window as the program opens it, shown and active, with
// scripted dialogs and a recording Help.
struct ShownMainWindow : ScriptedProgram
{
    RecordingHelpAbout help;
    Form1 form{info, dialogs, help};

    ShownMainWindow()
    {
        form.show();
        activate();
    }

    // Brings the main window to the front again, in its frame where a
    // window manager frames it. A check here would only leave this
    // function: no test can go on without it.
    void activate()
    {
        form.activateWindow();
        if (!waitUntilActive(&form) || !waitUntilFramed(&form))
            qFatal("the main window did not become active");
    }

    // A control by its object name; a missing one ends the run, naming it.
    template <typename T = QPushButton> T* find(const QString& name) const
    {
        return findControl<T>(form, name);
    }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    QAction* action(const QString& name) const { return find<QAction>(name); }
};
