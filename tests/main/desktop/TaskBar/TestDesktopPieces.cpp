// The drag picture of the main window, external file drags, and the report button.
#include "gui/Widget/UlvoDragItems.h"
#include "main/desktop/TaskBar/DesktopWallpaper.h"
#include "main/desktop/TaskBar/Module/DragDropManager.h"
#include "main/desktop/TaskBar/ReportBugWidget.h"
#include "main/desktop/TaskBar/ShortcutGrid.h"

#include <QDesktopServices>
#include <QMimeData>
#include <QtTest>

// Takes the URLs that the client would hand to the browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // URLs are kept in the order they arrive, so a test can check both that nothing was opened and
    // exactly what was.
    QList<QUrl> Opened;
public slots:
    // This has to stay a slot with this name: QDesktopServices finds its handler by the string
    // "Open" given to setUrlHandler, so a rename here compiles but the call no longer arrives.
    void Open(const QUrl& url) { Opened.append(url); }
};

// QtTest runs each private slot as a test, and a slot whose name ends in _data fills the table for
// the slot of the same name without that ending. Each test builds its own window and manager, so
// no state passes from one to the next.
class TestDesktopPieces : public QObject
{
    Q_OBJECT
private slots:
    void DragItemHeldReplacedAndDeleted();
    void DragItemOfAnotherParentNotDeleted();
    void ExternDragSignals();
    void DragFromOtherAppWithoutFiles();
    void DropOnMainWindowIgnored();
    void ReportUrlOnlyWeb_data();
    void ReportUrlOnlyWeb();
    void ReportClickOpensBrowser();
    void WallpaperPixels_data();
    void WallpaperPixels();
    void GridIndexes_data();
    void GridIndexes();
    void DragOverIcon_data();
    void DragOverIcon();
};

void TestDesktopPieces::DragItemHeldReplacedAndDeleted()
{
    QWidget main;
    main.resize(800, 600);
    // The window must be shown, because a child's isVisible() is true only while its parents are
    // visible too.
    main.show();
    DragDropManager mgr(&main);
    QSignalSpy beforeDelete(&mgr, &DragDropManager::SigBeforeDragItemDelete);
    mgr.StartDragLabel(3);
    // A QPointer turns null when its object is deleted, which lets the test tell a deleted item
    // from one that is merely no longer held.
    QPointer<QWidget> first = mgr.GetDragItem();
    QVERIFY(qobject_cast<UlvoDragLabel*>(first));
    QCOMPARE(first->parentWidget(), &main);
    mgr.SetDragItem(first); // the same item: kept
    QCOMPARE(beforeDelete.size(), 0);

    // The icon starts under a different parent, so the parent check below proves that SetDragItem
    // moves it to the manager's window.
    QWidget other;
    auto* icon = new UlvoDragIcon(&other);
    mgr.SetDragItem(icon); // replaces and deletes the held one; takes the new one over
    QCOMPARE(beforeDelete.size(), 1);
    QCOMPARE(icon->parentWidget(), &main);
    // The wait runs the event loop, so the check holds whether the old item is deleted at once or
    // by a deferred delete.
    QTRY_VERIFY(first.isNull());

    mgr.MoveDragItem(&main, QPoint(100, 50));
    QVERIFY(icon->isVisible());
    mgr.DeleteDragItem();
    QVERIFY(!mgr.GetDragItem());
    // One signal came from the replacement and one from DeleteDragItem, which makes 2.
    QCOMPARE(beforeDelete.size(), 2);
}

// The manager deletes an item only while it is still a child of its window. An item that was given
// another parent is let go and lives on under that parent.
void TestDesktopPieces::DragItemOfAnotherParentNotDeleted()
{
    QWidget main;
    DragDropManager mgr(&main);
    mgr.StartDragLabel(1);
    QPointer<QWidget> item = mgr.GetDragItem();
    QWidget elsewhere;
    item->setParent(&elsewhere);
    mgr.DeleteDragItem();
    // The wait gives a pending deferred delete time to run; without it the pointer could still be
    // set although the item was about to go.
    QTest::qWait(50);
    QVERIFY(!item.isNull());
    QVERIFY(!mgr.GetDragItem());
}

