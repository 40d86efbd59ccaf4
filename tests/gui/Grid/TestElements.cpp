// The item-view element framework, the standard card and the flow layout.
#include "UlvoTestRunner.h"
#include "GridTestSupport.h"

#include "gui/Grid/Element/ItemViewButton.h"
#include "gui/Grid/Element/ItemViewDelegate.h"
#include "gui/Grid/Element/ItemViewLayouts.h"
#include "gui/Grid/Element/ItemViewText.h"
#include "gui/Grid/Element/ListViewItem.h"
#include "gui/Grid/Element/StandardListViewDelegate.h"
#include "gui/Grid/Element/UlvoListViewSpec.h"
#include "gui/Grid/UlvoFlowLayout.h"
#include "gui/Grid/UlvoListView.h"
#include "lib/Tools/UlvoWidgetHbId.h"
#include "lib/Utils/DisplayText.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace GridTest;

namespace {
// A leaf of a fixed height that notes where it painted and what reached it.
class Block : public ItemViewElement
{
public:
    // The height is fixed whatever the width, so the layouts' arithmetic can be checked without
    // any font influence.
    Block(ItemViewElement* parent, int height) : ItemViewElement(parent), Height(height) {}
    int GetHeight(const QModelIndex&, int) override { return Height; }
    void Paint(QPainter*, const QStyleOptionViewItem&, const QRect& rect, const QModelIndex&) override
    {
        Painted = rect;
    }
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override
    {
        LastSize = size;
        LastPos = pos;
        ++Events;
        // The base class still gets the event after it is noted, so recording does not switch off
        // the normal element behaviour.
        ItemViewElement::MouseEvent(event, size, pos, index);
    }
    void MouseLeave() override { ++Leaves; }
    int Height;
    QRect Painted;
    QSize LastSize;
    QPoint LastPos;
    int Events = 0;
    int Leaves = 0;
};

// Notes the row of each click in order. Painting is empty because only the gestures matter to the
// tests that use it.
class CountingButton : public ItemViewButton
{
public:
    CountingButton(ItemViewElement* parent, const QSize& size) : ItemViewButton(parent, size) {}
    void OnClicked(const QModelIndex& index) override { Clicked.append(index.row()); }
    void Paint(QPainter*, const QStyleOptionViewItem&, const QRect&, const QModelIndex&) override {}
    QList<int> Clicked;
};

// As in real Qt events, a release no longer lists its button as held, and a move names no button
// at all.
QMouseEvent ElementMouseAt(QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    return QMouseEvent(type, pos, pos, type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
}

void PaintTree(ItemViewElement* root, const QRect& rect, const QModelIndex& index = QModelIndex())
{
    // The image reaches to the far corner of rect, which need not start at the origin. The minimum
    // of 1 avoids a null image, on which QPainter cannot begin.
    QImage image(qMax(1, rect.right() + 1), qMax(1, rect.bottom() + 1), QImage::Format_ARGB32);
    QPainter painter(&image);
    root->Paint(&painter, QStyleOptionViewItem(), rect, index);
}

// One font and colour for all texts, so that widths measured on separate elements can be compared.
TextElementPtr Text(const QString& text)
{
    return TextElementPtr::create(text, 12, QColor(0x36, 0x43, 0x4D), 50, false);
}

// A card description over a model: display text as title, role 300 as suffix.
class CardSpec : public UlvoListViewSpec
{
public:
    // The key is the shown text, not the row, so an open card stays open when rows above it are
    // removed.
    QString GetKey(const QModelIndex& index) override { return index.data().toString(); }
    QPixmap GetIcon(const QModelIndex&) override
    {
        QPixmap pixmap(64, 48);
        pixmap.fill(Qt::darkCyan);
        return pixmap;
    }
    TextElementPtr GetTitle(const QModelIndex& index) override { return Text(index.data().toString()); }
    TextElementPtr GetTitleSuffix(const QModelIndex& index) override { return Text(index.data(300).toString()); }
    TextElementPtr GetDescription(const QModelIndex&) override { return Text(QStringLiteral("Description")); }
    TextElementPtr GetRightTop(const QModelIndex&) override { return Right ? Text(QStringLiteral("Online")) : nullptr; }
    // An empty getter tells the builder to leave the column out altogether, whereas a getter
    // returning null would still claim its width.
    PixmapGetter MakeIconGetter() override { return Icon ? UlvoListViewSpec::MakeIconGetter() : PixmapGetter(); }
    TextGetter MakeRightTopGetter() override { return Right ? UlvoListViewSpec::MakeRightTopGetter() : TextGetter(); }
    TextGetter MakeRightBottomGetter() override
    {
        return Right ? UlvoListViewSpec::MakeRightBottomGetter() : TextGetter();
    }
    // With zero rows the card gets no expand button, which cardGeometry() relies on.
    int GetExpandRowCount() override { return Rows; }
    TextElementPtr GetExpandRowLabel(const QModelIndex&, int row) override { return Text(QString::number(row)); }
    TextElementPtr GetExpandRowValue(const QModelIndex&, int) override { return Text(QStringLiteral("value")); }
    bool Right = true;
    bool Icon = true;
    int Rows = 0;
};
} // namespace

class TestElements : public QObject
{
    Q_OBJECT
private slots:
    void verticalShares_data();
    void verticalShares();
    void horizontalShares();
    void routingAndMargins();
    void subscriptionsKeepLastHandler();
    void hoverEndsWhenPointerMoves();
    void buttonGestures();
    void hiddenButtonIgnoresEverything();
    void textLayout_data();
    void textLayout();
    void textHeights();
    void laidOutTextPaintsWhole_data();
    void laidOutTextPaintsWhole();
    void hugeTextKeepsItsStart();
    void hbIdThroughTheView();
    void cardGeometry_data();
    void cardGeometry();
    void cardOpensByKey();
    void titleSuffixFollowsTitle();
    void flowRows();
    void flowMovesGlide();
    void flowColumnsHeight();
    void flowItemBookkeeping();
};

void TestElements::verticalShares_data()
{
    QTest::addColumn<QList<int>>("entries"); // >= 0: element height; < 0: stretch of -value
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("expected");
    // The elements use 50 of 100, leaving 50 for weights 1 and 3. The first stretch gets 12.5
    // rounded to 13 and the last gets 50 - 13 = 37, so rounding never leaves a gap.
    QTest::newRow("stretches share the rest, last takes the remainder")
        << QList<int>{20, -1, 30, -3} << 100 << QList<int>{20, 13, 30, 37};
    QTest::newRow("one stretch takes all") << QList<int>{10, -5} << 40 << QList<int>{10, 30};
    // The elements need 80 of the 60 available. They keep their heights and the stretch becomes 60
    // - 80 = -20, so the third element is painted over the first.
    QTest::newRow("short rectangle: negative stretch") << QList<int>{40, -1, 40} << 60 << QList<int>{40, -20, 40};
}

// Builds a layout from the encoded entries and checks its shares, its own height and the
// rectangles its children are painted in.
void TestElements::verticalShares()
{
    QFETCH(QList<int>, entries);
    QFETCH(int, height);
    QFETCH(QList<int>, expected);
    ItemViewVerticalLayout layout(nullptr);
    QList<Block*> blocks;
    int fixed = 0;
    for (int entry : entries) {
        if (entry >= 0) {
            blocks.append(new Block(nullptr, entry));
            layout.AddElement(blocks.last());
            fixed += entry;
        } else {
            layout.AddStretch(-entry);
        }
    }
    layout.AddElement(nullptr); // ignored
    QCOMPARE(layout.Count(), entries.size());
    QCOMPARE(layout.Heights(QModelIndex(), QSize(50, height)).toList(), expected);
    // Stretches ask for no height of their own, so the layout's height is the sum of its elements.
    QCOMPARE(layout.GetHeight(QModelIndex(), 50), fixed);
    // The rectangle starts at y = 5 to show that children are placed relative to it and not to the
    // image.
    PaintTree(&layout, QRect(0, 5, 50, height));
    int y = 5;
    int block = 0;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i) >= 0)
            QCOMPARE(blocks.at(block++)->Painted, QRect(0, y, 50, expected.at(i)));
        y += expected.at(i);
    }
}

