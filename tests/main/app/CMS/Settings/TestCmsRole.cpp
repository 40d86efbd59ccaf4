/*
 * Tests the CMS role pages: the mode page CMSAdvancedWidget, the recording server page
 * CMSRecServerWidget and the window CMSConfigHostWin. The mode page loads its state from a
 * scripted HTTP server, while the other two read the CMSInfo singleton, which their tests fill
 * directly. User answers are simulated by finding an open window with Shown and emitting its
 * signal; the outcome is read from the requests the server recorded and the restarts the test
 * shell recorded. Server log, restart list and CMSInfo outlive a single test, so init clears them
 * and cleanup deletes leftover windows.
 */
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoButtonGroup.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/app/CMS/Settings/CMSRoleWidgets.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestDesktopShell.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
const char* kRoleApi = "ULVO.Tarnwatch.CMS";
const char* kHbStatus = "ULVO.Tarnwatch.CMS.GetHbStatus";

// Returns as soon as the condition holds, so the 10 s limit costs time in failing tests alone.
// Conditions may assign to captured locals, which is how tests keep the window they waited for.
bool WaitForRole(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Finds a live widget of type W, or null. With a text, it matches just message boxes that are not
// hidden and whose label contains it; without one, the first W found will do. The order of
// allWidgets() is not defined, so leftovers from another test could be returned instead of the
// expected window.
template <class W>
W* Shown(const QString& text = QString())
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<W*>(w))
            // Windows opened on the desktop stay unshown without a main window; they are parentless.
            if (!found->isHidden() || (text.isEmpty() && !qobject_cast<UlvoMsgWidget*>(w))) {
                if (text.isEmpty())
                    return found;
                if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
                    if (box->GetTextLabel()->text().contains(text))
                        return found;
            }
    return nullptr;
}

// Deletes the windows right away instead of at some later event loop round, so the next test's
// Shown cannot find them. Deletion is deferred during the loop because one window may be the
// parent of another in the list, and a direct delete would leave a dangling pointer there.
void CloseAllBoxes()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<UlvoBaseWindow*>(w))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds the state in the Json::Value form that CMSInfo::SetInfo takes, so no request is involved.
// An empty host means unpaired.
Json::Value Info(int mode, const QString& host = QString(), int recStatus = 0, int failoverStatus = 0)
{
    Json::Value info(Json::objectValue);
    info["central_enable"] = true;
    info["central_mode"] = mode;
    info["central_paired_host_name"] = host.toStdString();
    info["central_host_ip"] = "10.0.0.1";
    info["central_host_port"] = 5000;
    info["central_rec_status"] = recStatus;
    info["central_failover_status"] = failoverStatus;
    return info;
}
} // namespace

// Holds one server, desktop host and shell for all tests. Each test builds its own page or window.
class TestCmsRole : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void NothingChangedSendsNothing();
    void HostToRecordingAsksChecksAppliesRestarts();
    void RecordingToFailoverNeedsDoubleConfirm();
    void RelayAloneAppliesWithoutRestart();
    void LeavingFailedOverFailoverNeedsCheckBox();
    void FailedApplyKeepsPageAndResumesQueue();
    void PairingStatus_data();
    void PairingStatus();
    void UnPairShowsUnpairedAtOnce();
    void LockSelfSendsChoice();
    void HostTestSendsPortAsText();
    void HostTestErrors_data();
    void HostTestErrors();

private:
    // Scripts the GetInfo reply, builds the page and waits for it to unmask. Returns null on
    // timeout.
    std::unique_ptr<CMSAdvancedWidget> LoadAdvanced(const QJsonObject& info);
    // Returns the params of call number n, counted from 0, or an empty object when fewer calls
    // were recorded. It does not wait, so callers first wait for the request or for a later effect
    // of it.
    QJsonObject Params(const char* api, const char* method, int n = 0);

    UlvoTestServer Http;
    std::unique_ptr<TestDesktopHost> Host;
    std::unique_ptr<TestDesktopShell> Shell;
    // The role page restarts the client without the mask; the task queue, which may see a
    // mode change another test left behind, restarts it with the mask.
    int PageRestarts() const { return Shell->m_restarts.count(false); }
};

void TestCmsRole::initTestCase()
{
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-role-session"));
    Shell.reset(new TestDesktopShell);
    Host.reset(new TestDesktopHost);
}

