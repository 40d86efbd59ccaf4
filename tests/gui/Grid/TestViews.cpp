// Thumbnail view, alert list, group table and composite table delegate.
#include "UlvoTestRunner.h"
#include "GridTestSupport.h"

#include "gui/Grid/AlertListDelegate.h"
#include "gui/Grid/AlertListView.h"
#include "gui/Grid/CompositeTableDelegate.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupTable.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoThumbnailDelegate.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

using namespace GridTest;

namespace {
// A thumbnail delegate that draws almost nothing and writes down what it was asked to draw, so
// tests can check layout and painting without comparing pictures. The drawing methods are const,
// hence the mutable records.
class PlainThumbnails : public UlvoThumbnailDelegate
{
public:
    using UlvoThumbnailDelegate::UlvoThumbnailDelegate;
    // Each item offers a play button, so the hover and play tests need no model data for it.
    bool IsShowPlayButton(const QModelIndex&) const override { return true; }
    // Called once for each cell painted, so Drawn lists the rows in painting order. It grows with
    // every repaint, and tests clear it before the one they measure.
    void DrawThumbnail(QPainter*, const QRect&, const QModelIndex& index) const override { Drawn.append(index.row()); }
    void DrawOverlay(QPainter*, const QRect&, const QModelIndex&, int) const override {}
    void DrawTitle(QPainter*, const QRect&, const QModelIndex&, const QColor&) const override {}
    void DrawSubText(QPainter*, const QRect&, const QModelIndex&) const override {}
    void DrawExpandedContent(QPainter*, const QRect& panel, const QModelIndex&) const override { Panel = panel; }
    // The area last given to an open item's content. It stays empty until a paint with an open row
    // has taken place.
    mutable QRect Panel;
    mutable QList<int> Drawn;
};

// Titles drawn through the delegate's text helper, which keeps texts laid out.
class TitledThumbnails : public PlainThumbnails
{
public:
    using PlainThumbnails::PlainThumbnails;
    void DrawTitle(QPainter* painter, const QRect& cell, const QModelIndex& index, const QColor& color) const override
    {
        DrawText(painter, GetTitleRect(cell), index.data().toString(), Qt::AlignLeft, color, 13, true, true);
    }
};

// Paints one cell outside a view, on a fixed white ground and in the painter font given, so two
// results can be compared pixel by pixel. The 192 by 180 px are the size of a cell in a view 612
// px wide.
QImage PaintThumbnailCell(const UlvoThumbnailDelegate& delegate, const QModelIndex& index, const QFont& font)
{
    QImage image(192, 180, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    delegate.paint(&painter, option, index);
    return image;
}

// A shown thumbnail view with its model and delegate. Both are created with the view as their
// parent, so releasing the view frees them, and the two plain pointers must not be used after
// that.
struct ThumbFixture
{
    explicit ThumbFixture(int rows, int width = 612)
    {
        view.reset(new UlvoThumbnailView(nullptr));
        model = new QStandardItemModel(view.data());
        for (int row = 0; row < rows; ++row) {
            auto* item = new QStandardItem(QString::number(row));
            // A key that stays with the item when its row number changes: row 4 gets 104.
            // SetKeyRole below tells the view to recognise items by it when it restores saved
            // states.
            item->setData(row + 100, Qt::UserRole + 1);
            model->appendRow(item);
        }
        view->SetSourceModel(model);
        delegate = new PlainThumbnails(view.data());
        delegate->SetView(view.data());
        view->SetThumbnailDelegate(delegate);
        view->SetKeyRole(Qt::UserRole + 1);
        // The height an open row adds before extras. With the 32 px added in
        // expansionPushesLaterLines it comes to 232.
        view->SetExpandBaseHeight(200);
        view->resize(width, 400);
        view->show();
    }
    // The middle of an item's thumbnail, which is where its play button sits. It is worked out
    // anew on each call, so it follows scrolling and open rows.
    QPoint Thumb(int row) const { return delegate->GetThumbnailRect(view->visualRect(model->index(row, 0))).center(); }
    QScopedPointer<UlvoThumbnailView> view;
    QStandardItemModel* model;
    PlainThumbnails* delegate;
};

// A grouped table of cameras with a check column 1.
class CameraGroupTable : public UlvoGroupTable
{
public:
    // Passing a proxy replaces the one the base class supplies and also switches sorting from the
    // displayed text to the check state. The table becomes the proxy's parent and so its owner.
    explicit CameraGroupTable(int mode, UlvoGroupProxyModel* proxy = nullptr)
        : UlvoGroupTable(nullptr, mode), m_pProxy(proxy)
    {
        if (proxy)
            proxy->setParent(this);
        // The model is created before SetSortingEnabled is called, so a call from there back into
        // GetSourceModel would get the real model and not an unset pointer.
        m_pModel = new QStandardItemModel(0, 2, this);
        SetSortingEnabled(true, proxy ? int(Qt::CheckStateRole) : int(Qt::DisplayRole));
    }
    QAbstractItemModel* GetSourceModel() const override { return m_pModel; }
    UlvoGroupProxyModel* GetProxyModel() override { return m_pProxy ? m_pProxy : UlvoGroupTable::GetProxyModel(); }
    void UpdateMode() override
    {
        // Mode 1 shows only rows checked in column 1, and other modes switch that filter off. The
        // hint panel is updated afterwards, because the filter can change whether there is
        // something to show.
        GetProxyModel()->SetShowCheckedOnly(GetMode() == 1, 1);
        UpdateHintPanel();
    }
    QStandardItem* AddItem(const QModelIndex& group, const QString& name, bool checked)
    {
        // The group has to be an index of the source model, as AddGroupRow returns it. For an
        // index of the proxy itemFromIndex gives null, and the append below would crash.
        QStandardItem* parent = m_pModel->itemFromIndex(group);
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        parent->appendRow({new QStandardItem(name), check});
        // The item belongs to the model. Callers keep the pointer to read the check directly,
        // whatever row the proxy shows it in.
        return check;
    }
    QStandardItemModel* m_pModel;
    UlvoGroupProxyModel* m_pProxy;
};

// The grouped table of cameras, its shown rows kept in order of their check (sorted) or
// only the unchecked ones shown (filtered), as the check changes: a check's write moves its
// row, or takes it out of the view.
class CheckOrderedProxy : public UlvoGroupProxyModel
{
public:
    explicit CheckOrderedProxy(bool filtered) : UlvoGroupProxyModel(nullptr), m_filtered(filtered)
    {
        // With this on, a write to the source sorts or filters again before setData returns. The
        // row is therefore already elsewhere when the next statement of the writing code runs.
        setDynamicSortFilter(true);
    }
    // In the sorted variant m_filtered is false and each row passes. In the filtered one a row
    // stays only while column 1 is unchecked, so checking it removes it.
    bool FilterAcceptsCheckedRow(const int& sourceRow, const QModelIndex& sourceParent) const override
    {
        return !m_filtered ||
               sourceModel()->index(sourceRow, 1, sourceParent).data(Qt::CheckStateRole).toInt() == Qt::Unchecked;
    }

private:
    bool m_filtered;
};

class CheckOrderedTable : public CameraGroupTable
{
public:
    explicit CheckOrderedTable(bool filtered) : CameraGroupTable(0, new CheckOrderedProxy(filtered))
    {
        // Ascending by check state puts unchecked (0) before checked (2), so a row that gets
        // checked moves below the unchecked ones.
        sortByColumn(1, Qt::AscendingOrder);
    }
};

// A move carries no button at all. A release names its button but no longer counts it as held, and
// a press has it in both places.
QMouseEvent MouseAt(QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    return QMouseEvent(type, pos, pos, type == QEvent::MouseMove ? Qt::NoButton : button,
                       type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button,
                       Qt::NoModifier);
}
} // namespace

// Each test sets up its own widgets and models. The providers for alert texts and cancel icons are
// set for the whole program, so the tests that install one clear it again at their end.
class TestViews : public QObject
{
    Q_OBJECT
private slots:
    void thumbnailColumns_data();
    void thumbnailColumns();
    void paintsOnlyCellsInView();
    void paintsEveryCellInView_data();
    void paintsEveryCellInView();
    void expansionPushesLaterLines();
    void gapAndBelowPresses();
    void keysMoveTheCurrentItem_data();
    void keysMoveTheCurrentItem();
    void doubleClickOnlyOnItems();
    void thumbnailPlayHover();
    void thumbnailPlayIsAClickOfItsOwn_data();
    void thumbnailPlayIsAClickOfItsOwn();
    void thumbnailTextsFollowChanges_data();
    void thumbnailTextsFollowChanges();
    void expandedRowFollowsModel();
    void expandedRowLookedUpForItsFlag_data();
    void expandedRowLookedUpForItsFlag();
    void alertCard_data();
    void alertCard();
    void alertTimeFitsItsStrip_data();
    void alertTimeFitsItsStrip();
    void alertPlayAndHover();
    void alertMenuBlockedByRecording_data();
    void alertMenuBlockedByRecording();
    void alertToolTips();
    void groupTableClicks();
    void groupTableCheckMovesItsRow_data();
    void groupTableCheckMovesItsRow();
    void groupTableFilterKeepsExpandState();
    void groupProxyRules_data();
    void groupProxyRules();
    void compositeHandlers();
    void compositeLineEdit();
};

// The three cases fit (width - 36) / columns, rounded down: 576 / 3 = 192, 768 / 4 = 192 and 464 /
// 3 = 154. At 500 px the cells shrink below 192 while the count stays at three.
void TestViews::thumbnailColumns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cell");
    QTest::newRow("612 px: three") << 612 << 3 << 192;
    QTest::newRow("804 px: four") << 804 << 4 << 192;
    QTest::newRow("narrower: still three") << 500 << 3 << 154;
}

