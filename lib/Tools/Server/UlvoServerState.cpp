/*
 * Answers questions about the logged-in server by reading the global stores and the CMS role at
 * each call; the one thing kept here is the installed factory check. App access is decided in two
 * layers: IsAppOpenable tests user rights and the client's window, and IsAppAvailable adds the
 * server's add-on status. HandleServiceComplete is the one that acts, by a delayed restart or a
 * reload of that status.
 */
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/FailoverStatus.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Tools/UlvoVersions.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QTimer>
#include <QWidget>

namespace {
const int kTextLocalHost = 3571; // tq_common_local_host
const int kRestartDelayMs = 3000;

// Built on first use, so the setter and the registered probe work whatever the order of static
// initialisation. It starts empty.
AppFactoryCheck& FactoryCheck()
{
    static AppFactoryCheck check;
    return check;
}
} // namespace

QString GetServerVersion(bool withSmall)
{
    return FormatServerVersion(GlobalStore::GetTqInfo()->GetMap(QStringLiteral("version")), withSmall);
}

QString GetServerVersionWithBuild(bool withSmall)
{
    return FormatServerVersionWithBuild(GlobalStore::GetTqInfo()->GetMap(QStringLiteral("version")), withSmall);
}

QString GetClientMinVersion()
{
    return GlobalStore::GetTqInfo()->GetString(QStringLiteral("TarnClientMinVersion"));
}

// The result for service 4, 29, lies outside 1 to 27, so IsAppOpenable asks for no factory for it.
int ServiceToAppType(int service)
{
    switch (service) {
    case 2:
        return 19;
    case 3:
        return 12;
    case 4:
        return 29;
    case 5:
        return 17;
    case 7:
        return 26;
    case 9:
        return 24;
    default:
        return 0;
    }
}

void HandleServiceComplete(int service)
{
    if (service == 2) {
        ShowGlobalLoadingMask(true);
        QWidget* main = GetHostMainWidget();
        if (!main)
            return;
        // The timer dies with the main widget, so the call never reaches a deleted one.
        QTimer::singleShot(kRestartDelayMs, main, [main] {
            // The slot is called by name, so the main window's class need not be known here. The
            // call returns false when the widget has no such slot, and the log line is then the
            // only trace.
            if (!QMetaObject::invokeMethod(main, "SlotRestart"))
                ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "The main window cannot restart the client");
        });
    } else if (service >= 3 && service <= 9) {
        // The range includes 6 and 8, for which ServiceToAppType names no app.
        GlobalStore::GetAppsStatus()->Load();
    }
}

bool IsCmsHostMode()
{
    return GetCmsRole()->IsHost();
}

int GetCmsRoleMode()
{
    return GetCmsRole()->GetCmsMode();
}

bool IsCmsPairedMode()
{
    return GetCmsRole()->IsPaired();
}

bool IsServerInFailover(int hbId)
{
    int status = 0;
    if (hbId == 0) {
        status = GetCmsRole()->GetFailoverStatus();
    } else {
        RecServerInfo info;
        GlobalStore::GetServerList()->GetServer(hbId, info);
        status = info.failoverStatus;
    }
    // Narrower than IsFailedOverStatus, which also accepts 2; the two are not interchangeable.
    return status == 1 || status == 4;
}

bool IsRowServerDown(const QModelIndex& row, bool pair)
{
    if (pair) {
        RecServerInfo info;
        GlobalStore::GetServerList()->GetServer(row.data(CMS_ROLE_FAILOVER_PAIR_ID).toInt(), info);
        // Status 0 is the normal one. In this branch the row's own status plays no part, only that
        // of its pair.
        return info.status != 0;
    }
    return IsRowFailedOver(row) && row.data(CMS_ROLE_STATUS).toInt() != 0;
}

bool IsRowFailoverUnavailable(const QModelIndex& row, bool pair)
{
    const int status = row.data(CMS_ROLE_STATUS).toInt();
    // Status 20 or 2 counts even for a row that is not failed over, a case in which
    // IsRowServerDown without the pair flag gives false.
    return row.data(CMS_ROLE_FAILOVER_STATUS).toInt() == 3 || IsRowServerDown(row, pair) || status == 20 || status == 2;
}

int CountServersInIdList(const QString& idList)
{
    if (idList.contains(QLatin1String("-2")))
        return GlobalStore::GetServerList()->GetServerList(1).size();
    // "3,,7" gives 2 because the empty part is dropped; a repeated id is counted each time, so
    // "3,3" gives 2 as well.
    return idList.split(QLatin1Char(','), Qt::SkipEmptyParts).size();
}

QStringList GetSlaveServerNames(const Json::Value& object)
{
    QStringList names;
    if (!object.isObject() || !object.isMember("slavehb") || !object["slavehb"].isArray())
        return names;
    for (const Json::Value& element : object["slavehb"]) {
        const bool hasName = element.isObject() && element.isMember("name") && element["name"].isString();
        // An element without a usable name adds an empty string instead of being skipped, so
        // positions in the list match those in the array.
        names << (hasName ? QString::fromStdString(element["name"].asString()) : QString());
    }
    return names;
}

QList<QPair<QString, int>> GetServerChoices()
{
    QList<QPair<QString, int>> choices{{GetText(kTextLocalHost), 0}};
    for (const RecServerInfo& info : GlobalStore::GetServerList()->GetServerList(0))
        choices.append({info.name, info.id});
    return choices;
}

ULVO_REGISTER_HOOK("SetAppFactoryCheck", [] { return bool(FactoryCheck()); });

// Replaces the earlier check. An empty function uninstalls it: the probe then reports false and no
// type from 1 to 27 can be opened.
void SetAppFactoryCheck(AppFactoryCheck check)
{
    FactoryCheck() = std::move(check);
}

bool IsAppOpenable(int appType)
{
    const bool admin = IsAdminUser();
    if (!admin && IsAdminOnlyAppType(appType))
        return false;
    // Type 25 is for administrators only. For 17 and 26 the privilege is asked of administrators
    // too, since this test does not exempt them.
    if ((appType == 25 && !admin) || (appType == 17 && !HasAdvancedPriv(33)) || (appType == 26 && !HasAdvancedPriv(50)))
        return false;
    // An app whose window the client does not have is offered nowhere.
    return !(appType >= 1 && appType <= 27) || (FactoryCheck() && FactoryCheck()(appType));
}

bool IsAppAvailable(int appType)
{
    if (!IsAppOpenable(appType))
        return false;
    // An administrator gets type 11 whatever the add-on status says, but only after IsAppOpenable
    // has passed, so its window factory is still required.
    if (appType == 11 && IsAdminUser())
        return true;
    return GlobalStore::GetAppsStatus()->IsAppEnabled(appType);
}
