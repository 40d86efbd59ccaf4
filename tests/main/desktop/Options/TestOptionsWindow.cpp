// The options window against the test server: what each page loads, what a save sends
// for each dirty page, when the one completion comes, and how failures show.
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "gui/ComboBox/UlvoColorField.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/Options/AccountTab.h"
#include "main/desktop/Options/AdvancedTab.h"
#include "main/desktop/Options/DesktopTab.h"
#include "main/desktop/Options/LocalDisplaySettingTab.h"
#include "main/desktop/Options/OptionMenu.h"
#include "main/desktop/Options/OptionsHooks.h"
#include "main/desktop/Options/OptionsWidget.h"
#include "main/desktop/Options/OthersTab.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestDesktopShell.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
// These names serve both sides of a test: they select the call that a fixture or script answers,
// and they look up the recorded requests afterwards.
const QString kUserApi = QStringLiteral("ULVO.Tarnwatch.UserPrivilege");
const QString kLocalApi = QStringLiteral("ULVO.Tarnwatch.LocalDisplay");
const QString kSettingsApi = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Image");

// Searches every widget of the application, so a box is found whatever its parent is. Hidden boxes
// are left out, because a closed one can exist for a while before it is deleted. The order of
// allWidgets() is not defined, so callers that take first() rely on a single box being open.
QList<UlvoMsgWidget*> OpenBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

// The loop runs over a list collected beforehand, so a box that disappears on close() does not
// disturb the iteration.
void CloseBoxes()
{
    for (UlvoMsgWidget* box : OpenBoxes())
        box->close();
}

// A request without a params object gives an empty object. A lookup in it then yields a default
// value, and the comparison fails instead of the test crashing.
QJsonObject Params(const QJsonValue& request)
{
    return request.toObject()["params"].toObject();
}
} // namespace

class TestOptionsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void PagesFollowModelAndRights_data();
    void PagesFollowModelAndRights();
    void LoadFillsEveryPage();
    void NothingChangedSendsNothing();
    void SaveSendsOnlyDirtyPages_data();
    void SaveSendsOnlyDirtyPages();
    void PasswordPairTravelsOnlyWhenTyped();
    void CompletionWaitsForBothReplies();
    void FailedAccountSaveIsShownAndKept();
    void UnreadableAccountIsNotSaved_data();
    void UnreadableAccountIsNotSaved();
    void FailedLocalDisplaySaveKeepsPageDirty();
    void LocalDisplayTestAndRestart();
    void InvalidInputShowsItsPage();
    void TimeSourceChangeAsksForRestart();
    void ClosingDirtyDesktopRestoresPreview();
    void OptionMenuOpensOneWindow();
    void OptionMenuElidesLongNames();

private:
    // A loaded settings manager and an open window whose load has finished.
    bool OpenWindow();
    // Gives an empty string while the status is hidden, so a comparison with a text proves both
    // that the status is shown and what it says.
    QString StatusText()
    {
        UlvoStatusWidget* status = Window->GetBottomBar()->GetStatusWidget();
        return status->IsStatusShown() ? status->GetText() : QString();
    }
    // Has to run before the window is opened, since the tests expect the set of pages to match the
    // model and privilege in force at that moment. init() sets TW-E100 with privilege 1, which
    // gives four pages.
    void SetRights(const QString& model, int priv);

    // One server process serves the whole class. init() resets it, so requests and fixtures of one
    // test do not count in the next.
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    // The window receives this as a raw pointer, so the manager has to outlive it.
    std::unique_ptr<UserSettingMgr> Mgr;
    // A QPointer, because the window can delete itself on close. It then reads null, which
    // ClosingDirtyDesktopRestoresPreview waits for, and the delete in cleanup() does nothing.
    QPointer<OptionsWidget> Window;
};

void TestOptionsWindow::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

void TestOptionsWindow::SetRights(const QString& model, int priv)
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("HBModelName"), model}, {QStringLiteral("userPriv"), priv}});
}

