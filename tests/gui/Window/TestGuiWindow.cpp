/*
 * Tests scaling, window geometry, masking, launch parameters, message boxes and radio choice
 * windows. Most tests build a TestDesktopHost first, open a window or box on it, drive it through
 * its slots, signals or simulated input, and compare the resulting state. Pure calculations such
 * as ComputeScaleValues, ScalePath and DragRect are called directly with table rows. The name
 * lookup set in hbIdAndName and the scale factor are shared by the whole process, so the first is
 * reset after use and the second is tested in child processes. Where an object deletes itself on
 * closing, the tests send the deferred deletions before they check that it is gone.
 */
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoRadioMsgWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoResizeRegion.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include "gui/Window/UlvoLaunchParams.h"
#include "lib/Json/JsonReader.h"
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {
// The smallest app window a test can create: the overrides do nothing. It passes app type 7 to its
// base, which is the type helpPageOfAppType expects to lead to the Snapshot page.
class TestAppWindow : public UlvoAppWindow
{
public:
    explicit TestAppWindow(const Json::Value& params = Json::Value()) : UlvoAppWindow(7, params) {}
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
};

// A revertable child whose dirtiness a test sets.
class DirtyChild : public QWidget, public UlvoRevertable
{
public:
    explicit DirtyChild(QWidget* parent) : QWidget(parent) {}
    void ResetToDefault() override {}
    void Revert() override { ++reverts; }
    // Counts each question, so a test can tell a child that was asked and said no from one that
    // was passed over.
    bool IsDirty() override
    {
        ++asked;
        return dirty;
    }
    bool IsDefault() override { return true; }
    void Commit() override {}
    bool dirty = false;
    int asked = 0;
    int reverts = 0;
};
} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// rest. A slot whose name ends in _data fills the table for the slot of the same name without that
// ending, which then runs once per row, so a pair must be renamed together.
class TestGuiWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitGuiTest(); }

    void scaleValues_data();
    void scaleValues();
    void scalePath_data();
    void scalePath();
    void scaledPixmap();
    void scaleFactorFromEnvironment_data();
    void scaleFactorFromEnvironment();

    void moveClamping_data();
    void moveClamping();
    void resizeClamping_data();
    void resizeClamping();
    void resizeDragKeepsMinimum_data();
    void resizeDragKeepsMinimum();
    void regionPlacement_data();
    void regionPlacement();
    void maximiseAndRestore();
    void maximisedWindowFitsASmallDesktop();
    void maximisedWindowIgnoresMoveAndResize();
    void resizableFlagTwiceCreatesOneSet();
    void windowWithoutRegionsSurvivesResizeModes();
    void appWindowMinimumSize();
    void appWindowDirtyAsksEveryChild();
    void launchParamsHbId_data();
    void launchParamsHbId();
    void launchParamsNested();
    void hbIdAndName_data();
    void hbIdAndName();
    void helpPageOfAppType();
    void maskSignalCreatesMaskWithSpinner();
    void maskedWindowTakesItsCloseButton_data();
    void maskedWindowTakesItsCloseButton();
    void maskedWindowTakesEscape_data();
    void maskedWindowTakesEscape();
    void modalChildBlocksParent();
    void headerTitleElidesAndRestores();
    void standaloneHeaderHidesMinimise();

    void msgBoxButtonTable_data();
    void msgBoxButtonTable();
    void msgBoxWidth_data();
    void msgBoxWidth();
    void msgBoxQuestionHeight();
    void msgBoxButtonClosesAndSignals_data();
    void msgBoxButtonClosesAndSignals();
    void msgBoxPresets_data();
    void msgBoxPresets();
    void msgBoxProgressWithoutRange();
    void dialogMsgBoxEscapeMeansNo();
    void dialogMsgBoxYesOnly();
    void dialogMsgBoxWithoutDesktopIsDrawnInIt();
    void dialogMsgBoxHasOnlyAClose();
    void dialogMsgBoxRefusesMinimise_data();
    void dialogMsgBoxRefusesMinimise();
    void enterPressesHighlightedButton_data();
    void enterPressesHighlightedButton();

    void radioMsgBoxCheckedIndex_data();
    void radioMsgBoxCheckedIndex();
    void radioMsgBoxButtons_data();
    void radioMsgBoxButtons();
    void radioMsgBoxContent();
    void radioOptionWindowChoice_data();
    void radioOptionWindowChoice();
    void radioOptionWindowTooltips();
};

namespace {
// Counts the answers a radio message box gives its receiver.
class RadioAnswers : public QObject
{
    Q_OBJECT
public:
    void Ok() { ++ok; }
    void Cancel() { ++cancel; }
    int ok = 0;
    int cancel = 0;
};
} // namespace

void TestGuiWindow::scaleValues_data()
{
    QTest::addColumn<int>("logicalDpi");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QByteArray>("env");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("imageScale");
    QTest::addColumn<double>("dpiScale");
    QTest::newRow("plain 96 dpi") << 96 << 1.0 << QByteArray() << 1.0 << 1 << 1.0;
    // 144 / 96 gives the factor 1.5. Qt reports a ratio of 1, so the whole 1.5 is left for the
    // program to apply, and the 2x images are taken because the factor is above 1.
    QTest::newRow("144 dpi without env") << 144 << 1.0 << QByteArray() << 1.5 << 2 << 1.5;
    QTest::newRow("env 1.25 on ratio 1") << 96 << 1.0 << QByteArray("1.25") << 1.25 << 2 << 1.25;
    // Here Qt already scales by 1.25, so dpiScale falls to 1.0 while the total factor stays 1.25.
    // With a ratio of 1, as in the row above, the same setting leaves 1.25 to the program. Mixing
    // the two up would scale twice or not at all.
    QTest::newRow("env 1.25 applied by qt") << 96 << 1.25 << QByteArray("1.25") << 1.25 << 2 << 1.0;
    QTest::newRow("env 1 keeps 1x") << 96 << 1.0 << QByteArray("1") << 1.0 << 1 << 1.0;
    QTest::newRow("unreadable env ignored") << 96 << 1.0 << QByteArray("abc") << 1.0 << 1 << 1.0;
    // With no variable set, the device ratio alone gives the factor 2. Qt applies it, so dpiScale
    // is 1.0.
    QTest::newRow("retina ratio 2") << 96 << 2.0 << QByteArray() << 2.0 << 2 << 1.0;
}

void TestGuiWindow::scaleValues()
{
    QFETCH(int, logicalDpi);
    QFETCH(double, dpr);
    QFETCH(QByteArray, env);
    QFETCH(double, factor);
    QFETCH(int, imageScale);
    QFETCH(double, dpiScale);
    const UlvoScaleValues v = ComputeScaleValues(logicalDpi, 96, dpr, env);
    QCOMPARE(v.scaleFactor, factor);
    QCOMPARE(v.imageScale, imageScale);
    QCOMPARE(v.dpiScale, dpiScale);
}

void TestGuiWindow::scalePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("scale 1") << ":/gui/images/%x/Shadow/a.png" << 1 << ":/gui/images/1x/Shadow/a.png";
    QTest::newRow("scale 2") << ":/gui/images/%x/Shadow/a.png" << 2 << ":/gui/images/2x/Shadow/a.png";
    // Each occurrence is replaced, not just the first.
    QTest::newRow("two placeholders") << "%x/a %x/b" << 2 << "2x/a 2x/b";
    QTest::newRow("no placeholder unchanged") << ":/gui/a.png" << 1 << ":/gui/a.png";
    // The placeholder counts only when a slash follows it, so a file name that merely begins with
    // %x is left as it is.
    QTest::newRow("placeholder without slash kept") << "%x.png" << 2 << "%x.png";
}

void TestGuiWindow::scalePath()
{
    QFETCH(QString, path);
    QFETCH(int, scale);
    QFETCH(QString, expected);
    QCOMPARE(ScalePath(path, scale), expected);
}

