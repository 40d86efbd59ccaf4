// The add wizard and the edit window of a POS device: the wizard's pages per connector, the
// recording server's add-on check and its enabling, the saved record; the edit window's tabs,
// the order in which it checks them, its compound save for what changed and a failed entry of
// it; and a device added with captured text and a rule, then edited, as the server saw it.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/Transaction/EventConfig/TransEventConfigTable.h"
#include "main/app/Transaction/EventConfig/TransWizardEventPage.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/DeviceWindows/TransEditWindow.h"
#include "main/app/Transaction/Wizard/TextFilterTable.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizard.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizardPages.h"
#include "main/app/Transaction/Device/TransInputStreamClient.h"
#include "main/app/Transaction/Wizard/TransWizardAdvancedPage.h"
#include "main/app/Transaction/Wizard/TransWizardDefinitionPage.h"
#include "main/app/Transaction/Wizard/TransWizardGeneralPage.h"
#include "main/app/Transaction/Wizard/TransWizardInfoPage.h"
#include "main/app/Transaction/TransListDelegate.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QtTest>

namespace {
const QString kDeviceApi = QStringLiteral("ULVO.Tarnwatch.Transactions.Device");
// The edit window sends its changes bundled to this API, while the add wizard calls Save of the
// device API directly. Checks that nothing was sent therefore look at different APIs.
const QString kEntryApi = QStringLiteral("ULVO.Entry.Request");
// A rule complete enough to pass the definition page, with all three patterns filled. In the raw
// literal \r\n is still a JSON escape; the parser turns it into the CR LF that the text rule then
// removes.
const char* const kRule =
    R"({"begin": {"pattern": "BEGIN", "match_type": 1}, "complete": {"pattern": "END", "match_type": 1},
    "cancel": {"pattern": "VOID", "match_type": 1}, "text_rule": [{"find": "\r\n", "type": 0, "replacement": ""}]})";

// A recording server that is enabled and has no failover partner. The address is derived from the
// id, so id 2 becomes 127.0.0.22.
QJsonObject RecServer(int id, const QString& name)
{
    return QJsonObject{{"id", id},        {"name", name},        {"ip", QString("127.0.0.%1").arg(20 + id)},
                       {"port", 5000},    {"status", 0},         {"enable", true},
                       {"slave_mode", 0}, {"failoverStatus", 0}, {"failover_pair_id", -1}};
}

// Sets the central management role for one test: 0 for none, 1 for the host, whose wizard starts
// with choosing a server, and 2 for a recording server, which may be paired to a host. The role is
// global, so init and cleanup both set it back to 0.
void SetCms(int mode, bool paired = false)
{
    Json::Value info(Json::objectValue);
    info["central_enable"] = mode != 0;
    info["central_mode"] = mode;
    if (paired)
        info["central_paired_host_name"] = "central";
    // The libraries read the role the CMS module installs for the run.
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(info);
}

// Routes the calls to handlers that keep state: what Save stores can be read back through the
// pos-devices control. A test that needs a fixed reply adds its own fixture afterwards, which then
// answers instead of the route set here.
void InstallRoutes()
{
    UlvoTestServer& server = StoreTest::Server();
    for (const char* method : {"Save", "GetEventConf", "SetEventConf", "GetEncodingList"})
        server.AddFixture(QJsonObject{{"api", kDeviceApi}, {"method", method}, {"handler", "pos_devices"}});
    for (const char* method : {"GetInfo", "Enable"})
        server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.AddOns"}, {"method", method}, {"handler", "pos_addons"}});
    for (const char* method : {"ConnectAnonymousDevice", "GetAnonymousDeviceData", "PauseAnonymousDevice",
                               "ResumeAnonymousDevice", "ClearAnonymousDeviceData", "DisconnectAnonymousDevice"})
        server.AddFixture(QJsonObject{{"api", kDeviceApi}, {"method", method}, {"handler", "pos_capture"}});
    server.AddFixture(QJsonObject{{"api", kEntryApi}, {"method", "request"}, {"handler", "entry_request"}});
}

// Searches all widgets and not just the windows, as a box may be a child of another widget. Closed
// boxes waiting for their deletion are left out. Qt gives no order for the widgets, so first() is
// meant for the case of a single open box.
QList<UlvoMsgWidget*> OpenBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                boxes << box;
    return boxes;
}

// The list is a copy, so closing a box while walking through it is harmless. The deletions that
// closing asks for are then carried out at once instead of at some later turn of the event loop.
void CloseBoxes()
{
    for (UlvoMsgWidget* box : OpenBoxes())
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString StatusText(UlvoBottomBar* bar)
{
    return bar->GetStatusWidget()->GetText();
}

// A parameter sent as the JSON text of an object.
QJsonObject ObjectParam(const QJsonObject& params, const char* key)
{
    // Takes the parameter as an object or as text holding one, so callers need not know which form
    // was sent. A missing key ends up as an empty object.
    const QJsonValue value = params.value(QLatin1String(key));
    if (value.isObject())
        return value.toObject();
    return QJsonDocument::fromJson(value.toString().toUtf8()).object();
}

// The parameters of the latest call of a method. Without a call the result is empty, so a
// comparison fails on a default value instead of last() being called on an empty array.
QJsonObject LastParams(const QString& api, const QString& method)
{
    const QJsonArray calls = StoreTest::Server().Requests(api, method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject().value("params").toObject();
}

// Fills the first page so that it can be left. The connector is chosen by its value and not by its
// position in the list, and the address and port are filled for each connector alike.
void FillInfo(TransWizardInfoPage* info, const QString& name, int connector)
{
    info->GetNameEdit()->setText(name);
    info->GetConnectorCombo()->setCurrentIndex(info->GetConnectorCombo()->findData(connector));
    info->GetHostEdit()->setText(QStringLiteral("10.0.0.9"));
    info->GetPortEdit()->setText(QStringLiteral("9100"));
}

// Does what a click on a server's row does. If the id is not in the table nothing is selected, so
// the caller checks the selection afterwards.
void SelectServer(ServerTable* table, int id)
{
    QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            // The validity check is needed because a cell without the role would read as 0, which
            // is the id of the logged-in server.
            if (index.data(ServerTable::ServerIdRole).isValid() &&
                index.data(ServerTable::ServerIdRole).toInt() == id) {
                table->SlotRowSelected(index);
                return;
            }
        }
}

// The device most edit tests start from, in the form the device list has it: number 4 on the
// logged-in server, a TCP connector so that the definition tab exists, a rule that passes, and
// camera 1, which init provides as Lobby. Tests change single fields of it before loading.
const char* const kTill = R"({"hb_id": 0, "id": 4, "name": "Till 1", "connector": 0, "host": "10.0.0.7", "port": 9100,
    "trans_source": 0, "enable": true, "status": 0, "baudrate": 9600, "databits": 8, "stopbits": 1, "paritycheck": 0,
    "flowcontrol": 0, "encoding": "UTF-8", "pairedcam_enable": true, "pairedcam_id": 1, "pairedcam_stream": 0,
    "osd_position": 0, "osd_textalign": 0, "osd_fontsize": 14, "osd_fontstyle": 1, "osd_fontcolor": "#00FF00",
    "osd_bg_color": "#000000", "osd_bg_trans": 100, "omit_segments": "0", "osd_keep_seconds": 10,
    "osd_clear_trigger": 0, "osd_clear_trigger_text": "",
    "pos_parsing_rule": {"begin": {"pattern": "BEGIN", "match_type": 1}, "complete": {"pattern": "END", "match_type": 1},
                         "cancel": {"pattern": "VOID", "match_type": 1}, "text_rule": []}})";

