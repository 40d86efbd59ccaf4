// The CMS window on a central host: every page is built, and sends its first load, when the
// window opens; the failover list shows the recording servers it protects, a server link
// selects its server there, and leaving an edited page asks first.
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoButtonGroup.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabBar.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/CMSWidget.h"
#include "main/app/CMS/List/CMSFailoverServerWidget.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/CMS/List/CMSAppIconList.h"
#include "main/app/CMS/List/CMSServerWidget.h"
#include "main/app/CMS/Settings/CMSFailoverSettingWidget.h"
#include "main/app/CMS/Settings/CMSRoleWidgets.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/desktop/TaskBar/Module/TwoLineLabel.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtMath>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// Both server lists load through this one API and the same method, so a request says which list it
// wants in its slaveMode parameter: 0 for recording servers, 1 for failover servers.
const char* kListApi = "ULVO.Tarnwatch.CMS.SlavehbList";

// Keeps the event loop turning until the condition holds or the time is up. The result comes from
// one more evaluation after the loop, so a condition met in the last slice still counts. As the
// condition runs many times, it must not change anything.
bool WaitForWindow(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// One server record of either list; failoverServer names the failover servers that may
// take a recording server over.
QJsonObject Server(int id, int slaveMode, const QString& failoverServer = QString())
{
    return QJsonObject{{"id", id},
                       {"name", QStringLiteral("Server %1").arg(id)},
                       {"ip", QStringLiteral("10.3.0.%1").arg(id)},
                       {"port", 5000},
                       {"status", 0},
                       {"enable", true},
                       {"status_flags", 0},
                       {"slave_mode", slaveMode},
                       {"failoverServer", failoverServer},
                       {"failoverStatus", 0},
                       {"failover_pair_id", -1},
                       {"pkgStatus", 1},
                       {"volStatus", 0},
                       {"hb_model", "HB-920"}};
}

// The "where" part ties the reply to one slaveMode, which lets a rule for each list stand side by
// side on the server. Scripting the same mode again is how the polling test changes an answer
// between two loads.
QJsonObject ListRule(int slaveMode, const QJsonArray& servers)
{
    return QJsonObject{{"api", kListApi},
                       {"method", "Load"},
                       {"where", QJsonObject{{"slaveMode", slaveMode}}},
                       {"reply", QJsonObject{{"success", true},
                                             {"data", QJsonObject{{"slavehb", servers}, {"total", servers.size()}}}}}};
}

// This server's CMS role: 1 the host, 2 a recording server paired with a host and locked
// against changes from other servers.
Json::Value RoleInfo(int mode)
{
    Json::Value info(Json::objectValue);
    info["central_enable"] = true;
    info["central_mode"] = mode;
    // The pairing fields are set for a recording server alone. central_locked starts true here, so
    // choosing the unlock radio later is a real change to the page.
    if (mode == 2) {
        info["central_paired_host_name"] = "HQ";
        info["central_host_ip"] = "10.0.0.1";
        info["central_host_port"] = 5000;
        info["central_locked"] = true;
    }
    return info;
}

// The lost-changes question opened over the window, if any (boxes opened on the desktop
// stay unshown in tests without a main window).
UlvoMsgWidget* LostChangeQuestion(QWidget* window)
{
    // Goes through all widgets because the box may never be shown, and matches both owner and text
    // so that another message over the same window is not taken for the question. A box stays
    // findable until it is destroyed, even after it has been answered, so look for it once per tab
    // change.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->GetOwner() == window && box->GetTextLabel()->text().contains(GetText(3471)))
                return box;
    return nullptr;
}

// Clicks the middle of the tab as an operator would, instead of calling setCurrentIndex(), so the
// change passes through the bar's own mouse handling. The press and the release both have to land
// on the bar.
void PressTab(UlvoTabWidget* tabs, int tab)
{
    UlvoTabBar* bar = tabs->GetTabBar();
    const QPoint pos = bar->tabRect(tab).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, pos);
}

