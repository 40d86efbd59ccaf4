#include "TestAudioBackend.h"
#include "lib/MediaInfo/AudioDeviceUtils.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/MediaInfo/RecordingSegment.h"
#include "media/src/AudioDeviceInfo.h"
#include "media/src/ChannelInfo.h"
#include "platform/D3d9Device.h"
#include <QDateTime>
#include <QUrlQuery>
#include <QtTest>

namespace {
bool g_Relay = false;
bool Relay()
{
    return g_Relay;
}

Json::Value Reply(const char* cameraObject)
{
    Json::Value reply;
    Parse(std::string("{\"cameras\":[") + cameraObject + "]}", reply, false);
    return reply;
}

void SetLogin(bool https)
{
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), 5000, QStringLiteral("tester"), QString(),
                                              https);
}

// A recording longer than 2 GiB, with audio when audioFormat is given.
RecordingSegment Segment(const QString& audioFormat)
{
    RecordingSegment segment;
    segment.camId = 31;
    segment.eventId = 905;
    segment.archId = 6;
    segment.imageWidth = 1920;
    segment.imageHeight = 1080;
    segment.blRecording = true;
    segment.startTime = 1760000000;
    segment.stopTime = 1760003600;
    segment.videoType = 6;
    segment.sizeBytes = Q_INT64_C(5) * 1024 * 1024 * 1024;
    segment.audioFormat = audioFormat;
    segment.folder = QStringLiteral("Gate-20261217");
    segment.filePrefix = QStringLiteral("Gate");
    return segment;
}

SrcItemInfo Entry(int ownerHbId, int mountId)
{
    SrcItemInfo entry(QStringLiteral("Gate entry"));
    entry.ownerHbId = ownerHbId;
    entry.aux1 = mountId;
    entry.port = 5001;
    entry.host = QStringLiteral("127.0.0.1");
    return entry;
}

QUrlQuery QueryOf(const QString& url)
{
    return QUrlQuery(QUrl(url).query());
}

// Text values of the web API travel as JSON strings.
QString Quoted(const char* text)
{
    return QLatin1Char('"') + QLatin1String(text) + QLatin1Char('"');
}
} // namespace

class TestMediaInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void channelKindPicksDescription_data();
    void channelKindPicksDescription();
    void camJsonOfLoggedInServer();
    void camJsonDirectAccessDecodesPath();
    void camJsonWithoutMembersTakesDefaults();
    void camJsonStreamProfiles();
    void recordingDescription_data();
    void recordingDescription();
    void recordingCamJson_data();
    void recordingCamJson();
    void liveAddress_data();
    void liveAddress();
    void alertAddressPicksEventId_data();
    void alertAddressPicksEventId();
    void audioDevicesFollowTheWatch_data();
    void audioDevicesFollowTheWatch();
    void hwDecodeLoad_data();
    void hwDecodeLoad();
};

void TestMediaInfo::audioDevicesFollowTheWatch_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::newRow("input") << 0 << 2;
    QTest::newRow("output") << 1 << 3;
    QTest::newRow("unknown mode") << 2 << 0;
    QTest::newRow("negative mode") << -1 << 0;
}

void TestMediaInfo::audioDevicesFollowTheWatch()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    TestAudioBackend* backend = TestAudioBackend::InstallOnce();
    backend->SetDeviceCount(QAudio::AudioInput, 2);
    backend->SetDeviceCount(QAudio::AudioOutput, 3);
    AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioInput);
    AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioOutput);
    QCOMPARE(GetAudioDeviceCount(mode), count);
    QCOMPARE(GetAudioDeviceList(mode).size(), count);
    // The test's devices are null ones; an unknown mode answers a null device too.
    QVERIFY(GetAudioDevice(mode).isNull());
}

void TestMediaInfo::initTestCase()
{
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), 5000, QStringLiteral("tester"), QString(),
                                              false);
    SetVideoRelaySource(&Relay);
}

void TestMediaInfo::cleanup()
{
    g_Relay = false;
    SetLogin(false);
}

