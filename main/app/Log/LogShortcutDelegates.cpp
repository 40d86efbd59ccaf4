#include "main/app/Log/LogShortcutDelegates.h"

#include "gui/Category/UlvoCategory.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/app/Log/LogListWidget.h"

namespace {
int ShortcutInt(const Json::Value& object, const char* name)
{
    if (!object.isObject() || !object[name].isInt())
        return 0;
    const qint64 value = object[name].asInt64();
    return value >= INT_MIN && value <= INT_MAX ? int(value) : 0;
}
} // namespace

LogCreateDesktopShortcutDelegate::LogCreateDesktopShortcutDelegate(LogListWidget* list)
    : CreateDesktopShortcutDelegate(list), m_list(list)
{
}

void LogCreateDesktopShortcutDelegate::FillLogShortcut(Json::Value& shortcut, bool cmsSecondLevel,
                                                       const Json::Value& filter, const QString& serverName)
{
    if (!cmsSecondLevel)
        return;
    const int hbId = ShortcutInt(filter, "hbId");
    shortcut["desc"] = serverName.toStdString();
    Json::Value& info = shortcut["param"]["filterInfo"];
    info["hbId"] = hbId;
    info["srcType"] = ShortcutInt(filter, "srcType");
}

void LogCreateDesktopShortcutDelegate::FillListItemShortcut(Json::Value&, const QModelIndex&) {}

void LogCreateDesktopShortcutDelegate::FillCategItemShortcut(Json::Value& shortcut)
{
    if (IsDateCategory())
        FillCategParam(shortcut["param"]["categInfo"]);
    UlvoCategory* category = m_list->GetCategory();
    const bool secondLevel = IsCmsHostMode() && category && category->IsSecondLevel();
    if (!secondLevel)
        return;
    const Json::Value filter = m_list->MakeFilterParam(GetCategoryData());
    const int hbId = ShortcutInt(filter, "hbId");
    FillLogShortcut(shortcut, true, filter, GlobalStore::GetServerList()->GetServerName(hbId, false));
}

LogLaunchDesktopShortcutDelegate::LogLaunchDesktopShortcutDelegate(LogListWidget* list)
    : LaunchDesktopShortcutDelegate(list), m_list(list)
{
}

int LogLaunchDesktopShortcutDelegate::FilterServerId() const
{
    const Json::Value& description = GetDescription();
    if (!description.isObject() || !description["param"].isObject())
        return 0;
    return ShortcutInt(description["param"]["filterInfo"], "hbId");
}

void LogLaunchDesktopShortcutDelegate::SelectListItem()
{
    Json::Value params(Json::objectValue);
    params["hbId"] = FilterServerId();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("CheckLogValid"), 3, 0, params, GetCheckCallback());
}

void LogLaunchDesktopShortcutDelegate::SelectCategItem()
{
    m_list->SlotClearCondition();
}

void LogLaunchDesktopShortcutDelegate::OnCategoryChanged()
{
    const QString key = GetCategoryType();
    if (key != QLatin1String("log_type") && key != QLatin1String("date"))
        return;
    m_list->SetCategoryKey(key);
    if (IsCmsHostMode() && m_list->GetCategory())
        m_list->GetCategory()->SlotChangeToSecondLevel(FilterServerId(), true);
}

void LogLaunchDesktopShortcutDelegate::OnParamParsed()
{
    if (IsDateCategory() && !IsEntryAll())
        ParseTimeParam();
}
