// The e-map player against the test server: the map load with its picture, the item
// parsing, retries of failed loads and device details, and the status it reports.
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/JsonReader.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/WebApiSend.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Emap/EmapViewHost.h"
#include "media/common_lib/src/Emap/UlvoEmapPlayer.h"
#include "media/src/ChannelInfo.h"
#include "../../../lib/Network/NetworkTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <QtTest>

namespace {
Json::Value ParseText(const char* text)
{
    return NetworkTestSupport::ParseJson(QByteArray(text));
}

// The tile side of the player: records what it is given.
class FakeEmapHost : public QObject, public EmapViewHost
{
public:
    QObject* HostObject() override { return this; }
    void SetPlayer(CMediaPlayer* player) override { Player = player; }
    void ClearEmap() override { ++Cleared; }
    void SlotLoadEmapData(QImage image, EmapItemInfoList items, bool hideItemName, bool smallIcon) override
    {
        Image = image;
        Items = items;
        HideNames = hideItemName;
        Small = smallIcon;
        ++Loads;
        // Lets loadsMapAndDetails check that picture and items arrive on the test's own thread,
        // where a widget may be touched.
        LoadThread = QThread::currentThread();
    }
    // Keeps the whole sequence of calls, so a test can tell a single "hide" from a show followed
    // by a hide.
    void SlotShowWaitIcon(bool show) override { WaitIcon << show; }
    void UpdateEmap() override { ++Updates; }
    void EmitUpdateItemAlert(DeviceIdentifier, int, int) override {}

    CMediaPlayer* Player = nullptr;
    int Cleared = 0;
    int Loads = 0;
    int Updates = 0;
    QImage Image;
    EmapItemInfoList Items;
    bool HideNames = false;
    bool Small = false;
    QList<bool> WaitIcon;
    QThread* LoadThread = nullptr;
};

// The three lists grow together, so the same index in each belongs to one report.
class StatusReceiver : public QObject
{
    Q_OBJECT
public slots:
    void SlotUpdateCamStatusByChannel(int channel, int camId, int status)
    {
        Channels << channel;
        CamIds << camId;
        Statuses << status;
    }

public:
    QList<int> Channels, CamIds, Statuses;
};

// Stands in for the layout model's reader: the record's id, and the I/O module item
// type for the records the test server names "iomodule".
void ReadDeviceRecord(ChannelInfo& channel, const Json::Value& record)
{
    // ItemId is left alone here, so the item ids checked in loadsMapAndDetails have to come from
    // the player. Type 4 makes a device an I/O module, whose status worker is looked up under view
    // type 3; any other name gives a camera, view type 0.
    channel.CamId = record["id"].asInt();
    channel.strName = QString::fromStdString(record["name"].asString());
    channel.ItemType = channel.strName.startsWith(QLatin1String("iomodule")) ? 4 : 0;
}

// The two address routes give values that cannot be confused: the map's own server is
// map.host:5001, while the callback turns server 3 into rec3:6003. The result therefore shows
// which route the parser took.
EmapItemSource Source(int ownerHbId)
{
    EmapItemSource source;
    source.ownerHbId = ownerHbId;
    source.host = QStringLiteral("map.host");
    source.port = 5001;
    source.serverAddress = [](int hbId, QString* host, int* port) {
        *host = QStringLiteral("rec%1").arg(hbId);
        *port = 6000 + hbId;
    };
    return source;
}
} // namespace

// Server, host and receiver are shared by all tests and emptied in init(), while each test makes
// its own player as a local, which dies before them. The usual order is MakePlayer(), Play(), a
// wait for the host's load count, then checks on what the host, the receiver and the server
// recorded.
class TestEmapPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemServerAndIds_data();
    void itemServerAndIds();
    void itemMembersOfOtherKinds();
    void itemTotal_data();
    void itemTotal();
    void loadsMapAndDetails();
    void mapWithoutItems();
    void threeFailedLoadsReportDisconnected();
    void successResetsRetryCount();
    void failedDetailTriedFourTimes();
    void playTwiceAndWithoutHost();
    void selection();

private:
    // A player for e-map 7 on the test server, with host and receiver.
    std::unique_ptr<UlvoEmapPlayer> MakePlayer();
    bool WaitForLoads(int count);

    UlvoTestServer m_Server;
    QWidget m_Parent;
    FakeEmapHost m_Host;
    StatusReceiver m_Receiver;
};

void TestEmapPlayer::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    // Installed once for the whole run, before the first player exists, because loaded device
    // records are turned into channels through this function.
    SetEmapChannelReader(&ReadDeviceRecord);
}

