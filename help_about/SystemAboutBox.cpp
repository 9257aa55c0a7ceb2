// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "SystemAboutBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

// Every text is shown as it is: a name or title never becomes markup.
QLabel* plainLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Reads the values afresh on each call and needs no box, being static. The order here is the order
// on screen, since ShellAbout joins the lines with newlines into one label.
QStringList SystemAboutBox::systemLines()
{
    // qVersion() gives the Qt library running now, which can be newer than the one compiled
    // against.
    return {
        QSysInfo::prettyProductName(),
        QCoreApplication::translate("SystemAboutBox", "Kernel %1 %2")
            .arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()),
        QCoreApplication::translate("SystemAboutBox", "Qt %1").arg(QString::fromLatin1(qVersion())),
    };
}

// Builds the box on the stack and returns only once it is closed, by OK, Escape or the close box
// alike; the result is not reported. The widgets are children of the box and go with it.
void SystemAboutBox::ShellAbout(QWidget* owner, const QString& title, const QString& text,
                                const QIcon& icon)
{
    QDialog box(owner);
    box.setObjectName(QStringLiteral("SystemAboutBox"));
    box.setWindowTitle(QCoreApplication::translate("SystemAboutBox", "About %1").arg(title));
    // CustomizeWindowHint turns off the default title bar hints, so just the ones listed here
    // appear.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    box.setModal(true);

    auto* iconLabel = new QLabel(&box);
    iconLabel->setObjectName(QStringLiteral("icon"));
    iconLabel->setAccessibleName(QCoreApplication::translate("SystemAboutBox", "Program icon"));
    // With a null icon the label stays, empty, and keeps its place in the row.
    if (!icon.isNull())
        iconLabel->setPixmap(icon.pixmap(QSize(32, 32)));
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* titleLabel = plainLabel(title, QStringLiteral("title"), &box);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);

    // A carriage return alone ends a line, as does a CR LF pair.
    QString shown = text;
    // The pair must go first: "A\r\nB" becomes "A\nB", while replacing the lone returns first
    // would give "A\n\nB", with a blank line between.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* textLabel = plainLabel(shown, QStringLiteral("text"), &box);

    auto* rule = new QFrame(&box);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* systemLabel =
        plainLabel(systemLines().join(QLatin1Char('\n')), QStringLiteral("system"), &box);

    // Takes the converted text, so a screen reader gets the same line breaks as the label.
    box.setAccessibleDescription(shown);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto* column = new QVBoxLayout;
    column->addWidget(titleLabel);
    column->addWidget(textLabel);
    column->addWidget(rule);
    column->addWidget(systemLabel);

    auto* row = new QHBoxLayout;
    row->addWidget(iconLabel, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addLayout(column, 1);

    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // Holds the box at the layout's preferred size, so it grows with longer text but the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    box.exec();
}
