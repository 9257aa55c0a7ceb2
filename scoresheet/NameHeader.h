// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QHeaderView>

// Row headings that name the players: a name too long for the heading is
// cut with an ellipsis, and its tooltip holds the whole of it.
class NameHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit NameHeader(QWidget* parent = nullptr);

    // The text a row's heading shows.
    QString shownText(int logicalIndex) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;

private:
    QString cut(const QString& text, const QFontMetrics& metrics) const;
};
