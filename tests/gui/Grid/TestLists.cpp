// The list delegate and the list views, the grid-table factory and the schedule picture.
#include "UlvoTestRunner.h"
#include "GridTestSupport.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoListDelegate.h"
#include "gui/Grid/UlvoListToolTips.h"
#include "lib/Utils/DisplayText.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoScheduleDelegate.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestLog.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolTip>
#include <QPushButton>
#include <QtTest>

using namespace GridTest;

namespace {
// Above Qt::UserRole (256), so it stays clear of Qt's own roles. toolTips() stores the right
// column's text under it and DrawRightTopText reads it back, while the left column uses the
// ordinary display text.
const int kRightTextRole = 300;

// A card that notes where it was asked to draw, with its buttons switched by the test.
class CardDelegate : public UlvoListDelegate
{
public:
    using UlvoListDelegate::UlvoListDelegate;
    void DrawThumbnail(QPainter*, const QRect& rect, const QModelIndex&) const override { Rects["thumb"] = rect; }
    // Besides noting the rectangle it draws and then registers the text. RegisterElidedText gets
    // the full text and the string really drawn (the second half of DrawElidedText's result),
    // which is what the tool tip tests depend on. The 0 is the table they look in with Find(0,
    // ...).
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        Rects["lt"] = rect;
        const QString text = index.data().toString();
        RegisterElidedText(0, rect, index, text, DrawElidedText(painter, rect, text, Qt::AlignLeft).second, false);
    }
    void DrawLeftBottomText(QPainter*, const QRect& rect, const QModelIndex&) const override { Rects["lb"] = rect; }
    // As for the left top text, but the entry goes under number 2 and the text comes from
    // kRightTextRole. An index without that role gives an empty string, which is drawn and
    // registered all the same.
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        Rects["rt"] = rect;
        const QString text = index.data(kRightTextRole).toString();
        RegisterElidedText(2, rect, index, text, DrawElidedText(painter, rect, text, Qt::AlignLeft).second, false);
    }
    void DrawRightBottomText(QPainter*, const QRect& rect, const QModelIndex&) const override { Rects["rb"] = rect; }
    void DrawExpandedContent(QPainter*, const QRect&, const QModelIndex&) const override { ++Expanded; }
    bool IsShowPlayButton(const QModelIndex&) const override { return Play; }
    bool IsShowExpandButton() const override { return Expand; }
    // Read from the model rather than from a flag, so that rows of one list can differ.
    // RestoreExpandStates() writes the same role.
    bool IsExpanded(const QModelIndex& index) const override { return index.data(ROLE_LIST_EXPANDED).toBool(); }
    bool IsShowPageBar(int, const QModelIndex&) const override { return PageBar; }
    int GetCurrentPage(const QModelIndex&) const override { return Page; }
    int GetPageCount(const QModelIndex&) const override { return Pages; }
    // Parts stand 30 pixels apart and are 24 wide, which leaves 6 pixels between neighbours, so a
    // point at the centre of one part lies in no other. Part 2 with top 0 gives QRect(210, 40, 24,
    // 24), which ends above the item's lower edge at 68.
    QRect GetPageBarPartRect(const QModelIndex&, int part, int top) const override
    {
        return QRect(150 + part * 30, top + 40, 24, 24);
    }
    int GetTrackedButtonCount(const QModelIndex&) const override { return Tracked; }

    using UlvoListDelegate::DrawElidedText;
    using UlvoListDelegate::DrawShortText;
    using UlvoListDelegate::DrawTextWithSuffix;
    // Keyed by place, not by row: a later paint overwrites an earlier one, so in a view with
    // several rows the rectangles of the row painted last remain. A hook that did not run leaves
    // no key, and value() then gives a null QRect.
    mutable QMap<QString, QRect> Rects;
    mutable int Expanded = 0;
    bool Play = false;
    bool Expand = false;
    bool PageBar = false;
    int Page = 0;
    int Pages = 0;
    // The number of buttons the delegate is told to follow in its mouse handling.
    // extraTrackedButtonsWarn() raises it to 9 to reach numbers that name no button.
    int Tracked = UlvoListDelegate::BUTTON_COUNT;
};

// Places the item where a view without scrolling would: row 1 at the default width gives QRect(0,
// 68, 400, 68). The row sets the geometry alone; the index is passed separately and may name
// another row.
QStyleOptionViewItem ItemOption(int row, int width = 400)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, row * UlvoListDelegate::ITEM_HEIGHT, width, UlvoListDelegate::ITEM_HEIGHT);
    return option;
}

// The image reaches from (0, 0) to the item's lower right corner, so an item in a lower row is
// painted at its true coordinates. QRect::right() is the last pixel inside, hence the + 1: row 1
// gives an image of 400 x 136. It is not filled first, since the callers look at recorded
// rectangles and not at pixels.
void Paint(UlvoListDelegate* delegate, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QImage image(option.rect.right() + 1, option.rect.bottom() + 1, QImage::Format_ARGB32);
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
}

// A shown list view with the card delegate over the texts.
struct ListFixture
{
    // The view has to exist before the model and the delegate that are parented to it. It is shown
    // so that visualRect() has a real layout to answer from. At 300 pixels high it holds four
    // whole items of 68, so longer lists have to scroll.
    explicit ListFixture(const QStringList& texts, bool multi = false, int style = 0)
    {
        view.reset(multi ? new UlvoMultiSelectListView(nullptr) : new UlvoListView(nullptr));
        model = MakeModel(texts, 1, view.data());
        view->setModel(model);
        delegate = new CardDelegate(view.data(), style);
        view->SetListDelegate(delegate);
        view->resize(400, 300);
        view->show();
    }
    // The thumbnail covers (10, 10) to (73, 57) within an item, so an offset of (20, 20) lies in
    // it. The positions come from visualRect() and therefore follow scrolling.
    QPoint Thumb(int row) const { return view->visualRect(model->index(row, 0)).topLeft() + QPoint(20, 20); }
    // Offset (200, 30) is well right of the thumbnail, and in the default style falls in the left
    // top text, which covers x 84 to 260 and y 12 to 33.
    QPoint Text(int row) const { return view->visualRect(model->index(row, 0)).topLeft() + QPoint(200, 30); }
    QScopedPointer<UlvoListView> view;
    QStandardItemModel* model;
    CardDelegate* delegate;
};
} // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row, so the two
// names must be changed together.
class TestLists : public QObject
{
    Q_OBJECT
private slots:
    void textRects_data();
    void textRects();
    void buttonGestures_data();
    void buttonGestures();
    void extraTrackedButtonsWarn();
    void toolTips_data();
    void toolTips();
    void toolTipEntriesGoWithTheirRows();
    void textWithSuffix();
    void elidingAtTheTextsOwnWidth_data();
    void elidingAtTheTextsOwnWidth();
    void hugeTextsDrawnByTheirStart();
    void suffixWidthFollowsTheFont_data();
    void suffixWidthFollowsTheFont();
    void rememberedLinesDrawAsDrawText_data();
    void rememberedLinesDrawAsDrawText();
    void textWithSuffixDrawsAsSeparateTexts_data();
    void textWithSuffixDrawsAsSeparateTexts();
    void gridLinesAndFramesDrawAsStrokes_data();
    void gridLinesAndFramesDrawAsStrokes();
    void timeOnlyByCategory_data();
    void timeOnlyByCategory();
    void spinnerNeedsAView();
    void hoverAndPlayOnThumbnail_data();
    void hoverAndPlayOnThumbnail();
    void playButtonGestures_data();
    void playButtonGestures();
    void releaseOnEmptySpaceEndsDragSelection();
    void contextMenuOnItemsOnly();
    void contextMenuItemsFollowTheirButtons();
    void restoreSelection_data();
    void restoreSelection();
    void restoreExpandStates();
    void multiSelectPlaysSelection();
    void keysMoveTheCurrentRow_data();
    void keysMoveTheCurrentRow();
    void gridTableSelection_data();
    void gridTableSelection();
    void tableMenuCallback();
    void scheduleTiles_data();
    void scheduleTiles();
};

void TestLists::textRects_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QRect>("leftTop");
    QTest::addColumn<QRect>("rightTop");
    // For an item 400 wide. The right column starts ten pixels after the left one ends: 84 + 177 +
    // 10 = 271. The other two-column rows keep that gap, as in 84 + 265 + 10 = 359 and 84 + 249 +
    // 10 = 343.
    QTest::newRow("no style bits") << 0 << QRect(84, 12, 177, 22) << QRect(271, 12, 80, 22);
    QTest::newRow("wide left column") << int(STYLE_WIDE_LEFT_COLUMN) << QRect(84, 12, 265, 22)
                                      << QRect(359, 12, 30, 22);
    // Both bits are set at once to fix which one decides. The left column is 249 wide here,
    // against 265 for the wide bit alone.
    QTest::newRow("narrow right margin wins")
        << int(STYLE_NARROW_RIGHT_MARGIN | STYLE_WIDE_LEFT_COLUMN) << QRect(84, 12, 249, 22) << QRect(343, 12, 28, 22);
    // A null right rectangle means that the right hook must not run at all, so that nothing is
    // recorded under "rt".
    QTest::newRow("single column") << int(STYLE_SINGLE_COLUMN) << QRect(84, 12, 268, 22) << QRect();
}

