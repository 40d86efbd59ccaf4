/*
 * Checks how source data becomes what the tree shows: item keys, icon paths, status and type
 * texts, port records and whole lists. Most tests are pairs, where the _data slot fills a table
 * and the slot of the same name runs once per row. Expected texts are looked up with GetText() by
 * id, so the tests don't depend on the wording. The list test reads one reply twice, from its raw
 * text and from a full parse, and compares the resulting items cell by cell.
 */
#include "dupfromtq/src/jsonutils.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Tree/UlvoSrcTreeReaders.h"
#include "gui/Tree/UlvoSrcTreeText.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QTreeWidgetItem>
#include <QtTest>

namespace {
Json::Value J(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

QString NameOf(const QString& path)
{
    // Takes what follows the last slash. An empty path gives an empty name, which is what the rows
    // without an icon expect.
    return path.section(QLatin1Char('/'), -1);
}
} // namespace

class TestSrcItem : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the other slots, _data slots included, so the GetText() and
    // icon path calls that build the tables run after the setup.
    void initTestCase() { InitGuiTest(); }
    void keyEquality_data();
    void keyEquality();
    void keyFromItem();
    void iconPaths_data();
    void iconPaths();
    void statusTexts_data();
    void statusTexts();
    void wideTypes();
    void doorAndPosStatus_data();
    void doorAndPosStatus();
    void portsReadWithPairing();
    void listReadFromItsText_data();
    void listReadFromItsText();
};

void TestSrcItem::keyEquality_data()
{
    // Picks the switch case in keyEquality() that changes one field of the copied key; -1 matches
    // no case and leaves the copy equal.
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same key") << -1 << true;
    QTest::newRow("other type") << 0 << false;
    QTest::newRow("other server") << 1 << false;
    QTest::newRow("other id") << 2 << false;
    QTest::newRow("fisheye view: other sub id") << 3 << false;
    QTest::newRow("other archive task") << 4 << false;
    QTest::newRow("port of the camera") << 5 << false;
}

void TestSrcItem::keyEquality()
{
    QFETCH(int, field);
    QFETCH(bool, equal);
    // Each case below has to set a value that differs from this one, such as id 13 against 12, or
    // the row would test nothing.
    const UlvoSrcKey base(0, 3, 12, 0, 0);
    UlvoSrcKey other = base;
    switch (field) {
    case 0:
        other.itemType = 3;
        break;
    case 1:
        other.hbId = 0;
        break;
    case 2:
        other.itemId = 13;
        break;
    case 3:
        other.subId = 2;
        break;
    case 4:
        other.archId = 1;
        break;
    case 5:
        // Index -1 and type 0 say nothing about a real port, yet the key must differ: being a port
        // is enough to tell it from its camera.
        other.SetIOPort(-1, 0);
        break;
    default:
        break;
    }
    QCOMPARE(base == other, equal);
    // Checked apart from ==, so the two operators can't drift away from each other.
    QCOMPARE(base != other, !equal);
}

void TestSrcItem::keyFromItem()
{
    QTreeWidgetItem port;
    port.setData(SRC_COL_TYPE, Qt::EditRole, 3);
    port.setData(SRC_COL_HBID, Qt::EditRole, 2);
    port.setData(SRC_COL_ID, Qt::EditRole, 70);
    port.setData(SRC_COL_IS_PORT, Qt::EditRole, true);
    port.setData(SRC_COL_PORT_IDX, Qt::EditRole, 4);
    port.setData(SRC_COL_PORT_TYPE, Qt::EditRole, 3);
    // The item sets no sub id or archive column, so those parts of the key are expected to be 0.
    UlvoSrcKey expected(3, 2, 70, 0, 0);
    expected.SetIOPort(4, 3);
    QVERIFY(GetItemKey(&port) == expected);
    // Columns without data read as 0 and false, so a bare item gives the key of zeros that is not
    // a port.
    QTreeWidgetItem header;
    QVERIFY(GetItemKey(&header) == UlvoSrcKey(0, 0, 0, 0, 0));
}

