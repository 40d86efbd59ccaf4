// The camera window's row and thumbnail delegates: row heights, the hit rectangles and tool
// tips they leave in the model, the storage texts, which image a state draws, and snapshots
// fetched once and drawn for the states they are fetched for.
#include "main/app/Camera/List/CamListDelegate.h"
#include "main/app/Camera/List/CamListPaint.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/List/CamThumbnailDelegate.h"
#include "main/app/Camera/Snapshot/CameraController.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "../../../../lib/Network/NetworkTestSupport.h"

#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
QStandardItem* Camera(int id, int status, int flags = 0)
{
    auto* item = new QStandardItem;
    item->setData(id, CAM_ROLE_ID);
    item->setData(QStringLiteral("Camera %1").arg(id), CAM_ROLE_NAME);
    item->setData(status, CAM_ROLE_STATUS);
    item->setData(flags, CAM_ROLE_STATUS_FLAGS);
    item->setData(0, CAM_ROLE_OWNER_HB_ID);
    item->setData(QStringLiteral("%1:%2"), CAM_ROLE_FMT_ADDRESS);
    item->setData(QStringLiteral("%1 : %2 (%3)"), CAM_ROLE_FMT_STORAGE);
    item->setData(QStringLiteral("[%1]"), CAM_ROLE_FMT_SERVER);
    return item;
}

QImage PaintRow(QStyledItemDelegate* delegate, const QModelIndex& index, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    delegate->paint(&painter, option, index);
    return image;
}

bool Reddish(const QColor& color)
{
    return qAbs(color.red() - 0xC0) < 24 && color.green() < 70 && color.blue() < 70;
}
} // namespace

class TestCamListDelegates : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        AbortAllReq();
        NetworkTestSupport::FlushDeferredDeletes();
    }
    void rowHeights_data();
    void rowHeights();
    void warningIconAndNameRects_data();
    void warningIconAndNameRects();
    void storageTexts_data();
    void storageTexts();
    void thumbnailImageByState_data();
    void thumbnailImageByState();
    void thumbnailWarningIconFollowsTheCentredState();
    void snapshotShownForTheStatesItIsFetchedFor_data();
    void snapshotShownForTheStatesItIsFetchedFor();
};

void TestCamListDelegates::rowHeights_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("third");
    QTest::addColumn<int>("height");
    QTest::newRow("collapsed") << false << true << 68;
    QTest::newRow("expanded") << true << false << 342;
    QTest::newRow("expanded with a third stream") << true << true << 375;
}

void TestCamListDelegates::rowHeights()
{
    QFETCH(bool, expanded);
    QFETCH(bool, third);
    QFETCH(int, height);
    QStandardItemModel model;
    QStandardItem* item = Camera(1, 1);
    item->setData(expanded, CAM_ROLE_EXPANDED);
    item->setData(third, CAM_ROLE_THIRD_STREAM);
    model.appendRow(item);
    CamListDelegate delegate(nullptr, nullptr);
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)).height(), height);
}

void TestCamListDelegates::warningIconAndNameRects_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("icon");
    QTest::newRow("normal") << 1 << 0 << false;
    QTest::newRow("disconnected without hint") << 3 << 0 << false;
    QTest::newRow("unrecognized") << 8 << 0 << true;
    QTest::newRow("status 15") << 15 << 0 << true;
    QTest::newRow("status 18") << 18 << 1 << true;
    QTest::newRow("status 16 while busy") << 16 << 2 << false;
}