void TestLists::textRects()
{
    QFETCH(int, style);
    QFETCH(QRect, leftTop);
    QFETCH(QRect, rightTop);
    QStandardItemModel model(1, 1);
    CardDelegate delegate(nullptr, style);
    // The option places the item in row 1 although the index is row 0. The rectangles must follow
    // the option's rectangle, so everything below is expected 68 pixels lower than in the table.
    QStyleOptionViewItem option = ItemOption(1);
    Paint(&delegate, option, model.index(0, 0));
    QCOMPARE(delegate.Rects.value("lt"), leftTop.translated(0, 68));
    QCOMPARE(delegate.Rects.value("lb"), leftTop.translated(0, 68 + 22));
    // A null rectangle must not be shifted. QRect().translated(0, 68) has its top at 68 and would
    // no longer equal the default QRect that the map returns for a missing key.
    QCOMPARE(delegate.Rects.value("rt"), rightTop.isNull() ? QRect() : rightTop.translated(0, 68));
    // The thumbnail is 48 high in an item of 68, so it has 10 pixels above and below; with the
    // item's top at 68 it starts at 78.
    QCOMPARE(delegate.Rects.value("thumb"), QRect(10, 78, 64, 48));
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)).height(), 68);
}

void TestLists::buttonGestures_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("button");
    // The state read after the last event. In these rows 8 stands where the button ends up neither
    // hovered nor pressed, or is disabled, and 8192 where the pointer ends on an enabled button.
    // The delete button is the exception: it is back at 8 although the pointer is still on it.
    QTest::addColumn<int>("finalState");
    QTest::addColumn<int>("clicks");
    QTest::newRow("click on the expand button") << "click" << int(BTN_EXPAND) << 8192 << 1;
    QTest::newRow("press, drag out, release outside") << "out" << int(BTN_EXPAND) << 8 << 0;
    // The state is kept per button and not per row, since GetButtonState() takes no index. The
    // release falls on the same button in row 1, so that button counts as hovered, but press and
    // release were on different items and no click may be signalled.
    QTest::newRow("press on one item, release on another") << "across" << int(BTN_EXPAND) << 8192 << 0;
    QTest::newRow("right button ignored") << "right" << int(BTN_EXPAND) << 8 << 0;
    QTest::newRow("hover by moving") << "move" << int(BTN_EXPAND) << 8192 << 0;
    QTest::newRow("delete is normal before its signal") << "click" << int(BTN_DELETE) << 8 << 1;
    QTest::newRow("page 1 of 1: next stays disabled") << "click" << int(BTN_NEXT_PAGE) << 8 << 0;
    // The words after "click" choose the page count: "click 3" makes three pages, the other
    // gestures one. With page 1 of 3 there is a next page but nothing before, so next signals and
    // first does not.
    QTest::newRow("page 1 of 3: next") << "click 3" << int(BTN_NEXT_PAGE) << 8192 << 1;
    QTest::newRow("page 1 of 3: first stays disabled") << "click 3" << int(BTN_FIRST_PAGE) << 8 << 0;
}

void TestLists::buttonGestures()
{
    QFETCH(QString, gesture);
    QFETCH(int, button);
    QFETCH(int, finalState);
    QFETCH(int, clicks);
    QStandardItemModel model(2, 1);
    CardDelegate delegate(nullptr, 0);
    delegate.Expand = true;
    delegate.SetShowDeleteButton(true);
    delegate.PageBar = true;
    delegate.Page = 1;
    delegate.Pages = gesture == QLatin1String("click 3") ? 3 : 1;
    QSignalSpy toggled(&delegate, &UlvoListDelegate::SigToggleExpList);
    QSignalSpy deleted(&delegate, &UlvoListDelegate::SigDelItemClicked);
    QSignalSpy paged(&delegate, &UlvoListDelegate::SigPageBarBtnClicked);
    QSignalSpy updates(&delegate, &UlvoListDelegate::SigUpdate);
    QSignalSpy cursor(&delegate, &UlvoListDelegate::SigCursorStyle);
    QVector<QRect> rects(7);
    // The vector must have room for the seven buttons beforehand, and is indexed by the button
    // constants. The rectangles are those of row 0, which is why the step to row 1 below adds 68
    // to the y coordinate.
    delegate.CalcButtonRects(rects, ItemOption(0), model.index(0, 0));
    const QPoint inside = rects.at(button).center();
    // Builds the event as Qt would: a move has no button that caused it but still reports the held
    // one, which the drag-out gesture needs, and a release reports none held. A failed QVERIFY in
    // a lambda returns from the lambda, so later steps still run.
    const auto send = [&](QEvent::Type type, const QPoint& pos, int row, Qt::MouseButton which = Qt::LeftButton) {
        QMouseEvent event(type, pos, pos, type == QEvent::MouseMove ? Qt::NoButton : which,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : which, Qt::NoModifier);
        // The delegate acts on the event but reports it as not handled, so that a view goes on
        // with its own work for the same event, such as selecting the row.
        QVERIFY(!delegate.editorEvent(&event, &model, ItemOption(row), model.index(row, 0)));
    };
    if (gesture.startsWith(QLatin1String("click"))) {
        send(QEvent::MouseButtonPress, inside, 0);
        send(QEvent::MouseButtonRelease, inside, 0);
    } else if (gesture == QLatin1String("out")) {
        send(QEvent::MouseButtonPress, inside, 0);
        send(QEvent::MouseMove, QPoint(200, 30), 0);
        QCOMPARE(delegate.GetButtonState(button), 32); // stays pressed while held outside
        send(QEvent::MouseButtonRelease, QPoint(200, 30), 0);
    } else if (gesture == QLatin1String("across")) {
        send(QEvent::MouseButtonPress, inside, 0);
        // The same place within the button, one item further down, with the index of row 1 to
        // match.
        send(QEvent::MouseButtonRelease, inside + QPoint(0, 68), 1);
    } else if (gesture == QLatin1String("right")) {
        send(QEvent::MouseButtonPress, inside, 0, Qt::RightButton);
        send(QEvent::MouseButtonRelease, inside, 0, Qt::RightButton);
        // A right press and release must leave no trace: not even the cursor shape is signalled,
        // though the pointer is on the button.
        QCOMPARE(cursor.size(), 0);
    } else {
        send(QEvent::MouseMove, inside, 0);
        QCOMPARE(cursor.last().at(0).toInt(), int(CURSOR_POINTING_HAND));
        // Coming onto the button asks for one repaint. The next move, one pixel further, is still
        // inside it and must not ask again.
        QCOMPARE(updates.size(), 1);
        send(QEvent::MouseMove, inside + QPoint(1, 0), 0);
        QCOMPARE(updates.size(), 1); // no change, no repaint
    }
    QCOMPARE(delegate.GetButtonState(button), finalState);
    const int signalled = button == BTN_EXPAND ? toggled.size() : button == BTN_DELETE ? deleted.size() : paged.size();
    QCOMPARE(signalled, clicks);
    // The first signal is looked at only where a click is expected, because first() on an empty
    // spy is not allowed. The button that was clicked is the signal's second argument.
    if (button == BTN_NEXT_PAGE && clicks)
        QCOMPARE(paged.first().at(1).value<LIST_DELEGATE_TRACKED_BUTTONS>(), BTN_NEXT_PAGE);
}

