#include "main/app/Transaction/DeviceWindows/TransDeviceWindows.h"
#include "main/app/Transaction/DeviceWindows/TransEditWindow.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizard.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QFrame>
#include <QModelIndex>
#include <QWidget>

int TransWindowHeight(int wanted)
{
    const QWidget* area = GetHostDesktopArea();
    return area && area->height() > 0 ? qMin(wanted, area->height()) : wanted;
}

UlvoScrollArea* NewTransWindowScroll(QWidget* parent)
{
    auto* scroll = new UlvoScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return scroll;
}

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
