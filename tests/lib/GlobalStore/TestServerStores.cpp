// The server information, the recording-server list and the holder's per-server accessors.
#include "StoreTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/SortSpec.h"
#include "lib/GlobalStore/StreamCookie.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "lib/Utils/PasswordCrypt.h"
#include "lib/Utils/WebApiUrl.h"
#include "media/common_lib/src/LoginCrypto/LoginCrypto.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "gui/Window/UlvoLaunchParams.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "tests/lib/Tools/UlvoFakeCmsRole.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>
#include <memory>

using namespace StoreTest;

namespace {
const char* kInfoApi = "ULVO.Tarnwatch.Info";
const char* kListApi = "ULVO.Tarnwatch.CMS.SlavehbList";

// The name of the local server is a looked-up text, so the expectations use the same lookup
// instead of fixed wording.
QString LocalHost()
{
    return GetText(3571);
}

// Loads the server list of the current server state into the holder's list.
bool LoadServers(bool* result = nullptr)
{
    UlvoServerList* list = GlobalStore::GetServerList();
    // Attached before the load starts, so that the signal cannot be missed.
    QSignalSpy done(list, &UlvoServerList::SigServerLoadDone);
    list->SlotLoadSlaveHB();
    if (!WaitFor([&] { return done.count() > 0; }))
        return false;
    if (result)
        *result = done.at(0).at(0).toBool();
    return true;
}

// The member appears twice on purpose: the outer one is the part of the server state to replace,
// the inner one the array in the reply. The total always follows the length of the array.
QJsonObject ListOf(const QJsonArray& elements)
{
    return QJsonObject{{"slavehb", QJsonObject{{"total", elements.size()}, {"slavehb", elements}}}};
}
} // namespace

// The Info tests build their own UlvoTqInfo and so begin with a fresh one. The other tests work on
// the list and the information held by GlobalStore, which init clears before each of them.
class TestServerStores : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void InfoDefaultsBeforeLoad();
    void InfoLoadTakesTheWholeReply();
    void InfoFailedLoadKeepsValues();
    void InfoTypedReads_data();
    void InfoTypedReads();
    void InfoResetWritesDefaultsOverReply();
    void InfoOnlyNewestReplyTaken();
    void InfoAbortedLoadNeverReports();

    void ListLoadReadsRecords();
    void ListReaderDefaults_data();
    void ListReaderDefaults();
    void ListOneLoadAtATime();
    void ListClearDuringLoadDropsReply();
    void ListFailedReloadKeepsServers();
    void ListReplyWithoutServers();
    void ListOutOfRangeMemberReadsAsItsDefault();
    void ListQueries();
    void ListServersFilter_data();
    void ListServersFilter();
    void ListFailoverNames();
    void AddressLookupFollowsLoadsAndClears();
    void NameLookupInstalled();
    void RefreshSignalReloads();
    void ServiceSwitchReloadsOnCmsHost_data();
    void ServiceSwitchReloadsOnCmsHost();
    void WidgetAccessReadsTheStores();
    void WidgetAccessAdminFromUserPriv_data();
    void WidgetAccessAdminFromUserPriv();
    void StreamCookieUsesKeySetting_data();
    void StreamCookieUsesKeySetting();

    void AccessorsBeforeAnyLoad();
    void AccessorsAfterLoad();
    void ClearAllKeepsLoginRecord();
    void SortSpecText_data();
    void SortSpecText();
};

void TestServerStores::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
    // Belongs here and not in init, which runs again for each test and data row. Tests such as
    // RefreshSignalReloads emit TaskQueueMgr signals and expect the stores to react to them.
    GlobalStore::ConnectSignals();
}

void TestServerStores::init()
{
    // Puts the server back to its standard state first, because many tests replace parts of that
    // state or count requests from zero.
    QVERIFY(ResetServer());
    GlobalStore::ClearAll();
    QVERIFY(Start());
}

// A new store already holds a few keys of its own, so userPriv answers 0 and inaAdvancedPriv 58,
// whatever default the caller passes. The passed default is used only for a key that is absent, as
// hostname is here.
void TestServerStores::InfoDefaultsBeforeLoad()
{
    UlvoTqInfo info;
    QCOMPARE(info.GetInt("userPriv", 9), 0);
    QCOMPARE(info.GetInt64("inaAdvancedPriv", 9), qint64(58));
    QCOMPARE(info.GetString("HBModelName", "x"), QString());
    QCOMPARE(info.GetString("hostname", "none"), QString("none"));
}

