/*
 * Runs the batch edit tables, the helper, the wizard and the archiving list against a task store
 * and a test server that the tests fill themselves. Table tests put BatchTasks in the store, build
 * a table for source task 2, call LoadData, check boxes through the helpers below and read back
 * rows, ids or attributes. Server tests add their fixtures before anything sends a request, then
 * count the recorded requests and the emitted signals. The server and its login last for the whole
 * class, while the desktop host, the windows and the store contents are renewed around each test.
 */
#include "ArchivingTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/ArchivingListWidget.h"
#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/Archiving/Batch/ArchBatchEditTables.h"
#include "main/app/Archiving/Editor/ArchivingEditor.h"
#include "main/app/Archiving/Batch/ArchBatchEditWizard.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
const char* const kBatchTestApi = "ULVO.Tarnwatch.Archiving.Pull";

// The source is the entry with id 2, at position 1; attrsEncodings edits it by that position. The
// other three become rows 1, 2 and 3 of the task table, with ids 1, 5 and 9, so reordering them
// breaks the row numbers used in the tests.
QList<Json::Value> BatchTasks(int sourceType)
{
    Json::Value source = ArchJson(R"({"id":2,"name":"Source","enabled":true,"status":0,"storagePath":"/volume1/a",
        "blLimitByDate":true,"dayLimit":30,"blLimitBySize":false,"sizeLimitGB":9,"blRotateFile":true,
        "recMode":"1,2","schedule":"","recSchedule":"","blUseRecDet":true,"blSrcRecNoOverlap":false})");
    // The type is the one thing that varies: 3 leaves the source in line with Alpha and Beta,
    // while 2 makes the attribute table block some of its rows.
    source["type"] = sourceType;
    return {ArchJson(R"({"id":1,"name":"Alpha","type":3,"enabled":true,"status":0})"), source,
            ArchJson(R"({"id":5,"name":"Once","type":1,"enabled":false,"status":0})"),
            ArchJson(R"({"id":9,"name":"Beta","type":3,"enabled":true,"status":4})")};
}

// FindAttribute gives the name cell in column 0, and the check box is its neighbour in column 1.
// The write goes to the table's own model, so it works whatever the view currently shows.
void Check(ArchBatchEditAttributeTable* table, const char* key)
{
    const QModelIndex name = table->FindAttribute(QString::fromLatin1(key));
    table->GetModel()->setData(name.sibling(name.row(), 1), int(Qt::Checked), Qt::CheckStateRole);
}

QStandardItemModel* TaskModel(ArchBatchEditSelectTable* table)
{
    return table->GetModel();
}

void SetTaskChecked(ArchBatchEditSelectTable* table, int row, bool checked)
{
    // Through the view's model, as a click on the box does.
    QAbstractItemModel* viewModel = table->model();
    // The row counts in the unfiltered model, where 0 is the all row. It has to be visible at that
    // moment, because a row the proxy has filtered out maps to an invalid index and nothing gets
    // checked.
    const QModelIndex source = TaskModel(table)->index(row, 1);
    const QModelIndex index = table->GetSelectProxy()->mapFromSource(source);
    viewModel->setData(index, checked, Qt::DisplayRole);
    // Lets work queued by the change run before the caller looks at the result.
    QCoreApplication::processEvents();
}
} // namespace

class TestArchivingBatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneTimeSourceBlocksRestrictedRows();
    void attrsEncodings_data();
    void attrsEncodings();
    void generalOnlyMarksNoTask();
    void taskTableListsOthersAndAllRow();
    void taskRowsShowTheirNames();
    void longAttributeRowsStopShortOfTheirBox();
    void filterHidesAllRowAndKeepsHiddenTasks();
    void previewShowsCheckedOnly();
    void tablesPassModelTester();
    void progressSequences_data();
    void progressSequences();
    void applyWithoutProcessIdFails();
    void wizardSendsAttrsAndTaskIds();
    void listOpensOneEditorPerTask();
    void attributeNamesFitTheirColumn();
    void listShowsProgressAndFailedPoll_data();
    void listShowsProgressAndFailedPoll();

