#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModulePortPanel.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
const char* kPortApi = "ULVO.Tarnwatch.IOModule";

QJsonObject PortReply(const char* method, const QJsonValue& data, bool ok = true)
{
    QJsonObject reply{{"success", ok}};
    if (ok)
        reply["data"] = data;
    else
        reply["error"] = QJsonObject{{"code", 117}};
    return QJsonObject{{"api", kPortApi}, {"method", method}, {"reply", reply}};
}

// Two inputs (one unnamed, one without a type or normal state) and an activated output.
QJsonArray ThreePorts()
{
    return QJsonArray{
        QJsonObject{{"name", "Door contact"}, {"io_type", 3}, {"normal_state", 1}}, QJsonObject{{"normal_state", -1}},
        QJsonObject{
            {"name", "Siren"}, {"io_type", 1}, {"normal_state", 0}, {"trigger_state", 1}, {"current_state", 1}}};
}

void CloseMessageBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}

int CountRequests(const char* method)
{
    return StoreTest::Server().Requests(kPortApi, QLatin1String(method)).size();
}

QJsonObject ParamsOf(const QJsonValue& logged)
{
    // A call to a recording server travels inside the central server's forwarding call.
    const QJsonObject request = logged.toObject();
    const QJsonObject inner = request["inner"].toObject();
    return inner.isEmpty() ? request["params"].toObject() : inner["params"].toObject();
}

QJsonObject LastParams(const char* method)
{
    const QJsonArray requests = StoreTest::Server().Requests(kPortApi, QLatin1String(method));
    return requests.isEmpty() ? QJsonObject() : ParamsOf(requests.last());
}

// The calls of one method for one module: a poll that the last test's module still had on
// its way can reach the server after this test's reset.
int CountRequestsFor(const char* method, int id)
{
    int count = 0;
    for (const QJsonValue& request : StoreTest::Server().Requests(kPortApi, QLatin1String(method)))
        count += ParamsOf(request)["Id"].toInt(-1) == id ? 1 : 0;
    return count;
}
} // namespace

class TestIOModulePorts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowLoadBuildsPanels();
    void keepHidesNormalState();
    void saveEntries_data();
    void saveEntries();
    void triggerOfDisconnectedModuleSendsNothing();
    void triggerActivatesThenReadsTheOutput();
    void inputPollingFollowsReplies();
    void portFieldsAreBuiltWhenTheirSectionFirstOpens();
    void secondLoadReplacesThePolling();
    void failedLoadLeavesNoPorts();
    void portListLongerThanAModuleHasIsRefused_data();
    void portListLongerThanAModuleHasIsRefused();
    void blankNameIsInvalid();

private:
    // An existing module (id 12, on server 2 as id 4) with the given status, loaded.
    IOModulePortSetting* LoadExisting(int status, const QJsonObject& cap = {});
    std::unique_ptr<QObject> Owner;
    IOModuleGlobalInfo* CapSource = nullptr;
    std::unique_ptr<IOModulePortSetting> Ports;
};

void TestIOModulePorts::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestIOModulePorts::init()
{
    QVERIFY(StoreTest::Server().Reset());
    Owner.reset(new QObject);
    CapSource = new IOModuleGlobalInfo(Owner.get());
    // Polling answers with a failure: a success would be followed at once by the next poll.
    QVERIFY(StoreTest::Server().AddFixture(PortReply("PollingDI", QJsonValue(), false)));
}

void TestIOModulePorts::cleanup()
{
    Ports.reset();
    Owner.reset();
    CloseMessageBoxes();
}

