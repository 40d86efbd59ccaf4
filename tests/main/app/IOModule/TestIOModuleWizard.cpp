/*
 * Drives the IO module add wizard from its device page to its save request, with a test server
 * answering the web API calls from fixtures. Each test adds the port reply, and a save reply where
 * it needs one, then calls a shared helper that opens the wizard and waits on the port page. From
 * there it steps on and judges the outcome by the current page, the finished signal and the
 * parameters the server recorded. The request counts rely on the server reset before each test.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/app/IOModule/IOModuleAddWizard.h"
#include "main/app/IOModule/IOModuleAddWizardPages.h"
#include "main/app/IOModule/IOModuleDeviceInfo.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModulePairSetting.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
const char* kWizardApi = "ULVO.Tarnwatch.IOModule";

// Builds a fixture for one method. With ok false the data is dropped and an error object takes its
// place, so a failing Save becomes {"success": false, "error": {"code": 117}} under "reply".
QJsonObject WizardReply(const char* method, const QJsonValue& data, bool ok = true)
{
    QJsonObject reply{{"success", ok}};
    if (ok)
        reply["data"] = data;
    else
        reply["error"] = QJsonObject{{"code", 117}};
    return QJsonObject{{"api", kWizardApi}, {"method", method}, {"reply", reply}};
}

int WizardRequests(const char* method)
{
    return StoreTest::Server().Requests(kWizardApi, QLatin1String(method)).size();
}

// Reads the latest call of the method. With no call recorded the object is empty, and its values
// read as 0, false or an empty string.
QJsonObject WizardParams(const char* method)
{
    const QJsonArray requests = StoreTest::Server().Requests(kWizardApi, QLatin1String(method));
    return requests.isEmpty() ? QJsonObject() : requests.last().toObject()["params"].toObject();
}
} // namespace

class TestIOModuleWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addsModuleWithoutTimeSync();
    void failedPortLoadBlocksThePortPage();
    void failedSaveKeepsTheWizard();

private:
    // Opens the wizard, fills the device page and steps to the port page.
    bool OpenAndPassDevicePage(const QJsonObject& cap);
    // Parent of CapSource, so resetting it deletes the source as well.
    std::unique_ptr<QObject> Owner;
    // Not owned through this pointer; valid from init() until cleanup() resets Owner.
    IOModuleGlobalInfo* CapSource = nullptr;
    // Turns null by itself once the wizard is deleted, which lets a test check that a finished
    // wizard is gone.
    QPointer<IOModuleAddWizard> Wizard;
};

void TestIOModuleWizard::initTestCase()
{
    QVERIFY(StoreTest::Start());
    CMSInfo::Instance()->Clear();
}

void TestIOModuleWizard::init()
{
    QVERIFY(StoreTest::Server().Reset());
    // The replies of the connection test and the pairing are the same for every test; those that
    // differ are added by the tests themselves.
    QVERIFY(StoreTest::Server().AddFixture(WizardReply("TestConn", QJsonObject())));
    QVERIFY(StoreTest::Server().AddFixture(
        WizardReply("GetCamPairing",
                    QJsonArray{QJsonObject{{"blEnablePairing", false}}, QJsonObject{{"blEnablePairing", false}}})));
    Owner.reset(new QObject);
    CapSource = new IOModuleGlobalInfo(Owner.get());
    // Feeding the callback directly gives the source its single model without a server call. The
    // first test finds that model again in the pairing request.
    CapSource->LoadVendorModelCallback(true, StoreTest::J(R"({"IOModel": [{"vendor": "AXIS", "model_no": "P8221"}]})"));
}

void TestIOModuleWizard::cleanup()
{
    // Only message boxes are closed here; the cast skips other windows, the wizard among them.
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
    // The wizard was built on CapSource, so it goes before Owner. After a finished run the pointer
    // is null and the delete does nothing.
    delete Wizard.data();
    Owner.reset();
    // Runs pending deleteLater() calls now, so that no object of this test lives on into the next
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns false when a fixture is refused or a wait runs out. The EnumPort fixture must be in
// place before the call, since the ports are loaded on the way.
bool TestIOModuleWizard::OpenAndPassDevicePage(const QJsonObject& cap)
{
    if (!StoreTest::Server().AddFixture(WizardReply("GetCap", QJsonObject{{"iomoduleCap", QJsonArray{cap}}})))
        return false;
    Wizard = new IOModuleAddWizard(CapSource);
    Wizard->show();
    IOModuleDeviceInfo* info = Wizard->GetDevicePage()->GetDeviceInfo();
    // The capabilities bring the default port, user and password that later requests carry, so the
    // page is left only after they have come.
    if (!StoreTest::WaitFor([&] { return !CapSource->GetCap().isNull(); }))
        return false;
    info->GetNameEdit()->setText(QStringLiteral("Dock IO"));
    info->GetIpEdit()->setText(QStringLiteral("127.0.0.9"));
    Wizard->SlotNext();
    // The ports and the pairing load after the connection test; a pairing page is not valid
    // before its pairing has come.
    return StoreTest::WaitFor([&] {
        return Wizard->CurrentPage() == Wizard->GetPortPage() && !Wizard->IsMasked() &&
               Wizard->GetPairPage()->GetPairSetting()->IsLoaded();
    });
}

void TestIOModuleWizard::addsModuleWithoutTimeSync()
{
    QVERIFY(StoreTest::Server().AddFixture(
        WizardReply("EnumPort", QJsonArray{QJsonObject{{"name", "Door"}, {"io_type", 3}},
                                           QJsonObject{{"name", "Siren"}, {"io_type", 1}}})));
    QVERIFY(StoreTest::Server().AddFixture(WizardReply("Save", QJsonObject())));
    // Outside a central host the wizard starts on the device page.
    QVERIFY(OpenAndPassDevicePage(QJsonObject{{"defPort", "8000"}, {"defUser", "root"}, {"defPass", "pw"}}));
    QVERIFY(!Wizard->GetServerPage());
    QCOMPARE(WizardRequests("TestConn"), 1);
    QCOMPARE(WizardParams("EnumPort")["Id"].toInt(), 0);
    QCOMPARE(WizardParams("EnumPort")["User"].toString(), QStringLiteral("root"));
    QCOMPARE(WizardParams("GetCamPairing")["Model"].toString(), QStringLiteral("P8221"));
    // One panel for each port in the EnumPort reply.
    QCOMPARE(Wizard->GetPortPage()->GetPortSetting()->GetPanels().size(), 2);
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetPairPage()));
    // Without time synchronisation the pairing page is the last one.
    QCOMPARE(Wizard->GetPairPage()->NextId(), -1);
    QSignalSpy finished(Wizard.data(), &UlvoWizard::SigFinished);
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() == 1; }));
    const QJsonObject sent = WizardParams("Save");
    QCOMPARE(sent["id"].toInt(), 0);
    QCOMPARE(sent["ownerHbId"].toInt(), 0);
    QCOMPARE(sent["enabled"].toBool(), true);
    QCOMPARE(sent["name"].toString(), QStringLiteral("Dock IO"));
    QCOMPARE(sent["ip"].toString(), QStringLiteral("127.0.0.9"));
    // The capability gives the port as the text "8000", while the save must send a number: toInt()
    // of a JSON string would yield 0.
    QCOMPARE(sent["port"].toInt(), 8000);
    QCOMPARE(sent["userName"].toString(), QStringLiteral("root"));
    QCOMPARE(sent["passWord"].toString(), QStringLiteral("pw"));
    QCOMPARE(sent["ntpEnable"].toBool(), false);
    QCOMPARE(sent["timeServer"].toString(), QString());
    QCOMPARE(sent["actFromHost"].toBool(), false);
    const QJsonArray ports = sent["DIOdata"].toArray();
    QCOMPARE(ports.size(), 2);
    // A new module names every port's normal state and has no output state yet.
    QVERIFY(ports[1].toObject().contains("normal"));
    QVERIFY(!ports[1].toObject().contains("trigger_state"));
    QCOMPARE(sent["CamPairing"].toArray().size(), 2);
    // The finished wizard is deleted later, not at once; delivering that event here is what clears
    // the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Wizard);
}

void TestIOModuleWizard::failedPortLoadBlocksThePortPage()
{
    QVERIFY(StoreTest::Server().AddFixture(WizardReply("EnumPort", QJsonValue(), false)));
    // The helper still succeeds, because a failed port load does not keep the wizard from showing
    // the port page; only leaving it is refused.
    QVERIFY(OpenAndPassDevicePage(QJsonObject{{"ntpCap", true}}));
    QVERIFY(Wizard->GetPortPage()->GetPortSetting()->GetPanels().isEmpty());
    // Saving now would store the module without its ports.
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetPortPage()));
    QCOMPARE(WizardRequests("Save"), 0);
}

void TestIOModuleWizard::failedSaveKeepsTheWizard()
{
    QVERIFY(StoreTest::Server().AddFixture(WizardReply("EnumPort", QJsonArray{QJsonObject{{"name", "Door"}}})));
    QVERIFY(StoreTest::Server().AddFixture(WizardReply("Save", QJsonValue(), false)));
    QVERIFY(OpenAndPassDevicePage(
        QJsonObject{{"ntpCap", true}, {"ntpServerList", QJsonArray{QJsonObject{{"ntpServer", "time.one"}}}}}));
    Wizard->SlotNext();
    // With time synchronisation the advanced page follows the pairing.
    QCOMPARE(Wizard->GetPairPage()->NextId(), 4);
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetAdvPage()));
    QSignalSpy finished(Wizard.data(), &UlvoWizard::SigFinished);
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([] { return WizardRequests("Save") == 1; }));
    // The mask goes once the reply has been handled. Without this wait the count of 0 below could
    // merely mean that the reply was still on its way.
    QVERIFY(StoreTest::WaitFor([&] { return !Wizard->IsMasked(); }));
    QCOMPARE(finished.count(), 0);
    QVERIFY(Wizard && Wizard->isVisible());
    // The only entry of ntpServerList is sent although the test never picks one.
    QCOMPARE(WizardParams("Save")["timeServer"].toString(), QStringLiteral("time.one"));
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetAdvPage()));
}

// The class is local to this source file, so code elsewhere gets it as a plain QObject; the caller
// takes ownership.
QObject* NewTestIOModuleWizard()
{
    return new TestIOModuleWizard;
}

#include "TestIOModuleWizard.moc"
