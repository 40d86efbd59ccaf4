// The task-queue poll: session error codes force a logout once, event tasks new
// since the first reply become typed signals.
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/desktop/TaskQueue/Manager/EventTasks.h"
#include "main/desktop/TaskQueue/Manager/NonRecordingState.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "tests/gui/UlvoTestDesktopShell.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {
// The server's scripts and its request log are keyed by API name and method, so the tests below
// pass this pair both to set an answer and to count the requests that came in.
const QString kApi = QStringLiteral("ULVO.Tarnwatch.TaskQueue");
const QString kList = QStringLiteral("List");

// Wraps a task array in a successful List answer whose other members are neutral: no messages, and
// non-recording mode off with a count of 0. A test built on it sees only the effect of its tasks.
QJsonObject ListReply(const QJsonArray& tasks)
{
    return {
        {"success", true},
        {"data",
         QJsonObject{{"taskqueue", tasks}, {"msgqueue", QJsonArray()}, {"nonRecMode", false}, {"camNonRecCnt", 0}}}};
}

// Builds tasks with numeric ids only. Rows that need an id as text, as an object or as plain
// nonsense go through ParseArray instead.
QJsonObject Task(int id, int type, const QString& param1 = QString(), const QString& from = QString())
{
    QJsonObject task{{"id", id}, {"type", type}, {"param1", param1}};
    // Without a sender the member is left out altogether, not sent as an empty string, so the two
    // forms a task can take on the wire stay distinct.
    if (!from.isEmpty())
        task.insert("requestFrom", from);
    return task;
}

// "type|param1|param2|param3", the parameters left out at the end empty.
EventTask TaskOf(const QString& text)
{
    // QStringList::value() gives an empty string past the end, so "13" becomes type 13 with three
    // empty parameters, and "2|1|500" leaves only param3 empty.
    const QStringList parts = text.split(QLatin1Char('|'));
    return EventTask{parts.value(0).toInt(), parts.value(1), parts.value(2), parts.value(3)};
}

// The inverse of TaskOf for the comparison. Type 15 with no parameters is first written as "15|||"
// and then cut to "15", so expected rows must be written without trailing bars.
QString TextOf(const EventTask& task)
{
    // The three parameters go in with a single arg() call, which replaces all places in one pass.
    // Chained calls would also replace a "%3" that happened to be part of param1.
    QString text = QStringLiteral("%1|%2|%3|%4").arg(task.type).arg(task.param1, task.param2, task.param3);
    while (text.endsWith(QLatin1Char('|')))
        text.chop(1);
    return text;
}

QJsonArray ParseArray(const char* text)
{
    // Text that does not parse yields an empty array and no error, so a slip in a row's literal
    // shows up as a reply without tasks.
    return QJsonDocument::fromJson(text).array();
}

// The List answer of the site: its flags, one event task and one message (time 1000, id 1),
// the list `grown` then made `rows` long by the server, each copy's time and id larger by
// 1001 than the one before.
bool ServeGrownList(UlvoTestServer& server, const char* grown, int rows)
{
    // These values are the start of the series: row n of a grown message list has time 1000 + n *
    // 1001, which ListReplyKeepsItsNewestShownMessages counts on.
    const QJsonObject message{
        {"hbId", 0}, {"id", 1}, {"logKey", "cam_disconnected"}, {"time", 1000}, {"hasRead", false}};
    const QJsonObject data{{"blCMSLosthost", false},
                           {"localCamCnt", 0},
                           {"nonRecMode", false},
                           {"recServerMask", false},
                           {"camNonRecCnt", 0},
                           {"msgqueue", QJsonArray{message}},
                           {"taskqueue", QJsonArray{Task(1, 1)}}};
    // The fixture must be in place before the grow rule, which works on that answer. If the server
    // does not accept the fixture, the && skips the script and the caller's QVERIFY fails.
    return !server
                .Control(QStringLiteral("fixture"),
                         QJsonObject{{"api", kApi},
                                     {"method", kList},
                                     {"reply", QJsonObject{{"success", true}, {"data", data}}}})
                .isNull() &&
           server.Script({{"api", kApi},
                          {"method", kList},
                          {"grow", QJsonObject{{"member", grown}, {"rows", rows}, {"ids", QJsonArray{"id", "time"}}}}});
}

// Waits until the worker has handled one more List reply, whatever its outcome.
bool WaitForReply(QSignalSpy& logout, QSignalSpy& messages, QSignalSpy& startTimer, int before)
{
    // Each outcome raises at least one of the three signals: a forced logout the first, a success
    // the second, another error the third if the worker is running. `before` is therefore the sum
    // of all three sizes, not the size of one spy. The lambda reads the spies anew while qWaitFor
    // runs the event loop.
    return QTest::qWaitFor([&] { return logout.size() + messages.size() + startTimer.size() > before; }, 10000);
}
}

