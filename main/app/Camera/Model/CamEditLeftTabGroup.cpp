#include "main/app/Camera/Model/CamEditLeftTabGroup.h"

#include "main/app/Camera/Model/CameraEditPage.h"
#include "main/misc/Debug/DebugLogger.h"

void CamEditLeftTabGroup::Save()
{
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "base class save is called");
}

bool CamEditLeftTabGroup::IsModified()
{
    for (UlvoRevertable* member : Members()) {
        auto* page = dynamic_cast<CameraEditPage*>(member);
        if (page && page->IsModified())
            return true;
    }
    return false;
}