void TestViews::thumbnailColumns()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(int, cell);
    ThumbFixture f(7, width);
    QCOMPARE(f.view->GetColumns(), columns);
    QCOMPARE(f.view->GetCellWidth(), cell);
    // The item whose row equals the column count is the first of the second line, so it has to
    // start at x 0 and y 180. Seven items are enough for a second line with four columns too.
    QCOMPARE(f.view->visualRect(f.model->index(columns, 0)), QRect(0, 180, cell, 180));
}

void TestViews::paintsOnlyCellsInView()
{
    // 300 thumbnails, three a line, 180 px lines in a 400 px view: three lines show.
    ThumbFixture f(300);
    // Showing the view may already have painted cells, so the record starts again for the one
    // paint that is measured.
    f.delegate->Drawn.clear();
    Grab(f.view.data());
    QVERIFY(!f.delegate->Drawn.isEmpty());
    // Three lines of three give at most 9 cells. Painting the whole model would record 300.
    QVERIFY2(f.delegate->Drawn.size() <= 9, qPrintable(QString::number(f.delegate->Drawn.size())));
    QCOMPARE(f.delegate->Drawn.first(), 0);
}

void TestViews::paintsEveryCellInView_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("opened");
    QTest::newRow("top, nothing open") << 0 << -1;
    QTest::newRow("scrolled into a line") << 5000 << -1;
    QTest::newRow("open row above the view") << 5000 << 10;
    QTest::newRow("open row in the view") << 5000 << 84;
    QTest::newRow("open row below the view") << 5000 << 200;
    QTest::newRow("scrolled to the end, open row above") << 1000000 << 3;
}

// The cells painted are exactly those whose rectangle meets the viewport, wherever the
// view is scrolled and whichever row is open.
void TestViews::paintsEveryCellInView()
{
    QFETCH(int, scroll);
    QFETCH(int, opened);
    ThumbFixture f(300);
    if (opened >= 0)
        f.view->SlotToggleExpList(f.model->index(opened, 0));
    // Brings the layout up to date with the opened row first. A scroll bar limits a new value to
    // its present range, so scrolling before the range has grown could stop too early.
    Grab(f.view.data());
    f.view->verticalScrollBar()->setValue(scroll);
    // The expected rows come from asking for the rectangle of all 300, with no shortcut, so they
    // can check whatever quicker search the view uses when painting.
    QList<int> expected;
    for (int row = 0; row < f.model->rowCount(); ++row)
        if (f.view->visualRect(f.model->index(row, 0)).intersects(f.view->viewport()->rect()))
            expected.append(row);
    QVERIFY(!expected.isEmpty());
    f.delegate->Drawn.clear();
    Grab(f.view.data());
    // Comparing whole lists also fixes the order and rules out a cell painted twice, which a
    // comparison of counts might miss.
    QCOMPARE(f.delegate->Drawn, expected);
}

