/*
 * Keeps the digital input menus of the two custom schedule settings in step with the camera. Load
 * sets how many inputs are offered, select sets which are chosen, and enable decides whether the
 * menu buttons work. These three take the external input from the stored camera info or the
 * capability, while CmdScheduleExtDIChanged follows the live switch on the page. The helpers
 * return both menus or none, so an empty list is the one failure to test for.
 */
#include "main/app/Camera/Command/Events/CmdScheduleDigitalInput.h"

#include "gui/ComboBox/UlvoMenuField.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/Schedule/CmdScheduleCommon.h"
#include "main/app/Camera/ScheduleFields/DigitalInputMenu.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// The same id as 0x8000 in ShowCameraEventOptions, which sets that option from the stored camera;
// here it follows the switch.
const int kExternalInputOption = 32768;

// Gives both menus, custom 1 first, or an empty list if either is missing or of another class.
// Callers may therefore use at(0) and at(1) after one isEmpty test. The edit must not be null, and
// nothing is logged here.
QList<DigitalInputMenu*> Menus(AbstractCameraEdit* edit)
{
    auto* menu1 = qobject_cast<DigitalInputMenu*>(edit->GetEditor(ScheduleEdit::INDEX_CUSTOM1_DI, {}));
    auto* menu2 = qobject_cast<DigitalInputMenu*>(edit->GetEditor(ScheduleEdit::INDEX_CUSTOM2_DI, {}));
    if (!menu1 || !menu2)
        return {};
    return {menu1, menu2};
}

// The two menus of the editor's schedule tab; none, logged, without an editor or a menu.
QList<DigitalInputMenu*> EditorMenus(AbstractCameraEdit* edit)
{
    if (!edit) {
        CMD_LOG(LOG_ERROR, "camera edit is null");
        return {};
    }
    const QList<DigitalInputMenu*> menus = Menus(edit);
    if (menus.isEmpty())
        CMD_LOG(LOG_ERROR, "digital input menu is null");
    return menus;
}

// Without camera info the external input counts as off. The edit itself must not be null.
bool ExtDIEnabled(AbstractCameraEdit* edit)
{
    return edit->GetCamInfo() && edit->GetCamInfo()->IsExtDIEnabled();
}

// Input 0 of a menu stands for the external input; it is switched on its own and is not part of
// the count given to SetInputCount.
void ShowExternalInput(const QList<DigitalInputMenu*>& menus, bool enabled)
{
    for (DigitalInputMenu* menu : menus) {
        if (enabled)
            menu->ShowInput(0);
        else
            menu->HideInput(0, true);
    }
}
} // namespace

CmdScheduleDigitalInputLoad::CmdScheduleDigitalInputLoad() : AbstractCamEditCmd(STEP_LOAD, 5, 29) {}

void CmdScheduleDigitalInputLoad::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({ScheduleEdit::INDEX_CUSTOM1_DI, ScheduleEdit::INDEX_CUSTOM2_DI, 34, 39})) {
        CMD_LOG(LOG_INFO, "Load schedule digital input abort");
        return;
    }
    CMD_LOG(LOG_INFO, "Load schedule digital input start");
    AbstractCameraEdit* edit = GetCameraEdit();
    const QList<DigitalInputMenu*> menus = Menus(edit);
    if (menus.isEmpty()) {
        CMD_LOG(LOG_ERROR, "digital input menu is null");
        return;
    }
    const bool extDI = ExtDIEnabled(edit);
    const int legendType = ScheduleLegendType(edit);
    CMD_LOG(LOG_INFO, "Edge cap = %d, Edge checked = '%d', Edge retrieve = '%s'",
            int(edit->GetCapInfo()->GetEdgeStgCap().hasEdgeStg), int(legendType == ScheduleEdit::LEGEND_EDGE),
            legendType == ScheduleEdit::LEGEND_EDGE ? "on schedule" : "other");
    // With another legend type the menus keep the inputs they had; the log line above is still
    // written.
    if (legendType != ScheduleEdit::LEGEND_GENERAL)
        return;
    CameraCapInfo* cap = edit->GetCapInfo();
    // Limits the offer to 8 inputs: a count of 12 gives 8, and a negative one gives 0.
    const int count = qBound(0, cap->GetDINum(), 8);
    const bool multi = cap->IsMultiDI();
    CMD_LOG(LOG_INFO, "DI num = %d, multi di = '%d', ext di enabled = '%d'", cap->GetDINum(), int(multi), int(extDI));
    for (DigitalInputMenu* menu : menus) {
        menu->SetInputCount(count);
        menu->SetMultiInput(multi);
    }
    // Applied even when the count is 0, so a camera without inputs of its own can still offer the
    // external one.
    ShowExternalInput(menus, extDI);
}

