/*
 * Tests the commands of the CMS server list and the windows that confirm them, against a local
 * HTTP test server. The pure rules (which commands are enabled, action flags, failover texts) are
 * called directly with tables of input. The list tests follow one path: Load scripts a server list
 * and waits for the widget to show it, Select picks rows, a slot sends the command, and the test
 * checks the busy marks, the request's parameters and the reload. A reply has to be scripted
 * before the action that asks for it. After each test, cleanup removes message boxes left open and
 * then the list widget.
 */
#include "UlvoTestServer.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "main/app/CMS/Pages/CMSServerNameValidator.h"
#include "main/app/CMS/Wizard/EnableCMSWin.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Json/JsonValue.h"
#include "main/app/CMS/List/CMSServerWidget.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const char* kCmdListApi = "ULVO.Tarnwatch.CMS.SlavehbList";
const char* kCmdFailoverApi = "ULVO.Tarnwatch.CMS.Failover";

// The test and its HTTP answers advance only while this loop processes events. A test can
// therefore call a slot and inspect the state before the answer, as long as it does not wait in
// between.
bool WaitForCommand(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Describes an idle, connected, enabled server; Load sends it as one entry of the list.
QJsonObject CmdServer(int id, int status = 0, const QJsonObject& extra = {})
{
    QJsonObject s{{"id", id},
                  {"name", QStringLiteral("Srv%1").arg(id)},
                  {"ip", QStringLiteral("10.1.0.%1").arg(id)},
                  {"port", 5000},
                  {"status", status},
                  {"enable", true},
                  {"status_flags", 0},
                  {"cms_locked", false},
                  {"failoverStatus", 0},
                  {"failoverReason", 0},
                  {"pkgStatus", 1},
                  {"volStatus", 0}};
    // insert() replaces an existing key, so extra overrides the defaults: {"failoverStatus", 4}
    // takes the place of the 0 above.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// Returns the first match, in no defined order, so it suits tests that expect at most one window
// of the type. A hidden widget counts too if it has no parent, while a hidden child is skipped.
// Leftovers of an earlier test would be found as well, which is why cleanup sweeps them.
template <class W>
W* FindTopLevel()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<W*>(w))
            if (!found->isHidden() || found->parentWidget() == nullptr)
                return found;
    return nullptr;
}

// The flags are positional. Row(true) is an enabled, idle server that can be locked and is not;
// Row(true, false, true, true) is the same server locked.
CmsCommandRow Row(bool enabled, bool busy = false, bool lockable = true, bool locked = false, bool failedOver = false,
                  bool stoppable = false)
{
    CmsCommandRow r;
    r.enabled = enabled;
    r.busy = busy;
    r.lockable = lockable;
    r.locked = locked;
    r.failedOver = failedOver;
    r.stoppable = stoppable;
    return r;
}
} // namespace

// Lets QList<CmsCommandRow> travel through QVariant, which addColumn and QFETCH need. The macro
// has to stand at global scope, so it cannot move into the unnamed namespace above.
Q_DECLARE_METATYPE(CmsCommandRow)

class TestCmsCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void EnableRules_data();
    void EnableRules();
    void ActionFlags();
    void StopFailoverTexts_data();
    void StopFailoverTexts();
    void LockAllMarksEveryRow();
    void SelectedCommandSendsIds();
    void RefusedCommandShowsErrorAndReloads();
    void FailedFailoverShowsErrorAndReloads();
    void StopFailoverLinkRestoresItsServer();
    void CheckBoxGuardsYes();
    void CountdownRestartsAtFive();
    void NameValidator_data();
    void NameValidator();
    void EnableSendsAccount();
    void FailoverModeAsksTwice();
    void ClosingEnableAbortsRequest();

private:
    CMSServerWidget* Load(const QJsonArray& servers);
    void Select(const QList<int>& rows);
    void CloseBoxes();

    UlvoTestServer Http;
    // Null until Load creates it, and null again after cleanup; Select and the list slots need a
    // successful Load first.
    std::unique_ptr<CMSServerWidget> Widget;
};

namespace {
// The busy marks of the list's own copy of the servers, by id: what its counts, entries and
// editors read.
QMap<int, int> ListedFlags(const CMSServerWidget& widget)
{
    // Keyed by id, so comparing whole maps also catches a server that is missing or listed twice
    // under a wrong id.
    QMap<int, int> flags;
    for (const Json::Value& server : widget.GetServerData()["slavehb"])
        flags[server["id"].asInt()] = server["status_flags"].asInt();
    return flags;
}
} // namespace

