#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

// One camera of a batch: its connection data, its name and the result of its verification
// (2 not verified, 0 verified, 1 failed). checked belongs to the batch tables and is never
// sent. The id hash ("ip_port") is the record's key within a verify and its "tmpId" on the wire.
class CamVerifyData
{
public:
    CamVerifyData() = default;
    CamVerifyData(const CamVerifyData&) = default;
    CamVerifyData& operator=(const CamVerifyData&) = default;
    virtual ~CamVerifyData() = default;

    // "%1_%2" of ip and port: the key a camera keeps from the search to the verify reply.
    QString MakeIdHash() const { return QStringLiteral("%1_%2").arg(ip).arg(port); }

    bool checked = false;
    QString model;
    QString vendor;
    QString ip;
    int port = 0;
    QString name;
    QString user;
    QString password;
    QString idHash;
    int authState = 2;
};
Q_DECLARE_METATYPE(CamVerifyData)
using CamVerifyDataList = QList<CamVerifyData>;
Q_DECLARE_METATYPE(CamVerifyDataList)

// The wire form of a batch: one object per camera, in the list's order ("ONVIF" cameras are
// sent as model "Generic_ONVIF").
Json::Value MakeBatchCamList(const QList<CamVerifyData>& cameras);
// The reply readers the helper uses; plain functions so they can be fed any bytes.
QStringList ReadDupNameList(const Json::Value& data);
int ReadBatchPid(const Json::Value& data);
int ReadBatchProgress(const Json::Value& data);
// Applies a verify reply's "resultList" to the held records; unknown ids are logged and skipped.
void ApplyVerifyResults(QHash<QString, CamVerifyData>& records, const Json::Value& data);

// The requests behind the batch wizards: verify, check and add a batch of cameras, apply a
// batch copy of settings, and poll a batch process until it ends. At most one request is in
// flight: a new one aborts the one held. Results come back as signals. GUI thread.
class CamBatchAddHelper : public QObject
{
    Q_OBJECT
public:
    explicit CamBatchAddHelper(QObject* parent);
    ~CamBatchAddHelper() override;

    void VerifyCam(const QList<CamVerifyData>& cameras);
    void CheckCam(const QList<CamVerifyData>& cameras, int serverId);
    // addMode 0 quick, 1 complete; the parameter object carries the batch's shared settings
    // under "data".
    void AddCam(const QList<CamVerifyData>& cameras, int addMode, const Json::Value& params);
    void BatchEditCam(const Json::Value& params);
    void StartAddProgressPolling(int processId);

    int GetRequestId() const { return m_reqId; }

signals:
    void SigBeforeCamVerify();
    void SigVerified(QList<CamVerifyData> CamVerifyList);
    void SigVerifyFailed(QString strErrorMsg);
    void SigChecked(QStringList DuplicateFolderList);
    void SigCheckFailed(QString strErrorMsg);
    void SigAdded(int AddProcessId);
    void SigAddFailed(QString strErrorMsg);
    void SigBatchEditApplied(int EditProcessid);
    void SigBatchEditFailed(QString strErrorMsg);
    void SigUpdateAddProgress(int AddProgress);
    void SigGetProgressFailed(QString strErrorMsg);
    void SigBatchProcessDone();

protected slots:
    void SlotGetAddProgress();

private:
    void Send(const char* api, const char* method, int serverId, const Json::Value& params,
              void (CamBatchAddHelper::*handler)(bool, const Json::Value&, const Json::Value&, DestructiblePtr));
    void StopAddProgressPolling();
    // Every reply: nothing is in flight any more, and the reply is logged.
    void TakeReply(const char* what, bool ok, const Json::Value& data);
    void VerifyBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void CheckBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void AddBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void BatchEditBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void GetProgressBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void StopProgressBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

    int m_reqId = 0;
    QHash<QString, CamVerifyData> m_verifyRecords;
    int m_addProcessId = 0;
    QTimer* m_progressTimer = nullptr;
};
