/*
 * Reads the "TimeGet" reply into a zone list and a ServerTimeInfo, and converts between the
 * server's date text, QDate and the clock line shown. ReadTimeGetReply reports two kinds of
 * trouble apart: a false return for a reply of the wrong shape, and info->unreadable for members
 * that could not be read. The date helpers treat dates as days, not as strings, so that leading
 * zeros make no difference.
 */
#include "main/app/System/SysTimeInfo.h"

#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"

#include <QStringList>

// The extern declaration in the header gives this constant external linkage; a const pointer
// without it would be private to this file.
const char* const kNtpDeviceWord = "Hollebox";

namespace {
const Json::Value& NullTimeValue()
{
    // One static object, so that the references bound to it in ReadTimeGetReply stay valid and no
    // temporary is made.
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
    // Element 0 carries the zone list under "data" / "zonedata", element 1 the settings under
    // "data". A level that is no object is replaced by null, so that no member is looked up in it.
    const Json::Value& zoneData = data[0u].isObject() ? data[0u]["data"] : NullTimeValue();
    const Json::Value& list = zoneData.isObject() ? zoneData["zonedata"] : NullTimeValue();
    const Json::Value& time = data[1u].isObject() ? data[1u]["data"] : NullTimeValue();
    // The zone chosen goes back by its value, and the save sends the zone, the way of keeping
    // time and what that way needs: none of them may be a default in place of the server's.
    UlvoMemberReader read(time);
    if (list.isArray())
        for (const Json::Value& entry : list) {
            UlvoMemberReader zone(entry);
            const TimeZoneEntry shown = {zone.Text("display", false), zone.Text("value", false)};
            if (!zone.IsReadable()) {
                // Reading goes on without the entry, but the note makes the caller refuse the
                // whole reply. A later bad entry overwrites the note of an earlier one.
                info->unreadable = QStringLiteral("zonedata (") + zone.UnreadableText() + QLatin1Char(')');
                continue;
            }
            zones->append(shown);
        }
    info->date = read.Text("date", false);
    info->hour = read.Int("hour", 0);
    info->minute = read.Int("minute", 0);
    info->second = read.Int("second", 0);
    info->timezone = read.Text("timezone", false);
    info->server = read.Text("server", false);
    // Only the exact word "manual" means manual; other text counts as NTP.
    info->manual = read.Text("enable_ntp", false) == QLatin1String("manual");
    read.Require({"timezone", "enable_ntp"});
    // What must be present depends on the mode, as the save does: manual sends date and time, NTP
    // sends the server. The zone and the mode are needed in both.
    if (info->manual)
        read.Require({"date", "hour", "minute", "second"});
    else
        read.Require({"server"});
    if (!read.IsReadable())
        info->unreadable = info->unreadable.isEmpty() ? read.UnreadableText()
                                                      : read.UnreadableText() + QStringLiteral(", ") + info->unreadable;
    // True means that the shape was right; the caller still has to check info->unreadable.
    return true;
}

QDate ParseServerDate(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return QDate();
    bool okYear = false, okMonth = false, okDay = false;
    // toInt accepts leading zeros, so "2026/01/05" and "2026/1/5" give the same day. "2026/2/30"
    // has three good numbers, but QDate itself is invalid for it.
    const QDate date(parts[0].toInt(&okYear), parts[1].toInt(&okMonth), parts[2].toInt(&okDay));
    return okYear && okMonth && okDay ? date : QDate();
}

bool IsSameServerDate(const QString& loaded, const QDate& shown)
{
    const QDate date = ParseServerDate(loaded);
    // A loaded text that is no date is compared as text. An invalid shown date formats to an empty
    // string, so it matches an empty loaded text.
    return date.isValid() ? date == shown : loaded == shown.toString(QStringLiteral("yyyy/M/d"));
}

QString FormatServerClock(const QDateTime& clock)
{
    const QDate date = clock.date();
    QString day = TranslateTextKey("system_date_format_with_year");
    // The translated pattern decides the order of the parts. For January 5 2026, a Monday, the
    // keys are "system_mon_1" and "system_weekday_1", as dayOfWeek() counts from Monday = 1.
    day.replace(QLatin1String("{0}"), KeyText(QStringLiteral("system_mon_%1").arg(date.month())));
    day.replace(QLatin1String("{1}"), QString::number(date.day()));
    day.replace(QLatin1String("{2}"), KeyText(QStringLiteral("system_weekday_%1").arg(date.dayOfWeek())));
    day.replace(QLatin1String("{3}"), date.toString(QStringLiteral("yyyy")));
    return day + QLatin1Char(' ') + clock.time().toString(QStringLiteral("HH:mm:ss"));
}