void TestCmsCommands::initTestCase()
{
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-cmd-session"));
}

void TestCmsCommands::init()
{
    QVERIFY(Http.Reset());
}

// QtTest also calls this after a failed test, so a box left behind by an early return does not
// reach the next test.
void TestCmsCommands::cleanup()
{
    CloseBoxes();
    Widget.reset();
}

// Sweeps only these two box types; tests that open a DoubleConfirmWin or EnableCMSWin have to get
// rid of it themselves.
void TestCmsCommands::CloseBoxes()
{
    // allWidgets() returns a list of plain pointers. deleteLater keeps them all valid during the
    // loop, even if deleting one box would take a child box with it; the deletions are then
    // carried out together below.
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<SingleChkMsgBox*>(w))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns null if the list does not arrive in time, so callers wrap the call in QVERIFY. It leaves
// one Load request on record, which the reload checks count from.
CMSServerWidget* TestCmsCommands::Load(const QJsonArray& servers)
{
    // Comes before the widget is created, because the widget sends its first Load request by
    // itself.
    Http.Script(
        QJsonObject{{"api", kCmdListApi},
                    {"method", "Load"},
                    {"reply", QJsonObject{{"success", true},
                                          {"data", QJsonObject{{"slavehb", servers}, {"total", servers.size()}}}}}});
    Widget.reset(new CMSServerWidget(nullptr));
    Widget->resize(900, 500);
    Widget->show();
    // Watches the model during the whole test and aborts at the first inconsistent change. The
    // model is its parent, so it goes away with the widget's model.
    new QAbstractItemModelTester(Widget->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal,
                                 Widget->GetModel());
    // Attaching the spy after show() is early enough: the answer is handled in the event loop,
    // which runs in the wait below.
    QSignalSpy unmasked(Widget.get(), &CMSServerWidget::SigUnmaskAll);
    return WaitForCommand([&] { return unmasked.count() > 0; }) ? Widget.get() : nullptr;
}

// Takes row numbers, not server ids: with servers 4, 7 and 9 loaded, {0, 2} selects 4 and 9.
void TestCmsCommands::Select(const QList<int>& rows)
{
    QItemSelectionModel* selection = Widget->GetListView()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(Widget->GetModel()->index(row, 0), QItemSelectionModel::Select);
    // Called directly once the selection is complete, so the command states are computed for the
    // final set of rows.
    Widget->SlotSelected();
}

void TestCmsCommands::EnableRules_data()
{
    QTest::addColumn<QList<CmsCommandRow>>("selected");
    QTest::addColumn<QString>("expected");
    // Order: lockSub disable enableItem enableMenu lockSel unlockSel lockMenu delete edit failover stop advanced
    QTest::newRow("one normal server") << QList<CmsCommandRow>{Row(true)} << "110110111101";
    // Compared with one server, a second one takes away what works on a single server: the last
    // four digits go from 1101 to 0000.
    QTest::newRow("two servers") << QList<CmsCommandRow>{Row(true), Row(true)} << "110110110000";
    // Busy leaves only the lock submenu and delete.
    QTest::newRow("busy only server") << QList<CmsCommandRow>{Row(true, true)} << "100000010000";
    // A disabled server can be enabled but neither disabled, locked nor unlocked.
    QTest::newRow("disabled server") << QList<CmsCommandRow>{Row(false)} << "101100011101";
    // Differs from the normal server in two digits: locking gives way to unlocking.
    QTest::newRow("locked server") << QList<CmsCommandRow>{Row(true, false, true, true)} << "110101111101";
    // Starting a failover is replaced by stopping it, and with lockable false the whole lock menu
    // is off.
    QTest::newRow("failed over and stoppable")
        << QList<CmsCommandRow>{Row(true, false, false, false, true, true)} << "110100011011";
    // The lock submenu depends on the complete list, not on the selection, so it stays on.
    QTest::newRow("nothing selected") << QList<CmsCommandRow>{} << "100000000000";
}

void TestCmsCommands::EnableRules()
{
    QFETCH(QList<CmsCommandRow>, selected);
    QFETCH(QString, expected);
    // The same list for each data row, one enabled and one disabled server, so differences in the
    // result come from the selection alone.
    const QList<CmsCommandRow> all{Row(true), Row(false)};
    const CmsCommandStates s = ComputeCmsCommandStates(all, selected);
    // Collected into one string in the order of the expected column, so a failed compare shows at
    // once which command is off.
    QString got;
    for (bool b : {s.lockSubMenus, s.disable, s.enableItem, s.enableMenu, s.lockSelected, s.unlockSelected, s.lockMenu,
                   s.remove, s.edit, s.manualFailover, s.stopFailover, s.advanced})
        got += b ? '1' : '0';
    QCOMPARE(got, expected);
}