void TestGuiWindow::scaledPixmap()
{
    // A 2x resource of 48 x 48 pixels at a factor of 1.25 shows at 24 x 24 logical pixels.
    const QPixmap p =
        LoadScaledPixmapWith(QStringLiteral(":/gui/images/%x/MsgWidget/icon_question.png"), QSize(), 2, 1.25);
    // 60 pixels at a ratio of 1.25 show as 48 x 48 logical pixels.
    QCOMPARE(p.size(), QSize(60, 60));
    QCOMPARE(p.devicePixelRatio(), 1.25);
    const QPixmap info =
        LoadScaledPixmapWith(QStringLiteral(":/gui/images/%x/Info/icon_indicator_status_info.png"), QSize(), 2, 1.25);
    // The 48 x 48 image of the 2x set shrinks by 1.25 / 2 to 30 pixels, which at a ratio of 1.25
    // is 24 logical pixels.
    QCOMPARE(info.size(), QSize(30, 30));
    const QPixmap one =
        LoadScaledPixmapWith(QStringLiteral(":/gui/images/%x/Info/icon_indicator_status_info.png"), QSize(), 1, 1.0);
    // At factor 1 the 1x file is used at its own size, so it takes the same 24 logical pixels as
    // the scaled one above.
    QCOMPARE(one.size(), QSize(24, 24));
    // A missing file gives a null pixmap and no failure, so a caller can test for it with
    // isNull().
    QVERIFY(LoadScaledPixmapWith(QStringLiteral(":/gui/images/%x/none.png"), QSize(), 1, 1.0).isNull());
}

void TestGuiWindow::scaleFactorFromEnvironment_data()
{
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("expected");
    QTest::newRow("factor 1") << "1"
                              << "SCALE 1 1 integer";
    QTest::newRow("factor 1.25") << "1.25"
                                 << "SCALE 1.25 2 fractional";
    QTest::newRow("factor 2") << "2"
                              << "SCALE 2 2 integer";
}

void TestGuiWindow::scaleFactorFromEnvironment()
{
    // The process-wide values are taken from QT_SCALE_FACTOR on first use, so each
    // factor runs in a child process of this test.
    if (qEnvironmentVariableIsSet("ULVO_SCALE_CHILD")) {
        printf("SCALE %g %d %s\n", GetScaleFactor(), GetImageScale(), IsIntegerScale() ? "integer" : "fractional");
        // The parent reads this through a pipe, where stdout is buffered, so the line is pushed
        // out at once.
        fflush(stdout);
        return;
    }
    QFETCH(QString, env);
    QFETCH(QString, expected);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), env);
    environment.insert(QStringLiteral("ULVO_SCALE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Starts this same program with "function:row" as its argument, for example
    // "scaleFactorFromEnvironment:factor 1.25", so the child runs just the current row and prints
    // its values.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("scaleFactorFromEnvironment:") + QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    // The child's output also holds the test library's own lines, so the expected text is searched
    // for and not compared as a whole.
    QVERIFY2(output.contains(expected), qPrintable(output));
}

void TestGuiWindow::moveClamping_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("expected");
    // Desktop 1280 x 800, window 400 x 300, header 36.
    QTest::newRow("inside stays") << QPoint(100, 100) << QPoint(100, 100);
    // The left limit is 100 - 400 = -300, so 100 pixels of the window's right side stay within
    // reach of the mouse.
    QTest::newRow("far left keeps 100 px") << QPoint(-1000, 100) << QPoint(-300, 100);
    // 1280 - 1179 = 101 pixels of the left side stay visible.
    QTest::newRow("far right keeps 101 px") << QPoint(5000, 100) << QPoint(1179, 100);
    QTest::newRow("up stops at 0") << QPoint(100, -50) << QPoint(100, 0);
    // 800 - 36 - 1 = 763: the 36-pixel header stays fully on the desktop, so the window can be
    // dragged back up.
    QTest::newRow("down keeps header row") << QPoint(100, 5000) << QPoint(100, 763);
}

void TestGuiWindow::moveClamping()
{
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, expected);
    // The host is declared before the window and is therefore destroyed after it. The tests here
    // keep that order, so a window on the stack does not outlive its desktop.
    TestDesktopHost host;
    UlvoWindow window{Json::Value()};
    window.setGeometry(50, 50, 400, 300);
    window.show();
    QSignalSpy spy(&window, &UlvoBaseWindow::SigUpdateGeom);
    window.SlotMoveWindow(wanted);
    QCOMPARE(window.pos(), expected);
    // A move also updates the normal geometry, the one a maximised window returns to.
    QCOMPARE(window.GetNormalGeometry(), window.geometry());
    QCOMPARE(spy.count(), 1);
}

void TestGuiWindow::resizeClamping_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("inside applied") << QRect(100, 100, 400, 300) << QRect(90, 90, 420, 320) << QRect(90, 90, 420, 320);
    // The right edge stays put: the wanted rectangle runs from -50 to 499, and cutting it at 0
    // leaves a width of 500.
    QTest::newRow("left not past 0") << QRect(100, 100, 400, 300) << QRect(-50, 100, 550, 300)
                                     << QRect(0, 100, 500, 300);
    // A window already partly off the left side may not be pulled further out. Its left edge stays
    // at -40, not 0, so starting a resize does not make the window jump.
    QTest::newRow("left edge outside kept")
        << QRect(-40, 100, 400, 300) << QRect(-60, 100, 420, 300) << QRect(-40, 100, 400, 300);
    // QRect's corners are inclusive, so the last column of a 1280-pixel desktop is 1279 and the
    // last row of 800 is 799.
    QTest::newRow("right not past desktop")
        << QRect(100, 100, 400, 300) << QRect(100, 100, 2000, 300) << QRect(QPoint(100, 100), QPoint(1279, 399));
    QTest::newRow("bottom not past desktop")
        << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 2000) << QRect(QPoint(100, 100), QPoint(499, 799));
    // The top edge may come no closer than 36 to the bottom one: 799 - 36 = 763. The wanted 780
    // would leave too little for the header.
    QTest::newRow("top 36 above bottom") << QRect(100, 700, 400, 100) << QRect(100, 780, 400, 20)
                                         << QRect(QPoint(100, 763), QPoint(499, 799));
    QTest::newRow("top below 1 becomes 0")
        << QRect(100, 100, 400, 300) << QRect(100, -20, 400, 420) << QRect(QPoint(100, 0), QPoint(499, 399));
}

void TestGuiWindow::resizeClamping()
{
    QFETCH(QRect, start);
    QFETCH(QRect, wanted);
    QFETCH(QRect, expected);
    TestDesktopHost host;
    UlvoWindow window{Json::Value()};
    // A tiny minimum keeps the window's own least size out of the way. Otherwise it could hide the
    // limits tested here, such as the row that ends 37 pixels high.
    window.setMinimumSize(10, 10);
    window.AddWindowFlags(WIN_FLAG_RESIZABLE);
    window.show();
    window.setGeometry(start);
    window.SlotMoveWindow(start.topLeft().x() < 0 ? QPoint(start.x(), start.y()) : start.topLeft());
    window.setGeometry(start);
    // The normal geometry is the geometry when the drag began.
    window.SlotSetWindowGeom(start);
    window.SlotSetWindowGeom(wanted);
    QCOMPARE(window.geometry(), expected);
}

void TestGuiWindow::resizeDragKeepsMinimum_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");
    const QRect start(100, 100, 400, 300);
    // The type is a sum of edge bits: 1 left, 2 top, 4 right, 8 bottom. Dragging the left edge by
    // 1000 stops at the least width of 200. The right edge stays at 499, so the left one ends at
    // 499 - 200 + 1 = 300.
    QTest::newRow("left drag past right edge") << 1 << QPoint(1000, 0) << QRect(QPoint(300, 100), start.bottomRight());
    QTest::newRow("right drag past left edge") << 4 << QPoint(-1000, 0) << QRect(100, 100, 200, 300);
    // The same from above: the bottom edge stays at 399 and the least height is 150, so the top
    // stops at 399 - 150 + 1 = 250.
    QTest::newRow("top drag past bottom") << 2 << QPoint(0, 1000) << QRect(QPoint(100, 250), start.bottomRight());
    // 12 is 4 + 8, right and bottom together, so both parts of the mouse movement count: 400 + 50
    // and 300 + 40.
    QTest::newRow("bottom-right grows") << 12 << QPoint(50, 40) << QRect(100, 100, 450, 340);
    // For the left and top edges a negative movement enlarges the window: the origin goes to 80,
    // 90 and the size grows by 20 and 10.
    QTest::newRow("top-left grows") << 3 << QPoint(-20, -10) << QRect(80, 90, 420, 310);
}

void TestGuiWindow::resizeDragKeepsMinimum()
{
    QFETCH(int, type);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    QCOMPARE(UlvoResizeRegion::DragRect(QRect(100, 100, 400, 300), delta, type, QSize(200, 150)), expected);
}

