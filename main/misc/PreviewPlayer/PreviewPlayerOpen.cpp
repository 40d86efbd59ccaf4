/*
 * Opens preview windows, holding each kind to a fixed number and reusing a window that already
 * shows the same item. The door, intercom and POS openers all end in OpenPreviewPlayer, which
 * searches the open windows, checks the limit, then builds and fills a new window. Showing it is
 * put off to the event loop, so the door and intercom openers can still set up their log panels on
 * the returned window before it appears.
 */
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/View/DoorView/DoorViewLogPanel.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kTextAppCountLimit = 1244;
} // namespace

// All five values must match, so the same camera may be open once as a plain preview and once more
// under another type or kind.
PreviewPlayerWidget* FindPreviewPlayer(int kind, const QString& key, int previewType, int extraId1, int extraId2)
{
    for (PreviewPlayerWidget* window : PreviewPlayerWidget::ListPreviewPlayers(kind))
        if (window->GetKey() == key && window->GetPreviewType() == previewType && window->GetExtraId1() == extraId1 &&
            window->GetExtraId2() == extraId2)
            return window;
    return nullptr;
}

PreviewPlayerWidget* OpenPreviewPlayer(QWidget* owner, int camId, const QString& name, int previewType, int windowKind,
                                       const QString& key, int posServerId, int posDeviceId, bool pendingOsdClick,
                                       int extraId1, int extraId2)
{
    QString windowKey = key;
    // Without a key the item names itself: POS server 2 with device 7 gives "2_7", other types use
    // the camera id. A POS key leaves the camera out because the paired camera can change while
    // the window is open.
    if (windowKey.isEmpty())
        windowKey = previewType == PreviewPlayerWidget::TYPE_POS
                        ? QStringLiteral("%1_%2").arg(posServerId).arg(posDeviceId)
                        : QString::number(camId);
    // Searched before the limit is checked, so an item that is already open can be raised even
    // when its kind is full.
    if (PreviewPlayerWidget* open = FindPreviewPlayer(windowKind, windowKey, previewType, extraId1, extraId2)) {
        RaiseHostDesktopWin(open);
        return open;
    }
    if (PreviewPlayerWidget::ListPreviewPlayers(windowKind).size() >= PreviewPlayerWidget::MAX_WINDOWS_PER_KIND) {
        if (windowKind == PreviewPlayerWidget::KIND_PREVIEW) {
            QWidget* main = GetMainWidget();
            UlvoMsgWidget::ShowMsgBox(main ? main : owner, GetText(kTextAppCountLimit), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                      true);
        }
        return nullptr;
    }
    Json::Value params(Json::objectValue);
    if (previewType == PreviewPlayerWidget::TYPE_DOOR) {
        params["HbId"] = posServerId;
        params["HbName"] = GetRecServerName(posServerId).toStdString();
    }
    auto* window = new PreviewPlayerWidget(windowKey, previewType, params);
    // These ids must be in place before LoadCamera, which reads them when the POS device has no
    // paired camera.
    if (previewType == PreviewPlayerWidget::TYPE_POS)
        window->SetPosIds(posServerId, posDeviceId);
    if (previewType == PreviewPlayerWidget::TYPE_IO)
        window->SetExtraIds(extraId1, extraId2);
    // The kind comes before the name and title calls because both build their text from it.
    window->SetWindowKind(windowKind);
    window->SetPreviewName(name);
    window->SetPendingOsdClick(pendingOsdClick);
    window->UpdateTitle();
    window->LoadCamera(camId);
    window->SetStickToWin(owner);
    // The guarded pointer covers a window that is destroyed before the timer fires.
    QPointer<PreviewPlayerWidget> guard(window);
    QTimer::singleShot(0, window, [guard] {
        if (!guard)
            return;
        if (UlvoDesktopHost* host = GetDesktopHost())
            host->OpenDesktopWin(guard);
        else
            guard->show();
    });
    return window;
}

PreviewPlayerWidget* OpenDoorPreviewPlayer(QWidget* owner, int serverId, int doorId, int camIdOnServer,
                                           const QString& camName)
{
    int camId = camIdOnServer;
    if (serverId > 0) {
        // Door records carry the camera's id on its own server, while the preview loads by local
        // id.
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        camId = sources ? sources->GetCamIdByRecServerId(serverId, camIdOnServer) : 0;
    }
    const QString key = QStringLiteral("%1-%2").arg(serverId).arg(doorId);
    // A door without a camera passes -1, for which LoadCamera shows the no-camera picture. The
    // key, such as "3-12" for server 3 and door 12, still identifies the window.
    PreviewPlayerWidget* window =
        OpenPreviewPlayer(owner, camId != 0 ? camId : -1, camName, PreviewPlayerWidget::TYPE_DOOR, 0, key, serverId);
    if (window && window->GetDoorLogPanel())
        window->GetDoorLogPanel()->SetDoor(serverId, doorId);
    return window;
}

PreviewPlayerWidget* OpenIntercomPreviewPlayer(QWidget* owner, int serverId, int camId, const QString& name,
                                               bool pendingOsdClick)
{
    PreviewPlayerWidget* window =
        OpenPreviewPlayer(owner, camId, name, PreviewPlayerWidget::TYPE_INTERCOM, 0, QString(), 0, 0, pendingOsdClick);
    if (window)
        window->SetIntercomDevice(serverId, camId, name);
    return window;
}

PreviewPlayerWidget* OpenPosPreviewPlayer(QWidget* owner, int camId, const QString& name, int posServerId,
                                          int posDeviceId)
{
    return OpenPreviewPlayer(owner, camId, name, PreviewPlayerWidget::TYPE_POS, 0, QString(), posServerId, posDeviceId);
}