void TestCmsRole::init()
{
    QVERIFY(Http.Reset());
    // Restart counts are compared with exact numbers, so those of earlier tests must be gone.
    Shell->m_restarts.clear();
    // CMSInfo is one instance for the whole process; a host or failover status left by another
    // test would change which questions a page asks.
    CMSInfo::Instance()->Clear();
}

// Qt Test calls this after a failed test as well, when the test function returned before its
// windows were dealt with.
void TestCmsRole::cleanup()
{
    CloseAllBoxes();
}

std::unique_ptr<CMSAdvancedWidget> TestCmsRole::LoadAdvanced(const QJsonObject& info)
{
    Http.Script(QJsonObject{
        {"api", kRoleApi}, {"method", "GetInfo"}, {"reply", QJsonObject{{"success", true}, {"data", info}}}});
    std::unique_ptr<CMSAdvancedWidget> page(new CMSAdvancedWidget(nullptr));
    QSignalSpy unmasked(page.get(), &CMSAdvancedWidget::SigUnmaskAll);
    if (!WaitForRole([&] { return unmasked.count() > 0; }))
        return nullptr;
    return page;
}

QJsonObject TestCmsRole::Params(const char* api, const char* method, int n)
{
    const QJsonArray calls = Http.Requests(api, method);
    return calls.size() > n ? calls.at(n).toObject()["params"].toObject() : QJsonObject();
}

void TestCmsRole::NothingChangedSendsNothing()
{
    auto page =
        LoadAdvanced(QJsonObject{{"central_enable", true}, {"central_mode", 1}, {"central_video_relay_type", 1}});
    QVERIFY(page);
    // The loaded values must be visible in the controls first; otherwise an unchanged page could
    // simply be one that loaded nothing.
    QCOMPARE(page->GetModeGroup()->checkedId(), 1);
    QCOMPARE(page->GetRelayCombo()->currentData().toInt(), 1);
    // The choice's two words read as one phrase.
    QCOMPARE(page->GetRelayCombo()->itemText(0), QStringLiteral("Auto (Recommended)"));
    QVERIFY(!page->IsDirty());
    page->SlotSave();
    QTest::qWait(100);
    QVERIFY(Http.Requests(kRoleApi, "ApplyOption").isEmpty());
    QVERIFY(Http.Requests(kRoleApi, "CheckSambaEnabled").isEmpty());
}

// Follows a mode change through its whole chain: question, samba check, samba warning, apply,
// restart. Before each answer the test makes sure that the next request has not gone out yet.
void TestCmsRole::HostToRecordingAsksChecksAppliesRestarts()
{
    // The samba value of false makes the check report that samba is off, which brings up the
    // second question.
    QVERIFY(Http.AddFixture(QJsonObject{{"api", kRoleApi},
                                        {"method", "CheckSambaEnabled"},
                                        {"version", 1},
                                        {"handler", "cms_role"},
                                        {"samba", false}}));
    QVERIFY(Http.AddFixture(
        QJsonObject{{"api", kRoleApi}, {"method", "ApplyOption"}, {"version", 1}, {"handler", "cms_role"}}));
    auto page = LoadAdvanced(QJsonObject{{"central_enable", true}, {"central_mode", 1}});
    QVERIFY(page);
    // Choosing mode 2 ticks the prevent box by default and locks the relay choice; both show up in
    // the apply params below.
    page->GetModeRadio(2)->setChecked(true);
    QVERIFY(page->GetPreventBox()->isChecked());
    QVERIFY(!page->GetRelayCombo()->isEnabled());
    page->SlotSave();
    // Comparing the first 20 characters is enough to tell the questions apart and leaves room for
    // a box that formats the rest of the text differently.
    UlvoMsgWidget* question =
        Shown<UlvoMsgWidget>(TranslateTextKey("tq_generic_setting_del_all_layout_confirm").left(20));
    QVERIFY(question);
    QVERIFY(Http.Requests(kRoleApi, "CheckSambaEnabled").isEmpty());
    // Emitting the signal takes the place of a click on Yes.
    emit question->SigYesClicked();
    UlvoMsgWidget* samba = nullptr;
    QVERIFY(WaitForRole([&] {
        return (samba = Shown<UlvoMsgWidget>(TranslateTextKey("tq_centralized_enable_samba_warning").left(20))) !=
               nullptr;
    }));
    QVERIFY(Http.Requests(kRoleApi, "ApplyOption").isEmpty());
    emit samba->SigYesClicked();
    // The timer must already run when the answer's handler returns, with no event loop round in
    // between. It is a 10 s fallback for resuming the task queue, and a finished apply has to stop
    // it.
    QVERIFY(page->GetQueueResumeTimer()->isActive());
    QCOMPARE(page->GetQueueResumeTimer()->interval(), 10000);
    QVERIFY(WaitForRole([&] { return PageRestarts() == 1; }));
    const QJsonObject apply = Params(kRoleApi, "ApplyOption");
    QCOMPARE(apply["central_mode"].toInt(), 2);
    QCOMPARE(apply["central_rec_mask_mode"].toBool(), true);
    // The loaded info had no relay type, yet mode 2 goes out with relay type 2.
    QCOMPARE(apply["central_video_relay_type"].toInt(), 2);
    QCOMPARE(apply["central_enable"].toBool(), true);
    QCOMPARE(apply["action"].toInt(), 1);
    QVERIFY(!page->GetQueueResumeTimer()->isActive());
    QVERIFY(!page->IsDirty());
}