void TestViews::expansionPushesLaterLines()
{
    ThumbFixture f(7);
    const int rangeBefore = f.view->verticalScrollBar()->maximum();
    const QRect sixBefore = f.view->visualRect(f.model->index(6, 0));
    // A row whose data under this role is true opens 32 px taller. Row 3 gets the flag on the next
    // line, so it opens to 200 + 32 = 232.
    f.view->AddExpandHeight(Qt::UserRole + 2, 32);
    f.model->setData(f.model->index(3, 0), true, Qt::UserRole + 2);
    QSignalSpy toggle(f.delegate, &UlvoThumbnailDelegate::SigToggleExpList);
    // A click on the expand strip under the thumbnail of row 3.
    const QRect thumb = f.delegate->GetThumbnailRect(f.view->visualRect(f.model->index(3, 0)));
    // The point is 10 px below the thumbnail's bottom edge, in the strip that opens and closes an
    // item, not on the thumbnail itself.
    Click(f.view.data(), QPoint(thumb.center().x(), thumb.bottom() + 10));
    QCOMPARE(toggle.size(), 1);
    // The test connects nothing to the toggle signal. That row 3 opens shows that the view and its
    // delegate were connected by the fixture's set-up.
    QCOMPARE(f.view->GetExpandedRow(), 3);
    QVERIFY(f.model->index(3, 0).data(ROLE_THUMB_EXPANDED).toBool());
    QCOMPARE(f.view->visualRect(f.model->index(6, 0)), sixBefore.translated(0, 232));
    QCOMPARE(f.view->visualRect(f.model->index(4, 0)).top(), 180); // same line: unmoved
    QCOMPARE(f.view->verticalScrollBar()->maximum(), rangeBefore + 232);
    // The panel's rectangle is known only once the open row has been painted. It is 12 px lower
    // than the space opened for it, 220 against 232.
    Grab(f.view->viewport());
    QCOMPARE(f.delegate->Panel.height(), 232 - 12);
    // Toggling another item moves the expansion; toggling it again closes it.
    f.view->SlotToggleExpList(f.model->index(0, 0));
    QCOMPARE(f.view->GetExpandedRow(), 0);
    // The open row is held twice, as the view's row number and as a flag in the model. When
    // another item opens, the old flag has to be cleared as well, or two rows would claim to be
    // open.
    QVERIFY(!f.model->index(3, 0).data(ROLE_THUMB_EXPANDED).toBool());
    f.view->SlotToggleExpList(f.model->index(0, 0));
    QCOMPARE(f.view->GetExpandedRow(), -1);
}

void TestViews::gapAndBelowPresses()
{
    // Four items fill the first line and leave two empty places after item 3 on the second. Row 0
    // is then opened, so each click below can show whether it also closes the open row.
    ThumbFixture f(4);
    f.view->SlotToggleExpList(f.model->index(0, 0));
    QSignalSpy selected(f.view.data(), &UlvoThumbnailView::SigSelected);
    QSignalSpy clicked(f.view.data(), &QAbstractItemView::clicked);
    Click(f.view.data(), f.Thumb(1));
    QCOMPARE(f.view->selectionModel()->selectedIndexes().size(), 1);
    // Below the last item: selection and expansion stay.
    const QRect last = f.view->visualRect(f.model->index(3, 0));
    // Item 3's line starts at 180 + 200 = 380 and ends at 559, so this point is well under the
    // last line.
    Click(f.view.data(), QPoint(20, last.bottom() + 250));
    QCOMPARE(f.view->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(f.view->GetExpandedRow(), 0);
    // The empty places of the last line are a gap: cleared and collapsed, and no item is named.
    const int clicks = clicked.size();
    // With cells of 192 px, x is 424, in the third column of a line that holds only item 3.
    Click(f.view.data(), QPoint(f.view->GetCellWidth() * 2 + 40, last.center().y()));
    QVERIFY(!f.view->indexAt(QPoint(f.view->GetCellWidth() * 2 + 40, last.center().y())).isValid());
    QCOMPARE(f.view->selectionModel()->selectedIndexes().size(), 0);
    QCOMPARE(f.view->GetExpandedRow(), -1);
    QCOMPARE(clicked.size(), clicks);
    // One signal for each of the three clicks, also for the one below the items that changed
    // nothing. Receivers cannot take the signal as proof of a new selection.
    QCOMPARE(selected.size(), 3);
}

void TestViews::keysMoveTheCurrentItem_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Ten items, three a line.
    QTest::newRow("Right: the next item") << 4 << int(Qt::Key_Right) << 5;
    QTest::newRow("Left: the item before") << 4 << int(Qt::Key_Left) << 3;
    QTest::newRow("Down: the item below") << 4 << int(Qt::Key_Down) << 7;
    QTest::newRow("Up: the item above") << 4 << int(Qt::Key_Up) << 1;
    QTest::newRow("Up on the first line stays") << 1 << int(Qt::Key_Up) << 1;
    // One line down from 7 would be 10, past the last row 9, so the move stops at 9. On the last
    // line itself there is nothing below, and the current item stays.
    QTest::newRow("Down onto a shorter last line: its last item") << 7 << int(Qt::Key_Down) << 9;
    QTest::newRow("Down on the last line stays") << 9 << int(Qt::Key_Down) << 9;
    QTest::newRow("Home: the first item") << 4 << int(Qt::Key_Home) << 0;
    QTest::newRow("End: the last item, scrolled into view") << 4 << int(Qt::Key_End) << 9;
}

void TestViews::keysMoveTheCurrentItem()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    ThumbFixture f(10);
    QCOMPARE(f.view->GetColumns(), 3);
    // Key presses go to the focus widget, and a window has to be active for one to exist. Without
    // the wait the key could be sent before there is a focus widget.
    QApplication::setActiveWindow(f.view.data());
    QVERIFY(QTest::qWaitForWindowActive(f.view.data()));
    // A starting item on the lower lines can lie outside the 400 px view, where a click would miss
    // it. The view is then scrolled to its end first.
    if (!f.view->viewport()->rect().contains(f.Thumb(from)))
        f.view->verticalScrollBar()->setValue(f.view->verticalScrollBar()->maximum());
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, f.Thumb(from));
    QCOMPARE(f.view->currentIndex().row(), from);
    QCOMPARE(QApplication::focusWidget(), f.view.data());
    // Created after the click that picks the starting item, so that it counts the key press alone.
    QSignalSpy selected(f.view.data(), &UlvoThumbnailView::SigSelected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(f.view->currentIndex().row(), to);
    const QModelIndexList chosen = f.view->selectionModel()->selectedIndexes();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().row(), to);
    // One signal is expected for the key even where the current item stays, as with Up on the
    // first line.
    QCOMPARE(selected.size(), 1);
    // Thumb uses the scroll position of this moment, so the check fails unless the view has
    // scrolled to the new item.
    QVERIFY(f.view->viewport()->rect().contains(f.Thumb(to)));
}