// Player, Updates, HideNames, Small and LoadThread are not cleared and keep what the previous test
// left. A test that wants to count from zero on one of them has to reset it here first.
void TestEmapPlayer::init()
{
    // The request counts in the tests start from this reset.
    QVERIFY(m_Server.Reset());
    NetworkTestSupport::LoginTo(m_Server);
    m_Host.Loads = 0;
    m_Host.Cleared = 0;
    m_Host.Items.clear();
    m_Host.Image = QImage();
    m_Host.WaitIcon.clear();
    m_Receiver.Statuses.clear();
    m_Receiver.Channels.clear();
    m_Receiver.CamIds.clear();
}

// Runs after the test's local player is gone, also when the test failed. Requests still under way
// are ended first; then objects waiting for deleteLater are removed, so that neither reaches into
// the next test.
void TestEmapPlayer::cleanup()
{
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

// Init() has to succeed before host and receiver are attached; if it refuses, the result is null.
// The caller still has to call Play().
std::unique_ptr<UlvoEmapPlayer> TestEmapPlayer::MakePlayer()
{
    auto player = std::make_unique<UlvoEmapPlayer>();
    MediaInfo info;
    // The map's id travels in CamId and comes out as emapIds in the load request.
    info.CamId = 7;
    info.strHost = QStringLiteral("127.0.0.1");
    info.HBPort = m_Server.Port();
    if (!player->Init(&m_Parent, QRect(0, 0, 470, 360), QString(), info, 0, nullptr, 1, nullptr, true))
        return nullptr;
    player->SetMediaView(&m_Host);
    // 4 is the channel number the receiver gets back with each status.
    player->SetStatusReceiver(&m_Receiver, 4);
    return player;
}

// Runs the event loop while waiting, which the replies need in order to arrive. The count runs
// from init(), not from this call, and more loads than asked for also pass, so a test that needs
// an exact number checks it separately.
bool TestEmapPlayer::WaitForLoads(int count)
{
    return QTest::qWaitFor([&] { return m_Host.Loads >= count; }, 10000);
}

// Each item carries both camId 5 and camIdOnRec 9, so the resulting id tells which member was
// read. Only the row where both map and item belong to server 0 reads camId. With owner 2 the
// item's own hbId 3 is overruled, and the map's address is used instead of the callback's.
void TestEmapPlayer::itemServerAndIds_data()
{
    QTest::addColumn<int>("ownerHbId");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("hbId");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("camId");

    QTest::newRow("item of the map's own server reads camId")
        << 0 << QByteArray(R"({"hbId": 0, "camId": 5, "camIdOnRec": 9})") << 0 << "map.host" << 5001 << 5;
    QTest::newRow("item on a recording server reads camIdOnRec")
        << 0 << QByteArray(R"({"hbId": 3, "camId": 5, "camIdOnRec": 9})") << 3 << "rec3" << 6003 << 9;
    QTest::newRow("map of a recording server owns every item")
        << 2 << QByteArray(R"({"hbId": 3, "camId": 5, "camIdOnRec": 9})") << 2 << "map.host" << 5001 << 9;
}

void TestEmapPlayer::itemServerAndIds()
{
    QFETCH(int, ownerHbId);
    QFETCH(QByteArray, item);
    const EmapItemInfo info = ParseEmapItem(NetworkTestSupport::ParseJson(item), Source(ownerHbId));
    // QTEST compares with the current row's column of that name, which is why the expected values
    // are not fetched above.
    QTEST(info.hbId, "hbId");
    QTEST(info.host, "host");
    QTEST(info.port, "port");
    QTEST(info.camId, "camId");
}

// A member of the wrong kind must not spoil the rest of the item. Text "12" still converts to 12,
// but an object, the text "far" and 1e12, which does not fit an int, each read as 0. A missing
// portIdx gives -1, since 0 could be a real port.
void TestEmapPlayer::itemMembersOfOtherKinds()
{
    const EmapItemInfo info = ParseEmapItem(
        ParseText(R"({"id": "12", "type": {}, "name": 5, "x": "far", "y": 1e12, "camVideoType": 99, "txtPos": 2})"),
        Source(0));
    QCOMPARE(info.id, 12);
    QCOMPARE(info.type, 0);
    QCOMPARE(info.x, 0);
    QCOMPARE(info.y, 0);
    QCOMPARE(info.txtPos, 2);
    QCOMPARE(info.portIdx, -1);
    // An out-of-range video type still counts as present; its value falls back to 0.
    QVERIFY(info.blHasVideoType);
    QCOMPARE(info.videoType, 0);
    QVERIFY(!info.blSelected);

    const EmapItemInfo plain = ParseEmapItem(ParseText(R"({"camVideoType": 3, "portIdx": 2})"), Source(0));
    QCOMPARE(plain.videoType, 3);
    QCOMPARE(plain.portIdx, 2);
    // An array in place of an object gives a default item, not a failure.
    QVERIFY(!ParseEmapItem(ParseText("[]"), Source(0)).blHasVideoType);
}

// itemTotal decides the number of items, not the length of the list. A total of 3 with one entry
// gives that item and two default ones, so the last id is 0. In the rows with count 0 the -1 is a
// filler that is never compared.
void TestEmapPlayer::itemTotal_data()
{
    QTest::addColumn<QByteArray>("emap");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lastId");

    QTest::newRow("total 0 reads no item") << QByteArray(R"({"itemTotal": 0, "item": [{"id": 1}]})") << 0 << -1;
    QTest::newRow("total below the list")
        << QByteArray(R"({"itemTotal": 1, "item": [{"id": 1}, {"id": 2}]})") << 1 << 1;
    QTest::newRow("total past the list gives default items")
        << QByteArray(R"({"itemTotal": 3, "item": [{"id": 1}]})") << 3 << 0;
    // Stricter than the item members: there the text "12" is converted, here "2" is not.
    QTest::newRow("total as text reads 0") << QByteArray(R"({"itemTotal": "2", "item": [{"id": 1}]})") << 0 << -1;
    QTest::newRow("negative total") << QByteArray(R"({"itemTotal": -4, "item": [{"id": 1}]})") << 0 << -1;
    // The cap keeps a bad number from creating two billion default items.
    QTest::newRow("huge total is cut") << QByteArray(R"({"itemTotal": 2000000000, "item": []})") << kMaxEmapItems << 0;
}

void TestEmapPlayer::itemTotal()
{
    QFETCH(QByteArray, emap);
    QFETCH(int, count);
    Json::Value reply(Json::objectValue);
    // The reply wraps the map in an array, so the parser has to take it from there.
    reply["emap"].append(NetworkTestSupport::ParseJson(emap));
    const EmapLoadResult result = ParseEmapLoadReply(reply, Source(0));
    QCOMPARE(result.items.size(), count);
    if (count > 0)
        QTEST(result.items.last().id, "lastId");
}

// Follows one load from end to end: the request, the delivery to the host, the status reports, the
// detail requests for each kind of device, the status workers, and their removal by Stop(). The
// waits in between are needed because each stage finishes on its own.
void TestEmapPlayer::loadsMapAndDetails()
{
    auto player = MakePlayer();
    QVERIFY(player);
    QCOMPARE(m_Host.Player, player.get());
    QCOMPARE(player->Play(), 1);
    QVERIFY(WaitForLoads(1));

    QCOMPARE(m_Host.LoadThread, QThread::currentThread());
    QCOMPARE(m_Host.Image.size(), QSize(1600, 800));
    // The two ends have different colours, so a mirrored or blank picture of the right size would
    // fail.
    QCOMPARE(m_Host.Image.pixelColor(10, 400), QColor(Qt::red));
    QCOMPARE(m_Host.Image.pixelColor(1590, 400), QColor(Qt::blue));
    QCOMPARE(m_Host.WaitIcon, QList<bool>{false});
    QCOMPARE(m_Host.Items.size(), 3);
    QCOMPARE(m_Host.Items[0].name, QStringLiteral("Gate"));
    QCOMPARE(m_Host.Items[0].videoType, 3);
    QCOMPARE(m_Host.Items[2].iconCenterX, 235);

    const QJsonArray loads = m_Server.Requests("ULVO.Tarnwatch.Emap", "Load");
    QCOMPARE(loads.size(), 1);
    const QJsonObject params = loads[0].toObject()["params"].toObject();
    QCOMPARE(params["emapIds"].toInt(), 7);
    QCOMPARE(params["includeImage"].toBool(), true);
    QCOMPARE(params["includeItems"].toBool(), true);

    // The second status may come after the map is already shown. Both a good and a failed load
    // start with -2; this one goes on to 1, the failed one in threeFailedLoadsReportDisconnected()
    // to 0.
    QVERIFY(QTest::qWaitFor([&] { return m_Receiver.Statuses.size() >= 2; }, 5000));
    QCOMPARE(m_Receiver.Statuses, (QList<int>{-2, 1}));
    QCOMPARE(m_Receiver.Channels.first(), 4);
    // Reports about the map itself carry camera id 0, not the map's id 7.
    QCOMPARE(m_Receiver.CamIds.first(), 0);

    // Cameras and I/O modules get their details; the e-map link neither details nor status.
    QVERIFY(NetworkTestSupport::WaitForRequests(m_Server, "ULVO.Tarnwatch.Layout", 2));
    // Indexing with [0] relies on the wait above: by then two Layout requests have come in, one
    // for the camera and one for the I/O module.
    const QJsonObject cam = m_Server.Requests("ULVO.Tarnwatch.Layout", "CamLoad")[0].toObject()["params"].toObject();
    QCOMPARE(cam["idList"].toString(), QStringLiteral("1"));
    QCOMPARE(cam["appType"].toInt(), 0);
    const QJsonObject io =
        m_Server.Requests("ULVO.Tarnwatch.Layout", "IOModuleLoad")[0].toObject()["params"].toObject();
    QCOMPARE(io["idList"].toString(), QStringLiteral("3"));
    QVERIFY(!io.contains("appType"));
    // The server has logged the requests, but the player may not have handled the replies yet,
    // hence another wait. Three items give two channels, as the map link has no device behind it.
    QVERIFY(QTest::qWaitFor([&] { return player->GetChannelInfos().size() == 2; }, 5000));
    for (const ChannelInfo& channel : player->GetChannelInfos())
        QCOMPARE(channel.ItemId, channel.CamId == 1 ? 11 : 13);

    // The identifiers hold server, device id and view type: camera 1 with type 0 and I/O module 3
    // with type 3 have workers, the link with type 1 has none.
    CamStatusMgr* status = CamStatusMgr::Instance();
    QVERIFY(QTest::qWaitFor([&] { return status->WorkerOf(DeviceIdentifier(0, 1, 0)) != nullptr; }, 5000));
    QVERIFY(status->WorkerOf(DeviceIdentifier(0, 3, 3)));
    QVERIFY(!status->WorkerOf(DeviceIdentifier(0, 2, 1)));

    QVERIFY(player->Stop());
    QVERIFY(m_Host.Cleared >= 1);
    // The worker is looked up after the deferred deletes have run, because its removal may depend
    // on them.
    NetworkTestSupport::FlushDeferredDeletes();
    QVERIFY(!status->WorkerOf(DeviceIdentifier(0, 1, 0)));
}

// The list holds an item but the total says 0, so the picture is shown without items, and no
// details or status are requested.
void TestEmapPlayer::mapWithoutItems()
{
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Emap"},
                                 {"method", "Load"},
                                 {"handler", "emap_load"},
                                 {"items", QJsonArray{QJsonObject{{"id", 1}}}},
                                 {"itemTotal", 0}}));
    auto player = MakePlayer();
    QCOMPARE(player->Play(), 1);
    QVERIFY(WaitForLoads(1));
    QVERIFY(!m_Host.Image.isNull());
    QVERIFY(m_Host.Items.isEmpty());
    // A request that must not come gives nothing to wait for, so a fixed pause gives it the chance
    // to appear.
    QTest::qWait(200);
    QVERIFY(m_Server.Requests("ULVO.Tarnwatch.Layout").isEmpty());
    QVERIFY(!CamStatusMgr::Instance()->WorkerOf(DeviceIdentifier(0, 1, 0)));
}

