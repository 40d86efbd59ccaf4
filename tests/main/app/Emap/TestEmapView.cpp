/*
 * Drives the map canvas and its items through the same steps as the application: JSON records
 * become holder widgets, the holders are loaded into a view, and drops, moves and mouse presses
 * are then sent to them. Results are read back from the item's record, its geometry on the picture
 * or the signals it emits. A view is given its size and picture before items are loaded or
 * dropped, because positions on screen depend on both. Stored centres are in reference
 * coordinates, which equal screen pixels when the picture is shown at 494 x 384.
 */
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Emap/EmapItemWidget.h"
#include "main/app/Emap/EmapViewWidget.h"
#include "tests/gui/UlvoTestAppStyle.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace {
// Builds a reply record with id 11. The centre is in reference coordinates, and (0, 0) stands for
// no stored centre. The vendorExtra member is one the widgets do not know; it serves to check that
// such members are kept.
Json::Value Record(int type, int status, const QPoint& center, int txtPos = 0)
{
    Json::Value r(Json::objectValue);
    r["type"] = type;
    r["status"] = status;
    r["uniqueId"] = 11;
    r["id"] = 11;
    r["hbId"] = 0;
    r["name"] = "Lobby";
    r["direction"] = 0;
    r["txtPos"] = txtPos;
    r["iconCenterX"] = center.x();
    r["iconCenterY"] = center.y();
    r["vendorExtra"] = "kept";
    return r;
}

QImage Picture(int w, int h)
{
    // A new QImage holds uninitialised pixels, so it is filled before use.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

// A holder as the list builds it from a reply record.
EmapItemWidget* Holder(const Json::Value& record)
{
    // The holder has no parent, so the caller must own it; the tests keep it in a unique_ptr and
    // look at the view's item, not at the holder.
    auto* holder = new EmapItemWidget(nullptr, false);
    holder->SetName(QString::fromStdString(GetJsonString(record, "name", "")));
    holder->SetItemInfo(record);
    holder->UpdateIcon();
    return holder;
}

// Position plus anchor gives the icon centre in the view. Subtracting the label's position removes
// the margin around the centred picture and leaves picture coordinates.
QPoint IconCentreOnPicture(EmapViewWidget& view, EmapItemWidget* item)
{
    return item->pos() + item->GetIconAnchor() - view.GetImageLabel()->pos();
}

// Imitates a drag from the device list, with numbers sent as decimal text. The scope must equal
// the one set on the view or the drop is ignored. Status 1 is normal by the camera codes. The
// caller owns the result, since drop events do not take it over.
QMimeData* SourceDrag(const QByteArray& scope, int type, int id)
{
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("Gate %1").arg(id));
    mime->setData(QStringLiteral("DragScopeId"), scope);
    mime->setData(QStringLiteral("DragFromSrcList"), QByteArray());
    mime->setData(QStringLiteral("ItemType"), QByteArray::number(type));
    mime->setData(QStringLiteral("ItemHbId"), "0");
    mime->setData(QStringLiteral("ItemId"), QByteArray::number(id));
    mime->setData(QStringLiteral("ItemIdOnRecServer"), QByteArray::number(id));
    mime->setData(QStringLiteral("ItemDeviceStatus"), "1");
    mime->setData(QStringLiteral("ItemDeviceType"), "1");
    return mime;
}

// Sends the enter event before the drop, in the order Qt uses for a real drag. sendEvent delivers
// at once, so the events can live on the stack and the outcome can be checked on return.
void Drop(EmapViewWidget& view, QMimeData* mime, const QPoint& at)
{
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
}
} // namespace

// Every test builds its own widgets, so no map state passes from one slot to the next.
class TestEmapView : public QObject
{
    Q_OBJECT
private slots:
    void scaledDownOnlyAndCentred();
    void positionRoundTrip();
    void placedByCornerWithoutCentre();
    void zeroSizesPlaceNothing();
    void unknownMembersSurvive();
    void sourceDrops();
    void outsideImageDrop();
    void textPosTable_data();
    void textPosTable();
    void movedItemKeptInside();
    void dragOffReturnsDevice();
    void turningCameras_data();
    void turningCameras();
    void presses_data();
    void presses();
    void badgeOnlyWhenDisconnected_data();
    void badgeOnlyWhenDisconnected();
    void hideNamesAndSmallIcons();
    void nameIsLightOnItsPlateUnderTheAppStyle();
    void notAPicture();
};

