// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Bobs27Settings.h"

#include "PracticeGame.h"

qint16 bobs27Segment(qint16 round)
{
    return round >= Bobs27Settings::Rounds ? qint16(25) : round;
}

int bobs27Value(qint16 round)
{
    return 2 * bobs27Segment(round);
}

const QList<Bobs27Option>& bobs27Options()
{
    static const QList<Bobs27Option> options{playersOption<Bobs27Settings>(),
                                             firstThrowerOption<Bobs27Settings>()};
    return options;
}

Bobs27Settings bobs27Settings(const VariantValues& values)
{
    return practiceSettings(bobs27Options(), values);
}