private:
    // Started and logged in once by initTestCase, then reset before each test. The members are
    // destroyed in reverse order, so a remaining host would go before the server.
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
};

void TestArchivingBatch::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("archiving-batch-session")), Server.ErrorText());
}

void TestArchivingBatch::init()
{
    // Tests expect exact request counts, such as a single BatchEditTask, so requests and fixtures
    // of an earlier test must not carry over.
    QVERIFY(Server.Reset());
    Host.reset(new TestDesktopHost);
}

void TestArchivingBatch::cleanup()
{
    // deleteLater only posts an event, and no event loop is running here to deliver it. Sending
    // the deferred deletes explicitly destroys the windows now, while the host still exists; only
    // then may the host go and the store be emptied.
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoBaseWindow*>(w) || qobject_cast<UlvoMsgWidget*>(w))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Host.reset();
    SetStoreTasks({});
}

void TestArchivingBatch::oneTimeSourceBlocksRestrictedRows()
{
    SetStoreTasks(BatchTasks(2));
    QWidget owner;
    ArchBatchEditAttributeTable table(&owner, 2);
    table.LoadData();
    // The source does hold a size limit of 9 and a rotation flag of true, so an empty value here
    // comes from the blocking and not from missing data.
    for (const char* key : {"schedule", "sizeLimitGB", "blRotateFile", "blSrcRecNoOverlap"}) {
        const QModelIndex name = table.FindAttribute(key);
        QVERIFY2(name.isValid(), key);
        QVERIFY(!(name.sibling(name.row(), 1).flags() & Qt::ItemIsUserCheckable));
        QVERIFY(name.data(ARCH_BATCH_ROLE_VALUE).toString().isEmpty());
        QCOMPARE(name.data(Qt::ForegroundRole).value<QBrush>().color(), QColor("#666666"));
    }
    // These five stay open for the same source. Together with the four blocked keys they make up
    // the nine rows that attributeNamesFitTheirColumn counts.
    for (const char* key : {"storagePath", "dayLimit", "recSchedule", "recMode", "blUseRecDet"}) {
        const QModelIndex name = table.FindAttribute(key);
        QVERIFY(name.sibling(name.row(), 1).flags() & Qt::ItemIsUserCheckable);
    }
    // The number appears because blLimitByDate is true in the source.
    QCOMPARE(table.FindAttribute("dayLimit").data(ARCH_BATCH_ROLE_VALUE).toString(), QString("30"));
    QCOMPARE(table.FindAttribute("storagePath").data(ARCH_BATCH_ROLE_VALUE).toString(), QString("/volume1/a"));
}

void TestArchivingBatch::attrsEncodings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("limitByDate");
    QTest::addColumn<QString>("expected");
    // A limit travels as a flag plus a number, and the number goes along only when the flag is on:
    // 30 days is left out for false and sent for true.
    QTest::newRow("days off") << "dayLimit" << false << R"({"blLimitByDate":false})";
    QTest::newRow("days on") << "dayLimit" << true << R"({"blLimitByDate":true,"dayLimit":30})";
    // The source carries sizeLimitGB 9, but blLimitBySize is false, so the 9 must not show up in
    // the result.
    QTest::newRow("size off") << "sizeLimitGB" << true << R"({"blLimitBySize":false})";
    QTest::newRow("rotate") << "blRotateFile" << true << R"({"blRotateFile":true})";
    QTest::newRow("modes") << "recMode" << true << R"({"recMode":"1,2"})";
    // An empty schedule is still a value to apply, so a checked row sends the key with an empty
    // string rather than dropping it.
    QTest::newRow("schedule empty") << "schedule" << true << R"({"schedule":""})";
}