void TestEmapView::scaledDownOnlyAndCentred()
{
    // The second argument of the view is true for viewing and false for editing. For
    // EmapItemWidget it is the other way round: true makes the item editable.
    EmapViewWidget view(nullptr, true);
    view.resize(988, 500);
    // The view has to be visible because Qt holds back the resize event of a hidden widget until
    // it is shown, and the second resize below relies on that event.
    view.show();
    view.SetImage(Picture(300, 200));
    QCOMPARE(view.GetImageLabel()->size(), QSize(300, 200));
    // The spare room is halved on both axes, which puts the picture at (344, 150).
    QCOMPARE(view.GetImageLabel()->pos(), QPoint((988 - 300) / 2, (500 - 200) / 2));
    view.SetImage(Picture(1976, 600));
    QCOMPARE(view.GetImageLabel()->size(), QSize(988, 300));
    view.resize(700, 700);
    // The width is the limit here: 600 x 700 / 1976 = 212.6, rounded to 213.
    QCOMPARE(view.GetImageLabel()->size(), QSize(700, 213));
}

// A 1976 x 600 map in a 988 x 500 view shows at 988 x 300 (reference 494 x 150): a stored
// centre (100, 50) lands at (200, 100) on the picture, and an item dropped with its centre
// there stores (100, 50) again.
void TestEmapView::positionRoundTrip()
{
    EmapViewWidget view(nullptr, false);
    view.resize(988, 500);
    view.SetImage(Picture(1976, 600));
    std::unique_ptr<EmapItemWidget> holder(Holder(Record(0, 1, QPoint(100, 50))));
    view.LoadEditableItems({holder.get()});
    EmapItemWidget* item = view.GetItems().first();
    QCOMPARE(IconCentreOnPicture(view, item), QPoint(200, 100));
    // The item is put back exactly where it stands, so a changed centre could come only from the
    // conversion between screen and reference. The move still counts as an edit.
    view.PlaceMovedItem(item, item->pos());
    QCOMPARE(GetJsonInt(item->Record(), "iconCenterX", 0), 100);
    QCOMPARE(GetJsonInt(item->Record(), "iconCenterY", 0), 50);
    QVERIFY(view.IsEdited());
}

// With the centre at (0, 0) the item falls back to x and y, which give its top left corner and not
// its icon centre. View and picture are both 494 x 384, so the stored numbers appear unscaled.
void TestEmapView::placedByCornerWithoutCentre()
{
    EmapViewWidget view(nullptr, true);
    view.resize(494, 384);
    view.SetImage(Picture(494, 384));
    Json::Value record = Record(2, 0, QPoint(0, 0));
    record["x"] = 40;
    record["y"] = 30;
    std::unique_ptr<EmapItemWidget> holder(Holder(record));
    view.LoadViewItems({holder.get()});
    EmapItemWidget* item = view.GetItems().first();
    QCOMPARE(item->pos() - view.GetImageLabel()->pos(), QPoint(40, 30));
}

void TestEmapView::zeroSizesPlaceNothing()
{
    EmapItemWidget item(nullptr, false);
    item.SetItemInfo(Record(0, 1, QPoint(10, 10)));
    // A known starting point: a size with a zero width or height must leave the item exactly here.
    item.move(7, 8);
    item.PlaceOnView(QPoint(0, 0), QSize(0, 300));
    item.PlaceOnView(QPoint(0, 0), QSize(300, 0));
    QCOMPARE(item.pos(), QPoint(7, 8));
    EmapViewWidget view(nullptr, true);
    view.resize(400, 300);
    std::unique_ptr<EmapItemWidget> holder(Holder(Record(0, 1, QPoint(10, 10))));
    // A null picture gives nothing to place on, yet the item must still be loaded and counted.
    view.SetImage(QImage());
    view.LoadViewItems({holder.get()});
    QCOMPARE(view.GetItems().size(), 1);
}

