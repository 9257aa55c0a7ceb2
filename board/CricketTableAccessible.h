// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

// Makes every CricketTable a table to a screen reader, with a cell for each
// player's marks on each target and one for their points, each saying
// whose it is: "Anna, 20: closed". Safe to call more than once.
void installCricketTableAccessible();
