// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

// Ends the whole program at once, without asking and without running any
// further handler.
class ProgramControl
{
public:
    virtual ~ProgramControl() = default;
    virtual void endProgram() = 0;
};