void TestMediaInfo::channelKindPicksDescription_data()
{
    QTest::addColumn<int>("videoType");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("group");
    QTest::addColumn<int>("describedType");
    QTest::addColumn<int>("isLive");
    QTest::newRow("camera") << 3 << 0 << false << 3 << 1;
    QTest::newRow("e-map by video type, whatever the item") << 4 << 0 << false << 4 << 0;
    QTest::newRow("camera group") << 3 << 3 << true << -1 << 1;
}

void TestMediaInfo::channelKindPicksDescription()
{
    QFETCH(int, videoType);
    QFETCH(int, itemType);
    QFETCH(bool, group);
    QFETCH(int, describedType);
    QFETCH(int, isLive);
    ChannelInfo c;
    c.VideoType = videoType;
    c.ItemType = itemType;
    c.CamId = 7;
    c.PtzCap = 5;
    c.szHBIP = QStringLiteral("10.0.0.9");
    c.StmInfo.defLiveProfile = 2;
    if (group)
        c.GroupCamList.append(ChannelInfo());
    const sMediaInfo info = FillMediaInfoFromItem(c);
    QCOMPARE(info.VideoType, describedType);
    QCOMPARE(info.ItemType, itemType);
    QCOMPARE(info.CamId, 7);
    QCOMPARE(info.IsLive, isLive);
    // An e-map carries no camera properties but the server address.
    QCOMPARE(info.PtzCap, videoType == 4 ? 0 : 5);
    QCOMPARE(info.strHBIP, videoType == 4 ? QStringLiteral("10.0.0.9") : QString());
    QCOMPARE(info.StmInfo.defLiveProfile, videoType == 4 ? 0 : 2);
    QVERIFY(info.strCamPath.isEmpty());
}

void TestMediaInfo::camJsonOfLoggedInServer()
{
    const sMediaInfo info = FillMediaInfoFromCamJson(
        Reply("{\"id\":12,\"camIdOnRecServer\":99,\"name\":\"Gate\",\"type\":3,\"ptzDirection\":4,"
              "\"additional\":{\"video\":{\"liveResolution\":\"1280x720\",\"videoCodec\":\"H.265\","
              "\"hasAudio\":true}},\"video_rotation\":1}"));
    QCOMPARE(info.HBId, 0);
    QCOMPARE(info.CamId, 12);
    QCOMPARE(info.IdOnHost, 12);
    QCOMPARE(info.strHBIP, QStringLiteral("127.0.0.1"));
    QVERIFY(!info.blOnRecServer);
    QCOMPARE(info.VideoType, 6);
    QCOMPARE(QSize(info.ResoW, info.ResoH), QSize(720, 1280));
    QVERIFY(info.blHasAudio);
    QCOMPARE(info.PTZDirection, 4);
    QCOMPARE(info.IsLive, 1);
    const QUrlQuery query = QueryOf(info.strCamPath);
    QCOMPARE(query.queryItemValue(QStringLiteral("api")), Quoted("ULVO.Tarnwatch.Player.LiveviewSrc"));
    QCOMPARE(query.queryItemValue(QStringLiteral("camera")), QStringLiteral("12"));
    QVERIFY(!query.hasQueryItem(QStringLiteral("_sid")));
}

void TestMediaInfo::camJsonDirectAccessDecodesPath()
{
    const QByteArray own = QByteArrayLiteral("rtsp://cam.local/live").toBase64();
    const sMediaInfo info = FillMediaInfoFromCamJson(
        Reply(QByteArray("{\"id\":3,\"camLiveMode\":1,\"camPath\":\"" + own + "\"}").constData()));
    QVERIFY(info.blDirectAccessCam);
    QCOMPARE(info.strCamPath, QStringLiteral("rtsp://cam.local/live"));
    QCOMPARE(info.IsLive, 0);
}

