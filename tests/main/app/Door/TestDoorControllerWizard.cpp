// The connection form, the discovery window and the add wizard over the test server's door
// site: the requests of each step in order, what each failure leaves behind, and the "Save"
// the wizard sends.
#include "DoorEditTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/ControllerTab/DoorControllerAddWizard.h"
#include "main/app/Door/ControllerTab/DoorControllerEditAdv.h"
#include "main/app/Door/ControllerTab/DoorControllerEditDoor.h"
#include "main/app/Door/ControllerTab/DoorControllerEditInfo.h"
#include "main/app/Door/ControllerTab/DoorControllerInfoPage.h"
#include "main/app/Door/ControllerTab/DoorDiscoverWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace DE = DoorEditTest;

namespace {
void DoorFillForm(DoorControllerEditInfo* form, const QString& host = QStringLiteral("127.0.8.40"))
{
    form->GetNameField()->setText(QStringLiteral("Lobby"));
    form->GetHostField()->setText(host);
    form->GetPortField()->setText(QStringLiteral("80"));
    form->GetUserField()->setText(QStringLiteral("root"));
    form->GetPasswordField()->setText(QStringLiteral("pass-1"));
}

QStringList DoorMethods()
{
    QStringList methods;
    for (const QJsonValue& call : StoreTest::Server().Requests(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler")))
        methods << call.toObject()["api_method"].toString();
    return methods;
}
} // namespace

class TestDoorControllerWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formValidation_data();
    void formValidation();
    void testConnectionSendsTheFields();
    void errorTextReadsTheErrorMember_data();
    void errorTextReadsTheErrorMember();
    void discoveryPollsUntilTheSearchEnds();
    void discoveryFilterAndChoice();
    void discoveryFailureEndsQuietly();
    void wizardAddsAController();
    void wizardStepFailures_data();
    void wizardStepFailures();
    void wizardFollowsANewDoorCount();
    void wizardRefusesIllegalAdvancedValues();
    void wizardSaveFailureKeepsTheWizard();

private:
    DoorControllerAddWizard* OpenWizard();
    bool PressNextOnInfo();
    std::unique_ptr<DoorControllerAddWizard> Wizard;
};

void TestDoorControllerWizard::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestDoorControllerWizard::init()
{
    QVERIFY(StoreTest::Server().Reset());
    QVERIFY(DE::AddRoutes());
}

void TestDoorControllerWizard::cleanup()
{
    DE::CloseBoxes();
    Wizard.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DoorControllerAddWizard* TestDoorControllerWizard::OpenWizard()
{
    Wizard.reset(new DoorControllerAddWizard);
    Wizard->show();
    return Wizard.get();
}

// Next on the information page, then wait until its requests are over.
bool TestDoorControllerWizard::PressNextOnInfo()
{
    const int before = DE::Requests("TestConnect").size() + DE::Requests("GetDoorData").size();
    Wizard->SlotNext();
    return StoreTest::WaitFor([&] {
        return !Wizard->IsMasked() &&
               (DE::Requests("TestConnect").size() + DE::Requests("GetDoorData").size() > before ||
                Wizard->CurrentPage() != Wizard->GetInfoPage());
    });
}

void TestDoorControllerWizard::formValidation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("testSent");
    QTest::newRow("all filled") << "Lobby"
                                << "127.0.8.40"
                                << "80"
                                << "root" << true << true;
    QTest::newRow("empty user is legal") << "Lobby"
                                         << "127.0.8.40"
                                         << "80"
                                         << "" << true << true;
    QTest::newRow("port 0") << "Lobby"
                            << "127.0.8.40"
                            << "0"
                            << "root" << false << false;
    QTest::newRow("port 65536") << "Lobby"
                                << "127.0.8.40"
                                << "65536"
                                << "root" << false << false;
    QTest::newRow("port 65535") << "Lobby"
                                << "127.0.8.40"
                                << "65535"
                                << "root" << true << true;
    QTest::newRow("empty host") << "Lobby"
                                << ""
                                << "80"
                                << "root" << false << false;
    // The name takes no part in the connection test.
    QTest::newRow("empty name still tests") << ""
                                            << "127.0.8.40"
                                            << "80"
                                            << "root" << false << true;
}

void TestDoorControllerWizard::formValidation()
{
    QFETCH(QString, name);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, user);
    DoorControllerEditInfo form(nullptr);
    form.show();
    form.GetNameField()->setText(name);
    form.GetHostField()->setText(host);
    form.GetPortField()->setText(port);
    form.GetUserField()->setText(user);
    QTEST(form.Validate(), "valid");
    form.SlotTestConnection();
    QFETCH(bool, testSent);
    QCOMPARE(form.GetTestRow()->GetState(),
             testSent ? int(UlvoTestConnWidget::TESTING) : int(UlvoTestConnWidget::IDLE));
    if (testSent)
        QVERIFY(StoreTest::WaitFor([&] { return form.GetTestRow()->GetState() != UlvoTestConnWidget::TESTING; }));
    QCOMPARE(DE::Requests("TestConnect").size(), testSent ? 1 : 0);
}