void TestServerStores::InfoLoadTakesTheWholeReply()
{
    QVERIFY(ResetServer(10, QJsonObject{{"info", QJsonObject{{"uid", 1024},
                                                             {"hostname", "central-host"},
                                                             {"version", QJsonObject{{"build", 5120}}}}}}));
    UlvoTqInfo info;
    // Both signals write into one list, which proves their order: the change is announced before
    // the end of the load, so a listener to the second signal already reads the new values.
    QStringList order;
    connect(&info, &UlvoTqInfo::SigTqInfoChanged, this, [&] { order << "changed"; });
    connect(&info, &UlvoTqInfo::SigLoadTqInfoDone, this,
            [&](bool ok, TQ_WEBAPI_ERR_CODE code) { order << QString("done %1 %2").arg(ok).arg(int(code)); });
    info.Load();
    // The text stands for ok = true, which prints as 1, and error code 0.
    QVERIFY(WaitFor([&] { return order.contains("done 1 0"); }));
    QCOMPARE(order, QStringList({"changed", "done 1 0"}));
    QCOMPARE(info.GetInt("uid", 0), 1024);
    QCOMPARE(info.GetString("hostname"), QString("central-host"));
    QCOMPARE(info.GetMap("version").value("build").toInt(), 5120);
    // The reply replaces the defaults: keys it lacks are absent and answer the passed default.
    QCOMPARE(info.GetInt("userPriv", 7), 7);
    // This key was present before the load, as InfoDefaultsBeforeLoad shows, so getting the passed
    // default proves that the whole map was replaced and not merged.
    QCOMPARE(info.GetString("HBModelName", "dflt"), QString("dflt"));

    const QJsonArray calls = Server().Requests(kInfoApi, "GetInfo");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).toObject()["version"].toVariant().toInt(), 6);
}

// A failed load reports its error code but leaves the values of the last good reply in place.
void TestServerStores::InfoFailedLoadKeepsValues()
{
    UlvoTqInfo info;
    QSignalSpy done(&info, &UlvoTqInfo::SigLoadTqInfoDone);
    info.Load();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QCOMPARE(info.GetInt("uid"), 1024);

    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    QVERIFY(Server().Script({{"api", kInfoApi}, {"error_code", 119}, {"count", 1}}));
    QSignalSpy changed(&info, &UlvoTqInfo::SigTqInfoChanged);
    info.Load();
    QVERIFY(WaitFor([&] { return done.count() == 2; }));
    QCOMPARE(done.at(1).at(0).toBool(), false);
    QCOMPARE(done.at(1).at(1).value<TQ_WEBAPI_ERR_CODE>(), TQ_WEBAPI_ERR_CODE(119));
    // Nothing was replaced, so listeners are not told of a change; only the end of the load is
    // signalled.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(info.GetInt("uid"), 1024);
    QVERIFY(log.Text().contains("Failed to get tarnwatch info. Json response ["));
}

// All rows are read with the defaults 42 and true. Digit text such as "7" and a number used as a
// flag are converted. A value that is present but cannot be converted gives 0 or false, and only
// an absent key gives the default.
void TestServerStores::InfoTypedReads_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("uid");
    QTest::addColumn<bool>("remind");
    QTest::newRow("numbers as numbers") << R"({"uid": 5, "remindHopwireTunnel": true})" << 5 << true;
    QTest::newRow("digit text read as int") << R"({"uid": "7", "remindHopwireTunnel": 1})" << 7 << true;
    QTest::newRow("present but not convertible is zero, not the default")
        << R"({"uid": "seven", "remindHopwireTunnel": {}})" << 0 << false;
    // No key can be taken from an array, so both reads fall back to the passed defaults, 42 and
    // true.
    QTest::newRow("data not an object keeps no key") << R"([1, 2])" << 42 << true;
}

void TestServerStores::InfoTypedReads()
{
    QFETCH(QString, reply);
    // The reply has to keep its kind. Reading an array document as an object would give an empty
    // object, and the row with [1, 2] would no longer test an array.
    QVERIFY(Server().AddFixture(
        {{"api", kInfoApi},
         {"method", "GetInfo"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonDocument::fromJson(reply.toUtf8()).isArray()
                                            ? QJsonValue(QJsonDocument::fromJson(reply.toUtf8()).array())
                                            : QJsonValue(QJsonDocument::fromJson(reply.toUtf8()).object())}}}}));
    UlvoTqInfo info;
    QSignalSpy done(&info, &UlvoTqInfo::SigLoadTqInfoDone);
    info.Load();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QFETCH(int, uid);
    QFETCH(bool, remind);
    QCOMPARE(info.GetInt("uid", 42), uid);
    QCOMPARE(info.GetBool("remindHopwireTunnel", true), remind);
}

// Reset writes the built-in defaults over the map without emptying it: userPriv goes from 1 back
// to 0, while hostname, which has no built-in default, keeps the value of the last reply.
void TestServerStores::InfoResetWritesDefaultsOverReply()
{
    UlvoTqInfo info;
    QSignalSpy done(&info, &UlvoTqInfo::SigLoadTqInfoDone);
    info.Load();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QCOMPARE(info.GetInt("userPriv"), 1);
    QSignalSpy changed(&info, &UlvoTqInfo::SigTqInfoChanged);
    info.Reset();
    // Checked without waiting, since the signal is sent from inside Reset.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(info.GetInt("userPriv", 5), 0);
    QCOMPARE(info.GetInt64("inaAdvancedPriv"), qint64(58));
    QCOMPARE(info.GetString("HBModelName", "x"), QString());
    // Keys of the last reply answer until the next load replaces the map.
    QCOMPARE(info.GetString("hostname"), QString("central-host"));
}

