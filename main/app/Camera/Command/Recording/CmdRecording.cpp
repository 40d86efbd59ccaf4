/*
 * Sets the two boxes that switch off recording and audio recording, either to unticked or to what
 * the camera has stored. The data source given to the constructor decides which, and the boxes are
 * written only once both have been found.
 */
#include "main/app/Camera/Command/Recording/CmdRecording.h"

#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum { INDEX_DISABLE_REC = 100, INDEX_MUTE_AUDIO = 102, W_RECORDING = 34 };
} // namespace

CmdRecordingSelect::CmdRecordingSelect(int source) : AbstractCamEditCmd(STEP_SELECT, 5, W_RECORDING), dataSource(source)
{
}

void CmdRecordingSelect::Execute()
{
    CMD_LOG(LOG_INFO, "Select recording from cam");
    if (!CheckCameraEdit() || !CheckEditors({INDEX_DISABLE_REC, INDEX_MUTE_AUDIO})) {
        CMD_LOG(LOG_NOTICE, "Select recording command abort");
        return;
    }
    auto* disableRec = qobject_cast<QAbstractButton*>(GetCameraEdit()->GetEditor(INDEX_DISABLE_REC, {}));
    auto* muteAudio = qobject_cast<QAbstractButton*>(GetCameraEdit()->GetEditor(INDEX_MUTE_AUDIO, {}));
    if (!disableRec || !muteAudio) {
        CMD_LOG(LOG_NOTICE, "Select recording command abort");
        return;
    }
    // Keeps the slots connected to the boxes from taking these changes for user input.
    const UlvoSignalBlocker blocker(QList<QObject*>{disableRec, muteAudio});
    // Source 0 stands for the defaults and needs no CamInfo; source 1 reads the stored camera, so
    // only that branch checks for one. Any other value is logged and leaves both boxes alone.
    if (dataSource == 0) {
        disableRec->setChecked(false);
        muteAudio->setChecked(false);
    } else if (dataSource == 1) {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_ERROR, "Select recording from cam info abort");
            return;
        }
        const CamInfo* camera = GetCameraEdit()->GetCamInfo();
        disableRec->setChecked(camera->IsDisableRec());
        muteAudio->setChecked(camera->IsAudioDisableRec());
    } else {
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
    }
}