void TestDoorControllerWizard::testConnectionSendsTheFields()
{
    DoorControllerEditInfo form(nullptr);
    form.show();
    DoorFillForm(&form, QStringLiteral("127.000.008.040"));
    QVERIFY(DE::Fail("TestConnect", 400, QJsonObject{{"sec", "camera"}, {"key", "conn_test_err_auth"}}));
    int calls = 0;
    bool result = true;
    form.TestConnection([&](bool ok) {
        ++calls;
        result = ok;
    });
    QVERIFY(StoreTest::WaitFor([&] { return calls > 0; }));
    QCOMPARE(result, false);
    QCOMPARE(form.GetTestRow()->GetState(), int(UlvoTestConnWidget::IDLE));
    QCOMPARE(DE::LastBoxText(), GetText(932));
    const QJsonObject params = DE::LastParams("TestConnect");
    // A legal address is sent without leading zeros.
    QCOMPARE(params["ip"].toString(), QStringLiteral("127.0.8.40"));
    QCOMPARE(params["port"].toInt(), 80);
    QCOMPARE(params["userName"].toString(), QStringLiteral("root"));
    QCOMPARE(params["password"].toString(), QStringLiteral("pass-1"));
    QCOMPARE(params["ctrlerId"].toInt(), 0);
    DE::CloseBoxes();
    // The completion callback is used once: the next test succeeds without calling it again.
    form.SlotTestConnection();
    QVERIFY(StoreTest::WaitFor([&] { return form.GetTestRow()->GetState() == UlvoTestConnWidget::DONE; }));
    QCOMPARE(calls, 1);
}

void TestDoorControllerWizard::errorTextReadsTheErrorMember_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("text");
    QTest::newRow("error carries errinfo")
        << R"({"success":false,"error":{"code":400,"errors":{"errinfo":{"sec":"camera","key":"conn_test_err_auth"}}}})"
        << GetText(932);
    QTest::newRow("key missing") << R"({"success":false,"error":{"code":400,"errors":{"errinfo":{"sec":"camera"}}}})"
                                 << GetText(3499);
    QTest::newRow("no errors") << R"({"success":false,"error":{"code":117}})" << GetText(3499);
    QTest::newRow("not an object") << R"([1,2])" << GetText(3499);
}

void TestDoorControllerWizard::errorTextReadsTheErrorMember()
{
    QFETCH(QString, reply);
    QTEST(DoorControllerErrorText(StoreTest::J(reply)), "text");
}

