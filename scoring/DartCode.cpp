// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DartCode.h"

namespace {

bool isSegment(int number)
{
    return (number >= 1 && number <= 20) || number == 25 || number == 50;
}

// Whether some button carries this kind of this number. No kind yet, or
// no number yet, always waits for the other half.
bool exists(std::optional<DartButton> kind, qint16 number)
{
    if (!kind || number == DartCode::NoNumber)
        return true;
    if (number == DartCode::MissNumber)
        return false;
    if (number == 50)
        return *kind == DartButton::Double;
    if (number == 25)
        return *kind != DartButton::Triple;
    return true;
}

std::optional<DartButton> kindOf(char key)
{
    switch (key) {
    case 's':
    case 'S':
        return DartButton::Single;
    case 'd':
    case 'D':
    case '/':
        return DartButton::Double;
    case 't':
    case 'T':
    case '*':
        return DartButton::Triple;
    default:
        return std::nullopt;
    }
}

} // namespace

bool DartCode::isKey(char key)
{
    return (key >= '0' && key <= '9') || kindOf(key) || key == 'b' || key == 'B' || key == 'm' ||
           key == 'M';
}

DartCode::Result DartCode::type(char key)
{
    const Result result = apply(key);
    if (result == Result::Accepted)
        keys_ += key;
    return result;
}

DartCode::Result DartCode::apply(char key)
{
    qint16 number = number_;
    std::optional<DartButton> kind = kind_;
    if (key >= '0' && key <= '9') {
        const int digit = key - '0';
        const int longer = number_ * 10 + digit;
        number = static_cast<qint16>(number_ != NoNumber && isSegment(longer) ? longer : digit);
    } else if (key == 'b' || key == 'B') {
        number = 25;
    } else if (key == 'm' || key == 'M') {
        number = MissNumber;
    } else if (auto typed = kindOf(key)) {
        kind = typed;
    } else {
        return Result::NotAKey;
    }
    if (!exists(kind, number))
        return Result::Refused;
    number_ = number;
    kind_ = kind;
    return Result::Accepted;
}

bool DartCode::erase()
{
    if (keys_.empty())
        return false;
    // Typing the remaining keys again gives what they meant before the last.
    std::string keys = keys_;
    keys.pop_back();
    clear();
    for (char key : keys)
        type(key);
    return true;
}

void DartCode::clear()
{
    keys_.clear();
    number_ = NoNumber;
    kind_.reset();
}

std::optional<DartCode::Button> DartCode::button() const
{
    if (number_ == NoNumber)
        return std::nullopt;
    if (number_ == MissNumber)
        return Button{true, DartButton::Single, 0};
    if (number_ == 50)
        return Button{false, DartButton::Double, 25};
    return Button{false, kind_.value_or(DartButton::Single), number_};
}
