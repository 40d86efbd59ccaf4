/*
 * Drives the I/O module editor from opening to saving or closing, with the test server answering
 * its requests. init() scripts the replies for ports and pairings, Open() adds the one for GetCap
 * and shows an editor on a one-row list, and a test then edits fields and calls SlotSave() or
 * SlotConfirmClose(). What was sent is read back from the server. The main rule under test is that
 * a save goes out only when something changed and the pages behind it were read, since it carries
 * ports, pairings and time settings even for a changed name.
 */
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "main/app/IOModule/IOModuleAdvSetting.h"
#include "main/app/IOModule/IOModuleDeviceInfo.h"
#include "main/app/IOModule/IOModuleEditor.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModulePairSetting.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
const char* kEditorApi = "ULVO.Tarnwatch.IOModule";

// Builds a reply for one method of the editor's API. A failed reply has no data and carries code
// 117, the code the GetCap row of saveWaitsForEveryPage_data() turns into its expected text.
QJsonObject EditorReply(const char* method, const QJsonValue& data, bool ok = true)
{
    QJsonObject reply{{"success", ok}};
    if (ok)
        reply["data"] = data;
    else
        reply["error"] = QJsonObject{{"code", 117}};
    return QJsonObject{{"api", kEditorApi}, {"method", method}, {"reply", reply}};
}

// Counts since the last Reset(), which includes the requests sent while the editor opened; compare
// with an earlier count where that matters.
int EditorRequests(const char* method)
{
    return StoreTest::Server().Requests(kEditorApi, QLatin1String(method)).size();
}

QJsonObject EditorParams(const char* method)
{
    const QJsonArray requests = StoreTest::Server().Requests(kEditorApi, QLatin1String(method));
    return requests.isEmpty() ? QJsonObject() : requests.last().toObject()["params"].toObject();
}

// Looks through all widgets, not just top-level ones, so a box placed inside another window is
// found too. Boxes that are closed but not yet deleted are left out by the visibility check.
QList<UlvoMsgWidget*> OpenBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                boxes << box;
    return boxes;
}
} // namespace

class TestIOModuleEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensUnmaskedOnceLoaded();
    void unchangedSaveSendsNothing();
    void nameChangeSavesAtOnce();
    void modelChangeTestsAndReloadsFirst();
    void failedPortReloadSendsNothing();
    void failedCapabilityStillOpens();
    void saveWaitsForEveryPage_data();
    void saveWaitsForEveryPage();
    void unlistedTimeServerIsKept();
    void unreadablePortsSendNothing_data();
    void unreadablePortsSendNothing();
    void closingWithChangesAsks();
    void lostChangeQuestionDefaultsToStaying_data();
    void lostChangeQuestionDefaultsToStaying();

private:
    IOModuleEditor* Open(bool enabled = true, bool capFails = false, const char* timeServer = "time.one");
    std::unique_ptr<QObject> Owner;
    // Owned by Owner; the pointer is only good between init() and cleanup().
    IOModuleGlobalInfo* CapSource = nullptr;
    // The editor is opened on an index of this model, so the model has to outlive it.
    std::unique_ptr<QStandardItemModel> Model;
    // Turns null when the editor is deleted, which closing it can do; cleanup() may therefore
    // delete it in either case.
    QPointer<IOModuleEditor> Editor;
};

void TestIOModuleEditor::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestIOModuleEditor::init()
{
    QVERIFY(StoreTest::Server().Reset());
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("PollingDI", QJsonValue(), false)));
    // Two ports and, below, two pairings: the checks for two panels and for two entries in DIOdata
    // and CamPairing count these.
    QVERIFY(StoreTest::Server().AddFixture(
        EditorReply("EnumPort", QJsonArray{QJsonObject{{"name", "Door"}, {"io_type", 3}},
                                           QJsonObject{{"name", "Siren"}, {"io_type", 1}}})));
    QVERIFY(StoreTest::Server().AddFixture(
        EditorReply("GetCamPairing", QJsonArray{QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", false}},
                                                QJsonObject{{"iomodule_id", 12}, {"blEnablePairing", false}}})));
    Owner.reset(new QObject);
    CapSource = new IOModuleGlobalInfo(Owner.get());
    CapSource->LoadVendorModelCallback(true, StoreTest::J(R"({"IOModel": [
        {"vendor": "AXIS", "model_no": "P8221"}, {"vendor": "AXIS", "model_no": "P8223"}]})"));
}

