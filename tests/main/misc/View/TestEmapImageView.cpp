// The e-map layer of a tile: where items land in the 470 x 360 map space, which icon
// each kind and status shows (pixel samples of the painted view), hits, selection of
// ports and alert marks by detect bits.
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/app/Emap/Icons/EmapItemIcons.h"
#include "main/misc/View/Emap/EmapStatusSource.h"
#include "main/misc/View/Emap/ImgView.h"

#include <QtTest>

namespace {
// One status per item kind, whatever ids are asked for. The fields are public so that a test can
// change them between two renders and see the view read the source again.
class FakeStatus : public EmapStatusSource
{
public:
    int GetEmapCamStatus(int, int) override { return Cam; }
    int GetEmapDoorStatus(int, int) override { return Door; }
    int GetEmapIoStatus(int, int) override { return Io; }
    int GetEmapPosStatus(int, int) override { return Pos; }
    int Cam = 1;
    int Door = 1;
    int Io = 1;
    int Pos = 0;
};

// The ids are offset (uniqueId 100 + id, camId 50 + id), so a mixed-up field shows: hitTest
// expects 109 and 59 for id 9. Video type 3 is one that gets a normal camera icon.
EmapItemInfo Item(int type, int id, int cx, int cy)
{
    EmapItemInfo item;
    item.type = type;
    item.id = id;
    item.uniqueId = 100 + id;
    item.camId = 50 + id;
    item.iconCenterX = cx;
    item.iconCenterY = cy;
    item.videoType = 3;
    item.blHasVideoType = true;
    item.name = QStringLiteral("Item %1").arg(id);
    return item;
}

// A plain green map. Samples compare with this exact colour where nothing may be drawn, and the
// label test relies on its green of 160.
QImage Picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(40, 160, 40));
    return image;
}

// Paints the view into an image, shown or not. Without DrawWindowBackground the magenta stays
// wherever the view paints nothing. Tests that read iconRect or hit an item render first, so that
// the rectangles match the painted view.
QImage Render(ImgView& view)
{
    QImage out(view.size(), QImage::Format_ARGB32);
    out.fill(Qt::magenta);
    view.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
}

// The state colours of the icon pictures, sampled at an icon's centre.
const QColor kNormal(0x00, 0x79, 0xBC);
const QColor kSelected(0xF2, 0x8A, 0x00);
const QColor kDisabled(0x8C, 0x9A, 0xA5);
const QColor kAlert(0xE5, 0x39, 0x35);

// Allows a difference of 11 per channel for smoothed icon pixels; the four state colours are much
// farther apart.
bool Near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}
} // namespace

class TestEmapImageView : public QObject
{
    Q_OBJECT
private slots:
    void mapSpace_data();
    void mapSpace();
    void centreFromTextPosition();
    void pictureWithoutMapSpace();
    void iconChoice_data();
    void iconChoice();
    void iconPaths_data();
    void iconPaths();
    void paintedStates();
    void disconnectedOverlay();
    void maskedAndEmpty();
    void labels();
    void hitTest();
    void portSelection();
    void alertMarksByDetectBits();
    void ownDeviceMarks();
};

// Two scalings apply. The picture is first shrunk to fit 470 x 360, but not enlarged, which gives
// the map the item coordinates refer to; the map is then stretched to the view. The expected
// centre is truncated to whole pixels and kept 10 pixels inside the view, half an icon.
void TestEmapImageView::mapSpace_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("940x720 map, centre item, view of map size")
        << QSize(940, 720) << QSize(470, 360) << QPoint(235, 180) << QPoint(235, 180);
    // 235 / 470 * 800 = 400 and 180 / 360 * 600 = 300; the axes are scaled separately.
    QTest::newRow("940x720 map, centre item, larger view")
        << QSize(940, 720) << QSize(800, 600) << QPoint(235, 180) << QPoint(400, 300);
    // 235 * 301 / 470 = 150.5 and 180 * 199 / 360 = 99.5, both cut down to 150 and 99.
    QTest::newRow("940x720 map, centre item, odd view")
        << QSize(940, 720) << QSize(301, 199) << QPoint(235, 180) << QPoint(150, 99);
    // In float the scale 470 / 1600 makes a map of 469 x 234.
    QTest::newRow("1600x800 map is 469x234 in float")
        << QSize(1600, 800) << QSize(938, 468) << QPoint(469, 234) << QPoint(938 - 10, 468 - 10);
    QTest::newRow("1600x800 map, centre item")
        << QSize(1600, 800) << QSize(469, 234) << QPoint(234, 117) << QPoint(234, 117);
    // 200 x 100 fits already, so the map is as large as the picture and the view doubles it: 50
    // becomes 100. Enlarged to 470 x 235 first, 50 would land near 43.
    QTest::newRow("small map keeps its size")
        << QSize(200, 100) << QSize(400, 200) << QPoint(50, 50) << QPoint(100, 100);
    // The icon would reach to 479 in a view 470 wide, so its centre moves to 460.
    QTest::newRow("item past the right edge is clamped inside")
        << QSize(940, 720) << QSize(470, 360) << QPoint(469, 180) << QPoint(470 - 10, 180);
    QTest::newRow("item past the bottom is clamped inside")
        << QSize(940, 720) << QSize(470, 360) << QPoint(235, 400) << QPoint(235, 360 - 10);
}