// Starting and ending are not symmetrical: two starts give two signals, but the first end clears
// the active state, so a second end, or an end with no start, is silent.
void TestDesktopPieces::ExternDragSignals()
{
    QWidget main;
    DragDropManager mgr(&main);
    QSignalSpy started(&mgr, &DragDropManager::SigExternDragStarted);
    QSignalSpy ended(&mgr, &DragDropManager::SigExternDragEnded);
    mgr.SlotSetExternDragEnded();
    QCOMPARE(ended.size(), 0);
    mgr.SlotSetExternDragStarted();
    mgr.SlotSetExternDragStarted();
    QCOMPARE(started.size(), 2);
    mgr.SlotSetExternDragEnded();
    mgr.SlotSetExternDragEnded();
    QCOMPARE(ended.size(), 1);
}

// A drag that carries only text counts as no external file drag, so no start is signalled, yet the
// event is accepted and the held drag picture is shown. Leaving hides the picture and entering
// again shows the same one.
void TestDesktopPieces::DragFromOtherAppWithoutFiles()
{
    QWidget main;
    main.show();
    DragDropManager mgr(&main);
    mgr.StartDragLabel(2);
    QSignalSpy started(&mgr, &DragDropManager::SigExternDragStarted);
    // The event keeps a pointer to this data and is sent twice, so the data must outlive both
    // calls.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    mgr.DragEnter(&enter);
    QCOMPARE(started.size(), 0);
    QVERIFY(enter.isAccepted());
    QVERIFY(mgr.GetDragItem()->isVisible());
    QDragLeaveEvent leave;
    mgr.DragLeave(&leave);
    QVERIFY(mgr.GetDragItem()); // hidden, not deleted
    QVERIFY(!mgr.GetDragItem()->isVisible());
    mgr.DragEnter(&enter);
    QVERIFY(mgr.GetDragItem()->isVisible());
}

void TestDesktopPieces::DropOnMainWindowIgnored()
{
    QWidget main;
    DragDropManager mgr(&main);
    QSignalSpy ended(&mgr, &DragDropManager::SigExternDragEnded);
    // A drag has to be active first, otherwise Drop would have nothing to end and the signal count
    // would stay 0.
    mgr.SlotSetExternDragStarted();
    QMimeData data;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The event is accepted beforehand, so the check after Drop can pass only if Drop itself
    // ignores it.
    drop.accept();
    mgr.Drop(&drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(ended.size(), 1);
    QVERIFY(!mgr.IsExternDragActive());
}

// An empty "opened" means the text is refused. Only http and https pass.
void TestDesktopPieces::ReportUrlOnlyWeb_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https page") << "https://127.0.0.1:5001/report?v=1"
                                << "https://127.0.0.1:5001/report?v=1";
    QTest::newRow("http page") << "http://127.0.0.1/feedback"
                               << "http://127.0.0.1/feedback";
    QTest::newRow("host without scheme") << " 127.0.0.1/report "
                                         << "http://127.0.0.1/report";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("program path") << "/usr/bin/xterm"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDesktopPieces::ReportUrlOnlyWeb()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    // A refused text gives an empty QUrl, whose toString() is empty and so matches the rows with
    // nothing to open.
    QCOMPARE(ReportBugWidget::ReportUrl(text).toString(), opened);
}