void TestIOModuleEditor::cleanup()
{
    for (UlvoMsgWidget* box : OpenBoxes())
        box->close();
    // The editor goes first, since it was given both the model and CapSource. Deleting null does
    // nothing, so a test may have closed it already.
    delete Editor.data();
    Model.reset();
    Owner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Scripts GetCap, builds a one-row list for module 12 and shows the editor on it. A refused
// fixture gives a null pointer, so QVERIFY(Open()) stops the test. The arguments vary what the
// tests need: the enabled flag, a failing GetCap, and the stored time server.
IOModuleEditor* TestIOModuleEditor::Open(bool enabled, bool capFails, const char* timeServer)
{
    if (capFails) {
        if (!StoreTest::Server().AddFixture(EditorReply("GetCap", QJsonValue(), false)))
            return nullptr;
    } else if (!StoreTest::Server().AddFixture(EditorReply(
                   "GetCap",
                   QJsonObject{{"iomoduleCap",
                                QJsonArray{QJsonObject{
                                    {"ntpCap", true},
                                    {"ntpServerList", QJsonArray{QJsonObject{{"ntpServer", "time.one"}}}}}}}}))) {
        return nullptr;
    }
    Model.reset(new QStandardItemModel);
    auto* item = new QStandardItem;
    Json::Value record = StoreTest::J(R"({"id": 12, "name": "Dock", "vendor": "AXIS", "model": "P8221",
        "hostname": "127.0.0.9", "port": 80, "username": "root", "password": "module-secret", "status": 1,
        "owner_hb_id": 0, "enable_ntp": true, "time_server": "time.one"})");
    record["enabled"] = enabled;
    record["time_server"] = timeServer;
    FillIOModuleItem(item, record);
    Model->appendRow(item);
    CapSource->SetListModel(Model.get());
    Editor = new IOModuleEditor(Model->index(0, 0), CapSource);
    Editor->show();
    return Editor;
}

void TestIOModuleEditor::opensUnmaskedOnceLoaded()
{
    QVERIFY(Open());
    // The mask is up right after opening and comes off when the load is over.
    QVERIFY(Editor->IsMasked());
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad(); }));
    QVERIFY(!Editor->IsMasked());
    QCOMPARE(Editor->GetTabs()->count(), 4);
    QVERIFY(Editor->IsAdvPageShown());
    QVERIFY(Editor->GetAdvanced()->IsNtpEnabled());
    QCOMPARE(Editor->GetAdvanced()->GetTimeServer(), QStringLiteral("time.one"));
    // Filling the pages is no edit; a dirty editor here would ask on closing and save without a
    // change.
    QVERIFY(!Editor->GetTabs()->IsDirty());
    QCOMPARE(Editor->GetPorts()->GetPanels().size(), 2);
}

// Nothing differs from the loaded record, so SlotSave() finds no work. The wait gives a late
// request time to arrive before the count is compared with 0.
void TestIOModuleEditor::unchangedSaveSendsNothing()
{
    QVERIFY(Open());
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad(); }));
    Editor->SlotSave();
    StoreTest::Settle(300);
    QCOMPARE(EditorRequests("Save"), 0);
    QVERIFY(!Editor->IsMasked());
}

