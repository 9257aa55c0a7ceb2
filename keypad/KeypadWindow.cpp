// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KeypadWindow.h"

#include "KeypadHost.h"
#include "KeypadServer.h"
#include "QrCode.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

KeypadWindow::KeypadWindow(KeypadServer& server, QSettings& options, QWidget* parent)
    : QWidget(parent, Qt::Window), server_(server), options_(options)
{
    setObjectName(QStringLiteral("KeypadWindow"));
    setWindowTitle(tr("Phone Keypad - Tolvar"));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Scan the code with a phone on this network, or open the address and enter the PIN."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    qr_ = new QLabel(this);
    qr_->setObjectName(QStringLiteral("lblKeypadQr"));
    qr_->setAlignment(Qt::AlignCenter);
    layout->addWidget(qr_);

    address_ = new QLabel(this);
    address_->setObjectName(QStringLiteral("lblKeypadAddress"));
    address_->setTextFormat(Qt::PlainText);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    address_->setFocusPolicy(Qt::StrongFocus);
    address_->setWordWrap(true);
    layout->addWidget(address_);

    // The room's board is opened by typing its address, token and all, into
    // a television's browser: selectable, never a QR code.
    room_ = new QLabel(this);
    room_->setObjectName(QStringLiteral("lblKeypadRoomAddress"));
    room_->setTextFormat(Qt::PlainText);
    room_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    room_->setFocusPolicy(Qt::StrongFocus);
    room_->setWordWrap(true);
    layout->addWidget(room_);

    pin_ = new QLabel(this);
    pin_->setObjectName(QStringLiteral("lblKeypadPin"));
    pin_->setTextFormat(Qt::PlainText);
    QFont big = pin_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    pin_->setFont(big);
    layout->addWidget(pin_);

    listening_ = new QLabel(this);
    listening_->setObjectName(QStringLiteral("lblKeypadListening"));
    listening_->setTextFormat(Qt::PlainText);
    listening_->setWordWrap(true);
    layout->addWidget(listening_);

    auto* phones = new QGroupBox(tr("Connected phones"), this);
    phones->setObjectName(QStringLiteral("grpKeypadPhones"));
    phonesLayout_ = new QVBoxLayout(phones);
    noPhones_ = new QLabel(tr("No phone is connected."), phones);
    roomBoards_ = new QLabel(phones);
    roomBoards_->setObjectName(QStringLiteral("lblKeypadRoomBoards"));
    roomBoards_->setTextFormat(Qt::PlainText);
    phonesLayout_->addWidget(roomBoards_);
    noPhones_->setObjectName(QStringLiteral("lblKeypadNoPhones"));
    phonesLayout_->addWidget(noPhones_);
    phones_ = new QWidget(phones);
    phonesLayout_->addWidget(phones_);
    new QVBoxLayout(phones_);
    phones_->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(phones);

    auto* devices = new QGroupBox(tr("Devices"), this);
    devices->setObjectName(QStringLiteral("grpKeypadDevices"));
    auto* devicesLayout = new QVBoxLayout(devices);
    auto* aboutDevices = new QLabel(tr("A program that detects darts, such as a camera system "
                                       "or an electronic board's bridge, sends them by a token "
                                       "of its own, with no PIN."),
                                    devices);
    aboutDevices->setWordWrap(true);
    devicesLayout->addWidget(aboutDevices);
    noDevices_ = new QLabel(tr("No device is added."), devices);
    noDevices_->setObjectName(QStringLiteral("lblKeypadNoDevices"));
    devicesLayout->addWidget(noDevices_);
    devices_ = new QWidget(devices);
    new QVBoxLayout(devices_);
    devices_->layout()->setContentsMargins(0, 0, 0, 0);
    devicesLayout->addWidget(devices_);
    auto* add = new QPushButton(tr("&Add a device..."), devices);
    add->setObjectName(QStringLiteral("cmdKeypadAddDevice"));
    connect(add, &QPushButton::clicked, this, &KeypadWindow::addDevice);
    devicesLayout->addWidget(add, 0, Qt::AlignLeft);
    layout->addWidget(devices);

    startWithTolvar_ = new QCheckBox(tr("Start with &Tolvar"), this);
    startWithTolvar_->setObjectName(QStringLiteral("chkKeypadStartWithTolvar"));
    startWithTolvar_->setChecked(options_.value(KeypadHost::startSetting(), false).toBool());
    connect(startWithTolvar_, &QCheckBox::toggled, this,
            [this](bool on) { options_.setValue(KeypadHost::startSetting(), on); });
    layout->addWidget(startWithTolvar_);

    auto* buttons = new QHBoxLayout;
    stop_ = new QPushButton(this);
    stop_->setObjectName(QStringLiteral("cmdKeypadStop"));
    connect(stop_, &QPushButton::clicked, this, [this] {
        if (server_.isListening())
            server_.stop();
        else
            emit startRequested();
    });
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdKeypadClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addStretch();
    buttons->addWidget(stop_);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // As large as what it shows, the code whole and every line unwrapped
    // as it needs, growing and shrinking with the list of phones.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&server_, &KeypadServer::listeningChanged, this, &KeypadWindow::refresh);
    connect(&server_, &KeypadServer::pagesChanged, this, &KeypadWindow::showPages);
    connect(&server_, &KeypadServer::devicesChanged, this, &KeypadWindow::showDevices);
    connect(&server_, &KeypadServer::pagesChanged, this, &KeypadWindow::showDevices);
    refresh();
    showDevices();
}

