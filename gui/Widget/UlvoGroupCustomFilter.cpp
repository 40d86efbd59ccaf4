/*
 * Recognises group rows by their row-type data; a row without it is no group row.
 */
#include "gui/Widget/UlvoGroupCustomFilter.h"

#include <QModelIndex>
#include <QVariant>

bool IsGroupRow(const QModelIndex& index)
{
    const QVariant type = index.data(ROLE_ROW_TYPE);
    return type.isValid() && type.toInt() == ROW_TYPE_GROUP;
}
