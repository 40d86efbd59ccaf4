// What a layout's channels cost the GUI thread: the camera groups' members read with the layout
// list beside it, the records found by the copies of the list the windows keep, a group whose
// records are gone read as before, a layout of thousands of channels read for what its cells
// can show, and the debug lines of a group's members bounded.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Channels/ChannelRecordReader.h"
#include "main/misc/View/Channels/GroupMemberRecords.h"
#include "main/misc/View/Layout/HwDecoderAssignment.h"
#include "main/misc/View/Layout/ViewLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <utility>
#include <vector>

namespace {
const char* const kLayoutApi = "ULVO.Tarnwatch.Layout";

QJsonObject Member(int cam)
{
    return QJsonObject{
        {"itemType", 0}, {"id", cam}, {"idOnHost", cam}, {"hbId", 0}, {"name", QStringLiteral("Cam %1").arg(cam)},
        {"videoType", 3}};
}

// Layouts of cells group channels of members cameras each, numbered from 1 across the layouts.
QJsonArray GroupLayouts(int layouts, int cells, int members)
{
    QJsonArray list;
    for (int l = 0; l < layouts; ++l) {
        QJsonArray channels;
        for (int c = 0; c < cells; ++c) {
            QJsonArray group;
            for (int m = 0; m < members; ++m)
                group.append(Member((l * cells + c) * members + m + 1));
            channels.append(QJsonObject{{"itemType", 3},
                                        {"id", l * cells + c + 1},
                                        {"hbId", 0},
                                        {"location", c},
                                        {"name", QStringLiteral("Group %1").arg(l * cells + c + 1)},
                                        {"grpCamList", group}});
        }
        list.append(QJsonObject{{"id", l + 1},
                                {"type", 16},
                                {"name", QStringLiteral("Layout %1").arg(l + 1)},
                                {"isDefault", l == 0},
                                {"camGrpId", -1},
                                {"Channels", channels}});
    }
    return list;
}

Json::Value JsonOfLayouts(const QJsonArray& layouts)
{
    Json::Value value;
    Parse(QJsonDocument(layouts).toJson(QJsonDocument::Compact).toStdString(), value, false);
    return value;
}

} // namespace

class TestLayoutChannelReads : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void groupMembersReadWithTheList_data();
    void groupMembersReadWithTheList();
    void groupWithoutItsRecordsIsReadAsBefore();
    void readingStopsWhenTheClientEnds();
    void layoutOfManyChannelsReadsWhatItsCellsShow_data();
    void layoutOfManyChannelsReadsWhatItsCellsShow();
    void groupMembersLogBounded();
    void groupMarkedForGpuOnceAList_data();
    void membersShareTheirProfiles_data();
    void membersShareTheirProfiles();
    void groupMarkedForGpuOnceAList();

private:
    bool ServeLayouts(const QJsonArray& layouts);
    bool FetchLiveLayouts();
    UlvoTestServer m_Server;
};

void TestLayoutChannelReads::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestLayoutChannelReads::init()
{
    QVERIFY(m_Server.Reset());
    GlobalStore::GetLayoutInfo()->Clear();
}

void TestLayoutChannelReads::cleanup()
{
    GlobalStore::GetLayoutInfo()->Clear();
}

bool TestLayoutChannelReads::ServeLayouts(const QJsonArray& layouts)
{
    QJsonArray details;
    for (const QJsonValue& layout : layouts)
        details.append(QJsonObject{{"id", layout.toObject()["id"]}, {"cameraList", QJsonArray()}});
    const auto reply = [](const QJsonObject& data) { return QJsonObject{{"success", true}, {"data", data}}; };
    return m_Server.AddFixture(
               {{"api", kLayoutApi}, {"method", "List"}, {"reply", reply(QJsonObject{{"layout", layouts}})}}) &&
           m_Server.AddFixture(
               {{"api", kLayoutApi}, {"method", "LayoutLoad"}, {"reply", reply(QJsonObject{{"layout", details}})}}) &&
           m_Server.AddFixture(
               {{"api", "ULVO.Tarnwatch.Preload"},
                {"method", "CamExtraSettingsLoad"},
                {"reply", reply(QJsonObject{
                              {"feRegion", QJsonObject()}, {"preset", QJsonObject()}, {"patrol", QJsonObject()}})}});
}

