#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QTimeZone>
#include <functional>

// The clock and zone in which the client shows times: client time (the computer's
// zone and clock) or server time (the server's zone, and the server's clock as the
// measured clock offset gives it). Time stamps are seconds since 1970 (UTC) as
// unsigned 32-bit values; 4294967295 stands for "no time". GUI thread.
class TimeInfo : public QObject
{
    Q_OBJECT
public:
    explicit TimeInfo(QObject* parent = nullptr);

    // Server zone names whose IANA zone is not found by the name itself -> city part.
    static QMap<QString, QString> ZoneNameToCityTable();

    void Clear();
    void SetUseClientTime(bool useClientTime) { m_useClientTime = useClientTime; }
    bool IsUseClientTime() const { return m_useClientTime; }
    int GetClockOffset() const { return m_clockOffset; }
    QTimeZone GetServerZone() const { return m_serverZone; }
    QTimeZone GetDisplayZone() const;
    // The computer's zone as QTimeZone::systemTimeZone() gives it, without that call's look at
    // the zone file each time (lists show a time or two per row): remembered per thread, read
    // again at once when TZ changes, otherwise at most once a second, so a zone changed in the
    // system settings shows within a second.
    static QTimeZone SystemZone();

    // The client's clock in milliseconds since 1970; tests install their own.
    using Clock = std::function<qint64()>;
    void SetClock(Clock clock);
    qint64 ClientNowMs() const;

    // An unknown name is reported once: a server may send it with every push.
    void ParseHbTimeZone(const QString& zoneName);
    // Unknown names reported so far are remembered up to this many; later ones go unreported.
    static constexpr int kMaxUnknownZones = 32;
    void UpdateClockOffset(const QString& serverTime);

    QDateTime ToDateTime(uint time, bool applyOffset) const;
    QDateTime GetServerNow() const;
    QDateTime GetServerClockNow() const;
    QString FormatTime(uint time, const QString& format) const;
    int GetUtcOffsetMinutes(const QDateTime& dateTime, bool applyOffset) const;
    uint ToTimestampInZone(const QDateTime& dateTime, bool applyOffset, const QTimeZone& zone = QTimeZone()) const;

public slots:
    void SlotUpdateTimeFromSession();

private slots:
    void SlotUpdateTime(WEBSOCKET_MSG_CMD Cmd, const Json::Value& jsonData);

private:
    bool m_useClientTime = true;
    int m_clockOffset = 0;
    QTimeZone m_serverZone;
    Clock m_clock;
    // Zone names no zone id matched (cut to kZoneNameBound characters), so that a name
    // pushed again is neither looked up nor logged again.
    QSet<QString> m_unknownZones;
};

// Through the holder's TimeInfo.
QString FormatTimeOfDay(uint time, bool onlyTime);
// A task-queue message's time stamp, shown as FormatTimeOfDay shows it.
QString FormatServerTimeOfDay(uint time, bool onlyTime);
QDateTime GetServerClockNow();
int GetUtcOffsetMinutes(const QDateTime& dateTime, bool applyOffset);
// "--:--:--" for 0; hours are not wrapped (60 h prints 60:00:00).
QString FormatDuration(uint seconds, bool noHours, bool noHourPad);
