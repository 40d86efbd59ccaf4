#include "lib/GlobalStore/UlvoMulticastStreamInfo.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/LogMasking.h"
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStringList>

namespace {
void DropKeys(Json::Value& value)
{
    if (value.isArray()) {
        for (Json::Value& element : value)
            DropKeys(element);
    } else if (value.isObject() && !value.isNull()) {
        value.removeMember("stmKey");
        for (const std::string& name : value.getMemberNames())
            DropKeys(value[name]);
    }
}
// A load's context: the reply's check and its keys, made on the network thread (a big site's
// keys, one a camera, held the GUI thread for over a tenth of a second at login).
class StmKeyLoad : public IdHolder
{
public:
    bool read = false;
    bool valid = false;
    QMap<int, QString> keys;
};

void ReadKeys(StmKeyLoad& load, const Json::Value& data)
{
    load.read = true;
    load.valid = Validate(UlvoMulticastStreamInfo::ReplyRule(), data) == 0;
    if (!load.valid)
        return;
    for (const Json::Value& element : data["stmKeys"])
        load.keys.insert(GetJsonIntInRange(element, "camId", 0),
                         QString::fromStdString(GetJsonString(element, "stmKey", "")));
}
} // namespace

UlvoMulticastStreamInfo::UlvoMulticastStreamInfo()
{
    m_refreshTimer.setInterval(kRefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &UlvoMulticastStreamInfo::SlotLoad);
    m_stmKeyCallback = MakeCustomCallback(this, &UlvoMulticastStreamInfo::LoadCallback);
    // A key for each camera of every server: a big site's list is longer than a reply's list by default.
    m_stmKeyCallback->SetReplyListBounds({{{"data", "stmKeys"}, kSiteListBound, "multicast stream keys"}});
    m_stmKeyCallback->SetReplyReader([](ReplyReading& reading) {
        if (auto* load = dynamic_cast<StmKeyLoad*>(reading.Custom.data()); load && reading.Ok)
            ReadKeys(*load, reading.Data);
    });
}

const char* UlvoMulticastStreamInfo::ReplyRule()
{
    return "{type: object,required: {stmKeys: {type: array,element: {type: object,required: {camId: int,stmKey: "
           "string}}}}}";
}

std::string UlvoMulticastStreamInfo::TextWithoutKeys(const Json::Value& data)
{
    Json::Value copy = data;
    DropKeys(copy);
    return JsonToString(copy, true);
}

void UlvoMulticastStreamInfo::SetActive(bool Active)
{
    if (m_loadReqId != 0) {
        AbortReq(m_loadReqId);
        m_loadReqId = 0;
    }
    if (Active) {
        m_refreshTimer.start();
        SlotLoad();
    } else {
        m_refreshTimer.stop();
        // Credentials of a session that ended: nothing may use them after sign-out.
        m_stmKeys.clear();
    }
}

void UlvoMulticastStreamInfo::SlotLoad()
{
    if (m_loadReqId != 0)
        AbortReq(m_loadReqId);
    Json::Value params(Json::objectValue);
    params["hbIds"] = -1;
    QSharedPointer<StmKeyLoad> tag(new StmKeyLoad);
    m_loadReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetStmKey"), 8, 0, params, tag,
                             m_stmKeyCallback);
    tag->Id = m_loadReqId;
}

QString UlvoMulticastStreamInfo::GetStmKey(int CamId) const
{
    return m_stmKeys.value(CamId);
}

void UlvoMulticastStreamInfo::LoadCallback(bool ok, const Json::Value& data, DestructiblePtr custom)
{
    // Only the newest request's reply counts; one of a load aborted by SetActive(false) never does.
    auto* tag = dynamic_cast<IdHolder*>(custom.data());
    if (!tag || m_loadReqId == 0 || tag->Id != m_loadReqId)
        return;
    if (!ok) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to load multicast stream keys");
        return;
    }
    // Read here only when the network thread did not (a context of another kind, a reply
    // left unread as the client ends).
    StmKeyLoad local;
    auto* load = dynamic_cast<StmKeyLoad*>(tag);
    if (!load || !load->read) {
        load = &local;
        ReadKeys(local, data);
    }
    if (!load->valid) {
        if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_ERROR)) {
            const QByteArray text = MaskBodyForLog(QByteArray::fromStdString(TextWithoutKeys(data)));
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to validate json: %s", text.constData());
        }
        return;
    }
    m_stmKeys = std::move(load->keys);
    if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG)) {
        QStringList ids;
        for (auto it = m_stmKeys.constBegin(); it != m_stmKeys.constEnd(); ++it)
            ids << QString::number(it.key());
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Loaded stream keys: %s",
                 ids.join(QLatin1Char(',')).toUtf8().constData());
    }
}