// The login data has to name the test server's port before the manager is asked to load, because
// the load needs an address and a session. Host and manager are created anew for each test.
void TestOptionsWindow::init()
{
    QVERIFY(Server.Reset());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("test-sid"));
    SetRights(QStringLiteral("TW-E100"), 1);
    Host = std::make_unique<TestDesktopHost>();
    Mgr = std::make_unique<UserSettingMgr>();
    QSignalSpy loaded(Mgr.get(), &UserSettingMgr::SigUserSettingLoaded);
    // The queued call starts the load from the event loop that the wait below runs, when the spy
    // is already connected.
    QMetaObject::invokeMethod(Mgr.get(), &UserSettingMgr::SlotLoadSettings, Qt::QueuedConnection);
    QVERIFY(UlvoTestWait::Until([&] { return loaded.size() == 1; }));
    // The default answer for the account page: a readable name, description and flag. A test that
    // needs another answer adds its own fixture for the same method and counts on the later one
    // being used.
    Server.AddFixture({{"api", kUserApi},
                       {"method", "LoadOptions"},
                       {"reply", QJsonObject{{"success", true},
                                             {"data", QJsonObject{{"username", "tester"},
                                                                  {"fullname", "Night shift"},
                                                                  {"editable", true}}}}}});
}

// The order matters: the window goes before the host and before the manager it points to. Requests
// still under way are then aborted, and the short wait lets their last events run out before the
// next init().
void TestOptionsWindow::cleanup()
{
    CloseBoxes();
    delete Window;
    Host.reset();
    Mgr.reset();
    // The hooks are set through a free function and so are not tied to the window or the host. An
    // empty set keeps them from reaching into the next test.
    SetOptionsHooks({});
    AbortAllReq();
    QTest::qWait(20);
}

// Returns true once the mask is gone and the account page is enabled. Both are needed: after
// unreadable account options the mask also goes, but the page stays off, so this would time out
// and return false.
bool TestOptionsWindow::OpenWindow()
{
    Window = new OptionsWidget(Mgr.get());
    Window->Open();
    return UlvoTestWait::Until([&] { return Window && !Window->IsMasked() && Window->GetAccountTab()->isEnabled(); });
}

// The fifth page needs an NVR model and privilege 1 together. The lower-case "nvr" in the first
// row shows that the model is matched without regard to case; the second row changes only the
// privilege, the third only the model.
void TestOptionsWindow::PagesFollowModelAndRights_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("priv");
    QTest::addColumn<int>("tabs");
    QTest::newRow("nvr administrator") << "TW-nvr1218" << 1 << 5;
    QTest::newRow("nvr manager") << "TW-NVR1218" << 2 << 4;
    QTest::newRow("other model administrator") << "TW-E100" << 1 << 4;
}

void TestOptionsWindow::PagesFollowModelAndRights()
{
    QFETCH(QString, model);
    QFETCH(int, priv);
    QFETCH(int, tabs);
    SetRights(model, priv);
    QVERIFY(OpenWindow());
    UlvoTabWidget* tabWidget = Window->GetTabWidget();
    QCOMPARE(tabWidget->count(), tabs);
    // The advanced page is last in each row: index 4 of five pages, index 3 of four.
    QCOMPARE(tabWidget->widget(tabs - 1), static_cast<QWidget*>(Window->GetAdvancedTab()));
    QCOMPARE(Window->GetLocalDisplayTab() != nullptr, tabs == 5);
    // Without the local display page its settings must not be requested either, so the count is 0
    // and not merely ignored.
    QCOMPARE(Server.Requests(kLocalApi, QStringLiteral("GetAutoLogin")).size(), tabs == 5 ? 1 : 0);
    // The group's members stand in tab order.
    QCOMPARE(tabWidget->Members().size(), tabs);
    QCOMPARE(dynamic_cast<QWidget*>(tabWidget->Members().last()), static_cast<QWidget*>(Window->GetAdvancedTab()));
}