// Fixed widths 84 and 48 leave 268 of 400. Weights 7 and 3 share that as 187.6, rounded to 188,
// and the remaining 80. The height is that of the tallest child, 68, or 0 without children.
void TestElements::horizontalShares()
{
    ItemViewHorizontalLayout layout(nullptr);
    layout.AddElement(new Block(nullptr, 20), 84, false);
    layout.AddElement(new Block(nullptr, 68), 7, true);
    layout.AddElement(new Block(nullptr, 44), 3, true);
    layout.AddSpacing(48);
    QCOMPARE(layout.Widths(400).toList(), QList<int>({84, 188, 80, 48}));
    QCOMPARE(layout.GetHeight(QModelIndex(), 400), 68);
    ItemViewHorizontalLayout empty(nullptr);
    QCOMPARE(empty.GetHeight(QModelIndex(), 400), 0);
}

// Positions are translated on the way down. The point (3, 26) is below the 20 px top block, so it
// is (3, 6) in the margins element and (3 - 10, 6 - 5) = (-7, 1) in the wrapped block.
void TestElements::routingAndMargins()
{
    ItemViewVerticalLayout layout(nullptr);
    auto* top = new Block(nullptr, 20);
    auto* bottom = new Block(nullptr, 30);
    layout.AddElement(top);
    layout.AddElement(new ItemViewElementMargins(nullptr, bottom, QMargins(10, 5, 10, 5)));
    QMouseEvent move = ElementMouseAt(QEvent::MouseMove, QPoint(3, 26));
    layout.MouseEvent(&move, QSize(100, 60), QPoint(3, 26), QModelIndex());
    QCOMPARE(top->Events, 0);
    QCOMPARE(bottom->Events, 1);
    // A point in the left margin reaches the wrapped element, outside its area.
    QCOMPARE(bottom->LastPos, QPoint(-7, 1));
    // The second entry gets 40 of the 60 px height; margins of 10 left and right and 5 above and
    // below leave 80 by 30.
    QCOMPARE(bottom->LastSize, QSize(80, 30));
    QCOMPARE(layout.GetHeight(QModelIndex(), 100), 20 + 5 + 30 + 5);
    PaintTree(&layout, QRect(0, 0, 100, 60));
    QCOMPARE(bottom->Painted, QRect(10, 25, 80, 30));
}