void TestLists::extraTrackedButtonsWarn()
{
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    QStandardItemModel model(1, 1);
    CardDelegate delegate(nullptr, 0);
    // The buttons are numbered 0 to 6, so a count of 9 makes the delegate ask about 7 and 8 as
    // well. Each must be warned about and passed over, and the event still ends as not handled.
    delegate.Tracked = 9;
    QMouseEvent move(QEvent::MouseMove, QPoint(5, 5), QPoint(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QVERIFY(!delegate.editorEvent(&move, &model, ItemOption(0), model.index(0, 0)));
    QVERIFY(log.Text().contains(QStringLiteral("UlvoListDelegate::IsTrackingButton: Invalid Argument 7")));
    QVERIFY(log.Text().contains(QStringLiteral("UlvoListDelegate::IsTrackingButton: Invalid Argument 8")));
}

// The column "where" names the spot that toolTips() points at: "title", "right", "delete", and
// anything else means the first page button. An empty "expected" means that no tip may appear.
void TestLists::toolTips_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("expected");
    const QString longTitle = QStringLiteral("A camera name far too long for the left column of a narrow card");
    QTest::newRow("elided title shows the full text") << longTitle << ""
                                                      << "title" << longTitle;
    QTest::newRow("fitting title has none") << "Door"
                                            << ""
                                            << "title"
                                            << "";
    // The model holds the list in one line, separated by commas. The tip must break it at the
    // commas and drop the blanks after them.
    QTest::newRow("right column list one a line") << "Door"
                                                  << "Motion, Audio, Tampering"
                                                  << "right"
                                                  << "Motion\nAudio\nTampering";
    // "Delete" is a marker here, not the text expected on screen. toolTips() replaces it with
    // GetText(3390), so the row holds in any interface language.
    QTest::newRow("delete button") << "Door"
                                   << ""
                                   << "delete"
                                   << "Delete";
    QTest::newRow("first page button") << "Door"
                                       << ""
                                       << "first" << GetTextByKey("extlang_firstpage");
}

void TestLists::toolTips()
{
    QFETCH(QString, title);
    QFETCH(QString, right);
    QFETCH(QString, where);
    QFETCH(QString, expected);
    ListFixture f({title});
    f.model->setData(f.model->index(0, 0), right, kRightTextRole);
    f.delegate->SetShowDeleteButton(true);
    f.delegate->PageBar = true;
    const QModelIndex index = f.model->index(0, 0);
    // The width is that of the viewport and not the default 400, so the rectangles computed below
    // are the ones the view painted with.
    QStyleOptionViewItem option = ItemOption(0, f.view->viewport()->width());
    // The row has to be painted before the tip is asked for: the texts are registered from the
    // drawing hooks, so without a paint there is no entry for the title or the right column.
    Grab(f.view->viewport());
    QVector<QRect> rects(7);
    f.delegate->CalcButtonRects(rects, option, index);
    QPoint pos;
    if (where == QLatin1String("title"))
        pos = f.delegate->LeftTopRect(option.rect.width()).center();
    else if (where == QLatin1String("right"))
        pos = f.delegate->RightTopRect(option.rect.width()).center();
    else if (where == QLatin1String("delete"))
        pos = rects.at(BTN_DELETE).center();
    else
        pos = rects.at(BTN_FIRST_PAGE).center();
    QHelpEvent event(QEvent::ToolTip, pos, f.view->viewport()->mapToGlobal(pos));
    // There is one tool tip for the whole application. It is hidden first so that what an earlier
    // row showed does not count as this row's.
    QToolTip::hideText();
    // The delegate must report the event as handled also where there is nothing to show, as for
    // the title that fits.
    QVERIFY(f.delegate->helpEvent(&event, f.view.data(), option, index));
    if (expected.isEmpty())
        QVERIFY(!QToolTip::isVisible());
    else
        QTRY_COMPARE(QToolTip::text(), expected == QLatin1String("Delete") ? GetText(3390) : expected);
    QToolTip::hideText();
}

// The table of tips is one object shared by the whole program, so other tests may have left
// entries in it. The sizes are therefore compared with the count at the start and not with fixed
// numbers.
void TestLists::toolTipEntriesGoWithTheirRows()
{
    UlvoListToolTips* tables = UlvoListToolTips::Instance();
    const int before = tables->Size(0);
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("x")));
        model.appendRow(new QStandardItem(QStringLiteral("y")));
        tables->Set(0, model.index(0, 0), {QRect(0, 0, 10, 10), QStringLiteral("full x")});
        tables->Set(0, model.index(1, 0), {QRect(0, 0, 10, 10), QStringLiteral("full y")});
        QCOMPARE(tables->Size(0), before + 2);
        // Removing row 0 moves "y" up from row 1. Its entry must move along: asked for row 0, the
        // table has to answer "full y" and not the text of the removed row.
        model.removeRow(0);
        QCOMPARE(tables->Size(0), before + 1);
        QString text;
        QVERIFY(tables->Find(0, model.index(0, 0), QPoint(1, 1), &text));
        QCOMPARE(text, QStringLiteral("full y"));
    }
    // The model is gone: nothing of it is left to answer for another one.
    QCOMPARE(tables->Size(0), before);
    // A new model may come to lie at the address of the one just destroyed. An entry found by
    // address and row would then give a tip from the old model, so the lookup has to fail.
    QStandardItemModel next;
    next.appendRow(new QStandardItem(QStringLiteral("z")));
    QString text;
    QVERIFY(!tables->Find(0, next.index(0, 0), QPoint(1, 1), &text));
}

void TestLists::textWithSuffix()
{
    CardDelegate delegate(nullptr, 0);
    QImage image(300, 30, QImage::Format_ARGB32);
    QPainter painter(&image);
    bool elided = true;
    // No parts at all is valid input: the flag, which was set to true before, must be written as
    // false. The two width outputs may be null.
    delegate.DrawTextWithSuffix(&painter, QRect(0, 0, 300, 22), {}, false, &elided, nullptr, nullptr);
    QVERIFY(!elided);
    // The keys have fixed meanings: 0 is the main text, 1 the suffix, and the mere presence of 2
    // underlines the main text, as textWithSuffixDrawsAsSeparateTexts() uses it.
    QMap<int, TextPart> parts;
    parts.insert(0, {QStringLiteral("Front door"), Qt::black});
    parts.insert(1, {QStringLiteral("offline"), Qt::red});
    int endX = 0;
    int mainWidth = 0;
    delegate.DrawTextWithSuffix(&painter, QRect(10, 0, 300, 22), parts, true, &elided, &endX, &mainWidth);
    QVERIFY(!elided);
    // The delegate sets 12 pixels and the weight itself. The painter here was given no font, so a
    // default font with the same two settings measures what was drawn.
    QFont bold;
    bold.setWeight(QFont::Bold);
    bold.setPixelSize(12);
    // The separator " - " is put in by the delegate and not by the caller, so it belongs to the
    // suffix's width.
    const int suffixWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral(" - offline"));
    // endX is a position in the painter's coordinates and not a width: the rectangle's left edge,
    // 10, plus both texts.
    QCOMPARE(endX, 10 + QFontMetrics(bold).horizontalAdvance(QStringLiteral("Front door")) + suffixWidth);
    QVERIFY(mainWidth > 0);
    // In 60 pixels the main text and the suffix do not fit together, so the main text has to be
    // cut and the flag set.
    delegate.DrawTextWithSuffix(&painter, QRect(0, 0, 60, 22), parts, true, &elided, &endX, &mainWidth);
    QVERIFY(elided);
    // A normal-weight suffix: the main text is still drawn bold, and so measured.
    delegate.DrawTextWithSuffix(&painter, QRect(10, 0, 300, 22), parts, false, &elided, &endX, &mainWidth);
    QCOMPARE(mainWidth, QFontMetrics(bold).horizontalAdvance(QStringLiteral("Front door")));
}

void TestLists::elidingAtTheTextsOwnWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << QStringLiteral("Front door camera");
    QTest::newRow("wide letters") << QStringLiteral("WWWWWWWWWWWW");
    QTest::newRow("narrow letters") << QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiii");
    QTest::newRow("one letter") << QStringLiteral("M");
    // QChar(0x9c) separates a longer and a shorter form of one text. Qt's elision returns the
    // first form that fits, so when the room is tight the result can be "Hall" without any
    // ellipsis.
    QTest::newRow("length variants") << QStringLiteral("Entrance hall") + QChar(0x9c) + QStringLiteral("Hall");
}

