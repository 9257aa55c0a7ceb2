// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Dart.h"

#include <optional>
#include <string>

// A dart typed as a short code, "t20", "20t", "25d", "m", one key at a time.
// The code is read as a whole, as typed, and names a button only as a whole:
// one number, with at most one kind before or after it.
//
// - the number: "1" to "20", "25" (or "b") for Bullseye!, "50" for Double
//   Bullseye!, and "0" (or "m") for a miss, its keys typed together. Keys
//   that together make no such number name no button, rather than starting
//   a number afresh: "26", "111", "t205", "00", "05", "7b", "m5", and "2t0",
//   whose digits a kind splits.
// - the kind: "s", "d" or "t" (either case), or the number pad's "/" for
//   Double and "*" for Triple, before or after the number. Without one the
//   number means its Single. A second kind is no correction of the first:
//   "t20d" names no button.
//
// The kind must be one the number's button carries: a triple of the bull
// ("t25", "25t", "tb", "t50"), a single of 50 ("50s", "s50") and any kind
// with a miss ("t0", "dm", "md", "d0") name no button. A double of 25 and
// a double of 50 are both Double Bullseye! ("d25", "25d", "bd", "db",
// "50d"); a single of 25 is Bullseye! ("25s").
//
// A key that leaves the code naming no button is refused, and the code is
// refused as a whole: it keeps the key, so the window can show what was
// typed, and names nothing until erasing takes the key back; any other key
// starts a new code. Every code short of that names a button, or only
// a kind so far. The code knows nothing of the board: which button has the
// focus while only a kind is typed is the window's business.
class DartCode
{
public:
    enum class Result
    {
        Accepted,
        Refused, // the code now names no button; the key is kept all the same
        NotAKey  // not one of the code's keys; the code is unchanged
    };

    // Numbers the code can hold besides the segments 1 to 20, 25 and 50.
    static constexpr qint16 NoNumber = -1;
    static constexpr qint16 MissNumber = 0;

    // Whether the key is one of the code's: digits, s d t / * b m.
    static bool isKey(char key);

    // After a refusal, a key starts a new code.
    Result type(char key);
    // Takes back the last key, a refused one too; false when there was
    // nothing to erase.
    bool erase();
    void clear();

    bool isEmpty() const { return keys_.empty(); }
    // The keys typed, as typed; the last is the refused one, if any.
    const std::string& keys() const { return keys_; }
    // Whether the code names no button.
    bool isRefused() const { return refused_; }

    // The number typed; NoNumber while refused.
    qint16 number() const { return number_; }
    // The kind typed, if any; none while refused.
    std::optional<DartButton> kind() const { return kind_; }
    // The dart of the button named, the one the board and the journal take;
    // none while no number has been typed, or refused. "50" is the Double
    // Bullseye!, a miss is Dart::missed().
    std::optional<Dart> button() const;

private:
    void read();

    std::string keys_;
    bool refused_ = false;
    qint16 number_ = NoNumber;
    std::optional<DartButton> kind_;
};
