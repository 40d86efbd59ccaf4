/*
 * Turns numeric camera status codes and flag bits into translated text, a colour and yes/no
 * answers. GetCamStatusTextColor chooses by status first and then lets a transitional flag replace
 * text and colour. The tip and the predicates test the same codes separately, so a new code has to
 * be considered in each of them.
 */
#include "main/misc/CameraStatus/CamStatusDisplay.h"

#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

namespace {
const char* const kNormalColor = "#36434D";
const char* const kGrayColor = "#575D61";
const char* const kRedColor = "#FA4B4B";
const char* const kOrangeColor = "#FF7F00";

QString Text(const char* key)
{
    return TranslateTextKey(key);
}

void Set(CamStatusDisplay& display, const char* key, const char* color)
{
    display.text = Text(key);
    display.color = QColor(QLatin1String(color));
}
} // namespace

CamStatusDisplay GetCamStatusTextColor(int status, int statusFlags, int recStorageStatus, bool blDisableRec, bool, bool)
{
    CamStatusDisplay display;
    display.status = status;
    switch (status) {
    // The first match wins: with blDisableRec set, the storage state is not looked at.
    // recStorageStatus 2 gives the same grey migrating text as status 11.
    case 1:
        if (blDisableRec)
            Set(display, "camera_stop_manual_record", kOrangeColor);
        else if (recStorageStatus == 1)
            Set(display, "camera_cam_rec_storage_removed", kOrangeColor);
        else if (recStorageStatus == 2)
            Set(display, "camera_conn_status_migrating", kGrayColor);
        else
            Set(display, "camera_conn_status_normal", kNormalColor);
        break;
    case 2:
        Set(display, "camera_camera_deleted", kGrayColor);
        break;
    // Five codes share one text here; GetDisconnectedStatusTip tells 15 to 18 apart, while 3 has
    // no tip.
    case 3:
    case 15:
    case 16:
    case 17:
    case 18:
        Set(display, "camera_conn_status_failed", kRedColor);
        break;
    case 7:
        Set(display, "camera_conn_status_disabled", kGrayColor);
        break;
    case 8:
        Set(display, "camera_conn_status_unrecognized", kRedColor);
        break;
    case 9:
        Set(display, "camera_conn_status_setting", kGrayColor);
        break;
    case 10:
        Set(display, "camera_conn_status_unknown", kRedColor);
        break;
    case 11:
        Set(display, "camera_conn_status_migrating", kGrayColor);
        break;
    case 12:
        Set(display, "camera_conn_status_others", kRedColor);
        break;
    case 13:
        Set(display, "camera_cam_rec_storage_removed", kOrangeColor);
        break;
    case 14:
        Set(display, "camera_conn_status_stopping", kGrayColor);
        break;
    default:
        // Codes without a text of their own read as the connection status text does.
        display.text = GetCamConnStatusText(status);
        display.color = QColor(QLatin1String(kRedColor));
        break;
    }
    // Runs last so that a pending change covers the status: code 3 with flags 0x04 reads as
    // setting in grey, while display.status stays 3. A flag value of 1 does not count.
    if (statusFlags > 1) {
        display.text = GetCamStrSts(statusFlags);
        display.color = QColor(QLatin1String(kGrayColor));
    }
    return display;
}

QString GetCamStrSts(int statusFlags)
{
    // Several bits may be set, and the first test that matches wins: 0x14 reads as deleting, not
    // setting.
    if (statusFlags & 0x10)
        return Text("camera_conn_status_deleting");
    if (statusFlags & 0x04)
        return Text("camera_conn_status_setting");
    if (statusFlags & 0x02)
        return Text("camera_conn_status_disabling");
    if (statusFlags & 0x20)
        return Text("camera_conn_status_configuring");
    if (statusFlags & (0x08 | 0x40))
        return Text("camera_conn_status_setting");
    // Reached when none of the tested bits is set, for example with 0x80.
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_NOTICE, "StatusFlag = %d", statusFlags);
    return Text("camera_conn_status_unknown");
}

QString GetDisconnectedStatusTip(int status)
{
    const char* key = nullptr;
    switch (status) {
    case 8:
        key = "camera_unrecognized_tip";
        break;
    case 15:
        key = "camera_conn_test_err_host";
        break;
    case 16:
        key = "camera_conn_test_err_auth";
        break;
    case 17:
        key = "camera_conn_test_err_rtsp";
        break;
    case 18:
        key = "camera_conn_test_err_novideo";
        break;
    default:
        // A code without a tip, such as 3, is logged and gives an empty string.
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Unknown cam status [%d]", status);
        return QString();
    }
    return QStringLiteral("<a>%1</a>").arg(Text(key));
}

bool HasDisconnectedStatusTip(int status, int statusFlags)
{
    // Has to accept the same codes as GetDisconnectedStatusTip. Flags above 1 rule the tip out,
    // since the flag's text then replaces the status text.
    return statusFlags <= 1 && (status == 8 || (status >= 15 && status <= 18));
}

bool IsCamStatusError(int status)
{
    // Narrower than the red colour: 8, 10 and 12 are shown in red too but do not count here.
    return status == 3 || (status >= 15 && status <= 18);
}

bool IsCamStatusSnapshotable(int status)
{
    // Migrating (11) and removed storage (13) count as well as the connected state.
    return status == 1 || status == 11 || status == 13;
}

bool IsCamStatusLoading(int status, int statusFlags)
{
    return status == 9 || status == 14 || statusFlags > 1;
}

bool IsCamStsFlagBusy(int statusFlags)
{
    return statusFlags > 1;
}

bool IsValidCamId(int id)
{
    // Zero is a valid id; only negative values are refused.
    return id >= 0;
}
