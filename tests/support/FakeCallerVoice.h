// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "CallerVoice.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QWidget>

// A voice that keeps what it is told to say, with a problem and a screen
// reader as the test sets them. Answers come later, as the real voice's do.
struct FakeCallerVoice : CallerVoice
{
    QStringList said; // every phrase, an empty one for a stop
    int starts = 0;
    bool screenReader = false;
    int screenReaderAsked = 0;
    QString problemText;
    std::function<void()> handler;

    QString problem() const override { return problemText; }
    void onProblem(std::function<void()> h) override { handler = std::move(h); }
    void start(QWidget*) override { ++starts; }
    void say(const QString& phrase) override { said << phrase; }
    void askScreenReader(QWidget* owner, std::function<void(bool)> answer) override
    {
        ++screenReaderAsked;
        QMetaObject::invokeMethod(
            owner, [this, answer] { answer(screenReader); }, Qt::QueuedConnection);
    }
    // What the engine would say when it fails.
    void fail(const QString& why)
    {
        problemText = why;
        if (handler)
            handler();
    }
    // The phrases said, the stops left out.
    QStringList phrases() const
    {
        QStringList out;
        for (const QString& phrase : said) {
            if (!phrase.isEmpty())
                out << phrase;
        }
        return out;
    }
};
