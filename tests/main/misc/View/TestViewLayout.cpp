// The layout model: layout records read into channels and cells, view rectangles,
// one-screen mode and the choice of channels for GPU decoding.
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/View/Layout/ChannelJsonReader.h"
#include "main/misc/View/Layout/HwDecoderAssignment.h"
#include "main/misc/View/Layout/ViewLayout.h"
#include <QtTest>

namespace {
// Parse answers 0 on success. A fixture that cannot be read is a mistake in the test itself, so
// the whole run ends instead of going on with an empty value.
Json::Value ParseJson(const QByteArray& text)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, false) != 0)
        qFatal("bad fixture %s", text.constData());
    return value;
}

// Only profile 1 gets a size and a frame rate, so the decoder tests depend on the load being taken
// from that profile.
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

class TestViewLayout : public QObject
{
    Q_OBJECT
private slots:
    void layoutRecords_data();
    void layoutRecords();
    void channelKeys();
    void groupMembers();
    void fisheyeParamDecidesGpu_data();
    void fisheyeParamDecidesGpu();
    void standardCells_data();
    void standardCells();
    void viewRects_data();
    void viewRects();
    void oneScreenModeFollowsTypeAndCells();
    void mismatchedCellsKeepPrevious();
    void videoSizes();
    void hwAssignment_data();
    void hwAssignment();
    void hwOrder();
    void hwLoadIn64Bits();
};

void TestViewLayout::layoutRecords_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("views");
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("camId");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("videoType");
    QTest::newRow("duplicate location: later wins")
        << QByteArray(
               "{\"type\":4,\"interval\":5,\"Channels\":[{\"location\":1,\"id\":10},{\"location\":1,\"id\":11}]}")
        << 4 << 4 << 1 << 11 << 5 << 3;
    // The location lies far beyond the four views, yet the channel is kept in the map. The missing
    // interval becomes 10.
    QTest::newRow("location 120 kept") << QByteArray(
                                              "{\"type\":4,\"Channels\":[{\"location\":120,\"id\":7,\"videoType\":6}]}")
                                       << 4 << 4 << 120 << 7 << 10 << 6;
    // Type and view count are not the same number here: 13 views make 12 the last location.
    QTest::newRow("type 14 has 13 views")
        << QByteArray("{\"type\":14,\"Channels\":[{\"location\":12,\"id\":2}]}") << 14 << 13 << 12 << 2 << 10 << 3;
    // An interval given as text is not converted but replaced by 10. The channel has no location
    // and lands at 0.
    QTest::newRow("interval as text reads 10")
        << QByteArray("{\"type\":1,\"interval\":\"30\",\"Channels\":[{\"id\":4}]}") << 1 << 1 << 0 << 4 << 10 << 3;
    // Type and location are converted from text, unlike the interval in the row above.
    QTest::newRow("type as text") << QByteArray("{\"type\":\"9\",\"Channels\":[{\"location\":\"8\",\"id\":4}]}") << 9
                                  << 9 << 8 << 4 << 10 << 3;
    // With an invalid type the channel list is skipped, so location 0 holds an empty channel and
    // its id 4 is lost. One view remains.
    QTest::newRow("invalid type reads no channels")
        << QByteArray("{\"type\":7,\"Channels\":[{\"location\":0,\"id\":4}]}") << 7 << 1 << 0 << 0 << 0 << 0;
    // A null record must not fail on member access; it ends like an invalid type, with one view
    // and an empty channel.
    QTest::newRow("null layout") << QByteArray("null") << 2552 << 1 << 0 << 0 << 0 << 0;
    // The id is too large for 32 bits and becomes 0, while the rest of the channel is still read.
    QTest::newRow("huge id does not throw")
        << QByteArray("{\"type\":4,\"Channels\":[{\"location\":2,\"id\":99999999999}]}") << 4 << 4 << 2 << 0 << 10 << 3;
}