// Tests the poll at two levels. Most tests make their own TaskWorker, script the local server,
// call a query slot by hand and read the worker's signals with spies; one call is one poll, as
// nothing here ties SigStartTimer to a timer. The others drive the TaskQueueMgr singleton to see
// what it starts and relays. Login data, CMSInfo and the singleton are shared by the whole
// process, so init() and cleanup() put a fresh state around each data row.
class TestTaskQueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void SessionCodesForceLogoutOnce_data();
    void SessionCodesForceLogoutOnce();
    void EventTasksAfterTheFirstReply_data();
    void EventTasksAfterTheFirstReply();
    void RepeatsOfAReplyJoined_data();
    void RepeatsOfAReplyJoined();
    void EventTypesBecomeTypedSignals_data();
    void EventTypesBecomeTypedSignals();
    void ListReplyKeepsItsNewestShownMessages();
    void ListPastItsBoundIsRefused_data();
    void ListPastItsBoundIsRefused();
    void MalformedListReplyKeepsPolling_data();
    void MalformedListReplyKeepsPolling();
    void StartSendsListAndRelaysLogout();
    void StoppedWorkerDoesNotRearm();
    void LateReplyOfAnEarlierLoginIsDropped();
    void NonRecordingStateReportedOnChange();
    void CmsModeRestartsOnlyWhenStated_data();
    void CmsModeRestartsOnlyWhenStated();
    void CmsInfoRefreshedByMinuteQuery();
    void TransactionsFolderBadge_data();
    void TransactionsFolderBadge();
    void StartChecksFolderListAndUpdate();

private:
    // One server serves the whole run: initTestCase() starts it once, and init() only resets it
    // between rows.
    UlvoTestServer Server;
};

void TestTaskQueue::initTestCase()
{
    // Registered before any spy exists, so that the spies can keep the code as a QVariant and
    // value<TQ_WEBAPI_ERR_CODE>() can read it back.
    qRegisterMetaType<TQ_WEBAPI_ERR_CODE>("TQ_WEBAPI_ERR_CODE");
    // A failure here makes Qt Test skip every test function, so the server's own error text is the
    // one message to look at.
    QVERIFY2(Server.Start(), Server.ErrorText());
    // The poll reads and writes the server's role through the store, as in the program.
    SetCmsRole(CMSInfo::Instance());
}

void TestTaskQueue::init()
{
    // Drops the scripts and the request log of the row before. Checks such as "exactly one List
    // request" hold only because the count starts from nothing each time.
    QVERIFY(Server.Reset());
    // The session is set by hand, with no login request, so the server's log holds nothing but
    // what the test itself causes. The port is known only once the server has started.
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("test-sid"));
}

// Qt Test runs this after each row, also after a failed one, so a test that leaves early does not
// hand a running manager to the next.
void TestTaskQueue::cleanup()
{
    TaskQueueMgr::Instance()->Stop();
    // The order matters: the manager is stopped first so that it does not poll again, then open
    // requests are aborted, and the short wait lets the event loop deliver what the aborts left
    // queued before the next init().
    AbortAllReq();
    QTest::qWait(50);
}

// The rows sit at the edges of the rule: 102 forces a logout though 101 and 104 around it do not,
// and the range that starts at 105 ends with 160, so 161 polls on.
void TestTaskQueue::SessionCodesForceLogoutOnce_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("logout");
    QTest::newRow("101 below the session codes") << 101 << false;
    QTest::newRow("102 service disabled") << 102 << true;
    QTest::newRow("104 unknown version") << 104 << false;
    QTest::newRow("105 privilege") << 105 << true;
    QTest::newRow("119 inside the range") << 119 << true;
    QTest::newRow("160 last session code") << 160 << true;
    QTest::newRow("161 above the range") << 161 << false;
    QTest::newRow("407 outside the range") << 407 << false;
}

void TestTaskQueue::SessionCodesForceLogoutOnce()
{
    QFETCH(int, code);
    QFETCH(bool, logout);
    // With a count of 1 the rule is used up by the first request; a further List would get the
    // server's normal answer.
    QVERIFY(Server.Script({{"api", kApi}, {"method", kList}, {"error_code", code}, {"count", 1}}));

    TaskWorker worker;
    // Needed for the rows without logout: a worker that is not running never asks for the timer,
    // and those rows would wait in vain for a signal.
    worker.SetRunning(true);
    QSignalSpy logoutSpy(&worker, &TaskWorker::SigLogoutRequired);
    QSignalSpy messages(&worker, &TaskWorker::SigGetTaskQueueMsg);
    QSignalSpy startTimer(&worker, &TaskWorker::SigStartTimer);
    worker.SlotQueryTaskQueueList();
    // The id is set within the slot call itself, so it can be checked before the event loop runs
    // and any reply comes in.
    QVERIFY(worker.GetPendingListId() > 0);
    QVERIFY(WaitForReply(logoutSpy, messages, startTimer, 0));
    // Gives a second logout or a late timer request the time to appear. Without the wait, the
    // exact counts below would not show that the signal came only once.
    QTest::qWait(100);

    QCOMPARE(messages.size(), 0);
    if (logout) {
        QCOMPARE(logoutSpy.size(), 1);
        QCOMPARE(logoutSpy.at(0).at(0).value<TQ_WEBAPI_ERR_CODE>(), static_cast<TQ_WEBAPI_ERR_CODE>(code));
        // The cycle stays idle: no new list timer, and the request id is kept.
        QCOMPARE(startTimer.size(), 0);
        QVERIFY(worker.GetPendingListId() > 0);
    } else {
        QCOMPARE(logoutSpy.size(), 0);
        QCOMPARE(startTimer.size(), 1);
        // After an ordinary error the id returns to 0 and the timer is asked for, which together
        // allow the next poll.
        QCOMPARE(worker.GetPendingListId(), 0);
    }
    // Neither path sends another List on its own; the next one is left to whoever answers
    // SigStartTimer.
    QCOMPARE(Server.Requests(kApi, kList).size(), 1);
}

