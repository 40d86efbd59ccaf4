// The batch add wizard's table of found cameras: filter types, sorting by address, the
// hidden password, verify results by id hash, checked-row queries and the proxy's health.
#include "main/app/Camera/Batch/CamBatchSearchTable.h"
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Fills a found-camera record the way a search result would look. The name starts out equal to the
// model, so two cameras of one model share a name until a verify result renames them;
// checkedQueries depends on that. The auth state is left at the record's default, which
// verifyResultsMatchByIdHash expects to be 2.
CamVerifyData Camera(const QString& vendor, const QString& model, const QString& ip, int port = 80)
{
    CamVerifyData record;
    record.vendor = vendor;
    record.model = model;
    record.ip = ip;
    record.port = port;
    record.name = model;
    record.idHash = record.MakeIdHash();
    return record;
}

// Vendor and model stay null unless given; among the data rows, the one of type 2 sets them.
CamSearchFilterParams FilterOf(int type, const QString& vendor = QString(), const QString& model = QString())
{
    CamSearchFilterParams filter;
    filter.type = type;
    filter.vendor = vendor;
    filter.model = model;
    return filter;
}

// Reads one column as the view shows it. Sorting is put off until a burst of rows is over, so the
// pending sort is forced first; without that the texts could come back in the order of arrival.
// Rows go through the view's model, so filtered ones are missing from the list.
QStringList ShownColumn(CamBatchSearchTable& table, int column)
{
    table.FlushSort();
    QStringList texts;
    const QAbstractItemModel* shown = table.model();
    for (int row = 0; row < shown->rowCount(); ++row)
        texts << shown->index(row, column).data().toString();
    return texts;
}

// Takes a row of the source model, which is the order of adding and not the shown order. The check
// state is a bool under Qt::UserRole, not Qt::CheckStateRole as in the target camera table.
void SetChecked(CamBatchSearchTable& table, int sourceRow, bool checked)
{
    table.GetSourceModel()->setData(table.GetSourceModel()->index(sourceRow, SEARCH_COL_CHECK), checked, Qt::UserRole);
}
} // namespace

// Every test builds its own table without a parent, so rows, filter and sort order don't carry
// over from one test to the next.
class TestCamBatchSearchTable : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this once before the first test function, so the record types are registered
    // before filterTypes_data makes a column of one.
    void initTestCase() { RegisterBatchRecordTypes(); }
    void filterTypes_data();
    void filterTypes();
    void newFilterParamsEmptyTheTable();
    void sortsAddressesByNumber();
    void passwordIsHiddenAndNeverMatched();
    void filterTextMatchesAnyOtherColumn();
    void verifyResultsMatchByIdHash();
    void checkedQueries();
    void authenticationCells_data();
    void authenticationCells();
    void doubleClickSkipsTheCheckColumn();
    void proxyStaysConsistent();
};

// The rows are judged against four cameras: Acme/M1, ONVIF/M1, onvif/M2 and Acme/m1. Type 0 drops
// just the upper-case ONVIF one, type 1 keeps just that one, type 2 wants the same vendor and
// model, and type 7 stands for a number the filter doesn't know.
void TestCamBatchSearchTable::filterTypes_data()
{
    QTest::addColumn<CamSearchFilterParams>("filter");
    QTest::addColumn<QStringList>("vendors");
    QTest::newRow("upnp keeps lower-case onvif") << FilterOf(0) << QStringList{"Acme", "onvif"};
    QTest::newRow("onvif is exact") << FilterOf(1) << QStringList{"ONVIF"};
    QTest::newRow("one vendor and model") << FilterOf(2, "Acme", "M1") << QStringList{"Acme"};
    QTest::newRow("unknown type drops all") << FilterOf(7) << QStringList();
}

