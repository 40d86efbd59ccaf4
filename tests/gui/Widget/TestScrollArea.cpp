/*
 * Checks how a floating vertical scroll bar follows the range, size and visibility of its scroll
 * area, and how panels and tree views look and report clicks. Cases that depend on layout show the
 * widget, wait until it is exposed, then change a height or size; a QTRY check lets the event loop
 * deliver the pending layout work first. Colour checks draw a widget into an image and read its
 * pixels, with the application style sheet set at the start of the case and cleared at the end.
 */
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/UlvoTreeView.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A scroll area shown at a known size around content of a known height.
struct AreaFixture
{
    // Only the minimum height of the content is set. The area resizes its content to the viewport,
    // so this minimum alone decides the range: in an area 150 high, 100 leaves nothing to scroll
    // and 600 does.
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
    // setWidget made the area the owner of the content, and the scroll bar belongs to the area
    // too, so deleting the area frees all three.
    ~AreaFixture() { delete area; }
    UlvoScrollArea* area = nullptr;
    QWidget* content = nullptr;
    QScrollBar* bar = nullptr;
};

// A new QImage holds undefined pixels, so it is filled with white first; whatever the widget
// leaves unpainted then reads as white.
QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}
} // namespace

// Qt Test runs each private slot as a case; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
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

    void treeViewLook();
    void treeViewBranchArrows();
};

void TestScrollArea::barFollowsRange()
{
    AreaFixture f(100);
    // Qt normally keeps a scroll bar in an inner container widget. Here it must be a direct child
    // of the area, so that it can lie over the viewport.
    QVERIFY(f.bar->parentWidget() == f.area);
    QCOMPARE(f.bar->width(), 10);
    QVERIFY(!f.bar->isVisible());
    // Growing past the viewport shows the bar at once, through rangeChanged.
    f.content->setMinimumHeight(600);
    // A new minimum height only posts a layout request, so the range changes once events have been
    // processed.
    QTRY_VERIFY(f.bar->maximum() > 0);
    QVERIFY(f.bar->isVisible());
    f.content->setMinimumHeight(50);
    QTRY_COMPARE(f.bar->maximum(), 0);
    // Checked without waiting: the bar must hide in the same step that brings the range to zero.
    QVERIFY(!f.bar->isVisible());
}

// The bar is a sibling of the viewport, not its child, so Qt does not hide the two together. The
// bar may show only while the viewport is shown and there is something to scroll.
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
    // The range shrinks while the viewport is hidden, so showing it again must look at the current
    // range, not restore the bar's earlier state.
    f.content->setMinimumHeight(10);
    QTRY_COMPARE(f.bar->maximum(), 0);
    f.area->viewport()->show();
    QVERIFY(!f.bar->isVisible());
}

// The offset shifts the bar from the top right corner of the host: (-2, 5) means two pixels to the
// left and five down.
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
    // With the policy off, Qt sets no width aside for the bar, so a viewport narrower than the
    // area can only come from the reserve option.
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
    // In the second row x is 300 - 2 - 10 = 288 and y is 5. The height stays that of the whole
    // viewport; the offset does not shorten it.
    QCOMPARE(bar->geometry(), QRect(300 + offset.x() - 10, offset.y(), 10, area->viewport()->height()));

    host.resize(420, 260);
    // No layout ties the area to the host, so both are resized by hand. The bar takes its x from
    // the new width, 420 - 2 - 10 = 408 in the second row.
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
    // A QPointer turns null when its object is destroyed, so it can still be tested after the
    // delete.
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
    // Both policies are off so that Qt shows no bars itself; the range of the vertical bar is
    // still kept up to date, and the floating bar is driven by it.
    QCOMPARE(plain.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(plain.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(plain.widgetResizable());
    QCOMPARE(plain.sizePolicy(), QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding));
}

