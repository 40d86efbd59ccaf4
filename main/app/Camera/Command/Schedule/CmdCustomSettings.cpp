#include "main/app/Camera/Command/Schedule/CmdCustomSettings.h"

#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Command/Schedule/CmdScheduleCommon.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/misc/Debug/DebugLogger.h"

CmdCustomSettingsShow::CmdCustomSettingsShow() : AbstractCamEditCmd(STEP_SHOW, 5, 27) {}

void CmdCustomSettingsShow::Execute()
{
    if (!CheckCameraEdit())
        return;
    const int legendType = ScheduleLegendType(GetCameraEdit());
    if (legendType < 0)
        return;
    if (legendType == ScheduleEdit::LEGEND_EDGE) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "hiding custom settings");
        GetCameraEdit()->HideEditor(ScheduleEdit::INDEX_CUSTOM_AREA);
    } else {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "showing custom settings");
        GetCameraEdit()->ShowEditor(ScheduleEdit::INDEX_CUSTOM_AREA);
    }
}