// Leaving the recording mode takes two confirmations: the question, then a DoubleConfirmWin after
// the samba check. The fixture does not turn samba off, so no samba warning comes between them.
void TestCmsRole::RecordingToFailoverNeedsDoubleConfirm()
{
    QVERIFY(Http.AddFixture(
        QJsonObject{{"api", kRoleApi}, {"method", "CheckSambaEnabled"}, {"version", 1}, {"handler", "cms_role"}}));
    QVERIFY(Http.AddFixture(
        QJsonObject{{"api", kRoleApi}, {"method", "ApplyOption"}, {"version", 1}, {"handler", "cms_role"}}));
    auto page =
        LoadAdvanced(QJsonObject{{"central_enable", true}, {"central_mode", 2}, {"central_rec_mask_mode", false}});
    QVERIFY(page);
    QVERIFY(!page->GetPreventBox()->isChecked()); // the loaded value wins over the mode's default
    page->GetModeRadio(3)->setChecked(true);
    page->SlotSave();
    UlvoMsgWidget* question =
        Shown<UlvoMsgWidget>(TranslateTextKey("tq_generic_setting_change_from_rec_to_others_alert").left(20));
    QVERIFY(question);
    emit question->SigYesClicked();
    // The window appears after a server round trip, so it is waited for, unlike the question,
    // which is open when SlotSave returns.
    DoubleConfirmWin* confirm = nullptr;
    QVERIFY(WaitForRole([&] { return (confirm = Shown<DoubleConfirmWin>()) != nullptr; }));
    // Leaves time for a premature apply to be recorded, so the empty list means that the page is
    // really waiting for the confirmation.
    QTest::qWait(100);
    QVERIFY(Http.Requests(kRoleApi, "ApplyOption").isEmpty());
    emit confirm->SigOkClicked();
    QVERIFY(WaitForRole([&] { return PageRestarts() == 1; }));
    QCOMPARE(Params(kRoleApi, "ApplyOption")["central_mode"].toInt(), 3);
}

// The mode stays 1, so there is no question, samba check or restart; the changed relay type is
// simply applied.
void TestCmsRole::RelayAloneAppliesWithoutRestart()
{
    QVERIFY(Http.AddFixture(
        QJsonObject{{"api", kRoleApi}, {"method", "ApplyOption"}, {"version", 1}, {"handler", "cms_role"}}));
    auto page =
        LoadAdvanced(QJsonObject{{"central_enable", true}, {"central_mode", 1}, {"central_video_relay_type", 0}});
    QVERIFY(page);
    page->GetRelayCombo()->setCurrentIndex(2);
    page->SlotSave();
    // Both conditions are needed: the request is recorded before its reply clears the dirty state.
    QVERIFY(WaitForRole([&] { return !Http.Requests(kRoleApi, "ApplyOption").isEmpty() && !page->IsDirty(); }));
    QVERIFY(Http.Requests(kRoleApi, "CheckSambaEnabled").isEmpty());
    QCOMPARE(Params(kRoleApi, "ApplyOption")["central_video_relay_type"].toInt(), 2);
    QCOMPARE(PageRestarts(), 0);
}

