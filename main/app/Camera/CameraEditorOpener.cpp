#include "main/app/Camera/CameraEditorOpener.h"

#include "gui/Window/UlvoDesktopHost.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Camera/Editor/CamEditTab.h"
#include "main/app/Camera/Wizard/CameraAddWizard.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/List/CamAppLaunch.h"
#include "main/app/Camera/List/CamListWidget.h"

namespace {
void OpenCameraEditor(QWidget* parent, const CamAppTarget& target)
{
    auto* editor = new FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT);
    editor->InitUI();
    if (CamEditTab* device = editor->GetDeviceEdit())
        device->InitUI();
    editor->SetCamId(target.camId);
    editor->SetHbId(target.serverId);
    // The camera window follows its editors: one per camera, and its list reloads after a save.
    if (auto* list = qobject_cast<CamListWidget*>(parent)) {
        list->AdoptChildWindow(CAM_APP_EDITOR, editor, target.camId);
        QObject::connect(editor, &FullCameraEdit::SigSave, list, &CamListWidget::SlotRefreshCamList);
    } else if (UlvoBaseWindow* app = parent ? GetParentBaseWin(parent) : nullptr) {
        editor->SetParentAppWin(app);
    }
    editor->Refresh();
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(editor);
    else
        editor->show();
}

// The add wizard over the camera window, whose list reloads after a camera was added.
void OpenCameraAddWizard(QWidget* parent, const CamAppTarget&)
{
    auto* wizard = new CameraAddWizard;
    // A camera added: the list reads its page and counts again (restarting the push updates
    // alone would wait for a push), and the source list learns the new camera.
    if (auto* list = qobject_cast<CamListWidget*>(parent))
        QObject::connect(wizard, &UlvoWizard::SigFinished, list, &CamListWidget::SlotRefresh);
    if (UlvoSrcList* sources = GlobalStore::GetSrcList())
        QObject::connect(wizard, &UlvoWizard::SigFinished, sources, &UlvoSrcList::SlotForceUpdateSrcList);
    OpenDesktopWinOver(wizard, parent);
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