// The texts are measured before they are elided; at a room just below, at and just above
// their width (fractional through letter spacing) they must come out as Qt's own elision
// gives them, with the width of what was drawn.
void TestLists::elidingAtTheTextsOwnWidth()
{
    QFETCH(QString, text);
    CardDelegate delegate(nullptr, 0);
    QImage image(400, 30, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Letter spacing adds the same fraction after each character, so the width of the text is
    // seldom a whole number. With 12 letters, 0.13 adds 1.56 pixels. Rounding that is off by one
    // shows up at one of the three rooms tried around that width.
    for (const qreal spacing : {0.0, 0.13, 0.29, 0.41, 0.57, 0.83}) {
        QFont font = painter.font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        font.setPixelSize(12);
        painter.setFont(font);
        QFont bold = painter.font();
        // DrawTextWithSuffix draws the main text bold whatever the weight of the suffix, so its
        // limit lies at the bold width and needs a loop of its own.
        bold.setWeight(QFont::Bold);
        const int plainWidth = qRound(QFontMetricsF(painter.font()).horizontalAdvance(text));
        const int boldWidth = qRound(QFontMetricsF(bold).horizontalAdvance(text));
        for (int room = plainWidth - 1; room <= plainWidth + 1; ++room) {
            const QString expected = painter.fontMetrics().elidedText(text, Qt::ElideRight, room);
            const QPair<int, QString> drawn =
                delegate.DrawElidedText(&painter, QRect(0, 0, room, 22), text, Qt::AlignLeft);
            QCOMPARE(drawn.second, expected);
            // The first half of the result is the width of the string really drawn, with the
            // ellipsis if there is one, and not that of the full text.
            QCOMPARE(drawn.first, painter.fontMetrics().horizontalAdvance(expected));
        }
        for (int room = boldWidth - 1; room <= boldWidth + 1; ++room) {
            QMap<int, TextPart> parts;
            parts.insert(0, {text, Qt::black});
            bool elided = false;
            int mainWidth = 0;
            delegate.DrawTextWithSuffix(&painter, QRect(0, 0, room, 22), parts, false, &elided, nullptr, &mainWidth);
            // "Elided" means that the string drawn differs from the one given. A text with length
            // variants therefore counts as elided even where its long form fits.
            QCOMPARE(elided, QFontMetrics(bold).elidedText(text, Qt::ElideRight, room) != text);
            // The width reported for the main text is that of the full text, cut off at the room.
            // It is not the width of the shortened string.
            QCOMPARE(mainWidth, qMin(QFontMetrics(bold).horizontalAdvance(text), room));
        }
    }
}

// A name of 10 MB is drawn as its start is: the same elided text, the same width, and a tool
// tip that holds no more than a tool tip can show.
void TestLists::hugeTextsDrawnByTheirStart()
{
    // The phrase has 25 characters, so this makes 10.5 million. Measuring or laying out the whole
    // of it for each paint would make this test very slow.
    const QString huge = QStringLiteral("Camera at the north gate ").repeated(420000);
    // 2000 characters are far more than the widest room here, 399 pixels, can show. Both texts are
    // therefore cut at the same place, and the start can serve as the expected result for the
    // whole.
    const QString start = huge.left(2000);
    QImage image(400, 30, QImage::Format_ARGB32);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    CardDelegate delegate(nullptr, 0);
    // Room 0 is included because a column can shrink to nothing; it must give the same answer for
    // both texts and no negative or overflowing width.
    for (const int room : {0, 40, 177, 399}) {
        const QPair<int, QString> ofStart =
            delegate.DrawElidedText(&painter, QRect(0, 0, room, 22), start, Qt::AlignLeft);
        const QPair<int, QString> drawn = delegate.DrawElidedText(&painter, QRect(0, 0, room, 22), huge, Qt::AlignLeft);
        QCOMPARE(drawn, ofStart);
        QMap<int, TextPart> parts;
        parts.insert(0, {huge, Qt::black});
        parts.insert(1, {huge, Qt::red});
        bool elided = false;
        int mainWidth = -1;
        delegate.DrawTextWithSuffix(&painter, QRect(0, 0, room, 22), parts, false, &elided, nullptr, &mainWidth);
        QVERIFY(elided);
        QVERIFY(mainWidth <= room);
    }

    ListFixture f({huge});
    Grab(f.view->viewport());
    const QModelIndex index = f.model->index(0, 0);
    QString tip;
    // The fixture has a single row, so the rectangle recorded under "lt" is this row's, and its
    // centre is a point the registered entry must cover.
    QVERIFY(UlvoListToolTips::Instance()->Find(0, index, f.delegate->Rects.value("lt").center(), &tip));
    QVERIFY2(tip.size() <= kDisplayDescriptionChars, qPrintable(QString::number(tip.size())));
    // The last character is left out of the comparison, since a shortened tip may end in a mark
    // that is not in the name. What comes before it must be the unchanged start of the name.
    QVERIFY(huge.startsWith(tip.left(tip.size() - 1)));
}

namespace {
// Both sides of a comparison start from this one opaque background, so the soft edges of the
// letters blend to equal values. What runs over the image's edge is cut off alike on both.
QImage BlankRow()
{
    QImage image(420, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF4, 0xF7, 0xF8));
    return image;
}

// Takes the painter's own font and changes size, weight and underline, so the expected and the
// drawn image differ in nothing but the call that draws the text.
void UseFont(QPainter* painter, int weight, bool underline)
{
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setWeight(weight);
    font.setUnderline(underline);
    painter->setFont(font);
    painter->setPen(QColor(0x36, 0x43, 0x4D));
}
} // namespace

void TestLists::rememberedLinesDrawAsDrawText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("width");
    // The weights are on Qt 5's scale, where 50 is normal and 75 is bold.
    QTest::newRow("link, right, underlined") << QStringLiteral("More") << int(Qt::AlignRight) << 50 << true << 200;
    QTest::newRow("separator with spaces") << QStringLiteral(" - ") << int(Qt::AlignLeft) << 50 << false << 200;
    // With right alignment the blank at the end decides where the visible dash lands. A remembered
    // line that drops or counts it differently from drawText would shift the dash.
    QTest::newRow("separator, right") << QStringLiteral(" - ") << int(Qt::AlignRight) << 50 << false << 200;
    QTest::newRow("leading spaces, bold") << QStringLiteral("   Canceled") << int(Qt::AlignLeft) << 75 << false << 200;
    QTest::newRow("server name, right") << QStringLiteral("[Recorder 2]") << int(Qt::AlignRight) << 50 << false << 90;
    QTest::newRow("ligatures and kerning") << QStringLiteral("ffi AV Ta fj") << int(Qt::AlignLeft) << 75 << true << 200;
    QTest::newRow("another script") << QStringLiteral("\u5df2\u53d6\u6d88") << int(Qt::AlignRight) << 50 << false
                                    << 200;
    // The text needs more than the 40 pixels given. drawText clips to its rectangle unless told
    // not to, so a text drawn from a remembered line has to be clipped in the same way.
    QTest::newRow("wider than the room") << QStringLiteral("Incomplete transaction") << int(Qt::AlignRight) << 50
                                         << false << 40;
    QTest::newRow("centred") << QStringLiteral("More") << int(Qt::AlignHCenter) << 50 << false << 200;
    QTest::newRow("empty") << QString() << int(Qt::AlignLeft) << 50 << false << 200;
}

// A short text drawn from its remembered line must leave the very pixels drawText leaves, at
// whole and odd positions and heights (the line box is centred at half pixels), and again
// when drawn a second time from the remembered line.
void TestLists::rememberedLinesDrawAsDrawText()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(int, weight);
    QFETCH(bool, underline);
    QFETCH(int, width);
    CardDelegate delegate(nullptr, 0);
    // The rectangles mix even and odd tops and heights, since half of an odd remainder is where
    // rounding can differ. The last one, 8 high, is lower than a line of 12-pixel text, so the
    // line box sticks out above and below.
    for (const QRect& rect :
         {QRect(84, 12, width, 22), QRect(85, 13, width, 21), QRect(7, 0, width, 15), QRect(91, 3, width, 8)}) {
        QImage expected = BlankRow();
        {
            // The inner block ends the painter before the image is compared. The drawn image gets
            // the same through an explicit end().
            QPainter painter(&expected);
            UseFont(&painter, weight, underline);
            painter.drawText(rect, alignment | Qt::AlignVCenter, text);
        }
        // The first pass may have to build the line, the second finds it remembered. The font is
        // set anew on a new painter in between, so nothing can carry over except what the delegate
        // keeps.
        for (int pass = 0; pass < 2; ++pass) {
            QImage drawn = BlankRow();
            QPainter painter(&drawn);
            UseFont(&painter, weight, underline);
            delegate.DrawShortText(&painter, rect, alignment, text);
            painter.end();
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("rect %1,%2 %3x%4, pass %5")
                                                       .arg(rect.x())
                                                       .arg(rect.y())
                                                       .arg(rect.width())
                                                       .arg(rect.height())
                                                       .arg(pass)));
        }
    }
}

