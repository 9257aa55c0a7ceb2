// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "NewMatchPrompt.h"

#include <functional>

// The New Match dialog, modal over its owner and kept on the screen. A
// first throw left to a bull-off asks who won it next (Cancel there goes
// back to the options), and one left to chance is drawn here.
class QtNewMatchPrompt : public NewMatchPrompt
{
public:
    using NewMatchPrompt::askNewMatch;
    std::optional<NewMatchChoice> askNewMatch(QWidget* owner, const NewMatchOffer& offer) override;

    // The names the name fields offer to complete what is typed, asked for
    // each time the dialog opens; without it they complete nothing.
    void setNameCompletion(std::function<QStringList()> names) { names_ = std::move(names); }

private:
    std::function<QStringList()> names_;
};
