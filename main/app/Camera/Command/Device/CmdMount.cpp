/*
 * Lists the mount types the device capability reports and selects one by name. Load turns each
 * numeric type into text through MapMountType and passes no number along, so Select compares
 * names, whether from the default, a batch add or the stored camera. Show reads only the
 * capability, so the combo can be filled while its editor is hidden. CmdFovLoad reads the current
 * text here when it filters for a single-channel camera, so the mount should be selected before
 * that runs.
 */
#include "main/app/Camera/Command/Device/CmdMount.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

namespace {
UlvoComboBox* MountCombo(AbstractCameraEdit* edit)
{
    if (!edit) {
        CMD_LOG(LOG_ERROR, "camera edit is null");
        return nullptr;
    }
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_MOUNT_TYPE);
    if (!combo)
        CMD_LOG(LOG_ERROR, "mount type combobox is null");
    return combo;
}

// Takes a non-null edit as given: Load gets here only after MountCombo has found a combo, and Show
// tests the edit itself.
CameraCapInfo* CapOf(AbstractCameraEdit* edit)
{
    CameraCapInfo* capInfo = edit->GetCapInfo();
    if (!capInfo)
        CMD_LOG(LOG_ERROR, "cap info is null");
    return capInfo;
}
} // namespace

void CmdMountClear::Execute(const CamEditCmdParams&)
{
    UlvoComboBox* combo = MountCombo(GetCameraEdit());
    if (!combo)
        return;
    UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void CmdMountLoad::Execute(const CamEditCmdParams&)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* combo = MountCombo(edit);
    CameraCapInfo* capInfo = combo ? CapOf(edit) : nullptr;
    if (!capInfo)
        return;
    const QList<int> mountTypes = capInfo->GetDeviceCap().mountTypeList;
    if (mountTypes.isEmpty()) {
        CMD_LOG(LOG_ERROR, "no mount type retrieved from camera cap info");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    for (int mountType : mountTypes)
        combo->AddItem(MapMountType(mountType)); // an unknown type maps to "" and is skipped
}

void CmdMountSelect::Execute(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* combo = MountCombo(edit);
    if (!combo)
        return;
    if (combo->count() == 0) {
        CMD_LOG(LOG_ERROR, "no item to select in mount type combobox");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    switch (params.capSource) {
    case CamEditCmdParams::SOURCE_CAP: {
        const QString mountType = params.editorKind == CamEditCmdParams::KIND_BATCH_ADD
                                      ? params.mountType
                                      : MapMountType(int(CAM_MOUNT_CEILING));
        // A type that is not listed gives -1, which clears the selection and does not fall back to
        // another mount. If the list has no ceiling type, the default case therefore leaves
        // nothing selected.
        combo->setCurrentIndex(combo->findText(mountType));
        return;
    }
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_ERROR, "select mount type from cam info abort");
            return;
        }
        const QString mountType = edit->GetCamInfo()->GetMountType();
        const int index = combo->findText(mountType);
        // An empty or unlisted stored type is logged and then deselects, so the item that was
        // current does not stay on screen as if it were the stored one.
        if (index < 0)
            CMD_LOG(LOG_ERROR, "selecting mount type '%s' from cam info failed", qUtf8Printable(mountType));
        combo->setCurrentIndex(index);
        return;
    }
    default:
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", params.capSource);
    }
}

// A stmFisheyeType of 0 hides the editor, 1 or more shows it. The combo itself is not touched, so
// only the edit and the capability are tested.
void CmdMountShow::Execute(const CamEditCmdParams&)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        CMD_LOG(LOG_ERROR, "camera edit is null");
        return;
    }
    CameraCapInfo* capInfo = CapOf(edit);
    if (!capInfo)
        return;
    // Only a fisheye lens looks different by how it is mounted.
    edit->SetEditorVisible(AbstractCameraEdit::EDITOR_MOUNT_TYPE, capInfo->GetDeviceCap().stmFisheyeType >= 1);
}
