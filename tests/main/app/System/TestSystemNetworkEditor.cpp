/*
 * Checks the interface editor and the gateway order window, from their input rules to the requests
 * they send. A test fills a model from JSON, opens a window on one of its rows with a helper,
 * works the widgets, and then compares the status line, the message boxes and the requests
 * recorded by the local test server. Saving runs from the window through the helper to the server,
 * and the answer comes back as a signal that lifts the window's mask. The server, the global login
 * and open message boxes outlive a single test, so init and cleanup put them back in order.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/System/NetInterfaceInfo.h"
#include "main/app/System/NetSettingHelper.h"
#include "main/app/System/NetworkEditWindow.h"
#include "main/app/System/NetworkIPv4.h"
#include "main/app/System/NetworkServiceOrder.h"
#include "main/app/System/SysNetworkWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
QJsonArray EditorCalls(const char* api, const char* method)
{
    return StoreTest::Server().Requests(QLatin1String(api), QLatin1String(method));
}

// Scripts how the server's network handler behaves next. False means the server did not take the
// script, and the callers' QVERIFY then ends the test before it can pass on default replies.
bool EditorSetNetwork(const QJsonObject& body)
{
    return !StoreTest::Server().Control(QStringLiteral("system-network"), body).isNull();
}

// Searches all widgets, not just top-level ones, so a box embedded in another window is found too.
// Hidden boxes are skipped, because a closed one may still exist until the event loop deletes it.
QList<UlvoMsgWidget*> EditorBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

// The list is collected once, before the first box closes, so closing does not disturb the loop.
void CloseEditorBoxes()
{
    for (UlvoMsgWidget* box : EditorBoxes())
        box->close();
}

// One manual LAN port with a VLAN off, as the server lists it.
const char* const kManualPort = R"([{"ifname":"eth0","type":"lan","use_dhcp":false,"ip":"192.168.1.20",
    "mask":"255.255.255.0","gateway":"192.168.1.1","dns":"192.168.1.1","status":"connected","mtu":1500,
    "vlan_id":0,"enable_vlan":false,"is_default_gateway":true,"enable_ha_ip":false}])";
const char* const kDhcpPort = R"([{"ifname":"eth0","type":"lan","use_dhcp":true,"ip":"10.0.0.5",
    "mask":"255.0.0.0","gateway":"10.0.0.1","dns":"","status":"connected","mtu":1500,"vlan_id":0,
    "enable_vlan":false,"is_default_gateway":false,"enable_ha_ip":false}])";

QString EditorStatusText(NetworkEditWindow& editor)
{
    return editor.GetBottomBar()->GetStatusWidget()->GetText();
}
} // namespace

// Like its sibling class, this one relies on Qt Test running init and cleanup around each test and
// each data row. Its tests count visible boxes and recorded requests, so both counts have to start
// from zero.
class TestSystemNetworkEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    void init()
    {
        QVERIFY(StoreTest::Server().Reset());
        for (const char* api : {"ULVO.Core.Network.Ethernet", "ULVO.Core.Network.Bond"})
            for (const char* method : {"list", "set"})
                QVERIFY(StoreTest::Server().AddFixture(QJsonObject{
                    {"api", QLatin1String(api)}, {"method", QLatin1String(method)}, {"handler", "sys_network"}}));
        for (const char* method : {"get", "set"})
            QVERIFY(StoreTest::Server().AddFixture(QJsonObject{{"api", "ULVO.Core.Network.Router.Gateway.List"},
                                                               {"method", QLatin1String(method)},
                                                               {"handler", "sys_network"}}));
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", "ULVO.Core.Package"}, {"method", "get"}, {"handler", "sys_network"}}));
    }
    // Boxes go first. A test that failed halfway may leave one open, and the next test would count
    // it in EditorBoxes.
    void cleanup()
    {
        CloseEditorBoxes();
        UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
        login->SetHost(QStringLiteral("127.0.0.1"));
        login->SetPort(StoreTest::Server().Port());
    }

    // The manual and vlan columns are the two switches of the page. Each decides whether the
    // fields belonging to it are checked, so the same bad text can be valid or invalid depending
    // on its switch.
    void editorChecks_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<bool>("vlan");
        QTest::addColumn<QString>("vlanId");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain manual") << true << "192.168.1.30"
                                      << "255.255.255.0"
                                      << "192.168.1.1" << false << "" << true;
        QTest::newRow("broadcast address") << true << "192.168.1.255"
                                           << "255.255.255.0"
                                           << "192.168.1.1" << false << "" << false;
        QTest::newRow("broadcast of a wider mask is a host") << true << "192.168.1.255"
                                                             << "255.255.0.0"
                                                             << "192.168.1.1" << false << "" << true;
        QTest::newRow("gateway in another subnet") << true << "192.168.1.30"
                                                   << "255.255.255.0"
                                                   << "192.168.2.1" << false << "" << false;
        // The gateway may be left out, but the address may not, as the next row shows.
        QTest::newRow("blank gateway") << true << "192.168.1.30"
                                       << "255.255.255.0"
                                       << "" << false << "" << true;
        QTest::newRow("blank address") << true << ""
                                       << "255.255.255.0"
                                       << "" << false << "" << false;
        QTest::newRow("not a mask") << true << "192.168.1.30"
                                    << "255.0.255.0"
                                    << "" << false << "" << false;
        // This has a broadcast address and a gateway from another network, yet it is valid, since
        // neither is used under DHCP.
        QTest::newRow("dhcp ignores the fields") << false << "192.168.1.255"
                                                 << "255.255.255.0"
                                                 << "10.0.0.1" << false << "" << true;
        // The VLAN rows run under DHCP to show that the id is checked without a manual address.
        // Ids from 1 to 4094 pass, and the rows with 0, 4095 and an empty id mark the outside of
        // that range.
        QTest::newRow("vlan 1") << false << ""
                                << ""
                                << "" << true << "1" << true;
        QTest::newRow("vlan 4094") << false << ""
                                   << ""
                                   << "" << true << "4094" << true;
        QTest::newRow("vlan 4095") << false << ""
                                   << ""
                                   << "" << true << "4095" << false;
        QTest::newRow("vlan 0") << false << ""
                                << ""
                                << "" << true << "0" << false;
        QTest::newRow("vlan empty") << false << ""
                                    << ""
                                    << "" << true << "" << false;
        QTest::newRow("vlan off ignores its id") << false << ""
                                                 << ""
                                                 << "" << false << "99999" << true;
    }
    void editorChecks()
    {
        QFETCH(bool, manual);
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(bool, vlan);
        QFETCH(QString, vlanId);
        QFETCH(bool, valid);
        NetInterfaceData data;
        // The page starts in DHCP mode, so a manual row really switches modes before the texts go
        // in.
        data.use_dhcp = true;
        NetworkIPv4 page(nullptr, data);
        (manual ? page.GetManualButton() : page.GetDhcpButton())->setChecked(true);
        page.GetIpEdit()->setText(ip);
        page.GetMaskEdit()->setText(mask);
        page.GetGatewayEdit()->setText(gateway);
        page.GetVlanBox()->setChecked(vlan);
        page.GetVlanIdEdit()->setText(vlanId);
        QCOMPARE(page.IsInputValid(), valid);
    }

    // Loading enables exactly the fields in use; the model's texts show also in fields that are off.
    void loadingSetsTheFields()
    {
        QStandardItemModel model;
        RefillInterfaceModel(&model, Json::Value(Json::arrayValue), StoreTest::J(kDhcpPort));
        // The fixture has its VLAN off with id 0, so both roles are set on the item by hand. This
        // must happen before the editor is built, because it takes its fields over from the row at
        // that point.
        model.item(0)->setData(true, NET_ROLE_VLAN_ENABLED);
        model.item(0)->setData(12, NET_ROLE_VLAN_ID);
        NetworkEditWindow editor(model.index(0, 0), nullptr);
        QCOMPARE(editor.size(), QSize(790, 590));
        NetworkIPv4* page = editor.GetPage();
        QVERIFY(page->GetDhcpButton()->isChecked());
        // The address field is off under DHCP but still shows what the server reported. The VLAN
        // id field is on at the same time, as the two switches are independent.
        QVERIFY(!page->GetIpEdit()->isEnabled());
        QCOMPARE(page->GetIpEdit()->text(), QStringLiteral("10.0.0.5"));
        QVERIFY(page->GetVlanIdEdit()->isEnabled());
        QCOMPARE(page->GetVlanIdEdit()->text(), QStringLiteral("12"));
        // Filling the fields while loading must not count as an edit. A change of mode alone does,
        // as the last check shows with no text touched.
        QVERIFY(!page->IsDirty());
        page->GetManualButton()->setChecked(true);
        QVERIFY(page->GetIpEdit()->isEnabled());
        QVERIFY(page->IsDirty());
    }

    // Edits in a field that is switched off again do not count: Save sends nothing.
    void switchedOffEditsAreNoChange()
    {
        QStandardItemModel model;
        RefillInterfaceModel(&model, Json::Value(Json::arrayValue), StoreTest::J(kDhcpPort));
        HollexNetSettingHelper helper(nullptr, &model);
        NetworkEditWindow editor(model.index(0, 0), &helper);
        NetworkIPv4* page = editor.GetPage();
        page->GetManualButton()->setChecked(true);
        page->GetGatewayEdit()->setText(QStringLiteral("1.2.3.4"));
        page->GetGatewayEdit()->Validate();
        QVERIFY(!page->GetGatewayEdit()->IsLegal());
        page->GetDhcpButton()->setChecked(true);
        // Going back to DHCP has to clear the mark as well. A field the user can no longer edit
        // must not keep showing an error.
        QVERIFY(page->GetGatewayEdit()->IsLegal());
        QVERIFY(!page->IsDirty());
        editor.GetButton(BOTTOM_BAR_SAVE)->click();
        QCOMPARE(EditorStatusText(editor), QStringLiteral("No settings were changed."));
        // The pause gives a request sent by mistake time to arrive. A count of 0 taken right after
        // the click would prove nothing.
        StoreTest::Settle(100);
        QCOMPARE(EditorCalls("ULVO.Core.Network.Ethernet", "set").size(), 0);
        page->GetManualButton()->setChecked(true);
        page->GetIpEdit()->setText(QStringLiteral("10.255.255.255"));
        editor.GetButton(BOTTOM_BAR_SAVE)->click();
        QCOMPARE(EditorStatusText(editor),
                 QStringLiteral("Some of your settings are invalid. Please enter them again."));
        StoreTest::Settle(100);
        QCOMPARE(EditorCalls("ULVO.Core.Network.Ethernet", "set").size(), 0);
    }

    // A save sends the page's settings in "configs", unmasks on the answer and counts as
    // unchanged afterwards, so Close asks nothing.
    void saveSendsTheInterface()
    {
        QStandardItemModel model;
        RefillInterfaceModel(&model, Json::Value(Json::arrayValue), StoreTest::J(kManualPort));
        HollexNetSettingHelper helper(nullptr, &model);
        // The window deletes itself after closing, so it lives on the heap, and the QPointer turns
        // null when that has happened.
        QPointer<NetworkEditWindow> editor = new NetworkEditWindow(model.index(0, 0), &helper);
        editor->show();
        NetworkIPv4* page = editor->GetPage();
        QVERIFY(page->GetManualButton()->isChecked());
        page->GetIpEdit()->setText(QStringLiteral("192.168.1.40"));
        page->GetVlanBox()->setChecked(true);
        page->GetVlanIdEdit()->setText(QStringLiteral("100"));
        QSignalSpy done(&helper, &NetSettingHelper::SigSaveNetworkDone);
        editor->GetButton(BOTTOM_BAR_SAVE)->click();
        // The mask must be up before the answer arrives, so that nothing can be edited or saved
        // twice while the request is under way.
        QVERIFY(editor->IsMasked());
        QVERIFY(done.wait(5000));
        QVERIFY(!editor->IsMasked());
        QCOMPARE(EditorStatusText(*editor), QStringLiteral("Setting applied."));
        const QJsonArray sets = EditorCalls("ULVO.Core.Network.Ethernet", "set");
        QCOMPARE(sets.size(), 1);
        const QJsonObject config = sets[0].toObject()["params"].toObject()["configs"].toArray()[0].toObject();
        QCOMPARE(config["ifname"].toString(), QStringLiteral("eth0"));
        QCOMPARE(config["ip"].toString(), QStringLiteral("192.168.1.40"));
        QCOMPARE(config["vlan_id"].toInt(), 100);
        // The saved values become the new reference for IsDirty, and GetData returns them too.
        // Without that, Close would ask about changes the server already has.
        QVERIFY(!page->IsDirty());
        QCOMPARE(editor->GetData().ip, QStringLiteral("192.168.1.40"));
        editor->GetButton(BOTTOM_BAR_CLOSE)->click();
        // Deletion happens in the event loop after the click, so the pointer is polled.
        QTRY_VERIFY(editor.isNull());
        QVERIFY(EditorBoxes().isEmpty());
    }

    // The value column holds JSON text, so quotes inside it make a JSON string. An empty value
    // means that the member is taken out of the record altogether.
    void unreadableRecordSavesNothing_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("value");
        QTest::newRow("dhcp flag as text") << "use_dhcp"
                                           << R"("false")";
        QTest::newRow("mtu as text") << "mtu"
                                     << R"("1500")";
        // The largest 32-bit int is 2147483647. 3000000000 is a whole number but does not fit, so
        // it counts as unreadable and must not be cut down to some other id.
        QTest::newRow("vlan id past the int range") << "vlan_id"
                                                    << "3000000000";
        QTest::newRow("address of another kind") << "ip"
                                                 << "[]";
        QTest::newRow("default gateway flag missing") << "is_default_gateway" << QString();
        // The fixture uses a manual address, so its gateway is a setting the editor shows and
        // would send back. Missing, it could not be told from one left blank on purpose.
        QTest::newRow("gateway of a manual address missing") << "gateway" << QString();
    }

    // A record the editor cannot read whole opens disabled, says so, and Save sends nothing:
    // the text "false" read as DHCP on would switch the interface to DHCP with the next edit.
    void unreadableRecordSavesNothing()
    {
        QFETCH(QString, member);
        QFETCH(QString, value);
        // Works on a copy of the single record, damages one member and wraps the record in a list
        // again, because RefillInterfaceModel takes the whole reply.
        Json::Value port = StoreTest::J(kManualPort)[0u];
        if (value.isEmpty())
            port.removeMember(member.toStdString());
        else
            port[member.toStdString()] = StoreTest::J(value);
        Json::Value list(Json::arrayValue);
        list.append(port);
        QStandardItemModel model;
        RefillInterfaceModel(&model, Json::Value(Json::arrayValue), list);
        HollexNetSettingHelper helper(nullptr, &model);
        NetworkEditWindow editor(model.index(0, 0), &helper);
        editor.show();
        // An edit and a save however the editor lets them through: what reached the server
        // is the verdict, before anything the editor says of itself.
        editor.GetPage()->GetDnsEdit()->setText(QStringLiteral("8.8.8.8"));
        // Calling the slot directly goes around the Save button. The button is expected to be
        // disabled, so a click on it would do nothing and would not show whether the save itself
        // refuses.
        editor.SlotCheckBeforeSave();
        StoreTest::Settle(300);
        QCOMPARE(EditorCalls("ULVO.Core.Network.Ethernet", "set").size(), 0);
        // One box in total after opening the record and trying to save it, so the user is not told
        // twice.
        QCOMPARE(EditorBoxes().size(), 1);
        QVERIFY(!editor.GetPage()->isEnabled());
        QVERIFY(!editor.GetButton(BOTTOM_BAR_SAVE)->isEnabled());
        QCOMPARE(EditorStatusText(editor), QStringLiteral("The operation failed."));
        QVERIFY(editor.IsRecordUnreadable());
    }

    // What the record lacks and the editor does not show stays the server's: no MTU of 1500
    // goes out in its place.
    void saveSendsOnlyTheMtuItRead()
    {
        Json::Value port = StoreTest::J(kManualPort)[0u];
        port.removeMember("mtu");
        Json::Value list(Json::arrayValue);
        list.append(port);
        QStandardItemModel model;
        RefillInterfaceModel(&model, Json::Value(Json::arrayValue), list);
        // A missing MTU does not make the record unreadable, unlike an MTU given as text in the
        // test above. The editor opens normally and leaves the value out of the request.
        QVERIFY(model.item(0)->data(NET_ROLE_UNREADABLE).toString().isEmpty());
        HollexNetSettingHelper helper(nullptr, &model);
        NetworkEditWindow editor(model.index(0, 0), &helper);
        editor.GetPage()->GetDnsEdit()->setText(QStringLiteral("8.8.8.8"));
        QSignalSpy done(&helper, &NetSettingHelper::SigSaveNetworkDone);
        editor.GetButton(BOTTOM_BAR_SAVE)->click();
        QVERIFY(done.wait(5000));
        const QJsonArray sets = EditorCalls("ULVO.Core.Network.Ethernet", "set");
        QCOMPARE(sets.size(), 1);
        const QJsonObject config = sets[0].toObject()["params"].toObject()["configs"].toArray()[0].toObject();
        QVERIFY(!config.contains("mtu"));
        // The default of true makes a missing flag fail here: without it, an absent use_dhcp would
        // read as false and pass.
        QCOMPARE(config["use_dhcp"].toBool(true), false);
        QCOMPARE(config["dns"].toString(), QStringLiteral("8.8.8.8"));
        // DNS was the one field edited. The address, gateway and default gateway flag go along
        // unchanged, so a save carries the interface's settings and not just the difference.
        QCOMPARE(config["ip"].toString(), QStringLiteral("192.168.1.20"));
        QCOMPARE(config["gateway"].toString(), QStringLiteral("192.168.1.1"));
        QCOMPARE(config["is_default_gateway"].toBool(), true);
    }

    // A refused save unmasks, clears the status line, keeps the input and shows the server's error.
    void failedSaveKeepsTheInput()
    {
        // Scripts a failure for the set request while list requests keep working.
        QVERIFY(EditorSetNetwork(QJsonObject{{"fail", QJsonObject{{"set", 1}}}}));
        QStandardItemModel model;
        RefillInterfaceModel(&model, Json::Value(Json::arrayValue), StoreTest::J(kManualPort));
        HollexNetSettingHelper helper(nullptr, &model);
        NetworkEditWindow editor(model.index(0, 0), &helper);
        editor.GetPage()->GetDnsEdit()->setText(QStringLiteral("8.8.8.8"));
        QSignalSpy failed(&helper, &NetSettingHelper::SigSaveNetworkFailed);
        editor.GetButton(BOTTOM_BAR_SAVE)->click();
        QVERIFY(failed.wait(5000));
        QVERIFY(!editor.IsMasked());
        // The status line may be cleared a little after the failure signal, so it is polled, while
        // the mask has to be gone at once.
        QTRY_VERIFY(!editor.GetBottomBar()->GetStatusWidget()->IsStatusShown());
        QVERIFY(editor.GetPage()->IsDirty());
        QCOMPARE(editor.GetPage()->GetDnsEdit()->text(), QStringLiteral("8.8.8.8"));
        QTRY_COMPARE(EditorBoxes().size(), 1);
        // The error box is closed before Close is clicked, so the box counted next can be nothing
        // but the question.
        CloseEditorBoxes();
        editor.GetButton(BOTTOM_BAR_CLOSE)->click();
        QTRY_COMPARE(EditorBoxes().size(), 1);
        // The input is still unsaved after the failure, so Close must ask before throwing it away.
        // The icon kind tells the question from another error box.
        QCOMPARE(EditorBoxes()[0]->GetIconKind(), int(MSG_ICON_QUESTION));
    }

    // A row of neither kind has no API to save it: the editor ends up unmasked instead of
    // waiting for an answer that never comes.
    void otherKindDoesNotStayMasked()
    {
        QStandardItemModel model;
        RefillInterfaceModel(&model, Json::Value(Json::arrayValue), StoreTest::J(kManualPort));
        // Refilling sets the kind from the record's type, so it is overwritten afterwards, before
        // the editor reads the row.
        model.item(0)->setData(NET_KIND_OTHER, NET_ROLE_KIND);
        HollexNetSettingHelper helper(nullptr, &model);
        NetworkEditWindow editor(model.index(0, 0), &helper);
        editor.show();
        editor.GetPage()->GetDnsEdit()->setText(QStringLiteral("8.8.4.4"));
        editor.GetButton(BOTTOM_BAR_SAVE)->click();
        // The editor is masked first and released by the failure signal. That signal comes through
        // the event loop, so a masked state can be seen in between.
        QVERIFY(editor.IsMasked());
        QTRY_VERIFY(!editor.IsMasked());
        QCOMPARE(EditorCalls("ULVO.Core.Network.Ethernet", "set").size(), 0);
    }

    // The tab's Edit follows the selection and pauses the 5 s refresh while the editor is open.
    void tabOpensTheEditor()
    {
        SysNetworkWidget tab(nullptr);
        tab.resize(900, 500);
        tab.show();
        tab.InitTab();
        // The spy may be created after InitTab, since the reply cannot be handled before the event
        // loop runs again in the wait below.
        QSignalSpy loaded(tab.GetHelper(), &NetSettingHelper::SigLoadNetworkDone);
        QVERIFY(loaded.wait(5000));
        QVERIFY(!tab.GetEditButton()->isEnabled());
        // Without a selected row the slot must do nothing. A timer that is still active shows that
        // no editor was opened, because opening one stops the refresh.
        tab.SlotEditNetwork();
        QVERIFY(tab.GetRefreshTimer()->isActive());
        tab.GetListView()->setCurrentIndex(tab.GetModel()->index(1, 0));
        // The button state is refreshed by calling the slot, so this check does not depend on how
        // a selection change reaches it.
        tab.SlotUpdateBtnStatus();
        QVERIFY(tab.GetEditButton()->isEnabled());
        tab.GetEditButton()->click();
        QVERIFY(!tab.GetRefreshTimer()->isActive());
        NetworkEditWindow* editor = nullptr;
        // The editor is looked up among the top-level windows and recognised by its type.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<NetworkEditWindow*>(widget))
                editor = found;
        QVERIFY(editor);
        QCOMPARE(editor->GetData().ifname, tab.GetModel()->item(1)->data(NET_ROLE_IFNAME).toString());
        editor->close();
        // The refresh has to resume as soon as the editor closes, or the tab would show old states
        // from then on.
        QVERIFY(tab.GetRefreshTimer()->isActive());
    }

    // These names differ from those of MakeInterfaceName: a bond is called LAN here too. bond0 and
    // bond1 both become LAN 1 when there are three interfaces, so the ifname is what tells such
    // rows apart.
    void orderNames_data()
    {
        QTest::addColumn<QString>("ifname");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::newRow("one interface") << "eth1" << 1 << "LAN";
        QTest::newRow("first port") << "eth0" << 3 << "LAN 1";
        QTest::newRow("vlan of the first") << "eth0.10" << 3 << "LAN 1";
        // The number 2 comes from before the dot and gives 2 + 1 = LAN 3. The 5 behind the dot is
        // ignored.
        QTest::newRow("vlan of the third") << "eth2.5" << 3 << "LAN 3";
        QTest::newRow("bond: no number after its second character") << "bond0" << 3 << "LAN 1";
        QTest::newRow("second bond alike") << "bond1" << 3 << "LAN 1";
        QTest::newRow("bond alone") << "bond0" << 1 << "LAN";
        QTest::newRow("no number") << "wan" << 2 << "LAN 1";
    }
    void orderNames()
    {
        QFETCH(QString, ifname);
        QFETCH(int, count);
        QFETCH(QString, name);
        QCOMPARE(MakeOrderInterfaceName(ifname, count), name);
    }

    // Rows sorted by priority; an order that already matches closes without a request.
    void orderLoadsSortedAndSavesMoves()
    {
        // The helper needs an interface model, but this one stays out of the test. The order
        // window fills a model of its own from the gateway list.
        QStandardItemModel interfaces;
        HollexNetSettingHelper helper(nullptr, &interfaces);
        // The 3 is the number of interfaces used for the names. It is why bond0 reads LAN 1 below
        // and not just LAN.
        QPointer<NetworkServiceOrder> order = new NetworkServiceOrder(3, &helper);
        QAbstractItemModelTester tester(order->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QTRY_COMPARE(order->GetModel()->rowCount(), 2);
        QVERIFY(!order->IsMasked());
        QCOMPARE(order->GetModel()->item(0, NetworkServiceOrder::COL_IFNAME)->text(), QStringLiteral("eth0"));
        QCOMPARE(order->GetModel()->item(1, NetworkServiceOrder::COL_GATEWAY)->text(), QStringLiteral("10.10.0.1"));
        QCOMPARE(order->GetModel()->item(1, NetworkServiceOrder::COL_NAME)->text(), QStringLiteral("LAN 1"));
        QVERIFY(!order->IsOrderChanged());
        // With no row selected there is nothing to move, so Up is off until selectRow.
        QVERIFY(!order->GetUpButton()->isEnabled());
        order->GetTable()->selectRow(1);
        QVERIFY(order->GetUpButton()->isEnabled());
        // Down on the last row must leave the order alone. The Up after it swaps the two rows, and
        // the second Up hits the top and changes nothing either.
        order->GetDownButton()->click();
        QCOMPARE(order->GetModel()->item(1, NetworkServiceOrder::COL_IFNAME)->text(), QStringLiteral("bond0"));
        order->GetUpButton()->click();
        QCOMPARE(order->GetModel()->item(0, NetworkServiceOrder::COL_IFNAME)->text(), QStringLiteral("bond0"));
        // The selection moves with the row. Otherwise the next click would move the other
        // interface back.
        QCOMPARE(order->GetTable()->GetSelectedRow(), 0);
        order->GetUpButton()->click();
        QCOMPARE(order->GetModel()->item(0, NetworkServiceOrder::COL_IFNAME)->text(), QStringLiteral("bond0"));
        QVERIFY(order->IsOrderChanged());
        order->GetButton(BOTTOM_BAR_OK)->click();
        QTRY_VERIFY(order.isNull());
        const QJsonArray sets = EditorCalls("ULVO.Core.Network.Router.Gateway.List", "set");
        QCOMPARE(sets.size(), 1);
        const QJsonObject params = sets[0].toObject()["params"].toObject();
        QCOMPARE(params["iptype"].toString(), QStringLiteral("ipv4"));
        // The request carries names in their new order and no priorities. The position in the
        // array is the priority.
        QCOMPARE(params["ifnames"].toArray(), (QJsonArray{"bond0", "eth0"}));
        // A second window reads the list from the server again, so bond0 in front shows that the
        // order was really stored there. OK without a move must then close it and leave the count
        // of requests at 1.
        order = new NetworkServiceOrder(3, &helper);
        QTRY_COMPARE(order->GetModel()->rowCount(), 2);
        QCOMPARE(order->GetModel()->item(0, NetworkServiceOrder::COL_IFNAME)->text(), QStringLiteral("bond0"));
        order->GetButton(BOTTOM_BAR_OK)->click();
        QTRY_VERIFY(order.isNull());
        QCOMPARE(EditorCalls("ULVO.Core.Network.Router.Gateway.List", "set").size(), 1);
    }

    // The order counts as changed when a priority differs from its row number after sorting. 2 0 1
    // sorts to eth1, eth2, eth0 with 0, 1, 2 and matches, while 1 2 3 is sorted already but starts
    // at 1, so it counts as changed without a move.
    void orderPriorities_data()
    {
        QTest::addColumn<QList<int>>("priorities");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("changed");
        QTest::newRow("0 1 2") << QList<int>{0, 1, 2} << QStringList{"eth0", "eth1", "eth2"} << false;
        QTest::newRow("1 2 3") << QList<int>{1, 2, 3} << QStringList{"eth0", "eth1", "eth2"} << true;
        QTest::newRow("2 0 1") << QList<int>{2, 0, 1} << QStringList{"eth1", "eth2", "eth0"} << false;
        // Sorting has to be stable: eth0 and eth1 share priority 1 and keep their reply order
        // behind eth2. Row 2 then holds priority 1, so the order counts as changed.
        QTest::newRow("equal keep reply order") << QList<int>{1, 1, 0} << QStringList{"eth2", "eth0", "eth1"} << true;
    }
    void orderPriorities()
    {
        QFETCH(QList<int>, priorities);
        QFETCH(QStringList, shown);
        QFETCH(bool, changed);
        QStandardItemModel interfaces;
        HollexNetSettingHelper helper(nullptr, &interfaces);
        QPointer<NetworkServiceOrder> order = new NetworkServiceOrder(3, &helper);
        // The window's own load must be finished first. Its answer would otherwise arrive later
        // and replace the list passed in below.
        QTRY_COMPARE(order->GetModel()->rowCount(), 2);
        QList<NetOrderData> list;
        for (int i = 0; i < priorities.size(); ++i)
            list << NetOrderData{QStringLiteral("eth%1").arg(i), QString(), priorities[i]};
        order->SlotLoadDone(list, QString());
        QStringList names;
        for (int row = 0; row < order->GetModel()->rowCount(); ++row)
            names << order->GetModel()->item(row, NetworkServiceOrder::COL_IFNAME)->text();
        QCOMPARE(names, shown);
        QCOMPARE(order->IsOrderChanged(), changed);
        order->GetButton(BOTTOM_BAR_CANCEL)->click();
        if (changed) {
            QTRY_COMPARE(EditorBoxes().size(), 1);
            QVERIFY(order);
            // Emitting the signal stands for a click on Yes. The window was still there before it,
            // so Cancel waits for this answer when the order has changed.
            emit EditorBoxes()[0]->SigYesClicked();
        }
        QTRY_VERIFY(order.isNull());
        // Cancel must discard the order in both cases, with or without the question.
        QCOMPARE(EditorCalls("ULVO.Core.Network.Router.Gateway.List", "set").size(), 0);
    }

    // An entry whose name cannot be read would go back as an empty name: the order is refused
    // as a failed load, said, and OK sends nothing.
    void unreadableOrderIsNotSaved_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("name of another kind") << R"({"ifname":5,"gateway":"","priority":1})";
        QTest::newRow("name missing") << R"({"gateway":"10.0.0.1","priority":1})";
        QTest::newRow("priority as text") << R"({"ifname":"eth1","gateway":"","priority":"1"})";
    }
    void unreadableOrderIsNotSaved()
    {
        QFETCH(QString, entry);
        // The first entry is good and the second comes from the table. The whole reply has to be
        // refused: with eth0 alone in the window, OK would send an order from which the other
        // interface is missing.
        const QString reply = QStringLiteral(R"({"success":true,"data":{"configs":[{"ifname":"eth0","gateway":"",)"
                                             R"("priority":0},%1]}})")
                                  .arg(entry);
        // This fixed body takes the place of the handler registered in init for the same API and
        // method.
        QVERIFY(StoreTest::Server().AddFixture(QJsonObject{{"api", "ULVO.Core.Network.Router.Gateway.List"},
                                                           {"method", "get"},
                                                           {"content_type", "application/json"},
                                                           {"body", reply}}));
        QStandardItemModel interfaces;
        HollexNetSettingHelper helper(nullptr, &interfaces);
        QPointer<NetworkServiceOrder> order = new NetworkServiceOrder(2, &helper);
        QTRY_COMPARE(EditorBoxes().size(), 1);
        QVERIFY(EditorBoxes()[0]->GetTextLabel()->text().contains(QStringLiteral("The operation failed.")));
        QCOMPARE(order->GetModel()->rowCount(), 0);
        CloseEditorBoxes();
        // The window stays open after the failed load, so OK can still be clicked. With no rows it
        // must not send an empty order.
        order->GetButton(BOTTOM_BAR_OK)->click();
        StoreTest::Settle(100);
        QCOMPARE(EditorCalls("ULVO.Core.Network.Router.Gateway.List", "set").size(), 0);
        // Nothing has closed the window, so the test deletes it itself.
        delete order;
    }

    // A refused order save keeps the window and the operator's order; a failed load shows its text.
    void orderFailures()
    {
        QVERIFY(EditorSetNetwork(QJsonObject{{"fail", QJsonObject{{"set", 1}}}}));
        QStandardItemModel interfaces;
        HollexNetSettingHelper helper(nullptr, &interfaces);
        QPointer<NetworkServiceOrder> order = new NetworkServiceOrder(2, &helper);
        QTRY_COMPARE(order->GetModel()->rowCount(), 2);
        // Moving eth0 down puts bond0 first. Without a move OK would close the window and send no
        // request that could fail.
        order->GetTable()->selectRow(0);
        order->GetDownButton()->click();
        order->GetButton(BOTTOM_BAR_OK)->click();
        QTRY_COMPARE(EditorBoxes().size(), 1);
        QVERIFY(order);
        QVERIFY(!order->IsMasked());
        QCOMPARE(order->GetModel()->item(0, NetworkServiceOrder::COL_IFNAME)->text(), QStringLiteral("bond0"));
        CloseEditorBoxes();
        order->SlotLoadDone({}, QStringLiteral("<b>no route</b>"));
        // A load that fails later leaves the rows as they are. The list passed with the error is
        // empty, and taking it over would wipe the operator's order.
        QCOMPARE(order->GetModel()->rowCount(), 2);
        QTRY_COMPARE(EditorBoxes().size(), 1);
        CloseEditorBoxes();
        // An empty list without an error is a successful load with nothing in it, so the rows do
        // go away. OK then reports invalid settings and keeps the window open instead of sending
        // an empty order.
        order->SlotLoadDone({}, QString());
        order->GetButton(BOTTOM_BAR_OK)->click();
        QCOMPARE(order->GetBottomBar()->GetStatusWidget()->GetText(),
                 QStringLiteral("Some of your settings are invalid. Please enter them again."));
        QVERIFY(order);
        delete order;
    }

    // A package that never settles: after ten minutes on the clock the polls stop, the
    // state is logged and the client restarts rather than waiting behind a box without buttons.
    void neverSettlingPackageRestartsOnTheClock()
    {
        const QString port = QString::number(StoreTest::Server().Port());
        // The server itself is the single new address, so the helper gets through at once, and the
        // package state stays at "stopping" for good.
        QVERIFY(EditorSetNetwork(
            QJsonObject{{"redirect", QJsonObject{{"ip_list", QJsonArray{"127.0.0.1"}}, {"port", port}}},
                        {"package", QJsonArray{"stopping"}}}));
        QStandardItemModel model;
        HollexNetSettingHelper helper(nullptr, &model);
        qint64 now = 1000;
        // The clock is a local variable read through the lambda, so time stands still until the
        // test moves it, and the ten minutes cost no real waiting.
        helper.SetClock([&now] { return now; });
        helper.SetPollDelays(10, 10);
        int restarts = 0;
        helper.SetRestartHandler([&restarts] { ++restarts; });
        QSignalSpy saved(&helper, &NetSettingHelper::SigSaveNetworkDone);
        NetInterfaceData data;
        data.ifname = QStringLiteral("eth0");
        helper.SaveNetwork(data);
        QVERIFY(saved.wait(5000));
        // Three polls without a restart show that the helper keeps asking and does not give up
        // after some number of tries.
        QTRY_VERIFY(EditorCalls("ULVO.Core.Package", "get").size() >= 3);
        QCOMPARE(restarts, 0);
        // One millisecond past the limit, so the next poll finds the time used up whichever way
        // the comparison treats the exact limit.
        now += HollexNetSettingHelper::kMostApplyingMs + 1;
        QTRY_COMPARE(restarts, 1);
        const int polls = EditorCalls("ULVO.Core.Package", "get").size();
        // 100 ms is ten poll delays of 10 ms. An unchanged count means that polling has stopped,
        // not merely slowed down, and there is still one restart.
        StoreTest::Settle(100);
        QCOMPARE(EditorCalls("ULVO.Core.Package", "get").size(), polls);
        QCOMPARE(restarts, 1);
    }
};

// Hands the runner a new object that it owns. The class itself is not visible outside this source
// file.
QObject* NewTestSystemNetworkEditor()
{
    return new TestSystemNetworkEditor;
}

#include "TestSystemNetworkEditor.moc"