bool TestLayoutChannelReads::FetchLiveLayouts()
{
    UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo();
    QSignalSpy done(store, &UlvoLayoutInfo::SigLoadLayoutFinished);
    store->FetchLayoutList({0}, FETCH_REASON_LOGIN, {}, 0);
    return QTest::qWaitFor([&] { return done.count() > 0; }, 60000);
}

void TestLayoutChannelReads::groupMembersReadWithTheList_data()
{
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("members");
    QTest::newRow("layouts of 16 groups of 400 cameras") << 3 << 400;
    QTest::newRow("groups of one camera") << 1 << 1;
}

// The members of every group are read where the list reply is read, not on the GUI thread: a
// layout shown from the store's list, or from the copy a window keeps, reads its 16 cells there
// and takes the members already read, each with its name and its server's address.
void TestLayoutChannelReads::groupMembersReadWithTheList()
{
    QFETCH(int, layouts);
    QFETCH(int, members);
    QVERIFY(ServeLayouts(GroupLayouts(layouts, 16, members)));
    ResetChannelRecordReads();
    QVERIFY(FetchLiveLayouts());
    const ChannelRecordReads fetched = GetChannelRecordReads();
    QCOMPARE(fetched.guiThread, qint64(0));
    QCOMPARE(fetched.otherThreads, qint64(layouts) * 16 * members);
    UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo();
    const Json::Value copy = store->TakeLayoutCopy(0);
    for (const Json::Value* list : {&store->GetLayout(0), &copy}) {
        QCOMPARE(int(list->size()), layouts);
        ResetChannelRecordReads();
        const LayoutConf conf = ViewLayout::CreateLayoutConf((*list)[layouts - 1], false);
        QCOMPARE(GetChannelRecordReads().guiThread, qint64(16));
        for (int cell = 0; cell < 16; ++cell) {
            const ChannelInfo& group = conf.channels.value(cell);
            QCOMPARE(group.ItemType, ChannelInfo::ITEM_GROUP);
            QCOMPARE(group.GroupCamList.size(), members);
            const ChannelInfo& last = group.GroupCamList.last();
            const int cam = ((layouts - 1) * 16 + cell) * members + members;
            QCOMPARE(last.CamId, cam);
            QCOMPARE(last.strItemName, QStringLiteral("Cam %1").arg(cam));
            QCOMPARE(last.HBPort, int(m_Server.Port()));
            QCOMPARE(last.szHBIP, QStringLiteral("127.0.0.1"));
        }
    }
}

// A copy of a list whose records went (the next login's list replaced it) and a group whose
// members changed since they were read are read from their own members, as before.
void TestLayoutChannelReads::groupWithoutItsRecordsIsReadAsBefore()
{
    QVERIFY(ServeLayouts(GroupLayouts(1, 2, 30)));
    QVERIFY(FetchLiveLayouts());
    const Json::Value kept = GlobalStore::GetLayoutInfo()->GetLayout(0)[0];
    QVERIFY(GroupMemberTable::Find(kept["Channels"][0]));
    Json::Value changed = kept;
    changed["Channels"][1]["grpCamList"].resize(29);
    ResetChannelRecordReads();
    const LayoutConf partly = ViewLayout::CreateLayoutConf(changed, false);
    QCOMPARE(GetChannelRecordReads().guiThread, qint64(2 + 29));
    QCOMPARE(partly.channels.value(0).GroupCamList.size(), 30);
    QCOMPARE(partly.channels.value(1).GroupCamList.size(), 29);

    GlobalStore::GetLayoutInfo()->Clear();
    // The records go on a pool thread.
    QTRY_VERIFY(!GroupMemberTable::Find(kept["Channels"][0]));
    ResetChannelRecordReads();
    const LayoutConf conf = ViewLayout::CreateLayoutConf(kept, false);
    QCOMPARE(GetChannelRecordReads().guiThread, qint64(2 + 2 * 30));
    QCOMPARE(conf.channels.value(1).GroupCamList.size(), 30);
    QCOMPARE(conf.channels.value(1).GroupCamList.first().CamId, 31);
    QCOMPARE(conf.channels.value(1).GroupCamList.first().strItemName, QStringLiteral("Cam 31"));
}

