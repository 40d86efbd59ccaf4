#include "lib/GlobalStore/SortSpec.h"

#include <QHash>

namespace {
const QHash<int, QString>& ColumnNames()
{
    static const QHash<int, QString> names = {
        {1466, QStringLiteral("id")},          {1467, QStringLiteral("name")},
        {1468, QStringLiteral("ip")},          {1469, QStringLiteral("version")},
        {1470, QStringLiteral("priv_type")},   {1471, QStringLiteral("type")},
        {1472, QStringLiteral("video_time")},  {1473, QStringLiteral("snapshot_time")},
        {1474, QStringLiteral("position")},    {1475, QStringLiteral("idx")},
        {1476, QStringLiteral("first_name")},  {1477, QStringLiteral("last_name")},
        {1478, QStringLiteral("last_access")},
    };
    return names;
}

const QHash<int, QString>& OrderNames()
{
    static const QHash<int, QString> names = {{0, QStringLiteral("asc")}, {1, QStringLiteral("desc")}};
    return names;
}
} // namespace

QString SortSpec::ToText() const
{
    return ColumnNames().value(column) + QLatin1Char(',') + OrderNames().value(order);
}

QString SortInfoToString(int field, int order)
{
    return SortSpec(field, order).ToText();
}
