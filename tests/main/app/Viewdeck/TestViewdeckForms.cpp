/*
 * Drives the decoder forms, the add wizard and the settings editor against a scripted test server,
 * and checks what the widgets show and which requests leave. Before each test, init builds a
 * controller and a row model from shared fixtures; OpenWizard and OpenEditor show a window on them
 * and cleanup deletes it. Requests are answered through the event loop, so tests wait for a
 * signal, a box or a request count before they look at the result. OpenEditor takes a fixture row,
 * and row 4 is the decoder "Vault" with id 11.
 */
#include "UlvoTestServer.h"
#include "VdTestFixtures.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoLangComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Viewdeck/Data/VdSearchRules.h"
#include "main/app/Viewdeck/VdValidators.h"
#include "main/app/Viewdeck/ViewdeckAddWizard.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/ViewdeckEditSettings.h"
#include "main/app/Viewdeck/ViewdeckInfoForm.h"
#include "main/app/Viewdeck/ViewdeckSystemForm.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

using namespace VdTest;

namespace {
// The found RK620 of the LAN fixture, as the search window hands it over.
VD_INFO FoundStore()
{
    // Goes through ParseVdInfo, so the tests get "mac" where the text says "macAddr". Later checks
    // rest on these values: maxch 36 offers the layout of 36, and dhcp false selects the manual
    // button.
    return ParseVdInfo(StoreTest::J(QStringLiteral(
        R"({"name": "Store", "ip": "10.0.0.51", "platform": "RK620", "version": "1.3.0-3120", "macAddr": "00:11:32:00:01:51",
            "maxch": 36, "capFlags": 5, "mask": "255.255.255.0", "gateway": "10.0.0.1", "dns": "10.0.0.2", "dhcp": false})")));
}

void SetServerBuild(int build)
{
    // Changes a copy of the current map and puts it back, so entries other than "version" stay as
    // they were.
    QVariantMap info = GlobalStore::GetTqInfo()->GetInfoMap();
    info.insert(QStringLiteral("version"), QVariantMap{{"major", 9}, {"minor", 2}, {"small", 0}, {"build", build}});
    GlobalStore::GetTqInfo()->SetInfo(info);
}

// A Qt message handler is a plain function without a context argument, so what it collects has to
// live outside it.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void KeepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    // Messages go on to the earlier handler, so the test log still gets them. The pointer is null
    // until the install call has returned, hence the check.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}
} // namespace

// The windows under test hold a raw pointer to the controller, which sets the order in which
// everything here has to be torn down. Functions ending in _data supply the rows for the test of
// the same name, and init and cleanup run around each row.
class TestViewdeckForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void validatorsAcceptTheOwnValue();
    void dnsRow_data();
    void dnsRow();
    void connectionTestFillsTheInformation_data();
    void connectionTestFillsTheInformation();
    void failedConnectionTestKeepsTheInformation();
    void wizardWithoutHostConnectsNothingToANullMask();
    void wizardSendsOneAdd();
    void wizardWithoutTestSendsDefaults();
    void failedAddKeepsTheWizardOpen();
    void editorSendsEditWithoutLayout();
    void editorRefusesInvalidSettingsOnTheHiddenTab();
    void editorFailedSaveStaysDirty();
    void editorKeepsAZoneItDoesNotOffer();
    void editorKeepsALanguageItDoesNotOffer();
    void editorRefusesAnUnreadableDecoder_data();
    void editorRefusesAnUnreadableDecoder();

private:
    ViewdeckAddWizard* OpenWizard();
    ViewdeckEditSettings* OpenEditor(int row);
    // Owned here and handed to forms and windows as a raw pointer, so it has to outlive them.
    std::unique_ptr<ViewdeckController> Controller;
    std::unique_ptr<QStandardItemModel> Rows;
    // The wizard deletes itself after a successful add. The guarded pointer then turns null, so
    // the delete in cleanup does nothing instead of freeing it twice.
    QPointer<ViewdeckAddWizard> Wizard;
    QPointer<ViewdeckEditSettings> Editor;
};

void TestViewdeckForms::initTestCase()
{
    // The server starts once for the whole class; init only resets it between tests.
    QVERIFY(StoreTest::Start());
}