void TestCamBatchSearchTable::filterTypes()
{
    QFETCH(CamSearchFilterParams, filter);
    QFETCH(QStringList, vendors);
    CamBatchSearchTable table(nullptr);
    // Set before the cameras are added, because new filter parameters empty the table.
    table.SetFilterParams(filter);
    table.AddCamVerifyList({Camera("Acme", "M1", "127.0.0.1"), Camera("ONVIF", "M1", "127.0.0.2"),
                            Camera("onvif", "M2", "127.0.0.3"), Camera("Acme", "m1", "127.0.0.4")});
    // Removing duplicates below would hide a second Acme row, so the row count proves that "m1"
    // does not pass for "M1".
    if (filter.type == 2)
        QCOMPARE(table.GetSourceModel()->rowCount(), 1);
    QStringList got = ShownColumn(table, SEARCH_COL_VENDOR);
    // Type 0 lets both Acme cameras through. Duplicates go but first occurrences keep their place,
    // so the vendors' order still counts.
    got.removeDuplicates();
    QCOMPARE(got, vendors);
}

void TestCamBatchSearchTable::newFilterParamsEmptyTheTable()
{
    CamBatchSearchTable table(nullptr);
    table.AddVerifyData(Camera("Acme", "M1", "127.0.0.1"));
    QCOMPARE(table.GetSourceModel()->rowCount(), 1);
    // Handing back the very same parameters must clear the rows too: the call itself empties the
    // table, not a change in value.
    table.SetFilterParams(table.GetFilterParams());
    QCOMPARE(table.GetSourceModel()->rowCount(), 0);
}

void TestCamBatchSearchTable::sortsAddressesByNumber()
{
    CamBatchSearchTable table(nullptr);
    table.sortByColumn(SEARCH_COL_IP, Qt::AscendingOrder);
    table.AddCamVerifyList({Camera("Acme", "M1", "192.168.1.10"), Camera("Acme", "M1", "192.168.1.9"),
                            Camera("Acme", "M1", "10.0.0.100")});
    QCOMPARE(ShownColumn(table, SEARCH_COL_IP), (QStringList{"10.0.0.100", "192.168.1.9", "192.168.1.10"}));
    // A row arriving later takes its place in the order too, once the burst is over.
    table.AddVerifyData(Camera("Acme", "M1", "192.168.1.2"));
    QTRY_COMPARE(table.model()->index(1, SEARCH_COL_IP).data().toString(), QStringLiteral("192.168.1.2"));
}

void TestCamBatchSearchTable::passwordIsHiddenAndNeverMatched()
{
    CamBatchSearchTable table(nullptr);
    CamVerifyData record = Camera("Acme", "M1", "127.0.0.1");
    record.user = QStringLiteral("admin");
    record.password = QStringLiteral("Zebra#Secret9");
    table.AddVerifyData(record);
    QVERIFY(table.isColumnHidden(SEARCH_COL_PASSWORD));
    // Text filters ignore case, as "bolt" finding "Bolt" shows below, so a lower-case part of the
    // password would match if its column took part. The full password is tried next.
    table.SlotUpdateFilter(QStringLiteral("zebra#secret"));
    QCOMPARE(table.model()->rowCount(), 0);
    table.SlotUpdateFilter(QStringLiteral("Zebra#Secret9"));
    QCOMPARE(table.model()->rowCount(), 0);
    // An empty text lifts the filter, which shows that the row was hidden and not removed.
    table.SlotUpdateFilter(QString());
    QCOMPARE(table.model()->rowCount(), 1);
    // The record still carries it for the verify request.
    QCOMPARE(table.GetAllVerifyData().value(0).password, record.password);
}

void TestCamBatchSearchTable::filterTextMatchesAnyOtherColumn()
{
    CamBatchSearchTable table(nullptr);
    QSignalSpy updated(&table, &CamBatchSearchTable::SigFilterUpdated);
    table.AddCamVerifyList({Camera("Acme", "M1", "127.0.0.1"), Camera("Bolt", "Z9", "127.0.0.2")});
    table.SlotUpdateFilter(QStringLiteral("bolt"));
    QCOMPARE(ShownColumn(table, SEARCH_COL_VENDOR), QStringList{"Bolt"});
    // Rows found while a filter is set are filtered as they arrive.
    table.AddCamVerifyList({Camera("Acme", "M2", "127.0.0.3"), Camera("Bolt", "Z8", "127.0.0.4")});
    // Bolt Z9 and Bolt Z8 pass; the new Acme M2 stays out without another SlotUpdateFilter call.
    QCOMPARE(table.model()->rowCount(), 2);
    // The new text replaces the old one. This camera is an Acme, so it would stay hidden if "bolt"
    // still applied.
    table.SlotUpdateFilter(QStringLiteral("127.0.0.3"));
    QCOMPARE(ShownColumn(table, SEARCH_COL_MODEL), QStringList{"M2"});
    // One signal for each of the two filter updates; the rows added in between cause none.
    QCOMPARE(updated.count(), 2);
}

