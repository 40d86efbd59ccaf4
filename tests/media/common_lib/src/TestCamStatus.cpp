// Device status: the records, the message parser through a worker's tables, the status
// stream against the test server (request, reads, failures) and the manager's sharing.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "media/common_lib/src/CamStatus/CamStatusMessage.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/CamStatus/CamStatusWorker.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// Every signal of a worker, in emission order, as "name:values".
class Recorder : public QObject
{
public:
    // Direct connections run each lambda inside the emit, so the log is complete and in order as
    // soon as ParseData() returns, without an event loop.
    explicit Recorder(CamStatusWorker* w)
    {
        using W = CamStatusWorker;
        const auto d = Qt::DirectConnection;
        connect(
            w, qOverload<QSet<DeviceIdentifier>>(&W::SigDeviceStatusChanged), this,
            [this](QSet<DeviceIdentifier> set) {
                // A QSet has no fixed order; sorting makes the logged text the same on every run.
                QList<DeviceIdentifier> items = set.values();
                std::sort(items.begin(), items.end());
                QStringList ids;
                for (const DeviceIdentifier& i : items)
                    ids.append(QStringLiteral("%1/%2/%3").arg(i.ViewType).arg(i.ItemId).arg(i.DIPortIdx));
                log.append(QStringLiteral("set:") + ids.join(QLatin1Char(',')));
            },
            d);
        connect(
            w, qOverload<DeviceIdentifier, int>(&W::SigDeviceStatusChanged), this,
            [this](DeviceIdentifier i, int s) {
                log.append(QStringLiteral("status:%1/%2=%3").arg(i.ViewType).arg(i.ItemId).arg(s));
            },
            d);
        connect(
            w, &W::SigDeviceAlertChanged, this,
            [this](DeviceIdentifier i, int a, int t) {
                log.append(QStringLiteral("alert:%1/%2/%3=%4,%5")
                               .arg(i.ViewType)
                               .arg(i.ItemId)
                               .arg(i.DIPortIdx)
                               .arg(a)
                               .arg(t));
            },
            d);
        connect(
            w, &W::SigNeedToReloadAlert, this, [this](bool high) { log.append(QStringLiteral("reload:%1").arg(high)); },
            d);
        connect(
            w, &W::SigAcapInfoChanged, this,
            [this](DeviceIdentifier i, AcapDetectInfoVecType v) {
                // The log line holds only the number of regions; the last vector is kept so a test
                // can look at its fields.
                acap = v;
                log.append(QStringLiteral("acap:%1=%2").arg(i.ItemId).arg(v.size()));
            },
            d);
        connect(
            w, &W::SigDeviceTriggeredEvent, this,
            [this](DeviceIdentifier i, int e) { log.append(QStringLiteral("trigger:%1=%2").arg(i.ItemId).arg(e)); }, d);
        connect(
            w, &W::SigDeviceAudioChanged, this,
            [this](DeviceIdentifier i, bool m, int v) {
                log.append(QStringLiteral("audio:%1=%2,%3").arg(i.ItemId).arg(m).arg(v));
            },
            d);
    }
    QStringList Take()
    {
        // Hands out the log and empties it, so each comparison covers just what was emitted since
        // the previous Take().
        QStringList out = log;
        log.clear();
        return out;
    }
    QStringList log;
    AcapDetectInfoVecType acap;
};

// Builds one status message. The extra argument packs four fields split by '|', in the order door,
// I/O module, server, POS: "||3 0|" fills only hbStatus with "3 0". Fields left out become empty,
// but their keys stay in the text, which matters because a missing key makes the parser ignore the
// message.
QString Message(const QString& cameras, const QString& extra = QString(), const QString& times = "0,0",
                const QString& dis = QString())
{
    return QStringLiteral("alertdetecttype= status=%1 doorStatus=%2 iomoduleStatus=%3 hbStatus=%4 timestamp=0 "
                          "camAlertDIs=%5 posStatus=%6 alertlasttime=%7")
        .arg(cameras, extra.section(QLatin1Char('|'), 0, 0), extra.section(QLatin1Char('|'), 1, 1),
             extra.section(QLatin1Char('|'), 2, 2), dis, extra.section(QLatin1Char('|'), 3, 3), times);
}

