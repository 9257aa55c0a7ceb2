// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ChooseFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// Drives the dialog through its own child widgets. The steps run strictly in order, and the first
// that fails warns and returns false before a key is typed. Each of the three waits (window
// active, focus, listing) gets the whole allowed time, so a call can take about three times that.
// True means that the keys were sent, not that the dialog accepted the name.
bool chooseFile(QFileDialog& dialog, const QString& folder, const QString& name,
                std::chrono::milliseconds allowed)
{
    auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!nameField || !files) {
        qWarning("chooseFile: not Qt's own file dialog");
        return false;
    }
    if (!QTest::qWaitForWindowActive(&dialog, int(allowed.count())) ||
        !QTest::qWaitFor([nameField] { return nameField->hasFocus(); }, int(allowed.count()))) {
        qWarning("chooseFile: the dialog did not come up with the cursor in its name field");
        return false;
    }

    // The folder is read in another thread; the dialog's name completion and
    // its choice of a listed file both go by what has been read.
    if (QFileInfo(dialog.directory().path()) == QFileInfo(folder)) {
        qWarning("chooseFile: the dialog already shows %s", qPrintable(folder));
        return false;
    }
    // The spy has to be in place before setDirectory(), or a listing that finishes early would be
    // missed.
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    dialog.setDirectory(folder);
    const bool listed = QTest::qWaitFor(
        [&] {
            // Other folders may finish loading meanwhile, so each signal's path is checked;
            // QFileInfo compares the files meant, not the spelling.
            for (const QList<QVariant>& signal : std::as_const(loaded)) {
                if (QFileInfo(signal.at(0).toString()) == QFileInfo(folder))
                    return true;
            }
            return false;
        },
        int(allowed.count()));
    if (!listed) {
        qWarning("chooseFile: %s was not listed", qPrintable(folder));
        return false;
    }

    nameField->selectAll();
    QTest::keyClicks(nameField, name);
    QTest::keyClick(nameField, Qt::Key_Return);
    return true;
}