void TestServerStores::InfoOnlyNewestReplyTaken()
{
    // The first request answers late with another uid; the newer one must win.
    QVERIFY(Server().Script({{"api", kInfoApi},
                             {"delay_ms", 600},
                             {"count", 1},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"uid", 1}}}}}}));
    UlvoTqInfo info;
    QSignalSpy done(&info, &UlvoTqInfo::SigLoadTqInfoDone);
    info.Load();
    // Lets the first request reach the server and take the one scripted reply, so that the second
    // gets the normal answer with uid 1024.
    Settle(100);
    info.Load();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    // Outlasts the 600 ms delay, so a late reply that was still accepted would add a second signal
    // or change the uid to 1.
    Settle(900);
    QCOMPARE(done.count(), 1);
    QCOMPARE(info.GetInt("uid"), 1024);
}

// An aborted load ends in silence: it sends neither a success nor a failure, so a caller must not
// wait for the signal after AbortLoad.
void TestServerStores::InfoAbortedLoadNeverReports()
{
    QVERIFY(Server().Script({{"api", kInfoApi}, {"delay_ms", 300}, {"count", 1}}));
    UlvoTqInfo info;
    QSignalSpy done(&info, &UlvoTqInfo::SigLoadTqInfoDone);
    info.Load();
    info.AbortLoad();
    // Well past the 300 ms delay, so the reply would have arrived by now.
    Settle(700);
    QCOMPARE(done.count(), 0);
    // The key is absent both before a load and after an aborted one, hence the passed -1.
    QCOMPARE(info.GetInt("uid", -1), -1);
}

void TestServerStores::ListLoadReadsRecords()
{
    QVariantMap serverInfo;
    serverInfo["uid"] = 1024;
    // Has to be set before the load, because the uid is sent along as the UserId parameter checked
    // below.
    GlobalStore::GetTqInfo()->SetInfo(serverInfo);
    bool ok = false;
    QVERIFY(LoadServers(&ok));
    QVERIFY(ok);
    UlvoServerList* list = GlobalStore::GetServerList();
    std::vector<int> ids;
    // With false and -1 nothing is filtered, so all seven servers come back, including the
    // disabled number 7.
    list->GetServerIds(ids, false, -1);
    QCOMPARE(ids, std::vector<int>({1, 2, 3, 4, 5, 6, 7}));

    // The expected values are read from the state the server answers with, so they follow the
    // fixture. Index 2 is the server with id 3.
    const QJsonArray expected = State()["slavehb"].toObject()["slavehb"].toArray();
    const QJsonObject third = expected.at(2).toObject();
    RecServerInfo info;
    list->GetServer(3, info);
    QVERIFY(info.valid);
    QCOMPARE(info.name, third["name"].toString());
    QCOMPARE(info.ip, third["ip"].toString());
    QCOMPARE(info.port, third["port"].toInt());
    QCOMPARE(info.failoverStatus, 4);
    QCOMPARE(info.failover_pair_id, 6);
    QCOMPARE(info.curr_dev_num, third["curr_dev_num"].toInt());
    // The two shown numbers have different sources: devices follow the current count, cameras the
    // maximum.
    QCOMPARE(info.shownDevNum, info.curr_dev_num);
    QCOMPARE(info.shownCamNum, info.max_cam_num);
    QCOMPARE(info.volSpace, third["volSpace"].toDouble());
    QCOMPARE(info.accessToken, third["accessToken"].toString());

    const QJsonArray calls = Server().Requests(kListApi, "Load");
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls.at(0).toObject()["params"].toObject();
    QCOMPARE(params["blNeedStatus"].toBool(), true);
    QCOMPARE(params["blGetSortInfo"].toBool(), true);
    QCOMPARE(params["UserId"].toInt(), 1024);
    QCOMPARE(params["slaveMode"].toInt(), -1);
    QCOMPARE(calls.at(0).toObject()["version"].toVariant().toInt(), 1);
}

// The values are the named fields joined with a bar. The list reader takes a member only in its
// own kind and otherwise uses a default, unlike UlvoTqInfo, which turns the text "7" into 7.
void TestServerStores::ListReaderDefaults_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // The port is sent as text and so falls back to 80. The record is still stored and valid, as
    // one bad member does not reject a server.
    QTest::newRow("port as text takes 80, missing ip is empty")
        << R"([{"id": 3, "port": "5001"}])" << 3 << "port ip valid"
        << "80||1";
    QTest::newRow("missing id stored under -1") << R"([{"name": "x"}])" << -1 << "name"
                                                << "x";
    // A number without a fraction does not pass as a real here, so 12 reads as 0, while 12.5 in
    // the next row is kept.
    QTest::newRow("whole volSpace is no real") << R"([{"id": 2, "volSpace": 12}])" << 2 << "volSpace"
                                               << "0";
    QTest::newRow("volSpace with a fraction") << R"([{"id": 2, "volSpace": 12.5}])" << 2 << "volSpace"
                                              << "12.5";
    // Records are stored by id, so the second one with id 4 replaces the first.
    QTest::newRow("later duplicate wins") << R"([{"id": 4, "name": "a"}, {"id": 4, "name": "b"}])" << 4 << "name"
                                          << "b";
    QTest::newRow("missing pair id and reason are -1")
        << R"([{"id": 5}])" << 5 << "failover_pair_id failoverReason enable"
        << "-1|-1|0";
    // The number 1 is accepted as a flag, but the text "true" is not.
    QTest::newRow("int as bool") << R"([{"id": 6, "enable": 1, "useHttps": "true"}])" << 6 << "enable useHttps"
                                 << "1|0";
    // The bare 7 is not skipped: it becomes a record made of defaults alone, stored under the
    // default id -1.
    QTest::newRow("element not an object") << R"([7, {"id": 8}])" << -1 << "port"
                                           << "80";
    // 99999999999 is above the largest int, 2147483647, so the id is read as its default -1.
    QTest::newRow("id beyond int range") << R"([{"id": 99999999999}])" << -1 << "valid"
                                         << "1";
}

