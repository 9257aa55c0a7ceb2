// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "CricketTableAccessible.h"

#include "CricketTable.h"

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

class CricketCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CricketCellAccessible(CricketTable* table, int row, int column)
        : table_(table), row_(row), column_(column)
    {
    }

    bool isValid() const override
    {
        return table_ && row_ < table_->rowCount() && column_ < table_->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_ ? table_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(table_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return table_->cellText(row_, column_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = row_ == table_->rowCount() - 1 ? table_->pointsCell(column_)
                                                          : table_->markCell(row_, column_);
        return QRect(table_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        if (!isValid())
            state.invisible = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<CricketTable> table_;
    int row_;
    int column_;
};

class CricketTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CricketTableAccessible(CricketTable* table)
        : QAccessibleWidget(table, QAccessible::Table)
    {
    }
    ~CricketTableAccessible() override
    {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    CricketTable* table() const { return static_cast<CricketTable*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty())
            return own;
        if (t == QAccessible::Name)
            return CricketTable::tr("Cricket marks");
        if (t == QAccessible::Description)
            return table()->turnText();
        return {};
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface())
            return cell->rowIndex() * columnCount() + cell->columnIndex();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = table()->mapFromGlobal(QPoint(x, y));
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c) {
                const QRect cell =
                    r == rowCount() - 1 ? table()->pointsCell(c) : table()->markCell(r, c);
                if (cell.contains(at))
                    return cellAt(r, c);
            }
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        const quint64 key = (quint64(row) << 32) | quint32(column);
        auto found = cells_.constFind(key);
        if (found != cells_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new CricketCellAccessible(table(), row, column);
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return column < columnCount() ? table()->columnText(column) : QString();
    }
    QString rowDescription(int row) const override
    {
        return row < rowCount() ? table()->rowText(row) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return table()->columnCount(); }
    int rowCount() const override { return table()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Each cell reads the table when asked, so a new board needs no new cells.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable QHash<quint64, QAccessible::Id> cells_;
};

QAccessibleInterface* cricketTableAccessible(const QString&, QObject* object)
{
    if (auto* table = qobject_cast<CricketTable*>(object))
        return new CricketTableAccessible(table);
    return nullptr;
}

} // namespace

void installCricketTableAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(cricketTableAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
