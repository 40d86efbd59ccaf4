/*
 * Decides which detections the two custom schedule settings offer and which of them are ticked.
 * The load command shows or hides the built-in options by capability and rebuilds the application
 * options; the select command then ticks them all or applies the stored masks. Both handle the two
 * fields alike and stop if either is missing. Load comes first, since an application id in a mask
 * has an option only once load has added it.
 */
#include "main/app/Camera/Command/Events/CmdScheduleDetection.h"

#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/Events/CameraAppOptions.h"
#include "main/app/Camera/Command/Schedule/CmdScheduleCommon.h"
#include "main/app/Camera/ScheduleFields/DetectionModeField.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// Application ids are 4096 shifted left by the server's index; past 18 the id leaves the
// positive int range.
const int kMaxAppIndex = 18;
} // namespace

CmdScheduleDetectionLoad::CmdScheduleDetectionLoad() : AbstractCamEditCmd(STEP_LOAD, 5, 28) {}

void CmdScheduleDetectionLoad::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({34, 39, ScheduleEdit::INDEX_CUSTOM1_DETECT, ScheduleEdit::INDEX_CUSTOM2_DETECT})) {
        CMD_LOG(LOG_INFO, "Load schedule detection abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* field1 = qobject_cast<DetectionModeField*>(edit->GetEditor(ScheduleEdit::INDEX_CUSTOM1_DETECT, {}));
    auto* field2 = qobject_cast<DetectionModeField*>(edit->GetEditor(ScheduleEdit::INDEX_CUSTOM2_DETECT, {}));
    if (!field1 || !field2) {
        CMD_LOG(LOG_ERROR, "detection menu is null");
        return;
    }
    // With another legend type both fields keep the options they had.
    if (ScheduleLegendType(edit) != ScheduleEdit::LEGEND_GENERAL)
        return;
    CameraCapInfo* cap = edit->GetCapInfo();
    const bool tamper = cap->HasTDCap();
    const bool audio = cap->HasADCap();
    const bool pir = cap->HasPDCap();
    const bool acap = cap->HasAcapCap();
    const bool doorbell = cap->HasDoorbell();
    const bool intercom = cap->IsIntercom();
    // This option needs both an intercom and at least one digital input.
    const bool rex = intercom && cap->GetDINum() > 0;
    CMD_LOG(LOG_INFO, "Tamper detection cap= %d, audio detection cap = %d, pir cap = %d, acap cap = [%d]", int(tamper),
            int(audio), int(pir), int(acap));
    // These ids belong to the schedule fields and differ from those in ShowCameraEventOptions:
    // tamper is 2 and audio 4 here, but 4 and 2 there. A mask from one kind of field must not be
    // passed to the other.
    const QList<QPair<int, bool>> offered = {{2, tamper}, {4, audio},     {8, pir},        {16, doorbell},
                                             {128, rex},  {32, intercom}, {256, intercom}, {512, intercom}};
    for (const auto& option : offered) {
        field1->SetOptionVisible(option.first, option.second);
        field2->SetOptionVisible(option.first, option.second);
    }
    // Done before the acap test, so that a camera without applications also sheds the options
    // added for an earlier one. The event fields of ShowCameraEventOptions, in contrast, keep
    // theirs.
    field1->RemoveExtraOptions();
    field2->RemoveExtraOptions();
    if (!acap)
        return;
    // Without camera info this is a null value, which is no array and so gives no options.
    const Json::Value apps = edit->GetCamInfo() ? edit->GetCamInfo()->GetAppList() : Json::Value();
    // An application with index 3 gets 4096 << 3 = 32768. Index 18 gives 1073741824, the highest
    // single bit a positive int can hold.
    for (const CameraAppOption& app :
         CameraApplicationOptions(apps, DetectionModeField::FIRST_APPLICATION_ID, kMaxAppIndex)) {
        for (DetectionModeField* field : {field1, field2}) {
            // Each field gets an action of its own, made with the items widget of its own menu.
            // The test drops a second application with the same index.
            if (!field->HasOption(app.id))
                field->AddOption(app.id, new UlvoAction(field->GetMenu()->GetItemsWidget(), app.text, false,
                                                        static_cast<QWidget*>(nullptr)));
        }
    }
}

CmdScheduleDetectionSelect::CmdScheduleDetectionSelect(int source)
    : AbstractCamEditCmd(STEP_SELECT, 5, 28), dataSource(source)
{
}

void CmdScheduleDetectionSelect::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        CMD_LOG(LOG_ERROR, "camera edit is null");
        return;
    }
    auto* field1 = qobject_cast<DetectionModeField*>(edit->GetEditor(ScheduleEdit::INDEX_CUSTOM1_DETECT, {}));
    auto* field2 = qobject_cast<DetectionModeField*>(edit->GetEditor(ScheduleEdit::INDEX_CUSTOM2_DETECT, {}));
    if (!field1 || !field2) {
        CMD_LOG(LOG_ERROR, "detection menu is null");
        return;
    }
    // The source is fixed when the command is built; a value other than these two is logged and
    // changes nothing.
    if (dataSource == CamEditCmdParams::SOURCE_CAP) {
        field1->CheckAll();
        field2->CheckAll();
    } else if (dataSource == CamEditCmdParams::SOURCE_CAM_INFO) {
        CamInfo* camInfo = edit->GetCamInfo();
        if (!camInfo) {
            CMD_LOG(LOG_ERROR, "select schedule detection from cam info with cam info null");
            return;
        }
        field1->SetSelection(camInfo->GetCustom1Detect(), {});
        field2->SetSelection(camInfo->GetCustom2Detect(), {});
    } else {
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", dataSource);
    }
}
