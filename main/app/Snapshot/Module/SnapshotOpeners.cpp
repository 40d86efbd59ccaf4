/*
 * Plugs the snapshot editor, the tile download and the app badge into hooks that the rest of the
 * desktop calls. Install reads each hook set, fills in its own members and writes the set back;
 * Remove does the same with null, so a hook added to one must be added to the other. Both ways
 * into the editor go through one helper that wraps a bare snapshot id as a model row. The login
 * connection is held in a file-level handle between the two calls.
 */
#include "main/app/Snapshot/Module/SnapshotOpeners.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "gui/Window/UlvoLaunchParams.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Snapshot/SnapshotEditorWidget.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/app/Snapshot/SnapshotSetting.h"
#include "main/app/Snapshot/SnapshotShortcutDelegates.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/TaskBar/Module/DesktopLaunchHooks.h"

#include <QStandardItemModel>

namespace {
// Each login reads the snapshot settings that lists, editors and the app badge show.
QMetaObject::Connection g_loginUpdate;

// A one-row item that carries only the snapshot id: the editor fetches the rest.
void OpenSingleSnapshot(QWidget* owner, int snapshotId, const Json::Value& launch)
{
    // The model lives on the stack, so the index handed over is valid only while
    // OpenSnapshotEditor runs.
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData(snapshotId, SNAPSHOT_ROLE_ID);
    model.appendRow(item);
    // Launch data that is no object is replaced by an empty one. The id is written after the copy
    // and so wins over a SnapshotId already in it.
    Json::Value params = launch.isObject() ? launch : Json::Value(Json::objectValue);
    params["SnapshotId"] = snapshotId;
    params["blNoNavigate"] = true;
    OpenSnapshotEditor(owner, model.index(0, 0), params);
}

void DownloadTileSnapshot(const Json::Value& reply, int snapshotId, int byteSize, int chosenTime, int saveTime)
{
    // The chosen time needs both a nonzero naming rule and a value above 0: with rule 1 and a
    // chosenTime of 0 the save time names the file.
    const uint time = uint(SnapshotSetting::Instance()->GetNamingRule() != 0 && chosenTime > 0 ? chosenTime : saveTime);
    DownloadTaskInfo task;
    task.FileType = 1;
    task.FileSizeByte = byteSize;
    task.FileName = MakeSnapshotDownloadName(QString::fromStdString(GetJsonString(reply, "fileName", "")),
                                             QString::fromStdString(GetJsonString(reply, "camName", "")), time);
    task.JsonParams["id"] = snapshotId;
    task.HbId = 0;
    FileDownloadMgr::Instance()->InsertTask(task);
}
} // namespace

void InstallSnapshotOpeners()
{
    SnapshotSetting::SetBadgeHook(&SetShellAppBadgeAlert);
    // Starts from the current hooks, because writing back a fresh struct would drop members set
    // elsewhere.
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openSnapshotEditor = [](const Json::Value& shortcut) {
        const Json::Value params = SnapshotEditorParamsOfShortcut(shortcut);
        OpenSingleSnapshot(GetHostMainWidget(), GetJsonIntInRange(params, "SnapshotId", 0), params);
    };
    SetDesktopLaunchHooks(launch);
    OsdSnapshotHooks tile = GetOsdSnapshotHooks();
    tile.download = &DownloadTileSnapshot;
    tile.edit = [](int snapshotId, QWidget* parent) {
        Json::Value params(Json::objectValue);
        SetHbIdAndName(0, params);
        OpenSingleSnapshot(parent, snapshotId, params);
    };
    tile.listChanged = [] { emit SnapshotSetting::Instance()->SigUpdateList(); };
    SetOsdSnapshotHooks(tile);
    SnapshotSetting::Instance()->UpdateBadge();
    SnapshotSetting* setting = SnapshotSetting::Instance();
    // A login reloads the settings, a logout does nothing. The handle is kept because a connected
    // lambda cannot be named again when disconnecting.
    g_loginUpdate = QObject::connect(GlobalStore::GetLoginInfo(), &UlvoLoginInfo::SigUserLoggedInChanged, setting,
                                     [setting](bool loggedIn) {
                                         if (loggedIn)
                                             setting->SlotUpdateInfo();
                                     });
}

void RemoveSnapshotOpeners()
{
    QObject::disconnect(g_loginUpdate);
    SnapshotSetting::SetBadgeHook(nullptr);
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openSnapshotEditor = nullptr;
    SetDesktopLaunchHooks(launch);
    OsdSnapshotHooks tile = GetOsdSnapshotHooks();
    tile.download = nullptr;
    tile.edit = nullptr;
    tile.listChanged = nullptr;
    SetOsdSnapshotHooks(tile);
}