void TestLists::textWithSuffixDrawsAsSeparateTexts_data()
{
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("suffixBold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("width");
    QTest::newRow("title and status") << QStringLiteral("2026/03/09 04:00:00 (POS 1)") << QStringLiteral("Canceled")
                                      << false << false << 400;
    QTest::newRow("bold status") << QStringLiteral("Front door") << QStringLiteral("offline") << true << false << 300;
    QTest::newRow("no suffix, underlined") << QStringLiteral("Lobby (Cam 4)") << QString() << false << true << 300;
    // The blank at the end of the main text takes up width and must push the suffix along;
    // trimming it would move the suffix to the left.
    QTest::newRow("trailing space") << QStringLiteral("Gate ") << QStringLiteral("Incomplete") << false << false << 300;
    QTest::newRow("elided") << QStringLiteral("A very long camera name indeed") << QStringLiteral("offline") << false
                            << false << 150;
    QTest::newRow("length variants") << QStringLiteral("Entrance hall") + QChar(0x9c) + QStringLiteral("Hall")
                                     << QStringLiteral("offline") << false << false << 300;
}

// The row's title drawn from one layout (measured and drawn) looks as drawing each piece
// with drawText at the same places does.
void TestLists::textWithSuffixDrawsAsSeparateTexts()
{
    QFETCH(QString, main);
    QFETCH(QString, suffix);
    QFETCH(bool, suffixBold);
    QFETCH(bool, underline);
    QFETCH(int, width);
    const QColor mainColour(0x36, 0x43, 0x4D);
    const QColor suffixColour(0xFA, 0x4B, 0x4B);
    CardDelegate delegate(nullptr, 0);
    for (const QRect& rect : {QRect(84, 12, width, 22), QRect(3, 5, width, 21)}) {
        QImage expected = BlankRow();
        {
            QPainter painter(&expected);
            // Copied from the painter before UseFont changes it, so the suffix is not underlined
            // even where the main text is.
            QFont suffixFont = painter.font();
            suffixFont.setPixelSize(12);
            suffixFont.setWeight(suffixBold ? QFont::Bold : QFont::Normal);
            // The suffix is served first: its full width, with the separator, is taken off the
            // room, and the main text is elided in what remains. A suffix of 60 pixels in a row of
            // 150 leaves 90 for the name.
            const int suffixWidth =
                suffix.isEmpty() ? 0 : QFontMetrics(suffixFont).horizontalAdvance(QStringLiteral(" - ") + suffix);
            UseFont(&painter, QFont::Bold, underline);
            painter.setPen(mainColour);
            const QRect mainRect = rect.adjusted(0, 0, -suffixWidth, 0);
            const QString shown = painter.fontMetrics().elidedText(main, Qt::ElideRight, mainRect.width());
            painter.drawText(mainRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
            if (!suffix.isEmpty()) {
                // Measured from the full text and not from the shortened one. If 90 pixels are
                // left, the name needs 180 and its elided form takes 84, the suffix starts at 90,
                // so suffixes after elided names line up.
                const int mainWidth = qMin(painter.fontMetrics().horizontalAdvance(main), mainRect.width());
                QRect suffixRect = rect;
                suffixRect.setLeft(rect.left() + mainWidth);
                painter.setFont(suffixFont);
                painter.setPen(GridColor::Text);
                // The separator is drawn in the grid's text colour and the suffix in its own,
                // which takes two calls into the same rectangle.
                painter.drawText(suffixRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" - "));
                painter.setPen(suffixColour);
                // The suffix is moved past the separator by three blanks in front of it and not by
                // a measured offset, so its place depends on the width of a blank in the suffix's
                // font.
                painter.drawText(suffixRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("   ") + suffix);
            }
        }
        QImage drawn = BlankRow();
        {
            QPainter painter(&drawn);
            QMap<int, TextPart> parts;
            parts.insert(0, {main, mainColour});
            if (!suffix.isEmpty())
                parts.insert(1, {suffix, suffixColour});
            // An empty part under key 2 is enough; its presence asks for the underline.
            if (underline)
                parts.insert(2, {});
            // Each of the three outputs may be null when the caller wants the drawing alone.
            delegate.DrawTextWithSuffix(&painter, rect, parts, suffixBold, nullptr, nullptr, nullptr);
        }
        QVERIFY2(drawn == expected, qPrintable(QStringLiteral("rect %1,%2").arg(rect.x()).arg(rect.y())));
    }
}

void TestLists::gridLinesAndFramesDrawAsStrokes_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("ratio");
    // The order is what counts: gridLinesAndFramesDrawAsStrokes() gets the plain number and its
    // switch uses 1 to 8 for Shifted to Source, while Plain, 0, falls to the default. A state put
    // in the middle would shift the cases after it.
    enum { Plain, Shifted, Clipped, HalfOpacity, HalfPixelShift, Antialiased, Scaled, Brush, Source };
    const QColor rowLine = GridColor::RowLine;
    QTest::newRow("plain") << int(Plain) << rowLine << 1.0;
    QTest::newRow("shifted by whole pixels") << int(Shifted) << rowLine << 1.0;
    QTest::newRow("clipped") << int(Clipped) << rowLine << 1.0;
    QTest::newRow("half opacity") << int(HalfOpacity) << rowLine << 1.0;
    QTest::newRow("shifted by half a pixel") << int(HalfPixelShift) << rowLine << 1.0;
    QTest::newRow("antialiased") << int(Antialiased) << rowLine << 1.0;
    QTest::newRow("scaled") << int(Scaled) << rowLine << 1.0;
    QTest::newRow("with a brush") << int(Brush) << rowLine << 1.0;
    QTest::newRow("source composition") << int(Source) << rowLine << 1.0;
    // A half transparent colour shows pixels that are painted twice, such as frame corners drawn
    // by two strips: they would come out darker than in a single stroke.
    QTest::newRow("translucent colour") << int(Plain) << QColor(10, 20, 30, 128) << 1.0;
    // On a device of ratio 2 a pen of width 1 covers two device pixels, so a filled rectangle has
    // to be sized in the painter's units.
    QTest::newRow("device of ratio 2") << int(Plain) << rowLine << 2.0;
}

// The row frame's lines and the thumbnail frame, filled as rectangles where that is cheaper,
// leave the pixels of a one-pixel pen's stroke in every painter state, and the pen as it was.
void TestLists::gridLinesAndFramesDrawAsStrokes()
{
    QFETCH(int, state);
    QFETCH(QColor, colour);
    QFETCH(qreal, ratio);
    const auto prepare = [&](QPainter& painter) {
        // A pen that neither helper uses itself. Both must leave it in place, and the point drawn
        // at the end shows whether they did.
        painter.setPen(QPen(Qt::red, 3));
        switch (state) {
        case 1:
            painter.translate(7, 3);
            break;
        case 2:
            painter.setClipRect(QRect(30, 0, 40, 90));
            break;
        case 3:
            painter.setOpacity(0.5);
            break;
        case 4:
            // Half a pixel across and a quarter down: the edges no longer fall on whole device
            // pixels, so the way a stroke is rounded matters here.
            painter.translate(0.5, 0.25);
            break;
        case 5:
            painter.setRenderHint(QPainter::Antialiasing);
            break;
        case 6:
            painter.scale(2, 1.5);
            break;
        case 7:
            // A painter with a brush fills a rectangle as well as stroking it. The frame helper
            // has to fill the inside as drawRect does and not draw the four edges alone.
            painter.setBrush(QColor(0, 120, 0, 90));
            break;
        case 8:
            // In this mode the colour replaces what is below it instead of being blended with it.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            break;
        default:
            break;
        }
    };
    const auto blank = [&] {
        // The size is multiplied by the ratio, so the drawing covers the same 460 x 90 painter
        // units on both devices.
        QImage image(int(460 * ratio), int(90 * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(0xF4, 0xF7, 0xF8));
        return image;
    };
    // In turn: right to left across a row, left to right, a line whose two ends are the same
    // pixel, one that starts left of the image, a vertical one, and a slanted one, which no
    // upright rectangle can stand in for.
    const QVector<QPair<QPoint, QPoint>> lines{{{419, 67}, {0, 67}}, {{3, 20}, {200, 20}}, {{5, 5}, {5, 5}},
                                               {{-4, 1}, {30, 1}},   {{50, 2}, {50, 60}},  {{1, 1}, {40, 30}}};
    // After the usual thumbnail size come the cases where the edges meet: 3 x 3 leaves one pixel
    // inside, 2 x 2 none, and 1 x 7 is a single column. The last frame lies partly outside the
    // image.
    const QVector<QRect> frames{QRect(10, 10, 64, 48), QRect(11, 3, 3, 3), QRect(20, 4, 2, 2), QRect(30, 5, 1, 7),
                                QRect(-3, -2, 40, 20)};
    QImage expected = blank();
    QImage drawn = blank();
    {
        QPainter painter(&expected);
        prepare(painter);
        const QPen pen = painter.pen();
        painter.setPen(QPen(colour, 1));
        for (const auto& line : lines)
            painter.drawLine(line.first, line.second);
        // A stroke lies half on each side of its path. Moving the path in by half a pixel keeps it
        // within the frame: QRect(10, 10, 64, 48) becomes a path from (10.5, 10.5) to (73.5,
        // 57.5), and the stroke fills pixels 10 to 73 and 10 to 57.
        for (const QRect& frame : frames)
            painter.drawRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5));
        // The reference puts the prepared pen back itself. On the other image the point is drawn
        // with whatever pen the helpers leave behind, so a difference there means the pen was not
        // restored.
        painter.setPen(pen);
        painter.drawPoint(400, 80);
    }
    {
        QPainter painter(&drawn);
        prepare(painter);
        for (const auto& line : lines)
            DrawGridLine(&painter, line.first, line.second, colour);
        for (const QRect& frame : frames)
            DrawGridFrame(&painter, frame, colour);
        painter.drawPoint(400, 80);
    }
    QVERIFY(drawn == expected);
}

void TestLists::suffixWidthFollowsTheFont_data()
{
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<bool>("suffixBold");
    QTest::newRow("plain font, normal suffix") << 0.0 << false;
    QTest::newRow("spaced font, normal suffix") << 2.0 << false;
    QTest::newRow("plain font, bold suffix") << 0.0 << true;
    QTest::newRow("spaced font, bold suffix") << 2.0 << true;
}

