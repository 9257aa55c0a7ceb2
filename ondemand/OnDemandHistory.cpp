// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "OnDemandHistory.h"

#include "Dialogs.h"
#include "Game.h"
#include "HistoryRecorderFactory.h"

#include <QCoreApplication>
#include <QWidget>

OnDemandHistory::OnDemandHistory(const ApplicationInfo& info, const QString& pluginFile,
                                 Dialogs& dialogs, Game& game)
    : dialogs_(dialogs), game_(game),
      plugin_(info, pluginFile, QCoreApplication::translate("OnDemandHistory", "The history"))
{
    // Written as soon as the board shows the dart, before any message about
    // it; everything else once the game has settled.
    connect(&game_, &Game::dartEntered, this, &OnDemandHistory::save);
    connect(&game_, &Game::journalChanged, this, &OnDemandHistory::save);
}

OnDemandHistory::~OnDemandHistory() = default;

void OnDemandHistory::open(QWidget* owner, const QString& server, bool offerResume)
{
    owner_ = owner;
    open_ = false;
    failed_ = false;
    if (!recorder_) {
        auto* factory = plugin_.load<HistoryRecorderFactory>(owner);
        if (!factory)
            return;
        recorder_ = factory->makeRecorder();
    }
    if (!recorder_->open(server)) {
        failed_ = true;
        tell(recorder_->problem() + u' ' +
             tr("The game goes on, but this evening's darts are not being saved."));
        return;
    }
    if (!recorder_->notice().isEmpty())
        tell(recorder_->notice());

    // Taken up only before a dart of this run: darts already thrown are
    // a match of their own.
    bool played = false;
    for (const GameRecord& game : game_.journal())
        played = played || !game.darts.isEmpty();
    GameRecord unfinished;
    QList<RedoStep> redo;
    if (offerResume && recorder_->unfinishedMatch(unfinished, redo)) {
        const Game::ResumeAnswer answer =
            played ? Game::ResumeAnswer::Declined : game_.offerResume(unfinished, redo);
        if (answer == Game::ResumeAnswer::Resumed)
            recorder_->resumed();
        else if (answer == Game::ResumeAnswer::Declined)
            recorder_->declined();
        // Unanswered, the program is going: the match is left as it is.
    }
    open_ = true;
    save();
}

void OnDemandHistory::save()
{
    if (!open_)
        return;
    if (recorder_->record(game_.journal(), game_.redoSteps())) {
        failed_ = false;
        return;
    }
    if (failed_)
        return;
    failed_ = true;
    // Told once the game has finished with this step, not in the middle of it.
    const QString text =
        recorder_->problem() + u' ' +
        tr("The darts are kept, and written as soon as the history can be saved again.");
    QMetaObject::invokeMethod(
        this, [this, text] { tell(text); }, Qt::QueuedConnection);
}

void OnDemandHistory::tell(const QString& text)
{
    dialogs_.MessageBox(text, Style::OkOnly);
}
