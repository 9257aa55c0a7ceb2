#pragma once

#include <QString>

// The help viewer's page on how to use the viewer itself.
QString helpOnHelpPage();