// A subscription is identified by element and event type. Subscribing again replaces the handler,
// so the count stays at 1 and only the second handler runs.
void TestElements::subscriptionsKeepLastHandler()
{
    ItemViewVerticalLayout root(nullptr);
    auto* block = new Block(nullptr, 10);
    root.AddElement(block);
    int first = 0;
    int second = 0;
    block->Subscribe(block, QEvent::Leave, [&](QEvent*) { ++first; });
    block->Subscribe(block, QEvent::Leave, [&](QEvent*) { ++second; });
    QCOMPARE(root.SubscriptionCount(QEvent::Leave), 1);
    QEvent leave(QEvent::Leave);
    root.DispatchEvent(&leave);
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);
    block->Unsubscribe(block, QEvent::Leave);
    QCOMPARE(root.SubscriptionCount(QEvent::Leave), 0);
}

void TestElements::hoverEndsWhenPointerMoves()
{
    QWidget view;
    auto* row = new ItemViewHorizontalLayout(nullptr);
    auto* a = new CountingButton(nullptr, QSize());
    auto* b = new CountingButton(nullptr, QSize());
    row->AddElement(a, 50, false);
    row->AddElement(b, 50, false);
    ItemViewDelegate delegate(&view, row);
    // The root needs the delegate as its parent both for ownership and, as hbIdThroughTheView()
    // shows, for elements to find their way up to the view.
    row->setParent(&delegate);
    QSignalSpy cursor(&delegate, &ItemViewDelegate::SigCursor);
    QStandardItemModel model(1, 1);
    QStyleOptionViewItem option;
    // The item starts at y = 100 while the mouse positions are in view coordinates, so the
    // delegate has to subtract the item's origin: (20, 120) becomes (20, 20), inside A.
    option.rect = QRect(0, 100, 100, 40);
    const QModelIndex index = model.index(0, 0);
    QMouseEvent overA = ElementMouseAt(QEvent::MouseMove, QPoint(20, 120));
    // The hover is handled, yet editorEvent() returns false, so the move is not reported as
    // consumed.
    QVERIFY(!delegate.editorEvent(&overA, &model, option, index));
    QCOMPARE(a->GetState(index), 1);
    QCOMPARE(cursor.last().at(0).toInt(), int(CURSOR_POINTING_HAND));
    // The same item, now over B: A's hover ends because the move did not reach it.
    QMouseEvent overB = ElementMouseAt(QEvent::MouseMove, QPoint(70, 120));
    delegate.editorEvent(&overB, &model, option, index);
    QCOMPARE(a->GetState(index), 0);
    QCOMPARE(b->GetState(index), 1);
    // Leaving the view ends B's hover too.
    QEvent leave(QEvent::Leave);
    // The event goes to the view and not to the delegate, which therefore has to be watching its
    // view to end the hover.
    QApplication::sendEvent(&view, &leave);
    QCOMPARE(b->GetState(index), 0);
    QCOMPARE(cursor.last().at(0).toInt(), int(CURSOR_ARROW));
    // A tool-tip outside every element does nothing and is not consumed.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 105), QPoint(5, 105));
    QVERIFY(!delegate.helpEvent(&tip, nullptr, option, index));
}

