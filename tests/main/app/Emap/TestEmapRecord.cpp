/*
 * Checks the free functions behind the e-map, with no map widget involved: icon and badge paths,
 * badge placement, the mapping from status to state, list counts, reference sizes and the decoding
 * of picture bytes. Most tests come in pairs: the slot ending in _data fills a table, and Qt Test
 * runs the slot of the same name once per row, with QFETCH reading the columns by name. The icon
 * tests load pictures from Qt resources, so InitEmapResources has to run first, as main does.
 */
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/app/Emap/Icons/EmapItemIcons.h"
#include "main/app/Emap/EmapRecord.h"
#include "dupfromtq/src/jsonutils.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QtTest>

class TestEmapRecord : public QObject
{
    Q_OBJECT
private slots:
    void iconPath_data();
    void iconPath();
    void everyIconExists();
    void badgePos_data();
    void badgePos();
    void stateFromStatus_data();
    void stateFromStatus();
    void boundedCount_data();
    void boundedCount();
    void referenceSize_data();
    void referenceSize();
    void listFacts();
    void oversizedPictureRefused();
};

// Types are 0 camera, 1 map, 2 door, 3 I/O module and 4 POS; directions run from 0 to 7. The
// values of a row must follow the column order: the first row reads type 0, direction 3, state 4,
// large, device type 0, port type 0.
void TestEmapRecord::iconPath_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("portType");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("exists");

    // The large flag selects the folder: B holds the large set, A the small one.
    QTest::newRow("large camera east-north alert")
        << 0 << 3 << 4 << true << 0 << 0 << "B/icon_emap_cam_east_north_alert.png" << true;
    QTest::newRow("small camera west") << 0 << 0 << 0 << false << 1 << 0 << "A/icon_emap_cam_west_normal.png" << true;
    QTest::newRow("fisheye has no direction")
        << 0 << 5 << 0 << false << 8 << 0 << "A/icon_emap_fisheye_normal.png" << true;
    QTest::newRow("intercom has no direction")
        << 0 << 5 << 1 << true << 128 << 0 << "B/icon_emap_intercom_disabled.png" << true;
    QTest::newRow("camera output port") << 0 << 4 << 0 << false << 0 << 1 << "A/icon_emap_do_port_normal.png" << true;
    QTest::newRow("camera input port") << 0 << 4 << 0 << false << 0 << 3 << "A/icon_emap_di_port_normal.png" << true;
    // Port type 7 on a module still gives the input port picture. With port type 0 the module
    // keeps its own io_module name, as in the last row.
    QTest::newRow("other port types draw an input")
        << 3 << 0 << 0 << false << 0 << 7 << "A/icon_emap_di_port_normal.png" << true;
    QTest::newRow("port type 2 keeps the camera and its direction")
        << 0 << 6 << 0 << false << 0 << 2 << "A/icon_emap_cam_south_normal.png" << true;
    // Direction 9 lies outside 0 to 7. A path is still returned, without a direction part, and it
    // names no bundled picture, hence the false in the last column.
    QTest::newRow("bad direction gives no suffix")
        << 0 << 9 << 0 << false << 0 << 0 << "A/icon_emap_cam_normal.png" << false;
    // States 2 and 5 have no picture of their own; the disconnection is shown by a separate badge
    // on top of the normal icon.
    QTest::newRow("disconnected draws normal")
        << 2 << 0 << 2 << true << 0 << 0 << "B/icon_emap_door_normal.png" << true;
    QTest::newRow("server disconnected draws normal")
        << 4 << 0 << 5 << true << 0 << 0 << "B/icon_emap_pos_normal.png" << true;
    QTest::newRow("door alert") << 2 << 0 << 4 << false << 0 << 0 << "A/icon_emap_door_alert.png" << true;
    QTest::newRow("map selected") << 1 << 0 << 3 << false << 0 << 0 << "A/icon_emap_map_selected.png" << true;
    // A map has a selected picture, but states 1 and 4 fall back to normal.
    QTest::newRow("disabled map draws normal")
        << 1 << 0 << 1 << false << 0 << 0 << "A/icon_emap_map_normal.png" << true;
    QTest::newRow("alert map draws normal") << 1 << 0 << 4 << true << 0 << 0 << "B/icon_emap_map_normal.png" << true;
    // An unknown type leaves its part of the name empty, which gives the double underscore; an
    // unknown state drops the last part instead.
    QTest::newRow("unknown type") << 7 << 0 << 0 << false << 0 << 0 << "A/icon_emap__normal.png" << false;
    QTest::newRow("unknown state") << 3 << 0 << 9 << false << 0 << 0 << "A/icon_emap_io_module.png" << false;
}

void TestEmapRecord::iconPath()
{
    QFETCH(int, type);
    QFETCH(int, direction);
    QFETCH(int, state);
    QFETCH(bool, large);
    QFETCH(int, deviceType);
    QFETCH(int, portType);
    QFETCH(QString, file);
    QFETCH(bool, exists);
    const QString path = GetItemIconPath(type, direction, state, large, deviceType, portType);
    // The expected path goes through ScalePath too, so the comparison holds at whichever scale the
    // test machine runs.
    QCOMPARE(path, ScalePath(QStringLiteral(":/Emap/images/%x/ItemIcon/") + file));
    // QImage is null when the path cannot be loaded, so this ties the name to the bundled resource
    // and not just to the expected text.
    QCOMPARE(!QImage(path).isNull(), exists);
}

