// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dialogs.h"

// Stands in for the real dialogs while darts already answered for are
// played again: every notice is acknowledged and every question answered
// Yes, and nothing is shown.
class SilentDialogs : public Dialogs
{
public:
    qint16 MessageBox(const QString&, qint16 style, const QString& = QString()) override
    {
        return style == Style::OkOnly ? Reply::Ok : Reply::Yes;
    }
    QString TextPrompt(const QString&) override { return QString(); }
};