// Adds the record as a new row and returns its index. The model owns the item, and the index is a
// plain one, meant for use right away.
QModelIndex DeviceRow(QStandardItemModel& model, const Json::Value& record)
{
    auto* item = new QStandardItem;
    FillPosDeviceItem(item, record);
    model.appendRow(item);
    return model.index(model.rowCount() - 1, 0);
}

// True once the window closed and was deleted.
bool Gone(const QPointer<TransAddWizard>& wizard)
{
    // Closing posts the deletion as an event; sending such events here lets the guarded pointer
    // turn null while the test is still running. Calling this in a wait loop is therefore enough.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return wizard.isNull();
}

// An edit window loaded with a device, its event configuration answered.
TransEditWindow* OpenEditor(QStandardItemModel& model, const Json::Value& record)
{
    // The window deletes itself once it is closed, so callers close it instead of deleting it.
    auto* window = new TransEditWindow(nullptr);
    window->LoadDevice(DeviceRow(model, record));
    window->show();
    // The mask goes when the event configuration has been answered. Saving before that is refused,
    // so the tests that save right after opening depend on this wait.
    StoreTest::WaitFor([&] { return window->GetMaskCount() == 0; });
    return window;
}
} // namespace

// The stores, the login and the central role are global. init builds the same start for each
// function and data row, and cleanup clears what a test left behind.
class TestTransDeviceWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wizardPagesPerConnector_data();
    void wizardPagesPerConnector();
    void wizardSavesWithActFromHost();
    void displayPageTitleStaysWhole();
    void addOnQuestionAndEnable_data();
    void addOnQuestionAndEnable();
    void wizardRefusesPairingWithoutCamera();
    void wizardRefusesATakenName_data();
    void wizardRefusesATakenName();
    void editTabsFollowConnector();
    void editLeavingDefinitionTabStopsCapture();
    void editCloseAsksWhenDirty();
    void editValidationOrder_data();
    void editValidationOrder();
    void editCompoundContents_data();
    void editCompoundContents();
    void editFailedEntryStaysDirty();
    void editSaveWaitsForTheEvents_data();
    void editSaveWaitsForTheEvents();
    void editRefusesPairingWithoutCamera();
    void pairedCameraReadsBack_data();
    void pairedCameraReadsBack();
    void addThenEditEndToEnd();
    void windowsFitALowDesktop_data();
    void windowsFitALowDesktop();
    void editPagesPaintLikeTheWizard_data();
    void editPagesPaintLikeTheWizard();
};

void TestTransDeviceWindows::initTestCase()
{
    QVERIFY(StoreTest::Start());
    // The recording server must be known before the list is loaded, so the server gets its data
    // first and the load follows. init resets the server with the same data but does not load the
    // list again; the two have to agree.
    QVERIFY(StoreTest::ResetServer(
        10, QJsonObject{{"slavehb", QJsonObject{{"total", 1}, {"slavehb", QJsonArray{RecServer(2, "North")}}}}}));
    UlvoServerList* servers = GlobalStore::GetServerList();
    // Listening starts before the load, so the signal can't slip by.
    QSignalSpy loaded(servers, &UlvoServerList::SigServerLoadDone);
    servers->SlotLoadSlaveHB();
    QVERIFY(StoreTest::WaitFor([&] { return loaded.count() > 0; }));
}

// Runs before each data row. The routes are installed after the reset, then the cameras and the
// role are set.
void TestTransDeviceWindows::init()
{
    QVERIFY(StoreTest::ResetServer(
        10, QJsonObject{{"slavehb", QJsonObject{{"total", 1}, {"slavehb", QJsonArray{RecServer(2, "North")}}}}}));
    InstallRoutes();
    // One camera per server. Both are number 1 on their own server, but the logged-in server
    // counts them as 1 and 5, which is what the pairing tests use to tell the two ways of
    // numbering apart.
    GlobalStore::GetSrcList()->UpdateCamList(StoreTest::J(R"({"cameras": [
        {"id": 1, "ownerHbId": 0, "camIdOnRecServer": 1, "name": "Lobby", "isStatusUnrecognized": false},
        {"id": 5, "ownerHbId": 2, "camIdOnRecServer": 1, "name": "Gate", "isStatusUnrecognized": false}]})"),
                                             true);
    SetCms(0);
}

// A failed check leaves its test function at once, so windows may still be open here. Message
// boxes go first, then the windows, and the deletions are carried out before the next row starts.
void TestTransDeviceWindows::cleanup()
{
    CloseBoxes();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TransAddWizard*>(w) || qobject_cast<TransEditWindow*>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetCms(0);
}

// The visited list holds the page numbers in order. A web API device brings no text to split, so
// page 2 is left out for it.
void TestTransDeviceWindows::wizardPagesPerConnector_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<QList<int>>("visited");
    QTest::addColumn<bool>("definition");
    QTest::newRow("TCP") << 0 << QList<int>{1, 2, 3} << true;
    QTest::newRow("serial port") << 1 << QList<int>{1, 2, 3} << true;
    QTest::newRow("web API: no data definition") << 2 << QList<int>{1, 3} << false;
}

// Walks the wizard forward, back and forward again for one connector, and checks which pages it
// went through, when the capture runs and what ends up in the device record.
void TestTransDeviceWindows::wizardPagesPerConnector()
{
    QFETCH(int, connector);
    QFETCH(bool, definition);
    // A serial device needs a recorder model with a serial port.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{
        {QStringLiteral("HBModelName"), connector == 1 ? TransWizardInfoPage::SerialPortModels().first() : QString()}});
    QPointer<TransAddWizard> wizard = new TransAddWizard(nullptr);
    // The smallest height of 618 is more than the desktop in windowsFitALowDesktop has, which is
    // why that test matters.
    QCOMPARE(wizard->minimumSize(), QSize(850, 618));
    wizard->show();
    // Not a central management host: the information page comes first.
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetInfoPage()));
    FillInfo(wizard->GetInfoPage()->GetContent(), QStringLiteral("Till 9"), connector);
    // With a definition this leads to page 2, without one straight to the display page.
    wizard->SlotNext();
    if (definition) {
        QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetDefinePage()));
        // Entering the definition starts the capture with the device as defined so far.
        QVERIFY(StoreTest::WaitFor([&] { return wizard->GetInputClient()->IsConnected(); }));
        // The device travels as JSON text inside the call, so it is unpacked before its fields are
        // compared.
        const QJsonObject sent =
            ObjectParam(LastParams(kDeviceApi, QStringLiteral("ConnectAnonymousDevice")), "objectJson");
        QCOMPARE(sent.value("name").toString(), QStringLiteral("Till 9"));
        QCOMPARE(sent.value("encoding").toString(), QStringLiteral("UTF-8"));
        // A new device starts without a rule, which does not pass.
        wizard->SlotNext();
        QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetDefinePage()));
        // With a rule in place the page can be left.
        wizard->GetDefinePage()->GetContent()->GetRuleTable()->SetRule(QString::fromUtf8(kRule));
        wizard->SlotNext();
        // Back from the display page: the definition is reset and the capture restarts.
        wizard->SlotPrevious();
        QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetDefinePage()));
        // A second step back leaves the definition for the information page, and that has to end
        // the capture.
        wizard->SlotPrevious();
        QVERIFY(StoreTest::WaitFor([&] { return !wizard->GetInputClient()->IsConnected(); }));
        wizard->SlotNext();
        // The rule entered before is gone after going back, so it has to be set again to get past
        // the page.
        wizard->GetDefinePage()->GetContent()->GetRuleTable()->SetRule(QString::fromUtf8(kRule));
        wizard->SlotNext();
    }
    // Though the definition page was entered three times, the history lists it once: going back
    // takes pages off it again.
    QTEST(wizard->History(), "visited");
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetGeneralPage()));
    const Json::Value device = wizard->CollectDevice();
    QCOMPARE(device.isMember("encoding"), definition);
    QCOMPARE(device.isMember("pos_parsing_rule"), definition);
    // Without central management there is no server to choose, so the device goes to the logged-in
    // server, 0.
    QCOMPARE(GetJsonInt(device, "hb_id", -1), 0);
    QCOMPARE(GetJsonInt(device, "status", -1), 5);
    QVERIFY(!device.isMember("omit_segments")); // the wizard has no transaction settings page
    // The add-on check belongs to the server page, which was not shown here.
    QVERIFY(StoreTest::Server().Requests(QStringLiteral("ULVO.Tarnwatch.AddOns")).isEmpty());
    wizard->close();
    // The model name is global and would otherwise offer the serial port to later tests.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap());
}

