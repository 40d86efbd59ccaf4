// The digital-zoom panel: the ratio image of each level, and drag zoom from press to
// release, click, cancel and the tile without a player.
#include "UlvoTestRunner.h"
#include "OsdTestSupport.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdDigitalZoomPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Every test builds its own, so no drag mode or zoom level carries over. The panel is fetched
// after the overlay has been configured and given its rectangle.
struct ZoomFixture
{
    ZoomFixture()
    {
        tile.resize(640, 480);
        osd = new UlvoOsdPanel(&tile, {18}, {}, true);
        osd->ConfigOsdPanel(&tile, 126);
        osd->SetEnabled(true, true);
        osd->SetOsdRect(QRect(0, 0, 640, 480));
        panel = osd->GetDigitalZoomPanel();
        tile.show();
    }
    FakeTile tile;
    UlvoOsdPanel* osd;
    UlvoOsdDigitalZoomPanel* panel;
};
} // namespace

class TestOsdZoomPanel : public QObject
{
    Q_OBJECT
private slots:
    // Each level adds 0.25 to a ratio of 1.0 at level 1, and the file name holds ten times the
    // ratio in three digits. Level 4 gives 1 + 3 x 0.25 = 1.75, so 17.5, which rounds up to 018.
    // Size class 0 takes folder A and 1 takes folder B.
    void ratioImage_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("sizeClass");
        QTest::addColumn<QString>("file");
        QTest::newRow("level 2 is 1.25, rounds to 13") << 2 << 1 << "B/zoom_in_ratio/icon_zoom_number_013.png";
        QTest::newRow("level 4 is 1.75, halves up") << 4 << 1 << "B/zoom_in_ratio/icon_zoom_number_018.png";
        QTest::newRow("level 5 is 2.0") << 5 << 0 << "A/zoom_in_ratio/icon_zoom_number_020.png";
        QTest::newRow("level 61 is 16.0") << 61 << 0 << "A/zoom_in_ratio/icon_zoom_number_160.png";
        QTest::newRow("level 1 is 1.0") << 1 << 0 << "A/zoom_in_ratio/icon_zoom_number_010.png";
    }
    void ratioImage()
    {
        QFETCH(int, level);
        QFETCH(int, sizeClass);
        QFETCH(QString, file);
        const QString path = UlvoOsdDigitalZoomPanel::RatioImagePath(level, sizeClass);
        QCOMPARE(path, QStringLiteral(":/gui/images/%x/OSD/") + file);
        // The path keeps %x in place of the image scale. Filling in 1x proves that the picture is
        // really among the resources.
        QVERIFY(QFile::exists(QString(path).replace(QLatin1String("%x/"), QLatin1String("1x/"))));
    }

    // The tile's zoom level drives the reset button and the ratio label.
    void resetButtonFollowsLevel()
    {
        ZoomFixture f;
        // Emitted by hand in place of a real zoom of the tile; the return to level 1 below is
        // reported in the same way.
        emit f.tile.SigAfterDigitalZoom(3);
        QVERIFY(f.panel->IsResetBtnVisible());
        QCOMPARE(f.panel->GetRatioLabel()->size(), QSize(58, 25));
        QVERIFY(!f.panel->GetRatioLabel()->pixmap(Qt::ReturnByValue).isNull());
        QSignalSpy reset(f.panel, &UlvoOsdDigitalZoomPanel::SigResetZoom);
        f.panel->GetResetButton()->click();
        QCOMPARE(reset.count(), 1);
        // The click has to reach the tile as well as the spy.
        QCOMPARE(f.tile.zoomLevel, 1);
        emit f.tile.SigAfterDigitalZoom(1);
        QVERIFY(!f.panel->IsResetBtnVisible());
    }

    // The bar's drag-zoom button turns drag mode on; a drag reports its rectangle to the
    // tile, hides the bar while it lasts and returns the panel to rest.
    void dragReportsRectangle()
    {
        ZoomFixture f;
        UlvoOsdButtonPanel* bar = f.osd->GetButtonPanel();
        bar->FindButton(OSD_BTN_DRAG_ZOOM)->click();
        QVERIFY(f.panel->IsDragMode());
        // While drag mode waits for a press, the panel leaves the bar's height free so that the
        // bar can still be clicked.
        QCOMPARE(f.panel->size(), QSize(640, 480 - bar->height()));
        QSignalSpy begin(f.panel, &UlvoOsdDigitalZoomPanel::SigBeginDragZoom);
        QSignalSpy end(f.panel, &UlvoOsdDigitalZoomPanel::SigEndDragZoom);
        QTest::mousePress(f.panel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The press itself hides the bar, and the panel grows over its place at once. The button
        // is unchecked at the press too, not at the release.
        QCOMPARE(f.panel->size(), QSize(640, 480));
        QVERIFY(!bar->IsBtnChecked(OSD_BTN_DRAG_ZOOM));
        QTest::mouseMove(f.panel, QPoint(50, 40));
        QTest::mouseRelease(f.panel, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
        // QRect built from two points includes both corners, so this is 41 x 31 pixels.
        QCOMPARE(f.tile.dragZooms, (QList<QRect>{QRect(QPoint(10, 10), QPoint(50, 40))}));
        QCOMPARE(begin.count(), 1);
        QCOMPARE(end.count(), 1);
        QVERIFY(!f.panel->IsDragMode());
        QCOMPARE(f.panel->size(), UlvoOsdDigitalZoomPanel::REST_SIZE);
    }

    // Both rows start and end a drag without handing the tile a rectangle: one because press and
    // release fall on the same point, the other because the right button cancels.
    void clickAndCancel_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("click at one point") << int(Qt::LeftButton);
        QTest::newRow("right click cancels") << int(Qt::RightButton);
    }
    void clickAndCancel()
    {
        QFETCH(int, button);
        ZoomFixture f;
        f.panel->SlotEnableDragZoom();
        QSignalSpy begin(f.panel, &UlvoOsdDigitalZoomPanel::SigBeginDragZoom);
        QSignalSpy end(f.panel, &UlvoOsdDigitalZoomPanel::SigEndDragZoom);
        QTest::mouseClick(f.panel, Qt::MouseButton(button), Qt::NoModifier, QPoint(30, 30));
        QVERIFY(f.tile.dragZooms.isEmpty());
        QCOMPARE(begin.count(), 1);
        QCOMPARE(end.count(), 1);
        QVERIFY(!f.panel->IsDragMode());
    }

    // Drag mode can be switched on without a player, but a press then starts nothing. The mode
    // therefore stays on after the click, as no drag has run to end it.
    void noPlayerNoDrag()
    {
        ZoomFixture f;
        f.tile.hasPlayer = false;
        f.panel->SlotEnableDragZoom();
        QSignalSpy begin(f.panel, &UlvoOsdDigitalZoomPanel::SigBeginDragZoom);
        QTest::mouseClick(f.panel, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(begin.count(), 0);
        QVERIFY(f.panel->IsDragMode());
        // A second call to the slot switches the mode off again, whatever its name suggests.
        f.panel->SlotEnableDragZoom();
        QVERIFY(!f.panel->IsDragMode());
    }
};

int RunZoomPanelTests(int argc, char** argv)
{
    TestOsdZoomPanel test;
    return RunTestObject(&test, argc, argv);
}

#include "TestOsdZoomPanel.moc"
