#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <functional>

// What the shared helpers read of the logged-in server's state: versions from the
// server information, the central-management role, the recording-server list and the
// add-on status. GUI thread, except the CMS readers, which lock the CMS state.

// The server's "major.minor[.small]" and, with the build, "-<build>".
QString GetServerVersion(bool withSmall);
QString GetServerVersionWithBuild(bool withSmall);
// The lowest client version the server accepts ("TarnClientMinVersion"); empty when absent.
QString GetClientMinVersion();

// The app a server service belongs to: 2 CMS (19), 3 Viewdeck (12), 4 Joystick (29),
// 5 door controller (17), 7 Transactions (26), 9 video analytics (24); 0 for others.
int ServiceToAppType(int service);
// A server service finished changing: service 2 masks the desktop and restarts the
// client 3 s later; 3 to 9 reload the add-on status.
void HandleServiceComplete(int service);

// The logged-in server is the CMS host, as the installed role says: a plain server until the
// CMS module installs its role.
bool IsCmsHostMode();
// The other readers of the installed role: the mode (0 no central management, 1 host,
// 2 recording server, 3 failover server) and whether the server is paired to a host.
int GetCmsRoleMode();
bool IsCmsPairedMode();
// Id 0: the logged-in server's failover status; another id: that server's record;
// true for 1 and 4.
bool IsServerInFailover(int hbId);
// With the pair flag: the server named by the row's failover pair is not normal;
// without: the row is failed over and its status is not normal.
bool IsRowServerDown(const QModelIndex& row, bool pair);
bool IsRowFailoverUnavailable(const QModelIndex& row, bool pair);

// "-2" anywhere in the text stands for every failover server of the list; otherwise the
// number of non-empty parts between commas.
int CountServersInIdList(const QString& idList);
// The "name" of every element of the object's "slavehb" array, in order.
QStringList GetSlaveServerNames(const Json::Value& object);
// "Local Host" with id 0, then every recording server in normal mode, in list order.
QList<QPair<QString, int>> GetServerChoices();

// Whether the logged-in user may open the app: rights, add-on status and, for app types
// 1 to 27, a factory of the desktop for it.
bool IsAppAvailable(int appType);
// The same without the logged-in server's add-on status: the user's rights and this
// client's window. For the apps of another server, whose own add-on list says what it runs.
bool IsAppOpenable(int appType);
// The desktop installs the test for its factories; without one no type 1 to 27 has a factory.
using AppFactoryCheck = std::function<bool(int appType)>;
void SetAppFactoryCheck(AppFactoryCheck check);
