/*
 * Sets up flat tables that select whole rows, with a variant for selecting several rows.
 * CreateGridTable picks the class and passes the new table through SetupGridTable, which can also
 * be applied to a table made elsewhere.
 */
#include "gui/Grid/UlvoGridTable.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

UlvoMultiSelectTable::UlvoMultiSelectTable(QWidget* parent) : UlvoTable(parent)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void UlvoMultiSelectTable::mousePressEvent(QMouseEvent* event)
{
    // The row is selected before the base class sees the press: with rows 2 to 5 selected, a press
    // on row 3 leaves just row 3. Presses with Ctrl or Shift go straight to the base class.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid())
            selectRow(index.row());
    }
    UlvoTable::mousePressEvent(event);
}

UlvoTable* CreateGridTable(QWidget* parent, bool multiSelect)
{
    UlvoTable* table = multiSelect ? new UlvoMultiSelectTable(parent) : new UlvoTable(parent);
    SetupGridTable(table, multiSelect);
    return table;
}

void SetupGridTable(UlvoTable* table, bool multiSelect)
{
    if (!table)
        return;
    table->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setContextMenuPolicy(Qt::NoContextMenu);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setDefaultSectionSize(29);
    table->verticalHeader()->hide();
    QHeaderView* header = table->horizontalHeader();
    header->setSectionsClickable(false);
    header->setStretchLastSection(true);
    header->setMinimumHeight(26);
    // Fixed sections cannot be dragged by the user; the last one takes up the width the others
    // leave.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStyleSheet(QStringLiteral("QHeaderView{font-size:%1px;}").arg(12));
}