void TestGuiWindow::regionPlacement_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("expected");
    // Target 300 x 200.
    QTest::newRow("strip left") << 1 << 0 << QRect(0, 6, 6, 188);
    // In mode 0 the regions lie inside the target as strips 6 pixels thick. An edge strip leaves 6
    // pixels free at each end for the corners: 300 - 12 = 288 wide, starting at 200 - 6 = 194.
    QTest::newRow("strip bottom") << 8 << 0 << QRect(6, 194, 288, 6);
    QTest::newRow("strip bottom-right corner") << 12 << 0 << QRect(294, 194, 6, 6);
    // In mode 1 the regions are 6 x 6 handles centred on the target's outline, so half of each
    // lies outside it, hence the -3.
    QTest::newRow("handle top-left") << 3 << 1 << QRect(-3, -3, 6, 6);
    // The middle of the right edge is at 300, 100; taking off half a handle gives 297, 97.
    QTest::newRow("handle right middle") << 4 << 1 << QRect(297, 97, 6, 6);
    QTest::newRow("handle top middle") << 2 << 1 << QRect(147, -3, 6, 6);
}

void TestGuiWindow::regionPlacement()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(QRect, expected);
    QWidget target;
    target.resize(300, 200);
    UlvoResizeRegion region(&target, type);
    region.SetMode(mode);
    QCOMPARE(region.geometry(), expected);
    // The mode is also published as a dynamic property, which a style sheet can select on.
    QCOMPARE(region.property("ResizeRegionType").toInt(), mode);
}

void TestGuiWindow::maximiseAndRestore()
{
    TestDesktopHost host;
    TestAppWindow window;
    window.show();
    window.setGeometry(120, 80, 960, 540);
    // setGeometry places the window, and the move slot records that place as the normal geometry
    // for the later restore.
    window.SlotMoveWindow(QPoint(120, 80));
    // The spy starts after the move, so the count of 2 below stands for one signal from maximising
    // and one from restoring.
    QSignalSpy spy(&window, &UlvoBaseWindow::SigUpdateGeom);
    window.SlotToggleMaximize();
    QVERIFY(window.IsMaximized());
    QCOMPARE(window.geometry(), QRect(0, 0, 1280, 800));
    QCOMPARE(window.GetHeader()->property("Maximized").toBool(), true);
    // A maximised window must not be resizable by its edges, so all eight regions are hidden while
    // it fills the desktop and come back on restoring.
    for (int i = 0; i < 8; ++i)
        QVERIFY(window.GetResizeRegion(i)->isHidden());
    window.SlotToggleMaximize();
    QVERIFY(!window.IsMaximized());
    QCOMPARE(window.geometry(), QRect(120, 80, 960, 540));
    for (int i = 0; i < 8; ++i)
        QVERIFY(!window.GetResizeRegion(i)->isHidden());
    QCOMPARE(spy.count(), 2);
    // The second argument of the signal is the new geometry, so listeners get the restored
    // rectangle and not the full desktop.
    QCOMPARE(spy.at(1).at(1).toRect(), QRect(120, 80, 960, 540));

    // Without the maximise bit nothing changes.
    UlvoWindow dialog{Json::Value()};
    dialog.SetMaximized(true);
    QVERIFY(!dialog.IsMaximized());
}

void TestGuiWindow::maximisedWindowFitsASmallDesktop()
{
    // A live view (at least 1280 x 628) maximised on the desktop of a main window at its own
    // least size (1300 x 650 less the 40-pixel task bar): it takes the desktop, no more, and
    // gets its own least size back when restored.
    TestDesktopHost host(QSize(1300, 610));
    TestAppWindow window;
    window.setMinimumSize(1280, 628);
    window.show();
    window.setGeometry(10, 10, 1280, 628);
    window.SetMaximized(true);
    // Qt does not let a widget get smaller than its minimum size. The height of 610 is therefore
    // reached only if the minimum of 628 is lifted while the window is maximised.
    QCOMPARE(window.geometry(), QRect(0, 0, 1300, 610));
    // The desktop grows and shrinks with the main window.
    window.FitMaximizedInto(QSize(1200, 500));
    QCOMPARE(window.geometry(), QRect(0, 0, 1200, 500));
    window.FitMaximizedInto(QSize(1900, 1000));
    QCOMPARE(window.geometry(), QRect(0, 0, 1900, 1000));
    window.SetMaximized(false);
    // The lifted minimum has to come back exactly; otherwise the restored window could be dragged
    // smaller than its content allows.
    QCOMPARE(window.minimumSize(), QSize(1280, 628));
    QCOMPARE(window.geometry(), QRect(10, 10, 1280, 628));
}

void TestGuiWindow::maximisedWindowIgnoresMoveAndResize()
{
    TestDesktopHost host;
    TestAppWindow window;
    window.show();
    window.SetMaximized(true);
    // The size is taken from the window itself, because what matters is that the two calls below
    // change nothing.
    const QRect full = window.geometry();
    window.SlotMoveWindow(QPoint(10, 10));
    window.SlotSetWindowGeom(QRect(10, 10, 1000, 600));
    QCOMPARE(window.geometry(), full);
}

void TestGuiWindow::resizableFlagTwiceCreatesOneSet()
{
    TestDesktopHost host;
    UlvoWindow window{Json::Value()};
    window.AddWindowFlags(WIN_FLAG_RESIZABLE);
    UlvoResizeRegion* first = window.GetResizeRegion(0);
    QVERIFY(first);
    window.AddWindowFlags(WIN_FLAG_RESIZABLE);
    QCOMPARE(window.GetResizeRegion(0), first);
    // Eight regions cover the four edges and the four corners. Adding the flag again must not put
    // a second set over the first.
    QCOMPARE(window.findChildren<UlvoResizeRegion*>().size(), 8);
    window.RemoveWindowFlags(WIN_FLAG_RESIZABLE);
    QVERIFY(!window.GetResizeRegion(0));
    // The window forgets its regions at once, but the widgets are still its children until their
    // deferred deletion has run, so the events are sent before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.findChildren<UlvoResizeRegion*>().size(), 0);
    window.AddWindowFlags(WIN_FLAG_RESIZABLE);
    QVERIFY(window.GetResizeRegion(0));
    // The new region may be allocated at the very address the deleted one had. Equal pointers
    // alone prove nothing, so the count of eight is accepted as well.
    QVERIFY(window.GetResizeRegion(0) != first || window.findChildren<UlvoResizeRegion*>().size() == 8);
}

// A window with the maximise flag but without the resizable one has no regions at all. Each call
// here would touch them, so each has to cope with null pointers.
void TestGuiWindow::windowWithoutRegionsSurvivesResizeModes()
{
    TestDesktopHost host;
    UlvoWindow window{Json::Value()};
    window.AddWindowFlags(WIN_FLAG_MAXIMIZE);
    window.SetResizeMode(1);
    window.ShowResizeRegions(false);
    window.ShowResizeRegions(true);
    window.show();
    window.resize(500, 400);
    window.SetMaximized(true);
    window.SetMaximized(false);
    QVERIFY(!window.GetResizeRegion(2));
}

void TestGuiWindow::appWindowMinimumSize()
{
    TestDesktopHost host;
    TestAppWindow window;
    QCOMPARE(window.minimumSize(), QSize(940, 515));
    // 0x1F has the five lowest flag bits set.
    QCOMPARE(window.GetWindowFlags(), 0x1F);
    // An app window is its own parent app window, so code that walks up from a child can ask any
    // window the same question.
    QCOMPARE(window.GetParentAppWin(), &window);
    window.show();
    window.setGeometry(100, 100, 1000, 600);
    window.SlotSetWindowGeom(QRect(100, 100, 1000, 600));
    auto* right = window.GetResizeRegion(4);
    const QRect rect =
        UlvoResizeRegion::DragRect(window.geometry(), QPoint(-500, 0), right->GetType(), window.minimumSize());
    // 1000 - 500 would be 500 pixels wide; the window's minimum holds the drag at 940.
    QCOMPARE(rect.width(), 940);
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
}

void TestGuiWindow::appWindowDirtyAsksEveryChild()
{
    TestDesktopHost host;
    TestAppWindow window;
    auto* a = new DirtyChild(window.GetContentWidget());
    auto* b = new DirtyChild(window.GetContentWidget());
    // This child sits below a plain widget and is not a direct child of the content widget. The
    // window asks direct children only, so a container has to pass the question on itself.
    auto* nested = new DirtyChild(new QWidget(window.GetContentWidget()));
    a->dirty = true;
    nested->dirty = true;
    // The first child already answers yes, yet the second must be asked too. Returning at the
    // first dirty child would leave b->asked at 0.
    QVERIFY(window.IsDirty());
    QCOMPARE(a->asked, 1);
    QCOMPARE(b->asked, 1);
    QCOMPARE(nested->asked, 0);
    window.Revert();
    // Revert reaches both direct children, including b, which is not dirty.
    QCOMPARE(a->reverts + b->reverts, 2);
    QCOMPARE(nested->reverts, 0);
}

