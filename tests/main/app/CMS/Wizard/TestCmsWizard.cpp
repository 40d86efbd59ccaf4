/*
 * Drives the add wizard, the edit window and the search window against a local test server and
 * checks both what they show and what they send. A test registers fixtures or scripted replies on
 * Http, opens a window, fills its pages and triggers a slot; WaitForWizard then runs events until
 * a signal, page or window appears, and LastParams reads back the request. A save goes through
 * Test before Save, with a code window in between when the account needs one. Http and the login
 * data are shared by the whole class, while init and cleanup reset the server and remove windows
 * around each test.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/Wizard/CMSAddWizard.h"
#include "main/app/CMS/Shared/CMSOTPVerificationWidget.h"
#include "main/app/CMS/Pages/CMSPageAdv.h"
#include "main/app/CMS/Pages/CMSPageInfo.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "main/app/CMS/Wizard/CMSSearchTable.h"
#include "main/app/CMS/Wizard/CMSSearchWin.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {
const char* kWizardTestApi = "ULVO.Tarnwatch.CMS.SlavehbWizard";

// Runs pending events in slices of at most 20 ms until the condition holds or the time is up. The
// condition is called many times, so it must have no side effects. The last call decides the
// result, so a condition met in the final slice still counts.
bool WaitForWizard(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Searches every widget, not just top-level ones, and returns the first of type W that is not
// hidden, or null. A box left over from another test would be found too, so the result depends on
// cleanup having run.
template <class W>
W* OpenTopLevel()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<W*>(w))
            if (!found->isHidden())
                return found;
    return nullptr;
}

// One group member in the form the cms_wizard handler is given. Only the id, ip and port go on
// into the list that ListData builds for the windows.
QJsonObject GroupServer(int id, const QString& name, const QString& ip, int port, int slaveMode = 0)
{
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"ip", ip},
                       {"port", port},
                       {"slave_mode", slaveMode},
                       {"hb_model", "HB-920"},
                       {"version", "9.2.0-6120"},
                       {"curr_cam_num", 6},
                       {"enable", true},
                       {"status", 0},
                       {"cms_locked", false},
                       {"failoverServer", "-2"}};
}

// Converts the group to the JSON type the windows take, keeping just the members a duplicate check
// compares. An empty group gives an empty array with total 0 rather than a null value.
Json::Value ListData(const QJsonArray& servers)
{
    Json::Value list(Json::objectValue);
    list["slavehb"] = Json::Value(Json::arrayValue);
    for (const QJsonValue& v : servers) {
        const QJsonObject o = v.toObject();
        Json::Value s(Json::objectValue);
        s["id"] = o["id"].toInt();
        s["ip"] = o["ip"].toString().toStdString();
        s["port"] = o["port"].toInt();
        list["slavehb"].append(s);
    }
    list["total"] = servers.size();
    return list;
}

// Fills in the name, address and password and leaves port, user and connection type at the page's
// defaults; a later Test request therefore carries port 5000.
void FillInfo(CMSPageInfo* page, const QString& name, const QString& address)
{
    page->GetNameEdit()->setText(name);
    page->GetAddressEdit()->setText(address);
    page->GetPasswordEdit()->setText(QStringLiteral("s3cret"));
}
} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase once and init and cleanup
// around each test. A slot ending in _data supplies the rows for the slot of the same name.
class TestCmsWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void InfoPageKeysAndTypes();
    void HopwireHidesAddress();
    void RecordingServerTwoPages();
    void FailoverServerOnePage();
    void NextPassesAccountNeedingCode();
    void SaveTestWithCodeButNoMessageSavesAtOnce();
    void WrongCodeKeepsCodeWindow();
    void SaveErrors_data();
    void SaveErrors();
    void TestFailureStaysOnPage();
    void EditLoadsAndSavesChanges();
    void EditAfterFailedLoadSavesNothing_data();
    void EditAfterFailedLoadSavesNothing();
    void RecordFillsPagesUncommitted();
    void DuplicateAcrossWholeList();
    void SearchPickFillsInfoPage();
    void SearchWindowClosedMidSearchTellsNoOne();

private:
    void UseGroup(const QJsonArray& servers, const QJsonObject& extra = {});
    QJsonObject LastParams(const char* method);

    UlvoTestServer Http;
};

void TestCmsWizard::initTestCase()
{
    // The server has to be running first, because its port is needed for the login data below.
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-wizard-session"));
}

void TestCmsWizard::init()
{
    // Several tests compare the exact number of requests, for example one Test for a failover
    // server, so each has to start from an empty record.
    QVERIFY(Http.Reset());
}

// Also runs after a failed test, so tests can leave their windows on the heap when a check returns
// early.
void TestCmsWizard::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<UlvoBaseWindow*>(w))
            w->deleteLater();
    // Deferred deletes may stay queued while no event loop runs, so they are carried out here
    // before the next test looks for open windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Registers the same group for all three methods. Members of extra are inserted last and replace
// equal keys, as with the otp_code that makes an account need a code. A failing QVERIFY leaves
// this helper only; the calling test carries on.
void TestCmsWizard::UseGroup(const QJsonArray& servers, const QJsonObject& extra)
{
    for (const char* method : {"Load", "Test", "Save"}) {
        QJsonObject entry{{"api", kWizardTestApi},
                          {"method", method},
                          {"version", 1},
                          {"handler", "cms_wizard"},
                          {"servers", servers}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            entry.insert(it.key(), it.value());
        QVERIFY(Http.AddFixture(entry));
    }
}

// Gives the parameters of the latest call, or an empty object if there was none. A missing key
// then reads as 0 or false, so wait for the request before comparing with such a value.
QJsonObject TestCmsWizard::LastParams(const char* method)
{
    const QJsonArray calls = Http.Requests(kWizardTestApi, method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

// The page sends what it loaded in the types the server reads: port, id and camera count
// as text, the connection type as a number.
void TestCmsWizard::InfoPageKeysAndTypes()
{
    CMSPageMgr mgr(nullptr, 0, Json::Value());
    CMSPageInfo* page = mgr.GetPageInfo(nullptr);
    // The page is created without a parent, so the test owns it. Being declared after the manager,
    // it is destroyed before it.
    std::unique_ptr<QWidget> owner(page);
    Json::Value data(Json::objectValue);
    data["slavehbName"] = "Store 7";
    data["slavehbIP"] = "10.1.2.7";
    data["slavehbPort"] = 5443;
    data["slavehbId"] = 7;
    data["slavehbCamCnt"] = 12;
    data["slavehbVersion"] = "9.2.0-6120";
    data["slavehbEnable"] = "1";
    data["connectType"] = 0;
    data["useHttps"] = true;
    data["adminUsername"] = "ops";
    page->LoadData(data);
    Json::Value out(Json::objectValue);
    page->ExportData(out);
    QCOMPARE(QString::fromStdString(out["slavehbPort"].asString()), QStringLiteral("5443"));
    QVERIFY(out["slavehbPort"].isString());
    QCOMPARE(QString::fromStdString(out["slavehbId"].asString()), QStringLiteral("7"));
    QCOMPARE(QString::fromStdString(out["slavehbCamCnt"].asString()), QStringLiteral("12"));
    QVERIFY(out["connectType"].isInt());
    QVERIFY(out["useHttps"].asBool());
    // The code is exported even when none was typed, as empty text.
    QCOMPARE(QString::fromStdString(out["otpCode"].asString()), QString());
    QCOMPARE(QString::fromStdString(out["adminUsername"].asString()), QStringLiteral("ops"));
    QVERIFY(page->IsValid());

    // A reply without members reads as empty text, 0 and false.
    page->LoadData(Json::Value(Json::objectValue));
    // The missing port shows as 0, and a page filled this way does not count as valid.
    QCOMPARE(page->GetPortEdit()->text(), QStringLiteral("0"));
    QCOMPARE(page->GetServerIdText(), QStringLiteral("0"));
    QVERIFY(!page->IsValid());
}

void TestCmsWizard::HopwireHidesAddress()
{
    CMSPageMgr mgr(nullptr, 0, Json::Value());
    std::unique_ptr<QWidget> page(mgr.GetPageInfo(nullptr));
    CMSPageInfo* info = mgr.PageInfo();
    info->show();
    // With the name given, the Hopwire ID is the one thing left that can make the page invalid.
    info->GetNameEdit()->setText(QStringLiteral("Relay"));
    info->GetConnTypeCombo()->setCurrentIndex(1);
    QVERIFY(info->GetAddressEdit()->isHidden());
    QVERIFY(info->GetSearchButton()->isHidden());
    QVERIFY(info->GetHttpsBox()->isHidden());
    QVERIFY(!info->GetHopwireEdit()->isHidden());
    info->ValidateAll();
    QVERIFY(!info->IsValid()); // the Hopwire ID is required
    info->GetHopwireEdit()->setText(QStringLiteral("relay-01"));
    info->ValidateAll();
    QVERIFY(info->IsValid()); // the empty hidden address does not block
}

void TestCmsWizard::RecordingServerTwoPages()
{
    UseGroup(QJsonArray{GroupServer(1, "HQ", "10.0.0.1", 5000)});
    // Mode 0 adds a recording server and has two pages. The wizard deletes itself after a
    // successful save, so it is held by a QPointer that then turns null.
    QPointer<CMSAddWizard> wizard = new CMSAddWizard(0, ListData(QJsonArray{GroupServer(1, "HQ", "10.0.0.1", 5000)}));
    QSignalSpy saved(wizard.data(), &CMSAddWizard::SigSaveSuccess);
    wizard->show();
    FillInfo(wizard->GetPageMgr()->PageInfo(), "Branch", "10.0.0.2");
    wizard->SlotNext();
    // History lists the pages visited; a second entry means that the Test request succeeded and
    // the wizard moved on.
    QVERIFY(WaitForWizard([&] { return wizard->History().size() == 2; }));
    const QJsonObject test = LastParams("Test");
    QCOMPARE(test["slaveMode"].toInt(), 0);
    // The default of true makes the check fail if the key is missing, instead of passing as false.
    QCOMPARE(test["blIsEditServer"].toBool(true), false);
    QCOMPARE(test["slavehbPort"].toString(), QStringLiteral("5000"));
    QVERIFY(!test.contains("cms_locked")); // the advanced page's keys are not tested
    QVERIFY(Http.Requests(kWizardTestApi, "Save").isEmpty());

    wizard->SlotFinish();
    QVERIFY(WaitForWizard([&] { return saved.count() == 1; }));
    // Finish tests the connection again before saving: one Test from Next and one from here.
    QCOMPARE(Http.Requests(kWizardTestApi, "Test").size(), 2);
    const QJsonObject save = LastParams("Save");
    QCOMPARE(save["slavehbName"].toString(), QStringLiteral("Branch"));
    QCOMPARE(save["adminPasswd"].toString(), QStringLiteral("s3cret"));
    // The advanced page was shown but not changed, so this and cms_locked are its defaults.
    QCOMPARE(save["failoverServer"].toString(), QStringLiteral("-2"));
    QVERIFY(save["cms_locked"].toBool());
    QCOMPARE(save["slaveMode"].toInt(), 0);
    QVERIFY(WaitForWizard([&] { return wizard.isNull(); }));
}

// A failover server has the information page alone: Finish tests and saves in one go,
// and the unseen advanced page's defaults still go with the Save.
void TestCmsWizard::FailoverServerOnePage()
{
    UseGroup(QJsonArray{});
    QPointer<CMSAddWizard> wizard = new CMSAddWizard(1, ListData(QJsonArray{}));
    QSignalSpy saved(wizard.data(), &CMSAddWizard::SigSaveSuccess);
    wizard->show();
    // -1 means that no page follows, so the information page is also the last one.
    QCOMPARE(wizard->CurrentPage()->NextId(), -1);
    FillInfo(wizard->GetPageMgr()->PageInfo(), "Standby", "10.0.0.9");
    wizard->SlotFinish();
    QVERIFY(WaitForWizard([&] { return saved.count() == 1; }));
    QCOMPARE(Http.Requests(kWizardTestApi, "Test").size(), 1);
    const QJsonObject save = LastParams("Save");
    QCOMPARE(save["slaveMode"].toInt(), 1);
    QVERIFY(save["cms_locked"].toBool());
    QVERIFY(save["cms_masked"].toBool());
    QCOMPARE(save["failoverServer"].toString(), QStringLiteral("-2"));
}

// Next lets an account that needs a code pass even with a status message; the code is
// asked for only when saving.
void TestCmsWizard::NextPassesAccountNeedingCode()
{
    // The otp_code makes the server ask for a code and accept 123456.
    UseGroup(QJsonArray{}, QJsonObject{{"otp_code", 123456}});
    QPointer<CMSAddWizard> wizard = new CMSAddWizard(0, ListData(QJsonArray{}));
    QSignalSpy saved(wizard.data(), &CMSAddWizard::SigSaveSuccess);
    wizard->show();
    FillInfo(wizard->GetPageMgr()->PageInfo(), "Branch", "10.0.0.2");
    wizard->SlotNext();
    QVERIFY(WaitForWizard([&] { return wizard->History().size() == 2; }));
    // Passing the page must open neither the code window nor a message box.
    QVERIFY(!wizard->GetPageMgr()->GetOtpWindow());
    QVERIFY(!OpenTopLevel<UlvoMsgWidget>());

    wizard->SlotFinish();
    QVERIFY(WaitForWizard([&] { return wizard->GetPageMgr()->GetOtpWindow() != nullptr; }));
    // The code window comes up after the Test; no Save may go out until the code has been entered.
    QVERIFY(Http.Requests(kWizardTestApi, "Save").isEmpty());
    CMSOTPVerificationWidget* otp = wizard->GetPageMgr()->GetOtpWindow();
    otp->GetCodeEdit()->setText(QStringLiteral("123456"));
    otp->SlotVerifyAndSave();
    QVERIFY(WaitForWizard([&] { return saved.count() == 1; }));
    // toInt gives 0 for text, so this also shows that the code typed as text is sent as a number.
    QCOMPARE(LastParams("Save")["otpCode"].toInt(), 123456);
}

void TestCmsWizard::SaveTestWithCodeButNoMessageSavesAtOnce()
{
    // The scripted reply answers Test in place of the fixture. It reports login code 403 but
    // carries no message, and without one the save goes ahead and asks for no code.
    QVERIFY(Http.Script(QJsonObject{
        {"api", kWizardTestApi},
        {"method", "Test"},
        {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"status", 0}, {"loginCode", 403}}}}}}));
    UseGroup(QJsonArray{});
    QPointer<CMSAddWizard> wizard = new CMSAddWizard(1, ListData(QJsonArray{}));
    QSignalSpy saved(wizard.data(), &CMSAddWizard::SigSaveSuccess);
    wizard->show();
    FillInfo(wizard->GetPageMgr()->PageInfo(), "Standby", "10.0.0.9");
    wizard->SlotFinish();
    QVERIFY(WaitForWizard([&] { return saved.count() == 1; }));
    QVERIFY(!OpenTopLevel<CMSOTPVerificationWidget>());
}

void TestCmsWizard::WrongCodeKeepsCodeWindow()
{
    UseGroup(QJsonArray{}, QJsonObject{{"otp_code", 654321}});
    QPointer<CMSAddWizard> wizard = new CMSAddWizard(1, ListData(QJsonArray{}));
    QSignalSpy saved(wizard.data(), &CMSAddWizard::SigSaveSuccess);
    // SigSaveDone reports every finished save, failed or not, with the success flag first and the
    // message second; SigSaveSuccess stays silent for the wrong code.
    QSignalSpy done(wizard->GetPageMgr(), &CMSPageMgr::SigSaveDone);
    wizard->show();
    FillInfo(wizard->GetPageMgr()->PageInfo(), "Standby", "10.0.0.9");
    wizard->SlotFinish();
    QVERIFY(WaitForWizard([&] { return wizard->GetPageMgr()->GetOtpWindow() != nullptr; }));
    // Held by a QPointer so that the check below can tell whether the window was deleted after the
    // refusal.
    QPointer<CMSOTPVerificationWidget> otp = wizard->GetPageMgr()->GetOtpWindow();
    otp->GetCodeEdit()->setText(QStringLiteral("111111"));
    otp->SlotVerifyAndSave();
    QVERIFY(WaitForWizard([&] { return done.count() == 1; }));
    QCOMPARE(done.first().at(1).toString(), TranslateTextKey("login_error_otp_failed"));
    QVERIFY(otp);
    QVERIFY(!wizard.isNull());
    // The wrong code's text is the code window's; the wizard opens no box of its own.
    int boxes = 0;
    // Counts boxes by owner, as OpenTopLevel could not tell whose box it found. Hidden boxes are
    // counted too.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            boxes += box->GetOwner() == wizard.data() ? 1 : 0;
    QCOMPARE(boxes, 0);
    otp->GetCodeEdit()->setText(QStringLiteral("654321"));
    otp->SlotVerifyAndSave();
    QVERIFY(WaitForWizard([&] { return saved.count() == 1; }));
    // Both codes reached the server: the first Save was refused and the second accepted, from the
    // same code window.
    QCOMPARE(Http.Requests(kWizardTestApi, "Save").size(), 2);
    QCOMPARE(LastParams("Save")["otpCode"].toInt(), 654321);
}

void TestCmsWizard::SaveErrors_data()
{
    QTest::addColumn<QJsonObject>("error");
    QTest::addColumn<QString>("message");
    // Tells whether a message box must be open afterwards. An empty message column means that the
    // text is not compared.
    QTest::addColumn<bool>("box");
    QTest::newRow("plain error") << QJsonObject{{"code", 117}} << QString() << true;
    QTest::newRow("code enforced") << QJsonObject{{"code", 105}, {"errors", QJsonObject{{"loginCode", 406}}}}
                                   << TranslateTextKey("login_error_otp_enforced") << false;
    // Any login code here other than -1 keeps the box away; 401 has no fixed text to compare.
    QTest::newRow("other login code") << QJsonObject{{"code", 105}, {"errors", QJsonObject{{"loginCode", 401}}}}
                                      << QString() << false;
    // A login code of -1 counts as none, so the error is handled like the plain one and a box
    // opens.
    QTest::newRow("login code -1 is an error code")
        << QJsonObject{{"code", 117}, {"errors", QJsonObject{{"loginCode", -1}}}} << QString() << true;
}

void TestCmsWizard::SaveErrors()
{
    QFETCH(QJsonObject, error);
    QFETCH(QString, message);
    QFETCH(bool, box);
    UseGroup(QJsonArray{});
    // Test is still answered by the fixture, so the flow gets as far as Save and fails there.
    QVERIFY(Http.Script(QJsonObject{
        {"api", kWizardTestApi}, {"method", "Save"}, {"reply", QJsonObject{{"success", false}, {"error", error}}}}));
    QPointer<CMSAddWizard> wizard = new CMSAddWizard(1, ListData(QJsonArray{}));
    QSignalSpy done(wizard->GetPageMgr(), &CMSPageMgr::SigSaveDone);
    wizard->show();
    FillInfo(wizard->GetPageMgr()->PageInfo(), "Standby", "10.0.0.9");
    wizard->SlotFinish();
    QVERIFY(WaitForWizard([&] { return done.count() == 1; }));
    QCOMPARE(done.first().at(0).toBool(), false);
    if (!message.isEmpty())
        QCOMPARE(done.first().at(1).toString(), message);
    // Checks both directions: a box must be open when the row says so and must be absent
    // otherwise.
    QCOMPARE(OpenTopLevel<UlvoMsgWidget>() != nullptr, box);
    QVERIFY(!wizard.isNull()); // the wizard stays for another try
}

void TestCmsWizard::TestFailureStaysOnPage()
{
    // Status 5 with login code 0 is a failed connection that no code can help, unlike the accounts
    // that pass Next because they need one.
    QVERIFY(Http.Script(QJsonObject{
        {"api", kWizardTestApi},
        {"method", "Test"},
        {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"status", 5}, {"loginCode", 0}}}}}}));
    QPointer<CMSAddWizard> wizard = new CMSAddWizard(0, ListData(QJsonArray{}));
    wizard->show();
    FillInfo(wizard->GetPageMgr()->PageInfo(), "Branch", "10.0.0.2");
    wizard->SlotNext();
    QVERIFY(WaitForWizard([&] { return OpenTopLevel<UlvoMsgWidget>() != nullptr; }));
    // One entry means that the wizard is still on its first page.
    QCOMPARE(wizard->History().size(), 1);
    QVERIFY(Http.Requests(kWizardTestApi, "Save").isEmpty());
}

void TestCmsWizard::EditLoadsAndSavesChanges()
{
    const QJsonArray group{GroupServer(3, "Store 3", "10.0.0.3", 5000), GroupServer(4, "Store 4", "10.0.0.4", 5000)};
    UseGroup(group);
    QPointer<CMSEditWin> win = new CMSEditWin(0, ListData(group), 3, QStringLiteral("Store 3"));
    QSignalSpy loaded(win->GetPageMgr(), &CMSPageMgr::SigLoadDone);
    QSignalSpy saved(win.data(), &CMSEditWin::SigSaveSuccess);
    win->show();
    // Edits have to wait for the load, since saving before it has finished is refused.
    QVERIFY(WaitForWizard([&] { return loaded.count() == 1; }));
    QCOMPARE(LastParams("Load")["hbId"].toInt(), 3);
    CMSPageInfo* info = win->GetPageMgr()->PageInfo();
    QCOMPARE(info->GetNameEdit()->text(), QStringLiteral("Store 3"));
    // Filling the pages from the server must not count as an edit, or the first SlotSave below
    // would send a request.
    QVERIFY(!win->GetPageMgr()->IsDirty());
    const QString editTitle = TranslateTextKey("tq_centralized_edit_slave_hb") + QStringLiteral(" - ");
    QCOMPARE(win->GetHeader()->GetTitle(), editTitle + QStringLiteral("Store 3"));

    win->SlotSave(); // nothing changed: nothing is sent
    // The absence of a request cannot be waited for, so events run for a while to let a wrong one
    // arrive.
    QTest::qWait(100);
    QVERIFY(Http.Requests(kWizardTestApi, "Test").isEmpty());

    info->GetNameEdit()->setText(QStringLiteral("Store 3 North"));
    win->SlotSave();
    QVERIFY(WaitForWizard([&] { return saved.count() == 1; }));
    const QJsonObject save = LastParams("Save");
    // The id goes out as text, though Load asked for it as a number.
    QCOMPARE(save["slavehbId"].toString(), QStringLiteral("3"));
    QCOMPARE(save["slavehbName"].toString(), QStringLiteral("Store 3 North"));
    QCOMPARE(LastParams("Test")["blIsEditServer"].toBool(), true);
    // The saved state becomes the new baseline, so saving again without an edit would have nothing
    // to send.
    QVERIFY(!win->GetPageMgr()->IsDirty());
    QVERIFY(!win.isNull()); // the window stays open
    // and is titled after the name it saved
    QCOMPARE(win->GetHeader()->GetTitle(), editTitle + QStringLiteral("Store 3 North"));
}

// A failed, unanswered or unreadable Load leaves the pages on their defaults: saving them
// would overwrite the server's settings, so the window refuses and sends nothing.
void TestCmsWizard::EditAfterFailedLoadSavesNothing_data()
{
    // True means that the load ends in an error; false means that it is still pending when the
    // user tries to save.
    QTest::addColumn<bool>("fails");
    // Page data written as text, answered in place of the server's.
    QTest::addColumn<QString>("data");
    QTest::newRow("load failed") << true << QString();
    QTest::newRow("load held back") << false << QString();
    // Members shared by the unreadable replies. The text ends in a comma, so each row appends its
    // own id and port and differs from a readable reply in one point.
    const QString whole = QStringLiteral(R"("slavehbName":"Store 3","slavehbModel":"HB-8","slavehbVersion":"9.1",)"
                                         R"("slavehbEnable":"1","slavehbCamCnt":4,"slavehbIP":"10.0.0.3",)");
    QTest::newRow("id as text") << true << whole + R"("slavehbId":"3","slavehbPort":5000)";
    // 3000000000 exceeds 2147483647, the largest 32-bit int, so the port must be rejected and not
    // wrapped to another number.
    QTest::newRow("port past the int range") << true << whole + R"("slavehbId":3,"slavehbPort":3000000000)";
    QTest::newRow("https flag as text") << true << whole + R"("slavehbId":3,"slavehbPort":5000,"useHttps":"false")";
    QTest::newRow("id missing, the save would add a server") << true << whole + R"("slavehbPort":5000)";
}

void TestCmsWizard::EditAfterFailedLoadSavesNothing()
{
    QFETCH(bool, fails);
    QFETCH(QString, data);
    QJsonObject rule{{"api", kWizardTestApi}, {"method", "Load"}};
    if (!data.isEmpty()) {
        // The reply is given as raw text, so wrong types and missing members reach the window
        // exactly as written.
        QVERIFY(Http.AddFixture(QJsonObject{{"api", kWizardTestApi},
                                            {"method", "Load"},
                                            {"content_type", "application/json"},
                                            {"body", QStringLiteral(R"({"success":true,"data":{%1}})").arg(data)}}));
    } else if (fails) {
        rule["error_code"] = 117;
        QVERIFY(Http.Script(rule));
    } else {
        // The delay outlasts the 200 ms wait below, so the save is tried while the load is still
        // under way.
        rule["delay_ms"] = 1500;
        rule["count"] = 1;
        QVERIFY(Http.Script(rule));
    }
    QPointer<CMSEditWin> win = new CMSEditWin(0, ListData(QJsonArray{}), 3, QStringLiteral("Store 3"));
    QSignalSpy loaded(win->GetPageMgr(), &CMSPageMgr::SigLoadDone);
    win->show();
    if (fails) {
        QVERIFY(WaitForWizard([&] { return loaded.count() == 1; }));
        QCOMPARE(loaded.first().at(0).toBool(), false);
    }
    CMSPageInfo* info = win->GetPageMgr()->PageInfo();
    // These edits make the page changed and fill its main fields, so a refused save is due to the
    // load and not to an untouched or empty page.
    info->GetNameEdit()->setText(QStringLiteral("Renamed"));
    info->GetAddressEdit()->setText(QStringLiteral("10.0.0.3"));
    info->GetPortEdit()->setText(QStringLiteral("5000"));
    win->SlotSave();
    QTest::qWait(200);
    QVERIFY(Http.Requests(kWizardTestApi, "Test").isEmpty());
    QVERIFY(Http.Requests(kWizardTestApi, "Save").isEmpty());
    if (fails) {
        QVERIFY(OpenTopLevel<UlvoMsgWidget>());
        return;
    }
    // While the load is pending the window shows its loading text in the status bar; a failed load
    // opens a box instead.
    QCOMPARE(win->GetBottomBar()->GetStatusWidget()->GetText(), TranslateTextKey("tq_common_common_loading"));
    // Lets the late reply arrive while its window still exists, before the next test resets the
    // server.
    QVERIFY(WaitForWizard([&] { return loaded.count() == 1; }));
}

void TestCmsWizard::RecordFillsPagesUncommitted()
{
    CMSPageMgr mgr(nullptr, 0, Json::Value());
    // Both pages are made first because the record fills both; PageInfo and PageAdv then return
    // these same pages.
    std::unique_ptr<QWidget> info(mgr.GetPageInfo(nullptr));
    std::unique_ptr<QWidget> adv(mgr.GetPageAdv(nullptr));
    HbRecord record;
    record.name = QStringLiteral("Found-1");
    record.address = QStringLiteral("10.9.9.9");
    record.port = 5010;
    record.version = QStringLiteral("9.2.0-6120");
    record.foundBySearch = true;
    // An untouched advanced page saves cms_masked as true, so an unchecked box below shows that
    // the record's value arrived.
    record.cmsMasked = false;
    mgr.SetDataFromRecord(record);
    QCOMPARE(mgr.PageInfo()->GetNameEdit()->text(), QStringLiteral("Found-1"));
    QCOMPARE(mgr.PageInfo()->GetPortEdit()->text(), QStringLiteral("5010"));
    // The record sets no user; the page supplies this name.
    QCOMPARE(mgr.PageInfo()->GetUserEdit()->text(), QStringLiteral("admin"));
    QVERIFY(mgr.PageAdv()->GetLockBox()->isChecked());
    QVERIFY(!mgr.PageAdv()->GetNoAccessBox()->isChecked());
    // Values from a record count as unsaved changes, unlike those from a load, because the server
    // does not have them yet.
    QVERIFY(mgr.IsDirty());
    const Json::Value all = mgr.ExportAllPageData();
    QCOMPARE(all["slaveMode"].asInt(), 0);
    // The id 0 marks a server that is not in the group yet; IsDuplicate is given 0 for such a
    // server too.
    QCOMPARE(QString::fromStdString(all["slavehbId"].asString()), QStringLiteral("0"));
}

// Every member of the group is looked at, and a member on the found server's HTTPS port
// is the same server.
void TestCmsWizard::DuplicateAcrossWholeList()
{
    // Member i sits at 10.0.1.i on port 5000 + i. The tests use number 40, the last one, so a
    // search that stopped early would miss it.
    QJsonArray group;
    for (int i = 1; i <= 40; ++i)
        group.append(GroupServer(i, QStringLiteral("S%1").arg(i), QStringLiteral("10.0.1.%1").arg(i), 5000 + i));
    CMSPageMgr mgr(nullptr, 0, ListData(group));
    QVERIFY(mgr.IsDuplicate(0, QStringLiteral("10.0.1.40"), 5040, 5001));
    QVERIFY(mgr.IsDuplicate(0, QStringLiteral("10.0.1.40"), 80, 5040));
    // Same address and port as member 40, but the id is 40 as well, so the server is being
    // compared with itself and is skipped.
    QVERIFY(!mgr.IsDuplicate(40, QStringLiteral("10.0.1.40"), 5040, 5001));
    // The ports on either side of 5040 do not match, and 5039 belongs to member 39 at another
    // address.
    QVERIFY(!mgr.IsDuplicate(0, QStringLiteral("10.0.1.40"), 5039, 5041));
}

// A server picked in the search window fills the wizard's page; one that cannot be added
// says why and fills nothing.
void TestCmsWizard::SearchPickFillsInfoPage()
{
    // Matches the version of the servers found below, so Branch-9 is not refused for its version.
    // It is set here so that the test does not rely on another class having stored it.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"CMSMinVersion", "9.2.0-6120"}});
    // The mode decides the outcome: 4 is a locked server that cannot be added, 1 is one that can.
    const auto found = [](const char* name, const char* ip, int mode) {
        return QJsonObject{{"name", name},
                           {"ip", ip},
                           {"port", 5000},
                           {"httpsPort", 5001},
                           {"mac", "00:11:32:00:00:01"},
                           {"hbModel", "HB-920"},
                           {"version", "9.2.0-6120"},
                           {"cmsMode", mode},
                           {"camCnt", 3}};
    };
    for (const char* method : {"Start", "GetInfo"})
        QVERIFY(Http.AddFixture(
            QJsonObject{{"api", "ULVO.Tarnwatch.CMS.HbSearch"},
                        {"method", method},
                        {"version", 1},
                        {"handler", "cms_hb_search"},
                        {"per_poll", 5},
                        {"found", QJsonArray{found("Locked-1", "10.0.3.1", 4), found("Branch-9", "10.0.3.9", 1)}}}));
    QPointer<CMSAddWizard> wizard = new CMSAddWizard(0, ListData(QJsonArray{}));
    wizard->show();
    QPointer<CMSSearchWin> search = new CMSSearchWin(wizard->GetPageMgr(), 1);
    search->show();
    CMSSearchTable* table = search->GetTable();
    // Waits for the end of the search as well as for both rows, so that no later reply changes the
    // table while a row is being picked.
    QVERIFY(WaitForWizard([&] { return table->model()->rowCount() == 2 && !table->IsSearching(); }));
    // Finds the row by its displayed text in any column, so the test depends on neither sort order
    // nor column layout. If nothing matches, the current row stays as it was.
    const auto pick = [&](const QString& name) {
        for (int row = 0; row < table->model()->rowCount(); ++row)
            for (int c = 0; c < table->model()->columnCount(); ++c)
                if (table->model()->index(row, c).data().toString() == name)
                    table->setCurrentIndex(table->model()->index(row, c));
    };
    pick("Locked-1");
    search->SlotHbSelected();
    QVERIFY(OpenTopLevel<UlvoMsgWidget>());
    QVERIFY(wizard->GetPageMgr()->PageInfo()->GetNameEdit()->text().isEmpty());
    pick("Branch-9");
    search->SlotHbSelected();
    QCOMPARE(wizard->GetPageMgr()->PageInfo()->GetNameEdit()->text(), QStringLiteral("Branch-9"));
    QCOMPARE(wizard->GetPageMgr()->PageInfo()->GetAddressEdit()->text(), QStringLiteral("10.0.3.9"));
    // The window may be hidden or already deleted after a successful pick; both count as closed.
    QVERIFY(search.isNull() || !search->isVisible());
}

// The search window closed (and deleted) while its search still runs: the search stops with
// its table, and the table, going with the window, tells no one (the window it would tell is
// half gone by then).
void TestCmsWizard::SearchWindowClosedMidSearchTellsNoOne()
{
    // Six servers handed out one per poll keep the search running long enough to close the window
    // in the middle of it.
    QJsonArray found;
    for (int i = 1; i <= 6; ++i)
        found.append(QJsonObject{{"name", QStringLiteral("Branch-%1").arg(i)},
                                 {"ip", QStringLiteral("10.0.4.%1").arg(i)},
                                 {"port", 5000},
                                 {"httpsPort", 5001},
                                 {"hbModel", "HB-920"},
                                 {"version", "9.2.0-6120"},
                                 {"cmsMode", 1}});
    for (const char* method : {"Start", "GetInfo"})
        QVERIFY(Http.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.CMS.HbSearch"},
                                            {"method", method},
                                            {"version", 1},
                                            {"handler", "cms_hb_search"},
                                            {"per_poll", 1},
                                            {"found", found}}));
    QPointer<CMSAddWizard> wizard = new CMSAddWizard(0, ListData(QJsonArray{}));
    wizard->show();
    QPointer<CMSSearchWin> search = new CMSSearchWin(wizard->GetPageMgr(), 1);
    search->show();
    CMSSearchTable* table = search->GetTable();
    // Needs a first row and a search still running; once the search had ended, the deletion below
    // would prove nothing.
    QVERIFY(WaitForWizard([&] { return table->model()->rowCount() >= 1 && table->IsSearching(); }));
    QSignalSpy aborted(table, &CMSSearchTable::SigAbortSearch);
    // A direct delete runs the destructors before returning, so the count below is final without
    // waiting for events. The spy keeps its own list and can still be read after the table is
    // gone.
    delete search.data();
    QCOMPARE(aborted.count(), 0);
}

// Hands out the test object whose class is declared in this source file. It has no parent, so the
// caller must delete it.
QObject* NewTestCmsWizard()
{
    return new TestCmsWizard;
}

#include "TestCmsWizard.moc"
