/*
 * Handles the TV standard combo for devices whose capability has hasTvStd set. Load, Select and
 * Show ask TvCombo for the capability as well; Clear asks for the combo alone, so it can empty the
 * list when there is no capability. Without the flag Load and Select do nothing and Show hides the
 * editor. Selection goes by text and needs the items Load added.
 */
#include "main/app/Camera/Command/Device/CmdTv.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

namespace {
// The combo once the editor, the combo and, when asked, the capability are there.
UlvoComboBox* TvCombo(AbstractCameraEdit* edit, bool needCap)
{
    if (!edit)
        return nullptr;
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_TV_STANDARD);
    if (!combo) {
        CMD_LOG(LOG_INFO, "editor with idx '%d' is null", int(AbstractCameraEdit::EDITOR_TV_STANDARD));
        return nullptr;
    }
    if (needCap && !edit->GetCapInfo()) {
        CMD_LOG(LOG_DEBUG, "cap info is null");
        return nullptr;
    }
    return combo;
}
} // namespace

void CmdTvClear::Execute(const CamEditCmdParams&)
{
    UlvoComboBox* combo = TvCombo(CheckCameraEdit() ? GetCameraEdit() : nullptr, false);
    if (!combo)
        return;
    UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void CmdTvLoad::Execute(const CamEditCmdParams&)
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    // TvCombo accepts a null edit and returns null for it. A non-null combo therefore proves that
    // the edit and the capability exist too, and the code below uses both without testing them.
    UlvoComboBox* combo = TvCombo(edit, true);
    if (!combo)
        return;
    CameraCapInfo* capInfo = edit->GetCapInfo();
    if (!capInfo->GetDeviceCap().hasTvStd)
        return;
    const QStringList standards = capInfo->GetTvStandardList();
    if (standards.isEmpty()) {
        CMD_LOG(LOG_ERROR, "no tv standard retrieved from camera cap info");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    for (const QString& standard : standards)
        combo->AddItem(standard);
}

void CmdTvSelect::Execute(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    UlvoComboBox* combo = TvCombo(edit, true);
    // The flag is tested before the item count because Load leaves the combo empty for a device
    // without it, and that normal case would otherwise be logged as an error.
    if (!combo || !edit->GetCapInfo()->GetDeviceCap().hasTvStd)
        return;
    if (combo->count() == 0) {
        CMD_LOG(LOG_ERROR, "no item to select in tv standard combobox");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    switch (params.capSource) {
    case CamEditCmdParams::SOURCE_CAP: {
        // Only a batch add supplies its own standard; other editors start with NTSC. If the list
        // holds just PAL, findText gives -1 for NTSC and the combo is left with no selection.
        const QString standard =
            params.editorKind == CamEditCmdParams::KIND_BATCH_ADD ? params.tvStandard : QStringLiteral("NTSC");
        combo->setCurrentIndex(combo->findText(standard));
        return;
    }
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_ERROR, "select tv standard from cam info abort");
            return;
        }
        const QString standard = edit->GetCamInfo()->GetTvStandard();
        const int index = combo->findText(standard);
        // A stored standard that is not listed is logged and the selection cleared, so the item
        // current until now is not mistaken for the stored value.
        if (index < 0)
            CMD_LOG(LOG_ERROR, "tv standard from cam info '%s' is not in tv standard combo box",
                    qUtf8Printable(standard));
        combo->setCurrentIndex(index);
        return;
    }
    default:
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", params.capSource);
    }
}

void CmdTvShow::Execute(const CamEditCmdParams&)
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    UlvoComboBox* combo = TvCombo(edit, true);
    if (!combo)
        return;
    // The flag alone decides, not the items: a device that has it but lists no standards still
    // gets a visible, empty combo.
    const bool hasTvStd = edit->GetCapInfo()->GetDeviceCap().hasTvStd;
    CMD_LOG(LOG_DEBUG2, "Tv cap = '%d'", int(hasTvStd));
    UlvoSignalBlocker blocker(combo);
    edit->SetEditorVisible(AbstractCameraEdit::EDITOR_TV_STANDARD, hasTvStd);
}