void TestGuiWindow::launchParamsHbId_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("hbId");
    QTest::newRow("absent") << "{}" << 0;
    QTest::newRow("number") << "{\"HbId\": 5, \"HbName\": \"rs\"}" << 5;
    // A value of the wrong type gives 0, the same as an absent one, instead of raising an error.
    QTest::newRow("not a number") << "{\"HbId\": \"x\"}" << 0;
    QTest::newRow("null params") << "" << 0;
}

void TestGuiWindow::launchParamsHbId()
{
    QFETCH(QString, json);
    QFETCH(int, hbId);
    Json::Value params;
    // For the empty row the parser is skipped and params stays a null value, which the window
    // constructor has to accept.
    if (!json.isEmpty()) {
        Json::Reader reader;
        QVERIFY(reader.parse(json.toStdString(), params));
    }
    TestDesktopHost host;
    UlvoWindow window(params);
    QCOMPARE(window.GetHbId(), hbId);
}

void TestGuiWindow::launchParamsNested()
{
    Json::Value params;
    Json::Reader reader;
    QVERIFY(reader.parse(std::string("{\"HbId\": 3, \"HbName\": \"R\\u00e9cord\", "
                                     "\"param\": {\"itemId\": 7, \"list\": [1, \"a\", true, null]}}"),
                         params));
    TestDesktopHost host;
    UlvoWindow window(params);
    const QVariantMap map = window.GetLaunchParams();
    // JSON integers arrive as 64-bit values. A comparison with a plain int variant would depend on
    // how QVariant converts, so the exact type is written out.
    QCOMPARE(map.value(QStringLiteral("HbId")), QVariant(qlonglong(3)));
    // The literal is split because C++ reads as many hex digits as it can: the c of "cord" would
    // otherwise become part of the escape \xa9.
    QCOMPARE(map.value(QStringLiteral("HbName")).toString(), QString::fromUtf8("R\xc3\xa9"
                                                                               "cord"));
    const QVariantMap inner = map.value(QStringLiteral("param")).toMap();
    QCOMPARE(inner.value(QStringLiteral("itemId")), QVariant(qlonglong(7)));
    const QVariantList list = inner.value(QStringLiteral("list")).toList();
    QCOMPARE(list.size(), 4);
    QCOMPARE(list.at(0), QVariant(qlonglong(1)));
    QCOMPARE(list.at(1), QVariant(QStringLiteral("a")));
    QCOMPARE(list.at(2), QVariant(true));
    // A JSON null keeps its place in the list as an invalid QVariant, so the indexes of the other
    // elements do not shift.
    QVERIFY(!list.at(3).isValid());
    QCOMPARE(window.GetHbId(), 3);
}

void TestGuiWindow::hbIdAndName_data()
{
    QTest::addColumn<bool>("withLookup");
    QTest::addColumn<int>("hbId");
    QTest::addColumn<QString>("name");
    QTest::newRow("known server") << true << 4
                                  << QString::fromUtf8("Lager S\xc3\xbc"
                                                       "d");
    QTest::newRow("unknown server gives an empty name") << true << 9 << "";
    // The lookup is not installed for this row, so it relies on the previous row having reset it.
    // The id is still written, with an empty name.
    QTest::newRow("no server list yet") << false << 4 << "";
}

void TestGuiWindow::hbIdAndName()
{
    QFETCH(bool, withLookup);
    QFETCH(int, hbId);
    QFETCH(QString, name);
    if (withLookup)
        SetRecServerNameLookup([](int id) {
            return id == 4 ? QString::fromUtf8("Lager S\xc3\xbc"
                                               "d")
                           : QString();
        });
    Json::Value params;
    params["param"]["itemId"] = 2;
    SetHbIdAndName(hbId, params);
    // The lookup is one function for the whole process. Clearing it here keeps it from answering
    // in later rows and tests.
    SetRecServerNameLookup(nullptr);
    QCOMPARE(params["HbId"].asInt(), hbId);
    QCOMPARE(QString::fromStdString(params["HbName"].asString()), name);
    QCOMPARE(params["param"]["itemId"].asInt(), 2); // other members stay
    TestDesktopHost host;
    UlvoWindow window(params);
    QCOMPARE(window.GetHbId(), hbId);
}

void TestGuiWindow::helpPageOfAppType()
{
    TestDesktopHost host;
    TestAppWindow app;
    QVERIFY(app.HasHelp());
    QCOMPARE(app.GetHelpPage(), QStringLiteral("ULVO.TQ.App.Snapshot.Instance"));
    // The help page follows the current app type and is not fixed when the window is created.
    app.SetAppType(5);
    QCOMPARE(app.GetHelpPage(), QStringLiteral("ULVO.TQ.App.Camera.Instance"));
}

void TestGuiWindow::maskSignalCreatesMaskWithSpinner()
{
    TestDesktopHost host;
    UlvoWindow window{Json::Value()};
    window.show();
    QVERIFY(!window.IsMasked());
    // The window listens to its own signal, so code that holds only the window can raise the mask
    // without calling a slot.
    emit window.SigMask();
    QVERIFY(window.IsMasked());
    QVERIFY(window.GetLoadingMask()->GetLoadingWidget()->isVisible());
    // The mask spans the entire window, header included, which is why the close button needs the
    // handling tested further down.
    QCOMPARE(window.GetLoadingMask()->size(), window.size());
    emit window.SigUnmask();
    QVERIFY(!window.IsMasked());
    UlvoWindow other{Json::Value()};
    other.SlotUnmask(); // never masked: only logs
    // The mask is created when it is first shown. Unmasking a window that had none must not create
    // one or use a null pointer.
    QVERIFY(!other.GetLoadingMask());
}

namespace {
// A left click where a user's would land: on the topmost widget of the window at that point.
void ClickWindowAt(QWidget* window, const QPoint& pos)
{
    // childAt() returns null where no child lies under the point; the click then belongs to the
    // window itself.
    QWidget* target = window->childAt(pos);
    if (!target)
        target = window;
    // mouseClick expects coordinates of the widget it clicks, so the window position is translated
    // first.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
}

QPoint CloseButtonCentre(UlvoBaseWindow& window)
{
    QWidget* close = window.GetHeader()->GetCloseButton();
    // The centre is given in window coordinates, which is what childAt() and ClickWindowAt take.
    return close->mapTo(&window, close->rect().center());
}
} // namespace

void TestGuiWindow::maskedWindowTakesItsCloseButton_data()
{
    QTest::addColumn<bool>("spinner");
    QTest::addColumn<bool>("modalChild");
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<int>("closes");
    QTest::newRow("loading mask with spinner") << true << false << true << 1;
    QTest::newRow("loading mask without spinner") << false << false << true << 1;
    QTest::newRow("elsewhere on the mask nothing") << true << false << false << 0;
    // The button lies under the point here as well, but a window with an open modal child may not
    // be closed from below it.
    QTest::newRow("a modal child keeps the window blocked") << true << true << true << 0;
}

// A window waiting under its loading mask for a reply that does not come can still be closed:
// the mask keeps its size over the header, and a click on the close button goes through it.
void TestGuiWindow::maskedWindowTakesItsCloseButton()
{
    QFETCH(bool, spinner);
    QFETCH(bool, modalChild);
    QFETCH(bool, onButton);
    QFETCH(int, closes);
    TestDesktopHost host;
    UlvoWindow window{Json::Value()};
    window.resize(600, 400);
    window.show();
    UlvoWindow child{Json::Value()};
    if (modalChild) {
        child.SetParentModalWin(&window);
        child.show();
    }
    window.SlotMask(spinner);
    QCOMPARE(window.GetLoadingMask()->size(), window.size());
    QSignalSpy closeClicks(&window, &UlvoBaseWindow::SigCloseClicked);
    // The other point is 300, 380 in a window of 600 x 400: on the mask, but far from the header.
    const QPoint pos = onButton ? CloseButtonCentre(window) : QPoint(window.width() / 2, window.height() - 20);
    // Makes sure the mask really covers the button. If the button were on top, the click would hit
    // it directly and the test would prove nothing about passing clicks through.
    QVERIFY(window.childAt(pos) != window.GetHeader()->GetCloseButton());
    ClickWindowAt(&window, pos);
    QCOMPARE(closeClicks.size(), closes);
    // The click is only reported by the signal; it does not lift the mask.
    QVERIFY(window.IsMasked());
}