// Uses an NVR model with privilege 1 so that the local display page exists and can be checked
// along with the other four.
void TestOptionsWindow::LoadFillsEveryPage()
{
    SetRights(QStringLiteral("NVR"), 1);
    QVERIFY(OpenWindow());
    AccountTab* account = Window->GetAccountTab();
    QCOMPARE(account->GetNameLabel()->text(), QStringLiteral("tester"));
    QCOMPARE(account->GetDescriptionEdit()->text(), QStringLiteral("Night shift"));
    // The loaded options carry no password, so both fields show fixed placeholders. The save later
    // tells a typed password from an untouched one by them.
    QCOMPARE(account->GetPasswordEdit()->text(), AccountTab::kPwdPlaceholder);
    QCOMPARE(account->GetConfirmEdit()->text(), AccountTab::kConfirmPlaceholder);
    // The seeded document: timeline after login, tiled history wallpaper, 30 idle minutes.
    OthersTab* others = Window->GetOthersTab();
    QVERIFY(others->GetRunAppBox()->isChecked());
    QCOMPARE(others->GetAppBox()->currentIndex(), 2);
    QCOMPARE(others->GetTimeBox()->currentIndex(), 1);
    AdvancedTab* advanced = Window->GetAdvancedTab();
    QCOMPARE(advanced->GetVideoBgColor(), 1);
    QCOMPARE(advanced->GetDispDuration(), 2);
    QCOMPARE(advanced->GetIdleDurationEdit()->text(), QStringLiteral("30"));
    QVERIFY(advanced->GetExceptVideoBox()->isEnabled());
    DesktopTab* desktop = Window->GetDesktopTab();
    // Index 4 is the tiled position of the seeded document; index 2, used in
    // SaveSendsOnlyDirtyPages, is stored as DESKTOP_WALLPAPER_FIT.
    QCOMPARE(desktop->GetPositionBox()->currentIndex(), 4);
    QCOMPARE(desktop->GetBgColorField()->GetColorEdit()->text().toUpper(), QStringLiteral("#202020"));
    LocalDisplaySettingTab* local = Window->GetLocalDisplayTab();
    QVERIFY(local->GetAutoLoginBox()->isChecked());
    QCOMPARE(local->GetUserEdit()->text(), QStringLiteral("display"));
    // Everything loaded counts as unchanged.
    QVERIFY(!Window->GetTabWidget()->IsDirty());
    QVERIFY(StatusText().isEmpty());
    // Save | Close, as every other editor's bar reads.
    QWidget* save = Window->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE);
    QWidget* close = Window->GetBottomBar()->GetButton(BOTTOM_BAR_CLOSE);
    // Polls, because the bar may show its buttons a turn of the event loop after the load has
    // finished.
    QTRY_VERIFY(save->isVisible() && close->isVisible());
    // Both positions are mapped into the window's coordinates, so the comparison holds however the
    // buttons are nested in the bar.
    QVERIFY(save->mapTo(Window.data(), QPoint()).x() < close->mapTo(Window.data(), QPoint()).x());
}

// Compares the total number of requests of any kind, so a stray load would fail the test as well
// as a stray save.
void TestOptionsWindow::NothingChangedSendsNothing()
{
    QVERIFY(OpenWindow());
    const int before = Server.Requests().size();
    Window->SlotSave();
    // Checked without waiting: SlotSave() has to decide on its own, before any event is processed,
    // that there is nothing to send.
    QCOMPARE(StatusText(), GetTextByKey(QStringLiteral("tq_common_setting_nochange")));
    // Gives a wrongly sent request time to reach the server. Without the pause the count could
    // match just because the request had not arrived yet.
    QTest::qWait(200);
    QCOMPARE(Server.Requests().size(), before);
}

// The columns name the three effects a save can have: a SaveOptions call to the user API, a Save
// call to the settings API, and the manager's auto logout signal. The account page has its own
// call, while the other three pages go through the manager's settings.
void TestOptionsWindow::SaveSendsOnlyDirtyPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("saveOptions");
    QTest::addColumn<bool>("settingsSave");
    QTest::addColumn<bool>("autoLogoutApplied");
    QTest::newRow("account description") << "account" << true << false << false;
    QTest::newRow("advanced idle minutes") << "advanced" << false << true << true;
    QTest::newRow("preferences restore windows") << "others" << false << true << false;
    QTest::newRow("desktop position") << "desktop" << false << true << false;
}

