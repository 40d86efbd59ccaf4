#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Timeline/Scale/SeekTarget.h"
#include "main/app/Timeline/Scale/TimelineDayReply.h"

#include <QDate>
#include <QObject>
#include <QTimer>

class TimelineHost;
class TimelineScale;

// What one day request carries to its reply: the cells of each camera, the load mode and
// the request's id, so that a reply overtaken by a newer load is recognised.
class LoadDayInfo : public Destructible
{
public:
    TimelineDayMap dayMap;
    int mode = 0;
    int requestId = 0;
    Json::Value content; // the request's "content", which the reply follows in order
};

// Loads the shown day for the timeline's cells: one EnumInterval request for all cameras,
// whose reply becomes each cell's sections and event runs and then the cells' starting
// positions. At most one request is in flight; a refresh runs once a minute after each
// load. Owned by the window; GUI thread.
class TimelineDayLoader : public QObject
{
    Q_OBJECT
public:
    // Load modes: another date was picked, the layout was applied, a periodic or pushed refresh.
    enum { ModeDate = 0, ModeLayout = 1, ModeRefresh = 2 };
    static constexpr int kRefreshMs = 60000;

    TimelineDayLoader(TimelineHost* host, TimelineScale* scale, QObject* parent = nullptr);
    ~TimelineDayLoader() override;

    // While a seek job runs the load waits (the job reads the sections a load replaces);
    // RunParkedLoad starts it once the job has reported back.
    void LoadDay(const QList<int>& views, int mode);
    bool HasParkedLoad() const { return m_parkedMode >= 0; }
    void RunParkedLoad();
    void DropParkedLoad();
    void LoadDayCallback(bool blApiSuccess, const Json::Value& data, DestructiblePtr custom);
    void ApplyDayLoad(const LoadDayInfo& info, SeekTargetMap targets);
    // Deactivation: no refresh and no reply any more.
    void Stop();

    int GetPendingRequest() const { return m_dayRequest; }
    bool IsRefreshTimerActive() const { return m_refreshTimer.isActive(); }
    // time_t of 00:00 of a date in the display zone.
    static int DayStartOf(const QDate& date);
    QList<int> AllCells() const;

public slots:
    void SlotDateSelected(QDate SelectDate);

private slots:
    void SlotRefreshTimer();

private:
    void AbortPending();
    void ApplyRecords(const QList<DayCameraRecords>& records, bool refresh);
    SeekTargetMap StartTargets(const LoadDayInfo& info) const;

    TimelineHost* m_host;
    TimelineScale* m_scale;
    int m_dayRequest = 0;
    QTimer m_refreshTimer;
    // A load asked for during a seek job: its cells and mode (-1: none).
    QList<int> m_parkedViews;
    int m_parkedMode = -1;
};
