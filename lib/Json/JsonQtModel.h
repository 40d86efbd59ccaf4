#pragma once
#include "lib/Json/JsonValue.h"
#include <QVariant>

class QModelIndex;
class QStandardItemModel;

// Conversions between JSON values and Qt variants, for models and widgets whose data
// comes from replies or goes back into request parameters. None of them throws.

// Numbers keep their kind (unsigned int and qulonglong give the unsigned kind); a type
// with a text form becomes that text; anything else becomes null with a log line.
Json::Value FromQVariant(const QVariant& variant);

// Integers become qlonglong / qulonglong, objects QVariantMap, arrays QVariantList,
// null an invalid variant.
QVariant ToQVariant(const Json::Value& value);

// Sets the converted value at (row, column) under parent, first appending the rows and
// columns that are missing.
void SetModelItemData(QStandardItemModel* model, int row, int column, const Json::Value& value,
                      const QModelIndex& parent, int role);

// Appends one row at the end of the rows under parent and sets its column 0 to the
// converted value in the role.
void AppendJsonRow(QStandardItemModel* model, const Json::Value& value, const QModelIndex& parent, int role);

// Appends one row per element of the array under parent, each with its column 0 set to the
// converted element in the role, in one insertion: a proxy above sorts and filters the new
// rows once instead of once per row. Anything but an array appends nothing.
void AppendJsonRows(QStandardItemModel* model, const Json::Value& array, const QModelIndex& parent, int role);