const QString UNDERSCORES(55, QLatin1Char('_'));
} // namespace

class TestCamStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void identifierIgnoresPort();
    void regionOrderMatters();
    void requestPath_data();
    void requestPath();
    void firstMessageThenSame();
    void analyticsRegions();
    void digitalInputAlertRepeats();
    void missingKeyChangesNothing();
    void ioModuleAlertEveryMessage();
    void unservedDoorSkipped();
    void alertTimes();
    void serverStatusHidesCameras();
    void streamRequestAndMessages();
    void threeFailedReads();
    void malformedPartLoggedCut();
    void tricklingStreamReconnects();
    void sharedWorkersAndCounts();
    void separateWorkersPerBatch();
    void replayCurrentStatus();
    void subscriptionFilter();
    void recreateStreamOnServerUpdate();
    void workerStillReadingWhenTheApplicationEnds();

private:
    // A failed QVERIFY marks the test as failed but returns only from Script(); the calling test
    // runs on.
    void Script(const QJsonObject& script) { QVERIFY(!m_Server.Control("cam-status", script).isNull()); }
    UlvoTestServer m_Server;
};

void TestCamStatus::initTestCase()
{
    // The server must be running before its port goes into the login data, which the workers'
    // streams depend on.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QString(), QString(),
                                              false);
    RegisterDeviceStatusMetaTypes();
}

void TestCamStatus::init()
{
    // The server's script and the stored server statuses outlive a single test, so both are
    // cleared; otherwise the 0 left for server 3 by one test would be seen by the next.
    m_Server.Reset();
    ClearHbStatus();
}

void TestCamStatus::identifierIgnoresPort()
{
    QSet<DeviceIdentifier> set;
    set.insert(DeviceIdentifier(0, 1, 0, 5));
    set.insert(DeviceIdentifier(0, 1, 0, 7));
    QCOMPARE(set.size(), 1);
    // Inserting an equal element leaves the one already in the set, so port 5 stays and 7 is
    // discarded. Code that needs the port must not rely on a set to keep both.
    QCOMPARE(set.begin()->DIPortIdx, 5);
    // Equal identifiers must hash alike, or a set lookup with another port would miss the stored
    // device.
    QCOMPARE(qHash(DeviceIdentifier(0, 1, 0, 5)), qHash(DeviceIdentifier(0, 1, 0, 7)));
    // The third value, the view type, is compared before the item id: 9 is greater than 1, yet
    // view type 0 sorts before 2.
    QVERIFY(DeviceIdentifier(0, 9, 0) < DeviceIdentifier(0, 1, 2));
}

void TestCamStatus::regionOrderMatters()
{
    const AcapDetectInfoVecType a =
        ParseAcapDetectInfo(QStringLiteral("appIdx=1&showAreaFlag=1&x=0.1,y=0.2&appIdx=2&showAreaFlag=0&x=-.5,y=0.5&"));
    QCOMPARE(a.size(), 2);
    // The text holds "-.5": a number without its leading zero must still parse.
    QCOMPARE(a[1].Points.value(0), QPointF(-0.5, 0.5));
    // The same two regions in reverse order must compare as different.
    const AcapDetectInfoVecType b{a[1], a[0]};
    QVERIFY(a != b);
    // A region without a single point is left out of the result.
    QVERIFY(ParseAcapDetectInfo(QStringLiteral("appIdx=1&showAreaFlag=1&")).isEmpty());
}

