// Layout records read from the servers' lists, the save parameters built from them, the
// layout change tests and the edit state's reset.
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/misc/LayoutEditor/Records/LayoutData.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"
#include "main/misc/LayoutEditor/Records/LayoutSaveParams.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {
// The parsed value owns its data, so a caller may pass the buffer of a temporary string.
// LiveLayoutTypes does this with a concatenated std::string that dies at the end of the statement.
Json::Value J(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// Fixed answers that can be traced back from an expected value. Only group 5 and mount 2 exist,
// server 0 is "Host" and any other server is "Rec" plus its id. A camera id is server * 100 + id,
// so server 2 and id 5 give 205.
LayoutLookups Lookups()
{
    LayoutLookups lookups;
    lookups.hasGroup = [](int id) { return id == 5; };
    lookups.mountName = [](int id) { return id == 2 ? QStringLiteral("Mount B") : QString(); };
    lookups.serverName = [](int id) { return id == 0 ? QStringLiteral("Host") : QStringLiteral("Rec%1").arg(id); };
    lookups.camIdByRecServerId = [](int server, int id) { return server * 100 + id; };
    return lookups;
}

// Writes to the global store, which outlives the test. The privilege therefore stays set for later
// tests, and a test whose result depends on it has to call this first.
void SetAdmin(bool admin)
{
    QVariantMap info;
    info.insert(QStringLiteral("userPriv"), admin ? 1 : 4);
    GlobalStore::GetTqInfo()->SetInfo(info);
}

// Sets just the id, the location and item type 0; the other fields keep the defaults of
// ChnElement. The expected texts in SaveBodies_data contain those defaults, such as mountId 0 and
// an empty hbName.
ChnElement Camera(int id, int location)
{
    ChnElement e;
    e.id = id;
    e.location = location;
    e.itemType = 0;
    return e;
}
} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once for each row of
// the matching _data slot. There is no init or cleanup slot, so each test builds its own input.
class TestLayoutRecords : public QObject
{
    Q_OBJECT
private slots:
    void LiveLayoutTypes_data();
    void LiveLayoutTypes();
    void TimelineSkipsLiveviewLayouts();
    void LiveChannels();
    void DecoderList();
    void SaveRoundTrip();
    void SaveBodies_data();
    void SaveBodies();
    void CustomRects();
    void JsonChange_data();
    void JsonChange();
    void VocabularyMaps();
    void EditStateReset_data();
    void EditStateReset();
    void LayoutChanged_data();
    void LayoutChanged();
    void Shortcut();
};

// Type -2 marks a layout that shows a camera group. A camGrpId other than -1 replaces the type 9
// of the record with -2, even when the group is unknown and its id is turned into -1.
void TestLayoutRecords::LiveLayoutTypes_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("camGrpId");
    QTest::newRow("known group wins over type") << R"({"camGrpId":5,"type":9})" << -2 << 5;
    QTest::newRow("unknown group becomes none") << R"({"camGrpId":8,"type":9})" << -2 << -1;
    // The hasGroup lookup answers false for 0, so the 0 kept here shows that the reader does not
    // depend on the lookup for this id.
    QTest::newRow("group 0 always found") << R"({"camGrpId":0,"type":9})" << -2 << 0;
    QTest::newRow("no group keeps type") << R"({"camGrpId":-1,"type":9})" << 9 << -1;
}

void TestLayoutRecords::LiveLayoutTypes()
{
    QFETCH(QString, json);
    QFETCH(int, type);
    QFETCH(int, camGrpId);
    const Json::Value list = J(("[" + json.toStdString() + "]").c_str());
    const QList<LayoutData> layouts = ReadLiveLayoutList(list, 0, Lookups());
    // QCOMPARE leaves the function when it fails, so the index 0 used below is not reached with an
    // empty list.
    QCOMPARE(layouts.size(), 1);
    QCOMPARE(layouts[0].type, type);
    QCOMPARE(layouts[0].camGrpId, camGrpId);
}