void TestMediaInfo::camJsonWithoutMembersTakesDefaults()
{
    Json::Value empty;
    Parse("{\"cameras\":[]}", empty, false);
    const sMediaInfo info = FillMediaInfoFromCamJson(empty);
    QCOMPARE(info.CamId, -1);
    QCOMPARE(info.IdOnHost, -1);
    QCOMPARE(info.HBPort, 5000);
    QCOMPARE(info.PTZDirection, 1);
    QCOMPARE(info.AnalyticsDwellTime, 0);
    QCOMPARE(info.ResoW, 0);
    // A member of the wrong kind is read as absent, never thrown out of the reader.
    const sMediaInfo odd = FillMediaInfoFromCamJson(Reply("{\"id\":\"x\",\"type\":[1]}"));
    QCOMPARE(odd.CamId, -1);
    QCOMPARE(odd.VideoType, 0);
    // A number below the int range costs only its own member: the rest, the address
    // included, is still read.
    const sMediaInfo low = FillMediaInfoFromCamJson(
        Reply("{\"id\":12,\"ownerHbId\":-3000000000,\"volume\":-3000000000,\"name\":\"Gate\","
              "\"stm_info\":[{\"type\":-3000000000}],\"additional\":{\"video\":{\"videoCodec\":\"H.264\"}}}"));
    QCOMPARE(low.HBId, 0);
    QCOMPARE(low.CamId, 12);
    QCOMPARE(low.Volume, 0);
    QCOMPARE(low.strName, QStringLiteral("Gate"));
    QCOMPARE(low.VideoType, 3);
    QCOMPARE(QueryOf(low.strCamPath).queryItemValue(QStringLiteral("camera")), QStringLiteral("12"));
}

void TestMediaInfo::camJsonStreamProfiles()
{
    const sMediaInfo info = FillMediaInfoFromCamJson(
        Reply("{\"id\":1,\"defLiveProfile\":2,\"advLiveTrigEvt\":5,\"advLiveTrigSingle\":true,"
              "\"stm_info\":[{\"type\":0},{\"type\":1},{\"type\":2,\"resolution\":\"D1\",\"fps\":12}]}"));
    QCOMPARE(info.StmInfo.defLiveProfile, 3);
    QCOMPARE(info.StmInfo.profiles[0].resolution, QSize(720, 576));
    QCOMPARE(info.StmInfo.profiles[0].frameRate, 12);
    QCOMPARE(info.StmInfo.advLiveTrigEvt, 5 | 0x40000000);
    QCOMPARE(QueryOf(info.strCamPath).queryItemValue(QStringLiteral("profileType")), QStringLiteral("2"));
}

void TestMediaInfo::recordingDescription_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("mount");
    QTest::addColumn<bool>("relay");
    QTest::addColumn<bool>("loginHttps");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<bool>("https");
    QTest::addColumn<QString>("route"); // "plain", "_sid" or "redirect"
    QTest::newRow("logged-in server over HTTPS, with audio") << 0 << 0 << false << true << "AAC" << true << "plain";
    QTest::newRow("mount of the logged-in server") << 0 << 7 << false << false << "" << false << "plain";
    QTest::newRow("recording server, relay off: its token") << 4 << 2 << false << false << "" << false << "_sid";
    QTest::newRow("recording server, relay on: redirected, login's HTTPS")
        << 4 << 0 << true << true << "G.711" << true << "redirect";
}

