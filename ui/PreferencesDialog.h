// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Preferences.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Edit -> Preferences: where the history of the matches is saved, on this
// computer or on a PostgreSQL server given by its service name or a
// connection string. A password is refused there: libpq reads ~/.pgpass.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(const Preferences& current, QWidget* parent = nullptr);

    Preferences preferences() const;

private:
    void check();

    QRadioButton* computer_ = nullptr;
    QRadioButton* server_ = nullptr;
    QLineEdit* serverName_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* ok_ = nullptr;
};