// Changes one field on one page, saves, and then checks the effects that must be missing as well
// as those that must occur.
void TestOptionsWindow::SaveSendsOnlyDirtyPages()
{
    QFETCH(QString, page);
    QFETCH(bool, saveOptions);
    QFETCH(bool, settingsSave);
    QFETCH(bool, autoLogoutApplied);
    QVERIFY(OpenWindow());
    if (page == QLatin1String("account"))
        Window->GetAccountTab()->GetDescriptionEdit()->setText(QStringLiteral("Day shift"));
    else if (page == QLatin1String("advanced"))
        Window->GetAdvancedTab()->GetIdleDurationEdit()->setText(QStringLiteral("45"));
    else if (page == QLatin1String("others"))
        Window->GetOthersTab()->GetRestoreWindowsBox()->setChecked(false);
    else
        Window->GetDesktopTab()->GetPositionBox()->setCurrentIndex(2);
    // Created after the window has loaded, so it counts just what the save causes.
    QSignalSpy applied(Mgr.get(), &UserSettingMgr::SigApplyAutoLogout);
    // Settings may have been saved before this point, so the check below looks for growth over
    // this number. With settingsSave false a single additional Save fails the row.
    const int savesBefore = Server.Requests(kSettingsApi, QStringLiteral("Save")).size();

    Window->SlotSave();
    QVERIFY(
        UlvoTestWait::Until([&] { return StatusText() == GetTextByKey(QStringLiteral("tq_common_setting_applied")); }));
    // The status may appear before a superfluous request has arrived; the pause lets it show up in
    // the counts.
    QTest::qWait(300);
    const QJsonArray options = Server.Requests(kUserApi, QStringLiteral("SaveOptions"));
    QCOMPARE(options.size(), saveOptions ? 1 : 0);
    if (saveOptions) {
        QCOMPARE(Params(options[0])["userDesc"].toString(), QStringLiteral("Day shift"));
        // A password nobody typed travels as the two values for "unchanged".
        QCOMPARE(Params(options[0])["userPwd"].toString(), AccountTab::kPwdUnchanged);
        QCOMPARE(Params(options[0])["userConfirmPwd"].toString(), AccountTab::kConfirmUnchanged);
    }
    const QJsonArray saves = Server.Requests(kSettingsApi, QStringLiteral("Save"));
    QCOMPARE(saves.size() > savesBefore, settingsSave);
    QCOMPARE(applied.size(), autoLogoutApplied ? 1 : 0);
    if (autoLogoutApplied) {
        // The second signal argument carries the minutes. The 45 typed into the field has to
        // arrive both here and in the manager's own value.
        QCOMPARE(applied.at(0).at(1).toInt(), 45);
        QCOMPARE(Mgr->GetAutoLogoutIdleDuration(), 45);
    }
    if (page == QLatin1String("desktop")) {
        // Only the position changed: the stored image kind stays.
        QCOMPARE(Mgr->GetWallpaperPos(), DESKTOP_WALLPAPER_FIT);
        QCOMPARE(Mgr->GetWallpaperType(), int(DESKTOP_WALLPAPER_TYPE_HISTORY));
    }
    // A successful save makes the new values the reference, so another save would find nothing
    // changed.
    QVERIFY(!Window->GetTabWidget()->IsDirty());
}

// First saves with a single field typed, which must be stopped in the window, then with both,
// which must send the typed text in place of the "unchanged" values.
void TestOptionsWindow::PasswordPairTravelsOnlyWhenTyped()
{
    QVERIFY(OpenWindow());
    AccountTab* account = Window->GetAccountTab();
    // Only the first field typed: the confirmation still holds its placeholder.
    account->GetPasswordEdit()->setText(QStringLiteral("Secret-12"));
    Window->SlotSave();
    QCOMPARE(StatusText(), GetTextByKey(QStringLiteral("tq_common_forminvalid")));
    // The mismatch is marked on the confirmation field, the one that was left untouched.
    QVERIFY(!account->GetConfirmEdit()->IsLegal());
    QCOMPARE(Server.Requests(kUserApi, QStringLiteral("SaveOptions")).size(), 0);

    account->GetConfirmEdit()->setText(QStringLiteral("Secret-12"));
    Window->SlotSave();
    QVERIFY(UlvoTestWait::Until([&] { return Server.Requests(kUserApi, QStringLiteral("SaveOptions")).size() == 1; }));
    const QJsonObject params = Params(Server.Requests(kUserApi, QStringLiteral("SaveOptions"))[0]);
    QCOMPARE(params["userPwd"].toString(), QStringLiteral("Secret-12"));
    QCOMPARE(params["userConfirmPwd"].toString(), QStringLiteral("Secret-12"));
    // A recorded request does not yet show that the server acted on it, so the server's own state
    // is polled until it reports the new password.
    QVERIFY(UlvoTestWait::Until([&] {
        return Server.Control(QStringLiteral("user-options-state"), QJsonObject{})
            .toObject()["password_changed"]
            .toBool();
    }));
}

