#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>
#include <QTimer>

// Keeps push notices flowing once the push socket is gone: asks the task-queue
// API "LongPolling" for them, one request at a time, 3 s after the previous reply,
// and hands them to the notifier like socket notices. GUI thread only.
class WebSocketFallbackHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFetchIntervalMs = 3000;

    explicit WebSocketFallbackHandler(QObject* parent);
    ~WebSocketFallbackHandler() override;

    void Start();
    void Stop();

    bool IsFetchTimerActive() const { return FetchTimer.isActive(); }
    int GetRequestId() const { return RequestId; }
    qint64 GetTimeStamp() const { return TimeStamp; }

    void FetchBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

public slots:
    void SlotFetch();

private:
    int RequestId = 0;
    qint64 TimeStamp = 0;
    // Between Start and Stop. A reply already on its way when Stop aborted its
    // request still arrives; it must not restart the polling.
    bool Active = false;
    QTimer FetchTimer;
};