// Each row is a series of replies to one worker, and the types are those emitted over the whole
// series. The worker keeps the highest id seen: after replies ending in 10, 10 and 11, only task
// 11 is new, so only its type 3 comes out.
void TestTaskQueue::EventTasksAfterTheFirstReply_data()
{
    QTest::addColumn<QList<QJsonArray>>("replies");
    QTest::addColumn<QList<int>>("emittedTypes");

    // Each task gets its own id as its parameter, so that no two tasks of the list are equal.
    QJsonArray ten;
    for (int id = 1; id <= 10; ++id)
        ten.append(Task(id, 1, QString::number(id)));
    QJsonArray eleven = ten;
    eleven.append(Task(11, 3, QStringLiteral("4")));

    QTest::newRow("first reply only primes") << QList<QJsonArray>{ten} << QList<int>{};
    QTest::newRow("same tasks again emit nothing") << QList<QJsonArray>{ten, ten} << QList<int>{};
    QTest::newRow("one higher id emits once") << QList<QJsonArray>{ten, ten, eleven} << QList<int>{3};
    // Id 5 primes, then 6 and 7 are both new. The array is walked from its end, so type 14 of id 7
    // comes before type 13 of id 6.
    QTest::newRow("two new tasks, last element first")
        << QList<QJsonArray>{ParseArray(R"([{"id":5,"type":1}])"),
                             ParseArray(R"([{"id":6,"type":13},{"id":7,"type":14}])")}
        << QList<int>{14, 13};
    // Task 2 is dropped for its sender but still raises the mark from 1 to 2. When 2 returns
    // without a sender it is no longer new, and only task 3 with type 7 is emitted.
    QTest::newRow("task from the recorder dropped, id still counts")
        << QList<QJsonArray>{ParseArray(R"([{"id":1,"type":1}])"),
                             QJsonArray{Task(2, 6, QString(), QStringLiteral("NVR"))},
                             QJsonArray{Task(2, 6), Task(3, 7)}}
        << QList<int>{7};
    QTest::newRow("ids as text of digits")
        << QList<QJsonArray>{ParseArray(R"([{"id":"8","type":"1"}])"), ParseArray(R"([{"id":"9","type":"19"}])")}
        << QList<int>{19};
    // The text "x" and the object are passed over one by one; id 2 in the same array is still
    // above 1 and gives type 10. One bad entry must not cost the others.
    QTest::newRow("malformed id skips only that task")
        << QList<QJsonArray>{ParseArray(R"([{"id":1,"type":1}])"),
                             ParseArray(R"([{"id":"x","type":6},{"id":{"a":1},"type":7},{"id":2,"type":10}])")}
        << QList<int>{10};
    // An empty first reply counts as the priming one too, and the mark it leaves lies below 0, so
    // that even id 0 is new afterwards.
    QTest::newRow("empty first reply, then any id")
        << QList<QJsonArray>{QJsonArray(), ParseArray(R"([{"id":0,"type":22}])")} << QList<int>{22};
    QJsonArray repeats;
    // Ids 20 to 2014 make 1995 camera tasks and 2015 to 2019 five of type 13. All are new after id
    // 10, and they are joined into one signal per kind; walked from the end, type 13 comes first.
    for (int id = 20; id < 2020; ++id)
        repeats.append(Task(id, id < 2015 ? 1 : 13, QString::number(id)));
    QTest::newRow("camera tasks by the thousand and snapshot lists emit once each")
        << QList<QJsonArray>{ten, repeats} << QList<int>{13, 1};
}