void TestCamBatchSearchTable::verifyResultsMatchByIdHash()
{
    // Created before the update so that the warning about the unknown hash is captured.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
    CamBatchSearchTable table(nullptr);
    table.AddCamVerifyList({Camera("Acme", "M1", "127.0.0.1"), Camera("Acme", "M1", "127.0.0.2")});
    CamVerifyData result = Camera("Acme", "M1", "127.0.0.2");
    result.checked = true;
    result.authState = 0;
    result.name = QStringLiteral("M1-001");
    result.user = QStringLiteral("admin");
    result.password = QStringLiteral("pw-never-logged");
    CamVerifyData unknown = Camera("Acme", "M1", "127.0.0.9");
    // The result without a row comes first, so the miss has to be logged and skipped without
    // losing the one after it.
    table.UpdateVerifyResult({unknown, result});
    // Source row 1 is the second camera added, 127.0.0.2. It was unchecked before, so the checked
    // flag came from the result.
    const CamVerifyData back = CamBatchSearchTable::GetVerifyData(table.GetSourceModel(), 1);
    QVERIFY(back.checked);
    QCOMPARE(back.authState, 0);
    QCOMPARE(back.name, QStringLiteral("M1-001"));
    QCOMPARE(back.user, QStringLiteral("admin"));
    QCOMPARE(back.port, 80);
    QCOMPARE(back.idHash, QStringLiteral("127.0.0.2_80"));
    // The other camera has the same vendor, model and port and must keep the pending state 2.
    QCOMPARE(CamBatchSearchTable::GetVerifyData(table.GetSourceModel(), 0).authState, 2);
    QVERIFY(log.Text().contains(QStringLiteral("Index of id hash '127.0.0.9_80' not found in model")));
    QVERIFY(!log.Text().contains(QStringLiteral("pw-never-logged")));
}

void TestCamBatchSearchTable::checkedQueries()
{
    CamBatchSearchTable table(nullptr);
    table.AddCamVerifyList(
        {Camera("Acme", "M1", "127.0.0.1"), Camera("Acme", "M1", "127.0.0.2"), Camera("Acme", "M2", "127.0.0.3")});
    QVERIFY(table.IsNoneChecked());
    // With nothing checked the answer is no, rather than a yes for an empty set.
    QVERIFY(!table.IsAllCheckedVerified());
    SetChecked(table, 0, true);
    SetChecked(table, 2, true);
    QCOMPARE(table.GetCheckedRows(), (QList<int>{0, 2}));
    // Rows 0 and 2 are named M1 and M2. Row 1 is also an M1 but unchecked, so it does not count as
    // a duplicate.
    QVERIFY(!table.HasDuplicateName());
    SetChecked(table, 1, true);
    QVERIFY(table.HasDuplicateName()); // two checked rows named M1
    // Renames row 0 from "M1" to "m1" and marks it as passed, which leaves a single checked "M1".
    CamVerifyData passed = Camera("Acme", "M1", "127.0.0.1");
    passed.checked = true;
    passed.authState = 0;
    passed.name = QStringLiteral("m1");
    table.UpdateVerifyResult({passed});
    QVERIFY(!table.HasDuplicateName()); // names compare case-sensitively
    // Rows 1 and 2 are checked but still pending.
    QVERIFY(!table.IsAllCheckedVerified());
    QCOMPARE(table.GetVerifiedNames(), QStringList{"m1"});
    SetChecked(table, 1, false);
    SetChecked(table, 2, false);
    QVERIFY(table.IsAllCheckedVerified());
    QCOMPARE(table.GetCheckedVerifyData().size(), 1);
}