void TestViews::doubleClickOnlyOnItems()
{
    ThumbFixture f(2);
    QSignalSpy doubled(f.view.data(), &QAbstractItemView::doubleClicked);
    Click(f.view.data(), f.Thumb(1));
    Mouse(f.view.data(), QEvent::MouseButtonDblClick, f.Thumb(1), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(doubled.size(), 1);
    QCOMPARE(doubled.first().at(0).value<QModelIndex>().row(), 1);
    // Both items are on the first line, which ends at y 179. The point (30, 380) is below them,
    // and the view must not report a double click without an item.
    Mouse(f.view.data(), QEvent::MouseButtonDblClick, QPoint(30, 380), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(doubled.size(), 1);
}

void TestViews::thumbnailPlayHover()
{
    ThumbFixture f(2);
    QSignalSpy cursor(f.delegate, &UlvoThumbnailDelegate::SigCursorStyle);
    QSignalSpy play(f.delegate, &UlvoThumbnailDelegate::SigPlay);
    Mouse(f.view.data(), QEvent::MouseMove, f.Thumb(0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.delegate->GetHoverState(), int(UlvoThumbnailDelegate::HOVER_BUTTON));
    QCOMPARE(cursor.last().at(0).toInt(), int(CURSOR_POINTING_HAND));
    // 70 px right of the middle is still on the thumbnail but off the button, so the state falls
    // back and the arrow returns.
    Mouse(f.view.data(), QEvent::MouseMove, f.Thumb(0) + QPoint(70, 0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.delegate->GetHoverState(), int(UlvoThumbnailDelegate::HOVER_THUMBNAIL));
    QCOMPARE(cursor.last().at(0).toInt(), int(CURSOR_ARROW));
    Click(f.view.data(), f.Thumb(0));
    // The signal does not come with the release but after a delay, so the check has to keep trying
    // for a while.
    QTRY_COMPARE(play.size(), 1);
    // Over a gap the hover goes.
    Mouse(f.view.data(), QEvent::MouseMove, QPoint(f.view->width() - 10, 50), Qt::NoButton, Qt::NoButton);
    // The move went to x 602. Three cells of 192 px end at 576, so the mouse is right of the last
    // column and the hover has to be dropped.
    QCOMPARE(f.delegate->GetHoveredPart(), int(UlvoThumbnailDelegate::PART_NONE));
}

void TestViews::thumbnailPlayIsAClickOfItsOwn_data()
{
    QTest::addColumn<bool>("twice");
    QTest::addColumn<int>("pressOffset");
    QTest::addColumn<int>("plays");
    // pressOffset moves the press away from the release. The 70 px are the distance at which
    // thumbnailPlayHover finds the mouse off the button.
    QTest::newRow("a click on the button plays") << false << 0 << 1;
    QTest::newRow("a double click opens the item and plays nothing") << true << 0 << 0;
    QTest::newRow("pressed beside the button, released on it") << false << 70 << 0;
}

// The play button sits where a click selects an item and a double click opens it: only a
// click of its own, pressed and released on it, plays.
void TestViews::thumbnailPlayIsAClickOfItsOwn()
{
    QFETCH(bool, twice);
    QFETCH(int, pressOffset);
    QFETCH(int, plays);
    ThumbFixture f(2);
    QSignalSpy play(f.delegate, &UlvoThumbnailDelegate::SigPlay);
    QSignalSpy opened(f.view.data(), &QAbstractItemView::doubleClicked);
    const QPoint button = f.Thumb(1);
    // Hovers first, as a real mouse would, so the delegate already knows the button is under the
    // mouse when the press arrives.
    Mouse(f.view.data(), QEvent::MouseMove, button, Qt::NoButton, Qt::NoButton);
    Mouse(f.view.data(), QEvent::MouseButtonPress, button + QPoint(pressOffset, 0), Qt::LeftButton, Qt::LeftButton);
    Mouse(f.view.data(), QEvent::MouseButtonRelease, button, Qt::LeftButton, Qt::NoButton);
    if (twice) {
        Mouse(f.view.data(), QEvent::MouseButtonDblClick, button, Qt::LeftButton, Qt::LeftButton);
        Mouse(f.view.data(), QEvent::MouseButtonRelease, button, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(opened.size(), 1);
    }
    // Play is held back until no second click can follow. A play that must not happen can be ruled
    // out only after the full double-click time, with 200 ms to spare.
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    QCOMPARE(play.size(), plays);
    if (plays)
        QCOMPARE(play.first().at(0).value<QModelIndex>().row(), 1);
    // A double click does not spoil the click after it.
    play.clear();
    // The press and release of a double click must leave no pending state behind, or this plain
    // click would play nothing or play twice.
    Click(f.view.data(), button);
    QTRY_COMPARE(play.size(), 1);
}

// An empty title leaves the model alone, and a spacing of 0 leaves the letter widths alone. So one
// case changes the text and the other changes the font.
void TestViews::thumbnailTextsFollowChanges_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("spacing");
    QTest::newRow("title changed in the model") << QStringLiteral("Front door") << 0;
    QTest::newRow("view font changed: cut anew") << QString() << 3;
}

// A repaint after a change shows what a delegate that never painted before shows: a title
// too long for its line is cut to the width it has in the font it is drawn in.
void TestViews::thumbnailTextsFollowChanges()
{
    QFETCH(QString, title);
    QFETCH(int, spacing);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Loading bay, north gate and the yard behind it")));
    const QModelIndex index = model.index(0, 0);
    // This delegate paints both before and after the change, so a text it kept from the first
    // paint could turn up in the second. The fresh one further down has nothing to reuse and shows
    // what is right.
    TitledThumbnails kept(nullptr);
    const QFont font(QStringLiteral("DejaVu Sans"));
    const QImage before = PaintThumbnailCell(kept, index, font);
    if (!title.isEmpty())
        model.setData(index, title);
    QFont changed = font;
    changed.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    const QImage after = PaintThumbnailCell(kept, index, changed);
    // Makes sure the change can be seen at all. Without it a change with no effect would pass the
    // comparison with the fresh delegate.
    QVERIFY(after != before);
    TitledThumbnails fresh(nullptr);
    QVERIFY(after == PaintThumbnailCell(fresh, index, changed));
}

void TestViews::expandedRowFollowsModel()
{
    ThumbFixture f(5);
    f.view->SlotToggleExpList(f.model->index(4, 0));
    // Item 4 is open and is remembered by its key, 104, and not by its row, which is about to
    // disappear.
    f.view->SaveItemStates();
    f.model->removeRow(4);
    Grab(f.view->viewport());
    // The open row was removed, so none is open. Keeping the number 4 would point past the end of
    // the model.
    QCOMPARE(f.view->GetExpandedRow(), -1);
    auto* back = new QStandardItem(QStringLiteral("back"));
    // A different item in a different row but with the same key. The saved state has to find it
    // and open row 0.
    back->setData(104, Qt::UserRole + 1);
    f.model->insertRow(0, back);
    f.view->RestoreItemStates();
    Grab(f.view->viewport());
    QCOMPARE(f.view->GetExpandedRow(), 0);
}

namespace {
// A row that counts how often its open flag is read.
class CountingItem : public QStandardItem
{
public:
    explicit CountingItem(int* lookups) : m_lookups(lookups) {}
    // The method is const, so it counts through a pointer to a number held by the test. Other
    // roles pass through uncounted.
    QVariant data(int role) const override
    {
        if (role == ROLE_THUMB_EXPANDED)
            ++*m_lookups;
        return QStandardItem::data(role);
    }

private:
    int* m_lookups;
};
} // namespace

void TestViews::expandedRowLookedUpForItsFlag_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("opened");
    QTest::newRow("a delegate stores an icon's place in a row") << int(Qt::UserRole + 5) << -1;
    QTest::newRow("a row opened through its flag") << int(ROLE_THUMB_EXPANDED) << 2000;
}

// The camera delegates write a row's warning icon place as they paint it: over thousands of
// cameras the paint after each such write went through every row for the open one. Only a
// change that can open a row sends the view looking.
void TestViews::expandedRowLookedUpForItsFlag()
{
    QFETCH(int, role);
    QFETCH(int, opened);
    ThumbFixture f(0);
    int lookups = 0;
    for (int row = 0; row < 3000; ++row)
        f.model->appendRow(new CountingItem(&lookups));
    // The first paint after the rows arrive may well search all of them. It is done here and the
    // counter reset, so that only the cost of the one write below is measured.
    Grab(f.view->viewport());
    lookups = 0;
    // The flag gets true, which opens the row. The other role gets a rectangle, which only has to
    // be some changed value that has nothing to do with opening.
    f.model->setData(f.model->index(2000, 0),
                     role == ROLE_THUMB_EXPANDED ? QVariant(true) : QVariant(QRect(1, 2, 3, 4)), role);
    Grab(f.view->viewport());
    QCOMPARE(f.view->GetExpandedRow(), opened);
    // Painting the few visible cells may read their flags, so the limit is 100 and not 0. A search
    // through the whole model would come to about 3000.
    if (opened < 0)
        QVERIFY2(lookups < 100, qPrintable(QString::number(lookups)));
}

// frame is the colour expected at the card's edge and thumb the one inside the thumbnail. For kind
// 1 with no picture both are the same, while kinds 16 and 256 get the grey fill.
void TestViews::alertCard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("thumb");
    QTest::newRow("camera without thumbnail: frame colour")
        << 1 << false << false << QColor("#BEBFC1") << QColor("#BEBFC1");
    QTest::newRow("I/O module: grey tile") << 16 << false << false << QColor("#BEBFC1") << GridColor::ThumbFill;
    QTest::newRow("new event framed red") << 1 << false << true << QColor("#FA4B4B") << QColor("#FA4B4B");
    // This card is both selected and highlighted, and the blue of the selection wins over the red
    // of a new event.
    QTest::newRow("selected framed blue") << 256 << true << true << QColor("#009EF6") << GridColor::ThumbFill;
}

void TestViews::alertCard()
{
    QFETCH(int, kind);
    QFETCH(bool, selected);
    QFETCH(bool, highlighted);
    QFETCH(QColor, frame);
    QFETCH(QColor, thumb);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), kind, ALERT_ROLE_DEVICE_KIND);
    model.setData(model.index(0, 0), QStringLiteral("2024/05/01 10:00:00"), ALERT_ROLE_TIME_TEXT);
    AlertListDelegate delegate(nullptr);
    if (highlighted)
        delegate.SetHighlightIndex(model.index(0, 0));
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, AlertListDelegate::CARD_HEIGHT);
    if (selected)
        option.state |= QStyle::State_Selected;
    // Exactly one card in size, since the height of 176 is what the size hint has to return below.
    // The black ground differs from the colours looked for at the frame and the separator.
    QImage image(200, 176, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)).height(), 176);
    // (18, 60) lies on the frame left of the picture and (30, 30) inside it. If a check fails, the
    // message gives the colour found.
    QVERIFY2(Near(image.pixel(18, 60), frame), qPrintable(QColor(image.pixel(18, 60)).name()));
    QVERIFY2(Near(image.pixel(30, 30), thumb), qPrintable(QColor(image.pixel(30, 30)).name()));
    QVERIFY(Near(image.pixel(100, 175), QColor("#CCCCCC")));                                    // the separator
    QVERIFY(Near(image.pixel(60, 110), QColor(0, 0, 0)) || !Near(image.pixel(60, 110), thumb)); // time strip
}

