/*
 * Checks how network interfaces are named, listed, loaded and saved, from plain text functions up
 * to the tab that shows them. The functions without I/O are fed JSON or table rows directly. The
 * helper tests go the whole way round: the helper sends a request to the local test server, the
 * reply fills a QStandardItemModel or raises a signal, and the requests the server recorded are
 * then compared. The server and the global login are shared between tests, so init resets the
 * first and cleanup restores the second.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/System/NetInterfaceInfo.h"
#include "main/app/System/NetSettingHelper.h"
#include "main/app/System/NetworkListDelegate.h"
#include "main/app/System/SysNetworkWidget.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// The two slaves and eth2 below add up to three LAN ports, which is why eth2 is expected as LAN 3
// and not as a plain LAN. The speed of -1 on eth1 gives the slave without a link.
const char* const kBondList = R"([{"ifname":"bond0","type":"bond","status":"connected","slaves":[
    {"ifname":"eth0","type":"lan","speed":1000,"duplex":true,"mtu":1500},
    {"ifname":"eth1","type":"lan","speed":-1,"duplex":true,"mtu":1500}]}])";
const char* const kEthernetList = R"([{"ifname":"eth2","type":"lan","mtu":9000,"ipv6":["fe80::1"]}])";

QJsonArray NetCalls(const char* api, const char* method)
{
    return StoreTest::Server().Requests(QLatin1String(api), QLatin1String(method));
}

// A null answer means the scenario was not taken over. Callers wrap this in QVERIFY, so a test
// stops there instead of running on against the server's default replies.
bool SetNetwork(const QJsonObject& body)
{
    return !StoreTest::Server().Control(QStringLiteral("system-network"), body).isNull();
}
} // namespace

// Qt Test finds the tests as private slots. A slot with a _data twin runs once per row, and init
// and cleanup surround each of those runs.
class TestSystemNetwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    // Fixtures are registered again before each run because a test may replace one, as the
    // oversized list does, or script a failure. When a check in here fails, Qt Test does not run
    // the test function.
    void init()
    {
        QVERIFY(StoreTest::Server().Reset());
        for (const char* api : {"ULVO.Core.Network.Ethernet", "ULVO.Core.Network.Bond"})
            for (const char* method : {"list", "set"})
                QVERIFY(StoreTest::Server().AddFixture(QJsonObject{
                    {"api", QLatin1String(api)}, {"method", QLatin1String(method)}, {"handler", "sys_network"}}));
        // The gateway list is read with "get", not with "list" as the interface APIs are, so it
        // needs a loop of its own.
        for (const char* method : {"get", "set"})
            QVERIFY(StoreTest::Server().AddFixture(QJsonObject{{"api", "ULVO.Core.Network.Router.Gateway.List"},
                                                               {"method", QLatin1String(method)},
                                                               {"handler", "sys_network"}}));
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", "ULVO.Core.Package"}, {"method", "get"}, {"handler", "sys_network"}}));
    }
    // redirectMovesTheLogin changes the global login. Qt Test calls cleanup after a failed test
    // too, so the next one still reaches the server.
    void cleanup()
    {
        UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
        login->SetHost(QStringLiteral("127.0.0.1"));
        login->SetPort(StoreTest::Server().Port());
    }

    // The displayed number is the one in the interface name plus one: eth1 becomes LAN 2. With a
    // count of 1 a LAN port loses its number, while a bond keeps it.
    void interfaceNames_data()
    {
        QTest::addColumn<QString>("ifname");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::newRow("single port") << "eth0"
                                     << "lan" << 1 << "LAN";
        QTest::newRow("second of two") << "eth1"
                                       << "lan" << 2 << "LAN 2";
        QTest::newRow("bond alone is numbered") << "bond0"
                                                << "bond" << 1 << "Bond 1";
        // What follows the dot is the VLAN and plays no part in the number: eth0.100 gives 0 + 1,
        // so LAN 1.
        QTest::newRow("vlan of the first") << "eth0.100"
                                           << "lan" << 2 << "LAN 1";
        QTest::newRow("wan") << "wan0"
                             << "wan" << 2 << "(unknown) wan0";
        // With an empty type the kind comes from the name: eth3 is taken as a LAN port and
        // numbered 3 + 1 = 4.
        QTest::newRow("type from the name") << "eth3"
                                            << "" << 4 << "LAN 4";
        QTest::newRow("bond from the name") << "bond1"
                                            << "" << 4 << "Bond 2";
        // A name without digits counts as number 0 and so becomes LAN 1.
        QTest::newRow("no number") << "eth"
                                   << "lan" << 2 << "LAN 1";
    }
    void interfaceNames()
    {
        QFETCH(QString, ifname);
        QFETCH(QString, type);
        QFETCH(int, count);
        QFETCH(QString, name);
        QCOMPARE(MakeInterfaceName(ifname, type, count), name);
    }

    // A link text needs an integer speed above zero, as in the gigabit row, and a boolean duplex.
    // If either has another type the whole text becomes "--", even when the remaining members are
    // good.
    void linkTexts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("gigabit") << R"({"speed":1000,"duplex":true,"mtu":1500})"
                                 << "1000 Mbps, Full duplex, MTU 1500";
        QTest::newRow("no link") << R"({"speed":-1,"duplex":true,"mtu":1500})"
                                 << "--";
        QTest::newRow("duplex as number") << R"({"speed":100,"duplex":1,"mtu":1500})"
                                          << "--";
        QTest::newRow("speed as real") << R"({"speed":100.5,"duplex":false,"mtu":1500})"
                                       << "--";
        // The error flag does not suppress the link text. The failure is appended to the speed,
        // duplex and MTU.
        QTest::newRow("aggregation failed")
            << R"({"speed":100,"duplex":false,"mtu":1500,"error":true})"
            << "100 Mbps, Half duplex, MTU 1500, Failed to establish IEEE 802.3ad connection.";
    }
    void linkTexts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QCOMPARE(MakeLinkText(StoreTest::J(entry)), text);
    }

    // Bonds first, then the ports; rows are rewritten in place, so a row's expanded state stays.
    void modelRefill()
    {
        QStandardItemModel model;
        // In Fatal mode the tester aborts the run as soon as the model breaks the item model
        // rules, so the refills below are checked on the way and not just by their end state. It
        // is declared after the model and therefore goes first.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The result counts LAN ports, not rows: eth0 and eth1 inside the bond plus eth2 make 3,
        // while the model has 2 rows, one for the bond and one for eth2.
        QCOMPARE(RefillInterfaceModel(&model, StoreTest::J(kBondList), StoreTest::J(kEthernetList)), 3);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.item(0)->data(NET_ROLE_NAME).toString(), QStringLiteral("Bond 1"));
        QCOMPARE(model.item(1)->data(NET_ROLE_NAME).toString(), QStringLiteral("LAN 3"));
        const QVariantList slaves = model.item(0)->data(NET_ROLE_SLAVES).toList();
        QCOMPARE(slaves.size(), 2);
        QCOMPARE(slaves[0].value<BondSlave>().name, QStringLiteral("LAN 1"));
        QCOMPARE(slaves[0].value<BondSlave>().link, QStringLiteral("1000 Mbps, Full duplex, MTU 1500"));
        QCOMPARE(slaves[1].value<BondSlave>().link, QStringLiteral("--"));
        QCOMPARE(model.item(1)->data(NET_ROLE_MTU).toInt(), 9000);
        QCOMPARE(model.item(1)->data(NET_ROLE_IPV6).toStringList(), QStringList{"fe80::1"});
        // bond0 carries neither "ipv6" nor "use_dhcp". The missing address list shows as one "--"
        // entry, and the missing flag reads as DHCP on.
        QCOMPARE(model.item(0)->data(NET_ROLE_IPV6).toStringList(), QStringList{"--"});
        QCOMPARE(model.item(0)->data(NET_ROLE_DHCP).toBool(), true);
        model.item(1)->setData(true, NET_ROLE_EXPANDED);
        // The pointer is kept to prove that the second refill reuses the item. Equal data in a new
        // item would not be enough, since the expanded state is stored on the item itself.
        QStandardItem* kept = model.item(1);
        // A null value for the bonds is accepted as no bonds. Row 0, the bond until now, turns
        // into LAN 1, and row 1 turns from eth2 into eth1.
        QCOMPARE(RefillInterfaceModel(&model, Json::Value(), StoreTest::J(R"([{"ifname":"eth0","type":"lan"},
            {"ifname":"eth1","type":"lan"}])")),
                 2);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.item(1), kept);
        QVERIFY(model.item(1)->data(NET_ROLE_EXPANDED).toBool());
        QCOMPARE(model.item(0)->data(NET_ROLE_NAME).toString(), QStringLiteral("LAN 1"));
        // Replies without a LAN port leave the rows alone.
        QCOMPARE(RefillInterfaceModel(&model, StoreTest::J("[]"), StoreTest::J(R"([{"ifname":"wan0","type":"wan"}])")),
                 0);
        QCOMPARE(model.rowCount(), 2);
        // A shorter reply removes the surplus row at the end, and the single port left over drops
        // its number.
        QCOMPARE(RefillInterfaceModel(&model, Json::Value(), StoreTest::J(R"([{"ifname":"eth0","type":"lan"}])")), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.item(0)->data(NET_ROLE_NAME).toString(), QStringLiteral("LAN"));
    }

    // A redirect is usable with a non-empty address list and a numeric port together. The port is
    // read independently of the list, so the rows without addresses still expect 5001.
    void saveReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("redirect");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("port");
        QTest::newRow("no redirect") << R"({"redirect":false})" << false << false << 0;
        QTest::newRow("port as text") << R"({"redirect":true,"ip_list":["10.0.0.5"],"port":"5001"})" << true << true
                                      << 5001;
        QTest::newRow("port as number") << R"({"redirect":true,"ip_list":["10.0.0.5"],"port":5001})" << true << true
                                        << 5001;
        QTest::newRow("no address list") << R"({"redirect":true,"port":"5001"})" << true << false << 5001;
        QTest::newRow("empty address list")
            << R"({"redirect":true,"ip_list":[],"port":"5001"})" << true << false << 5001;
        QTest::newRow("no port") << R"({"redirect":true,"ip_list":["10.0.0.5"]})" << true << false << 0;
        // Text that is no number reads as port 0, the same as a missing port, and makes the
        // redirect unusable.
        QTest::newRow("port no number") << R"({"redirect":true,"ip_list":["10.0.0.5"],"port":"http"})" << true << false
                                        << 0;
    }
    void saveReplies()
    {
        QFETCH(QString, reply);
        QFETCH(bool, redirect);
        QFETCH(bool, usable);
        QFETCH(int, port);
        const NetSaveReply read = ReadSaveReply(StoreTest::J(reply));
        QCOMPARE(read.redirect, redirect);
        QCOMPARE(read.usable, usable);
        QCOMPARE(read.port, port);
    }

    void saveParams()
    {
        NetInterfaceData data;
        data.ifname = QStringLiteral("eth0");
        data.use_dhcp = true;
        data.ip = QStringLiteral("1.2.3.4");
        data.enable_vlan = true;
        data.vlan_id = 100;
        data.mtu = 1500;
        // The unsigned 0u matters: a plain 0 could mean either an array index or a null string key
        // to the JSON value's operator[].
        Json::Value config = MakeSaveParams(data)["configs"][0u];
        // The address is set in data, yet it must not go out while DHCP is on. The VLAN id follows
        // its own switch in the same way, as the second half shows with both switches off.
        QVERIFY(!config.isMember("ip"));
        QCOMPARE(config["vlan_id"].asInt(), 100);
        data.use_dhcp = false;
        data.enable_vlan = false;
        config = MakeSaveParams(data)["configs"][0u];
        QCOMPARE(QString::fromStdString(config["ip"].asString()), QStringLiteral("1.2.3.4"));
        QVERIFY(!config.isMember("vlan_id"));
        QCOMPARE(GetInterfaceHandleMethod(NET_KIND_BOND), QStringLiteral("ULVO.Core.Network.Bond"));
        // An empty method name marks a kind that cannot be saved. saveWithoutRedirect shows
        // SaveNetwork ending such a save with a failure signal and no request.
        QVERIFY(GetInterfaceHandleMethod(NET_KIND_OTHER).isEmpty());
    }

    void loadFromServer()
    {
        QStandardItemModel model;
        HollexNetSettingHelper helper(nullptr, &model);
        // The spy exists before the request is sent, so the signal cannot slip by unseen.
        QSignalSpy done(&helper, &NetSettingHelper::SigLoadNetworkDone);
        helper.SlotLoadNetWork();
        QVERIFY(done.wait(5000));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.item(0)->data(NET_ROLE_NAME).toString(), QStringLiteral("Bond 1"));
        QCOMPARE(model.item(1)->data(NET_ROLE_NAME).toString(), QStringLiteral("LAN 1"));
        // A failed list request ends the load without a refill or a signal.
        QVERIFY(SetNetwork(QJsonObject{{"fail", QJsonObject{{"list", 1}}}}));
        helper.SlotLoadNetWork();
        // Here the wait has to run out, so a passing test spends the full 800 ms. The size checked
        // next still includes the first load, since waiting does not clear the spy.
        QVERIFY(!done.wait(800));
        QCOMPARE(done.size(), 1);
    }

    void interfaceListLongerThanAServerHasIsRefused_data()
    {
        QTest::addColumn<bool>("brokenPastTheBound");
        QTest::newRow("100,000 rows") << false;
        // Ended at the first row past the bound: what follows is never parsed, so the refusal
        // is the bound's and not a failed parse.
        QTest::newRow("rows broken past the bound") << true;
    }
    // More interfaces than a server has: refused unread, said, the rows shown stay.
    void interfaceListLongerThanAServerHasIsRefused()
    {
        QFETCH(bool, brokenPastTheBound);
        QStandardItemModel model;
        HollexNetSettingHelper helper(nullptr, &model);
        QSignalSpy done(&helper, &NetSettingHelper::SigLoadNetworkDone);
        // A good load comes first so that there are three rows to keep. It has to finish before
        // the list reply is replaced below.
        helper.SlotLoadNetWork();
        QVERIFY(done.wait(5000));
        if (brokenPastTheBound) {
            QByteArray body = "{\"success\":true,\"data\":[";
            // The 300 complete rows must outnumber the bound. If the bound were raised beyond
            // them, reading would reach the run of open brackets, and this case would test a
            // failed parse instead.
            for (int i = 0; i < 300; ++i)
                body += "{\"ifname\":\"eth" + QByteArray::number(i) + "\",\"type\":\"lan\",\"mtu\":1500},";
            body += QByteArray(100000, '[');
            QVERIFY(StoreTest::Server().AddFixture(QJsonObject{
                {"api", "ULVO.Core.Network.Ethernet"}, {"method", "list"}, {"body", QString::fromLatin1(body)}}));
        } else {
            // The server inflates its own reply to 100,000 rows, so the test does not have to
            // build and upload that body.
            QVERIFY(StoreTest::Server().Script(QJsonObject{{"api", "ULVO.Core.Network.Ethernet"},
                                                           {"method", "list"},
                                                           {"grow", QJsonObject{{"member", ""}, {"rows", 100000}}}}));
        }
        const auto boxShown = [] {
            for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
                if (qobject_cast<UlvoMsgWidget*>(w) && w->isVisible())
                    return true;
            return false;
        };
        helper.SlotLoadNetWork();
        QVERIFY(StoreTest::WaitFor(boxShown));
        // The one signal is from the first load. A refused list must raise none, or a listener
        // would take the old rows for fresh ones.
        QCOMPARE(done.size(), 1);
        QCOMPARE(model.rowCount(), 3);
        // cleanup in this class does not close message boxes, so the test removes its own. One
        // left visible would satisfy boxShown at once in the next data row.
        for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
            if (qobject_cast<UlvoMsgWidget*>(w))
                w->close();
    }

    // A save that keeps the address reloads; one of an interface without an API fails at once.
    void saveWithoutRedirect()
    {
        QStandardItemModel model;
        HollexNetSettingHelper helper(nullptr, &model);
        QSignalSpy saved(&helper, &NetSettingHelper::SigSaveNetworkDone);
        QSignalSpy failed(&helper, &NetSettingHelper::SigSaveNetworkFailed);
        NetInterfaceData data;
        data.ifname = QStringLiteral("eth0");
        data.ip = QStringLiteral("192.168.1.30");
        // No kind is set on data, and the counts below show that the default goes to the Ethernet
        // API.
        helper.SaveNetwork(data);
        QVERIFY(saved.wait(5000));
        QCOMPARE(NetCalls("ULVO.Core.Network.Ethernet", "set").size(), 1);
        // The reload may be sent after the saved signal, so its list request is polled for rather
        // than compared at once.
        QTRY_COMPARE(NetCalls("ULVO.Core.Network.Ethernet", "list").size(), 1);
        data.kind = NET_KIND_OTHER;
        helper.SaveNetwork(data);
        // A spy's wait notices just those signals that arrive while it waits. The failure must
        // therefore come through the event loop, after SaveNetwork has returned, even though no
        // request is involved.
        QVERIFY(failed.wait(2000));
        QCOMPARE(NetCalls("ULVO.Core.Network.Ethernet", "set").size(), 1);
    }

    void unusableRedirectFails()
    {
        // An empty address list with a good port is the reply ReadSaveReply calls a redirect that
        // is not usable.
        QVERIFY(SetNetwork(QJsonObject{{"redirect", QJsonObject{{"ip_list", QJsonArray{}}, {"port", "5001"}}}}));
        QStandardItemModel model;
        HollexNetSettingHelper helper(nullptr, &model);
        QSignalSpy failed(&helper, &NetSettingHelper::SigSaveNetworkFailed);
        NetInterfaceData data;
        data.ifname = QStringLiteral("eth0");
        helper.SaveNetwork(data);
        QVERIFY(failed.wait(5000));
        // The login must stay where it was: with no address to go to, moving it would cut the
        // client off from the server that still answers.
        QCOMPARE(GlobalStore::GetLoginInfo()->GetHost(), QStringLiteral("127.0.0.1"));
        QCOMPARE(GlobalStore::GetLoginInfo()->GetPort(), StoreTest::Server().Port());
    }

    // The login moves to the first new address; an address that gives no answer passes to the
    // next, and the package's "running" restarts the client.
    void redirectMovesTheLogin()
    {
        const QString port = QString::number(StoreTest::Server().Port());
        QVERIFY(SetNetwork(
            QJsonObject{{"redirect", QJsonObject{{"ip_list", QJsonArray{"127.0.0.3", "127.0.0.1"}}, {"port", port}}},
                        {"package", QJsonArray{"stopping", "starting", "running"}}}));
        QStandardItemModel model;
        HollexNetSettingHelper helper(nullptr, &model);
        // Short delays keep the three polls quick. The long limit on the restart below leaves time
        // for the attempt at the first address to fail.
        helper.SetPollDelays(50, 50);
        int restarts = 0;
        helper.SetRestartHandler([&restarts] { ++restarts; });
        QSignalSpy saved(&helper, &NetSettingHelper::SigSaveNetworkDone);
        NetInterfaceData data;
        data.ifname = QStringLiteral("eth0");
        helper.SaveNetwork(data);
        QVERIFY(saved.wait(5000));
        QCOMPARE(helper.GetNewAddresses(), (QStringList{"127.0.0.3", "127.0.0.1"}));
        QTRY_COMPARE_WITH_TIMEOUT(restarts, 1, 15000);
        QCOMPARE(helper.GetAddressIndex(), 1);
        QCOMPARE(GlobalStore::GetLoginInfo()->GetHost(), QStringLiteral("127.0.0.1"));
        const QJsonArray polls = NetCalls("ULVO.Core.Package", "get");
        QCOMPARE(polls.size(), 3);
        QCOMPARE(polls[0].toObject()["params"].toObject()["id"].toString(), QStringLiteral("Tarnwatch"));
        // 200 ms is four poll delays of 50 ms, enough for a poll that was not stopped to cause a
        // second restart.
        StoreTest::Settle(200);
        QCOMPARE(restarts, 1);
    }

    // The tab lists the interfaces, lifts only the mask it raised, and keeps a row's
    // expanded state across its 5 s refresh.
    void tabListsAndRefreshes()
    {
        SysNetworkWidget tab(nullptr);
        QSignalSpy masks(&tab, &SysNetworkWidget::SigMask);
        QSignalSpy unmasks(&tab, &SysNetworkWidget::SigUnmask);
        tab.resize(900, 500);
        tab.show();
        tab.InitTab();
        // The mask has to be up as soon as InitTab returns, before a reply could come in. It is
        // lifted later, through the event loop.
        QCOMPARE(masks.size(), 1);
        QCOMPARE(masks[0][0].toBool(), false);
        QTRY_COMPARE(unmasks.size(), 1);
        // The Edit button stands clear of the tab's left edge, with room for its shadow.
        QCOMPARE(tab.GetEditButton()->mapTo(&tab, QPoint(0, 0)).x(), 12);
        QStandardItemModel* model = tab.GetModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(tab.GetRefreshTimer()->interval(), SysNetworkWidget::kRefreshMs);
        const QModelIndex bond = model->index(0, 0);
        // The path is compared with its %x still in place, so IconPath is expected to return the
        // pattern and not a finished file name.
        QCOMPARE(NetworkListDelegate::IconPath(bond), QStringLiteral(":/System/images/%x/Network/bond_connected.png"));
        QCOMPARE(NetworkListDelegate::IconPath(model->index(2, 0)),
                 QStringLiteral(":/System/images/%x/Network/lan_disconnected.png"));
        QStyleOptionViewItem option;
        QCOMPARE(tab.GetDelegate()->sizeHint(option, bond).height(), 68);
        tab.SlotToggleExpList(bond);
        // That is 212 + 52 + 30 = 294 pixels against 68 when collapsed. The next line checks that
        // the row below stays at 68, so expansion belongs to one row and not to the list.
        QCOMPARE(tab.GetDelegate()->sizeHint(option, bond).height(), 212 + 2 * 26 + 30);
        QCOMPARE(tab.GetDelegate()->sizeHint(option, model->index(1, 0)).height(), 68);
        // Grabbing the viewport makes the delegate paint an expanded row and collapsed ones. The
        // picture is not compared; the point is that painting runs through.
        tab.GetListView()->viewport()->grab();
        QSignalSpy loaded(tab.GetHelper(), &NetSettingHelper::SigLoadNetworkDone);
        // Loading through the helper stands for a tick of the timer, without waiting for its
        // interval.
        tab.GetHelper()->SlotLoadNetWork();
        QVERIFY(loaded.wait(5000));
        QVERIFY(model->item(0)->data(NET_ROLE_EXPANDED).toBool());
        // Still 1: this load raised no mask, so the tab must not lift one that may belong to
        // somebody else.
        QCOMPARE(unmasks.size(), 1);
        QCOMPARE(GetLinkStatusText(QStringLiteral("connection_lost")), QStringLiteral("Disconnected"));
        QCOMPARE(GetLinkStatusText(QString()), QStringLiteral("Unknown"));
    }

    void gatewayOrder()
    {
        QStandardItemModel model;
        HollexNetSettingHelper helper(nullptr, &model);
        QList<NetOrderData> order;
        // Success is reported as an empty text, so an empty start value could not be told from an
        // answer. The marker shows that the slot has not run yet, and it is set again before the
        // second load.
        QString error = QStringLiteral("unset");
        connect(&helper, &NetSettingHelper::SigLoadNetworkOrderDone, this,
                [&](QList<NetOrderData> list, QString text) { order = list, error = text; });
        helper.LoadNetworkOrder(QStringLiteral("ipv4"));
        QTRY_VERIFY(error != QLatin1String("unset"));
        QVERIFY(error.isEmpty());
        QCOMPARE(order.size(), 2);
        QCOMPARE(order[1].ifname, QStringLiteral("bond0"));
        QCOMPARE(order[1].gateway, QStringLiteral("10.10.0.1"));
        // The caller's "ipv4" is not what goes out as "type" here: the request asks for "wan".
        QCOMPARE(NetCalls("ULVO.Core.Network.Router.Gateway.List", "get")[0]
                     .toObject()["params"]
                     .toObject()["type"]
                     .toString(),
                 QStringLiteral("wan"));
        QVERIFY(SetNetwork(QJsonObject{{"fail", QJsonObject{{"get", 1}}}}));
        error = QStringLiteral("unset");
        helper.LoadNetworkOrder(QStringLiteral("ipv4"));
        QTRY_VERIFY(error != QLatin1String("unset"));
        QVERIFY(!error.isEmpty());
        // A failure hands over an empty list along with its text, so the two entries of the first
        // load are gone from order.
        QVERIFY(order.isEmpty());
    }
};

// The class exists in this source file alone, so the runner gets it as a plain QObject and takes
// ownership of it.
QObject* NewTestSystemNetwork()
{
    return new TestSystemNetwork;
}

#include "TestSystemNetwork.moc"