void TestMediaInfo::recordingDescription()
{
    QFETCH(int, owner);
    QFETCH(int, mount);
    QFETCH(bool, relay);
    QFETCH(bool, loginHttps);
    QFETCH(QString, audio);
    QFETCH(bool, https);
    QFETCH(QString, route);
    g_Relay = relay;
    SetLogin(loginHttps);
    ChannelInfo channel;
    channel.strName = QStringLiteral("Gate cell");
    channel.Volume = 35;
    channel.blMuted = true;
    channel.RegionId = 3;
    channel.blHwAcc = true;
    channel.blWiper = true;
    channel.strFisheyeParam = QStringLiteral(R"({"region_limit":"0.9"})");
    channel.StmInfo.defLiveProfile = 2;

    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const sMediaInfo info = FillMediaInfoFromRecording(Segment(audio), Entry(owner, mount), channel);

    QCOMPARE(info.HBId, owner);
    QCOMPARE(info.blOnRecServer, owner != 0);
    QCOMPARE(info.blHttps, https);
    QCOMPARE(info.blHasAudio, !audio.isEmpty());
    QCOMPARE(info.CamId, 31);
    QCOMPARE(info.MountId, mount);
    QCOMPARE(info.StartTime, 1760000000);
    QCOMPARE(info.StopTime, 1760003600);
    QCOMPARE(info.EventSize, Q_INT64_C(5) * 1024 * 1024 * 1024);
    QCOMPARE(QSize(info.ResoW, info.ResoH), QSize(1920, 1080));
    QCOMPARE(info.VideoType, 6);
    QVERIFY(info.blIsRecording);
    QCOMPARE(info.IsLive, 0);
    QCOMPARE(info.strHost, QStringLiteral("127.0.0.1"));
    QCOMPARE(info.HBPort, 5001);
    QCOMPARE(info.strFolder, QStringLiteral("Gate-20261217"));
    QCOMPARE(info.strFilePrefix, QStringLiteral("Gate"));
    QVERIFY(info.strCookie.startsWith(QLatin1String("timestamp=")));
    const qint64 stamp = info.strCookie.mid(10).toLongLong();
    QVERIFY(stamp >= before && stamp <= QDateTime::currentSecsSinceEpoch());
    // The cell's channel gives the name, the audio and the stream settings.
    QCOMPARE(info.strName, QStringLiteral("Gate cell"));
    QCOMPARE(info.Volume, 35);
    QVERIFY(info.blMuted);
    QCOMPARE(info.RegionId, 3);
    QVERIFY(info.blHwAcc);
    QVERIFY(info.blWiper);
    QVERIFY(info.FisheyeParam.IsValid());
    QCOMPARE(info.StmInfo.defLiveProfile, 2);

    const QUrlQuery query = QueryOf(info.strCamPath);
    if (route == QLatin1String("redirect")) {
        QCOMPARE(query.queryItemValue(QStringLiteral("method")), Quoted("Redirect"));
        QCOMPARE(query.queryItemValue(QStringLiteral("isEventStream")), QStringLiteral("true"));
        const QString inner = query.queryItemValue(QStringLiteral("webAPI"), QUrl::FullyDecoded);
        QVERIFY2(inner.contains(QLatin1String("\"eventId\":905")), qPrintable(inner));
        return;
    }
    QCOMPARE(query.queryItemValue(QStringLiteral("api")), Quoted("ULVO.Tarnwatch.Stream"));
    QCOMPARE(query.queryItemValue(QStringLiteral("method")), Quoted("EventStream"));
    QCOMPARE(query.queryItemValue(QStringLiteral("eventId")), QStringLiteral("905"));
    QCOMPARE(query.queryItemValue(QStringLiteral("archId")), QStringLiteral("6"));
    QCOMPARE(query.queryItemValue(QStringLiteral("mountId")), QString::number(mount));
    QCOMPARE(query.queryItemValue(QStringLiteral("recEvtType")), QStringLiteral("0"));
    QVERIFY(!query.hasQueryItem(QStringLiteral("writeHeader")));
    QCOMPARE(query.hasQueryItem(QStringLiteral("_sid")), route == QLatin1String("_sid"));
    QCOMPARE(info.strCamPath.startsWith(QLatin1String("https://")), https);
}