void TestViewdeckForms::init()
{
    SetServerMinimums();
    // Tests compare exact request counts, such as one "Add", so requests of an earlier test must
    // be gone before the next one begins.
    QVERIFY(StoreTest::Server().Reset());
    QVERIFY(ServeDecoders());
    Controller.reset(new ViewdeckController(nullptr));
    FillController(*Controller);
    Rows.reset(new QStandardItemModel);
    FillModel(*Rows);
}

void TestViewdeckForms::cleanup()
{
    // The windows go before the controller they point to. Objects marked with deleteLater are
    // removed by hand afterwards, since no event loop is sure to do it before the next test.
    // Clearing the server information last removes a build set by SetServerBuild.
    CloseBoxes();
    delete Wizard.data();
    delete Editor.data();
    Controller.reset();
    Rows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalStore::GetTqInfo()->SetInfo({});
}

ViewdeckAddWizard* TestViewdeckForms::OpenWizard()
{
    // Shown at once, because the tests step through the pages with the wizard's own slots. Callers
    // check the returned pointer before they use it.
    Wizard = new ViewdeckAddWizard(Controller.get());
    Wizard->show();
    return Wizard.data();
}

ViewdeckEditSettings* TestViewdeckForms::OpenEditor(int row)
{
    Editor = new ViewdeckEditSettings(Controller.get());
    // The record is read from Rows before the window shows, so a test that needs another record
    // has to rebuild Rows before it calls this.
    Editor->LoadFromIndex(Rows->index(row, 0));
    Editor->show();
    return Editor.data();
}

void TestViewdeckForms::validatorsAcceptTheOwnValue()
{
    ViewdeckInfoForm form(nullptr, Controller.get());
    QString error;
    // Names are compared with case: "Vault" is taken while "vault" is free.
    QVERIFY(!form.GetNameValidator()->Validate(QStringLiteral("Vault"), error));
    QCOMPARE(error, GetTextByKey(QStringLiteral("tq_common_common_name_repetition")));
    QVERIFY(form.GetNameValidator()->Validate(QStringLiteral("vault"), error));
    QVERIFY(!form.GetIpValidator()->Validate(QStringLiteral("10.0.0.35"), error));
    QCOMPARE(error, GetTextByKey(QStringLiteral("viewdeck_vd_has_been_added")));
    // In the editor the decoder's own name and address pass.
    form.LoadFromIndex(Rows->index(4, 0));
    QVERIFY(form.GetNameValidator()->Validate(QStringLiteral("Vault"), error));
    QVERIFY(form.GetIpValidator()->Validate(QStringLiteral("10.0.0.35"), error));
    QVERIFY(!form.GetNameValidator()->Validate(QStringLiteral("Lobby"), error));
    // Loading a record does not count as a change. For a decoder that is already added the model
    // cannot be chosen and the address field is hidden.
    QVERIFY(!form.IsDirty());
    QVERIFY(!form.GetModelBox()->isEnabled());
    QVERIFY(form.GetIpEdit()->isHidden());
}

void TestViewdeckForms::dnsRow_data()
{
    QTest::addColumn<int>("serverBuild");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("shown");
    // Unknown firmware shows the row even on server build 4000. Known firmware needs both limits,
    // server 4084 and firmware 2057; the last two rows each miss one of them by one.
    QTest::newRow("unknown firmware") << 4000 << "" << true;
    QTest::newRow("both new enough") << 4084 << "1.3.0-2057" << true;
    QTest::newRow("old server") << 4083 << "1.3.0-2057" << false;
    QTest::newRow("old firmware") << 4084 << "1.3.0-2056" << false;
}

void TestViewdeckForms::dnsRow()
{
    QFETCH(int, serverBuild);
    QFETCH(QString, firmware);
    QFETCH(bool, shown);
    SetServerBuild(serverBuild);
    ViewdeckSystemForm form(nullptr, Controller.get());
    VD_INFO info = FoundStore();
    // Version and DNS server are replaced after parsing, because ParseVdInfo empties the DNS
    // server for builds below 2057. This way the form gets an address to send in the old firmware
    // row too.
    info.insert(QStringLiteral("version"), firmware);
    info.insert(QStringLiteral("dns"), QStringLiteral("10.0.0.9"));
    form.LoadFromInfo(info);
    QCOMPARE(form.IsDnsRowShown(), shown);
    // The DNS server is sent while its row is hidden as well.
    Json::Value data(Json::objectValue);
    form.FillParams(data);
    QCOMPARE(QString::fromStdString(data["dns"].asString()), QStringLiteral("10.0.0.9"));
    // The found record has dhcp false, which is sent as the word "manual" and not as a flag.
    QCOMPARE(QString::fromStdString(data["dhcp"].asString()), QStringLiteral("manual"));
}