void TestScrollArea::panelColumn()
{
    // The 20 is the left margin: in a panel 300 wide the scroll area starts at x 20 and the
    // viewport keeps 280, so the bar takes no width.
    ScrollAreaPanel panel(nullptr, 20, false);
    auto* layout = panel.GetContentWidget()->layout();
    QCOMPARE(layout->spacing(), 8);
    // A null widget is ignored and adds no empty item to the layout.
    panel.AddWidget(nullptr);
    QCOMPARE(layout->count(), 0);
    auto* child = new QWidget(panel.GetContentWidget());
    child->setFixedHeight(40);
    panel.AddWidget(child);
    panel.AddStretch(1);
    // The stretch is a layout item too, so one widget and one stretch count as two.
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
    // QRect::bottom() is the last row inside the rectangle, y + height - 1, so a bar placed
    // directly below the area lies one past it.
    QVERIFY(bar->y() >= panel->GetScrollArea()->geometry().bottom());
    QVERIFY(panel->GetScrollArea()->findChild<UlvoFadingMask*>());
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(closed.count(), 0);
    QVERIFY(window.isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(saved.count(), 1);
    // Close, like Save, only emits its signal; hiding or closing the panel is left to whoever
    // receives it.
    QVERIFY(panel->isVisible());
}

// A view derived from the base, as the folder tree and the grouped tables are.
class DerivedTreeView : public UlvoTreeView
{
public:
    using UlvoTreeView::UlvoTreeView;
};

// Uses a derived view because the row height and selection colour must reach subclasses as well as
// the base class.
void TestScrollArea::treeViewLook()
{
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    QStandardItemModel model;
    for (int i = 0; i < 3; ++i)
        model.appendRow(new QStandardItem(QStringLiteral("Row %1").arg(i)));
    DerivedTreeView view;
    view.setModel(&model);
    view.resize(200, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.visualRect(model.index(1, 0)).height(), 28);
    view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::ClearAndSelect);
    // The whole view is drawn, frame included, so a point given in viewport coordinates must be
    // mapped to the view before its pixel is read.
    const QImage image = Render(&view);
    const QRect selected = view.visualRect(model.index(1, 0));
    // The selection blue spans the row, branch column included.
    const QRgb inRow = image.pixel(view.viewport()->mapTo(&view, QPoint(selected.right() - 5, selected.center().y())));
    // The point lies five pixels from the right end of the row, well past the short text, so it
    // shows the row background.
    QCOMPARE(QColor(inRow).name(), QStringLiteral("#d5e5ee"));
    qApp->setStyleSheet(QString());
}

void TestScrollArea::treeViewBranchArrows()
{
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    QStandardItemModel model;
    auto* parentItem = new QStandardItem(QStringLiteral("Parent"));
    parentItem->appendRow(new QStandardItem(QStringLiteral("Child")));
    model.appendRow(parentItem);
    model.appendRow(new QStandardItem(QStringLiteral("Leaf")));
    DerivedTreeView view;
    view.setModel(&model);
    view.setIndentation(20);
    view.header()->hide();
    view.resize(200, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Counts the dark pixels (lightness below 200) left of where the item starts, which is the
    // branch column. Only the viewport is drawn here, so the coordinates of visualRect fit the
    // image without mapping.
    const auto branchInk = [&](const QModelIndex& index) {
        const QImage image = Render(view.viewport());
        const QRect row = view.visualRect(index);
        int inked = 0;
        for (int x = 0; x < row.left(); ++x)
            for (int y = row.top(); y <= row.bottom(); ++y)
                inked += QColor(image.pixel(x, y)).lightness() < 200 ? 1 : 0;
        return inked;
    };
    const QModelIndex leaf = model.index(1, 0);
    // A leaf that was never expanded shows the right-pointing arrow.
    QVERIFY(branchInk(leaf) > 0);
    view.expand(model.index(0, 0));
    QVERIFY(branchInk(model.index(0, 0)) > 0);
    // Expanded without children: no arrow.
    view.setExpanded(leaf, true);
    // The view now counts the leaf as expanded although it has no rows, and that state must draw
    // nothing.
    QCOMPARE(branchInk(leaf), 0);
    qApp->setStyleSheet(QString());
}

// The object has no parent, so the caller owns it.
QObject* CreateScrollAreaTests()
{
    return new TestScrollArea;
}

#include "TestScrollArea.moc"
