#include "main/app/Camera/Command/Schedule/CmdScheduleCommon.h"

#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QComboBox>

int ScheduleLegendType(AbstractCameraEdit* edit)
{
    auto* edgeBox = qobject_cast<QAbstractButton*>(edit->GetEditor(34, QVariantList()));
    if (!edgeBox) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "edge storage checkbox is null");
        return -1;
    }
    auto* retrieve = qobject_cast<QComboBox*>(edit->GetEditor(39, QVariantList()));
    if (!retrieve) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "schedule retrieve combobox is null");
        return -1;
    }
    CameraCapInfo* cap = edit->GetCapInfo();
    if (!cap) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "cap info is null");
        return -1;
    }
    return cap->GetEdgeStgCap().hasEdgeStg && edgeBox->isChecked() && retrieve->currentText() == GetText(1353) ? 1 : 0;
}