void TestViewdeckForms::connectionTestFillsTheInformation_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("dns");
    // The limit is firmware build 2057 alone: at 2056 the answer's DNS server is dropped, whatever
    // the server build.
    QTest::newRow("firmware keeps its DNS server") << "1.3.0-2057"
                                                   << "10.0.0.2";
    QTest::newRow("older firmware drops it") << "1.3.0-2056"
                                             << "";
}

void TestViewdeckForms::connectionTestFillsTheInformation()
{
    QFETCH(QString, version);
    QFETCH(QString, dns);
    // Array members come out as copies, so the changed decoder has to be written back before the
    // list is served.
    QJsonArray found = LanDecoders();
    QJsonObject store = found[0].toObject();
    store["version"] = version;
    store["capFlags"] = 5;
    store["dhcp"] = true;
    found[0] = store;
    // The second argument replaces the decoders the search finds, while the added ones stay those
    // of the site fixture.
    QVERIFY(ServeDecoders(SiteDecoders(), found));
    ViewdeckInfoForm form(nullptr, Controller.get());
    form.GetNameEdit()->setText(QStringLiteral("Typed"));
    form.GetIpEdit()->setText(QStringLiteral("10.0.0.51"));
    form.SlotTestConnect();
    // The answer needs the event loop, so the running state can be seen only here, before the
    // wait.
    QCOMPARE(form.GetTestConn()->GetState(), int(UlvoTestConnWidget::TESTING));
    QVERIFY(StoreTest::WaitFor([&] { return form.GetTestConn()->GetState() == UlvoTestConnWidget::DONE; }));
    QCOMPARE(Params(kSearchApi, "SearchIP")[0].toObject()["ip"].toString(), QStringLiteral("10.0.0.51"));
    const QVariantMap info = form.GetInfoMap();
    QCOMPARE(info.value("mac").toString(), QStringLiteral("00:11:32:00:01:51"));
    QCOMPARE(info.value("version").toString(), version);
    QCOMPARE(info.value("maxch").toInt(), 36);
    QCOMPARE(info.value("capFlags").toInt(), 5);
    QCOMPARE(info.value("dhcp").toBool(), true);
    QCOMPARE(info.value("dns").toString(), dns);
    // The fields the operator typed stay as they are.
    QCOMPARE(form.GetName(), QStringLiteral("Typed"));
    // No model was chosen and the connection test does not choose one either, unlike
    // SlotFillVdInfo, which sets the box.
    QCOMPARE(form.GetModelBox()->currentIndex(), -1);
}

void TestViewdeckForms::failedConnectionTestKeepsTheInformation()
{
    ViewdeckInfoForm form(nullptr, Controller.get());
    // Gives the form a known MAC address first; an empty form would have nothing to lose in the
    // failed test.
    form.SlotFillVdInfo(FoundStore());
    form.GetIpEdit()->setText(QStringLiteral("10.0.0.99"));
    form.SlotTestConnect();
    // The box is the sign that the failure has been handled. Only after it do the state and the
    // kept values mean anything.
    QVERIFY(!WaitForBoxes().isEmpty());
    QCOMPARE(form.GetTestConn()->GetState(), int(UlvoTestConnWidget::IDLE));
    QCOMPARE(form.GetInfoMap().value("mac").toString(), QStringLiteral("00:11:32:00:01:51"));
}