// At the wizard's size the display page's title keeps the height its text needs: the settings
// under it scroll instead.
void TestTransDeviceWindows::displayPageTitleStaysWhole()
{
    QPointer<TransAddWizard> wizard = new TransAddWizard(nullptr);
    wizard->show();
    // The web API connector is chosen because the display page is then just one step away.
    FillInfo(wizard->GetInfoPage()->GetContent(), QStringLiteral("Kiosk 2"), 2);
    wizard->SlotNext();
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetGeneralPage()));
    QVERIFY(QTest::qWaitForWindowExposed(wizard.data()));
    // The layout has to be done before heights can be read.
    QApplication::processEvents();
    auto* title = wizard->GetGeneralPage()->findChild<QLabel*>(QStringLiteral("PageTitle"));
    QVERIFY(title);
    QVERIFY(title->isVisible());
    QCOMPARE(title->text(), TranslateTextKey("tq_common_general"));
    QVERIFY2(title->height() >= title->sizeHint().height(),
             qPrintable(QStringLiteral("title %1 px high, its text needs %2")
                            .arg(title->height())
                            .arg(title->sizeHint().height())));
    // Nothing of the settings lies over the title.
    TransWizardGeneralPage* content = wizard->GetGeneralPage()->GetContent();
    // Both points are mapped to the wizard, so the lower edge of the title and the upper edge of
    // the settings are compared in the same coordinates.
    QVERIFY(content->mapTo(wizard.data(), QPoint(0, 0)).y() >=
            title->mapTo(wizard.data(), QPoint(0, title->height())).y());
    wizard->close();
}

// Covers both outcomes of finishing: a save that works closes and deletes the wizard, and a
// refused one leaves it open with its contents and tells the user. It also follows the actFromHost
// flag, which is true just for the paired recording server.
void TestTransDeviceWindows::wizardSavesWithActFromHost()
{
    SetCms(2, true); // a recording server paired to a central host
    QPointer<TransAddWizard> wizard = new TransAddWizard(nullptr);
    wizard->show();
    FillInfo(wizard->GetInfoPage()->GetContent(), QStringLiteral("Scanner"), 2);
    wizard->SlotNext();
    wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return Gone(wizard); })); // saved: closed and gone
    const QJsonObject params = LastParams(kDeviceApi, QStringLiteral("Save"));
    QCOMPARE(params.value("actFromHost").toBool(), true);
    const QJsonObject device = ObjectParam(params, "objectJson");
    QCOMPARE(device.value("name").toString(), QStringLiteral("Scanner"));
    QCOMPARE(device.value("connector").toInt(), 2);
    // The port goes out as text, though the server hands it back as a number; addThenEditEndToEnd
    // deals with that side.
    QCOMPARE(device.value("port").toString(), QStringLiteral("9100"));
    // No camera was picked by the test: pairing is on from the start and the first camera of the
    // server, Lobby, is preselected.
    QCOMPARE(device.value("pairedcam_id").toInt(), 1);
    QVERIFY(!device.contains("encoding"));
    // Calls meant for another server are wrapped, with the real call under "inner". No such object
    // means that the call was for the logged-in server itself.
    const QJsonArray saves = StoreTest::Server().Requests(kDeviceApi, QStringLiteral("Save"));
    QCOMPARE(saves.last().toObject().value("inner").isObject(), false); // to the logged-in server

    // A refused save keeps the wizard open on its last page.
    SetCms(0);
    // The next save is answered with an error, which takes precedence over the handler installed
    // by init.
    StoreTest::Server().Script(QJsonObject{{"api", kDeviceApi}, {"method", "Save"}, {"error_code", 117}});
    QPointer<TransAddWizard> second = new TransAddWizard(nullptr);
    second->show();
    FillInfo(second->GetInfoPage()->GetContent(), QStringLiteral("Scanner 2"), 2);
    second->SlotNext();
    second->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return !OpenBoxes().isEmpty(); }));
    QVERIFY(!second.isNull());
    QCOMPARE(second->CurrentPage(), static_cast<UlvoWizardPage*>(second->GetGeneralPage()));
    QVERIFY(OpenBoxes().first()->GetTextLabel()->text().contains(QLatin1String("The operation failed.")));
    // The default of true makes a missing flag fail here: it has to be sent, and sent as false.
    QCOMPARE(LastParams(kDeviceApi, QStringLiteral("Save")).value("actFromHost").toBool(true), false);
}

// The value is the error code the server answers Enable with; 0 lets it succeed.
void TestTransDeviceWindows::addOnQuestionAndEnable_data()
{
    QTest::addColumn<int>("enableFail");
    QTest::newRow("enabled: on to the information page") << 0;
    QTest::newRow("enabling fails: told, stays") << 117;
}

// Plays a central host adding a device to a recording server whose add-on is off. The question is
// first declined, then accepted, and what follows depends on whether the enabling works.
void TestTransDeviceWindows::addOnQuestionAndEnable()
{
    QFETCH(int, enableFail);
    SetCms(1);
    // The handler keeps the add-on state per server, with the id as a text key; here it is off for
    // server 2.
    StoreTest::Server().Control(QStringLiteral("pos-devices"),
                                QJsonObject{{"addon", QJsonObject{{"2", false}}}, {"enable_fail", enableFail}});
    QPointer<TransAddWizard> wizard = new TransAddWizard(nullptr);
    wizard->show();
    TransServerSelectPage* page = wizard->GetServerPage();
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(page));
    // Two rows are expected: the logged-in server and the recording server.
    QVERIFY(StoreTest::WaitFor([&] { return page->GetTable()->model()->rowCount() >= 2; }));
    SelectServer(page->GetTable(), 2);
    QCOMPARE(page->GetTable()->GetSelectedServerId(), 2);

    // No: the wizard stays; Next asks again.
    wizard->SlotNext();
    QVERIFY(StoreTest::WaitFor([&] { return !OpenBoxes().isEmpty(); }));
    QCOMPARE(OpenBoxes().first()->GetButtonSet(), int(MSG_BUTTONS_YES_NO));
    OpenBoxes().first()->GetButton(MSG_BTN_NO)->click();
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(page));
    QVERIFY(!page->IsAddOnChecked());
    // The answered box has to be gone, or the next wait would take it for the new question.
    CloseBoxes();
    wizard->SlotNext();
    QVERIFY(StoreTest::WaitFor([&] { return !OpenBoxes().isEmpty(); }));
    const QJsonArray infos =
        StoreTest::Server().Requests(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("GetInfo"));
    // One query per Next: the answer of the first one is not kept after a No, so the state is
    // looked up again.
    QCOMPARE(infos.size(), 2);
    // The query is sent on to the chosen server, which is named in the wrapper and not in the
    // parameters.
    QCOMPARE(infos.last().toObject().value("inner").toObject().value("hbId").toInt(), 2);
    QCOMPARE(infos.last().toObject().value("inner").toObject().value("params").toObject().value("service").toInt(), 7);

    OpenBoxes().first()->GetButton(MSG_BTN_YES)->click();
    // The click only starts the call, so its arrival at the server is awaited before it is looked
    // at.
    QVERIFY(StoreTest::WaitFor([&] {
        return !StoreTest::Server()
                    .Requests(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("Enable"))
                    .isEmpty();
    }));
    const QJsonObject enable = StoreTest::Server()
                                   .Requests(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("Enable"))
                                   .last()
                                   .toObject()
                                   .value("inner")
                                   .toObject();
    QCOMPARE(enable.value("hbId").toInt(), 2);
    QCOMPARE(enable.value("params").toObject().value("serviceName").toString(), QStringLiteral("Transactions"));
    QCOMPARE(enable.value("params").toObject().value("description").toString(),
             QStringLiteral("addons:addons_enabled"));
    if (enableFail == 0) {
        // After a successful enabling the wizard moves on by itself; no further Next is needed.
        QVERIFY(StoreTest::WaitFor([&] { return wizard->CurrentPage() == wizard->GetInfoPage(); }));
        // The chosen server is handed to the later pages as a field of the wizard.
        QCOMPARE(wizard->Field(QStringLiteral("hb_id")).toInt(), 2);
        // The display page follows the chosen server.
        QCOMPARE(wizard->GetGeneralPage()->GetContent()->GetCameraCombo()->currentText(), QStringLiteral("Gate"));
    } else {
        // The failure is shown, not only logged.
        QVERIFY(StoreTest::WaitFor([&] { return !OpenBoxes().isEmpty(); }));
        QVERIFY(!OpenBoxes().first()->GetTextLabel()->text().isEmpty());
        // A box with a single OK button tells the failure box from the question, which has Yes and
        // No.
        QCOMPARE(OpenBoxes().first()->GetButtonSet(), int(MSG_BUTTONS_OK));
        QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(page));
    }
}