// The suffix's width is remembered per font: the same suffix in another font (or weight)
// must place the end where that font puts it. Both fonts are painted in each row.
void TestLists::suffixWidthFollowsTheFont()
{
    QFETCH(qreal, spacing);
    QFETCH(bool, suffixBold);
    CardDelegate delegate(nullptr, 0);
    QImage image(400, 30, QImage::Format_ARGB32);
    QPainter painter(&image);
    QMap<int, TextPart> parts;
    parts.insert(0, {QStringLiteral("Gate"), Qt::black});
    parts.insert(1, {QStringLiteral("disconnected"), Qt::red});
    // The other font is painted first and the row's own second, with the same suffix and the same
    // delegate. For a spacing of 0 the order is 2, 0, and for 2 it is 0, 2, so a width remembered
    // without regard to the font fails in one order or the other.
    for (const qreal other : {2.0 - spacing, spacing}) {
        QFont font = painter.font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, other);
        painter.setFont(font);
        int endX = 0;
        delegate.DrawTextWithSuffix(&painter, QRect(5, 0, 380, 22), parts, suffixBold, nullptr, &endX, nullptr);
        // Size and weight are set on the local copy for measuring and are not given to the
        // painter. The delegate has to apply both itself while keeping the painter's letter
        // spacing.
        font.setPixelSize(12);
        font.setWeight(QFont::Bold);
        const int mainWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("Gate"));
        font.setWeight(suffixBold ? QFont::Bold : QFont::Normal);
        const int suffixWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral(" - disconnected"));
        QCOMPARE(endX, 5 + mainWidth + suffixWidth);
    }
}

void TestLists::timeOnlyByCategory_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("timeOnly");
    QTest::newRow("one day chosen") << "date"
                                    << "2024-05-01" << true;
    QTest::newRow("all days") << "date"
                              << "-1" << false;
    QTest::newRow("other category") << "server"
                                    << "3" << false;
    QTest::newRow("no entry") << "date"
                              << "" << false;
}

void TestLists::timeOnlyByCategory()
{
    QFETCH(QString, key);
    QFETCH(QString, entry);
    QFETCH(bool, timeOnly);
    CardDelegate delegate(nullptr, 0);
    Json::Value selected(Json::objectValue);
    // With no entry the object stays without the member altogether, which is a different input
    // from an empty string.
    if (!entry.isEmpty())
        selected["entry"] = entry.toStdString();
    // Both conditions have to hold: the category is the date, and the entry is a particular day.
    // "-1" under the date stands for all days, so the date is still needed on the cards.
    delegate.SetTimeOnlyByCategoryState(key, selected);
    QCOMPARE(delegate.IsTimeOnly(), timeOnly);
}

void TestLists::spinnerNeedsAView()
{
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    // The delegate has no view. The spinner itself can still be made and its file loaded, but
    // there is nothing to repaint, so the update must end with a warning and not reach for the
    // missing view.
    CardDelegate delegate(nullptr, 0);
    delegate.CreateLoadingMovie(true);
    QVERIFY(delegate.GetLoadingMovie() && delegate.GetLoadingMovie()->isValid());
    delegate.UpdateLoadingAnimation();
    QVERIFY(log.Text().contains(QStringLiteral("Cannot update loading gif if either view or model is null.")));
}

void TestLists::hoverAndPlayOnThumbnail_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("plays");
    QTest::newRow("clean left click on the thumbnail plays") << int(Qt::NoModifier) << 1;
    QTest::newRow("with shift it is an ordinary click") << int(Qt::ShiftModifier) << 0;
}