// The same list is read for application type 1, the timeline, and for type 0, the live view.
// Layout 1 carries the flag and is dropped only for the timeline. Layout 2 has no flag at all,
// which counts as false.
void TestLayoutRecords::TimelineSkipsLiveviewLayouts()
{
    const Json::Value list = J(R"([{"id":1,"camGrpId":-1,"blLiveviewLayoutForTimeline":true},{"id":2,"camGrpId":-1}])");
    QCOMPARE(ReadLiveLayoutList(list, 1, Lookups()).size(), 1);
    QCOMPARE(ReadLiveLayoutList(list, 1, Lookups())[0].id, 2);
    QCOMPARE(ReadLiveLayoutList(list, 0, Lookups()).size(), 2);
}

// The five cells each take another way through the reader: a camera of a recording server, a local
// camera with a mount, a door, an item of type 5 and a group of cameras. Which JSON field becomes
// the id differs between them.
void TestLayoutRecords::LiveChannels()
{
    const Json::Value list = J(R"([{"id":4,"camGrpId":-1,"type":4,"name":"Lobby","emapid":3,"interval":20,
        "isDefault":true,"privilege":1,"customPosList":[[0,0,2,2]],"Channels":[
        {"itemType":0,"hbId":3,"id":12,"idOnHost":40,"hbName":"Rec","location":0,"name":"Gate"},
        {"itemType":0,"hbId":0,"id":7,"location":1,"mountId":2},
        {"itemType":2,"hbId":9,"id":55,"itemId":6,"location":2},
        {"itemType":5,"hbId":3,"id":56,"itemId":8,"location":3},
        {"itemType":3,"id":2,"location":4,"grpCamList":[{"hbId":0,"idOnHost":11,"status":1},{"hbId":2,"idOnHost":30,"id":9}]}
    ]}])");
    const QList<LayoutData> layouts = ReadLiveLayoutList(list, 0, Lookups());
    QCOMPARE(layouts.size(), 1);
    const LayoutData& l = layouts[0];
    QCOMPARE(l.name, QStringLiteral("Lobby"));
    QCOMPARE(l.emapId, 3);
    QCOMPARE(l.interval, 20);
    QVERIFY(l.isDefault);
    QCOMPARE(l.customRects, QList<QRect>{QRect(0, 0, 2, 2)});
    QCOMPARE(l.channels.size(), 5);
    // The camera belongs to server 3, so its id becomes idOnHost, 40, and the JSON id 12 is kept
    // as recId. Saving needs recId again, see SaveRoundTrip.
    const ChnElement& remote = l.channels[0];
    QCOMPARE(remote.id, 40);
    QCOMPARE(remote.recId, 12);
    QCOMPARE(remote.serverId, 3);
    // A camera of server 0 has no idOnHost in the record and keeps its JSON id. Its mount name is
    // not in the record either: it comes from the mountName lookup for mountId 2.
    QCOMPARE(l.channels[1].id, 7);
    QCOMPARE(l.channels[1].mountName, QStringLiteral("Mount B"));
    // A door takes its id from itemId and is placed on server 0, although the record says hbId 9.
    // The camera id 55 and server 9 survive in rawId and rawServerId, because they would otherwise
    // be lost for saving.
    const ChnElement& door = l.channels[2];
    QCOMPARE(door.id, 6);
    QCOMPARE(door.serverId, 0);
    QCOMPARE(door.serverName, QStringLiteral("Host"));
    QCOMPARE(door.rawId, 55);
    QCOMPARE(door.rawServerId, 9);
    // Item type 5 also takes its id from itemId but, unlike the door, stays on the server named by
    // hbId.
    const ChnElement& pos = l.channels[3];
    QCOMPARE(pos.id, 8);
    QCOMPARE(pos.serverId, 3);
    QCOMPARE(pos.serverName, QStringLiteral("Rec3"));
    // The first group camera has no id field, so its recId falls back to idOnHost, 11. The second
    // has both: idOnHost 30 becomes the id and the JSON id 9 the recId.
    const ChnElement& group = l.channels[4];
    QCOMPARE(group.groupCams.size(), 2);
    QCOMPARE(group.groupCams[0].recId, 11);
    QCOMPARE(group.groupCams[0].status, 1);
    QCOMPARE(group.groupCams[1].id, 30);
    QCOMPARE(group.groupCams[1].recId, 9);
}