IOModulePortSetting* TestIOModulePorts::LoadExisting(int status, const QJsonObject& cap)
{
    if (!cap.isEmpty()) {
        Json::Value reply(Json::objectValue);
        Json::Value record;
        Parse(QJsonDocument(cap).toJson().toStdString(), record, false);
        reply["iomoduleCap"].append(record);
        CapSource->QueryCapCallBack(true, reply);
    }
    if (!StoreTest::Server().AddFixture(PortReply("EnumPort", ThreePorts())))
        return nullptr;
    Ports.reset(new IOModulePortSetting(CapSource, 2, 12, 4));
    QStandardItemModel model(1, 1);
    const QModelIndex row = model.index(0, 0);
    model.setData(row, status, IOM_ROLE_STATUS);
    model.setData(row, 2, IOM_ROLE_OWNER_HB_ID);
    model.setData(row, 12, IOM_ROLE_ID);
    model.setData(row, 4, IOM_ROLE_ID_ON_REC_SERVER);
    model.setData(row, "127.0.0.9", IOM_ROLE_HOST);
    model.setData(row, 502, IOM_ROLE_PORT);
    model.setData(row, "Advantech", IOM_ROLE_VENDOR);
    model.setData(row, "ADAM-6050", IOM_ROLE_MODEL);
    QSignalSpy finished(Ports.get(), &IOModulePortSetting::SigLoadPortSettingFinished);
    Ports->LoadFromListRow(row);
    if (!StoreTest::WaitFor([&] { return finished.count() > 0; }))
        return nullptr;
    return Ports.get();
}

void TestIOModulePorts::rowLoadBuildsPanels()
{
    // The first poll goes out as the load ends and its failure turns every input's status
    // to "Unknown": held back, it leaves the states the port list gave to be read.
    QVERIFY(StoreTest::Server().Script(
        QJsonObject{{"api", kPortApi}, {"method", "PollingDI"}, {"delay_ms", 3000}, {"count", 1}}));
    QVERIFY(LoadExisting(IOM_STATUS_NORMAL));
    const QJsonObject sent = LastParams("EnumPort");
    // A module of a recording server is named there by its id on that server.
    QCOMPARE(sent["Id"].toInt(), 4);
    QCOMPARE(sent["IP"].toString(), QStringLiteral("127.0.0.9"));
    QCOMPARE(sent["Port"].toInt(), 502);
    QCOMPARE(sent["Vendor"].toString(), QStringLiteral("Advantech"));
    QCOMPARE(sent["Model"].toString(), QStringLiteral("ADAM-6050"));
    QVERIFY(Ports->IsLoadSucceeded());
    QCOMPARE(Ports->GetPanels().size(), 3);
    IOModulePortPanel* unnamed = Ports->GetPanels()[1];
    QCOMPARE(unnamed->GetName(), QStringLiteral("IO Port 2"));
    QVERIFY(unnamed->IsDigitalInput());
    QCOMPARE(unnamed->GetNormalState(), 0);
    QCOMPARE(Ports->GetPanels()[0]->GetNormalState(), 1);
    QCOMPARE(Ports->GetPanels()[0]->GetStatusText(), QStringLiteral("Inactive"));
    // The activated output of a connected module reads what the button will make of it.
    IOModulePortPanel* siren = Ports->GetPanels()[2];
    QVERIFY(siren->IsDigitalOutput());
    QVERIFY(!siren->GetTriggerButton()->isHidden());
    QCOMPARE(siren->GetStatusText(), QStringLiteral("Grounded circuit"));
    QVERIFY(Ports->GetPanels()[0]->GetTriggerButton()->isHidden());
    // Without the capability, type and normal state are fixed.
    QVERIFY(!siren->GetTypeCombo()->isEnabled());
    QVERIFY(!siren->GetNormalCombo()->isEnabled());
    QVERIFY(!Ports->IsDirty());
    // An existing module's inputs are polled, every port in one request.
    QVERIFY(StoreTest::WaitFor([] { return CountRequests("PollingDI") == 1; }));
    const QJsonObject poll = LastParams("PollingDI");
    QCOMPARE(poll["Id"].toInt(), 4);
    QCOMPARE(poll["timeOut"].toInt(), 10000);
    QCOMPARE(poll["list"].toArray().size(), 3);
}

