/*
 * Supplies the function that the camera list launches for editing a camera, and keeps one editor
 * per camera. The first request builds, fills and shows an editor; a later one for the same key
 * raises it while it exists.
 */
#include "main/desktop/CameraEditorOpener.h"

#include "gui/Window/UlvoDesktopHost.h"
#include "main/app/Camera/CamEditTab.h"
#include "main/app/Camera/FullCameraEdit.h"
#include "main/app/Camera/List/CamAppLaunch.h"

#include <QHash>
#include <QPair>
#include <QPointer>

namespace {
using EditorKey = QPair<int, int>;  // (recording server, camera id)

// Holds no ownership: a QPointer turns null when its editor is destroyed, so the next request
// builds a new editor and insert replaces the stale entry.
QHash<EditorKey, QPointer<FullCameraEdit>>& OpenEditors()
{
    static QHash<EditorKey, QPointer<FullCameraEdit>> editors;
    return editors;
}

void OpenCameraEditor(QWidget* parent, const CamAppTarget& target)
{
    const EditorKey key(target.serverId, target.camId);
    // A second Edit of the same camera brings its open editor to the front.
    if (FullCameraEdit* open = OpenEditors().value(key)) {
        RaiseHostDesktopWin(open);
        return;
    }
    // Created without a parent; the calling window is only passed on through SetParentAppWin
    // below.
    auto* editor = new FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT);
    OpenEditors().insert(key, editor);
    editor->InitUI();
    if (CamEditTab* device = editor->GetDeviceEdit())
        device->InitUI();
    // Both ids are set before Refresh.
    editor->SetCamId(target.camId);
    editor->SetHbId(target.serverId);
    if (UlvoBaseWindow* app = parent ? GetParentBaseWin(parent) : nullptr) {
        editor->SetParentAppWin(app);
    }
    editor->Refresh();
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(editor);
    else
        editor->show();
}
} // namespace

void InstallCameraEditorOpener()
{
    SetCamAppLauncher(CAM_APP_EDITOR, &OpenCameraEditor);
}

void RemoveCameraEditorOpener()
{
    SetCamAppLauncher(CAM_APP_EDITOR, nullptr);
}
