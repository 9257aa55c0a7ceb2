// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CallerVoice.h"
#include "OnDemandPlugin.h"

#include <memory>

struct ApplicationInfo;

// The caller's voice as the program holds it: its plugin, and with it Qt
// TextToSpeech, is loaded when the caller is first turned on, and every
// request is passed on to the voice the plugin makes. Until then it only
// looks, without loading anything, whether any speech engine is installed.
class OnDemandCaller : public CallerVoice
{
public:
    // pluginFile is the plugin's file name in info.Directory.
    OnDemandCaller(const ApplicationInfo& info, const QString& pluginFile);
    ~OnDemandCaller() override;

    QString problem() const override;
    void onProblem(std::function<void()> handler) override;
    void start(QWidget* owner) override;
    void say(const QString& phrase) override;
    void askScreenReader(QWidget* owner, std::function<void(bool)> answer) override;

    // Why no voice can be had, found by looking for Qt's text-to-speech
    // plugins in its plugin folders; empty when there is one.
    static QString missingEngine();

private:
    bool load(QWidget* owner);
    void setProblem(const QString& problem);

    // Declared first: the voice's code lives in the plugin, so the voice
    // goes before the loader does.
    OnDemandPlugin plugin_;
    std::unique_ptr<CallerVoice> voice_;
    std::function<void()> handler_;
    QString problem_; // until the voice is made
};
