// The Messages column: replies in, panels out in the right order and number, read
// marking, Clear All, closing on an outside click; the message texts and pop-ups.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/ReplyTextCut.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/desktop/TaskQueue/IntercomAnimatedPanel.h"
#include "main/desktop/TaskQueue/IntercomCallPopups.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "main/desktop/TaskQueue/TaskBasePanel.h"
#include "main/desktop/TaskQueue/TaskQueueMessageWidget.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "main/desktop/TaskQueue/TaskQueueAnimatedPanel.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/TaskQueue/TaskQueueText.h"
#include "lib/Language/UlvoLanguage.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"
#include "tests/gui/UlvoTestAppStyle.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <QUrl>
#include <algorithm>

namespace {

// Answers the administrator question from a flag. The store keeps a pointer to the one instance,
// so a test changes the role by setting the flag, without installing anything again.
class AdminAccess : public UlvoStoreAccess
{
public:
    bool admin = true;
    bool IsAdminUser() const override { return admin; }
};

// One entry of msgqueue as the List reply carries it. By default it is unread and its log key is a
// dummy, so tests of order and number give just time and id.
Json::Value Message(qint64 time, int id, bool hasRead = false, const char* logKey = "x")
{
    Json::Value message(Json::objectValue);
    message["hbId"] = 0;
    message["id"] = id;
    message["logKey"] = logKey;
    // The cast picks jsoncpp's own 64-bit type; a plain qint64 can be ambiguous between its
    // integer constructors on platforms where the two types differ.
    message["time"] = Json::Int64(time);
    message["hasRead"] = hasRead;
    message["grpType"] = 2;
    return message;
}

// The data part of a List reply, in the form SlotCheckUpdateDone receives it. The members beside
// the messages are needed even where a test ignores them: InvalidReplyChangesNothing removes one
// and has the whole reply refused.
JsonValuePtr Reply(const QList<Json::Value>& messages)
{
    Json::Value data(Json::objectValue);
    data["blCMSLosthost"] = false;
    data["localCamCnt"] = 0;
    data["nonRecMode"] = false;
    data["recServerMask"] = false;
    // Made an array before the loop, so that no messages give an empty list and not a null member.
    data["msgqueue"] = Json::Value(Json::arrayValue);
    for (const Json::Value& message : messages)
        data["msgqueue"].append(message);
    return JsonValuePtr::create(data);
}

using MessageList = QList<QPair<qint64, int>>;
using CamList = QList<QPair<int, int>>;

// The key a panel gets from its message: the digits of the time followed by those of the id, with
// no separator. Time 1700000100 and id 1 give 17000001001.
QString Key(qint64 time, int id)
{
    return QString::number(time) + QString::number(id);
}

// Counts the panels made in the message list and the list's resizes, each a layout of it.
class ListWatch : public QObject
{
public:
    // Qt drops a destroyed event filter from the watched object, so a watch ends with its scope
    // while the list lives on.
    explicit ListWatch(QWidget* list) { list->installEventFilter(this); }
    int built = 0;
    int resized = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // ChildAdded can arrive before the child's own constructor has finished, so nothing but
        // isWidgetType is asked of it. Layouts and other children that are no widgets do not
        // count.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++built;
        else if (event->type() == QEvent::Resize)
            ++resized;
        // The event goes on to the list, so watching does not alter its behaviour.
        return false;
    }
};

// An intercom of the logged-in server whose calls pop up for a minute, id and id on the
// server alike.
QJsonObject Intercom(int id, const QString& name)
{
    return QJsonObject{{"id", id},
                       {"ownerHbId", 0},
                       {"camIdOnRecServer", id},
                       {"name", name},
                       {"host", "127.0.0.1"},
                       {"port", 80},
                       {"camStatus", 1},
                       {"deleted", false},
                       {"isStatusUnrecognized", false},
                       {"privilege", 3},
                       {"deviceType", 1},
                       {"enable_calling_notify", true},
                       {"calling_notify_ado_src_id", 1},
                       {"calling_notify_duration", 60}};
}

// An intercom-log push of calls (type 4) at these cameras of the logged-in server.
Json::Value CallsPush(const QList<int>& cameras)
{
    Json::Value data(Json::objectValue);
    data["intercomlog"] = Json::Value(Json::arrayValue);
    // Repeats are kept: cameras {1, 1} give two entries for camera 1, which is how a double ring
    // in one push is made.
    for (int camera : cameras) {
        Json::Value entry(Json::objectValue);
        entry["type"] = 4;
        entry["hbId"] = 0;
        entry["camera_id"] = camera;
        data["intercomlog"].append(entry);
    }
    return data;
}

// Finds hidden pop-ups too, in no particular order, so callers sort the result or search it.
QList<IntercomAnimatedPanel*> CallPopUps()
{
    QList<IntercomAnimatedPanel*> found;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* panel = qobject_cast<IntercomAnimatedPanel*>(widget))
            found << panel;
    return found;
}

// Loops over a list made beforehand, so deleting does not disturb the search. The pop-ups are
// deleted directly and not faded out, and are gone when this returns.
void CloseCallPopUps()
{
    for (IntercomAnimatedPanel* panel : CallPopUps())
        delete panel;
}

} // namespace

// The tests drive the single TaskQueue instance, mostly by handing replies to SlotCheckUpdateDone.
// Since that window outlives each test, cleanup has to empty it, hide it and remove the hooks, or
// the next test starts with foreign messages.
class TestTaskQueueWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void NewestOnTop_data();
    void NewestOnTop();
    void KeepsTheNewest101();
    void BigReplyBuildsOnlyTheShownPanels_data();
    void BigReplyBuildsOnlyTheShownPanels();
    void EmptyReplyShowsTheEmptyText();
    void ReadStateOnlyGrows();
    void InvalidReplyChangesNothing();
    void MessageJustUnderTheTextBoundReachesItsPanelCut();
    void RefusedReplyLoggedByItsStart_data();
    void RefusedReplyLoggedByItsStart();
    void ShowingMarksMessagesRead();
    void ClearAllForAdministrators_data();
    void ClearAllForAdministrators();
    void OutsideClickCloses();
    void ParametersResolveThroughKeys_data();
    void ParametersResolveThroughKeys();
    void GroupTitles_data();
    void GroupTitles();
    void LongFileNameKeepsItsExtension();
    void NoticeSlidesAndCloses();
    void PopUpsDrawTheirPanel_data();
    void PopUpsDrawTheirPanel();
    void EntryWithoutKeyGetsOne();
    void CallingCamsOfAnIntercomPush_data();
    void CallingCamsOfAnIntercomPush();
    void RingingCameraKeepsOnePopUp();
    void CallStormShowsABoundOfPopUps_data();
    void CallStormShowsABoundOfPopUps();
    void ClosedPopUpMakesRoomForTheNextCall();
    void IntercomLinksSendDoorOperations_data();
    void IntercomLinksSendDoorOperations();
    void AllMessagesInPagesOf50();
    void NoMessagesShowTheHint();
    void ServerColumnBesideTheMessageOnTheCmsHost_data();
    void ServerColumnBesideTheMessageOnTheCmsHost();
    void UniqueKeys_data();
    void UniqueKeys();
    void AddedPanelsRegisterUniqueKeys();
    void DoorBellSnapshotAtItsButton_data();
    void DoorBellSnapshotAtItsButton();

private:
    // The store's cameras: `count` intercoms with ids from 1.
    bool SeedIntercoms(int count);
    // Snapshots asked from the test server and calling sounds started, by the pop-ups.
    void InstallCallHooks();

    UlvoTestServer m_server;
    // Counted up by the sound hook in place of playing a sound; InstallCallHooks sets it back to
    // 0.
    int m_callingSounds = 0;
    AdminAccess m_access;
    // Parent of the task bar button and of the notices, whose expected positions are computed from
    // its width.
    QWidget m_desktop;
    // Owned by m_desktop. Its checked state and the visibility of the Messages column go together:
    // a click toggles both.
    QPushButton* m_button = nullptr;
};