void TestViewdeckForms::wizardWithoutHostConnectsNothingToANullMask()
{
    // With a main widget present there would be a real mask to connect to, and the test would
    // prove nothing.
    QVERIFY(!GetHostMainWidget());
    g_warnings.clear();
    g_previousHandler = qInstallMessageHandler(KeepWarnings);
    OpenWizard();
    // Put back before the checks, because a failing QVERIFY returns from the function and would
    // leave the collecting handler installed.
    qInstallMessageHandler(g_previousHandler);
    QVERIFY(Wizard);
    // Qt prints this text when connect gets a null sender or receiver. Other warnings do not fail
    // the test.
    QVERIFY2(g_warnings.filter(QStringLiteral("invalid nullptr parameter")).isEmpty(),
             qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

void TestViewdeckForms::wizardSendsOneAdd()
{
    QVERIFY(OpenWizard());
    QSignalSpy finished(Wizard.data(), &UlvoWizard::SigFinished);
    ViewdeckInfoForm* info = Wizard->GetInfoPage()->GetForm();
    // Fills the page as if a decoder had been picked in the search window, so the later pages have
    // values to start from.
    info->SlotFillVdInfo(FoundStore());
    QCOMPARE(info->GetModelBox()->currentText(), QStringLiteral("RK620"));
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), Wizard->GetSystemPage());
    ViewdeckSystemForm* system = Wizard->GetSystemPage()->GetForm();
    // The found record has dhcp false, so the manual button is on and the address fields matter.
    QVERIFY(system->GetManualButton()->isChecked());
    QCOMPARE(system->GetIpEdit()->text(), QStringLiteral("10.0.0.51"));
    QCOMPARE(system->GetTimezoneBox()->currentData().toString(), QStringLiteral("Greenwich"));
    // Back from a later page the map's values return, not what was typed.
    system->GetGatewayEdit()->setText(QStringLiteral("10.0.0.254"));
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), Wizard->GetLayoutPage());
    LayoutEditForm* layout = Wizard->GetLayoutPage()->GetForm();
    QVERIFY(layout->GetTypeButton(36) && !layout->GetTypeButton(36)->isHidden());
    Wizard->SlotPrevious();
    QCOMPARE(system->GetGatewayEdit()->text(), QStringLiteral("10.0.0.1"));
    // Chosen only after the step back, since that step refills the page and would undo an earlier
    // choice.
    system->GetDhcpButton()->setChecked(true);
    Wizard->SlotNext();
    // The wizard is masked while it is busy after the step, so Finish waits until the mask is
    // gone.
    QVERIFY(StoreTest::WaitFor([&] { return !Wizard->IsMasked(); }));
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([] { return Count(kApi, "Add") == 1; }));
    const QJsonObject data = Params(kApi, "Add")[0].toObject()["data"].toObject();
    // Comparing with a QJsonValue checks the type too: a text "0" would fail here.
    QCOMPARE(data["hbId"], QJsonValue(0));
    QCOMPARE(data["name"].toString(), QStringLiteral("Store"));
    QCOMPARE(data["ip"].toString(), QStringLiteral("10.0.0.51"));
    QCOMPARE(data["platform"].toString(), QStringLiteral("RK620"));
    QCOMPARE(data["vdId"], QJsonValue(0));
    QCOMPARE(data["mac"].toString(), QStringLiteral("00:11:32:00:01:51"));
    QCOMPARE(data["version"].toString(), QStringLiteral("1.3.0-3120"));
    // The channel count and flags leave as text, although the ids in the same request are numbers.
    QCOMPARE(data["maxch"], QJsonValue(QStringLiteral("36")));
    QCOMPARE(data["capFlags"], QJsonValue(QStringLiteral("5")));
    // The two modes are spelled "DHCP" and "manual", so the letter case is part of the format. The
    // address is still sent as newIP with DHCP on.
    QCOMPARE(data["dhcp"].toString(), QStringLiteral("DHCP"));
    QCOMPARE(data["newIP"].toString(), QStringLiteral("10.0.0.51"));
    QCOMPARE(data["subnet"].toString(), QStringLiteral("255.255.255.0"));
    QCOMPARE(data["timezone"].toString(), QStringLiteral("Greenwich"));
    // For this and some layout members only the JSON type or the presence is checked, not the
    // value.
    QVERIFY(data["language"].isString());
    QCOMPARE(data["isDefault"], QJsonValue(1));
    QVERIFY(data["isFixAspectRatio"].isDouble());
    QVERIFY(data["layoutType"].isDouble());
    QCOMPARE(data["layoutName"].toString(), QStringLiteral("Default"));
    QVERIFY(data["channelList"].isString());
    QVERIFY(data.contains("camGrpId") && data.contains("customPosList"));
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() == 1; }));
    // The wizard removes itself with a deferred delete, which has to be carried out by hand before
    // the guarded pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Wizard.isNull());
}