// Each kind of command has its own bit. The variants for all rows and for selected rows share it,
// as do failover and restore, and an unknown name gives 0. The list tests below expect these
// values as busy marks: 8 for locking, 32 for failover.
void TestCmsCommands::ActionFlags()
{
    const QList<QPair<QString, int>> table{
        {"Enable", 1},  {"Disable", 2},    {"Delete", 4},          {"Lock", 8},           {"LockAll", 8},
        {"Unlock", 16}, {"UnlockAll", 16}, {"ManualFailover", 32}, {"ManualRestore", 32}, {"Other", 0}};
    for (const auto& row : table)
        QCOMPARE(GetActionFlag(row.first), row.second);
}

void TestCmsCommands::StopFailoverTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pkgStatus");
    QTest::addColumn<QString>("key");
    // The connection is judged before the package: status 0 gives the plain text even with package
    // status 5, which picks the updating text once the status is 3.
    QTest::newRow("connected") << 0 << 5 << "failover_stop_failover_alert";
    QTest::newRow("disconnected, package stopped") << 3 << 8 << "failover_rec_disablepkg_cancel_failover_alert";
    QTest::newRow("disconnected, package updating") << 3 << 5 << "failover_rec_upgradepkg_cancel_failover_alert";
    QTest::newRow("disconnected, package uninstalled") << 3 << 4 << "failover_rec_uninstall_cancel_failover_alert";
    QTest::newRow("disconnected") << 3 << 1 << "failover_rec_discon_cancel_failover_alert";
}

void TestCmsCommands::StopFailoverTexts()
{
    QFETCH(int, status);
    QFETCH(int, pkgStatus);
    QFETCH(QString, key);
    // Compared through the same text lookup, so the test does not depend on the language in use.
    QCOMPARE(GetStopFailoverText(status, pkgStatus), TranslateTextKey(key.toLatin1().constData()));
}

void TestCmsCommands::LockAllMarksEveryRow()
{
    QVERIFY(Load({CmdServer(1), CmdServer(2)}));
    // The 300 ms delay holds back the answer, so the marks can be read while the command is still
    // running.
    QVERIFY(Http.Script(QJsonObject{
        {"api", kCmdListApi}, {"method", "LockAll"}, {"delay_ms", 300}, {"reply", QJsonObject{{"success", true}}}}));
    Widget->SlotLockAll();
    // No event has been processed since the slot was called: the marks are set by the slot itself,
    // not by an answer.
    for (int row = 0; row < 2; ++row)
        QCOMPARE(Widget->GetModel()->index(row, 0).data(CMS_ROLE_STATUS_FLAGS).toInt(), 8);
    QCOMPARE(ListedFlags(*Widget), (QMap<int, int>{{1, 8}, {2, 8}}));
    QVERIFY(WaitForCommand([&] { return Http.Requests(kCmdListApi, "LockAll").size() == 1; }));
    // Locking all sends no id list; only the commands for selected servers carry slavehblist.
    QVERIFY(!Http.Requests(kCmdListApi, "LockAll").first().toObject()["params"].toObject().contains("slavehblist"));
    // Success reloads at once, and the server's list clears the marks.
    QVERIFY(WaitForCommand([&] { return Http.Requests(kCmdListApi, "Load").size() == 2; }));
    // The reload gets the scripted list again, in which every status_flags is 0.
    QVERIFY(WaitForCommand([&] { return Widget->GetModel()->index(0, 0).data(CMS_ROLE_STATUS_FLAGS).toInt() == 0; }));
    QCOMPARE(ListedFlags(*Widget), (QMap<int, int>{{1, 0}, {2, 0}}));
}