void TestDesktopPieces::ReportClickOpensBrowser()
{
    UrlRecorder recorder;
    // "file" is caught as well, so a wrongly opened local file would land in the recorder instead
    // of starting a program on the test machine.
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "Open");
    ReportBugWidget button;
    button.SetUrl(QStringLiteral("file:///tmp/x"));
    button.click();
    QVERIFY(recorder.Opened.isEmpty());
    button.SetUrl(QStringLiteral("https://127.0.0.1/report"));
    button.click();
    QCOMPARE(recorder.Opened, QList<QUrl>{QUrl(QStringLiteral("https://127.0.0.1/report"))});
    // URL handlers hold for the whole process, so they are removed before the local recorder goes
    // out of scope.
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestDesktopPieces::WallpaperPixels_data()
{
    // A 40 x 20 pixel red wallpaper with a blue first pixel on a green custom colour, on a
    // canvas of 100 x 80 logical pixels; samples are canvas pixels.
    QTest::addColumn<bool>("customColor");
    QTest::addColumn<bool>("customWallpaper");
    // The numbers are cast to DESKTOP_WALLPAPER_POS: 0 center, 1 fill, 2 fit, 3 stretch, 4 tile.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("samples");
    // The left edge is (100 - 40) / 2 = 30 and the top (80 - 20) / 2 = 30, so the picture covers x
    // 30 to 69 and y 30 to 49. The sample is at 31 because 30,30 is the blue pixel.
    QTest::newRow("center x1") << true << true << 0 << 1 << "31,30=red 29,30=#00ff00 69,49=red 70,49=#00ff00";
    // The canvas is 200 x 160 but the picture keeps its 40 x 20 canvas pixels, so it starts at
    // 80,70.
    QTest::newRow("center x2") << true << true << 0 << 2 << "81,70=red 79,70=#00ff00 119,89=red 120,89=#00ff00";
    // Fill takes the larger factor, 160 / 20 = 8, giving 320 x 160. The sides are cut by 60 each,
    // and the blue corner goes with them.
    QTest::newRow("fill x2") << true << true << 1 << 2 << "0,0=red 199,159=red 100,80=red";
    // Fit takes the smaller factor, 100 / 40 = 2.5, giving 100 x 50, so rows 15 to 64 are picture
    // and the rest is colour.
    QTest::newRow("fit x1") << true << true << 2 << 1 << "0,14=#00ff00 50,15=red 99,64=red 0,65=#00ff00";
    QTest::newRow("fit x2") << true << true << 2 << 2 << "0,29=#00ff00 100,30=red 199,129=red 0,130=#00ff00";
    QTest::newRow("stretch x2") << false << true << 3 << 2 << "100,80=red 199,159=red";
    QTest::newRow("tile x1") << true << true << 4 << 1 << "0,0=blue 40,0=blue 0,20=blue 80,60=blue 1,0=red";
    // Red at 20,0 shows that the step is 40 canvas pixels, not 20, and red at 1,1 that the blue
    // pixel is not enlarged.
    QTest::newRow("tile x2 every 20 logical")
        << true << true << 4 << 2 << "0,0=blue 40,0=blue 0,20=blue 160,140=blue 20,0=red 1,1=red";
    QTest::newRow("colour without picture") << true << false << 0 << 2 << "0,0=#00ff00 100,80=#00ff00";
    QTest::newRow("custom picture on default colour") << false << true << 0 << 1 << "0,0=#0079bc 31,30=red";
    // The default picture covers the canvas to its corners although the position is center, so the
    // position does not apply to it.
    QTest::newRow("server default picture") << false << false << 0 << 2 << "0,0=#c03040 199,159=#c03040";
}

void TestDesktopPieces::WallpaperPixels()
{
    QFETCH(bool, customColor);
    QFETCH(bool, customWallpaper);
    QFETCH(int, position);
    QFETCH(int, scale);
    QFETCH(QString, samples);
    WallpaperLook look;
    look.customColor = customColor;
    look.customWallpaper = customWallpaper;
    look.backgroundColor = QStringLiteral("#00ff00");
    look.position = static_cast<DESKTOP_WALLPAPER_POS>(position);
    look.image = QImage(40, 20, QImage::Format_ARGB32);
    look.image.fill(Qt::red);
    look.image.setPixelColor(0, 0, Qt::blue);
    // The ratio makes the picture 40 / scale logical pixels wide, which is why its canvas size
    // stays the same at scale 2.
    look.image.setDevicePixelRatio(scale);
    look.defaultImage = QImage(20, 10, QImage::Format_ARGB32);
    look.defaultImage.fill(QColor(QStringLiteral("#c03040")));
    const QImage canvas = RenderWallpaperCanvas(look, QSize(100, 80), scale);
    QCOMPARE(canvas.size(), QSize(100 * scale, 80 * scale));
    QCOMPARE(canvas.devicePixelRatio(), qreal(scale));
    for (const QString& sample : samples.split(' ')) {
        const QStringList parts = sample.split('=');
        const QStringList xy = parts[0].split(',');
        const QColor expected(parts[1]);
        const QColor actual = canvas.pixelColor(xy[0].toInt(), xy[1].toInt());
        QVERIFY2(actual.rgb() == expected.rgb(), qPrintable(QStringLiteral("%1 is %2").arg(sample, actual.name())));
    }
    // The task bar and the desktop get their own parts of the canvas.
    const QImage bar = CutWallpaper(canvas, QRect(0, 0, 100, 40));
    // The cut takes logical pixels: 100 x 40 at scale 2 gives an image of 200 x 80.
    QCOMPARE(bar.size(), QSize(100 * scale, 40 * scale));
    QCOMPARE(bar.pixelColor(0, 0), canvas.pixelColor(0, 0));
}