void TestTaskQueueWindow::initTestCase()
{
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    // The store is given the address of a member, so this object has to outlive the use of the
    // store.
    SetStoreAccess(&m_access);
    // The window reads the server's role through the store, as in the program.
    SetCmsRole(CMSInfo::Instance());
    m_desktop.resize(1200, 800);
    m_button = new QPushButton(&m_desktop);
    m_button->setCheckable(true);
    // Done once, as the instance keeps the button for all tests. From here on a click on it opens
    // or closes the column.
    TaskQueue::Instance()->SetTaskBarButton(m_button);
}

void TestTaskQueueWindow::init()
{
    QVERIFY(m_server.Reset());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("test-sid"));
    // Some tests take the role away; without this the ones after them would run as an ordinary
    // user.
    m_access.admin = true;
}

void TestTaskQueueWindow::cleanup()
{
    // The pop-ups go before their hooks, so none of them can ask for a snapshot or start a sound
    // once the hooks are gone.
    CloseCallPopUps();
    IntercomAnimatedPanel::SetSnapshotUrlHook({});
    IntercomAnimatedPanel::SetCallingSoundHook({});
    // Drops the seeded intercoms, so that a later push for the same ids meets unknown cameras.
    GlobalStore::GetSrcList()->Clear();
    TaskQueue* window = TaskQueue::Instance();
    m_button->setChecked(false);
    window->hide();
    // A valid reply without messages empties the list, with its panels and unread keys.
    window->SlotCheckUpdateDone(Reply({}), JsonValuePtr::create());
    // Aborting comes last, so that requests started by the steps above are stopped too; the wait
    // lets their final events pass before the next test begins.
    AbortAllReq();
    QTest::qWait(30);
}

void TestTaskQueueWindow::NewestOnTop_data()
{
    QTest::addColumn<MessageList>("messages");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("later time on top") << MessageList{{1700000100, 1}, {1700000000, 2}}
                                       << QStringList{Key(1700000100, 1), Key(1700000000, 2)};
    QTest::newRow("later time on top, reversed input")
        << MessageList{{1700000000, 2}, {1700000100, 1}} << QStringList{Key(1700000100, 1), Key(1700000000, 2)};
    // As text "9" would come after "10" and be taken for the newer one; compared as numbers, id 10
    // is on top.
    QTest::newRow("same second by id as a number")
        << MessageList{{1700000000, 9}, {1700000000, 10}} << QStringList{Key(1700000000, 10), Key(1700000000, 9)};
    // The keys are "9912" and "1001". Sorting them as text would put the message of second 99 on
    // top, so the time has to be compared as a number.
    QTest::newRow("shorter time text is older")
        << MessageList{{99, 12}, {100, 1}} << QStringList{Key(100, 1), Key(99, 12)};
}

void TestTaskQueueWindow::NewestOnTop()
{
    QFETCH(MessageList, messages);
    QFETCH(QStringList, keys);
    TaskQueue* window = TaskQueue::Instance();
    QSignalSpy newTask(window, &TaskQueue::SigNewTask);
    // One message per reply, so each is inserted beside the ones already listed.
    QList<Json::Value> sent;
    // Each reply repeats the messages before it, because the list follows the reply: a message
    // left out of it would be taken off.
    for (const auto& message : messages) {
        sent.append(Message(message.first, message.second));
        window->SlotCheckUpdateDone(Reply(sent), JsonValuePtr::create());
    }
    QCOMPARE(window->GetKeys(), keys);
    // One signal per reply that brings something new, here as many as there are messages.
    QCOMPARE(newTask.size(), messages.size());
    // Empties the list, so that the same messages can come again in one reply. Both ways have to
    // give the same order.
    window->SlotCheckUpdateDone(Reply({}), JsonValuePtr::create());
    QList<Json::Value> all;
    for (const auto& message : messages)
        all.append(Message(message.first, message.second));
    window->SlotCheckUpdateDone(Reply(all), JsonValuePtr::create());
    QCOMPARE(window->GetKeys(), keys);
}

void TestTaskQueueWindow::KeepsTheNewest101()
{
    QList<Json::Value> messages;
    // Ids 0 to 149, each a second later than the one before. The 101 newest are 149 down to 49.
    for (int i = 0; i < 150; ++i)
        messages.append(Message(1700000000 + i, i));
    TaskQueue* window = TaskQueue::Instance();
    QSignalSpy badge(window, &TaskQueue::SigUpdateTaskQueueBadge);
    window->SlotCheckUpdateDone(Reply(messages), JsonValuePtr::create());
    const QStringList keys = window->GetKeys();
    QCOMPARE(keys.size(), 101);
    QCOMPARE(keys.first(), Key(1700000149, 149));
    QCOMPARE(keys.last(), Key(1700000049, 49));
    // The badge counts the unread messages that are listed, so it shows 101 and not the 150 that
    // were sent.
    QCOMPARE(badge.last().at(0).toInt(), 101);
}

void TestTaskQueueWindow::BigReplyBuildsOnlyTheShownPanels_data()
{
    QTest::addColumn<int>("messages");
    QTest::newRow("1,000 messages") << 1000;
    QTest::newRow("10,000 messages") << 10000;
}

// A reply of thousands of messages, with the column open: only the 101 listed are built and
// the list is laid out once; the next poll of the same messages builds nothing, and a newer
// message costs its one panel.
void TestTaskQueueWindow::BigReplyBuildsOnlyTheShownPanels()
{
    QFETCH(int, messages);
    TaskQueue* window = TaskQueue::Instance();
    // One message first, because the list widget is reached through the parent of a panel. It is
    // marked read, so opening the column has nothing to report to the server.
    window->SlotCheckUpdateDone(Reply({Message(1, 1, true)}), JsonValuePtr::create());
    m_button->click();
    QVERIFY(window->isVisible());
    QWidget* list = window->GetPanel(Key(1, 1))->parentWidget();
    QVERIFY(list->isVisible());
    // The server's order is oldest first, as the poll lists them.
    QList<Json::Value> all;
    for (int i = 0; i < messages; ++i)
        all.append(Message(1700000000 + i, i, true));
    // The same object is used for the second poll, which therefore repeats the first message for
    // message.
    const JsonValuePtr reply = Reply(all);
    QSignalSpy newTask(window, &TaskQueue::SigNewTask);
    {
        ListWatch watch(list);
        window->SlotCheckUpdateDone(reply, JsonValuePtr::create());
        // Delivers the posted layout requests now, so that a resize they cause falls within this
        // watch.
        QCoreApplication::sendPostedEvents();
        // The bound applies before the panels are made. Building all and deleting the surplus
        // would leave the same keys but count 1,000 or 10,000 here.
        QCOMPARE(watch.built, TaskQueue::kMaxPanels);
        QVERIFY2(watch.resized <= 1, qPrintable(QString::number(watch.resized)));
    }
    const QStringList keys = window->GetKeys();
    QCOMPARE(keys.size(), TaskQueue::kMaxPanels);
    QCOMPARE(keys.first(), Key(1700000000 + messages - 1, messages - 1));
    // For 1,000 messages the newest is id 999 and the last one kept is id 899, which makes 101.
    QCOMPARE(keys.last(), Key(1700000000 + messages - 101, messages - 101));
    // One signal for the whole reply, however many new messages it holds.
    QCOMPARE(newTask.size(), 1);
    {
        ListWatch watch(list);
        window->SlotCheckUpdateDone(reply, JsonValuePtr::create());
        QCoreApplication::sendPostedEvents();
        // A message already listed keeps its panel, so a poll without news creates no widget and
        // sends no signal.
        QCOMPARE(watch.built, 0);
        QCOMPARE(newTask.size(), 1);
    }
    all.append(Message(1700000000 + messages, messages, true));
    {
        ListWatch watch(list);
        window->SlotCheckUpdateDone(Reply(all), JsonValuePtr::create());
        QCoreApplication::sendPostedEvents();
        // With the list full, the newer message gets a panel and the oldest one leaves, so the
        // number checked below stays at kMaxPanels.
        QCOMPARE(watch.built, 1);
        QCOMPARE(newTask.size(), 2);
    }
    QCOMPARE(window->GetKeys().first(), Key(1700000000 + messages, messages));
    QCOMPARE(window->GetKeys().size(), TaskQueue::kMaxPanels);
}

