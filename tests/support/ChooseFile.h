// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <chrono>

class QFileDialog;
class QString;

// Chooses a file in Qt's own file dialog as a user does, waiting for what a
// user waits for: the dialog up with the cursor in its name field, then,
// after going to folder, that folder listed; then name is typed over the
// field and Enter pressed. Returns false, saying what never came, when
// something does not come within the time allowed.
//
// QFileDialog::selectFile() is no stand-in: it leaves a name field that has
// the focus as it is, and the focus comes when the window system activates
// the dialog, in its own time.
//
// folder must be one the dialog has not listed yet, such as a fresh
// temporary folder: its listing is what is waited for. name may be a path
// relative to it.
bool chooseFile(QFileDialog& dialog, const QString& folder, const QString& name,
                std::chrono::milliseconds allowed = std::chrono::seconds(5));