// With failover status 1 the server has taken over, and leaving mode 3 then asks through a box
// with a check box instead of the plain question.
void TestCmsRole::LeavingFailedOverFailoverNeedsCheckBox()
{
    auto page = LoadAdvanced(QJsonObject{{"central_enable", true},
                                         {"central_mode", 3},
                                         {"central_paired_host_name", "HQ"},
                                         {"central_failover_status", 1}});
    QVERIFY(page);
    // CMSInfo was cleared in init, so this status can only have come from the page's own GetInfo
    // reply.
    QVERIFY(CMSInfo::Instance()->IsFailedOver());
    page->GetModeRadio(2)->setChecked(true);
    page->SlotSave();
    QVERIFY(Shown<SingleChkMsgBox>());
    QVERIFY(
        !Shown<UlvoMsgWidget>(TranslateTextKey("tq_generic_setting_change_from_failover_to_others_alert").left(20)));
    QTest::qWait(100);
    // Until the box is answered, not even the first request of the chain may go out.
    QVERIFY(Http.Requests(kRoleApi, "CheckSambaEnabled").isEmpty());
}

// After a refused apply the edit must survive for another try, the queue must not stay paused, and
// the client must not restart. Error 105 shows the general system error here, unlike in the host
// test.
void TestCmsRole::FailedApplyKeepsPageAndResumesQueue()
{
    QVERIFY(Http.Script(QJsonObject{{"api", kRoleApi}, {"method", "ApplyOption"}, {"error_code", 105}}));
    auto page =
        LoadAdvanced(QJsonObject{{"central_enable", true}, {"central_mode", 1}, {"central_video_relay_type", 0}});
    QVERIFY(page);
    page->GetRelayCombo()->setCurrentIndex(1);
    page->SlotSave();
    QVERIFY(WaitForRole([&] { return Shown<UlvoMsgWidget>(TranslateTextKey("tq_common_error_system")) != nullptr; }));
    QVERIFY(page->IsDirty());
    QVERIFY(!page->GetQueueResumeTimer()->isActive());
    QCOMPARE(PageRestarts(), 0);
}

// Each row gives a state and the expected label text, info icon and clear button. An empty host
// means unpaired whatever the mode, which also hides the clear button. Status 1 counts as failed
// over, but 3 shows the standby text.
void TestCmsRole::PairingStatus_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("rec");
    QTest::addColumn<int>("failover");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("clear");
    QTest::newRow("unpaired") << 2 << QString() << 0 << 0 << TranslateTextKey("tq_centralized_unpaired") << false
                              << false;
    QTest::newRow("standby failover server")
        << 3 << "HQ" << 0 << 0 << TranslateTextKey("tq_centralized_failover_standby") << false << true;
    QTest::newRow("failover status 3 is not failed over")
        << 3 << "HQ" << 0 << 3 << TranslateTextKey("tq_centralized_failover_standby") << false << true;
    QTest::newRow("limited connection") << 2 << "HQ" << 17 << 0 << QStringLiteral("#here") << true << true;
}

void TestCmsRole::PairingStatus()
{
    QFETCH(int, mode);
    QFETCH(QString, host);
    QFETCH(int, rec);
    QFETCH(int, failover);
    QFETCH(QString, text);
    QFETCH(bool, icon);
    QFETCH(bool, clear);
    CMSInfo::Instance()->SetInfo(Info(mode, host, rec, failover));
    CMSRecServerWidget page(nullptr);
    // isVisible() is false for children of a window that is not shown, so without this the icon
    // and button checks would fail for the rows that expect true.
    page.show();
    QVERIFY(page.GetStatusLabel()->text().contains(text));
    QCOMPARE(page.GetInfoIcon()->isVisible(), icon);
    QCOMPARE(page.GetClearButton()->isVisible(), clear);
    // The lock choice depends on being paired alone, not on mode or status.
    QCOMPARE(page.GetLockRadio()->isEnabled(), !host.isEmpty());
}

void TestCmsRole::UnPairShowsUnpairedAtOnce()
{
    QVERIFY(
        Http.Script(QJsonObject{{"api", kHbStatus}, {"method", "UnPair"}, {"reply", QJsonObject{{"success", true}}}}));
    // The fresh info is held back for 2000 ms; the checks below wait for the unmask signal, not
    // for this reply.
    QVERIFY(Http.Script(
        QJsonObject{{"api", kRoleApi},
                    {"method", "GetInfo"},
                    {"delay_ms", 2000},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"central_mode", 2}}}}}}));
    CMSInfo::Instance()->SetInfo(Info(2, "HQ"));
    CMSRecServerWidget page(nullptr);
    page.show();
    QSignalSpy unmasked(&page, &CMSRecServerWidget::SigUnmaskAll);
    page.GetClearButton()->click();
    QVERIFY(WaitForRole([&] { return unmasked.count() == 1; }));
    // The unpair request carries the current mode, here the 2 put into CMSInfo.
    QCOMPARE(Params(kHbStatus, "UnPair")["cmsMode"].toInt(), 2);
    QCOMPARE(page.GetStatusLabel()->text(), TranslateTextKey("tq_centralized_unpaired"));
    QVERIFY(!page.GetClearButton()->isVisible());
}