// Follows the press state through releases inside, outside and on another item. A press is
// remembered per item, and only a release inside the button on that same item is a click.
void TestElements::buttonGestures()
{
    ItemViewHorizontalLayout root(nullptr);
    // The 20 by 20 button is centred in its 100 by 40 cell, covering about x 40 to 60 and y 10 to
    // 30. The point (50, 20) is therefore inside and (5, 5) is in the cell but outside the button.
    auto* button = new CountingButton(nullptr, QSize(20, 20));
    root.AddElement(button, 100, false);
    QSignalSpy updates(&root, &ItemViewElement::SigUpdate);
    QStandardItemModel model(2, 1);
    const QModelIndex first = model.index(0, 0);
    const QSize area(100, 40);
    const auto send = [&](QEvent::Type type, const QPoint& pos, const QModelIndex& index) {
        QMouseEvent event = ElementMouseAt(type, pos);
        root.MouseEvent(&event, area, pos, index);
    };
    // Press inside, release outside the 20x20 centre but inside the element.
    send(QEvent::MouseButtonPress, QPoint(50, 20), first);
    QCOMPARE(button->GetState(first), 2);
    send(QEvent::MouseButtonRelease, QPoint(5, 5), first);
    QVERIFY(button->Clicked.isEmpty());
    QCOMPARE(button->GetState(first), 2); // pressed look until leave or a release inside
    QVERIFY(updates.size() >= 1);
    // The earlier release outside did not forget the press, so this one inside completes the
    // click.
    send(QEvent::MouseButtonRelease, QPoint(50, 20), first);
    QCOMPARE(button->Clicked, QList<int>({0}));
    // A release without a press on the same item is no click.
    send(QEvent::MouseButtonPress, QPoint(50, 20), model.index(1, 0));
    send(QEvent::MouseButtonRelease, QPoint(50, 20), first);
    QCOMPARE(button->Clicked, QList<int>({0}));
}

// The predicate hides the button for row 1 alone. Events there must not click, change the cursor
// or leave a hover subscription behind.
void TestElements::hiddenButtonIgnoresEverything()
{
    ItemViewHorizontalLayout root(nullptr);
    auto* button = new CountingButton(nullptr, QSize());
    button->SetVisiblePredicate([](const QModelIndex& index) { return index.row() != 1; });
    root.AddElement(button, 100, false);
    QSignalSpy cursor(&root, &ItemViewElement::SigCursor);
    QStandardItemModel model(2, 1);
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event = ElementMouseAt(type, QPoint(10, 10));
        root.MouseEvent(&event, QSize(100, 40), QPoint(10, 10), model.index(1, 0));
    }
    QVERIFY(button->Clicked.isEmpty());
    QCOMPARE(cursor.size(), 0);
    QCOMPARE(root.SubscriptionCount(QEvent::MouseMove), 0);
}

// Piece counts are given as ranges because the exact breaks depend on the fonts of the machine.
void TestElements::textLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minPieces");
    QTest::addColumn<int>("maxPieces");
    QTest::newRow("empty text is one line") << "" << 100 << 1 << 1;
    QTest::newRow("short text one line") << "Door" << 200 << 1 << 1;
    QTest::newRow("words wrap") << "front door camera of the north gate" << 60 << 3 << 10;
    QTest::newRow("a long word breaks inside") << "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ" << 40 << 3 << 40;
    // With no room for even one character, each piece must still take some text, or the loop would
    // not end; seven characters can then give at most seven pieces.
    QTest::newRow("zero width still ends") << "abc def" << 0 << 1 << 10;
    QTest::newRow("negative width still ends") << "abc def" << -50 << 1 << 10;
}

