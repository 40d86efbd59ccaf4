// The channel record of a layout cell: defaults, device identity, GPU decoding choice,
// decoding load of group cells and the view-info text the tile logs.
#include "dupfromtq/src/jsonutils.h"
#include "media/src/ChannelInfo.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// Only profile slot 1 is filled; the other slots keep the record's defaults. ItemType is set to 0
// because a new record starts at -1.
ChannelInfo Camera(int videoType, QSize size, int fps)
{
    ChannelInfo c;
    c.ItemType = 0;
    c.VideoType = videoType;
    c.StmInfo.profiles[1].resolution = size;
    c.StmInfo.profiles[1].frameRate = fps;
    return c;
}
} // namespace

// Each test builds its own records, so the tests share no state and can run in any order. A slot
// ending in _data supplies the rows for the slot of the same name, which Qt Test then runs once
// per row.
class TestChannelInfo : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void viewInfoGolden();
    void deviceIdentifier_data();
    void deviceIdentifier();
    void gpuDecoderChoice_data();
    void gpuDecoderChoice();
    void groupDecodeLoad();
    void largestProfile();
    void readProfiles();
    void defaultProfileBeyondList();
};

void TestChannelInfo::defaults()
{
    ChannelInfo c;
    QCOMPARE(c.ItemType, -1);
    QCOMPARE(c.deviceType, 1);
    QVERIFY(c.blDirectAccessCam);
    QVERIFY(c.GroupCamList.isEmpty());
    QCOMPARE(c.StmInfo.advLiveMinDuration, 10);
    QCOMPARE(c.StmInfo.profiles.size(), 4);
}

// Comparing the whole text pins the set of keys, their byte order (capitals before small letters,
// so "Volume" precedes "blAudioOut") and the compact form. A new, renamed or dropped key fails
// here.
void TestChannelInfo::viewInfoGolden()
{
    ChannelInfo c;
    QCOMPARE(QString::fromStdString(c.ToViewInfoJson()),
             QStringLiteral(
                 "{\"AudioType\":0,\"CamId\":0,\"CamStatus\":0,\"HBId\":0,\"HBPort\":0,\"IdOnHost\":0,\"ItemType\":-1,"
                 "\"LiveFPS\":0,\"MountId\":0,\"PTZContCap\":0,\"PTZDirection\":0,\"Privilege\":0,\"PtzAutoPanType\":0,"
                 "\"PtzCap\":0,\"RegionId\":0,\"ResoH\":0,\"ResoW\":0,\"SwitchIntervalInSecond\":0,\"VideoType\":0,"
                 "\"Volume\":0,\"blAudioOut\":false,\"blConnRestart\":false,\"blDigitalOut\":false,"
                 "\"blDirectAccessCam\":true,\"blDisableRec\":false,\"blEmapDeleted\":false,"
                 "\"blEnableInstPlayback\":false,\"blHasAudio\":false,\"blKeepalive\":false,"
                 "\"blManualRecording\":false,\"blMuted\":false,\"blObjTrack\":false,\"deviceType\":1,"
                 "\"strItemName\":\"\",\"szCmsKey\":\"\",\"szHBIP\":\"\"}"));
    // The name mixes a non-ASCII letter with quotes. It is read back through a JSON parser rather
    // than compared as text, so either way of escaping passes as long as the value survives.
    c.strItemName = QString::fromUtf8("Tür \"1\"");
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(c.ToViewInfoJson()));
    QCOMPARE(doc.object().value(QStringLiteral("strItemName")).toString(), QString::fromUtf8("Tür \"1\""));
}

// View types do not simply follow item types: a group (3) falls back to 0, which moves the later
// kinds down by one, so 4 gives 3 and 5 gives 4. The default -1 also gives 0.
void TestChannelInfo::deviceIdentifier_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("viewType");
    QTest::newRow("camera") << 0 << 0;
    QTest::newRow("type 1") << 1 << 1;
    QTest::newRow("door") << 2 << 2;
    QTest::newRow("group is a camera view") << 3 << 0;
    QTest::newRow("I/O module") << 4 << 3;
    QTest::newRow("POS") << 5 << 4;
    QTest::newRow("unset") << -1 << 0;
}

void TestChannelInfo::deviceIdentifier()
{
    QFETCH(int, itemType);
    QFETCH(int, viewType);
    ChannelInfo c;
    // Two different ids, so that swapping them would be noticed.
    c.HBId = 3;
    c.CamId = 9;
    c.ItemType = itemType;
    const DeviceIdentifier d = c.GetDeviceIdentifier();
    QCOMPARE(d.HbId, 3);
    QCOMPARE(d.ItemId, 9);
    QCOMPARE(d.ViewType, viewType);
    QCOMPARE(d.DIPortIdx, -1);
}

// The refused rows each change one input of the accepted "h264 camera" row, so a failure points at
// one condition.
void TestChannelInfo::gpuDecoderChoice_data()
{
    QTest::addColumn<int>("videoType");
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("lens");
    QTest::addColumn<int>("analytics");
    QTest::addColumn<bool>("ignoreAnalytics");
    QTest::addColumn<bool>("gpu");
    QTest::newRow("h264 camera") << 3 << 0 << "" << 0 << false << true;
    // An empty JSON object counts as no lens, just like empty text; the fisheye row needs an
    // object with content to refuse the GPU.
    QTest::newRow("h264+ camera") << 7 << 0 << "{}" << 0 << false << true;
    QTest::newRow("h265 camera") << 6 << 0 << "" << 0 << false << false;
    QTest::newRow("region cell") << 3 << 2 << "" << 0 << false << false;
    QTest::newRow("fisheye lens") << 3 << 0 << "{\"r\":1}" << 0 << false << false;
    QTest::newRow("analytics") << 3 << 0 << "" << 1 << false << false;
    QTest::newRow("analytics ignored") << 3 << 0 << "" << 1 << true << true;
}