// Every (type, device type, port type, direction, state) the widgets produce names a bundled
// picture of the set's size, in both sets and at both scales.
void TestEmapRecord::everyIconExists()
{
    for (int scale : {1, 2}) {
        for (bool large : {false, true}) {
            const int size = (large ? 40 : 20) * scale;
            QDir folder(QStringLiteral(":/Emap/images/%1x/ItemIcon/%2").arg(scale).arg(GetIconSizeFolder(large)));
            // An exact count: adding or removing a picture in one of the four folders means
            // changing this number. The loops below try 5 x 3 x 4 x 8 x 6 = 2880 combinations per
            // folder, many of which share a picture.
            QCOMPARE(folder.entryList(QDir::Files).size(), 63);
            for (int type = 0; type <= 4; ++type)
                for (int deviceType : {0, 8, 128})
                    for (int portType : {0, 1, 2, 3})
                        for (int direction = 0; direction < 8; ++direction)
                            for (int state = 0; state <= 5; ++state) {
                                // GetItemIconPath answers for the current scale. Swapping the
                                // scale folder in its result lets one run check both the 1x and
                                // the 2x pictures.
                                const QString path =
                                    GetItemIconPath(type, direction, state, large, deviceType, portType)
                                        .replace(ScalePath(QStringLiteral("/%x/")), QStringLiteral("/%1x/").arg(scale));
                                const QImage icon(path);
                                QVERIFY2(!icon.isNull(), qPrintable(path));
                                QCOMPARE(icon.size(), QSize(size, size));
                            }
            const QImage badge(GetDisconnectedIconPath(large).replace(ScalePath(QStringLiteral("/%x/")),
                                                                      QStringLiteral("/%1x/").arg(scale)));
            // The badge is 22 pixels in the large set and 11 in the small one, times the scale: 44
            // for large at 2x.
            QCOMPARE(badge.size(), QSize((large ? 22 : 11) * scale, (large ? 22 : 11) * scale));
        }
    }
}

// The icon centre is (20, 20) in every row. The badge overlaps the centre lines by 2 pixels when
// large and by 1 when small: on the left half a large badge starts at x = 20 - 22 + 2 = 0, on the
// right half at 20 - 2 = 18.
void TestEmapRecord::badgePos_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("large west: left half") << true << 0 << QPoint(20 - 22 + 2, 18);
    QTest::newRow("large east-south: left half") << true << 5 << QPoint(20 - 22 + 2, 18);
    QTest::newRow("large north: right half") << true << 2 << QPoint(18, 18);
    QTest::newRow("small west-south: right half") << false << 7 << QPoint(19, 19);
    QTest::newRow("small south: left half") << false << 6 << QPoint(20 - 11 + 1, 19);
    // Direction 8 matches neither half, so x stays at the centre without the overlap, while y
    // still moves up by 1.
    QTest::newRow("other direction: centre") << false << 8 << QPoint(20, 19);
}

void TestEmapRecord::badgePos()
{
    QFETCH(bool, large);
    QFETCH(int, direction);
    QFETCH(QPoint, pos);
    QCOMPARE(GetBadgePos(QPoint(20, 20), large ? 22 : 11, large, direction), pos);
}

// States are 0 normal, 1 disabled, 2 disconnected and 5 server disconnected. The same code means
// different things per type: 0 is disconnected for a module but normal for a POS, and 9 is normal
// for a camera but server disconnected for a POS.
void TestEmapRecord::stateFromStatus_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    QTest::newRow("camera 1 normal") << false << 0 << 1 << 0;
    QTest::newRow("camera 9 normal") << false << 0 << 9 << 0;
    QTest::newRow("camera 7 disabled") << false << 0 << 7 << 1;
    QTest::newRow("camera 10 server disconnected") << false << 0 << 10 << 5;
    QTest::newRow("camera 3 disconnected") << false << 0 << 3 << 2;
    QTest::newRow("module 0 disconnected") << false << 3 << 0 << 2;
    QTest::newRow("pos 0 normal") << false << 4 << 0 << 0;
    QTest::newRow("pos 5 normal") << false << 4 << 5 << 0;
    QTest::newRow("pos 2 disabled") << false << 4 << 2 << 1;
    QTest::newRow("pos 9 server disconnected") << false << 4 << 9 << 5;
    QTest::newRow("pos 1 disconnected") << false << 4 << 1 << 2;
    QTest::newRow("door 0x8000 disconnected") << false << 2 << 0x8000 << 2;
    QTest::newRow("door 0x20000 disconnected") << false << 2 << 0x20000 << 2;
    QTest::newRow("door 0x10000 disabled") << false << 2 << 0x10000 << 1;
    QTest::newRow("door 4 normal") << false << 2 << 4 << 0;
    QTest::newRow("map always normal") << false << 1 << 7 << 0;
    // A dropped item is read by the camera codes whatever its type. A door with 3 is therefore
    // disconnected, and a POS with 9 is normal here although the same code gives state 5 in the
    // rows above.
    QTest::newRow("dropped door 3 disconnected") << true << 2 << 3 << 2;
    QTest::newRow("dropped door 7 disabled") << true << 2 << 7 << 1;
    QTest::newRow("dropped door 10 server disconnected") << true << 2 << 10 << 5;
    QTest::newRow("dropped door 1 normal") << true << 2 << 1 << 0;
    QTest::newRow("dropped pos by camera codes") << true << 4 << 9 << 0;
    QTest::newRow("dropped camera 7 disabled") << true << 0 << 7 << 1;
}

