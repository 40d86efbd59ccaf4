/*
 * Runs the web API requests that verify, check, add and batch edit cameras, one at a time. Each
 * operation builds a JSON body for Send, which aborts a request still under way and keeps the new
 * id in m_reqId; the matching Back handler clears that id through TakeReply before it emits any
 * signal. Progress polling is a chain: a reply starts a one-shot timer, whose timeout sends the
 * next query, until the process finishes or fails and a closing request goes out for the same pid.
 */
#include "main/app/Camera/List/CamBatchAddHelper.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QTimer>

namespace {
const char* const kCapApi = "ULVO.Tarnwatch.CameraCap";
const char* const kWizardApi = "ULVO.Tarnwatch.Camera.Wizard";

// Bodies carry camera passwords: the log sees them masked.
QByteArray ForLog(const Json::Value& params)
{
    std::string text = Json::FastWriter().write(params);
    // FastWriter ends its output with a newline, which would split the log entry.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return MaskBodyForLog(QByteArray::fromStdString(text));
}

// Gives the default for a missing key and also for a member of another type, such as the number 7.
// The isObject test comes first because jsoncpp rejects isMember on arrays and numbers.
QString TextMember(const Json::Value& data, const char* key, const QString& defaultValue)
{
    if (!data.isObject() || !data.isMember(key) || !data[key].isString())
        return defaultValue;
    return QString::fromStdString(data[key].asString());
}
} // namespace

// idHash goes out as tmpId, the key by which ApplyVerifyResults finds the camera again. Passwords
// are written unmasked, so a body holding this list must be logged through ForLog.
Json::Value MakeBatchCamList(const QList<CamVerifyData>& cameras)
{
    Json::Value list(Json::arrayValue);
    for (const CamVerifyData& cam : cameras) {
        Json::Value item(Json::objectValue);
        item["ip"] = cam.ip.toStdString();
        item["port"] = cam.port;
        item["vendor"] = cam.vendor.toStdString();
        // The vendor ONVIF, matched with exact case, sends Generic_ONVIF whatever model the record
        // holds.
        item["model"] =
            (cam.vendor == QLatin1String("ONVIF") ? QStringLiteral("Generic_ONVIF") : cam.model).toStdString();
        item["name"] = cam.name.toStdString();
        item["username"] = cam.user.toStdString();
        item["password"] = cam.password.toStdString();
        item["tmpId"] = cam.idHash.toStdString();
        list.append(item);
    }
    return list;
}

// "a,,b" gives a and b. Skipping empty parts also turns a missing or empty member into an empty
// list, not a list with one empty name.
QStringList ReadDupNameList(const Json::Value& data)
{
    return TextMember(data, "dupNameList", QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

int ReadBatchPid(const Json::Value& data)
{
    return GetJsonIntInRange(data, "pid", 0);
}

int ReadBatchProgress(const Json::Value& data)
{
    return GetJsonIntInRange(data, "progress", 0);
}

// Works in place: records the reply leaves out keep the values they came with, and a result with
// an unknown tmpId is logged and skipped.
void ApplyVerifyResults(QHash<QString, CamVerifyData>& records, const Json::Value& data)
{
    if (!data.isObject() || !data.isMember("resultList") || !data["resultList"].isArray())
        return;
    const Json::Value& results = data["resultList"];
    for (Json::ArrayIndex i = 0; i < results.size(); ++i) {
        const Json::Value& result = results[i];
        const QString tmpId = TextMember(result, "tmpId", QStringLiteral("0"));
        const QString name = TextMember(result, "name", QString());
        const int code = GetJsonIntInRange(result, "result", -1);
        auto record = records.find(tmpId);
        if (record == records.end()) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Add helper cannot find verify data to update");
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Id = '%s', name = '%s', auth = '%d'",
                     qUtf8Printable(tmpId), qUtf8Printable(name), code == 0 ? 1 : 0);
            continue;
        }
        record->name = name;
        // Result 0 is stored as 0 and every other code as 1, so a result of 5 gives 1.
        record->authState = code == 0 ? 0 : 1;
    }
}

