#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoFadingMask.h"
#include "gui/Widget/UlvoFloatScrollBar.h"
#include "gui/Widget/UlvoScrollArea.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A scroll area shown at a known size around content of a known height.
struct AreaFixture
{
    explicit AreaFixture(int contentHeight, bool fading = false)
    {
        area = new UlvoScrollArea(nullptr, fading);
        content = new QWidget;
        content->setMinimumHeight(contentHeight);
        area->setWidget(content);
        area->resize(200, 150);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
        bar = area->verticalScrollBar();
    }
    ~AreaFixture() { delete area; }
    UlvoScrollArea* area = nullptr;
    QWidget* content = nullptr;
    QScrollBar* bar = nullptr;
};
} // namespace

class TestScrollArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitGuiTest(); }

    void barFollowsRange();
    void hiddenViewportHidesBar();
    void barTracksHostSize_data();
    void barTracksHostSize();
    void barGoneLeavesSlotsHarmless();
    void fadingMaskOnRequest();
    void panelColumn();
    void buttonPanelSignals();

};

void TestScrollArea::barFollowsRange()
{
    AreaFixture f(100);
    QVERIFY(f.bar->parentWidget() == f.area);
    QCOMPARE(f.bar->width(), 10);
    QVERIFY(!f.bar->isVisible());
    // Growing past the viewport shows the bar at once, through rangeChanged.
    f.content->setMinimumHeight(600);
    QTRY_VERIFY(f.bar->maximum() > 0);
    QVERIFY(f.bar->isVisible());
    f.content->setMinimumHeight(50);
    QTRY_COMPARE(f.bar->maximum(), 0);
    QVERIFY(!f.bar->isVisible());
}

void TestScrollArea::hiddenViewportHidesBar()
{
    AreaFixture f(600);
    QTRY_VERIFY(f.bar->isVisible());
    f.area->viewport()->hide();
    QVERIFY(!f.bar->isVisible());
    f.area->viewport()->show();
    QVERIFY(f.bar->isVisible());
    // Shown again with nothing to scroll: the bar stays hidden.
    f.area->viewport()->hide();
    f.content->setMinimumHeight(10);
    QTRY_COMPARE(f.bar->maximum(), 0);
    f.area->viewport()->show();
    QVERIFY(!f.bar->isVisible());
}

void TestScrollArea::barTracksHostSize_data()
{
    QTest::addColumn<bool>("reserve");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("floats over the content") << false << QPoint(0, 0);
    QTest::newRow("width reserved, combo offset") << true << QPoint(-2, 5);
}

void TestScrollArea::barTracksHostSize()
{
    QFETCH(bool, reserve);
    QFETCH(QPoint, offset);
    QWidget host;
    host.resize(300, 200);
    auto* area = new QScrollArea(&host);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setGeometry(0, 0, 300, 200);
    auto* content = new QWidget;
    content->setMinimumHeight(800);
    area->setWidget(content);
    area->setWidgetResizable(true);
    QScrollBar* bar = area->verticalScrollBar();
    new UlvoFloatScrollBar(bar, &host, area->viewport(), offset, reserve);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(area->viewport()->width(), reserve ? 290 : 300);
    QCOMPARE(bar->geometry(), QRect(300 + offset.x() - 10, offset.y(), 10, area->viewport()->height()));

    host.resize(420, 260);
    area->setGeometry(0, 0, 420, 260);
    QTRY_COMPARE(bar->x(), 420 + offset.x() - 10);
    QCOMPARE(bar->height(), area->viewport()->height());
    QCOMPARE(area->viewport()->width(), reserve ? 410 : 420);
    QVERIFY(bar->isVisible());
}

void TestScrollArea::barGoneLeavesSlotsHarmless()
{
    auto* area = new UlvoScrollArea;
    auto* floatBar = area->verticalScrollBar()->findChild<UlvoFloatScrollBar*>();
    QVERIFY(floatBar);
    QPointer<UlvoFloatScrollBar> guard(floatBar);
    // The float bar dies with its scroll bar, which dies with the area.
    delete area;
    QVERIFY(!guard);
}

void TestScrollArea::fadingMaskOnRequest()
{
    UlvoScrollArea plain;
    QVERIFY(!plain.findChild<UlvoFadingMask*>());
    UlvoScrollArea fading(nullptr, true);
    QVERIFY(fading.findChild<UlvoFadingMask*>());
    QCOMPARE(plain.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(plain.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(plain.widgetResizable());
    QCOMPARE(plain.sizePolicy(), QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding));
}

void TestScrollArea::panelColumn()
{
    ScrollAreaPanel panel(nullptr, 20, false);
    auto* layout = panel.GetContentWidget()->layout();
    QCOMPARE(layout->spacing(), 8);
    panel.AddWidget(nullptr);
    QCOMPARE(layout->count(), 0);
    auto* child = new QWidget(panel.GetContentWidget());
    child->setFixedHeight(40);
    panel.AddWidget(child);
    panel.AddStretch(1);
    QCOMPARE(layout->count(), 2);
    panel.resize(300, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.GetScrollArea()->x(), 20);
    QCOMPARE(panel.GetViewportWidth(), 280);
    QVERIFY(panel.GetScrollArea()->findChild<UlvoFloatScrollBar*>(QString(), Qt::FindChildrenRecursively) ||
            panel.GetScrollArea()->verticalScrollBar()->findChild<UlvoFloatScrollBar*>());
}

void TestScrollArea::buttonPanelSignals()
{
    QWidget window;
    auto* panel = new ScrollAreaButtonPanel(&window, 0);
    QSignalSpy saved(panel, &ScrollAreaButtonPanel::SigSaveClicked);
    QSignalSpy closed(panel, &ScrollAreaButtonPanel::SigCloseClicked);
    UlvoBottomBar* bar = panel->GetBottomBar();
    UlvoBaseButton* save = bar->GetButton(BOTTOM_BAR_SAVE);
    UlvoBaseButton* close = bar->GetButton(BOTTOM_BAR_CLOSE);
    panel->resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Close is the rightmost button, Save to its left, under the scrolling column.
    QVERIFY(close->mapTo(panel, QPoint()).x() > save->mapTo(panel, QPoint()).x());
    QVERIFY(bar->y() >= panel->GetScrollArea()->geometry().bottom());
    QVERIFY(panel->GetScrollArea()->findChild<UlvoFadingMask*>());
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(closed.count(), 0);
    QVERIFY(window.isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(saved.count(), 1);
    QVERIFY(panel->isVisible());
}

QObject* CreateScrollAreaTests()
{
    return new TestScrollArea;
}

#include "TestScrollArea.moc"