void TestEmapRecord::stateFromStatus()
{
    QFETCH(bool, dropped);
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(int, state);
    QCOMPARE(dropped ? EmapStateFromDropStatus(type, status) : EmapStateFromStatus(type, status), state);
}

// The result is the declared total, limited to the length of the array and never below 0, so a
// loop over it cannot run past the array: 50 with two elements gives 2, and -3 gives 0.
void TestEmapRecord::boundedCount_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("count");
    QTest::newRow("count as sent") << R"({"itemTotal": 2, "item": [{}, {}, {}]})" << 2;
    QTest::newRow("count over the array") << R"({"itemTotal": 50, "item": [{}, {}]})" << 2;
    QTest::newRow("negative count") << R"({"itemTotal": -3, "item": [{}]})" << 0;
    QTest::newRow("no array") << R"({"itemTotal": 4})" << 0;
    QTest::newRow("array not an array") << R"({"itemTotal": 4, "item": "x"})" << 0;
    QTest::newRow("not an object") << R"([1, 2])" << 0;
}

void TestEmapRecord::boundedCount()
{
    QFETCH(QString, json);
    QFETCH(int, count);
    Json::Value value;
    // Parse returns 0 on success. The array at top level is valid JSON as well, so that row does
    // reach BoundedCount.
    QCOMPARE(Parse(json.toStdString(), value, false), 0);
    QCOMPARE(BoundedCount(value, "itemTotal", "item"), count);
}

// A picture is shrunk to fit 494 x 384 with its proportions kept. 1976 x 600 is divided by 4
// because of its width, 768 x 1536 by 4 because of its height.
void TestEmapRecord::referenceSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("reference");
    QTest::newRow("wide picture") << QSize(1976, 600) << QSize(494, 150);
    QTest::newRow("tall picture") << QSize(768, 1536) << QSize(192, 384);
    QTest::newRow("fits: kept") << QSize(300, 200) << QSize(300, 200);
    QTest::newRow("never enlarged") << QSize(20, 10) << QSize(20, 10);
    // An empty picture gives the invalid QSize(), which is (-1, -1) and not (0, 0).
    QTest::newRow("empty") << QSize(0, 10) << QSize();
}

void TestEmapRecord::referenceSize()
{
    QFETCH(QSize, image);
    QFETCH(QSize, reference);
    QCOMPARE(EmapReferenceSize(image), reference);
}

// The format is what follows the last dot, in capitals. Kilobytes are rounded to the nearest: 1536
// / 1024 = 1.5 becomes 2, while 1535 stays just under the half and becomes 1.
void TestEmapRecord::listFacts()
{
    QCOMPARE(EmapImageFormat(QStringLiteral("floor.plan.jpg")), QStringLiteral("JPG"));
    QCOMPARE(EmapImageFormat(QStringLiteral("noextension")), QString());
    QCOMPARE(EmapSizeInKb(1536), 2);
    QCOMPARE(EmapSizeInKb(1535), 1);
    QCOMPARE(EmapSizeInKb(0), 0);
}

void TestEmapRecord::oversizedPictureRefused()
{
    // A PNG header that declares 9000 x 9000 pixels is refused before any pixel is decoded.
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    // The unchanged bytes must decode first; otherwise the null results below would prove nothing.
    QVERIFY(!DecodeEmapImageBytes(png).isNull());
    QByteArray huge = png;
    // Writes a number in big-endian order, as PNG stores it: 9000 is 0x2328, so the bytes are 00
    // 00 23 28. Writing into huge detaches it from png, which keeps its own bytes.
    const auto put = [&huge](int offset, quint32 v) {
        for (int i = 0; i < 4; ++i)
            huge[offset + i] = char((v >> (24 - 8 * i)) & 0xff);
    };
    // In a PNG the width starts at byte 16 and the height at byte 20, after the signature and the
    // head of the first chunk.
    put(16, 9000);
    put(20, 9000);
    QVERIFY(DecodeEmapImageBytes(huge).isNull());
    QVERIFY(DecodeEmapImage(huge.toBase64().toStdString()).isNull());
    QVERIFY(DecodeEmapImageBytes("not a picture").isNull());
}

// The class is visible in this source file alone, so main receives a plain QObject. It has no
// parent; the caller owns it.
QObject* NewTestEmapRecord()
{
    return new TestEmapRecord;
}

#include "TestEmapRecord.moc"
