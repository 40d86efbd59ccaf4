/*
 * Picks text and colour by the first case that matches: deleted, disabled, non-recording, storage
 * trouble, then the plain connection status.
 */
#include "main/app/Camera/CameraStatusText.h"

#include "lib/Text/TextLookup.h"
#include "media/common_lib/src/Utilities.h"

namespace {
const char* const kNormalColor = "#36434D";
const char* const kGrayColor = "#575D61";
const char* const kErrorColor = "#FA4B4B";
const char* const kWarningColor = "#FF7F00";
const int kNonRecording = 13;
} // namespace

CamStatusText GetCamStatusTextColor(int status, int, int recStorageStatus, bool, bool deleted, bool enabled)
{
    CamStatusText result;
    // The code keeps the raw status in every case: a deleted camera with status 1 still has code 1
    // beside its grey text.
    result.code = status;
    if (deleted) {
        result.text = GetText(913);
        result.color = QString::fromLatin1(kGrayColor);
    } else if (!enabled) {
        result.text = GetText(915);
        result.color = QString::fromLatin1(kGrayColor);
    } else if (status == kNonRecording) {
        result.text = GetText(1638);
        result.color = QString::fromLatin1(kWarningColor);
    } else if (status == 1 && recStorageStatus != 0) {
        // Storage counts only for a connected camera. Status 1 with storage status 2 gives this
        // warning, while status 3 with storage status 2 falls through to the connection text in
        // the error colour.
        result.text = GetText(729);
        result.color = QString::fromLatin1(kWarningColor);
    } else {
        result.text = GetCamConnStatusText(status);
        result.color = QString::fromLatin1(status == 1 ? kNormalColor : kErrorColor);
    }
    return result;
}