CamBatchAddHelper::CamBatchAddHelper(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CamVerifyData>("CamVerifyData");
    qRegisterMetaType<QList<CamVerifyData>>("QList<CamVerifyData>");
}

CamBatchAddHelper::~CamBatchAddHelper()
{
    if (m_progressTimer)
        m_progressTimer->stop();
    if (m_reqId > 0)
        AbortReq(m_reqId);
}

// Aborting first keeps one request outstanding, since m_reqId holds a single id: CheckCam called
// during a verification aborts the verification.
void CamBatchAddHelper::Send(const char* api, const char* method, int serverId, const Json::Value& params,
                             void (CamBatchAddHelper::*handler)(bool, const Json::Value&, const Json::Value&,
                                                                DestructiblePtr))
{
    if (m_reqId > 0)
        AbortReq(m_reqId);
    m_reqId = SendWebApi(QLatin1String(api), QLatin1String(method), 1, serverId, params, DestructiblePtr(),
                         MakeCustomCallback(this, handler));
}

// Has to run before a handler emits: a slot may start a new request at once, and clearing m_reqId
// after that would lose the new id.
void CamBatchAddHelper::TakeReply(const char* what, bool ok, const Json::Value& data)
{
    m_reqId = 0;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "%s back, success = '%d', response = '%s'", what, ok,
             ForLog(data).constData());
}

void CamBatchAddHelper::VerifyCam(const QList<CamVerifyData>& cameras)
{
    emit SigBeforeCamVerify();
    m_verifyRecords.clear();
    // Of two cameras with the same idHash, the later replaces the earlier here, though both are
    // sent.
    for (const CamVerifyData& cam : cameras)
        m_verifyRecords.insert(cam.idHash, cam);
    // No request is sent for an empty list: VerifyBack runs directly with a null reply, and
    // SigVerified goes out with no cameras before VerifyCam returns.
    if (cameras.isEmpty()) {
        VerifyBack(true, Json::Value(), Json::Value(), DestructiblePtr());
        return;
    }
    Json::Value params(Json::objectValue);
    params["camList"] = MakeBatchCamList(cameras);
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Sending verify cam web api, params = '%s'",
             ForLog(params).constData());
    Send(kCapApi, "CamBatAddVerify", 0, params, &CamBatchAddHelper::VerifyBack);
}

void CamBatchAddHelper::VerifyBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    TakeReply("Verify cam", ok, data);
    if (!ok) {
        emit SigVerifyFailed(GetErrorMsg(data));
        return;
    }
    ApplyVerifyResults(m_verifyRecords, data);
    // The values come in the hash's order, not in that of the list given to VerifyCam, so
    // receivers can't match them by position.
    emit SigVerified(m_verifyRecords.values());
}

void CamBatchAddHelper::CheckCam(const QList<CamVerifyData>& cameras, int serverId)
{
    Json::Value params(Json::objectValue);
    params["data"]["camList"] = MakeBatchCamList(cameras);
    params["data"]["mode"] = "quick";
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Sending check cam web api to hb [%d], params = '%s'",
             serverId, ForLog(params).constData());
    Send(kWizardApi, "CamBatAddCheck", serverId, params, &CamBatchAddHelper::CheckBack);
}

void CamBatchAddHelper::CheckBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    TakeReply("Check cam", ok, data);
    if (ok)
        emit SigChecked(ReadDupNameList(data));
    else
        emit SigCheckFailed(GetErrorMsg(data));
}

// Mode 0 sends "quick" and mode 1 "complete"; another value emits SigAddFailed before the call
// returns and sends nothing.
void CamBatchAddHelper::AddCam(const QList<CamVerifyData>& cameras, int addMode, const Json::Value& params)
{
    if (addMode != 0 && addMode != 1) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandled add mode = '%d'", addMode);
        emit SigAddFailed(GetErrorMsg(Json::Value()));
        return;
    }
    Json::Value body = params.isObject() ? params : Json::Value(Json::objectValue);
    // A missing or non-object data is replaced, because jsoncpp doesn't accept string keys on
    // arrays, strings or numbers.
    if (!body["data"].isObject())
        body["data"] = Json::Value(Json::objectValue);
    Json::Value& data = body["data"];
    data["camList"] = MakeBatchCamList(cameras);
    if (addMode == 0) {
        data["mode"] = "quick";
    } else {
        data["mode"] = "complete";
        // The value is copied, so camTvStandard stays in the body too; when it is missing,
        // tvStandard goes out as null.
        data["tvStandard"] = data.get("camTvStandard", Json::Value());
    }
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Sending add cam web api, params = '%s'",
             ForLog(body).constData());
    Send(kWizardApi, "CamBatAddSaveAll", 0, body, &CamBatchAddHelper::AddBack);
}