void TestTransDeviceWindows::wizardRefusesPairingWithoutCamera()
{
    // Pairing is on from the start, so without a camera the display page can't pass.
    GlobalStore::GetSrcList()->UpdateCamList(StoreTest::J(R"({"cameras": []})"), true);
    QPointer<TransAddWizard> wizard = new TransAddWizard(nullptr);
    wizard->show();
    FillInfo(wizard->GetInfoPage()->GetContent(), QStringLiteral("Scanner"), 2);
    wizard->SlotNext();
    wizard->SlotFinish();
    // Leaves time for a call sent by mistake to arrive, so that the empty list of requests means
    // something.
    StoreTest::Settle(200);
    QVERIFY(StoreTest::Server().Requests(kDeviceApi, QStringLiteral("Save")).isEmpty());
    QCOMPARE(StatusText(wizard->GetBottomBar()),
             QStringLiteral("Some of your settings are invalid. Please enter them again."));
    // Without pairing the device is saved.
    wizard->GetGeneralPage()->GetContent()->GetPairCheck()->setChecked(false);
    wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor(
        [&] { return !StoreTest::Server().Requests(kDeviceApi, QStringLiteral("Save")).isEmpty(); }));
    const QJsonObject device = ObjectParam(LastParams(kDeviceApi, QStringLiteral("Save")), "objectJson");
    // With true as the default a missing field would fail: switched-off pairing has to be written
    // out.
    QCOMPARE(device.value("pairedcam_enable").toBool(true), false);
    QCOMPARE(device.value("pairedcam_stream").toInt(), 1);
}

// Two rules at once: names are compared without regard to upper and lower case, and only within
// the server the device is added to.
void TestTransDeviceWindows::wizardRefusesATakenName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the name of a device of the server") << "Kiosk" << true;
    QTest::newRow("that name in other letters") << "kIOSK" << true;
    QTest::newRow("the name of another server's device") << "Front" << false;
    QTest::newRow("a name of its own") << "Kiosk 2" << false;
}

void TestTransDeviceWindows::wizardRefusesATakenName()
{
    // The logged-in server has "Kiosk", recording server 2 "Front", as the device store's push
    // tells them.
    const char* const devices = R"({"POSStatus": [
        {"%1": {"hb_id": 0, "id": 9, "id_on_rec_server": 9, "name": "Kiosk", "status": 0}},
        {"%1": {"hb_id": 2, "id": 10, "id_on_rec_server": 1, "name": "Front", "status": 0}}]})";
    // The devices are brought in through the signal the stores listen to, as if pushed by the
    // server. arg() replaces both marks in the text, so the same two records serve for adding here
    // and for removing at the end.
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(
        WEBSOCKET_MSG_POS_UPDATE, StoreTest::J(QString::fromLatin1(devices).arg(QStringLiteral("updateData"))));
    // Of the two devices just one belongs to the logged-in server, which confirms that they were
    // sorted by owner.
    QCOMPARE(GlobalStore::GetSrcList()->GetLocalServerSrc().posDevices.size(), 1);
    QPointer<TransAddWizard> wizard = new TransAddWizard(nullptr);
    wizard->show();
    TransWizardInfoPage* info = wizard->GetInfoPage()->GetContent();
    QFETCH(QString, name);
    FillInfo(info, name, 0);
    wizard->SlotNext();
    QFETCH(bool, refused);
    // A refusal shows in two ways: the wizard stays on its first page and the name field is
    // marked.
    QCOMPARE(wizard->CurrentPage() == static_cast<UlvoWizardPage*>(wizard->GetInfoPage()), refused);
    QCOMPARE(info->GetNameEdit()->IsLegal(), !refused);
    // Takes the devices out of the global store again; init does not clear them, and later tests
    // would meet their names.
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(
        WEBSOCKET_MSG_POS_UPDATE, StoreTest::J(QString::fromLatin1(devices).arg(QStringLiteral("delData"))));
}

// The definition tab exists only while the connector needs it, and it must come and go together
// with its entry in the list the tab widget keeps of its pages.
void TestTransDeviceWindows::editTabsFollowConnector()
{
    QStandardItemModel model;
    Json::Value record = StoreTest::J(kTill);
    // The window starts without the definition tab, so the test sees it being added as well as
    // removed.
    record["connector"] = 2;
    TransEditWindow* window = OpenEditor(model, record);
    // Higher than the 610 px of the desktop in windowsFitALowDesktop.
    QCOMPARE(window->size(), QSize(850, 630));
    UlvoTabWidget* tabs = window->GetTabs();
    QCOMPARE(tabs->count(), 4);
    QVERIFY(!window->HasDefinitionTab());
    // The members are what the tab widget treats as revertable content. A page left in there after
    // its tab has gone would still count.
    QCOMPARE(tabs->Members().size(), 4);
    UlvoComboBox* connector = window->GetInfoPage()->GetConnectorCombo();
    connector->setCurrentIndex(connector->findData(0));
    QCOMPARE(tabs->count(), 5);
    // It goes in second place and not at the end; the tab numbers in editValidationOrder_data
    // build on that.
    QCOMPARE(tabs->indexOf(window->GetDefinitionPage()), 1);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Data Definition"));
    QCOMPARE(tabs->Members().at(1), static_cast<UlvoRevertable*>(window->GetDefinitionPage()));
    connector->setCurrentIndex(connector->findData(2));
    QCOMPARE(tabs->count(), 4);
    // The page itself outlives its tab, so it can still be asked for and compared.
    QVERIFY(!tabs->Members().contains(window->GetDefinitionPage()));
    window->close();
}

