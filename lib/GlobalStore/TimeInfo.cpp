/*
 * Keeps the server's zone and the number of seconds the client's clock runs ahead of the server's,
 * and uses both to turn time stamps into shown times. A session or task-queue update first sets
 * the zone and then measures the offset, because the server's time text becomes an instant only
 * through its zone. In client time, stamps are shifted by the offset and shown in the computer's
 * zone. In server time, stamps stay as they are and the current time is shifted back instead.
 */
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSessionData.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <chrono>

namespace {
constexpr uint kNoTime = 0xFFFFFFFFu;
constexpr int kTodayTextId = 1237;
constexpr int kYesterdayTextId = 1240;
const QString kServerTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");
constexpr std::chrono::milliseconds kSystemZoneRecheck{1000};
// Longer than any zone id: a name past it matches none, so its first characters name it.
constexpr int kZoneNameBound = 64;

// The test for empty text matters because a byte array contains the empty one: a name without a
// city in the table would otherwise match the first id it is held against.
bool IdContains(const QByteArray& id, const QString& text)
{
    return !text.isEmpty() && id.contains(text.toUtf8());
}

// Pads but does not cut: 7 gives 07, 125 stays 125. The value must not be negative.
QString TwoDigits(qint64 value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}
} // namespace

// Until the server names a zone, the computer's own stands in for it.
TimeInfo::TimeInfo(QObject* parent) : QObject(parent), m_serverZone(SystemZone())
{
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this, &TimeInfo::SlotUpdateTime);
}

QMap<QString, QString> TimeInfo::ZoneNameToCityTable()
{
    return {
        {"Hawaii", "Honolulu"},
        {"Alaska", "Anchorage"},
        {"Pacific", "Los_Angeles"},
        {"Arizona", "Phoenix"},
        {"Mountain", "Denver"},
        {"Central", "Chicago"},
        {"MexicoCity", "Mexico_City"},
        {"Saskatchewan", "Regina"},
        {"EastIndiana", "Indianapolis"},
        {"Eastern", "New_York"},
        {"Atlantic", "Halifax"},
        {"Newfoundland", "St_Johns"},
        {"Brasilia", "Sao_Paulo"},
        {"BuenosAires", "Buenos_Aires"},
        {"CapeVerde", "Cape_Verde"},
        {"Casablanc", "Casablanca"},
        {"WAT", "Luanda"},
        {"CAT", "Lubumbashi"},
        {"EET", "Bucharest"},
        {"Egypt", "Cairo"},
        {"Israel", "Jerusalem"},
        {"Ekaterinburg", "Yekaterinburg"},
        {"Beijing", "Shanghai"},
        {"Tasmania", "Hobart"},
    };
}

// A clock installed with SetClock stays. With the unknown names forgotten, each can be looked up
// and logged once more.
void TimeInfo::Clear()
{
    m_useClientTime = true;
    m_clockOffset = 0;
    m_serverZone = SystemZone();
    m_unknownZones.clear();
}

QTimeZone TimeInfo::SystemZone()
{
    struct Remembered
    {
        bool read = false;
        QByteArray tz;
        std::chrono::steady_clock::time_point readAt;
        QTimeZone zone;
    };
    // One copy per thread, so reading and refreshing it needs no lock.
    thread_local Remembered remembered;
    // TZ names the zone outright when set; without it the zone file decides, which changes
    // rarely and is looked at again after a second.
    const QByteArray tz = qgetenv("TZ");
    // The steady clock keeps the recheck on time even when the computer's clock is set back or
    // forward.
    const auto now = std::chrono::steady_clock::now();
    if (!remembered.read || tz != remembered.tz || now - remembered.readAt >= kSystemZoneRecheck) {
        remembered.zone = QTimeZone::systemTimeZone();
        remembered.tz = tz;
        remembered.readAt = now;
        remembered.read = true;
    }
    return remembered.zone;
}

QTimeZone TimeInfo::GetDisplayZone() const
{
    return m_useClientTime ? SystemZone() : m_serverZone;
}

ULVO_REGISTER_SEAM("TimeInfo::SetClock");

// An empty function brings back the system clock. The offset already measured stays until the next
// update.
void TimeInfo::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

qint64 TimeInfo::ClientNowMs() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