// Finds a row by server id, so checks do not depend on the order of the list. A missing id gives
// an invalid index whose data() is empty; a caller then fails on its size or value comparison and
// does not crash.
QModelIndex RowOf(const QStandardItemModel* model, int id)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(CMS_ROLE_ID).toInt() == id)
            return model->index(row, 0);
    return QModelIndex();
}
} // namespace

// Runs the real window against a local HTTP server that answers by scripted rules and keeps the
// requests it got. The server lives as long as the class, while desktop host and window are made
// anew for each data row. CMSInfo and the login are shared by the whole process, so a test that
// changes them relies on init() or a scope guard to put them back.
class TestCmsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void EveryPageLoadsAtOpen_data();
    void EveryPageLoadsAtOpen();
    void FailoverTabShowsTheServersItProtects_data();
    void FailoverTabShowsTheServersItProtects();
    void FailoverListPollsWhileItsTabIsHidden();
    void LeavingAnEditedPageAsks_data();
    void LeavingAnEditedPageAsks();
    void AppsStripShowsWholeAtTheSmallestSize();
    void AppTitlesReadInEveryState_data();
    void AppTitlesReadInEveryState();

private:
    // The window opened over its recording-server list, that list shown.
    bool OpenWindow();
    int Loads(const QString& api, const QString& method, int slaveMode);

    UlvoTestServer Http;
    std::unique_ptr<TestDesktopHost> Host;
    // Declared after Host so that it is destroyed first, the same order cleanup() uses: the window
    // goes before the desktop host it was opened on.
    std::unique_ptr<CMSWidget> Window;
};

void TestCmsWindow::initTestCase()
{
    // The server has to be listening before the login is filled in, because Http.Port() supplies
    // the port that the client's requests go to.
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-window-session"));
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(RoleInfo(1));
}

void TestCmsWindow::init()
{
    // LeavingAnEditedPageAsks turns the shared role into a recording server for some rows. Setting
    // the host role again here keeps that from reaching the next row, whatever way the last one
    // ended.
    CMSInfo::Instance()->SetInfo(RoleInfo(1));
    QVERIFY(Http.Reset());
    Host = std::make_unique<TestDesktopHost>();
}

void TestCmsWindow::cleanup()
{
    Window.reset();
    Host.reset();
    // Widgets released with deleteLater() would otherwise wait for an event loop and could still
    // turn up in the next row's search through all widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCmsWindow::cleanupTestCase()
{
    // The instance outlives this class, so the role set here must not remain for whatever runs
    // next in the same process.
    CMSInfo::Instance()->Clear();
}

bool TestCmsWindow::OpenWindow()
{
    Window = std::make_unique<CMSWidget>(Json::Value(Json::objectValue));
    Window->resize(1100, 700);
    Window->show();
    CMSServerWidget* list = Window->GetServerWidget();
    // A running reload timer is the sign that the first answer has been handled, because the
    // answer is what sets the next poll. The result is false when the window has no
    // recording-server list or when no answer arrives in time.
    return list && WaitForWindow([&] { return list->GetReloadTimer()->isActive(); });
}

int TestCmsWindow::Loads(const QString& api, const QString& method, int slaveMode)
{
    int count = 0;
    // A negative slaveMode counts every request of the method. For the rest, a request without the
    // parameter reads as -1 and matches neither list; with a default of 0 it would be counted as a
    // load of the recording servers.
    for (const QJsonValue& request : Http.Requests(api, method))
        if (slaveMode < 0 || request.toObject()["params"].toObject()["slaveMode"].toInt(-1) == slaveMode)
            ++count;
    return count;
}

void TestCmsWindow::EveryPageLoadsAtOpen_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("api");
    QTest::addColumn<QString>("method");
    // The first two rows share API and method and differ only in this value. The other pages are
    // asked for with -1, which leaves the mode out of the count.
    QTest::addColumn<int>("slaveMode");
    QTest::addColumn<QString>("textKey");
    QTest::newRow("recording servers") << 0 << kListApi << "Load" << 0 << "tq_common_recording_server";
    QTest::newRow("failover servers") << 1 << kListApi << "Load" << 1 << "tq_common_failover_server";
    QTest::newRow("failover settings") << 2 << "ULVO.Tarnwatch.CMS.Failover"
                                       << "LoadSetting" << -1 << "failover_failover_setting";
    QTest::newRow("migration") << 3 << "ULVO.Tarnwatch.Camera"
                               << "MigrationEnum" << -1 << "tq_centralized_migration";
    QTest::newRow("advanced") << 4 << "ULVO.Tarnwatch.CMS"
                              << "GetInfo" << -1 << "tq_common_advanced";
}

