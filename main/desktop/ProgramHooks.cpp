#include "main/desktop/ProgramHooks.h"

#include "gui/Grid/UlvoListDelegate.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Utils/ClientSettingsLogConfig.h"
#include "main/desktop/AppModules.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "main/desktop/Login/Web/ResetPwdWeb.h"
#include "main/desktop/Login/Update/UpdateTarnClientDialog.h"

namespace {
QString ListTimeText(time_t time, bool timeOnly)
{
    return FormatTimeOfDay(uint(time), timeOnly);
}
} // namespace

void InstallProgramHooks()
{
    // First: every later step may log.
    InstallClientSettingsLogConfig();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    SetCursorImageScaleHook(&GetImageScale);
    SetListTimeFormatter(&ListTimeText);
    ResetPwdWeb::Install();
    UpdateTarnClientDialog::Install();
    InstallAppModulesForRun();
}
