#include "main/app/Snapshot/SnapshotShortcutDelegates.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoLaunchParams.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Snapshot/SnapshotListWidget.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"

#include <QModelIndex>

SnapshotCreateDesktopShortcutDelegate::SnapshotCreateDesktopShortcutDelegate(QWidget* owner)
    : CreateDesktopShortcutDelegate(owner), m_pOwnerWidget(owner)
{
}

int SnapshotCreateDesktopShortcutDelegate::OwnerHbId() const
{
    const UlvoBaseWindow* window = GetParentBaseWin(m_pOwnerWidget);
    return window ? window->GetHbId() : 0;
}

void SnapshotCreateDesktopShortcutDelegate::FillSnapshotShortcut(Json::Value& shortcut, const QModelIndex& item,
                                                                 int hbId)
{
    const uint displayTm = item.data(SNAPSHOT_ROLE_DISPLAY_TM).toUInt();
    const QString recordId = item.data(SNAPSHOT_ROLE_RECORD_ID).toString();
    shortcut["title"] = MakeTimeTitle(item.data(SNAPSHOT_ROLE_CAM_NAME).toString(), time_t(displayTm)).toStdString();
    shortcut["icon"] = MakeJpegDataUrl(item.data(SNAPSHOT_ROLE_IMAGE_DATA).toString()).toStdString();
    Json::Value& param = shortcut["param"];
    param["blIconPathInModule"] = false;
    param["itemId"] = recordId.toStdString();
    param["blCmsApp"] = true;
    param["hbId"] = hbId;
    param["startTime"] = Json::Int64(displayTm) * 1000;
    param["iconError"]["SZ_1X"] =
        MakeModuleIconPath(QStringLiteral("camera/icon_shortcut_camera_error.png"), 1).toStdString();
    param["iconError"]["SZ_2X"] =
        MakeModuleIconPath(QStringLiteral("camera/icon_shortcut_camera_error.png"), 2).toStdString();
    param["categInfo"]["entryVal"] = "";
    param["categInfo"]["type"] = "date";
    Json::Value& editor = shortcut["launchParams"]["snapshot:snapshot_editor"];
    editor["className"] = "ULVO.TQ.App.SnapshotEditor.Application";
    editor["filter"]["idList"] = item.data(SNAPSHOT_ROLE_ID).toInt();
    editor["recordId"] = recordId.toStdString();
    editor["rowIdx"] = 0;
}

void SnapshotCreateDesktopShortcutDelegate::FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item)
{
    FillSnapshotShortcut(shortcut, item, OwnerHbId());
}

void SnapshotCreateDesktopShortcutDelegate::FillCategItemShortcut(Json::Value& shortcut)
{
    Json::Value& param = shortcut["param"];
    if (IsDateCategory())
        FillCategParam(param["categInfo"]);
    param["blCmsApp"] = true;
    param["hbId"] = OwnerHbId();
}

SnapshotLaunchDesktopShortcutDelegate::SnapshotLaunchDesktopShortcutDelegate(SnapshotListWidget* list)
    : LaunchDesktopShortcutDelegate(list), m_pList(list)
{
    SetItemRole(SNAPSHOT_ROLE_RECORD_ID);
}

bool SnapshotLaunchDesktopShortcutDelegate::SnapshotIdOfRecordId(const QString& recordId, int* id)
{
    const QStringList parts = recordId.split(QLatin1Char('_'));
    if (parts.size() != 2)
        return false;
    *id = parts[1].toInt();
    return true;
}

void SnapshotLaunchDesktopShortcutDelegate::SelectListItem()
{
    int snapId = 0;
    if (!SnapshotIdOfRecordId(GetItemId().toString(), &snapId))
        return;
    Json::Value params(Json::objectValue);
    params["snapId"] = snapId;
    UlvoAppWindow* app = GetParentAppWin(m_pList);
    SendWebApi(QLatin1String(kSnapshotApi), QStringLiteral("ChkSnapshotValid"), 1, app ? app->GetHbId() : 0, params,
               GetCheckCallback());
}

void SnapshotLaunchDesktopShortcutDelegate::SelectCategItem()
{
    m_pList->SlotResultClose();
}

void SnapshotLaunchDesktopShortcutDelegate::OnParamParsed()
{
    if (GetCategoryType() == QLatin1String("date") && !IsEntryAll())
        ParseTimeParam();
}

Json::Value SnapshotEditorParamsOfShortcut(const Json::Value& shortcut)
{
    const Json::Value& editor =
        ShortcutRecordMember(ShortcutRecordMember(shortcut, "launchParams"), "snapshot:snapshot_editor");
    Json::Value params(Json::objectValue);
    const int hbId = CreateDesktopShortcutDelegate::ReadRecordInt(
        ShortcutRecordMember(ShortcutRecordMember(shortcut, "param"), "hbId"), 0);
    SetHbIdAndName(hbId, params);
    params["SnapshotId"] = CreateDesktopShortcutDelegate::ReadRecordInt(
        ShortcutRecordMember(ShortcutRecordMember(editor, "filter"), "idList"), 0);
    params["blNoNavigate"] = true;
    return params;
}