// The editor must return the members it does not understand, or saving a map would lose them. The
// known centre is checked too, to show that loading alone does not shift it.
void TestEmapView::unknownMembersSurvive()
{
    EmapViewWidget view(nullptr, false);
    view.resize(494, 384);
    view.SetImage(Picture(494, 384));
    std::unique_ptr<EmapItemWidget> holder(Holder(Record(0, 1, QPoint(50, 60))));
    view.LoadEditableItems({holder.get()});
    const Json::Value saved = view.GetItems().first()->GetItemInfo();
    QCOMPARE(QString::fromStdString(GetJsonString(saved, "vendorExtra", "")), QStringLiteral("kept"));
    QCOMPARE(GetJsonInt(saved, "iconCenterX", 0), 50);
}

void TestEmapView::sourceDrops()
{
    EmapViewWidget view(nullptr, false);
    view.resize(600, 400);
    view.SetImage(Picture(494, 384));
    view.SetDragScopeId("scope-a");
    // The picture sits at (53, 8) in the 600 x 400 view, so this point is (153, 88) there and
    // (100, 80) on the picture.
    const QPoint onPicture = view.GetImageLabel()->pos() + QPoint(100, 80);

    // A drag from another scope is refused even over the picture.
    std::unique_ptr<QMimeData> foreign(SourceDrag("scope-b", 0, 5));
    Drop(view, foreign.get(), onPicture);
    QCOMPARE(view.GetItems().size(), 0);

    std::unique_ptr<QMimeData> outside(SourceDrag("scope-a", 0, 5));
    // (2, 2) lies in the margin beside the picture, so the right scope alone is not enough.
    Drop(view, outside.get(), QPoint(2, 2));
    QCOMPARE(view.GetItems().size(), 0);

    std::unique_ptr<QMimeData> own(SourceDrag("scope-a", 0, 5));
    Drop(view, own.get(), onPicture);
    QCOMPARE(view.GetItems().size(), 1);
    EmapItemWidget* item = view.GetItems().first();
    QCOMPARE(GetJsonInt(item->Record(), "uniqueId", 0), 5);
    // The fallback is -1 because 0 is the expected value: a missing member would otherwise pass.
    // The other reads likewise use a fallback that differs from the expected number.
    QCOMPARE(GetJsonInt(item->Record(), "direction", -1), 0);
    QCOMPARE(GetJsonInt(item->Record(), "iconCenterX", 0), 100);
    QCOMPARE(GetJsonInt(item->Record(), "iconCenterY", 0), 80);
    QCOMPARE(item->GetState(), 0);
    // The drop point becomes the centre of the icon, not the corner of the item.
    QCOMPARE(IconCentreOnPicture(view, item), QPoint(100, 80));
    QVERIFY(view.IsEdited());
}

void TestEmapView::outsideImageDrop()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.png"));
    // The file has to exist on disk, as the last part of this test shows by refusing a path
    // without one.
    QVERIFY(Picture(10, 10).save(path));
    EmapViewWidget view(nullptr, false);
    view.resize(600, 400);
    QSignalSpy dropped(&view, &EmapViewWidget::SigExternImageDropped);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    // The view has no picture yet and the point is near its corner: an image file is accepted
    // anyway, unlike a device, which must land on the picture.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.first().first().toString(), path);

    QMimeData missing;
    // Same folder and extension but no such file, so the drag is already refused on entering.
    missing.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png")))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &missing, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &refused);
    QVERIFY(!refused.isAccepted());
}

// Name positions are 0 below, 1 above, 2 left and 3 right. The point is the top left corner of the
// item on the picture.
void TestEmapView::textPosTable_data()
{
    // Item 60 x 40 with a 20 x 20 icon and a 60 x 20 text box, anchor (30, 10); picture 400 x 300.
    QTest::addColumn<int>("t");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<int>("n");
    QTest::newRow("below, room everywhere") << 0 << QPoint(100, 100) << 0;
    // The name would span x = 360 to 420 on a picture 400 wide, so it moves to the left of the
    // icon.
    QTest::newRow("below, off the right edge: left") << 0 << QPoint(360, 100) << 2;
    QTest::newRow("below, off the left edge: right") << 0 << QPoint(-10, 100) << 3;
    // The item would end at y = 320, below the 300 of the picture. On the right the name starts at
    // 140 and ends at 200, so it fits.
    QTest::newRow("below, at the bottom: right") << 0 << QPoint(100, 280) << 3;
    // At the right edge that choice fails: the icon ends at 370 and the name would reach 430, so
    // the left side is taken.
    QTest::newRow("below, at the bottom right: left") << 0 << QPoint(330, 280) << 2;
    // A name that is not below returns there as soon as there is room; the next two rows show the
    // same for left and right.
    QTest::newRow("above, room below: back below") << 1 << QPoint(100, 100) << 0;
    QTest::newRow("left, room below: below") << 2 << QPoint(100, 100) << 0;
    QTest::newRow("right, room below: below") << 3 << QPoint(100, 100) << 0;
    QTest::newRow("unknown stays") << 7 << QPoint(100, 100) << 7;
}

