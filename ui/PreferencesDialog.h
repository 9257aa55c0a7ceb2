// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "Preferences.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
struct ServerFields;

// Edit -> Preferences: where the history of the matches is saved, on this
// computer or on a club's PostgreSQL server, given by its address, database
// and user, or, for those who know one, a service name or connection
// string. Either is kept as one connection string, so a name saved before
// opens again in its fields. A password is refused in any form: it would be
// kept as plain text.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(const Preferences& current, QWidget* parent = nullptr);

    Preferences preferences() const;

private:
    ServerFields fields() const;
    // The server as it would be kept, from the fields or the expert's text.
    QString serverText() const;
    void showFields(const ServerFields& fields);
    void switchExpert(bool expert);
    void check();

    QRadioButton* computer_ = nullptr;
    QRadioButton* server_ = nullptr;
    QWidget* fieldsPart_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* database_ = nullptr;
    QLineEdit* user_ = nullptr;
    QCheckBox* expert_ = nullptr;
    QWidget* expertPart_ = nullptr;
    QLineEdit* serverName_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* ok_ = nullptr;
};