void TestGuiWindow::maskedWindowTakesEscape_data()
{
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("modalChild");
    QTest::addColumn<int>("closes");
    QTest::newRow("masked: Escape is the close button") << true << false << 1;
    // Unmasked, the dialog's own keys answer: without a cancel button it closes as its header does.
    QTest::newRow("not masked: Escape is the dialog's close") << false << false << 1;
    QTest::newRow("a modal child answers for itself") << true << true << 0;
}

// Escape reaches a masked window from a field inside it and from the mask once clicked.
void TestGuiWindow::maskedWindowTakesEscape()
{
    QFETCH(bool, masked);
    QFETCH(bool, modalChild);
    QFETCH(int, closes);
    TestDesktopHost host;
    UlvoWindow window{Json::Value()};
    auto* edit = new QLineEdit(&window);
    window.AddContentWidget(edit);
    window.resize(600, 400);
    window.show();
    UlvoWindow child{Json::Value()};
    if (modalChild) {
        child.SetParentModalWin(&window);
        child.show();
    }
    // The mask goes up after the modal child is shown, so in the last row both block the window
    // together.
    if (masked)
        window.SlotMask(true);
    QSignalSpy closeClicks(&window, &UlvoBaseWindow::SigCloseClicked);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(closeClicks.size(), closes);
    if (masked && !modalChild) {
        ClickWindowAt(&window, QPoint(window.width() / 2, window.height() - 20));
        QTest::keyClick(window.GetLoadingMask(), Qt::Key_Escape);
        // One close from the field inside the window and one from the mask itself.
        QCOMPARE(closeClicks.size(), 2);
    }
}

void TestGuiWindow::modalChildBlocksParent()
{
    TestDesktopHost host;
    UlvoWindow parent{Json::Value()};
    parent.show();
    UlvoWindow child{Json::Value()};
    child.SetParentModalWin(&parent);
    // Setting the parent links both windows at once, before the child is shown; the parent is
    // covered after show() and freed again by close().
    QCOMPARE(parent.GetModalChildWin(), &child);
    QCOMPARE(child.GetStickToWin(), &parent);
    child.show();
    QVERIFY(parent.IsModalMasked());
    child.close();
    QVERIFY(!parent.IsModalMasked());
}

void TestGuiWindow::headerTitleElidesAndRestores()
{
    TestDesktopHost host;
    UlvoWindow window{Json::Value()};
    const QString title = QStringLiteral("A rather long window title that will not fit a narrow window");
    window.SetTitle(title);
    window.show();
    window.resize(400, 300);
    // The title is fitted to the header when the layout has settled, so the pending events have to
    // run before it is read.
    QCoreApplication::processEvents();
    QVERIFY(window.GetHeader()->GetShownTitle() != title);
    QVERIFY(window.GetHeader()->GetShownTitle().endsWith(QChar(0x2026)));
    // The header's least width allows for the full title, so 20 pixels more must bring the whole
    // text back. The header therefore has to keep the original title and not just the shortened
    // one.
    window.resize(window.GetHeaderMinWidth() + 20, 300);
    QCoreApplication::processEvents();
    QCOMPARE(window.GetHeader()->GetShownTitle(), title);
    // Both side areas keep one width, so the title stays centred.
    QCOMPARE(window.GetHeader()->GetLeftArea()->width(), window.GetHeader()->GetRightArea()->width());
}

void TestGuiWindow::standaloneHeaderHidesMinimise()
{
    TestDesktopHost host;
    // Has to be set before the window is created: the minimise flag is already missing right after
    // construction.
    host.m_blStandalone = true;
    TestAppWindow window;
    QCOMPARE(window.GetWindowFlags() & WIN_FLAG_MINIMIZE, 0);
    window.MakeStandalone();
    QVERIFY(window.IsMaximized());
    QVERIFY(window.GetHeader()->GetMessageButton());
    QVERIFY(!window.GetHeader()->GetMessageButton()->isHidden());
    // The header's message button is handed to the host, so the desktop knows which button to use
    // for its messages in a standalone window.
    QCOMPARE(host.m_pMessageButton, window.GetHeader()->GetMessageButton());

    // For standalone type 10 the same header hides the message and full-screen buttons. They still
    // exist, so callers need no null check for them.
    host.m_nStandaloneType = 10;
    TestAppWindow help;
    help.MakeStandalone();
    QVERIFY(help.GetHeader()->GetMessageButton()->isHidden());
    QVERIFY(help.GetHeader()->GetFullScreenButton()->isHidden());
}

void TestGuiWindow::msgBoxButtonTable_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<int>("highlighted"); // the default button, which Enter presses
    // The casts are needed because Qt Test compares the type of each value with its column, and an
    // enum is not an int there.
    QTest::newRow("0 ok") << 0 << QList<int>{MSG_BTN_OK} << int(MSG_BTN_OK);
    QTest::newRow("1 yes no") << 1 << QList<int>{MSG_BTN_YES, MSG_BTN_NO} << int(MSG_BTN_YES);
    QTest::newRow("2 ok cancel") << 2 << QList<int>{MSG_BTN_OK, MSG_BTN_CANCEL} << int(MSG_BTN_OK);
    QTest::newRow("3 save cancel") << 3 << QList<int>{MSG_BTN_SAVE, MSG_BTN_CANCEL} << int(MSG_BTN_SAVE);
    // Continue takes a risk (a certificate nobody vouches for): the refusal is the default.
    QTest::newRow("4 continue cancel") << 4 << QList<int>{MSG_BTN_CONTINUE, MSG_BTN_CANCEL} << int(MSG_BTN_CANCEL);
    // No button has the id -1, so the loop below expects none to be highlighted.
    QTest::newRow("5 none") << 5 << QList<int>{} << -1;
}

void TestGuiWindow::msgBoxButtonTable()
{
    QFETCH(int, set);
    QFETCH(QList<int>, buttons);
    QFETCH(int, highlighted);
    TestDesktopHost host;
    UlvoMsgWidget* box = ShowMsgBox(host.m_pArea, QStringLiteral("Text"), MSG_ICON_NONE, set, false);
    QVERIFY(box);
    for (int id = 0; id < 6; ++id) {
        QPushButton* button = box->GetButton(id);
        // The box returns null for a button that is not in its set, so callers have to check
        // before using one.
        QCOMPARE(button != nullptr, buttons.contains(id));
        if (!button)
            continue;
        // Three things must agree for each button: blue for the highlighted one, black for the
        // others, and Qt's default flag, which decides what Enter presses.
        QCOMPARE(qobject_cast<UlvoBlueButton*>(button) != nullptr, id == highlighted);
        QCOMPARE(qobject_cast<UlvoBlackButton*>(button) != nullptr, id != highlighted);
        QCOMPARE(button->isDefault(), id == highlighted);
    }
    QCOMPARE(box->GetButtonRow()->isHidden(), set == 5);
    // Without a window behind it the box opens all the same.
    QCOMPARE(host.m_opened.size(), 1);
    delete box;
}

void TestGuiWindow::msgBoxWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("expected"); // -1: compute from the longest line
    // The least width: 40 around the text plus 300 for the text itself. An icon does not change
    // it, but a progress bar lowers it to 290.
    QTest::newRow("short text no icon") << "Hi" << 2 << 0 << 340;
    QTest::newRow("short text with icon") << "Hi" << 0 << 0 << 340;
    QTest::newRow("short text with progress") << "Hi" << 2 << 1 << 290;
    // The widest box: 40 + 590. Longer text has to wrap.
    QTest::newRow("very long text stops at 630") << QString(300, QLatin1Char('w')) << 2 << 0 << 630;
    QTest::newRow("long text with icon stops at 630") << QString(300, QLatin1Char('w')) << 1 << 0 << 630;
    // With no text the minimum of 300 is dropped too, and just the fixed 40 are left.
    QTest::newRow("empty text only icon area") << "" << 2 << 0 << 40;
    QTest::newRow("two lines longer wins") << QString("ab<br/>") + QString(40, QLatin1Char('m')) << 2 << 0 << -1;
}

void TestGuiWindow::msgBoxWidth()
{
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(int, progress);
    QFETCH(int, expected);
    TestDesktopHost host;
    std::unique_ptr<UlvoMsgWidget> box(ShowMsgBox(host.m_pArea, text, icon, MSG_BUTTONS_OK, false, false, progress));
    if (expected < 0) {
        const QFontMetrics fm(box->GetTextLabel()->font());
        // The longest line plus 16, held between 300 and 590, plus the fixed 40. A line of 400
        // pixels gives 456. The font differs between systems, so this row is computed and not
        // written as a number.
        expected = 40 + qBound(300, fm.horizontalAdvance(QString(40, QLatin1Char('m'))) + 16, 590);
    }
    QCOMPARE(box->width(), expected);
}