void TestDoorControllerWizard::discoveryPollsUntilTheSearchEnds()
{
    QVERIFY(DE::Control("door-discovery", QJsonObject{{"per_poll", 2}}));
    QPointer<DoorDiscoverWidget> window(new DoorDiscoverWidget);
    QAbstractItemModelTester tester(window->GetProxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    window->SetPollInterval(20);
    window->show();
    window->SlotSearch();
    QVERIFY(!window->GetButton(BOTTOM_BAR_SEARCH)->isEnabled());
    QVERIFY(StoreTest::WaitFor([&] { return window->GetButton(BOTTOM_BAR_SEARCH)->isEnabled(); }));
    QCOMPARE(window->GetModel()->rowCount(), 3);
    QCOMPARE(window->GetModel()->index(2, DoorDiscoverWidget::COL_PORT).data().toString(), QStringLiteral("8080"));
    QList<int> offsets;
    for (const QJsonValue& call : DE::Requests("InfoGet", "ULVO.Tarnwatch.AxisAcsCtrler.Search")) {
        offsets << call.toObject()["params"].toObject()["offset"].toInt();
        QCOMPARE(call.toObject()["params"].toObject()["pid"].toInt(), window->GetTaskId());
    }
    QCOMPARE(offsets, (QList<int>{0, 2, 3}));
    QCOMPARE(DE::LastParams("Start", "ULVO.Tarnwatch.AxisAcsCtrler.Search")["action"].toString(),
             QStringLiteral("Start"));
    // A second search starts again from an empty table.
    window->SlotSearch();
    QCOMPARE(window->GetModel()->rowCount(), 0);
    QVERIFY(StoreTest::WaitFor([&] { return window->GetButton(BOTTOM_BAR_SEARCH)->isEnabled(); }));
    QCOMPARE(window->GetModel()->rowCount(), 3);
    QCOMPARE(DE::Requests("InfoGet", "ULVO.Tarnwatch.AxisAcsCtrler.Search")
                 .last()
                 .toObject()["params"]
                 .toObject()["offset"]
                 .toInt(),
             3);
    // Closing deletes the window and with it the poll.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void TestDoorControllerWizard::discoveryFilterAndChoice()
{
    DoorControllerEditInfo form(nullptr);
    form.show();
    DoorFillForm(&form);
    form.GetUserField()->setText(QStringLiteral("operator"));
    auto* window = new DoorDiscoverWidget;
    window->SetPollInterval(10);
    window->show();
    connect(window, &DoorDiscoverWidget::SigSelectedController, &form, &DoorControllerEditInfo::SlotSetControllerInfo);
    QSignalSpy chosen(window, &DoorDiscoverWidget::SigSelectedController);
    QPointer<DoorDiscoverWidget> guard(window);
    window->SlotSearch();
    QVERIFY(StoreTest::WaitFor([&] {
        return window->GetModel()->rowCount() == 3 && !window->IsPolling() &&
               window->GetButton(BOTTOM_BAR_SEARCH)->isEnabled();
    }));
    window->SlotFilterText(QStringLiteral("a1:00:03"));
    QCOMPARE(window->GetProxy()->rowCount(), 1);
    window->SlotFilterText(QStringLiteral("127.0.8.10"));
    QCOMPARE(window->GetProxy()->rowCount(), 3);
    window->SlotFilterText(QStringLiteral("axis"));
    QCOMPARE(window->GetProxy()->rowCount(), 3);
    QVERIFY(!window->GetButton(BOTTOM_BAR_OK)->isEnabled());
    // OK with nothing selected closes and hands nothing back.
    window->SlotSendControllerInfo();
    QCOMPARE(chosen.size(), 0);
    UlvoTable* table = window->GetTable();
    table->selectRow(2);
    emit table->SigSelected();
    QVERIFY(window->GetButton(BOTTOM_BAR_OK)->isEnabled());
    window->GetButton(BOTTOM_BAR_OK)->click();
    // The choice is read before the window goes.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().at(0).toString(), table->model()->index(2, DoorDiscoverWidget::COL_IP).data().toString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    const int port = chosen.first().at(1).toInt();
    QCOMPARE(form.GetHostField()->text(), chosen.first().at(0).toString());
    QCOMPARE(form.GetPort(), port);
    QCOMPARE(form.GetUserName(), QStringLiteral("root"));
    QCOMPARE(form.GetPassword(), QStringLiteral("pass-1"));
    QCOMPARE(form.GetName(), QStringLiteral("Lobby"));
}

void TestDoorControllerWizard::discoveryFailureEndsQuietly()
{
    QVERIFY(DE::Control("door-discovery", QJsonObject{{"per_poll", 1}}));
    QVERIFY(DE::Fail("InfoGet", 117, QJsonObject(), 1));
    std::unique_ptr<DoorDiscoverWidget> window(new DoorDiscoverWidget);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->SetPollInterval(10);
    window->show();
    window->SlotSearch();
    QVERIFY(StoreTest::WaitFor([&] { return window->GetButton(BOTTOM_BAR_SEARCH)->isEnabled(); }));
    QCOMPARE(window->GetModel()->rowCount(), 0);
    QVERIFY(!window->IsPolling());
    QVERIFY(!DE::LastBox());
}

void TestDoorControllerWizard::wizardAddsAController()
{
    QVERIFY(OpenWizard());
    QCOMPARE(Wizard->size(), QSize(700, 525));
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetInfoPage()));
    DoorFillForm(Wizard->GetInfoPage()->GetEditInfo());
    QSignalSpy added(Wizard.get(), &DoorControllerAddWizard::SigControllerAdded);
    QVERIFY(PressNextOnInfo());
    QCOMPARE(DoorMethods(), (QStringList{"TestConnect", "GetStandAloneMode", "GetDoorData"}));
    QCOMPARE(DE::LastParams("GetStandAloneMode")["blSetStandAloneIfNoPeer"].toBool(), true);
    QCOMPARE(DE::LastParams("GetDoorData")["ip"].toString(), QStringLiteral("127.0.8.40"));
    QCOMPARE(Wizard->GetDoorPages().size(), 1);
    DoorControllerEditDoor* first = Wizard->GetDoorPages().at(0)->GetEditDoor();
    QCOMPARE(first->GetName(), QStringLiteral("Door 1"));
    first->GetNameField()->setText(QStringLiteral("Front"));
    Wizard->SlotNext();
    QCOMPARE(Wizard->GetDoorPages().size(), 2);
    QCOMPARE(Wizard->GetDoorPages().at(1)->NextId(), 1);
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetAdvPage()));
    DoorControllerEditAdv* adv = Wizard->GetAdvPage()->GetEditAdv();
    QCOMPARE(adv->GetSections().size(), 2);
    QVERIFY(StoreTest::WaitFor([&] { return !adv->GetTimeZone().isEmpty(); }));
    adv->GetSections().at(1)->GetAccessField()->setText(QStringLiteral("12"));
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return added.size() == 1; }));
    const QJsonObject saved = DE::LastSavedController();
    QCOMPARE(saved["id"].toInt(), 0);
    QCOMPARE(saved["enable"].toBool(), true);
    QCOMPARE(saved["name"].toString(), QStringLiteral("Lobby"));
    QCOMPARE(saved["password"].toString(), QStringLiteral("pass-1"));
    QCOMPARE(saved["time_server"].toString(), QStringLiteral("Tarnwatch"));
    QCOMPARE(saved["time_zone"].toString(), QStringLiteral("Amsterdam"));
    const QJsonArray doors = saved["door"].toArray();
    QCOMPARE(doors.size(), 2);
    QCOMPARE(doors.at(0).toObject()["name"].toString(), QStringLiteral("Front"));
    QCOMPARE(doors.at(0).toObject()["token"].toString(), QStringLiteral("new-127.0.8.40-0"));
    QCOMPARE(doors.at(1).toObject()["access_time"].toInt(), 12);
    QCOMPARE(doors.at(1).toObject()["long_access_time"].toInt(), 30);
    QCOMPARE(doors.at(0).toObject()["auth_profile_schedule"].toArray().size(), 2);
    QCOMPARE(doors.at(0).toObject()["auth_profile_schedule"].toArray().at(0).toObject()["schedule"].toString(),
             QString(336, QLatin1Char('2')));
    QCOMPARE(saved["idpoint"].toArray().size(), 4);
    // The server now holds the controller.
    QCOMPARE(StoreTest::Server()
                 .Control(QStringLiteral("door-site"), QJsonObject{{"append", true}})
                 .toObject()["controllers"]
                 .toInt(),
             1);
}

