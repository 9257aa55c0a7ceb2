// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "OnDemandPlugin.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <memory>
#include <optional>

class Dialogs;
class Game;
class HistoryRecorder;
class QWidget;
struct ApplicationInfo;

// The history as the program holds it: its plugin, and Qt SQL with it, is
// loaded once the main window has first shown, and from then on every dart,
// Undo, Redo, rename and end of the game is written as it happens. The
// darts entered before are written as soon as it is open.
//
// The window never waits for the database: opening, checking and every
// write run on a thread of the history's own, handed the games that changed
// as each change happens, so a dart is on its way to the disk before its
// message shows; what came of it comes back to the window's thread.
//
// When this computer's last match was left in play it asks, once open,
// whether to take it up again. Each new kind of failure to open or write is
// said once, naming the file or the server, while the game goes on; what
// could not be written goes with the next change, and a history that could
// not be opened is tried again at the next one, unless nothing but a
// person can mend it.
class OnDemandHistory : public QObject
{
    Q_OBJECT

public:
    // pluginFile is the plugin's file name in info.Directory.
    OnDemandHistory(const ApplicationInfo& info, const QString& pluginFile, Dialogs& dialogs,
                    Game& game);
    // Waits for the writes handed over to be done: the program's last darts
    // are on the disk before it ends.
    ~OnDemandHistory() override;

    // Opens the history on this computer, or on the server named; offers
    // the unfinished match when asked to and none has been played yet.
    void open(QWidget* owner, const QString& server, bool offerResume = true);

    // Open, and the last write done wrote everything.
    bool isSaving() const { return state_ == State::Open && !failing_; }
    // Nothing handed to the history's thread is still to come back.
    bool isIdle() const { return pending_ == 0; }

signals:
    // What the history's thread was handed has all come back.
    void idle();

private:
    enum class State
    {
        Closed,  // not asked to open, or its plugin missing
        Opening, // handed to the thread
        Open,
        Failed, // could not open; tried again at the next change
        Refused // could not open, and trying again cannot help
    };
    // What came of opening, as the thread found it.
    struct Opened
    {
        bool ok = false;
        bool lasting = false;
        QString problem;
        QString notice;
        bool unfinished = false;
        DartJournal run;
        QList<RedoStep> redo;
    };

    // One change of the game as the thread writes it: the journal's games
    // from the first that changed since the last change handed over.
    struct Change
    {
        qsizetype games = 0; // in the journal
        qsizetype from = 0;
        DartJournal changed; // the journal's games from `from` on
        QList<RedoStep> redo;
    };

    void startOpening();
    void opened(quint64 generation, const Opened& result);
    void save();
    qsizetype firstChanged(const DartJournal& journal) const;
    void written(bool ok, const QString& problem, const QString& notice);
    void failed(const QString& problem, const QString& whatNow);
    void done();
    template <class Task> void onThread(Task&& task);
    void tell(const QString& text);

    Dialogs& dialogs_;
    Game& game_;
    QPointer<QWidget> owner_;
    // Declared first: the recorder's code lives in the plugin, so the
    // recorder goes before the loader does.
    OnDemandPlugin plugin_;
    // Made on this thread, and from then on touched only on thread_.
    std::unique_ptr<HistoryRecorder> recorder_;
    QThread thread_;
    QObject* worker_ = nullptr; // lives on thread_: the context of its tasks
    QString server_;
    bool offerResume_ = true;
    quint64 generation_ = 0; // of the last open asked for
    State state_ = State::Closed;
    int pending_ = 0;
    bool failing_ = false; // the last write failed
    QSet<QString> told_;   // the failures said since the last write that succeeded
    QMutex nextMutex_;
    std::optional<Change> next_; // handed over, and not yet taken by the thread
    // The journal as last handed over, and as the thread has put it together
    // from the changes it took (touched only on thread_): neither is the
    // game's own list, so a change of the game never copies its every game.
    DartJournal handed_;
    DartJournal taken_;
};
