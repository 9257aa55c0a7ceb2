// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DartCode.h"

namespace {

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

// The number its keys name as a whole: NoNumber for none typed, and
// nullopt for keys that are no number.
std::optional<qint16> numberOf(const std::string& keys)
{
    if (keys.empty())
        return DartCode::NoNumber;
    if (keys == "b" || keys == "B")
        return qint16(25);
    if (keys == "m" || keys == "M" || keys == "0")
        return DartCode::MissNumber;
    // One or two digits, without a leading nought.
    if (keys.size() > 2 || keys.front() == '0')
        return std::nullopt;
    int number = 0;
    for (char key : keys) {
        if (key < '0' || key > '9')
            return std::nullopt;
        number = number * 10 + (key - '0');
    }
    if ((number >= 1 && number <= 20) || number == 25 || number == 50)
        return qint16(number);
    return std::nullopt;
}

} // namespace

bool DartCode::isKey(char key)
{
    return (key >= '0' && key <= '9') || kindOf(key) || key == 'b' || key == 'B' || key == 'm' ||
           key == 'M';
}

DartCode::Result DartCode::type(char key)
{
    if (!isKey(key))
        return Result::NotAKey;
    if (refused_)
        clear();
    keys_ += key;
    read();
    return refused_ ? Result::Refused : Result::Accepted;
}

void DartCode::read()
{
    refused_ = true;
    number_ = NoNumber;
    kind_.reset();

    std::optional<DartButton> kind;
    std::string numberKeys;
    bool kindAfterNumber = false;
    for (char key : keys_) {
        if (const auto typed = kindOf(key)) {
            if (kind)
                return;
            kind = typed;
            kindAfterNumber = !numberKeys.empty();
        } else {
            // The number's keys come together, on one side of the kind.
            if (kindAfterNumber)
                return;
            numberKeys += key;
        }
    }
    const auto number = numberOf(numberKeys);
    if (!number || !exists(kind, *number))
        return;
    refused_ = false;
    number_ = *number;
    kind_ = kind;
}

bool DartCode::erase()
{
    if (keys_.empty())
        return false;
    keys_.pop_back();
    read();
    return true;
}

void DartCode::clear()
{
    keys_.clear();
    refused_ = false;
    number_ = NoNumber;
    kind_.reset();
}

std::optional<Dart> DartCode::button() const
{
    if (refused_ || number_ == NoNumber)
        return std::nullopt;
    if (number_ == MissNumber)
        return Dart::missed();
    if (number_ == 50)
        return Dart::hit(DartButton::Double, 25);
    // read() let through only kinds the number's button carries.
    return Dart::hit(kind_.value_or(DartButton::Single), number_);
}