void TestIOModulePorts::keepHidesNormalState()
{
    QVERIFY(
        LoadExisting(IOM_STATUS_NORMAL,
                     QJsonObject{{"id", "Advantech ADAM-6050"}, {"setDICap", true}, {"setDOCap", true}, {"IONum", 2}}));
    IOModulePortPanel* door = Ports->GetPanels()[0];
    QVERIFY(door->GetNormalCombo()->isEnabled());
    QVERIFY(door->GetTypeCombo()->isEnabled());
    door->GetKeepBox()->setChecked(true);
    QCOMPARE(door->GetNormalCombo()->currentIndex(), -1);
    QVERIFY(!door->GetNormalCombo()->isEnabled());
    QVERIFY(!door->GetTypeCombo()->isEnabled());
    QVERIFY(Ports->IsDirty());
    door->GetKeepBox()->setChecked(false);
    QCOMPARE(door->GetNormalState(), 1);
    QVERIFY(door->GetNormalCombo()->isEnabled());
    QVERIFY(!Ports->IsDirty());
}

void TestIOModulePorts::saveEntries_data()
{
    QTest::addColumn<bool>("newModule");
    QTest::addColumn<bool>("capAllows");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("hasNormal");
    QTest::addColumn<bool>("hasTriggerState");
    QTest::newRow("new module always names its normal state") << true << false << true << true << false;
    QTest::newRow("existing module without the capability") << false << false << false << false << true;
    QTest::newRow("existing module with the capability") << false << true << false << true << true;
    QTest::newRow("existing module keeping the device's settings") << false << true << true << false << true;
}

void TestIOModulePorts::saveEntries()
{
    QFETCH(bool, newModule);
    QFETCH(bool, capAllows);
    QFETCH(bool, keep);
    QFETCH(bool, hasNormal);
    QFETCH(bool, hasTriggerState);
    if (capAllows) {
        CapSource->QueryCapCallBack(true, StoreTest::J(R"({"iomoduleCap": [{"id": "A 1", "setDOCap": 1}]})"));
    }
    QVERIFY(StoreTest::Server().AddFixture(PortReply("EnumPort", ThreePorts())));
    Ports.reset(newModule ? new IOModulePortSetting(CapSource, 0, 0, 0) : new IOModulePortSetting(CapSource, 0, 12, 0));
    QSignalSpy finished(Ports.get(), &IOModulePortSetting::SigLoadPortSettingFinished);
    Ports->LoadPorts(StoreTest::J(R"({"Id": 0, "IP": "127.0.0.9", "Port": 502, "Vendor": "A", "Model": "1",
                                      "User": "root", "Pass": "pw"})"));
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() > 0; }));
    Ports->GetPanels()[2]->GetKeepBox()->setChecked(keep);
    const QList<QVariantMap> entries = Ports->GetPortSettings();
    QCOMPARE(entries.size(), 3);
    const QVariantMap siren = entries[2];
    QCOMPARE(siren.value("idx").toInt(), 2);
    QCOMPARE(siren.value("name").toString(), QStringLiteral("Siren"));
    QCOMPARE(siren.value("type").toInt(), 1);
    QCOMPARE(siren.value("keep").toBool(), keep);
    QCOMPARE(siren.contains("normal"), hasNormal);
    QCOMPARE(siren.contains("trigger_state"), hasTriggerState);
    // A module being added has no trigger buttons and is not polled.
    QCOMPARE(Ports->GetPanels()[2]->GetTriggerButton()->isHidden(), newModule);
    if (newModule) {
        StoreTest::Settle(200);
        QCOMPARE(CountRequestsFor("PollingDI", 0), 0);
    }
}

void TestIOModulePorts::triggerOfDisconnectedModuleSendsNothing()
{
    QVERIFY(LoadExisting(IOM_STATUS_DISCONNECTED));
    IOModulePortPanel* siren = Ports->GetPanels()[2];
    // The button was on: the label says why nothing happens.
    QCOMPARE(siren->GetStatusText(), QStringLiteral("I/O ModuleDisconnected"));
    siren->GetTriggerButton()->click();
    QCOMPARE(siren->GetStatusText(), QStringLiteral("Unknown"));
    siren->GetTriggerButton()->click();
    QCOMPARE(siren->GetStatusText(), QStringLiteral("I/O ModuleDisconnected"));
    StoreTest::Settle(200);
    QCOMPARE(CountRequests("PortSetting"), 0);
}