void TestViewdeckForms::wizardWithoutTestSendsDefaults()
{
    // Here no connection test and no search result fills the form, so the add request has to do
    // with defaults for what only the decoder could tell.
    QVERIFY(OpenWizard());
    ViewdeckInfoForm* info = Wizard->GetInfoPage()->GetForm();
    info->GetNameEdit()->setText(QStringLiteral("Typed"));
    info->GetIpEdit()->setText(QStringLiteral("10.0.0.70"));
    // A name another decoder has stops the wizard on its first page.
    info->GetNameEdit()->setText(QStringLiteral("Lobby"));
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), Wizard->GetInfoPage());
    info->GetNameEdit()->setText(QStringLiteral("Typed"));
    // Two steps, over the system page to the layout page. The system page lets the second one
    // through with nothing typed on it.
    Wizard->SlotNext();
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), Wizard->GetLayoutPage());
    // No model: no layout type to offer.
    for (int type : LayoutEditForm::AllLayoutTypes())
        if (QRadioButton* button = Wizard->GetLayoutPage()->GetForm()->GetTypeButton(type))
            QVERIFY2(button->isHidden(), qPrintable(QString::number(type)));
    // Builds the request without sending it, so no answer has to be waited for.
    const Json::Value data = Wizard->BuildAddParams()["data"];
    QCOMPARE(data["vdId"].asInt(), 0);
    QVERIFY(data["mac"].asString().empty() && data["version"].asString().empty());
    // Unknown numbers become the text "0", not an empty text or a missing member, in keeping with
    // the text form of a known count.
    QCOMPARE(QString::fromStdString(data["maxch"].asString()), QStringLiteral("0"));
    QCOMPARE(QString::fromStdString(data["capFlags"].asString()), QStringLiteral("0"));
    QCOMPARE(QString::fromStdString(data["platform"].asString()), QString());
}

void TestViewdeckForms::failedAddKeepsTheWizardOpen()
{
    // The count of 1 limits the error to the first "Add", so that the second Finish below can
    // succeed.
    QVERIFY(
        StoreTest::Server().Script(QJsonObject{{"api", kApi}, {"method", "Add"}, {"error_code", 105}, {"count", 1}}));
    QVERIFY(OpenWizard());
    QSignalSpy finished(Wizard.data(), &UlvoWizard::SigFinished);
    Wizard->GetInfoPage()->GetForm()->SlotFillVdInfo(FoundStore());
    Wizard->SlotNext();
    Wizard->SlotNext();
    QVERIFY(StoreTest::WaitFor([&] { return !Wizard->IsMasked(); }));
    Wizard->SlotFinish();
    // The request is counted before its answer has been handled. Waiting for the mask to go as
    // well makes sure the wizard has dealt with the error.
    QVERIFY(StoreTest::WaitFor([&] { return Count(kApi, "Add") == 1 && !Wizard->IsMasked(); }));
    QVERIFY(!WaitForBoxes().isEmpty());
    QCOMPARE(finished.count(), 0);
    // The wizard stays on the layout page, so the operator can press Finish again without going
    // through the pages anew.
    QCOMPARE(Wizard->CurrentPage(), Wizard->GetLayoutPage());
    // A second Finish sends again and succeeds.
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() == 1; }));
    // The refused request is counted too, hence two.
    QCOMPARE(Count(kApi, "Add"), 2);
}

// Opened before the zone list came, the editor has no zone to show: a save sends the
// decoder's own zone back, not an empty one.
void TestViewdeckForms::editorKeepsAZoneItDoesNotOffer()
{
    // A bare controller takes the place of the filled one from init. It gets only the decoder
    // list, so the zone box stays empty, while Rows still holds the records from init.
    Controller.reset(new ViewdeckController(nullptr));
    Json::Value reply(Json::objectValue);
    reply["VD"] = StoreTest::J(QString::fromUtf8(QJsonDocument(SiteDecoders()).toJson()));
    Controller->LoadVdListCallback(true, reply);
    QVERIFY(OpenEditor(4));
    // Makes sure the case is real: with a zone selected the save would send the box's value and
    // prove nothing.
    QCOMPARE(Editor->GetSystemForm()->GetTimezoneBox()->currentIndex(), -1);
    QSignalSpy saved(Editor.data(), &ViewdeckEditSettings::SigSaveDone);
    // A save without a change sends nothing, so another field is edited to get the request out.
    Editor->GetInfoForm()->GetNameEdit()->setText(QStringLiteral("Vault 2"));
    Editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return saved.count() == 1; }));
    const QJsonObject data = Params(kApi, "Edit")[0].toObject()["data"].toObject();
    QCOMPARE(data["timezone"].toString(), QStringLiteral("Taipei"));
}

