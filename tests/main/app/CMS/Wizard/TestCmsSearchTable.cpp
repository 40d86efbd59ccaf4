/*
 * Checks which found servers may join a group, how the search table shows that verdict row by row,
 * and how checked, sorted and verified rows are read back. CMSPageMgr judges a record against its
 * group data and the minimum version held in GlobalStore; CMSSearchTable is built on that manager
 * and turns the verdict into check state, colour, tooltip and sort value. initTestCase has to
 * store the version first, since the verdicts depend on it. The tests make records with Found,
 * pass them in through SlotAddRow and read the items back.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "main/app/CMS/Wizard/CMSSearchTable.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Serves both as the stored minimum and as the default version of a found record, so a record made
// with the defaults passes the version check.
const char* kMinVersion = "9.2.0-6120";

// The defaults describe a server that can be added. The HTTPS port stays 5001 whatever port is
// passed, which the duplicate cases below rely on.
HbRecord Found(const QString& name, const QString& ip, int cmsMode = 1, const QString& version = kMinVersion,
               int port = 5000)
{
    HbRecord r;
    r.name = r.foundName = name;
    r.address = ip;
    r.port = port;
    r.httpsPort = 5001;
    r.cmsMode = cmsMode;
    r.version = version;
    r.model = QStringLiteral("HB-920");
    r.foundBySearch = true;
    return r;
}

Json::Value GroupData()
{
    Json::Value data;
    Parse(R"({"total":2,"slavehb":[{"id":3,"ip":"10.0.0.5","port":5000},{"id":4,"ip":"10.0.0.6","port":5001}]})", data,
          false);
    return data;
}
} // namespace

class TestCmsSearchTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void AddReasons_data();
    void AddReasons();
    void RowsShowWhyNotAddable();
    void BatchCheckedRows();
    void AddressSortPadsParts();
    void VerifyDataAppliesToItsRow();
};

void TestCmsSearchTable::initTestCase()
{
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"CMSMinVersion", kMinVersion}});
}

void TestCmsSearchTable::AddReasons_data()
{
    QTest::addColumn<HbRecord>("record");
    QTest::addColumn<QString>("key");
    QTest::newRow("addable") << Found("A", "10.0.0.9") << QString();
    // 9.3.0-7000 lies above the minimum 9.2.0-6120 and is still refused, so reaching the minimum
    // is not enough.
    QTest::newRow("higher version is incompatible too")
        << Found("A", "10.0.0.9", 1, "9.3.0-7000") << "tq_centralized_upgrade_notification";
    QTest::newRow("locked") << Found("A", "10.0.0.9", 4) << "tq_centralized_rec_server_has_been_locked";
    QTest::newRow("cms off") << Found("A", "10.0.0.9", 3) << "tq_centralized_click_disable_rec_server_msg";
    QTest::newRow("same address and port") << Found("A", "10.0.0.5") << "tq_centralized_dup_server";
    // Port 80 matches no member; the match comes from the record's HTTPS port 5001 against member
    // 4's port.
    QTest::newRow("https port equals member's port")
        << Found("A", "10.0.0.6", 1, kMinVersion, 80) << "tq_centralized_dup_server";
    // Neither 6000 nor the HTTPS port 5001 equals member 3's port 5000, so sharing the address
    // alone is no duplicate.
    QTest::newRow("same address other port") << Found("A", "10.0.0.5", 1, kMinVersion, 6000) << QString();
}

void TestCmsSearchTable::AddReasons()
{
    QFETCH(HbRecord, record);
    QFETCH(QString, key);
    CMSPageMgr mgr(nullptr, 0, GroupData());
    // An addable record yields empty text, so an empty key is compared as it is and not looked up.
    QCOMPARE(mgr.GetAddErrorText(record), key.isEmpty() ? QString() : TranslateTextKey(key.toLatin1().constData()));
    // An edited server is no duplicate of itself.
    QVERIFY(!mgr.IsDuplicate(3, QStringLiteral("10.0.0.5"), 5000, 5001));
    // A null group value has no members, so nothing can be a duplicate.
    QVERIFY(!CMSPageMgr(nullptr, 0, Json::Value()).IsDuplicate(0, QStringLiteral("10.0.0.5"), 5000, 5001));
}

void TestCmsSearchTable::RowsShowWhyNotAddable()
{
    CMSPageMgr mgr(nullptr, 0, GroupData());
    CMSSearchTable table(nullptr, 0, &mgr);
    // One tester watches the item model and one the model the view shows. They are attached before
    // rows arrive so that the insertions are checked too, and the table, as their parent, deletes
    // them.
    new QAbstractItemModelTester(table.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal, &table);
    new QAbstractItemModelTester(table.model(), QAbstractItemModelTester::FailureReportingMode::Fatal, &table);
    QSignalSpy added(&table, &CMSSearchTable::SigRowAdded);
    table.SlotAddRow(Found("New", "10.0.0.9"));
    table.SlotAddRow(Found("Dup", "10.0.0.5"));
    table.SlotAddRow(Found("Off", "10.0.0.7", 3));
    // Rows that cannot be added are announced as well.
    QCOMPARE(added.count(), 3);
    QStandardItemModel* m = table.GetModel();
    const int check = table.GetColumnFromType(1);
    const int mode = table.GetColumnFromType(6);
    const int name = table.GetColumnFromType(2);
    QCOMPARE(check, 0);
    QCOMPARE(name, 1);
    // A type without a column in this mode maps to -1, so check the result before using it as an
    // index.
    QCOMPARE(table.GetColumnFromType(8), -1);
    QVERIFY(!m->item(0, check)->data(CMSSearchTable::ROLE_DISABLED).toBool());
    // The addable row sorts by 10 and the duplicate below by 4, which keeps the two kinds apart
    // when sorting by the check column.
    QCOMPARE(m->item(0, check)->data(CMSSearchTable::ROLE_SORT).toInt(), 10);
    QCOMPARE(m->item(0, name)->foreground().color().name(), QStringLiteral("#36434d"));
    QVERIFY(m->item(1, check)->data(CMSSearchTable::ROLE_DISABLED).toBool());
    QCOMPARE(m->item(1, check)->data(CMSSearchTable::ROLE_SORT).toInt(), 4);
    QCOMPARE(m->item(1, name)->foreground().color().name(), QStringLiteral("#a8abad"));
    QCOMPARE(m->item(1, name)->toolTip(), TranslateTextKey("tq_centralized_dup_server"));
    QVERIFY(!m->item(1, name)->isSelectable());
    QCOMPARE(m->item(2, mode)->text(), TranslateTextKey("tq_common_common_enable"));
    QCOMPARE(m->item(2, mode)->foreground().color().name(), QStringLiteral("#0079bc"));
    QVERIFY(m->item(2, mode)->data(CMSSearchTable::ROLE_LINK).toBool());
    QCOMPARE(table.GetRecordAt(2).tableRow, 2);
    QCOMPARE(table.GetRecordAt(2).name, QStringLiteral("Off"));
    // The index comes from the view's model, while the items above were read from the item model;
    // the two can differ in row order.
    QVERIFY(table.IsRowDisabled(table.model()->index(2, 0)));
    // An invalid index counts as disabled, so a caller with no current row needs no check of its
    // own.
    QVERIFY(table.IsRowDisabled(QModelIndex()));
    QCOMPARE(table.CountEnabledRows(), 1);
}

// In batch mode a server already in the group arrives checked but disabled and is left
// out of every list of checked rows.
void TestCmsSearchTable::BatchCheckedRows()
{
    CMSPageMgr mgr(nullptr, 0, GroupData());
    CMSSearchTable table(nullptr, 1, &mgr);
    new QAbstractItemModelTester(table.model(), QAbstractItemModelTester::FailureReportingMode::Fatal, &table);
    table.SlotAddRow(Found("New", "10.0.0.9"));
    table.SlotAddRow(Found("Dup", "10.0.0.5"));
    table.SlotAddRow(Found("Other", "10.0.0.10"));
    QCOMPARE(table.GetColumnFromType(1), 0);
    QCOMPARE(table.GetColumnFromType(3), 1);
    // The duplicate's own check counts here although GetCheckedRows leaves it out, so the two
    // calls are not interchangeable.
    QVERIFY(!table.NoRowChecked());
    QVERIFY(table.GetCheckedRows().isEmpty());
    // Sets the check straight on the item without any verification, which is why
    // HasUnverifiedChecked then holds.
    table.GetModel()->item(2, 0)->setData(true, CMSSearchTable::ROLE_CHECKED);
    QCOMPARE(table.GetCheckedRows(), QList<int>{2});
    QCOMPARE(table.GetCheckedRecordList().first().name, QStringLiteral("Other"));
    QVERIFY(table.HasUnverifiedChecked());
    // Names are compared with case: "Other" is taken by the checked row, "other" is not.
    QVERIFY(!table.CheckedNamesFree({"Other"}));
    QVERIFY(table.CheckedNamesFree({"other"}));
    const QList<HbRecord> editable = table.GetEditableRecords();
    // Rows 0 and 2 are editable whether checked or not; the record's checked flag tells them
    // apart, and here row 2 alone has it.
    QCOMPARE(editable.size(), 2);
    int checked = 0;
    for (const HbRecord& r : editable)
        checked += r.checked ? 1 : 0;
    QCOMPARE(checked, 1);
}

void TestCmsSearchTable::AddressSortPadsParts()
{
    CMSPageMgr mgr(nullptr, 0, Json::Value());
    CMSSearchTable table(nullptr, 0, &mgr);
    table.SlotAddRow(Found("Ten", "10.0.0.10"));
    table.SlotAddRow(Found("Nine", "10.0.0.9"));
    table.SlotAddRow(Found("Host", "nas.local"));
    table.sortByColumn(table.GetColumnFromType(3), Qt::AscendingOrder);
    const int name = table.GetColumnFromType(2);
    QStringList order;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        order << table.model()->index(row, name).data().toString();
    QCOMPARE(order, (QStringList{"Nine", "Ten", "Host"}));
}

void TestCmsSearchTable::VerifyDataAppliesToItsRow()
{
    CMSPageMgr mgr(nullptr, 0, Json::Value());
    CMSSearchTable table(nullptr, 1, &mgr);
    table.SlotAddRow(Found("A", "10.0.0.1"));
    table.SlotAddRow(Found("B", "10.0.0.2"));
    // The copy carries tableRow 1, and that is how SlotApplyVerifyData finds its row again after
    // the name has changed.
    HbRecord verified = table.GetRecordAt(1);
    verified.name = QStringLiteral("B-renamed");
    verified.verifyStatus = 1;
    table.SlotApplyVerifyData(verified);
    QCOMPARE(table.GetModel()->item(1, table.GetColumnFromType(2))->text(), QStringLiteral("B-renamed"));
    QCOMPARE(table.GetModel()->item(1, 0)->data(CMSSearchTable::ROLE_SORT).toInt(), 12);
    // The test set no check itself: a record verified with status 1 arrives checked.
    QCOMPARE(table.GetCheckedRows(), QList<int>{1});
    QVERIFY(!table.HasUnverifiedChecked());
    QCOMPARE(table.GetModel()->item(0, table.GetColumnFromType(7))->text(),
             TranslateTextKey("camera_batch_pending_verification"));
    // Row 7 does not exist in a table of two. Nothing is compared afterwards; the call just has to
    // return without touching a missing item.
    verified.tableRow = 7;
    table.SlotApplyVerifyData(verified);
}

// The test class is declared in this source file, so other code gets an instance through this
// function. The object has no parent and belongs to the caller.
QObject* NewTestCmsSearchTable()
{
    return new TestCmsSearchTable;
}

#include "TestCmsSearchTable.moc"
