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
} // namespace

UlvoMulticastStreamInfo::UlvoMulticastStreamInfo()
{
    m_refreshTimer.setInterval(kRefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &UlvoMulticastStreamInfo::SlotLoad);
    m_stmKeyCallback = MakeCustomCallback(this, &UlvoMulticastStreamInfo::LoadCallback);
    // A key for each camera of every server: a big site's list is longer than a reply's list by default.
    m_stmKeyCallback->SetReplyListBounds({{{"data", "stmKeys"}, kSiteListBound, "multicast stream keys"}});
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
    QSharedPointer<IdHolder> tag(new IdHolder);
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
    const auto* tag = dynamic_cast<const IdHolder*>(custom.data());
    if (!tag || m_loadReqId == 0 || tag->Id != m_loadReqId)
        return;
    if (!ok) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to load multicast stream keys");
        return;
    }
    if (Validate(ReplyRule(), data) != 0) {
        if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_ERROR)) {
            const QByteArray text = MaskBodyForLog(QByteArray::fromStdString(TextWithoutKeys(data)));
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to validate json: %s", text.constData());
        }
        return;
    }
    QMap<int, QString> keys;
    const Json::Value& list = data["stmKeys"];
    for (const Json::Value& element : list)
        keys.insert(GetJsonIntInRange(element, "camId", 0),
                    QString::fromStdString(GetJsonString(element, "stmKey", "")));
    m_stmKeys = std::move(keys);
    if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG)) {
        QStringList ids;
        for (auto it = m_stmKeys.constBegin(); it != m_stmKeys.constEnd(); ++it)
            ids << QString::number(it.key());
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Loaded stream keys: %s",
                 ids.join(QLatin1Char(',')).toUtf8().constData());
    }
}
