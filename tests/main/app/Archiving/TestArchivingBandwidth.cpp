/*
 * Tests the bandwidth window of an archiving task against a test server that records its SaveTask
 * requests. Open puts one task into the client's store and opens a window on the task's id; a test
 * then edits the limits or the schedule grid and checks what was sent, what is shown and whether
 * the window still counts as dirty. A schedule is a string of 336 marks, one for each half hour of
 * a week (7 x 48). The window can go away by itself, so it is tracked through a guarded pointer,
 * and cleanup removes whatever is left.
 */
#include "ArchivingTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Tools/AppSignaler.h"
#include "main/app/Archiving/BandwidthControlApp.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QJsonObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
const char* const kApi = "ULVO.Tarnwatch.Archiving.Pull";

// The id is 5 in each test, and the two limits differ (2048 and 512) so that mixing them up would
// be noticed. Type and status matter only to the mask for completed tasks.
Json::Value BandwidthTask(const QString& schedule, int type = 3, int status = 0)
{
    Json::Value task =
        ArchJson(R"({"id":5,"name":"Lobby","enabled":true,"bandwidthLimit1":2048,"bandwidthLimit2":512})");
    task["bwSchedule"] = schedule.toStdString();
    task["type"] = type;
    task["status"] = status;
    return task;
}

// Hidden widgets are in allWidgets too, so a closed box counts until it is deleted. The tests
// therefore ask only whether there is a box, not how many.
QList<UlvoMsgWidget*> MessageBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            boxes.append(box);
    return boxes;
}
} // namespace

class TestArchivingBandwidth : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsLimitsAndShowsUnsetHalfHoursLocked();
    void untouchedSaveSendsNothing();
    void paintedCellsSaveTheirMarks_data();
    void paintedCellsSaveTheirMarks();
    void emptyLimitIsRefused();
    void unreadableTaskIsNotSaved_data();
    void unreadableTaskIsNotSaved();
    void failedSaveStaysDirty();
    void oneWindowPerTask();
    void closesWhenItsTaskIsDeleted();
    void closingWithChangesAsksFirst();
    void completedOneTimeTaskIsMasked();

private:
    BandwidthControlApp* Open(const Json::Value& task);
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    // Turns null when the window is destroyed. The closing tests wait for that, and it makes the
    // delete in cleanup do nothing for a window that is already gone.
    QPointer<BandwidthControlApp> Window;
};

void TestArchivingBandwidth::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("archiving-bandwidth-session")), Server.ErrorText());
}

void TestArchivingBandwidth::init()
{
    QVERIFY(Server.Reset());
    // Added again after each reset, so SaveTask succeeds unless a test scripts an error for it.
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", kApi}, {"method", "SaveTask"}, {"reply", QJsonObject{{"success", true}}}}));
    Host.reset(new TestDesktopHost);
}

void TestArchivingBandwidth::cleanup()
{
    // The window goes first, then the host, and the store is emptied last, when no window is left
    // to react to its task disappearing.
    delete Window;
    AppWindowTest::CloseAppWindows(Host);
    SetStoreTasks({});
}

BandwidthControlApp* TestArchivingBandwidth::Open(const Json::Value& task)
{
    // The window gets only the id, so its task has to be in the store before it is built.
    SetStoreTasks({task});
    Window = new BandwidthControlApp(task["id"].asInt());
    Window->show();
    return Window;
}

void TestArchivingBandwidth::loadsLimitsAndShowsUnsetHalfHoursLocked()
{
    BandwidthControlApp* window = Open(BandwidthTask(QString(336, '0')));
    QCOMPARE(window->size(), QSize(680, 420));
    QCOMPARE(window->GetLimit1Edit()->text(), QString("2048"));
    QCOMPARE(window->GetLimit2Edit()->text(), QString("512"));
    // A stored "0" marks a half hour that was never set, and the grid shows it as its locked type
    // 5. This translation alone must not make the window dirty, as the next check demands.
    QCOMPARE(window->GetPicker()->GetScheduleString(), QString(336, '5'));
    QVERIFY(!window->IsDirty());
    QVERIFY(!window->GetCompletedMask());
}

void TestArchivingBandwidth::untouchedSaveSendsNothing()
{
    BandwidthControlApp* window = Open(BandwidthTask(QString(336, '0')));
    window->SlotSave();
    // A request that should not come cannot be waited for, so the test allows a fixed time for it
    // to arrive.
    QTest::qWait(200);
    QCOMPARE(Server.Requests(kApi, "SaveTask").size(), 0);
}