void TestTaskQueueWindow::EmptyReplyShowsTheEmptyText()
{
    TaskQueue* window = TaskQueue::Instance();
    window->SlotCheckUpdateDone(Reply({Message(1700000000, 1)}), JsonValuePtr::create());
    QVERIFY(!window->IsEmptyLabelShown());
    // Started after the first reply, so the one signal it records is that of the list becoming
    // empty.
    QSignalSpy badge(window, &TaskQueue::SigUpdateTaskQueueBadge);
    window->SlotCheckUpdateDone(Reply({}), JsonValuePtr::create());
    QVERIFY(window->GetKeys().isEmpty());
    QVERIFY(window->IsEmptyLabelShown());
    QCOMPARE(badge.size(), 1);
    QCOMPARE(badge.at(0).at(0).toInt(), 0);
}

void TestTaskQueueWindow::ReadStateOnlyGrows()
{
    TaskQueue* window = TaskQueue::Instance();
    window->SlotCheckUpdateDone(Reply({Message(1700000000, 1), Message(1700000001, 2)}), JsonValuePtr::create());
    QCOMPARE(window->GetUnreadKeys().size(), 2);
    // The reply reports message 1 as read, perhaps from another client: it leaves the unread keys
    // and its panel takes over the flag.
    window->SlotCheckUpdateDone(Reply({Message(1700000000, 1, true), Message(1700000001, 2)}), JsonValuePtr::create());
    QCOMPARE(window->GetUnreadKeys(), QSet<QString>{Key(1700000001, 2)});
    QVERIFY(window->GetPanel(Key(1700000000, 1))->GetTaskInfo().hasRead);
    // The reply now says unread again. The panel keeps its read flag and the key does not come
    // back, so a message once read is not counted a second time.
    window->SlotCheckUpdateDone(Reply({Message(1700000000, 1, false), Message(1700000001, 2)}), JsonValuePtr::create());
    QVERIFY(window->GetPanel(Key(1700000000, 1))->GetTaskInfo().hasRead);
    QCOMPARE(window->GetUnreadKeys().size(), 1);
}

void TestTaskQueueWindow::InvalidReplyChangesNothing()
{
    TaskQueue* window = TaskQueue::Instance();
    window->SlotCheckUpdateDone(Reply({Message(1700000000, 1)}), JsonValuePtr::create());
    // Apart from the removed member this is a reply without messages, which would empty the list.
    // That the key survives shows the whole reply was refused.
    JsonValuePtr broken = Reply({});
    broken->removeMember("blCMSLosthost");
    window->SlotCheckUpdateDone(broken, JsonValuePtr::create());
    JsonValuePtr wrongType = Reply({Message(1700000000, 1)});
    (*wrongType)["msgqueue"][0]["time"] = "soon";
    window->SlotCheckUpdateDone(wrongType, JsonValuePtr::create());
    // Null pointers for both arguments have to be turned away before either is looked into.
    window->SlotCheckUpdateDone(JsonValuePtr(), JsonValuePtr());
    QCOMPARE(window->GetKeys(), QStringList{Key(1700000000, 1)});
}

// A message of 63 MB, under every text bound of a reply, comes to its panel as a text of the
// cut a message can show: the label never lays out the whole.
void TestTaskQueueWindow::MessageJustUnderTheTextBoundReachesItsPanelCut()
{
    // 63 << 20 is 66,060,288 characters, twice as many bytes once held in a QString.
    QJsonObject message{{"hbId", 0},          {"id", 1},          {"logKey", QString(63 << 20, QLatin1Char('k'))},
                        {"time", 1700000000}, {"hasRead", false}, {"grpType", 2}};
    const QJsonObject reply{{"success", true},
                            {"data", QJsonObject{{"blCMSLosthost", false},
                                                 {"localCamCnt", 0},
                                                 {"nonRecMode", false},
                                                 {"recServerMask", false},
                                                 {"camNonRecCnt", 0},
                                                 {"msgqueue", QJsonArray{message}},
                                                 {"taskqueue", QJsonArray()}}}};
    // Sent through the server and the worker and not handed to the slot, so the text passes the
    // reply handling on its way to the panel.
    QVERIFY(m_server.AddFixture({{"api", "ULVO.Tarnwatch.TaskQueue"}, {"method", "List"}, {"reply", reply}}));
    TaskQueue* window = TaskQueue::Instance();
    TaskWorker worker;
    connect(&worker, &TaskWorker::SigGetTaskQueueMsg, window, &TaskQueue::SlotCheckUpdateDone);
    worker.SlotQueryTaskQueueList();
    // The key is made of time and id, so the panel can be found although its log key is huge. The
    // long limit leaves room to build, send and parse the text.
    QTRY_VERIFY_WITH_TIMEOUT(window->GetPanel(Key(1700000000, 1)) != nullptr, 120000);
    const TaskBasePanel* panel = window->GetPanel(Key(1700000000, 1));
    QVERIFY(panel->GetTaskInfo().text.size() <= int(kDefaultReplyTextCut));
    // Text that is no known key shows as it came, so its start has to be there. The check also
    // keeps an empty text from passing the size bound above.
    QVERIFY(panel->GetTaskInfo().text.startsWith(QStringLiteral("kkkk")));
}

void TestTaskQueueWindow::RefusedReplyLoggedByItsStart_data()
{
    QTest::addColumn<int>("bytes");
    QTest::newRow("a text just under the text bound") << (63 << 20);
    QTest::newRow("a text of the cut") << int(kDefaultReplyTextCut);
}

// A reply that fails the window's rule is logged by its start: neither written out nor masked
// whole for a line of a few kilobytes.
void TestTaskQueueWindow::RefusedReplyLoggedByItsStart()
{
    QFETCH(int, bytes);
    const UlvoTestLog log(DebugLogger::TASKQUEUE, DebugLogger::LOG_ERROR);
    TaskQueue* window = TaskQueue::Instance();
    // The queue is an object here where the rule wants an array. The reply is refused and its long
    // text can only end up in the log.
    JsonValuePtr refused = Reply({});
    (*refused)["msgqueue"] = Json::Value(Json::objectValue);
    (*refused)["msgqueue"]["text"] = std::string(std::size_t(bytes), 'r');
    // The two counters run on for the whole process, so the test compares differences and not
    // totals.
    const qint64 written = JsonLogBytesWritten();
    const qint64 masked = LogBytesMasked();
    window->SlotCheckUpdateDone(refused, JsonValuePtr::create());
    QCOMPARE(window->GetKeys(), QStringList());
    // The reply and its request, each written by the bounded writer to a few times its line.
    QVERIFY(JsonLogBytesWritten() - written > 0);
    // The bound does not contain the size of the text. A reply of 63 MB has to cost as little as
    // one of the cut's length.
    QVERIFY(JsonLogBytesWritten() - written <= 2 * (8 * kLogBodyBytes + 1024));
    QVERIFY(LogBytesMasked() - masked <= 2 * (8 * kLogBodyBytes + 1024));
    // The other checks would say little if the refusal had not been logged, so the message itself
    // is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(log.Text().contains(QLatin1String("Failed to validate categ data")), 10000);
    const QStringList lines = log.Text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        QVERIFY(line.size() <= 2 * kLogBodyBytes + 512);
}