void TestArchivingBatch::attrsEncodings()
{
    QFETCH(QString, key);
    QFETCH(bool, limitByDate);
    QFETCH(QString, expected);
    QList<Json::Value> tasks = BatchTasks(3);
    // Has to happen before SetStoreTasks, since the table takes its values from the store when
    // LoadData runs.
    tasks[1]["blLimitByDate"] = limitByDate;
    SetStoreTasks(tasks);
    QWidget owner;
    ArchBatchEditAttributeTable table(&owner, 2);
    table.LoadData();
    Check(&table, key.toLatin1().constData());
    Json::Value params;
    table.FillAttrs(params);
    // Compares the whole object, so an attribute that was not checked but sent anyway fails the
    // test as well.
    QCOMPARE(params["attrs"], ArchJson(expected.toUtf8()));
}

void TestArchivingBatch::generalOnlyMarksNoTask()
{
    SetStoreTasks(BatchTasks(3));
    QWidget owner;
    ArchBatchEditAttributeTable attributes(&owner, 2);
    attributes.LoadData();
    // With nothing checked the selection still counts as all general, so the two questions are
    // independent: IsNoneChecked alone tells that nothing has been chosen.
    QVERIFY(attributes.IsAllGeneral());
    QVERIFY(attributes.IsNoneChecked());
    Check(&attributes, "storagePath");
    Check(&attributes, "dayLimit");
    QVERIFY(attributes.IsAllGeneral());
    ArchBatchEditSelectTable tasks(&owner, 2);
    tasks.LoadData();
    // The task table does not watch the attributes. It gets the answer as a flag, and has to be
    // told again after each change, as happens below once recMode is checked.
    tasks.UpdatePartialMarks(attributes.IsAllGeneral());
    for (int row = 0; row < TaskModel(&tasks)->rowCount(); ++row)
        QVERIFY(!TaskModel(&tasks)->index(row, 1).data(ROLE_PARTIAL_CHECK).toBool());
    // recMode is not a general attribute, so this one check is enough to turn the answer to false
    // although storagePath and dayLimit stay checked.
    Check(&attributes, "recMode");
    QVERIFY(!attributes.IsAllGeneral());
    tasks.UpdatePartialMarks(attributes.IsAllGeneral());
    // Rows: all, Alpha (3), Once (1), Beta (3): only the one-time task differs from the source.
    QCOMPARE(TaskModel(&tasks)->index(2, 1).data(ROLE_PARTIAL_CHECK).toBool(), true);
    QCOMPARE(TaskModel(&tasks)->index(1, 1).data(ROLE_PARTIAL_CHECK).toBool(), false);
    // The all row takes the mark too, because one of the tasks it stands for has it.
    QCOMPARE(TaskModel(&tasks)->index(0, 1).data(ROLE_PARTIAL_CHECK).toBool(), true);
}

void TestArchivingBatch::taskTableListsOthersAndAllRow()
{
    SetStoreTasks(BatchTasks(3));
    QWidget owner;
    ArchBatchEditSelectTable table(&owner, 2);
    table.LoadData();
    // One all row plus three tasks; the source with id 2 is left out, since it cannot be a target
    // of its own settings.
    QCOMPARE(TaskModel(&table)->rowCount(), 4);
    QCOMPARE(TaskModel(&table)->index(0, 0).data(ARCH_BATCH_ROLE_VALUE).toInt(), -1);
    for (int row = 1; row < 4; ++row)
        QVERIFY(TaskModel(&table)->index(row, 0).data(ARCH_BATCH_ROLE_VALUE).toInt() != 2);
    SetTaskChecked(&table, 0, true);
    Json::Value params;
    table.FillTaskIds(params);
    // Checking the all row checks the tasks below it. Its own id -1 goes out first, followed by
    // the task ids in row order.
    QCOMPARE(params["taskIds"].asString(), std::string("-1,1,5,9"));
    // The list folds to the all row alone. The wait allows for a fold that comes after the check
    // itself.
    QTRY_COMPARE(table.GetSelectProxy()->rowCount(), 1);
    // Unchecking the folded all row unchecks every task and unfolds the list.
    SetTaskChecked(&table, 0, false);
    QTRY_COMPARE(table.GetSelectProxy()->rowCount(), 4);
    QVERIFY(table.IsNoneChecked());
    // Checking the last unchecked task checks the all row too.
    for (int row = 1; row < 4; ++row)
        SetTaskChecked(&table, row, true);
    // The all row is first in the model, so its id leads the list as soon as it is checked.
    QCOMPARE(table.GetCheckedIds().first(), QString("-1"));
}

