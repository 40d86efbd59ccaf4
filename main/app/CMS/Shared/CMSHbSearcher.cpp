#include "main/app/CMS/Shared/CMSHbSearcher.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSignalBlocker>

namespace {
const char* kHbSearchApi = "ULVO.Tarnwatch.CMS.HbSearch";
constexpr int kPollIntervalMs = 1000;

QString SearchText(const Json::Value& hb, const char* key)
{
    return QString::fromUtf8(GetJsonString(hb, key, "").c_str());
}
} // namespace

CMSHbSearcher::CMSHbSearcher(QObject* parent, int slaveMode) : QObject(parent), m_slaveMode(slaveMode)
{
    RegisterHbRecordMetaType();
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(kPollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &CMSHbSearcher::SlotFetchSearchResult);
}

CMSHbSearcher::~CMSHbSearcher()
{
    m_pollTimer.stop();
    m_pollTimer.disconnect();
    // A searcher goes with its owner, which is half destroyed by then: the search it ends is
    // told to nobody.
    const QSignalBlocker quiet(this);
    Stop();
}

void CMSHbSearcher::ResetState()
{
    m_pollTimer.stop();
    m_pid = -1;
    m_offset = 0;
    m_params = Json::Value();
    m_reqId = 0;
}

void CMSHbSearcher::Stop()
{
    if (m_reqId != 0) {
        if (m_reqId > 0)
            AbortReq(m_reqId);
        emit SigAbortSearch();
    }
    ResetState();
}

void CMSHbSearcher::Start()
{
    Stop();
    emit SigStartSearch();
    m_reqId = SendWebApi(kHbSearchApi, "Start", 1, 0, Json::Value(),
                         MakeCustomCallback(this, &CMSHbSearcher::StartSearchBack));
}

void CMSHbSearcher::StartSearchBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR, "Failed to start seach");
        ResetState();
        emit SigFinishSearch();
        return;
    }
    m_pid = GetJsonIntInRange(data, "pid", -1);
    if (m_pid < 0) {
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR, "Cannot get search process id");
        ResetState();
        emit SigFinishSearch();
        return;
    }
    m_offset = 0;
    SlotFetchSearchResult();
}

void CMSHbSearcher::SlotFetchSearchResult()
{
    m_params["pid"] = m_pid;
    m_params["offset"] = m_offset;
    m_params["slaveMode"] = m_slaveMode;
    m_reqId = SendWebApi(kHbSearchApi, "GetInfo", 1, 0, m_params,
                         MakeCustomCallback(this, &CMSHbSearcher::FetchSearchResultBack));
}

HbRecord CMSHbSearcher::RecordFromJson(const Json::Value& hb)
{
    HbRecord record;
    record.camCount = GetJsonIntInRange(hb, "camCnt", -1);
    record.camMaxNum = GetJsonIntInRange(hb, "camMaxNum", -1);
    record.cmsMode = GetJsonIntInRange(hb, "cmsMode", -1);
    record.foundBySearch = true;
    record.cmsMasked = GetJsonBool(hb, "cms_masked", false);
    record.timeSync = GetJsonBool(hb, "cms_sync_time", false);
    record.model = SearchText(hb, "hbModel");
    record.httpsPort = GetJsonIntInRange(hb, "httpsPort", -1);
    record.address = SearchText(hb, "ip");
    record.mac = SearchText(hb, "mac");
    record.foundName = SearchText(hb, "name");
    record.name = record.foundName;
    record.port = GetJsonIntInRange(hb, "port", -1);
    record.sambaEnabled = GetJsonBool(hb, "sambaEnabled", false);
    record.version = SearchText(hb, "version");
    return record;
}

void CMSHbSearcher::FetchSearchResultBack(bool ok, const Json::Value& data)
{
    bool running = false;
    if (ok) {
        // The count is the server's word; never read past the list it sent.
        QList<HbRecord> found;
        ok = JsonTryConvert(DebugLogger::CMS, "server search result", [&] {
            const Json::Value list = data.isObject() ? data["hbList"] : Json::Value();
            int count = GetJsonIntInRange(data, "hbCount", 0);
            const int available = list.isArray() ? int(list.size()) : 0;
            if (count > available) {
                ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_WARN, "Search reply counts %d servers but lists %d", count,
                         available);
                count = available;
            }
            for (int i = 0; i < count; ++i)
                found.append(RecordFromJson(list[Json::ArrayIndex(i)]));
            running = GetJsonBool(data, "searchStatus", true);
        });
        if (ok) {
            m_offset += found.size();
            for (const HbRecord& record : found)
                emit SigHbFound(record);
        }
    }
    if (ok && running) {
        m_pollTimer.start();
        return;
    }
    ResetState();
    emit SigFinishSearch();
}