void TestDoorControllerWizard::wizardStepFailures_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("standAlone");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("message");
    const QString failed = GetText(3499);
    QTest::newRow("connection test fails") << "TestConnect" << true << QStringList{"TestConnect"} << GetText(932);
    QTest::newRow("stand-alone mode fails")
        << "GetStandAloneMode" << true << QStringList{"TestConnect", "GetStandAloneMode"} << GetText(932);
    QTest::newRow("in a peer connection")
        << "" << false << QStringList{"TestConnect", "GetStandAloneMode"} << GetText(445);
    QTest::newRow("door data fails") << "GetDoorData" << true
                                     << QStringList{"TestConnect", "GetStandAloneMode", "GetDoorData"} << GetText(932);
}

void TestDoorControllerWizard::wizardStepFailures()
{
    QFETCH(QString, method);
    QFETCH(bool, standAlone);
    QFETCH(QStringList, sent);
    QVERIFY(DE::Control("door-device", QJsonObject{{"stand_alone", standAlone}}));
    if (!method.isEmpty())
        QVERIFY(DE::Fail(qPrintable(method), 400, QJsonObject{{"sec", "camera"}, {"key", "conn_test_err_auth"}}));
    QVERIFY(OpenWizard());
    DoorFillForm(Wizard->GetInfoPage()->GetEditInfo());
    QVERIFY(PressNextOnInfo());
    QVERIFY(StoreTest::WaitFor([&] { return DoorMethods() == sent && !Wizard->IsMasked(); }));
    QTEST(DE::LastBoxText(), "message");
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetInfoPage()));
    DE::CloseBoxes();
    // Next again with the same values asks again instead of moving on without door data.
    QVERIFY(DE::Control("door-device", QJsonObject{{"stand_alone", true}}));
    QVERIFY(PressNextOnInfo());
    QVERIFY(StoreTest::WaitFor([&] { return Wizard->CurrentPage() != Wizard->GetInfoPage(); }));
    QCOMPARE(DE::Requests("GetDoorData").size(), sent.contains("GetDoorData") ? 2 : 1);
    QCOMPARE(Wizard->GetDoorPages().at(0)->GetEditDoor()->GetName(), QStringLiteral("Door 1"));
}