// Checks the layout by its rules: pieces stack 22 px apart from the top of the rectangle, start at
// its left edge and together hold the whole text.
void TestElements::textLayout()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, minPieces);
    QFETCH(int, maxPieces);
    const TextElementPtr element = Text(text);
    const QRect rect(10, 20, width, 1000);
    const QList<TextPiece> pieces = element->Layout(rect, QPoint(10, 20), 22);
    QVERIFY2(pieces.size() >= minPieces && pieces.size() <= maxPieces, qPrintable(QString::number(pieces.size())));
    QString joined;
    for (int i = 0; i < pieces.size(); ++i) {
        QCOMPARE(pieces.at(i).rect.top(), 20 + 22 * i);
        QCOMPARE(pieces.at(i).rect.left(), 10);
        QCOMPARE(pieces.at(i).rect.height(), 22);
        joined += pieces.at(i).element->GetText();
    }
    // No character may be dropped at a break, not even a blank, so joining the pieces gives back
    // the original.
    QCOMPARE(joined, text);
    // Blanks at a break belong to the piece before it and may stick out past the edge, hence the
    // 20 px allowance.
    if (width > 0 && pieces.size() > 1)
        for (const TextPiece& piece : pieces)
            QVERIFY(piece.element->GetText().trimmed().isEmpty() || piece.rect.width() <= width + 20);
}

void TestElements::laidOutTextPaintsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("MAC address") << "00:40:8C:10:00:01" << 12;
    QTest::newRow("status suffix") << "Expired" << 12;
    QTest::newRow("disabled") << "Disabled" << 13;
    QTest::newRow("name") << "Warehouse controller" << 14;
    QTest::newRow("digits") << "2028/01/22 22:59" << 11;
}

// A line that fits its rect is painted whole: the width a piece is laid out with is at least
// the width its painting measures, or the painter elides what the layout said would fit.
void TestElements::laidOutTextPaintsWhole()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    const auto element = TextElementPtr::create(text, pixelSize, QColor(Qt::black), 50, false);
    const QList<TextPiece> pieces = element->Layout(QRect(0, 0, 1000, 100), QPoint(0, 0), 22);
    QCOMPARE(pieces.size(), 1);
    QImage image(1000, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    // elidedText() returns its input unchanged only if it fits the width, so equality means that
    // nothing would be cut.
    QCOMPARE(painter.fontMetrics().elidedText(text, Qt::ElideRight, pieces.first().rect.width()), text);
    QVERIFY(pieces.first().rect.width() >= element->Width() - 1);
}

// A text element of 10 MB is measured and wrapped as its start: a list row of a hostile
// server's name lays out a few lines, not hundreds of thousands.
void TestElements::hugeTextKeepsItsStart()
{
    // Nine characters repeated 1,200,000 times make 10.8 million.
    const QString huge = QStringLiteral("Entrance ").repeated(1200000);
    const TextElementPtr element = Text(huge);
    QVERIFY(element->GetText().size() <= kDisplayDescriptionChars);
    // The shortened text ends in an ellipsis character. Without that last character it must be an
    // exact beginning of the original, which the next check confirms.
    QVERIFY(element->GetText().endsWith(QChar(0x2026)));
    QVERIFY(huge.startsWith(element->GetText().left(element->GetText().size() - 1)));
    const QList<TextPiece> pieces = element->Layout(QRect(0, 0, 300, 1000), QPoint(0, 0), 22);
    QVERIFY2(pieces.size() < 200, qPrintable(QString::number(pieces.size())));
}

// A single-line text keeps its line height at any width. A wrapping text with an empty string
// still takes one line, while one without a getter takes no height at all.
void TestElements::textHeights()
{
    QStandardItemModel model(1, 1);
    ItemViewText line(
        nullptr, [](const QModelIndex&) { return Text(QStringLiteral("long long long text")); }, 22, 129);
    QCOMPARE(line.GetHeight(model.index(0, 0), 10), 22);
    QCOMPARE(line.GetHeight(model.index(0, 0), 1000), 22);
    ItemViewWrapText empty(
        nullptr, [](const QModelIndex&) { return Text(QString()); }, 26, 129);
    QCOMPARE(empty.GetHeight(model.index(0, 0), 100), 26);
    ItemViewWrapText none(nullptr, TextGetter(), 26, 129);
    QCOMPARE(none.GetHeight(model.index(0, 0), 100), 0);
    // Trailing blanks before a break are part of the piece and of its width.
    const QList<TextPiece> pieces = Text(QStringLiteral("aaaa   bbbbbbbbbbbb"))->Layout(QRect(0, 0, 60, 100), {}, 20);
    QVERIFY(pieces.size() >= 2);
    QVERIFY(pieces.first().element->GetText().endsWith(QLatin1Char(' ')));
    // The expected width is measured on the piece's own text, blanks included, with the font that
    // Text() uses.
    QCOMPARE(pieces.first().rect.width(),
             QFontMetrics(Text(QString())->Font()).horizontalAdvance(pieces.first().element->GetText()));
}