void TestEmapImageView::mapSpace()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, expected);
    ImgView imgView;
    FakeStatus status;
    imgView.SetStatusSource(&status);
    imgView.resize(view);
    imgView.SetImage(Picture(picture.width(), picture.height()));
    imgView.SetItems({Item(0, 1, centre.x(), centre.y())});
    Render(imgView);
    const QRect icon = imgView.GetItems().first().iconRect;
    QCOMPARE(icon.size(), QSize(20, 20));
    QCOMPARE(icon.topLeft() + QPoint(10, 10), expected);
}

void TestEmapImageView::centreFromTextPosition()
{
    // iconCenterX 0: the centre comes from x, y and the label position; position 3 puts
    // the icon's top-left on (x, y).
    ImgView imgView;
    imgView.resize(470, 360);
    imgView.SetImage(Picture(470, 360));
    // Centre y is 180, but x 0 is enough to discard both. Picture and view are 470 x 360, so map
    // and view pixels are the same and the result is (100, 60) as given.
    EmapItemInfo item = Item(1, 2, 0, 180);
    item.x = 100;
    item.y = 60;
    item.txtPos = 3;
    imgView.SetItems({item});
    Render(imgView);
    QCOMPARE(imgView.GetItems().first().iconRect, QRect(100, 60, 20, 20));
}

void TestEmapImageView::pictureWithoutMapSpace()
{
    // A picture so wide that its map height rounds to 0 places no item and divides by nothing.
    ImgView imgView;
    imgView.resize(200, 100);
    // 470 / 4000 scales the height of 1 to 0.1175, which is 0 in whole pixels.
    imgView.SetImage(Picture(4000, 1));
    imgView.SetItems({Item(0, 1, 10, 0), Item(0, 2, 10, 10)});
    const QImage out = Render(imgView);
    QCOMPARE(out.pixelColor(100, 50), QColor(40, 160, 40));
    for (const EmapItemInfo& item : imgView.GetItems())
        QVERIFY(item.iconRect.isNull());
}