void TestIOModulePorts::triggerActivatesThenReadsTheOutput()
{
    QVERIFY(LoadExisting(IOM_STATUS_NORMAL));
    QVERIFY(StoreTest::Server().AddFixture(PortReply("PortSetting", QJsonObject())));
    QVERIFY(StoreTest::Server().AddFixture(PortReply("PollingDO", QJsonObject{{"current_state", 0}})));
    IOModulePortPanel* siren = Ports->GetPanels()[2];
    QSignalSpy started(Ports.get(), &IOModulePortSetting::SigSavePortSettingStarted);
    QSignalSpy saved(Ports.get(), &IOModulePortSetting::SigSavePortSettingFinished);
    siren->GetTriggerButton()->click();
    QCOMPARE(started.count(), 1);
    QVERIFY(StoreTest::WaitFor([&] { return CountRequests("PollingDO") == 1; }));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toBool(), true);
    const QJsonObject setting = LastParams("PortSetting");
    QCOMPARE(setting["id"].toInt(), 4);
    const QJsonObject entry = setting["DIOdata"].toArray().first().toObject();
    QCOMPARE(entry["idx"].toInt(), 2);
    QCOMPARE(entry["trigger_state"].toBool(), false);
    QVERIFY(!entry.contains("normal"));
    const QJsonObject poll = LastParams("PollingDO");
    QCOMPARE(poll["Id"].toInt(), 4);
    QCOMPARE(poll["idx"].toInt(), 2);
    QCOMPARE(poll["normal"].toInt(), 0);
    QCOMPARE(poll["trigger"].toBool(), false);
    QVERIFY(StoreTest::WaitFor([&] { return siren->GetTriggerButton()->isEnabled(); }));
    QCOMPARE(siren->GetStatusText(), QStringLiteral("Open circuit"));
    // A lost reply reads as unknown.
    siren->PollingDOCallback(false, Json::Value());
    QCOMPARE(siren->GetStatusText(), QStringLiteral("Unknown"));
}

void TestIOModulePorts::inputPollingFollowsReplies()
{
    QVERIFY(LoadExisting(IOM_STATUS_NORMAL));
    QVERIFY(StoreTest::WaitFor([] { return CountRequests("PollingDI") == 1; }));
    StoreTest::Settle(200);
    Ports->PollingDICallback(true, StoreTest::J(R"({"list": [{"idx": 0, "trigger": 1}, {"idx": 2, "trigger": 1},
                                                             {"idx": 1}]})"));
    QCOMPARE(Ports->GetPanels()[0]->GetStatusText(), QStringLiteral("Active"));
    QCOMPARE(Ports->GetPanels()[1]->GetStatusText(), QStringLiteral("Unknown"));
    // An entry for an output changes nothing.
    QCOMPARE(Ports->GetPanels()[2]->GetStatusText(), QStringLiteral("Grounded circuit"));
    // The next poll goes at once and reports what the inputs show.
    QVERIFY(StoreTest::WaitFor([] { return CountRequests("PollingDI") == 2; }));
    const QJsonArray list = LastParams("PollingDI")["list"].toArray();
    QCOMPARE(list[0].toObject()["trigger"].toInt(), 1);
    QCOMPARE(list[1].toObject()["trigger"].toInt(), 0);
    // A failed poll makes the inputs unknown and waits before the next.
    QVERIFY(StoreTest::WaitFor([this] { return Ports->GetPanels()[0]->GetStatusText() == QStringLiteral("Unknown"); }));
    StoreTest::Settle(500);
    QCOMPARE(CountRequests("PollingDI"), 2);
}

