/*
 * Fills the video format combo and selects one format, with signals blocked so that the changes
 * start no handler. The first load takes the formats from the camera's capabilities, while a
 * reload takes them from the rule engine and tries to keep the current choice. Selecting expects a
 * filled combo and either goes down a fixed order of preference or shows the stored format.
 */
#include "main/app/Camera/Command/Stream/CmdVideo.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"

void CmdVideoClear::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckEditors({AbstractCameraEdit::EDITOR_VIDEO_TYPE}))
        return;
    auto* combo = CmdEditor<UlvoComboBox>(GetCameraEdit(), AbstractCameraEdit::EDITOR_VIDEO_TYPE);
    if (!combo)
        return;
    UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void CmdVideoLoad::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({AbstractCameraEdit::EDITOR_VIDEO_TYPE}))
        return;
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_VIDEO_TYPE);
    if (!combo)
        return;
    const QStringList formats = edit->GetCapInfo()->GetDeviceCap().videoFormatList;
    CMD_LOG(LOG_DEBUG, "Video formats = '%s'", qUtf8Printable(formats.join(QStringLiteral(", "))));
    // An empty list is reported and leaves the combo as it is.
    if (formats.isEmpty()) {
        CMD_LOG(LOG_ERROR, "No video format retrieved from camera cap info");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    for (const QString& format : formats)
        combo->AddItem(format);
}

void CmdVideoSelect::Execute(const CamEditCmdParams& params)
{
    if (!CheckCameraEdit() || !CheckEditors({AbstractCameraEdit::EDITOR_VIDEO_TYPE}))
        return;
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_VIDEO_TYPE);
    if (!combo)
        return;
    UlvoSignalBlocker blocker(combo);
    switch (params.capSource) {
    case CamEditCmdParams::SOURCE_CAP: {
        // The order decides, not the combo's own: with MJPEG and H.265 on offer, MJPEG is
        // selected. findText compares whole texts by default, so "H.264" does not match "H.264+".
        static const char* const preferred[] = {"H.264", "MPEG4", "MJPEG", "MXPEG", "H.264+", "H.265", "H.265+"};
        for (const char* format : preferred) {
            const int index = combo->findText(QLatin1String(format));
            if (index >= 0) {
                combo->setCurrentIndex(index);
                return;
            }
        }
        // None of the preferred formats is on offer, so the combo is left without a selection,
        // even if it has items.
        combo->setCurrentIndex(-1);
        return;
    }
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_INFO, "Select video format from cam info abort");
            return;
        }
        const QString format = edit->GetCamInfo()->GetVideoType();
        // A stored format that the combo lacks is added first, so the index looked up next can
        // refer to it.
        if (combo->findText(format) < 0)
            combo->AddItem(format);
        combo->setCurrentIndex(combo->findText(format));
        return;
    }
    default:
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", params.capSource);
    }
}

// Replaces the list in one go, clearing included, so no separate clear is needed before it.
void CmdVideoReload::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckRuleEngine() || !CheckEditors({AbstractCameraEdit::EDITOR_VIDEO_TYPE}))
        return;
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_VIDEO_TYPE);
    if (!combo)
        return;
    const QStringList formats = edit->GetRuleEngine()->GetVideoFormatList();
    CMD_LOG(LOG_INFO, "Video formats = '%s'", qUtf8Printable(formats.join(QStringLiteral(", "))));
    // Checked before the combo is cleared: without new formats, the old list and selection
    // survive.
    if (formats.isEmpty()) {
        CMD_LOG(LOG_ERROR, "No video format retrieved from camera cap info");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    // Must be read before clear(), which also empties the current text.
    const QString current = combo->currentText();
    combo->clear();
    for (const QString& format : formats)
        combo->AddItem(format);
    // Looks for the earlier format in the new list. The 0 stands where other selections pass -1 to
    // detect a miss.
    combo->SetCurrentByText(current, 0);
}