void TestIOModuleEditor::nameChangeSavesAtOnce()
{
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("Save", QJsonObject())));
    QVERIFY(Open(false));
    // The mask does not wait for the pairing page, so its loading is awaited separately; a save
    // before that would be refused.
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad() && Editor->GetPairing()->IsLoaded(); }));
    UlvoTestLog log(DebugLogger::IOMODULE, DebugLogger::LOG_DEBUG3);
    Editor->GetDeviceInfo()->GetNameEdit()->setText(QStringLiteral("Dock north"));
    QSignalSpy finished(Editor.data(), &IOModuleEditor::SigFinished);
    Editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() == 1; }));
    QCOMPARE(EditorRequests("TestConn"), 0);
    const QJsonObject sent = EditorParams("Save");
    QCOMPARE(sent["name"].toString(), QStringLiteral("Dock north"));
    QCOMPARE(sent["id"].toInt(), 12);
    // A disabled module stays disabled.
    QCOMPARE(sent["enabled"].toBool(), false);
    QCOMPARE(sent["DIOdata"].toArray().size(), 2);
    QCOMPARE(sent["CamPairing"].toArray().size(), 2);
    QCOMPARE(sent["ntpEnable"].toBool(), true);
    QCOMPARE(sent["passWord"].toString(), QStringLiteral("module-secret"));
    // The first check proves that the log holds the save line; without it the search for the
    // password would also pass on an empty log. The password does go out in the request above.
    const QString text = log.Text();
    QVERIFY2(text.contains(QLatin1String("Sending io module save")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("module-secret")));
    QVERIFY(!Editor->GetTabs()->IsDirty());
    // Saved: a second Save has nothing to send.
    Editor->SlotSave();
    // One Save is counted already, so this ends at once; the settling after it is what would
    // reveal a second.
    QVERIFY(StoreTest::WaitFor([] { return EditorRequests("Save") == 1; }));
    StoreTest::Settle(300);
    QCOMPARE(EditorRequests("Save"), 1);
}

void TestIOModuleEditor::modelChangeTestsAndReloadsFirst()
{
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("Save", QJsonObject())));
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("TestConn", QJsonObject())));
    QVERIFY(Open());
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad() && Editor->GetPairing()->IsLoaded(); }));
    // Opening has sent both requests before, so the reloads are counted from here.
    const int enumsBefore = EditorRequests("EnumPort");
    const int pairsBefore = EditorRequests("GetCamPairing");
    Editor->GetDeviceInfo()->GetModelCombo()->SetCurrentByText(QStringLiteral("P8223"), -1);
    QSignalSpy finished(Editor.data(), &IOModuleEditor::SigFinished);
    Editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() == 1; }));
    QCOMPARE(EditorRequests("TestConn"), 1);
    QCOMPARE(EditorRequests("EnumPort"), enumsBefore + 1);
    QCOMPARE(EditorRequests("GetCamPairing"), pairsBefore + 1);
    // The reload asks for the newly chosen model with Id 0 instead of the module's own 12.
    QCOMPARE(EditorParams("EnumPort")["Id"].toInt(), 0);
    QCOMPARE(EditorParams("EnumPort")["Model"].toString(), QStringLiteral("P8223"));
    QCOMPARE(EditorParams("GetCamPairing")["Model"].toString(), QStringLiteral("P8223"));
    QCOMPARE(EditorParams("Save")["model"].toString(), QStringLiteral("P8223"));
    // The save came after both reloads.
    const QJsonArray all = StoreTest::Server().Requests(kEditorApi);
    // Finds the highest index of the two reload methods and that of the save. Requests from
    // opening lie earlier and do not matter, and a missing save stays at -1 and fails the
    // comparison.
    int lastReload = -1, save = -1;
    for (int i = 0; i < all.size(); ++i) {
        const QString method = all[i].toObject()["api_method"].toString();
        if (method == QLatin1String("EnumPort") || method == QLatin1String("GetCamPairing"))
            lastReload = i;
        if (method == QLatin1String("Save"))
            save = i;
    }
    QVERIFY(save > lastReload);
}