// Columns type to portType are the input; state, portKind and overlay are the expected choice.
// portIdx -1 is the item itself, not one of its ports. The camera rows show the order alert,
// selected, disabled, normal; an e-map link has no alert state.
void TestEmapImageView::iconChoice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("videoType");
    QTest::addColumn<int>("portIdx");
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("portType");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("portKind");
    QTest::addColumn<bool>("overlay");

    const int N = EMAP_STATE_NORMAL, D = EMAP_STATE_DISABLED, S = EMAP_STATE_SELECTED, A = EMAP_STATE_ALERT;
    QTest::newRow("camera normal") << 0 << 3 << -1 << false << false << 1 << 0 << N << 0 << false;
    QTest::newRow("camera status 0: normal with overlay") << 0 << 3 << -1 << false << false << 0 << 0 << N << 0 << true;
    // -1 means that no status has come in yet. Unlike status 0 it is no known disconnection, so
    // there is no overlay.
    QTest::newRow("camera no status yet: disabled, no overlay")
        << 0 << 3 << -1 << false << false << -1 << 0 << D << 0 << false;
    QTest::newRow("camera of e-map video type: disabled")
        << 0 << 4 << -1 << false << false << 1 << 0 << D << 0 << false;
    QTest::newRow("camera of unknown video type: disabled")
        << 0 << 0 << -1 << false << false << 2 << 0 << D << 0 << false;
    // Status 7 leaves a camera normal but disables a door or an I/O module, as the rows below
    // show, so the kinds must not share one status check.
    QTest::newRow("camera storage unavailable is normal")
        << 0 << 6 << -1 << false << false << 7 << 0 << N << 0 << false;
    QTest::newRow("camera alert beats selection") << 0 << 3 << -1 << true << true << 5 << 0 << A << 0 << false;
    QTest::newRow("camera selected though disabled") << 0 << 3 << -1 << false << true << 5 << 0 << S << 0 << false;
    QTest::newRow("camera digital input port") << 0 << 3 << 1 << false << false << 1 << 3 << N << 3 << false;
    // Port type 3 is an input (kind 3); another type with a port index, here 2, counts as an
    // output (kind 1).
    QTest::newRow("camera other port is an output") << 0 << 3 << 1 << false << false << 1 << 2 << N << 1 << false;
    QTest::newRow("e-map link selected") << 1 << 0 << -1 << true << true << 0 << 0 << S << 0 << false;
    QTest::newRow("e-map link ignores alert") << 1 << 0 << -1 << true << false << 0 << 0 << N << 0 << false;
    QTest::newRow("door class 7: disabled, no overlay") << 2 << 0 << -1 << false << false << 7 << 0 << D << 0 << false;
    QTest::newRow("door class 3: overlay") << 2 << 0 << -1 << false << false << 3 << 0 << N << 0 << true;
    QTest::newRow("door selected class 3: overlay") << 2 << 0 << -1 << false << true << 3 << 0 << S << 0 << true;
    QTest::newRow("I/O module 7: disabled, no overlay") << 3 << 0 << -1 << false << false << 7 << 0 << D << 0 << false;
    QTest::newRow("I/O module 3: overlay") << 3 << 0 << -1 << false << false << 3 << 0 << N << 0 << true;
    QTest::newRow("I/O module port alert") << 3 << 0 << 2 << true << false << 3 << 3 << A << 3 << true;
    QTest::newRow("POS 2: disabled") << 4 << 0 << -1 << false << false << 2 << 0 << D << 0 << false;
    QTest::newRow("POS 9: overlay") << 4 << 0 << -1 << false << false << 9 << 0 << N << 0 << true;
    QTest::newRow("POS alert 2: alert, no overlay") << 4 << 0 << -1 << true << false << 2 << 0 << A << 0 << false;
}

void TestEmapImageView::iconChoice()
{
    QFETCH(int, type);
    QFETCH(int, videoType);
    QFETCH(int, portIdx);
    QFETCH(bool, alert);
    QFETCH(bool, selected);
    QFETCH(int, status);
    QFETCH(int, portType);
    EmapItemInfo item = Item(type, 1, 10, 10);
    item.videoType = videoType;
    item.portIdx = portIdx;
    item.blAlert = alert;
    item.blSelected = selected;
    const EmapIconChoice choice = ChooseEmapIcon(item, status, portType);
    QTEST(choice.state, "state");
    QTEST(choice.portKind, "portKind");
    QTEST(choice.overlay, "overlay");
}

// Set 0 is folder A and set 1 folder B. Port icons, like fisheye (8) and intercom (128), carry no
// direction in their name.
void TestEmapImageView::iconPaths_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("portKind");
    QTest::addColumn<QString>("name");

    QTest::newRow("camera west") << 0 << 0 << 0 << 0 << 0 << 0 << "A/icon_emap_cam_west_normal.png";
    QTest::newRow("camera west-south alert large")
        << 0 << 7 << 4 << 1 << 0 << 0 << "B/icon_emap_cam_west_south_alert.png";
    QTest::newRow("fisheye has no direction") << 0 << 3 << 3 << 0 << 8 << 0 << "A/icon_emap_fisheye_selected.png";
    QTest::newRow("intercom") << 0 << 3 << 1 << 0 << 128 << 0 << "A/icon_emap_intercom_disabled.png";
    QTest::newRow("camera input port") << 0 << 2 << 0 << 0 << 0 << 3 << "A/icon_emap_di_port_normal.png";
    // State 5 has no picture of its own and falls back to normal, like state 2 of a door in the
    // next row.
    QTest::newRow("module output port") << 3 << 0 << 5 << 0 << 0 << 1 << "A/icon_emap_do_port_normal.png";
    QTest::newRow("door state 2 is normal") << 2 << 0 << 2 << 1 << 0 << 0 << "B/icon_emap_door_normal.png";
    QTest::newRow("map") << 1 << 0 << 3 << 0 << 0 << 0 << "A/icon_emap_map_selected.png";
    QTest::newRow("pos") << 4 << 0 << 4 << 0 << 0 << 0 << "A/icon_emap_pos_alert.png";
}