// Makes two pages dirty that save through different APIs and delays one reply, so that the moment
// between the two answers can be observed.
void TestOptionsWindow::CompletionWaitsForBothReplies()
{
    SetRights(QStringLiteral("NVR"), 1);
    QVERIFY(OpenWindow());
    Window->GetAccountTab()->GetDescriptionEdit()->setText(QStringLiteral("Day shift"));
    Window->GetLocalDisplayTab()->GetUserEdit()->setText(QStringLiteral("wall"));
    // The delay has to be much longer than the account's reply plus the 100 ms pause below, or the
    // window would already be finished when the mask is checked. With a count of 1 it applies to a
    // single call.
    QVERIFY(Server.Script({{"api", kLocalApi}, {"method", "SetAutoLogin"}, {"delay_ms", 4000}, {"count", 1}}));

    Window->SlotSave();
    QVERIFY(UlvoTestWait::Until([&] { return Window->GetAccountTab()->IsDone(); }));
    QTest::qWait(100);
    // The account answered; the recorder's monitor has not: still saving.
    QVERIFY(Window->IsMasked());
    QCOMPARE(StatusText(), GetTextByKey(QStringLiteral("tq_common_common_saving")));
    const bool applied =
        UlvoTestWait::Until([&] { return StatusText() == GetTextByKey(QStringLiteral("tq_common_setting_applied")); });
    LocalDisplaySettingTab* local = Window->GetLocalDisplayTab();
    // The message is put together after the wait has ended, so it describes the state in which the
    // page got stuck.
    QVERIFY2(applied, qPrintable(QStringLiteral("status \"%1\", monitor page done %2, saved %3, %4 request(s)")
                                     .arg(StatusText())
                                     .arg(local->IsDone())
                                     .arg(local->IsSuccess())
                                     .arg(Server.Requests(kLocalApi, QStringLiteral("SetAutoLogin")).size())));
    QVERIFY(!Window->IsMasked());
    const QJsonArray sets = Server.Requests(kLocalApi, QStringLiteral("SetAutoLogin"));
    QCOMPARE(sets.size(), 1);
    // The password leaves only inside the envelope.
    const QJsonObject set = sets[0].toObject();
    QVERIFY(!set["query"].toObject().contains(QStringLiteral("password")));
    // The test never typed this password: it comes from the loaded settings and goes back with the
    // changed user name.
    QCOMPARE(set["envelope"].toObject()["password"].toString(), QStringLiteral("Shown-1"));
    // Query values travel as JSON text, so the string wall arrives with its quotation marks.
    QCOMPARE(set["query"].toObject()["userName"].toString(), QStringLiteral("\"wall\""));
    // The restart question follows the save; No restarts nothing.
    QVERIFY(UlvoTestWait::Until([] { return !OpenBoxes().isEmpty(); }));
    OpenBoxes().first()->GetButton(MSG_BTN_NO)->click();
    // The pause gives an unwanted restart request time to arrive before the count is taken.
    QTest::qWait(200);
    QCOMPARE(Server.Requests(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("Restart")).size(), 0);
}

// Each row breaks the answer in one way: a number where the name should be text, no description, a
// flag given as the text "true", and a refusal. The first three report success, so the fields
// themselves have to be checked for presence and type.
void TestOptionsWindow::UnreadableAccountIsNotSaved_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("name of another kind")
        << R"({"success":true,"data":{"username":7,"fullname":"Night shift","editable":true}})";
    QTest::newRow("description missing") << R"({"success":true,"data":{"username":"tester","editable":true}})";
    QTest::newRow("flag as text")
        << R"({"success":true,"data":{"username":"tester","fullname":"Night shift","editable":"true"}})";
    QTest::newRow("load refused") << R"({"success":false,"error":{"code":105}})";
}