void TestViewLayout::layoutRecords()
{
    QFETCH(QByteArray, layout);
    QFETCH(int, type);
    QFETCH(int, views);
    QFETCH(int, location);
    QFETCH(int, camId);
    QFETCH(int, interval);
    QFETCH(int, videoType);
    ViewLayout model;
    model.LoadLayout(ParseJson(layout), false);
    QCOMPARE(model.GetLayoutConf().type, type);
    QCOMPARE(model.GetViewCount(), views);
    // The position list is one flat text with four numbers for each cell, so 13 views give 52
    // entries.
    QCOMPARE(model.GetLayoutConf().posList.split(QLatin1Char(',')).size(), 4 * views);
    // Checked before the lookup, so a missing location cannot pass as an empty channel.
    QVERIFY(model.GetLayoutConf().channels.contains(location));
    const ChannelInfo& c = model.GetChannel(location);
    QCOMPARE(c.CamId, camId);
    QCOMPARE(c.SwitchIntervalInSecond, interval);
    QCOMPARE(c.VideoType, videoType);
    // Every location of the grid has a channel, empty ones included.
    for (int i = 0; i < 100; ++i)
        QVERIFY(model.GetLayoutConf().channels.contains(i));
}

void TestViewLayout::channelKeys()
{
    ChannelInfo c;
    FillChannelInfoByJson(
        c, ParseJson("{\"hbId\":0,\"itemType\":2,\"itemId\":31,\"operationPriv\":3,\"id\":5,"
                     "\"resolution\":\"1280x720\",\"video_rotation\":3,\"alertEvents\":17,"
                     "\"analyticsType\":2,\"keepAlive\":2,\"manualRecOn\":0,\"deviceType\":128,"
                     "\"presetNum\":1,\"preset\":[{\"id\":1,\"name\":\"Door\"},{\"id\":\"2\"}],"
                     "\"patrol\":[{\"id\":4,\"name\":9}],\"digitalOut\":2,\"digitalOutAccess\":true,"
                     "\"digitalOutList\":[{\"idx\":1,\"name\":\"Siren\",\"keep_setting\":1},{\"idx\":2}],"
                     "\"liveviewFromCam\":true,\"camPath\":\"cnRzcDovL3U6cEBjYW0=\"}"));
    QCOMPARE(c.ItemType, 2);
    QCOMPARE(c.ItemId, 31);
    QCOMPARE(c.OperationPriv, 3);
    // Rotation 3 turns the picture on its side, so 1280x720 is stored as 720 wide and 1280 high.
    QCOMPARE(QSize(c.ResoW, c.ResoH), QSize(720, 1280));
    QVERIFY(c.blAnalyticsAlert);
    QCOMPARE(c.AnalyticsType, 2);
    // Members the channel lacks replace the record's own defaults.
    QCOMPARE(c.AnalyticsDwellTime, 0);
    QCOMPARE(c.AnalyticsSens, 0);
    QVERIFY(c.blKeepalive);
    QVERIFY(!c.blManualRecording);
    QCOMPARE(c.deviceType, 128);
    QVERIFY(c.blDirectAccessCam);
    // Both presets are kept although presetNum is 1: the number is not used as the length of the
    // list.
    QCOMPARE(c.PresetList.size(), 2);
    // Ids given as text and names given as numbers are converted, here "2" to 2 and 9 to "9".
    QCOMPARE(c.PresetList[1].first, 2);
    QCOMPARE(c.PatrolList.value(0).second, QStringLiteral("9"));
    QVERIFY(c.blDigitalOut);
    QCOMPARE(int(c.DigitalOutMap.size()), 2);
    // The record counts its outputs from 1 and the map from 0, so idx 1 is found under key 0.
    QCOMPARE(c.DigitalOutMap.at(0).name, QStringLiteral("Siren"));
    QVERIFY(c.DigitalOutMap.at(0).keep_setting);

    ChannelInfo camera;
    FillChannelInfoByJson(camera, ParseJson("{\"itemType\":0,\"itemId\":31,\"digitalOut\":2,\"presetNum\":0,"
                                            "\"preset\":[{\"id\":1}]}"));
    // The item id is dropped for item type 0, while the record above with type 2 kept its 31.
    QCOMPARE(camera.ItemId, 0);
    QVERIFY(!camera.blDigitalOut);
    // A presetNum of 0 switches the list off even though it has an entry.
    QVERIFY(camera.PresetList.isEmpty());
    QVERIFY(!camera.blDirectAccessCam);
    QCOMPARE(camera.deviceType, 1);
}