// Reading a list's groups ends at the next check once the client ends: the groups read by
// then are marked, the others are left to be read as before.
void TestLayoutChannelReads::readingStopsWhenTheClientEnds()
{
    Json::Value layouts = JsonOfLayouts(GroupLayouts(1, 3, 300));
    int checks = 0;
    GroupMemberTable table;
    const ChannelServerLookup servers = [](int) { return ChannelServerAddress{QStringLiteral("nvr"), 5000}; };
    QVERIFY(!table.ReadLayouts(layouts, servers, [&checks] { return ++checks > 2; }));
    QCOMPARE(table.GroupCount(), 1);
    const Json::Value& channels = layouts[0]["Channels"];
    QVERIFY(GroupMemberTable::Find(channels[0]));
    QVERIFY(!channels[1].isMember(GroupMemberTable::kKeyMember));
    QVERIFY(!GroupMemberTable::Find(channels[2]));
}

void TestLayoutChannelReads::layoutOfManyChannelsReadsWhatItsCellsShow_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("oneLocation");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("kept");
    QTest::newRow("19,999 channels each at its own location")
        << 19999 << false << 2 * ViewLayout::MAX_LOCATIONS << 2 * ViewLayout::MAX_LOCATIONS;
    QTest::newRow("19,999 channels at one location") << 19999 << true << 1 << ViewLayout::MAX_LOCATIONS;
    QTest::newRow("as many channels as a layout has cells")
        << ViewLayout::MAX_LOCATIONS << false << ViewLayout::MAX_LOCATIONS << ViewLayout::MAX_LOCATIONS;
}

// A channel replaced by a later one at its location is not read, and past the cells a layout
// has no more locations are kept than it has cells: a layout of thousands of channels costs
// what its cells can show.
void TestLayoutChannelReads::layoutOfManyChannelsReadsWhatItsCellsShow()
{
    QFETCH(int, channels);
    QFETCH(bool, oneLocation);
    QFETCH(int, reads);
    QFETCH(int, kept);
    Json::Value layout(Json::objectValue);
    layout["type"] = 100;
    Json::Value& list = layout["Channels"];
    for (int i = 0; i < channels; ++i) {
        Json::Value& channel = list[Json::ArrayIndex(i)];
        channel["itemType"] = 0;
        channel["id"] = i + 1;
        channel["location"] = oneLocation ? 7 : i;
    }
    ResetChannelRecordReads();
    const LayoutConf conf = ViewLayout::CreateLayoutConf(layout, false);
    QCOMPARE(GetChannelRecordReads().guiThread, qint64(reads));
    QCOMPARE(conf.channels.size(), kept);
    // Each location keeps the last channel there; those the cells show are all kept.
    QCOMPARE(conf.channels.value(7).CamId, oneLocation ? channels : 8);
    if (!oneLocation)
        QCOMPARE(conf.channels.value(ViewLayout::MAX_LOCATIONS - 1).CamId, ViewLayout::MAX_LOCATIONS);
}

// At DEBUG3 a group's members write their lines for the first few only, and one line counts
// them all: the lines of a site's cameras held the client for tens of seconds.
void TestLayoutChannelReads::groupMembersLogBounded()
{
    const Json::Value layouts = JsonOfLayouts(GroupLayouts(1, 1, 500));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3);
    QVector<ChannelInfo> members;
    QVERIFY(ReadGroupMemberRecords(
        layouts[0]["Channels"][0]["grpCamList"], [](int) { return ChannelServerAddress(); }, &members));
    QCOMPARE(members.size(), 500);
    const QString text = log.Text();
    QCOMPARE(text.count(QStringLiteral("======= [HbId:")), kLoggedGroupMembers);
    QCOMPARE(text.count(QStringLiteral("Camera group: 500 members read")), 1);
}

void TestLayoutChannelReads::groupMarkedForGpuOnceAList_data()
{
    QTest::addColumn<int>("videoType");
    QTest::addColumn<bool>("gpu");
    QTest::newRow("members that decode on the GPU, marked once a list") << 3 << true;
    QTest::newRow("members that cannot, read as they are") << 6 << false;
}