void TestCamStatus::requestPath_data()
{
    QTest::addColumn<int>("hbId");
    QTest::addColumn<QString>("path");
    QTest::newRow("own server") << 0
                                << "/webapi/" + UNDERSCORES +
                                       "entry.cgi?api=ULVO.Tarnwatch.Camera.Status&version=2&method=Cycle&id_list="
                                       "\"1,5\"&iomoduleIds=\"\"&doorIds=\"7\"&posIds=\"\"&cycle_time=0.250000&"
                                       "includeDeleted=true";
    // For another server the same query travels as JSON inside a redirect request, with each
    // value, even the version and the boolean, written as a string.
    QTest::newRow("recording server") << 3
                                      << "/webapi/" + UNDERSCORES +
                                             "entry.cgi?api=ULVO.Tarnwatch.CMS&version=1&method=Redirect&isMFStream="
                                             "true&hbId=3&webAPI={\"api\":\"ULVO.Tarnwatch.Camera.Status\",\"method\":"
                                             "\"Cycle\",\"version\":\"2\",\"id_list\":\"1,5\",\"iomoduleIds\":\"\","
                                             "\"doorIds\":\"7\",\"posIds\":\"\",\"cycle_time\":\"0.250000\","
                                             "\"includeDeleted\":\"true\"}";
}

void TestCamStatus::requestPath()
{
    QFETCH(int, hbId);
    QFETCH(QString, path);
    CamStatusWorker w(hbId);
    // Added as 5 and then 1, while the expected path says "1,5": the list is in id order, not in
    // order of adding. Device 7 of view type 2 goes to doorIds, and the kinds without devices
    // still appear with an empty list.
    w.AddDevice(5, 0);
    w.AddDevice(1, 0);
    w.AddDevice(7, 2);
    QCOMPARE(w.BuildPath(), path);
}

void TestCamStatus::firstMessageThenSame()
{
    CamStatusWorker w(0);
    w.AddDevice(1, 0);
    Recorder r(&w);
    const QString m = Message(QStringLiteral("1 1 0 0 50 0 0 0"));
    w.ParseData(m);
    // The camera's status goes from the initial -1 to 1, which gives the single status signal
    // first and the set after it. The -1 in the set is the port of an entry that is not about a
    // digital input.
    QCOMPARE(r.Take(), (QStringList{"status:0/1=1", "set:0/1/-1"}));
    w.ParseData(m);
    QCOMPARE(r.Take(), QStringList());
}

void TestCamStatus::analyticsRegions()
{
    CamStatusWorker w(0);
    w.AddDevice(1, 0);
    Recorder r(&w);
    w.ParseData(Message(QStringLiteral("1 1 0 0 50 0 0 0")));
    QVERIFY(w.GetCamInfo(1).AcapDetInfoVec.isEmpty());
    r.Take();
    // The last number becomes 33554432 and one region with two points follows. The status is still
    // 1, so only the trigger and the region signal are expected, with no status or set entry.
    w.ParseData(Message(QStringLiteral("1 1 0 0 50 0 0 33554432 appIdx=1&showAreaFlag=1&x=0.1,y=0.2&x=0.3,y=0.4&")));
    QCOMPARE(r.Take(), (QStringList{"trigger:1=33554432", "acap:1=1"}));
    QCOMPARE(r.acap.size(), 1);
    QVERIFY(r.acap[0].blDetected);
    QCOMPARE(r.acap[0].AppIdx, 1);
    QCOMPARE(r.acap[0].ShowAreaFlag, 1);
    QCOMPARE(r.acap[0].Points, (QVector<QPointF>{QPointF(0.1, 0.2), QPointF(0.3, 0.4)}));
}

