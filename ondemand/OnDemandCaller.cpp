// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "OnDemandCaller.h"

#include "CallerVoiceFactory.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QMetaObject>
#include <QWidget>

// Passes the caller's requests on to a voice that the first successful load() takes from the
// plugin. Until then problem_ stands in for the voice's own report, filled by missingEngine() at
// construction. start() and askScreenReader() may bring the plugin in, while say() and problem()
// make do with what is there. A handler given early is kept and handed to the voice once it is
// made.
OnDemandCaller::OnDemandCaller(const ApplicationInfo& info, const QString& pluginFile)
    : plugin_(info, pluginFile, QCoreApplication::translate("OnDemandCaller", "The caller")),
      problem_(missingEngine())
{
}

OnDemandCaller::~OnDemandCaller() = default;

QString OnDemandCaller::missingEngine()
{
    // Told by the name's end, not by a name filter: a filter is a pattern
    // compiled (and its compiler paged in) at every start.
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        QDirIterator engines(QDir(folder).filePath(QStringLiteral("texttospeech")), QDir::Files);
        while (engines.hasNext()) {
            if (engines.next().endsWith(QLatin1String(".so")))
                return QString();
        }
    }
    return QCoreApplication::translate("OnDemandCaller",
                                       "No speech engine is installed for Qt to speak with.");
}

QString OnDemandCaller::problem() const
{
    return voice_ ? voice_->problem() : problem_;
}

void OnDemandCaller::onProblem(std::function<void()> handler)
{
    handler_ = std::move(handler);
    if (voice_)
        voice_->onProblem(handler_);
}

void OnDemandCaller::setProblem(const QString& problem)
{
    // Stored before the handler runs, so a handler that asks problem() reads the new text.
    problem_ = problem;
    if (handler_)
        handler_();
}

bool OnDemandCaller::load(QWidget* owner)
{
    if (voice_)
        return true;
    // A failed load fills problem_ too, so later calls stop here and the plugin is not tried
    // again.
    if (!problem_.isEmpty())
        return false;
    auto* factory = plugin_.load<CallerVoiceFactory>(owner);
    if (!factory) {
        // Said in a message box already; the entry keeps the reason.
        setProblem(QCoreApplication::translate("OnDemandCaller", "The caller could not be loaded "
                                                                 "from %1.")
                       .arg(plugin_.filePath()));
        return false;
    }
    voice_ = factory->makeVoice();
    if (handler_)
        voice_->onProblem(handler_);
    return true;
}

void OnDemandCaller::start(QWidget* owner)
{
    if (load(owner))
        voice_->start(owner);
}

void OnDemandCaller::say(const QString& phrase)
{
    // A voice never started has nothing to say or to stop.
    if (voice_)
        voice_->say(phrase);
}

void OnDemandCaller::askScreenReader(QWidget* owner, std::function<void(bool)> answer)
{
    // Heard without the plugin when Qt itself is already talking to one.
    if (QAccessible::isActive() || !load(owner)) {
        // Queued, so the answer comes after this call has returned, and not at all if owner is
        // destroyed first. isActive() is read only then.
        QMetaObject::invokeMethod(
            owner, [answer = std::move(answer)] { answer(QAccessible::isActive()); },
            Qt::QueuedConnection);
        return;
    }
    voice_->askScreenReader(owner, std::move(answer));
}