void TestChannelInfo::gpuDecoderChoice()
{
    QFETCH(int, videoType);
    QFETCH(int, region);
    QFETCH(QString, lens);
    QFETCH(int, analytics);
    QFETCH(bool, ignoreAnalytics);
    QFETCH(bool, gpu);
    ChannelInfo c;
    c.VideoType = videoType;
    c.RegionId = region;
    c.strFisheyeParam = lens;
    c.AnalyticsType = analytics;
    QCOMPARE(c.CanUseGpuDecoder(ignoreAnalytics), gpu);
}

// Area and frame rate come from different cameras: 1920 x 1080 = 2073600 from the third, 30 from
// the first. Had the H.265 camera counted, the results would be 8294400 and 60.
void TestChannelInfo::groupDecodeLoad()
{
    ChannelInfo group;
    group.ItemType = ChannelInfo::ITEM_GROUP;
    group.GroupCamList.append(Camera(3, QSize(1280, 720), 30));
    group.GroupCamList.append(Camera(6, QSize(3840, 2160), 60)); // H.265: no GPU, ignored
    group.GroupCamList.append(Camera(7, QSize(1920, 1080), 0));
    // Both start values lie below the expected results, so the call has to write both.
    int fps = 25, area = 0;
    group.GetDecodeLoad(&fps, &area);
    QCOMPARE(area, 1920 * 1080);
    QCOMPARE(fps, 30);
    // Switching the group on reaches its cameras, but one that cannot use the GPU stays off even
    // though the group itself is marked.
    group.SetGpuDecoding(true);
    QVERIFY(group.blHwAcc);
    QVERIFY(group.GroupCamList[0].blHwAcc);
    QVERIFY(!group.GroupCamList[1].blHwAcc);
}

void TestChannelInfo::largestProfile()
{
    StmInfo s;
    QVERIFY(!s.HasValidResolution());
    // Neither -1 can be a result, so the fallback of 20 frames and area 0 must have been written
    // by the call.
    int fps = -1, area = -1;
    s.GetMaxResolutionProfile(&fps, &area);
    QCOMPARE(fps, 20);
    QCOMPARE(area, 0);
    // 640 x 480 and 480 x 640 both give 307200. The frame rates differ to show which of the two
    // profiles was taken.
    s.profiles[2] = {15, 0, QSize(640, 480), QString()};
    s.profiles[3] = {30, 0, QSize(480, 640), QString()};
    s.GetMaxResolutionProfile(&fps, &area);
    QCOMPARE(fps, 15); // a tie keeps the earlier profile
    QCOMPARE(area, 640 * 480);
}

// Entries of stm_info land one slot higher than their index, and defLiveProfile moves with them
// from 1 to 2. Slot 0 shows the frame rate of that default profile, 15. Rotation 1 swaps the
// sides: 1280x720 becomes 720x1280, and CIF, 352x288, becomes 288x352.
void TestChannelInfo::readProfiles()
{
    Json::Value object;
    QCOMPARE(Parse("{\"defLiveProfile\":1,\"video_rotation\":1,\"advLiveTrigEvt\":5,\"advLiveTrigSingle\":true,"
                   "\"stm_info\":[{\"resolution\":\"1280x720\",\"fps\":30,\"type\":1,\"camPath\":\"a\"},"
                   "{\"resolution\":\"CIF\",\"fps\":15},{\"fps\":\"x\"}]}",
                   object, false),
             0);
    ChannelInfo c;
    ParseStmInfo(c, object);
    QCOMPARE(c.StmInfo.profiles[1].resolution, QSize(720, 1280));
    QCOMPARE(c.StmInfo.profiles[1].camPath, QStringLiteral("a"));
    QCOMPARE(c.StmInfo.profiles[2].resolution, QSize(288, 352));
    QCOMPARE(c.StmInfo.profiles[0].frameRate, 15);
    // A frame rate given as non-numeric text reads as 0.
    QCOMPARE(c.StmInfo.profiles[3].frameRate, 0);
    QCOMPARE(c.StmInfo.defLiveProfile, 2);
    // The single-trigger flag is stored as an extra bit in the same number as the event.
    QCOMPARE(c.StmInfo.advLiveTrigEvt, 5 | 0x40000000);
    // The JSON does not carry this member, so the default stays.
    QCOMPARE(c.StmInfo.advLiveMinDuration, 10);
    QVERIFY(c.StmInfo.HasValidResolution());
}

// Default profile 3 becomes 4, past the slots 0 to 3 that a new record has. Slot 0 then stays
// without a resolution, while the listed D1 entry is still read into slot 1.
void TestChannelInfo::defaultProfileBeyondList()
{
    Json::Value object;
    QCOMPARE(Parse("{\"defLiveProfile\":3,\"stm_info\":[{\"resolution\":\"D1\"}]}", object, false), 0);
    ChannelInfo c;
    ParseStmInfo(c, object);
    QCOMPARE(c.StmInfo.defLiveProfile, 4);
    QVERIFY(!c.StmInfo.profiles[0].resolution.isValid());
    QCOMPARE(c.StmInfo.profiles[1].resolution, QSize(720, 576));
}

// The object has no parent, so the caller owns it.
QObject* NewTestChannelInfo()
{
    return new TestChannelInfo;
}
#include "TestChannelInfo.moc"
