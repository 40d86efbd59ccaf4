/*
 * Empties the vendor combo, fills it and picks its current item, one command per step. Load stores
 * the mapped name as text and the raw vendor as data, and select looks items up by the mapped
 * text, so both must go through MapVendor. Load does not empty the combo and select gives up on an
 * empty one, so the order is clear, load, select.
 */
#include "main/app/Camera/Command/Device/CmdVendor.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

namespace {
// Logs the reason before returning null, so callers just leave without a message of their own.
UlvoComboBox* VendorCombo(AbstractCameraEdit* edit)
{
    if (!edit) {
        CMD_LOG(LOG_ERROR, "camera edit is null");
        return nullptr;
    }
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_VENDOR);
    if (!combo)
        CMD_LOG(LOG_ERROR, "vendor combobox is null");
    return combo;
}
} // namespace

void CmdVendorClear::Execute(const CamEditCmdParams&)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* combo = VendorCombo(edit);
    if (!combo)
        return;
    UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void CmdVendorLoad::Execute(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* combo = VendorCombo(edit);
    if (!combo)
        return;
    CameraVendorInfo* vendorInfo = edit->GetVendorInfo();
    if (!vendorInfo) {
        CMD_LOG(LOG_ERROR, "vendor info is null");
        return;
    }
    QStringList vendors = vendorInfo->GetVendorList();
    // The model filter narrows real models only: no probed or hand-made camera.
    if (params.editorKind == CamEditCmdParams::KIND_MODEL_FILTER) {
        vendors.removeAll(QStringLiteral("ONVIF"));
        vendors.removeAll(QStringLiteral("User"));
    }
    // Tested after the filter, so a list holding just "ONVIF" and "User" also counts as empty for
    // the model filter, and the combo stays as it was.
    if (vendors.isEmpty()) {
        CMD_LOG(LOG_ERROR, "no vendor retrieved from camera vendor info");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    for (const QString& vendor : vendors)
        combo->AddItem(MapVendor(vendor), vendor);
}

void CmdVendorSelect::Execute(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* combo = VendorCombo(edit);
    if (!combo)
        return;
    if (combo->count() == 0) {
        CMD_LOG(LOG_ERROR, "no item to select in vendor combobox");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP: {
        // The filter starts with no vendor chosen; -1 means no current item.
        if (params.editorKind == CamEditCmdParams::KIND_MODEL_FILTER) {
            combo->setCurrentIndex(-1);
            return;
        }
        // A batch add brings its own vendor in the params; the other kinds reaching this line
        // start from "ONVIF".
        const QString key =
            params.editorKind == CamEditCmdParams::KIND_BATCH_ADD ? params.vendor : QStringLiteral("ONVIF");
        const int index = combo->findText(MapVendor(key));
        if (index >= 0) {
            combo->setCurrentIndex(index);
            combo->Commit();
        } else {
            CMD_LOG(LOG_ERROR, "Selected vendor '%s' is not in the vendor combo box", qUtf8Printable(key));
            combo->setCurrentIndex(0);
        }
        return;
    }
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        if (!CheckCamInfo())
            return;
        const QString vendor = edit->GetCamInfo()->GetVendor();
        const int index = combo->findText(MapVendor(vendor));
        if (index >= 0) {
            combo->setCurrentIndex(index);
            combo->Commit();
        } else {
            CMD_LOG(LOG_ERROR, "camera vendor '%s' not found in combobox", qUtf8Printable(vendor));
            // A stored vendor that is not offered leaves the combo blank, where the branch above
            // falls back to the first item. Showing another vendor here would misstate what the
            // camera has stored.
            combo->setCurrentIndex(-1);
        }
        return;
    }
    default:
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", dataSource);
    }
}