// The base mark differs from the painted one in each row; otherwise painting would change nothing
// and the window would stay clean.
void TestArchivingBandwidth::paintedCellsSaveTheirMarks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QChar>("base");
    QTest::addColumn<QChar>("mark");
    QTest::newRow("speed limit 1") << 2 << QChar('4') << QChar('2');
    QTest::newRow("speed limit 2") << 3 << QChar('4') << QChar('3');
    QTest::newRow("unlimited") << 4 << QChar('2') << QChar('4');
}

void TestArchivingBandwidth::paintedCellsSaveTheirMarks()
{
    QFETCH(int, type);
    QFETCH(QChar, base);
    QFETCH(QChar, mark);
    // The never-set half hour keeps its "0" through the grid's locked type.
    QString stored(336, base);
    stored[0] = '0';
    BandwidthControlApp* window = Open(BandwidthTask(stored));
    SchedulePicker* picker = window->GetPicker();
    picker->SlotSelectorChange(type);
    const QPoint at = SchedulePicker::CellRect(1, 10).center();
    // The last button argument is the set of buttons held after the event, so the left button
    // appears there only for the press. The button that caused the event is none for a move and
    // left for the other two.
    for (QEvent::Type event : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton button = event == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent mouse(event, at, picker->mapToGlobal(at), button,
                          event == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picker, &mouse);
    }
    QVERIFY(window->IsDirty());
    window->SlotSave();
    QTRY_COMPARE(Server.Requests(kApi, "SaveTask").size(), 1);
    const QJsonObject params = Server.Requests(kApi, "SaveTask").first().toObject()["params"].toObject();
    QStringList keys = params.keys();
    // The request's envelope is removed so that the rest can be compared exactly: only the id and
    // the three editable values may be sent, not the name, type or status. QJsonObject returns its
    // keys sorted, hence the fixed order in the list.
    for (const char* envelope : {"api", "method", "version"})
        keys.removeAll(QLatin1String(envelope));
    QCOMPARE(keys, (QStringList{"bandwidthLimit1", "bandwidthLimit2", "bwSchedule", "id"}));
    QCOMPARE(params["id"].toInt(), 5);
    QCOMPARE(params["bandwidthLimit1"].toInt(), 2048);
    QString expected = stored;
    // CellRect(1, 10) is half hour 10 of the second day, so index 48 + 10 = 58 is the only one
    // that may change. Index 0 has to come back as "0" and not as the locked 5 of the grid.
    expected[48 + 10] = mark;
    QCOMPARE(params["bwSchedule"].toString(), expected);
    // The request is recorded before its reply is handled, and the window becomes clean only with
    // the reply, so this has to wait.
    QTRY_VERIFY(!window->IsDirty());
}

void TestArchivingBandwidth::emptyLimitIsRefused()
{
    BandwidthControlApp* window = Open(BandwidthTask(QString(336, '4')));
    window->GetLimit2Edit()->clear();
    QVERIFY(window->IsDirty());
    window->SlotSave();
    QTest::qWait(200);
    QCOMPARE(Server.Requests(kApi, "SaveTask").size(), 0);
    // Zero is a valid limit and has to be sent; only an empty field is refused.
    window->GetLimit2Edit()->setText("0");
    window->SlotSave();
    QTRY_COMPARE(Server.Requests(kApi, "SaveTask").size(), 1);
    QCOMPARE(Server.Requests(kApi, "SaveTask").first().toObject()["params"].toObject()["bandwidthLimit2"].toInt(), 0);
}

// The value column is JSON text: the quoted 2048 becomes a string, and the bare 4 a number where
// the schedule should be a string. An empty value removes the member. 3000000000 is above
// 2147483647, the largest 32-bit int.
void TestArchivingBandwidth::unreadableTaskIsNotSaved_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    QTest::newRow("limit as text") << "bandwidthLimit1"
                                   << R"("2048")";
    QTest::newRow("limit past the int range") << "bandwidthLimit2"
                                              << "3000000000";
    QTest::newRow("limit missing") << "bandwidthLimit1" << QString();
    QTest::newRow("schedule of another kind") << "bwSchedule"
                                              << "4";
}