void TestSrcItem::iconPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // The paths are worked out while the table is built; iconPaths() only compares the results.
    QTest::newRow("status 13 is normal") << GetCameraIconPath(13, 1, false) << "icon_camera_normal.png";
    QTest::newRow("hovered disconnected") << GetCameraIconPath(14, 1, true) << "icon_camera_disconnected_hover.png";
    // Hovered as well, but the disabled icon is expected without a _hover variant; the disabled
    // fisheye view below is the same.
    QTest::newRow("disabled intercom") << GetCameraIconPath(7, 128, true) << "icon_intercom_disabled.png";
    QTest::newRow("fisheye camera") << GetCameraIconPath(1, 8, false) << "icon_camera_fisheye_normal.png";
    QTest::newRow("fisheye view never disconnected")
        << GetFisheyeIconPath(3, 4, false) << "icon_fisheye_quad_view_normal.png";
    QTest::newRow("fisheye view disabled") << GetFisheyeIconPath(8, 1, true) << "icon_fisheye_panorama_disabled.png";
    QTest::newRow("output port") << GetIOPortIconPath(1, 1) << "icon_do_port_normal.png";
    // Type 5 stands for the types without a rule of their own: 1 is an output, 0 and 2 have no
    // icon.
    QTest::newRow("other port types are inputs") << GetIOPortIconPath(2, 5) << "icon_di_port_disabled.png";
    QTest::newRow("port type 0 has none") << GetIOPortIconPath(1, 0) << "";
    QTest::newRow("port type 2 has none") << GetIOPortIconPath(1, 2) << "";
    QTest::newRow("door failed") << GetDoorIconPath(3) << "icon_door_disconnected.png";
    QTest::newRow("POS configuring is normal") << GetPosIconPath(5) << "icon_pos_normal.png";
    QTest::newRow("POS stopping is disabled") << GetPosIconPath(7) << "icon_pos_disabled.png";
    // POS states are numbered unlike camera ones: 1 is a failure here, while a camera with status
    // 1 is normal.
    QTest::newRow("POS failed") << GetPosIconPath(1) << "icon_pos_disconnected.png";
}

void TestSrcItem::iconPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(NameOf(path), name);
    // For an empty name the compare above has already required an empty path, and there is no
    // image to load.
    if (!name.isEmpty()) {
        QVERIFY(path.startsWith(QStringLiteral(":/gui/images/1x/TreeWidget/")));
        // Loading the image catches a path that is well formed but has no picture in the
        // resources.
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    }
}

void TestSrcItem::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("normal") << 1 << "";
    QTest::newRow("normal too") << 13 << "";
    // The suffix brings its own leading space and brackets, while a normal camera gets an empty
    // string.
    QTest::newRow("deleted") << 2 << QStringLiteral(" (%1)").arg(GetText(778));
    QTest::newRow("failed") << 17 << QStringLiteral(" (%1)").arg(GetText(920));
    QTest::newRow("unrecognized") << 8 << QStringLiteral(" (%1)").arg(GetText(931));
    QTest::newRow("status 14: unavailable") << 14 << QStringLiteral(" (%1)").arg(GetText(2326));
}

void TestSrcItem::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, suffix);
    QCOMPARE(GetCamStatusText(status), suffix);
}

void TestSrcItem::wideTypes()
{
    // The third argument decides here: a POS item gets no icon with 1 but does get one with 256.
    QVERIFY(GetSrcItemIcon(SRC_ITEM_POS, 1, 0, 0).isNull());
    QVERIFY(!GetSrcItemIcon(SRC_ITEM_POS, 1, 256, 0).isNull());
    for (int type : {4, 6, 15, 99}) {
        QVERIFY(GetSrcItemIcon(type, 1, 1, 0).isNull());
        QCOMPARE(GetSrcItemTypeText(type, false, 1), QString());
    }
    // Same type and same 128, so only the flag chooses between the two texts.
    QCOMPARE(GetSrcItemTypeText(SRC_ITEM_CAMERA, true, 128), GetText(894));
    QCOMPARE(GetSrcItemTypeText(SRC_ITEM_CAMERA, false, 128), GetText(1024));
    // An unknown category gives this fixed word, unlike an unknown item type, which gives an empty
    // string.
    QCOMPARE(GetCategoryName(9, false), QStringLiteral("UNKNOWN_TYPE"));
    QCOMPARE(GetCategoryName(7, true), GetText(3377));
    QCOMPARE(GetCategoryName(7, false), GetText(200));
    QCOMPARE(GetFisheyeRegionTypeText(2), GetText(1794));
    QCOMPARE(GetFisheyeRegionTypeText(5), QString());
}