void KeypadWindow::refresh()
{
    const bool on = server_.isListening();
    stop_->setText(on ? tr("&Stop") : tr("&Start"));
    qrText_ = on ? server_.pageUrl().toString(QUrl::FullyEncoded) : QString();
    if (on) {
        const QImage image = qrCodeImage(qrText_, 4);
        qr_->setPixmap(QPixmap::fromImage(image));
        // A code cut short scans as nothing.
        qr_->setMinimumSize(image.size());
        qr_->setAccessibleName(tr("QR code of the keypad's address"));
        // The token is the QR code's alone; the text shows where to go and
        // the PIN lets a page in.
        QUrl plain = server_.pageUrl();
        plain.setFragment(QString());
        address_->setText(tr("Address: %1").arg(plain.toString()));
        pin_->setText(tr("PIN: %1").arg(server_.pin()));
        room_->setText(tr("Board for the room, to watch only: %1")
                           .arg(server_.roomUrl().toString(QUrl::FullyEncoded)));
        QStringList where;
        for (const QHostAddress& address : server_.addresses())
            where << address.toString();
        listening_->setText(tr("Listening on %1, port %2, and on no other address.")
                                .arg(where.join(QStringLiteral(", ")))
                                .arg(server_.port()));
    } else {
        qr_->clear();
        qr_->setAccessibleName(QString());
        address_->setText(QString());
        pin_->setText(QString());
        room_->setText(QString());
        listening_->setText(server_.error().isEmpty()
                                ? tr("Stopped: nothing listens, and no phone has access.")
                                : server_.error());
    }
    qr_->setVisible(on);
    address_->setVisible(on);
    pin_->setVisible(on);
    room_->setVisible(on);
    showPages();
}

