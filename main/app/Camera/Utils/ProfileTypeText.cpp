#include "main/app/Camera/Utils/ProfileTypeText.h"

#include "lib/Text/TextLookup.h"
#include "main/app/Notification/Text/NotifyStatusText.h"
#include "main/misc/Debug/DebugLogger.h"

QString GetProfileTypeText(int profileType, int deviceType, int status)
{
    int objectType = profileType;
    if (profileType < 0 || profileType > 2) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Profile type [%d] map to objec type not handled",
                 profileType);
        objectType = 0;
    }
    switch (objectType) {
    case 1:
        return GetTextByKey(QStringLiteral("tq_common_common_camera_group"));
    case 2:
        return GetTextByKey(QStringLiteral("tq_privilege_all_cameras"));
    default:
        break;
    }
    QString kind;
    if (deviceType == 8)
        kind = GetTextByKey(QStringLiteral("camera_categ_panoramic_camera"));
    else if (deviceType == 128)
        kind = GetTextByKey(QStringLiteral("camera_intercom_camera"));
    else
        kind = GetTextByKey(QStringLiteral("tq_common_common_camera"));
    return kind + StatusToString(status);
}
