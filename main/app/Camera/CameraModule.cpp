#include "main/app/Camera/CameraModule.h"

#include "main/app/Camera/CameraEditorOpener.h"
#include "main/app/Camera/CameraListHooks.h"
#include "main/app/Camera/IntercomHooks.h"
#include "main/app/Camera/List/CamListWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

namespace {
class CameraAppModule final : public WindowAppModule<CamListWidget>
{
public:
    CameraAppModule() : WindowAppModule<CamListWidget>(PW_CAMERA, "Camera") {}
    void Install(const AppModuleContext& context) const override
    {
        InstallCameraListHooks(context.nonRecState, context.winMgr);
        InstallCameraEditorOpener();
        InstallIntercomHooks();
    }
    void Remove() const override
    {
        RemoveIntercomHooks();
        RemoveCameraEditorOpener();
        RemoveCameraListHooks();
    }
};
} // namespace

const AppModule& CameraModule()
{
    static const CameraAppModule module;
    return module;
}
