// The server table and its wizard page against the test server's recording-server list.
#include "UlvoTestRunner.h"
#include "../../../lib/GlobalStore/StoreTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Wizard/ServerSelectPage.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using namespace StoreTest;

namespace {
QJsonObject Server(int id, const QString& name, int status = 0, int failover = 0, int slaveMode = 0,
                   const QString& model = QStringLiteral("TW-800"))
{
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"ip", QString("127.0.0.%1").arg(20 + id)},
                       {"port", 5000 + id},
                       {"status", status},
                       {"enable", true},
                       {"hb_model", model},
                       {"slave_mode", slaveMode},
                       {"failoverStatus", failover},
                       {"failover_pair_id", -1}};
}

// Replaces the server's answer with this list, keeping the total equal to the number of entries.
// Takes effect in a table at its next refresh.
bool UseServers(const QJsonArray& servers)
{
    return ResetServer(10, QJsonObject{{"slavehb", QJsonObject{{"total", servers.size()}, {"slavehb", servers}}}});
}

// Refreshes the table and waits for its verdict.
bool Refresh(ServerTable& table, SERVER_TABLE_REFRESH_STATE* state = nullptr)
{
    // Connected before the refresh starts, so a verdict emitted at once is not missed.
    QSignalSpy done(&table, &ServerTable::SigRefresh);
    table.Refresh();
    if (!WaitFor([&] { return done.count() > 0; }))
        return false;
    // Written only when a verdict arrived; after a timeout the caller's value is unchanged.
    if (state)
        *state = done.first().first().value<SERVER_TABLE_REFRESH_STATE>();
    return true;
}

// Reads the source model, so sorting the view does not change the order. Values come back as text:
// a bool role gives "true" or "false", and unset data gives an empty string.
QStringList Column(const ServerTable& table, int column, int role = Qt::DisplayRole)
{
    QStringList texts;
    const QStandardItemModel* model = table.GetSourceModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data(role).toString();
    return texts;
}

// The table's slots take indexes of the proxy model, as a view would pass them, so a source row
// must be mapped first.
QModelIndex ShownIndexOf(const ServerTable& table, int sourceRow)
{
    auto* proxy = qobject_cast<UlvoProxyModel*>(table.model());
    return proxy->mapFromSource(table.GetSourceModel()->index(sourceRow, 1));
}

class TableTestPage : public ServerSelectPage
{
public:
    TableTestPage() : ServerSelectPage(0) {}
    int NextId() override { return -1; }
    // Sets the flag that makes the next InitializePage keep the rows and the choice instead of
    // reloading.
    void Accept() { m_blSkipNextRefresh = true; }
};
} // namespace

class TestServerTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void rowsOfTheGroup();
    void onlyLocalServer();
    void failedOverRowsCannotBeChosen();
    void migrationRows_data();
    void migrationRows();
    void choosingAndHovering();
    void refillKeepsChoiceByServer();
    void failedReloadLeavesTableEmpty();
    void pageRoundTrip();
};

void TestServerTable::initTestCase()
{
    InitGuiTest();
    // Lets the signal spy store the enum argument, which Refresh later reads back by its type.
    qRegisterMetaType<SERVER_TABLE_REFRESH_STATE>();
    QVERIFY2(Start(), Server().ErrorText());
}

void TestServerTable::init()
{
    // Must come before SetInfo, or the fresh model name could be wiped too. That name appears in
    // the local server's row as [TW-E100].
    GlobalStore::ClearAll();
    QVariantMap info;
    info["HBModelName"] = QStringLiteral("TW-E100");
    GlobalStore::GetTqInfo()->SetInfo(info);
}

void TestServerTable::rowsOfTheGroup()
{
    QVERIFY(UseServers({Server(4, "Rec D"), Server(2, "Rec B", 14), Server(3, "Rec C", 0, 0, 1),
                        Server(5, "Rec E", 0, 0, 0, QString())}));
    ServerTable table(nullptr, ServerTable::ModeAddDevice);
    // Checks the proxy model while the table fills, and aborts the run at the first inconsistency.
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Starts as the opposite of the expected verdict, so the success checked below must come from
    // the signal.
    SERVER_TABLE_REFRESH_STATE state = SERVER_TABLE_REFRESH_FAILED;
    QVERIFY(Refresh(table, &state));
    QCOMPARE(state, SERVER_TABLE_REFRESH_SUCCESS);
    // Local first, then status-0 servers of slave mode 0 in the list's (id) order.
    QCOMPARE(Column(table, 1), (QStringList{GetText(2342) + " [TW-E100]", "Rec D [TW-800]", "Rec E [--]"}));
    QCOMPARE(Column(table, 2), (QStringList{"127.0.0.1", "127.0.0.24", "127.0.0.25"}));
    // The local server has id 0, so -1 and not 0 means that no server is chosen.
    QCOMPARE(Column(table, 0, ServerTable::ServerIdRole), (QStringList{"0", "4", "5"}));
    QCOMPARE(Column(table, 1, Qt::UserRole), Column(table, 1));
    QCOMPARE(table.GetSourceModel()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), 132);
    QCOMPARE(table.GetSelectedServerId(), -1);
    QCOMPARE(table.GetSourceModel()->headerData(1, Qt::Horizontal).toString(), GetText(3431));
    QCOMPARE(table.GetSourceModel()->headerData(2, Qt::Horizontal).toString(), GetText(3534));
}