// In the order the reply hands them on (last array element first).
void TestTaskQueue::RepeatsOfAReplyJoined_data()
{
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QStringList>("handedOn");
    // Ids keep the order of their first appearance: 1 and 2 from the first task, 3 from the
    // second, 7 from the third. The repeated 2 is not named again.
    QTest::newRow("cameras: one task naming each id once")
        << QStringList{"1|1,2", "1|2,3", "1|7"} << QStringList{"1|1,2,3,7"};
    QTest::newRow("a lone task as it came") << QStringList{"1|4,,5"} << QStringList{"1|4,,5"};
    QTest::newRow("empty pieces name nothing once joined") << QStringList{"1|4,,5", "1|5,"} << QStringList{"1|4,5"};
    // An empty list must not vanish into a list of ids or swallow it. The two empty tasks become
    // one, standing where the second of them came, ahead of the joined "4,5" that stands at the
    // last position.
    QTest::newRow("a list with no id stays apart")
        << QStringList{"15|", "15|4", "15|", "15|5"} << QStringList{"15", "15|4,5"};
    QTest::newRow("privileges of several users") << QStringList{"4|3", "4|140,3"} << QStringList{"4|3,140"};
    // The ids join to "1,2", and of 500, 700 and 600 the largest time is kept, not the one that
    // came last.
    QTest::newRow("e-maps: the latest action time")
        << QStringList{"2|1|500", "2|2|700", "2|1|600"} << QStringList{"2|1,2|700"};
    // The 0 wins over 500 although it is smaller, so the rule is not a plain maximum.
    QTest::newRow("e-maps: a time of 0 reloads whatever was saved")
        << QStringList{"2|1|500", "2|3|0"} << QStringList{"2|1,3|0"};
    // Type, action and time must all match for a join. Only the two "add" tasks at time 100 do,
    // giving "3,4"; the delete, the add at time 200 and the same add under type 21 stay separate.
    QTest::newRow("layouts join per action and action time")
        << QStringList{"5|add|3|100", "5|add|4|100", "5|delete|3|100", "5|add|5|200", "21|add|3|100"}
        << QStringList{"5|add|3,4|100", "5|delete|3|100", "5|add|5|200", "21|add|3|100"};
    QTest::newRow("a kind without parameters: once, where its last came")
        << QStringList{"13", "6", "13"} << QStringList{"6", "13"};
    QTest::newRow("I/O modules: once, with the last device") << QStringList{"18|4", "18|5"} << QStringList{"18|5"};
    QTest::newRow("servers: equal ones once, others apart")
        << QStringList{"3|4", "3|5", "3|4"} << QStringList{"3|5", "3|4"};
    // Of two equal tasks the later one is kept. If the earlier "9|1" stayed instead, the result
    // would end with "9|0" and leave the opposite state behind.
    QTest::newRow("audio out on, off, on: the last word last")
        << QStringList{"9|1", "9|0", "9|1"} << QStringList{"9|0", "9|1"};
    QTest::newRow("services switched: equal ones once")
        << QStringList{"8|3|1|0", "8|3|2|0", "8|3|1|0"} << QStringList{"8|3|2|0", "8|3|1|0"};
    // A joined task stands where its last part came: "1|1" moves behind "3|2" to the place of
    // "1|2".
    QTest::newRow("kinds keep their order")
        << QStringList{"1|1", "3|2", "1|2", "13"} << QStringList{"3|2", "1|1,2", "13"};
    QTest::newRow("a kind that carries nothing, equal ones once")
        << QStringList{"20|1", "20|1", "99|1"} << QStringList{"20|1", "99|1"};
    QTest::newRow("no tasks") << QStringList{} << QStringList{};
}

// Calls CoalesceEventTasks directly, with no worker or request, so a failure here lies in the
// joining and not in the parsing of replies.
void TestTaskQueue::RepeatsOfAReplyJoined()
{
    QFETCH(QStringList, tasks);
    QFETCH(QStringList, handedOn);
    std::vector<EventTask> in;
    for (const QString& text : tasks)
        in.push_back(TaskOf(text));
    QStringList out;
    for (const EventTask& task : CoalesceEventTasks(in))
        out.append(TextOf(task));
    // Compares text and order together; the order is part of the contract, as the tasks are acted
    // on one after another.
    QCOMPARE(out, handedOn);
}

void TestTaskQueue::EventTasksAfterTheFirstReply()
{
    QFETCH(QList<QJsonArray>, replies);
    QFETCH(QList<int>, emittedTypes);

    // One worker takes all replies of a row, since the mark of the highest id lives in it. A new
    // worker would treat each reply as its first and emit nothing.
    TaskWorker worker;
    worker.SetRunning(true);
    QSignalSpy events(&worker, &TaskWorker::SigEventTask);
    QSignalSpy logout(&worker, &TaskWorker::SigLogoutRequired);
    QSignalSpy messages(&worker, &TaskWorker::SigGetTaskQueueMsg);
    QSignalSpy startTimer(&worker, &TaskWorker::SigStartTimer);
    for (const QJsonArray& tasks : replies) {
        QVERIFY(Server.Script({{"api", kApi}, {"method", kList}, {"reply", ListReply(tasks)}, {"count", 1}}));
        const int before = messages.size();
        worker.SlotQueryTaskQueueList();
        // Each reply is fully handled before the next is scripted, so a rule cannot answer the
        // wrong poll. The event signals are then read with no further wait and must be out by the
        // time the message signal is seen.
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), before + 1, 10000);
    }
    QList<int> types;
    for (const QList<QVariant>& call : events)
        types.append(call.at(0).toInt());
    QCOMPARE(types, emittedTypes);
    QCOMPARE(logout.size(), 0);
}

