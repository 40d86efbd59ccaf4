#include "main/app/Camera/CameraModule.h"

#include "lib/GlobalStore/CameraVendorStore.h"
#include "main/app/Camera/CameraEditorOpener.h"
#include "main/app/Camera/ItemView/CameraItemViewHooks.h"
#include "main/app/Camera/CameraListHooks.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/IntercomHooks.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

namespace {
class CameraAppModule final : public WindowAppModule<CamListWidget>
{
public:
    CameraAppModule() : WindowAppModule<CamListWidget>(PW_CAMERA, "Camera") {}
    void Install(const AppModuleContext& context) const override
    {
        // The global store makes, clears and loads the login's camera vendor list through these.
        InstallCameraVendorInfoHooks();
        // The batch wizards' group tables check a whole column from their header; the import
        // dialog's delete icons show their picture.
        InstallCameraItemViewHooks();
        InstallCameraListHooks(context.nonRecState);
        InstallCameraEditorOpener();
        InstallIntercomHooks();
    }
    void Remove() const override
    {
        RemoveIntercomHooks();
        RemoveCameraEditorOpener();
        RemoveCameraListHooks();
        RemoveCameraItemViewHooks();
        SetCameraVendorInfoHooks({});
    }
};
} // namespace

const AppModule& CameraModule()
{
    static const CameraAppModule module;
    return module;
}
