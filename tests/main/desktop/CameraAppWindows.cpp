/*
 * Maps an app kind to its open windows and to its place in the Applications bar, and works the
 * camera list as an operator would. PressAppIcon builds on the other helpers: ClickRow selects the
 * camera first, then the icon found through AppIconIndex is clicked. The window lookups ask the
 * app classes on each call and nothing is stored here, so a result can be out of date once the
 * event loop has turned.
 */
#include "CameraAppWindows.h"

#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/Camera/Analytics/AnalyticsApp.h"
#include "main/app/Camera/Audio/AudioApp.h"
#include "main/app/Camera/Fisheye/FisheyeApp.h"
#include "main/app/Camera/IOPort/DeviceIOApp.h"
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/ListWindow/CamAppIcon.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QList>
#include <QtTest>

QList<UlvoBaseWindow*> AppWindowsOf(int app)
{
    QList<UlvoBaseWindow*> out;
    // Each app class returns a list of its own window type, which does not convert to a list of
    // the base type, so the pointers are added one by one.
    const auto add = [&out](const auto& windows) {
        for (auto* window : windows)
            out << window;
    };
    switch (app) {
    case CAM_APP_PTZ:
        add(PtzAppMain::OpenWindows());
        break;
    case CAM_APP_TWO_WAY_AUDIO:
        add(AudioApp::OpenWindows());
        break;
    case CAM_APP_FISHEYE:
        add(FisheyeApp::OpenWindows());
        break;
    case CAM_APP_ANALYTICS:
        add(AnalyticsApp::OpenWindows());
        break;
    case CAM_APP_IO_PORT:
        add(DeviceIOApp::OpenWindows());
        break;
    case CAM_APP_INTERCOM:
        add(IntercomApp::OpenWindows());
        break;
    default:
        break;
    }
    return out;
}

UlvoBaseWindow* AppWindowOf(int app, int camId)
{
    switch (app) {
    case CAM_APP_PTZ:
        for (PtzAppMain* window : PtzAppMain::OpenWindows())
            if (window->GetCamId() == camId)
                return window;
        return nullptr;
    case CAM_APP_TWO_WAY_AUDIO:
        for (AudioApp* window : AudioApp::OpenWindows())
            if (window->GetCamId() == camId)
                return window;
        return nullptr;
    case CAM_APP_FISHEYE:
        return FisheyeApp::FindOpenApp(camId);
    case CAM_APP_ANALYTICS:
        for (AnalyticsApp* window : AnalyticsApp::OpenWindows())
            if (window->GetCamId() == camId)
                return window;
        return nullptr;
    case CAM_APP_IO_PORT:
        return DeviceIOApp::FindByCamId(camId);
    case CAM_APP_INTERCOM:
        return FindIntercomApp(0, camId);
    default:
        return nullptr;
    }
}

// Event detection has an icon but no case in the two window lookups, which answer it with an empty
// list and null. A kind without an icon gives -1.
int AppIconIndex(int app)
{
    switch (app) {
    case CAM_APP_INTERCOM:
        return 0;
    case CAM_APP_EVENT_DETECTION:
        return 1;
    case CAM_APP_IO_PORT:
        return 2;
    case CAM_APP_PTZ:
        return 3;
    case CAM_APP_TWO_WAY_AUDIO:
        return 4;
    case CAM_APP_FISHEYE:
        return 5;
    case CAM_APP_ANALYTICS:
        return 6;
    default:
        return -1;
    }
}

UlvoMsgWidget* ShownAppMsgBox()
{
    // Qt promises no order for allWidgets(), so with two boxes shown either may be returned.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            if (box->isVisible())
                return box;
    return nullptr;
}

bool ClickRow(CamListWidget* list, int camId)
{
    QAbstractItemView* view = list->CurrentView();
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(CAM_ROLE_ID).toInt() != camId)
            continue;
        // The row is scrolled in first, since the click needs a rectangle that lies inside the
        // viewport.
        view->scrollTo(index);
        const QRect rect = view->visualRect(index);
        // Right of the snapshot, whose press plays the camera.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 160, rect.top() + 12));
        // The selection is read back, so a click that selected nothing, or left a second item
        // selected, counts as a failure.
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        return selected.size() == 1 && selected.first().data(CAM_ROLE_ID).toInt() == camId;
    }
    return false;
}

bool PressAppIcon(CamListWidget* list, int camId, int app)
{
    if (!ClickRow(list, camId))
        return false;
    // value() turns the index -1 of an unknown kind into null, where at() would assert.
    CamAppIcon* icon = list->GetAppIcons().value(AppIconIndex(app));
    if (!icon || !icon->isVisibleTo(list) || !icon->isEnabled())
        return false;
    icon->click();
    return true;
}