// States 0 and 1 are drawn as a picture, state 2 as text. State 6 is no known state: it falls back
// to the text and is the one case that logs an error.
void TestCamBatchSearchTable::authenticationCells_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("pendingText");
    QTest::addColumn<bool>("logged");
    QTest::newRow("passed") << 0 << true << false << false;
    QTest::newRow("failed") << 1 << true << false << false;
    QTest::newRow("pending") << 2 << false << true << false;
    QTest::newRow("unknown keeps the pending look") << 6 << false << true << true;
}

void TestCamBatchSearchTable::authenticationCells()
{
    QFETCH(int, state);
    QFETCH(bool, icon);
    QFETCH(bool, pendingText);
    QFETCH(bool, logged);
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    CamBatchSearchTable table(nullptr);
    CamVerifyData record = Camera("Acme", "M1", "127.0.0.1");
    record.authState = state;
    table.AddVerifyData(record);
    const QModelIndex cell = table.GetSourceModel()->index(0, SEARCH_COL_AUTH);
    // The cell keeps the raw number, even the unknown 6, whatever it is drawn as.
    QCOMPARE(cell.data(Qt::UserRole).toInt(), state);
    // The picture itself must load, not only the icon's file name be set.
    QCOMPARE(!cell.data(Qt::DecorationRole).value<QIcon>().pixmap(QSize(22, 22)).isNull(), icon);
    QCOMPARE(!cell.data(Qt::DisplayRole).toString().isEmpty(), pendingText);
    // The text colour is the same for all four states.
    QCOMPARE(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor("#A8ABAD"));
    QCOMPARE(log.Text().contains(QStringLiteral("authentication state '%1'").arg(state)), logged);
}

void TestCamBatchSearchTable::doubleClickSkipsTheCheckColumn()
{
    CamBatchSearchTable table(nullptr);
    // The table needs a real size and an exposed window, or visualRect gives no usable points to
    // click.
    table.resize(900, 300);
    table.AddVerifyData(Camera("Acme", "M1", "127.0.0.1"));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy clicks(&table, &QAbstractItemView::doubleClicked);
    const QModelIndex check = table.model()->index(0, SEARCH_COL_CHECK);
    const QModelIndex vendor = table.model()->index(0, SEARCH_COL_VENDOR);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(check).center());
    QCOMPARE(clicks.count(), 0);
    // The same double click on another column must arrive; otherwise the zero above could just
    // mean that the mouse events were lost.
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(vendor).center());
    QCOMPARE(clicks.count(), 1);
}

void TestCamBatchSearchTable::proxyStaysConsistent()
{
    CamBatchSearchTable table(nullptr);
    // Attached before the first row, so the proxy is checked at each change below: sorted inserts,
    // filtering, an update and the clearing.
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.sortByColumn(SEARCH_COL_IP, Qt::DescendingOrder);
    // Every third camera is a Bolt: 3, 6, 9 and 12, the four rows expected under the filter.
    for (int n = 1; n <= 12; ++n)
        table.AddVerifyData(Camera(n % 3 ? "Acme" : "Bolt", "M1", QStringLiteral("127.0.0.%1").arg(n)));
    table.SlotUpdateFilter(QStringLiteral("bolt"));
    QCOMPARE(table.model()->rowCount(), 4);
    table.AddVerifyData(Camera("Bolt", "M1", "127.0.0.99"));
    table.UpdateVerifyResult({Camera("Bolt", "M1", "127.0.0.3")});
    table.SlotUpdateFilter(QString());
    QCOMPARE(table.model()->rowCount(), 13);
    table.ClearRows();
    QCOMPARE(table.model()->rowCount(), 0);
}

// The class is defined in this .cpp, so other code gets an instance through this function. The
// object has no parent and belongs to the caller.
QObject* NewTestCamBatchSearchTable()
{
    return new TestCamBatchSearchTable;
}

#include "TestCamBatchSearchTable.moc"