// Each row draws its task's name right of its picture, the all row too: the picture alone,
// centred in the cell, left the administrator guessing which task a check stood for.
void TestArchivingBatch::taskRowsShowTheirNames()
{
    SetStoreTasks(BatchTasks(3));
    QWidget owner;
    owner.resize(400, 260);
    ArchBatchEditSelectTable table(&owner, 2);
    table.setGeometry(0, 0, 400, 260);
    table.LoadData();
    owner.show();
    // Geometry and pixels mean something only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QImage shot = table.viewport()->grab().toImage();
    QCOMPARE(table.model()->rowCount(), 4);
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        const QRect cell = table.visualRect(table.model()->index(row, 0));
        // A width above 200 puts the middle more than 100 pixels from the left edge, while the
        // sampled strip covers offsets 30 to 99 and so ends before it.
        QVERIFY(cell.width() > 200);
        // Where the name's first letters stand, short of the cell's middle.
        const QRect letters(cell.left() + 30, cell.top() + 2, 70, cell.height() - 4);
        int ink = 0;
        for (int y = letters.top(); y <= letters.bottom(); ++y)
            for (int x = letters.left(); x <= letters.right(); ++x) {
                // The grabbed image can have more pixels than the viewport on a scaled display.
                // With a viewport 400 wide and an image 800 wide, x 50 is read at 100.
                const QColor pixel = shot.pixelColor(x * shot.width() / table.viewport()->width(),
                                                     y * shot.height() / table.viewport()->height());
                // The channel sum runs from 0 for black to 765 for white. A grey of 120 per
                // channel gives 360 and counts as ink, one of 140 gives 420 and does not. The
                // comparison yields 0 or 1, which is added up.
                ink += pixel.red() + pixel.green() + pixel.blue() < 400;
            }
        QVERIFY2(ink > 15, qPrintable(QStringLiteral("row %1: %2 dark pixels").arg(row).arg(ink)));
    }
}

// "When space or time limit is reached* - remove old archives" is longer than the room before
// its check box: it is cut short of the box instead of running on under it.
void TestArchivingBatch::longAttributeRowsStopShortOfTheirBox()
{
    SetStoreTasks(BatchTasks(3));
    QWidget owner;
    owner.resize(460, 420);
    ArchBatchEditAttributeTable table(&owner, 2);
    table.setGeometry(0, 0, 460, 420);
    table.LoadData();
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QModelIndex row;
    QAbstractItemModel* model = table.model();
    // visualRect needs an index of the view's own model. FindAttribute gives one of the model
    // behind it, so the row is searched for here by its key, one level below the groups.
    for (int group = 0; group < model->rowCount() && !row.isValid(); ++group)
        for (int child = 0; child < model->rowCount(model->index(group, 0)); ++child) {
            const QModelIndex index = model->index(child, 0, model->index(group, 0));
            if (index.data(ARCH_BATCH_ROLE_KEY).toString() == QLatin1String("blRotateFile"))
                row = index;
        }
    QVERIFY(row.isValid());
    const QRect cell = table.visualRect(row);
    const QRect apply = table.visualRect(row.sibling(row.row(), 1));
    // Takes the box as 22 pixels wide and centred in the second column: in a column 60 wide it
    // would start 19 pixels in.
    const int boxLeft = apply.left() + (apply.width() - 22) / 2;
    const QString whole = row.data().toString() + QStringLiteral(" - ") + row.data(ARCH_BATCH_ROLE_VALUE).toString();
    // Makes sure the text really is too long for the room before the box. If it fitted, the checks
    // below would pass without proving that anything was cut.
    QVERIFY(boxLeft - cell.left() < QFontMetrics(table.font()).horizontalAdvance(whole));
    const QImage shot = table.viewport()->grab().toImage();
    const double scale = double(shot.width()) / table.viewport()->width();
    // Counts ink between two x positions, both included, leaving out four pixel rows at the top
    // and bottom so the cell's edges don't count. The limit of 600 is higher than in the test
    // above, so faint edges of letters count too: 199 per channel gives 597 and is ink, 200 gives
    // 600 and is not.
    const auto inkIn = [&](int left, int right) {
        int ink = 0;
        for (int y = cell.top() + 4; y < cell.bottom() - 3; ++y)
            for (int x = left; x <= right; ++x) {
                const QColor pixel = shot.pixelColor(int(x * scale), int(y * scale));
                ink += pixel.red() + pixel.green() + pixel.blue() < 600;
            }
        return ink;
    };
    // Comes first because a row that drew nothing at all would also pass the two checks for zero
    // ink.
    QVERIFY2(inkIn(cell.left() + 4, cell.left() + 60) > 10, "the row's name is drawn");
    // Nothing of it before the box's own edge, and nothing past the box.
    QCOMPARE(inkIn(boxLeft - 6, boxLeft - 2), 0);
    // The box covers offsets 0 to 21 from its left edge; the check starts at 24 to leave a small
    // margin beside it.
    QCOMPARE(inkIn(boxLeft + 24, apply.right() - 2), 0);
}