void TestServerTable::onlyLocalServer()
{
    // The one listed server has status 3 and is left out, but the local row stays and the refresh
    // still succeeds.
    QVERIFY(UseServers({Server(2, "Rec B", 3)}));
    ServerTable table(nullptr, ServerTable::ModeAddDevice);
    QVERIFY(Refresh(table));
    QCOMPARE(table.GetSourceModel()->rowCount(), 1);
    QCOMPARE(Column(table, 0, ServerTable::ServerIdRole), QStringList{"0"});
}

// Rows 1 to 4 hold the servers with the same ids, because row 0 is the local one. Failover states
// 1, 2 and 4 block a row; state 3 leaves it selectable.
void TestServerTable::failedOverRowsCannotBeChosen()
{
    QVERIFY(UseServers(
        {Server(1, "Rec A", 0, 1), Server(2, "Rec B", 0, 2), Server(3, "Rec C", 0, 3), Server(4, "Rec D", 0, 4)}));
    ServerTable table(nullptr, ServerTable::ModeAddDevice);
    QVERIFY(Refresh(table));
    const QStringList tips = Column(table, 0, Qt::ToolTipRole);
    QCOMPARE(tips, (QStringList{"", GetText(1756), GetText(1756), "", GetText(1756)}));
    for (int row : {1, 2, 4}) {
        QCOMPARE(table.GetRowIconKind(row), 4);
        table.SlotRowHovered(ShownIndexOf(table, row));
        // Hovering must not replace the icon of a blocked row.
        QCOMPARE(table.GetRowIconKind(row), 4);
        table.SlotRowSelected(ShownIndexOf(table, row));
        QCOMPARE(table.GetSelectedServerId(), -1);
    }
    table.SlotRowSelected(ShownIndexOf(table, 3));
    QCOMPARE(table.GetSelectedServerId(), 3);
}

void TestServerTable::migrationRows_data()
{
    QTest::addColumn<QVariantMap>("sources");
    QTest::addColumn<QStringList>("tips");
    QTest::addColumn<QStringList>("blocked");
    // Maps a source server's id to its number of cameras. Server 1 with one camera and server 2
    // with four are both blocked, but with different tips; the local server and server 3 stay
    // free. An empty map blocks no row.
    QVariantMap two{{"1", 1}, {"2", 4}};
    QTest::newRow("one camera and several")
        << two << QStringList{"", GetText(1084), GetText(1083), ""} << QStringList{"false", "true", "true", "false"};
    QTest::newRow("cameras from several servers: every server")
        << QVariantMap() << QStringList{"", "", "", ""} << QStringList{"false", "false", "false", "false"};
}

void TestServerTable::migrationRows()
{
    QFETCH(QVariantMap, sources);
    QFETCH(QStringList, tips);
    QFETCH(QStringList, blocked);
    QVERIFY(UseServers({Server(1, "Rec A"), Server(2, "Rec B"), Server(3, "Rec C")}));
    ServerTable table(nullptr, ServerTable::ModeMigration);
    // The data row holds text keys, as QVariantMap requires, while the table takes integer ids.
    QMap<int, int> map;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        map.insert(it.key().toInt(), it.value().toInt());
    table.SetMigrationSources(map);
    QVERIFY(Refresh(table));
    QCOMPARE(Column(table, 0, Qt::ToolTipRole), tips);
    QCOMPARE(Column(table, 0, ServerTable::UnselectableRole), blocked);
}

