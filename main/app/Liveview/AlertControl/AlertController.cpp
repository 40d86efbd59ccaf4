// The alert event list of a layout: full loads, incremental updates merged in place, and
// the actions on selected events.
#include "main/app/Liveview/AlertControl/AlertController.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "lib/Utils/LogMasking.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/DestructibleJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Liveview/Alert/AlertEnumReply.h"
#include "main/app/Liveview/Alert/AlertRecordValues.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QWidget>
#include <algorithm>

namespace {
const QString ALERT_API = QStringLiteral("ULVO.Tarnwatch.Alert");

void ConfigureStore(UlvoWebApiStore& store)
{
    store.SetApi(ALERT_API, QStringLiteral("Enum"), 1);
    store.SetShape(AlertEventListShape());
    store.SetFlag(false);
}

// Tells whether the update load it rode along with arrived intact.
class UpdateResult : public UlvoWebApiStoreCallback
{
public:
    explicit UpdateResult(bool* ok) : m_ok(ok) {}
    void OnStoreResult(const RecordPtrList& records, bool ok) override
    {
        Q_UNUSED(records)
        *m_ok = ok;
        deleteLater();
    }

private:
    bool* m_ok;
};

QString JoinIds(const QList<int>& ids)
{
    QStringList parts;
    for (int id : ids)
        parts << QString::number(id);
    return parts.join(',');
}
} // namespace

AlertController::AlertController(QObject* parent) : QObject(parent)
{
    m_actionCallback = MakeCustomCallback(this, &AlertController::ApiCallback);
    m_emapCallback = MakeCustomCallback(this, &AlertController::EmapCallback);
    SetUpEmapReading();
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateEmap, this, &AlertController::SlotUpdateEmap);

    m_mainStore.reset(new UlvoWebApiStore);
    ConfigureStore(*m_mainStore);
    m_mainStore->Init(m_mainStore);
    m_updateStore.reset(new UlvoWebApiStore);
    ConfigureStore(*m_updateStore);
    m_updateStore->Init(m_updateStore);
    connect(m_mainStore.data(), &UlvoWebApiStore::SigLoad, this, &AlertController::SlotEventLoaded);
    connect(m_updateStore.data(), &UlvoWebApiStore::SigLoad, this, &AlertController::SlotUpdateEventLoaded);
}

AlertController::~AlertController()
{
    m_mainStore->Abort();
    m_updateStore->Abort();
    // A big site's e-maps are freed beside the closing window, not before it goes.
    FreeOnPoolThread(std::move(m_emaps));
}

Json::Value AlertController::SourceParams() const
{
    Json::Value q(Json::objectValue);
    q["camIdList"] = GetCamIdList().toStdString();
    q["ioModuleIdList"] = GetIoModuleIdList().toStdString();
    q["deviceList"] = GetDeviceList();
    return q;
}

void AlertController::Load(bool blMask, const Json::Value& params)
{
    m_lastParams = params;
    if (!m_blEmapReady) {
        m_blLoadWaiting = true;
        // A failed e-map list would otherwise hold every load back until the server
        // reports an e-map change.
        if (!m_blEmapRunning)
            SlotUpdateEmap();
        return;
    }
    // The store aborts a load still under way; that load's reply never comes, so its
    // mask is lifted here.
    if (m_maskedLoad) {
        m_maskedLoad.clear();
        emit SigUnmask();
    }
    if (blMask)
        emit SigMask();
    const Json::Value q = MergeJson(SourceParams(), params, true);
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG, "Load alert web api, params [%s]",
             JsonToString(q, true).c_str());
    auto* callback = new DataCallback(Json::Value(blMask));
    connect(callback, &DataCallback::SigCallback, this, &AlertController::SlotStoreApiCallback);
    if (blMask)
        m_maskedLoad = callback;
    m_mainStore->Load(q, callback);
}

void AlertController::SlotStoreApiCallback(const RecordPtrList& Records, bool blSuccess)
{
    Q_UNUSED(Records)
    Q_UNUSED(blSuccess)
    auto* callback = qobject_cast<DataCallback*>(sender());
    if (!callback)
        return;
    if (callback == m_maskedLoad) {
        m_maskedLoad.clear();
        emit SigUnmask();
    }
    callback->deleteLater();
}

void AlertController::SlotEventLoaded(const UlvoWebApiStore* pStore, const RecordPtrList& Records)
{
    const Json::Value& extra = pStore->GetExtraData();
    if (!IsValidAlertAuInfo(extra)) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to validate auinfo");
        return;
    }
    m_lastUpdateTimes.clear();
    ReadAlertUpdateTimes(m_lastUpdateTimes, Records);
    m_actionTimestamp = AlertJsonInt64(extra["auInfo"]["timestamp"]);
    emit SigEventLoad(pStore, Records);
}

void AlertController::LoadUpdate()
{
    if (!m_blEmapReady)
        return;
    Json::Value u(Json::objectValue);
    for (auto it = m_lastUpdateTimes.cbegin(); it != m_lastUpdateTimes.cend(); ++it)
        u[std::to_string(it.key())] = static_cast<Json::Int64>(it.value());
    Json::Value q = SourceParams();
    q["update"] = JsonToString(u, true);
    q["auActionTimestamp"] = static_cast<Json::Int64>(m_actionTimestamp);
    q = MergeJson(q, m_lastParams, true);
    m_blUpdateOk = false;
    m_updateStore->Load(q, new UpdateResult(&m_blUpdateOk));
}