// A decoder set to a language the box does not offer keeps it through a save of another
// field, instead of taking the box's first language.
void TestViewdeckForms::editorKeepsALanguageItDoesNotOffer()
{
    QJsonArray decoders = SiteDecoders();
    QJsonObject vault = decoders[4].toObject();
    vault["language"] = QStringLiteral("xyz");
    decoders[4] = vault;
    Controller.reset(new ViewdeckController(nullptr));
    // Controller and rows are both rebuilt from the changed list, so the editor finds the odd
    // language whichever of them it asks.
    FillController(*Controller, decoders);
    Rows.reset(new QStandardItemModel);
    FillModel(*Rows, decoders);
    QVERIFY(OpenEditor(4));
    // Nothing is selected, so the language that is sent below must come from the loaded record.
    QCOMPARE(Editor->GetSystemForm()->GetLanguageBox()->currentIndex(), -1);
    QSignalSpy saved(Editor.data(), &ViewdeckEditSettings::SigSaveDone);
    Editor->GetInfoForm()->GetNameEdit()->setText(QStringLiteral("Vault 2"));
    Editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return saved.count() == 1; }));
    const QJsonObject data = Params(kApi, "Edit")[0].toObject()["data"].toObject();
    QCOMPARE(data["language"].toString(), QStringLiteral("xyz"));
    QCOMPARE(data["name"].toString(), QStringLiteral("Vault 2"));
}

void TestViewdeckForms::editorRefusesAnUnreadableDecoder_data()
{
    QTest::addColumn<QString>("member");
    // The column holds a QJsonValue to keep the exact JSON type, as the type is what each row gets
    // wrong: a number for text, or text for a number or a flag.
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("address of another kind") << "ip" << QJsonValue(5);
    QTest::newRow("channels as text") << "maxch" << QJsonValue("16");
    QTest::newRow("dhcp flag as text") << "dhcp" << QJsonValue("false");
}

// The editor sends every member back: a decoder record it cannot read opens disabled, says
// so, and Save sends nothing.
void TestViewdeckForms::editorRefusesAnUnreadableDecoder()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QJsonArray decoders = SiteDecoders();
    QJsonObject vault = decoders.at(4).toObject();
    vault[member] = value;
    decoders[4] = vault;
    Rows.reset(new QStandardItemModel);
    // Only the rows get the bad record. The controller keeps the readable list, so the refusal
    // comes from the record the editor loads.
    FillModel(*Rows, decoders);
    QVERIFY(OpenEditor(4));
    QVERIFY(!Editor->GetTabs()->isEnabled());
    QVERIFY(!Editor->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
    QCOMPARE(Editor->GetBottomBar()->GetStatusWidget()->GetText(), TranslateTextKey("tq_common_error_system"));
    // Setting text from code works on a disabled field. The change matters, since an unchanged
    // editor sends nothing anyway and the test would pass for the wrong reason.
    Editor->GetInfoForm()->GetNameEdit()->setText(QStringLiteral("Vault 2"));
    Editor->SlotSave();
    // A request that must not come cannot be waited for, so the test lets some time pass and then
    // counts.
    StoreTest::Settle(200);
    QCOMPARE(Count(kApi, "Edit"), 0);
}

