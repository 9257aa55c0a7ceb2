// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ApplicationInfo.h"
#include "DesktopSession.h"
#include "FirstPaint.h"
#include "Form1.h"
#include "Icons.h"
#include "Language.h"
#include "OnDemandBigBoard.h"
#include "OnDemandCaller.h"
#include "OnDemandHelpViewer.h"
#include "OnDemandHistory.h"
#include "OnDemandHistoryView.h"
#include "OnDemandKeypad.h"
#include "OnDemandScoresheet.h"
#include "Preferences.h"
#include "QtDialogs.h"
#include "QtNewMatchPrompt.h"
#include "SessionEnd.h"
#include "SystemAboutBox.h"
#include "modHelpAbout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>

#include <csignal>
#include <cstdio>

namespace {

// The translations of the program's own parts, and Qt's, in the player's
// language; in English there is nothing to load.
void loadTranslations()
{
    if (Language::chosen().isEmpty())
        return;
    const QString parts = QStringLiteral(TOLVAR_TRANSLATED_PARTS);
    for (const QString& part : parts.split(u':', Qt::SkipEmptyParts))
        Language::load(part);
    Language::loadQt();
}

} // namespace

int main(int argc, char* argv[])
{
    // A write past the file-size limit then fails, and the save says so,
    // instead of the signal killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    SessionEnd::catchSignals();
    // Without a desktop Qt would end in a page about platform plugins.
    const DesktopSession session(argc, argv);
    if (!session.hasDisplay()) {
        // An application of the plain kind needs no display, and takes the
        // translator that says so.
        QCoreApplication core(argc, argv);
        loadTranslations();
        std::fprintf(stderr, "%s\n", qPrintable(DesktopSession::noDisplayMessage()));
        return 1;
    }
    QApplication app(argc, argv);
    loadTranslations();
    // Lets the desktop match the running window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVAR_APP_ID));
    QGuiApplication::setWindowIcon(tolvarIcon());

    ApplicationInfo info;
    // applicationDirPath() resolves symbolic links, so a launcher link in
    // bin/ still finds the help beside the real executable.
    info.Directory = QCoreApplication::applicationDirPath();

    QtDialogs dialogs(info);
    // The viewer, and Qt Help with it, is loaded on the first request.
    OnDemandHelpViewer viewer(info, QStringLiteral(TOLVAR_HELPVIEWER_PLUGIN));
    SystemAboutBox aboutBox;
    modHelpAbout helpAbout(info, dialogs, viewer, aboutBox);

    // The match options are kept in the user's configuration folder,
    // tolvar/tolvar.conf, and nothing else is.
    QSettings options(QStringLiteral("tolvar"), QStringLiteral("tolvar"));
    QtNewMatchPrompt newMatch;
    Form1 form(info, dialogs, helpAbout, &newMatch, &options);
    // The scoresheet, and Qt Charts with it, is loaded when first asked for.
    // It reads the game through the window, so it goes before the window does.
    OnDemandScoresheet scoresheet(info, QStringLiteral(TOLVAR_SCORESHEET_PLUGIN));
    form.setScoresheetHost(&scoresheet);
    // The big scoreboard likewise, on the first F11.
    OnDemandBigBoard bigBoard(info, QStringLiteral(TOLVAR_BIGBOARD_PLUGIN));
    form.setBigBoardHost(&bigBoard);
    // The phone keypad, and Qt's web server with it, when first asked for,
    // or once the window shows when it was left to start with the program.
    OnDemandKeypad keypad(info, QStringLiteral(TOLVAR_KEYPAD_PLUGIN), options);
    form.setKeypadHost(&keypad);
    // The caller's voice, and Qt TextToSpeech with it, is loaded when the
    // caller is first turned on, or once the window shows when it was left on.
    OnDemandCaller caller(info, QStringLiteral(TOLVAR_CALLER_PLUGIN));
    form.setCallerVoice(&caller);
    // The match history and player statistics, and Qt SQL with them, are
    // loaded when first asked for, or for the names a renaming may complete.
    OnDemandHistoryView historyView(info, QStringLiteral(TOLVAR_HISTORYVIEW_PLUGIN),
                                    [&helpAbout](QWidget* window, qint32 context) {
                                        helpAbout.ShowContextHelp(window, context);
                                    });
    form.setHistoryHost(&historyView);
    dialogs.setNameCompletion([&historyView] { return historyView.knownNames(); });
    newMatch.setNameCompletion([&historyView] { return historyView.knownNames(); });
    dialogs.setOwner(&form);
    // Every dart is saved to the history, whose plugin and Qt SQL are loaded
    // once the window has first shown, so the start does not wait for them.
    OnDemandHistory history(info, QStringLiteral(TOLVAR_HISTORY_PLUGIN), dialogs, form.game());
    new FirstPaint(&form, [&history, &form, &options] {
        history.open(&form, Preferences::read(options).historyServer());
    });
    QObject::connect(
        &form, &Form1::historyPlaceChanged, &form,
        [&history, &form](const QString& server) { history.open(&form, server, false); });
    // Asked to go by the system or the session: gone at once, and the
    // runtime folder with it.
    SessionEnd sessionEnd;
    QObject::connect(&sessionEnd, &SessionEnd::requested, &form, &Form1::endProgram);
    form.show();
    return app.exec();
}