// A group marked for GPU decoding at two showings of its layout takes its members as marked
// once for the list, rather than a copy of them at each showing; a group of which no member
// changes keeps the records themselves. The records stay as read.
void TestLayoutChannelReads::groupMarkedForGpuOnceAList()
{
    QFETCH(int, videoType);
    QFETCH(bool, gpu);
    constexpr int kMembers = 40;
    QJsonArray members;
    for (int m = 1; m <= kMembers; ++m) {
        QJsonObject member = Member(m);
        member["videoType"] = videoType;
        members.append(member);
    }
    const QJsonArray layouts{QJsonObject{
        {"id", 1},
        {"type", 1},
        {"name", "Group"},
        {"isDefault", true},
        {"camGrpId", -1},
        {"Channels",
         QJsonArray{QJsonObject{{"itemType", 3}, {"id", 7}, {"hbId", 0}, {"location", 0}, {"grpCamList", members}}}}}};
    QVERIFY(ServeLayouts(layouts));
    QVERIFY(FetchLiveLayouts());
    const Json::Value& layout = GlobalStore::GetLayoutInfo()->GetLayout(0)[0u];
    const GroupMemberTable::Members records = GroupMemberTable::Find(layout["Channels"][0u]);
    QVERIFY(records);
    const HwDecoderBudget budget{true, 0, 0, qint64(1) << 40, 0, 0};
    std::vector<LayoutConf> showings;
    for (int shown = 0; shown < 2; ++shown) {
        LayoutConf conf = ViewLayout::CreateLayoutConf(layout, false);
        QCOMPARE(conf.channels[0].GroupCamList.constData(), records->constData());
        QCOMPARE(AssignHwDecoders(conf.channels, budget, false), 1);
        const ChannelInfo& group = conf.channels[0];
        QVERIFY(group.blHwAcc);
        QCOMPARE(group.GroupCamList.size(), kMembers);
        for (const ChannelInfo& member : group.GroupCamList)
            QCOMPARE(member.blHwAcc, gpu);
        showings.push_back(std::move(conf));
    }
    const ChannelInfo* first = showings[0].channels[0].GroupCamList.constData();
    QCOMPARE(showings[1].channels[0].GroupCamList.constData(), first);
    QCOMPARE(first == records->constData(), !gpu);
    for (const ChannelInfo& member : *records)
        QVERIFY(!member.blHwAcc);
}

void TestLayoutChannelReads::membersShareTheirProfiles_data()
{
    QTest::addColumn<QString>("profiles"); // "none", "one model", or "one other"
    QTest::addColumn<int>("maps");
    QTest::newRow("members listing no profiles share one map") << QStringLiteral("none") << 1;
    QTest::newRow("members of one model share one map") << QStringLiteral("one model") << 1;
    QTest::newRow("a member of other profiles has its own") << QStringLiteral("one other") << 3;
}

// A group's members read into records share the map of their stream profiles with the member
// before them when they list the same ones, rather than a map each: the records of a site's
// cameras held one map of four profiles per member.
void TestLayoutChannelReads::membersShareTheirProfiles()
{
    QFETCH(QString, profiles);
    QFETCH(int, maps);
    constexpr int kMembers = 40;
    const QJsonArray model{QJsonObject{{"type", 0}, {"resolution", "1920x1080"}, {"fps", 30}},
                           QJsonObject{{"type", 1}, {"resolution", "640x360"}, {"fps", 15}}};
    QJsonArray members;
    for (int m = 1; m <= kMembers; ++m) {
        QJsonObject member = Member(m);
        if (profiles == QLatin1String("one model"))
            member["stm_info"] = model;
        else if (profiles == QLatin1String("one other") && m == kMembers / 2)
            member["stm_info"] = model;
        members.append(member);
    }
    Json::Value list;
    Parse(QJsonDocument(members).toJson(QJsonDocument::Compact).toStdString(), list, false);
    QVector<ChannelInfo> read;
    const ChannelServerLookup servers = [](int) { return ChannelServerAddress{QStringLiteral("127.0.0.1"), 5000}; };
    QVERIFY(ReadGroupMemberRecords(list, servers, &read));
    QCOMPARE(read.size(), kMembers);
    int distinct = 1;
    for (int m = 1; m < kMembers; ++m)
        if (!read[m].StmInfo.profiles.isSharedWith(read[m - 1].StmInfo.profiles))
            ++distinct;
    QCOMPARE(distinct, maps);
    const int other = profiles == QLatin1String("one other") ? kMembers / 2 - 1 : -1;
    for (int m = 0; m < kMembers; ++m) {
        const bool listed = profiles == QLatin1String("one model") || m == other;
        QCOMPARE(read[m].StmInfo.profiles.value(1).resolution, listed ? QSize(1920, 1080) : QSize(0, 0));
        QCOMPARE(read[m].StmInfo.profiles.value(2).frameRate, listed ? 15 : 0);
    }
}

QObject* NewTestLayoutChannelReads()
{
    return new TestLayoutChannelReads;
}

#include "TestLayoutChannelReads.moc"