// Only the open section's fields are built with the list; a port's section builds them when it
// first opens, showing what its record and the polls since say, and a save reads every port,
// the ones never opened too, as their panels read them.
void TestIOModulePorts::portFieldsAreBuiltWhenTheirSectionFirstOpens()
{
    QVERIFY(LoadExisting(IOM_STATUS_NORMAL));
    const QList<UlvoFieldSet*> sections = Ports->findChildren<UlvoFieldSet*>();
    QCOMPARE(sections.size(), 3);
    QVERIFY(!sections[0]->IsCollapsed());
    QVERIFY(sections[1]->IsCollapsed());
    QVERIFY(sections[2]->IsCollapsed());
    // The type and normal state fields of the first port only.
    QCOMPARE(Ports->findChildren<UlvoComboBox*>().size(), 2);
    QVERIFY(StoreTest::WaitFor([] { return CountRequests("PollingDI") == 1; }));
    StoreTest::Settle(200);
    // The unopened input turns active: the next poll reports it so (and is held, so that its
    // answer does not turn the input unknown before the section opens).
    QVERIFY(StoreTest::Server().Script(
        QJsonObject{{"api", kPortApi}, {"method", "PollingDI"}, {"delay_ms", 5000}, {"count", 1}}));
    Ports->PollingDICallback(true, StoreTest::J(R"({"list": [{"idx": 1, "trigger": 1}, {"idx": 2, "trigger": 1}]})"));
    QVERIFY(StoreTest::WaitFor([] { return CountRequests("PollingDI") == 2; }));
    const QJsonArray list = LastParams("PollingDI")["list"].toArray();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[1].toObject()["idx"].toInt(), 1);
    QCOMPARE(list[1].toObject()["trigger"].toInt(), 1);
    QCOMPARE(list[2].toObject()["trigger"].toInt(), 0);
    QVERIFY(!Ports->IsDirty());

    sections[1]->SetCollapsed(false);
    QCOMPARE(Ports->findChildren<UlvoComboBox*>().size(), 4);
    auto* unnamed = qobject_cast<IOModulePortPanel*>(sections[1]->GetContentWidget());
    QVERIFY(unnamed);
    QCOMPARE(unnamed->GetName(), QStringLiteral("IO Port 2"));
    QVERIFY(unnamed->IsDigitalInput());
    QCOMPARE(unnamed->GetStatusText(), QStringLiteral("Active"));
    // Opened again, the same fields.
    sections[1]->SetCollapsed(true);
    sections[1]->SetCollapsed(false);
    QCOMPARE(sections[1]->GetContentWidget(), unnamed);

    // The output never opened: its entry is its panel's.
    const QList<QVariantMap> entries = Ports->GetPortSettings();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[2].value("idx").toInt(), 2);
    QCOMPARE(entries[2].value("name").toString(), QStringLiteral("Siren"));
    QCOMPARE(entries[2].value("type").toInt(), int(IOM_PORT_DO));
    QCOMPARE(entries[2].value("trigger_state").toBool(), true);
    QCOMPARE(qobject_cast<IOModulePortPanel*>(sections[2]->GetContentWidget())->GetStatusText(),
             QStringLiteral("Grounded circuit"));
}

void TestIOModulePorts::secondLoadReplacesThePolling()
{
    QVERIFY(LoadExisting(IOM_STATUS_NORMAL));
    QVERIFY(StoreTest::WaitFor([] { return CountRequests("PollingDI") == 1; }));
    StoreTest::Settle(200);
    // The failed poll waits to retry; a reload starts one chain of its own, not a second.
    QSignalSpy finished(Ports.get(), &IOModulePortSetting::SigLoadPortSettingFinished);
    Ports->LoadPorts(StoreTest::J(R"({"Id": 4, "IP": "127.0.0.9", "Port": 502, "Vendor": "A", "Model": "1"})"));
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() > 0; }));
    QVERIFY(StoreTest::WaitFor([] { return CountRequests("PollingDI") == 2; }));
    Ports->PollingDICallback(true, StoreTest::J(R"({"list": []})"));
    QVERIFY(StoreTest::WaitFor([] { return CountRequests("PollingDI") == 3; }));
    StoreTest::Settle(300);
    QCOMPARE(CountRequests("PollingDI"), 3);
}

