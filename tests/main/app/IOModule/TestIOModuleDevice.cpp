/*
 * Checks the device page of an I/O module, its name check and the search window against replies
 * that each test chooses. A reply arrives either as a fixture on the test server, which the code
 * under test then requests, or as a direct call of a callback such as QueryCapCallBack, which lets
 * a test pick the moment and the record. The GetCap fixture answers with an error, so capability
 * values come from the direct calls. Forms live within one test, while the source they read from
 * hangs on Owner until cleanup().
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/IOModule/IOModuleDeviceInfo.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModuleNameValidator.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/app/IOModule/IOModuleSearchWindow.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
const char* kDeviceApi = "ULVO.Tarnwatch.IOModule";
const char* kSearchApiName = "ULVO.Tarnwatch.IOModule.Search";

// Builds one fixture. With ok the data goes out under reply.data; without it data is dropped and
// the reply carries error code 117, so failing callers pass an empty QJsonValue.
QJsonObject DeviceReply(const char* api, const char* method, const QJsonValue& data, bool ok = true)
{
    QJsonObject reply{{"success", ok}};
    if (ok)
        reply["data"] = data;
    else
        reply["error"] = QJsonObject{{"code", 117}};
    return QJsonObject{{"api", api}, {"method", method}, {"reply", reply}};
}

// Reads the params of the latest request, so after several polls it shows the last one. Without a
// request the object is empty and toInt() gives 0; check a nonzero value or a count beside an
// expected 0.
QJsonObject DeviceParams(const char* api, const char* method)
{
    const QJsonArray requests = StoreTest::Server().Requests(QLatin1String(api), QLatin1String(method));
    return requests.isEmpty() ? QJsonObject() : requests.last().toObject()["params"].toObject();
}

void CloseBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}

void AddModuleRow(QStandardItemModel& model, int id, const QString& name, int owner)
{
    auto* item = new QStandardItem;
    item->setData(id, IOM_ROLE_ID);
    item->setData(name, IOM_ROLE_NAME);
    item->setData(owner, IOM_ROLE_OWNER_HB_ID);
    model.appendRow(item);
}

// Puts extra unchanged behind the id, so it has to start with a comma: the id AXIS P8221 with ,
// "defPort": "8000" becomes {"id": "AXIS P8221", "defPort": "8000"}.
Json::Value CapRecord(const char* id, const char* extra = "")
{
    return StoreTest::J(QStringLiteral(R"({"iomoduleCap": [{"id": "%1"%2}]})").arg(id, extra));
}
} // namespace

class TestIOModuleDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nameCheck_data();
    void nameCheck();
    void searchListsModulesOnce();
    void searchKeepsPollingWithOffset();
    void searchWithoutResultShowsHint();
    void newModuleTakesTheBrandsDefaults();
    void recordOfAnotherFormIsIgnored();
    void loadedModuleKeepsItsPort();
    void searchResultKeepsItsPort();
    void testConnectionParamsAndOrigin();

private:
    IOModuleGlobalInfo* NewCapSource();
    // Parent of the IOModuleGlobalInfo objects. Forms are stack objects of a test and are gone
    // before cleanup() resets this, so the source outlives its forms.
    std::unique_ptr<QObject> Owner;
};

void TestIOModuleDevice::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestIOModuleDevice::init()
{
    QVERIFY(StoreTest::Server().Reset());
    // Capability replies are fed by each test, so that it decides which record arrives.
    QVERIFY(StoreTest::Server().AddFixture(DeviceReply(kDeviceApi, "GetCap", QJsonValue(), false)));
    Owner.reset(new QObject);
}

void TestIOModuleDevice::cleanup()
{
    Owner.reset();
    CloseBoxes();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<IOModuleSearchWindow*>(w))
            w->close();
    // Deletions asked for with deleteLater() wait for the event loop. Delivering them now, for all
    // receivers, keeps a closed window from reaching into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns a source whose vendor list is filled through its callback, without a request. The list
// serves the cases below: two brands that differ only in case, and two AXIS models, so that a
// record can miss a form by its model alone.
IOModuleGlobalInfo* TestIOModuleDevice::NewCapSource()
{
    auto* info = new IOModuleGlobalInfo(Owner.get());
    info->LoadVendorModelCallback(true, StoreTest::J(R"({"IOModel": [
        {"vendor": "advantech", "model_no": "X-1"}, {"vendor": "Advantech", "model_no": "ADAM-6050"},
        {"vendor": "AXIS", "model_no": "P8221"}, {"vendor": "AXIS", "model_no": "P8223"}]})"));
    return info;
}

// The rows are judged against the list nameCheck() builds: Dock with id 4 on server 2, Yard with
// id 6 on server 3. A clash takes the same name, the same owner and another id. For 5, 2, Dock the
// entry with id 4 clashes; for 4, 2, Dock that entry is the module itself. Id 0, a new module,
// equals no entry.
void TestIOModuleDevice::nameCheck_data()
{
    QTest::addColumn<int>("moduleId");
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("same name on the same server") << 5 << 2 << "Dock" << false;
    QTest::newRow("same name on another server") << 5 << 3 << "Dock" << true;
    QTest::newRow("its own name") << 4 << 2 << "Dock" << true;
    QTest::newRow("names compare with case") << 5 << 2 << "dock" << true;
    QTest::newRow("a new module's taken name") << 0 << 2 << "Dock" << false;
    QTest::newRow("a new module's free name") << 0 << 2 << "Gate" << true;
}

void TestIOModuleDevice::nameCheck()
{
    QFETCH(int, moduleId);
    QFETCH(int, owner);
    QFETCH(QString, name);
    QFETCH(bool, valid);
    auto* info = new IOModuleGlobalInfo(Owner.get());
    QStandardItemModel model;
    AddModuleRow(model, 4, "Dock", 2);
    AddModuleRow(model, 6, "Yard", 3);
    info->SetListModel(&model);
    QObject field;
    IOModuleNameValidator validator(&field, info);
    validator.SetModuleId(moduleId);
    validator.SetOwnerServerId(owner);
    QString error;
    QCOMPARE(validator.Validate(name, error), valid);
    QCOMPARE(error.isEmpty(), valid);
    if (!valid)
        QCOMPARE(error, QStringLiteral("This name has been used. Please enter another one."));
    // Without the list there is nothing to clash with.
    info->SetListModel(nullptr);
    QVERIFY(validator.Validate(name, error));
}

void TestIOModuleDevice::searchListsModulesOnce()
{
    QVERIFY(StoreTest::Server().AddFixture(DeviceReply(kSearchApiName, "Start", QJsonObject{{"pid", 7}})));
    QVERIFY(StoreTest::Server().AddFixture(DeviceReply(
        kSearchApiName, "InfoGet",
        QJsonObject{{"searchStatus", false},
                    {"moduleList", QJsonArray{QJsonObject{{"ip", "127.0.0.9"}, {"vendor", "AXIS"}, {"model", "P8221"}},
                                              QJsonObject{{"ip", "127.0.0.9"}, {"vendor", "AXIS"}, {"port", 81}},
                                              QJsonObject{{"vendor", "Moxa"}},
                                              QJsonObject{{"ip", "127.0.0.10"}, {"port", 502}, {"mac", "00:11"}}}}})));
    QPointer<IOModuleSearchWindow> window = new IOModuleSearchWindow;
    // Attached before the replies arrive, so it watches the rows being inserted. In Fatal mode a
    // broken model contract stops the program at once.
    QAbstractItemModelTester tester(window->GetResultModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    window->show();
    QVERIFY(window->IsSearching());
    QVERIFY(!window->GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->isEnabled());
    QVERIFY(StoreTest::WaitFor([&] { return !window->IsSearching(); }));
    QCOMPARE(DeviceParams(kSearchApiName, "InfoGet")["pid"].toInt(), 7);
    QCOMPARE(DeviceParams(kSearchApiName, "InfoGet")["offset"].toInt(), 0);
    QStandardItemModel* model = window->GetResultModel();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->item(0, 3)->text(), QStringLiteral("N/A"));
    QCOMPARE(model->item(1, 0)->text(), QStringLiteral("N/A"));
    QCOMPARE(model->item(1, 4)->text(), QStringLiteral("00:11"));
    QVERIFY(window->GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->isEnabled());
    QVERIFY(!window->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->isEnabled());
    // searchStatus false ends the polling. The wait gives a further InfoGet time to show up before
    // the count is compared.
    StoreTest::Settle(1300);
    QCOMPARE(StoreTest::Server().Requests(kSearchApiName, "InfoGet").size(), 1);

    // The operator sorts by address, then picks the second row: the module without a port.
    window->GetTable()->sortByColumn(2, Qt::AscendingOrder);
    window->GetTable()->selectRow(1);
    QVERIFY(window->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->isEnabled());
    QSignalSpy chosen(window.data(), &IOModuleSearchWindow::SigItemSelected);
    window->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->click();
    QCOMPARE(chosen.count(), 1);
    const QVariantMap info = chosen.first().first().toMap();
    QCOMPARE(info.value("ip").toString(), QStringLiteral("127.0.0.9"));
    // The cell reads N/A, yet the signal carries 80 as text, so the receiver gets a number.
    QCOMPARE(info.value("port").toString(), QStringLiteral("80"));
    QCOMPARE(info.value("vendor").toString(), QStringLiteral("AXIS"));
    QCOMPARE(info.value("model").toString(), QStringLiteral("P8221"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestIOModuleDevice::searchKeepsPollingWithOffset()
{
    QVERIFY(StoreTest::Server().AddFixture(DeviceReply(kSearchApiName, "Start", QJsonObject{{"pid", 9}})));
    // Each poll gets this same page with searchStatus true. The first InfoGet asks from offset 0
    // and receives two entries, so the second asks from offset 2, although the entry with the
    // empty address makes no row.
    QVERIFY(StoreTest::Server().AddFixture(DeviceReply(
        kSearchApiName, "InfoGet",
        QJsonObject{{"searchStatus", true},
                    {"moduleList", QJsonArray{QJsonObject{{"ip", "127.0.0.9"}}, QJsonObject{{"ip", ""}}}}})));
    QPointer<IOModuleSearchWindow> window = new IOModuleSearchWindow;
    QVERIFY(
        StoreTest::WaitFor([] { return StoreTest::Server().Requests(kSearchApiName, "InfoGet").size() >= 2; }, 5000));
    // Skipped entries count too.
    QCOMPARE(DeviceParams(kSearchApiName, "InfoGet")["offset"].toInt(), 2);
    QCOMPARE(window->GetResultModel()->rowCount(), 1);
    // A malformed page is logged and the search goes on.
    window->InfoGetRequestCallback(true, StoreTest::J(R"({"moduleList": []})"));
    QVERIFY(window->IsSearching());
    // With the filter hiding every row the table stays while the search runs.
    window->SlotFilterResult(QStringLiteral("nothing-matches"));
    QVERIFY(!window->IsHintShown());
    window->InfoGetRequestCallback(true, StoreTest::J(R"({"moduleList": [], "searchStatus": false})"));
    QVERIFY(!window->IsSearching());
    // The row is still in the model, but the filter hides it: the hint goes by visible rows and
    // waits for the end of the search.
    QVERIFY(window->IsHintShown());
    window->close();
}

void TestIOModuleDevice::searchWithoutResultShowsHint()
{
    // A pid of 0 counts as no running search, so the window stops and sends no InfoGet.
    QVERIFY(StoreTest::Server().AddFixture(DeviceReply(kSearchApiName, "Start", QJsonObject{{"pid", 0}})));
    QPointer<IOModuleSearchWindow> window = new IOModuleSearchWindow;
    QVERIFY(StoreTest::WaitFor([&] { return !window->IsSearching(); }));
    QVERIFY(window->IsHintShown());
    QCOMPARE(StoreTest::Server().Requests(kSearchApiName, "InfoGet").size(), 0);
    // A failed start says so and leaves the window open for another try.
    window->StartRequestCallback(false, Json::Value());
    QVERIFY(window->GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->isEnabled());
    window->close();
}

void TestIOModuleDevice::newModuleTakesTheBrandsDefaults()
{
    IOModuleGlobalInfo* info = NewCapSource();
    IOModuleDeviceInfo form(info, 0);
    QSignalSpy ready(&form, &IOModuleDeviceInfo::SigDeviceInfoReady);
    QCOMPARE(form.GetVendor(), QStringLiteral("AXIS"));
    QCOMPARE(form.GetModel(), QStringLiteral("P8221"));
    QCOMPARE(form.GetPort(), 80);
    // Brands sort by their lower-case forms.
    QCOMPARE(form.GetVendorCombo()->itemText(0).toLower(), QStringLiteral("advantech"));
    // The two spellings of advantech are equal in lower case, so either may come first; AXIS
    // follows both at index 2 and is still the one preselected.
    QCOMPARE(form.GetVendorCombo()->itemText(2), QStringLiteral("AXIS"));
    info->QueryCapCallBack(true,
                           CapRecord("AXIS P8221", R"(, "defPort": "8000", "defUser": "root", "defPass": "secret")"));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(form.GetPort(), 8000);
    QCOMPARE(form.GetUserName(), QStringLiteral("root"));
    QCOMPARE(form.GetPassword(), QStringLiteral("secret"));

    form.GetVendorCombo()->SetCurrentByText(QStringLiteral("Advantech"), -1);
    QCOMPARE(form.GetModel(), QStringLiteral("ADAM-6050"));
    // Created after the brand changed, so the one signal counted here comes with the record and
    // not with the choice. The record has no defaults: the port falls back to 1025 for Advantech,
    // and the user name root from the AXIS record is cleared.
    QSignalSpy changed(&form, &IOModuleDeviceInfo::SigVendorOrModelChanged);
    info->QueryCapCallBack(true, CapRecord("Advantech ADAM-6050"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(form.GetPort(), 1025);
    QCOMPARE(form.GetUserName(), QString());
    // The brand rule compares exactly: "advantech" gets the general default.
    form.GetVendorCombo()->SetCurrentByText(QStringLiteral("advantech"), -1);
    info->QueryCapCallBack(true, CapRecord("advantech X-1"));
    QCOMPARE(form.GetPort(), 80);
}

void TestIOModuleDevice::recordOfAnotherFormIsIgnored()
{
    IOModuleGlobalInfo* info = NewCapSource();
    IOModuleDeviceInfo form(info, 0);
    QSignalSpy ready(&form, &IOModuleDeviceInfo::SigDeviceInfoReady);
    // Typed text shows whether a foreign record gets in: the reply for P8223 would turn it into
    // other and the port into 9000.
    form.GetUserEdit()->setText(QStringLiteral("typed"));
    // Another window of the list asked for another model: this form keeps its values.
    info->QueryCapCallBack(true, CapRecord("AXIS P8223", R"(, "defPort": "9000", "defUser": "other")"));
    QCOMPARE(ready.count(), 0);
    QCOMPARE(form.GetPort(), 80);
    QCOMPARE(form.GetUserName(), QStringLiteral("typed"));
    info->QueryCapCallBack(true, CapRecord("AXIS P8221", R"(, "defPort": "8000")"));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(form.GetPort(), 8000);
}

void TestIOModuleDevice::loadedModuleKeepsItsPort()
{
    IOModuleGlobalInfo* info = NewCapSource();
    IOModuleDeviceInfo form(info, 12);
    QSignalSpy ready(&form, &IOModuleDeviceInfo::SigDeviceInfoReady);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    FillIOModuleItem(item, StoreTest::J(R"({"id": 12, "name": "Dock", "vendor": "Advantech", "model": "ADAM-6050",
        "hostname": "127.0.0.9", "port": 8080, "username": "admin", "password": "pw", "owner_hb_id": 0})"));
    model.appendRow(item);
    form.LoadFromListRow(model.index(0, 0));
    // The record offers 502 and root, but a loaded module keeps its stored 8080 and admin. Neither
    // the loading nor the record may count as an edit, or the form would be dirty untouched.
    info->QueryCapCallBack(true, CapRecord("Advantech ADAM-6050", R"(, "defPort": "502", "defUser": "root")"));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(form.GetPort(), 8080);
    QCOMPARE(form.GetUserName(), QStringLiteral("admin"));
    QVERIFY(!form.IsDirty());
    QVERIFY(!form.IsVendorOrModelChanged());
    QVERIFY(!form.HasInvalidField());
}

void TestIOModuleDevice::searchResultKeepsItsPort()
{
    IOModuleGlobalInfo* info = NewCapSource();
    IOModuleDeviceInfo form(info, 0);
    info->QueryCapCallBack(true, CapRecord("AXIS P8221"));
    form.SlotFillSearchResult(
        QVariantMap{{"vendor", "Advantech"}, {"model", "ADAM-6050"}, {"ip", "127.0.0.10"}, {"port", "502"}});
    QCOMPARE(form.GetModel(), QStringLiteral("ADAM-6050"));
    // This record answers the brand change made by the search result. It names no port, and for
    // Advantech the fallback would be 1025; the 502 found by the search has to survive it.
    info->QueryCapCallBack(true, CapRecord("Advantech ADAM-6050"));
    QCOMPARE(form.GetIp(), QStringLiteral("127.0.0.10"));
    QCOMPARE(form.GetPort(), 502);
    QCOMPARE(form.GetVendor(), QStringLiteral("Advantech"));
}

void TestIOModuleDevice::testConnectionParamsAndOrigin()
{
    QVERIFY(StoreTest::Server().AddFixture(DeviceReply(kDeviceApi, "TestConn", QJsonObject())));
    IOModuleGlobalInfo* info = NewCapSource();
    IOModuleDeviceInfo form(info, 0);
    form.GetIpEdit()->setText(QStringLiteral("127.0.0.9"));
    form.GetUserEdit()->setText(QStringLiteral("root"));
    form.GetPasswordEdit()->setText(QStringLiteral("pw"));
    QSignalSpy finished(&form, &IOModuleDeviceInfo::SigTestConnFinished);
    form.GetTestWidget()->SigTestClicked();
    QCOMPARE(form.GetTestWidget()->GetState(), int(UlvoTestConnWidget::TESTING));
    QVERIFY(StoreTest::WaitFor([&] { return form.GetTestWidget()->GetState() == UlvoTestConnWidget::DONE; }));
    // A test started from the widget reports through the widget state only, so the signal must
    // stay silent.
    QCOMPARE(finished.count(), 0);
    const QJsonObject sent = DeviceParams(kDeviceApi, "TestConn");
    // The request joins brand and model in one text, in the form the capability ids have, and
    // sends no separate vendor.
    QCOMPARE(sent["model"].toString(), QStringLiteral("AXIS P8221"));
    QVERIFY(!sent.contains("vendor"));
    QCOMPARE(sent["ip"].toString(), QStringLiteral("127.0.0.9"));
    QCOMPARE(sent["port"].toInt(), 80);
    QCOMPARE(sent["userName"].toString(), QStringLiteral("root"));
    QCOMPARE(sent["id"].toInt(), 0);
    // From the editor or the wizard the test reports by signal and leaves the widget alone.
    form.GetTestWidget()->SetState(UlvoTestConnWidget::IDLE);
    form.StartTestConn();
    QVERIFY(StoreTest::WaitFor([&] { return finished.count() == 1; }));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(form.GetTestWidget()->GetState(), int(UlvoTestConnWidget::IDLE));
    // Fields the test needs are checked first: nothing is sent without an address.
    form.GetIpEdit()->setText(QString());
    const int before = StoreTest::Server().Requests(kDeviceApi, "TestConn").size();
    form.GetTestWidget()->SigTestClicked();
    StoreTest::Settle(200);
    QCOMPARE(StoreTest::Server().Requests(kDeviceApi, "TestConn").size(), before);
    QCOMPARE(form.GetTestWidget()->GetState(), int(UlvoTestConnWidget::IDLE));
    // The password field takes at most 64 characters, the user name 32.
    QCOMPARE(form.GetUserEdit()->GetMaxLength(), 32);
    QCOMPARE(form.GetPasswordEdit()->GetMaxLength(), 64);
}

// The class is local to this .cpp, so this is the way for other code to get an instance. It has no
// parent; the caller owns it.
QObject* NewTestIOModuleDevice()
{
    return new TestIOModuleDevice;
}

#include "TestIOModuleDevice.moc"