void TestServerStores::ListReaderDefaults()
{
    QFETCH(QString, elements);
    QFETCH(int, id);
    QFETCH(QString, field);
    QFETCH(QString, value);
    const QJsonArray array = QJsonDocument::fromJson(elements.toUtf8()).array();
    QVERIFY(ResetServer(10, ListOf(array)));
    bool ok = false;
    QVERIFY(LoadServers(&ok));
    QVERIFY(ok);
    RecServerInfo info;
    // An id that is not in the list would get the local server's port with valid false, so port 80
    // or valid 1 under -1 shows that a record was really stored there.
    GlobalStore::GetServerList()->GetServer(id, info);
    QStringList got;
    // The names select which members to print, in the order of the row, so that one test body
    // serves rows checking different fields.
    for (const QString& name : field.split(' ')) {
        if (name == "port")
            got << QString::number(info.port);
        else if (name == "ip")
            got << info.ip;
        else if (name == "valid")
            got << QString::number(info.valid);
        else if (name == "name")
            got << info.name;
        else if (name == "volSpace")
            got << QString::number(info.volSpace);
        else if (name == "failover_pair_id")
            got << QString::number(info.failover_pair_id);
        else if (name == "failoverReason")
            got << QString::number(info.failoverReason);
        else if (name == "enable")
            got << QString::number(info.enable);
        else if (name == "useHttps")
            got << QString::number(info.useHttps);
    }
    QCOMPARE(got.join('|'), value);
}

// A call made while a load is running is ignored, not queued: two calls in a row send one request.
// Once the signal has come, the next call loads again.
void TestServerStores::ListOneLoadAtATime()
{
    // The delay keeps the first load open while the second call is made.
    QVERIFY(Server().Script({{"api", kListApi}, {"delay_ms", 300}, {"count", 1}}));
    UlvoServerList* list = GlobalStore::GetServerList();
    QSignalSpy done(list, &UlvoServerList::SigServerLoadDone);
    list->SlotLoadSlaveHB();
    list->SlotLoadSlaveHB();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    Settle(200);
    QCOMPARE(Server().Requests(kListApi, "Load").size(), 1);
    list->SlotLoadSlaveHB();
    QVERIFY(WaitFor([&] { return done.count() == 2; }));
    QCOMPARE(Server().Requests(kListApi, "Load").size(), 2);
}

// Clear also ends a running load. IsLoading turns false at once, the late reply is dropped, and no
// finishing signal is sent.
void TestServerStores::ListClearDuringLoadDropsReply()
{
    QVERIFY(Server().Script({{"api", kListApi}, {"delay_ms", 300}, {"count", 1}}));
    UlvoServerList* list = GlobalStore::GetServerList();
    QSignalSpy done(list, &UlvoServerList::SigServerLoadDone);
    list->SlotLoadSlaveHB();
    QVERIFY(list->IsLoading());
    list->Clear();
    QVERIFY(!list->IsLoading());
    // Longer than the 300 ms delay, so a reply that was still taken would have filled the list by
    // now.
    Settle(700);
    QCOMPARE(done.count(), 0);
    std::vector<int> ids;
    list->GetServerIds(ids, false, -1);
    QVERIFY(ids.empty());
}

// A reload that fails reports false but keeps all seven servers and their addresses, so requests
// to a recording server still find their way.
void TestServerStores::ListFailedReloadKeepsServers()
{
    QVERIFY(LoadServers());
    QVERIFY(Server().Script({{"api", kListApi}, {"error_code", 117}, {"count", 1}}));
    bool ok = true;
    QVERIFY(LoadServers(&ok));
    QVERIFY(!ok);
    // The recording servers keep their own addresses, not the login's.
    QCOMPARE(GlobalStore::GetServerList()->GetServerList(-1).size(), 7);
    QCOMPARE(GetRecServerHost(2), QString("127.0.0.12"));
    const WebApiServerAddress address = GetWebApiServerAddress(2);
    QCOMPARE(address.Host, QString("127.0.0.12"));
    QCOMPARE(address.Port, 5002);
}