// Passes the pid on without polling; that begins when StartAddProgressPolling is called with it.
void CamBatchAddHelper::AddBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    TakeReply("Add cam", ok, data);
    if (ok)
        emit SigAdded(ReadBatchPid(data));
    else
        emit SigAddFailed(GetErrorMsg(data));
}

void CamBatchAddHelper::BatchEditCam(const Json::Value& params)
{
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Sending batch edit apply web api, params = '%s'",
             ForLog(params).constData());
    Send(kWizardApi, "CamBatEditCopyApply", 0, params, &CamBatchAddHelper::BatchEditBack);
}

void CamBatchAddHelper::BatchEditBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    TakeReply("batch edit", ok, data);
    if (ok)
        emit SigBatchEditApplied(ReadBatchPid(data));
    else
        emit SigBatchEditFailed(GetErrorMsg(data));
}

// Keeps the pid because the timer's timeout carries no argument, and sends the first query at
// once, not after an interval.
void CamBatchAddHelper::StartAddProgressPolling(int processId)
{
    m_addProcessId = processId;
    SlotGetAddProgress();
}

void CamBatchAddHelper::SlotGetAddProgress()
{
    Json::Value params(Json::objectValue);
    params["pid"] = m_addProcessId;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Start polling add progress, params = '%s'",
             ForLog(params).constData());
    Send(kWizardApi, "GetBatSaveProgress", 0, params, &CamBatchAddHelper::GetProgressBack);
}

// A progress of 40 emits 40 and schedules the next query; 104 is emitted unclamped, followed by
// SigBatchProcessDone; -1 emits just SigGetProgressFailed. A failed request ends polling as well,
// without a retry.
void CamBatchAddHelper::GetProgressBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    TakeReply("Get progress", ok, data);
    if (!ok) {
        emit SigGetProgressFailed(GetErrorMsg(data));
        StopAddProgressPolling();
        return;
    }
    const int progress = ReadBatchProgress(data);
    // A server that overshoots 100 has finished all the same, and a negative value reports a
    // process that failed: either way polling ends, so the list's progress box can close.
    if (progress < 0) {
        emit SigGetProgressFailed(GetErrorMsg(Json::Value()));
        StopAddProgressPolling();
        return;
    }
    emit SigUpdateAddProgress(progress);
    if (progress >= 100) {
        emit SigBatchProcessDone();
        StopAddProgressPolling();
        return;
    }
    // Started only after a reply, so the second counts from that reply and a slow server doesn't
    // get overlapping queries.
    if (!m_progressTimer) {
        m_progressTimer = new QTimer(this);
        m_progressTimer->setSingleShot(true);
        m_progressTimer->setInterval(1000);
        connect(m_progressTimer, &QTimer::timeout, this, &CamBatchAddHelper::SlotGetAddProgress);
    }
    m_progressTimer->start();
}

// GetProgressBack calls this on the paths that leave the timer unstarted, so the closing request
// is the last one for the pid.
void CamBatchAddHelper::StopAddProgressPolling()
{
    Json::Value params(Json::objectValue);
    params["pid"] = m_addProcessId;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Stop polling add progress, params = '%s'",
             ForLog(params).constData());
    Send(kWizardApi, "BatAddProgressDone", 0, params, &CamBatchAddHelper::StopProgressBack);
}

// The outcome is only logged; no signal reports whether the closing request succeeded.
void CamBatchAddHelper::StopProgressBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    TakeReply("Stop progress", ok, data);
}
