/*
 * Derives a height from the model's rows and the fixed section sizes, so a layout can ask for it
 * without the table being shown.
 */
#include "gui/Grid/UlvoFitContentHeightTable.h"

#include <QHeaderView>

UlvoFitContentHeightTable::UlvoFitContentHeightTable(QWidget* parent) : UlvoTable(parent)
{
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
}

QSize UlvoFitContentHeightTable::sizeHint() const
{
    if (!model())
        return QSize(maximumWidth(), 0);
    int height = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    const int rows = model()->rowCount();
    // A hidden row has a rowHeight of 0, so it adds nothing.
    for (int row = 0; row < rows; ++row)
        height += rowHeight(row);
    return QSize(maximumWidth(), height);
}

int SizeHintHeight(const QWidget* widget)
{
    return widget ? widget->sizeHint().height() : 0;
}