// A reply without the server array is a failure, even with a total of 0. An empty array is a valid
// answer and succeeds.
void TestServerStores::ListReplyWithoutServers()
{
    QVERIFY(ResetServer(10, QJsonObject{{"slavehb", QJsonObject{{"total", 0}}}}));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG);
    bool ok = true;
    QVERIFY(LoadServers(&ok));
    QVERIFY(!ok);
    QVERIFY(log.Text().contains("Invalid json response."));

    QVERIFY(ResetServer(10, ListOf(QJsonArray())));
    QVERIFY(LoadServers(&ok));
    QVERIFY(ok);
}

void TestServerStores::ListOutOfRangeMemberReadsAsItsDefault()
{
    // A member below the int range is read as the reader's default, like a member of another
    // kind: the reload goes through, with the other servers and members as sent.
    QVERIFY(LoadServers());
    // -99999999999 is below the smallest int, -2147483648, so the port of server 4 reads as 80,
    // while server 3 keeps its 5001.
    QVERIFY(ResetServer(10, ListOf(QJsonArray{QJsonObject{{"id", 3}, {"port", 5001}},
                                              QJsonObject{{"id", 4}, {"port", -99999999999.0}}})));
    bool ok = false;
    QVERIFY(LoadServers(&ok));
    QVERIFY(ok);
    // Two and not seven: a successful reload replaces the former list instead of adding to it.
    QCOMPARE(GlobalStore::GetServerList()->GetServerList(-1).size(), 2);
    RecServerInfo info;
    GlobalStore::GetServerList()->GetServer(4, info);
    QCOMPARE(info.port, 80);
    GlobalStore::GetServerList()->GetServer(3, info);
    QCOMPARE(info.port, 5001);
}

void TestServerStores::ListQueries()
{
    QVERIFY(LoadServers());
    UlvoServerList* list = GlobalStore::GetServerList();
    // An unknown id does not leave the record blank. It gets the id asked for together with the
    // local server's address and name, so callers have to look at valid to tell it from a real
    // entry.
    RecServerInfo unknown;
    list->GetServer(9, unknown);
    QCOMPARE(unknown.id, 9);
    QCOMPARE(unknown.ip, QString("127.0.0.1"));
    QCOMPARE(unknown.port, int(Server().Port()));
    QCOMPARE(unknown.name, LocalHost());
    QVERIFY(!unknown.valid);
    QVERIFY(!unknown.enable);
    // Id 0 stands for the local server, which is not part of the loaded list but counts as
    // enabled.
    RecServerInfo local;
    list->GetServer(0, local);
    QVERIFY(local.enable);
    QCOMPARE(local.id, 0);

    QCOMPARE(list->GetServerName(0, true), LocalHost());
    // The second argument chooses the answer for an unknown id: a replacement text when true, an
    // empty name when false.
    QCOMPARE(list->GetServerName(9, true), GetText(3680));
    QCOMPARE(list->GetServerName(9, false), QString());
    QCOMPARE(list->GetServerName(4, false), QString("Recorder 04"));
    QCOMPARE(list->GetServerIdByName("Recorder 04"), 4);
    QCOMPARE(list->GetServerIdByName(LocalHost()), 0);
    // Looking up an id by name needs the exact spelling, case included.
    QCOMPARE(list->GetServerIdByName("recorder 04"), -1);

    std::vector<int> found;
    // The search, by contrast, takes any part of a name in any case: five letters from the middle
    // of the local server's name, in capitals, still find it, and it comes first.
    list->FindServerIdsByName(LocalHost().mid(2, 5).toUpper(), found, false);
    QVERIFY(!found.empty());
    QCOMPARE(found.front(), 0);
    found.clear();
    list->FindServerIdsByName("RECORDER 0", found, true);
    QCOMPARE(found, std::vector<int>({1, 2, 3, 4, 5, 6}));

    QVERIFY(list->IsServerOnline(2));  // status 14
    QVERIFY(!list->IsServerOnline(7)); // status 3
    QVERIFY(!list->IsServerOnline(9));
    QVERIFY(!list->IsServerEnabled(7));
    QVERIFY(list->IsServerFailedOver(3));
    QVERIFY(!list->IsServerFailedOver(9));
    QVERIFY(list->HasServerWithAddress(0, "127.0.0.12", 5002));
    // The first argument is an id left out of the comparison. Server 2 has this address itself, so
    // leaving it out finds no other, while leaving out 0 finds server 2.
    QVERIFY(!list->HasServerWithAddress(2, "127.0.0.12", 5002));
    QCOMPARE(list->CountFailoverActive(), 1);
    QCOMPARE(list->CountFailedOver(), 1);
    QCOMPARE(list->GetServerList(1).size(), 1);
    // Server 3 is failed over to the slave-mode server 6 and takes its mode.
    QList<int> slaveIds;
    for (const RecServerInfo& info : list->GetSlaveModeServers())
        slaveIds << info.id;
    QCOMPARE(slaveIds, QList<int>({3, 6}));
    std::vector<int> normalIds;
    list->GetServerIds(normalIds, true, 0);
    // Server 6 drops out for its slave mode, and 7, which is neither enabled nor online, for the
    // true flag. Server 3 stays because its own mode counts here, although GetSlaveModeServers
    // lists it with its partner's.
    QCOMPARE(normalIds, std::vector<int>({1, 2, 3, 4, 5}));
}