void TestMediaInfo::recordingCamJson_data()
{
    QTest::addColumn<QByteArray>("cam");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("regionId");
    QTest::addColumn<bool>("flags"); // instant playback, multicast, wiper, LED, speed dry
    QTest::addColumn<bool>("fisheye");
    QTest::addColumn<int>("mountType");
    QTest::addColumn<int>("defLiveProfile");
    QTest::newRow("every member")
        << QByteArray(R"({"volume":40,"mute":true,"regionId":2,"enableInstPlay":true,"enableMulticast":1,)"
                      R"("wiperCap":true,"ledCap":true,"speedDryCap":true,"fisheyeParam":{"region_limit":"0.9"},)"
                      R"("camMountType":2,"defLiveProfile":1,"stm_info":[{"type":0},{"type":1}]})")
        << 40 << true << 2 << true << true << 2 << 2;
    QTest::newRow("mistyped members read as absent")
        << QByteArray(R"({"volume":"40","mute":"yes","regionId":[2],"enableInstPlay":{},"wiperCap":"1",)"
                      R"("fisheyeParam":"lens","camMountType":"2","defLiveProfile":"1","stm_info":7})")
        << 0 << false << 0 << false << false << 0 << 1;
    QTest::newRow("out-of-range numbers take the defaults")
        << QByteArray(R"({"volume":3000000000,"regionId":-3000000000,"fisheyeParam":{},"camMountType":1e30,)"
                      R"("defLiveProfile":9007199254740993})")
        << 0 << false << 0 << false << false << 0 << 1;
    QTest::newRow("not an object") << QByteArray("[1,2,3]") << 0 << false << 0 << false << false << 0 << 1;
}

void TestMediaInfo::recordingCamJson()
{
    QFETCH(QByteArray, cam);
    QFETCH(int, volume);
    QFETCH(bool, muted);
    QFETCH(int, regionId);
    QFETCH(bool, flags);
    QFETCH(bool, fisheye);
    QFETCH(int, mountType);
    QFETCH(int, defLiveProfile);
    Json::Value camera;
    QCOMPARE(Parse(cam.toStdString(), camera, false), 0);
    const sMediaInfo info = FillMediaInfoFromRecordingJson(Segment(QString()), Entry(0, 0), camera);
    QCOMPARE(info.Volume, volume);
    QCOMPARE(info.blMuted, muted);
    QCOMPARE(info.RegionId, regionId);
    QCOMPARE(info.blEnableInstPlayback, flags);
    QCOMPARE(info.blEnableMulticast, flags);
    QCOMPARE(info.blWiper, flags);
    QCOMPARE(info.blLed, flags);
    QCOMPARE(info.blSpeedDry, flags);
    QCOMPARE(info.FisheyeParam.IsValid(), fisheye);
    QCOMPARE(info.CamMountType, mountType);
    QCOMPARE(info.StmInfo.defLiveProfile, defLiveProfile);
    // The name is the entry's; the hardware decoder is left to the player; whatever the
    // camera object holds, the segment's part of the description stands.
    QCOMPARE(info.strName, QStringLiteral("Gate entry"));
    QVERIFY(!info.blHwAcc);
    QCOMPARE(info.EventId, 905);
    QCOMPARE(info.EventSize, Q_INT64_C(5) * 1024 * 1024 * 1024);
    QCOMPARE(QueryOf(info.strCamPath).queryItemValue(QStringLiteral("eventId")), QStringLiteral("905"));
}

void TestMediaInfo::liveAddress_data()
{
    QTest::addColumn<int>("hbId");
    QTest::addColumn<bool>("relay");
    QTest::addColumn<bool>("multicast");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("multicast medium stream, relay off")
        << 0 << false << true << 1 << "rtsp://ulvo:@127.0.0.1:554/Sms=8_medium.multicast";
    QTest::newRow("multicast other profile has no suffix")
        << 0 << false << true << 5 << "rtsp://ulvo:@127.0.0.1:554/Sms=8.multicast";
    QTest::newRow("relay on, recording server: redirected Play") << 4 << true << true << 0 << "redirect";
    QTest::newRow("relay on, logged-in server keeps multicast")
        << 0 << true << true << 2 << "rtsp://ulvo:@127.0.0.1:554/Sms=8_low.multicast";
    QTest::newRow("unicast, recording server, token sent") << 4 << false << false << 0 << "_sid";
}