void TestIOModuleEditor::failedPortReloadSendsNothing()
{
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("Save", QJsonObject())));
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("TestConn", QJsonObject())));
    QVERIFY(Open());
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad() && Editor->GetPairing()->IsLoaded(); }));
    // Replaces the reply from init() only after the editor has loaded, so opening succeeds and the
    // reload alone fails.
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("EnumPort", QJsonValue(), false)));
    Editor->GetDeviceInfo()->GetModelCombo()->SetCurrentByText(QStringLiteral("P8223"), -1);
    Editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsMasked(); }));
    StoreTest::Settle(300);
    QCOMPARE(EditorRequests("Save"), 0);
    QVERIFY(Editor->GetTabs()->IsDirty());
}

// Without the capability the mask still comes off, and a box reports the failure. Saving is
// another matter, which saveWaitsForEveryPage() covers.
void TestIOModuleEditor::failedCapabilityStillOpens()
{
    QVERIFY(Open(true, true));
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsMasked(); }));
    QVERIFY(!OpenBoxes().isEmpty());
}

void TestIOModuleEditor::saveWaitsForEveryPage_data()
{
    // page is the method whose reply fails or comes late, and why is the text the status line
    // shows for it.
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("slow");
    QTest::addColumn<QString>("why");
    // Saving now would send "CamPairing": [] or "DIOdata": [], or time settings the editor
    // never read, in place of the module's own.
    const QString failed = TranslateTextKey("tq_common_error_system");
    QTest::newRow("pairing page failed") << "GetCamPairing" << false << failed;
    QTest::newRow("port page failed") << "EnumPort" << false << failed;
    QTest::newRow("capability failed, with its reason")
        << "GetCap" << false << GetErrorMsg(StoreTest::J(R"({"error": {"code": 117}})"));
    QTest::newRow("pairing page slow") << "GetCamPairing" << true << TranslateTextKey("tq_common_common_loading");
}

void TestIOModuleEditor::saveWaitsForEveryPage()
{
    QFETCH(QString, page);
    QFETCH(bool, slow);
    QFETCH(QString, why);
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("Save", QJsonObject())));
    // Delays one pairing reply; the other replies come as usual. GetCap gets no fixture here
    // because Open() adds its own, which would replace it, so its failure goes through the
    // argument of Open().
    if (slow)
        QVERIFY(StoreTest::Server().Script(
            QJsonObject{{"api", kEditorApi}, {"method", page}, {"delay_ms", 2500}, {"count", 1}}));
    else if (page != QLatin1String("GetCap"))
        QVERIFY(StoreTest::Server().AddFixture(EditorReply(page.toLatin1().constData(), QJsonValue(), false)));
    QVERIFY(Open(true, page == QLatin1String("GetCap") && !slow));
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad() && !Editor->IsMasked(); }));
    // The pairing page does not hold the mask: its failure must have come before the save,
    // or the save rightly answers that it is still loading.
    const int pairingPage = 2;
    if (page == QLatin1String("GetCamPairing") && !slow)
        QVERIFY(StoreTest::WaitFor([&] { return !Editor->GetLoadState().IsPending(pairingPage); }));
    // Clears boxes raised while loading, so the status line alone tells why the save is refused.
    for (UlvoMsgWidget* box : OpenBoxes())
        box->close();
    Editor->GetDeviceInfo()->GetNameEdit()->setText(QStringLiteral("Dock north"));
    Editor->SlotSave();
    // Read right after the call: the refusal is immediate and puts up no mask.
    QCOMPARE(Editor->GetBottomBar()->GetStatusWidget()->GetText(), why);
    QVERIFY(!Editor->IsMasked());
    StoreTest::Settle(300);
    QCOMPARE(EditorRequests("Save"), 0);
    if (!slow)
        return;
    // Once the page has loaded, the same Save goes with the module's pairings.
    QVERIFY(StoreTest::WaitFor([&] { return Editor->GetPairing()->IsLoaded(); }));
    QSignalSpy finished(Editor.data(), &IOModuleEditor::SigFinished);
    Editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() == 1; }));
    QCOMPARE(EditorParams("Save")["CamPairing"].toArray().size(), 2);
    QCOMPARE(EditorParams("Save")["DIOdata"].toArray().size(), 2);
}

