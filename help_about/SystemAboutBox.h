#pragma once

#include "ShellAbout.h"

// The standard About box, with the system's own lines.
class SystemAboutBox : public ShellAboutLayer
{
public:
    void ShellAbout(QWidget* owner, const QString& title, const QString& text,
                    const QIcon& icon) override;
};
