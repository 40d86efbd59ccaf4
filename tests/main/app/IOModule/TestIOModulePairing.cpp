/*
 * Drives the camera pairing page of an I/O module against a test server that answers GetCamPairing
 * with prepared replies. The server and camera lists are loaded once into the shared GlobalStore,
 * and each test then sets up a reply, loads a page and looks at its panels, one per port, and at
 * the JSON it would save. The role of the host, kept in the CMSInfo singleton, decides whether a
 * panel offers a choice of server or stays with the module's own. The reply must be in place
 * before the page loads, and since loading is asynchronous, the tests wait before they look at the
 * result.
 */
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/IOModule/IOModulePairSetting.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/app/IOModule/IoModulePairFieldSet.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "dupfromtq/src/jsonutils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const char* kPairApi = "ULVO.Tarnwatch.IOModule";

// Builds one server entry as the list reply carries it. The address follows from the id, so server
// 2 gets 127.0.0.22. A slaveMode other than 0 makes a server that the page must not offer.
QJsonObject RecServer(int id, const QString& name, int slaveMode = 0)
{
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"ip", QString("127.0.0.%1").arg(20 + id)},
                       {"port", 5000},
                       {"status", 0},
                       {"enable", true},
                       {"slave_mode", slaveMode},
                       {"failoverStatus", 0},
                       {"failover_pair_id", -1}};
}

// Wraps the records as a successful reply. Their order is what ties them to ports: the first
// record is port 1 on the page and port_idx 0 in the saved JSON.
QJsonObject PairingReply(const QJsonArray& records)
{
    return QJsonObject{
        {"api", kPairApi}, {"method", "GetCamPairing"}, {"reply", QJsonObject{{"success", true}, {"data", records}}}};
}

// Switches the process-wide role, so it has to run before the page is loaded and stays in force
// until the next call.
void SetCmsHost(bool host)
{
    Json::Value info(Json::objectValue);
    info["central_enable"] = host;
    info["central_mode"] = host ? 1 : 0;
    // The libraries read the role the CMS module installs for the run.
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(info);
}

QStringList Texts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
} // namespace

class TestIOModulePairing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void moduleOfRecordingServerUsesItsCameras();
    void centralHostChoosesTheServer();
    void switchedOffHandsBackZeros();
    void switchOffAndOnRestoresTheChoice();
    void unknownCameraIsInvalid();
    void failedLoadIsNotSaveable();
    void unreadablePairingIsNotSaveable_data();
    void unreadablePairingIsNotSaveable();
    void secondLoadCancelsTheFirst();

private:
    // Returns null when the reply cannot be prepared or the page does not load, so callers wrap it
    // in QVERIFY. That macro returns without a value and cannot be used inside this function
    // itself.
    IOModulePairSetting* LoadPage(IOModulePairSetting& page, const QJsonArray& records, int hbId);
};

void TestIOModulePairing::initTestCase()
{
    QVERIFY(StoreTest::Start());
    QVERIFY(StoreTest::ResetServer(
        10, QJsonObject{{"slavehb", QJsonObject{{"total", 3},
                                                {"slavehb", QJsonArray{RecServer(2, "North"), RecServer(3, "South"),
                                                                       RecServer(4, "Spare", 1)}}}}}));
    UlvoServerList* servers = GlobalStore::GetServerList();
    // The spy must be connected before the load starts, or a signal sent early would be missed and
    // the wait would time out.
    QSignalSpy loaded(servers, &UlvoServerList::SigServerLoadDone);
    servers->SlotLoadSlaveHB();
    QVERIFY(StoreTest::WaitFor([&] { return loaded.count() > 0; }));
    // Camera ids are unique over all servers, while camIdOnRecServer repeats: Lobby, Gate and Dock
    // all have 1. The pairings below use the former, so cam_id 6 is Yard although its number on
    // server 2 is 2.
    GlobalStore::GetSrcList()->UpdateCamList(StoreTest::J(R"({"cameras": [
        {"id": 1, "ownerHbId": 0, "camIdOnRecServer": 1, "name": "Lobby", "isStatusUnrecognized": false},
        {"id": 5, "ownerHbId": 2, "camIdOnRecServer": 1, "name": "Gate", "isStatusUnrecognized": false},
        {"id": 6, "ownerHbId": 2, "camIdOnRecServer": 2, "name": "Yard", "isStatusUnrecognized": false},
        {"id": 9, "ownerHbId": 3, "camIdOnRecServer": 1, "name": "Dock", "isStatusUnrecognized": false}]})"),
                                             true);
}

