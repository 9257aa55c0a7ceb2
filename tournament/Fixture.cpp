// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Fixture.h"

int Fixture::winner() const
{
    if (state != FixtureState::Played)
        return Undecided;
    if (away == Bye)
        return home;
    if (home == Bye)
        return away;
    if (homeLegs == awayLegs)
        return Undecided;
    return homeLegs > awayLegs ? home : away;
}
