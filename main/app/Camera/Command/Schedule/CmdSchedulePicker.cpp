#include "main/app/Camera/Command/Schedule/CmdSchedulePicker.h"

#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Command/Schedule/CmdScheduleCommon.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// The tab that holds the picker: found from the picker, so any editor that hands out the
// tab's widgets serves.
ScheduleEdit* TabOf(QWidget* picker)
{
    for (QObject* o = picker; o; o = o->parent()) {
        if (auto* tab = qobject_cast<ScheduleEdit*>(o))
            return tab;
    }
    return nullptr;
}

void SwitchLegend(ScheduleEdit* tab, int legendType)
{
    if (legendType == tab->GetLegendType())
        return;
    CMD_LOG(LOG_DEBUG, "changing legend type from '%d' to '%d'", tab->GetLegendType(), legendType);
    tab->LegendChange(legendType);
}
} // namespace

CmdSchedulePickerSelect::CmdSchedulePickerSelect(int source)
    : AbstractCamEditCmd(STEP_SELECT, 5, 26), dataSource(source)
{
}

void CmdSchedulePickerSelect::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors({ScheduleEdit::INDEX_PICKER})) {
        CMD_LOG(LOG_INFO, "Schedule picker select command abort");
        return;
    }
    CMD_LOG(LOG_INFO, "Schedule picker select command start");
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* picker = qobject_cast<SchedulePicker*>(edit->GetEditor(ScheduleEdit::INDEX_PICKER, QVariantList()));
    ScheduleEdit* tab = TabOf(picker);
    if (!picker || !tab) {
        CMD_LOG(LOG_ERROR, "camera edit is null");
        return;
    }
    const UlvoSignalBlocker blocker(picker);
    if (dataSource == CamEditCmdParams::SOURCE_CAP) {
        const int legendType = ScheduleLegendType(edit);
        if (legendType >= 0)
            SwitchLegend(tab, legendType);
    } else if (dataSource == CamEditCmdParams::SOURCE_CAM_INFO) {
        if (!CheckCamInfo() || !CheckCapInfo()) {
            CMD_LOG(LOG_NOTICE, "select shcedule picker from cam info abort");
            return;
        }
        const int legendType = ScheduleLegendType(edit);
        if (legendType < 0)
            return;
        SwitchLegend(tab, legendType);
        CamInfo* camInfo = edit->GetCamInfo();
        picker->SetSchedules(camInfo->GetSchedule(), camInfo->GetEdgeDownloadSchedule());
    } else {
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", dataSource);
    }
}