void TestArchivingBatch::filterHidesAllRowAndKeepsHiddenTasks()
{
    SetStoreTasks(BatchTasks(3));
    QWidget owner;
    ArchBatchEditSelectTable table(&owner, 2);
    table.LoadData();
    table.GetSelectProxy()->SetFilterText("a");
    // "Alpha" and "Beta" match, the all row hides.
    QCOMPARE(table.GetSelectProxy()->rowCount(), 2);
    // The numbers are still those of the unfiltered model: Alpha is row 1 and Beta row 3, though
    // they are now the first and second visible rows. Both visible tasks end up checked, yet the
    // all row must not follow, because Once is hidden and unchecked.
    SetTaskChecked(&table, 1, true);
    SetTaskChecked(&table, 3, true);
    // The hidden task and the all row stay unchecked.
    QCOMPARE(table.GetCheckedIds(), (QStringList{"1", "9"}));
    table.GetSelectProxy()->SetFilterText(QString());
    QCOMPARE(table.GetSelectProxy()->rowCount(), 4);
}

void TestArchivingBatch::previewShowsCheckedOnly()
{
    SetStoreTasks(BatchTasks(3));
    QWidget owner;
    ArchBatchEditSelectTable table(&owner, 2);
    table.LoadData();
    SetTaskChecked(&table, 2, true);
    // Mode 1 keeps only checked rows and mode 0 brings the others back. The switch filters the
    // view and leaves the checks alone, as the ids read afterwards show.
    table.SetMode(1);
    QCOMPARE(table.GetSelectProxy()->rowCount(), 1);
    table.SetMode(0);
    QCOMPARE(table.GetSelectProxy()->rowCount(), 4);
    QCOMPARE(table.GetCheckedIds(), QStringList{"5"});
    ArchBatchEditAttributeTable attributes(&owner, 2);
    attributes.LoadData();
    Check(&attributes, "recMode");
    attributes.SetMode(1);
    QCOMPARE(attributes.GetProxyModel()->rowCount(), 1);
    attributes.SetMode(0);
    // The row count of a tree covers its top level, so 4 is the number of groups and not of
    // attributes. In mode 1 only the group holding recMode is left.
    QCOMPARE(attributes.GetProxyModel()->rowCount(), 4);
}