void TestTransDeviceWindows::editLeavingDefinitionTabStopsCapture()
{
    QStandardItemModel model;
    TransEditWindow* window = OpenEditor(model, StoreTest::J(kTill));
    window->GetTabs()->setCurrentWidget(window->GetDefinitionPage());
    // Starts the capture from code; the switch on the page would do the same.
    window->GetDefinitionPage()->StartCollecting();
    QVERIFY(StoreTest::WaitFor([&] { return window->GetInputClient()->IsConnected(); }));
    QTabBar* bar = window->GetTabs()->tabBar();
    // A real click on the third tab, so the tab is left the way a user leaves it.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    // The client counts itself disconnected once the server's answer has come back, which is
    // after the server has logged the call.
    QVERIFY(StoreTest::WaitFor([&] { return !window->GetInputClient()->IsConnected(); }));
    QVERIFY(!StoreTest::Server().Requests(kDeviceApi, QStringLiteral("DisconnectAnonymousDevice")).isEmpty());
    window->close();
}

void TestTransDeviceWindows::editCloseAsksWhenDirty()
{
    QStandardItemModel model;
    // The guarded pointer lets the test see the moment the window is deleted.
    QPointer<TransEditWindow> window = OpenEditor(model, StoreTest::J(kTill));
    window->GetInfoPage()->GetNameEdit()->setText(QStringLiteral("Till 3"));
    window->GetButton(BOTTOM_BAR_CLOSE)->click();
    QVERIFY(StoreTest::WaitFor([&] { return !OpenBoxes().isEmpty(); }));
    // Asking must not close the window yet; it is still there while the box is open.
    QVERIFY(window->isVisible());
    // Yes gives up the changes and closes.
    OpenBoxes().first()->GetButton(MSG_BTN_YES)->click();
    QVERIFY(StoreTest::WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }));
    // Unchanged: closes at once.
    QPointer<TransEditWindow> clean = OpenEditor(model, StoreTest::J(kTill));
    clean->GetButton(BOTTOM_BAR_CLOSE)->click();
    // One round of deletions is enough here, as closing an unchanged window waits for no answer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(clean.isNull());
    QVERIFY(OpenBoxes().isEmpty());
}

// Each row takes away the fault that won in the row before, so the next in line has to come
// forward. Tab 3, the events, is missing because none of the faults lies there.
void TestTransDeviceWindows::editValidationOrder_data()
{
    QTest::addColumn<bool>("badName");
    QTest::addColumn<bool>("badRule");
    QTest::addColumn<bool>("badCamera");
    QTest::addColumn<bool>("badKeep");
    QTest::addColumn<int>("tab");
    QTest::newRow("name first, over everything") << true << true << true << true << 0;
    QTest::newRow("then the rule") << false << true << true << true << 1;
    QTest::newRow("then the camera") << false << false << true << true << 2;
    QTest::newRow("then the keep time") << false << false << false << true << 4;
}

void TestTransDeviceWindows::editValidationOrder()
{
    QFETCH(bool, badName);
    QFETCH(bool, badRule);
    QFETCH(bool, badCamera);
    QFETCH(bool, badKeep);
    QStandardItemModel model;
    Json::Value record = StoreTest::J(kTill);
    // No camera has number 99. The value goes into the record before loading, since the page
    // offers no such camera to choose.
    if (badCamera)
        record["pairedcam_id"] = 99;
    TransEditWindow* window = OpenEditor(model, record);
    // Starts on the event tab, which is not the answer in any row, so the jump is proven to come
    // from the check.
    window->GetTabs()->setCurrentWidget(window->GetEventPage());
    if (badName)
        window->GetInfoPage()->GetNameEdit()->setText(QString());
    // The patterns are there but empty, which counts as no rule.
    if (badRule)
        window->GetDefinitionPage()->GetRuleTable()->SetRule(QStringLiteral(
            R"({"begin": {"pattern": "", "match_type": 1}, "complete": {"pattern": "", "match_type": 1},
                "cancel": {"pattern": "", "match_type": 1}, "text_rule": []})"));
    // 0 is text the field accepts but the check refuses.
    if (badKeep)
        window->GetAdvancedPage()->GetKeepEdit()->setText(QStringLiteral("0"));
    // Counted beforehand, so the comparison after the save is about this save alone.
    const int before = StoreTest::Server().Requests(kEntryApi).size();
    window->SlotSave();
    QFETCH(int, tab);
    // The window turns to the tab with the first fault, so the user sees the field the message is
    // about.
    QCOMPARE(window->GetTabs()->currentIndex(), tab);
    QCOMPARE(StatusText(window->GetBottomBar()),
             QStringLiteral("Some of your settings are invalid. Please enter them again."));
    StoreTest::Settle(100);
    QCOMPARE(StoreTest::Server().Requests(kEntryApi).size(), before);
    window->close();
}

// The methods column is the exact order of the entries in the request. The device is saved before
// its events.
void TestTransDeviceWindows::editCompoundContents_data()
{
    QTest::addColumn<bool>("changeInfo");
    QTest::addColumn<bool>("changeEvents");
    QTest::addColumn<QStringList>("methods");
    QTest::newRow("nothing changed") << false << false << QStringList();
    QTest::newRow("events only") << false << true << QStringList{"SetEventConf"};
    QTest::newRow("information only") << true << false << QStringList{"Save"};
    QTest::newRow("both, save first") << true << true << QStringList{"Save", "SetEventConf"};
}

// Changes one part, the other, both or neither, and reads from the server what was sent. Parts
// that did not change must not appear in the request.
void TestTransDeviceWindows::editCompoundContents()
{
    QFETCH(bool, changeInfo);
    QFETCH(bool, changeEvents);
    QFETCH(QStringList, methods);
    // Gives device 4 one event to start with. Being added after the routes of init, this reply is
    // the one used.
    StoreTest::Server().AddFixture(QJsonObject{
        {"api", kDeviceApi},
        {"method", "GetEventConf"},
        {"reply", QJsonObject{{"success", true},
                              {"data", QJsonObject{{"data", QJsonArray{QJsonObject{{"define_id", 0},
                                                                                   {"pos_id", 4},
                                                                                   {"id", 21},
                                                                                   {"content", "NO SALE"},
                                                                                   {"is_regular", false}}}}}}}}});
    QStandardItemModel model;
    TransEditWindow* window = OpenEditor(model, StoreTest::J(kTill));
    QCOMPARE(window->GetEventPage()->GetTable()->GetModel()->rowCount(), 1);
    // Loading must not count as a change, or the row with no changes would send something.
    QVERIFY(!window->GetTabs()->IsDirty());
    if (changeInfo)
        window->GetInfoPage()->GetNameEdit()->setText(QStringLiteral("Till 2"));
    // Column 2 of the first row holds the event's content; it is changed through the role the
    // table stores its values in.
    if (changeEvents)
        window->GetEventPage()->GetTable()->GetModel()->item(0, 2)->setData(QStringLiteral("REFUND"),
                                                                            TransEventConfigTable::ROLE_VALUE);
    window->SlotSave();
    // With nothing to send the user is told so, and the test ends here as there is no request to
    // look at.
    if (methods.isEmpty()) {
        QCOMPARE(StatusText(window->GetBottomBar()), QStringLiteral("No settings were changed."));
        StoreTest::Settle(100);
        QVERIFY(StoreTest::Server().Requests(kEntryApi).isEmpty());
        window->close();
        return;
    }
    // The mask covers the window from the save until its answer.
    QVERIFY(StoreTest::WaitFor([&] { return window->GetMaskCount() == 0; }));
    QCOMPARE(StatusText(window->GetBottomBar()), QStringLiteral("Setting applied."));
    const QJsonObject params = LastParams(kEntryApi, QStringLiteral("request"));
    QCOMPARE(params.value("mode").toString(), QStringLiteral("sequential"));
    // Must be sent as false: a failed entry does not keep the ones after it from being carried
    // out, which editFailedEntryStaysDirty builds on.
    QCOMPARE(params.value("stop_when_error").toBool(true), false);
    QStringList sent;
    for (const QJsonValue& entry : params.value("compound").toArray())
        sent << entry.toObject().value("method").toString();
    QCOMPARE(sent, methods);
    const QJsonArray entries = params.value("compound").toArray();
    if (changeInfo) {
        // The device is the first entry whenever it is part of the request, its record again being
        // JSON text inside the entry.
        const QJsonObject save = entries.first().toObject();
        QCOMPARE(save.value("actFromHost").toBool(true), false);
        const QJsonObject device = QJsonDocument::fromJson(save.value("objectJson").toString().toUtf8()).object();
        QCOMPARE(device.value("name").toString(), QStringLiteral("Till 2"));
        QCOMPARE(device.value("status").toInt(), 5);
        QCOMPARE(device.value("id").toInt(), 4);
        // Only the name was changed, yet the record is complete: it is gathered from the other
        // pages as well, here the definition and the transaction settings.
        QVERIFY(device.contains("pos_parsing_rule"));
        QVERIFY(device.contains("osd_keep_seconds"));
    }
    // The events are the last entry, whether or not a device comes before them.
    if (changeEvents) {
        const QJsonArray events =
            QJsonDocument::fromJson(entries.last().toObject().value("arrayJson").toString().toUtf8()).array();
        QCOMPARE(events.first().toObject().value("content").toString(), QStringLiteral("REFUND"));
    }
    QVERIFY(!window->GetTabs()->IsDirty()); // committed
    // The title names the device as saved.
    QCOMPARE(window->GetHeader()->GetTitle(),
             TranslateTextKey("transactions_edit_trans_device") +
                 (changeInfo ? QStringLiteral(" - Till 2") : QStringLiteral(" - Till 1")));
    window->close();
}

