#include "main/app/Camera/Command/Stream/CmdAudio.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"

void CmdAudioClear::Execute()
{
    CMD_LOG(LOG_INFO, "Clear audio format command start");
    auto* combo = CheckCameraEdit() && CheckEditors({AbstractCameraEdit::EDITOR_AUDIO_TYPE})
                      ? CmdEditor<UlvoComboBox>(GetCameraEdit(), AbstractCameraEdit::EDITOR_AUDIO_TYPE)
                      : nullptr;
    if (!combo) {
        CMD_LOG(LOG_INFO, "Clear audio format command abort");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void CmdAudioLoad::Execute()
{
    CMD_LOG(LOG_INFO, "Load audio format command start");
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    auto* combo = edit && CheckEditors({AbstractCameraEdit::EDITOR_AUDIO_TYPE})
                      ? CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_AUDIO_TYPE)
                      : nullptr;
    if (!combo) {
        CMD_LOG(LOG_INFO, "Load audio format command abort");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    QStringList formats;
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP:
        if (!CheckCapInfo()) {
            CMD_LOG(LOG_INFO, "Load audio from cap info abort");
            return;
        }
        formats = edit->GetCapInfo()->GetDeviceCap().audioList;
        break;
    case CamEditCmdParams::SOURCE_RULE:
        if (!CheckRuleEngine()) {
            CMD_LOG(LOG_INFO, "Load audio from rule engine abort");
            return;
        }
        formats = edit->GetRuleEngine()->GetAudioFormatList();
        break;
    default:
        CMD_LOG(LOG_ERROR, "Unhandled load source '%d'", dataSource);
        return;
    }
    CMD_LOG(LOG_DEBUG, "Audio list = '%s'", qUtf8Printable(formats.join(QStringLiteral(", "))));
    if (formats.isEmpty()) {
        CMD_LOG(LOG_ERROR, "No audio fomat retrieved from camera cap info");
        return;
    }
    for (const QString& format : formats)
        combo->AddItem(format);
}

void CmdAudioSelect::SelectFromCapInfo(UlvoComboBox* combo)
{
    const QString fallback = MapAudioType(GetCameraEdit()->GetCapInfo()->GetDeviceCap().defAudio);
    CMD_LOG(LOG_DEBUG, "Audio default = '%s'", qUtf8Printable(fallback));
    int index = combo->findText(fallback);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        return;
    }
    CMD_LOG(LOG_ERROR, "Default audio format '%s' from cam info is not in audio combo box", qUtf8Printable(fallback));
    for (const char* format : {"AAC", "G726", "G711", "PCM", "AMR"}) {
        index = combo->findText(QLatin1String(format));
        if (index >= 0) {
            combo->setCurrentIndex(index);
            return;
        }
    }
    CMD_LOG(LOG_ERROR, "Unreachable: all audio format should be handled");
    combo->setCurrentIndex(0);
}

void CmdAudioSelect::Execute()
{
    CMD_LOG(LOG_INFO, "Select audio format command start");
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    auto* combo = edit && CheckCapInfo() && CheckEditors({AbstractCameraEdit::EDITOR_AUDIO_TYPE})
                      ? CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_AUDIO_TYPE)
                      : nullptr;
    if (!combo) {
        CMD_LOG(LOG_INFO, "Select audio format command abort");
        return;
    }
    if (!edit->GetCapInfo()->GetDeviceCap().audioCap) {
        CMD_LOG(LOG_INFO, "No audio cap for this camera, abort");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP:
        SelectFromCapInfo(combo);
        return;
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_INFO, "Select audio from cam info command abort");
            return;
        }
        const QString format = edit->GetCamInfo()->GetAudioType();
        if (format.isEmpty()) {
            combo->setCurrentIndex(0);
            return;
        }
        if (combo->findText(format) < 0)
            combo->AddItem(format);
        combo->setCurrentIndex(combo->findText(format));
        return;
    }
    case CamEditCmdParams::SOURCE_RULE: {
        if (!CheckRuleEngine()) {
            CMD_LOG(LOG_INFO, "Select audio from rule engine abort");
            return;
        }
        const QString format = edit->GetRuleEngine()->GetCurrentAudioFormat();
        if (format.isEmpty()) {
            CMD_LOG(LOG_ERROR, "Audio format from rule engine is empty");
            return;
        }
        combo->SetCurrentByText(format, 0);
        return;
    }
    default:
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
    }
}

void CmdAudioShow::Execute()
{
    CMD_LOG(LOG_INFO, "Show audio format command start");
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    auto* combo = edit && CheckCapInfo() && CheckEditors({AbstractCameraEdit::EDITOR_AUDIO_TYPE})
                      ? CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_AUDIO_TYPE)
                      : nullptr;
    if (!combo) {
        CMD_LOG(LOG_INFO, "Show audio format command abort");
        return;
    }
    // Only the disable entry: nothing to choose.
    edit->SetEditorVisible(AbstractCameraEdit::EDITOR_AUDIO_TYPE,
                           edit->GetCapInfo()->GetDeviceCap().audioCap && combo->count() > 1);
}