// A save names the account and sends its description back: when the options could not be
// read, the page stays off, the bar says so, and a save of the other pages leaves it out.
void TestOptionsWindow::UnreadableAccountIsNotSaved()
{
    QFETCH(QString, reply);
    // The body is passed as raw text, so the wrong types reach the window exactly as written in
    // the row. It takes the place of the answer set in init().
    Server.AddFixture(
        {{"api", kUserApi}, {"method", "LoadOptions"}, {"content_type", "application/json"}, {"body", reply}});
    // OpenWindow() cannot be used here, since it waits for the account page to be enabled. The
    // preferences page becoming enabled marks the end of the load instead.
    Window = new OptionsWidget(Mgr.get());
    Window->Open();
    QVERIFY(UlvoTestWait::Until([&] { return Window && !Window->IsMasked() && Window->GetOthersTab()->isEnabled(); }));
    QVERIFY(Window->IsAccountUnreadable());
    QVERIFY(!Window->GetAccountTab()->isEnabled());
    QCOMPARE(StatusText(), GetTextByKey(QStringLiteral("tq_common_error_system")));
    // setText() works on a disabled field too, so the account page holds a change no user could
    // have typed. The save still has to leave it out.
    Window->GetAccountTab()->GetDescriptionEdit()->setText(QStringLiteral("Day shift"));
    // Gives the save a real change on a readable page, so that it does not end early with nothing
    // to send.
    Window->GetOthersTab()->GetResourceMonitorBox()->toggle();
    Window->SlotSave();
    QTest::qWait(300);
    QVERIFY(Server.Requests(kUserApi, QStringLiteral("SaveOptions")).isEmpty());
}

// The scripted error applies to one call, so the first save fails and the repeated one succeeds
// without any further setup.
void TestOptionsWindow::FailedAccountSaveIsShownAndKept()
{
    QVERIFY(OpenWindow());
    Window->GetAccountTab()->GetDescriptionEdit()->setText(QStringLiteral("Day shift"));
    QVERIFY(Server.Script({{"api", kUserApi}, {"method", "SaveOptions"}, {"error_code", 105}, {"count", 1}}));
    Window->SlotSave();
    // IsDone() means that the page has its answer, good or bad. Success has to be judged
    // separately.
    QVERIFY(UlvoTestWait::Until([&] { return Window->GetAccountTab()->IsDone() && !Window->IsMasked(); }));
    QVERIFY(StatusText() != GetTextByKey(QStringLiteral("tq_common_setting_applied")));
    QVERIFY(UlvoTestWait::Until([] { return !OpenBoxes().isEmpty(); }));
    // The page keeps the change: the next Save sends it again.
    QVERIFY(Window->GetAccountTab()->IsDirty());
    CloseBoxes();
    Window->SlotSave();
    QVERIFY(
        UlvoTestWait::Until([&] { return StatusText() == GetTextByKey(QStringLiteral("tq_common_setting_applied")); }));
    // One request from the failed save and one from the repeated save.
    QCOMPARE(Server.Requests(kUserApi, QStringLiteral("SaveOptions")).size(), 2);
}

void TestOptionsWindow::FailedLocalDisplaySaveKeepsPageDirty()
{
    SetRights(QStringLiteral("NVR"), 1);
    QVERIFY(OpenWindow());
    Window->GetLocalDisplayTab()->GetAutoLoginBox()->setChecked(false);
    QVERIFY(Server.Script({{"api", kLocalApi}, {"method", "SetAutoLogin"}, {"error_code", 105}, {"count", 1}}));
    Window->SlotSave();
    QVERIFY(UlvoTestWait::Until([&] { return !Window->IsMasked() && Window->GetLocalDisplayTab()->IsDone(); }));
    // After the failure neither the saving text nor the applied text may be left in the bar.
    QVERIFY(StatusText().isEmpty());
    QVERIFY(Window->GetLocalDisplayTab()->IsDirty());
    // Unticking sends the box off together with what the fields hold.
    const QJsonObject sent = Server.Requests(kLocalApi, QStringLiteral("SetAutoLogin"))[0].toObject();
    // The fallback is true, so a request without the value fails the test; a plain toBool() would
    // read a missing value as false and pass.
    QCOMPARE(sent["params"].toObject()["staySignedIn"].toBool(true), false);
    QCOMPARE(sent["envelope"].toObject()["password"].toString(), QStringLiteral("Shown-1"));
}

