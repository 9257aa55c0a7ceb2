// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CallerVoice.h"

#include <QObject>
#include <QThread>

// The desktop's voice, through Qt TextToSpeech: speech-dispatcher where
// Qt has its engine, else the first engine Qt has. The engine lives on a
// thread of its own, as connecting to it (and starting speech-dispatcher
// first) can take a while that the window never waits for; the thread
// sleeps while nothing is said.
class SpeechVoice : public QObject, public CallerVoice
{
    Q_OBJECT

public:
    explicit SpeechVoice(QObject* parent = nullptr);
    ~SpeechVoice() override;

    QString problem() const override { return problem_; }
    void onProblem(std::function<void()> handler) override { handler_ = std::move(handler); }
    void start(QWidget* owner) override;
    void say(const QString& phrase) override;
    void askScreenReader(QWidget* owner, std::function<void(bool)> answer) override;

    // The engine speaking, once it has started ("speechd").
    QString engine() const { return engine_; }

signals:
    // The engine has started, or failed to and problem() says why.
    void started();

private:
    void setProblem(const QString& problem);

    QThread thread_;
    QObject* speaker_ = nullptr; // on thread_, holds the engine
    QString engine_;
    QString problem_;
    std::function<void()> handler_;
};