void TestLists::hoverAndPlayOnThumbnail()
{
    QFETCH(int, modifiers);
    QFETCH(int, plays);
    ListFixture f({"a", "b", "c"});
    f.delegate->Play = true;
    QSignalSpy play(f.view.data(), &UlvoListView::SigPlay);
    // The pointer is on the item but beside the thumbnail, and that does not count as hovering.
    // The hover row is the row whose thumbnail the pointer is over, and -1 when there is none.
    Mouse(f.view.data(), QEvent::MouseMove, f.Text(1), Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.delegate->GetHoverRow(), -1);
    Mouse(f.view.data(), QEvent::MouseMove, f.Thumb(1), Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.delegate->GetHoverRow(), 1);
    // The click comes after a move onto the thumbnail, as it does for a user, so the delegate
    // already knows row 1 as its hover row.
    Click(f.view.data(), f.Thumb(1), Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(play.size(), plays);
    if (plays)
        QCOMPARE(play.first().at(0).value<QModelIndex>().row(), 1);
    Mouse(f.view.data(), QEvent::MouseMove, f.Text(1), Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.delegate->GetHoverRow(), -1);
}

void TestLists::playButtonGestures_data()
{
    QTest::addColumn<bool>("opens"); // the list's double click opens the item
    QTest::addColumn<bool>("twice"); // a double click rather than a click
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("doubles");
    QTest::newRow("click, double click opens") << true << false << 1 << 0;
    // A double click that opens the item must not play it as well, so the play asked for by its
    // first click has to be dropped: no play, one opening.
    QTest::newRow("double click, double click opens") << true << true << 0 << 1;
    QTest::newRow("click, double click does nothing") << false << false << 1 << 0;
    // Nobody listens for the double click here, so there is nothing to wait for: the pair of
    // clicks plays once. The 1 in the last column is not compared, since without a receiver
    // nothing is counted and the test expects 0.
    QTest::newRow("double click, double click does nothing") << false << true << 1 << 1;
}

void TestLists::playButtonGestures()
{
    QFETCH(bool, opens);
    QFETCH(bool, twice);
    QFETCH(int, plays);
    QFETCH(int, doubles);
    ListFixture f({"a", "b", "c"});
    f.delegate->Play = true;
    QSignalSpy play(f.view.data(), &UlvoListView::SigPlay);
    // A spy would count as a receiver of the double click: the list's own counts here.
    int doubled = 0;
    // Declared after the counter, so it is destroyed first and takes the connection with it before
    // the counter goes out of scope.
    QObject receiver;
    if (opens)
        connect(f.view.data(), &QAbstractItemView::doubleClicked, &receiver, [&doubled] { ++doubled; });
    // The pointer comes over the item, then onto its thumbnail.
    Mouse(f.view.data(), QEvent::MouseMove, f.Text(1), Qt::NoButton, Qt::NoButton);
    Mouse(f.view.data(), QEvent::MouseMove, f.Thumb(1), Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.delegate->GetHoverRow(), 1);
    Click(f.view.data(), f.Thumb(1));
    if (twice) {
        // Together with the click before it this is the order Qt delivers for a double click:
        // press, release, double click, release.
        Mouse(f.view.data(), QEvent::MouseButtonDblClick, f.Thumb(1), Qt::LeftButton, Qt::LeftButton);
        Mouse(f.view.data(), QEvent::MouseButtonRelease, f.Thumb(1), Qt::LeftButton, Qt::NoButton);
    }
    QCOMPARE(doubled, opens ? doubles : 0);
    // A click on another row plays after whatever the gesture left to play.
    Mouse(f.view.data(), QEvent::MouseMove, f.Thumb(2), Qt::NoButton, Qt::NoButton);
    Click(f.view.data(), f.Thumb(2));
    // The play may come some time after the click, so the count is awaited and not read at once.
    // The click on row 2 marks the end: when its play has arrived, any play still due from row 1
    // must have come before it, and one too many makes the count wrong.
    QTRY_COMPARE_WITH_TIMEOUT(play.size(), plays + 1, 5000);
    for (int i = 0; i < plays; ++i)
        QCOMPARE(play.at(i).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(play.last().at(0).value<QModelIndex>().row(), 2);
}

void TestLists::releaseOnEmptySpaceEndsDragSelection()
{
    // The view's state is protected; a probe shows it.
    class Probe : public UlvoMultiSelectListView
    {
    public:
        using UlvoMultiSelectListView::UlvoMultiSelectListView;
        bool DragSelecting() const { return state() == QAbstractItemView::DragSelectingState; }
    };
    Probe view(nullptr);
    QStandardItemModel* model = MakeModel({"a", "b", "c"}, 1, &view);
    view.setModel(model);
    view.SetListDelegate(new CardDelegate(&view, 0));
    view.resize(400, 300);
    view.show();
    const QPoint first = view.visualRect(model->index(0, 0)).center();
    Mouse(&view, QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
    // The left button is reported as held during the move from row 0 to row 1, which is what puts
    // the view into drag selection.
    Mouse(&view, QEvent::MouseMove, view.visualRect(model->index(1, 0)).center(), Qt::NoButton, Qt::LeftButton);
    QVERIFY(view.DragSelecting());
    // Three items take up 204 pixels, so y 280 is below the last one. With no item under the
    // pointer the release must still end the drag, or later moves would go on selecting.
    Mouse(&view, QEvent::MouseButtonRelease, QPoint(200, 280), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!view.DragSelecting());
}

void TestLists::contextMenuOnItemsOnly()
{
    QWidget host;
    host.resize(500, 400);
    auto* view = new UlvoListView(&host);
    QStandardItemModel* model = MakeModel({"a", "b"}, 1, view);
    view->setModel(model);
    view->SetListDelegate(new CardDelegate(view, 0));
    // Adding the first action is enough to give the view a menu; none is set beforehand.
    view->AddContextMenuAction(3390, nullptr, nullptr, nullptr);
    view->resize(400, 300);
    host.show();
    UlvoContextMenu* menu = view->GetContextMenu();
    QVERIFY(menu);
    // Two items take up 136 pixels, so y 250 is empty space.
    Mouse(view, QEvent::MouseButtonPress, QPoint(200, 250), Qt::RightButton, Qt::RightButton);
    // That a menu does not open cannot be polled for, so the event loop gets a short time in which
    // a menu opened late would appear. The opening below can be polled for.
    QTest::qWait(20);
    QVERIFY(!menu->isVisible());
    Mouse(view, QEvent::MouseButtonPress, view->visualRect(model->index(0, 0)).center(), Qt::RightButton,
          Qt::RightButton);
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
}

// An entry made for a button shows only while the button is enabled: a user without the right
// to use a button meets no entry that would act for it.
void TestLists::contextMenuItemsFollowTheirButtons()
{
    QWidget host;
    host.resize(500, 400);
    auto* view = new UlvoListView(&host);
    QStandardItemModel* model = MakeModel({"a", "b"}, 1, view);
    view->setModel(model);
    view->SetListDelegate(new CardDelegate(view, 0));
    view->SetContextMenu(new UlvoContextMenu(view));
    auto* edit = new QPushButton(&host);
    auto* remove = new QPushButton(&host);
    remove->setEnabled(false);
    // The entry is tied to the button: the text number both labels it and finds it again through
    // GetWidgetByStrId(), and choosing the entry clicks the button.
    view->AddContextMenuItem(3390, edit);
    view->AddContextMenuItem(3391, remove);
    view->resize(400, 300);
    host.show();
    UlvoContextMenu* menu = view->GetContextMenu();
    QSignalSpy edits(edit, &QAbstractButton::clicked);
    const QPoint row = view->visualRect(model->index(0, 0)).center();
    Mouse(view, QEvent::MouseButtonPress, row, Qt::RightButton, Qt::RightButton);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->GetWidgetByStrId(3390)->isVisible());
    QVERIFY2(!menu->GetWidgetByStrId(3391)->isVisible(), "the disabled button's entry shows");
    // Clicking the entry must end in exactly one clicked() of the real button, so whatever is
    // connected to the button runs just as if the user had pressed it.
    qobject_cast<QAbstractButton*>(menu->GetWidgetByStrId(3390))->click();
    QCOMPARE(edits.size(), 1);
    menu->hide();
    // Nothing the user may do: no menu at all.
    edit->setEnabled(false);
    Mouse(view, QEvent::MouseButtonPress, row, Qt::RightButton, Qt::RightButton);
    // Again a wait for something that must not happen. Both buttons are disabled now, so an opened
    // menu would have no entry to show.
    QTest::qWait(50);
    QVERIFY(!menu->isVisible());
}

void TestLists::restoreSelection_data()
{
    QTest::addColumn<QStringList>("reloaded");
    QTest::addColumn<QList<int>>("selected");
    // "b" was selected in row 1 and has row 1 again, but next to other neighbours. In the row
    // after this one none of the saved keys exists, and the first row is chosen instead.
    QTest::newRow("saved key found") << QStringList({"c", "b", "x"}) << QList<int>{1};
    QTest::newRow("no key left: row 0") << QStringList({"x", "y"}) << QList<int>{0};
    QTest::newRow("empty model: nothing") << QStringList() << QList<int>{};
}

void TestLists::restoreSelection()
{
    QFETCH(QStringList, reloaded);
    QFETCH(QList<int>, selected);
    ListFixture f({"a", "b", "c"});
    // Rows are recognised by the data under this role and not by their number, so the role has to
    // be set before the selection is saved.
    f.view->SetSelectionKeyRole(Qt::DisplayRole);
    f.view->setCurrentIndex(f.model->index(1, 0));
    // Has to come before the model is cleared, since the selection is lost along with the rows.
    f.view->SaveSelection();
    f.model->clear();
    for (const QString& text : reloaded)
        f.model->appendRow(new QStandardItem(text));
    f.view->RestoreSelection();
    QList<int> rows;
    for (const QModelIndex& index : f.view->selectionModel()->selectedIndexes())
        rows.append(index.row());
    QCOMPARE(rows, selected);
    // The keys are used up: a second call restores nothing new.
    f.view->clearSelection();
    f.view->setCurrentIndex(QModelIndex());
    // The keys were used up by the first call, so this one knows none and falls back to row 0,
    // even in the case where "b" in row 1 was found before. With an empty model nothing is
    // selected.
    f.view->RestoreSelection();
    QCOMPARE(f.view->selectionModel()->selectedIndexes().size(), reloaded.isEmpty() ? 0 : 1);
    if (!reloaded.isEmpty())
        QCOMPARE(f.view->selectionModel()->selectedIndexes().first().row(), 0);
}

void TestLists::restoreExpandStates()
{
    ListFixture f({"a", "b", "c"});
    f.view->SetExpandKeyRole(Qt::UserRole);
    // The rows get the keys 10, 11 and 12, and rows 0 and 2, that is keys 10 and 12, are expanded.
    for (int row = 0; row < 3; ++row) {
        f.model->setData(f.model->index(row, 0), row + 10, Qt::UserRole);
        f.model->setData(f.model->index(row, 0), row != 1, ROLE_LIST_EXPANDED);
    }
    f.view->SaveExpandStates();
    // After this, key 11 is in row 0 and key 12 in row 1. A state saved by row number would now
    // expand the wrong items.
    f.model->removeRow(0);
    auto* added = new QStandardItem(QStringLiteral("d"));
    added->setData(99, Qt::UserRole);
    // The new row arrives expanded, but its key was not saved. Restoring must write false to it
    // and not leave it as it is.
    added->setData(true, ROLE_LIST_EXPANDED);
    f.model->appendRow(added);
    f.view->RestoreExpandStates();
    QCOMPARE(f.model->index(0, 0).data(ROLE_LIST_EXPANDED).toBool(), false); // key 11
    QCOMPARE(f.model->index(1, 0).data(ROLE_LIST_EXPANDED).toBool(), true);  // key 12
    QCOMPARE(f.model->index(2, 0).data(ROLE_LIST_EXPANDED).toBool(), false); // key 99 never saved
}

void TestLists::keysMoveTheCurrentRow_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::newRow("Down moves to the next row") << false << int(Qt::Key_Down) << 3;
    QTest::newRow("Up moves to the row before") << false << int(Qt::Key_Up) << 1;
    QTest::newRow("Home moves to the first row") << false << int(Qt::Key_Home) << 0;
    QTest::newRow("End moves to the last row") << false << int(Qt::Key_End) << 11;
    QTest::newRow("multi-select: Down chooses the next row alone") << true << int(Qt::Key_Down) << 3;
    QTest::newRow("multi-select: Home chooses the first row alone") << true << int(Qt::Key_Home) << 0;
}

// A row chosen with the mouse, then a key as the user presses it: the list took the keys with
// the click, the chosen row moves, the owner hears of it, and the row comes into view.
void TestLists::keysMoveTheCurrentRow()
{
    QFETCH(bool, multi);
    QFETCH(int, key);
    QFETCH(int, row);
    QStringList texts;
    // Twelve items need 816 pixels and the view is 300 high, so the End key has to scroll before
    // the last row can be seen.
    for (int i = 0; i < 12; ++i)
        texts << QStringLiteral("Camera %1").arg(i);
    ListFixture f(texts, multi);
    QApplication::setActiveWindow(f.view.data());
    // Without an active window there is no focus widget, and the key below would have nowhere to
    // go.
    QVERIFY(QTest::qWaitForWindowActive(f.view.data()));
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, f.Text(2));
    QCOMPARE(f.view->currentIndex().row(), 2);
    QCOMPARE(QApplication::focusWidget(), f.view.data());
    // Made after the click, so the signal for choosing row 2 with the mouse is not counted as the
    // answer to the key.
    QSignalSpy selected(f.view.data(), &UlvoListView::SigSelected);
    // Sent to whatever widget has the focus and not straight to the view, so the test also fails
    // if the click did not bring the focus there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(f.view->currentIndex().row(), row);
    const QModelIndexList chosen = f.view->selectionModel()->selectedIndexes();
    // Exactly one row must be left, in the multi-select list too: a plain key replaces row 2 with
    // the new row and does not add to it.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().row(), row);
    QVERIFY(selected.size() >= 1);
    QVERIFY(f.view->viewport()->rect().intersects(f.view->visualRect(f.model->index(row, 0))));
}

