/*
 * Fills and sets the firmware range combo of the camera edit. Clear empties it, Load builds the
 * ranges from the capability's firmware list, Select picks one by data or position, and Show
 * reveals the editor only if that list has entries. An item's data is the plain firmware string
 * while its text is only the range form, so lookups go by data. Each command finds the combo
 * afresh and stops if it is missing.
 */
#include "main/app/Camera/Command/Device/CmdFirmware.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

namespace {
UlvoComboBox* FirmwareCombo(AbstractCameraEdit* edit)
{
    if (!edit) {
        CMD_LOG(LOG_ERROR, "Camera edit is null");
        return nullptr;
    }
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_FIRMWARE);
    if (!combo)
        CMD_LOG(LOG_ERROR, "Firmware combobox is null");
    return combo;
}

// Uses the edit without testing it, so a caller must first have got a combo from FirmwareCombo,
// which returns one only for a non-null edit.
CameraCapInfo* CapOf(AbstractCameraEdit* edit)
{
    CameraCapInfo* capInfo = edit->GetCapInfo();
    if (!capInfo)
        CMD_LOG(LOG_ERROR, "Cap info is null");
    return capInfo;
}

QString AtLeast(const QString& firmware)
{
    return QStringLiteral(">= FW %1").arg(firmware);
}
} // namespace

void CmdFirmwareClear::Execute(const CamEditCmdParams&)
{
    UlvoComboBox* combo = FirmwareCombo(GetCameraEdit());
    if (!combo)
        return;
    UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void CmdFirmwareLoad::Execute(const CamEditCmdParams&)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* combo = FirmwareCombo(edit);
    CameraCapInfo* capInfo = combo ? CapOf(edit) : nullptr;
    if (!capInfo)
        return;
    const QStringList firmwares = capInfo->GetFirmwareList();
    if (firmwares.isEmpty())
        return;
    UlvoSignalBlocker blocker(combo);
    // The first item covers what is older than the first listed firmware and carries an empty
    // string as data. A list of 5.2 and 5.4 gives "< FW 5.2", ">= FW 5.2" and ">= FW 5.4" with
    // data "", "5.2" and "5.4": one item more than the list has.
    combo->addItem(QStringLiteral("< FW %1").arg(firmwares.first()), QString());
    for (const QString& firmware : firmwares)
        combo->addItem(AtLeast(firmware), firmware);
}

void CmdFirmwareSelect::Execute(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* combo = FirmwareCombo(edit);
    if (!combo)
        return;
    UlvoSignalBlocker blocker(combo);
    switch (params.capSource) {
    case CamEditCmdParams::SOURCE_CAP:
        if (combo->count() == 0)
            return;
        // A batch add is matched by data: an empty firmware finds the "< FW" item, an unlisted one
        // gives -1 and leaves nothing selected. Other editors take the last item, which is index 2
        // for a list of two firmwares.
        if (params.editorKind == CamEditCmdParams::KIND_BATCH_ADD)
            combo->setCurrentIndex(combo->findData(params.firmware));
        else
            combo->setCurrentIndex(combo->count() - 1);
        return;
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        if (!CheckCamInfo())
            return;
        const QString firmware = edit->GetCamInfo()->GetFirmware();
        if (firmware.isEmpty()) {
            combo->setCurrentIndex(0);
            combo->Commit();
        }
        CMD_LOG(LOG_INFO, "Select firmware = '%s'", qUtf8Printable(firmware));
        const int index = combo->findData(firmware, Qt::UserRole, Qt::MatchExactly);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (firmware.isEmpty())
            combo->addItem(QStringLiteral("default_firmware"), QString());
        else
            combo->addItem(AtLeast(firmware), firmware);
        // An empty combo gets its first item now; otherwise the current item stays.
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
        combo->Commit();
        return;
    }
    default:
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", params.capSource);
    }
}

void CmdFirmwareShow::Execute(const CamEditCmdParams&)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* combo = FirmwareCombo(edit);
    CameraCapInfo* capInfo = combo ? CapOf(edit) : nullptr;
    if (!capInfo)
        return;
    UlvoSignalBlocker blocker(combo);
    edit->SetEditorVisible(AbstractCameraEdit::EDITOR_FIRMWARE, !capInfo->GetFirmwareList().isEmpty());
}