// The scripted error has no count, so it meets each try. The player sends three requests, reports
// 0 once and then rests; the pause after the status would reveal a fourth request.
void TestEmapPlayer::threeFailedLoadsReportDisconnected()
{
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Emap"}, {"error_code", 400}}));
    auto player = MakePlayer();
    QCOMPARE(player->Play(), 1);
    QVERIFY(QTest::qWaitFor([&] { return m_Receiver.Statuses.contains(0); }, 10000));
    QTest::qWait(300);
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.Emap", "Load").size(), 3);
    QCOMPARE(m_Receiver.Statuses, (QList<int>{-2, 0}));
    QCOMPARE(m_Host.Loads, 0);
    QVERIFY(player->IsReadyDestroy());
}

void TestEmapPlayer::successResetsRetryCount()
{
    // Two failures, then the map: the count starts again.
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Emap"}, {"malformed", true}, {"count", 2}}));
    auto player = MakePlayer();
    QCOMPARE(player->Play(), 1);
    QVERIFY(WaitForLoads(1));
    // Two failures and one success make three, the same number after which the failing test gives
    // up. The third try must therefore count by its outcome, not by its number.
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.Emap", "Load").size(), 3);
    // Polled, since the host may have the map before the player has set its counter back.
    QVERIFY(QTest::qWaitFor([&] { return player->GetLoadRetry() == 0; }, 5000));
    QVERIFY(!m_Receiver.Statuses.contains(0));
}

