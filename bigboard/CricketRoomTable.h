// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CricketTable.h"

// The marks table for the room: light on near-black, the thrower in amber
// as well as framed and marked, and every cell as large as the widget
// allows, so that it grows with the window on a television.
class CricketRoomTable : public CricketTable
{
    Q_OBJECT

public:
    explicit CricketRoomTable(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    Colours colours() const override;
    Metrics metrics() const override;
};
