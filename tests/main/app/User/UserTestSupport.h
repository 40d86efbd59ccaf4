#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QStandardItemModel;
class UlvoTestServer;
class UserListWidget;

// The users app's test server routes, stores and request log, shared by the app's tests.
namespace UserTest {
// A web-API request's method and parameters, the forwarded call's when it went through the
// central server.
struct Call
{
    QString api;
    QString method;
    QJsonObject params;
    int hbId = 0;
};

// Points the login at the server, forgets earlier requests and adds the app's routes.
bool Prepare(UlvoTestServer& server);
bool Store(UlvoTestServer& server, const QJsonObject& store);
// Calls of one API (the user-privilege one by default), oldest first.
QList<Call> Calls(UlvoTestServer& server, const QString& api = QStringLiteral("ULVO.Tarnwatch.UserPrivilege"));
QStringList SortSets(UlvoTestServer& server, const QString& module);

QJsonObject SectionObj(int type, int objId, const QJsonObject& more = {});
QJsonObject Profile(int id, const char* name, int privilege, const QJsonArray& io = {});
QJsonObject User(int id, const char* name, int status, int profile, int authType = 1);
// Four users (admin, anna expiring, ben disabled, dan of a directory) and three profiles.
QJsonObject SiteStore();
void SetCmsHost(bool host);
// Selects the rows of the list's page whose user names are given.
void SelectUsers(UserListWidget* list, const QStringList& names);
// Puts a probe into the record (role 257) of the model's row, which must be a map: the probe
// ends with the record's last copy, whatever the copies share. False for no such record.
bool PutFreeProbe(QStandardItemModel* model, int row);
// A probe of its own, for a value the test puts where it likes.
QVariant NewFreeProbe();
// Where the last copy of the record with the probe ended: 0 not yet, 1 on the GUI thread, 2 on
// another thread.
int ProbeFreedOn();
} // namespace UserTest