void KeypadWindow::showPages()
{
    QLayout* layout = phones_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Later: the Disconnect pressed may be the one that asked.
        if (QWidget* row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    const QList<KeypadServer::Page> pages = server_.pages();
    qsizetype phones = 0;
    for (const KeypadServer::Page& page : pages) {
        // Devices have their own list.
        if (page.device)
            continue;
        ++phones;
        auto* row = new QWidget(phones_);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        const QString name = tr("Phone %1 (%2)").arg(page.id).arg(page.address);
        auto* label = new QLabel(name, row);
        label->setTextFormat(Qt::PlainText);
        auto* disconnect = new QPushButton(tr("Disconnect"), row);
        disconnect->setObjectName(QStringLiteral("cmdKeypadDisconnect%1").arg(page.id));
        disconnect->setAccessibleName(tr("Disconnect %1").arg(name));
        const int id = page.id;
        connect(disconnect, &QPushButton::clicked, this,
                [this, id] { server_.disconnectPage(id); });
        rowLayout->addWidget(label, 1);
        rowLayout->addWidget(disconnect);
        layout->addWidget(row);
    }
    noPhones_->setVisible(phones == 0);
    const int boards = server_.roomBoards();
    roomBoards_->setText(tr("Boards for the room open now: %1").arg(boards));
    roomBoards_->setVisible(boards > 0);
}

void KeypadWindow::showDevices()
{
    QLayout* layout = devices_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Later: the Remove pressed may be the one that asked.
        if (QWidget* row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    QMap<int, QString> connected;
    for (const KeypadServer::Page& page : server_.pages())
        if (page.device)
            connected.insert(page.device, page.address);
    const QList<KeypadDevices::Device>& devices = server_.devices();
    for (const KeypadDevices::Device& device : devices) {
        auto* row = new QWidget(devices_);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        const QString name =
            connected.contains(device.id)
                ? tr("%1 (connected from %2)").arg(device.name, connected.value(device.id))
                : device.name;
        auto* label = new QLabel(name, row);
        label->setTextFormat(Qt::PlainText);
        auto* remove = new QPushButton(tr("Remove"), row);
        remove->setObjectName(QStringLiteral("cmdKeypadRemoveDevice%1").arg(device.id));
        remove->setAccessibleName(tr("Remove %1").arg(device.name));
        const int id = device.id;
        connect(remove, &QPushButton::clicked, this, [this, id] { server_.removeDevice(id); });
        rowLayout->addWidget(label, 1);
        rowLayout->addWidget(remove);
        layout->addWidget(row);
    }
    noDevices_->setVisible(devices.isEmpty());
}

QDialog* KeypadWindow::addDevice()
{
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("dlgKeypadAddDevice"));
    dialog->setWindowTitle(tr("Add a Device - Tolvar"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);
    // Never smaller than what it shows, the token whole once it is there.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* form = new QFormLayout;
    auto* name = new QLineEdit(tr("Device %1").arg(server_.devices().size() + 1), dialog);
    name->setObjectName(QStringLiteral("txtKeypadDeviceName"));
    name->setMaxLength(60);
    form->addRow(tr("&Name:"), name);
    layout->addLayout(form);
    auto* shown = new QWidget(dialog);
    auto* shownLayout = new QVBoxLayout(shown);
    shownLayout->setContentsMargins(0, 0, 0, 0);
    auto* once = new QLabel(tr("The device's token, shown only this once: copy it into the "
                               "device's program now. Remove the device to end its access."),
                            shown);
    once->setWordWrap(true);
    shownLayout->addWidget(once);
    auto* token = new QLineEdit(shown);
    token->setObjectName(QStringLiteral("txtKeypadDeviceToken"));
    token->setReadOnly(true);
    token->setAccessibleName(tr("Device token"));
    shownLayout->addWidget(token);
    auto* copy = new QPushButton(tr("&Copy"), shown);
    copy->setObjectName(QStringLiteral("cmdKeypadCopyToken"));
    connect(copy, &QPushButton::clicked, dialog,
            [token] { QApplication::clipboard()->setText(token->text()); });
    shownLayout->addWidget(copy, 0, Qt::AlignLeft);
    shown->hide();
    layout->addWidget(shown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, dialog, [=, this] {
        if (shown->isVisible() || name->text().trimmed().isEmpty()) {
            dialog->accept();
            return;
        }
        // Made once, shown once: the dialog then only closes.
        token->setText(server_.addDevice(name->text().trimmed()));
        // The whole token in sight, with room for the field's frame.
        token->setMinimumWidth(token->fontMetrics().horizontalAdvance(token->text()) +
                               token->fontMetrics().averageCharWidth() * 4);
        name->setReadOnly(true);
        shown->show();
        buttons->setStandardButtons(QDialogButtonBox::Close);
        connect(buttons->button(QDialogButtonBox::Close), &QPushButton::clicked, dialog,
                &QDialog::accept);
        token->setFocus();
        token->selectAll();
        dialog->adjustSize();
    });
    dialog->open();
    return dialog;
}
