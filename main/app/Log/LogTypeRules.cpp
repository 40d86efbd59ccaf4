#include "main/app/Log/LogTypeRules.h"

#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Log/LogListRules.h"

namespace {
int ItemInt(const Json::Value& item, const char* name, int fallback)
{
    const Json::Value& value = item[name];
    return LogJsonInt(value, fallback);
}
} // namespace

int MapLogGroup(int logGrp)
{
    switch (logGrp) {
    case 0:
    case 6:
    case 9:
    case 10:
    case 12:
    case 13:
        return 1;
    case 2:
    case 3:
        return 2;
    case 16:
        return 3;
    case 8:
        return 4;
    case 4:
        return 5;
    case 1:
        return 6;
    case 20:
        return 7;
    case 5:
    case 14:
    case 18:
        return 8;
    case 7:
    case 11:
        return 9;
    case 19:
        return 10;
    case 21:
        return 11;
    case 22:
        return 12;
    case 23:
        return 13;
    case 24:
        return 14;
    case 15:
    case 17:
        return 15;
    default:
        return 0;
    }
}

QString LogTypeKey(int group, int type)
{
    return QString::number(group) + QLatin1Char('_') + QString::number(type);
}

namespace {
// The two numbers of a key; a key is compared many times while a map is filled, so it is
// read in place without building sections.
QPair<int, int> LogTypeKeyNumbers(const QString& key)
{
    const int split = key.indexOf(QLatin1Char('_'));
    if (split < 0)
        return {key.toInt(), 0};
    return {key.leftRef(split).toInt(), key.midRef(split + 1).toInt()};
}
} // namespace

bool LessLogTypeKey(const QString& a, const QString& b)
{
    const QPair<int, int> na = LogTypeKeyNumbers(a), nb = LogTypeKeyNumbers(b);
    if (na != nb)
        return na < nb;
    return a < b; // keeps the order strict for keys that read as the same numbers
}

QString GetLogTypeName(const QString& logTypeKey)
{
    const int id = GetTextIdByKey(QStringLiteral("log_ui_desc_") + logTypeKey);
    return id < 0 ? QStringLiteral("undefined") : GetText(id);
}

LogTypeMap ReadLogTypeItems(const Json::Value& data, const std::function<void(int)>& skipped, QString* unreadable)
{
    LogTypeMap items;
    if (!data.isArray())
        return items;
    for (const Json::Value& item : data) {
        if (!item.isObject())
            continue;
        if (unreadable && unreadable->isEmpty() && item.isMember("logGrp")) {
            // A state shown wrong would be saved as the user's change, and a type that
            // cannot be read would drop it.
            UlvoMemberReader read(item);
            read.Require({"TQLogType", "enable"});
            read.Int("logGrp", 0);
            read.Int("TQLogType", 0);
            read.BoolOrNumber("enable", false);
            read.Text("logTypeKey", false);
            *unreadable = read.UnreadableText();
        }
        const int logGrp = ItemInt(item, "logGrp", -1);
        if (logGrp < 0) {
            if (skipped)
                skipped(logGrp);
            continue;
        }
        items[LogTypeKey(MapLogGroup(logGrp), ItemInt(item, "TQLogType", 0))] = item;
    }
    return items;
}

Json::Value LogTypeSaveData(const QMap<QString, bool>& pending, const LogTypeMap& stored)
{
    Json::Value data(Json::arrayValue);
    // QMap keeps its keys in text order: 10_3 goes before 2_5.
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
        const auto found = stored.find(it.key());
        const int type = found == stored.end() ? -1 : ItemInt(found->second, "TQLogType", -1);
        if (type == -1)
            continue;
        Json::Value change(Json::objectValue);
        change["TQLogType"] = type;
        change["enable"] = it.value();
        data.append(change);
    }
    return data;
}

bool LogTypeEnabled(const Json::Value& item)
{
    const Json::Value& value = item["enable"];
    if (value.isBool())
        return value.asBool();
    if (value.isInt())
        return value.asInt64() != 0;
    return false;
}