void TestViews::alertTimeFitsItsStrip_data()
{
    QTest::addColumn<QString>("time");
    QTest::newRow("an evening time") << QStringLiteral("2026/12/17 22:42:05");
    QTest::newRow("wide digits throughout") << QStringLiteral("2028/08/28 08:08:08");
}

namespace {
// Columns of the rectangle holding a pixel of the light time text.
int InkColumns(const QImage& image, const QRect& rect)
{
    int columns = 0;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        bool ink = false;
        for (int y = rect.top(); y <= rect.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) > 0xB0;
        columns += ink ? 1 : 0;
    }
    return columns;
}
} // namespace

// The time printed on the thumbnail is whole whatever font stands in for Arial: its font
// fits the strip, and the card shows as much of it as the same text drawn with room to spare.
void TestViews::alertTimeFitsItsStrip()
{
    QFETCH(QString, time);
    QFont base;
    base.setPixelSize(12);
    base.setWeight(QFont::Normal);
    // The same function has to be used for the reference picture below. In another size the two
    // column counts could not be compared.
    const QFont font = AlertListDelegate::TimeFont(base, time);
    const QRect text(60, 109, 113, 15); // the time strip less a pixel on every side
    QVERIFY2(QFontMetrics(font).horizontalAdvance(time) <= text.width(), qPrintable(font.toString()));

    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), time, ALERT_ROLE_TIME_TEXT);
    AlertListDelegate delegate(nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, AlertListDelegate::CARD_HEIGHT);
    QImage card(200, 176, QImage::Format_ARGB32);
    card.fill(Qt::black);
    {
        QPainter painter(&card);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    // At 400 px the text has far more room than the 113 px on the card, so none of it can be cut
    // off here.
    QImage whole(400, 40, QImage::Format_ARGB32);
    whole.fill(card.pixel(text.topLeft())); // the strip's own shade, for the same edge pixels
    {
        QPainter painter(&whole);
        painter.setFont(font);
        painter.setPen(QColor(0xF2, 0xF2, 0xF2));
        painter.drawText(whole.rect(), Qt::AlignCenter, time);
    }
    const int shown = InkColumns(card, text);
    const int full = InkColumns(whole, whole.rect());
    // Text cut at the strip's edge would lose columns against the reference, and 3 are allowed for
    // edge pixels. The lower limit of 40 keeps two blank pictures from counting as equal.
    QVERIFY2(full > 40 && qAbs(shown - full) <= 3, qPrintable(QStringLiteral("%1 of %2").arg(shown).arg(full)));
}