void TestServerTable::choosingAndHovering()
{
    QVERIFY(UseServers({Server(1, "Rec A"), Server(2, "Rec B")}));
    ServerTable table(nullptr, ServerTable::ModeAddDevice);
    QVERIFY(Refresh(table));
    table.SlotRowSelected(ShownIndexOf(table, 1));
    QCOMPARE(table.GetSelectedServerId(), 1);
    // The icon kind combines choice and hover: 0 for neither, 1 for hovered, 2 for chosen, 3 for
    // both.
    QCOMPARE(table.GetRowIconKind(1), 2);
    table.SlotRowHovered(ShownIndexOf(table, 1));
    QCOMPARE(table.GetRowIconKind(1), 3);
    // Selecting the chosen row again does not toggle it off.
    table.SlotRowSelected(ShownIndexOf(table, 1));
    QCOMPARE(table.GetRowIconKind(1), 3);
    table.SlotRowHovered(ShownIndexOf(table, 2));
    QCOMPARE(table.GetRowIconKind(1), 2);
    QCOMPARE(table.GetRowIconKind(2), 1);
    // Row 2 is already hovered, so choosing it moves its icon from 1 to 3, while row 1 loses the
    // choice and falls from 2 to 0.
    table.SlotRowSelected(ShownIndexOf(table, 2));
    QCOMPARE(table.GetRowIconKind(1), 0);
    QCOMPARE(table.GetRowIconKind(2), 3);
    QCOMPARE(table.GetSelectedServerId(), 2);
    // Sorting moves rows, not the choice.
    table.sortByColumn(1, Qt::DescendingOrder);
    QCOMPARE(table.GetSelectedServerId(), 2);
    table.ResetRows();
    QCOMPARE(table.GetSelectedServerId(), -1);
}

void TestServerTable::refillKeepsChoiceByServer()
{
    QVERIFY(UseServers({Server(1, "Rec A"), Server(2, "Rec B")}));
    ServerTable table(nullptr, ServerTable::ModeAddDevice);
    // Watches the source model here, since the refills below replace its rows while a choice
    // exists.
    QAbstractItemModelTester tester(table.GetSourceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QVERIFY(Refresh(table));
    table.SlotRowSelected(ShownIndexOf(table, 2));
    QCOMPARE(table.GetSelectedServerId(), 2);

    // A server comes in front: the choice still names server 2, on its new row.
    QVERIFY(UseServers({Server(3, "Rec C"), Server(2, "Rec B")}));
    QVERIFY(Refresh(table));
    // The list was sent as 3, 2 but the rows are ordered by id, so server 2 moves from row 2 to
    // row 1 and takes its chosen icon along.
    QCOMPARE(Column(table, 0, ServerTable::ServerIdRole), (QStringList{"0", "2", "3"}));
    QCOMPARE(table.GetSelectedServerId(), 2);
    QCOMPARE(table.GetRowIconKind(1), 2);

    // The chosen server is gone: nothing is chosen.
    QVERIFY(UseServers({Server(3, "Rec C")}));
    QVERIFY(Refresh(table));
    QCOMPARE(table.GetSelectedServerId(), -1);
}

void TestServerTable::failedReloadLeavesTableEmpty()
{
    QVERIFY(UseServers({Server(1, "Rec A")}));
    ServerTable table(nullptr, ServerTable::ModeAddDevice);
    QVERIFY(Refresh(table));
    // The answer has a total but no server array, which the table treats as a failed load.
    QVERIFY(ResetServer(10, QJsonObject{{"slavehb", QJsonObject{{"total", 0}}}}));
    SERVER_TABLE_REFRESH_STATE state = SERVER_TABLE_REFRESH_SUCCESS;
    QVERIFY(Refresh(table, &state));
    QCOMPARE(state, SERVER_TABLE_REFRESH_FAILED);
    // Even the local row is gone after a failure, unlike after a successful load with no usable
    // server.
    QCOMPARE(table.GetSourceModel()->rowCount(), 0);
}

void TestServerTable::pageRoundTrip()
{
    QVERIFY(UseServers({Server(1, "Rec A")}));
    TableTestPage page;
    QCOMPARE(page.GetTitle(), GetText(1155));
    // One spy counts the starts of reloads and the other their ends, so a skipped reload shows as
    // an unchanged start count.
    QSignalSpy before(page.GetTable(), &ServerTable::SigBeforeRefresh);
    QSignalSpy done(page.GetTable(), &ServerTable::SigRefresh);
    page.InitializePage();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    page.GetTable()->SlotRowSelected(ShownIndexOf(*page.GetTable(), 1));
    // Accepted and entered back from the next page: no reload, the choice stays.
    page.Accept();
    page.InitializePage();
    QCOMPARE(before.count(), 1);
    QCOMPARE(page.GetTable()->GetSelectedServerId(), 1);
    // Left backwards and entered again: reload, nothing chosen.
    page.CleanupPage();
    page.InitializePage();
    // Checked without waiting: the start signal is emitted inside InitializePage, while the
    // verdict comes later.
    QCOMPARE(before.count(), 2);
    QVERIFY(WaitFor([&] { return done.count() == 2; }));
    QCOMPARE(page.GetTable()->GetSelectedServerId(), -1);
}

// Entry point for a runner that passes its arguments on; the test object lives just for this call,
// and the runner's result is returned unchanged.
int RunServerTableTests(int argc, char** argv)
{
    TestServerTable test;
    return RunTestObject(&test, argc, argv);
}

#include "TestServerTable.moc"
