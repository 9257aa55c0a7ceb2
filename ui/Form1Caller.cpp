// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The caller: on and off from the View menu, remembered, and kept from
// speaking over a screen reader unless chosen so.

#include "Form1.h"

#include "Announcer.h"
#include "Caller.h"
#include "CallerVoice.h"
#include "FirstPaint.h"

#include <QAction>
#include <QPointer>
#include <QSettings>

namespace {

const QString CallerKey = QStringLiteral("view/caller");
// Chosen while a screen reader was running: it may speak over it.
const QString CallerWithReaderKey = QStringLiteral("view/callerWithScreenReader");

} // namespace

void Form1::setCallerVoice(CallerVoice* voice)
{
    callerVoice_ = voice;
    if (!voice)
        return;
    voice->onProblem([this] {
        // Heard when it stops a caller the player chose, as a greyed entry
        // alone says nothing to a screen reader.
        const bool wasOn = mnuViewCaller_->isChecked();
        updateCallerEntry();
        if (wasOn && !mnuViewCaller_->isEnabled())
            announcer_->say(tr("The caller is off: %1").arg(callerVoice_->problem()));
    });
    updateCallerEntry();
    // Nothing of the voice is loaded before the window is up.
    if (options_ && options_->value(CallerKey, false).toBool() && voice->problem().isEmpty())
        new FirstPaint(this, [this] { startRememberedCaller(); });
}
void Form1::startRememberedCaller()
{
    const QPointer<Form1> self(this);
    callerVoice_->askScreenReader(this, [self](bool screenReader) {
        if (!self)
            return;
        const bool withReader = self->options_->value(CallerWithReaderKey, false).toBool();
        if (!screenReader || withReader)
            self->setCallerOn(true);
    });
}
void Form1::mnuViewCallerClick(bool on)
{
    if (!callerVoice_) {
        mnuViewCaller_->setChecked(false);
        return;
    }
    setCallerOn(on);
    if (!options_)
        return;
    options_->setValue(CallerKey, on);
    options_->remove(CallerWithReaderKey);
    options_->sync();
    if (!on)
        return;
    // Chosen with a screen reader running, it speaks with one from now on.
    const QPointer<Form1> self(this);
    callerVoice_->askScreenReader(this, [self](bool screenReader) {
        if (!self || !screenReader || !self->mnuViewCaller_->isChecked())
            return;
        self->options_->setValue(CallerWithReaderKey, true);
        self->options_->sync();
    });
}
void Form1::setCallerOn(bool on)
{
    if (on)
        callerVoice_->start(this);
    mnuViewCaller_->setChecked(on);
    updateCallerEntry();
}
void Form1::updateCallerEntry()
{
    const QString problem = callerVoice_ ? callerVoice_->problem() : QString();
    mnuViewCaller_->setEnabled(problem.isEmpty());
    mnuViewCaller_->setToolTip(problem);
    if (!problem.isEmpty())
        mnuViewCaller_->setChecked(false);
    caller_->setVoice(mnuViewCaller_->isChecked() ? callerVoice_ : nullptr);
}