void TestEmapImageView::iconPaths()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(int, state);
    QFETCH(int, set);
    QFETCH(int, deviceType);
    QFETCH(int, portKind);
    QFETCH(QString, name);
    // The icons are compiled-in resources; they must be registered before the QImage below can
    // load one.
    InitEmapResources();
    const QString path = GetItemIconPath(kind, direction, state, set, deviceType, portKind);
    QCOMPARE(path, ScalePath(QStringLiteral(":/Emap/images/%x/ItemIcon/") + name));
    QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    QCOMPARE(GetDisconnectedIconPath(1),
             ScalePath(QStringLiteral(":/Emap/images/%x/ItemIcon/B/icon_emap_disconnected.png")));
}

void TestEmapImageView::paintedStates()
{
    ImgView imgView;
    FakeStatus status;
    imgView.SetStatusSource(&status);
    // Picture, view and map space have the same size, so an item's centre is also the pixel to
    // sample.
    imgView.resize(470, 360);
    imgView.SetImage(Picture(470, 360));
    EmapItemInfo normal = Item(0, 1, 50, 50);
    EmapItemInfo alert = Item(0, 2, 150, 50);
    alert.blAlert = true;
    EmapItemInfo selected = Item(0, 3, 250, 50);
    selected.blSelected = true;
    EmapItemInfo emapLink = Item(1, 4, 350, 50);
    EmapItemInfo unplayable = Item(0, 5, 50, 150);
    unplayable.videoType = 4;
    EmapItemInfo badDirection = Item(0, 6, 150, 150);
    badDirection.direction = 8;
    EmapItemInfo badType = Item(7, 7, 250, 150);
    imgView.SetItems({normal, alert, selected, emapLink, unplayable, badDirection, badType});
    const QImage out = Render(imgView);
    QVERIFY(Near(out.pixelColor(50, 50), kNormal));
    QVERIFY(Near(out.pixelColor(150, 50), kAlert));
    QVERIFY(Near(out.pixelColor(250, 50), kSelected));
    QVERIFY(Near(out.pixelColor(350, 50), kNormal));
    QVERIFY(Near(out.pixelColor(50, 150), kDisabled));
    // Items that are not drawn leave the map and get no rectangle.
    QCOMPARE(out.pixelColor(150, 150), QColor(40, 160, 40));
    QCOMPARE(out.pixelColor(250, 150), QColor(40, 160, 40));
    QVERIFY(imgView.GetItems()[5].iconRect.isNull());
    QVERIFY(imgView.GetItems()[6].iconRect.isNull());

    // The large set is larger.
    imgView.SetIconSet(1);
    Render(imgView);
    QCOMPARE(imgView.GetItems().first().iconRect.size(), QSize(40, 40));
}

void TestEmapImageView::disconnectedOverlay()
{
    ImgView imgView;
    FakeStatus status;
    status.Cam = 0;
    imgView.SetStatusSource(&status);
    imgView.resize(470, 360);
    imgView.SetImage(Picture(470, 360));
    EmapItemInfo west = Item(0, 1, 100, 100); // direction 0: overlay left of the centre
    imgView.SetItems({west});
    const QImage out = Render(imgView);
    // Overlay of 11 x 11 with its top-left at centre + (-11 + 1, -1): its middle is (94, 103).
    const QRect icon = imgView.GetItems().first().iconRect;
    const QPoint overlayMiddle = GetBadgePos(icon.center(), 11, false, 0) + QPoint(5, 5);
    // The icon covers 90 to 109, so QRect::center() is (99, 99); plus (-5, 4) that is (94, 103).
    QCOMPARE(overlayMiddle, icon.center() + QPoint(-5, 4));
    // Below the overlay's white bar, inside the icon's disc.
    const QPoint probe = overlayMiddle + QPoint(1, 2);
    QVERIFY(Near(out.pixelColor(probe), kAlert));

    status.Cam = 1;
    // The status is changed in the source alone; the next paint has to ask for it again.
    const QImage plain = Render(imgView);
    QVERIFY(Near(plain.pixelColor(probe), kNormal));
}

