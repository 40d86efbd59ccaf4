/*
 * Opens and tracks the log windows, one for each pair of server and door. The constructor enters a
 * window in a shared list and the destructor takes it out, and OpenDoorLogWindow searches that
 * list before it creates a new window. Every show event reloads the content.
 */
#include "main/misc/View/DoorView/DoorViewLogWin.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/View/DoorView/DoorViewLogWinListWidget.h"

#include <QList>

namespace {
// The list does not own its windows; they delete themselves on close.
QList<DoorViewLogWin*>& OpenWindows()
{
    static QList<DoorViewLogWin*> windows;
    return windows;
}
} // namespace

DoorViewLogWin::DoorViewLogWin(const QString& doorName, int serverId, int doorId)
    : UlvoBaseWindow(Json::Value()), m_ServerId(serverId), m_DoorId(doorId)
{
    m_pListWidget = new DoorViewLogWinListWidget(serverId, this);
    // The door id must be set before the first show event, because the refresh builds its request
    // from it.
    m_pListWidget->SetDoorId(doorId);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(940, 515);
    AddWindowFlags(WIN_FLAG_CLOSE | WIN_FLAG_MAXIMIZE | WIN_FLAG_RESIZABLE);
    SetTitle(QStringLiteral("%1 - %2").arg(GetTextByKey(QStringLiteral("tq_common_common_log")), doorName));
    AddContentWidget(m_pListWidget);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    OpenWindows().append(this);
}

DoorViewLogWin::~DoorViewLogWin()
{
    // Without this, FindDoorLogWindow would read a deleted window.
    OpenWindows().removeAll(this);
}

void DoorViewLogWin::showEvent(QShowEvent* event)
{
    m_pListWidget->SlotRefresh();
    UlvoBaseWindow::showEvent(event);
}

DoorViewLogWin* FindDoorLogWindow(int serverId, int doorId)
{
    for (DoorViewLogWin* window : qAsConst(OpenWindows())) {
        if (window->GetServerId() == serverId && window->GetDoorId() == doorId)
            return window;
    }
    return nullptr;
}

DoorViewLogWin* OpenDoorLogWindow(QWidget* stickTo, const QString& doorName, int serverId, int doorId)
{
    if (DoorViewLogWin* open = FindDoorLogWindow(serverId, doorId)) {
        RaiseHostDesktopWin(open);
        return open;
    }
    // No append is needed here, as the constructor registers the window.
    auto* window = new DoorViewLogWin(doorName, serverId, doorId);
    window->SetStickToWin(stickTo);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
    return window;
}
