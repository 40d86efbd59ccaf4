#include "main/app/Snapshot/SnapshotSetting.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
SnapshotSetting::BadgeHook& Badge()
{
    static SnapshotSetting::BadgeHook hook;
    return hook;
}
} // namespace

ULVO_REGISTER_HOOK("SnapshotSetting::SetBadgeHook", [] { return bool(Badge()); });

SnapshotSetting* SnapshotSetting::Instance()
{
    static SnapshotSetting* instance = [] {
        auto* setting = new SnapshotSetting;
        connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateSnapShotSetting, setting,
                &SnapshotSetting::SlotUpdateInfo);
        return setting;
    }();
    return instance;
}

SnapshotSetting::SnapshotSetting() : QObject(nullptr) {}

void SnapshotSetting::SetBadgeHook(BadgeHook hook)
{
    Badge() = std::move(hook);
}

QString SnapshotSetting::SortKeyOf(int sortInfo)
{
    return sortInfo == 1 ? QStringLiteral("video_time") : QStringLiteral("snapshot_time");
}

void SnapshotSetting::SetStoragePath(const QString& path)
{
    m_strStoragePath = path;
    UpdateBadge();
}

void SnapshotSetting::SetSortInfo(int sortInfo)
{
    m_strSortKey = SortKeyOf(sortInfo);
}

void SnapshotSetting::UpdateBadge()
{
    if (Badge())
        Badge()(APP_TYPE, IsStorageEmpty());
}

void SnapshotSetting::ApplySettingRecord(const Json::Value& setting)
{
    m_strSortKey = SortKeyOf(GetJsonIntInRange(setting, "sortInfo", 0));
    m_nNamingRule = GetJsonIntInRange(setting, "namingRule", 0);
    m_strStoragePath = QString::fromStdString(GetJsonString(setting, "storagePath", ""));
    UpdateBadge();
}

void SnapshotSetting::SlotUpdateInfo()
{
    SendWebApi(QLatin1String(kSnapshotApi), QStringLiteral("GetSetting"), 1, 0, Json::Value(),
               MakeCustomCallback(this, &SnapshotSetting::GetCallback));
}

void SnapshotSetting::GetCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "GetCallback: WebApi error.");
        return;
    }
    ApplySettingRecord(data["setting"]);
}
