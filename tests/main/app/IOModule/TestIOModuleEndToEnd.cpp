/*
 * Drives the list, add wizard, editor and history of one IOModuleApp against a test server that
 * keeps the modules it is sent. Before a test the server is reset, the API methods are bound to
 * its handlers, one module is stored and the app is opened on it. A test then works the widgets
 * and compares up to three places: the request the server recorded, the state it holds, and the
 * rows or panels the client shows. Replies come asynchronously, so a step that depends on one
 * polls for a condition with a time limit first.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/app/IOModule/IOModuleAddWizard.h"
#include "main/app/IOModule/IOModuleAddWizardPages.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/IOModuleDeviceInfo.h"
#include "main/app/IOModule/IOModuleEditor.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModuleHistoryRules.h"
#include "main/app/IOModule/IOModuleHistoryWidget.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/IOModule/IOModulePairSetting.h"
#include "main/app/IOModule/IOModulePortPanel.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

// The I/O module app against the test server's module store: what the client sends is
// what the server keeps, and what the server changes reaches the client's views.
namespace {
// Used both to register the routes and to look up recorded requests, so the two cannot drift
// apart.
const char* kE2eApi = "ULVO.Tarnwatch.IOModule";

// Every method of the app goes to the store's own handlers.
bool RouteToTheStore()
{
    // Pairs of API method and handler name. Handlers may be shared: Enable, Disable and Delete go
    // to the same one.
    const char* routes[][2] = {{"Enum", "iom_enum"},
                               {"CountByCategory", "iom_count"},
                               {"Enable", "iom_command"},
                               {"Disable", "iom_command"},
                               {"Delete", "iom_command"},
                               {"Save", "iom_save"},
                               {"TestConn", "iom_test_conn"},
                               {"EnumVendorModel", "iom_vendors"},
                               {"GetCap", "iom_cap"},
                               {"EnumPort", "iom_ports"},
                               {"PollingDI", "iom_polling_di"},
                               {"PortSetting", "iom_port_setting"},
                               {"PollingDO", "iom_polling_do"},
                               {"GetCamPairing", "iom_pairing"},
                               {"GetArchiveSetting", "iom_archive_get"},
                               {"EnumLog", "iom_log_list"},
                               {"LogCountByCategory", "iom_log_count"}};
    // Stops at the first refused fixture, so init() fails there and not later in a wait that runs
    // out.
    for (const auto& route : routes)
        if (!StoreTest::Server().AddFixture(QJsonObject{{"api", kE2eApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    return true;
}

// Dock: an AXIS module with a door contact (input 0) and a siren (output 1).
QJsonObject DockModule()
{
    // The tests depend on these values: id 5 identifies the module in requests and in the stored
    // state, and panels are taken by position, the door at 0 and the siren at 1. Both ports start
    // with current_state equal to normal_state, which is why the tests can first check that
    // neither shows as active.
    return QJsonObject{
        {"id", 5},
        {"name", "Dock"},
        {"hostname", "127.0.0.9"},
        {"port", 80},
        {"vendor", "AXIS"},
        {"model", "P8221"},
        {"username", "root"},
        {"password", "module-secret"},
        {"io_list",
         QJsonArray{
             QJsonObject{{"idx", 0}, {"name", "Door"}, {"io_type", 3}, {"current_state", 0}, {"normal_state", 0}},
             QJsonObject{{"idx", 1}, {"name", "Siren"}, {"io_type", 1}, {"current_state", 0}, {"normal_state", 0}}}}};
}

// Gives the params of the last recorded call. With no call it gives an empty object, whose members
// read as 0, false or empty text, so a comparison fails normally and last() is not called on an
// empty array.
QJsonObject LastParams(const char* method)
{
    const QJsonArray requests = StoreTest::Server().Requests(kE2eApi, QLatin1String(method));
    return requests.isEmpty() ? QJsonObject() : requests.last().toObject()["params"].toObject();
}

// Finds a window that a slot has just opened but does not return. Hidden windows of the same type
// are passed over, and null means none is showing.
template <typename T>
T* OpenTopLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(w))
            if (found->isVisible())
                return found;
    return nullptr;
}

// Matches the name role, not the displayed text; the first of two equal names wins. Without a
// match the index is invalid, and its data() yields an empty QVariant, so a polling condition can
// read a role from the result before the row exists.
QModelIndex RowNamed(const QStandardItemModel* model, const QString& name)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row)->data(IOM_ROLE_NAME).toString() == name)
            return model->index(row, 0);
    return {};
}
} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one, so the
// tests share no app and can run alone or in another order.
class TestIOModuleEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wizardAddsAModuleTheServerKeeps();
    void editWithAModelChangeStoresTheNewPorts();
    void triggerReachesTheOutputAndItsHistory();
    void inputEventReachesThePanelAndTheHistory();

private:
    // Returns null on failure because QVERIFY contains a plain return and cannot be used in a
    // function with a result; the callers verify the pointer.
    IOModuleEditor* EditDock();
    // Built anew in init() and destroyed in cleanup(), after the windows opened from it.
    std::unique_ptr<IOModuleApp> App;
};

void TestIOModuleEndToEnd::initTestCase()
{
    QVERIFY(StoreTest::Start());
    CMSInfo::Instance()->Clear();
}

void TestIOModuleEndToEnd::cleanupTestCase()
{
    // Takes back the userPriv entry that init() puts into the global store, which outlives this
    // object.
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestIOModuleEndToEnd::init()
{
    // Set before the app is built, so its widgets find the privilege from the start.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    // The reset has to come before the routes and the module are put in. It also lets the tests
    // take an empty request list to mean that the client has not yet made that call.
    QVERIFY(StoreTest::Server().Reset());
    QVERIFY(RouteToTheStore());
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("iomodule-store"), QJsonObject{{"modules", QJsonArray{DockModule()}}})
                 .isNull());
    // Built last, when the server can already answer the app's first requests.
    App.reset(new IOModuleApp(Json::Value()));
    App->show();
    // The single row is the stored module; once it shows, EditDock() can find it by name.
    QVERIFY(StoreTest::WaitFor([&] { return App->GetList()->GetModel()->rowCount() == 1; }, 20000));
}

void TestIOModuleEndToEnd::cleanup()
{
    // A window deleted first may take others of the list with it.
    QList<QPointer<QWidget>> windows;
    // Only these three window types are collected. They are held as QPointers, which turn null
    // when the window is destroyed along with another one.
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<IOModuleEditor*>(w) || qobject_cast<IOModuleAddWizard*>(w))
            windows << w;
    // Deleting a null pointer does nothing, so a window that is already gone is skipped.
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    App.reset();
    // Objects given to deleteLater() normally wait for the event loop; delivering the events here
    // keeps them from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Selects the stored module's row, opens its editor through the list's slots and returns it once
// it can be used.
IOModuleEditor* TestIOModuleEndToEnd::EditDock()
{
    IOModuleListWidget* list = App->GetList();
    list->GetListView()->setCurrentIndex(RowNamed(list->GetModel(), QStringLiteral("Dock")));
    list->SlotUpdateButtonStatus();
    list->SlotEdit();
    IOModuleEditor* editor = OpenTopLevel<IOModuleEditor>();
    // The null check comes first, so the condition never touches a missing editor. Both states
    // must end: the load, and the mask over the window.
    if (!editor || !StoreTest::WaitFor([&] { return !editor->IsWaitingForLoad() && !editor->IsMasked(); }, 10000))
        return nullptr;
    return editor;
}

void TestIOModuleEndToEnd::wizardAddsAModuleTheServerKeeps()
{
    IOModuleListWidget* list = App->GetList();
    // The vendors arrive by request, and the combo box can only pick by text from entries it has.
    QVERIFY(StoreTest::WaitFor([&] { return !list->GetCapSource()->GetVendors().isEmpty(); }));
    list->SlotAdd();
    QPointer<IOModuleAddWizard> wizard = OpenTopLevel<IOModuleAddWizard>();
    QVERIFY(wizard);
    IOModuleDeviceInfo* info = wizard->GetDevicePage()->GetDeviceInfo();
    // The vendor goes first, as the model chosen next is one of that vendor's.
    info->GetVendorCombo()->SetCurrentByText(QStringLiteral("Advantech"), -1);
    info->GetModelCombo()->SetCurrentByText(QStringLiteral("ADAM-6060"), -1);
    info->GetNameEdit()->setText(QStringLiteral("Gate IO"));
    info->GetIpEdit()->setText(QStringLiteral("127.0.0.10"));
    // The chosen model's capabilities decide the pages after the pairing: an operator's Next
    // comes after their reply, so the test waits for it too.
    QVERIFY(StoreTest::WaitFor([&] {
        // Polled before the reply is there, so the type is checked before the value is read. The
        // id is vendor and model joined by a space.
        const Json::Value cap = list->GetCapSource()->GetCap();
        return cap.isObject() && cap["id"].isString() && cap["id"].asString() == "Advantech ADAM-6060";
    }));
    wizard->SlotNext();
    // Showing the port page is not enough: the mask must be gone and the pairing data loaded,
    // because the test goes on to the pairing page next.
    QVERIFY(StoreTest::WaitFor(
        [&] {
            return wizard->CurrentPage() == wizard->GetPortPage() && !wizard->IsMasked() &&
                   wizard->GetPairPage()->GetPairSetting()->IsLoaded();
        },
        10000));
    // The module's own ports, renamed on the way.
    const QList<IOModulePortPanel*> panels = wizard->GetPortPage()->GetPortSetting()->GetPanels();
    // Guards the access to panels[0] below.
    QVERIFY(panels.size() >= 2);
    panels[0]->GetNameEdit()->setText(QStringLiteral("Gate contact"));
    // Without time synchronisation (ADAM-6060) the pairing page is the last.
    wizard->SlotNext();
    // A next id of -1 means that no page follows, so the wizard may be finished here.
    QCOMPARE(wizard->GetPairPage()->NextId(), -1);
    wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return RowNamed(list->GetModel(), QStringLiteral("Gate IO")).isValid(); }, 10000));
    const QJsonObject sent = LastParams("Save");
    const QModelIndex row = RowNamed(list->GetModel(), QStringLiteral("Gate IO"));
    // The list's row is the server's record of what the wizard sent.
    QCOMPARE(row.data(IOM_ROLE_HOST).toString(), sent["ip"].toString());
    // Compared with the recorded request instead of a literal, so the form's default port is not
    // repeated here.
    QCOMPARE(row.data(IOM_ROLE_PORT).toInt(), sent["port"].toInt());
    QCOMPARE(row.data(IOM_ROLE_VENDOR).toString(), QStringLiteral("Advantech"));
    QCOMPARE(row.data(IOM_ROLE_MODEL).toString(), QStringLiteral("ADAM-6060"));
    QCOMPARE(row.data(IOM_ROLE_PORT_COUNT).toInt(), sent["DIOdata"].toArray().size());
    const QVariantList ports = row.data(IOM_ROLE_PORT_LIST).toList();
    // first() must not be called on an empty list.
    QVERIFY(!ports.isEmpty());
    // The new name has gone from the panel through the request and the server's record back to the
    // list.
    QCOMPARE(ports.first().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Gate contact"));
    // Dock and the new module: the save added a row and replaced none.
    QCOMPARE(list->GetModel()->rowCount(), 2);
}

void TestIOModuleEndToEnd::editWithAModelChangeStoresTheNewPorts()
{
    IOModuleEditor* editor = EditDock();
    QVERIFY(editor);
    QPointer<IOModuleEditor> guard(editor);
    QCOMPARE(editor->GetPorts()->GetPanels().size(), 2);
    // Opening the editor may already have asked for ports, so only a rise above this count belongs
    // to the model change.
    const int enumsBefore = StoreTest::Server().Requests(kE2eApi, QLatin1String("EnumPort")).size();
    editor->GetDeviceInfo()->GetModelCombo()->SetCurrentByText(QStringLiteral("A9188"), -1);
    // Called right after the model change without waiting for the new ports, so the editor itself
    // has to hold the save back until they arrive.
    editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return !StoreTest::Server().Requests(kE2eApi, QLatin1String("Save")).isEmpty(); },
                               10000));
    // The new model's ports were asked for before the save, and went with it.
    QVERIFY(StoreTest::Server().Requests(kE2eApi, QLatin1String("EnumPort")).size() > enumsBefore);
    const QJsonObject sent = LastParams("Save");
    QCOMPARE(sent["id"].toInt(), 5);
    QCOMPARE(sent["model"].toString(), QStringLiteral("A9188"));
    // The server hands out its placeholder for the stored password; the editor sends that
    // back, and the server keeps the password it holds.
    QCOMPARE(sent["passWord"].toString(), QStringLiteral("########"));
    // Reads the server's own state through the control channel, since the module API shows only
    // the placeholder. An unknown id gives an empty string, which fails the comparison.
    const auto stored = [] {
        for (const QJsonValue& module :
             StoreTest::Server().Control(QStringLiteral("iomodule-state"), QJsonObject())["modules"].toArray())
            if (module["id"].toInt() == 5)
                return module["password"].toString();
        return QString();
    };
    QCOMPARE(stored(), QStringLiteral("module-secret"));
    IOModuleListWidget* list = App->GetList();
    // The name is unchanged by the edit, so the row can still be found by it; during a reload the
    // lookup may fail and the wait simply goes on.
    QVERIFY(StoreTest::WaitFor(
        [&] {
            return RowNamed(list->GetModel(), QStringLiteral("Dock")).data(IOM_ROLE_MODEL).toString() ==
                   QLatin1String("A9188");
        },
        10000));
    QCOMPARE(RowNamed(list->GetModel(), QStringLiteral("Dock")).data(IOM_ROLE_PORT_COUNT).toInt(),
             sent["DIOdata"].toArray().size());
}

void TestIOModuleEndToEnd::triggerReachesTheOutputAndItsHistory()
{
    IOModuleEditor* editor = EditDock();
    QVERIFY(editor);
    // value() gives null when there are fewer panels, which the next check catches before the
    // pointer is used.
    IOModulePortPanel* siren = editor->GetPorts()->GetPanels().value(1);
    QVERIFY(siren && siren->IsDigitalOutput());
    QVERIFY(!siren->ShowsActive());
    siren->GetTriggerButton()->click();
    QVERIFY(StoreTest::WaitFor(
        [] { return !StoreTest::Server().Requests(kE2eApi, QLatin1String("PortSetting")).isEmpty(); }));
    // The request may carry several ports, so the entry with idx 1, the siren, is searched for; if
    // it is missing, triggered stays false.
    const QJsonArray entries = LastParams("PortSetting")["DIOdata"].toArray();
    bool triggered = false;
    for (const QJsonValue& entry : entries)
        if (entry.toObject()["idx"].toInt() == 1)
            triggered = entry.toObject()["trigger_state"].toBool();
    QVERIFY(triggered);
    // The output's state read back from the module shows on its panel: a grounded circuit.
    QVERIFY(StoreTest::WaitFor(
        [&] { return !StoreTest::Server().Requests(kE2eApi, QLatin1String("PollingDO")).isEmpty(); }));
    QCOMPARE(LastParams("PollingDO")["trigger"].toBool(), true);
    // The button being enabled again marks the end of the trigger, so the status is read only
    // after that.
    QVERIFY(StoreTest::WaitFor([&] { return siren->GetTriggerButton()->isEnabled(); }, 10000));
    // The expected text comes from the same text key, so the check holds in any display language.
    QCOMPARE(siren->GetStatusText(), TranslateTextKey("digital_output_grounded_circuit"));
    // The history lists the output's activation.
    App->GetTabs()->setCurrentIndex(IOModuleApp::TAB_HISTORY);
    IOModuleHistoryWidget* history = App->GetHistory();
    history->SlotRefresh();
    // The rows arrive with a reply, and item(0) would be null before that.
    QVERIFY(StoreTest::WaitFor([&] { return history->GetModel()->rowCount() > 0; }, 10000));
    QCOMPARE(history->GetModel()->item(0)->data(IOMH_ROLE_PORT_NAME).toString(), QStringLiteral("Siren"));
    QCOMPARE(history->GetModel()->item(0)->data(IOMH_ROLE_MODULE_NAME).toString(), QStringLiteral("Dock"));
}

void TestIOModuleEndToEnd::inputEventReachesThePanelAndTheHistory()
{
    IOModuleEditor* editor = EditDock();
    QVERIFY(editor);
    IOModulePortPanel* door = editor->GetPorts()->GetPanels().value(0);
    QVERIFY(door && door->IsDigitalInput());
    // Checked first, so that the later wait proves a change and not a state that was there from
    // the start.
    QVERIFY(!door->ShowsActive());
    // The door opens at the module: the held input poll wakes and the panel follows.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("iomodule-input"), QJsonObject{{"id", 5}, {"idx", 0}, {"state", 1}})
                 .isNull());
    // Nothing is clicked or refreshed in the client before this; the panel has to change by
    // itself.
    QVERIFY(StoreTest::WaitFor([&] { return door->ShowsActive(); }, 15000));
    App->GetTabs()->setCurrentIndex(IOModuleApp::TAB_HISTORY);
    IOModuleHistoryWidget* history = App->GetHistory();
    history->SlotRefresh();
    QVERIFY(StoreTest::WaitFor([&] { return history->GetModel()->rowCount() > 0; }, 10000));
    QCOMPARE(history->GetModel()->item(0)->data(IOMH_ROLE_PORT_NAME).toString(), QStringLiteral("Door"));
    // QCOMPARE needs both sides to have the same type, hence the cast of the enum value.
    QCOMPARE(history->GetModel()->item(0)->data(IOMH_ROLE_PORT_TYPE).toInt(), int(IOM_PORT_DI));
}

// Lets a runner create the test without knowing its class; the caller owns the object.
QObject* NewTestIOModuleEndToEnd()
{
    return new TestIOModuleEndToEnd;
}

#include "TestIOModuleEndToEnd.moc"