void TestCamListDelegates::warningIconAndNameRects()
{
    QFETCH(int, status);
    QFETCH(int, flags);
    QFETCH(bool, icon);
    QStandardItemModel model;
    QStandardItem* item = Camera(1, status, flags);
    // A stale rectangle from an earlier paint is removed when no icon is drawn.
    item->setData(QRect(1, 1, 5, 5), CAM_ROLE_WARN_ICON_RECT);
    model.appendRow(item);
    CamListDelegate delegate(nullptr, nullptr);
    PaintRow(&delegate, model.index(0, 0), QSize(800, 68));
    const QVariant iconRect = item->data(CAM_ROLE_WARN_ICON_RECT);
    QCOMPARE(iconRect.isValid(), icon);
    const QRect nameRect = item->data(CAM_ROLE_NAME_RECT).toRect();
    QVERIFY(nameRect.width() > 0);
    QCOMPARE(nameRect.topLeft(), QPoint(84, 12));
    QCOMPARE(delegate.GetToolTipText(model.index(0, 0), nameRect.center()), QStringLiteral("Camera 1"));
    if (icon) {
        QVERIFY(iconRect.toRect().left() > nameRect.right());
        QCOMPARE(delegate.GetToolTipText(model.index(0, 0), iconRect.toRect().center()),
                 GetDisconnectedStatusTip(status));
    }
    QVERIFY(!delegate.HasToolTipAt(model.index(0, 0), QPoint(790, 60)));
}

void TestCamListDelegates::storageTexts_data()
{
    QTest::addColumn<QString>("share");
    QTest::addColumn<int>("mount");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no share") << "" << 0 << "volume1"
                              << "--";
    QTest::newRow("remote folder") << "rec" << 1 << "volume1"
                                   << "rec (Remote folder)";
    QTest::newRow("local volume") << "rec" << 0 << "volume2"
                                  << "rec (Volume 2)";
    QTest::newRow("case-sensitive volume") << "rec" << 0 << "Volume3"
                                           << "rec (Volume Volume3)";
}

void TestCamListDelegates::storageTexts()
{
    QFETCH(QString, share);
    QFETCH(int, mount);
    QFETCH(QString, volume);
    QFETCH(QString, expected);
    QStandardItemModel model;
    QStandardItem* item = Camera(1, 1);
    item->setData(share, CAM_ROLE_REC_SHARE);
    item->setData(mount, CAM_ROLE_SHARE_MOUNT_TYPE);
    item->setData(volume, CAM_ROLE_REC_VOLUME);
    item->setData(12.5, CAM_ROLE_VOLUME_SPACE);
    model.appendRow(item);
    QCOMPARE(CamListPaint::RecordingStorageText(model.index(0, 0)), expected);
    QCOMPARE(CamListPaint::OccupiedText(model.index(0, 0), false), QStringLiteral("Occupied : 12.5 (GB)"));
    QCOMPARE(CamListPaint::OccupiedText(model.index(0, 0), true), QStringLiteral("12.5 (GB)"));
}

void TestCamListDelegates::thumbnailImageByState_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("image"); // "error", "disabled" or "" (spinner, no image)
    QTest::newRow("disconnected") << 3 << 0 << "error";
    QTest::newRow("status 16") << 16 << 0 << "error";
    QTest::newRow("deleted") << 2 << 0 << "disabled";
    QTest::newRow("disabled") << 7 << 0 << "disabled";
    QTest::newRow("loading 9") << 9 << 0 << "";
    QTest::newRow("loading 14") << 14 << 0 << "";
    QTest::newRow("busy flags") << 3 << 2 << "";
}

void TestCamListDelegates::thumbnailImageByState()
{
    QFETCH(int, status);
    QFETCH(int, flags);
    QFETCH(QString, image);
    QStandardItemModel model;
    model.appendRow(Camera(1, status, flags));
    CamListDelegate rows(nullptr, nullptr);
    const QImage row = PaintRow(&rows, model.index(0, 0), QSize(800, 68));
    // The 64 x 48 thumbnail box at (10, 10): compare its middle with the image's middle.
    const QColor middle = row.pixelColor(10 + 32 - 10, 10 + 24);
    if (image.isEmpty()) {
        QCOMPARE(middle, QColor(0xCA, 0xCE, 0xD3));
        return;
    }
    const QImage expected = CamListPaint::DefaultThumbnail(status, false).toImage().scaled(64, 48);
    QVERIFY(!expected.isNull());
    QCOMPARE(middle.rgb(), expected.pixelColor(32 - 10, 24).rgb());
    // The thumbnail cell draws the large form of the same image.
    CamThumbnailDelegate cells(nullptr, nullptr);
    const QImage cell = PaintRow(&cells, model.index(0, 0), QSize(192, 180));
    const QImage large = CamListPaint::DefaultThumbnail(status, true).toImage().scaled(160, 120);
    QCOMPARE(cell.pixelColor(16 + 80 + 20, 16 + 60).rgb(), large.pixelColor(80 + 20, 60).rgb());
}