// Decoder replies use other names than live view lists: the layouts are under "data", the type is
// "layoutType" and the cells are in "channelList". The result is the same LayoutData.
void TestLayoutRecords::DecoderList()
{
    const Json::Value reply = J(R"({"data":[{"id":3,"camGrpId":-1,"layoutType":9,"name":"Wall","isFixAspectRatio":true,
        "channelList":[{"type":1,"hbId":2,"id":5,"location":0},{"type":2,"hbId":0,"id":4,"location":1},{"type":7,"location":2}]}]})");
    const QList<LayoutData> layouts = ReadDecoderLayoutList(reply, Lookups());
    QCOMPARE(layouts.size(), 1);
    const LayoutData& l = layouts[0];
    QCOMPARE(l.type, 9);
    // The reply holds no privilege, interval or e-map, so these three checks fix the values the
    // reader fills in by itself.
    QCOMPARE(l.privilege, 1);
    QCOMPARE(l.interval, 10);
    QCOMPARE(l.emapId, -1);
    QVERIFY(l.isFixAspectRatio);
    // The lookup turns server 2 and id 5 into 2 * 100 + 5 = 205, while recId keeps the 5 from the
    // reply.
    QCOMPARE(l.channels[0].id, 205);
    QCOMPARE(l.channels[0].recId, 5);
    QCOMPARE(l.channels[1].itemType, 1);
    QCOMPARE(l.channels[1].recId, 0);
    // A cell with an unmapped type stays in the list with item type -1, so the cells after it
    // would not move up.
    QCOMPARE(l.channels[2].itemType, -1);
    // A reply without "data" is an empty list, not a crash.
    QVERIFY(ReadDecoderLayoutList(J(R"({"data":7})"), Lookups()).isEmpty());
}

void TestLayoutRecords::SaveRoundTrip()
{
    // A remote camera read as id 40 saves under its recording server's id 12; a door saves
    // the paired camera it was read with.
    const Json::Value list = J(R"([{"id":4,"camGrpId":-1,"type":4,"Channels":[
        {"itemType":0,"hbId":3,"id":12,"idOnHost":40,"location":0},
        {"itemType":0,"hbId":0,"id":7,"location":1},
        {"itemType":2,"hbId":9,"id":55,"itemId":6,"location":2}]}])");
    const LayoutData l = ReadLiveLayoutList(list, 0, Lookups())[0];
    const Json::Value remote = MakeLiveChannelObject(l.channels[0]);
    QCOMPARE(remote["itemId"].asInt(), 12);
    QCOMPARE(remote["camId"].asInt(), 12);
    QCOMPARE(remote["hbId"].asInt(), 3);
    const Json::Value local = MakeLiveChannelObject(l.channels[1]);
    QCOMPARE(local["itemId"].asInt(), 7);
    QCOMPARE(local["camId"].asInt(), 7);
    const Json::Value door = MakeLiveChannelObject(l.channels[2]);
    // The door's own id goes out as itemId. camId and hbId match the rawId and rawServerId kept on
    // reading, not the server 0 that the cell shows while it is edited.
    QCOMPARE(door["itemId"].asInt(), 6);
    QCOMPARE(door["camId"].asInt(), 55);
    QCOMPARE(door["hbId"].asInt(), 9);
}