void TestArchivingBatch::tablesPassModelTester()
{
    SetStoreTasks(BatchTasks(3));
    QWidget owner;
    ArchBatchEditSelectTable tasks(&owner, 2);
    // Attached before LoadData, so the insertions made while loading are checked as well. It
    // watches the view's model, where folding and filtering take place, and it is declared after
    // the table so that it is destroyed first.
    QAbstractItemModelTester taskTester(tasks.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    tasks.LoadData();
    SetTaskChecked(&tasks, 0, true);
    // Gives a fold or unfold that runs later the time to happen under the tester's eyes.
    QTest::qWait(10);
    SetTaskChecked(&tasks, 0, false);
    QTest::qWait(10);
    ArchBatchEditAttributeTable attributes(&owner, 2);
    QAbstractItemModelTester attributeTester(attributes.model(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
    attributes.LoadData();
    Check(&attributes, "dayLimit");
    attributes.SetMode(1);
    attributes.SetMode(0);
}

void TestArchivingBatch::progressSequences_data()
{
    QTest::addColumn<QJsonArray>("steps");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<bool>("failed");
    QTest::newRow("30, 99, 100") << QJsonArray{30, 99, 100} << QList<int>{30, 99, 100} << false;
    // Only exactly 100 ends the polling: 101 is reported like any other value and another poll
    // follows.
    QTest::newRow("past 100, then 100") << QJsonArray{101, 100} << QList<int>{101, 100} << false;
    // The failed poll reports no number, so just 40 is expected, but it does end the process.
    QTest::newRow("failed poll") << QJsonArray{40, "fail"} << QList<int>{40} << true;
}

void TestArchivingBatch::progressSequences()
{
    QFETCH(QJsonArray, steps);
    QFETCH(QList<int>, reported);
    QFETCH(bool, failed);
    for (const char* method : {"GetBatchEditProgress", "BatchEditProgressDone"})
        QVERIFY(Server.AddFixture(QJsonObject{
            {"api", kBatchTestApi}, {"method", method}, {"handler", "archiving_tasks"}, {"progress", steps}}));
    // Both fixtures must be in place by now, since polling starts further down and the closing
    // request goes to the second method.
    ArchBatchEditHelper helper(nullptr);
    QSignalSpy progress(&helper, &ArchBatchEditHelper::SigUpdateAddProgress);
    QSignalSpy done(&helper, &ArchBatchEditHelper::SigBatchProcessDone);
    QSignalSpy failure(&helper, &ArchBatchEditHelper::SigGetProgressFailed);
    helper.StartAddProgressPolling(7);
    // The done signal is expected once in each case, after a failed poll too; the failure signal
    // comes in addition to it.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 5000);
    QList<int> seen;
    for (const QList<QVariant>& args : progress)
        seen << args.first().toInt();
    QCOMPARE(seen, reported);
    QCOMPARE(failure.size(), failed ? 1 : 0);
    QTRY_COMPARE(Server.Requests(kBatchTestApi, "BatchEditProgressDone").size(), 1);
    // Leaves time for a further poll to be sent, so that a timer still running after the end would
    // raise the count checked next.
    QTest::qWait(1200);
    // Each reported value took one request, and a failed poll adds one without a value: 40
    // followed by a failure makes two.
    QCOMPARE(Server.Requests(kBatchTestApi, "GetBatchEditProgress").size(), reported.size() + (failed ? 1 : 0));
    QCOMPARE(
        Server.Requests(kBatchTestApi, "GetBatchEditProgress").first().toObject()["params"].toObject()["pid"].toInt(),
        7);
}

void TestArchivingBatch::applyWithoutProcessIdFails()
{
    // The reply claims success but its data has no process id. Without an id there is nothing to
    // poll, so the helper must treat it as a failure.
    QVERIFY(Server.AddFixture(QJsonObject{{"api", kBatchTestApi},
                                          {"method", "BatchEditTask"},
                                          {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{}}}}}));
    ArchBatchEditHelper helper(nullptr);
    QSignalSpy applied(&helper, &ArchBatchEditHelper::SigBatchEditApplied);
    QSignalSpy failed(&helper, &ArchBatchEditHelper::SigBatchEditFailed);
    helper.BatchEdit(ArchJson(R"({"attrs":{},"taskIds":"1"})"));
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(applied.size(), 0);
}

void TestArchivingBatch::wizardSendsAttrsAndTaskIds()
{
    SetStoreTasks(BatchTasks(3));
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", kBatchTestApi}, {"method", "BatchEditTask"}, {"handler", "archiving_tasks"}, {"pid", 12}}));
    auto* wizard = new ArchBatchEditWizard(2);
    QPointer<ArchBatchEditWizard> guard(wizard);
    QSignalSpy started(wizard, &ArchBatchEditWizard::SigBatchEditProcessStart);
    wizard->show();
    QTRY_VERIFY(wizard->CurrentPage());
    // Nothing checked: the wizard stays on the attributes.
    wizard->SlotNext();
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetAttributePage()));
    // The refused step may have put up a message box. It is closed here so that it does not stand
    // in the way of the next steps.
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->close();
    // recMode is chosen because it is not general: the wizard must hand that on to the task page,
    // where the one-time task in row 2 then carries the partial mark.
    Check(wizard->GetAttributePage()->GetTable(), "recMode");
    wizard->SlotNext();
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetSelectPage()));
    ArchBatchEditSelectTable* tasks = wizard->GetSelectPage()->GetTable();
    QVERIFY(TaskModel(tasks)->index(2, 1).data(ROLE_PARTIAL_CHECK).toBool());
    SetTaskChecked(tasks, 1, true);
    wizard->SlotFinish();
    QTRY_COMPARE(Server.Requests(kBatchTestApi, "BatchEditTask").size(), 1);
    const QJsonObject params = Server.Requests(kBatchTestApi, "BatchEditTask").first().toObject()["params"].toObject();
    // One task out of three is checked, so the all row's -1 must not appear in the list.
    QCOMPARE(params["taskIds"].toString(), QString("1"));
    QCOMPARE(params["attrs"].toObject()["recMode"].toString(), QString("1,2"));
    QTRY_COMPARE(started.size(), 1);
    // The id from the server's reply comes out as the signal's first argument, ready for progress
    // polling.
    QCOMPARE(started.first().first().toInt(), 12);
}