// A row names the signal expected for one event type and its converted arguments. For type 8 the
// second parameter "1" reads as true and "2" as false; an empty or non-numeric text where a number
// is due gives 0, as with "soon".
void TestTaskQueue::EventTypesBecomeTypedSignals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("camera model changed")
        << 12 << QStringList{"5", "", ""} << "SigCamModelChanged" << QVariantList{"CamModelChanged", 5};
    QTest::newRow("service switched off")
        << 8 << QStringList{"3", "2", "7"} << "SigServiceComplete" << QVariantList{3, false, 7};
    QTest::newRow("service switched on") << 8 << QStringList{"3", "1", "0"} << "SigServiceComplete"
                                         << QVariantList{3, true, 0};
    QTest::newRow("cameras changed") << 1 << QStringList{"1,2", "", ""} << "SigUpdateCamera" << QVariantList{"1,2", 0};
    QTest::newRow("password changed, time as number")
        << 16 << QStringList{"4", "1700000000", ""} << "SigUserPasswordChanged" << QVariantList{4, qint64(1700000000)};
    QTest::newRow("layout parameter not a number")
        << 5 << QStringList{"add", "3,4", "soon"} << "SigLiveviewLayoutUpdated" << QVariantList{"add", "3,4", 0};
    // An empty signal name matches no spy, so the row demands that all of them stay silent.
    QTest::newRow("type 20 carries nothing") << 20 << QStringList{"1", "", ""} << QString() << QVariantList{};
    QTest::newRow("unknown type carries nothing") << 99 << QStringList{"1", "", ""} << QString() << QVariantList{};
}

void TestTaskQueue::EventTypesBecomeTypedSignals()
{
    QFETCH(int, type);
    QFETCH(QStringList, params);
    QFETCH(QString, signal);
    QFETCH(QVariantList, arguments);

    TaskQueueMgr* mgr = TaskQueueMgr::Instance();
    // Keyed by the names used in the data rows. A new row needs its signal added here as well,
    // since a name without a spy would check only that the others are silent. The pointers are
    // there because a QSignalSpy is a QObject and cannot be copied into the map.
    QMap<QString, QSharedPointer<QSignalSpy>> spies;
    spies.insert("SigCamModelChanged", QSharedPointer<QSignalSpy>::create(mgr, &TaskQueueMgr::SigCamModelChanged));
    spies.insert("SigServiceComplete", QSharedPointer<QSignalSpy>::create(mgr, &TaskQueueMgr::SigServiceComplete));
    spies.insert("SigUpdateCamera", QSharedPointer<QSignalSpy>::create(mgr, &TaskQueueMgr::SigUpdateCamera));
    spies.insert("SigUserPasswordChanged",
                 QSharedPointer<QSignalSpy>::create(mgr, &TaskQueueMgr::SigUserPasswordChanged));
    spies.insert("SigLiveviewLayoutUpdated",
                 QSharedPointer<QSignalSpy>::create(mgr, &TaskQueueMgr::SigLiveviewLayoutUpdated));
    // No row expects this signal; it is watched so that an event type wrongly turned into it is
    // noticed.
    spies.insert("SigUpdateHb", QSharedPointer<QSignalSpy>::create(mgr, &TaskQueueMgr::SigUpdateHb));

    // Emitted on the worker's behalf, so no server or reply takes part. The checks follow at once,
    // without an event loop turn, so the manager must relay the signal directly and without having
    // been started here.
    emit mgr->GetWorker()->SigEventTask(type, params.value(0), params.value(1), params.value(2));

    for (auto it = spies.constBegin(); it != spies.constEnd(); ++it) {
        if (it.key() != signal) {
            QVERIFY2(it.value()->isEmpty(), qPrintable(it.key()));
            continue;
        }
        QCOMPARE(it.value()->size(), 1);
        const QList<QVariant> got = it.value()->at(0);
        // Checked before the loop, which uses the same index on both lists. The values are
        // compared as text, so an int and a qint64 of equal value match.
        QCOMPARE(got.size(), arguments.size());
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(got.at(i).toString(), arguments.at(i).toString());
    }
}

// A reply of a thousand messages reaches the window as its 101 newest, in the server's order:
// the rest never leaves the network thread.
void TestTaskQueue::ListReplyKeepsItsNewestShownMessages()
{
    QVERIFY(ServeGrownList(Server, "msgqueue", 1000));
    // The worker is not set running: a reply is still handed on in that state, only the timer
    // request is left out.
    TaskWorker worker;
    QSignalSpy messages(&worker, &TaskWorker::SigGetTaskQueueMsg);
    worker.SlotQueryTaskQueueList();
    QVERIFY(QTest::qWaitFor([&] { return messages.size() == 1; }, 20000));
    // The signal carries a pointer to the reply's data; the list is copied out of it for the
    // checks.
    const Json::Value list = (*messages.at(0).at(0).value<JsonValuePtr>())["msgqueue"];
    QCOMPARE(int(list.size()), 101);
    // Of rows 0 to 999 the last 101 remain, so index 0 is row 899 with time 1000 + 899 * 1001 =
    // 900899, and index 100 is row 999 with time 1000999.
    for (Json::ArrayIndex i = 0; i < list.size(); ++i)
        QCOMPARE(list[i]["time"].asInt64(), 1000 + qint64(899 + i) * 1001);
}

void TestTaskQueue::ListPastItsBoundIsRefused_data()
{
    QTest::addColumn<QString>("grown");
    QTest::newRow("messages past their bound") << "msgqueue";
    QTest::newRow("event tasks past their bound") << "taskqueue";
}