void AlertController::SlotUpdateEventLoaded(const UlvoWebApiStore* pStore, const RecordPtrList& Records)
{
    RecordPtrList& list = m_mainStore->GetRecords();
    int keep = list.size();
    if (m_lastParams.isObject() && m_lastParams.isMember("limit")) {
        const int limit = AlertJsonInt(m_lastParams["limit"]);
        keep = std::max(keep, limit);
    }
    // A failed update brings nothing new; its stale extra data must not be applied again.
    if (!m_blUpdateOk) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_WARN, "Alert update failed; the list stays as it is");
        return;
    }
    const Json::Value& extra = pStore->GetExtraData();
    if (!IsValidAlertAuInfo(extra)) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to validate auinfo");
        return;
    }
    ReadAlertUpdateTimes(m_lastUpdateTimes, Records);
    m_actionTimestamp = AlertJsonInt64(extra["auInfo"]["timestamp"]);
    const bool reload = ApplyAlertUpdate(list, Records, extra, keep, pStore->GetTotal());
    m_mainStore->SetTotal(pStore->GetTotal());
    emit SigEventLoad(m_mainStore.data(), list);
    if (reload)
        Load(false, m_lastParams);
}

void AlertController::Reset()
{
    m_pendingCount = 0;
    m_blSuccess = false;
    m_actionTimestamp = 0;
}

void AlertController::AbortUpdate()
{
    m_updateStore->Abort();
}

QList<int> AlertController::RecordIds(const QList<int>& rows) const
{
    QList<int> ids;
    for (int row : rows) {
        const RecordPtr record = m_mainStore->GetRecord(row);
        if (record)
            ids << AlertRecordId(record);
    }
    return ids;
}

void AlertController::LockEvents(const AlertSelection& selection, bool blLock)
{
    emit SigMask();
    m_pendingCount = selection.size();
    for (auto it = selection.cbegin(); it != selection.cend(); ++it) {
        Json::Value params(Json::objectValue);
        params["hbId"] = it.key();
        params["idList"] = JoinIds(RecordIds(it.value())).toStdString();
        SendWebApi(ALERT_API, blLock ? QStringLiteral("Lock") : QStringLiteral("Unlock"), 1, it.key(), params,
                   DestructiblePtr(new TqJson::DestructibleJson(Json::Value(true))), m_actionCallback);
    }
}

void AlertController::DeleteSelected(const AlertSelection& selection)
{
    emit SigMask();
    m_pendingCount = 1;
    Json::Value idList(Json::objectValue);
    for (auto it = selection.cbegin(); it != selection.cend(); ++it)
        idList[std::to_string(it.key())] = JoinIds(RecordIds(it.value())).toStdString();
    Json::Value params(Json::objectValue);
    params["idList"] = idList;
    SendWebApi(ALERT_API, QStringLiteral("ClearSelected"), 1, 0, params,
               DestructiblePtr(new TqJson::DestructibleJson(Json::Value(true))), m_actionCallback);
}

void AlertController::DeleteAll(const Json::Value& filter)
{
    m_lastParams = filter;
    emit SigMask();
    const Json::Value q = MergeJson(SourceParams(), filter, true);
    SendWebApi(ALERT_API, QStringLiteral("Clear"), 1, 0, q,
               DestructiblePtr(new TqJson::DestructibleJson(Json::Value(true))), m_actionCallback);
}

void AlertController::ApiCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom)
{
    Q_UNUSED(request)
    if (ok)
        m_blSuccess = true;
    --m_pendingCount;
    if (!ok) {
        ShowErrorMsgBox(qobject_cast<QWidget*>(parent()), data);
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_WARN, "WebApi error, %s", MaskedJsonText(data).constData());
    }
    if (m_pendingCount > 0)
        return;
    auto* context = dynamic_cast<TqJson::DestructibleJson*>(custom.data());
    if (context && context->Value.isBool() && context->Value.asBool())
        emit SigUnmask();
    if (m_blSuccess)
        Load(true, m_lastParams);
}

void AlertController::Download(int row)
{
    const RecordPtr record = m_mainStore->GetRecord(row);
    if (!record)
        return;
    const QString path = QString::fromStdString(GetJsonString(record->data, "folder", "")) + '/' +
                         QString::fromStdString(GetJsonString(record->data, "name", ""));
    DownloadTaskInfo task;
    task.FileType = DOWNLOAD_FILE_RECORDING;
    task.HbId = AlertRecordInt(record, "hbId");
    task.FileName = path.mid(path.lastIndexOf('/') + 1);
    task.JsonParams["eventId"] = AlertRecordId(record);
    task.JsonParams["alertevent"] = 1;
    double megabytes = 0;
    JsonTryConvert(DebugLogger::LIVEVIEW, "event size", [&] { megabytes = record->data["eventSize"].asDouble(); });
    task.FileSizeByte = static_cast<qint64>(megabytes * 1048576.0);
    FileDownloadMgr::Instance()->InsertTask(task);
}