void TestViewLayout::groupMembers()
{
    // The static reader builds the layout record without a model, so parsing is tested apart from
    // cells and rectangles.
    const LayoutConf conf = ViewLayout::CreateLayoutConf(
        ParseJson(
            "{\"type\":4,\"interval\":7,\"Channels\":[{\"location\":0,\"itemType\":3,\"videoType\":0,\"grpCamList\":"
            "[{\"id\":1,\"name\":\"A\",\"itemName\":\"x\",\"videoType\":0},{\"id\":2,\"name\":\"B\",\"videoType\":3}]}]"
            "}"),
        false);
    const ChannelInfo& group = conf.channels[0];
    QCOMPARE(group.GroupCamList.size(), 2);
    // The group itself says 0 but ends with 3, the type of its second member. The first member's
    // own 0 is left alone.
    QCOMPARE(group.VideoType, 3);
    // The group takes over the layout's interval, since its own entry has none.
    QCOMPARE(group.SwitchIntervalInSecond, 7);
    QCOMPARE(group.GroupCamList[0].VideoType, 0);
    // A member's item name is its camera name: "A" wins over the "x" in the record.
    QCOMPARE(group.GroupCamList[0].strItemName, QStringLiteral("A"));
    QCOMPARE(group.GroupCamList[1].CamId, 2);
}

void TestViewLayout::fisheyeParamDecidesGpu_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<bool>("gpu");
    QTest::newRow("no fisheye") << QByteArray("{\"videoType\":3}") << true;
    // An object without members counts as no fisheye, so it does not keep the channel off the GPU.
    QTest::newRow("empty fisheye object") << QByteArray("{\"videoType\":3,\"fisheyeParam\":{}}") << true;
    // One member is enough to make it a fisheye camera, which is not decoded on the GPU.
    QTest::newRow("fisheye with a member") << QByteArray("{\"videoType\":3,\"fisheyeParam\":{\"r\":1}}") << false;
    QTest::newRow("h265") << QByteArray("{\"videoType\":6}") << false;
}

void TestViewLayout::fisheyeParamDecidesGpu()
{
    QFETCH(QByteArray, channel);
    QFETCH(bool, gpu);
    ChannelInfo c;
    FillChannelInfoByJson(c, ParseJson(channel));
    QCOMPARE(CanUseHwAcc(c, false), gpu);
}

void TestViewLayout::standardCells_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("location");
    QTest::addColumn<QRect>("cell"); // column, row, column span, row span
    QTest::newRow("2x2 last") << 4 << 3 << QRect(1, 1, 1, 1);
    QTest::newRow("6 big first") << 6 << 0 << QRect(0, 0, 2, 2);
    QTest::newRow("13 big in the middle at 6") << 13 << 6 << QRect(1, 1, 2, 2);
    QTest::newRow("14 last") << 14 << 12 << QRect(3, 3, 1, 1);
    // The grid has 10 rows of 10, so location 99 is column 9 of row 9.
    QTest::newRow("100 last") << 100 << 99 << QRect(9, 9, 1, 1);
}