CmdScheduleDigitalInputSelect::CmdScheduleDigitalInputSelect(int source)
    : AbstractCamEditCmd(STEP_SELECT, 5, 29), dataSource(source)
{
}

void CmdScheduleDigitalInputSelect::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    const QList<DigitalInputMenu*> menus = EditorMenus(edit);
    if (menus.isEmpty())
        return;
    // Built after the empty test, because at(1) needs two entries. It lives to the end of the
    // method and so covers both sources.
    const UlvoSignalBlocker blocker(QList<QObject*>{menus.at(0), menus.at(1)});
    if (dataSource == CamEditCmdParams::SOURCE_CAP) {
        CameraCapInfo* cap = edit->GetCapInfo();
        if (!cap) {
            CMD_LOG(LOG_ERROR, "cap info is null");
            return;
        }
        // Only its sign matters here, so it is not limited to 8 as in the load command.
        const int count = cap->GetDINum();
        CMD_LOG(LOG_DEBUG, "digital input number = %d", count);
        for (DigitalInputMenu* menu : menus) {
            if (count > 0)
                menu->SlotAllDigitalInputClicked();
            else
                menu->SlotNoneDigitalInputClicked();
        }
    } else if (dataSource == CamEditCmdParams::SOURCE_CAM_INFO) {
        CamInfo* camInfo = edit->GetCamInfo();
        if (!camInfo) {
            CMD_LOG(LOG_ERROR, "cam into is null, abort select");
            return;
        }
        // The position in the list decides which mask goes where: the menu of custom 1 comes
        // first.
        menus.at(0)->Import(camInfo->GetCustom1DIDetect());
        menus.at(1)->Import(camInfo->GetCustom2DIDetect());
    } else {
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", dataSource);
    }
}

CmdScheduleDigitalInputEnable::CmdScheduleDigitalInputEnable() : AbstractCamEditCmd(STEP_ENABLE, 5, 29) {}

void CmdScheduleDigitalInputEnable::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    const QList<DigitalInputMenu*> menus = EditorMenus(edit);
    if (menus.isEmpty())
        return;
    CameraCapInfo* cap = edit->GetCapInfo();
    if (!cap) {
        CMD_LOG(LOG_ERROR, "cap info is null");
        return;
    }
    const int count = cap->GetDINum();
    const bool extDI = ExtDIEnabled(edit);
    CMD_LOG(LOG_INFO, "Di number = %d, Enable ExtDI = %d", count, int(extDI));
    // Either kind of input is enough: with a count of 0 and the external input enabled, the
    // buttons still work.
    for (DigitalInputMenu* menu : menus)
        menu->EnableTriggerButton(count > 0 || extDI);
}

CmdScheduleExtDIChanged::CmdScheduleExtDIChanged() : AbstractCamEditCmd(STEP_ENABLE, 5, 29) {}

void CmdScheduleExtDIChanged::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({103, ScheduleEdit::INDEX_CUSTOM1_DI, ScheduleEdit::INDEX_CUSTOM2_DI, 115, 66})) {
        CMD_LOG(LOG_INFO, "Enable External digital input command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* box = qobject_cast<QAbstractButton*>(edit->GetEditor(103, {}));
    const QList<DigitalInputMenu*> menus = Menus(edit);
    if (!box || menus.isEmpty()) {
        CMD_LOG(LOG_ERROR, "digital input menu is null");
        return;
    }
    // Read from the box and not through ExtDIEnabled, since the stored camera info need not match
    // a switch the user has just moved.
    const bool enabled = box->isChecked();
    ShowExternalInput(menus, enabled);
    for (int index : {66, 115}) {
        // A field of another class is skipped, so it does not keep the other one from being
        // updated.
        if (auto* field = qobject_cast<UlvoMenuField*>(edit->GetEditor(index, {})))
            field->SetOptionVisible(kExternalInputOption, enabled);
    }
}
