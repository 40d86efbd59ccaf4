#include "main/app/Transaction/DeviceWindows/TransDeviceWindows.h"
#include "main/app/Transaction/DeviceWindows/TransEditWindow.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizard.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QModelIndex>

void OpenTransAddWizard(QWidget* creator)
{
    OpenDesktopWin(new TransAddWizard(creator), creator);
}

void OpenTransEditWindow(QWidget* creator, const QModelIndex& index)
{
    auto* window = new TransEditWindow(creator);
    window->LoadDevice(index);
    OpenDesktopWin(window, creator);
}
