// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "PreferencesDialog.h"

#include "ConnectionString.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLineEdit* addField(QFormLayout* form, QWidget* parent, const QString& label,
                    const QString& objectName, const QString& accessibleName,
                    const QString& example)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    field->setPlaceholderText(example);
    auto* caption = new QLabel(label, parent);
    caption->setObjectName(objectName + QStringLiteral("Label"));
    caption->setBuddy(field);
    form->addRow(caption, field);
    return field;
}

} // namespace

PreferencesDialog::PreferencesDialog(const Preferences& current, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(tr("Preferences"));
    // A title bar with close alone, as the program's other dialogs have.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* group = new QGroupBox(tr("Where the history is saved"), this);
    group->setObjectName(QStringLiteral("historyDatabase"));
    computer_ = new QRadioButton(tr("This &computer"), group);
    computer_->setObjectName(QStringLiteral("historyComputer"));
    computer_->setAccessibleName(tr("Save the history on this computer"));
    server_ = new QRadioButton(tr("The club's &PostgreSQL server"), group);
    server_->setObjectName(QStringLiteral("historyServer"));
    server_->setAccessibleName(tr("Save the history on the club's PostgreSQL server"));

    // The server's parts, under its choice and set in from it.
    const int indent = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                       style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    fieldsPart_ = new QWidget(group);
    fieldsPart_->setObjectName(QStringLiteral("historyServerFields"));
    auto* fields = new QFormLayout(fieldsPart_);
    fields->setContentsMargins(indent, 0, 0, 0);
    address_ = addField(fields, fieldsPart_, tr("Server &address:"),
                        QStringLiteral("historyServerAddress"), tr("Server address"),
                        QStringLiteral("club.example.org"));
    database_ =
        addField(fields, fieldsPart_, tr("&Database:"), QStringLiteral("historyDatabaseName"),
                 tr("Database"), QStringLiteral("darts"));
    user_ = addField(fields, fieldsPart_, tr("&User name:"), QStringLiteral("historyUserName"),
                     tr("User name"), QStringLiteral("tolvar"));

    expert_ = new QCheckBox(tr("&Give a service name or connection string instead"), group);
    expert_->setObjectName(QStringLiteral("historyExpert"));
    expertPart_ = new QWidget(group);
    auto* expertForm = new QFormLayout(expertPart_);
    expertForm->setContentsMargins(indent, 0, 0, 0);
    serverName_ =
        addField(expertForm, expertPart_, tr("Connection &string:"),
                 QStringLiteral("historyServerName"), tr("Service name or connection string"),
                 QStringLiteral("host=club.example.org dbname=darts"));

    // Lines of their own, so the dialog is as wide as its words need in
    // each language and no wrapping depends on the width the fields take.
    // The example a connection string is shown whole.
    serverName_->setMinimumWidth(serverName_->fontMetrics().horizontalAdvance(
        serverName_->placeholderText() + QStringLiteral("MM")));
    auto* hint = new QLabel(tr("Ask whoever keeps the club's server for these.\n"
                               "Tolvar keeps no password: the password goes\n"
                               "in the file .pgpass in your home folder."),
                            group);
    hint->setObjectName(QStringLiteral("historyHint"));
    hint->setTextFormat(Qt::PlainText);
    problem_ = new QLabel(group);
    problem_->setObjectName(QStringLiteral("historyProblem"));
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->hide();

    auto* inner = new QVBoxLayout(group);
    inner->addWidget(computer_);
    inner->addWidget(server_);
    auto* expertRow = new QHBoxLayout;
    expertRow->setContentsMargins(indent, 0, 0, 0);
    expertRow->addWidget(expert_);
    inner->addWidget(fieldsPart_);
    inner->addLayout(expertRow);
    inner->addWidget(expertPart_);
    inner->addWidget(hint);
    inner->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ok_ = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);

    // A name the fields say whole opens in them; any other (a service, a
    // URI, more keywords) in the expert's field, as it was given.
    const std::optional<ServerFields> parts = ConnectionString::fields(current.server);
    if (parts)
        showFields(*parts);
    else
        serverName_->setText(current.server);
    expert_->setChecked(!parts);
    expertPart_->setVisible(!parts);
    fieldsPart_->setVisible(bool(parts));
    (current.useServer ? server_ : computer_)->setChecked(true);
    connect(server_, &QRadioButton::toggled, this, &PreferencesDialog::check);
    connect(expert_, &QCheckBox::toggled, this, &PreferencesDialog::switchExpert);
    for (QLineEdit* field : {address_, database_, user_, serverName_})
        connect(field, &QLineEdit::textChanged, this, &PreferencesDialog::check);
    check();
}

ServerFields PreferencesDialog::fields() const
{
    return {address_->text(), database_->text(), user_->text()};
}

void PreferencesDialog::showFields(const ServerFields& fields)
{
    address_->setText(fields.address);
    database_->setText(fields.database);
    user_->setText(fields.user);
}

QString PreferencesDialog::serverText() const
{
    return expert_->isChecked() ? serverName_->text().trimmed()
                                : ConnectionString::fromFields(fields());
}

void PreferencesDialog::switchExpert(bool expert)
{
    // Each side starts from what the other says, where it can say it.
    if (expert) {
        if (fields() != ServerFields())
            serverName_->setText(ConnectionString::fromFields(fields()));
    } else if (const std::optional<ServerFields> parts =
                   ConnectionString::fields(ConnectionString::toKept(serverName_->text()))) {
        showFields(*parts);
    }
    fieldsPart_->setVisible(!expert);
    expertPart_->setVisible(expert);
    (expert ? static_cast<QWidget*>(serverName_) : address_)->setFocus();
    check();
}

Preferences PreferencesDialog::preferences() const
{
    Preferences chosen;
    chosen.useServer = server_->isChecked();
    // A name that cannot be kept is dropped once this computer is chosen
    // instead: a password typed there is never saved.
    const QString text = serverText();
    if (ConnectionString::problem(text).isEmpty())
        chosen.server = ConnectionString::toKept(text);
    return chosen;
}

void PreferencesDialog::check()
{
    const bool server = server_->isChecked();
    for (QWidget* part :
         {static_cast<QWidget*>(fieldsPart_), static_cast<QWidget*>(expert_), expertPart_})
        part->setEnabled(server);
    QString problem;
    if (server && expert_->isChecked() && serverName_->text().trimmed().isEmpty())
        problem = tr("Give the server's service name or connection string.");
    else if (server && !expert_->isChecked() && address_->text().trimmed().isEmpty())
        problem = tr("Give the server's address.");
    else if (server)
        problem = ConnectionString::problem(serverText());
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
    ok_->setEnabled(problem.isEmpty());
    // The dialog is its own size, each wrapped text's height for its width
    // included, and grows when a problem is said: nothing to resize or
    // maximize.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int width = sizeHint().width();
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    setFixedSize(width, std::max(height, sizeHint().height()));
}