void TestGuiWindow::msgBoxQuestionHeight()
{
    TestDesktopHost host;
    std::unique_ptr<UlvoMsgWidget> box(
        ShowMsgBox(host.m_pArea, QStringLiteral("One line"), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, false));
    // 48 + 64 + 28 = 140 is a lower bound, since the text may need more height than the least 28.
    QVERIFY(box->height() >= 48 + 64 + 28);
    std::unique_ptr<UlvoMsgWidget> none(
        ShowMsgBox(host.m_pArea, QStringLiteral("One line"), MSG_ICON_NONE, MSG_BUTTONS_NONE, false));
    // Without a button row the height is exact: a label 20 pixels high counts as 28 and gives 92,
    // one of 50 gives 114.
    QCOMPARE(none->height(), qMax(28, none->GetTextLabel()->height()) + 64);
}

void TestGuiWindow::msgBoxButtonClosesAndSignals_data()
{
    QTest::addColumn<bool>("risky");
    QTest::newRow("plain question") << false;
    // The row made anew for the marked question still answers once and closes the box.
    QTest::newRow("question that confirms a risk") << true;
}

void TestGuiWindow::msgBoxButtonClosesAndSignals()
{
    QFETCH(bool, risky);
    TestDesktopHost host;
    TestAppWindow app;
    app.show();
    QPointer<UlvoMsgWidget> box =
        ShowMsgBox(app.GetContentWidget(), QStringLiteral("Sure?"), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
    // Marking the box builds its button row again, so a button must be fetched after this call;
    // one taken earlier may already be deleted.
    box->SetConfirmsRisk(risky);
    QCOMPARE(box->GetParentModalWin(), &app);
    QCOMPARE(box->GetParentAppWin(), &app);
    QVERIFY(app.IsModalMasked());
    QSignalSpy yes(box.data(), &UlvoMsgWidget::SigYesClicked);
    QSignalSpy no(box.data(), &UlvoMsgWidget::SigNoClicked);
    box->GetButton(MSG_BTN_YES)->click();
    QCOMPARE(yes.count(), 1);
    QCOMPARE(no.count(), 0);
    // The click closes the box but leaves its deletion to the event loop, so this runs before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
    QVERIFY(!app.IsModalMasked());
}

void TestGuiWindow::msgBoxPresets_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("created");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("highlighted");
    // A preset stands for a fixed text, icon, button set and default button; the rows check all
    // but the text.
    QTest::newRow("0 usb space notice") << 0 << true << int(MSG_ICON_INFO) << int(MSG_BUTTONS_OK) << int(MSG_BTN_OK);
    // Yes throws away what was typed: Return keeps it.
    QTest::newRow("1 lost changes question")
        << 1 << true << int(MSG_ICON_QUESTION) << int(MSG_BUTTONS_YES_NO) << int(MSG_BTN_NO);
    QTest::newRow("2 nothing changed notice")
        << 2 << true << int(MSG_ICON_NONE) << int(MSG_BUTTONS_OK) << int(MSG_BTN_OK);
    // An unknown number gives a null pointer and opens nothing, so callers have to check the
    // result.
    QTest::newRow("3 unknown") << 3 << false << 0 << 0 << -1;
}

void TestGuiWindow::msgBoxPresets()
{
    QFETCH(int, preset);
    QFETCH(bool, created);
    QFETCH(int, icon);
    QFETCH(int, set);
    QFETCH(int, highlighted);
    TestDesktopHost host;
    QPointer<UlvoMsgWidget> box = ShowMsgBox(host.m_pArea, preset);
    QCOMPARE(!box.isNull(), created);
    QCOMPARE(host.m_opened.size(), created ? 1 : 0);
    if (!box)
        return;
    QCOMPARE(box->GetIconKind(), icon);
    QCOMPARE(box->GetButtonSet(), set);
    QCOMPARE(box->GetDefaultButton(), box->GetButton(highlighted));
    QVERIFY(qobject_cast<UlvoBlueButton*>(box->GetButton(highlighted)));
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    // The box deletes itself when closed. This test does not close it, so it is deleted by hand
    // while the host still exists.
    delete box.data();
}

void TestGuiWindow::msgBoxProgressWithoutRange()
{
    TestDesktopHost host;
    std::unique_ptr<UlvoMsgWidget> box(
        ShowMsgBox(host.m_pArea, QStringLiteral("Working"), MSG_ICON_NONE, MSG_BUTTONS_NONE, false, false, 1));
    // With a range of 0 to 0 the bar has no length to advance along. Stepping it has to leave the
    // value at 0 and, above all, not divide by the empty range.
    box->GetProgressBar()->setRange(0, 0);
    for (int i = 0; i < 5; ++i)
        box->SlotUpdateProg();
    QCOMPARE(box->GetProgressBar()->value(), 0);
    box->GetProgressBar()->setRange(0, 100);
    // 150 lies outside 0 to 100; the valid 40 after it must still be taken.
    box->SlotUpdateProgress(150);
    box->SlotUpdateProgress(40);
    QCOMPARE(box->GetProgressBar()->value(), 40);
    // Paints the whole box into a pixmap, so the drawing code for the bar runs as well.
    box->grab();
}

void TestGuiWindow::dialogMsgBoxEscapeMeansNo()
{
    TestDesktopHost host;
    auto* dialog = new UlvoDialogMsgBox(host.m_pMain, QStringLiteral("Leave?"), MSG_BUTTONS_YES_NO, MSG_ICON_QUESTION);
    QSignalSpy yes(dialog, &UlvoDialogMsgBox::SigYesClicked);
    QSignalSpy no(dialog, &UlvoDialogMsgBox::SigNoClicked);
    dialog->show();
    // QDialog turns the Escape key into reject(), so this call stands for the key.
    dialog->reject();
    QCOMPARE(no.count(), 1);
    QCOMPARE(yes.count(), 0);
}

void TestGuiWindow::dialogMsgBoxYesOnly()
{
    TestDesktopHost host;
    auto* dialog = new UlvoDialogMsgBox(host.m_pMain, QStringLiteral("Leave?"), MSG_BUTTONS_YES_NO, MSG_ICON_QUESTION);
    QSignalSpy yes(dialog, &UlvoDialogMsgBox::SigYesClicked);
    QSignalSpy no(dialog, &UlvoDialogMsgBox::SigNoClicked);
    dialog->show();
    dialog->GetMsgWidget()->GetButton(MSG_BTN_YES)->click();
    QCOMPARE(yes.count(), 1);
    // Closing the dialog after Yes must not also count as a refusal, or the caller would get both
    // answers.
    QCOMPARE(no.count(), 0);
}

// At the login there is no desktop yet: the box and its dialog are one window, drawn in the
// box's own colour, with no shadow left over of the window the box was before it had a place.
void TestGuiWindow::dialogMsgBoxWithoutDesktopIsDrawnInIt()
{
    TestAppStyleSheet style;
    QWidget login;
    login.resize(800, 600);
    login.show();
    // The colours are read from the screen further down, so the windows have to be really shown
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    auto* dialog = new UlvoDialogMsgBox(&login, QStringLiteral("The certificate could not be verified."),
                                        MSG_BUTTONS_CONTINUE_CANCEL, MSG_ICON_QUESTION);
    UlvoMsgWidget* box = dialog->GetMsgWidget();
    QCOMPARE(box->parentWidget(), static_cast<QWidget*>(dialog));
    QVERIFY(!box->isWindow());
    QVERIFY(!box->GetShadow());
    // A shadow given up by the box would still be in the widget list until its deferred deletion
    // has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* shadow = qobject_cast<UlvoShadow*>(widget);
        // Other shadows may exist; just one that still belongs to this box is wrong.
        QVERIFY(!shadow || shadow->GetTarget() != box);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->size(), box->size());
    const QImage shown = dialog->windowHandle()->screen()->grabWindow(dialog->winId()).toImage();
    // The picture is measured in pixels and the dialog in logical units, so the two are equal at a
    // device ratio of 1.
    QCOMPARE(shown.size(), dialog->size());
    // Points 6 to 8 pixels from the edges: a margin, frame or shadow left around the box would
    // show there in another colour than the box's own.
    for (const QPoint& at : {QPoint(6, 6), QPoint(shown.width() / 2, 8), QPoint(shown.width() - 6, shown.height() - 6),
                             QPoint(6, shown.height() - 6)})
        QCOMPARE(shown.pixelColor(at).name(), QStringLiteral("#fafafa"));
    delete dialog;
}