void TestSrcItem::doorAndPosStatus_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("mapped");
    QTest::newRow("no flag") << 0 << 8;
    QTest::newRow("single low bit") << 4 << 1;
    QTest::newRow("bit 0x4000") << 0x4000 << 1;
    QTest::newRow("failed") << 0x20000 << 3;
    QTest::newRow("disabled") << 0x10000 << 7;
    // 3 is bits 1 and 2 together. Each alone would be a single low bit, but the combination maps
    // to 0, so the flag can't be tested bit by bit.
    QTest::newRow("two bits") << 3 << 0;
}

void TestSrcItem::doorAndPosStatus()
{
    QFETCH(int, flag);
    QFETCH(int, mapped);
    QCOMPARE(SrcItemFlagToViewType(flag), mapped);
    // These checks don't use the row's data and simply repeat with each row.
    QCOMPARE(MapPosStatus(3), 2);
    QCOMPARE(MapPosStatus(6), 8);
    QCOMPARE(GetPosStatusSuffix(0), QString());
    QCOMPARE(GetPosStatusSuffix(5), QStringLiteral(" (%1)").arg(GetText(912)));
}

void TestSrcItem::portsReadWithPairing()
{
    // The first port has two pairings, 4 and 9, and the later one is expected to win. The second
    // port lacks idx and io_type, which read as -1 and 0; it is still kept.
    const QList<IOPortRecord> ports = ParseIOPortList(J(R"({"io_list": [{"idx": 1, "io_type": 3, "name": "In"},
        {"name": "No index"}], "io_port_pairing": [{"cam_id": 4}, {"cam_id": 9}]})"));
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports.at(0).index, 1);
    QCOMPARE(ports.at(0).camId, 9);
    QCOMPARE(ports.at(1).index, -1);
    QCOMPARE(ports.at(1).type, 0);
    // An object without io_list gives an empty list, not an error.
    QCOMPARE(ParseIOPortList(J(R"({"name": "x"})")).size(), 0);
}

