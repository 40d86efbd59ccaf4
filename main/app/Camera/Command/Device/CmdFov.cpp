/*
 * Offers the fields of view the rule engine lists and selects either the engine's current one or
 * the stored camera's. Load needs the channel and mount type combos filled beforehand, because the
 * channel count and the mount text decide which entries it keeps. Select then works by text. Show
 * follows the same GetFovCap flag that lets Load fill the combo. A command that lacks one of its
 * prerequisites logs that and leaves the editor alone.
 */
#include "main/app/Camera/Command/Device/CmdFov.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"

namespace {
UlvoComboBox* FovCombo(AbstractCameraEdit* edit)
{
    return CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_FOV);
}
} // namespace

void CmdFovClear::Execute()
{
    UlvoComboBox* combo =
        CheckCameraEdit() && CheckEditors({AbstractCameraEdit::EDITOR_FOV}) ? FovCombo(GetCameraEdit()) : nullptr;
    if (!combo) {
        CMD_LOG(LOG_INFO, "Clear fov command abort");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void CmdFovLoad::Execute()
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    // The code below uses the capability and the rule engine with no test of its own, so these
    // checks have to stay in front of it.
    if (!edit || !CheckCapInfo() || !CheckRuleEngine() ||
        !CheckEditors({AbstractCameraEdit::EDITOR_MOUNT_TYPE, AbstractCameraEdit::EDITOR_CHANNEL,
                       AbstractCameraEdit::EDITOR_FOV})) {
        CMD_LOG(LOG_INFO, "Load fov command abort");
        return;
    }
    auto* mount = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_MOUNT_TYPE);
    auto* channel = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_CHANNEL);
    UlvoComboBox* combo = FovCombo(edit);
    if (!mount || !channel || !combo) {
        CMD_LOG(LOG_INFO, "Load fov command abort");
        return;
    }
    RbCameraSelector* engine = edit->GetRuleEngine();
    // A camera without the fov capability is a normal case and leaves quietly; one that has it but
    // lists nothing is logged as an error.
    if (!engine->GetFovCap())
        return;
    const QStringList fovs = engine->GetFovList();
    if (fovs.isEmpty()) {
        CMD_LOG(LOG_ERROR, "No fov retrieved from camera cap info");
        return;
    }
    // A multi-channel device has a lens per channel; a single one's view depends on its mount.
    const bool byMount = channel->count() <= 1;
    CameraCapInfo* capInfo = edit->GetCapInfo();
    UlvoSignalBlocker blocker(combo);
    for (const QString& fov : fovs) {
        // With two or more channels the first test is already true and each fov is added. With
        // none or one, an entry stays only if GetMntTypeDispMode gives a nonzero result for the
        // current mount text, so four fovs of which two pass make two items.
        if (!byMount || capInfo->GetMntTypeDispMode(mount->currentText(), fov))
            combo->AddItem(fov);
    }
}

void CmdFovSelect::Execute()
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    UlvoComboBox* combo = edit && CheckEditors({AbstractCameraEdit::EDITOR_FOV}) ? FovCombo(edit) : nullptr;
    if (!combo) {
        CMD_LOG(LOG_INFO, "Select fov command abort");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP:
        if (!CheckRuleEngine()) {
            CMD_LOG(LOG_INFO, "Select fov from rule engine abort");
            return;
        }
        combo->SetCurrentByText(edit->GetRuleEngine()->GetCurrentFov(), 0);
        return;
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_INFO, "Select fov from cam info abort");
            return;
        }
        const QString fov = edit->GetCamInfo()->GetFov();
        // The stored fov can be absent from the combo, for instance when Load dropped it for the
        // current mount type. Adding it first gives the selection below something to find.
        if (combo->findText(fov) < 0)
            combo->AddItem(fov); // an empty text is not added
        combo->SetCurrentByText(fov, 0);
        return;
    }
    default:
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
    }
}

void CmdFovShow::Execute()
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    if (!edit || !CheckRuleEngine() || !CheckEditors({AbstractCameraEdit::EDITOR_FOV})) {
        CMD_LOG(LOG_INFO, "Show fov command abort");
        return;
    }
    edit->SetEditorVisible(AbstractCameraEdit::EDITOR_FOV, edit->GetRuleEngine()->GetFovCap());
}