void TestViewLayout::standardCells()
{
    QFETCH(int, type);
    QFETCH(int, location);
    QFETCH(QRect, cell);
    ViewLayout model;
    Json::Value layout;
    layout["type"] = type;
    model.LoadLayout(layout, false);
    // The index is checked first because operator[] on a vector does no range check.
    QVERIFY(location < int(model.GetCells().size()));
    const LayoutCell& c = model.GetCells()[size_t(location)];
    QCOMPARE(QRect(c.column, c.row, c.columnSpan, c.rowSpan), cell);
}

void TestViewLayout::viewRects_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("rect");
    const QByteArray grid4("{\"type\":4}");
    // The model keeps the area one pixel inside what it is given.
    const QRect area102(-1, -1, 104, 104);
    QTest::newRow("2x2 first") << grid4 << area102 << 0 << QRect(2, 2, 48, 48);
    QTest::newRow("2x2 last") << grid4 << area102 << 3 << QRect(52, 52, 48, 48);
    // One pixel more leaves 103 - 6 = 97 for two columns. Each gets 48 and the last one takes the
    // odd pixel, giving 49.
    QTest::newRow("last column takes the remainder") << grid4 << QRect(-1, -1, 105, 104) << 1 << QRect(52, 2, 49, 48);
    // An index with no cell must not read past the list.
    QTest::newRow("index beyond the cells is the first cell") << grid4 << area102 << 9 << QRect(2, 2, 48, 48);
    // A spanning cell also covers the gap between its columns: 48 + 2 + 48 = 98.
    QTest::newRow("custom cells spanning two columns")
        << QByteArray("{\"type\":4,\"customPosList\":[[0,0,2,1],[0,1,1,1],[1,1,1,1],[1,1,1,1]]}") << area102 << 0
        << QRect(2, 2, 98, 48);
}

void TestViewLayout::viewRects()
{
    QFETCH(QByteArray, layout);
    QFETCH(QRect, area);
    QFETCH(int, index);
    QFETCH(QRect, rect);
    ViewLayout model;
    model.LoadLayout(ParseJson(layout), false);
    model.SetLayoutRect(area);
    QCOMPARE(model.GetViewRect(index), rect);
}

void TestViewLayout::oneScreenModeFollowsTypeAndCells()
{
    ViewLayout model;
    // The area is given before the layout here and after it in viewRects, so the model has to work
    // with either order.
    model.SetLayoutRect(QRect(-1, -1, 104, 104));
    const Json::Value layout = ParseJson("{\"type\":4}");
    model.LoadLayout(layout, false);
    model.ToggleOneScreenMode();
    QVERIFY(model.IsOneScreenMode());
    QVERIFY(model.IsSingleView());
    QCOMPARE(model.GetViewCount(), 1);
    // The one view fills the area except for its border, 102 - 4 = 98, and any index gives this
    // rectangle, not just 0.
    QCOMPARE(model.GetViewRect(3), QRect(2, 2, 98, 98));
    // Loading the same layout again must not throw the user out of one-screen mode.
    model.LoadLayout(layout, false);
    QVERIFY(model.IsOneScreenMode());
    // The type is still 4, but the cells differ, and that alone ends the mode.
    model.LoadLayout(ParseJson("{\"type\":4,\"customPosList\":[[0,0,2,1],[0,1,1,1],[1,1,1,1],[1,1,1,1]]}"), false);
    QVERIFY(!model.IsOneScreenMode());
    // Switched on again so that the next load tests a change of type separately.
    model.SetOneScreenMode(true);
    model.LoadLayout(ParseJson("{\"type\":9}"), false);
    QVERIFY(!model.IsOneScreenMode());
}

