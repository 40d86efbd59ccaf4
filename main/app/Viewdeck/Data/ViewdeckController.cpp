#include "main/app/Viewdeck/Data/ViewdeckController.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"

QString VdText(const Json::Value& record, const char* key)
{
    if (!record.isObject())
        return QString();
    const Json::Value& value = record[key];
    return value.isString() ? QString::fromUtf8(value.asString().c_str()) : QString();
}

int VdInt(const Json::Value& record, const char* key, int def)
{
    // An integer outside the int range is no valid value either: the default, never a throw.
    return GetJsonIntInRange(record, key, def);
}

bool VdBool(const Json::Value& record, const char* key)
{
    if (!record.isObject())
        return false;
    const Json::Value& value = record[key];
    if (value.isBool())
        return value.asBool();
    // Any integer but 0 is true, also one outside the int range.
    return value.isIntegral() && !(value.isInt() && value.asInt64() == 0);
}

ViewdeckController::ViewdeckController(QObject* parent, int hbId) : QObject(parent), m_nHbId(hbId) {}

void ViewdeckController::LoadVdList()
{
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Viewdeck"), QStringLiteral("Enum"), 1, m_nHbId, Json::Value(),
               MakeCustomCallback(this, &ViewdeckController::LoadVdListCallback));
}

void ViewdeckController::LoadTimezone()
{
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("TimeGet"), 1, m_nHbId, Json::Value(),
               MakeCustomCallback(this, &ViewdeckController::LoadTimezoneCallback));
}

void ViewdeckController::LoadVdListCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Failed to load vd list for category.");
        emit SigLoadVdListFailed(data);
        return;
    }
    m_list = data.isObject() && data.isMember("VD") ? data["VD"] : Json::Value();
    emit SigLoadVdListDone();
}

void ViewdeckController::LoadTimezoneCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Failed to load time information.");
        emit SigLoadTimezoneFailed(data);
        return;
    }
    if (!data.isArray() || data.size() != 2) {
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Response is not an array.");
        emit SigLoadTimezoneFailed(Json::Value());
        return;
    }
    const Json::Value& zones = data[0];
    const Json::Value& own = data[1];
    if (!zones.isObject() || !zones["data"].isObject() || !zones["data"].isMember("zonedata") || !own.isObject() ||
        !own.isMember("data")) {
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Invalid json format.");
        emit SigLoadTimezoneFailed(Json::Value());
        return;
    }
    m_strCurrentTimezone = VdText(own["data"], "timezone");
    const Json::Value& list = zones["data"]["zonedata"];
    if (list.isArray()) {
        for (const Json::Value& entry : list)
            m_timezones.append({VdText(entry, "display"), VdText(entry, "value")});
    }
    emit SigLoadTimezoneDone();
}

int ViewdeckController::GetVdCount() const
{
    return m_list.isArray() ? int(m_list.size()) : 0;
}

bool ViewdeckController::HasConfiguring() const
{
    if (!m_list.isArray())
        return false;
    for (const Json::Value& record : m_list) {
        const int status = VdInt(record, "status");
        if (status == 1 || status == 6)
            return true;
    }
    return false;
}

bool ViewdeckController::MatchFilter(const Json::Value& record, const QString& text)
{
    QStringList texts{VdText(record, "ip"), VdText(record, "name"), VdText(record, "platform"),
                      VdText(record, "version")};
    if (VdBool(record, "dhcp"))
        texts << QStringLiteral("dhcp");
    if (VdText(record, "ip") == QLatin1String("0.0.0.0"))
        texts << QStringLiteral("unknown");
    for (const QString& candidate : texts) {
        if (candidate.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void ViewdeckController::FilterList(const QString& text, Json::Value& out) const
{
    out = Json::Value(Json::arrayValue);
    if (!m_list.isArray())
        return;
    for (const Json::Value& record : m_list) {
        if (MatchFilter(record, text))
            out.append(record);
    }
}

bool ViewdeckController::HasValue(const char* key, const QString& value) const
{
    if (!m_list.isArray())
        return false;
    for (const Json::Value& record : m_list) {
        if (VdText(record, key) == value)
            return true;
    }
    return false;
}