// Runs before each test, so a central host set by one test does not reach the next. If it fails,
// Qt Test skips the test function.
void TestIOModulePairing::init()
{
    QVERIFY(StoreTest::Server().Reset());
    SetCmsHost(false);
}

// CMSInfo outlives this class, and the other test classes of the same executable would otherwise
// find the role set here.
void TestIOModulePairing::cleanupTestCase()
{
    CMSInfo::Instance()->Clear();
}

IOModulePairSetting* TestIOModulePairing::LoadPage(IOModulePairSetting& page, const QJsonArray& records, int hbId)
{
    if (!StoreTest::Server().AddFixture(PairingReply(records)))
        return nullptr;
    // The model lives only until this function returns. The page must have taken what it needs
    // from the index by then, since the tests go on using the page afterwards.
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), hbId, IOM_ROLE_OWNER_HB_ID);
    model.setData(model.index(0, 0), 12, IOM_ROLE_ID);
    model.setData(model.index(0, 0), "Advantech", IOM_ROLE_VENDOR);
    model.setData(model.index(0, 0), "ADAM-6050", IOM_ROLE_MODEL);
    page.LoadForModule(model.index(0, 0));
    if (!StoreTest::WaitFor([&] { return page.IsLoaded(); }))
        return nullptr;
    return &page;
}

// The module belongs to server 2, but its first pairing names server 3. The page must go by the
// module: it lists the cameras of server 2 and saves 2 as the owner.
void TestIOModulePairing::moduleOfRecordingServerUsesItsCameras()
{
    IOModulePairSetting page;
    QVERIFY(!page.IsValid() || page.GetPanels().isEmpty());
    QVERIFY(LoadPage(
        page,
        QJsonArray{QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", true}, {"cam_owner_hb_id", 3}, {"cam_id", 6}},
                   QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", 0}}},
        2));
    const QJsonObject sent =
        StoreTest::Server().Requests(kPairApi, "GetCamPairing").first().toObject()["params"].toObject();
    // The model holds the id as the number 12, and the request carries it as text.
    QCOMPARE(sent["Id"], QJsonValue("12"));
    QCOMPARE(sent["Vendor"], QJsonValue("Advantech"));
    QCOMPARE(sent["Model"], QJsonValue("ADAM-6050"));
    QCOMPARE(page.GetServerId(), 2);
    QCOMPARE(page.GetPanels().size(), 2);
    IoModulePairFieldSet* first = page.GetPanels()[0];
    // A port with pairing on starts open and one with pairing off starts collapsed.
    QVERIFY(!first->IsCollapsed());
    QVERIFY(page.GetPanels()[1]->IsCollapsed());
    QCOMPARE(first->GetTitle(), QStringLiteral("Port 1"));
    // Outside a central host the server is the module's own, whatever the record says.
    QVERIFY(!first->IsServerChoiceShown());
    QCOMPARE(Texts(first->GetCameraCombo()), (QStringList{"Gate", "Yard"}));
    QCOMPARE(first->GetCameraCombo()->currentText(), QStringLiteral("Yard"));
    QVERIFY(page.IsValid());
    QVERIFY(!page.IsDirty());
    // The first record comes in with owner 3 and goes out with 2. The second comes in with the
    // flag 0 and goes out as false with zero ids. Each gains a port_idx from its place in the
    // list. Comparing the texts shows the whole difference when the check fails.
    const Json::Value records = page.GetPairingJson();
    QCOMPARE(QString::fromStdString(JsonToString(records, true)), QString::fromStdString(JsonToString(StoreTest::J(R"([
        {"iomodule_id": 12, "port_idx": 0, "blEnablePairing": true, "cam_owner_hb_id": 2, "cam_id": 6},
        {"iomodule_id": 12, "port_idx": 1, "blEnablePairing": false, "cam_owner_hb_id": 0, "cam_id": 0}])"),
                                                                                                      true)));
    QCOMPARE(page.GetPairingVariant().toList().size(), 2);
}

