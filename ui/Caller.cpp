// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Caller.h"

#include "CallerVoice.h"
#include "Calls.h"
#include "Game.h"
#include "Visit.h"
#include "VariantPlayers.h"

Caller::Caller(const Game& game, QObject* parent) : QObject(parent), game_(game)
{
    connect(&game, &Game::dartEntered, this, &Caller::dartEntered);
    connect(&game, &Game::gameStarted, this, &Caller::gameStarted);
    connect(&game, &Game::undone, this, &Caller::undone);
    connect(&game, &Game::redone, this, &Caller::redone);
    connect(&game, &Game::journalChanged, this, &Caller::journalChanged);
}

void Caller::setVoice(CallerVoice* voice)
{
    if (voice_ && voice_ != voice)
        voice_->say(QString());
    voice_ = voice;
}

void Caller::dartEntered(const DartRecord& dart)
{
    const bool corrected = corrected_;
    if (dart.bust || dart.legWon || dart.win || dart.dartInTurn == MatchSettings::DartsPerTurn)
        corrected_ = false;
    // Silent, it works nothing out: no checkout is looked for.
    if (!voice_)
        return;
    // Told before the game moves on: the match is still the one the dart
    // was thrown into, so the rules' step says what the dart did. Called
    // now, before any message the dart brings up.
    if (const VariantGame* variant = game_.variantGame()) {
        // Another variant calls in its own words: a turn's end or a leg's.
        say(variant->throwDart(dart.dart).after->turnCall());
        return;
    }
    CallerEvent event;
    event.kind = corrected ? CallerEvent::Kind::CorrectedDart : CallerEvent::Kind::Dart;
    event.outcome = throwRecord(game_.settings(), game_.match(), dart);
    say(callFor(game_.settings(), event));
}

void Caller::gameStarted()
{
    starting_ = true;
}

void Caller::undone()
{
    corrected_ = true;
    starting_ = false;
}

void Caller::redone()
{
    // A Redo puts back what was called before: a turn it finishes is called
    // by its score alone, and so is one finished while more could be put
    // back.
    starting_ = false;
    corrected_ = game_.canRedo();
}

void Caller::journalChanged()
{
    if (!starting_)
        return;
    starting_ = false;
    corrected_ = false;
    if (!voice_)
        return;
    if (const VariantGame* variant = game_.variantGame()) {
        say(firstThrowerCall(variantPlayers(variant->progress())));
        return;
    }
    CallerEvent event;
    event.kind = CallerEvent::Kind::GameStarted;
    event.outcome.after = game_.match();
    say(callFor(game_.settings(), event));
}

void Caller::say(const QString& call)
{
    if (call.isEmpty() || !voice_)
        return;
    emit called(call);
    voice_->say(call);
}