void TestCamStatus::digitalInputAlertRepeats()
{
    CamStatusWorker w(0);
    w.AddDevice(1, 0);
    Recorder r(&w);
    // "[1 2]" names camera 1 and its input port 2, which comes back as the third part of "0/1/2".
    const QString m = Message(QStringLiteral("1 1 0 0 50 0 0 0"), QString(), "0,0", QStringLiteral("[1 2]"));
    w.ParseData(m);
    QCOMPARE(r.Take(), (QStringList{"status:0/1=1", "alert:0/1/2=0,0", "set:0/1/2"}));
    w.ParseData(m);
    // Unlike the status, an input alert is reported again for an identical message; only the
    // status entry is gone.
    QCOMPARE(r.Take(), (QStringList{"alert:0/1/2=0,0", "set:0/1/2"}));
}

void TestCamStatus::missingKeyChangesNothing()
{
    CamStatusWorker w(0);
    w.AddDevice(1, 0);
    Recorder r(&w);
    QString m = Message(QStringLiteral("1 1 0 0 50 0 0 0"), QString(), "5,5");
    // Renames one key. The message still carries a new status and new alert times, but nothing of
    // it may be applied: no signal comes out and the camera keeps its initial -1.
    m.replace(QStringLiteral("camAlertDIs="), QStringLiteral("x="));
    w.ParseData(m);
    QCOMPARE(r.Take(), QStringList());
    QCOMPARE(w.GetCamInfo(1).Status, -1);
}

void TestCamStatus::ioModuleAlertEveryMessage()
{
    CamStatusWorker w(0);
    w.AddDevice(4, 3);
    Recorder r(&w);
    const QString m = Message(QString(), QStringLiteral("|{4 1 8193}||"));
    w.ParseData(m);
    // The alert value 8193 is the last number of the entry. The port reported with it differs
    // between the messages, -8192 for the first and 1 for the repeat, and the set comes only with
    // the first.
    QCOMPARE(r.Take(), (QStringList{"alert:3/4/-8192=8193,0", "set:3/4/-1"}));
    w.ParseData(m);
    QCOMPARE(r.Take(), (QStringList{"alert:3/4/1=8193,0"}));
}

void TestCamStatus::unservedDoorSkipped()
{
    CamStatusWorker w(0);
    w.AddDevice(7, 2);
    Recorder r(&w);
    // Door 9 was never added to this worker. Its entry is passed over and parsing goes on to door
    // 7, which gets status 3. A door shows up in the set only, without a status signal.
    w.ParseData(Message(QString(), QStringLiteral("{9 1}{7 3}|||")));
    QCOMPARE(r.Take(), (QStringList{"set:2/7/-1"}));
    QCOMPARE(w.GetDoorStatus(7), 3);
}

void TestCamStatus::alertTimes()
{
    CamStatusWorker w(0);
    Recorder r(&w);
    w.ParseData(Message(QString(), QString(), "3,0"));
    // The first message just sets the times to compare with; what it emits is thrown away.
    r.Take();
    // The first time moves from 3 to 5 and gives a reload with true; below, the second moves from
    // 0 to 7 and gives one with false. Each number is compared on its own.
    w.ParseData(Message(QString(), QString(), "5,0"));
    QCOMPARE(r.Take(), (QStringList{"reload:1"}));
    w.ParseData(Message(QString(), QString(), "5,7"));
    QCOMPARE(r.Take(), (QStringList{"reload:0"}));
    // With one number instead of two, the times are left alone and nothing is emitted.
    w.ParseData(Message(QString(), QString(), "5"));
    QCOMPARE(r.Take(), QStringList());
}

void TestCamStatus::serverStatusHidesCameras()
{
    CamStatusWorker w(3);
    w.AddDevice(1, 0);
    // Server 3 is stored as 1 before the first message, and that message reports it as 0. The same
    // text is then parsed twice with different results: the camera reads 0 the first time, while
    // the stored status was still 1 on arrival, and its own 1 the second time, when 0 is already
    // stored.
    SetHbStatus(3, 1);
    const QString m = Message(QStringLiteral("1 1 0 0 50 0 0 0"), QStringLiteral("||3 0|"));
    w.ParseData(m);
    QCOMPARE(w.GetCamInfo(1).Status, 0);
    QCOMPARE(GetHbStatus(3), 0);
    w.ParseData(m);
    QCOMPARE(w.GetCamInfo(1).Status, 1);
}