// Each page is built with the window and sends its first load at once, before its tab is
// ever shown; showing the tab later shows that same page, in its place, under its text.
void TestCmsWindow::EveryPageLoadsAtOpen()
{
    QFETCH(int, tab);
    QFETCH(QString, api);
    QFETCH(QString, method);
    QFETCH(int, slaveMode);
    QFETCH(QString, textKey);
    QVERIFY(Http.Script(ListRule(0, {Server(11, 0)})));
    QVERIFY(OpenWindow());
    UlvoTabWidget* tabs = Window->GetTabWidget();
    QCOMPARE(tabs->currentIndex(), 0);
    // The wait comes before any tab change, while tab 0 is still in front, so a load seen here for
    // another page cannot have been caused by showing it.
    QVERIFY(WaitForWindow([&] { return Loads(api, method, slaveMode) >= 1; }));
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->tabText(tab), TranslateTextKey(textKey.toLatin1().constData()));
    QWidget* page = tabs->widget(tab);
    tabs->setCurrentIndex(tab);
    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(tabs->widget(tab), page);
    QVERIFY(page->isVisible());
}

void TestCmsWindow::FailoverTabShowsTheServersItProtects_data()
{
    QTest::addColumn<bool>("byLink");
    QTest::addColumn<bool>("recordingServersLate");
    QTest::newRow("its tab shown") << false << false;
    QTest::newRow("a server link followed") << true << false;
    // Both lists load at open: the failover servers' rows come first and the servers they
    // protect after them.
    QTest::newRow("recording servers answered last") << false << true;
}

