#include "main/app/Notification/Text/NotifyObjectText.h"

#include "lib/Text/TextLookup.h"

namespace {
// Normal devices read by their kind alone; the others say why they are not.
QString StatusNote(int status)
{
    if (status == 1)
        return QString();
    const char* key = status == 2   ? "tq_common_status_deleted"
                      : status == 7 ? "tq_common_status_disabled"
                                    : "tq_common_status_disconnected";
    return QStringLiteral(" (%1)").arg(TranslateTextKey(key));
}
} // namespace

QString GetNotifyObjectText(int objectType, int status, int deviceType)
{
    switch (objectType) {
    case 0: {
        const char* key = deviceType == 8     ? "camera_panoramic_camera"
                          : deviceType == 128 ? "camera_intercom_camera"
                                              : "tq_common_common_camera";
        return TranslateTextKey(key) + StatusNote(status);
    }
    case 1:
        return TranslateTextKey("tq_common_common_camera_group");
    case 2:
        return TranslateTextKey("tq_common_common_all_cameras");
    case 3:
    case 5:
        return TranslateTextKey("tq_common_common_emap");
    case 7:
        return TranslateTextKey("tq_common_common_iomodule") + StatusNote(status);
    case 8:
        return TranslateTextKey("tq_privilege_iomodule_all");
    case 9:
        return TranslateTextKey("tq_common_recording_server");
    case 10:
        return TranslateTextKey("tq_centralized_all_servers");
    case 11:
        return TranslateTextKey("tq_common_controller") + StatusNote(status);
    case 12:
        return TranslateTextKey("axis_access_controller_all_controllers");
    default:
        return QString();
    }
}
