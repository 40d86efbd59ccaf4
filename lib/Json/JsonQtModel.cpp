/*
 * Converts JSON values to Qt variants and back by recursion over lists and objects, and fills
 * standard item models with the results. Names and text pass as UTF-8 in both directions.
 * AppendJsonRow goes through SetModelItemData, which grows the model first, whereas AppendJsonRows
 * builds detached items and inserts them together.
 */
#include "lib/Json/JsonQtModel.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QStandardItemModel>
#include <QStringList>

namespace {
Json::Value FromMap(const QVariantMap& map)
{
    // Starting from the object kind keeps an empty map an empty object; a default value would be
    // null.
    Json::Value object(Json::objectValue);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object[it.key().toUtf8().toStdString()] = FromQVariant(it.value());
    return object;
}

Json::Value FromHash(const QVariantHash& hash)
{
    Json::Value object(Json::objectValue);
    // A hash has no fixed order, but the resulting object sorts its members by name.
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        object[it.key().toUtf8().toStdString()] = FromQVariant(it.value());
    return object;
}

std::string Utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Passing the size keeps zero bytes inside the text.
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
} // namespace

// Dispatches on the exact type before trying a text conversion, since numbers convert to text too
// and would lose their kind.
Json::Value FromQVariant(const QVariant& variant)
{
    switch (variant.userType()) {
    case QMetaType::Bool:
        return Json::Value(variant.toBool());
    case QMetaType::Int:
        return Json::Value(static_cast<Json::Int>(variant.toInt()));
    case QMetaType::UInt:
        return Json::Value(static_cast<Json::UInt>(variant.toUInt()));
    case QMetaType::LongLong:
        return Json::Value(static_cast<Json::Int64>(variant.toLongLong()));
    case QMetaType::ULongLong:
        return Json::Value(static_cast<Json::UInt64>(variant.toULongLong()));
    case QMetaType::Double:
        return Json::Value(variant.toDouble());
    case QMetaType::QString:
        return Json::Value(Utf8(variant.toString()));
    case QMetaType::QVariantList: {
        Json::Value array(Json::arrayValue);
        for (const QVariant& element : variant.toList())
            array.append(FromQVariant(element));
        return array;
    }
    case QMetaType::QStringList: {
        Json::Value array(Json::arrayValue);
        for (const QString& element : variant.toStringList())
            array.append(Json::Value(Utf8(element)));
        return array;
    }
    case QMetaType::QVariantMap:
        return FromMap(variant.toMap());
    case QMetaType::QVariantHash:
        return FromHash(variant.toHash());
    default:
        break;
    }
    // Reached by types without a case above, such as QDate, which becomes its text. An invalid
    // variant fails the first test and goes on to the log line, also as an element of a list.
    if (variant.isValid() && variant.canConvert<QString>())
        return Json::Value(Utf8(variant.toString()));
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Invalid QVariant Type: %d\n", variant.userType());
    return Json::Value();
}

QVariant ToQVariant(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue:
        return QVariant();
    case Json::intValue:
        // 64 bits hold the whole signed kind, and FromQVariant turns a qlonglong back into the
        // same kind.
        return QVariant(static_cast<qlonglong>(value.asInt64()));
    case Json::uintValue:
        return QVariant(static_cast<qulonglong>(value.asUInt64()));
    case Json::realValue:
        return QVariant(value.asDouble());
    case Json::stringValue: {
        const std::string text = value.asString();
        return QVariant(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    }
    case Json::booleanValue:
        return QVariant(value.asBool());
    case Json::arrayValue: {
        QVariantList list;
        list.reserve(static_cast<int>(value.size()));
        for (const Json::Value& element : value)
            list.append(ToQVariant(element));
        return list;
    }
    case Json::objectValue: {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(QString::fromStdString(it.name()), ToQVariant(*it));
        return map;
    }
    }
    return QVariant();
}

void SetModelItemData(QStandardItemModel* model, int row, int column, const Json::Value& value,
                      const QModelIndex& parent, int role)
{
    if (!model)
        return;
    const int columns = model->columnCount(parent);
    // With 2 columns and column 4, this inserts 4 - 2 + 1 = 3 columns at 2, giving 5. Without it
    // the index below would be invalid and nothing would be set.
    if (column >= columns)
        model->insertColumns(columns, column - columns + 1, parent);
    const int rows = model->rowCount(parent);
    if (row >= rows)
        model->insertRows(rows, row - rows + 1, parent);
    model->setData(model->index(row, column, parent), ToQVariant(value), role);
}

void AppendJsonRow(QStandardItemModel* model, const Json::Value& value, const QModelIndex& parent, int role)
{
    if (!model)
        return;
    // The row count is one past the last row, so the callee adds exactly one row.
    SetModelItemData(model, model->rowCount(parent), 0, value, parent, role);
}

void AppendJsonRows(QStandardItemModel* model, const Json::Value& array, const QModelIndex& parent, int role)
{
    // isArray also accepts null, which the empty test then stops.
    if (!model || !array.isArray() || array.empty())
        return;
    QStandardItem* under = parent.isValid() ? model->itemFromIndex(parent) : model->invisibleRootItem();
    // Checked before items are allocated, since they have no owner until appendRows.
    if (!under)
        return;
    QList<QStandardItem*> items;
    items.reserve(static_cast<int>(array.size()));
    for (const Json::Value& element : array) {
        auto* item = new QStandardItem;
        // Data set before insertion sends no change signal per item.
        item->setData(ToQVariant(element), role);
        items.append(item);
    }
    under->appendRows(items);
}
