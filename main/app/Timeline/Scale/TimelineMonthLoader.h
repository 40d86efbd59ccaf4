#pragma once
#include "lib/Json/JsonValue.h"

#include <QObject>
#include <QTimer>

class TimelineDayLoader;
class TimelineHost;
class UlvoPushReload;
class UlvoDatePicker;

// Marks the calendar page's days that hold recordings of the layout's cameras: one
// SearchAvaiDate request per page turn, layout, push or hour. Its first reply of an
// activation subscribes the timeline to recording pushes, which reload the day and the
// page: a push or two at once, a burst once per quarter second, each reload waiting for
// the one under way. Owned by the window; GUI thread.
class TimelineMonthLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 3600000;
    static constexpr int kPushReloadMs = 250;

    TimelineMonthLoader(TimelineHost* host, UlvoDatePicker* calendar, TimelineDayLoader* dayLoader,
                        QObject* parent = nullptr);
    ~TimelineMonthLoader() override;

    Json::Value GetMonthDstInfo() const;
    void LoadMonthCallback(bool blSuccess, const Json::Value& data);
    // Deactivation: no refresh, no reply and no pushes any more.
    void Stop();

    int GetPendingRequest() const { return m_monthRequest; }
    bool IsRefreshTimerActive() const { return m_refreshTimer.isActive(); }
    bool IsPushSubscribed() const { return m_pushSubscribed; }
    // Reloads the pushes have made so far.
    int GetPushReloads() const;

public slots:
    void SlotLoadMonth();

private slots:
    void SlotRefreshTimer();

private:
    void AbortPending();
    void ReloadForPush();
    qint64 PageStart() const;

    TimelineHost* m_host;
    UlvoDatePicker* m_calendar;
    TimelineDayLoader* m_dayLoader;
    int m_monthRequest = 0;
    qint64 m_sentStart = 0;
    bool m_pushSubscribed = false;
    QTimer m_refreshTimer;
    UlvoPushReload* m_pushReload;
};
