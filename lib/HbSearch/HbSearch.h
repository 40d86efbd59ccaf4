#pragma once
#include <QObject>
#include <QString>

// One recording server that answered the LAN search.
struct HbSearchInfo
{
    int port = 0;
    int item80 = 0;
    int item81 = 0;
    int item82 = 0;
    int item83 = 0;
    int item84 = 0;
    int item85 = 0;
    QString name;
    QString ip;
    QString identity; // two answers with the same identity are one server
    QString version;
    QString model;
};

// Where the search listens and where its query goes. The defaults are the LAN's;
// tests and demo runs point both ends at the loopback interface.
struct HbSearchEndpoints
{
    QString listenIp = QStringLiteral("0.0.0.0");
    quint16 listenPort = 19998;
    QString sendIp = QStringLiteral("255.255.255.255");
    quint16 sendPort = 19998;
    int searchSeconds = 15;
    int resendSeconds = 3;
};

// Looks for recording servers on the local network: broadcasts the discovery query and
// collects the servers that answer into one process-wide list, which the caller reads
// while the search runs. One search at a time; destroying any HbSearch aborts it.
class HbSearch : public QObject
{
    Q_OBJECT
public:
    HbSearch();
    ~HbSearch() override;

    // Empties the result list and runs the search on the global thread pool;
    // SigHbSearchDone follows on this object's thread when it has ended.
    void StartSearch();
    static int GetHbCount();
    // 0 with the result at that index copied out; -1 (logged, info untouched) out of range.
    static int GetHbInfo(int index, HbSearchInfo& info);
    // The search itself: 0 when it ran its time or was aborted, -1 when the query could
    // not be sent.
    static int DoHbSearch();

    static void SetEndpoints(const HbSearchEndpoints& endpoints);
    static HbSearchEndpoints GetEndpoints();

signals:
    void SigHbSearchDone();
};

int GetHbInfo(int index, HbSearchInfo& info);