void TestMediaInfo::liveAddress()
{
    QFETCH(int, hbId);
    QFETCH(bool, relay);
    QFETCH(bool, multicast);
    QFETCH(int, profile);
    QFETCH(QString, expected);
    g_Relay = relay;
    const QString path = MakeLiveviewPath(hbId, 8, 30, profile, multicast);
    const QUrlQuery query = QueryOf(path);
    if (expected == QLatin1String("redirect")) {
        QCOMPARE(query.queryItemValue(QStringLiteral("method")), Quoted("Redirect"));
        QCOMPARE(query.queryItemValue(QStringLiteral("isMFStream")), QStringLiteral("true"));
        QCOMPARE(query.queryItemValue(QStringLiteral("hbId")), QString::number(hbId));
        QVERIFY(
            query.queryItemValue(QStringLiteral("webAPI"), QUrl::FullyDecoded).contains(QLatin1String("LiveviewSrc")));
    } else if (expected == QLatin1String("_sid")) {
        QCOMPARE(query.queryItemValue(QStringLiteral("method")), Quoted("Play"));
        QVERIFY(query.hasQueryItem(QStringLiteral("_sid")));
        QVERIFY(!query.hasQueryItem(QStringLiteral("isMFStream")));
    } else {
        QCOMPARE(path, expected);
    }
}

void TestMediaInfo::alertAddressPicksEventId_data()
{
    QTest::addColumn<int>("idOnRecServer");
    QTest::addColumn<QString>("eventId");
    QTest::newRow("own id") << 0 << "17";
    QTest::newRow("id on the recording server") << 23 << "23";
}

void TestMediaInfo::alertAddressPicksEventId()
{
    QFETCH(int, idOnRecServer);
    QFETCH(QString, eventId);
    const QUrlQuery query = QueryOf(MakeAlertRecordingPath(0, 17, idOnRecServer));
    QCOMPARE(query.queryItemValue(QStringLiteral("eventId")), eventId);
    QCOMPARE(query.queryItemValue(QStringLiteral("recEvtType")), QStringLiteral("1"));
    QCOMPARE(query.queryItemValue(QStringLiteral("writeHeader")), QStringLiteral("true"));
    QVERIFY(!QueryOf(MakeRecordingPath(0, 17, 0, 0)).hasQueryItem(QStringLiteral("writeHeader")));
}

void TestMediaInfo::hwDecodeLoad_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QList<int>>("rates");
    QTest::addColumn<QSize>("media");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("area");
    QTest::newRow("largest profile counts") << QList<QSize>{{1280, 720}, {1920, 1080}, {640, 360}}
                                            << QList<int>{15, 25, 30} << QSize(800, 600) << 25 << 1920 * 1080;
    QTest::newRow("largest profile without rate")
        << QList<QSize>{{1920, 1080}, {640, 360}} << QList<int>{0, 30} << QSize() << 20 << 1920 * 1080;
    QTest::newRow("no profile resolution takes the media's")
        << QList<QSize>{QSize(), QSize()} << QList<int>{30, 15} << QSize(800, 600) << 20 << 800 * 600;
    QTest::newRow("nothing known") << QList<QSize>() << QList<int>() << QSize(0, 0) << 20 << 0;
}

void TestMediaInfo::hwDecodeLoad()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<int>, rates);
    QFETCH(QSize, media);
    QFETCH(int, fps);
    QFETCH(int, area);
    sMediaInfo info;
    info.ResoW = media.width();
    info.ResoH = media.height();
    for (int i = 0; i < sizes.size(); ++i) {
        info.StmInfo.profiles[i + 1].resolution = sizes.at(i);
        info.StmInfo.profiles[i + 1].frameRate = rates.at(i);
    }
    const HwLoadInfo load = GetHwDecodeLoad(info);
    QVERIFY(load.supported);
    QCOMPARE(load.fps, fps);
    QCOMPARE(load.area, area);
}

QTEST_GUILESS_MAIN(TestMediaInfo)
#include "TestMediaInfo.moc"
