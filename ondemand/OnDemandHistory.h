// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "OnDemandPlugin.h"

#include <QObject>
#include <QPointer>
#include <memory>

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
// When this computer's last match was left in play it asks, once open,
// whether to take it up again. A history that cannot be opened or written
// is said once, naming the file or the server, and the game goes on; what
// could not be written is tried again with the next change.
class OnDemandHistory : public QObject
{
    Q_OBJECT

public:
    // pluginFile is the plugin's file name in info.Directory.
    OnDemandHistory(const ApplicationInfo& info, const QString& pluginFile, Dialogs& dialogs,
                    Game& game);
    ~OnDemandHistory() override;

    // Opens the history on this computer, or on the server named; offers
    // the unfinished match when asked to and none has been played yet.
    void open(QWidget* owner, const QString& server, bool offerResume = true);

    // Open and writing.
    bool isSaving() const { return recorder_ && !failed_; }

private:
    void save();
    void tell(const QString& text);

    Dialogs& dialogs_;
    Game& game_;
    QPointer<QWidget> owner_;
    // Declared first: the recorder's code lives in the plugin, so the
    // recorder goes before the loader does.
    OnDemandPlugin plugin_;
    std::unique_ptr<HistoryRecorder> recorder_;
    bool open_ = false;
    bool failed_ = false; // the last write failed, and the players were told
};