void TestCmsCommands::SelectedCommandSendsIds()
{
    QVERIFY(Load({CmdServer(4), CmdServer(7), CmdServer(9)}));
    // Leaves out the middle row, so marking a range or the first rows instead of the selection
    // would show.
    Select({0, 2});
    Widget->SlotLockSelected();
    QCOMPARE(Widget->GetModel()->index(0, 0).data(CMS_ROLE_STATUS_FLAGS).toInt(), 8);
    QCOMPARE(Widget->GetModel()->index(1, 0).data(CMS_ROLE_STATUS_FLAGS).toInt(), 0);
    // The list's copy is marked whole: the unselected server stays listed, unmarked.
    QCOMPARE(ListedFlags(*Widget), (QMap<int, int>{{4, 8}, {7, 0}, {9, 8}}));
    QVERIFY(WaitForCommand([&] { return Http.Requests(kCmdListApi, "Lock").size() == 1; }));
    const QString ids =
        Http.Requests(kCmdListApi, "Lock").first().toObject()["params"].toObject()["slavehblist"].toString();
    // Compared as sets, because "4,9" and "9,4" mean the same selection.
    QCOMPARE(QSet<QString>::fromList(ids.split(',')), (QSet<QString>{"4", "9"}));
}

void TestCmsCommands::RefusedCommandShowsErrorAndReloads()
{
    QVERIFY(Load({CmdServer(1)}));
    Select({0});
    QVERIFY(Http.Script(QJsonObject{{"api", kCmdListApi}, {"method", "Disable"}, {"error_code", 105}}));
    Widget->SlotDisable();
    // The first Load is the one from the helper, so a second one proves that the list was reloaded
    // after the refusal.
    QVERIFY(WaitForCommand([&] { return Http.Requests(kCmdListApi, "Load").size() == 2; }));
    QVERIFY(FindTopLevel<UlvoMsgWidget>());
}

void TestCmsCommands::FailedFailoverShowsErrorAndReloads()
{
    QVERIFY(Load({CmdServer(1), CmdServer(2)}));
    // Row 1 holds server 2, so a command that used the row number or the first server would send
    // the wrong HbId.
    Select({1});
    QVERIFY(Widget->GetCommandStates().manualFailover);
    QVERIFY(Http.Script(QJsonObject{{"api", kCmdFailoverApi}, {"method", "ManualFailover"}, {"error_code", 117}}));
    Widget->SlotStartFailover();
    // The mark 32 is set before the request is answered; the refusal comes later, in the wait
    // below.
    QCOMPARE(Widget->GetModel()->index(1, 0).data(CMS_ROLE_STATUS_FLAGS).toInt(), 32);
    QVERIFY(WaitForCommand([&] { return Http.Requests(kCmdListApi, "Load").size() == 2; }));
    QCOMPARE(Http.Requests(kCmdFailoverApi, "ManualFailover").first().toObject()["params"].toObject()["HbId"].toInt(),
             2);
    QVERIFY(FindTopLevel<UlvoMsgWidget>());
}

// The link of a row restores that row's server, not the first one selected.
void TestCmsCommands::StopFailoverLinkRestoresItsServer()
{
    QVERIFY(Load({CmdServer(1), CmdServer(2, 0, {{"failoverStatus", 4}})}));
    // Selects the other server on purpose, so acting on the selection would send HbId 1.
    Select({0});
    QVERIFY(Http.Script(
        QJsonObject{{"api", kCmdFailoverApi}, {"method", "ManualRestore"}, {"reply", QJsonObject{{"success", true}}}}));
    // The row has a second kind of link; with that role the same id must not open the question.
    Widget->SlotStopFailoverByLink(QStringLiteral("2"), CMS_ROLE_LINK_SOURCE);
    QVERIFY(!FindTopLevel<SingleChkMsgBox>());
    Widget->SlotStopFailoverByLink(QStringLiteral("2"), CMS_ROLE_LINK_STOP_FAILOVER);
    SingleChkMsgBox* box = FindTopLevel<SingleChkMsgBox>();
    QVERIFY(box);
    // Yes stays disabled until the box is checked, and click() on a disabled button does nothing.
    box->GetCheck()->GetCheckBox()->setChecked(true);
    box->GetButton(BOTTOM_BAR_YES)->click();
    QVERIFY(WaitForCommand([&] { return Http.Requests(kCmdFailoverApi, "ManualRestore").size() == 1; }));
    QCOMPARE(Http.Requests(kCmdFailoverApi, "ManualRestore").first().toObject()["params"].toObject()["HbId"].toInt(),
             2);
    // The mark follows the link too: it is on server 2, which is not selected, and the selected
    // row stays free.
    QCOMPARE(Widget->GetModel()->index(1, 0).data(CMS_ROLE_STATUS_FLAGS).toInt(), 32);
    QCOMPARE(Widget->GetModel()->index(0, 0).data(CMS_ROLE_STATUS_FLAGS).toInt(), 0);
}