// The attribute page as the wizard shows it: every row's whole name in the first column, the
// selected one too (drawn within its cell, it showed only its first words there).
void TestArchivingBatch::attributeNamesFitTheirColumn()
{
    SetStoreTasks(BatchTasks(3));
    auto* wizard = new ArchBatchEditWizard(2);
    wizard->show();
    QTRY_VERIFY(wizard->CurrentPage());
    ArchBatchEditAttributeTable* table = wizard->GetAttributePage()->GetTable();
    QTRY_VERIFY(table->isVisible());
    QAbstractItemModel* model = table->model();
    const QFontMetrics metrics(table->font());
    int rows = 0;
    for (int group = 0; group < model->rowCount(); ++group)
        for (int child = 0; child < model->rowCount(model->index(group, 0)); ++child) {
            const QModelIndex row = model->index(child, 0, model->index(group, 0));
            // Makes the row current before measuring, because the selected row has to fit as well.
            table->setCurrentIndex(row);
            const QRect cell = table->visualRect(row);
            const QString name = row.data().toString();
            // Asks for 8 pixels beyond the bare text width as room around the name.
            QVERIFY2(cell.width() >= metrics.horizontalAdvance(name) + 8,
                     qPrintable(QStringLiteral("\"%1\" in a cell %2 wide").arg(name).arg(cell.width())));
            ++rows;
        }
    // Guards against an empty or partly filled model, for which the loop would pass without
    // measuring every attribute.
    QCOMPARE(rows, 9);
    // The apply boxes keep a column of their own at the right.
    QVERIFY(table->columnWidth(1) >= 28);
    // Both columns together must fit the viewport, or the boxes would be reachable only by
    // scrolling sideways.
    QVERIFY(table->columnWidth(0) + table->columnWidth(1) <= table->viewport()->width());
    wizard->close();
}

