/*
 * Points the global login at a test server, registers fixtures for the web-API methods of the
 * users app and reads the server's request log back as plain calls. Store data is put together
 * from SectionObj, Profile and User, and SiteStore joins them into one object that Store can hand
 * to the server. Prepare belongs before the requests of a test, since it sets the login and
 * session and resets the server. The probe functions share one counter, so one probe can be
 * followed at a time.
 */
#include "UserTestSupport.h"

#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/JsonValue.h"
#include "gui/Grid/UlvoListView.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/User/List/UserListWidget.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <memory>

namespace {
// Creating a probe writes 0 here and the end of a tracker writes 1 or 2. It is atomic because the
// tracker may end on a worker thread while the test reads the value on another.
std::atomic<int> g_probeFreedOn{0};

struct FreeProbeTracker
{
    // Runs on the thread that drops the last reference, which is what the test wants to know. It
    // needs a living qApp to compare with.
    ~FreeProbeTracker() { g_probeFreedOn = QThread::currentThread() == qApp->thread() ? 1 : 2; }
};
// A QVariant may copy what it holds: the tracker, shared by every copy, ends with the last.
struct FreeProbe
{
    std::shared_ptr<FreeProbeTracker> tracker;
};
} // namespace

// QVariant::fromValue needs this declaration, and the macro has to stand outside any namespace,
// after the complete type.
Q_DECLARE_METATYPE(FreeProbe)

namespace UserTest {

bool Prepare(UlvoTestServer& server)
{
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("users-session"));
    if (!server.Reset())
        return false;
    const char* methods[] = {"Enum",          "Detail",        "CreateUser",    "EditUser",        "EditPrivilege",
                             "DeleteUser",    "DeleteProfile", "Enable",        "Disable",         "UpdateDomain",
                             "CheckPwdrules", "Cancel",        "CheckUsername", "CheckHomeEnable", "Download"};
    // The listed methods share one handler. The first fixture that fails ends the loop with false,
    // and those added before it stay registered.
    for (const char* method : methods) {
        if (!server.AddFixture(
                QJsonObject{{"api", "ULVO.Tarnwatch.UserPrivilege"}, {"method", method}, {"handler", "up_call"}}))
            return false;
    }
    return server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.PersonalSettings.Photo"},
                                         {"method", "Upload"},
                                         {"handler", "up_photo_upload"}}) &&
           server.AddFixture(
               QJsonObject{{"api", "ULVO.Tarnwatch.Sort"}, {"method", "Set"}, {"handler", "up_sort_set"}});
}

bool Store(UlvoTestServer& server, const QJsonObject& store)
{
    // A null reply is the sign of failure here.
    return !server.Control(QStringLiteral("user-privilege"), store).isNull();
}

QList<Call> Calls(UlvoTestServer& server, const QString& api)
{
    QList<Call> calls;
    for (const QJsonValue& value : server.Requests()) {
        const QJsonObject record = value.toObject();
        const QJsonObject inner = record.value("inner").toObject();
        // A forwarded request carries the real call in "inner". Then only the inner API is
        // compared, so the outer record is skipped even if its own API is the one asked for. A
        // direct call has no "inner" and gets hbId 0.
        if (!inner.isEmpty()) {
            if (inner.value("api").toString() == api)
                calls.append({api, inner.value("api_method").toString(), inner.value("params").toObject(),
                              inner.value("hbId").toInt()});
        } else if (record.value("api").toString() == api) {
            calls.append({api, record.value("api_method").toString(), record.value("params").toObject(), 0});
        }
    }
    return calls;
}

QStringList SortSets(UlvoTestServer& server, const QString& module)
{
    QStringList sets;
    for (const Call& call : Calls(server, QStringLiteral("ULVO.Tarnwatch.Sort")))
        if (call.params.value("moduleName").toString() == module)
            sets << call.params.value("sortInfo").toString();
    return sets;
}

QJsonObject SectionObj(int type, int objId, const QJsonObject& more)
{
    // Type and objId go in last, so they win over members of the same name in the extra ones.
    QJsonObject object = more;
    object.insert("type", type);
    object.insert("objId", objId);
    return object;
}

// The camera section is the same for each profile; only the I/O sections come from the caller.
QJsonObject Profile(int id, const char* name, int privilege, const QJsonArray& io)
{
    return QJsonObject{
        {"id", id},
        {"name", name},
        {"privilege", privilege},
        {"desc", ""},
        {"authIOList", io},
        {"authCamList", QJsonArray{SectionObj(0, 1, {{"liveview", true}, {"groupId", 0}, {"name", "Entrance"}})}}};
}

QJsonObject User(int id, const char* name, int status, int profile, int authType)
{
    return QJsonObject{
        {"id", id}, {"user", name}, {"status", status}, {"privProfileId", profile}, {"authType", authType}};
}

QJsonObject SiteStore()
{
    // The first section says access false and the second leaves the member out, so a reader of
    // this store meets both forms.
    const QJsonArray io{SectionObj(7, 1, {{"access", false}, {"groupId", 0}}), SectionObj(7, 2, {{"groupId", 0}})};
    return QJsonObject{{"profiles", QJsonArray{Profile(1, "srv-admin", 1, io), Profile(2, "srv-viewer", 2, io),
                                               Profile(3, "Night shift", 2, io)}},
                       {"users", QJsonArray{User(1, "admin", 1, 1), User(2, "anna", 4, 3), User(3, "ben", 2, 2),
                                            User(4, "corp\\dan", 3, 2, 2)}},
                       {"sortInfo", "name,ASC"},
                       {"privSortInfo", "privilege,desc"}};
}

void SetCmsHost(bool host)
{
    Json::Value info(Json::objectValue);
    info["central_enable"] = host;
    info["central_mode"] = host ? 1 : 0;
    // The libraries read the role the CMS module installs for the run.
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(info);
}

void SelectUsers(UserListWidget* list, const QStringList& names)
{
    QItemSelectionModel* selection = list->GetListView()->selectionModel();
    // Without this, a second call would add to the earlier selection.
    selection->clearSelection();
    QAbstractItemModel* model = list->GetListView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariantMap record = model->index(row, 0).data(Qt::UserRole + 1).toMap();
        // Names are compared with the record's "user" member, not the shown text. A name missing
        // from the page is passed over silently.
        if (names.contains(record.value("user").toString()))
            selection->select(model->index(row, 0), QItemSelectionModel::Select);
    }
}

bool PutFreeProbe(QStandardItemModel* model, int row)
{
    QStandardItem* item = model ? model->item(row) : nullptr;
    // toMap of another type would give an empty map, and setData would then overwrite the item's
    // value with it.
    if (!item || item->data(Qt::UserRole + 1).type() != QVariant::Map)
        return false;
    // This is a copy, so the probe reaches the model only through setData. The local copy shares
    // the tracker until the function returns.
    QVariantMap record = item->data(Qt::UserRole + 1).toMap();
    g_probeFreedOn = 0;
    record.insert(QStringLiteral("probe"), QVariant::fromValue(FreeProbe{std::make_shared<FreeProbeTracker>()}));
    item->setData(record, Qt::UserRole + 1);
    return true;
}

QVariant NewFreeProbe()
{
    g_probeFreedOn = 0;
    // The returned value is the only owner: a caller that drops it ends the probe at once.
    return QVariant::fromValue(FreeProbe{std::make_shared<FreeProbeTracker>()});
}

int ProbeFreedOn()
{
    return g_probeFreedOn;
}
} // namespace UserTest