void TestEmapPlayer::failedDetailTriedFourTimes()
{
    // Has to exist before Play(), or the first failures would not be captured.
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_NOTICE);
    // Counts by the wording of the log message, so changing that text in the player breaks this
    // test.
    const auto failures = [&log] { return log.Text().count(QStringLiteral("Load device detail failed")); };
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Layout"}, {"method", "CamLoad"}, {"error_code", 117}}));
    auto player = MakePlayer();
    QCOMPARE(player->Play(), 1);
    QVERIFY(WaitForLoads(1));
    // The player gives up with its fourth failed answer: wait for that answer, not for a time.
    QVERIFY(QTest::qWaitFor([&] { return failures() >= 4; }, 30000));
    // Leaves time for a fifth failure to show up before the exact count is checked.
    QTest::qWait(300);
    QCOMPARE(failures(), 4);
    // The four failures logged above are the player's four tries. The server's log may hold
    // more: a request the HTTP stack sent again on a fresh connection is still one try, and
    // on a busy machine the server can start its answer on the connection the client has
    // just given up, so such a resend may be marked answered too.
    QJsonArray tries;
    for (const QJsonValue& call : m_Server.Requests("ULVO.Tarnwatch.Layout", "CamLoad")) {
        if (call.toObject()["answered"].toBool())
            tries.append(call);
    }
    // At least four, not exactly four, because a resent request may be answered as well.
    QVERIFY2(tries.size() >= 4, qPrintable(QString::number(tries.size())));
    for (const QJsonValue& call : tries)
        QCOMPARE(call.toObject()["params"].toObject()["idList"].toString(), QStringLiteral("1"));
    // The map stays shown.
    QCOMPARE(m_Host.Loads, 1);
    QCOMPARE(m_Host.Cleared, 0);
}