void TestIOModuleEditor::unreadablePortsSendNothing_data()
{
    QTest::addColumn<QJsonObject>("siren");
    QTest::addColumn<bool>("readable");
    // Each would go back in "DIOdata" as its default: the output saved as an input, its
    // held state switched off, the device's own settings overwritten.
    QTest::newRow("well formed, flags as numbers")
        << QJsonObject{{"name", "Siren"}, {"io_type", 1}, {"trigger_state", 1}, {"keep_setting", 0}} << true;
    // A text is not converted, even where it holds a number: "1" would otherwise pass as type 1.
    QTest::newRow("a type as a text") << QJsonObject{{"name", "Siren"}, {"io_type", "1"}} << false;
    // 4294967297 is 2 to the power of 32 plus 1. Cut down to 32 bits it would read as 1, a valid
    // type, so the range has to be checked before converting.
    QTest::newRow("a type past the int range") << QJsonObject{{"name", "Siren"}, {"io_type", 4294967297.0}} << false;
    QTest::newRow("a trigger state as a text")
        << QJsonObject{{"name", "Siren"}, {"io_type", 1}, {"trigger_state", "true"}} << false;
    QTest::newRow("a keep flag as a text")
        << QJsonObject{{"name", "Siren"}, {"io_type", 1}, {"keep_setting", "yes"}} << false;
    QTest::newRow("a normal state as a text")
        << QJsonObject{{"name", "Siren"}, {"io_type", 1}, {"normal_state", "1"}} << false;
    QTest::newRow("a name as a number") << QJsonObject{{"name", 5}, {"io_type", 1}} << false;
}

void TestIOModuleEditor::unreadablePortsSendNothing()
{
    QFETCH(QJsonObject, siren);
    QFETCH(bool, readable);
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("Save", QJsonObject())));
    // The port under test is the second one, behind a readable Door, so one bad entry has to fail
    // the whole page.
    QVERIFY(StoreTest::Server().AddFixture(
        EditorReply("EnumPort", QJsonArray{QJsonObject{{"name", "Door"}, {"io_type", 3}}, siren})));
    // Opened before the editor, because the error is logged while the ports load.
    UlvoTestLog log(DebugLogger::IOMODULE, DebugLogger::LOG_ERROR);
    QVERIFY(Open());
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad() && Editor->GetPairing()->IsLoaded(); }));
    QVERIFY(!Editor->IsMasked());
    QCOMPARE(Editor->GetPorts()->IsLoadSucceeded(), readable);
    const QString failed = TranslateTextKey("tq_common_error_system");
    bool saidFailed = false;
    // Closes the boxes while looking whether one of them named the failure; a readable list must
    // raise none with that text.
    for (UlvoMsgWidget* box : OpenBoxes()) {
        saidFailed = saidFailed || box->GetTextLabel()->text().contains(failed);
        box->close();
    }
    QCOMPARE(saidFailed, !readable);
    Editor->GetDeviceInfo()->GetNameEdit()->setText(QStringLiteral("Dock north"));
    QSignalSpy finished(Editor.data(), &IOModuleEditor::SigFinished);
    Editor->SlotSave();
    if (readable) {
        QVERIFY(StoreTest::WaitFor([&] { return finished.count() == 1; }));
        const QJsonArray ports = EditorParams("Save")["DIOdata"].toArray();
        QCOMPARE(ports.size(), 2);
        // The keys change on the way back: io_type returns as type and keep_setting as keep, and
        // the flags read as 1 and 0 go out as true and false.
        QCOMPARE(ports[1].toObject()["type"].toInt(), 1);
        QCOMPARE(ports[1].toObject()["trigger_state"].toBool(), true);
        QCOMPARE(ports[1].toObject()["keep"].toBool(), false);
        return;
    }
    QCOMPARE(Editor->GetBottomBar()->GetStatusWidget()->GetText(), failed);
    StoreTest::Settle(300);
    QCOMPARE(EditorRequests("Save"), 0);
    const QString text = log.Text();
    // Ports are counted from 1 in the log, so the Siren at index 1 is port 2.
    QVERIFY2(text.contains(QLatin1String("Cannot read the I/O module port 2")), qPrintable(text));
}