// The bodies are compared as whole text. Json::Value keeps the members of an object sorted by
// name, so the keys in these literals must stand in alphabetical order, also inside a cell.
void TestLayoutRecords::SaveBodies_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("body");
    const QString liveCell = R"({"archId":0,"camId":7,"camName":"Gate","hbId":0,"hbName":"","itemId":7,"itemType":0,)"
                             R"("location":1,"mountId":0,"regionId":0,"regionName":"","regionType":0,"resolution":""})";
    // The same camera as in liveCell under the decoder's names: id and name in place of itemId and
    // camName. Its type is 1 here because the decoder's numbering gives 1 to item type 0.
    const QString vdCell =
        R"({"archId":0,"camId":7,"hbId":0,"hbName":"","id":7,"location":1,"mountId":0,"name":"Gate",)"
        R"("regionId":0,"regionName":"","regionType":0,"resolution":"","type":1})";
    QTest::newRow("live view")
        << 0 << 0 << 4
        << R"({"camGrpId":-1,"camList":[)" + liveCell +
               R"(],"customPosList":"0,0,2,2,2,0,1,1","emapId":3,"interval":15,"isDefault":true,"isFixAspectRatio":false,"name":"Hall","type":4})";
    QTest::newRow("timeline has no e-map or interval")
        << 1 << 0 << 4
        << R"({"camGrpId":-1,"camList":[)" + liveCell +
               R"(],"customPosList":"0,0,2,2,2,0,1,1","isDefault":true,"isFixAspectRatio":false,"name":"Hall","type":4})";
    // The other rows send camGrpId -1 for the same unset group. Type -2 turns it into 0, and the
    // camera that SaveBodies puts in the layout is left out of camList.
    QTest::newRow("camera group without group sends 0 and no cells")
        << 0 << 0 << -2
        << R"({"camGrpId":0,"camList":[],"customPosList":"0,0,2,2,2,0,1,1","emapId":3,"interval":15,"isDefault":true,"isFixAspectRatio":false,"name":"Hall","type":-2})";
    QTest::newRow("decoder")
        << 2 << 0 << 6
        << R"({"camGrpId":-1,"channelList":[)" + vdCell +
               R"(],"customPosList":"0,0,2,2,2,0,1,1","isDefault":true,"isFixAspectRatio":false,"layoutType":6,"name":"Hall"})";
    // In mode 1 the cell list is sent as one JSON string instead of an array. Each quote inside it
    // therefore appears escaped in the body, and the replacement does the same to the expected
    // cell.
    QString compact = vdCell;
    compact.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    QTest::newRow("decoder add wizard")
        << 2 << 1 << 6
        << R"({"camGrpId":-1,"channelList":"[)" + compact +
               R"(]","customPosList":"0,0,2,2,2,0,1,1","isDefault":true,"isFixAspectRatio":false,"layoutName":"Hall","layoutType":6})";
}

void TestLayoutRecords::SaveBodies()
{
    QFETCH(int, appType);
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(QString, body);
    LayoutData layout;
    layout.type = type;
    ChnElement cell = Camera(7, 1);
    cell.name = QStringLiteral("Gate");
    layout.channels.append(cell);
    // The rectangles are written as one flat text with four numbers each, here "0,0,2,2,2,0,1,1",
    // although they are read from nested arrays.
    layout.customRects = {QRect(0, 0, 2, 2), QRect(2, 0, 1, 1)};
    LayoutFormValues values;
    values.name = QStringLiteral("Hall");
    values.isDefault = true;
    values.emapId = 3;
    values.interval = 15;
    Json::Value params(Json::objectValue);
    FillLayoutSaveParams(params, appType, mode, layout, values);
    // Comparing the full text also catches a key that is sent but should be absent, such as emapId
    // for the timeline.
    QCOMPARE(QString::fromStdString(JsonToString(params, true)), body);
}