void TestLists::multiSelectPlaysSelection()
{
    ListFixture f({"a", "b", "c"}, true, STYLE_PLAY_ON_SELECTION);
    f.delegate->Play = true;
    QItemSelection both;
    // Rows 0 and 2 go in as separate ranges, which leaves row 1 between them unselected for the
    // steps further down.
    both.select(f.model->index(0, 0), f.model->index(0, 0));
    both.select(f.model->index(2, 0), f.model->index(2, 0));
    f.view->selectionModel()->select(both, QItemSelectionModel::Select);
    // The real pointer is moved together with the event, so code that asks for the pointer's
    // position and code that reads the event see the same place.
    QCursor::setPos(f.view->viewport()->mapToGlobal(f.Text(2)));
    Mouse(f.view.data(), QEvent::MouseMove, f.Text(2), Qt::NoButton, Qt::NoButton);
    QVERIFY(f.delegate->IsMouseOverSelection());
    // A press on a selected thumbnail while the buttons show keeps the whole selection.
    QCursor::setPos(f.view->viewport()->mapToGlobal(f.Thumb(2)));
    Mouse(f.view.data(), QEvent::MouseMove, f.Thumb(2), Qt::NoButton, Qt::NoButton);
    QSignalSpy play(f.view.data(), &UlvoListView::SigPlay);
    Click(f.view.data(), f.Thumb(2));
    QCOMPARE(f.view->selectionModel()->selectedIndexes().size(), 2);
    // Playing a selection is one signal for the whole of it, not one for each of the two selected
    // items.
    QCOMPARE(play.size(), 1);
    // Over an unselected item the buttons go.
    QCursor::setPos(f.view->viewport()->mapToGlobal(f.Text(1)));
    Mouse(f.view.data(), QEvent::MouseMove, f.Text(1), Qt::NoButton, Qt::NoButton);
    QVERIFY(!f.delegate->IsMouseOverSelection());
    // A plain press on a text selects that item alone.
    Click(f.view.data(), f.Text(1));
    QCOMPARE(f.view->selectionModel()->selectedIndexes().size(), 1);
}

void TestLists::gridTableSelection_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("selectedRows");
    QTest::newRow("plain press in a multi-row selection") << true << int(Qt::NoModifier) << 1;
    // The test selects rows 0 and 1 before the last click on row 2. Control adds it to them, which
    // makes 3; a plain press drops both and leaves 1.
    QTest::newRow("ctrl press adds the row as usual") << true << int(Qt::ControlModifier) << 3;
    QTest::newRow("shift extends") << true << int(Qt::ShiftModifier) << 3;
    // Here the first click selects row 0 and the second, even with shift, moves the selection to
    // row 2 instead of extending it.
    QTest::newRow("single selection table") << false << int(Qt::ShiftModifier) << 1;
}

void TestLists::gridTableSelection()
{
    QFETCH(bool, multi);
    QFETCH(int, modifiers);
    QFETCH(int, selectedRows);
    QScopedPointer<UlvoTable> table(CreateGridTable(nullptr, multi));
    QStandardItemModel* model = MakeModel({"a", "b", "c"}, 2, table.data());
    table->setModel(model);
    QCOMPARE(table->selectionMode(), multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    QCOMPARE(table->verticalHeader()->defaultSectionSize(), 29);
    QVERIFY(!table->horizontalHeader()->sectionsClickable());
    table->resize(300, 200);
    table->show();
    Click(table.data(), table->visualRect(model->index(0, 0)).center());
    if (multi) {
        Click(table.data(), table->visualRect(model->index(1, 0)).center(), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(table->SelectedRowCount(), 2);
    }
    Click(table.data(), table->visualRect(model->index(2, 0)).center(), Qt::LeftButton,
          Qt::KeyboardModifiers(modifiers));
    QCOMPARE(table->SelectedRowCount(), selectedRows);
}

void TestLists::tableMenuCallback()
{
    QWidget host;
    host.resize(400, 300);
    auto* table = new UlvoTable(&host);
    table->setModel(MakeModel({"a"}, 1, table));
    int calls = 0;
    table->AddContextMenuCallback(
        3390, nullptr, [&calls] { ++calls; }, nullptr);
    table->resize(300, 200);
    host.show();
    Mouse(table, QEvent::MouseButtonPress, table->visualRect(table->model()->index(0, 0)).center(), Qt::RightButton,
          Qt::RightButton);
    QTRY_VERIFY(table->GetContextMenu()->isVisible());
    auto* item = qobject_cast<QAbstractButton*>(table->GetContextMenu()->GetWidgetByStrId(3390));
    QVERIFY(item);
    // Choosing the entry has to run the callback once and close the menu. The callback writes to a
    // local counter, which outlives the click.
    item->click();
    QCOMPARE(calls, 1);
    QVERIFY(!table->GetContextMenu()->isVisible());
}

void TestLists::scheduleTiles_data()
{
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<bool>("customize");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QColor>("colour");
    // A schedule is 7 days of 48 characters, 7 * 48 = 336, and the character for a tile is at 48 *
    // day + slot.
    const QString ones(336, QLatin1Char('1'));
    QString mixed = ones;
    // Four tiles are changed, each on a day of its own. This one is character 101, day 2 and slot
    // 5, the same pair the rows below name.
    mixed[48 * 2 + 5] = QLatin1Char('2');
    mixed[48 * 3 + 7] = QLatin1Char('7');
    mixed[48 * 4 + 9] = QLatin1Char('0');
    mixed[48 * 5 + 11] = QLatin1Char('x');
    QTest::newRow("continuous") << ones << false << 0 << 0 << QColor("#A8ABAD");
    // Day 6, slot 47 is the last character, 6 * 48 + 47 = 335, so the far corner of the grid is
    // covered too. Value 1 is drawn in another colour in customize mode, while value 2 keeps its
    // own.
    QTest::newRow("customize mode changes value 1") << ones << true << 6 << 47 << QColor("#4D8FCA");
    QTest::newRow("customize mode keeps value 2") << mixed << true << 2 << 5 << QColor("#84D700");
    QTest::newRow("value 7 draws nothing") << mixed << false << 3 << 7 << GridColor::Card;
    QTest::newRow("value 0 the empty tile") << mixed << false << 4 << 9 << QColor("#DEDFE0");
    QTest::newRow("non-digit reads 0") << mixed << false << 5 << 11 << QColor("#DEDFE0");
    // One character too few or too many makes the whole text unusable: no tile is drawn and the
    // card's background shows, even for a day whose characters are there.
    QTest::newRow("335 characters: no tiles") << QString(335, QLatin1Char('1')) << false << 1 << 1 << GridColor::Card;
    QTest::newRow("337 characters: no tiles") << QString(337, QLatin1Char('1')) << false << 1 << 1 << GridColor::Card;
}

void TestLists::scheduleTiles()
{
    QFETCH(QString, schedule);
    QFETCH(bool, customize);
    QFETCH(int, day);
    QFETCH(int, slot);
    QFETCH(QColor, colour);
    UlvoScheduleDelegate painter;
    painter.SetCustomizeMode(customize);
    QImage image(640, 220, QImage::Format_ARGB32);
    // Black is not a colour the rows expect, so a pixel the picture did not cover stays
    // recognisable.
    image.fill(Qt::black);
    {
        QPainter p(&image);
        painter.Paint(&p, QPoint(10, 10), schedule);
    }
    // The picture starts at (10, 10), its labels take 42 pixels on the left and 26 on top, and a
    // tile has 12 x 25. The 5 and 12 lead near the tile's middle, away from its borders. Day 2,
    // slot 5 gives x = 10 + 42 + 60 + 5 = 117 and y = 10 + 26 + 50 + 12 = 98.
    const QPoint tile(10 + 42 + 12 * slot + 5, 10 + 26 + 25 * day + 12);
    QVERIFY2(Near(image.pixel(tile), colour), qPrintable(QColor(image.pixel(tile)).name()));
    // The grid itself: background, label cells.
    QVERIFY(Near(image.pixel(10 + 617, 10 + 200), GridColor::Card));
    QVERIFY(Near(image.pixel(10 + 2, 10 + 2), QColor("#A8ABAF")));
    // One pixel up and left of the picture's corner: the drawing must not reach outside the
    // position it was given.
    QVERIFY(Near(image.pixel(9, 9), Qt::black));
    // Edges are one more than the cells between them: 48 slots and the label column make 49
    // columns and 50 edges, and 7 days with the heading row make 8 rows and 9 edges.
    QCOMPARE(painter.GetColumnEdges().size(), 50);
    QCOMPARE(painter.GetRowEdges().size(), 9);
}

int RunListTests(int argc, char** argv)
{
    TestLists test;
    return RunTestObject(&test, argc, argv);
}

#include "TestLists.moc"