// The recording servers listed show under the failover server that protects them, and a link
// followed from the recording servers selects its server in the failover list.
void TestCmsWindow::FailoverTabShowsTheServersItProtects()
{
    QFETCH(bool, byLink);
    QFETCH(bool, recordingServersLate);
    // The pairs are crossed on purpose. Failover rows come as 5, 7, 9 and recording servers as 11,
    // 12, so matching by position would give 11 to server 5, while the ids give 11 to server 7 and
    // 12 to server 5. Server 9 protects nothing.
    QJsonObject recording = ListRule(0, {Server(11, 0, QStringLiteral("7")), Server(12, 0, QStringLiteral("5"))});
    // A held reply is kept back until Release() is called with the same text, which fixes the
    // order in which the two lists are answered.
    if (recordingServersLate)
        recording["hold"] = QStringLiteral("recording servers");
    QVERIFY(Http.Script(recording));
    QVERIFY(Http.Script(ListRule(1, {Server(5, 1), Server(7, 1), Server(9, 1)})));
    // OpenWindow() cannot be used in this case: it waits for the recording servers' answer, which
    // is being held, and would run into its timeout.
    if (recordingServersLate) {
        Window = std::make_unique<CMSWidget>(Json::Value(Json::objectValue));
        Window->resize(1100, 700);
        Window->show();
        CMSFailoverServerWidget* early = Window->GetFailoverServerWidget();
        QVERIFY(early);
        QVERIFY(WaitForWindow([&] { return early->GetReloadTimer()->isActive(); }));
        // All three failover rows must be there before the recording servers are known, so the
        // protected servers checked further down can only have been filled in afterwards.
        QCOMPARE(early->GetModel()->rowCount(), 3);
        QVERIFY(Http.Release(QStringLiteral("recording servers")));
        CMSServerWidget* list = Window->GetServerWidget();
        QVERIFY(WaitForWindow([&] { return list->GetReloadTimer()->isActive(); }));
    } else {
        QVERIFY(OpenWindow());
    }
    QCOMPARE(Window->GetServerWidget()->GetModel()->rowCount(), 2);
    if (byLink)
        Window->SlotManualSelectServerItem(QStringLiteral("7"), CMS_ROLE_LINK_RELATED);
    else
        Window->GetTabWidget()->setCurrentIndex(1);
    // Following the link has to bring the failover tab to the front by itself; in the other rows
    // this merely confirms the switch made above.
    QCOMPARE(Window->GetTabWidget()->currentIndex(), 1);
    CMSFailoverServerWidget* failover = Window->GetFailoverServerWidget();
    QVERIFY(failover);
    QVERIFY(WaitForWindow([&] { return failover->GetReloadTimer()->isActive(); }));
    QCOMPARE(failover->GetModel()->rowCount(), 3);
    const QVariantList protectedBy7 = RowOf(failover->GetModel(), 7).data(CMS_ROLE_PROTECTED_SERVERS).toList();
    // The size is compared first because first() on an empty list is not allowed; a failed
    // QCOMPARE leaves the test before that call.
    QCOMPARE(protectedBy7.size(), 1);
    QCOMPARE(protectedBy7.first().toMap().value(QStringLiteral("HbId")).toInt(), 11);
    const QVariantList protectedBy5 = RowOf(failover->GetModel(), 5).data(CMS_ROLE_PROTECTED_SERVERS).toList();
    QCOMPARE(protectedBy5.size(), 1);
    QCOMPARE(protectedBy5.first().toMap().value(QStringLiteral("HbId")).toInt(), 12);
    if (byLink)
        QCOMPARE(failover->GetListView()->currentIndex().data(CMS_ROLE_ID).toInt(), 7);
}

// The failover servers' list polls from its first load on whichever tab is current: each
// timeout of its timer is a load of the list that reaches the server, and its answer sets
// the next one, while the recording servers' tab stays in front.
void TestCmsWindow::FailoverListPollsWhileItsTabIsHidden()
{
    QVERIFY(Http.Script(ListRule(0, {Server(11, 0, QStringLiteral("7"))})));
    QVERIFY(Http.Script(ListRule(1, {Server(7, 1)})));
    QVERIFY(OpenWindow());
    CMSFailoverServerWidget* failover = Window->GetFailoverServerWidget();
    QVERIFY(failover);
    QVERIFY(WaitForWindow([&] { return Loads(kListApi, QStringLiteral("Load"), 1) >= 1; }));
    QVERIFY(!failover->isVisible());
    // The spy watches the timer itself, so each round is tied to a real timeout and not to a load
    // that something else started.
    QSignalSpy fired(failover->GetReloadTimer(), &QTimer::timeout);
    for (int poll = 1; poll <= 2; ++poll) {
        // Counted before the timeout, so the check for exactly one more afterwards fails both when
        // the poll sends nothing and when it sends two requests.
        const int before = Loads(kListApi, QStringLiteral("Load"), 1);
        QJsonObject changed = Server(7, 1);
        // Each round gets its own serial number, SN-1 and then SN-2, scripted before the timer
        // fires. Finding it in the model proves that this poll's answer was applied, which an
        // unchanged record could not show.
        changed["serial_num"] = QStringLiteral("SN-%1").arg(poll);
        QVERIFY(Http.Script(ListRule(1, {changed})));
        QVERIFY2(fired.wait(15000), qPrintable(QStringLiteral("poll %1").arg(poll)));
        QVERIFY(WaitForWindow([&] { return Loads(kListApi, QStringLiteral("Load"), 1) == before + 1; }));
        // The request being counted does not mean that its answer has been handled. The timer is
        // set again by the answer, so the model is read only after this wait.
        QVERIFY(WaitForWindow([&] { return failover->GetReloadTimer()->isActive(); }));
        QCOMPARE(RowOf(failover->GetModel(), 7).data(CMS_ROLE_SERIAL).toString(), changed["serial_num"].toString());
        QVERIFY(!failover->isVisible());
    }
}

