// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketTable.h"

// The marks table of the main window, in the window's own colours. Its
// cells are sized from its font, so it grows with the font and the screen's
// scale. It asks for room for every name's start, the widest points and
// the turn line, and given less it narrows its columns, cutting names
// shorter, down to a whole mark and the widest points a column.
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

private:
    // The cells for a widget available pixels wide.
    Metrics metricsAt(int available) const;
};
