// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Scoreboard.h"

#include <optional>
#include <string>

// A dart typed as a short code, "t20", "20t", "25d", "m", one key at a time.
// The code has two parts, each set by its own keys and kept until another
// key of its sort replaces it:
//
// - the number: a digit starts it or extends it; "b" makes it 25 and "m" a
//   miss. A digit extends the number typed so far only when the result is a
//   segment (1 to 20, 25 or 50), whatever letters came between ("2t0" is
//   Triple 20); otherwise it starts a new number: "26" is 6, "111" is 1, and
//   "0" as a new number is a miss. "m" then a digit is that digit's number.
//   25 alone is Bullseye!, 50 alone Double Bullseye!.
// - the kind: "s", "d" or "t" (either case), or the number pad's "/" for
//   Double and "*" for Triple, before or after the number. Without one the
//   number means its Single. A later kind replaces an earlier one: "t20d"
//   is Double 20; a new number keeps the kind: "t205" is Triple 5.
//
// A key that would pair a kind and a number no button carries is refused
// and leaves the code as it was, whichever of the two is typed second: a
// triple of the bull ("t25", "25t", "tb", "t50"), a single of 50 ("50s",
// "s50"), any kind with a miss ("t0", "dm", "m" then "d"). A double of 25
// and a double of 50 are both Double Bullseye! ("d25", "25d", "bd", "db",
// "50d"); a single of 25 is Bullseye! ("25s").
//
// Erasing takes back the last key the code accepted; refused keys were never
// part of it. The code knows nothing of the board: which button has the
// focus while only a kind is typed is the window's business.
class DartCode
{
public:
    enum class Result
    {
        Accepted,
        Refused, // names no button; the code is unchanged
        NotAKey  // not one of the code's keys; the code is unchanged
    };

    // What the code names once it has a number.
    struct Button
    {
        bool miss = false; // the Miss button; kind and segment unused
        DartButton kind = DartButton::Single;
        qint16 segment = 0; // 1 to 20, or 25 for the bull
        bool operator==(const Button&) const = default;
    };

    // Numbers the code can hold besides the segments 1 to 20, 25 and 50.
    static constexpr qint16 NoNumber = -1;
    static constexpr qint16 MissNumber = 0;

    // Whether the key is one of the code's: digits, s d t / * b m.
    static bool isKey(char key);

    Result type(char key);
    // False when there was nothing to erase.
    bool erase();
    void clear();

    bool isEmpty() const { return keys_.empty(); }
    // The keys accepted so far, as typed.
    const std::string& keys() const { return keys_; }

    qint16 number() const { return number_; }
    // The kind typed, if any.
    std::optional<DartButton> kind() const { return kind_; }
    // The button named; none while no number has been typed.
    std::optional<Button> button() const;

private:
    Result apply(char key);

    std::string keys_;
    qint16 number_ = NoNumber;
    std::optional<DartButton> kind_;
};