// Server 5 is the one with the embedded model, so it is missing wherever bit 16 is not set. Flags
// can be added up: 8 | 16 is 24 and switches on two of them.
void TestServerStores::ListServersFilter_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QList<int>>("ids");
    // Bits: 1 onlineOnly, 2 enabledOnly, 4 normalModeOnly, 8 withLocalServer, 16 withEmbeddedModel, 32 noFailedOver.
    QTest::newRow("embedded model left out") << 0 << QList<int>({1, 2, 3, 4, 6, 7});
    QTest::newRow("with embedded model and local server") << (8 | 16) << QList<int>({0, 1, 2, 3, 4, 5, 6, 7});
    // This filter is stricter than IsServerOnline, which counts server 2 with its status 14 as
    // online. Server 7 drops out in both.
    QTest::newRow("online only drops status 14") << 1 << QList<int>({1, 3, 4, 6});
    QTest::newRow("enabled only") << 2 << QList<int>({1, 2, 3, 4, 6});
    // Server 6 drops out, but 3 stays although it is failed over to 6: the filter looks at the
    // server's own mode.
    QTest::newRow("normal mode only") << 4 << QList<int>({1, 2, 3, 4, 7});
    QTest::newRow("no failed over") << 32 << QList<int>({1, 2, 4, 6, 7});
}

void TestServerStores::ListServersFilter()
{
    QFETCH(int, flags);
    QFETCH(QList<int>, ids);
    QVERIFY(LoadServers());
    RecServerFilter f;
    // Each bit is turned into a bool, so any value other than zero switches the option on.
    f.onlineOnly = flags & 1;
    f.enabledOnly = flags & 2;
    f.normalModeOnly = flags & 4;
    f.withLocalServer = flags & 8;
    f.withEmbeddedModel = flags & 16;
    f.noFailedOver = flags & 32;
    QList<int> got;
    const QList<RecServerInfo> servers = GlobalStore::GetServerList()->GetServers(f);
    for (const RecServerInfo& info : servers)
        got << info.id;
    QCOMPARE(got, ids);
    // The local server is put in front of the list and carries the login's port, as it has no
    // record of its own in the reply.
    if (f.withLocalServer) {
        QCOMPARE(servers.first().name, LocalHost());
        QCOMPARE(servers.first().port, int(Server().Port()));
    }
}

// Server 2 is given status 2 with the same partner as server 3, which has status 4, so the two
// kinds of failover stand side by side in one list.
void TestServerStores::ListFailoverNames()
{
    QJsonArray servers = State()["slavehb"].toObject()["slavehb"].toArray();
    QJsonObject second = servers.at(1).toObject();
    second["failoverStatus"] = 2;
    second["failover_pair_id"] = 6;
    // JSON values are copied on reading, so the changed server has to be written back into the
    // array.
    servers[1] = second;
    QVERIFY(ResetServer(10, ListOf(servers)));
    QVERIFY(LoadServers());
    UlvoServerList* list = GlobalStore::GetServerList();
    // Status 2 counts as failed over but keeps its own name; status 4 takes the partner's.
    QCOMPARE(list->GetServerWithFailover(2).name, QString("Recorder 02"));
    const RecServerInfo third = list->GetServerWithFailover(3);
    QCOMPARE(third.name, QString("Recorder 06"));
    // The partner's mode comes along with its name, which is how server 3 ends up among the
    // slave-mode servers in ListQueries.
    QCOMPARE(third.slave_mode, 1);
    QCOMPARE(list->CountFailedOver(), 2);
    // Status 2 raises the number of failed-over servers to two but does not count as an active
    // failover.
    QCOMPARE(list->CountFailoverActive(), 1);
    RecServerInfo info;
    list->GetServer(3, info);
    // GetServer fills the record so that the display name is already the partner's. A server
    // without failover, such as 1 below, shows its own.
    QCOMPARE(info.GetDisplayName(), QString("Recorder 06"));
    list->GetServer(1, info);
    QCOMPARE(info.GetDisplayName(), QString("Recorder 01"));
}

void TestServerStores::AddressLookupFollowsLoadsAndClears()
{
    QVERIFY(LoadServers());
    // Read where the request road reads it: on another thread.
    const WebApiServerAddress second = QtConcurrent::run([] { return GetWebApiServerAddress(2); }).result();
    QCOMPARE(second.Host, QString("127.0.0.12"));
    QCOMPARE(second.Port, 5002);
    QVERIFY(second.Https);
    // The first lookup is complete by now, because result() waits for the other thread. After the
    // clear, the same id falls back to the login's host and port.
    GlobalStore::GetServerList()->Clear();
    const WebApiServerAddress cleared = QtConcurrent::run([] { return GetWebApiServerAddress(2); }).result();
    QCOMPARE(cleared.Host, QString("127.0.0.1"));
    QCOMPARE(cleared.Port, int(Server().Port()));
}

