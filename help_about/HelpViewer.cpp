#include "HelpViewer.h"

void HelpViewer::WinHelp(QWidget*, const QString&, quint32, const QVariant&) {}