// The id is looked up by climbing from the leaf through its parent element and the delegate to the
// view, which the resolver is asked about. An element without parents has no view and gets 0.
void TestElements::hbIdThroughTheView()
{
    QWidget view;
    view.setProperty("testHbId", 7);
    SetWidgetHbIdResolver([](QWidget* widget) { return widget->property("testHbId").toInt(); });
    auto* root = new Block(nullptr, 10);
    ItemViewDelegate delegate(&view, root);
    root->setParent(&delegate);
    auto* leaf = new Block(root, 5);
    QCOMPARE(GetElementHbId(leaf), 7);
    Block loose(nullptr, 1);
    QCOMPARE(GetElementHbId(&loose), 0);
    // The resolver is global to the process, so it is cleared here for the tests that follow.
    // Without one, the same leaf also gets 0.
    SetWidgetHbIdResolver({});
    QCOMPARE(GetElementHbId(leaf), 0);
}

void TestElements::cardGeometry_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QList<int>>("columns");
    // Of 500 px the icon takes 84 and the end column 48, leaving 368. Split 7 to 3 that is 257.6,
    // rounded to 258, and 110. Without an icon 452 is split into 316 and 136.
    QTest::newRow("icon, texts and right column") << true << true << QList<int>{84, 258, 110, 48};
    QTest::newRow("no right column: the left takes the free width") << true << false << QList<int>{84, 368, 48};
    QTest::newRow("no icon column") << false << true << QList<int>{316, 136, 48};
}

// Builds a card through the builder and checks its size, its column widths and the width left for
// the title.
void TestElements::cardGeometry()
{
    QFETCH(bool, icon);
    QFETCH(bool, right);
    QFETCH(QList<int>, columns);
    UlvoListView view(nullptr);
    view.resize(500, 400);
    QStandardItemModel* model = MakeModel({"Front door"}, 1, &view);
    view.setModel(model);
    auto spec = QSharedPointer<CardSpec>::create();
    spec->Icon = icon;
    spec->Right = right;
    StandardListViewDelegateBuilder builder;
    builder.SetSpec(spec);
    StandardListViewDelegate* delegate = builder.CreateDelegate(&view);
    view.setItemDelegate(delegate);
    // The style option is empty, so the width of 500 in the hint can only come from the view,
    // which was resized for this.
    const QSize hint = delegate->sizeHint(QStyleOptionViewItem(), model->index(0, 0));
    QCOMPARE(hint, QSize(500, 68));
    auto* title = delegate->GetRoot()->findChild<ListViewTitle*>();
    QVERIFY(title);
    auto* row = delegate->GetRoot()->findChild<ItemViewHorizontalLayout*>();
    QVERIFY(row);
    QCOMPARE(row->Widths(500).toList(), columns);
    // Even without a suffix the title is cut to 70 % of its column.
    const int column = columns.at(icon ? 1 : 0);
    const QList<TextPiece> pieces = title->Pieces(model->index(0, 0), QRect(0, 0, column, 22));
    QCOMPARE(pieces.size(), 1);
    // Short as "Front door" is, its piece has the full 70 % width: 181 for a column of 258, 258
    // for 368 and 221 for 316.
    QCOMPARE(pieces.first().rect.width(), qRound(column * 0.7));
    QVERIFY(!delegate->GetRoot()->findChild<ListViewItemExpandButton*>());
}

