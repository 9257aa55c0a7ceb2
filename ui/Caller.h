// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QObject>
#include <QString>

class CallerVoice;
class Game;
struct DartRecord;

// Calls the game out loud for the players at the board, from the game's
// signals: what to call is worked out by callFor() in the rules, or in
// another variant's game by its turnCall(), and said by the voice. Silent
// while it has no voice.
class Caller : public QObject
{
    Q_OBJECT

public:
    Caller(const Game& game, QObject* parent = nullptr);

    // The voice that speaks the calls; null for none. A voice taken away
    // stops at once.
    void setVoice(CallerVoice* voice);
    CallerVoice* voice() const { return voice_; }

signals:
    // Every call as it is handed to the voice.
    void called(const QString& call);

private:
    void dartEntered(const DartRecord& dart);
    void gameStarted();
    void undone();
    void redone();
    void journalChanged();
    void say(const QString& call);

    const Game& game_;
    CallerVoice* voice_ = nullptr;
    // An Undo since the latest turn ended: the turn finished next is a
    // corrected one.
    bool corrected_ = false;
    // A new game began; it is called once the game has been set up.
    bool starting_ = false;
};