void TestEmapView::textPosTable()
{
    QFETCH(int, t);
    QFETCH(QPoint, p);
    QFETCH(int, n);
    QCOMPARE(ChooseEmapTextPos(t, p, QSize(400, 300), QSize(60, 40), QSize(20, 20), QSize(60, 20), QPoint(30, 10)), n);
}

void TestEmapView::movedItemKeptInside()
{
    EmapViewWidget view(nullptr, false);
    view.resize(494, 384);
    view.SetImage(Picture(494, 384));
    view.SetDragScopeId("s");
    std::unique_ptr<QMimeData> mime(SourceDrag("s", 0, 9));
    EmapItemWidget* item = view.AddItemFromMime(mime.get(), view.GetImageLabel()->pos() + QPoint(200, 200));
    // Aims at a spot wholly beyond the top left corner of the picture.
    view.PlaceMovedItem(item, view.GetImageLabel()->pos() + QPoint(-item->width(), -item->height()));
    const QPoint centre = IconCentreOnPicture(view, item);
    const QSize icon = item->GetIconLabel()->size();
    // The check is on the edges of the icon, half its size from the centre, and not on the whole
    // item with its name.
    QVERIFY2(centre.x() - icon.width() / 2 >= 0 && centre.y() - icon.height() / 2 >= 0,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    // Off the right edge the name of a fresh item goes to the left.
    EmapItemWidget* right = view.AddItemFromMime(mime.get(), view.GetImageLabel()->pos() + QPoint(200, 200));
    QCOMPARE(GetJsonInt(right->Record(), "txtPos", -1), 0);
    // Half of the item would hang over the right edge, so the name leaves its place below and goes
    // left.
    view.PlaceMovedItem(right, view.GetImageLabel()->pos() + QPoint(494 - right->width() / 2, 100));
    QCOMPARE(GetJsonInt(right->Record(), "txtPos", 0), 2);
    QVERIFY(IconCentreOnPicture(view, right).x() + icon.width() / 2 <= 494);
}

void TestEmapView::dragOffReturnsDevice()
{
    EmapViewWidget view(nullptr, false);
    view.resize(494, 384);
    view.SetImage(Picture(494, 384));
    Json::Value record = Record(3, 1, QPoint(50, 50));
    // The port index makes the returned key describe a port of the module and not the module
    // itself.
    record["portIdx"] = 2;
    std::unique_ptr<EmapItemWidget> holder(Holder(record));
    view.LoadEditableItems({holder.get()});
    // Loading must not count as an edit.
    QVERIFY(!view.IsEdited());
    QList<UlvoSrcKey> returned;
    connect(&view, &EmapViewWidget::SigReturnToSrcList, this, [&returned](UlvoSrcKey key) { returned.append(key); });
    EmapItemWidget* item = view.GetItems().first();
    // MoveAction means that a target took the drag, so the item stays on the map.
    item->FinishDrag(Qt::MoveAction);
    QCOMPARE(view.GetItems().size(), 1);
    // IgnoreAction means that nothing took it: the item leaves the map and its key goes back to
    // the source list. The item pointer is not used after this.
    item->FinishDrag(Qt::IgnoreAction);
    QCOMPARE(view.GetItems().size(), 0);
    QVERIFY(view.IsEdited());
    QCOMPARE(returned.size(), 1);
    const UlvoSrcKey key = returned.first();
    QCOMPARE(key.itemType, 3);
    QCOMPARE(key.itemId, 11);
    QVERIFY(key.isIOPort);
    QCOMPARE(key.ioPortIdx, 2);
}

// Each row starts at direction 7, the last one, so a turn has to wrap round to 0. An intercom
// turns as well, although its icon shows no direction.
void TestEmapView::turningCameras_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("direction");
    QTest::newRow("camera turns, west-south to west") << 0 << 1 << true << 0;
    QTest::newRow("fisheye stays") << 0 << 8 << true << 7;
    QTest::newRow("intercom turns") << 0 << 128 << true << 0;
    QTest::newRow("door stays") << 2 << 0 << true << 7;
    QTest::newRow("viewer camera stays") << 0 << 1 << false << 7;
}

