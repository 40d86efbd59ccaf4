#include "main/app/System/SysTimeInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"

#include <QStringList>

const char* const kNtpDeviceWord = "Hollebox";

namespace {
QString TimeText(const Json::Value& object, const char* name)
{
    return QString::fromStdString(GetJsonString(object, name, ""));
}

const Json::Value& NullTimeValue()
{
    static const Json::Value null;
    return null;
}

QString KeyText(const QString& key)
{
    return GetText(GetTextIdByKey(key));
}
} // namespace

bool ReadTimeGetReply(const Json::Value& data, QList<TimeZoneEntry>* zones, ServerTimeInfo* info)
{
    if (!data.isArray() || data.isNull() || data.size() != 2)
        return false;
    zones->clear();
    const Json::Value& zoneData = data[0u].isObject() ? data[0u]["data"] : NullTimeValue();
    const Json::Value& list = zoneData.isObject() ? zoneData["zonedata"] : NullTimeValue();
    if (list.isArray())
        for (const Json::Value& entry : list)
            if (entry.isObject())
                zones->append({TimeText(entry, "display"), TimeText(entry, "value")});
    const Json::Value& time = data[1u].isObject() ? data[1u]["data"] : NullTimeValue();
    info->date = TimeText(time, "date");
    info->hour = GetJsonIntInRange(time, "hour", 0);
    info->minute = GetJsonIntInRange(time, "minute", 0);
    info->second = GetJsonIntInRange(time, "second", 0);
    info->timezone = TimeText(time, "timezone");
    info->server = TimeText(time, "server");
    info->manual = TimeText(time, "enable_ntp") == QLatin1String("manual");
    return true;
}

QDate ParseServerDate(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return QDate();
    bool okYear = false, okMonth = false, okDay = false;
    const QDate date(parts[0].toInt(&okYear), parts[1].toInt(&okMonth), parts[2].toInt(&okDay));
    return okYear && okMonth && okDay ? date : QDate();
}

bool IsSameServerDate(const QString& loaded, const QDate& shown)
{
    const QDate date = ParseServerDate(loaded);
    return date.isValid() ? date == shown : loaded == shown.toString(QStringLiteral("yyyy/M/d"));
}

QString FormatServerClock(const QDateTime& clock)
{
    const QDate date = clock.date();
    QString day = TranslateTextKey("system_date_format_with_year");
    day.replace(QLatin1String("{0}"), KeyText(QStringLiteral("system_mon_%1").arg(date.month())));
    day.replace(QLatin1String("{1}"), QString::number(date.day()));
    day.replace(QLatin1String("{2}"), KeyText(QStringLiteral("system_weekday_%1").arg(date.dayOfWeek())));
    day.replace(QLatin1String("{3}"), date.toString(QStringLiteral("yyyy")));
    return day + QLatin1Char(' ') + clock.time().toString(QStringLiteral("HH:mm:ss"));
}