// A list one past its bound is refused while it arrives: nothing reaches the window or the
// stores, and the poll goes on.
void TestTaskQueue::ListPastItsBoundIsRefused()
{
    QFETCH(QString, grown);
    QVERIFY(ServeGrownList(Server, qPrintable(grown), 100001));
    TaskWorker worker;
    worker.SetRunning(true);
    QSignalSpy logout(&worker, &TaskWorker::SigLogoutRequired);
    QSignalSpy messages(&worker, &TaskWorker::SigGetTaskQueueMsg);
    QSignalSpy startTimer(&worker, &TaskWorker::SigStartTimer);
    QSignalSpy events(&worker, &TaskWorker::SigEventTask);
    worker.SlotQueryTaskQueueList();
    QVERIFY(WaitForReply(logout, messages, startTimer, 0));
    QCOMPARE(messages.size(), 0);
    QCOMPARE(logout.size(), 0);
    // The refusal is treated like an ordinary error: no logout, and one request for the next poll.
    QCOMPARE(startTimer.size(), 1);
    QCOMPARE(events.size(), 0);
}

// The first three rows are well-formed JSON that claims success but has the wrong types inside.
// They count as handled, with the unusable parts ignored, and so still raise the message signal.
void TestTaskQueue::MalformedListReplyKeepsPolling_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("handledAsSuccess");
    QTest::newRow("data is a number") << QByteArray(R"({"success":true,"data":5})") << true;
    QTest::newRow("task list is an object") << QByteArray(R"({"success":true,"data":{"taskqueue":{"id":1}}})") << true;
    QTest::newRow("task is a number") << QByteArray(R"({"success":true,"data":{"taskqueue":[5,"x"]}})") << true;
    // The code does not fit a 32-bit int. It must end as an ordinary failure, neither taken for a
    // session code nor stopping the poll.
    QTest::newRow("error code out of int range")
        << QByteArray(R"({"success":false,"error":{"code":-99999999999}})") << false;
}

void TestTaskQueue::MalformedListReplyKeepsPolling()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, handledAsSuccess);
    QVERIFY(Server.Script(
        {{"api", kApi}, {"method", kList}, {"reply", QJsonDocument::fromJson(reply).object()}, {"count", 2}}));
    TaskWorker worker;
    worker.SetRunning(true);
    QSignalSpy logout(&worker, &TaskWorker::SigLogoutRequired);
    QSignalSpy messages(&worker, &TaskWorker::SigGetTaskQueueMsg);
    QSignalSpy startTimer(&worker, &TaskWorker::SigStartTimer);
    QSignalSpy events(&worker, &TaskWorker::SigEventTask);
    // The second round shows that the first left the worker able to poll. It also reaches the
    // event tasks past the priming reply, which would emit nothing in any case.
    for (int round = 1; round <= 2; ++round) {
        worker.SlotQueryTaskQueueList();
        QTRY_COMPARE_WITH_TIMEOUT(startTimer.size(), round, 10000);
    }
    QCOMPARE(logout.size(), 0);
    QCOMPARE(events.size(), 0);
    QCOMPARE(messages.size(), handledAsSuccess ? 2 : 0);
    QCOMPARE(worker.GetPendingListId(), 0);
}

void TestTaskQueue::StartSendsListAndRelaysLogout()
{
    QVERIFY(Server.Script({{"api", kApi}, {"method", kList}, {"error_code", 105}, {"count", 1}}));
    TaskQueueMgr* mgr = TaskQueueMgr::Instance();
    QSignalSpy logout(mgr, &TaskQueueMgr::SigLogoutRequired);
    // No slot is called by hand here: Start() itself must send the List, and the worker's logout
    // must come out through the manager's own signal.
    mgr->Start();
    QTRY_COMPARE_WITH_TIMEOUT(logout.size(), 1, 10000);
    QCOMPARE(logout.at(0).at(0).value<TQ_WEBAPI_ERR_CODE>(), static_cast<TQ_WEBAPI_ERR_CODE>(105));

    const QJsonArray calls = Server.Requests(kApi, kList);
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls.at(0).toObject().value("params").toObject();
    // Compared as JSON values, so the types count too: the text "false" or "1" would not pass.
    QCOMPARE(params.value("isReading"), QJsonValue(false));
    QCOMPARE(params.value("nonRecMode"), QJsonValue(false));
    QCOMPARE(params.value("version"), QJsonValue(1));
    QTest::qWait(100);
    QCOMPARE(logout.size(), 1);

    mgr->Stop();
    QVERIFY(!mgr->GetWorker()->IsRunning());
}

// Covers a reply that arrives when the worker is not running: it is handed on and the pending id
// is cleared, but no further poll is requested.
void TestTaskQueue::StoppedWorkerDoesNotRearm()
{
    TaskWorker worker;
    QSignalSpy messages(&worker, &TaskWorker::SigGetTaskQueueMsg);
    QSignalSpy startTimer(&worker, &TaskWorker::SigStartTimer);
    worker.SlotQueryTaskQueueList();
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 10000);
    QCOMPARE(startTimer.size(), 0);
    QCOMPARE(worker.GetPendingListId(), 0);
}