void TestEmapView::turningCameras()
{
    QFETCH(int, type);
    QFETCH(int, deviceType);
    QFETCH(bool, editable);
    QFETCH(int, direction);
    EmapItemWidget item(nullptr, editable);
    Json::Value record = Record(type, 1, QPoint(10, 10));
    record["deviceType"] = deviceType;
    record["direction"] = 7;
    item.SetItemInfo(record);
    item.UpdateIcon();
    item.show();
    // The double click has to land inside the item; (2, 2) is close to its corner.
    QTest::mouseDClick(&item, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(GetJsonInt(item.Record(), "direction", -1), direction);
}

// The signal column names the one signal expected, and an empty text means none. The map row
// carries status 3, which would stop a camera, yet it still opens.
void TestEmapView::presses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("portIdx");
    QTest::addColumn<int>("pairedCamId");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("hand");
    QTest::newRow("camera normal") << 0 << 1 << -1 << 0 << "cam" << true;
    QTest::newRow("camera disconnected ignored") << 0 << 3 << -1 << 0 << "" << false;
    QTest::newRow("map link always") << 1 << 3 << -1 << 0 << "emap" << true;
    QTest::newRow("door normal") << 2 << 0 << -1 << 0 << "door" << true;
    QTest::newRow("door disabled ignored") << 2 << 0x10000 << -1 << 0 << "" << false;
    QTest::newRow("pos normal") << 4 << 0 << -1 << 0 << "pos" << true;
    QTest::newRow("pos disabled ignored") << 4 << 2 << -1 << 0 << "" << false;
    // The one row where the cursor and the press differ: the hand is shown although no signal
    // follows.
    QTest::newRow("module itself: hand, no press") << 3 << 1 << -1 << 4 << "" << true;
    QTest::newRow("unknown type ignored") << 9 << 1 << -1 << 0 << "" << false;
}

void TestEmapView::presses()
{
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(int, portIdx);
    QFETCH(int, pairedCamId);
    QFETCH(QString, signal);
    QFETCH(bool, hand);
    EmapItemWidget item(nullptr, false);
    Json::Value record = Record(type, status, QPoint(10, 10));
    record["portIdx"] = portIdx;
    record["pairedCamId"] = pairedCamId;
    // The door signal must carry this paired camera along with the door's own id.
    record["camId"] = 21;
    record["camName"] = "Door cam";
    item.SetName(QStringLiteral("Lobby"));
    item.SetItemInfo(record);
    QSignalSpy cam(&item, &EmapItemWidget::SigCamItemPress), emap(&item, &EmapItemWidget::SigEmapItemPress),
        door(&item, &EmapItemWidget::SigDoorItemPress), pos(&item, &EmapItemWidget::SigPosItemPress),
        io(&item, &EmapItemWidget::SigIOModuleItemPress);
    item.show();
    QTest::mouseClick(&item, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Every signal is counted in every row, so a press that reaches the wrong signal fails as well
    // as one that is lost.
    QCOMPARE(cam.size(), signal == "cam" ? 1 : 0);
    QCOMPARE(emap.size(), signal == "emap" ? 1 : 0);
    QCOMPARE(door.size(), signal == "door" ? 1 : 0);
    QCOMPARE(pos.size(), signal == "pos" ? 1 : 0);
    QCOMPARE(io.size(), 0);
    // The second argument of the map signal is the name given through SetName.
    if (signal == "emap")
        QCOMPARE(emap.first().at(1).toString(), QStringLiteral("Lobby"));
    if (signal == "door")
        QCOMPARE(door.first(), (QList<QVariant>{11, 21, QStringLiteral("Door cam")}));
    QCOMPARE(item.cursor().shape() == Qt::PointingHandCursor, hand);
}

void TestEmapView::nameIsLightOnItsPlateUnderTheAppStyle()
{
    // The application's style sheet gives every label dark text; a map's name plate is dark,
    // so its name must stay light there (#F2F2F2) or it cannot be read.
    const TestAppStyleSheet style;
    {
        // The inner block destroys the item while the style sheet is still in place.
        EmapItemWidget item(nullptr, false);
        item.SetName(QStringLiteral("WWWW"));
        item.SetItemInfo(Record(0, 1, QPoint(10, 10)));
        item.UpdateIcon();
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        QLabel* name = item.GetNameLabel();
        const QImage plate = name->grab().toImage();
        int lightest = 0;
        // Skips 3 pixels at top and bottom and 12 at the sides, so that the edge of the plate
        // cannot pass for text.
        for (int y = 3; y < plate.height() - 3; ++y)
            for (int x = 12; x < plate.width() - 12; ++x)
                lightest = qMax(lightest, qGray(plate.pixel(x, y)));
        // #F2F2F2 has a grey value of 242; the limit of 200 leaves room for softened letter edges
        // and is still far above dark text.
        QVERIFY2(lightest >= 200, qPrintable(QStringLiteral("lightest text pixel %1").arg(lightest)));
        // The plate around the text stays dark.
        QVERIFY(qGray(plate.pixel(2, plate.height() / 2)) < 100);
    }
}

// The side is -1 for left, 1 for right and 0 for no badge. Both kinds of disconnection, camera
// codes 3 and 10, show one; disabled does not.
void TestEmapView::badgeOnlyWhenDisconnected_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("side");
    QTest::newRow("normal: none") << 1 << 0 << 0;
    QTest::newRow("disabled: none") << 7 << 0 << 0;
    QTest::newRow("disconnected west: left") << 3 << 0 << -1;
    QTest::newRow("disconnected east: right") << 3 << 4 << 1;
    QTest::newRow("server disconnected north: right") << 10 << 2 << 1;
}