void TestTaskQueueWindow::ShowingMarksMessagesRead()
{
    TaskQueue* window = TaskQueue::Instance();
    window->SlotCheckUpdateDone(Reply({Message(1, 1), Message(2, 2), Message(3, 3)}), JsonValuePtr::create());
    QSignalSpy badge(window, &TaskQueue::SigUpdateTaskQueueBadge);
    m_button->click();
    QVERIFY(window->isVisible());
    // The badge drops once the server has answered the read request, not at the click, hence the
    // wait.
    QTRY_COMPARE_WITH_TIMEOUT(badge.size(), 1, 10000);
    QCOMPARE(badge.at(0).at(0).toInt(), 0);
    const QJsonArray calls = m_server.Requests("ULVO.Tarnwatch.TaskQueue", "List");
    QCOMPARE(calls.size(), 1);
    // The column reports reading through the same List call as the poll, told apart by the
    // isReading parameter.
    QCOMPARE(calls.at(0).toObject().value("params").toObject().value("isReading"), QJsonValue(true));
    QVERIFY(window->GetUnreadKeys().isEmpty());

    // Nothing unread: showing again sends nothing.
    m_button->click();
    // The click before this one hides the column, and this one shows it again.
    m_button->click();
    QTest::qWait(200);
    QCOMPARE(m_server.Requests("ULVO.Tarnwatch.TaskQueue", "List").size(), 1);
}

void TestTaskQueueWindow::ClearAllForAdministrators_data()
{
    QTest::addColumn<bool>("admin");
    QTest::newRow("administrator clears") << true;
    QTest::newRow("others only hide") << false;
}

void TestTaskQueueWindow::ClearAllForAdministrators()
{
    QFETCH(bool, admin);
    m_access.admin = admin;
    TaskQueue* window = TaskQueue::Instance();
    window->SlotCheckUpdateDone(Reply({Message(1, 1), Message(2, 2)}), JsonValuePtr::create());
    m_button->click();
    QSignalSpy cleared(window, &TaskQueue::SigAfterClearAll);
    // Hides the column and releases the button for every user; whether anything is cleared depends
    // on the role.
    window->SlotClearAll(true);
    QVERIFY(!window->isVisible());
    QVERIFY(!m_button->isChecked());
    if (admin) {
        // The messages go after the server has answered the Clear, so the signal is waited for
        // before the list is checked.
        QTRY_COMPARE_WITH_TIMEOUT(cleared.size(), 1, 10000);
        QVERIFY(window->GetKeys().isEmpty());
        QVERIFY(window->IsEmptyLabelShown());
        QCOMPARE(m_server.Requests("ULVO.Tarnwatch.TaskQueue", "Clear").size(), 1);
    } else {
        // Leaves time for a request that must not be sent, so that the zeros below mean something.
        QTest::qWait(200);
        QCOMPARE(cleared.size(), 0);
        QCOMPARE(window->GetKeys().size(), 2);
        QCOMPARE(m_server.Requests("ULVO.Tarnwatch.TaskQueue", "Clear").size(), 0);
    }
}