// The platform's title bar of a message dialog (the login's "Wrong code" one) holds a close
// button alone: the window manager adds minimise and maximise unless the window's hints say
// which buttons it has. Some managers (openbox) read no buttons from those hints but offer no
// maximise and no resizing for a window of one fixed size.
void TestGuiWindow::dialogMsgBoxHasOnlyAClose()
{
    TestDesktopHost host;
    auto* dialog = new UlvoDialogMsgBox(host.m_pMain, QStringLiteral("Wrong code"), MSG_BUTTONS_OK, MSG_ICON_WARNING);
    dialog->show();
    QVERIFY(dialog->windowHandle());
    // The flags are read from the native window and not from the widget, because the window
    // manager sees those.
    const Qt::WindowFlags flags = dialog->windowHandle()->flags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!dialog->windowHandle()->minimumSize().isEmpty());
    // Equal least and greatest sizes are what makes the window fixed for managers that ignore the
    // button hints. The check above rules out an empty size, which would satisfy this one too.
    QCOMPARE(dialog->windowHandle()->maximumSize(), dialog->windowHandle()->minimumSize());
    QCOMPARE(dialog->size(), dialog->windowHandle()->minimumSize());
    dialog->close();
}

void TestGuiWindow::dialogMsgBoxRefusesMinimise_data()
{
    QTest::addColumn<bool>("withOwner");
    QTest::newRow("the box alone minimised") << false;
    // As openbox does: the dialog's whole group, the login window with it.
    QTest::newRow("the box minimised with its window") << true;
}

// A minimise the window manager asks of a message dialog (the login's "Wrong verification
// code." box) is refused: the box and the window it belongs to stay in sight, where without a
// task bar nothing would bring them back.
void TestGuiWindow::dialogMsgBoxRefusesMinimise()
{
    QFETCH(bool, withOwner);
    QWidget login;
    login.resize(800, 600);
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    // Guarded, because the dialog deletes itself once it has been answered.
    QPointer<UlvoDialogMsgBox> dialog =
        new UlvoDialogMsgBox(&login, QStringLiteral("Wrong verification code."), MSG_BUTTONS_OK, MSG_ICON_WARNING);
    QSignalSpy ok(dialog.data(), &UlvoDialogMsgBox::SigOkClicked);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The owner goes first, so by the time the dialog is minimised both have to be brought back.
    if (withOwner)
        login.setWindowState(login.windowState() | Qt::WindowMinimized);
    dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
    // The window state changes by way of events from the window system, so the test waits for it
    // instead of looking once.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isMinimized(), 5000);
    QVERIFY(!login.isMinimized());
    QVERIFY(dialog->isVisible());
    QVERIFY(login.isVisible());
    // Still the box it was: nothing answered, OK answers it.
    QCOMPARE(ok.count(), 0);
    dialog->GetMsgWidget()->GetButton(MSG_BTN_OK)->click();
    QCOMPARE(ok.count(), 1);
    QTRY_VERIFY(dialog.isNull());
}

void TestGuiWindow::enterPressesHighlightedButton_data()
{
    QTest::addColumn<bool>("inDialog");
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("risky");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pressed");
    // Plain int copies of the key codes, since the column holds int and a Qt::Key value would not
    // match it.
    const int enter = Qt::Key_Return;
    const int escape = Qt::Key_Escape;
    QTest::newRow("desktop notice: OK") << false << int(MSG_BUTTONS_OK) << false << enter << int(MSG_BTN_OK);
    QTest::newRow("desktop question: Yes") << false << int(MSG_BUTTONS_YES_NO) << false << enter << int(MSG_BTN_YES);
    QTest::newRow("login error dialog: OK") << true << int(MSG_BUTTONS_OK) << false << enter << int(MSG_BTN_OK);
    QTest::newRow("dialog question: Yes") << true << int(MSG_BUTTONS_YES_NO) << false << enter << int(MSG_BTN_YES);
    QTest::newRow("certificate question: Cancel")
        << true << int(MSG_BUTTONS_CONTINUE_CANCEL) << false << enter << int(MSG_BTN_CANCEL);
    // Without any risk mark Cancel is already the default of this set; the rows marked risky below
    // reach the same result for sets whose default is normally to go ahead.
    QTest::newRow("desktop certificate question: Cancel")
        << false << int(MSG_BUTTONS_CONTINUE_CANCEL) << false << enter << int(MSG_BTN_CANCEL);
    QTest::newRow("risky desktop question: No") << false << int(MSG_BUTTONS_YES_NO) << true << enter << int(MSG_BTN_NO);
    QTest::newRow("risky dialog question: No") << true << int(MSG_BUTTONS_YES_NO) << true << enter << int(MSG_BTN_NO);
    QTest::newRow("risky ok cancel: Cancel")
        << false << int(MSG_BUTTONS_OK_CANCEL) << true << enter << int(MSG_BTN_CANCEL);
    QTest::newRow("risky save cancel: Cancel")
        << false << int(MSG_BUTTONS_SAVE_CANCEL) << true << enter << int(MSG_BTN_CANCEL);
    // Escape gives No whether or not the question is marked, as the next row shows; the mark
    // changes the answer to Enter alone.
    QTest::newRow("risky desktop question, escape: No")
        << false << int(MSG_BUTTONS_YES_NO) << true << escape << int(MSG_BTN_NO);
    QTest::newRow("plain desktop question, escape: No")
        << false << int(MSG_BUTTONS_YES_NO) << false << escape << int(MSG_BTN_NO);
}