void TestSrcItem::listReadFromItsText_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("items");
    QByteArray cameras;
    // Of the 1200 cameras, 1200 / 9 = 133 have status 8 and 300 have a port. Some have both, such
    // as number 36, so the list kept apart holds items with ports too.
    for (int n = 1; n <= 1200; ++n)
        cameras += QByteArray(n > 1 ? "," : "") + "{\"id\":" + QByteArray::number(n) +
                   ",\"camIdOnRecServer\":" + QByteArray::number(100 + n) + ",\"name\":\"Cam " + QByteArray::number(n) +
                   "\",\"camStatus\":" + QByteArray::number(n % 9 == 0 ? 8 : 1) +
                   (n % 4 == 0 ? ",\"io_list\":[{\"idx\":0,\"io_type\":1,\"name\":\"DI\"}]" : "") + "}";
    // Every ninth camera is deleted (status 8) and kept apart.
    QTest::newRow("a site's cameras, in runs")
        << ("{\"success\":true,\"data\":{\"total\":1200,\"cameras\":[" + cameras + "]}}") << "cameras" << true << true
        << 1200 - 1200 / 9;
    // The text holds 1200 cameras, but reading stops at the claimed 700: 77 of those are deleted,
    // which leaves 623.
    QTest::newRow("total claiming fewer")
        << ("{\"success\":true,\"data\":{\"total\":700,\"cameras\":[" + cameras + "]}}") << "cameras" << true << true
        << 700 - 700 / 9;
    // A missing total counts as 0: the reply is taken and succeeds, but gives no items. The whole
    // parse must agree.
    QTest::newRow("no total") << ("{\"success\":true,\"data\":{\"cameras\":[" + cameras + "]}}") << "cameras" << true
                              << true << 0;
    // The list here is itself called data, inside the reply's data object. Status 3 is kept apart,
    // so two of the three devices remain.
    QTest::newRow("POS devices")
        << QByteArray("{\"success\":true,\"data\":{\"total\":3,\"data\":[{\"id\":1,\"name\":\"Till\",\"status\":1},"
                      "{\"id\":2,\"name\":\"Gone\",\"status\":3},{\"id\":3,\"name\":\"Bar\",\"status\":2}]}}")
        << "data" << true << true << 2;
    // The first camera is well formed, yet nothing of the list is kept: one bad element makes the
    // reading give up the whole text.
    QTest::newRow("an element that does not parse")
        << QByteArray("{\"success\":true,\"data\":{\"total\":2,\"cameras\":[{\"id\":1},{\"id\":]}}") << "cameras"
        << false << false << 0;
    QTest::newRow("a failed reply is left to the parse")
        << QByteArray("{\"success\":false,\"error\":{\"code\":105}}") << "cameras" << false << false << 0;
    QTest::newRow("no list is left to the parse")
        << QByteArray("{\"success\":true,\"data\":{\"total\":2,\"cameras\":7}}") << "cameras" << false << false << 0;
}

// A site's list read from the reply's text a run at a time gives the items the whole reply,
// parsed, gives: the same ones in the same places, the inactive ones apart, the ports with them.
void TestSrcItem::listReadFromItsText()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, member);
    QFETCH(bool, taken);
    QFETCH(bool, ok);
    QFETCH(int, items);
    // Both passes use this same reader, so a difference between the lists comes from how the text
    // was read.
    const auto reader = [&member](const Json::Value& data, SrcItemList* list) {
        if (member == "cameras")
            ReadCameraList(data, 1, list);
        else
            ReadPosList(data, list);
    };
    // The reading reports back through replyOk and data, which is why both are checked after the
    // call.
    bool replyOk = false;
    Json::Value data;
    const Json::Value request;
    const DestructiblePtr custom;
    ReplyTextReading text{body, replyOk, data, request, custom};
    SrcItemList fromText;
    QCOMPARE(ReadSourceListText(text, member.toLatin1().constData(), 200000, "list", reader, &fromText), taken);
    QCOMPARE(replyOk, ok);
    QCOMPARE(fromText.items.size(), items);
    // These rows expect no items, which was checked above, so there is nothing to compare with a
    // whole parse.
    if (!ok)
        return;
    // The reply the callback hears holds no list.
    QVERIFY(data[member.toStdString()].empty());
    Json::Value whole;
    QCOMPARE(Parse(body.toStdString(), whole, false), 0);
    SrcItemList fromWhole;
    reader(whole["data"], &fromWhole);
    // Turns each item into one line of all its columns plus its child count, so a lost port shows
    // up although the children's own cells aren't compared. The lines stay in list order, so a
    // swapped pair fails too.
    const auto cells = [](const QList<QTreeWidgetItem*>& list) {
        QStringList rows;
        for (QTreeWidgetItem* item : list) {
            QStringList row;
            for (int column = 0; column < SRC_COL_COUNT; ++column)
                row << item->data(column, Qt::EditRole).toString();
            row << QString::number(item->childCount());
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    };
    QCOMPARE(cells(fromText.items), cells(fromWhole.items));
    QCOMPARE(cells(fromText.inactive), cells(fromWhole.inactive));
    QCOMPARE(fromText.missingKey, fromWhole.missingKey);
    // The lists hold plain item pointers that cells() reads, so clearing has to wait until the
    // last compare.
    fromText.Clear();
    fromWhole.Clear();
}

QObject* CreateSrcItemTests()
{
    return new TestSrcItem;
}

#include "TestSrcItem.moc"