void TestCamStatus::streamRequestAndMessages()
{
    // The script is set before subscribing, because the subscription is what makes a worker open
    // its stream.
    Script({{"messages",
             QJsonArray{Message(QStringLiteral("1 1 0 0 50 0 0 0")), Message(QStringLiteral("1 2 0 0 50 0 0 0"))}},
            {"interval_ms", 50}});
    std::unique_ptr<CamStatusSubscription> sub(SubscribeCamStatus({DeviceIdentifier(0, 1, 0)}));
    QSignalSpy status(sub.get(), qOverload<DeviceIdentifier, int>(&CamStatusSubscription::SigDeviceStatusChanged));
    QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 2, 10000);
    QCOMPARE(status.at(0).at(1).toInt(), 1);
    QCOMPARE(status.at(1).at(1).toInt(), 2);
    QCOMPARE(CamStatusMgr::GetCamStatus(0, 1), 2);
    // An empty object changes no setting here; the call is used to read back the streams the
    // server has seen.
    const QJsonArray streams = m_Server.Control("cam-status", QJsonObject()).toObject().value("streams").toArray();
    QVERIFY(!streams.isEmpty());
    const QString path = streams.at(0).toObject().value("path").toString();
    QVERIFY2(path.startsWith("/webapi/" + UNDERSCORES + "entry.cgi?api=ULVO.Tarnwatch.Camera.Status"),
             qPrintable(path));
    // On the wire the quotes appear as %22, whereas requestPath compares the plain quotes that
    // BuildPath() returns.
    QVERIFY2(path.contains("id_list=%221%22&iomoduleIds=%22%22&doorIds=%22%22&posIds=%22%22&cycle_time=0.250000"),
             qPrintable(path));
}

void TestCamStatus::threeFailedReads()
{
    Script({{"status", 500}});
    std::unique_ptr<CamStatusSubscription> sub(
        SubscribeCamStatus({DeviceIdentifier(0, 1, 0), DeviceIdentifier(0, 4, 3), DeviceIdentifier(0, 2, 4)}));
    QSignalSpy status(sub.get(), qOverload<DeviceIdentifier, int>(&CamStatusSubscription::SigDeviceStatusChanged));
    // The overload without arguments is the subscription's form of the set signal; it tells that
    // something changed, not which device.
    QSignalSpy changed(sub.get(), qOverload<>(&CamStatusSubscription::SigDeviceStatusChanged));
    QElapsedTimer t;
    // Started after subscribing, so part of the first delay may already have passed; the check
    // below therefore asks for 450 ms and not the full 500.
    t.start();
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 10000);
    // Two retries of 250 ms come first.
    QVERIFY2(t.elapsed() >= 450, qPrintable(QString::number(t.elapsed())));
    // Each kind of device has its own value for a lost stream: 0 for the camera, 3 for the I/O
    // module and 9 for the POS.
    QCOMPARE(CamStatusMgr::GetCamStatus(0, 1), 0);
    QCOMPARE(CamStatusMgr::GetIOModuleStatus(0, 4), 3);
    QCOMPARE(CamStatusMgr::GetPosStatus(0, 2), 9);
    QVERIFY(status.count() >= 2); // camera 0 and POS 9 carry status signals
    // The first attempt and the two retries make three requests.
    QVERIFY(m_Server.Control("cam-status", QJsonObject()).toObject().value("streams").toArray().size() >= 3);
}