void TestTaskQueueWindow::OutsideClickCloses()
{
    TaskQueue* window = TaskQueue::Instance();
    m_button->click();
    QVERIFY(window->isVisible());
    // A release on the button itself is no outside click.
    QMouseEvent onButton(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(-500, -500), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
    // The position lies far outside the column, so the receiver has to decide. If this release
    // closed the column, the button's own toggle could open it again at once.
    window->HandleGlobalEvent(m_button, &onButton);
    QVERIFY(window->isVisible());
    const QPoint inside = window->mapToGlobal(QPoint(10, 10));
    QMouseEvent insideRelease(QEvent::MouseButtonRelease, QPointF(10, 10), inside, Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
    // Here the global position lies within the column, which therefore stays.
    window->HandleGlobalEvent(window, &insideRelease);
    QVERIFY(window->isVisible());
    QMouseEvent outside(QEvent::MouseButtonRelease, QPointF(1, 1), window->mapToGlobal(QPoint(-50, 10)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // 50 pixels left of the column and on another widget: it closes, and the button is released
    // with it, or the next click would only uncheck the button.
    window->HandleGlobalEvent(&m_desktop, &outside);
    QVERIFY(!window->isVisible());
    QVERIFY(!m_button->isChecked());
}

void TestTaskQueueWindow::ParametersResolveThroughKeys_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("shown");
    // The colon is turned into an underscore for the lookup: taskqueue:clear_all is found as
    // taskqueue_clear_all.
    QTest::newRow("key with a colon") << "taskqueue:clear_all" << GetText(GetTextIdByKey("taskqueue_clear_all"));
    // It has the form of a key, but no text belongs to it, so the parameter has to come back
    // unchanged with its colon.
    QTest::newRow("time is no key") << "10:30"
                                    << "10:30";
    QTest::newRow("plain text") << "Camera 1"
                                << "Camera 1";
}

void TestTaskQueueWindow::ParametersResolveThroughKeys()
{
    QFETCH(QString, param);
    QFETCH(QString, shown);
    QCOMPARE(TranslateParam(param), shown);
    // A key the table lacks shows as it came, with markers filled once.
    QCOMPARE(MakeMessageText(QStringLiteral("no_such_key_{0}"), param, QStringLiteral("{0}"), QString()),
             QStringLiteral("no_such_key_") + shown);
}

void TestTaskQueueWindow::GroupTitles_data()
{
    QTest::addColumn<int>("grpType");
    QTest::addColumn<QString>("key");
    QTest::newRow("system") << 9 << "tq_common_system";
    QTest::newRow("camera") << 3 << "tq_common_common_camera";
    // -1 and 15 share the title for others, while -2, 17 and 25 show the unknown one. The lower
    // limit is therefore -1 and not 0.
    QTest::newRow("others below") << -1 << "options_others";
    QTest::newRow("others joystick") << 15 << "options_others";
    QTest::newRow("unknown 17") << 17 << "tq_common_status_unknown";
    QTest::newRow("default 25") << 25 << "tq_common_status_unknown";
    QTest::newRow("below -1") << -2 << "tq_common_status_unknown";
    QTest::newRow("archive") << 24 << "archive_stowhold";
}

void TestTaskQueueWindow::GroupTitles()
{
    QFETCH(int, grpType);
    QFETCH(QString, key);
    QCOMPARE(GetGrpTypeText(grpType), GetTextByKey(key));
}

void TestTaskQueueWindow::LongFileNameKeepsItsExtension()
{
    QFont font;
    // 300 letters are wider than two lines of 296 pixels in any common font, so the name has to be
    // shortened.
    const QString longBase = QString(300, QLatin1Char('a'));
    const QString shown = ElideFileName(QStringLiteral("/d/") + longBase + QStringLiteral(".tar.gz"), font);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // The compound extension is kept as a whole, .tar.gz and not just .gz, whether or not the
    // ellipsis falls right in front of it.
    QVERIFY(lines.last().endsWith(QStringLiteral("….tar.gz")) || lines.last().endsWith(QStringLiteral(".tar.gz")));
    // Measured with the font that was passed in; a different font would make the limit
    // meaningless.
    QVERIFY(QFontMetrics(font).horizontalAdvance(lines.last()) <= 296);
    // A name that fits loses its folder and stays on one line, without an ellipsis.
    QCOMPARE(ElideFileName(QStringLiteral("/d/clip.mp4"), font), QStringLiteral("clip.mp4"));
}

void TestTaskQueueWindow::NoticeSlidesAndCloses()
{
    // The panel deletes itself after it is closed; the QPointer turns null then, where a plain
    // pointer would dangle.
    QPointer<TaskQueueAnimatedPanel> panel = new TaskQueueAnimatedPanel("Recording", "text", 0);
    panel->setParent(&m_desktop);
    m_desktop.show();
    // The slots take the progress of the slide from 0 to 1, so positions can be checked without
    // running an animation. Fading in moves the notice from y 15 to 55, with 15 pixels kept to the
    // right edge.
    panel->SlotFadeIn(0);
    QCOMPARE(panel->y(), 15);
    QCOMPARE(panel->x(), m_desktop.width() - panel->width() - 15);
    QVERIFY(panel->isVisible());
    panel->SlotFadeIn(1);
    QCOMPARE(panel->y(), 55);
    // Halfway out, the notice has moved right by half its own width from its resting place.
    panel->SlotFadeOut(0.5);
    QCOMPARE(panel->x(), panel->width() / 2 + m_desktop.width() - panel->width() - 15);
    QCOMPARE(panel->GetDisplayTime(), 5000);
    panel->GetCloseButton()->click();
    // The deletion comes through the event loop and is therefore polled. It has to be over before
    // the test ends, as m_desktop is the parent.
    QTRY_VERIFY(panel.isNull());
    m_desktop.hide();
}

void TestTaskQueueWindow::PopUpsDrawTheirPanel_data()
{
    QTest::addColumn<bool>("intercom");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<QString>("edge");
    QTest::addColumn<QString>("inside");
    QTest::newRow("task-queue notice") << false << false << "#B2B2B2"
                                       << "#FAFAFA";
    QTest::newRow("intercom call") << true << false << "#B2B2B2"
                                   << "#FAFAFA";
    // Edge and inside have the same colour here: the highlight reaches past the outermost pixel,
    // while the face further in stays light.
    QTest::newRow("intercom call highlighted") << true << true << "#F6BC1F"
                                               << "#F6BC1F";
}

// Under the application's style sheet a pop-up is a light panel with a border, whatever
// video lies below it; its close button shows the window header's cross; the intercom
// call's texts keep to the panel, its links whole.
void TestTaskQueueWindow::PopUpsDrawTheirPanel()
{
    QFETCH(bool, intercom);
    QFETCH(bool, highlight);
    QFETCH(QString, edge);
    QFETCH(QString, inside);
    InitGuiResources();
    InitTranslationResources();
    LanguageTranslator english(QStringLiteral("enu"));
    QCoreApplication::installTranslator(&english);
    // The guards of this test run in reverse order: the panel is deleted first, then the desktop
    // gets its palette back, and the translator goes last, so nothing is taken away while the
    // panel still uses it.
    auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    TestAppStyleSheet style;
    // A dark desktop below, as the live view's video often is.
    const QPalette palette = m_desktop.palette();
    QPalette dark = palette;
    dark.setColor(QPalette::Window, Qt::black);
    m_desktop.setPalette(dark);
    m_desktop.setAutoFillBackground(true);
    auto restoreDesktop = qScopeGuard([this, palette] {
        m_desktop.setPalette(palette);
        m_desktop.setAutoFillBackground(false);
    });
    QPointer<TaskQueueAnimatedPanel> panel;
    IntercomAnimatedPanel* call = nullptr;
    if (intercom) {
        call = new IntercomAnimatedPanel(0, 5, GetTextByKey(QStringLiteral("tq_notification_doorbell_calling_msg")),
                                         60000);
        panel = call;
    } else {
        panel = new TaskQueueAnimatedPanel(QStringLiteral("Camera"), QStringLiteral("The camera is back online."), 0);
    }
    // Reads the QPointer when it runs: a panel that has already deleted itself gives null, and
    // deleting null does nothing.
    auto removePanel = qScopeGuard([&panel] { delete panel.data(); });
    panel->setParent(&m_desktop);
    m_desktop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_desktop));
    panel->SlotFadeIn(1);
    // The call pop-up changes its highlight by itself while it rings, so the state is set right
    // before the grab, with no event processing in between.
    if (call)
        call->setHighlight(highlight);
    const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The image is in device pixels, while the positions below are logical ones. With a ratio of 2
    // the point (5, 10) is read at (10, 20).
    const qreal ratio = image.devicePixelRatio();
    const auto colourAt = [&image, ratio](int x, int y) {
        return QColor(image.pixel(QPoint(x, y) * ratio)).name(QColor::HexRgb).toUpper();
    };
    const int middle = panel->height() / 2;
    QCOMPARE(colourAt(0, middle), edge);
    QCOMPARE(colourAt(panel->width() - 1, middle), edge);
    // One pixel in from the left edge. For a normal panel this is already the face, so the border
    // is one pixel wide; for a highlighted one it is still the border's colour.
    QCOMPARE(colourAt(1, middle), inside);
    // Near the bottom and clear of any border, the face is the same light colour in all three
    // cases, although the desktop below is black.
    QCOMPARE(colourAt(5, panel->height() - 3), QStringLiteral("#FAFAFA"));

    // The cross of the header's close button, not a blank button face.
    QPushButton* close = panel->GetCloseButton();
    const QPoint centre = close->mapTo(panel.data(), close->rect().center());
    // The light face #FAFAFA has a lightness of 250. A value under 200 in the middle of the button
    // means that a stroke of the cross is drawn there.
    QVERIFY2(QColor(image.pixel(centre * ratio)).lightness() < 200, qPrintable(colourAt(centre.x(), centre.y())));

    if (!call)
        return;
    // Mapped into the pop-up's coordinates, so that it can be compared with the pop-up's own area
    // and with the close button.
    const QRect message(call->GetMessageLabel()->mapTo(call, QPoint()), call->GetMessageLabel()->size());
    QVERIFY(QRect(QPoint(), call->size()).contains(message));
    // The text ends left of the close button, so a long message does not run beneath it.
    QVERIFY(message.right() < close->mapTo(call, QPoint()).x());
    for (QLabel* link : call->findChildren<QLabel*>()) {
        if (link == call->GetMessageLabel())
            continue;
        // A label narrower than its size hint would cut its text, so each remaining label has to
        // have at least that width and lie inside the pop-up.
        QVERIFY2(link->width() >= link->sizeHint().width(), qPrintable(link->text()));
        QVERIFY(QRect(QPoint(), call->size()).contains(QRect(link->mapTo(call, QPoint()), link->size())));
    }
}

void TestTaskQueueWindow::EntryWithoutKeyGetsOne()
{
    // Neither a key nor a time is set, so the panel has to supply both.
    TaskQueueMsgInfo info;
    info.grpType = 15;
    TaskBasePanel panel(info, nullptr);
    // The made key ends with the group type, 15, followed by -1. What comes before it changes with
    // the time of the run and is not compared.
    QVERIFY(panel.GetTaskInfo().key.endsWith(QStringLiteral("15-1")));
    QVERIFY(panel.GetTaskInfo().time > 0);
    QVERIFY(!panel.GetTimeText().isEmpty());
}

void TestTaskQueueWindow::CallingCamsOfAnIntercomPush_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<CamList>("cams");
    // Only type 4 counts as a call. The third entry names no server, so its hbId becomes 0 and the
    // pair is (0, 9).
    QTest::newRow("two calls, other types ignored")
        << QByteArray(R"({"intercomlog":[{"type":4,"hbId":2,"camera_id":7},{"type":3,"camera_id":8},)"
                      R"({"type":4,"camera_id":9}]})")
        << CamList{{2, 7}, {0, 9}};
    QTest::newRow("no log array") << QByteArray(R"({"intercomlog":{"type":4}})") << CamList{};
    QTest::newRow("not an object") << QByteArray("[1,2]") << CamList{};
    // The 5 is no object and the type "4" is text, so both entries are skipped. The last one is a
    // call whose unreadable hbId falls back to 0.
    QTest::newRow("mistyped members take defaults")
        << QByteArray(R"({"intercomlog":[5,{"type":"4","camera_id":1},{"type":4,"hbId":"x","camera_id":3}]})")
        << CamList{{0, 3}};
}