void TestLayoutRecords::CustomRects()
{
    QCOMPARE(JoinCustomRects({}), QString());
    QList<QRect> rects;
    // A broken entry keeps its place instead of being dropped, so later rectangles still match
    // their cells. "bad" becomes an empty rectangle, and [5] sets x to 5 and fills the missing
    // numbers with 0.
    ParseCustomPosList(J(R"([[1,2,3,4],"bad",[5]])"), rects);
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the macro argument at the commas.
    QCOMPARE(rects, (QList<QRect>{QRect(1, 2, 3, 4), QRect(0, 0, 0, 0), QRect(5, 0, 0, 0)}));
    QCOMPARE(JoinIds({3, 7}, ","), std::string("3,7"));
    QCOMPARE(JoinIds({}, ","), std::string());
}

// Each row is compared with the one base layout in JsonChange. A row that should test a single
// field must repeat all the other compared fields of that base unchanged.
void TestLayoutRecords::JsonChange_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("changed");
    QTest::newRow("same") << R"({"id":1,"name":"A","Channels":[{"id":3,"camId":5,"hbName":"x"}]})" << false;
    QTest::newRow("camId and hbName do not count")
        << R"({"id":1,"name":"A","Channels":[{"id":3,"camId":6,"hbName":"y"}]})" << false;
    QTest::newRow("fisheye parameters count")
        << R"({"id":1,"name":"A","Channels":[{"id":3,"camId":5,"hbName":"x","fisheyeParam":1}]})" << true;
    QTest::newRow("renamed") << R"({"id":1,"name":"B","Channels":[{"id":3,"camId":5,"hbName":"x"}]})" << true;
    QTest::newRow("cell added") << R"({"id":1,"name":"A","Channels":[{"id":3},{"id":4}]})" << true;
    QTest::newRow("no channels") << R"({"id":1,"name":"A"})" << true;
    QTest::newRow("not an object") << R"([1])" << true;
}

void TestLayoutRecords::JsonChange()
{
    QFETCH(QString, other);
    QFETCH(bool, changed);
    const Json::Value a = J(R"({"id":1,"name":"A","Channels":[{"id":3,"camId":5,"hbName":"x"}]})");
    const Json::Value b = J(other.toUtf8().constData());
    QCOMPARE(IsLayoutJsonChanged(a, b), changed);
    // The comparison must not depend on the order of its arguments. In the "no channels" and
    // fisheye rows a key exists on one side only, and a test that walks the keys of just one
    // object could miss it.
    QCOMPARE(IsLayoutJsonChanged(b, a), changed);
}

void TestLayoutRecords::VocabularyMaps()
{
    ChnElement mountCam = Camera(4, 0);
    mountCam.mountId = 2;
    mountCam.serverId = 1;
    // For a camera on a mount the key names the mount as the item, so mountId 2 becomes itemId,
    // and the camera id 4 moves to subId.
    const UlvoSrcKey key = ChnElementToSrcKey(mountCam);
    QCOMPARE(key.itemType, 6);
    QCOMPARE(key.itemId, 2);
    QCOMPARE(key.subId, 4);
    ChnElement fisheye = Camera(4, 0);
    fisheye.regionId = 3;
    fisheye.archId = 0;
    QCOMPARE(ChnElementToSrcKey(fisheye).subId, 3);
    // Converts each kind to an item type and back. Kinds that give an item type below 1 are
    // skipped; item type 0 is checked after the loop with arguments of its own.
    for (int kind = -1; kind <= 8; ++kind) {
        const int item = SrcKindToItemType(kind);
        if (item >= 1)
            QCOMPARE(ItemTypeToSrcKind(item, 0, 0), kind);
    }
    QCOMPARE(ItemTypeToSrcKind(0, 0, 5), 7);
    QCOMPARE(VdChnTypeToItemType(ItemTypeToVdChnType(1)), 1);
    // Item type 3 has no counterpart in the decoder's numbering and gives 0.
    QCOMPARE(ItemTypeToVdChnType(3), 0);
}