void TestCamListDelegates::thumbnailWarningIconFollowsTheCentredState()
{
    QStandardItemModel model;
    QStandardItem* item = Camera(1, 16);
    model.appendRow(item);
    CamThumbnailDelegate cells(nullptr, nullptr);
    const QRect cell(0, 0, 192, 180);
    const QImage image = PaintRow(&cells, model.index(0, 0), cell.size());
    const QRect icon = item->data(CAM_ROLE_WARN_ICON_RECT).toRect();
    QVERIFY(icon.isValid());
    // The red state text ("#FA4B4B") on the icon's rows, left of the icon: centred under the
    // thumbnail, and ending before the icon starts.
    const QRect thumb = cells.GetThumbnailRect(cell);
    int left = -1;
    int right = -1;
    for (int x = thumb.left(); x < icon.left(); ++x)
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 150 &&
                image.pixelColor(x, y).blue() < 150) {
                left = left < 0 ? x : left;
                right = x;
            }
    QVERIFY(left >= 0);
    QVERIFY2(right < icon.left() - 1,
             qPrintable(QStringLiteral("text ends at %1, icon at %2").arg(right).arg(icon.left())));
    QVERIFY(qAbs((left + right) / 2 - thumb.center().x()) <= 3);
}

void TestCamListDelegates::snapshotShownForTheStatesItIsFetchedFor_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("shown");
    QTest::newRow("normal") << 1 << true;
    QTest::newRow("status 11") << 11 << true;
    QTest::newRow("status 13") << 13 << true;
}

void TestCamListDelegates::snapshotShownForTheStatesItIsFetchedFor()
{
    QFETCH(int, status);
    QFETCH(bool, shown);
    QVERIFY(CameraTest::Reset());
    QVERIFY(CameraTest::Server().AddFixture(
        {{"api", "ULVO.Tarnwatch.Camera"}, {"method", "GetSnapshot"}, {"handler", "camera_snapshot"}}));
    QStandardItemModel model;
    model.appendRow(Camera(4, status));
    CameraController controller;
    QSignalSpy updated(&controller, &CameraController::SigUpdate);
    CamListDelegate delegate(nullptr, &controller);
    for (int paint = 0; paint < 10; ++paint)
        PaintRow(&delegate, model.index(0, 0), QSize(800, 68));
    QVERIFY(updated.wait(10000));
    const QImage row = PaintRow(&delegate, model.index(0, 0), QSize(800, 68));
    QCOMPARE(Reddish(row.pixelColor(42, 34)), shown);
    CameraTest::Settle();
    QCOMPARE(CameraTest::Server().Requests("ULVO.Tarnwatch.Camera", "GetSnapshot").size(), 1);
    QVERIFY(controller.HasSnapshot(model.index(0, 0)));
    // Once the camera is disabled its snapshot is dropped.
    model.setData(model.index(0, 0), 7, CAM_ROLE_STATUS);
    PaintRow(&delegate, model.index(0, 0), QSize(800, 68));
    QVERIFY(!controller.HasSnapshot(model.index(0, 0)));
}

QObject* NewTestCamListDelegates()
{
    return new TestCamListDelegates;
}

#include "TestCamListDelegates.moc"
