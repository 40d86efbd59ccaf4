#include "main/app/Notification/Text/NotifyStatusText.h"

#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
const char* StatusTextKey(int status)
{
    switch (status) {
    case 2:
        return "camera_camera_deleted";
    case 3:
    case 15:
    case 16:
    case 17:
    case 18:
        return "camera_conn_status_failed";
    case 4:
    case 6:
        return "liveview_liveview_camera_unavailable";
    case 7:
        return "camera_conn_status_disabled";
    case 8:
        return "camera_conn_status_unrecognized";
    case 10:
        return "camera_conn_status_unknown";
    default:
        return nullptr;
    }
}
} // namespace

QString StatusToString(int status)
{
    if (status > 18) {
        ULVO_LOG(DebugLogger::NOTIFICATION, DebugLogger::LOG_ERROR, "Unhandled status [%d] for mapping to string",
                 status);
        return QString();
    }
    const char* key = StatusTextKey(status);
    if (!key)
        return QString();
    return QStringLiteral(" (") + TranslateTextKey(key) + QLatin1Char(')');
}