void TestViewLayout::mismatchedCellsKeepPrevious()
{
    ViewLayout model;
    model.LoadLayout(ParseJson("{\"type\":4}"), false);
    QCOMPARE(int(model.GetCells().size()), 4);
    // Four numbers describe one cell and the layout has four, so the list is refused and the old
    // cells stay.
    model.SetChannelPosList(QStringLiteral("0,0,1,1"));
    QCOMPARE(int(model.GetCells().size()), 4);
    // The list has the right length, 4 x 4 numbers, so it is accepted although one entry is no
    // number. That entry reads as 0; the standard cell 1 would have had column 1.
    model.SetChannelPosList(QStringLiteral("0,0,2,2,x,0,1,1,0,1,1,1,1,1,1,1"));
    QCOMPARE(model.GetCells()[1].column, 0);
    QCOMPARE(model.GetCells()[0].columnSpan, 2);
}

void TestViewLayout::videoSizes()
{
    ViewLayout model;
    model.LoadLayout(ParseJson("{\"type\":4,\"Channels\":[{\"location\":1,\"id\":3,\"resolution\":\"640x480\"},"
                               "{\"location\":2,\"id\":0,\"resolution\":\"640x480\"},"
                               "{\"location\":120,\"id\":5,\"resolution\":\"640x480\"}]}"),
                     false);
    QCOMPARE(model.GetVideoSize(1), QSize(640, 480));
    // A channel with id 0 is an empty one, so its resolution does not count.
    QCOMPARE(model.GetVideoSize(2), QSize(0, 0));
    // Location 120 has a channel in the map but no view, so it has no video size.
    QCOMPARE(model.GetVideoSize(120), QSize(0, 0));
    QCOMPARE(model.GetVideoSize(-1), QSize(0, 0));
    // Loading a layout without channels clears the sizes of the one before.
    model.LoadLayout(ParseJson("{\"type\":4}"), false);
    QCOMPARE(model.GetVideoSize(1), QSize(0, 0));
}

void TestViewLayout::hwAssignment_data()
{
    QTest::addColumn<bool>("autoBalance");
    QTest::addColumn<int>("maxNum");
    QTest::addColumn<int>("lowest");
    // The load columns matter only when balancing. The count rows use maxNum, lowest and curCount
    // and leave both loads at 0.
    QTest::addColumn<qint64>("maxLoad");
    QTest::addColumn<qint64>("curLoad");
    QTest::addColumn<int>("curCount");
    QTest::addColumn<QString>("assigned"); // locations, in order
    // The LL suffix makes the whole product 64-bit. The loads are 62,208,000 pixels a second here
    // and 9,216,000 for the small one.
    const qint64 hd = 1920LL * 1080 * 30;
    const qint64 small = 640LL * 480 * 30;
    // Channels: 0 640x480@30, 1 1920x1080@30, 2 1280x720@30 with analytics, 3 3840x2160@60 H.265.
    QTest::newRow("balance: first misfit ends it, a smaller later one is not taken")
        << true << 0 << 0 << small << qint64(0) << 0 << "";
    // The running 9,216,000 and the large camera's 62,208,000 reach the limit exactly, which still
    // fits. Nothing is left for the small camera.
    QTest::newRow("balance: running load counts") << true << 0 << 0 << hd + small << small << 0 << "1";
    QTest::newRow("balance: all fit") << true << 0 << 0 << hd + small << qint64(0) << 0 << "1,0";
    // One of the two places is taken, so only the first camera in order gets the other.
    QTest::newRow("count: two allowed, one running") << false << 2 << 0 << qint64(0) << qint64(0) << 1 << "1";
    QTest::newRow("count: lowest resolution compares the area, not area x fps")
        << false << 16 << 640 * 480 + 1 << qint64(0) << qint64(0) << 0 << "1";
    // 307,200 is exactly the area of 640x480, so the limit itself is allowed; the row above asks
    // for one pixel more and loses that camera.
    QTest::newRow("count: area equal to lowest is enough")
        << false << 16 << 640 * 480 << qint64(0) << qint64(0) << 0 << "1,0";
}