// Runs the login check once with a scripted error and once without, then saves and follows the
// restart question through to the request.
void TestOptionsWindow::LocalDisplayTestAndRestart()
{
    SetRights(QStringLiteral("NVR"), 1);
    QVERIFY(OpenWindow());
    LocalDisplaySettingTab* local = Window->GetLocalDisplayTab();
    // A failed check returns the test to idle and says so.
    QVERIFY(Server.Script({{"api", kLocalApi}, {"method", "CheckLogin"}, {"error_code", 105}, {"count", 1}}));
    local->TestPassword();
    // Read before any event is processed: TestPassword() has to switch the state itself, not when
    // the reply comes.
    QCOMPARE(local->GetTestWidget()->GetState(), int(UlvoTestConnWidget::TESTING));
    QVERIFY(UlvoTestWait::Until([&] { return local->GetTestWidget()->GetState() == UlvoTestConnWidget::IDLE; }));
    QVERIFY(UlvoTestWait::Until([] { return !OpenBoxes().isEmpty(); }));
    // The failure box must be gone before the save further down, or the wait for the restart
    // question would find this box instead.
    CloseBoxes();
    local->TestPassword();
    QVERIFY(UlvoTestWait::Until([&] { return local->GetTestWidget()->GetState() == UlvoTestConnWidget::DONE; }));
    // Two checks have been recorded by now, the scripted failure and this one, so the last is the
    // one to look at.
    const QJsonObject check = Server.Requests(kLocalApi, QStringLiteral("CheckLogin")).last().toObject();
    QCOMPARE(check["envelope"].toObject()["password"].toString(), QStringLiteral("Shown-1"));
    QVERIFY(!check["query"].toObject().contains(QStringLiteral("password")));

    // Saved: Yes to the question restarts the recorder's display service.
    local->GetUserEdit()->setText(QStringLiteral("wall"));
    Window->SlotSave();
    QVERIFY(UlvoTestWait::Until([] { return !OpenBoxes().isEmpty(); }));
    OpenBoxes().first()->GetButton(MSG_BTN_YES)->click();
    QVERIFY(UlvoTestWait::Until([&] {
        return Server.Requests(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("Restart")).size() == 1;
    }));
    const QJsonObject restart =
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("Restart"))[0].toObject();
    QCOMPARE(Params(restart)["service"].toInt(), 6);
    QVERIFY(!local->IsDirty());
}

void TestOptionsWindow::InvalidInputShowsItsPage()
{
    QVERIFY(OpenWindow());
    AdvancedTab* advanced = Window->GetAdvancedTab();
    // The field refuses 65536, while SaveSendsOnlyDirtyPages saves 45 through it.
    advanced->GetIdleDurationEdit()->setText(QStringLiteral("65536"));
    // Moves away from the advanced page first. Only then does finding it current after the save
    // prove that the save switched to it.
    Window->GetTabWidget()->setCurrentIndex(0);
    Window->SlotSave();
    QCOMPARE(StatusText(), GetTextByKey(QStringLiteral("tq_common_forminvalid")));
    QCOMPARE(Window->GetTabWidget()->currentWidget(), static_cast<QWidget*>(advanced));
    // Unticked, the field neither blocks the save nor counts as a change.
    advanced->GetAutoLogoutBox()->setChecked(false);
    QVERIFY(advanced->IsInputLegal());
    // Accepts the cleared tick as the new reference value. What still differs is the 65536 in the
    // field, so a clean page shows that the field is not counted while its box is off.
    advanced->GetAutoLogoutBox()->Commit();
    QVERIFY(!advanced->IsDirty());
}

// The seeded value is index 1, so index 0 is a change; it makes the manager take the time from the
// client.
void TestOptionsWindow::TimeSourceChangeAsksForRestart()
{
    // Stands in as the desktop shell and records the requested restart in m_restarts, where the
    // test can read it.
    TestDesktopShell shell;
    QVERIFY(OpenWindow());
    Window->GetOthersTab()->GetTimeBox()->setCurrentIndex(0);
    Window->SlotSave();
    QVERIFY(UlvoTestWait::Until([] { return !OpenBoxes().isEmpty(); }));
    // The setting is already stored while the question is still open; the answer decides about the
    // restart alone.
    QVERIFY(Mgr->IsDisplayTimeFromClient());
    OpenBoxes().first()->GetButton(MSG_BTN_YES)->click();
    QCOMPARE(shell.m_restarts, QList<bool>{false});
}

