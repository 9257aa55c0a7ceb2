// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "BigBoardWindow.h"
#include "BigBoardWindowHost.h"
#include "ScoreboardWidget.h"
#include "ShownMainWindow.h"

#include <QTest>

// The main window with the big scoreboard's host, as the program wires
// them (the host goes before the window it reads); for the tests that link
// tolvar_bigboard and tolvar_ui.
struct ShownBigBoard : ShownMainWindow
{
    BigBoardWindowHost host;

    ShownBigBoard() { form.setBigBoardHost(&host); }

    // F11 on the main window; the board once it is shown.
    BigBoardWindow* open()
    {
        activate();
        QTest::keyClick(&form, Qt::Key_F11);
        BigBoardWindow* board = host.window();
        if (board && !QTest::qWaitForWindowExposed(board, WindowManagerPatienceMs))
            qFatal("the big scoreboard was not shown");
        return board;
    }

    // Darts as S20, D25, T1 or M, clicked on the board; U and R are Edit ->
    // Undo and Redo, N a confirmed New Game, "1=Ann" renames player 1.
    void play(const QString& script)
    {
        for (const QString& token : script.split(u' ', Qt::SkipEmptyParts)) {
            if (token == u"U") {
                action("mnuEditUndo")->trigger();
            } else if (token == u"R") {
                action("mnuEditRedo")->trigger();
            } else if (token == u"N") {
                action("mnuFileNewGame")->trigger();
            } else if (token.contains(u'=')) {
                dialogs.names.enqueue(token.mid(2));
                action(QStringLiteral("mnuPlayerChange") + token.at(0))->trigger();
            } else if (token == u"M") {
                form.board().missButton()->click();
            } else {
                const DartButton kind = token.startsWith(u'T')   ? DartButton::Triple
                                        : token.startsWith(u'D') ? DartButton::Double
                                                                 : DartButton::Single;
                form.board().dartButton(kind, qint16(token.mid(1).toInt()))->click();
            }
        }
    }
};
