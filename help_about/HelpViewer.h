#pragma once

#include "WinHelp.h"

// The help viewer: a window of its own showing a Qt Help collection.
class HelpViewer : public WinHelpLayer
{
public:
    void WinHelp(QWidget* owner, const QString& helpFile, quint32 command,
                 const QVariant& data) override;
};
