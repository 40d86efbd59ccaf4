#include "main/app/Camera/Command/Network/CmdStreamSharePath.h"

#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>

CmdStreamSharePathSelect::CmdStreamSharePathSelect() : AbstractCamEditCmd(STEP_SELECT, 7, 39) {}

void CmdStreamSharePathSelect::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "camera edit is null");
        return;
    }
    auto* validity = qobject_cast<QComboBox*>(edit->GetEditor(127, QVariantList()));
    if (!validity) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "stream share path timeout combobox is null");
        return;
    }
    const int timeout = edit->GetCamInfo() ? edit->GetCamInfo()->GetRtspPathTimeout() : 0;
    validity->setCurrentIndex(validity->findData(timeout));
}