void TestCmsWindow::LeavingAnEditedPageAsks_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("edit");
    // Matters only in the rows with an edit; the untouched rows return before the answer is looked
    // at.
    QTest::addColumn<QString>("answer");
    QTest::newRow("failover settings edited, No keeps the edit") << true << 2 << 0 << true << "no";
    QTest::newRow("failover settings edited, Yes reverts and switches") << true << 2 << 0 << true << "yes";
    QTest::newRow("failover settings untouched switches") << true << 2 << 0 << false << "";
    QTest::newRow("advanced edited, No keeps the edit") << true << 4 << 3 << true << "no";
    QTest::newRow("advanced edited, Yes reverts and switches") << true << 4 << 3 << true << "yes";
    QTest::newRow("advanced untouched switches") << true << 4 << 3 << false << "";
    // Tab numbers depend on the role. On a server that is not the host, tab 0 is the server role
    // page and tab 1 the advanced page, whereas on a host the advanced page is tab 4.
    QTest::newRow("server role page edited, No keeps the edit") << false << 0 << 1 << true << "no";
    QTest::newRow("server role page edited, Yes reverts and switches") << false << 0 << 1 << true << "yes";
    QTest::newRow("server role page untouched switches") << false << 0 << 1 << false << "";
}

// Each page with edits of its own takes part in the question asked before a tab change away
// from it: edited, the question comes and No keeps page and edit, Yes reverts and switches;
// untouched, the tab changes at once; on a host and on a server that is not the host.
void TestCmsWindow::LeavingAnEditedPageAsks()
{
    QFETCH(bool, host);
    QFETCH(int, tab);
    QFETCH(int, next);
    QFETCH(bool, edit);
    QFETCH(QString, answer);
    QJsonObject setting{{"blEnableAutoFailover", true},
                        {"disconTm", 120},
                        {"checkStorageErr", false},
                        {"storageErrCond", 0},
                        {"checkTQPkgSts", false},
                        {"checkTQUninstall", false},
                        {"checkTQDisable", false},
                        {"blEnableAutoRestore", false},
                        {"camCap", 1},
                        {"synRecording", false}};
    QVERIFY(Http.Script(ListRule(0, {Server(11, 0)})));
    QVERIFY(Http.Script(QJsonObject{{"api", "ULVO.Tarnwatch.CMS.Failover"},
                                    {"method", "LoadSetting"},
                                    {"reply", QJsonObject{{"success", true}, {"data", setting}}}}));
    // The mode in this answer has to agree with the role held by CMSInfo in the same row, or the
    // advanced page would load a mode other than the one the window was built for.
    QVERIFY(Http.Script(QJsonObject{
        {"api", "ULVO.Tarnwatch.CMS"},
        {"method", "GetInfo"},
        {"reply", QJsonObject{{"success", true},
                              {"data", QJsonObject{{"central_enable", true}, {"central_mode", host ? 1 : 2}}}}}}));
    if (host) {
        QVERIFY(OpenWindow());
    } else {
        // The role must be set before the window is constructed, since it decides which pages are
        // built. OpenWindow() does not fit here because it succeeds only with a recording-server
        // list on screen.
        CMSInfo::Instance()->SetInfo(RoleInfo(2));
        Window = std::make_unique<CMSWidget>(Json::Value(Json::objectValue));
        Window->resize(1100, 700);
        Window->show();
    }
    UlvoTabWidget* tabs = Window->GetTabWidget();
    tabs->setCurrentIndex(tab);
    // The three kinds of page share this interface for being dirty and reverting. What differs is
    // how an edit is made and recognised, so that goes into two functions and the steps after the
    // branches are written once. The functions hold plain pointers, valid while Window lives.
    UlvoRevertable* page = nullptr;
    std::function<void()> change;
    std::function<bool()> changed;
    if (!host) {
        CMSRecServerWidget* role = Window->GetRecServerWidget();
        QVERIFY(role);
        page = role;
        change = [role] { role->GetUnlockRadio()->setChecked(true); };
        changed = [role] { return role->GetUnlockRadio()->isChecked(); };
    } else if (tab == 2) {
        CMSFailoverSettingWidget* failover = Window->GetFailoverSettingWidget();
        QVERIFY(failover);
        QVERIFY(WaitForWindow([&] { return failover->IsLoaded(); }));
        page = failover;
        change = [failover] { failover->GetFailbackCheck()->setChecked(true); };
        changed = [failover] { return failover->GetFailbackCheck()->isChecked(); };
    } else {
        CMSAdvancedWidget* advanced = Window->GetAdvancedWidget();
        QVERIFY(advanced);
        // An edit made before the page's own load is answered would be overwritten by it.
        QVERIFY(WaitForWindow([&] { return advanced->IsLoadAnswered(); }));
        // Makes sure mode 1 is selected to begin with, so that choosing mode 2 is an actual edit.
        QCOMPARE(advanced->GetModeGroup()->checkedId(), 1);
        page = advanced;
        change = [advanced] { advanced->GetModeRadio(2)->setChecked(true); };
        changed = [advanced] { return advanced->GetModeGroup()->checkedId() == 2; };
    }
    // Without this starting point a page that is dirty from the outset, or already has the changed
    // value, would let the rows with an edit pass for the wrong reason.
    QVERIFY(!page->IsDirty());
    QVERIFY(!changed());
    if (edit) {
        change();
        QVERIFY(page->IsDirty());
    }
    PressTab(tabs, next);
    // Searched for right after the click, with no wait: the question, or the tab change in an
    // untouched row, has to happen within the handling of the click itself.
    UlvoMsgWidget* question = LostChangeQuestion(Window.get());
    if (!edit) {
        QVERIFY(!question);
        QCOMPARE(tabs->currentIndex(), next);
        return;
    }
    QVERIFY(question);
    // While the question is open the edited page must stay in front; the switch may only follow
    // the answer.
    QCOMPARE(tabs->currentIndex(), tab);
    if (answer == QLatin1String("no")) {
        question->GetButton(MSG_BTN_NO)->click();
        QCOMPARE(tabs->currentIndex(), tab);
        QVERIFY(changed());
        QVERIFY(page->IsDirty());
        return;
    }
    question->GetButton(MSG_BTN_YES)->click();
    QCOMPARE(tabs->currentIndex(), next);
    // Yes has to do both things: move to the other tab and put the page's controls back. Checking
    // the value as well as the dirty flag catches a page that merely forgets its edit.
    QVERIFY(!changed());
    QVERIFY(!page->IsDirty());
    if (next == 3)
        QVERIFY(Window->GetMigrationWidget());
    if (!host)
        QVERIFY(Window->GetAdvancedWidget());
}