void TestViews::alertPlayAndHover()
{
    QStandardItemModel model(2, 1);
    // Row 0 alone can be played. Row 1 has no value for the role and serves as the counter-example
    // further down.
    model.setData(model.index(0, 0), true, ALERT_ROLE_PLAYABLE);
    AlertListDelegate delegate(nullptr);
    QSignalSpy play(&delegate, &AlertListDelegate::SigPlay);
    QSignalSpy updates(&delegate, &AlertListDelegate::SigUpdate);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 176);
    QMouseEvent overThumb = MouseAt(QEvent::MouseMove, QPoint(30, 30));
    delegate.editorEvent(&overThumb, &model, option, model.index(0, 0));
    QCOMPARE(delegate.GetHoverPart(), int(AlertListDelegate::PART_THUMBNAIL));
    QCOMPARE(delegate.GetHoverIndex(), model.index(0, 0));
    // The mouse was last seen on the thumbnail, and no move onto the button came in between. The
    // release itself has to update the hovered part before deciding whether to play.
    QMouseEvent release = MouseAt(QEvent::MouseButtonRelease, QPoint(99, 70));
    delegate.editorEvent(&release, &model, option, model.index(0, 0));
    QCOMPARE(delegate.GetHoverPart(), int(AlertListDelegate::PART_PLAY));
    QCOMPARE(play.size(), 1);
    // The same release on the same button but with Shift held, which must not play, so the count
    // stays at 1.
    QMouseEvent modified(QEvent::MouseButtonRelease, QPoint(99, 70), QPoint(99, 70), Qt::LeftButton, Qt::NoButton,
                         Qt::ShiftModifier);
    delegate.editorEvent(&modified, &model, option, model.index(0, 0));
    QCOMPARE(play.size(), 1);
    // Not playable: no play.
    option.rect = QRect(0, 176, 200, 176);
    // The second card starts at y 176, so 246 is the same place on it as 70 on the first: its play
    // button if it had one.
    QMouseEvent other = MouseAt(QEvent::MouseButtonRelease, QPoint(99, 246));
    delegate.editorEvent(&other, &model, option, model.index(1, 0));
    QCOMPARE(play.size(), 1);
    // Moving to the next card repaints both cards and the one above each.
    QVERIFY(updates.size() >= 3);
    delegate.ClearHoverIndex();
    QVERIFY(!delegate.GetHoverIndex().isValid());
}

void TestViews::alertMenuBlockedByRecording_data()
{
    QTest::addColumn<QList<bool>>("recording");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<bool>("menu");
    QTest::newRow("plain card") << QList<bool>{false, false} << QList<int>{} << 0 << true;
    QTest::newRow("recording card") << QList<bool>{true, false} << QList<int>{} << 0 << false;
    // The pressed card 0 is not recording, but card 1 is selected with it. The menu would act on
    // the selection, so one recording card is enough to withhold it.
    QTest::newRow("one recording among the selected") << QList<bool>{false, true} << QList<int>{0, 1} << 0 << false;
}

void TestViews::alertMenuBlockedByRecording()
{
    QFETCH(QList<bool>, recording);
    QFETCH(QList<int>, selected);
    QFETCH(int, pressed);
    QFETCH(bool, menu);
    QWidget host;
    host.resize(300, 500);
    auto* view = new AlertListView(&host);
    // The model is a child of the view and the view a child of host, so all of it is released when
    // host leaves scope.
    auto* model = new QStandardItemModel(2, 1, view);
    for (int row = 0; row < 2; ++row)
        model->setData(model->index(row, 0), recording.at(row), ALERT_ROLE_RECORDING);
    view->setModel(model);
    view->SetAlertDelegate(new AlertListDelegate(view));
    // The menu gets one entry, so there is something to show when it is allowed to open.
    view->AddContextMenuAction(3390, nullptr, nullptr);
    view->resize(250, 450);
    host.show();
    for (int row : selected)
        view->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select);
    // Created after the cards were selected, so that it hears only what the right press causes.
    QSignalSpy signalled(view, &AlertListView::SigSelected);
    Mouse(view, QEvent::MouseButtonPress, view->visualRect(model->index(pressed, 0)).center(), Qt::RightButton,
          Qt::RightButton);
    // Gives the event loop time to open the menu. Checked at once, a menu still to open would look
    // like a blocked one.
    QTest::qWait(30);
    QCOMPARE(view->GetContextMenu()->isVisible(), menu);
    // The selection signal goes with the menu: a press that is blocked by a recording card is not
    // announced either.
    QCOMPARE(signalled.size(), menu ? 1 : 0);
    view->HideContextMenu();
}

void TestViews::alertToolTips()
{
    AlertListView view(nullptr);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("Gate camera"), ALERT_ROLE_CAMERA_NAME);
    model.setData(model.index(0, 0), false, ALERT_ROLE_PLAYABLE);
    view.setModel(&model);
    view.SetAlertDelegate(new AlertListDelegate(&view));
    // The provider is set for the whole program and is removed at the end of the test. The caller
    // passes the separator in, and the tool tip expected below shows it to be a line break.
    SetAlertTypeTextProvider([](const QModelIndex&, const QString& separator) -> QString {
        return QStringLiteral("Motion") + separator + QStringLiteral("Audio");
    });
    view.resize(250, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect card = view.visualRect(model.index(0, 0));
    // Works as if the mouse rested on the spot. The answer is read from the model because the
    // delegate stores the tip there under Qt::ToolTipRole. Hiding the last tip first keeps one
    // probe from affecting the next.
    const auto tipAt = [&](const QPoint& pos) {
        QToolTip::hideText();
        QHelpEvent event(QEvent::ToolTip, pos, view.viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view.viewport(), &event);
        return model.index(0, 0).data(Qt::ToolTipRole).toString();
    };
    // The three probes differ only in height on the card: the camera's name at 140, the alert
    // types at 158 and the picture at 40, which has a text of its own on a card that cannot be
    // played.
    QCOMPARE(tipAt(card.topLeft() + QPoint(50, 140)), QStringLiteral("Gate camera"));
    QCOMPARE(tipAt(card.topLeft() + QPoint(50, 158)), QStringLiteral("Motion\nAudio"));
    QCOMPARE(tipAt(card.topLeft() + QPoint(50, 40)), GetText(1635));
    SetAlertTypeTextProvider({});
    QToolTip::hideText();
}

void TestViews::groupTableClicks()
{
    CameraGroupTable table(0);
    // Checks the proxy's signals and indexes on each change and aborts at the first inconsistency,
    // so a fault in the grouping shows up where it happens.
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex lobby = table.AddGroupRow(QStringLiteral("Lobby"));
    QStandardItem* cam1 = table.AddItem(lobby, QStringLiteral("cam1"), false);
    table.AddItem(lobby, QStringLiteral("cam2"), true);
    table.resize(400, 300);
    table.show();
    // lobby is an index of the source model, while the view works with indexes of its own. The
    // group has to be looked up again through the table's model.
    const QModelIndex groupRow = table.model()->index(0, 0);
    QVERIFY(!table.isExpanded(groupRow));
    Click(&table, table.visualRect(groupRow).center());
    QVERIFY(table.isExpanded(groupRow));
    QVERIFY(table.selectionModel()->selectedIndexes().isEmpty()); // group rows are never selected
    const QModelIndex check = table.model()->index(0, 1, groupRow);
    Click(&table, table.visualRect(check).center());
    QCOMPARE(cam1->checkState(), Qt::Checked);
    // A click writes the state twice, as the item's check state and as a copy under
    // ROLE_CHECK_COPY. Both have to agree.
    QCOMPARE(cam1->data(ROLE_CHECK_COPY).toInt(), int(Qt::Checked));
    // Runs UpdateMode, which now filters for checked rows. Both cameras are checked by this time,
    // so the group keeps its children and stays open.
    table.SetMode(1);
    QVERIFY(table.isExpanded(table.model()->index(0, 0)));
    // Looked up again, since changing the filter may have moved rows and the index taken before
    // would no longer be reliable.
    const QModelIndex first = table.model()->index(0, 1, table.model()->index(0, 0));
    Click(&table, table.visualRect(first).center());
    QCOMPARE(first.data(Qt::CheckStateRole).toInt(), int(Qt::Checked)); // preview: no change
    // Below the last row nothing happens.
    Click(&table, QPoint(20, 280));
    QVERIFY(table.isExpanded(table.model()->index(0, 0)));
    QVERIFY(!table.NoneChecked(table.GetSourceModel()->index(0, 0), 1));
}