void TestEmapView::badgeOnlyWhenDisconnected()
{
    QFETCH(int, status);
    QFETCH(int, direction);
    QFETCH(int, side);
    EmapItemWidget item(nullptr, false);
    Json::Value record = Record(0, status, QPoint(10, 10));
    record["direction"] = direction;
    item.SetItemInfo(record);
    item.UpdateIcon();
    // isVisible is false for a child of a hidden parent, so the badge can be tested only after the
    // item is shown.
    item.show();
    QLabel* badge = item.GetBadgeLabel();
    QCOMPARE(badge->isVisible(), side != 0);
    if (side != 0) {
        const int iconMiddle = item.GetIconLabel()->width() / 2;
        // Compares the middles: with a 40 pixel icon a badge at x = 0 has its middle at 11, left
        // of 20, and one at x = 18 has it at 29.
        QCOMPARE(badge->x() + badge->width() / 2 > iconMiddle, side > 0);
    }
}

void TestEmapView::hideNamesAndSmallIcons()
{
    EmapViewWidget view(nullptr, true);
    view.resize(494, 384);
    view.SetImage(Picture(494, 384));
    std::unique_ptr<EmapItemWidget> holder(Holder(Record(0, 1, QPoint(100, 100))));
    view.LoadViewItems({holder.get()});
    view.show();
    EmapItemWidget* item = view.GetItems().first();
    QVERIFY(item->GetNameLabel()->isVisible());
    QCOMPARE(item->GetIconLabel()->size(), QSize(40, 40));
    // Taken before the names are hidden and the icons shrunk. Both change the layout of the item,
    // but the icon centre marks the device's place on the map and must not move.
    const QPoint centre = IconCentreOnPicture(view, item);
    view.SetHideItemNames(true);
    QVERIFY(!item->GetNameLabel()->isVisible());
    view.SetSmallIcons(true);
    QCOMPARE(item->GetIconLabel()->size(), QSize(20, 20));
    QCOMPARE(IconCentreOnPicture(view, item), centre);
}

void TestEmapView::notAPicture()
{
    EmapViewWidget view(nullptr, false);
    view.resize(494, 384);
    QVERIFY(view.SetImageData(QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==")));
    // Remembers the accepted bytes: a refused replacement must return false and leave both these
    // bytes and the 1 x 1 picture as they were.
    const QByteArray kept = view.GetImageData();
    QVERIFY(!view.SetImageData("text pretending to be a png"));
    QCOMPARE(view.GetImageData(), kept);
    QCOMPARE(view.GetImage().size(), QSize(1, 1));
}

// Created without a parent; main keeps it in a unique_ptr until the tests have run.
QObject* NewTestEmapView()
{
    return new TestEmapView;
}

#include "TestEmapView.moc"
