// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "NameHeader.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>

namespace {

// The style writes the heading of the row in use in bold.
QFontMetrics metricsFor(const QFont& font, bool bold)
{
    QFont drawn = font;
    // Bold text usually runs wider, so measuring in the plain font could leave a cut name still
    // too long.
    drawn.setBold(bold);
    return QFontMetrics(drawn);
}

} // namespace

NameHeader::NameHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
{
    setTextElideMode(Qt::ElideRight);
}

QString NameHeader::shownText(int logicalIndex) const
{
    // Goes through the same override that cuts the text, so viewportEvent() can tell a cut name by
    // comparing this with the model's.
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    return option.text;
}

void NameHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // The style would only clip the text at the heading's edge.
    option->text = cut(option->text, metricsFor(font(), option->state & QStyle::State_On));
}

QString NameHeader::cut(const QString& text, const QFontMetrics& metrics) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // The margin comes off both sides: a viewport 100 wide with a margin of 4 leaves 92 for the
    // text. A name that fits comes back unchanged.
    return metrics.elidedText(text, textElideMode(), viewport()->width() - 2 * margin);
}

bool NameHeader::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && model()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int section = logicalIndexAt(help->pos());
        const QString whole = model()->headerData(section, orientation()).toString();
        // The section is -1 where no row lies under the pointer. That case, and a name already
        // shown whole, go to the base class.
        if (section >= 0 && shownText(section) != whole) {
            QToolTip::showText(help->globalPos(), whole, this);
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}