// Enter goes to whatever holds the focus, as a user's key does: a field of the window below
// the box had it before the box opened. A question marked as confirming a risk is marked
// after it opened, as its callers do; Return then refuses, and Escape refuses as ever.
void TestGuiWindow::enterPressesHighlightedButton()
{
    QFETCH(bool, inDialog);
    QFETCH(int, set);
    QFETCH(bool, risky);
    QFETCH(int, key);
    QFETCH(int, pressed);
    TestDesktopHost host;
    TestAppWindow app;
    auto* field = new QLineEdit(app.GetContentWidget());
    app.show();
    QApplication::setActiveWindow(&app);
    // Gives the focus to the window underneath. If the box did not take it over, the key would end
    // up in this field.
    field->setFocus();
    QPointer<UlvoMsgWidget> box;
    QPointer<UlvoDialogMsgBox> dialog;
    QWidget* top = nullptr;
    if (inDialog) {
        dialog = new UlvoDialogMsgBox(&app, QStringLiteral("Wrong code"), set, MSG_ICON_WARNING);
        if (risky)
            dialog->SetConfirmsRisk();
        // Fetched after the mark, as the buttons are read from this widget below.
        box = dialog->GetMsgWidget();
        dialog->show();
        top = dialog;
    } else {
        box = ShowMsgBox(app.GetContentWidget(), QStringLiteral("Sure?"), MSG_ICON_QUESTION, set, true);
        // The call returns the box itself, so it can be added to the end of the expression that
        // shows it.
        if (risky)
            QCOMPARE(box->SetConfirmsRisk(), box.data());
        top = box->window();
    }
    QApplication::setActiveWindow(top);
    // Key events depend on the focus, and the focus moves to the box once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(top));
    if (key == Qt::Key_Return) {
        // The button Return presses is the highlighted one, and the only one.
        for (int id = 0; id < 6; ++id) {
            if (QPushButton* button = box->GetButton(id)) {
                QCOMPARE(qobject_cast<UlvoBlueButton*>(button) != nullptr, id == pressed);
                QCOMPARE(button->isDefault(), id == pressed);
            }
        }
        QCOMPARE(box->GetDefaultButton(), box->GetButton(pressed));
    }
    // One spy per existing button, made with new because a QSignalSpy cannot be copied into a
    // list. Together they show that no other button was pressed.
    QList<QSignalSpy*> spies;
    for (int id = 0; id < 6; ++id)
        if (QPushButton* button = box->GetButton(id))
            spies << new QSignalSpy(button, &QAbstractButton::clicked);
    QSignalSpy clicks(box->GetButton(pressed), &QAbstractButton::clicked);
    // Sends the key where the focus is. If no widget has it, the top window gets the key.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : top;
    QTest::keyClick(target, Qt::Key(key));
    int total = 0;
    for (QSignalSpy* spy : spies)
        total += spy->count();
    qDeleteAll(spies);
    // Exactly one click, and on the expected button. The counts are skipped for Escape in a
    // dialog, a pair that no row of the table has.
    if (!inDialog || key == Qt::Key_Return) {
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(total, 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // In a dialog the box is a part of it, so the dialog's own deletion is the one to look for.
    QVERIFY(inDialog ? dialog.isNull() : box.isNull());
    QCOMPARE(field->text(), QString());
}

void TestGuiWindow::radioMsgBoxCheckedIndex_data()
{
    QTest::addColumn<QList<int>>("set");
    QTest::addColumn<int>("checked");
    QTest::newRow("none checked at first") << QList<int>() << -1;
    QTest::newRow("first option") << QList<int>{0} << 0;
    QTest::newRow("last option") << QList<int>{2} << 2;
    QTest::newRow("later choice replaces earlier") << QList<int>{0, 1} << 1;
    // There are three options, so 2 is the last valid index.
    QTest::newRow("index past the end ignored") << QList<int>{3} << -1;
    QTest::newRow("negative index ignored") << QList<int>{-1} << -1;
    // The bad index must be ignored and not clear the selection: option 1 stays checked.
    QTest::newRow("bad index keeps the choice") << QList<int>{1, 7} << 1;
}

void TestGuiWindow::radioMsgBoxCheckedIndex()
{
    QFETCH(QList<int>, set);
    QFETCH(int, checked);
    // Declared before the box, so the receiver of its signals still exists when the box is
    // destroyed.
    RadioAnswers answers;
    std::unique_ptr<UlvoRadioMsgWidget> box(ShowRadioMsgBox(
        QStringLiteral("Delete"), QString(), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, &answers,
        &RadioAnswers::Ok, &RadioAnswers::Cancel));
    for (int index : set)
        box->SetCheckedIndex(index);
    QCOMPARE(box->GetCheckedIndex(), checked);
    int checkedCount = 0;
    for (UlvoRadioButton* option : box->Options())
        checkedCount += option->isChecked() ? 1 : 0;
    // Asks the buttons themselves, so an index that is right while two options are checked would
    // still fail.
    QCOMPARE(checkedCount, checked < 0 ? 0 : 1);
}

void TestGuiWindow::radioMsgBoxButtons_data()
{
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("ok");
    QTest::addColumn<int>("cancel");
    QTest::newRow("OK confirms") << int(BOTTOM_BAR_OK) << 1 << 0;
    QTest::newRow("Cancel cancels") << int(BOTTOM_BAR_CANCEL) << 0 << 1;
    // -1 is no button id: it tells the test to emit the header's close signal, which has to count
    // as Cancel.
    QTest::newRow("close button cancels") << -1 << 0 << 1;
}

void TestGuiWindow::radioMsgBoxButtons()
{
    QFETCH(int, press);
    QFETCH(int, ok);
    QFETCH(int, cancel);
    RadioAnswers answers;
    std::unique_ptr<UlvoRadioMsgWidget> box(ShowRadioMsgBox(QStringLiteral("Delete"), QStringLiteral("Sure?"),
                                                            {QStringLiteral("all"), QStringLiteral("keep")}, &answers,
                                                            &RadioAnswers::Ok, &RadioAnswers::Cancel));
    // Handed back hidden: the caller places and opens it.
    QVERIFY(!box->isVisible());
    box->SetCheckedIndex(1);
    if (press < 0)
        emit box->SigCloseClicked();
    else
        box->GetButton(press)->click();
    // Each way of closing must give one answer and leave the other counter at 0.
    QCOMPARE(answers.ok, ok);
    QCOMPARE(answers.cancel, cancel);
    // The box is not the receiver's to lose: it stays, with the choice the slot reads.
    QCOMPARE(box->GetCheckedIndex(), 1);
}

void TestGuiWindow::radioMsgBoxContent()
{
    RadioAnswers answers;
    // Created without a parent. The box takes it into its layout and becomes its parent, so it is
    // deleted together with the box and must not be deleted here.
    auto* extra = new QLabel(QStringLiteral("extra"));
    std::unique_ptr<UlvoRadioMsgWidget> box(ShowRadioMsgBox(QStringLiteral("Delete"), QStringLiteral("Sure?"),
                                                            {QStringLiteral("all"), QStringLiteral("keep")}, &answers,
                                                            &RadioAnswers::Ok, &RadioAnswers::Cancel, extra));
    QCOMPARE(box->Options().size(), 2);
    QCOMPARE(box->Options().at(0)->text(), QStringLiteral("all"));
    QCOMPARE(box->Options().at(1)->text(), QStringLiteral("keep"));
    for (UlvoRadioButton* option : box->Options())
        QCOMPARE(option->height(), 22);
    // The text above the options, the extra widget below them.
    box->show();
    // The positions compared below exist only after the layout has run.
    QCoreApplication::processEvents();
    QLabel* text = nullptr;
    // The label is found by its text, as the box is not asked for it directly.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Sure?"))
            text = label;
    }
    QVERIFY(text);
    // Heights are compared in the box's coordinates, because the widgets may have different
    // parents.
    const auto top = [&box](QWidget* w) { return w->mapTo(box.get(), QPoint()).y(); };
    QVERIFY(top(text) < top(box->Options().at(0)));
    QVERIFY(top(box->Options().at(1)) < top(extra));
    QVERIFY(box->isAncestorOf(extra));

    // An empty text gives no label.
    std::unique_ptr<UlvoRadioMsgWidget> bare(ShowRadioMsgBox(QStringLiteral("Delete"), QString(),
                                                             {QStringLiteral("one")}, &answers, &RadioAnswers::Ok,
                                                             &RadioAnswers::Cancel));
    // The option's own text may be held in a label, so that one is allowed; any other label with
    // text would be a leftover of the empty question.
    for (QLabel* label : bare->GetContentWidget()->findChildren<QLabel*>())
        QVERIFY(label->text().isEmpty() || label->text() == QStringLiteral("one"));
}

void TestGuiWindow::radioOptionWindowChoice_data()
{
    QTest::addColumn<int>("choose");
    QTest::addColumn<int>("press");
    QTest::addColumn<QList<int>>("chosen");
    // -1 means that no option is clicked. The first one is checked from the start, so OK reports
    // 0.
    QTest::newRow("OK without a change reports the first") << -1 << int(BOTTOM_BAR_OK) << QList<int>{0};
    QTest::newRow("OK reports the checked option") << 2 << int(BOTTOM_BAR_OK) << QList<int>{2};
    // Option 1 is chosen before Cancel, which shows that choosing alone reports nothing.
    QTest::newRow("Cancel reports nothing") << 1 << int(BOTTOM_BAR_CANCEL) << QList<int>();
    QTest::newRow("close button reports nothing") << 1 << -1 << QList<int>();
}

void TestGuiWindow::radioOptionWindowChoice()
{
    QFETCH(int, choose);
    QFETCH(int, press);
    QFETCH(QList<int>, chosen);
    // Each option is a pair of its text and its tooltip, and the position in the list is the index
    // the signal reports.
    UlvoRadioOptionWindow window(QStringLiteral("Import"), QStringLiteral("How?"),
                                 {{QStringLiteral("add"), QString()},
                                  {QStringLiteral("replace"), QStringLiteral("replaces all")},
                                  {QStringLiteral("skip"), QString()}});
    QSignalSpy spy(&window, &UlvoRadioOptionWindow::SigOptionChosen);
    window.show();
    QVERIFY(window.GetGroup()->button(0)->isChecked());
    if (choose >= 0)
        window.GetGroup()->button(choose)->click();
    if (press < 0)
        emit window.SigCloseClicked();
    else
        window.GetButton(press)->click();
    // Collects the index of each report, so a second signal shows up as an extra entry and Cancel
    // as an empty list.
    QList<int> reported;
    for (const auto& args : spy)
        reported << args.at(0).toInt();
    QCOMPARE(reported, chosen);
    // The window closes in each of these cases, with or without a report.
    QVERIFY(!window.isVisible());
}

void TestGuiWindow::radioOptionWindowTooltips()
{
    UlvoRadioOptionWindow window(
        QStringLiteral("Import"), QString(),
        {{QStringLiteral("add"), QString()}, {QStringLiteral("replace"), QStringLiteral("replaces all")}});
    const QList<UlvoInfoIcon*> icons = window.findChildren<UlvoInfoIcon*>();
    // Two options but a single icon: an empty tooltip gets none.
    QCOMPARE(icons.size(), 1);
    QCOMPARE(icons.first()->toolTip(), QStringLiteral("replaces all"));
    QCOMPARE(window.GetGroup()->buttons().size(), 2);
    QCOMPARE(window.GetGroup()->button(1)->text(), QStringLiteral("replace"));
}

QObject* CreateGuiWindowTests()
{
    // The test object has no parent, so whoever calls this has to delete it.
    return new TestGuiWindow;
}

#include "TestGuiWindow.moc"