void TestIOModuleEditor::unlistedTimeServerIsKept()
{
    // The capability offers only time.one: the module's own server has no item, and a name
    // change must not store an empty one in its place.
    QVERIFY(StoreTest::Server().AddFixture(EditorReply("Save", QJsonObject())));
    QVERIFY(Open(true, false, "ntp.harbour.test"));
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad() && Editor->GetPairing()->IsLoaded(); }));
    QCOMPARE(Editor->GetAdvanced()->GetTimeServer(), QStringLiteral("ntp.harbour.test"));
    QVERIFY(!Editor->GetTabs()->IsDirty());
    Editor->GetDeviceInfo()->GetNameEdit()->setText(QStringLiteral("Dock north"));
    QSignalSpy finished(Editor.data(), &IOModuleEditor::SigFinished);
    Editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() == 1; }));
    QCOMPARE(EditorParams("Save")["timeServer"].toString(), QStringLiteral("ntp.harbour.test"));
    QCOMPARE(EditorParams("Save")["ntpEnable"].toBool(), true);
}

void TestIOModuleEditor::closingWithChangesAsks()
{
    QVERIFY(Open());
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad(); }));
    Editor->GetDeviceInfo()->GetUserEdit()->setText(QStringLiteral("admin"));
    Editor->SlotConfirmClose();
    QVERIFY(Editor);
    QCOMPARE(OpenBoxes().size(), 1);
    UlvoMsgWidget* box = OpenBoxes().first();
    // Emitting the signal answers the question without a click, so the box is closed by hand.
    emit box->SigNoClicked();
    box->close();
    QVERIFY(Editor && Editor->isVisible());
    // Back to the loaded value: the editor compares values and does not remember that something
    // was typed, so this close asks nothing.
    Editor->GetDeviceInfo()->GetUserEdit()->setText(QStringLiteral("root"));
    Editor->SlotConfirmClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Editor);
}

void TestIOModuleEditor::lostChangeQuestionDefaultsToStaying_data()
{
    QTest::addColumn<bool>("clickYes");
    QTest::newRow("Return keeps the editor and what was typed") << false;
    QTest::newRow("a click on Yes leaves") << true;
}

// "Changes are not saved. Are you sure you want to leave?": Yes throws the typing away, so
// Return answers No; leaving takes a click. Neither answer saves anything.
void TestIOModuleEditor::lostChangeQuestionDefaultsToStaying()
{
    QFETCH(bool, clickYes);
    QVERIFY(Open());
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->IsWaitingForLoad(); }));
    // Belongs to the editor, so it is read again only after Editor is known to be alive.
    UlvoLineEdit* name = Editor->GetDeviceInfo()->GetNameEdit();
    name->setText(QStringLiteral("Dock north"));
    Editor->SlotConfirmClose();
    QCOMPARE(OpenBoxes().size(), 1);
    QPointer<UlvoMsgWidget> box = OpenBoxes().first();
    QCOMPARE(box->GetDefaultButton(), box->GetButton(MSG_BTN_NO));
    QWidget* top = box->window();
    // Key presses depend on focus, so the box's window has to be active before Return is sent. The
    // key then goes to the widget with the focus, or to the window when none has it.
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
    if (clickYes)
        QTest::mouseClick(box->GetButton(MSG_BTN_YES), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
    StoreTest::Settle(300);
    QCOMPARE(EditorRequests("Save"), 0);
    if (clickYes) {
        QVERIFY(!Editor || !Editor->isVisible());
        return;
    }
    QVERIFY(Editor && Editor->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Dock north"));
}

// Hands out the test object without a parent, so the caller owns it; the class itself is not
// visible outside this .cpp.
QObject* NewTestIOModuleEditor()
{
    return new TestIOModuleEditor;
}

#include "TestIOModuleEditor.moc"