// One entry fails inside a call that succeeds. Each part has to be handled by its own result: the
// device counts as saved, while the events stay dirty and can be sent again.
void TestTransDeviceWindows::editFailedEntryStaysDirty()
{
    // Makes the handler fail just this method within the bundle, with the device's Save still
    // working.
    StoreTest::Server().Control(QStringLiteral("entry-request"),
                                QJsonObject{{"fail", QJsonObject{{"SetEventConf", 117}}}});
    StoreTest::Server().AddFixture(QJsonObject{
        {"api", kDeviceApi},
        {"method", "GetEventConf"},
        {"reply", QJsonObject{{"success", true},
                              {"data", QJsonObject{{"data", QJsonArray{QJsonObject{{"define_id", 0},
                                                                                   {"pos_id", 4},
                                                                                   {"id", 21},
                                                                                   {"content", "NO SALE"},
                                                                                   {"is_regular", false}}}}}}}}});
    QStandardItemModel model;
    TransEditWindow* window = OpenEditor(model, StoreTest::J(kTill));
    window->GetInfoPage()->GetNameEdit()->setText(QStringLiteral("Till 2"));
    window->GetEventPage()->GetTable()->GetModel()->item(0, 2)->setData(QStringLiteral("REFUND"),
                                                                        TransEventConfigTable::ROLE_VALUE);
    window->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return window->GetMaskCount() == 0; }));
    // The call as a whole succeeded, one entry of it did not: not "Setting applied.".
    const QString status = StatusText(window->GetBottomBar());
    QVERIFY2(status != QStringLiteral("Setting applied."), qPrintable(status));
    // The message names the part that failed.
    QVERIFY2(status.startsWith(QStringLiteral("Event: ")), qPrintable(status));
    QVERIFY(window->GetEventPage()->IsDirty());
    QVERIFY(window->GetTabs()->IsDirty());
    // The device's own entry went through: it has its new name.
    QCOMPARE(window->GetHeader()->GetTitle(),
             TranslateTextKey("transactions_edit_trans_device") + QStringLiteral(" - Till 2"));
    // Saving again sends it again.
    StoreTest::Server().Control(QStringLiteral("entry-request"), QJsonObject{{"fail", QJsonObject{}}});
    window->SlotSave();
    QVERIFY(
        StoreTest::WaitFor([&] { return StatusText(window->GetBottomBar()) == QStringLiteral("Setting applied."); }));
    // Two requests: the failed save and the repeated one.
    QCOMPARE(StoreTest::Server().Requests(kEntryApi).size(), 2);
    QVERIFY(!window->GetTabs()->IsDirty());
    window->close();
}

// The message differs with the cause: still loading in one row, the server's own error text in the
// other.
void TestTransDeviceWindows::editSaveWaitsForTheEvents_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("why");
    QTest::newRow("events held back") << false << TranslateTextKey("tq_common_common_loading");
    QTest::newRow("events failed") << true << GetErrorMsg(StoreTest::J(R"({"error": {"code": 117}})"));
}

// The events must be known before a save, or the window would work with a list it never received.
// Both ways of not knowing them are tried: an answer that is late and one that is an error.
void TestTransDeviceWindows::editSaveWaitsForTheEvents()
{
    QFETCH(bool, fails);
    QFETCH(QString, why);
    // The count of 1 limits the rule to the first call, which is the one made by loading the
    // device.
    QJsonObject rule{{"api", kDeviceApi}, {"method", "GetEventConf"}, {"count", 1}};
    if (fails)
        rule["error_code"] = 117;
    else
        rule["delay_ms"] = 1500;
    QVERIFY(StoreTest::Server().Script(rule));
    QStandardItemModel model;
    // Built by hand, because OpenEditor would wait for the very answer that is held back here.
    auto* window = new TransEditWindow(nullptr);
    window->LoadDevice(DeviceRow(model, StoreTest::J(kTill)));
    window->show();
    if (fails)
        QVERIFY(StoreTest::WaitFor([&] { return window->GetMaskCount() == 0; }));
    // There has to be something to save, or the refusal could be mistaken for the message about no
    // changes.
    window->GetInfoPage()->GetNameEdit()->setText(QStringLiteral("Till 2"));
    window->SlotSave();
    QCOMPARE(StatusText(window->GetBottomBar()), why);
    StoreTest::Settle(200);
    QVERIFY(StoreTest::Server().Requests(kEntryApi).isEmpty());
    // Once the late answer is in, the same save goes through, and the single request shows that
    // the refused attempt was not kept and sent afterwards.
    if (!fails) {
        QVERIFY(StoreTest::WaitFor([&] { return window->GetMaskCount() == 0; }));
        window->SlotSave();
        QVERIFY(StoreTest::WaitFor(
            [&] { return StatusText(window->GetBottomBar()) == QStringLiteral("Setting applied."); }));
        QCOMPARE(StoreTest::Server().Requests(kEntryApi).size(), 1);
    }
    window->close();
}

void TestTransDeviceWindows::editRefusesPairingWithoutCamera()
{
    // No cameras at all, with pairing still on in the record.
    GlobalStore::GetSrcList()->UpdateCamList(StoreTest::J(R"({"cameras": []})"), true);
    QStandardItemModel model;
    Json::Value record = StoreTest::J(kTill);
    record["pairedcam_id"] = 0;
    TransEditWindow* window = OpenEditor(model, record);
    window->GetInfoPage()->GetNameEdit()->setText(QStringLiteral("Till 2"));
    window->SlotSave();
    // The check turns to the display tab, where the pairing is set.
    QCOMPARE(window->GetTabs()->currentWidget(), static_cast<QWidget*>(window->GetGeneralPage()));
    StoreTest::Settle(100);
    QVERIFY(StoreTest::Server().Requests(kEntryApi).isEmpty());
    window->close();
}