void TestTaskQueueWindow::CallingCamsOfAnIntercomPush()
{
    QFETCH(QByteArray, data);
    QFETCH(CamList, cams);
    Json::Value root;
    QVERIFY(Parse(data.toStdString(), root, false) == 0);
    QCOMPARE(GetIntercomCallingCams(root), cams);
    // Unknown cameras raise no panel.
    const int before = QApplication::topLevelWidgets().size();
    // The store holds no cameras at this point, so even well-formed calls have nothing to show.
    TaskQueue::HandlePushMessage(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, root);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

// Puts the cameras on the test server, makes the store fetch them and returns true once they have
// arrived. Camera 1 is named Gate, the others Door and their id.
bool TestTaskQueueWindow::SeedIntercoms(int count)
{
    QJsonArray list;
    for (int id = 1; id <= count; ++id)
        list.append(Intercom(id, id == 1 ? QStringLiteral("Gate") : QStringLiteral("Door %1").arg(id)));
    const QJsonObject cameras{{"total", count}, {"cameras", list}, {"delcam", QJsonArray()}};
    if (m_server
            .Control(QStringLiteral("global-stores"),
                     QJsonObject{{"seed", 5}, {"override", QJsonObject{{"cameras", cameras}}}})
            .isNull())
        return false;
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    sources->SlotForceUpdateSrcList();
    // The fetch is asynchronous. The highest id is the last of the list, so finding it means the
    // store has taken in the new cameras.
    return QTest::qWaitFor([&] { return sources->GetCamByRecServerId(0, count).id == count; }, 15000);
}

// Has to run before the pop-ups in question are made, since they ask for their snapshot and start
// their sound by themselves. cleanup takes both hooks out again.
void TestTaskQueueWindow::InstallCallHooks()
{
    m_callingSounds = 0;
    const int port = m_server.Port();
    // Holds the port by value. The server id is left out of the address, as all cameras belong to
    // the logged-in server.
    IntercomAnimatedPanel::SetSnapshotUrlHook([port](int, int camId) {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/webapi/entry.cgi?api=ULVO.Tarnwatch.Camera&method=GetSnapshot"
                                   "&version=1&cameraId=%2")
                        .arg(port)
                        .arg(camId));
    });
    // Captures this object, so the hook must not stay installed beyond it.
    IntercomAnimatedPanel::SetCallingSoundHook([this](IntercomAnimatedPanel*, int, int) { ++m_callingSounds; });
}

// The snapshot of a ringing door bell is decoded at its button's size, off the GUI thread; a
// picture whose header declares 20,000 x 20,000 pixels is refused before it is decoded.
void TestTaskQueueWindow::DoorBellSnapshotAtItsButton_data()
{
    QTest::addColumn<QSize>("declared"); // invalid: the picture's own size
    QTest::addColumn<bool>("shown");
    QTest::newRow("camera snapshot") << QSize() << true;
    QTest::newRow("declares 20000 x 20000") << QSize(20000, 20000) << false;
}

void TestTaskQueueWindow::DoorBellSnapshotAtItsButton()
{
    QFETCH(QSize, declared);
    QFETCH(bool, shown);
    QJsonObject fixture{{"api", "ULVO.Tarnwatch.Camera"},
                        {"method", "GetSnapshot"},
                        {"handler", "solid_png"},
                        {"width", 320},
                        {"height", 240},
                        {"color", "#40a060"}};
    // Changes just the size the picture claims. Decoded at 20,000 x 20,000 with 4 bytes a pixel it
    // would take 1.6 GB, which is why the header has to be enough for the refusal.
    if (declared.isValid()) {
        fixture["declare_width"] = declared.width();
        fixture["declare_height"] = declared.height();
    }
    QVERIFY(m_server.AddFixture(fixture));
    InstallCallHooks();
    // Listening starts before the pop-up is made, or the warning could be written too early to be
    // seen.
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    // Nothing else is called to fetch the picture: constructing the pop-up is what sends the
    // request counted below.
    auto* call = new IntercomAnimatedPanel(0, 5, QStringLiteral("Calling"), 60000);
    auto removeCall = qScopeGuard([call] { delete call; });
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests("ULVO.Tarnwatch.Camera", "GetSnapshot").size(), 1, 10000);
    QPushButton* button = call->GetSnapshotButton();
    if (!shown) {
        // Waiting for the refusal first makes the next check mean something, as the icon is also
        // empty while the picture is still on its way.
        QTRY_VERIFY_WITH_TIMEOUT(log.Text().contains(QStringLiteral("Picture of 20000 x 20000 refused")), 10000);
        QVERIFY(button->icon().isNull());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!button->icon().isNull(), 10000);
    // The icon holds one picture of 75 x 60 and not the 320 x 240 original, so no scaling is left
    // for each repaint.
    QCOMPARE(button->icon().availableSizes(), QList<QSize>{QSize(75, 60)});
    const QImage picture = button->icon().pixmap(QSize(75, 60)).toImage();
    // The source is a single colour, so the middle pixel has to come through decoding and scaling
    // unchanged.
    QCOMPARE(picture.pixelColor(37, 30).name(), QStringLiteral("#40a060"));
}

void TestTaskQueueWindow::RingingCameraKeepsOnePopUp()
{
    QVERIFY(SeedIntercoms(1));
    // Two entries for the same camera, so every push here rings twice.
    const Json::Value push = CallsPush({1, 1});
    InitTranslationResources();
    LanguageTranslator english(QStringLiteral("enu"));
    // The message text is compared word for word further down, so the language has to be fixed
    // before a pop-up is made.
    QCoreApplication::installTranslator(&english);
    auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    IntercomCallPopups* popUps = TaskQueue::Instance()->GetCallPopups();
    // The counters belong to the single instance and keep what earlier tests added, so the checks
    // use differences.
    const int opened = popUps->OpenedCount();
    const int leftOut = popUps->LeftOutCount();
    // Rung twice in one push and again while its pop-up shows or its call waits: one pop-up.
    TaskQueue::HandlePushMessage(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, push);
    TaskQueue::HandlePushMessage(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, push);
    // Two pushes with two rings each make four calls, and the counter goes up by one.
    QTRY_COMPARE_WITH_TIMEOUT(popUps->OpenedCount(), opened + 1, 5000);
    TaskQueue::HandlePushMessage(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, push);
    // The third push arrives while the pop-up is up and adds none.
    QCOMPARE(CallPopUps().size(), 1);
    // It names the ringing camera: with two intercoms an operator knows which door it is.
    QCOMPARE(CallPopUps().first()->GetMessageLabel()->text(), QStringLiteral("Gate: Someone is calling at the door."));
    // Once it is gone, the next call pops up again.
    delete CallPopUps().first();
    TaskQueue::HandlePushMessage(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, push);
    QTRY_COMPARE_WITH_TIMEOUT(popUps->OpenedCount(), opened + 2, 5000);
    QCOMPARE(CallPopUps().size(), 1);
    // Repeated rings of a camera that already has its pop-up are not counted as left out, unlike
    // the calls past the bound in the next test.
    QCOMPARE(popUps->LeftOutCount(), leftOut);
}

void TestTaskQueueWindow::CallStormShowsABoundOfPopUps_data()
{
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("callsPerPush");
    QTest::newRow("one call a push") << 1000 << 1;
    QTest::newRow("ten calls a push") << 100 << 10;
}