void TestViews::groupTableCheckMovesItsRow_data()
{
    // The flag goes to CheckOrderedTable, which either keeps checked rows and sorts them last or
    // hides them. In both cases the pressed row leaves row 0.
    QTest::addColumn<bool>("filtered");
    QTest::newRow("sorted by the check: the row moves down") << false;
    QTest::newRow("only unchecked shown: the row leaves") << true;
}

// The press writes the check, then its copy: the first write moves the pressed row, and the
// copy still lands on the camera pressed, not on the one that took its place.
void TestViews::groupTableCheckMovesItsRow()
{
    QFETCH(bool, filtered);
    CheckOrderedTable table(filtered);
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex lobby = table.AddGroupRow(QStringLiteral("Lobby"));
    QStandardItem* cam1 = table.AddItem(lobby, QStringLiteral("cam1"), false);
    QStandardItem* cam2 = table.AddItem(lobby, QStringLiteral("cam2"), false);
    table.resize(400, 300);
    table.show();
    table.SlotExpandAll();
    const QModelIndex group = table.model()->index(0, 0);
    QCOMPARE(table.model()->rowCount(group), 2);
    const QModelIndex first = table.model()->index(0, 1, group);
    // Both cameras are unchecked and so sort as equal, which keeps them in the order they were
    // added. This fixes that row 0, the one clicked next, is cam1.
    QCOMPARE(table.model()->index(0, 0, group).data().toString(), QStringLiteral("cam1"));
    Click(&table, table.visualRect(first).center());
    QCOMPARE(cam1->checkState(), Qt::Checked);
    QCOMPARE(cam1->data(ROLE_CHECK_COPY).toInt(), int(Qt::Checked));
    QCOMPARE(cam2->checkState(), Qt::Unchecked);
    // After the first write cam2 is in row 0. Had the copy been written by row number, it would
    // have landed here, so the role has to be still unset.
    QVERIFY(!cam2->data(ROLE_CHECK_COPY).isValid());
    // The write rearranged the rows, so the group is looked up again and the old index is not
    // trusted.
    const QModelIndex shownGroup = table.model()->index(0, 0);
    QCOMPARE(table.model()->rowCount(shownGroup), filtered ? 1 : 2);
    QCOMPARE(table.model()->index(0, 0, shownGroup).data().toString(), QStringLiteral("cam2"));
}

void TestViews::groupTableFilterKeepsExpandState()
{
    CameraGroupTable table(0);
    QLineEdit filter;
    // The second argument is the text for the hint panel, which appears when the filter leaves no
    // rows.
    table.SetFilterTextBar(&filter, QStringLiteral("Nothing to show"));
    const QModelIndex lobby = table.AddGroupRow(QStringLiteral("Lobby"));
    table.AddItem(lobby, QStringLiteral("cam1"), false);
    const QModelIndex gate = table.AddGroupRow(QStringLiteral("Gate"));
    table.AddItem(gate, QStringLiteral("door"), false);
    table.resize(400, 300);
    table.show();
    table.SlotExpandAll();
    // One group open and one closed, so a restore that opens or closes everything alike can be
    // told from a correct one.
    table.setExpanded(table.model()->index(1, 0), false); // Gate closed
    // Matches only the child cam1. Its group stays for the child's sake, still open, and Gate
    // goes.
    filter.setText(QStringLiteral("cam"));
    QCOMPARE(table.model()->rowCount(), 1);
    QVERIFY(table.isExpanded(table.model()->index(0, 0)));
    filter.setText(QStringLiteral("zzz"));
    QCOMPARE(table.model()->rowCount(), 0);
    QVERIFY(table.GetHintPanel() && table.GetHintPanel()->isVisible());
    // The panel starts 32 px below the top of the table and fills the rest, 400 by 268 px.
    QCOMPARE(table.GetHintPanel()->geometry(), QRect(0, 32, 400, 300 - 32));
    filter.setText(QString());
    QCOMPARE(table.model()->rowCount(), 2);
    QVERIFY(!table.GetHintPanel()->isVisible());
    // Exactly one of the two groups is open, as it was before filtering, although the filter had
    // removed both from the view.
    QVERIFY(table.isExpanded(table.model()->index(0, 0)) != table.isExpanded(table.model()->index(1, 0)));
}

// The data the rows refer to is Lobby with a checked cam1, Empty without children and Gate with an
// unchecked door. Checked only leaves Lobby, because neither of the others has a checked child.
void TestViews::groupProxyRules_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("checkedOnly");
    QTest::addColumn<int>("checkColumn");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("no filter") << "" << false << 1 << QStringList({"Lobby", "Empty", "Gate"});
    QTest::newRow("a child keeps its group") << "door" << false << 1 << QStringList({"Gate"});
    QTest::newRow("an empty group matches its own title") << "Emp" << false << 1 << QStringList({"Empty"});
    QTest::newRow("checked only") << "" << true << 1 << QStringList({"Lobby"});
    QTest::newRow("check column 0 filters nothing by state")
        << "" << true << 0 << QStringList({"Lobby", "Empty", "Gate"});
}

void TestViews::groupProxyRules()
{
    QFETCH(QString, filter);
    QFETCH(bool, checkedOnly);
    QFETCH(int, checkColumn);
    QFETCH(QStringList, groups);
    CameraGroupTable table(0);
    const QModelIndex lobby = table.AddGroupRow(QStringLiteral("Lobby"));
    table.AddItem(lobby, QStringLiteral("cam1"), true);
    table.AddGroupRow(QStringLiteral("Empty"));
    const QModelIndex gate = table.AddGroupRow(QStringLiteral("Gate"));
    table.AddItem(gate, QStringLiteral("door"), false);
    UlvoGroupProxyModel* proxy = table.GetProxyModel();
    QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy->SetShowCheckedOnly(checkedOnly, checkColumn);
    // The check column is remembered only while the filter for checked rows is on, and reads -1
    // otherwise. Column 0 is remembered as well, although it filters nothing by state.
    QCOMPARE(proxy->GetCheckColumn(), checkedOnly ? checkColumn : -1);
    proxy->setFilterFixedString(filter);
    // Lists the top rows of the proxy in order, so the groups have to be the expected ones and
    // also keep the order in which they were added.
    QCOMPARE(Column0(proxy), groups);
}

