#include "modHelpAbout.h"

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "ShellAbout.h"
#include "WinHelp.h"

modHelpAbout::modHelpAbout(const ApplicationInfo& info, Dialogs& dialogs, WinHelpLayer& help,
                           ShellAboutLayer& about)
    : info_(info), dialogs_(dialogs), help_(help), about_(about)
{
}

void modHelpAbout::ShowHelp(QWidget*, qint16) {}

void modHelpAbout::ShowContextHelp(QWidget*, qint32) {}

void modHelpAbout::ShowAboutBox(QWidget*) {}

void modHelpAbout::ShowAboutForm(QWidget*) {}