void TestCmsRole::LockSelfSendsChoice()
{
    QVERIFY(
        Http.Script(QJsonObject{{"api", kRoleApi}, {"method", "LockSelf"}, {"reply", QJsonObject{{"success", true}}}}));
    Json::Value info = Info(2, "HQ");
    // Loaded as locked, so choosing unlock below is a real change.
    info["central_locked"] = true;
    CMSInfo::Instance()->SetInfo(info);
    CMSRecServerWidget page(nullptr);
    QVERIFY(page.GetLockRadio()->isChecked());
    page.SlotSave(); // unchanged: nothing is sent
    QTest::qWait(100);
    QVERIFY(Http.Requests(kRoleApi, "LockSelf").isEmpty());
    page.GetUnlockRadio()->setChecked(true);
    page.SlotSave();
    QVERIFY(WaitForRole([&] { return !Http.Requests(kRoleApi, "LockSelf").isEmpty(); }));
    // The default of true makes an absent member fail instead of passing as false.
    QCOMPARE(Params(kRoleApi, "LockSelf")["locked"].toBool(true), false);
}

void TestCmsRole::HostTestSendsPortAsText()
{
    QVERIFY(Http.AddFixture(
        QJsonObject{{"api", kHbStatus}, {"method", "TestHostHb"}, {"version", 1}, {"handler", "cms_role"}}));
    CMSInfo::Instance()->SetInfo(Info(2, "HQ"));
    auto* win = new CMSConfigHostWin;
    win->show();
    win->GetPortEdit()->setText(QStringLiteral("5000"));
    win->SlotTestConn();
    // The button is disabled while the test runs and enabled again when the reply is handled, so
    // it also serves as the sign that the round trip is over.
    QVERIFY(!win->GetTestButton()->isEnabled());
    QVERIFY(WaitForRole([&] { return win->GetTestButton()->isEnabled(); }));
    const QJsonObject params = Params(kHbStatus, "TestHostHb");
    // The port must travel as a JSON string; toString() on a number would give an empty text, so
    // the type is checked first.
    QVERIFY(params["hostPort"].isString());
    QCOMPARE(params["hostPort"].toString(), QStringLiteral("5000"));
    // A mere connection test must tell the server not to store the address, and must say so
    // explicitly: an absent member reads as true here.
    QCOMPARE(params["saveHostIp"].toBool(true), false);
    win->close();
}

// Codes 415 and 105 have messages of their own; 117 stands for any other code and gets the general
// one.
void TestCmsRole::HostTestErrors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    QTest::newRow("415") << 415 << "camera_conn_test_fail_msg";
    QTest::newRow("105") << 105 << "tq_centralized_conn_failed_wrong_host";
    QTest::newRow("other") << 117 << "tq_common_error_system";
}

// Goes through SlotSave rather than the test button: saving runs the same host test first, and
// test_error makes the fixture refuse it with the row's code.
void TestCmsRole::HostTestErrors()
{
    QFETCH(int, code);
    QFETCH(QString, key);
    QVERIFY(Http.AddFixture(QJsonObject{
        {"api", kHbStatus}, {"method", "TestHostHb"}, {"version", 1}, {"handler", "cms_role"}, {"test_error", code}}));
    CMSInfo::Instance()->SetInfo(Info(2, "HQ"));
    auto* win = new CMSConfigHostWin;
    win->show();
    win->SlotSave();
    QVERIFY(WaitForRole([&] { return Shown<UlvoMsgWidget>(TranslateTextKey(key.toLatin1().constData())) != nullptr; }));
    QVERIFY(win->isVisible()); // a failed save keeps the window
}

// Gives the runner access to the class, which is local to this source file; the caller owns the
// object.
QObject* NewTestCmsRole()
{
    return new TestCmsRole;
}

#include "TestCmsRole.moc"