void TestIOModulePorts::failedLoadLeavesNoPorts()
{
    QVERIFY(LoadExisting(IOM_STATUS_NORMAL));
    QVERIFY(StoreTest::Server().AddFixture(PortReply("EnumPort", QJsonValue(), false)));
    QSignalSpy finished(Ports.get(), &IOModulePortSetting::SigLoadPortSettingFinished);
    Ports->LoadPorts(StoreTest::J(R"({"Id": 4, "IP": "127.0.0.9", "Port": 502, "Vendor": "A", "Model": "1"})"));
    QVERIFY(!Ports->IsLoadSucceeded());
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() > 0; }));
    QVERIFY(Ports->GetPanels().isEmpty());
    QVERIFY(!Ports->IsLoadSucceeded());
    QVERIFY(Ports->GetPortSettings().isEmpty());
    // A reply that is not a port list is refused the same way.
    Ports->EnumPortCallback(true, StoreTest::J(R"({"ports": 3})"));
    QVERIFY(!Ports->IsLoadSucceeded());
    QCOMPARE(finished.count(), 2);
}

void TestIOModulePorts::portListLongerThanAModuleHasIsRefused_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<bool>("brokenPastTheBound");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("100,000 ports refused") << 100000 << false << false;
    QTest::newRow("one past the bound refused") << kMaxIOModulePorts + 1 << false << false;
    QTest::newRow("at the bound loaded") << kMaxIOModulePorts << false << true;
    // Ended at the first port past the bound while it arrives: what follows is never parsed.
    QTest::newRow("ports broken past the bound refused") << kMaxIOModulePorts + 1 << true << false;
}

void TestIOModulePorts::portListLongerThanAModuleHasIsRefused()
{
    QFETCH(int, ports);
    QFETCH(bool, brokenPastTheBound);
    QFETCH(bool, loaded);
    QVERIFY(LoadExisting(IOM_STATUS_NORMAL));
    if (brokenPastTheBound) {
        QByteArray body = R"({"success":true,"data":[)";
        for (int i = 0; i < ports; ++i)
            body += R"({"idx":)" + QByteArray::number(i) + R"(,"name":"Port","io_type":3,"normal_state":0},)";
        body += QByteArray(100000, '{');
        QVERIFY(StoreTest::Server().AddFixture(
            {{"api", kPortApi}, {"method", "EnumPort"}, {"body", QString::fromLatin1(body)}}));
    } else {
        QVERIFY(StoreTest::Server().Script(
            {{"api", kPortApi}, {"method", "EnumPort"}, {"grow", QJsonObject{{"member", ""}, {"rows", ports}}}}));
    }
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
    QSignalSpy finished(Ports.get(), &IOModulePortSetting::SigLoadPortSettingFinished);
    Ports->LoadPorts(StoreTest::J(R"({"Id": 4, "IP": "127.0.0.9", "Port": 502, "Vendor": "A", "Model": "1"})"));
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() > 0; }));
    QCOMPARE(Ports->IsLoadSucceeded(), loaded);
    QCOMPARE(Ports->GetPanels().size(), loaded ? ports : 0);
    // A refused list is said, not silently shown as a module without ports.
    bool boxShown = false;
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        boxShown = boxShown || (qobject_cast<UlvoMsgWidget*>(w) && w->isVisible());
    QCOMPARE(boxShown, !loaded);
    // The refusal is the bound's, while the reply arrived: a reply broken past it was not parsed.
    QCOMPARE(log.Text().contains(QStringLiteral("I/O module ports (data): the reply holds more than the 256 rows a "
                                                "site holds; refused while it arrived.")),
             !loaded);
}

void TestIOModulePorts::blankNameIsInvalid()
{
    QVERIFY(LoadExisting(IOM_STATUS_NORMAL));
    QVERIFY(!Ports->HasInvalidPortName());
    Ports->GetPanels()[1]->GetNameEdit()->setText(QString());
    QVERIFY(Ports->HasInvalidPortName());
    Ports->GetPanels()[1]->GetNameEdit()->setText(QString(33, QLatin1Char('x')));
    QVERIFY(Ports->HasInvalidPortName() || Ports->GetPanels()[1]->GetName().size() == 32);
}

QObject* NewTestIOModulePorts()
{
    return new TestIOModulePorts;
}

#include "TestIOModulePorts.moc"
