#pragma once
#include "lib/Json/JsonValue.h"

#include <QMetaType>
#include <QObject>
#include <QString>

class QTimer;

// One camera a LAN search found.
struct CamSearchData
{
    virtual ~CamSearchData() = default;

    QString vendor;
    QString model = QStringLiteral("N/A");
    QString ip;
    int port = -1;
    QString mac = QStringLiteral("N/A");
};
Q_DECLARE_METATYPE(CamSearchData)

// Runs a camera search on the logged-in server's LAN: starts it, then polls for what it
// found, one poll a second after each reply, until the server says the search is over.
// Each camera is reported once by SigCamFound. Owned by its Qt parent; GUI thread.
class CamSearcher : public QObject
{
    Q_OBJECT
public:
    explicit CamSearcher(QObject* parent);
    ~CamSearcher() override;

    // Drops a search under way and starts a new one.
    void StartSearch();
    // Ends the search on this side; the server's search runs out by itself.
    void Abort();
    // From StartSearch until the search finished or was aborted, waits between polls too.
    bool IsSearching() const { return reqId != 0; }
    int GetPid() const { return pid; }
    // The reply handlers (public so that replies can be fed to them directly).
    void StartCallback(bool success, const Json::Value& data);
    void InfogetCallback(bool success, const Json::Value& data);

public slots:
    void SlotFetchCameraInfo();

signals:
    void SigStartSearch();
    void SigFinishSearch();
    void SigAbortSearch();
    void SigCamFound(CamSearchData CamData);

private:
    bool HandleStartResult(bool success, const Json::Value& data);
    void EmitCamData(const Json::Value& camera);
    void Finish();

    int pid = -1;
    int offset = 0;
    Json::Value params;
    int reqId = 0;
    QTimer* fetchTimer = nullptr;
};
