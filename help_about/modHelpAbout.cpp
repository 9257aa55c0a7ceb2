#include "modHelpAbout.h"

#include "ApplicationInfo.h"
#include "Dialogs.h"
#include "MakerLines.h"
#include "ShellAbout.h"
#include "WinHelp.h"
#include "frmAboutTolvar.h"

#include <QIcon>
#include <QWidget>

modHelpAbout::modHelpAbout(const ApplicationInfo& info, Dialogs& dialogs, WinHelpLayer& help,
                           ShellAboutLayer& about)
    : info_(info), dialogs_(dialogs), help_(help), about_(about)
{
}

void modHelpAbout::ShowHelp(QWidget*, qint16) {}

void modHelpAbout::ShowContextHelp(QWidget*, qint32) {}

void modHelpAbout::ShowAboutBox(QWidget* owner)
{
    // The notice and the contact line, parted by a carriage return alone.
    const QString text = MakerLines::Notice + QLatin1Char('\r') + MakerLines::Contact;
    about_.ShellAbout(owner, info_.Title, text, owner ? owner->windowIcon() : QIcon());
}

void modHelpAbout::ShowAboutForm(QWidget* owner)
{
    // Loaded fresh for each showing and unloaded when OK closes it.
    frmAboutTolvar form(owner);
    form.exec();
}