void TestTaskQueue::LateReplyOfAnEarlierLoginIsDropped()
{
    // The first login's List answers 105 late; by then that login has ended and
    // the next one polls. The late answer must not log the new session out.
    QVERIFY(Server.Script({{"api", kApi}, {"method", kList}, {"error_code", 105}, {"delay_ms", 800}, {"count", 1}}));
    TaskWorker worker;
    worker.SetRunning(true);
    QSignalSpy logout(&worker, &TaskWorker::SigLogoutRequired);
    QSignalSpy messages(&worker, &TaskWorker::SigGetTaskQueueMsg);
    worker.SlotQueryTaskQueueList();
    // The request must have reached the server before the reset. Otherwise the single 105 answer
    // could still be unused and would go to the second poll.
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kApi, kList).size(), 1, 10000);
    worker.Reset();
    QCOMPARE(worker.GetPendingListId(), 0);
    worker.SetRunning(true);
    worker.SlotQueryTaskQueueList();
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 10000);
    // Longer than the 800 ms delay, so the old answer would have come in by now if it were still
    // listened to.
    QTest::qWait(1200);
    QCOMPARE(logout.size(), 0);
    QCOMPARE(messages.size(), 1);
}

void TestTaskQueue::NonRecordingStateReportedOnChange()
{
    // From the initial state of off and 0, the first reply is a change, the second is not, the
    // third changes only the count, and the last lacks both members, which reads as off and 0.
    // That makes three signals for four replies.
    const QList<QJsonObject> replies{
        {{"nonRecMode", true}, {"camNonRecCnt", 3}},
        {{"nonRecMode", true}, {"camNonRecCnt", 3}},
        {{"nonRecMode", true}, {"camNonRecCnt", 2}},
        {},
    };
    // Declared before the worker, which is given its address, so that it is destroyed after the
    // worker.
    NonRecordingState state;
    TaskWorker worker;
    worker.SetNonRecordingState(&state);
    QSignalSpy changed(&worker, &TaskWorker::SigNonRecModeChanged);
    QSignalSpy messages(&worker, &TaskWorker::SigGetTaskQueueMsg);
    for (const QJsonObject& data : replies) {
        QVERIFY(Server.Script({{"api", kApi},
                               {"method", kList},
                               {"reply", QJsonObject{{"success", true}, {"data", data}}},
                               {"count", 1}}));
        const int before = messages.size();
        worker.SlotQueryTaskQueueList();
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), before + 1, 10000);
    }
    QCOMPARE(changed.size(), 3);
    QCOMPARE(changed.at(0), (QList<QVariant>{true, 3}));
    QCOMPARE(changed.at(1), (QList<QVariant>{true, 2}));
    QCOMPARE(changed.at(2), (QList<QVariant>{false, 0}));
    QCOMPARE(state.IsNonRecMode(), false);
    QCOMPARE(state.GetCamNonRecCnt(), 0);
}

void TestTaskQueue::CmsModeRestartsOnlyWhenStated_data()
{
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<bool>("restart");
    QTest::newRow("mode absent keeps the client") << QJsonObject{{"taskqueue", QJsonArray()}} << false;
    QTest::newRow("same mode keeps the client") << QJsonObject{{"CmsMode", 2}} << false;
    QTest::newRow("other mode restarts") << QJsonObject{{"CmsMode", 1}} << true;
    QTest::newRow("mode of the wrong type keeps the client") << QJsonObject{{"CmsMode", "x"}} << false;
}

void TestTaskQueue::CmsModeRestartsOnlyWhenStated()
{
    QFETCH(QJsonObject, data);
    QFETCH(bool, restart);
    // The client starts in mode 2; the rows are chosen against that value, so 2 keeps the client,
    // and 1 restarts it.
    Json::Value info(Json::objectValue);
    info["central_enable"] = true;
    info["central_mode"] = 2;
    CMSInfo::Instance()->SetInfo(info);
    QCOMPARE(CMSInfo::Instance()->GetCmsMode(), 2);

    TestDesktopShell shell;
    TaskWorker worker;
    QSignalSpy startTimer(&worker, &TaskWorker::SigStartTimer);
    QSignalSpy messages(&worker, &TaskWorker::SigGetTaskQueueMsg);
    // The test waits for the timer request, which only a running worker makes. It comes in the
    // restart row as well.
    worker.SetRunning(true);
    QVERIFY(Server.Script(
        {{"api", kApi}, {"method", kList}, {"reply", QJsonObject{{"success", true}, {"data", data}}}, {"count", 1}}));
    worker.SlotQueryTaskQueueList();
    QTRY_COMPARE_WITH_TIMEOUT(startTimer.size(), 1, 10000);
    // A restart the server pushed masks the client first.
    QCOMPARE(shell.m_restarts, restart ? QList<bool>{true} : QList<bool>());
    // CMSInfo is shared by the process and not touched by cleanup(), so the mode set here is
    // removed again.
    CMSInfo::Instance()->Clear();
}