// A change on the desktop page is previewed at once, before any save. Giving it up therefore has
// to send the stored look again, not just close the window.
void TestOptionsWindow::ClosingDirtyDesktopRestoresPreview()
{
    QVERIFY(OpenWindow());
    DesktopTab* desktop = Window->GetDesktopTab();
    QSignalSpy preview(desktop, &DesktopTab::SigSetWallpaper);
    desktop->GetCustomColorBox()->setChecked(false);
    QVERIFY(!preview.isEmpty());
    // Argument 0 of the preview tells whether a custom colour is used, argument 2 is the colour
    // itself.
    QCOMPARE(preview.last().at(0).toBool(), false);
    Window->SlotCheckClose();
    QVERIFY(UlvoTestWait::Until([] { return !OpenBoxes().isEmpty(); }));
    OpenBoxes().first()->GetButton(MSG_BTN_YES)->click();
    // The pointer becomes null when the window is deleted, so this waits for more than a hidden
    // window. The spy keeps its recorded signals after the page is gone, which is why they can
    // still be read below.
    QVERIFY(UlvoTestWait::Until([&] { return Window.isNull(); }));
    // The last preview is the stored look again.
    QCOMPARE(preview.last().at(0).toBool(), true);
    QCOMPARE(preview.last().at(2).toString().toUpper(), QStringLiteral("#202020"));
    // Nothing was stored.
    QVERIFY(Mgr->IsCustomizeColor());
}

// Follows the menu through three actions: opening the window, asking for it again, and logging
// out.
void TestOptionsWindow::OptionMenuOpensOneWindow()
{
    TestDesktopShell shell;
    auto* menu = new OptionMenu(Host->GetDesktopArea());
    menu->SetUserSettingMgr(Mgr.get());
    QSignalSpy uncheck(menu, &OptionMenu::SigBtnOptionUncheck);
    menu->show();
    // The menu's right edge lies on the right edge of the desktop area.
    QCOMPARE(menu->x() + menu->width(), Host->GetDesktopArea()->width());
    QCOMPARE(menu->GetShadowStrip()->width(), menu->width());
    menu->SlotOptionClicked();
    QVERIFY(menu->isHidden());
    auto windows = Host->GetDesktopArea()->findChildren<OptionsWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(windows.size(), 1);
    // Handed to the member so that cleanup() deletes this window before the manager it uses.
    Window = windows.first();
    // Asked again (also with the menu hidden): the open window comes to the front.
    Host->m_raised.clear();
    menu->SlotOptionClicked();
    QCOMPARE(Host->GetDesktopArea()->findChildren<OptionsWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // Exactly one raise, and of the window that was already open; the list was cleared so that its
    // first opening does not count.
    QCOMPARE(Host->m_raised, QList<QPointer<UlvoBaseWindow>>{Window.data()});
    menu->SlotLogout();
    QCOMPARE(shell.m_logouts, 1);
    // Once for each of the two clicks on the option entry and once for the logout.
    QCOMPARE(uncheck.size(), 3);
}

void TestOptionsWindow::OptionMenuElidesLongNames()
{
    const QString longName = QString(60, QLatin1Char('w'));
    // A name alone is enough for the user info, whereas the options window treats a missing
    // description as unreadable.
    Server.AddFixture({{"api", kUserApi},
                       {"method", "LoadOptions"},
                       {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"username", longName}}}}}});
    QSignalSpy loaded(GlobalStore::GetUserInfo(), &UlvoUserInfo::SigLoadUserInfoDone);
    GlobalStore::GetUserInfo()->SlotLoadUserInfo();
    QVERIFY(UlvoTestWait::Until([&] { return loaded.size() == 1; }));
    auto* menu = new OptionMenu(Host->GetDesktopArea());
    menu->show();
    menu->UpdateUserName();
    // U+2026 is the ellipsis character. The shortened text ends with it, and the tooltip keeps all
    // 60 letters.
    QVERIFY(menu->GetUserNameLabel()->text().endsWith(QChar(0x2026)));
    QCOMPARE(menu->GetUserNameLabel()->toolTip(), longName);
    // The user info lives in the global store and outlasts the test, so the long name is removed
    // from it here.
    GlobalStore::GetUserInfo()->Clear();
}

// The test class is declared in this source file alone, so a runner obtains it through this
// function. The object has no parent and belongs to the caller.
QObject* CreateOptionsWindowTests()
{
    return new TestOptionsWindow;
}

#include "TestOptionsWindow.moc"
