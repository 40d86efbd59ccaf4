/*
 * Brings a custom name field into line with its box, using the editor indexes and the CamInfo test
 * handed in by the folder and prefix commands. The box must already have its final state, and a
 * stored text must have been committed to the field, before this runs.
 */
#include "main/app/Camera/Command/Recording/RecordNameEnable.h"

#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const int kTextSameAsCameraName = 736;
} // namespace

// Only the pointer to the abort text is kept, so it must outlive the command; the folder and
// prefix commands pass string literals.
RecordNameEnableCmd::RecordNameEnableCmd(int w, int box, int field, bool (*stored)(const CamInfo&), const char* abort)
    : AbstractCamEditCmd(STEP_ENABLE, 0, w), boxIndex(box), fieldIndex(field), storedCustom(stored), abortLine(abort)
{
}

void RecordNameEnableCmd::Execute(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!CheckCameraEdit() || !CheckEditors({0, boxIndex, fieldIndex})) {
        CMD_LOG(LOG_INFO, "%s", abortLine);
        return;
    }
    auto* name = qobject_cast<QLineEdit*>(edit->GetEditor(0, QVariantList()));
    auto* box = qobject_cast<QAbstractButton*>(edit->GetEditor(boxIndex, QVariantList()));
    auto* field = qobject_cast<UlvoLineEdit*>(edit->GetEditor(fieldIndex, QVariantList()));
    if (!name || !box || !field) {
        CMD_LOG(LOG_INFO, "%s", abortLine);
        return;
    }
    if (params.capSource != CamEditCmdParams::SOURCE_CAP && params.capSource != CamEditCmdParams::SOURCE_CAM_INFO) {
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", params.capSource);
        return;
    }
    // Checked before any widget changes, because storedCustom() below dereferences the CamInfo.
    if (params.capSource == CamEditCmdParams::SOURCE_CAM_INFO && !CheckCamInfo()) {
        CMD_LOG(LOG_INFO, "%s", abortLine);
        return;
    }
    const UlvoSignalBlocker blocker(QList<QObject*>{name, box, field});
    const bool custom = box->isChecked();
    field->setEnabled(custom);
    // With the camera named Lobby and a stored custom folder Hall, unticked shows the placeholder
    // and ticked brings back Hall; without a stored custom folder, ticked gives Lobby. The
    // placeholder is display text, so the field holds no real name while the box is unticked.
    if (!custom)
        field->setText(GetText(kTextSameAsCameraName));
    else if (params.capSource == CamEditCmdParams::SOURCE_CAM_INFO && storedCustom(*edit->GetCamInfo()))
        field->Revert();
    else
        field->setText(name->text());
    // Runs last, so that the check sees the final text and enabled state.
    field->Validate();
}
