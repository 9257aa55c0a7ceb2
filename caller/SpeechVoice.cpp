// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "SpeechVoice.h"

#include "Language.h"
#include "ScreenReaderStatus.h"

#include <QTextToSpeech>

#include <QWidget>
#include <algorithm>

namespace {

const QString PreferredEngine = QStringLiteral("speechd");

// Runs on the speaker's thread: the engine, or why there is none.
QString openEngine(QObject* speaker, QString* name)
{
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty())
        return SpeechVoice::tr("No speech engine is installed for Qt to speak with.");
    *name = engines.contains(PreferredEngine) ? PreferredEngine : engines.first();
    auto* engine = new QTextToSpeech(*name, speaker);
    // A voice or language the engine lacks still leaves it speaking with
    // its own; only an engine that could not start at all has no voice.
    if (engine->state() == QTextToSpeech::Error &&
        engine->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
        const QString why = engine->errorString();
        delete engine;
        return SpeechVoice::tr("The speech engine %1 did not start: %2").arg(*name, why);
    }
    // The calls are said in the language they are written in, when the
    // engine has a voice for it; else in its own.
    const QString language =
        Language::chosen().isEmpty() ? QStringLiteral("en") : Language::chosen();
    const QList<QLocale> locales = engine->availableLocales();
    const auto spoken = std::find_if(locales.cbegin(), locales.cend(), [&](const QLocale& locale) {
        return QLocale::languageToCode(locale.language()) == language;
    });
    if (spoken != locales.cend())
        engine->setLocale(*spoken);
    return QString();
}

QTextToSpeech* engineOf(QObject* speaker)
{
    return speaker->findChild<QTextToSpeech*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

SpeechVoice::SpeechVoice(QObject* parent) : QObject(parent)
{
    thread_.setObjectName(QStringLiteral("caller"));
}

SpeechVoice::~SpeechVoice()
{
    thread_.quit();
    thread_.wait();
}

void SpeechVoice::start(QWidget* owner)
{
    Q_UNUSED(owner);
    if (speaker_)
        return;
    speaker_ = new QObject;
    speaker_->moveToThread(&thread_);
    // The engine goes with its thread, on that thread.
    connect(&thread_, &QThread::finished, speaker_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
    QMetaObject::invokeMethod(
        speaker_,
        [this, speaker = speaker_] {
            QString name;
            const QString problem = openEngine(speaker, &name);
            if (QTextToSpeech* engine = engineOf(speaker)) {
                QObject::connect(
                    engine, &QTextToSpeech::errorOccurred, speaker,
                    [this, name](QTextToSpeech::ErrorReason reason, const QString& why) {
                        // A phrase it could not say, or a voice it
                        // lacks, leaves it speaking.
                        if (reason != QTextToSpeech::ErrorReason::Initialization &&
                            reason != QTextToSpeech::ErrorReason::Playback)
                            return;
                        const QString problem =
                            tr("The speech engine %1 failed: %2").arg(name, why);
                        QMetaObject::invokeMethod(
                            this, [this, problem] { setProblem(problem); }, Qt::QueuedConnection);
                    });
            }
            // This object outlives the thread, which it ends and waits for.
            QMetaObject::invokeMethod(
                this,
                [this, name, problem] {
                    engine_ = name;
                    setProblem(problem);
                    emit started();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void SpeechVoice::say(const QString& phrase)
{
    if (!speaker_)
        return;
    QMetaObject::invokeMethod(
        speaker_,
        [speaker = speaker_, phrase] {
            QTextToSpeech* engine = engineOf(speaker);
            if (!engine)
                return;
            // A new phrase cuts short one still being said. A stop goes to
            // speech-dispatcher, which stops every program's speech at once,
            // a screen reader's too: only a phrase of its own is stopped.
            if (!phrase.isEmpty())
                engine->say(phrase);
            else if (engine->state() == QTextToSpeech::Speaking)
                engine->stop();
        },
        Qt::QueuedConnection);
}

void SpeechVoice::askScreenReader(QWidget* owner, std::function<void(bool)> answer)
{
    // Answered to the window, or to the voice when there is none.
    QObject* context = owner;
    ScreenReaderStatus::ask(context ? context : this, std::move(answer));
}

void SpeechVoice::setProblem(const QString& problem)
{
    if (problem == problem_)
        return;
    problem_ = problem;
    if (handler_)
        handler_();
}