void TestIOModulePairing::centralHostChoosesTheServer()
{
    SetCmsHost(true);
    IOModulePairSetting page;
    QVERIFY(LoadPage(
        page,
        QJsonArray{QJsonObject{{"iomodule_id", 4}, {"blEnablePairing", true}, {"cam_owner_hb_id", 3}, {"cam_id", 9}}},
        0));
    IoModulePairFieldSet* panel = page.GetPanels().first();
    QVERIFY(panel->IsServerChoiceShown());
    // The local host first, then the servers in normal mode only.
    QCOMPARE(Texts(panel->GetServerCombo()).size(), 3);
    QCOMPARE(panel->GetServerCombo()->itemData(1).toInt(), 2);
    QCOMPARE(panel->GetServerCombo()->itemData(2).toInt(), 3);
    // On a central host the record's own server counts, although the module was loaded with owner
    // 0.
    QCOMPARE(panel->GetServerCombo()->currentData().toInt(), 3);
    QCOMPARE(panel->GetCameraCombo()->currentText(), QStringLiteral("Dock"));
    // Another server lists its own cameras; the choice is a change.
    panel->GetServerCombo()->setCurrentIndex(0);
    QCOMPARE(Texts(panel->GetCameraCombo()), QStringList{"Lobby"});
    QVERIFY(page.IsDirty());
    // Changing the server also picks one of its cameras: Dock, id 9, gives way to Lobby, id 1. An
    // old id kept here would pair the port with a camera of another server.
    QCOMPARE(GetJsonInt(page.GetPairingJson()[0u], "cam_owner_hb_id", -1), 0);
    QCOMPARE(GetJsonInt(page.GetPairingJson()[0u], "cam_id", -1), 1);
}