void TestServerStores::NameLookupInstalled()
{
    QVERIFY(LoadServers());
    Json::Value param;
    SetHbIdAndName(4, param);
    QCOMPARE(QString::fromStdString(param["HbName"].asString()), QString("Recorder 04"));
    // The same value is used again, so the empty result also shows that an unknown id overwrites
    // the former name and does not leave "Recorder 04" standing.
    SetHbIdAndName(12, param);
    QCOMPARE(QString::fromStdString(param["HbName"].asString()), QString());
}

void TestServerStores::RefreshSignalReloads()
{
    UlvoServerList* list = GlobalStore::GetServerList();
    QSignalSpy done(list, &UlvoServerList::SigServerLoadDone);
    emit TaskQueueMgr::Instance()->SigServerListRefresh();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    // Sent only after the first load has ended; a signal arriving during a load would be ignored,
    // as ListOneLoadAtATime shows, and there would be no second request.
    emit TaskQueueMgr::Instance()->SigUpdateHb(3);
    QVERIFY(WaitFor([&] { return done.count() == 2; }));
    QCOMPARE(Server().Requests(kListApi, "Load").size(), 2);
}

// Only a central host keeps a recording-server list, so the end of a switch of the central
// management service (7) reloads it there alone. The role is the one the CMS module installs;
// before that the server reads as one without central management.
void TestServerStores::ServiceSwitchReloadsOnCmsHost_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("host");
    QTest::addColumn<int>("service");
    QTest::addColumn<bool>("reloads");
    // The host column has no effect here: without an installed role nothing reads it, and the
    // server does not count as a host.
    QTest::newRow("no role installed") << false << true << 7 << false;
    QTest::newRow("host") << true << true << 7 << true;
    QTest::newRow("recording server") << true << false << 7 << false;
    QTest::newRow("host, another service") << true << true << 3 << false;
}

void TestServerStores::ServiceSwitchReloadsOnCmsHost()
{
    QFETCH(bool, installed);
    QFETCH(bool, host);
    QFETCH(int, service);
    QFETCH(bool, reloads);
    // Stays null in the row without a role. Otherwise the role lives until the test returns, so it
    // covers the signal and the load that follows.
    std::unique_ptr<UlvoInstalledCmsRole> role;
    if (installed) {
        role.reset(new UlvoInstalledCmsRole);
        role->role.host = host;
    }
    QCOMPARE(GetStoreAccess()->IsCmsHost(), installed && host);
    UlvoServerList* list = GlobalStore::GetServerList();
    QSignalSpy done(list, &UlvoServerList::SigServerLoadDone);
    emit TaskQueueMgr::Instance()->SigServiceComplete(service, true, 0);
    // Read right after the signal, without waiting: the slot runs inside the emit, so a load that
    // is going to start has already begun. That makes the rows expecting no reload certain without
    // a delay.
    QCOMPARE(list->IsLoading(), reloads);
    if (reloads) {
        QVERIFY(WaitFor([&] { return done.count() == 1; }));
        QCOMPARE(Server().Requests(kListApi, "Load").size(), 1);
    }
}

void TestServerStores::WidgetAccessReadsTheStores()
{
    QVERIFY(LoadServers());
    UlvoStoreAccess* access = GetStoreAccess();
    QCOMPARE(access->GetServerName(4), QString("Recorder 04"));
    QVERIFY(access->IsServerOnline(2));
    // Gives the same answer as the direct query at the end of ListQueries: widgets see the list
    // through this access and not through a copy.
    QCOMPARE(access->GetServerIds(true, 0), std::vector<int>({1, 2, 3, 4, 5}));
    QVariantMap info;
    // The value 4 refuses privilege number 2 and grants number 1, which shows that the access
    // reads the stored value and not the built-in 58.
    info["inaAdvancedPriv"] = 4;
    GlobalStore::GetTqInfo()->SetInfo(info);
    QVERIFY(!access->HasAdvancedPriv(2));
    QVERIFY(access->HasAdvancedPriv(1));
    QString name;
    QVERIFY(access->GetServerSrcInfo(0, &name).isValid());
    QCOMPARE(name, LocalHost());
}

// Only the value 1 makes an administrator. Every other value in the rows, and a missing one, reads
// as an ordinary user.
void TestServerStores::WidgetAccessAdminFromUserPriv_data()
{
    QTest::addColumn<QVariant>("userPriv");
    QTest::addColumn<bool>("admin");
    QTest::newRow("administrator") << QVariant(1) << true;
    QTest::newRow("manager") << QVariant(2) << false;
    QTest::newRow("viewer") << QVariant(4) << false;
    QTest::newRow("absent") << QVariant() << false;
}

void TestServerStores::WidgetAccessAdminFromUserPriv()
{
    QFETCH(QVariant, userPriv);
    QFETCH(bool, admin);
    QVariantMap info;
    // The key is left out altogether in the last row, which is a different case from storing an
    // invalid value under it.
    if (userPriv.isValid())
        info["userPriv"] = userPriv;
    GlobalStore::GetTqInfo()->SetInfo(info);
    QCOMPARE(GetStoreAccess()->IsAdminUser(), admin);
    // Clearing writes userPriv back to 0, so even the administrator row ends without admin rights
    // and the next login starts with none.
    GlobalStore::ClearAll();
    QVERIFY(!GetStoreAccess()->IsAdminUser());
}

void TestServerStores::StreamCookieUsesKeySetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("key");
    QTest::newRow("unset: the empty key") << QString() << QString();
    QTest::newRow("protected form") << EncryptPassword("stream-key") << QString("stream-key");
    QTest::newRow("plain form") << QString("plain-key") << QString("plain-key");
}

void TestServerStores::StreamCookieUsesKeySetting()
{
    QFETCH(QString, stored);
    QFETCH(QString, key);
    {
        // The inner block ends the settings object before the key is read back through a different
        // one.
        ClientSettingsStore store;
        if (stored.isEmpty())
            store.remove("StreamCookieKey");
        else
            store.setValue("StreamCookieKey", stored);
    }
    QCOMPARE(GetStreamCookieKey(), key);
    const auto texts = GetStreamCookie();
    const QString stamp = QString::fromStdString(texts.second);
    QVERIFY(stamp.startsWith("timestamp="));
    // The time is not under the test's control, so the cookie is built again from the stamp that
    // was returned. The 10 skips "timestamp=", which leaves just the digits.
    QCOMPARE(texts.first, MakeTimestampCookieAt(key.toStdString(), stamp.mid(10).toLongLong()).first);
    // The setting is kept outside the stores that init clears, so the test removes it itself.
    ClientSettingsStore().remove("StreamCookieKey");
}

// Id 7 is a real server in the standard state, but nothing is loaded yet, so it answers with the
// local server's name and address. The valid flag is what gives it away.
void TestServerStores::AccessorsBeforeAnyLoad()
{
    QCOMPARE(GetRecServerName(0), LocalHost());
    QCOMPARE(GetRecServerModelName(0), QString());
    QCOMPARE(GetRecServerStatus(0), 0);
    QCOMPARE(GetRecServerHost(0), QString("127.0.0.1"));
    QCOMPARE(GetRecServerPort(0), int(Server().Port()));
    QCOMPARE(GetRecServerHost(7), QString("127.0.0.1"));
    QCOMPARE(GetRecServerName(7), LocalHost());
    QCOMPARE(IsRecServerHttps(7), false);
    QVERIFY(!GetServerInfo(7).valid);
}

void TestServerStores::AccessorsAfterLoad()
{
    QVERIFY(LoadServers());
    QCOMPARE(GetRecServerName(4), QString("Recorder 04"));
    QCOMPARE(GetRecServerModelName(5), QString("TW-E100"));
    QCOMPARE(GetRecServerStatus(2), 14);
    QCOMPARE(GetRecServerHost(4), QString("127.0.0.14"));
    QCOMPARE(GetRecServerPort(4), 5004);
    QCOMPARE(IsRecServerHttps(4), true);
    QCOMPARE(IsRecServerHttps(3), false);
    QVariantMap map;
    map["HBModelName"] = "TW-1600";
    GlobalStore::GetTqInfo()->SetInfo(map);
    // The model of the local server comes from the server information, while that of server 5
    // above comes from its record in the list.
    QCOMPARE(GetRecServerModelName(0), QString("TW-1600"));
}

// ClearAll treats the three kinds of data differently: the login host and session stay, the server
// list is emptied, and the server information is reset to its defaults.
void TestServerStores::ClearAllKeepsLoginRecord()
{
    QVERIFY(LoadServers());
    QVariantMap map;
    map["hostname"] = "h";
    map["userPriv"] = 2;
    GlobalStore::GetTqInfo()->SetInfo(map);
    GlobalStore::ClearAll();
    QCOMPARE(GetLoginHost(), QString("127.0.0.1"));
    QCOMPARE(GetSessionId(), QString("stores-session"));
    QVERIFY(GlobalStore::GetServerList()->GetServerList(-1).isEmpty());
    // The passed 5 is not used, since the key is present again with its built-in 0 in place of the
    // 2 set above.
    QCOMPARE(GlobalStore::GetTqInfo()->GetInt("userPriv", 5), 0);
    // Resetting does not remove keys without a built-in default, so the old host name still
    // answers until the next load replaces the map.
    QCOMPARE(GlobalStore::GetTqInfo()->GetString("hostname"), QString("h"));
}

// Order 0 gives "asc" and 1 gives "desc". A number that is not known leaves its own side of the
// text empty, but the comma is always written: column 5 gives ",asc" and order 3 gives "id,".
void TestServerStores::SortSpecText_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("text");
    QTest::newRow("name descending") << 1467 << 1 << "name,desc";
    QTest::newRow("last access ascending") << 1478 << 0 << "last_access,asc";
    QTest::newRow("unknown column") << 5 << 0 << ",asc";
    QTest::newRow("unknown order") << 1466 << 3 << "id,";
}

void TestServerStores::SortSpecText()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QString, text);
    QCOMPARE(SortSpec(column, order).ToText(), text);
    // The free function and the class have to give the same text for the same pair of numbers.
    QCOMPARE(SortInfoToString(column, order), text);
}

// Hands out the tests as a plain QObject, because the class is defined only in this source file.
// The object has no parent and belongs to the caller.
QObject* MakeServerStoreTests()
{
    return new TestServerStores;
}

#include "TestServerStores.moc"