void TestDoorControllerWizard::wizardFollowsANewDoorCount()
{
    QVERIFY(DE::Control("door-device", QJsonObject{{"door_count", 1}}));
    QVERIFY(OpenWizard());
    DoorFillForm(Wizard->GetInfoPage()->GetEditInfo());
    QVERIFY(PressNextOnInfo());
    QCOMPARE(Wizard->GetDoorPages().size(), 1);
    QCOMPARE(Wizard->GetDoorPages().at(0)->NextId(), 1);
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetAdvPage()));
    QCOMPARE(Wizard->GetAdvPage()->GetEditAdv()->GetSections().size(), 1);
    Wizard->SlotPrevious();
    Wizard->SlotPrevious();
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetInfoPage()));
    // Another controller with three doors: the chain of door pages grows with it.
    QVERIFY(DE::Control("door-device", QJsonObject{{"door_count", 3}}));
    Wizard->GetInfoPage()->GetEditInfo()->GetHostField()->setText(QStringLiteral("127.0.8.41"));
    QVERIFY(PressNextOnInfo());
    QCOMPARE(Wizard->GetDoorPages().at(0)->NextId(), 3);
    QCOMPARE(Wizard->GetDoorPages().at(0)->GetEditDoor()->GetName(), QStringLiteral("Door 1"));
    Wizard->SlotNext();
    Wizard->SlotNext();
    Wizard->SlotNext();
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetAdvPage()));
    QCOMPARE(Wizard->GetDoorPages().size(), 3);
    QCOMPARE(Wizard->GetAdvPage()->GetEditAdv()->GetSections().size(), 3);
    QSignalSpy added(Wizard.get(), &DoorControllerAddWizard::SigControllerAdded);
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return added.size() == 1; }));
    const QJsonArray doors = DE::LastSavedController()["door"].toArray();
    QCOMPARE(doors.size(), 3);
    QCOMPARE(doors.at(2).toObject()["token"].toString(), QStringLiteral("new-127.0.8.41-2"));
}

void TestDoorControllerWizard::wizardRefusesIllegalAdvancedValues()
{
    QVERIFY(DE::Control("door-device", QJsonObject{{"door_count", 1}}));
    QVERIFY(OpenWizard());
    DoorFillForm(Wizard->GetInfoPage()->GetEditInfo());
    QVERIFY(PressNextOnInfo());
    Wizard->SlotNext();
    DoorControllerEditAdv* adv = Wizard->GetAdvPage()->GetEditAdv();
    adv->GetSections().at(0)->GetAccessField()->setText(QStringLiteral("0"));
    Wizard->SlotFinish();
    StoreTest::Settle(200);
    QCOMPARE(DE::Requests("Save").size(), 0);
    QVERIFY(!adv->GetSections().at(0)->GetAccessField()->IsLegal());
    adv->GetSections().at(0)->GetAccessField()->setText(QStringLiteral("65535"));
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return DE::Requests("Save").size() == 1; }));
}

void TestDoorControllerWizard::wizardSaveFailureKeepsTheWizard()
{
    QVERIFY(DE::Control("door-device", QJsonObject{{"door_count", 0}}));
    QVERIFY(DE::Fail("Save", 117));
    QVERIFY(OpenWizard());
    DoorFillForm(Wizard->GetInfoPage()->GetEditInfo());
    QVERIFY(PressNextOnInfo());
    // No doors still shows one (empty) door page before the advanced page.
    QCOMPARE(Wizard->GetDoorPages().size(), 1);
    QCOMPARE(Wizard->GetDoorPages().at(0)->NextId(), 1);
    Wizard->SlotNext();
    QSignalSpy added(Wizard.get(), &DoorControllerAddWizard::SigControllerAdded);
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return DE::Requests("Save").size() == 1 && !Wizard->IsMasked(); }));
    QVERIFY(DE::LastSavedController()["door"].isNull());
    QCOMPARE(DE::LastBoxText(), GetText(3499));
    QCOMPARE(added.size(), 0);
    QVERIFY(Wizard->isVisible());
    QCOMPARE(Wizard->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard->GetAdvPage()));
}

QObject* NewTestDoorControllerWizard()
{
    return new TestDoorControllerWizard;
}

#include "TestDoorControllerWizard.moc"