void TestTransDeviceWindows::pairedCameraReadsBack_data()
{
    // The row's server owns the device and camId is the camera's number on the logged-in server:
    // Gate is 5 there although it is number 1 on its own server.
    QTest::addColumn<int>("hbId");
    QTest::addColumn<int>("camId");
    QTest::addColumn<QString>("camera");
    // The pages save the camera as the logged-in server numbers it, whichever server owns the
    // device: Gate is camera 1 of the recording server and camera 5 of the logged-in one.
    QTest::newRow("device of the logged-in server") << 0 << 1 << "Lobby";
    QTest::newRow("device of a recording server") << 2 << 5 << "Gate";
}

// A device saved from the edit window, read back as the list reads it: the row and the editor
// show the camera it was saved with, and the editor saves it again as it is.
void TestTransDeviceWindows::pairedCameraReadsBack()
{
    QFETCH(int, hbId);
    QFETCH(int, camId);
    QFETCH(QString, camera);
    UlvoTestServer& server = StoreTest::Server();
    Json::Value record = StoreTest::J(kTill);
    record["hb_id"] = hbId;
    // Number of the device on the server that holds it. The server's saved record is given it
    // again further down before it is read back.
    record["id_on_rec_server"] = 4;
    record["pairedcam_id"] = camId;
    QStandardItemModel model;
    TransEditWindow* window = OpenEditor(model, record);
    QCOMPARE(window->GetGeneralPage()->GetCameraCombo()->currentText(), camera);
    QVERIFY(window->GetGeneralPage()->IsCameraLegal());
    // A change that has nothing to do with the camera, so the save sends the camera just as it was
    // loaded.
    window->GetInfoPage()->GetNameEdit()->setText(QStringLiteral("Till 8"));
    window->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return window->GetMaskCount() == 0; }));
    QCOMPARE(StatusText(window->GetBottomBar()), QStringLiteral("Setting applied."));
    window->close();

    // Reads back what the server now holds, rather than what the window believes it sent.
    const QJsonArray devices =
        server.Control(QStringLiteral("pos-devices"), QJsonObject()).toObject().value("devices").toArray();
    QCOMPARE(devices.size(), 1);
    const QJsonObject saved = devices.first().toObject();
    QCOMPARE(saved.value("pairedcam_id").toInt(), camId);
    // Goes through JSON text to get from Qt's JSON types to the ones the list and the window use.
    Json::Value listed = StoreTest::J(QString::fromUtf8(QJsonDocument(saved).toJson(QJsonDocument::Compact)));
    listed["id_on_rec_server"] = 4;
    const QModelIndex row = DeviceRow(model, listed);
    // The list finds the camera by itself from the row, so it is checked apart from the editor.
    QCOMPARE(TransListDelegate::PairedCameraText(row), camera);
    TransEditWindow* again = OpenEditor(model, listed);
    QCOMPARE(again->GetGeneralPage()->GetCameraCombo()->currentText(), camera);
    QVERIFY(again->GetGeneralPage()->IsCameraLegal());
    // Fills a fresh record from the page without saving. The number must come out unchanged;
    // translating it on loading but not back on saving would show here.
    Json::Value resent(Json::objectValue);
    again->GetGeneralPage()->FillDevice(resent);
    QCOMPARE(GetJsonInt(resent, "pairedcam_id", -1), camId);
    again->close();
}

void TestTransDeviceWindows::addThenEditEndToEnd()
{
    UlvoTestServer& server = StoreTest::Server();
    // One whole transaction with noise before it; kRule is made for these marks.
    server.Control(
        QStringLiteral("pos-capture"),
        QJsonObject{{"feed", QJsonArray{"noise\r\nBEGIN\r\nPen 40\r\nTotal 40\r\nEND\r\n"}}, {"repeat", true}});
    QPointer<TransAddWizard> wizard = new TransAddWizard(nullptr);
    wizard->show();
    FillInfo(wizard->GetInfoPage()->GetContent(), QStringLiteral("Till 7"), 0);
    wizard->SlotNext();
    TransWizardDefinitionPage* definition = wizard->GetDefinePage()->GetContent();
    // Shortens the time between two fetches.
    wizard->GetInputClient()->SetPollInterval(50);
    // The raw text is shown before there is a rule, since the user needs it to write one.
    QVERIFY(StoreTest::WaitFor([&] { return definition->GetRawLabel()->text().contains(QLatin1String("Pen 40")); }));
    definition->GetRuleTable()->SetRule(QString::fromUtf8(kRule));
    // The filtered text appears once the rule is set and the text has been split by it.
    QVERIFY(
        StoreTest::WaitFor([&] { return definition->GetFilteredLabel()->text().contains(QLatin1String("Total 40")); }));
    wizard->SlotNext();
    wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return Gone(wizard); }));
    const QJsonArray devices =
        server.Control(QStringLiteral("pos-devices"), QJsonObject()).toObject().value("devices").toArray();
    QCOMPARE(devices.size(), 1);
    const QJsonObject added = devices.first().toObject();
    QCOMPARE(added.value("name").toString(), QStringLiteral("Till 7"));
    QCOMPARE(added.value("pos_parsing_rule").toObject().value("begin").toObject().value("pattern").toString(),
             QStringLiteral("BEGIN"));
    // The capture was told of the device and closed with the wizard.
    QVERIFY(StoreTest::WaitFor(
        [&] { return !server.Requests(kDeviceApi, QStringLiteral("DisconnectAnonymousDevice")).isEmpty(); }));

    // The device as the list reads it back (the server keeps the port as a number), edited:
    // name and a new event.
    QJsonObject listed = added;
    // The type matters: the record sent by the wizard had the port as text, so this shows that the
    // editor is loaded with the other form.
    QCOMPARE(listed.value("port").type(), QJsonValue::Double);
    listed.insert("encoding", QStringLiteral("UTF-8"));
    Json::Value record = StoreTest::J(QString::fromUtf8(QJsonDocument(listed).toJson(QJsonDocument::Compact)));
    record["pos_parsing_rule"] = StoreTest::J(
        QString::fromUtf8(QJsonDocument(added.value("pos_parsing_rule").toObject()).toJson(QJsonDocument::Compact)));
    QStandardItemModel model;
    TransEditWindow* window = OpenEditor(model, record);
    QCOMPARE(window->GetInfoPage()->GetNameEdit()->text(), QStringLiteral("Till 7"));
    window->GetInfoPage()->GetNameEdit()->setText(QStringLiteral("Till 7b"));
    // Puts an event straight into the table, unlike what the server answered, so the event page
    // has something to save.
    window->GetEventPage()->GetTable()->LoadEventConf(
        StoreTest::J(R"([{"define_id": 0, "pos_id": 0, "id": 0, "content": "VOID", "is_regular": false}])"));
    // The event came with device number 0; the table has to know the real device before it is
    // saved.
    window->GetEventPage()->GetTable()->SetDeviceId(added.value("id").toInt());
    window->SlotSave();
    QVERIFY(
        StoreTest::WaitFor([&] { return StatusText(window->GetBottomBar()) == QStringLiteral("Setting applied."); }));
    const QJsonArray compound = LastParams(kEntryApi, QStringLiteral("request")).value("compound").toArray();
    // The name and the event were both changed, so there are two entries with the device first.
    QCOMPARE(compound.size(), 2);
    const QJsonObject saved =
        QJsonDocument::fromJson(compound.at(0).toObject().value("objectJson").toString().toUtf8()).object();
    QCOMPARE(saved.value("id").toInt(), added.value("id").toInt());
    QCOMPARE(saved.value("name").toString(), QStringLiteral("Till 7b"));
    // The rule was not touched in the editor and has to survive the round trip through server and
    // window.
    QCOMPARE(saved.value("pos_parsing_rule").toObject().value("complete").toObject().value("pattern").toString(),
             QStringLiteral("END"));
    const QJsonObject state = server.Control(QStringLiteral("pos-devices"), QJsonObject()).toObject();
    // Still one device: the save with its id replaced the record and did not add another.
    QCOMPARE(state.value("devices").toArray().size(), 1);
    QCOMPARE(state.value("devices").toArray().first().toObject().value("name").toString(), QStringLiteral("Till 7b"));
    // The server keeps the events under the device's number as a text key; finding one there shows
    // that SetDeviceId took effect.
    QCOMPARE(state.value("events").toObject().value(QString::number(added.value("id").toInt())).toArray().size(), 1);
    window->close();
}