// The record still names camera 5 although its pairing is off. The camera list stays empty, and
// that must count neither as a missing choice nor as an edit.
void TestIOModulePairing::switchedOffHandsBackZeros()
{
    IOModulePairSetting page;
    QVERIFY(LoadPage(page, QJsonArray{QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", false}, {"cam_id", 5}}}, 2));
    IoModulePairFieldSet* panel = page.GetPanels().first();
    QVERIFY(!panel->GetCheckBox()->isChecked());
    QVERIFY(!panel->GetServerCombo()->isEnabled());
    QVERIFY(!panel->GetCameraCombo()->isEnabled());
    QCOMPARE(panel->GetCameraCombo()->count(), 0);
    QVERIFY(page.IsValid());
    QVERIFY(!page.IsDirty());
}

// Clearing the check box empties the camera choice, so the panel has to remember the camera by
// itself to bring back Yard, id 6.
void TestIOModulePairing::switchOffAndOnRestoresTheChoice()
{
    IOModulePairSetting page;
    QVERIFY(LoadPage(page, QJsonArray{QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", true}, {"cam_id", 6}}}, 2));
    IoModulePairFieldSet* panel = page.GetPanels().first();
    panel->GetCheckBox()->setChecked(false);
    QCOMPARE(panel->GetCameraCombo()->currentIndex(), -1);
    QVERIFY(page.IsDirty());
    panel->GetCheckBox()->setChecked(true);
    QCOMPARE(panel->GetCameraCombo()->currentText(), QStringLiteral("Yard"));
    QCOMPARE(GetJsonInt(page.GetPairingJson()[0u], "cam_id", -1), 6);
}

void TestIOModulePairing::unknownCameraIsInvalid()
{
    IOModulePairSetting page;
    QVERIFY(LoadPage(page, QJsonArray{QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", true}, {"cam_id", 77}}}, 2));
    IoModulePairFieldSet* panel = page.GetPanels().first();
    // Camera 77 is not on server 2. The choice stays empty instead of falling back to the first
    // camera, which would change the pairing unnoticed on Save.
    QCOMPARE(panel->GetCameraCombo()->currentIndex(), -1);
    QVERIFY(!page.IsValid());
    // Picking a listed camera, here Gate, is enough to make the page valid again.
    panel->GetCameraCombo()->setCurrentIndex(0);
    QVERIFY(page.IsValid());
}

void TestIOModulePairing::failedLoadIsNotSaveable()
{
    IOModulePairSetting page;
    QVERIFY(StoreTest::Server().AddFixture(
        QJsonObject{{"api", kPairApi},
                    {"method", "GetCamPairing"},
                    {"reply", QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 117}}}}}}));
    page.Load(0, StoreTest::J(R"({"Id": 12, "Vendor": "AXIS", "Model": "P8221"})"));
    // Until a load succeeds the page would hand back an empty pairing list, which erases
    // the module's pairings on Save.
    QVERIFY(!page.IsValid());
    // The page must stay unloaded, so there is no change to wait for. The pause gives the refusal
    // time to arrive before the checks.
    StoreTest::Settle(500);
    QVERIFY(!page.IsLoaded());
    QVERIFY(page.GetPanels().isEmpty());
    QVERIFY(!page.IsValid());
    QCOMPARE(page.GetPairingJson().size(), 0u);
}

// The column second is the record for port 2. It is a QJsonValue, not an object, so that a row can
// also hold a bare number.
void TestIOModulePairing::unreadablePairingIsNotSaveable_data()
{
    QTest::addColumn<QJsonValue>("second");
    QTest::addColumn<bool>("readable");
    QTest::newRow("well formed, the flag as a number")
        << QJsonValue(QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", 1}, {"cam_id", 1}}) << true;
    // Saved back, each would unpair the port's camera or pair it with camera 0.
    QTest::newRow("the flag as a text") << QJsonValue(QJsonObject{
                                               {"iomodule_id", 12}, {"blEnablePairing", "true"}, {"cam_id", 5}})
                                        << false;
    QTest::newRow("a camera id as a text")
        << QJsonValue(QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", true}, {"cam_id", "5"}}) << false;
    // 4294967296 is 2 to the power of 32; cut to 32 bits it would become 0, the id of the local
    // host.
    QTest::newRow("a server id past the int range")
        << QJsonValue(QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", true}, {"cam_owner_hb_id", 4294967296.0}})
        << false;
    QTest::newRow("a module id as a text") << QJsonValue(QJsonObject{{"iomodule_id", "12"}}) << false;
    QTest::newRow("a pairing that is no object") << QJsonValue(3) << false;
}

// The first record is always readable, so a failure comes from the second alone and must still
// reject the whole reply. A page with one panel would save a list that lacks the other port.
void TestIOModulePairing::unreadablePairingIsNotSaveable()
{
    QFETCH(QJsonValue, second);
    QFETCH(bool, readable);
    IOModulePairSetting page;
    QVERIFY(StoreTest::Server().AddFixture(
        PairingReply(QJsonArray{QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", false}}, second})));
    // The log and the spy must both exist before Load, or the error and the signal could slip past
    // them.
    UlvoTestLog log(DebugLogger::IOMODULE, DebugLogger::LOG_ERROR);
    QSignalSpy finished(&page, &IOModulePairSetting::SigLoadFinished);
    page.Load(0, StoreTest::J(R"({"Id": 12, "Vendor": "AXIS", "Model": "P8221"})"));
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() > 0; }));
    // The signal is sent on failure too, with false as its argument, so the wait ends for every
    // row.
    QCOMPARE(finished.first().first().toBool(), readable);
    QCOMPARE(page.IsLoaded(), readable);
    QCOMPARE(page.IsValid(), readable);
    if (readable) {
        QCOMPARE(page.GetPanels().size(), 2);
        QVERIFY(page.GetPanels()[1]->IsPairingEnabled());
        // Loaded with server 0, the page finds camera 1, Lobby, among the local cameras.
        QCOMPARE(page.GetPairingJson()[1]["cam_id"].asInt(), 1);
        return;
    }
    QVERIFY(page.GetPanels().isEmpty());
    QCOMPARE(page.GetPairingJson().size(), 0u);
    // The message counts ports from 1 as the panel titles do, so the record at index 1 is port 2.
    const QString text = log.Text();
    QVERIFY2(text.contains(QLatin1String("Cannot read the camera pairing of I/O module port 2")), qPrintable(text));
}

// Starts a second load without waiting for the first one's reply. Load must drop the old panels at
// once and not when the new reply arrives, or the page would show one module's pairings under
// another.
void TestIOModulePairing::secondLoadCancelsTheFirst()
{
    IOModulePairSetting page;
    QVERIFY(StoreTest::Server().AddFixture(
        PairingReply(QJsonArray{QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", true}}})));
    page.Load(2, StoreTest::J(R"({"Id": 12, "Vendor": "AXIS", "Model": "P8221"})"));
    // Hands the page three records directly, as a reply would. The prepared reply has only one, so
    // the final panel count tells which of the two the page shows.
    page.GetCamPairingCallBack(true,
                               StoreTest::J(R"([{"iomodule_id": 30}, {"iomodule_id": 30}, {"iomodule_id": 30}])"));
    page.Load(2, StoreTest::J(R"({"Id": 13, "Vendor": "AXIS", "Model": "P8221"})"));
    QVERIFY(page.GetPanels().isEmpty());
    QVERIFY(StoreTest::WaitFor([&] { return page.IsLoaded(); }));
    QVERIFY(StoreTest::WaitFor([&page] { return page.GetPanels().size() == 1; }));
}

QObject* NewTestIOModulePairing()
{
    return new TestIOModulePairing;
}

#include "TestIOModulePairing.moc"