// A limit the window cannot read is not shown as 0: the window opens empty, says so, and a
// schedule edit cannot send 0 for both limits.
void TestArchivingBandwidth::unreadableTaskIsNotSaved()
{
    QFETCH(QString, member);
    QFETCH(QString, value);
    Json::Value task = BandwidthTask(QString(336, '4'));
    if (value.isEmpty())
        task.removeMember(member.toStdString());
    else
        task[member.toStdString()] = ArchJson(value.toUtf8());
    BandwidthControlApp* window = Open(task);
    // Read now, because the edits below overwrite both fields.
    const QStringList shown{window->GetLimit1Edit()->text(), window->GetLimit2Edit()->text()};
    // An edit and a save however the window lets them through: what reached the server is
    // the verdict, before anything the window says of itself.
    window->GetLimit1Edit()->setText("100");
    window->GetLimit2Edit()->setText("100");
    window->SlotSave();
    QTest::qWait(300);
    QCOMPARE(Server.Requests(kApi, "SaveTask").size(), 0);
    QCOMPARE(shown, (QStringList{QString(), QString()}));
    QVERIFY(!MessageBoxes().isEmpty());
    QVERIFY(!window->GetButton(4)->isEnabled());
    QCOMPARE(window->GetBottomBar()->GetStatusWidget()->GetText(), QStringLiteral("The operation failed."));
    QVERIFY(window->IsTaskUnreadable());
}

void TestArchivingBandwidth::failedSaveStaysDirty()
{
    // This error is answered in place of the success reply that init has set up.
    QVERIFY(Server.Script(QJsonObject{{"api", kApi}, {"method", "SaveTask"}, {"error_code", 400}}));
    BandwidthControlApp* window = Open(BandwidthTask(QString(336, '4')));
    window->GetLimit1Edit()->setText("100");
    window->SlotSave();
    QTRY_VERIFY(!MessageBoxes().isEmpty());
    QVERIFY(window->IsDirty());
    QVERIFY(window->isVisible());
}

void TestArchivingBandwidth::oneWindowPerTask()
{
    SetStoreTasks({BandwidthTask(QString(336, '4'))});
    BandwidthControlApp::Launch(5, nullptr);
    BandwidthControlApp* first = BandwidthControlApp::FindOpened(5);
    QVERIFY(first);
    // Launch created this window, so it is handed to the member for cleanup to delete.
    Window = first;
    BandwidthControlApp::Launch(5, nullptr);
    QCOMPARE(BandwidthControlApp::FindOpened(5), first);
    int count = 0;
    // FindOpened returns one window and would not reveal a second one, so the widgets themselves
    // are counted.
    for (QWidget* w : QApplication::allWidgets())
        count += qobject_cast<BandwidthControlApp*>(w) ? 1 : 0;
    QCOMPARE(count, 1);
    QVERIFY(!BandwidthControlApp::FindOpened(6));
}

void TestArchivingBandwidth::closesWhenItsTaskIsDeleted()
{
    BandwidthControlApp* window = Open(BandwidthTask(QString(336, '4')));
    // Makes the window dirty, so the test also shows that a deleted task closes it without waiting
    // for an answer about unsaved changes.
    window->GetLimit1Edit()->setText("1");
    // The deletion of another task, 6, must leave this window open.
    emit AppSignaler::Instance()->SigArchivingDeleted(6);
    QVERIFY(Window);
    PushTaskUpdate({}, {5});
    QTRY_VERIFY(!Window);
    QVERIFY(!BandwidthControlApp::FindOpened(5));
}

void TestArchivingBandwidth::closingWithChangesAsksFirst()
{
    BandwidthControlApp* window = Open(BandwidthTask(QString(336, '4')));
    window->GetLimit1Edit()->setText("1");
    window->SlotCheckClose();
    QTRY_VERIFY(!MessageBoxes().isEmpty());
    QVERIFY(window->isVisible());
    // Only the answer closes the window; until then it stays visible with its changes. The pointer
    // is then polled because the window may be deleted later, from the event loop.
    emit MessageBoxes().first()->SigYesClicked();
    QTRY_VERIFY(!Window);
}

void TestArchivingBandwidth::completedOneTimeTaskIsMasked()
{
    // Type 1 with status 2 is the completed one-time task. The defaults, 3 and 0, give no mask, as
    // loadsLimitsAndShowsUnsetHalfHoursLocked checks.
    BandwidthControlApp* window = Open(BandwidthTask(QString(336, '4'), 1, 2));
    QVERIFY(window->GetCompletedMask());
    QVERIFY(window->GetCompletedMask()->isVisible());
}

QObject* NewTestArchivingBandwidth()
{
    return new TestArchivingBandwidth;
}

#include "TestArchivingBandwidth.moc"
