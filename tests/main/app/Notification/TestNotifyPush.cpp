/*
 * Checks the push notification tab and the window of paired devices, first through their plain
 * rule functions and then as live widgets talking to a local test server. One login serves the
 * whole class, while init() resets the server and registers the push calls again before each test.
 * A widget test first sets the server's state through Control(), then loads the widget, waits for
 * the replies and judges it by what it shows and by the requests the server recorded. Two sets of
 * calls run side by side: the own PushService and the Hollex ones, with different field names.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/Notification/NotifyPushMobileManageWin.h"
#include "main/app/Notification/NotifyPushRules.h"
#include "main/app/Notification/NotifyPushWidget.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoButtonFit.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/main/app/Notification/NotifyTestMessages.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// The question a window has open, if any.
UlvoMsgWidget* OpenQuestion()
{
    // allWidgets() also returns hidden windows, so visibility decides. A null result lets the
    // caller ask again until the question appears.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

const QString kPushApi = QStringLiteral("ULVO.Tarnwatch.Notification.PushService");
const QString kPushMailApi = QStringLiteral("ULVO.Core.Notification.Push.Mail");
const QString kPushConfApi = QStringLiteral("ULVO.Core.Notification.Push.Conf");
const QString kPushMobileApi = QStringLiteral("ULVO.Core.Notification.Push.Mobile");

Json::Value PushJson(const QString& text)
{
    Json::Value value;
    Parse(text.toStdString(), value, false);
    return value;
}

QString PushCompact(const Json::Value& value)
{
    // The JSON library keeps object keys sorted, so the expected texts in bodies() are in
    // alphabetical order, not in the order the fields were set.
    return QString::fromStdString(JsonToString(value, true));
}
} // namespace

class TestNotifyPush : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hollexUnverified_data();
    void hollexUnverified();
    void bodies();
    void readsDevices_data();
    void readsDevices();
    void ownWithoutUnverifiedDoesNotPoll();
    void ownPollAsksAndStopsWhenVerified();
    void hollexPollsAndSavesOneRecipient();
    void mobileButtonsFollowSavedSetting();
    void devicesListedAndUnpairedById();
    void deviceWithoutIdCannotBeUnpaired();
    void unpairQuestionDefaultsToNo_data();
    void unpairQuestionDefaultsToNo();
    void infoIconsBesideTheirFields();
    void buttonsLeaveRoomBesideTheirTexts();

private:
    NotifyPushWidget* OpenTab(const QJsonObject& state);
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    // A QPointer turns null if the tab goes away by itself, so the delete in cleanup() is harmless
    // then, and also in tests that open no tab.
    QPointer<NotifyPushWidget> Tab;
};

void TestNotifyPush::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("notify-session")), Server.ErrorText());
}

void TestNotifyPush::init()
{
    // Tests compare exact request counts, such as one GetSetting, so requests left from the
    // previous test would make them fail.
    QVERIFY(Server.Reset());
    // Each entry is API, method and the name of the server's handler, in that order, as the loop
    // below picks them by index.
    const QList<QStringList> entries{{kPushApi, "GetSetting", "push_get"},
                                     {kPushApi, "SetSetting", "push_set"},
                                     {kPushApi, "SendVerificationMail", "push_verify"},
                                     {kPushApi, "SendTestMessage", "push_test"},
                                     {kPushApi, "ListMobileDevice", "push_list_devices"},
                                     {kPushApi, "UnpairMobileDevice", "push_unpair"},
                                     {kPushMailApi, "get", "hollex_push_mail_get"},
                                     {kPushMailApi, "set", "hollex_push_mail_set"},
                                     {kPushMailApi, "status", "hollex_push_status"},
                                     {kPushMailApi, "send_verify", "hollex_push_verify"},
                                     {kPushConfApi, "get", "hollex_push_conf_get"},
                                     {kPushConfApi, "set", "hollex_push_conf_set"},
                                     {kPushMobileApi, "list", "hollex_push_devices"},
                                     {kPushMobileApi, "unpair", "hollex_push_unpair"}};
    for (const QStringList& e : entries)
        QVERIFY(Server.AddFixture(QJsonObject{{"api", e[0]}, {"method", e[1]}, {"handler", e[2]}}));
    Host.reset(new TestDesktopHost);
}

void TestNotifyPush::cleanup()
{
    // The tab goes first, while the desktop host still exists.
    delete Tab;
    AppWindowTest::CloseAppWindows(Host);
}

// Sets the server's state before the tab exists, so its first request already sees it. The result
// is null when the server does not take the state, hence the check in each caller. Loading is left
// to the caller, who may switch the tab to Hollex first.
NotifyPushWidget* TestNotifyPush::OpenTab(const QJsonObject& state)
{
    if (Server.Control(QStringLiteral("notification-push"), state).isNull())
        return nullptr;
    Tab = new NotifyPushWidget(nullptr);
    Tab->resize(700, 600);
    Tab->show();
    return Tab;
}

// ---- rules ----

void TestNotifyPush::hollexUnverified_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<QString>("status");
    // The expected addresses are joined by commas. Empty means that nothing is pending, while
    // "(unreadable)" stands for a result without a value.
    QTest::addColumn<QString>("unverified");
    // The status lists the addresses in reverse order, so this passes only if they are looked up
    // by value and not by position.
    QTest::newRow("both verified") << "a@h.test"
                                   << "b@h.test"
                                   << R"({"verified_mail":["b@h.test","a@h.test"]})"
                                   << "";
    QTest::newRow("second pending") << "a@h.test"
                                    << "b@h.test"
                                    << R"({"verified_mail":["a@h.test"]})"
                                    << "b@h.test";
    QTest::newRow("none verified, order kept") << "a@h.test"
                                               << "b@h.test"
                                               << R"({"verified_mail":[]})"
                                               << "a@h.test,b@h.test";
    // A missing list counts as nobody verified, so the primary address is pending. The empty
    // secondary one is skipped and leaves no trailing comma.
    QTest::newRow("no status yet") << "a@h.test"
                                   << ""
                                   << R"({})"
                                   << "a@h.test";
    QTest::newRow("malformed status is none") << "a@h.test"
                                              << ""
                                              << R"({"verified_mail":"a@h.test"})"
                                              << "(unreadable)";
}

void TestNotifyPush::hollexUnverified()
{
    NotifyPushConf conf;
    QFETCH(QString, primary);
    QFETCH(QString, secondary);
    QFETCH(QString, status);
    conf.primary = primary;
    conf.secondary = secondary;
    QTEST(HollexUnverified(conf, PushJson(status)).value_or(QStringLiteral("(unreadable)")), "unverified");
}

void TestNotifyPush::bodies()
{
    NotifyPushConf conf;
    conf.blEnable = true;
    conf.primary = QStringLiteral("a@h.test");
    // The mobile switch is set here to show that it stays out of the Hollex mail body, which
    // carries only the mail switch and the addresses.
    conf.blMobile = true;
    QCOMPARE(PushCompact(NotifyHollexPushMailParams(conf)),
             QStringLiteral(R"({"enable_mail":true,"mail":["a@h.test"]})"));
    // An empty secondary address was left out of the list above. Once set, it follows the primary
    // one.
    conf.secondary = QStringLiteral("b@h.test");
    QCOMPARE(PushCompact(NotifyHollexPushMailParams(conf)),
             QStringLiteral(R"({"enable_mail":true,"mail":["a@h.test","b@h.test"]})"));
    // The three values are the snapshot switch, the interval switch and the interval, as the next
    // expected text shows.
    const NotifyMailExtras extras{true, false, 4};
    // With false only the extras are sent. The recipients and the mail and mobile switches are
    // left out, although conf holds them.
    QCOMPARE(PushCompact(NotifyPushOwnParams(extras, false, conf)),
             QStringLiteral(R"({"attachSnapshot":true,"enableInterval":false,"msgInterval":4})"));
    QCOMPARE(PushCompact(NotifyPushOwnParams(extras, true, conf)),
             QStringLiteral(R"({"attachSnapshot":true,"enableInterval":false,"mobileEnable":true,"msgInterval":4,)"
                            R"("primaryEmail":"a@h.test","secondaryEmail":"b@h.test","ulvoMailEnable":true})"));
    // The id travels as a string for both kinds, but the key differs: kind 0 sends targetIds and
    // kind 1 sends target_id_list.
    QCOMPARE(PushCompact(MobileUnpairParams(0, 42)), QStringLiteral(R"({"targetIds":"42"})"));
    QCOMPARE(PushCompact(MobileUnpairParams(1, 7)), QStringLiteral(R"({"target_id_list":"7"})"));
    QVERIFY(PushVerifyNoteText(QStringLiteral("b@h.test")).startsWith(QStringLiteral("<font color = #1CA600>")));
}

void TestNotifyPush::readsDevices_data()
{
    // Kind 0 expects names such as targetId, kind 1 names such as target_id.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("read");
    QTest::newRow("lumeye") << 0
                            << R"({"list":[{"targetId":3,"deviceName":"P","appVersion":"1","firmwareVersion":"F"}]})"
                            << "3 P 1 F";
    // The missing firmware version reads as empty text, which leaves the trailing space in the
    // expected line.
    QTest::newRow("ferrowin") << 1 << R"({"list":[{"target_id":9,"device_name":"T","app_version":"2"}]})"
                              << "9 T 2 ";
    // Names of the other kind are not recognised, so the device still counts as a row but has id
    // -1 and three empty texts.
    QTest::newRow("own names on the Hollex list") << 1 << R"({"list":[{"targetId":3,"deviceName":"P"}]})"
                                                  << "-1   ";
    // The id exceeds 2147483647, the largest int. The whole reply is refused, as a truncated id
    // could name another device.
    QTest::newRow("id beyond int is no list") << 0 << R"({"list":[{"targetId":99999999999}]})"
                                              << "(unreadable)";
    QTest::newRow("name of another kind is no list") << 0 << R"({"list":[{"targetId":3,"deviceName":4}]})"
                                                     << "(unreadable)";
    QTest::newRow("list of another kind") << 0 << R"({"list":{}})"
                                          << "(unreadable)";
    // A reply without a list gives zero devices, which differs from an unreadable reply.
    QTest::newRow("no list") << 0 << R"({})"
                             << "";
}

void TestNotifyPush::readsDevices()
{
    QFETCH(int, kind);
    QFETCH(QString, reply);
    const std::optional<QList<NotifyMobileDevice>> devices = ReadMobileDevices(PushJson(reply), kind);
    QStringList read;
    // The three texts go into one arg() call, which replaces them in a single pass, so a device
    // name containing %3 would not be filled in again.
    for (const NotifyMobileDevice& d : devices.value_or(QList<NotifyMobileDevice>()))
        read << QStringLiteral("%1 %2 %3 %4").arg(d.targetId).arg(d.deviceName, d.appVersion, d.firmwareVersion);
    QTEST(devices ? read.join(QLatin1Char('|')) : QStringLiteral("(unreadable)"), "read");
}

// ---- the tab against the test server ----

void TestNotifyPush::ownWithoutUnverifiedDoesNotPoll()
{
    NotifyPushWidget* tab =
        OpenTab(QJsonObject{{"own", QJsonObject{{"ulvoMailEnable", true}, {"primaryEmail", "a@h.test"}}},
                            {"verified", QJsonArray{"a@h.test"}}});
    QVERIFY(tab);
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetRecipients()->text(), QStringLiteral("a@h.test"), 20000);
    // Leaves time for an unwanted second request to arrive before the requests are counted.
    QTest::qWait(200);
    QCOMPARE(Server.Requests(kPushApi, QStringLiteral("GetSetting")).size(), 1);
    QVERIFY(!tab->GetPollTimer()->isActive());
    QVERIFY(tab->GetVerifyNote()->isHidden());
    QVERIFY(tab->GetVerifyButton()->isHidden());
    // The tab was not switched to Hollex, so this button stays hidden. The Hollex test below
    // expects the opposite.
    QVERIFY(tab->GetFerrowinButton()->isHidden());
}

void TestNotifyPush::ownPollAsksAndStopsWhenVerified()
{
    // The secondary address is missing from the verified list, and this one pending address is
    // what starts the poll.
    NotifyPushWidget* tab = OpenTab(QJsonObject{
        {"own", QJsonObject{{"ulvoMailEnable", true}, {"primaryEmail", "a@h.test"}, {"secondaryEmail", "b@h.test"}}},
        {"verified", QJsonArray{"a@h.test"}}});
    QVERIFY(tab);
    tab->SlotLoad();
    // The first poll is sent at once and not after the first interval, so two GetSetting requests
    // are expected below: the load and the poll.
    QTRY_VERIFY_WITH_TIMEOUT(tab->GetPollTimer()->isActive(), 20000);
    QCOMPARE(tab->GetPollTimer()->interval(), 10000);
    QVERIFY(!tab->GetVerifyNote()->isHidden());
    QVERIFY(!tab->GetVerifyButton()->isHidden());
    // The poll reads the settings; it never writes them.
    QCOMPARE(Server.Requests(kPushApi, QStringLiteral("GetSetting")).size(), 2);
    QVERIFY(Server.Requests(kPushApi, QStringLiteral("SetSetting")).isEmpty());
    tab->SlotSendVerifyEmail();
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kPushApi, QStringLiteral("SendVerificationMail")).size(), 1, 20000);
    QCOMPARE(Server.Requests(kPushApi, QStringLiteral("SendVerificationMail"))
                 .first()
                 .toObject()["params"]
                 .toObject()["mailAccounts"]
                 .toString(),
             QStringLiteral("b@h.test"));
    QVERIFY(!Server
                 .Control(QStringLiteral("notification-push"),
                          QJsonObject{{"verified", QJsonArray{"a@h.test", "b@h.test"}}})
                 .isNull());
    // Polls by hand, as the timer would fire only every ten seconds. With both addresses now
    // verified the note hides and the timer stops.
    tab->SlotPolling();
    QTRY_VERIFY_WITH_TIMEOUT(tab->GetVerifyNote()->isHidden(), 20000);
    QVERIFY(!tab->GetPollTimer()->isActive());
    QVERIFY(Server.Requests(kPushApi, QStringLiteral("SetSetting")).isEmpty());
}

void TestNotifyPush::hollexPollsAndSavesOneRecipient()
{
    NotifyPushWidget* tab =
        OpenTab(QJsonObject{{"hollex_mail", QJsonObject{{"enable_mail", true}, {"mail", QJsonArray{"n@h.test"}}}},
                            {"hollex_mobile", true},
                            {"verified", QJsonArray{"n@h.test"}}});
    QVERIFY(tab);
    // Must come before SlotLoad(), because it decides that the tab loads from the Hollex calls
    // instead of the own service.
    tab->SlotUpdateSyncHollex(true);
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kPushMailApi, QStringLiteral("status")).size(), 1, 20000);
    QVERIFY(!tab->GetFerrowinButton()->isHidden());
    QVERIFY(tab->GetMobileBox()->isChecked());
    tab->GetRecipients()->setText(QStringLiteral("m@h.test"));
    tab->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kPushMailApi, QStringLiteral("set")).size(), 1, 20000);
    QCOMPARE(
        Server.Requests(kPushMailApi, QStringLiteral("set")).first().toObject()["params"].toObject()["mail"].toArray(),
        QJsonArray{"m@h.test"});
    // One save sends two requests, the mail settings and the configuration, and each must arrive
    // exactly once.
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kPushConfApi, QStringLiteral("set")).size(), 1, 20000);
    // The saved state is the new revert point at once, and the poll follows the new address.
    QTRY_VERIFY_WITH_TIMEOUT(!tab->IsDirty() && Server.Requests(kPushMailApi, QStringLiteral("status")).size() == 2,
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(!tab->GetVerifyNote()->isHidden(), 20000);
    // Still only the request of the first load: the tab keeps what it saved and does not read it
    // back.
    QCOMPARE(Server.Requests(kPushMailApi, QStringLiteral("get")).size(), 1);
}

void TestNotifyPush::mobileButtonsFollowSavedSetting()
{
    NotifyPushWidget* tab =
        OpenTab(QJsonObject{{"own", QJsonObject{{"ulvoMailEnable", true}, {"primaryEmail", "a@h.test"}}},
                            {"verified", QJsonArray{"a@h.test"}}});
    QVERIFY(tab);
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetRecipients()->text(), QStringLiteral("a@h.test"), 20000);
    // The state has no mobileEnable, so the saved setting counts as off, and pairing is not
    // offered.
    QVERIFY(!tab->GetLumeyeButton()->isEnabled());
    QVERIFY(tab->GetTestButton()->isEnabled());
    // Ticking the box is only an unsaved change. Pairing still follows the saved value and stays
    // disabled, and the test message is disabled too until the change is saved.
    tab->GetMobileBox()->setChecked(true);
    QVERIFY(!tab->GetLumeyeButton()->isEnabled());
    QVERIFY(!tab->GetTestButton()->isEnabled());
    tab->SlotSave();
    QTRY_VERIFY_WITH_TIMEOUT(tab->GetLumeyeButton()->isEnabled(), 20000);
    // Control() with an empty object changes nothing and returns the server's state, which shows
    // what the save really stored.
    const QJsonObject own =
        Server.Control(QStringLiteral("notification-push"), QJsonObject{}).toObject()["own"].toObject();
    QCOMPARE(own["mobileEnable"].toBool(), true);
    // Compact messages rule out the snapshot, so its box is disabled.
    tab->SlotUpdateCompactMsg(true);
    QVERIFY(!tab->GetSnapshotBox()->isEnabled());
}

void TestNotifyPush::devicesListedAndUnpairedById()
{
    const QJsonArray three{
        QJsonObject{{"targetId", 11}, {"deviceName", "Phone"}, {"firmwareVersion", "14"}, {"appVersion", "3.2"}},
        QJsonObject{{"targetId", 12}, {"deviceName", "Tablet"}},
        QJsonObject{{"targetId", 13}, {"deviceName", "Spare"}}};
    QVERIFY(!Server.Control(QStringLiteral("notification-push"), QJsonObject{{"own_devices", three}}).isNull());
    QPointer<NotifyPushMobileManageWin> win = new NotifyPushMobileManageWin(0);
    // Checks the model's consistency at each change from here on, so a wrong row signal during the
    // unpairing or the refresh fails the test.
    QAbstractItemModelTester tester(win->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(win->size(), QSize(600, 400));
    win->show();
    QTRY_COMPARE_WITH_TIMEOUT(win->GetModel()->rowCount(), 3, 20000);
    // Column 1 holds the firmware version. Column 2 holds the app version, which is also given as
    // its tooltip.
    QCOMPARE(win->GetModel()->index(0, 1).data().toString(), QStringLiteral("14"));
    {
        // The first device shows whole below the header, not under it.
        auto* table = win->findChild<QTableView*>();
        QVERIFY(table);
        QHeaderView* header = table->horizontalHeader();
        // The header and the rows use different coordinates, so both edges are mapped into the
        // table. Row 0 may be at y 0 in the viewport and still lie below the header.
        const int headerBottom = header->mapTo(table, QPoint(0, header->height())).y();
        const QRect firstRow = table->visualRect(table->model()->index(0, 0));
        const int firstRowTop = table->viewport()->mapTo(table, firstRow.topLeft()).y();
        QVERIFY2(
            headerBottom <= firstRowTop,
            qPrintable(QStringLiteral("header ends at %1, first row starts at %2").arg(headerBottom).arg(firstRowTop)));
    }
    QCOMPARE(win->GetModel()->index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("3.2"));
    // The first device becomes current without a click, which is why unpairing is possible right
    // after the list arrives.
    QCOMPARE(win->GetCurrent().row(), 0);
    QVERIFY(win->GetUnpairButton()->isEnabled());
    // Calls the step behind the question directly. The question itself is covered by
    // unpairQuestionDefaultsToNo().
    win->SlotConfirmUnpair();
    QTRY_COMPARE_WITH_TIMEOUT(win->GetModel()->rowCount(), 2, 20000);
    // Form values arrive JSON-encoded, so the string 11 keeps its quotes in the comparison.
    QCOMPARE(Server.Requests(kPushApi, QStringLiteral("UnpairMobileDevice"))
                 .first()
                 .toObject()["form"]
                 .toObject()["targetIds"]
                 .toString(),
             QStringLiteral("\"11\""));
    // The remaining rows move up, so the second device is now in row 0.
    QCOMPARE(win->GetModel()->index(0, 0).data().toString(), QStringLiteral("Tablet"));
    QVERIFY(!Server.Control(QStringLiteral("notification-push"), QJsonObject{{"own_devices", QJsonArray{}}}).isNull());
    win->SlotRefresh();
    QTRY_COMPARE_WITH_TIMEOUT(win->GetModel()->rowCount(), 0, 20000);
    // An empty list leaves no current row, and so nothing to unpair.
    QVERIFY(!win->GetUnpairButton()->isEnabled());
    QVERIFY(!win->GetCurrent().isValid());
    delete win;
}

void TestNotifyPush::unpairQuestionDefaultsToNo_data()
{
    QTest::addColumn<bool>("clickYes");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("Return keeps the device") << false << 2;
    QTest::newRow("a click on Yes unpairs it") << true << 1;
}

// Unpair asks first, and the question is answered as a user answers it: Return refuses (No
// is the highlighted button), the unpairing takes a click on Yes.
void TestNotifyPush::unpairQuestionDefaultsToNo()
{
    QFETCH(bool, clickYes);
    QFETCH(int, rowsLeft);
    const QJsonArray two{QJsonObject{{"targetId", 11}, {"deviceName", "Phone"}},
                         QJsonObject{{"targetId", 12}, {"deviceName", "Tablet"}}};
    QVERIFY(!Server.Control(QStringLiteral("notification-push"), QJsonObject{{"own_devices", two}}).isNull());
    QPointer<NotifyPushMobileManageWin> win = new NotifyPushMobileManageWin(0);
    win->show();
    QTRY_COMPARE_WITH_TIMEOUT(win->GetModel()->rowCount(), 2, 20000);
    QVERIFY(win->GetUnpairButton()->isEnabled());
    win->GetUnpairButton()->click();
    QPointer<UlvoMsgWidget> box;
    // The inner parentheses make the assignment one expression for the macro, which repeats it
    // until the question is visible.
    QTRY_VERIFY((box = OpenQuestion()));
    QCOMPARE(box->GetDefaultButton(), box->GetButton(MSG_BTN_NO));
    QVERIFY(qobject_cast<UlvoBlueButton*>(box->GetButton(MSG_BTN_NO)));
    // The key press depends on focus, so the window that contains the question must be active
    // first.
    QWidget* top = box->window();
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
    if (clickYes)
        QTest::mouseClick(box->GetButton(MSG_BTN_YES), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top, Qt::Key_Return);
    // Closing may delete the question or merely hide it, and either counts as answered.
    QTRY_VERIFY(box.isNull() || !box->isVisible());
    if (clickYes)
        QTRY_COMPARE_WITH_TIMEOUT(win->GetModel()->rowCount(), rowsLeft, 20000);
    // The refusal sends nothing: the list asked again still holds both devices.
    win->SlotRefresh();
    // The first list request came from opening the window. Waiting for a second keeps the row
    // count below from being checked before the refresh was even sent.
    QTRY_VERIFY_WITH_TIMEOUT(Server.Requests(kPushApi, QStringLiteral("ListMobileDevice")).size() >= 2, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(win->GetModel()->rowCount(), rowsLeft, 20000);
    QCOMPARE(Server.Requests(kPushApi, QStringLiteral("UnpairMobileDevice")).size(), clickYes ? 1 : 0);
    delete win;
}

void TestNotifyPush::deviceWithoutIdCannotBeUnpaired()
{
    // The device has no id under any name, and deviceName is not a name that the Hollex list uses.
    QVERIFY(!Server
                 .Control(QStringLiteral("notification-push"),
                          QJsonObject{{"hollex_devices", QJsonArray{QJsonObject{{"deviceName", "Unknown"}}}}})
                 .isNull());
    QPointer<NotifyPushMobileManageWin> win = new NotifyPushMobileManageWin(1);
    win->show();
    QTRY_COMPARE_WITH_TIMEOUT(win->GetModel()->rowCount(), 1, 20000);
    QCOMPARE(win->GetModel()->index(0, 0).data(NotifyPushMobileManageWin::ROLE_TARGET_ID).toInt(), -1);
    QVERIFY(!win->GetUnpairButton()->isEnabled());
    // Called past the disabled button, the slot itself must also refuse a device whose id is -1.
    win->SlotConfirmUnpair();
    QTest::qWait(200);
    QVERIFY(Server.Requests(kPushMobileApi, QStringLiteral("unpair")).isEmpty());
    delete win;
}

// The class is defined only in this source file, so a runner gets its instance here as a plain
// QObject without a parent.
QObject* NewTestNotifyPush()
{
    return new TestNotifyPush;
}

// The recipients' and the paired devices' information icons are the round grey ones of the
// other pages, right beside their field and button.
void TestNotifyPush::infoIconsBesideTheirFields()
{
    NotifyPushWidget* tab =
        OpenTab(QJsonObject{{"own", QJsonObject{{"ulvoMailEnable", true}, {"primaryEmail", "a@h.test"}}},
                            {"verified", QJsonArray{"a@h.test"}}});
    QVERIFY(tab);
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetRecipients()->text(), QStringLiteral("a@h.test"), 20000);
    // The casts give both entries the same type, which a braced list in a range loop needs.
    for (QWidget* field :
         {static_cast<QWidget*>(tab->GetRecipients()), static_cast<QWidget*>(tab->GetLumeyeButton())}) {
        const int gap = NotifyTest::InfoIconGap(field);
        // The gap must be 0 to 12 pixels. A negative value fails as well, and the message prints
        // the measured number.
        QVERIFY2(gap >= 0 && gap <= 12, qPrintable(QString::number(gap)));
    }
}

// The page's buttons keep room beside their texts, as every other button of the client does.
void TestNotifyPush::buttonsLeaveRoomBesideTheirTexts()
{
    // Kept as a local for the whole test, so that it outlasts the measuring of the buttons.
    const TestAppStyleSheet sheet;
    NotifyPushWidget* tab =
        OpenTab(QJsonObject{{"own", QJsonObject{{"ulvoMailEnable", true}, {"primaryEmail", "a@h.test"}}},
                            {"verified", QJsonArray{"a@h.test"}}});
    QVERIFY(tab);
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetRecipients()->text(), QStringLiteral("a@h.test"), 20000);
    QTest::qWait(100);
    for (QPushButton* button : {tab->GetVerifyButton(), tab->GetLumeyeButton(), tab->GetTestButton()}) {
        // The address is verified, so the verify button is hidden at this point and has to be
        // shown before it can be measured. The short wait lets the layout settle.
        button->show();
        QTest::qWait(50);
        // An empty text means that the button fits. Otherwise the text becomes the failure
        // message.
        const QString fault = ButtonFit::Fault(button);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

#include "TestNotifyPush.moc"
