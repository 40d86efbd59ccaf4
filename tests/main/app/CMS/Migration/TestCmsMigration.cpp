/*
 * Checks the camera migration page and its wizard by driving the real widgets against a local HTTP
 * test server that answers from registered fixtures and records the requests it gets. The pure
 * helpers for status cells, used space and server ids are tested directly, partly from data
 * tables. A page test first registers its task list with UseTasks(), then calls Load(), because
 * the new page asks for the list by itself. From there the test calls the page's slots, waits with
 * WaitForMigration() and compares both the recorded requests and the model. The server and the
 * global login are set up once and shared, while the server's state is reset before each test.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/Migration/CMSMigrationWidget.h"
#include "main/app/CMS/Migration/MigrateWizard.h"
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Fixtures are registered and requests looked up under this same name, so both must use it for a
// test to find what the page sent.
const char* kCamApi = "ULVO.Tarnwatch.Camera";

// Runs the event loop until done() holds or the time is up, so network replies and timers are
// handled on this thread while the test waits. The condition is called repeatedly, and once more
// after it first holds, so it has to give the same answer when asked again.
bool WaitForMigration(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks again instead of returning false on timeout, so a condition met in the last round of
    // events still counts.
    return done();
}

// Builds one task as the server would list it. The used space and the rotation limit go out as
// text, while the ids and the progress are numbers. Going by the tests below, status 0 is queued,
// 1 running, 2 finished and 3 failed.
QJsonObject Task(int id, int from, int to, int status, double progress = 0)
{
    return QJsonObject{{"id", id},
                       {"name", QStringLiteral("Cam %1").arg(id)},
                       {"ip", "10.0.5.1"},
                       {"from", from},
                       {"to", to},
                       {"occupied", "3.2"},
                       {"rotation_by_space", "0"},
                       {"is_rotated_by_space", false},
                       {"status", status},
                       {"progress", progress}};
}

// Makes a camera for the wizard and the server id tests. Owner 0 means the local server; another
// value is the id of the server that records the camera. Both camera ids get the same value, so
// these tests do not tell which of the two is sent.
SrcItemInfo Camera(int id, int owner)
{
    SrcItemInfo cam(QStringLiteral("Cam %1").arg(id));
    cam.id = id;
    cam.idOnRecServer = id;
    cam.ownerHbId = owner;
    return cam;
}
} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared,
// pairing each _data slot with the test of the same name. As the class lives in a source file, its
// moc output has to be included at the end.
class TestCmsMigration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void StatusCells_data();
    void StatusCells();
    void OccupiedGb_data();
    void OccupiedGb();
    void RotationLimitOfAnyKind_data();
    void RotationLimitOfAnyKind();
    void PollsOnlyWhileRunning();
    void EmptyListShowsHint();
    void CancelSendsSelectedTasks();
    void SambaIdsLeaveOutLocalServer();
    void WizardMigratesAfterFileServiceQuestion();
    void EmptyCameraChoiceStays();

private:
    // The default step of 25 is the progress a running task gains with each list request. allSamba
    // is what the server answers when asked whether the file service is on everywhere.
    void UseTasks(const QJsonArray& tasks, double step = 25, bool allSamba = true);
    std::unique_ptr<CMSMigrationWidget> Load();

    // Started once in initTestCase() and used by every test that needs a reply; init() resets it
    // in between.
    UlvoTestServer Http;
};

void TestCmsMigration::initTestCase()
{
    // The server must be listening before the login data is set, since the port is read from it.
    // The session id is set by hand, so no login request is needed.
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-migration-session"));
}

void TestCmsMigration::init()
{
    // Tests count requests from zero, for example waiting for exactly two list requests, so
    // leftovers from an earlier test would break them.
    QVERIFY(Http.Reset());
}

void TestCmsMigration::cleanup()
{
    // Windows a test leaves open are removed here, so that a later search through the
    // application's widgets does not meet them.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<UlvoBaseWindow*>(w))
            w->deleteLater();
    // Deferred deletes are not handled by a plain processEvents() call, so they are flushed here
    // before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCmsMigration::UseTasks(const QJsonArray& tasks, double step, bool allSamba)
{
    // The three methods get the same handler and task list, so a cancel or a migration is answered
    // from the same set of tasks as the list.
    for (const char* method : {"MigrationEnum", "MigrationCancel", "Migrate"})
        QVERIFY(Http.AddFixture(QJsonObject{{"api", kCamApi},
                                            {"method", method},
                                            {"version", 7},
                                            {"handler", "cms_migration"},
                                            {"tasks", tasks},
                                            {"step", step}}));
    QVERIFY(Http.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.CMS"},
                                        {"method", "BatCheckSambaService"},
                                        {"version", 1},
                                        {"handler", "cms_migration"},
                                        {"all_samba", allSamba}}));
}

// Creates the page and returns it once its first list reply has had time to arrive, or null if no
// request was sent. Fixtures must be registered before the call. QVERIFY cannot be used here
// because it returns without a value, so callers verify the pointer instead.
std::unique_ptr<CMSMigrationWidget> TestCmsMigration::Load()
{
    std::unique_ptr<CMSMigrationWidget> page(new CMSMigrationWidget(nullptr));
    // Attached before the event loop runs here, so the first filling of the model is checked too.
    // A broken model rule ends the run at once, and the page owns the tester.
    new QAbstractItemModelTester(page->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal, page.get());
    if (!WaitForMigration([&] { return !Http.Requests(kCamApi, "MigrationEnum").isEmpty(); }))
        return nullptr;
    // A recorded request only proves that the server got it; this wait lets the reply come back
    // and fill the model.
    QTest::qWait(150);
    return page;
}

void TestCmsMigration::StatusCells_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<QString>("color");
    // Expected texts come from the same lookup the interface uses, so the rows hold in any
    // language.
    const QString migrating = TranslateTextKey("camera_migrating");
    const QString failed = TranslateTextKey("camera_migration_failed");
    QTest::newRow("queued") << 0 << 0.0 << migrating + " (0%)" << false << "#36434d";
    // Progress is cut, not rounded: 57.9 shows as 57%, so a task at 99.9 would not yet read 100%.
    QTest::newRow("running truncates") << 1 << 57.9 << migrating + " (57%)" << false << "#36434d";
    QTest::newRow("finished") << 2 << 100.0 << TranslateTextKey("tq_common_common_finish") << false << "#36434d";
    // Of these rows only status 3 carries a tooltip; a missing status shows the same failure text
    // without one.
    QTest::newRow("version differs") << 3 << 0.0 << failed << true << "#fa4b4b";
    QTest::newRow("missing status") << -1 << 0.0 << failed << false << "#fa4b4b";
    QTest::newRow("unknown") << 9 << 0.0 << TranslateTextKey("camera_conn_status_unknown") << false << "#fa4b4b";
}

void TestCmsMigration::StatusCells()
{
    QFETCH(int, status);
    QFETCH(double, progress);
    QFETCH(QString, text);
    QFETCH(bool, tip);
    QFETCH(QString, color);
    const MigrationStatusCell cell = GetMigrationStatusCell(status, progress);
    QCOMPARE(cell.text, text);
    QCOMPARE(!cell.toolTip.isEmpty(), tip);
    QCOMPARE(cell.color.name(), color);
}

void TestCmsMigration::OccupiedGb_data()
{
    QTest::addColumn<double>("occupied");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<int>("gb");
    QTest::newRow("no rotation rounds up") << 12.3 << 10 << false << 13;
    // Used space is rounded down only when the recordings were rotated by space and already exceed
    // the limit: 12.3 over 10 gives 12. With a limit of 20, or without rotation, 12.3 becomes 13.
    QTest::newRow("rotated past its limit rounds down") << 12.3 << 10 << true << 12;
    QTest::newRow("rotated under its limit rounds up") << 12.3 << 20 << true << 13;
    QTest::newRow("whole number") << 4.0 << 0 << false << 4;
}

void TestCmsMigration::OccupiedGb()
{
    QFETCH(double, occupied);
    QFETCH(int, rotation);
    QFETCH(bool, rotated);
    QFETCH(int, gb);
    QCOMPARE(GetMigrationOccupiedGb(occupied, rotation, rotated), gb);
}

void TestCmsMigration::RotationLimitOfAnyKind_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("gb");
    // 12.3 GB rotated by space: a limit under it rounds down, one at or over it rounds up,
    // and a limit the page cannot read counts as 0.
    QTest::newRow("whole number over") << "20" << 13;
    QTest::newRow("text over") << "\"20\"" << 13;
    QTest::newRow("real over") << "20.5" << 13;
    QTest::newRow("real under, cut to 10") << "10.9" << 12;
    // This is 2 to the power of 32, which would wrap to 0 in a 32-bit int. Counted as 0, the limit
    // lies under 12.3, so the result is 12.
    QTest::newRow("beyond the int range") << "4294967296" << 12;
    QTest::newRow("below the int range") << "-3000000000" << 12;
    QTest::newRow("unsigned beyond the signed range") << "18446744073709551615" << 12;
    QTest::newRow("real beyond the int range") << "1e300" << 12;
    QTest::newRow("not a number") << "[20]" << 12;
}

// The server sends the limit as text or as any kind of number; whatever it holds, the task's
// row is read, and the reply's other rows with it.
void TestCmsMigration::RotationLimitOfAnyKind()
{
    QFETCH(QString, limit);
    QFETCH(int, gb);
    // The limit is pasted in as raw JSON, so the parser meets each number exactly as spelled. The
    // second task has nothing but an id, which shows that missing fields do not drop a row either.
    const std::string text = QStringLiteral("{\"total\": 2, \"camInfo\": [{\"id\": 7, \"occupied\": 12.3, "
                                            "\"is_rotated_by_space\": true, \"rotation_by_space\": %1}, {\"id\": 8}]}")
                                 .arg(limit)
                                 .toStdString();
    Json::Value data;
    QCOMPARE(Parse(text, data, false), 0);
    int total = 0;
    const QList<MigrationTask> tasks = ReadMigrationTasks(data, total);
    QCOMPARE(tasks.size(), 2);
    QCOMPARE(total, 2);
    QCOMPARE(tasks.first().id, 7);
    QCOMPARE(tasks.first().occupiedGb, gb);
    QCOMPARE(tasks.last().id, 8);
}

// A running task is asked about every 5 s until it finishes; then the page stops asking.
void TestCmsMigration::PollsOnlyWhileRunning()
{
    // Task 1 starts at 50 and gains 25 per request, so the first reply shows 75% and the second
    // completes it. Task 2 is finished from the start.
    UseTasks(QJsonArray{Task(1, 3, 4, 1, 50), Task(2, 5, 6, 2, 100)}, 25);
    auto page = Load();
    QVERIFY(page);
    QCOMPARE(page->GetModel()->rowCount(), 2);
    const QJsonObject params = Http.Requests(kCamApi, "MigrationEnum").first().toObject()["params"].toObject();
    QCOMPARE(params["start"].toInt(), 0);
    QCOMPARE(params["limit"].toInt(), 50);
    QCOMPARE(params["ownerHbId"].toInt(), 0);
    QCOMPARE(page->GetModel()->index(0, 5).data().toString(), TranslateTextKey("camera_migrating") + " (75%)");
    // The 3.2 GB from Task() is not rotated, so it rounds up to 4.
    QCOMPARE(page->GetModel()->index(0, 4).data().toString(), "4 (" + TranslateTextKey("tq_common_size_gb") + ")");
    QVERIFY(page->GetRefreshTimer()->isActive());
    QCOMPARE(page->GetRefreshTimer()->interval(), 5000);
    QVERIFY(page->IsServerMigrating({4}));
    QVERIFY(!page->IsServerMigrating({5, 6})); // a finished task holds no server

    // With the timer left running, a poll of its own could push the request count past the exact 2
    // awaited below.
    page->GetRefreshTimer()->stop();
    page->SlotReloadData(); // 100%: finished
    QVERIFY(WaitForMigration([&] { return Http.Requests(kCamApi, "MigrationEnum").size() == 2; }));
    // The request count rises before the reply is handled, so the timer is checked only after the
    // new status is in the model. It was stopped by hand above, so finding it inactive shows that
    // the reply did not start it again.
    QVERIFY(WaitForMigration(
        [&] { return page->GetModel()->index(0, 0).data(CMSMigrationWidget::ROLE_STATUS).toInt() == 2; }));
    QVERIFY(!page->GetRefreshTimer()->isActive());
    QVERIFY(!page->IsServerMigrating({3, 4}));
}

void TestCmsMigration::EmptyListShowsHint()
{
    UseTasks(QJsonArray{});
    auto page = Load();
    QVERIFY(page);
    QVERIFY(page->IsHintShown());
    QVERIFY(!page->GetRefreshTimer()->isActive());
    QVERIFY(!page->GetDeleteButton()->isEnabled());
}

void TestCmsMigration::CancelSendsSelectedTasks()
{
    UseTasks(QJsonArray{Task(1, 3, 4, 2), Task(7, 3, 4, 2), Task(9, 3, 4, 2)});
    auto page = Load();
    QVERIFY(page);
    QItemSelectionModel* selection = page->GetTable()->selectionModel();
    // Selection indexes must belong to the table's own model, so rows are found there by task id
    // and not by position in the page's model.
    QAbstractItemModel* shown = page->GetTable()->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        const int id = shown->index(row, 0).data(CMSMigrationWidget::ROLE_TASK_ID).toInt();
        if (id == 1 || id == 9)
            selection->select(shown->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    page->SlotUpdateBtnStatus();
    QVERIFY(page->GetDeleteButton()->isEnabled());
    page->SlotDelete();
    // The second list request shows that the page reloads after cancelling.
    QVERIFY(WaitForMigration([&] { return Http.Requests(kCamApi, "MigrationEnum").size() == 2; }));
    const QStringList ids = Http.Requests(kCamApi, "MigrationCancel")
                                .first()
                                .toObject()["params"]
                                .toObject()["taskIds"]
                                .toString()
                                .split(',');
    // Compared as sets, because the order of the ids in the comma-separated text does not matter.
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()), (QSet<QString>{"1", "9"}));
    QVERIFY(WaitForMigration([&] { return page->GetModel()->rowCount() == 1; }));
}

void TestCmsMigration::SambaIdsLeaveOutLocalServer()
{
    // The target comes first, then the owner of each camera not on the local server. Owner 3
    // appears twice because duplicates are kept. A target of 0 is left out as well.
    QCOMPARE(MigrationSambaServerIds(5, {Camera(1, 0), Camera(2, 3), Camera(3, 3)}), (QStringList{"5", "3", "3"}));
    QCOMPARE(MigrationSambaServerIds(4, {Camera(1, 0), Camera(2, 0)}), QStringList{"4"});
    QVERIFY(MigrationSambaServerIds(0, {Camera(1, 0)}).isEmpty());
}

void TestCmsMigration::WizardMigratesAfterFileServiceQuestion()
{
    // With allSamba false the wizard has to ask before it migrates, which is the path tested here.
    UseTasks(QJsonArray{}, 25, false);
    QVERIFY(Http.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.CMS.SlavehbList"},
                                        {"method", "Load"},
                                        {"version", 1},
                                        {"handler", "cms_server_command"},
                                        {"servers", QJsonArray{QJsonObject{{"id", 3},
                                                                           {"name", "Store 3"},
                                                                           {"ip", "10.0.0.3"},
                                                                           {"port", 5000},
                                                                           {"status", 0},
                                                                           {"slave_mode", 0},
                                                                           {"enable", true},
                                                                           {"failover_pair_id", -1}}}}}));
    QPointer<MigrateWizard> wizard = new MigrateWizard;
    // Connected before the first step, so the signal cannot be missed.
    QSignalSpy done(wizard.data(), &MigrateWizard::SigMigrateDone);
    wizard->show();
    wizard->GetCamPage()->GetPicker()->SetSelectedCams({Camera(11, 0), Camera(12, 5)});
    wizard->SlotNext();
    QCOMPARE(wizard->History().size(), 2);
    ServerTable* table = wizard->GetServerPage()->GetTable();
    QAbstractItemModel* rows = table->model();
    // The server list arrives by request, so the row can be selected only once it is there.
    QVERIFY(WaitForMigration([&] {
        for (int r = 0; r < rows->rowCount(); ++r)
            if (rows->index(r, 0).data(ServerTable::ServerIdRole).toInt() == 3)
                return true;
        return false;
    }));
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, 0).data(ServerTable::ServerIdRole).toInt() == 3)
            table->SlotRowSelected(rows->index(r, 0));
    QCOMPARE(table->GetSelectedServerId(), 3);
    wizard->SlotNext();
    QCOMPARE(wizard->History().size(), 3);
    // The radio button with id 3 is sent as delMode 2, as checked at the end; the two numberings
    // differ.
    wizard->GetRecordPage()->GetRadioGroup()->button(3)->click();
    QCOMPARE(wizard->GetRecordPage()->GetTipText(), TranslateTextKey("camera_migrate_recording_desc"));
    wizard->SlotFinish();
    QVERIFY(WaitForMigration([&] { return !Http.Requests("ULVO.Tarnwatch.CMS", "BatCheckSambaService").isEmpty(); }));
    QCOMPARE(Http.Requests("ULVO.Tarnwatch.CMS", "BatCheckSambaService")
                 .first()
                 .toObject()["params"]
                 .toObject()["hbIdList"]
                 .toString(),
             QStringLiteral("3,5"));
    UlvoMsgWidget* question = nullptr;
    // The question is found among the open widgets by the first 12 characters of its text, so the
    // rest of the wording may differ.
    QVERIFY(WaitForMigration([&] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
                if (box->GetTextLabel()->text().contains(
                        TranslateTextKey("event_achieving_samba_is_not_enable_warning").left(12)))
                    question = box;
        return question != nullptr;
    }));
    // Nothing may be migrated until the question is answered; the signal below stands in for a
    // click on Yes.
    QVERIFY(Http.Requests(kCamApi, "Migrate").isEmpty());
    emit question->SigYesClicked();
    QVERIFY(WaitForMigration([&] { return done.count() == 1; }));
    const QJsonObject migrate = Http.Requests(kCamApi, "Migrate").first().toObject()["params"].toObject();
    QCOMPARE(migrate["camIdList"].toString(), QStringLiteral("11,12"));
    QCOMPARE(migrate["serverId"].toInt(), 3);
    QCOMPARE(migrate["delMode"].toInt(), 2);
    QVERIFY(migrate.contains("recSharePath"));
}

// With no camera chosen, Next must not leave the first page, so the history keeps its single
// entry. With cameras chosen, the same call takes it to 2 in the test above.
void TestCmsMigration::EmptyCameraChoiceStays()
{
    QPointer<MigrateWizard> wizard = new MigrateWizard;
    wizard->show();
    wizard->SlotNext();
    QCOMPARE(wizard->History().size(), 1);
}

// Lets other code create the test without seeing its class; the caller owns the returned object.
QObject* NewTestCmsMigration()
{
    return new TestCmsMigration;
}

#include "TestCmsMigration.moc"