// A malformed part of the status stream is the server's text: its error line shows
// it cut like a logged body, never whole.
void TestCamStatus::malformedPartLoggedCut()
{
    UlvoTestLog log(DebugLogger::CAM_STATUS, DebugLogger::LOG_ERROR);
    // About two million characters, far above the 8192 allowed for a log line, so an uncut line
    // cannot pass.
    const QString garbage = QStringLiteral("garbage") + QString(2000000, QLatin1Char('x'));
    Script({{"messages", QJsonArray{garbage}}, {"interval_ms", 50}});
    std::unique_ptr<CamStatusSubscription> sub(SubscribeCamStatus({DeviceIdentifier(0, 1, 0)}));
    QTRY_VERIFY_WITH_TIMEOUT(log.Text().contains(QLatin1String("Incorrect multipart data")), 20000);
    // Dropping the only subscription takes its worker away before the log is read.
    sub.reset();
    const QStringList lines = log.Text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        QVERIFY2(line.size() < 8192, qPrintable(QString::number(line.size())));
}

// The server sends its status parts one byte a second: no part ever completes, though
// bytes keep coming. The worker gives the stream up once a part has taken its whole read
// time-out and asks again, as it does for a silent stream.
void TestCamStatus::tricklingStreamReconnects()
{
    Script({{"messages", QJsonArray{Message(QStringLiteral("1 1 0 0 50 0 0 0"))}}, {"trickle", true}});
    std::unique_ptr<CamStatusSubscription> sub(SubscribeCamStatus({DeviceIdentifier(0, 1, 0)}));
    auto streams = [this] {
        return m_Server.Control("cam-status", QJsonObject()).toObject().value("streams").toArray().size();
    };
    QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, 10000);
    QElapsedTimer t;
    t.start();
    // The wait of 40 s is longer than the 35 s allowed below, so a reconnect that comes slightly
    // late fails with its measured time instead of a bare time-out.
    QTRY_VERIFY_WITH_TIMEOUT(streams() >= 2, 40000);
    QVERIFY2(t.elapsed() < 35000, qPrintable(QString::number(t.elapsed())));
}

void TestCamStatus::sharedWorkersAndCounts()
{
    // A silent stream brings no messages, so only the subscribing and deleting below can change
    // the counts.
    Script({{"stall", true}});
    CamStatusMgr* mgr = CamStatusMgr::Instance();
    const DeviceIdentifier cam1(0, 1, 0);
    // The manager is one object for the whole process; counts are compared with what was there
    // before.
    const int before = mgr->WorkerCount();
    // Plain pointers, because the moment of each delete is what is being tested: the worker must
    // survive the first and go with the second.
    auto* a = SubscribeCamStatus({cam1});
    auto* b = SubscribeCamStatus({cam1});
    QCOMPARE(mgr->WorkerCount(), before + 1);
    QCOMPARE(mgr->RefCount(cam1), 2);
    delete a;
    QCOMPARE(mgr->RefCount(cam1), 1);
    delete b;
    QCOMPARE(mgr->WorkerCount(), before);
    QCOMPARE(mgr->WorkerOf(cam1), static_cast<CamStatusWorker*>(nullptr));
    // With the worker gone the camera is unknown again, which reads as -1.
    QCOMPARE(CamStatusMgr::GetCamStatus(0, 1), -1);
}

void TestCamStatus::separateWorkersPerBatch()
{
    Script({{"stall", true}});
    CamStatusMgr* mgr = CamStatusMgr::Instance();
    std::unique_ptr<CamStatusSubscription> first(SubscribeCamStatus({{0, 1, 0}, {0, 2, 0}}));
    // Camera 2 already has a worker and joins it; only camera 3 is new and gets a worker of its
    // own.
    std::unique_ptr<CamStatusSubscription> second(SubscribeCamStatus({{0, 2, 0}, {0, 3, 0}}));
    CamStatusWorker* a = mgr->WorkerOf({0, 2, 0});
    CamStatusWorker* b = mgr->WorkerOf({0, 3, 0});
    QVERIFY(a && b && a != b);
    // The count belongs to the worker, not to the single device: cameras 1 and 2 from the first
    // subscription plus camera 2 from the second make 3, even though camera 1 was asked for once.
    QCOMPARE(mgr->RefCount({0, 1, 0}), 3);
    QCOMPARE(mgr->RefCount({0, 3, 0}), 1);
    // One subscription may span servers, but a worker serves one server, so these two devices end
    // up on different workers.
    std::unique_ptr<CamStatusSubscription> mixed(SubscribeCamStatus({{5, 1, 0}, {0, 9, 0}}));
    QCOMPARE(GetHbStatus(5), 0);
    QVERIFY(mgr->WorkerOf({5, 1, 0}) != mgr->WorkerOf({0, 9, 0}));
}