// The class is declared in this source file alone, so this function is how a test runner gets an
// instance. The caller owns the object.
QObject* NewTestCmsWindow()
{
    return new TestCmsWindow;
}

// At the window's smallest size, the size it opens at, the selected server's applications show
// whole: every icon inside its panel, every title on its two lines without a cut.
void TestCmsWindow::AppsStripShowsWholeAtTheSmallestSize()
{
    QVERIFY(Http.Script(ListRule(0, {Server(1, 0), Server(2, 0), Server(3, 0)})));
    QVERIFY(Http.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.AddOns"},
                                        {"method", "List"},
                                        {"version", 1},
                                        {"handler", "cms_addons"},
                                        {"addons", QJsonObject{{"1", QJsonArray{5}}}}}));
    // An administrator of this client, which has no Action Rule or Audio Pattern window.
    const QVariantMap rights = GlobalStore::GetTqInfo()->GetInfoMap();
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
    SetAppFactoryCheck([](int type) { return type != 14 && type != 16; });
    // The rights and the factory check are global. The guard puts them back on every way out,
    // including the early return of a failed QVERIFY, and has its own copy of the rights. It needs
    // a name, as an unnamed guard would run at once.
    const auto restore = qScopeGuard([rights] {
        SetAppFactoryCheck(nullptr);
        GlobalStore::GetTqInfo()->SetInfo(rights);
    });
    Window = std::make_unique<CMSWidget>(Json::Value(Json::objectValue));
    // OpenWindow() would set 1100 x 700, so the window is opened by hand here to get its minimum
    // size.
    Window->resize(Window->minimumSize());
    Window->show();
    CMSServerWidget* list = Window->GetServerWidget();
    QVERIFY(list && WaitForWindow([&] { return list->GetReloadTimer()->isActive(); }));
    auto* view = list->findChild<QListView*>();
    QVERIFY(view);
    QVERIFY(WaitForWindow([&] { return view->model() && view->model()->rowCount() == 3; }));
    const QModelIndex first = view->model()->index(0, 0);
    // Mouse events for an item view go to its viewport, and visualRect() is in viewport
    // coordinates, so the two belong together.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
    CMSAppIconListWidget* strip = list->GetAppIcons();
    // Both conditions are needed: the icon is switched on once the server's applications are
    // known, and the loading mask must be gone before anything is measured. The short wait after
    // it lets pending layout work run.
    QVERIFY(WaitForWindow([&] { return !strip->GetIcon(17)->isHidden() && strip->GetLoadingWidget()->isHidden(); }));
    QTest::qWait(200);
    QWidget* panel = strip->parentWidget();
    // Faults are collected and reported together, so one run names every icon that is missing, cut
    // off or misread instead of stopping at the first.
    QStringList faults;
    for (int type : {15, 9, 6, 7, 18, 17, 1, 25}) {
        CMSAppIcon* icon = strip->GetIcon(type);
        if (!icon->isVisible()) {
            faults << QStringLiteral("%1 not shown").arg(type);
            continue;
        }
        // The icon's rectangle in the panel's coordinates, which must lie inside completely. In a
        // panel 800 wide, an icon 60 wide at x 760 reaches pixel 819, past the last one at 799,
        // and is reported.
        const QRect at(icon->mapTo(panel, QPoint()), icon->size());
        if (!panel->rect().contains(at))
            faults << QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                          .arg(type)
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(panel->width())
                          .arg(panel->height());
        const TwoLineLabel* title = icon->GetTitleLabel();
        // The lines are joined with a space, so the place of the break does not matter: "Live"
        // over "View" reads "Live View". A shortened title differs from the full text.
        // simplified() drops the trailing space of a title that needs one line only.
        const QString shown =
            QString(title->GetLine1()->text() + QLatin1Char(' ') + title->GetLine2()->text()).simplified();
        if (shown != GetText(icon->GetStringId()).simplified())
            faults << QStringLiteral("%1 reads \"%2\"").arg(type).arg(shown);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestCmsWindow::AppTitlesReadInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("shown") << "shown";
    QTest::newRow("pressed") << "pressed";
    QTest::newRow("clicked") << "clicked";
    QTest::newRow("dimmed for a busy server") << "dimmed";
}

