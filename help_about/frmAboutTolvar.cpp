// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "frmAboutTolvar.h"

#include "Icons.h"
#include "MakerLines.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

// Shows a modal About form of fixed size whose icon, texts and button sit at fixed places given in
// twips, with no layout to move them. The constructor does all the building, passing each text
// through addLabel and each font through formFont. The form closes through its OK button, which
// calls accept; reject and closeEvent are overridden to do nothing else but keep it open.
const QString FormFont = QStringLiteral("Comic Sans MS");

// Sizes are fractional, such as 9.75 and 15.75, so the font takes them as qreal; the integer
// setter would lose the fraction.
QFont formFont(qreal pointSize, bool bold = false)
{
    QFont font(FormFont);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

frmAboutTolvar::frmAboutTolvar(QWidget* owner) : QDialog(owner)
{
    // The form asks for Comic Sans MS; Comic Neue is the free face of the
    // same hand-lettered design.
    QFont::insertSubstitution(FormFont, QStringLiteral("Comic Neue"));

    setObjectName(QStringLiteral("frmAboutTolvar"));
    setWindowTitle(tr("About Tolvar"));
    // A caption only: no system menu, close box, minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // The labels and the button inherit this font; label1_ alone sets a larger, bold one.
    setFont(formFont(9.75));
    setFixedSize(twips(5625), twips(5115));
    move(twips(2100), twips(1350));
    // There, unless a small screen would have part of it off the edge.
    fitOnScreen(this, owner);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setAccessibleName(tr("Tolvar icon"));
    image1_->setGeometry(twipsRect(120, 120, 900, 900));
    image1_->setPixmap(tolvarIcon().pixmap(QSize(32, 32)));
    // Stretches the pixmap, requested at 32 by 32, to fill the label's 900 twip square.
    image1_->setScaledContents(true);

    label1_ = addLabel(QStringLiteral("Label1"), tr("Tolvar for Windows 95"),
                       twipsRect(1620, 180, 3255, 495), Qt::AlignLeft);
    label1_->setFont(formFont(15.75, true));
    label2_ = addLabel(QStringLiteral("Label2"), tr("Version 1.0"), twipsRect(1620, 780, 3255, 315),
                       Qt::AlignLeft);

    addLabel(QStringLiteral("lblNotice"), MakerLines::text(MakerLines::Notice),
             twipsRect(1620, 1200, 3255, 315), Qt::AlignLeft);
    addLabel(QStringLiteral("lblEmail"), MakerLines::Email, twipsRect(1620, 1620, 3255, 315),
             Qt::AlignLeft);
    addLabel(QStringLiteral("lblWeb"), MakerLines::Web, twipsRect(1620, 2040, 3795, 315),
             Qt::AlignLeft);
    addLabel(QStringLiteral("lblName"), MakerLines::text(MakerLines::Name),
             twipsRect(120, 3840, 5355, 315), Qt::AlignHCenter);
    addLabel(QStringLiteral("lblAbout1"), MakerLines::text(MakerLines::AboutLine1),
             twipsRect(120, 4200, 5355, 315), Qt::AlignHCenter);
    addLabel(QStringLiteral("lblAbout2"), MakerLines::text(MakerLines::AboutLine2),
             twipsRect(120, 4560, 5355, 315), Qt::AlignHCenter);

    command1_ = new QPushButton(tr("&OK"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twipsRect(180, 1740, 1215, 495));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    command1_->setFocus();
}

QLabel* frmAboutTolvar::addLabel(const QString& name, const QString& text, const QRect& place,
                                 Qt::Alignment alignment)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

// QDialog sends Escape here, so the empty body makes that key do nothing. A call to reject() from
// code has no effect either.
void frmAboutTolvar::reject() {}

// Refuses a close asked for by the window system or by close(); accept() does not depend on this
// event being accepted.
void frmAboutTolvar::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