// Opening a card is tracked by the spec's key. Each click asks for a new layout, and opening one
// card does not close another.
void TestElements::cardOpensByKey()
{
    UlvoListView view(nullptr);
    view.resize(500, 400);
    QStandardItemModel* model = MakeModel({"A", "B"}, 1, &view);
    view.setModel(model);
    auto spec = QSharedPointer<CardSpec>::create();
    spec->Rows = 2;
    StandardListViewDelegateBuilder builder;
    builder.SetSpec(spec);
    StandardListViewDelegate* delegate = builder.CreateDelegate(&view);
    view.SetListDelegate(nullptr);
    view.setItemDelegate(delegate);
    auto* button = delegate->GetRoot()->findChild<ListViewItemExpandButton*>();
    QVERIFY(button);
    button->SetModel(model);
    QSignalSpy relayout(delegate, &ItemViewDelegate::SigRelayout);
    QSignalSpy expanded(button, &ListViewItemExpandButton::SigExpand);
    const QModelIndex a = model->index(0, 0);
    const QModelIndex b = model->index(1, 0);
    QCOMPARE(delegate->sizeHint(QStyleOptionViewItem(), a).height(), 68);
    button->OnClicked(a);
    button->OnClicked(b);
    QCOMPARE(relayout.size(), 2);
    QCOMPARE(expanded.first().at(0).toBool(), true);
    QVERIFY(button->IsExpanded(a) && button->IsExpanded(b)); // several open at once
    // Two lines of 26 and 20 below.
    QCOMPARE(delegate->sizeHint(QStyleOptionViewItem(), a).height(), 68 + 26 * 2 + 20);
    // Once "A" is removed, "B" moves up to row 0. Its open state is tied to the key "B", so it
    // survives, while the key "A" matches no row any more and is dropped.
    model->removeRow(0);
    button->RemoveStaleKeys();
    QCOMPARE(button->GetExpandedKeys(), QSet<QString>({"B"}));
}

// Title, separator and suffix are laid out as one run of pieces, so a long suffix wraps under the
// title and the height grows in whole lines of 22.
void TestElements::titleSuffixFollowsTitle()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("Cam"));
    model.setData(model.index(0, 0), QStringLiteral("offline since yesterday evening at the gate"), 300);
    auto spec = QSharedPointer<CardSpec>::create();
    ListViewTitle title(
        nullptr, [spec](const QModelIndex& i) { return spec->GetTitle(i); },
        [spec](const QModelIndex& i) { return spec->GetTitleSuffix(i); }, 22);
    const QList<TextPiece> pieces = title.Pieces(model.index(0, 0), QRect(0, 0, 400, 1000));
    // There are at least three pieces: the title, the separator and one or more for the suffix.
    QVERIFY(pieces.size() >= 3);
    const int titleWidth = Text(QStringLiteral("Cam"))->Width();
    // The separator starts one pixel to the right of the title's measured width.
    QCOMPARE(pieces.at(1).rect.left(), titleWidth + 1);
    QCOMPARE(pieces.at(1).element->GetText(), QStringLiteral(" - "));
    const int oneLine = title.GetHeight(model.index(0, 0), 400);
    QCOMPARE(oneLine % 22, 0);
    QVERIFY(title.GetHeight(model.index(0, 0), 120) > oneLine); // the suffix wraps, 22 a line
    QCOMPARE(title.GetHeight(model.index(0, 0), 120) % 22, 0);
}

// A hidden widget takes neither a place nor spacing. In a width of 250 the first two visible
// widgets end at 210, and the third would need 320, so it starts a second row at 30 + 5 = 35.
void TestElements::flowRows()
{
    QWidget host;
    auto* flow = new UlvoFlowLayout(&host, 10, 5, true);
    flow->setContentsMargins(0, 0, 0, 0);
    QList<QWidget*> widgets;
    for (int i = 0; i < 4; ++i) {
        auto* w = new QWidget(&host);
        w->setFixedSize(100, 30);
        flow->addWidget(w);
        widgets.append(w);
    }
    widgets.at(1)->hide();
    // Adding and hiding widgets marks the flow as dirty; this has to be read before setGeometry()
    // lays it out.
    QVERIFY(flow->IsDirty());
    flow->setGeometry(QRect(0, 0, 250, 200));
    QCOMPARE(widgets.at(0)->geometry(), QRect(0, 0, 100, 30));
    QCOMPARE(widgets.at(2)->geometry(), QRect(110, 0, 100, 30));
    QCOMPARE(widgets.at(3)->geometry(), QRect(0, 35, 100, 30));
    QCOMPARE(flow->VisibleItemCount(), 3);
    QCOMPARE(flow->heightForWidth(250), 65);
    QCOMPARE(flow->heightForWidth(80), 30 * 3 + 5 * 2); // each overhangs its own row
    QCOMPARE(flow->expandingDirections(), Qt::Horizontal);
}

