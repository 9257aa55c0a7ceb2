// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QWidget>

class KeypadServer;
class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QSettings;
class QVBoxLayout;

// "Phone Keypad - Tolvar": the QR code of the page's address, the address
// as text, the room board's address, the PIN, where it listens, the phones connected now, each with
// Disconnect, Stop (or Start again) and "Start with Tolvar". Closing it
// only hides it; the server goes on until Stop.
class KeypadWindow : public QWidget
{
    Q_OBJECT

public:
    KeypadWindow(KeypadServer& server, QSettings& options, QWidget* parent = nullptr);

    // Shows what the server is doing now.
    void refresh();
    // The text the QR code holds now; empty while stopped.
    QString qrText() const { return qrText_; }
    // "Add a device...": asks its name, then shows its token once. The
    // dialog is open when this returns.
    QDialog* addDevice();

signals:
    // Start was pressed after Stop.
    void startRequested();

private:
    void showPages();
    void showDevices();

    KeypadServer& server_;
    QSettings& options_;
    QLabel* qr_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* pin_ = nullptr;
    QLabel* room_ = nullptr;
    QLabel* roomBoards_ = nullptr;
    QLabel* listening_ = nullptr;
    QLabel* noPhones_ = nullptr;
    QWidget* phones_ = nullptr;
    QVBoxLayout* phonesLayout_ = nullptr;
    QLabel* noDevices_ = nullptr;
    QWidget* devices_ = nullptr;
    QCheckBox* startWithTolvar_ = nullptr;
    QPushButton* stop_ = nullptr;
    QString qrText_;
};
