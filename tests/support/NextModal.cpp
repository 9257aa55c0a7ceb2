// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "NextModal.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {

// A pressed default button or access key clicks a moment later: give it
// that long before calling the window left open.
constexpr int kClickGraceMs = 1000;

QString place(const std::source_location& where)
{
    return QStringLiteral("%1:%2").arg(QString::fromUtf8(where.file_name())).arg(where.line());
}

// Each step is for a window that survived the one before: close() can be refused, hide() cannot.
// The pointer is tested again each time because a step may delete the window.
void dismiss(QPointer<QWidget> window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window.data()))
        dialog->done(QDialog::Rejected); // ends exec() even where reject() refuses
    if (window && window->isVisible())
        window->close();
    if (window && window->isVisible())
        window->hide();
}

} // namespace

// Both timers need a running event loop, so look() first gets its chance once the code under test
// runs one, as a modal window's exec() does.
NextModal::NextModal(Inspect inspect, Closer closer, std::chrono::milliseconds allowed,
                     std::source_location where)
    : inspect_(std::move(inspect)), closer_(closer), where_(where),
      alreadyOpen_(QApplication::activeModalWidget())
{
    // Polled rather than posted once: the window may open a few events later.
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
    poll_.start();
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, [this] { watchdog(); });
    deadline_.start(allowed);
}

NextModal::~NextModal() = default;

void NextModal::look()
{
    QWidget* active = QApplication::activeModalWidget();
    if (!active || active == alreadyOpen_)
        return;
    // Both timers stop before inspect runs, since it may process events itself: another tick would
    // inspect the same window again, and the deadline would end the run.
    poll_.stop();
    deadline_.stop();
    seen_ = true;

    QPointer<QWidget> window = active;
    // Only a failure that arises during inspect counts against the window; a test that had failed
    // earlier would otherwise fail every inspection.
    const bool failedBefore = QTest::currentTestFailed();
    inspect_(window);
    const bool checksFailed = !failedBefore && QTest::currentTestFailed();

    if (closer_ == Closer::Helper) {
        answered_ = !checksFailed;
        dismiss(window);
        return;
    }
    // After a failed check inspect has probably returned before answering, so the grace period is
    // skipped and the window closed at once.
    bool leftOpen = window && window->isVisible();
    if (leftOpen && !checksFailed)
        leftOpen = !QTest::qWaitFor([&] { return !window || !window->isVisible(); }, kClickGraceMs);
    answered_ = !checksFailed && !leftOpen;
    if (leftOpen) {
        qWarning("NextModal (%s): %s; closing \"%s\"", qPrintable(place(where_)),
                 checksFailed ? "a check on the modal window failed"
                              : "the modal window was left open",
                 qPrintable(window->windowTitle()));
        dismiss(window);
    }
}

// Reached only if look() found no new window, since it stops deadline_ when it does; qFatal() ends
// the whole run, not just this test.
void NextModal::watchdog()
{
    poll_.stop();
    qFatal("NextModal (%s): no modal window opened within %d ms; stopping here rather than "
           "waiting for the test's timeout",
           qPrintable(place(where_)), int(deadline_.interval()));
}
