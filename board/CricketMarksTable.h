// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketTable.h"

// The marks table of the main window, in the window's own colours. Its
// cells are sized from its font, so it grows with the font and the screen's
// scale, and it asks for room enough for every name's start, the widest
// points and the turn line.
class CricketMarksTable : public CricketTable
{
    Q_OBJECT

public:
    explicit CricketMarksTable(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    Colours colours() const override;
    Metrics metrics() const override;
};