void TimeInfo::SlotUpdateTimeFromSession()
{
    UlvoSessionData* session = GlobalStore::GetSessionData();
    ParseHbTimeZone(session->GetString(QStringLiteral("TQ_TIMEZONE"), QString()));
    UpdateClockOffset(session->GetString(QStringLiteral("TQ_HB_TIME"), QString()));
}

void TimeInfo::SlotUpdateTime(WEBSOCKET_MSG_CMD Cmd, const Json::Value& jsonData)
{
    // A push that lacks either member leaves both zone and offset as they were.
    if (Cmd != WEBSOCKET_MSG_TASKQUEUE_UPDATE || !jsonData.isObject() || !jsonData.isMember("hbTimezone") ||
        !jsonData.isMember("hbTime"))
        return;
    ParseHbTimeZone(QString::fromStdString(GetJsonString(jsonData, "hbTimezone", "")));
    UpdateClockOffset(QString::fromStdString(GetJsonString(jsonData, "hbTime", "")));
}

void TimeInfo::ParseHbTimeZone(const QString& zoneName)
{
    // Server names are often not part of a zone id: "Eastern" gives "New_York", which is found in
    // "America/New_York". For a name outside the table the city is empty and only the name itself
    // can match.
    const QString city = ZoneNameToCityTable().value(zoneName);
    const QByteArray current = m_serverZone.id();
    if (IdContains(current, zoneName) || IdContains(current, city)) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Timezone isn't changed");
        return;
    }
    // The zone ids do not change while the client runs: a name that matched none before
    // matches none now.
    const QString known = zoneName.left(kZoneNameBound);
    if (m_unknownZones.contains(known))
        return;
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    // The first id that contains the name or the city wins, so the order of the list decides
    // between several matches.
    for (const QByteArray& id : ids) {
        if (IdContains(id, zoneName) || IdContains(id, city)) {
            m_serverZone = QTimeZone(id);
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "TimeZone changed to [%s]",
                     zoneName.toUtf8().constData());
            return;
        }
    }
    // Bounded, so that a server sending a new name each time cannot grow the set without end.
    if (m_unknownZones.size() >= kMaxUnknownZones)
        return;
    m_unknownZones.insert(known);
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Failed to set timezone as [%s]", known.toUtf8().constData());
    // Reached once until the next Clear, by the insertion that fills the set. Later unknown names
    // are still searched for on each push, but without a log line.
    if (m_unknownZones.size() == kMaxUnknownZones)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO,
                 "%d unknown time zone names reported; further ones are not logged", kMaxUnknownZones);
}

void TimeInfo::UpdateClockOffset(const QString& serverTime)
{
    const QDateTime parsed = QDateTime::fromString(serverTime, kServerTimeFormat);
    if (!parsed.isValid()) {
        // Without the server's time there is nothing to measure against: no offset.
        m_clockOffset = 0;
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Server time [%s] unreadable, clock offset 0",
                 serverTime.toUtf8().constData());
        return;
    }
    // The old offset must not enter the measurement of the new one, hence false. The text carries
    // no zone, so it was parsed as the computer's local time and is moved to the server's zone
    // here.
    const uint serverStamp = ToTimestampInZone(parsed, false, m_serverZone);
    // Positive when the client is ahead: client 1010 and server 1000 give 10. ToDateTime then
    // shows a server stamp of 1000 as 1010 in client time.
    m_clockOffset = serverStamp == kNoTime ? 0 : int(ClientNowMs() / 1000 - qint64(serverStamp));
}

QDateTime TimeInfo::ToDateTime(uint time, bool applyOffset) const
{
    // Widened to 64 bits so that adding a negative offset to a small stamp, or a positive one to a
    // large stamp, does not wrap.
    qint64 seconds = time;
    if (m_useClientTime && applyOffset)
        seconds += m_clockOffset;
    return QDateTime::fromSecsSinceEpoch(seconds, GetDisplayZone());
}

QDateTime TimeInfo::GetServerNow() const
{
    qint64 now = ClientNowMs() / 1000;
    // In client time the client's clock is already the one shown, and ToDateTime moves stamps onto
    // it. In server time stamps are not moved, so now must be.
    if (!m_useClientTime)
        now -= m_clockOffset;
    return QDateTime::fromSecsSinceEpoch(now, GetDisplayZone());
}

