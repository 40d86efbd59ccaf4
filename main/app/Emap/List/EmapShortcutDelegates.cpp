/*
 * Writes the desktop shortcut record of an e-map and reads it back when the shortcut is used.
 * FillShortcut stores the map id as param.itemId, which SelectListItem sends to the server for
 * checking, and as emapId under the viewer's launch parameters, which EmapViewerParamsOfShortcut
 * turns into the viewer's own keys. A key renamed on the writing side has to be renamed on the
 * reading side too.
 */
#include "main/app/Emap/List/EmapShortcutDelegates.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoLaunchParams.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Emap/List/EmapListDelegate.h"

#include <QModelIndex>

EmapCreateDesktopShortcutDelegate::EmapCreateDesktopShortcutDelegate(QWidget* owner)
    : CreateDesktopShortcutDelegate(owner), m_pOwnerWidget(owner)
{
}

void EmapCreateDesktopShortcutDelegate::FillShortcut(Json::Value& shortcut, const QModelIndex& item, int hbId)
{
    const int id = item.data(EMAP_ROLE_ID).toInt();
    shortcut["icon"] =
        MakeImageUrl(QStringLiteral("ULVO.Tarnwatch.Emap.Image"), hbId, item.data(EMAP_ROLE_FILENAME).toString())
            .toStdString();
    shortcut["title"] = item.data(EMAP_ROLE_NAME).toString().toStdString();
    Json::Value& param = shortcut["param"];
    param["blIconPathInModule"] = false;
    param["blCmsApp"] = true;
    param["itemId"] = id;
    param["hbId"] = hbId;
    param["iconError"]["SZ_1X"] = "resources/images/1x/emap/icon_shortcut_emap_error.png";
    param["iconError"]["SZ_2X"] = "resources/images/2x/emap/icon_shortcut_emap_error.png";
    // For hbId 0 the record carries interaction data, e.g. map 7 gives type 1, id 7, hbId 0. For
    // another hbId the key is still written, with a null value.
    if (hbId == 0) {
        Json::Value interaction(Json::objectValue);
        interaction["type"] = 1;
        interaction["id"] = id;
        interaction["hbId"] = 0;
        param["interactionData"] = interaction;
    } else {
        param["interactionData"] = Json::Value();
    }
    Json::Value& viewer = shortcut["launchParams"]["emap:emap_viewer"];
    viewer["className"] = "ULVO.TQ.App.EmapViewer.Instance";
    viewer["emapId"] = id;
    viewer["ownerHbId"] = hbId;
}

void EmapCreateDesktopShortcutDelegate::FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item)
{
    // When no base window is found the map is recorded under hbId 0, so it also gets the
    // interaction data.
    const UlvoBaseWindow* window = GetParentBaseWin(m_pOwnerWidget);
    FillShortcut(shortcut, item, window ? window->GetHbId() : 0);
}

EmapLaunchDesktopShortcutDelegate::EmapLaunchDesktopShortcutDelegate(QWidget* listWindow)
    : LaunchDesktopShortcutDelegate(listWindow), m_pWindow(listWindow)
{
    SetItemRole(EMAP_ROLE_ID);
}

// Sends the check and hands its reply to the callback of the base class; no row is selected here.
void EmapLaunchDesktopShortcutDelegate::SelectListItem()
{
    Json::Value params(Json::objectValue);
    params["emapId"] = GetJsonIntInRange(GetDescription()["param"], "itemId", 0);
    int hbId = 0;
    if (UlvoBaseWindow* window = GetParentBaseWin(m_pWindow))
        hbId = window->GetHbId();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("CheckEmapValid"), 1, hbId, params,
               GetCheckCallback());
}

// A record titled "Lobby" with ownerHbId 3 and emapId 7 gives EmapId 7 and EmapName "Lobby", while
// the 3 goes through SetHbIdAndName.
Json::Value EmapViewerParamsOfShortcut(const Json::Value& shortcut)
{
    const Json::Value& viewer =
        ShortcutRecordMember(ShortcutRecordMember(shortcut, "launchParams"), "emap:emap_viewer");
    Json::Value params(Json::objectValue);
    SetHbIdAndName(CreateDesktopShortcutDelegate::ReadRecordInt(ShortcutRecordMember(viewer, "ownerHbId"), 0), params);
    params["EmapId"] = ShortcutRecordMember(viewer, "emapId");
    params["EmapName"] = ShortcutRecordMember(shortcut, "title");
    return params;
}