// A thousand calls at distinct intercoms within a second: the pop-ups up at once stay few, and
// only they ask a snapshot and start a sound; the calls past them are left out.
void TestTaskQueueWindow::CallStormShowsABoundOfPopUps()
{
    QFETCH(int, pushes);
    QFETCH(int, callsPerPush);
    // More cameras than calls: ids 1 to 1,000 ring, so every call comes from a known intercom and
    // none is dropped as unknown.
    QVERIFY(SeedIntercoms(2000));
    InstallCallHooks();
    IntercomCallPopups* popUps = TaskQueue::Instance()->GetCallPopups();
    const int openedBefore = popUps->OpenedCount();
    const int leftOutBefore = popUps->LeftOutCount();
    // Runs on from push to push, so no camera rings twice and no call can be folded into an
    // earlier one.
    int camera = 1;
    for (int i = 0; i < pushes; ++i) {
        QList<int> cameras;
        for (int c = 0; c < callsPerPush; ++c)
            cameras << camera++;
        TaskQueue::HandlePushMessage(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, CallsPush(cameras));
        // Lets the pop-ups do their delayed work between pushes, as it would happen while the
        // messages come in one by one.
        QCoreApplication::processEvents();
    }
    const int calls = pushes * callsPerPush;
    // Every call is either shown or left out once the last fold has run.
    QTRY_COMPARE_WITH_TIMEOUT(popUps->OpenedCount() - openedBefore + popUps->LeftOutCount() - leftOutBefore, calls,
                              10000);
    constexpr int shown = IntercomCallPopups::kMaxShown;
    // Counts the widgets that really exist; the next check compares the same number with what the
    // pop-ups keep on record.
    QCOMPARE(CallPopUps().size(), shown);
    QCOMPARE(popUps->ShownCount(), shown);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests("ULVO.Tarnwatch.Camera", "GetSnapshot").size(), shown, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_callingSounds, shown, 10000);
    // The first calls are the ones up.
    QList<int> up;
    for (IntercomAnimatedPanel* panel : CallPopUps())
        up << panel->GetCamId();
    // The widgets are found in no fixed order.
    std::sort(up.begin(), up.end());
    // Spelled out for a bound of 4, so a change of kMaxShown has to be followed here.
    QCOMPARE(up, (QList<int>{1, 2, 3, 4}));
}

// Calls while every pop-up is up show nothing; once one is closed, the next call shows.
void TestTaskQueueWindow::ClosedPopUpMakesRoomForTheNextCall()
{
    QVERIFY(SeedIntercoms(10));
    InstallCallHooks();
    // One push per camera, one more than fits: with a bound of 4, cameras 1 to 5 ring and 5 is
    // left out.
    for (int camera = 1; camera <= IntercomCallPopups::kMaxShown + 1; ++camera)
        TaskQueue::HandlePushMessage(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, CallsPush({camera}));
    QTRY_COMPARE_WITH_TIMEOUT(CallPopUps().size(), IntercomCallPopups::kMaxShown, 5000);
    for (IntercomAnimatedPanel* panel : CallPopUps())
        QVERIFY(panel->GetCamId() != IntercomCallPopups::kMaxShown + 1);
    delete CallPopUps().first();
    // Camera 9 has not rung before, so its pop-up can only come from this push, through the place
    // that was just freed.
    TaskQueue::HandlePushMessage(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, CallsPush({9}));
    const auto shows = [](int camera) {
        const QList<IntercomAnimatedPanel*> up = CallPopUps();
        return std::any_of(up.cbegin(), up.cend(), [camera](auto* panel) { return panel->GetCamId() == camera; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(shows(9), 5000);
    // The new call takes the one free place and the bound still holds.
    QCOMPARE(CallPopUps().size(), IntercomCallPopups::kMaxShown);
    // With a bound of 4 this is four snapshots for the first pop-ups and one for camera 9; the
    // call that was left out asked for none.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests("ULVO.Tarnwatch.Camera", "GetSnapshot").size(),
                              IntercomCallPopups::kMaxShown + 1, 10000);
}

void TestTaskQueueWindow::IntercomLinksSendDoorOperations_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("operation");
    // The name of the link selects the operation number that is sent to the door.
    QTest::newRow("unlock") << "Unlock" << 1;
    QTest::newRow("access") << "Access" << 2;
}

void TestTaskQueueWindow::IntercomLinksSendDoorOperations()
{
    QFETCH(QString, link);
    QFETCH(int, operation);
    // Makes the door command fail, so that the way through the error is covered too.
    QVERIFY(
        m_server.Script({{"api", "ULVO.Tarnwatch.Camera.Intercom"}, {"method", "DoorControl"}, {"error_code", 117}}));
    QPointer<IntercomAnimatedPanel> panel = new IntercomAnimatedPanel(0, 5, QStringLiteral("{0} calls"), 60000);
    // The marker stands for the camera's name. Camera 5 is not in the store here, so just the
    // fixed end of the text is compared.
    QVERIFY(panel->GetMessageLabel()->text().endsWith(QStringLiteral(" calls")));
    const bool highlight = panel->IsHighlight();
    // Nothing sets the highlight in this test, so a change within two seconds shows that the
    // pop-up blinks by itself.
    QTRY_VERIFY_WITH_TIMEOUT(panel->IsHighlight() != highlight, 2000);
    // Called directly with the link's name, in place of a click on the label.
    panel->SlotLinkActivated(link);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests("ULVO.Tarnwatch.Camera.Intercom", "DoorControl").size(), 1, 10000);
    const QJsonObject params =
        m_server.Requests("ULVO.Tarnwatch.Camera.Intercom", "DoorControl").at(0).toObject().value("params").toObject();
    // The camera comes from the pop-up's constructor and not from the link.
    QCOMPARE(params.value("cameraId").toInt(), 5);
    QCOMPARE(params.value("operation").toInt(), operation);
    // The panel fades out a quarter second later and is gone.
    QTRY_VERIFY_WITH_TIMEOUT(panel.isNull(), 3000);
    // The failed command is shown to the operator.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::topLevelWidgets().isEmpty(), 3000);
}

void TestTaskQueueWindow::AllMessagesInPagesOf50()
{
    QJsonArray messages;
    // Even ids have level 7 and odd ones level 2, so neighbouring rows differ. The total of 500
    // set below makes ten pages of 50.
    for (int i = 0; i < 50; ++i)
        messages.append(QJsonObject{{"id", i},
                                    {"level", i % 2 ? 2 : 7},
                                    {"time", 1700000000 + i},
                                    {"hbId", 0},
                                    {"logKey", "no_such"},
                                    {"param1", "p"}});
    QVERIFY(m_server.Script(
        {{"api", "ULVO.Tarnwatch.TaskQueue"},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"msgqueue", messages}, {"total", 500}}}}}}));
    TaskQueueMessageWidget widget(nullptr);
    // Watches the model from before the first load and ends the run on an inconsistent change.
    QAbstractItemModelTester tester(widget.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy mask(&widget, &TaskQueueMessageWidget::SigMask);
    QSignalSpy unmask(&widget, &TaskQueueMessageWidget::SigUnmask);
    // The argument asks for the mask: one SigMask at the start and one SigUnmask when the reply is
    // in.
    widget.Reload(true);
    QTRY_COMPARE_WITH_TIMEOUT(widget.GetModel()->rowCount(), 50, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(unmask.size(), 1, 10000);
    QCOMPARE(mask.size(), 1);
    QVERIFY(!widget.IsHintShown());
    // Row 1 is the message with id 1 and level 2. The cell shows the number, and its tool tip
    // gives the level in words.
    QCOMPARE(widget.GetModel()->index(1, 0).data().toString(), QStringLiteral("2"));
    QCOMPARE(widget.GetModel()->index(1, 0).data(Qt::ToolTipRole).toString(), GetLogLevelText(2));
    // Level 7 of row 0 has no words of its own, so the tool tip stays empty.
    QCOMPARE(widget.GetModel()->index(0, 0).data(Qt::ToolTipRole).toString(), QString());
    QVERIFY(!widget.GetClearAllButton()->isEnabled() == !m_access.admin);

    // Pages count from 0, so page 3 starts at message 3 x 50 = 150, as the request below has to
    // say. Setting the page sends nothing by itself.
    widget.GetPage()->SetCurrentPage(3);
    widget.SlotGotNewTask(); // not on the first page: nothing is sent
    QTest::qWait(200);
    QCOMPARE(m_server.Requests("ULVO.Tarnwatch.TaskQueue", "List").size(), 1);
    widget.Reload(false);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests("ULVO.Tarnwatch.TaskQueue", "List").size(), 2, 10000);
    const QJsonObject params =
        m_server.Requests("ULVO.Tarnwatch.TaskQueue", "List").last().toObject().value("params").toObject();
    QCOMPARE(params.value("start").toInt(), 150);
    QCOMPARE(params.value("limit").toInt(), 50);
    QCOMPARE(params.value("hbId").toInt(), 0);
    // The request has been seen at the server, but its reply may still be on the way; the wait
    // lets it arrive before the mask is checked.
    QTest::qWait(300);
    QCOMPARE(unmask.size(), 1); // an unmasked load leaves the mask alone
}