void TestViewLayout::hwAssignment()
{
    QFETCH(bool, autoBalance);
    QFETCH(int, maxNum);
    QFETCH(int, lowest);
    QFETCH(qint64, maxLoad);
    QFETCH(qint64, curLoad);
    QFETCH(int, curCount);
    QFETCH(QString, assigned);
    QMap<int, ChannelInfo> channels;
    channels[0] = Camera(3, QSize(640, 480), 30);
    channels[1] = Camera(7, QSize(1920, 1080), 30);
    channels[2] = Camera(3, QSize(1280, 720), 30);
    // Analytics keeps this camera off the GPU. It ranks between 1 and 0, so it must be passed over
    // without ending the balancing as a misfit does.
    channels[2].AnalyticsType = 1;
    channels[3] = Camera(6, QSize(3840, 2160), 60);
    // The values are matched to the members by position, so a change in their order in the struct
    // would silently change the meaning here.
    HwDecoderBudget budget{autoBalance, maxNum, lowest, maxLoad, curLoad, curCount};
    AssignHwDecoders(channels, budget, false);
    QStringList got;
    // Walking in decoder order lets the joined text check the ranking together with the choice.
    for (int location : HwDecoderOrder(channels)) {
        if (channels[location].blHwAcc)
            got << QString::number(location);
    }
    QCOMPARE(got.join(QLatin1Char(',')), assigned);
}

void TestViewLayout::hwOrder()
{
    QMap<int, ChannelInfo> channels;
    channels[0] = Camera(3, QSize(640, 480), 15);
    channels[1] = Camera(3, QSize(1920, 1080), 25);
    // The same picture size as channel 0 but twice its frame rate, so it comes first of the two.
    channels[2] = Camera(3, QSize(640, 480), 30);
    // Equal to channel 1 in size and rate; the lower location then goes first.
    channels[3] = Camera(3, QSize(1920, 1080), 25);
    ChannelInfo group;
    group.ItemType = ChannelInfo::ITEM_GROUP;
    // The group ranks by its 1280x720 camera, since the H.265 one would put it at the front. Its
    // 9,216,000 pixels a second equal those of channel 2, so the larger picture decides.
    group.GroupCamList << Camera(3, QSize(1280, 720), 10) << Camera(6, QSize(3840, 2160), 60);
    channels[4] = group;
    QCOMPARE(HwDecoderOrder(channels), (QList<int>{1, 3, 4, 2, 0}));
    HwDecoderBudget budget{false, 16, 0, 0, 0, 0};
    // The JSON reader gives a group its video type, but this group was built by hand and has to be
    // given one.
    channels[4].VideoType = 3;
    AssignHwDecoders(channels, budget, false);
    QVERIFY(channels[4].blHwAcc);
    QVERIFY(channels[4].GroupCamList[0].blHwAcc);
    // The flag is set for each member on its own, so the H.265 camera stays off the GPU inside a
    // group that uses it.
    QVERIFY(!channels[4].GroupCamList[1].blHwAcc);
}

void TestViewLayout::hwLoadIn64Bits()
{
    // 3840 x 2160 at 300 fps passes the 32-bit range; it must not wrap into a fitting load.
    QMap<int, ChannelInfo> channels;
    // The load is 2,488,320,000, above the signed 32-bit maximum of 2,147,483,647. Wrapped it
    // would be negative and pass the limit below.
    channels[0] = Camera(3, QSize(3840, 2160), 300);
    HwDecoderBudget budget{true, 0, 0, 2000000000LL, 0, 0};
    QCOMPARE(AssignHwDecoders(channels, budget, false), 0);
    // A limit equal to the load lets the camera in. The return value is the number of channels
    // assigned.
    budget.maxLoad = 3840LL * 2160 * 300;
    QCOMPARE(AssignHwDecoders(channels, budget, false), 1);
}

// The test class is visible only in this source file, so the caller gets a new object through its
// base type and has to delete it.
QObject* NewTestViewLayout()
{
    return new TestViewLayout;
}
#include "TestViewLayout.moc"