void TestArchivingBatch::listOpensOneEditorPerTask()
{
    SetStoreTasks(BatchTasks(3));
    auto* window = new ArchivingMain(Json::Value(Json::objectValue));
    window->resize(940, 515);
    window->show();
    ArchivingListWidget* list = window->GetList();
    QTRY_VERIFY(list->GetProxy()->rowCount() >= 2);
    QItemSelectionModel* selection = list->GetListView()->selectionModel();
    selection->clearSelection();
    selection->select(list->GetProxy()->index(0, 0), QItemSelectionModel::Select);
    // value(0) gives 0 for an empty selection instead of reading past the end of the list.
    const int taskId = list->SelectedTaskIds().value(0);
    QVERIFY(list->GetEditItem()->isEnabled());
    QVERIFY(list->GetBatchEditItem()->isEnabled());
    list->SlotEdit();
    // The pointer turns null by itself when the editor is destroyed, so it cannot dangle while the
    // test goes on.
    QPointer<ArchivingEditor> editor = list->GetOpenEditor(taskId);
    QVERIFY(editor);
    // A second edit of the same task must give back the open editor. Counting the editors among
    // all widgets also catches one that was created but not registered with the list.
    list->SlotEdit();
    QCOMPARE(list->GetOpenEditor(taskId), editor.data());
    int editors = 0;
    for (QWidget* w : QApplication::allWidgets())
        editors += qobject_cast<ArchivingEditor*>(w) ? 1 : 0;
    QCOMPARE(editors, 1);
    // Two rows: neither the editor nor the batch edit.
    selection->select(list->GetProxy()->index(1, 0), QItemSelectionModel::Select);
    QVERIFY(!list->GetEditItem()->isEnabled());
    QVERIFY(!list->GetBatchEditItem()->isEnabled());
    editor->close();
    // The list has to forget a closed editor, otherwise the task could not be opened for editing
    // again. That may take a turn of the event loop, hence the wait.
    QTRY_VERIFY(!list->GetOpenEditor(taskId));
    delete window;
}

void TestArchivingBatch::listShowsProgressAndFailedPoll_data()
{
    QTest::addColumn<QJsonArray>("steps");
    QTest::addColumn<bool>("failed");
    QTest::newRow("done") << QJsonArray{30, 100} << false;
    QTest::newRow("failed poll") << QJsonArray{30, "fail"} << true;
}

void TestArchivingBatch::listShowsProgressAndFailedPoll()
{
    QFETCH(QJsonArray, steps);
    QFETCH(bool, failed);
    for (const char* method : {"ListTask", "GetBatchEditProgress", "BatchEditProgressDone"})
        QVERIFY(Server.AddFixture(QJsonObject{
            {"api", kBatchTestApi}, {"method", method}, {"handler", "archiving_tasks"}, {"progress", steps}}));
    SetStoreTasks(BatchTasks(3));
    auto* window = new ArchivingMain(Json::Value(Json::objectValue));
    window->show();
    ArchivingListWidget* list = window->GetList();
    // Plays the part of the wizard's start signal, with 7 as the process id. The progress box has
    // to exist as soon as the call returns.
    list->SlotBatchProcessStart(7);
    QPointer<UlvoMsgWidget> box = list->GetProgressBox();
    QVERIFY(box);
    QTRY_COMPARE(Server.Requests(kBatchTestApi, "BatchEditProgressDone").size(), 1);
    // Either way of ending is accepted: the box may be destroyed or merely hidden.
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull() || !box->isVisible(), 3000);
    bool messageShown = false;
    // Looks for a message box other than the progress box. If that one is already gone the pointer
    // is null, and any box found counts as another one.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* other = qobject_cast<UlvoMsgWidget*>(w))
            messageShown = messageShown || (other != box && !other->isHidden());
    QCOMPARE(messageShown, failed);
    delete window;
}

// The class is declared in this source file, so other code gets its instance here. The object has
// no parent and belongs to the caller.
QObject* NewTestArchivingBatch()
{
    return new TestArchivingBatch;
}

#include "TestArchivingBatch.moc"
