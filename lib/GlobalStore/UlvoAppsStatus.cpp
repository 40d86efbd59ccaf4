/*
 * Asks the server for its add-on states and keeps them as a map from app type to enabled flag.
 * Load sends the request, and LoadAppsStatusCallback turns the reply into a new map before it
 * signals the outcome. A failed reply leaves the earlier flags in force.
 */
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/GlobalStore/StoreRequest.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/misc/Debug/DebugLogger.h"

UlvoAppsStatus::UlvoAppsStatus(QObject* parent) : QObject(parent) {}

void UlvoAppsStatus::Load()
{
    // Every reply counts: the flags are the server's, not the login's.
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("GetAppsStatus"), 1, 0, Json::Value(),
               MakeCustomCallback(this, &UlvoAppsStatus::LoadAppsStatusCallback));
}

void UlvoAppsStatus::LoadAppsStatusCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    int code = 0;
    if (ok) {
        if (data.isMember("appsStatus")) {
            QHash<int, bool> status;
            const Json::Value& apps = data["appsStatus"];
            for (const std::string& name : apps.getMemberNames()) {
                // The table of app types is asked for "VD" where the reply says "Viewdeck". A name
                // that maps to 0 is skipped, so it takes no entry.
                const int type = AppStringToType(name == "Viewdeck" ? std::string("VD") : name);
                if (type == 0)
                    continue;
                bool enabled = false;
                JsonTryConvert(DebugLogger::GENERAL, "add-on status", [&] { enabled = apps[name].asBool(); });
                status.insert(type, enabled);
            }
            // Replaced whole, so an app the reply leaves out reads as disabled from here on.
            m_status = status;
        }
    } else {
        code = GetErrorCode(data);
        if (ULVO_LOG_ON(DebugLogger::GENERAL, DebugLogger::LOG_ERROR))
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to get apps stauts. Json response [%s]",
                     ReplyLogText(data).constData());
    }
    // Emitted on success and failure alike, with code 0 on success.
    emit SigLoadAppsStatusDone(ok, static_cast<TQ_WEBAPI_ERR_CODE>(code));
}
