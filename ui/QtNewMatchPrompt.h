// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "NewMatchPrompt.h"

// The New Match dialog, modal over its owner and kept on the screen.
class QtNewMatchPrompt : public NewMatchPrompt
{
public:
    std::optional<NewMatchChoice> askNewMatch(QWidget* owner, const MatchSettings& current,
                                              const QStringList& names) override;
};