void TestCmsCommands::CheckBoxGuardsYes()
{
    // The box deletes itself when it closes; the QPointer turns null then and lets the test prove
    // it.
    QPointer<SingleChkMsgBox> box = new SingleChkMsgBox("Title", "Text", "Check");
    QSignalSpy confirmed(box.data(), &SingleChkMsgBox::SigConfirm);
    box->show();
    QPushButton* yes = box->GetButton(BOTTOM_BAR_YES);
    QVERIFY(!yes->isEnabled());
    box->GetCheck()->GetCheckBox()->setChecked(true);
    QVERIFY(yes->isEnabled());
    box->GetCheck()->GetCheckBox()->setChecked(false);
    QVERIFY(!yes->isEnabled());
    box->GetButton(BOTTOM_BAR_NO)->click();
    QCOMPARE(confirmed.count(), 0);
    // The deletion is posted as an event, so it has to be delivered before the pointer can be
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
}

void TestCmsCommands::CountdownRestartsAtFive()
{
    std::unique_ptr<DoubleConfirmWin> win(new DoubleConfirmWin);
    // The unique_ptr owns the window, so closing it must not delete it a second time.
    win->setAttribute(Qt::WA_DeleteOnClose, false);
    QPushButton* ok = win->GetButton(BOTTOM_BAR_OK);
    QVERIFY(!ok->isEnabled());
    win->GetCheck()->setChecked(true);
    QCOMPARE(win->GetCountdown(), 5);
    QVERIFY(win->GetTimer()->isActive());
    // Each call stands for one second of the timer. The event loop does not run in this test, so
    // the real timer adds no ticks: two calls take 5 to 3.
    win->SlotUpdateOkBtn();
    win->SlotUpdateOkBtn();
    QCOMPARE(win->GetCountdown(), 3);
    QVERIFY(ok->text().endsWith(QLatin1String("(3)")));
    win->GetCheck()->setChecked(false);
    QVERIFY(!win->GetTimer()->isActive());
    // Checking again starts over at 5 rather than going on from 3.
    win->GetCheck()->setChecked(true);
    QCOMPARE(win->GetCountdown(), 5);
    // Four ticks leave 1 and the button still disabled; the fifth enables it, removes the number
    // from its text and stops the timer.
    for (int i = 0; i < 4; ++i)
        win->SlotUpdateOkBtn();
    QVERIFY(!ok->isEnabled());
    win->SlotUpdateOkBtn();
    QVERIFY(ok->isEnabled());
    QCOMPARE(ok->text(), TranslateTextKey("tq_common_common_ok"));
    QVERIFY(!win->GetTimer()->isActive());
}

// Names are compared with their case, and the edited server does not clash with itself. Id 0
// belongs to none of the listed servers.
void TestCmsCommands::NameValidator_data()
{
    QTest::addColumn<int>("editedId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("taken by another server") << 4 << "HQ" << false;
    QTest::newRow("other case is free") << 4 << "hq" << true;
    QTest::newRow("its own name") << 3 << "HQ" << true;
    QTest::newRow("unused") << 0 << "Depot" << true;
}

void TestCmsCommands::NameValidator()
{
    QFETCH(int, editedId);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QJsonArray servers{QJsonObject{{"id", 3}, {"name", "HQ"}, {"failover_pair_id", -1}},
                             QJsonObject{{"id", 4}, {"name", "Lab"}, {"failover_pair_id", -1}}};
    QVERIFY(Http.Script(QJsonObject{
        {"api", kCmdListApi},
        {"method", "Load"},
        {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"slavehb", servers}, {"total", 2}}}}}}));
    // The validator is given only an id, so the names already taken have to be in the shared
    // server list before it is asked.
    UlvoServerList* list = GlobalStore::GetServerList();
    QSignalSpy loaded(list, &UlvoServerList::SigServerLoadDone);
    list->SlotLoadSlaveHB();
    QVERIFY(WaitForCommand([&] { return loaded.count() > 0; }));
    CMSServerNameValidator validator(nullptr, editedId);
    QString error;
    QCOMPARE(validator.Validate(name, error), accepted);
    // A refused name must come with an error text, and an accepted one must leave it empty.
    QCOMPARE(error.isEmpty(), accepted);
}

// The samba flag decides whether enabling first asks about the file service: with true the request
// goes out directly, with false a question opens.
static HbRecord EnableTarget(bool samba)
{
    HbRecord r;
    r.name = QStringLiteral("Depot");
    r.address = QStringLiteral("10.2.0.1");
    r.port = 5000;
    r.model = QStringLiteral("HB-420");
    r.sambaEnabled = samba;
    r.cmsMode = 3;
    return r;
}