void TestViewdeckForms::editorSendsEditWithoutLayout()
{
    QVERIFY(OpenEditor(4));
    QSignalSpy saved(Editor.data(), &ViewdeckEditSettings::SigSaveDone);
    QCOMPARE(Editor->GetTitleText(), GetTextByKey(QStringLiteral("viewdeck_edit_vd")) + QStringLiteral(" - Vault"));
    QVERIFY(!Editor->GetTabs()->IsDirty());
    // Nothing changed: nothing goes.
    Editor->SlotSave();
    // Gives a wrongly sent request time to arrive before the count is taken.
    StoreTest::Settle(100);
    QCOMPARE(Count(kApi, "Edit"), 0);
    Editor->GetInfoForm()->GetNameEdit()->setText(QStringLiteral("Vault 2"));
    Editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([&] { return saved.count() == 1; }));
    const QJsonObject data = Params(kApi, "Edit")[0].toObject()["data"].toObject();
    // The id comes from the record as a number, while the channel count and flags below are turned
    // into text, as in the add request.
    QCOMPARE(data["vdId"], QJsonValue(11));
    QCOMPARE(data["name"].toString(), QStringLiteral("Vault 2"));
    QCOMPARE(data["ip"].toString(), QStringLiteral("10.0.0.35"));
    QCOMPARE(data["platform"].toString(), QStringLiteral("RK620"));
    QCOMPARE(data["mac"].toString(), QStringLiteral("00:11:32:00:00:11"));
    QCOMPARE(data["maxch"], QJsonValue(QStringLiteral("16")));
    QCOMPARE(data["capFlags"], QJsonValue(QStringLiteral("3")));
    QCOMPARE(data["dhcp"].toString(), QStringLiteral("manual"));
    // The address was not changed, so the new address equals the present one.
    QCOMPARE(data["newIP"].toString(), QStringLiteral("10.0.0.35"));
    QCOMPARE(data["timezone"].toString(), QStringLiteral("Taipei"));
    QCOMPARE(data["language"].toString(), QStringLiteral("enu"));
    // These members belong to the add request; an edit has to leave them out.
    for (const char* absent : {"hbId", "layoutName", "layoutType", "channelList", "isDefault"})
        QVERIFY2(!data.contains(QLatin1String(absent)), absent);
    QVERIFY(!Editor->IsMasked());
    // After the save the new values count as the stored ones: the editor is unchanged again, the
    // title has the new name, and the next save leaves the count at 1.
    QVERIFY(!Editor->GetTabs()->IsDirty());
    QVERIFY(Editor->GetTitleText().endsWith(QStringLiteral(" - Vault 2")));
    Editor->SlotSave();
    StoreTest::Settle(100);
    QCOMPARE(Count(kApi, "Edit"), 1);
}

void TestViewdeckForms::editorRefusesInvalidSettingsOnTheHiddenTab()
{
    QVERIFY(OpenEditor(0));
    ViewdeckSystemForm* system = Editor->GetSystemForm();
    // A broadcast address on the System Settings tab while the Information tab shows.
    system->GetIpEdit()->setText(QStringLiteral("10.0.0.255"));
    // Puts the other tab in front, so that the refused save has to bring the faulty one forward
    // itself.
    Editor->GetTabs()->setCurrentWidget(Editor->GetInfoForm());
    Editor->GetInfoForm()->GetNameEdit()->setText(QStringLiteral("Lobby 2"));
    Editor->SlotSave();
    StoreTest::Settle(150);
    QCOMPARE(Count(kApi, "Edit"), 0);
    // QCOMPARE wants both sides of the same type, hence the cast to the base class.
    QCOMPARE(Editor->GetTabs()->currentWidget(), static_cast<QWidget*>(system));
    QVERIFY(!system->GetIpEdit()->IsLegal());
    // A gateway outside the decoder's subnet is refused as well.
    system->GetIpEdit()->setText(QStringLiteral("192.168.1.20"));
    system->GetGatewayEdit()->setText(QStringLiteral("10.0.0.1"));
    QVERIFY(system->IsLocked());
    // DHCP leaves the addresses unchecked: the save goes.
    system->GetDhcpButton()->setChecked(true);
    QVERIFY(!system->IsLocked());
    Editor->SlotSave();
    // The count of 1 also shows that the refused save above never went out late.
    QVERIFY(StoreTest::WaitFor([] { return Count(kApi, "Edit") == 1; }));
}

void TestViewdeckForms::editorFailedSaveStaysDirty()
{
    QVERIFY(StoreTest::Server().Script(QJsonObject{{"api", kApi}, {"method", "Edit"}, {"error_code", 105}}));
    QVERIFY(OpenEditor(0));
    QSignalSpy saved(Editor.data(), &ViewdeckEditSettings::SigSaveDone);
    Editor->GetInfoForm()->GetNameEdit()->setText(QStringLiteral("Lobby 2"));
    Editor->SlotSave();
    // The box comes with the error answer, so the checks after it see the editor when it has
    // finished with the failure.
    QVERIFY(!WaitForBoxes().isEmpty());
    QVERIFY(!Editor->IsMasked());
    // The change is still marked as unsaved; an editor that took it as saved would send nothing on
    // the next try.
    QVERIFY(Editor->GetTabs()->IsDirty());
    QCOMPARE(saved.count(), 0);
}

// The class is known only in this file, so code elsewhere gets the test object through this
// function and owns it.
QObject* NewTestViewdeckForms()
{
    return new TestViewdeckForms;
}

#include "TestViewdeckForms.moc"