void TestEmapImageView::maskedAndEmpty()
{
    ImgView imgView;
    FakeStatus status;
    imgView.SetStatusSource(&status);
    imgView.resize(100, 80);
    // Without a picture nothing is painted, masked or not, and the background colour of Render
    // stays.
    QCOMPARE(Render(imgView).pixelColor(50, 40), QColor(Qt::magenta));
    imgView.SetMasked(true);
    QCOMPARE(Render(imgView).pixelColor(50, 40), QColor(Qt::magenta));
    QCOMPARE(imgView.GetImageWidth(), 0);
    QCOMPARE(imgView.GetItemAt(QPoint(50, 40), QRect(0, 0, 100, 80)).ItemId, -1);

    imgView.SetImage(Picture(100, 80));
    imgView.SetItems({Item(0, 1, 50, 40)});
    QCOMPARE(Render(imgView).pixelColor(50, 40), QColor(Qt::black));
    imgView.SetMasked(false);
    QVERIFY(Near(Render(imgView).pixelColor(50, 40), kNormal));

    imgView.Clear();
    QVERIFY(imgView.GetItems().isEmpty());
    // After Clear the view is black rather than unpainted, and the picture's width is still
    // reported: 100, not 0 as before SetImage.
    QCOMPARE(Render(imgView).pixelColor(50, 40), QColor(Qt::black));
    QCOMPARE(imgView.GetImageWidth(), 100);
}

void TestEmapImageView::labels()
{
    ImgView imgView;
    imgView.resize(470, 360);
    imgView.SetImage(Picture(470, 360));
    EmapItemInfo below = Item(1, 1, 100, 100); // label position 0: under the icon
    EmapItemInfo above = Item(1, 2, 300, 100);
    above.txtPos = 1;
    imgView.SetItems({below, above});
    // The label box darkens the map; its text is light.
    auto darkened = [](const QImage& image, const QRect& area) {
        // The map's green is 160, so a value under 100 must come from the label box. The searched
        // areas lie clear of the icons, which cover y 90 to 109.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).green() < 100)
                    return true;
        return false;
    };
    const QRect under(85, 113, 30, 12);
    const QRect over(285, 75, 30, 12);
    QImage out = Render(imgView);
    QVERIFY(!darkened(out, under));
    QVERIFY(!darkened(out, over));
    imgView.SetShowItemName(true);
    out = Render(imgView);
    QVERIFY(darkened(out, under));
    QVERIFY(darkened(out, over));
    // The same strips at the other item: nothing under the one whose label is above, nor above the
    // other.
    QVERIFY(!darkened(out, under.translated(200, 0)));
    QVERIFY(!darkened(out, over.translated(-200, 0)));
}

void TestEmapImageView::hitTest()
{
    QWidget tile;
    tile.resize(600, 500);
    ImgView imgView(&tile);
    imgView.setGeometry(10, 20, 470, 360);
    imgView.SetImage(Picture(470, 360));
    // Kind 3 with port 2: the hit reports the kind as ItemType 4 and the port index in
    // DetectTypes.
    EmapItemInfo item = Item(3, 9, 100, 100);
    item.hbId = 0;
    item.portIdx = 2;
    item.deviceType = 4;
    imgView.SetItems({item});
    Render(imgView);
    const QRect icon = imgView.GetItems().first().iconRect; // (90, 90, 20, 20)
    // The tile's place in the caller's coordinates. A point there is the tile's (200, 300) plus
    // the view's (10, 20) in the tile, hence the offset (210, 320); the returned Rect uses the
    // same coordinates.
    const QRect tileRect(200, 300, 600, 500);
    const QPoint inside = icon.center() + QPoint(210, 320);
    const ViewItemInfo hit = imgView.GetItemAt(inside, tileRect);
    QCOMPARE(hit.ItemType, 4);
    QCOMPARE(hit.ItemId, 9);
    QCOMPARE(hit.UniqueId, 109);
    QCOMPARE(hit.CamId, 59);
    QCOMPARE(hit.DetectTypes, 2);
    QCOMPARE(hit.DeviceType, 4);
    QCOMPARE(hit.Rect, icon.translated(210, 320));
    // The edge is not inside.
    QCOMPARE(imgView.GetItemAt(icon.topLeft() + QPoint(210, 320), tileRect).ItemId, -1);
}