void TestTaskQueueWindow::NoMessagesShowTheHint()
{
    QVERIFY(m_server.Script(
        {{"api", "ULVO.Tarnwatch.TaskQueue"},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"msgqueue", QJsonArray()}, {"total", 0}}}}}}));
    // Set before the widget is built, since the state of its Clear All button is checked right
    // after construction.
    m_access.admin = false;
    TaskQueueMessageWidget widget(nullptr);
    QVERIFY(!widget.GetClearAllButton()->isEnabled());
    QSignalSpy unmask(&widget, &TaskQueueMessageWidget::SigUnmask);
    widget.Reload(true);
    // An empty reply has to lift the mask as well, or the page would stay blocked with its hint
    // hidden beneath.
    QTRY_COMPARE_WITH_TIMEOUT(unmask.size(), 1, 10000);
    QVERIFY(widget.IsHintShown());
    QCOMPARE(widget.GetModel()->rowCount(), 0);
}

void TestTaskQueueWindow::ServerColumnBesideTheMessageOnTheCmsHost_data()
{
    QTest::addColumn<bool>("hostBefore");
    QTest::newRow("host known when the window is built") << true;
    QTest::newRow("host known at the first load") << false;
}

// On the CMS host the server column shows, and the message column keeps its share in view.
void TestTaskQueueWindow::ServerColumnBesideTheMessageOnTheCmsHost()
{
    QJsonArray messages;
    for (int i = 0; i < 2; ++i)
        messages.append(QJsonObject{{"id", i},
                                    {"level", 1},
                                    {"time", 1700000000 + i},
                                    {"hbId", 0},
                                    {"logKey", "msg_cam_conn_lost"},
                                    {"param1", "Gate"}});
    QVERIFY(m_server.Script(
        {{"api", "ULVO.Tarnwatch.TaskQueue"},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"msgqueue", messages}, {"total", 2}}}}}}));
    QFETCH(bool, hostBefore);
    Json::Value host(Json::objectValue);
    host["central_enable"] = true;
    host["central_mode"] = 1;
    // In the other case the widget is built and shown before the role is known, so the server
    // column has to appear with the load.
    if (hostBefore)
        CMSInfo::Instance()->SetInfo(host);
    TaskQueueMessageWidget widget(nullptr);
    widget.resize(900, 500);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Set in both cases: for the first it repeats the role, for the second this is when the window
    // learns of it.
    CMSInfo::Instance()->SetInfo(host);
    widget.Reload(true);
    QTRY_COMPARE_WITH_TIMEOUT(widget.GetModel()->rowCount(), 2, 10000);
    // The column widths settle in the events after the rows have arrived.
    QTest::qWait(50);
    UlvoTable* table = widget.GetTable();
    const int viewport = table->viewport()->width();
    // The role is taken back before the checks, because a failing check leaves the function at
    // once and would hand the host role to the tests after it.
    CMSInfo::Instance()->Clear();
    QVERIFY(!table->isColumnHidden(2));
    // Column 2 is the server and column 3 the message, which has to get the larger share.
    QVERIFY2(table->columnWidth(3) > table->columnWidth(2),
             qPrintable(QStringLiteral("server %1, message %2").arg(table->columnWidth(2)).arg(table->columnWidth(3))));
    // The message column ends within the view, with one pixel allowed for rounding.
    QVERIFY(table->columnViewportPosition(3) + table->columnWidth(3) <= viewport + 1);
    // At least 100 pixels lie between its start and the right edge, so it is not squeezed to a
    // sliver either.
    QVERIFY(table->columnViewportPosition(3) < viewport - 100);
}

QObject* MakeTaskQueueWindowTests()
{
    return new TestTaskQueueWindow;
}

void TestTaskQueueWindow::UniqueKeys_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("key");
    QTest::newRow("free key kept") << QStringList{QStringLiteral("b")} << "a";
    QTest::newRow("taken gets -0001") << QStringList{QStringLiteral("a")} << "a-0001";
    // The search starts at 0001 each time and takes the first free number, not the one after the
    // highest.
    QTest::newRow("first gap reused") << QStringList{QStringLiteral("a"), QStringLiteral("a-0002")} << "a-0001";
    QTest::newRow("next after -0001") << QStringList{QStringLiteral("a"), QStringLiteral("a-0001")} << "a-0002";
    // The suffix is put on the plain key, so a-0001-0001 being taken plays no part and the result
    // is a-0002.
    QTest::newRow("made from the plain key")
        << QStringList{QStringLiteral("a"), QStringLiteral("a-0001"), QStringLiteral("a-0001-0001")} << "a-0002";
    QStringList full{QStringLiteral("a")};
    // Takes the plain key and all 9,999 suffixes of four digits. The width of 4 is a minimum, so
    // 10000 simply grows by a digit.
    for (int n = 1; n <= 9999; ++n)
        full << QStringLiteral("a-%1").arg(n, 4, 10, QLatin1Char('0'));
    QTest::newRow("past 9999 takes five digits") << full << "a-10000";
}

void TestTaskQueueWindow::UniqueKeys()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, key);
    const QSet<QString> set(taken.cbegin(), taken.cend());
    // The function knows no list of its own: it asks the callback about one candidate after
    // another until one is free.
    QCOMPARE(UniqueTaskKey(QStringLiteral("a"), [&](const QString& k) { return set.contains(k); }), key);
}

void TestTaskQueueWindow::AddedPanelsRegisterUniqueKeys()
{
    TaskQueue* window = TaskQueue::Instance();
    TaskQueueMsgInfo info;
    info.key = QStringLiteral("17000000005");
    info.text = QStringLiteral("first");
    window->AddTaskPanel(info, 0);
    // Read: listed, not unread; the taken key gets a suffix, and the top of the list
    // is where a negative position puts it.
    TaskQueueMsgInfo read = info;
    read.hasRead = true;
    // Any negative position means the top, so the list is now the suffixed panel above the first
    // one.
    window->AddTaskPanel(read, -4);
    TaskQueueMsgInfo unread = info;
    // Position 1 is between the two. Both the plain key and -0001 are taken by now, so this one
    // becomes -0002.
    window->AddTaskPanel(unread, 1);
    const QString plain = info.key;
    QCOMPARE(window->GetKeys(), (QStringList{plain + "-0001", plain + "-0002", plain}));
    // The panel added as read is listed but missing here, and the unread ones are known by the
    // keys they ended up with.
    QCOMPARE(window->GetUnreadKeys(), (QSet<QString>{plain, plain + "-0002"}));
    // The panel itself has to carry the new key too, or a lookup by what it reports would lead to
    // another panel.
    QCOMPARE(window->GetPanel(plain + "-0001")->GetTaskInfo().key, plain + "-0001");
    QVERIFY(window->GetPanel(plain + "-0001")->GetTaskInfo().hasRead);
    // The panel that had the key first keeps it, with its own text.
    QCOMPARE(window->GetPanel(plain)->GetTaskInfo().text, QStringLiteral("first"));
    // The caller's struct is left as it was; the new key exists in the panel alone.
    QCOMPARE(unread.key, plain);

    // Two panels that make their own key in the same second meet the same rule.
    TaskQueueMsgInfo keyless;
    keyless.grpType = 7;
    window->AddTaskPanel(keyless, 0);
    // Both go to position 0, so the later panel is at index 0 and the earlier one at index 1.
    window->AddTaskPanel(keyless, 0);
    const QStringList keys = window->GetKeys();
    const QString second = keys.at(0);
    const QString first = keys.at(1);
    // Within one second both make the same key and the later one gets -0001. If the clock moves on
    // between the two calls, the keys already differ in their time and no suffix is needed.
    QVERIFY(second == first + "-0001" || !second.startsWith(first));
}

#include "TestTaskQueueWindow.moc"