// Hands a runner the test object; it has no parent, so the caller owns it.
QObject* NewTestTransDeviceWindows()
{
    return new TestTransDeviceWindows;
}

// Both windows want more height than the test allows: the wizard asks for at least 618 and the
// edit window opens at 630, against 610.
void TestTransDeviceWindows::windowsFitALowDesktop_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::newRow("add wizard") << true;
    QTest::newRow("edit window") << false;
}

// A main window of 1300x650 leaves a desktop area 610 high beside its 40 px task bar: the
// window opened in it keeps every button of its bottom bar inside that area.
void TestTransDeviceWindows::windowsFitALowDesktop()
{
    QFETCH(bool, wizard);
    TestDesktopHost host(QSize(1300, 650));
    host.m_pArea->setGeometry(0, 0, 1300, 610);
    QStandardItemModel model;
    UlvoBaseWindow* window = nullptr;
    UlvoBottomBar* bar = nullptr;
    if (wizard) {
        auto* add = new TransAddWizard(nullptr);
        window = add;
        bar = add->GetBottomBar();
    } else {
        auto* edit = new TransEditWindow(nullptr);
        edit->LoadDevice(DeviceRow(model, StoreTest::J(kTill)));
        window = edit;
        bar = edit->GetBottomBar();
    }
    // Watches the window, so the deletion at the end is harmless if it has gone before.
    QPointer<UlvoBaseWindow> guard(window);
    // The host takes the window into its area, which is where it has to be fitted.
    host.OpenDesktopWin(window);
    // At the top of the area: only its height can then take its buttons out of view.
    window->move(0, 0);
    // Handles pending layout requests, so the buttons have their final places before they are
    // measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window->parentWidget(), host.m_pArea);
    const QRect area = host.m_pArea->rect();
    // Both edges come from QRect::bottom(), which is one less than top plus height. A window of
    // exactly 610 px at the top ends at 609, as the area does, and passes.
    QVERIFY2(window->geometry().bottom() <= area.bottom(), qPrintable(QString::number(window->height())));
    int buttons = 0;
    for (QPushButton* button : bar->findChildren<QPushButton*>()) {
        // Buttons hidden in the current state are skipped. Asking relative to the window gives the
        // right answer even if the host itself is not shown.
        if (!button->isVisibleTo(window))
            continue;
        ++buttons;
        const QRect shown(button->mapTo(host.m_pArea, QPoint(0, 0)), button->size());
        QVERIFY2(area.contains(shown), qPrintable(button->text()));
    }
    // Without this an empty bar would pass, as the loop would have nothing to check.
    QVERIFY(buttons >= 2);
    // Deleted while the model and the host, both declared earlier, still exist.
    delete guard.data();
}

namespace {
// Points of a page where the page itself shows (no child covers them), in the page's
// coordinates: a few along its right half, where the forms leave room.
QList<QPoint> BareSpots(QWidget* page)
{
    // Goes down the page in steps of 37 px and in each row from the right edge towards the middle
    // in steps of 53, taking the first free point of a row and at most four in all. The list can
    // be empty, so callers check that.
    QList<QPoint> spots;
    for (int y = 8; y < page->height() - 8 && spots.size() < 4; y += 37)
        for (int x = page->width() - 12; x > page->width() / 2 && spots.size() < 4; x -= 53)
            if (!page->childAt(x, y)) {
                spots.append(QPoint(x, y));
                break;
            }
    return spots;
}

// Grabs the whole window instead of the page, so that a background shining through from a parent
// is in the picture. The point is mapped to the window and scaled: at a ratio of 2, (100, 50) is
// read at pixel (200, 100).
QColor Painted(QWidget* window, QWidget* page, const QPoint& spot)
{
    const QImage shot = window->grab().toImage();
    return shot.pixelColor(page->mapTo(window, spot) * shot.devicePixelRatio());
}
} // namespace

// Tabs are found by their translated text, so the keys must be those the edit window labels its
// tabs with.
void TestTransDeviceWindows::editPagesPaintLikeTheWizard_data()
{
    QTest::addColumn<QString>("tab");
    QTest::newRow("Information") << TranslateTextKey("tq_common_device_info");
    QTest::newRow("Data Definition") << TranslateTextKey("transactions_data_def");
    QTest::newRow("Display") << TranslateTextKey("localdisplay_display_setting");
    QTest::newRow("Event") << TranslateTextKey("tq_log_log_desc");
    QTest::newRow("Advanced") << TranslateTextKey("tq_common_advanced");
}

// Under the client's style sheet the editor's pages show the grey of the add wizard's pages,
// built from the same forms: their labels are written for that grey.
void TestTransDeviceWindows::editPagesPaintLikeTheWizard()
{
    QFETCH(QString, tab);
    // Declared first so that the style sheet is in force before the windows are built and until
    // they are deleted at the end.
    TestAppStyleSheet style;
    auto* wizard = new TransAddWizard(nullptr);
    QPointer<TransAddWizard> wizardGuard(wizard);
    wizard->show();
    QWidget* wizardPage = wizard->CurrentPage();
    QVERIFY(wizardPage);
    const QList<QPoint> wizardSpots = BareSpots(wizardPage);
    QVERIFY(!wizardSpots.isEmpty());
    // The colour to compare with is read from the wizard instead of being written down here, so a
    // change of the style that reaches both windows does not break the test.
    const QColor grey = Painted(wizard, wizardPage, wizardSpots.first());
    // A dark reference would mean that the page was not painted as expected, and the comparison
    // below would prove nothing.
    QVERIFY2(grey.lightness() > 128, qPrintable(grey.name()));

    QStandardItemModel model;
    QPointer<TransEditWindow> window = OpenEditor(model, StoreTest::J(kTill));
    auto* tabs = window->findChild<UlvoTabWidget*>();
    QVERIFY(tabs);
    // Stays at -1 if no tab has the text, which the check after the loop reports.
    int index = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == tab)
            index = i;
    QVERIFY(index >= 0);
    // Chooses the tab by a real click, so the page is brought up the way a user does it.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QTRY_COMPARE(tabs->currentIndex(), index);
    QWidget* page = tabs->currentWidget();
    const QList<QPoint> spots = BareSpots(page);
    QVERIFY(!spots.isEmpty());
    for (const QPoint& spot : spots) {
        const QColor shown = Painted(window, page, spot);
        // The colours have to be equal exactly; on failure the message gives both colours and the
        // point.
        QVERIFY2(shown == grey, qPrintable(QStringLiteral("%1 at %2,%3, the wizard's %4")
                                               .arg(shown.name())
                                               .arg(spot.x())
                                               .arg(spot.y())
                                               .arg(grey.name())));
    }
    // Deleted directly, so neither window depends on the event loop for its end and both are gone
    // before the style sheet is taken away.
    delete window.data();
    delete wizardGuard.data();
}

#include "TestTransDeviceWindows.moc"