// Three items share id 1 and differ by port. SelectItem keeps one selection and returns whether
// something changed; the second identical call returns false.
void TestEmapImageView::portSelection()
{
    ImgView imgView;
    EmapItemInfo port0 = Item(0, 1, 10, 10);
    port0.portIdx = 0;
    EmapItemInfo port1 = Item(0, 1, 20, 10);
    port1.portIdx = 1;
    EmapItemInfo camera = Item(0, 1, 30, 10);
    imgView.SetItems({port0, port1, camera});

    ViewItemInfo info;
    info.ItemType = 0;
    info.ItemId = 1;
    info.HbId = 0;
    // Here DetectTypes is a port index, not a bit set: 1 picks port 1, and -1 further down the
    // camera itself.
    info.DetectTypes = 1;
    QVERIFY(imgView.SelectItem(info, true));
    QCOMPARE(imgView.GetItems()[0].blSelected, false);
    QCOMPARE(imgView.GetItems()[1].blSelected, true);
    QCOMPARE(imgView.GetItems()[2].blSelected, false);
    QVERIFY(!imgView.SelectItem(info, true));
    info.DetectTypes = -1;
    QVERIFY(imgView.SelectItem(info, true));
    QCOMPARE(imgView.GetItems()[1].blSelected, false);
    QCOMPARE(imgView.GetItems()[2].blSelected, true);
    QVERIFY(imgView.HasSelectedItem());
    QVERIFY(imgView.SelectItem(info, false));
    QVERIFY(!imgView.HasSelectedItem());
}

// For alerts the detect value is a bit set over the ports of one module: 5 is binary 101, so ports
// 0 and 2 are marked and port 1, marked beforehand, is cleared.
void TestEmapImageView::alertMarksByDetectBits()
{
    ImgView imgView;
    EmapItemInfoList items;
    for (int port = 0; port < 3; ++port) {
        EmapItemInfo item = Item(3, 4, 10 * port + 10, 10);
        item.portIdx = port;
        items << item;
    }
    items[1].blAlert = true;
    imgView.SetItems(items);
    QVERIFY(imgView.SetAlertMark(DeviceIdentifier(0, 4, 3, 5), true));
    QCOMPARE(imgView.GetItems()[0].blAlert, true);
    QCOMPARE(imgView.GetItems()[1].blAlert, false);
    QCOMPARE(imgView.GetItems()[2].blAlert, true);
    // A clear bit counts as a change even when the port had no alert.
    QVERIFY(imgView.SetAlertMark(DeviceIdentifier(0, 4, 3, 5), true));
    // -1 has all bits set and so reaches all three ports.
    QVERIFY(imgView.SetAlertMark(DeviceIdentifier(0, 4, 3, -1), false));
    QVERIFY(!imgView.HasAlertMark());
    QVERIFY(!imgView.SetAlertMark(DeviceIdentifier(0, 4, 0, -1), true));

    imgView.SetAnalyticsMark(DeviceIdentifier(0, 4, 3), true);
    QVERIFY(imgView.GetItems()[0].blAnalytics);
    QVERIFY(!imgView.GetItems()[1].blAnalytics);
    QVERIFY(imgView.HasAnalyticsMark());
    QVERIFY(imgView.ContainsDevice(DeviceIdentifier(0, 4, 3, 9), true));
    QVERIFY(!imgView.ContainsDevice(DeviceIdentifier(1, 4, 3), false));
}

// The view can stand for a camera and a linked device without having items. Both are matched by
// server, id and type; the detect value 4 below does not matter for the camera.
void TestEmapImageView::ownDeviceMarks()
{
    ImgView imgView;
    imgView.SetCameraDevice(DeviceIdentifier(2, 7, 0));
    imgView.SetLinkedDevice(DeviceIdentifier(2, 8, 3));
    QVERIFY(imgView.ContainsDevice(DeviceIdentifier(2, 7, 0, 4), true));
    QVERIFY(!imgView.ContainsDevice(DeviceIdentifier(2, 8, 3), true));
    // The second argument true leaves the linked device out; false includes it.
    QVERIFY(imgView.ContainsDevice(DeviceIdentifier(2, 8, 3), false));

    // The return value speaks of items, and there are none; the mark on the linked device is set
    // all the same, as HasAlertMark shows.
    QVERIFY(!imgView.SetAlertMark(DeviceIdentifier(2, 8, 3), true));
    QVERIFY(imgView.HasAlertMark());
    imgView.SetLinkedAlertMark(false);
    QVERIFY(!imgView.HasAlertMark());
    imgView.SetAnalyticsMark(DeviceIdentifier(2, 7, 0), true);
    QVERIFY(imgView.HasAnalyticsMark());
}

// Hands out a test object without a parent; the caller owns it.
QObject* NewTestEmapImageView()
{
    return new TestEmapImageView;
}

#include "TestEmapImageView.moc"