void TestCamStatus::replayCurrentStatus()
{
    Script({{"stall", true}});
    std::unique_ptr<CamStatusSubscription> quiet(SubscribeCamStatus({{0, 11, 0}}));
    QSignalSpy quietSet(quiet.get(), qOverload<>(&CamStatusSubscription::SigDeviceStatusChanged));
    QSignalSpy quietReload(quiet.get(), &CamStatusSubscription::SigNeedToReloadAlert);
    // No message has arrived for camera 11, so there is nothing to replay and no signal may come.
    quiet->EmitCurrentStatus();
    QCOMPARE(quietSet.count(), 0);
    QCOMPARE(quietReload.count(), 0);

    std::unique_ptr<CamStatusSubscription> door(SubscribeCamStatus({{0, 7, 2}}));
    QSignalSpy doorSet(door.get(), qOverload<>(&CamStatusSubscription::SigDeviceStatusChanged));
    QSignalSpy doorItem(door.get(), qOverload<DeviceIdentifier, int>(&CamStatusSubscription::SigDeviceStatusChanged));
    QSignalSpy doorReload(door.get(), &CamStatusSubscription::SigNeedToReloadAlert);
    // A door behaves differently: even without a message the replay gives one set signal and one
    // reload with true, but no status signal for the item.
    door->EmitCurrentStatus();
    QCOMPARE(doorSet.count(), 1);
    QCOMPARE(doorItem.count(), 0);
    QCOMPARE(doorReload.count(), 1);
    QCOMPARE(doorReload.at(0).at(0).toBool(), true);

    // A camera with a known state replays its status and alert.
    CamStatusWorker* w = CamStatusMgr::Instance()->WorkerOf({0, 11, 0});
    // Fed to the worker by hand, which works because the stalled server sends nothing of its own.
    // The seventh number, 4, is the alert value checked at the end.
    w->ParseData(Message(QStringLiteral("11 1 0 0 50 0 4 0")));
    // These spies are made after the parse, so they count the replay and not what the message
    // itself set off.
    QSignalSpy item(quiet.get(), qOverload<DeviceIdentifier, int>(&CamStatusSubscription::SigDeviceStatusChanged));
    QSignalSpy alert(quiet.get(), &CamStatusSubscription::SigDeviceAlertChanged);
    quiet->EmitCurrentStatus();
    QCOMPARE(item.count(), 1);
    QCOMPARE(alert.count(), 1);
    QCOMPARE(alert.at(0).at(1).toInt(), 4);
}

void TestCamStatus::subscriptionFilter()
{
    Script({{"stall", true}});
    std::unique_ptr<CamStatusSubscription> sub(SubscribeCamStatus({{0, 1, 0}}));
    QSignalSpy alert(sub.get(), &CamStatusSubscription::SigDeviceAlertChanged);
    QSignalSpy set(sub.get(), qOverload<>(&CamStatusSubscription::SigDeviceStatusChanged));
    CamStatusMgr* mgr = CamStatusMgr::Instance();
    // Emitted on the manager directly, as if a worker had reported it. The subscription was made
    // without a port, yet the alert for port 3 must pass, since ports don't count in comparisons,
    // and must arrive with its 3 intact.
    emit mgr->SigDeviceAlertChanged(DeviceIdentifier(0, 1, 0, 3), 8, 0);
    emit mgr->SigDeviceAlertChanged(DeviceIdentifier(0, 2, 0), 8, 0);
    QCOMPARE(alert.count(), 1);
    QCOMPARE(alert.at(0).at(0).value<DeviceIdentifier>().DIPortIdx, 3);
    // The set holds camera 2 alone. With none of its own devices in it, the subscription stays
    // silent.
    emit mgr->SigDeviceStatusChanged(QSet<DeviceIdentifier>{DeviceIdentifier(0, 2, 0)});
    QCOMPARE(set.count(), 0);
}