// Only changes of place are animated: the first placement is immediate, a reordering glides for
// 300 ms, and with SetNoAnimation(true) a reordering is immediate too.
void TestElements::flowMovesGlide()
{
    QWidget host;
    auto* flow = new UlvoFlowLayout(&host, 0, 0, true);
    flow->setContentsMargins(0, 0, 0, 0);
    auto* first = new QWidget(&host);
    auto* second = new QWidget(&host);
    for (QWidget* w : {first, second}) {
        w->setFixedSize(100, 30);
        flow->addWidget(w);
    }
    flow->setGeometry(QRect(0, 0, 250, 100));
    QCOMPARE(second->geometry(), QRect(100, 0, 100, 30)); // first placement: at once
    QVERIFY(flow->MoveItem(1, 0));
    // The rectangle is the same as before, so it is the move alone that makes the flow place its
    // widgets again.
    flow->setGeometry(QRect(0, 0, 250, 100));
    // After the move, item 0 belongs to the second widget, so this is the animation that carries
    // it to the left edge.
    QPropertyAnimation* glide = flow->GetAnimation(flow->itemAt(0));
    QCOMPARE(glide->state(), QAbstractAnimation::Running);
    QCOMPARE(glide->duration(), 300);
    QCOMPARE(glide->endValue().toRect(), QRect(0, 0, 100, 30));
    // The widget that really sits at (0, 0) moves at once.
    QCOMPARE(first->geometry(), QRect(100, 0, 100, 30));
    // The animation needs a running event loop, which the retrying comparison provides until the
    // widget has arrived.
    QTRY_COMPARE(second->geometry(), QRect(0, 0, 100, 30));
    flow->SetNoAnimation(true);
    QVERIFY(flow->MoveItem(0, 1));
    flow->setGeometry(QRect(0, 0, 250, 100));
    QCOMPARE(first->geometry(), QRect(0, 0, 100, 30));
    QCOMPARE(second->geometry(), QRect(100, 0, 100, 30));
    QVERIFY(flow->GetAnimation(flow->itemAt(1))->state() != QAbstractAnimation::Running);
}

// With the last argument false the flow fills columns from top to bottom. Two widgets of 40 with a
// gap of 10 use 90 of 100; the third does not fit and starts a column at 50 + 10 = 60, and the
// tall fourth one needs its own at 120.
void TestElements::flowColumnsHeight()
{
    QWidget host;
    auto* flow = new UlvoFlowLayout(&host, 10, 10, false);
    flow->setContentsMargins(0, 0, 0, 0);
    const QList<int> heights = {40, 40, 40, 100};
    QList<QWidget*> widgets;
    for (int h : heights) {
        auto* w = new QWidget(&host);
        w->setFixedSize(50, h);
        flow->addWidget(w);
        widgets.append(w);
    }
    flow->setGeometry(QRect(0, 0, 300, 100));
    QCOMPARE(widgets.at(0)->geometry(), QRect(0, 0, 50, 40));
    QCOMPARE(widgets.at(1)->geometry(), QRect(0, 50, 50, 40));
    QCOMPARE(widgets.at(2)->geometry(), QRect(60, 0, 50, 40));
    QCOMPARE(widgets.at(3)->geometry(), QRect(120, 0, 50, 100));
    // The height of the flow is its tallest column's bottom.
    QCOMPARE(flow->heightForWidth(300), 100);
}

void TestElements::flowItemBookkeeping()
{
    QWidget host;
    auto* flow = new UlvoFlowLayout(&host, 0, 0, true);
    flow->addWidget(new QWidget(&host));
    flow->addWidget(new QWidget(&host));
    // The flag is cleared first so that the check below shows whether a rejected move sets it
    // again.
    flow->SetDirty(false);
    // Moving an item onto itself and moves from or to an index outside 0 and 1 are refused without
    // touching the layout.
    QVERIFY(!flow->MoveItem(0, 0));
    QVERIFY(!flow->MoveItem(-1, 1));
    QVERIFY(!flow->MoveItem(0, 2));
    QVERIFY(!flow->IsDirty());
    QVERIFY(!flow->itemAt(2));
    QVERIFY(!flow->takeAt(-1));
    QLayoutItem* taken = flow->takeAt(0);
    QVERIFY(taken);
    QVERIFY(flow->IsDirty());
    QCOMPARE(flow->count(), 1);
    // As with every QLayout, takeAt() hands the item to the caller, who must delete it. The widget
    // is not deleted with it and stays with its host.
    delete taken;
}

int RunElementTests(int argc, char** argv)
{
    TestElements test;
    return RunTestObject(&test, argc, argv);
}

#include "TestElements.moc"
