#include "main/app/Camera/CameraEditorOpener.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Wizard/CameraAddWizard.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"

namespace {
// The camera window follows its editors (one per camera: it adopts the one returned here),
// and its list reloads after a save.
CamAppWindow OpenCameraEditor(QWidget* parent, const CamAppTarget& target, const CamListAnswers& list)
{
    auto* editor = new FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT);
    editor->InitUI();
    if (CamEditTab* device = editor->GetDeviceEdit())
        device->InitUI();
    editor->SetCamId(target.camId);
    editor->SetHbId(target.serverId);
    // It belongs to the window it is opened from before it shows, so that it comes up with it.
    if (UlvoBaseWindow* app = parent ? GetParentBaseWin(parent) : nullptr)
        editor->SetParentAppWin(app);
    if (list.cameraSaved && parent)
        QObject::connect(editor, &FullCameraEdit::SigSave, parent, list.cameraSaved);
    editor->Refresh();
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(editor);
    else
        editor->show();
    CamAppWindow opened;
    opened.window = editor;
    return opened;
}

// The add wizard over the camera window, whose list reloads after a camera was added.
CamAppWindow OpenCameraAddWizard(QWidget* parent, const CamAppTarget&, const CamListAnswers& list)
{
    auto* wizard = new CameraAddWizard;
    // A camera added: the list reads its page and counts again (restarting the push updates
    // alone would wait for a push), and the source list learns the new camera.
    if (list.camerasAdded && parent)
        QObject::connect(wizard, &UlvoWizard::SigFinished, parent, list.camerasAdded);
    if (UlvoSrcList* sources = GlobalStore::GetSrcList())
        QObject::connect(wizard, &UlvoWizard::SigFinished, sources, &UlvoSrcList::SlotForceUpdateSrcList);
    OpenDesktopWinOver(wizard, parent);
    return CamAppWindow();
}
} // namespace

void InstallCameraEditorOpener()
{
    SetCamAppLauncher(CAM_APP_EDITOR, &OpenCameraEditor);
    SetCamAppLauncher(CAM_APP_ADD_WIZARD, &OpenCameraAddWizard);
}

void RemoveCameraEditorOpener()
{
    SetCamAppLauncher(CAM_APP_EDITOR, nullptr);
    SetCamAppLauncher(CAM_APP_ADD_WIZARD, nullptr);
}