// A second Play() reports success but sends no second load request. Without a host, Init() still
// works and Play() returns 0, leaving the player inactive; without a parent widget, Init() itself
// refuses.
void TestEmapPlayer::playTwiceAndWithoutHost()
{
    auto player = MakePlayer();
    QCOMPARE(player->Play(), 1);
    QCOMPARE(player->Play(), 1);
    QVERIFY(WaitForLoads(1));
    QTest::qWait(200);
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.Emap", "Load").size(), 1);

    UlvoEmapPlayer hostless;
    MediaInfo info;
    QVERIFY(hostless.Init(&m_Parent, QRect(0, 0, 10, 10), QString(), info, 0, nullptr, 1, nullptr, true));
    QCOMPARE(hostless.Play(), 0);
    QVERIFY(!hostless.IsActive());
    QVERIFY(!hostless.Init(nullptr, QRect(), QString(), info, 0, nullptr, 1, nullptr, true));
}

void TestEmapPlayer::selection()
{
    auto player = MakePlayer();
    QCOMPARE(player->Play(), 1);
    QVERIFY(WaitForLoads(1));
    QVERIFY(QTest::qWaitFor([&] { return player->GetChannelInfos().size() == 2; }, 5000));

    // With nothing selected the result is an empty item whose portIdx is 0. That differs from a
    // parsed item without a port, which has -1, so the port alone does not tell whether something
    // is selected.
    const EmapItemInfo none = player->GetSelectedItem();
    QCOMPARE(none.id, 0);
    QCOMPARE(none.portIdx, 0);
    QVERIFY(none.name.isEmpty());
    QCOMPARE(player->GetSelectedChannelInfo().CamId, 0);

    // The view type is part of the match: device 3 is on the map as an I/O module, not as a
    // camera.
    QVERIFY(player->HasItem(DeviceIdentifier(0, 3, 3)));
    QVERIFY(!player->HasItem(DeviceIdentifier(0, 3, 0)));
    // Port -1 matches this item because it was read without a port. The later call with port 2
    // matches nothing, and the earlier selection is gone as well.
    player->SelectItem(DeviceIdentifier(0, 1, 0, -1), true);
    QCOMPARE(player->GetSelectedItem().name, QStringLiteral("Gate"));
    QCOMPARE(player->GetSelectedChannelInfo().CamId, 1);
    // Another port of the same device is not this item.
    player->SelectItem(DeviceIdentifier(0, 1, 0, 2), true);
    QCOMPARE(player->GetSelectedItem().id, 0);
}

// The object has no parent, so the caller owns it.
QObject* NewTestEmapPlayer()
{
    return new TestEmapPlayer;
}

#include "TestEmapPlayer.moc"
