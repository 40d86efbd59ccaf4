#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/HbRecord/HbRecord.h"

#include <QObject>
#include <QTimer>

// Runs one search for recording servers on the logged-in server: "Start" gives the
// search process id, then "GetInfo" is polled 1000 ms after each reply with the number
// of servers received so far, so that every found server arrives once, in order.
// GUI thread only; at most one request is held at a time.
class CMSHbSearcher : public QObject
{
    Q_OBJECT
public:
    CMSHbSearcher(QObject* parent, int slaveMode);
    ~CMSHbSearcher() override;

    void Start();
    // Ends the search on the client side; the server's search process is left to end on its own.
    void Stop();
    bool IsSearching() const { return m_reqId != 0; }

    int GetSlaveMode() const { return m_slaveMode; }
    int GetOffset() const { return m_offset; }
    int GetProcessId() const { return m_pid; }

    // One element of "hbList" as a found-server record.
    static HbRecord RecordFromJson(const Json::Value& hb);

    void StartSearchBack(bool ok, const Json::Value& data);
    void FetchSearchResultBack(bool ok, const Json::Value& data);

signals:
    void SigStartSearch();
    void SigFinishSearch();
    void SigAbortSearch();
    void SigHbFound(const HbRecord& CamData);

public slots:
    void SlotFetchSearchResult();

private:
    void ResetState();

    int m_slaveMode = 0;
    int m_offset = 0;
    int m_reqId = 0;
    int m_pid = -1;
    Json::Value m_params;
    QTimer m_pollTimer;
};