// Cells are 136 x 116 from (10, 9) and are counted down each column first. A height of 600 holds 5
// rows, so column 1 row 1 is 1 * 5 + 1 = 6; a height of 1000 holds 8, which gives 9.
void TestDesktopPieces::GridIndexes_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("areaHeight");
    QTest::addColumn<int>("index");
    QTest::newRow("first cell") << QPoint(10, 9) << 600 << 0;
    QTest::newRow("column 1 row 1") << QPoint(150, 130) << 600 << 6;
    QTest::newRow("last pixel of column 0") << QPoint(145, 9) << 600 << 0;
    QTest::newRow("first pixel of column 1") << QPoint(146, 9) << 600 << 5;
    // (595 - 9) / 116 gives row 5, one past the last row 4, and index 5 is the top of column 1.
    QTest::newRow("below the last full row: next column") << QPoint(20, 595) << 600 << 5;
    QTest::newRow("left margin truncates to 0") << QPoint(5, 9) << 600 << 0;
    QTest::newRow("taller area, more rows") << QPoint(150, 130) << 1000 << 9;
}

void TestDesktopPieces::GridIndexes()
{
    QFETCH(QPoint, point);
    QFETCH(int, areaHeight);
    QFETCH(int, index);
    QCOMPARE(ShortcutGrid::IndexAt(point, areaHeight), index);
}

void TestDesktopPieces::DragOverIcon_data()
{
    // Item 4 stands at (146, 125), 136 x 116, among 6 icons.
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("over");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    // Kind 0 is no action, 1 a move and 2 a merge. The target counts with the dragged icon taken
    // out: placing 2 before 4 ends at 3, because the icons after 2 move up by one.
    QTest::newRow("top strip, from before") << 2 << 4 << QPoint(200, 130) << 1 << 3;
    QTest::newRow("top strip, from after") << 5 << 4 << QPoint(200, 130) << 1 << 4;
    QTest::newRow("bottom strip, from before") << 2 << 4 << QPoint(200, 230) << 1 << 4;
    QTest::newRow("bottom strip, from after") << 5 << 4 << QPoint(200, 230) << 1 << 5;
    QTest::newRow("middle merges") << 2 << 4 << QPoint(200, 170) << 2 << 4;
    QTest::newRow("over itself") << 4 << 4 << QPoint(200, 170) << 0 << -1;
    // Index 6 equals the number of icons, so the drop means the end of the list, which is index 5
    // once the dragged icon is out.
    QTest::newRow("past the last icon") << 2 << 6 << QPoint(200, 170) << 1 << 5;
    QTest::newRow("beyond the icons") << 2 << 7 << QPoint(200, 170) << 0 << -1;
    QTest::newRow("negative index") << 2 << -1 << QPoint(200, 170) << 0 << -1;
    // The icon ends at y = 125 + 116 - 1 = 240, and that last row gives no action.
    QTest::newRow("last pixel row") << 2 << 4 << QPoint(200, 240) << 0 << -1;
}

void TestDesktopPieces::DragOverIcon()
{
    QFETCH(int, dragged);
    QFETCH(int, over);
    QFETCH(QPoint, point);
    QFETCH(int, kind);
    QFETCH(int, target);
    const ShortcutGrid::DropAction action = ShortcutGrid::ActionAt(dragged, over, 6, QRect(146, 125, 136, 116), point);
    QCOMPARE(int(action.kind), kind);
    QCOMPARE(action.target, target);
    // The merge zone runs from y 141 to 208, which leaves a strip of 16 above it and 32 below.
    QCOMPARE(ShortcutGrid::MergeZone(QRect(146, 125, 136, 116)), QRect(146, 141, 136, 68));
}

QObject* CreateDesktopPiecesTests()
{
    return new TestDesktopPieces;
}

#include "TestDesktopPieces.moc"