void TestViews::compositeHandlers()
{
    // The state 0, 1 or 2 picks normal, hover or pressed, and another number gives an empty name.
    // arg replaces %1 and leaves %x in the path, since that is no numbered place. The provider is
    // set for the whole program and cleared at the end.
    SetCancelIconPathProvider([](int state) {
        return QStringLiteral(":/Camera/images/%x/Common/icon_btn_cancel_xxs_%1.png")
            .arg(QStringList({"normal", "hover", "pressed"}).value(state));
    });
    QStandardItemModel model(2, 3);
    UlvoTable table(nullptr);
    table.setModel(&model);
    auto* composite = new CompositeTableDelegate(&table);
    auto* base = new DelegateHandlerBase(composite);
    auto* remove = new DelegateHandlerDelete(composite);
    // A handler's place in the list is the column it serves: base takes column 0 and remove column
    // 1. The model's third column has none.
    composite->SetHandlers({base, remove});
    table.SetItemDelegate(composite);
    table.resize(400, 200);
    table.show();
    QSignalSpy deleted(remove, &DelegateHandlerDelete::SigDeleteClicked);
    QStyleOptionViewItem option;
    option.rect = table.visualRect(model.index(1, 1));
    // The handler works out its icon from the cell's rectangle, so the test asks it for the place
    // to press and depends on no fixed icon size.
    const QRect icon = remove->IconRect(option.rect);
    QVERIFY(!icon.isEmpty());
    QCOMPARE(icon.center(), option.rect.center());
    // A release on a row other than the hot row emits nothing and resets the hot row.
    QMouseEvent press = MouseAt(QEvent::MouseButtonPress, icon.center());
    // A press on the icon is consumed, unlike events in the plain table delegate, and makes row 1
    // the hot row.
    QVERIFY(composite->editorEvent(&press, &model, option, model.index(1, 1)));
    QCOMPARE(remove->GetHotRow(), 1);
    QStyleOptionViewItem other;
    other.rect = table.visualRect(model.index(0, 1));
    // The release is on the icon of row 0, a valid place for a click. So it is the differing row
    // that stops the signal and not a miss.
    QMouseEvent away = MouseAt(QEvent::MouseButtonRelease, remove->IconRect(other.rect).center());
    composite->editorEvent(&away, &model, other, model.index(0, 1));
    QCOMPARE(deleted.size(), 0);
    QCOMPARE(remove->GetHotRow(), -1);
    // The release on the other row has cleared the hot row, so a new press is needed before a
    // release can count.
    QVERIFY(composite->editorEvent(&press, &model, option, model.index(1, 1)));
    QMouseEvent release = MouseAt(QEvent::MouseButtonRelease, icon.center());
    QVERIFY(composite->editorEvent(&release, &model, option, model.index(1, 1)));
    QCOMPARE(deleted.size(), 1);
    // Both arguments are 1, as the cell clicked is at row 1 and column 1.
    QCOMPARE(deleted.first().at(0).toInt(), 1);
    QCOMPARE(deleted.first().at(1).toInt(), 1);
    // A tool tip outside the icon is consumed and shows nothing.
    QHelpEvent tip(QEvent::ToolTip, option.rect.topLeft() + QPoint(1, 1), QPoint(0, 0));
    QVERIFY(composite->helpEvent(&tip, &table, option, model.index(1, 1)));
    // Column 2 lies past the handler list and behaves as the plain table delegate.
    QStyleOptionViewItem third;
    third.rect = table.visualRect(model.index(0, 2));
    QMouseEvent plain = MouseAt(QEvent::MouseButtonRelease, third.rect.center());
    // Returns false, so the event stays with the view. The composite must check the column against
    // the length of its list before it picks a handler.
    QVERIFY(!composite->editorEvent(&plain, &model, third, model.index(0, 2)));
    SetCancelIconPathProvider({});
}

void TestViews::compositeLineEdit()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("Alice"), ROLE_VALUE_TEXT);
    UlvoTable table(nullptr);
    table.setModel(&model);
    auto* composite = new CompositeTableDelegate(&table);
    auto* edit = new DelegateHandlerLineEdit(composite, 0);
    composite->SetHandlers({edit});
    table.SetItemDelegate(composite);
    // At 60 px the long surname set below does not fit, which is what makes the delegate shorten
    // it when painting.
    table.resize(60, 100);
    table.show();
    QSignalSpy modified(edit, &DelegateHandlerLineEdit::SigDataModified);
    // The delegate is called directly and not through the view's editing. The editor therefore
    // belongs to the test, which deletes it below, and its text has to be filled in by
    // createEditor itself.
    QWidget* editor = composite->createEditor(table.viewport(), QStyleOptionViewItem(), model.index(0, 0));
    auto* line = qobject_cast<UlvoLineEdit*>(editor);
    // The check for null stops the test here. Without it an editor of another type would crash the
    // next line.
    QVERIFY(line);
    QCOMPARE(line->text(), QStringLiteral("Alice"));
    composite->setModelData(editor, &model, model.index(0, 0));
    QCOMPARE(modified.size(), 0); // unchanged value: no signal
    line->setText(QStringLiteral("Alicia Very Long Surname"));
    composite->setModelData(editor, &model, model.index(0, 0));
    // The first changed value gives one signal. Together with the check above, this ties the
    // signal to a real change and not to the editor being closed.
    QCOMPARE(modified.size(), 1);
    delete editor;
    // A shortened value keeps its full text for the tool tip; an error text wins.
    Grab(table.viewport());
    // The full text is stored while the cell is painted, which is why the table is grabbed first.
    // It also shows that setModelData put the new value into the model.
    QCOMPARE(model.index(0, 0).data(ROLE_FULL_TEXT).toString(), QStringLiteral("Alicia Very Long Surname"));
    model.setData(model.index(0, 0), true, ROLE_INVALID_VALUE);
    // The cell now has two candidates for its tip: the full name stored by the paint and this
    // error text. The invalid flag set above makes the error text win.
    model.setData(model.index(0, 0), QStringLiteral("Name in use"), Qt::ToolTipRole);
    QStyleOptionViewItem option;
    option.rect = table.visualRect(model.index(0, 0));
    QHelpEvent tip(QEvent::ToolTip, option.rect.center(), table.viewport()->mapToGlobal(option.rect.center()));
    QVERIFY(composite->helpEvent(&tip, &table, option, model.index(0, 0)));
    QCOMPARE(table.property("Legal").toBool(), false);
    // The tip's text is checked repeatedly for a while, so it may also appear a little after
    // helpEvent has returned.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Name in use"));
    QToolTip::hideText();
}

int RunViewTests(int argc, char** argv)
{
    // Works like RunTableCellTests: one object for the whole run, with the runner's result
    // returned as it is.
    TestViews test;
    return RunTestObject(&test, argc, argv);
}

#include "TestViews.moc"
