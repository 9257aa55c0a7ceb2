// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "PreferencesDialog.h"

#include "ConnectionString.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PreferencesDialog::PreferencesDialog(const Preferences& current, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(tr("Preferences"));
    // A title bar with close alone, as the program's other dialogs have.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* group = new QGroupBox(tr("History database"), this);
    group->setObjectName(QStringLiteral("historyDatabase"));
    computer_ = new QRadioButton(tr("This &computer"), group);
    computer_->setObjectName(QStringLiteral("historyComputer"));
    computer_->setAccessibleName(tr("Save the history on this computer"));
    server_ = new QRadioButton(tr("&PostgreSQL server"), group);
    server_->setObjectName(QStringLiteral("historyServer"));
    server_->setAccessibleName(tr("Save the history on a PostgreSQL server"));
    auto* nameLabel = new QLabel(tr("&Service or connection string:"), group);
    serverName_ = new QLineEdit(current.server, group);
    serverName_->setObjectName(QStringLiteral("historyServerName"));
    serverName_->setAccessibleName(tr("PostgreSQL service name or connection string"));
    serverName_->setPlaceholderText(QStringLiteral("host=club.example.org dbname=darts"));
    nameLabel->setBuddy(serverName_);
    auto* hint = new QLabel(tr("A service of ~/.pg_service.conf or a libpq connection string; "
                               "the password goes in ~/.pgpass, never here."),
                            group);
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);
    problem_ = new QLabel(group);
    problem_->setObjectName(QStringLiteral("historyProblem"));
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->hide();

    auto* inner = new QVBoxLayout(group);
    inner->addWidget(computer_);
    inner->addWidget(server_);
    inner->addWidget(nameLabel);
    inner->addWidget(serverName_);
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

    (current.useServer ? server_ : computer_)->setChecked(true);
    connect(server_, &QRadioButton::toggled, this, &PreferencesDialog::check);
    connect(serverName_, &QLineEdit::textChanged, this, &PreferencesDialog::check);
    check();
}

Preferences PreferencesDialog::preferences() const
{
    Preferences chosen;
    chosen.useServer = server_->isChecked();
    // A name that cannot be kept is dropped once this computer is chosen
    // instead: a password typed there is never saved.
    if (ConnectionString::problem(serverName_->text()).isEmpty())
        chosen.server = ConnectionString::toKept(serverName_->text());
    return chosen;
}

void PreferencesDialog::check()
{
    const bool server = server_->isChecked();
    serverName_->setEnabled(server);
    const QString text = serverName_->text();
    QString problem;
    if (server && text.trimmed().isEmpty())
        problem = tr("Give the server's service name or connection string.");
    else if (server)
        problem = ConnectionString::problem(text);
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
    ok_->setEnabled(problem.isEmpty());
    // The dialog is its own size, each wrapped text's height for its width
    // included, and grows when a problem is said: nothing to resize or
    // maximize.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(size());
}