void TestCamStatus::recreateStreamOnServerUpdate()
{
    // A new stream takes over once the current read returns: messages keep reads short.
    Script({{"messages", QJsonArray{Message(QStringLiteral("21 1 0 0 50 0 0 0"))}}, {"interval_ms", 50}});
    std::unique_ptr<CamStatusSubscription> first(SubscribeCamStatus({{0, 21, 0}}));
    // A second new camera gets a second worker, so two streams are open before the update.
    std::unique_ptr<CamStatusSubscription> second(SubscribeCamStatus({{0, 22, 0}}));
    auto streams = [this] {
        return m_Server.Control("cam-status", QJsonObject()).toObject().value("streams").toArray().size();
    };
    QTRY_COMPARE_WITH_TIMEOUT(streams(), 2, 10000);
    // Both workers serve server 0 and both ask again: 2 old streams and 2 new ones make 4.
    emit TaskQueueMgr::Instance()->SigUpdateHb(0);
    QTRY_COMPARE_WITH_TIMEOUT(streams(), 4, 10000);
    // No worker here serves server 9. The 300 ms give a wrongly restarted stream time to show up
    // before the count is compared.
    CamStatusMgr::Instance()->RecreateMf(9);
    QTest::qWait(300);
    QCOMPARE(streams(), 4);
}

void TestCamStatus::workerStillReadingWhenTheApplicationEnds()
{
    // The child subscribes, lets its worker block in a read of a silent stream and ends with
    // the subscription alive: the manager and its worker go with the application object.
    Script({{"stall", true}});
    // The teardown of an application object is under test, so it needs a process of its own; the
    // test's own application must live on.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--status-worker-at-exit"), QString::number(m_Server.Port())});
    QVERIFY(child.waitForStarted());
    const bool ended = child.waitForFinished(60000);
    // A hung child is killed so that it doesn't outlive the test. The result was saved before
    // that, so the kill cannot turn the failure into a pass.
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, "the process did not end while a status worker was reading");
    // A crash during teardown shows up here and not as a time-out.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Proves that the child really opened a stream; without one, a clean exit would say nothing
    // about a reading worker.
    QVERIFY(m_Server.Control("cam-status", QJsonObject()).toObject().value("streams").toArray().size() >= 1);
}

// Body of the child process. argv[1] is the switch that selects it and argv[2] the port of the
// parent's test server, so the caller must have made sure both are there.
int RunStatusWorkerAtExit(int argc, char** argv)
{
    QApplication app(argc, argv);
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), QString::fromLatin1(argv[2]).toInt(),
                                              QString(), QString(), false);
    RegisterDeviceStatusMetaTypes();
    // Made after the manager, so destroyed after it: the worker is still there when it goes.
    CamStatusSubscription* subscription = SubscribeCamStatus({DeviceIdentifier(0, 1, 0)});
    subscription->setParent(&app);
    // 1.5 s leave the worker time to connect and block in its read before the event loop ends.
    QTimer::singleShot(1500, &app, &QCoreApplication::quit);
    // The step under test comes after exec() returns: app is destroyed on leaving the function and
    // deletes its children in the order they were added.
    return app.exec();
}

QObject* NewTestCamStatus()
{
    // Made without a parent, so the caller owns the object and has to delete it.
    return new TestCamStatus;
}
#include "TestCamStatus.moc"
