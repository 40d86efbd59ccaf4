/*
 * Checks the window that the proxy cuts out of a source model, by rows, by columns or not at all.
 * Each test fills a QStandardItemModel whose cell texts carry their source position and reads them
 * back through the proxy, so a wrong offset shows up as a wrong name. Where a limit is in force, a
 * QAbstractItemModelTester in Fatal mode watches the proxy and stops the run at the first breach
 * of the model contract. The factory at the end hands the suite to the folder's main as a plain
 * QObject.
 */
#include "lib/BehaviorInterface/UlvoItemLimitProxyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// A flat model of `rows` x `columns` cells named "r<row>c<column>"; row 0 has two children.
void Fill(QStandardItemModel& model, int rows, int columns)
{
    model.clear();
    for (int r = 0; r < rows; ++r) {
        QList<QStandardItem*> line;
        for (int c = 0; c < columns; ++c)
            line << new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c));
        model.appendRow(line);
    }
    // With no rows item(0) is null, so the children are added only when row 0 exists.
    if (rows > 0)
        for (int k = 0; k < 2; ++k)
            model.item(0)->appendRow(new QStandardItem(QStringLiteral("child%1").arg(k)));
}

QStringList ShownRows(const QAbstractItemModel& proxy)
{
    QStringList out;
    for (int r = 0; r < proxy.rowCount(); ++r)
        out << proxy.index(r, 0).data().toString();
    return out;
}

// Half-open: Range(50, 100) gives r50c0 to r99c0, and equal bounds give an empty list.
QStringList Range(int from, int to)
{
    QStringList out;
    for (int r = from; r < to; ++r)
        out << QStringLiteral("r%1c0").arg(r);
    return out;
}
} // namespace

class TestItemLimitProxy : public QObject
{
    Q_OBJECT
private slots:
    void rowWindow_data();
    void rowWindow();
    void columnModeLimitsColumnsOnly();
    void otherModeLimitsNothing();
    void settersUpdateViewsAtOnce();
    void survivesSourceChanges();
};

void TestItemLimitProxy::rowWindow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("fresh proxy shows nothing") << 10 << 0 << 0 << QStringList();
    QTest::newRow("second page of 120") << 120 << 50 << 50 << Range(50, 100);
    QTest::newRow("last short page") << 120 << 100 << 50 << Range(100, 120);
    QTest::newRow("start beyond the end") << 120 << 130 << 50 << QStringList();
    // The window spans positions -3 to 1, of which only 0 and 1 exist; the part before row 0 still
    // uses up the count.
    QTest::newRow("negative start") << 120 << -3 << 5 << Range(0, 2);
    // 2 + INT_MAX does not fit an int, so an end computed that way could turn negative and hide
    // rows 2 to 4.
    QTest::newRow("huge count does not wrap") << 5 << 2 << INT_MAX << Range(2, 5);
}

void TestItemLimitProxy::rowWindow()
{
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QStringList, shown);
    QStandardItemModel model;
    Fill(model, rows, 2);
    UlvoItemLimitProxyModel proxy(UlvoItemLimitProxyModel::LimitRows);
    // Attached before the source model is set, so that change and both setters run under the
    // tester's checks.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(&model);
    proxy.SetStart(start);
    proxy.SetCount(count);
    QCOMPARE(ShownRows(proxy), shown);
    QCOMPARE(proxy.columnCount(), 2);
    // Children of a shown row are never limited.
    if (shown.contains(QStringLiteral("r0c0")))
        QCOMPARE(proxy.rowCount(proxy.index(0, 0)), 2);
}

void TestItemLimitProxy::columnModeLimitsColumnsOnly()
{
    QStandardItemModel model;
    Fill(model, 4, 6);
    UlvoItemLimitProxyModel proxy(UlvoItemLimitProxyModel::LimitColumns);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(&model);
    proxy.SetStart(2);
    proxy.SetCount(3);
    QCOMPARE(proxy.rowCount(), 4);
    QCOMPARE(proxy.columnCount(), 3);
    // Source columns 2 to 4 are in the window, so proxy column 0 is c2 and proxy column 2 is c4.
    QCOMPARE(proxy.index(1, 0).data().toString(), QStringLiteral("r1c2"));
    QCOMPARE(proxy.index(1, 2).data().toString(), QStringLiteral("r1c4"));
    // The children hang under column 0; once it is in the window they all show.
    proxy.SetStart(0);
    QCOMPARE(proxy.rowCount(proxy.index(0, 0)), 2);
    QCOMPARE(proxy.columnCount(proxy.index(0, 0)), 1);
}

void TestItemLimitProxy::otherModeLimitsNothing()
{
    QStandardItemModel model;
    Fill(model, 7, 3);
    UlvoItemLimitProxyModel proxy(0);
    proxy.setSourceModel(&model);
    QCOMPARE(proxy.rowCount(), 7);
    QCOMPARE(proxy.columnCount(), 3);
}

void TestItemLimitProxy::settersUpdateViewsAtOnce()
{
    QStandardItemModel model;
    Fill(model, 120, 1);
    UlvoItemLimitProxyModel proxy(UlvoItemLimitProxyModel::LimitRows);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(&model);
    proxy.SetCount(50);
    QCOMPARE(proxy.rowCount(), 50);
    QSignalSpy removed(&proxy, &QAbstractItemModel::rowsRemoved);
    // Moves the window from rows 0..49 to 100..149, of which 20 exist. Views must hear of it from
    // the setter alone, without a call to invalidate().
    proxy.SetStart(100);
    QVERIFY(!removed.isEmpty());
    QCOMPARE(ShownRows(proxy), Range(100, 120));
}

void TestItemLimitProxy::survivesSourceChanges()
{
    QStandardItemModel model;
    Fill(model, 10, 1);
    UlvoItemLimitProxyModel proxy(UlvoItemLimitProxyModel::LimitRows);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(&model);
    proxy.SetStart(2);
    proxy.SetCount(3);
    // Takes out r2 and r3 from inside the window as well as r0 and r1 before it, so r4 moves up to
    // position 0.
    model.removeRows(0, 4);
    // Positions are re-read after the change: rows now at 2..4 are r6..r8.
    proxy.invalidate();
    QCOMPARE(ShownRows(proxy), QStringList({"r6c0", "r7c0", "r8c0"}));
}

// The caller owns the returned suite; main reaches the class only through this function.
QObject* CreateItemLimitProxyTests()
{
    return new TestItemLimitProxy;
}

#include "TestItemLimitProxy.moc"