// The applications strip lies on the light panel under the list: an app's title reads there,
// its colour well apart from what lies behind it, however the operator has handled its icon and
// while a busy server's apps show dimmed.
void TestCmsWindow::AppTitlesReadInEveryState()
{
    QFETCH(QString, state);
    const TestAppStyleSheet style;
    QJsonObject server = Server(1, 0);
    // With this flag set the icon has to be disabled, which is checked below before any colour is
    // read.
    if (state == QLatin1String("dimmed"))
        server["status_flags"] = 8;
    QVERIFY(Http.Script(ListRule(0, {server})));
    QVERIFY(Http.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.AddOns"},
                                        {"method", "List"},
                                        {"version", 1},
                                        {"handler", "cms_addons"},
                                        {"addons", QJsonObject{}}}));
    const QVariantMap rights = GlobalStore::GetTqInfo()->GetInfoMap();
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
    SetAppFactoryCheck([](int type) { return type == 9; });
    const auto restore = qScopeGuard([rights] {
        SetAppFactoryCheck(nullptr);
        GlobalStore::GetTqInfo()->SetInfo(rights);
    });
    Window = std::make_unique<CMSWidget>(Json::Value(Json::objectValue));
    Window->resize(Window->minimumSize());
    Window->show();
    CMSServerWidget* list = Window->GetServerWidget();
    QVERIFY(list && WaitForWindow([&] { return list->GetReloadTimer()->isActive(); }));
    auto* view = list->findChild<QListView*>();
    QVERIFY(WaitForWindow([&] { return view->model() && view->model()->rowCount() == 1; }));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    CMSAppIconListWidget* strip = list->GetAppIcons();
    CMSAppIcon* icon = strip->GetIcon(9);
    QVERIFY(WaitForWindow([&] { return icon->isVisible() && strip->GetLoadingWidget()->isHidden(); }));
    QCOMPARE(icon->isEnabled(), state != QLatin1String("dimmed"));
    // "pressed" leaves the button down while the picture is taken, and the release follows at the
    // end of the test; "clicked" measures what remains after a full click.
    if (state == QLatin1String("pressed"))
        QTest::mousePress(icon, Qt::LeftButton, {}, icon->rect().center());
    else if (state == QLatin1String("clicked"))
        QTest::mouseClick(icon, Qt::LeftButton, {}, icon->rect().center());

    const QLabel* line = icon->GetTitleLabel()->GetLine1();
    // A disabled label paints with the palette's Disabled group, so the dimmed row must read that
    // colour and not the active one.
    const QColor text =
        line->palette().color(line->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    // Behind the title: its line's left end, which the short title "User" leaves bare.
    const QImage shot = Window->grab().toImage();
    // The picture is in device pixels while widget positions are not. At a ratio of 2 the point
    // 40,600 is pixel 80,1200; without the factor the colour would come from another place in the
    // window.
    const QPoint at = line->mapTo(Window.get(), QPoint(1, line->height() / 2)) * shot.devicePixelRatio();
    const QColor behind = shot.pixelColor(at);
    // Relative luminance as WCAG defines it: each sRGB channel, from 0 to 1, is made linear and
    // then weighted. Black gives 0 and white gives 1.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // Sorting the two first keeps the ratio at 1 or above whether the text is darker or lighter
    // than its background. Black on white gives 1.05 / 0.05 = 21, equal colours give 1, and 4.5 is
    // the WCAG AA minimum for normal text.
    const qreal lighter = qMax(luminance(text), luminance(behind));
    const qreal darker = qMin(luminance(text), luminance(behind));
    const qreal contrast = (lighter + 0.05) / (darker + 0.05);
    QVERIFY2(
        contrast >= 4.5,
        qPrintable(
            QStringLiteral("title %1 on %2: contrast %3").arg(text.name(), behind.name()).arg(contrast, 0, 'f', 1)));
    if (state == QLatin1String("pressed"))
        QTest::mouseRelease(icon, Qt::LeftButton, {}, icon->rect().center());
}

#include "TestCmsWindow.moc"