void TestCmsCommands::EnableSendsAccount()
{
    QVERIFY(Http.Script(QJsonObject{
        {"api", "ULVO.Tarnwatch.CMS.SlavehbWizard"}, {"method", "Enable"}, {"reply", QJsonObject{{"success", true}}}}));
    QPointer<EnableCMSWin> win = new EnableCMSWin(EnableTarget(true), 0);
    QSignalSpy done(win.data(), &EnableCMSWin::SigEnableDone);
    win->show();
    QVERIFY(win->IsAdvancedShown());
    // This box is checked from the start, and cms_masked is therefore expected as true in the
    // request.
    QVERIFY(win->GetNoAccessCheck()->isChecked());
    win->GetPasswordEdit()->setText(QStringLiteral("s3cret"));
    win->SlotEnableCms();
    // Mode 0 with the file service running needs no confirmation, so the slot sends the request
    // straight away.
    QVERIFY(!FindTopLevel<DoubleConfirmWin>());
    QVERIFY(WaitForCommand([&] { return done.count() == 1; }));
    const QJsonObject sent =
        Http.Requests("ULVO.Tarnwatch.CMS.SlavehbWizard", "Enable").first().toObject()["params"].toObject();
    QCOMPARE(sent["slavehbName"].toString(), QStringLiteral("Depot"));
    QCOMPARE(sent["slavehbIP"].toString(), QStringLiteral("10.2.0.1"));
    QCOMPARE(sent["slavehbPort"].toInt(), 5000);
    QCOMPARE(sent["adminUsername"].toString(), QStringLiteral("admin"));
    QCOMPARE(sent["adminPasswd"].toString(), QStringLiteral("s3cret"));
    QCOMPARE(sent["cms_masked"].toBool(), true);
    // The default of -1 tells a missing key from the 0 that has to be sent.
    QCOMPARE(sent["slaveMode"].toInt(-1), 0);
    // The window closes itself after success; delivering the posted deletion makes that visible in
    // the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(win.isNull());
}

void TestCmsCommands::FailoverModeAsksTwice()
{
    QPointer<EnableCMSWin> win = new EnableCMSWin(EnableTarget(false), 1);
    win->show();
    QVERIFY(!win->IsAdvancedShown());
    // Without the advanced part there is no choice to make, and the parameter is sent as false.
    QCOMPARE(win->BuildParams()["cms_masked"].asBool(), false);
    win->SlotEnableCms();
    // The file service question first, then the delayed confirmation.
    UlvoMsgWidget* question = FindTopLevel<UlvoMsgWidget>();
    QVERIFY(question);
    QVERIFY(!FindTopLevel<DoubleConfirmWin>());
    // Stands in for a click on Yes in the first question.
    emit question->SigYesClicked();
    QVERIFY(FindTopLevel<DoubleConfirmWin>());
    // Both answers are needed: with the second window still open, nothing may have been sent.
    QVERIFY(Http.Requests("ULVO.Tarnwatch.CMS.SlavehbWizard", "Enable").isEmpty());
    // Neither window was closed, so both are deleted by hand.
    delete FindTopLevel<DoubleConfirmWin>();
    delete win;
}

void TestCmsCommands::ClosingEnableAbortsRequest()
{
    // The 800 ms delay keeps the request open while the window closes.
    QVERIFY(Http.Script(QJsonObject{{"api", "ULVO.Tarnwatch.CMS.SlavehbWizard"},
                                    {"method", "Enable"},
                                    {"delay_ms", 800},
                                    {"reply", QJsonObject{{"success", true}}}}));
    QPointer<EnableCMSWin> win = new EnableCMSWin(EnableTarget(true), 0);
    QSignalSpy done(win.data(), &EnableCMSWin::SigEnableDone);
    win->show();
    win->SlotEnableCms();
    // Makes sure that there is a running request to abort; otherwise the final check would prove
    // nothing.
    QVERIFY(win->GetPendingRequest() > 0);
    win->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(win.isNull());
    // Waits past the 800 ms delay, so an answer that was still being followed would have arrived
    // by now.
    QTest::qWait(1200);
    QCOMPARE(done.count(), 0);
}

// Hands the runner a new test object that the caller has to delete.
QObject* NewTestCmsCommands()
{
    return new TestCmsCommands;
}

#include "TestCmsCommands.moc"
