#include "SystemAboutBox.h"

void SystemAboutBox::ShellAbout(QWidget*, const QString&, const QString&, const QIcon&) {}