QDateTime TimeInfo::GetServerClockNow() const
{
    // Takes the offset off in both modes, unlike GetServerNow; the mode only chooses the zone of
    // the result.
    return QDateTime::fromSecsSinceEpoch(ClientNowMs() / 1000 - m_clockOffset, GetDisplayZone());
}

QString TimeInfo::FormatTime(uint time, const QString& format) const
{
    return ToDateTime(time, true).toString(format);
}

int TimeInfo::GetUtcOffsetMinutes(const QDateTime& dateTime, bool applyOffset) const
{
    // The clock offset counts as part of the zone's offset, and the division drops what is left of
    // a minute: 3600 s and an offset of 90 s give 61.
    int seconds = GetDisplayZone().offsetFromUtc(dateTime);
    if (m_useClientTime && applyOffset)
        seconds += m_clockOffset;
    return seconds / 60;
}

uint TimeInfo::ToTimestampInZone(const QDateTime& dateTime, bool applyOffset, const QTimeZone& zone) const
{
    const QTimeZone target = zone.isValid() ? zone : GetDisplayZone();
    // Adding the computer's offset recovers the wall clock as written; taking off the target's
    // reads it there. With the computer at UTC+2 and the target at UTC+8, a local 12:00 is 10:00
    // UTC, becomes 12:00 and ends as 04:00 UTC.
    const qint64 seconds =
        dateTime.toMSecsSinceEpoch() / 1000 + SystemZone().offsetFromUtc(dateTime) - target.offsetFromUtc(dateTime);
    // The unsigned comparison also catches instants before 1970, since a negative number turns
    // into a huge one.
    if (quint64(seconds) >= quint64(kNoTime))
        return kNoTime;
    qint64 result = seconds;
    // The reverse of the shift in ToDateTime, so a time picked in client time becomes a server
    // stamp again.
    if (m_useClientTime && applyOffset)
        result -= m_clockOffset;
    return uint(result);
}

QString FormatTimeOfDay(uint time, bool onlyTime)
{
    const TimeInfo* info = GlobalStore::GetTimeInfo();
    const QDateTime dateTime = info->ToDateTime(time, true);
    const QString timeText = dateTime.toString(QStringLiteral("hh:mm:ss"));
    if (onlyTime)
        return timeText;
    // GetServerNow runs on the same clock and zone as the shifted stamp, so the day changes at the
    // midnight the user sees.
    const QDate today = info->GetServerNow().date();
    QString dayText;
    if (dateTime.date() == today)
        dayText = GetText(kTodayTextId);
    else if (dateTime.date() == today.addDays(-1))
        dayText = GetText(kYesterdayTextId);
    else
        dayText = dateTime.toString(QStringLiteral("yyyy/MM/dd"));
    return QStringLiteral("%1 %2").arg(dayText, timeText);
}

QString FormatServerTimeOfDay(uint time, bool onlyTime)
{
    // FormatTimeOfDay applies the clock offset already; applying it here too would move
    // message times by twice the offset.
    return FormatTimeOfDay(time, onlyTime);
}

QDateTime GetServerClockNow()
{
    return GlobalStore::GetTimeInfo()->GetServerClockNow();
}

int GetUtcOffsetMinutes(const QDateTime& dateTime, bool applyOffset)
{
    return GlobalStore::GetTimeInfo()->GetUtcOffsetMinutes(dateTime, applyOffset);
}

QString FormatDuration(uint seconds, bool noHours, bool noHourPad)
{
    if (seconds == 0)
        return QStringLiteral("--:--:--");
    // For 3661 s the result is 01:01:01, with noHourPad 1:01:01 and with noHours 61:01. The last
    // form returns first, so noHourPad has no effect on it.
    const qint64 s = seconds % 60;
    if (noHours)
        return TwoDigits(seconds / 60) + QLatin1Char(':') + TwoDigits(s);
    const qint64 m = (seconds / 60) % 60;
    const qint64 h = seconds / 3600; // whole hours, not wrapped
    const QString hours = noHourPad ? QString::number(h) : TwoDigits(h);
    return hours + QLatin1Char(':') + TwoDigits(m) + QLatin1Char(':') + TwoDigits(s);
}
