/*
 * Keeps the model combo in step with the vendor combo. An item's text is the mapped name the user
 * sees and its data is the raw model name, so Select searches by text while CmdNameComplete reads
 * the data. Load lists the models of the current vendor, which must therefore be selected before
 * it runs. Select needs the items Load made, and also enables or disables the connection test to
 * suit the chosen model. Show depends on the vendor alone.
 */
#include "main/app/Camera/Command/Device/CmdModel.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

namespace {
// The model combo and, when asked, the vendor combo it depends on; each missing one logged.
bool VendorAndModel(AbstractCameraEdit* edit, UlvoComboBox*& vendorCombo, UlvoComboBox*& combo, bool needVendor = true)
{
    if (!edit) {
        CMD_LOG(LOG_ERROR, "camera edit is null");
        return false;
    }
    vendorCombo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_VENDOR);
    if (needVendor && !vendorCombo) {
        CMD_LOG(LOG_ERROR, "vendor combobox is null");
        return false;
    }
    combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_MODEL);
    if (!combo)
        CMD_LOG(LOG_ERROR, "model combobox is null");
    return combo != nullptr;
}
} // namespace

void CmdModelClear::Execute(const CamEditCmdParams&)
{
    UlvoComboBox* vendorCombo = nullptr;
    UlvoComboBox* combo = nullptr;
    // Clearing does not need the vendor, so vendorCombo may still be null after this call and must
    // not be used here.
    if (!VendorAndModel(GetCameraEdit(), vendorCombo, combo, false))
        return;
    UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void CmdModelLoad::Execute(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* vendorCombo = nullptr;
    UlvoComboBox* combo = nullptr;
    if (!VendorAndModel(edit, vendorCombo, combo))
        return;
    CameraVendorInfo* vendorInfo = edit->GetVendorInfo();
    if (!vendorInfo) {
        CMD_LOG(LOG_ERROR, "vendor info is null");
        return;
    }
    // The vendor's item data, not its visible text, is the key for the model list and for the name
    // mapping.
    const QString vendor = vendorCombo->currentData().toString();
    QStringList models = vendorInfo->GetModelList(vendor);
    if (params.editorKind == CamEditCmdParams::KIND_MODEL_FILTER) {
        // In the model filter these two vendors end up with no models and leave through the
        // empty-list exit below, error log included. For other vendors only the generic entries
        // are taken out.
        if (vendor == QLatin1String("User") || vendor == QLatin1String("ONVIF"))
            models.clear();
        models.erase(std::remove_if(models.begin(), models.end(),
                                    [&](const QString& model) { return IsGenericModel(vendor, model); }),
                     models.end());
    }
    if (models.isEmpty()) {
        CMD_LOG(LOG_ERROR, "no model retrieved from camera vendor info");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    // Inserting at 0 reverses the order of the mapped entries. With models A, G1, B, G2, where
    // MapModel changes only G1 and G2, the combo ends up as G2, G1, A, B, the first two under
    // their mapped texts but with G2 and G1 as data.
    for (const QString& model : models) {
        const QString shown = MapModel(vendor, model);
        // Bracketed entries (probe, generic) lead the list.
        if (shown == model)
            combo->AddItem(shown, model);
        else
            combo->insertItem(0, shown, model);
    }
}

void CmdModelSelect::Execute(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoComboBox* vendorCombo = nullptr;
    UlvoComboBox* combo = nullptr;
    if (!VendorAndModel(edit, vendorCombo, combo))
        return;
    QWidget* testCell = edit->GetEditor(AbstractCameraEdit::EDITOR_TEST_CONNECTION, QVariantList());
    if (!testCell) {
        CMD_LOG(LOG_ERROR, "Test cell is null");
        return;
    }
    // Past this test the combo has at least one item, so index 0 is a valid fallback further down.
    if (combo->count() == 0) {
        CMD_LOG(LOG_ERROR, "no item to select in model combobox");
        return;
    }
    UlvoSignalBlocker blocker(QList<QObject*>{vendorCombo, combo, testCell});
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP: {
        // The batch add's model filter starts with no model, as it starts with no vendor: the
        // operator names the model the cameras on the network have, and a first entry taken
        // for him would search for one the network may not have at all.
        if (params.editorKind == CamEditCmdParams::KIND_MODEL_FILTER) {
            combo->setCurrentIndex(-1);
            break;
        }
        // A batch add brings its model in params, while other editors start from the vendor's
        // generic model. The name is compared with the item texts, not with their data.
        const QString vendor = vendorCombo->currentData().toString();
        const QString target =
            params.editorKind == CamEditCmdParams::KIND_BATCH_ADD ? params.model : GetGenericModelName(vendor);
        if (target.isEmpty()) {
            combo->setCurrentIndex(0);
            break;
        }
        // A model that is not listed gives -1; the miss is logged and the first item taken, so
        // this path ends with a model selected.
        const int index = combo->findText(target);
        if (index < 0)
            CMD_LOG(LOG_ERROR, "Display model '%s' of display vendor '%s' not in the combo box", qUtf8Printable(target),
                    qUtf8Printable(vendor));
        combo->setCurrentIndex(index < 0 ? 0 : index);
        break;
    }
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        if (!CheckCamInfo())
            return;
        const CamInfo* camInfo = edit->GetCamInfo();
        // The stored model is mapped with the stored vendor, not the one in the combo. It has to
        // go through MapModel because the search runs on the shown texts, where a mapped entry no
        // longer has its raw name.
        const QString shown = MapModel(camInfo->GetVendor(), camInfo->GetModel());
        const int index = combo->findText(shown);
        if (index >= 0) {
            combo->setCurrentIndex(index);
            combo->Commit();
        } else {
            // Unlike the capability branch, a miss here selects nothing, so a stored model the
            // list lacks does not appear as some other model. Only a hit is committed.
            CMD_LOG(LOG_ERROR, "camera display model '%s' not found in combobox", qUtf8Printable(shown));
            combo->setCurrentIndex(-1);
        }
        break;
    }
    default:
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", dataSource);
        // This return, like the one for missing camera info, leaves the test cell as it was. The
        // branches that break reach the update below, where a combo with no selection passes an
        // empty model name.
        return;
    }
    // A virtual camera has nothing to connect to.
    testCell->setEnabled(!IsVirtualCamera(combo->currentData().toString()));
}

void CmdModelShow::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckEditors({AbstractCameraEdit::EDITOR_VENDOR, AbstractCameraEdit::EDITOR_MODEL})) {
        CMD_LOG(LOG_INFO, "Command enable model abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    // Visibility comes from the vendor's data, so the vendor has to be selected before this runs.
    // With no current vendor the data reads as an empty string and the model stays visible.
    auto* vendorCombo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_VENDOR);
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_MODEL);
    if (!vendorCombo || !combo) {
        CMD_LOG(LOG_INFO, "Command enable model abort");
        return;
    }
    UlvoSignalBlocker blocker(QList<QObject*>{vendorCombo, combo});
    // A camera given by its stream path has no model.
    edit->SetEditorVisible(AbstractCameraEdit::EDITOR_MODEL,
                           vendorCombo->currentData().toString() != QLatin1String("User"));
}