// The type after a reset follows the application type, 4 for the live view and 6 for the video
// wall. In the live view the privilege follows the user: 1 for an administrator, 0 for a viewer.
void TestLayoutRecords::EditStateReset_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("privilege");
    QTest::newRow("live view, administrator") << 0 << true << 4 << 1;
    QTest::newRow("live view, viewer") << 0 << false << 4 << 0;
    QTest::newRow("video wall") << 2 << true << 6 << 1;
}

void TestLayoutRecords::EditStateReset()
{
    QFETCH(int, appType);
    QFETCH(bool, admin);
    QFETCH(int, type);
    QFETCH(int, privilege);
    // The user is set before the status object exists, so both its constructor and the reset see
    // the right privilege.
    SetAdmin(admin);
    LayoutEditStatusInfo status(nullptr, appType);
    // Preview and a channel are set first so that the reset has something to undo; a fresh object
    // could pass the checks below without it.
    status.SetPreviewOn(true);
    status.GetLayout().channels.append(Camera(1, 0));
    status.ResetLayout();
    QVERIFY(!status.IsPreviewOn());
    QVERIFY(status.GetLayout().channels.isEmpty());
    QCOMPARE(status.GetLayout().type, type);
    QCOMPARE(status.GetLayout().privilege, privilege);
}

// The edit number selects a case of the switch in LayoutChanged, so a new row needs a case of the
// same number.
void TestLayoutRecords::LayoutChanged_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("changed");
    QTest::newRow("renamed camera") << 0 << false;
    QTest::newRow("moved camera") << 1 << true;
    QTest::newRow("other fisheye region") << 2 << true;
    QTest::newRow("rectangles reordered") << 3 << true;
    QTest::newRow("other device type") << 4 << true;
}

void TestLayoutRecords::LayoutChanged()
{
    QFETCH(int, edit);
    QFETCH(bool, changed);
    LayoutEditStatusInfo status(nullptr, 0);
    status.GetLayout().channels = {Camera(1, 0), Camera(2, 1)};
    status.GetLayout().customRects = {QRect(0, 0, 1, 1), QRect(1, 0, 1, 1)};
    // The edits go to copies. QList shares its data until one side writes, so the layout in the
    // status object stays as the base of the comparison.
    QList<ChnElement> channels = status.GetLayout().channels;
    QList<QRect> rects = status.GetLayout().customRects;
    switch (edit) {
    case 0:
        channels[0].name = QStringLiteral("New name");
        break;
    case 1:
        channels[0].location = 5;
        break;
    case 2:
        channels[0].regionId = 2;
        break;
    case 3:
        // Both lists hold the same two rectangles after the swap, so this case shows that their
        // order counts.
        rects.swapItemsAt(0, 1);
        break;
    case 4:
        channels[0].deviceType = 8;
        break;
    }
    QCOMPARE(status.IsLayoutChanged(channels, rects), changed);
}

void TestLayoutRecords::Shortcut()
{
    QStandardItemModel model;
    auto* item = new QStandardItem(QStringLiteral("Lobby"));
    // Role 256 is Qt::UserRole. The item's id is read from there, while the shortcut's title comes
    // from the display text.
    item->setData(7, 256);
    model.appendRow(item);
    // Declared before the delegate so that it is destroyed after it; the delegate is given its
    // address.
    QWidget owner;
    LayoutCreateDesktopShortcutDelegate delegate(&owner);
    Json::Value shortcut(Json::objectValue);
    delegate.FillListItemShortcut(shortcut, model.index(0, 0));
    QCOMPARE(QString::fromStdString(shortcut["title"].asString()), QStringLiteral("Lobby"));
    QCOMPARE(shortcut["param"]["itemId"].asInt(), 7);
    QVERIFY(shortcut["allowStandalone"].asBool());
}

// The class is visible in this source alone, so the test runner gets it as a plain QObject.
// Nothing here keeps the pointer, and the object belongs to the caller.
QObject* CreateLayoutRecordsTests()
{
    return new TestLayoutRecords;
}

#include "TestLayoutRecords.moc"