void TestTaskQueue::CmsInfoRefreshedByMinuteQuery()
{
    // The rule has no count and so answers both queries. The 300 ms delay keeps the first one
    // pending while the second is made.
    QVERIFY(Server.Script({{"api", "ULVO.Tarnwatch.CMS"},
                           {"method", "GetInfo"},
                           {"reply", QJsonObject{{"success", true},
                                                 {"data", QJsonObject{{"central_enable", true}, {"central_mode", 3}}}}},
                           {"delay_ms", 300}}));
    TaskWorker worker;
    worker.SlotQueryCMSData();
    const int first = worker.GetPendingCmsId();
    QVERIFY(first > 0);
    // A query still pending when the next is due is aborted and replaced.
    worker.SlotQueryCMSData();
    // Request ids rise, so a larger one proves that a new request took the place of the first.
    QVERIFY(worker.GetPendingCmsId() > first);
    QTRY_COMPARE_WITH_TIMEOUT(worker.GetPendingCmsId(), 0, 10000);
    QCOMPARE(CMSInfo::Instance()->GetCmsMode(), 3);
    const QJsonArray calls = Server.Requests("ULVO.Tarnwatch.CMS", "GetInfo");
    // The aborted query may or may not have reached the server, so the number of calls is left
    // open and only the last is examined.
    QVERIFY(!calls.isEmpty());
    QCOMPARE(calls.last().toObject().value("version"), QJsonValue(1));
    CMSInfo::Instance()->Clear();
}

// The badge is on in just one case: an entry named "@Transactions" exists and its share id is
// missing or -1. The column is a QJsonValue, not an array, to let the last row send a string.
void TestTaskQueue::TransactionsFolderBadge_data()
{
    QTest::addColumn<QJsonValue>("usage");
    QTest::addColumn<bool>("alert");
    QTest::newRow("no transactions folder clears the badge")
        << QJsonValue(QJsonArray{QJsonObject{{"name", "@Other"}, {"share_id", -1}}}) << false;
    QTest::newRow("folder without share id sets it")
        << QJsonValue(QJsonArray{QJsonObject{{"name", "@Transactions"}, {"share_id", -1}}}) << true;
    QTest::newRow("folder without share member sets it")
        << QJsonValue(QJsonArray{QJsonObject{{"name", "@Transactions"}}}) << true;
    QTest::newRow("folder with a share id clears it")
        << QJsonValue(QJsonArray{QJsonObject{{"name", "@Transactions"}, {"share_id", 5}}}) << false;
    QTest::newRow("usage not an array clears it") << QJsonValue(QStringLiteral("x")) << false;
}

void TestTaskQueue::TransactionsFolderBadge()
{
    QFETCH(QJsonValue, usage);
    QFETCH(bool, alert);
    QVERIFY(Server.Script({{"api", "ULVO.Tarnwatch.Share"},
                           {"method", "ListShareUsage"},
                           {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"usage", usage}}}}}}));
    QList<QPair<int, bool>> badges;
    TaskWorker worker;
    // The hook stands in for the real badge and records each call. `badges` is declared before the
    // worker and so outlives the lambda that refers to it.
    worker.SetBadgeAlertHook([&](int type, bool on) { badges.append({type, on}); });
    worker.SlotCheckTransSharedFolder();
    QTRY_COMPARE_WITH_TIMEOUT(worker.GetPendingShareId(), 0, 10000);
    // Exactly one call is expected in each row, also when the alert is false: the hook must be
    // called to clear a badge set by an earlier check.
    QCOMPARE(badges, (QList<QPair<int, bool>>{{26, alert}}));
    const QJsonArray calls = Server.Requests("ULVO.Tarnwatch.Share", "ListShareUsage");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).toObject().value("params").toObject().value("shareId"), QJsonValue(-1));
}

void TestTaskQueue::StartChecksFolderListAndUpdate()
{
    int updateQueries = 0;
    TaskQueueMgr* mgr = TaskQueueMgr::Instance();
    // Counts the update queries in place of making them. The lambda refers to a local variable of
    // this test, which is why the hook is taken off the long-lived manager at the end.
    mgr->SetUpdateQueryHook([&] { ++updateQueries; });
    QSignalSpy update(mgr, &TaskQueueMgr::SigHasNewClientUpdate);
    mgr->Start();
    // Read straight after Start(), so the update query must be made within that call; the two
    // requests below need the event loop and are waited for.
    QCOMPARE(updateQueries, 1);
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kApi, kList).size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests("ULVO.Tarnwatch.Share", "ListShareUsage").size(), 1, 10000);

    ClientUpdateResult result;
    result.hasNewVersion = true;
    // The result is given to the worker by hand, as the hook has replaced the query that would
    // bring one. The manager must relay it at once as its own signal.
    mgr->GetWorker()->SlotHandleQueryClientUpdateResult(result);
    QCOMPARE(update.size(), 1);
    QCOMPARE(update.at(0).at(0).toBool(), true);

    // Stop aborts what is pending.
    mgr->Stop();
    // Both ids must be 0 as soon as Stop() returns, with no wait for the aborted requests to
    // report back.
    QCOMPARE(mgr->GetWorker()->GetPendingListId(), 0);
    QCOMPARE(mgr->GetWorker()->GetPendingShareId(), 0);
    mgr->SetUpdateQueryHook(nullptr);
}

QObject* MakeTaskQueueTests()
{
    // Each call makes a new object without a parent, so the caller owns it. The class is declared
    // in a .cpp file, which is why the moc output is included below.
    return new TestTaskQueue;
}

#include "TestTaskQueue.moc"
