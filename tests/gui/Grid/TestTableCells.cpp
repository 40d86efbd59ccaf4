// The table delegate and the cell helpers: bands, text placement, recorded link sizes,
// check boxes, play and cancel buttons.
#include "UlvoTestRunner.h"
#include "GridTestSupport.h"

#include "gui/Grid/UlvoCancelBtnDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoPlayBtnDelegateHelper.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestLog.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QtTest>

using namespace GridTest;

namespace {
// A shown table over the model, painted by the table delegate.
UlvoTable* ShowTable(QAbstractItemModel* model, const QSize& size = QSize(300, 200))
{
    // The table has no parent, so the caller owns it. Each caller puts the pointer into a
    // QScopedPointer, and the delegate is handed the table it serves.
    auto* table = new UlvoTable(nullptr);
    table->setModel(model);
    table->SetItemDelegate(new UlvoTableDelegate(table));
    table->resize(size);
    table->show();
    return table;
}

// Row and column count in the model the table shows. With a sorting proxy in between, they are
// view positions and not source rows.
QPoint CellCentre(QTableView* table, int row, int column)
{
    return table->visualRect(table->model()->index(row, column)).center();
}

// A check column is described in the horizontal header under two roles. One marks the column's
// kind, the other names the item role holding the check state, here ROLE_CHECK_COPY.
// QStandardItemModel refuses header data for a column it does not have, so the model needs its
// columns before this call.
void MarkCheckColumn(QStandardItemModel* model, int column)
{
    model->setHeaderData(column, Qt::Horizontal, COLUMN_KIND_MARK, HEADER_ROLE_COLUMN_KIND);
    model->setHeaderData(column, Qt::Horizontal, ROLE_CHECK_COPY, HEADER_ROLE_CHECK_ROLE);
}

// The last button argument is the set of buttons still held. On a release the released button is
// no longer among them, so the set is empty, while a press or double click includes its own
// button. The local position also serves as the global one.
QMouseEvent MouseAt(QEvent::Type type, const QPoint& pos, Qt::MouseButton button)
{
    return QMouseEvent(type, pos, pos, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                       Qt::NoModifier);
}

// Stands in for a view's layout when a helper is tested without a table: cells 100 px wide and 30
// px high, stacked by row. Row 1 covers y 30 to 59, so its centre is (49, 44).
QStyleOptionViewItem CellOption(int row)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, row * 30, 100, 30);
    return option;
}
} // namespace

// QtTest runs the private slots one by one. A slot ending in _data is not a test itself but fills
// the table of rows for the slot of the same name. The class has no fields: each test builds its
// own model and its table or helper, so no state passes from one to the next.
class TestTableCells : public QObject
{
    Q_OBJECT
private slots:
    void bands_data();
    void bands();
    void textPlacement_data();
    void textPlacement();
    void elidedLinkSizeRecorded();
    void foreignModelPaintsNothing();
    void checkBoxClicks_data();
    void checkBoxClicks();
    void viewClickTogglesBox();
    void checkImages_data();
    void checkImages();
    void onePlayCellAtATime();
    void playCursorOnEnteringButton();
    void cancelOnAnyRelease_data();
    void cancelOnAnyRelease();
};

// viewRow is the row sampled for its colour. The hovered row is view row 1 in all three cases, and
// select adds a selection on that same row.
void TestTableCells::bands_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<int>("viewRow");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("hovered row through two proxies") << false << 1 << GridColor::Hover;
    QTest::newRow("selected beats hovered") << true << 1 << GridColor::Selected;
    QTest::newRow("other rows stay plain") << false << 2 << QColor(Qt::white);
}

void TestTableCells::bands()
{
    QFETCH(bool, select);
    QFETCH(int, viewRow);
    QFETCH(QColor, colour);
    QStandardItemModel* model = MakeModel({"r0", "r1", "r2", "r3"}, 2);
    // The proxies are children of the source model, so deleting the model deletes them too. The
    // inner one keeps the source order and the outer one reverses it, which makes view row v
    // source row 3 - v.
    auto* inner = new QSortFilterProxyModel(model);
    inner->setSourceModel(model);
    auto* outer = new QSortFilterProxyModel(model);
    outer->setSourceModel(inner);
    outer->sort(0, Qt::DescendingOrder); // view rows r3 r2 r1 r0
    QScopedPointer<UlvoTable> table(ShowTable(outer));
    // Declared after the table, so it is destroyed first: the model and both proxies go while the
    // view still exists, and the view drops its model when that is destroyed.
    QScopedPointer<QStandardItemModel> owner(model);
    UlvoTableDelegate* delegate = table->GetTableDelegate();
    QSignalSpy hover(delegate, &UlvoTableDelegate::SigHoverRowChanged);
    // The hovered row goes in as an index of the outermost proxy but comes back as a source row,
    // so the delegate has to map it down through the proxies. Comparing it with a view row would
    // put the band on the wrong line: here 1 against 2.
    delegate->SetHoverRow(outer->index(1, 0));
    QCOMPARE(delegate->GetHoverRow(), 2); // view row 1 is source row 2
    QCOMPARE(hover.size(), 1);
    if (select)
        table->selectRow(1);
    const QImage image = Grab(table->viewport());
    // The sample lies 4 px in from the right and top edges of column 1, away from the middle of
    // the cell and from the line along its bottom.
    const QRect cell = table->visualRect(outer->index(viewRow, 1));
    QVERIFY2(Near(image.pixel(cell.right() - 4, cell.top() + 4), colour),
             qPrintable(QColor(image.pixel(cell.right() - 4, cell.top() + 4)).name()));
    // The line under every row runs from the viewport's left edge.
    QVERIFY(Near(image.pixel(2, cell.bottom()), GridColor::RowLine));
}

// firstInkMin and firstInkMax bound the x of the leftmost text pixel. A value of -1 selects the
// other check, that the text is centred.
void TestTableCells::textPlacement_data()
{
    QTest::addColumn<QVariant>("alignment");
    QTest::addColumn<QVariant>("margins");
    QTest::addColumn<int>("firstInkMin");
    QTest::addColumn<int>("firstInkMax");
    QTest::newRow("left text starts 3 px in")
        << QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)) << QVariant() << 3 << 5;
    // The left margin of 10 px adds to the 3 px inset of the case above, giving 13. The range of
    // three pixels leaves room for the blank edge a font puts before its first glyph.
    QTest::newRow("margins shift left text to 13 px")
        << QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)) << QVariant::fromValue(QMargins(10, 0, 10, 0)) << 13 << 15;
    QTest::newRow("no alignment centres") << QVariant() << QVariant() << -1 << -1;
}

void TestTableCells::textPlacement()
{
    QFETCH(QVariant, alignment);
    QFETCH(QVariant, margins);
    QFETCH(int, firstInkMin);
    QFETCH(int, firstInkMax);
    QScopedPointer<QStandardItemModel> model(MakeModel({"MMMM"}, 1));
    // An invalid QVariant reads back from the model as if the role had never been set. This is how
    // the last case gives neither an alignment nor margins.
    model->setData(model->index(0, 0), alignment, Qt::TextAlignmentRole);
    model->setData(model->index(0, 0), margins, ROLE_CELL_MARGINS);
    QScopedPointer<UlvoTable> table(ShowTable(model.data(), QSize(200, 100)));
    const QImage image = Grab(table->viewport());
    // The scan covers y 2 to 26, inside the first row. The line under a row starts at the
    // viewport's left edge and, if scanned, could be taken for text starting at column 0.
    const int first = FirstInkColumn(image, 0, 199, 2, 26);
    const int last = LastInkColumn(image, 0, 199, 2, 26);
    // Blank output has to fail here, because the branches below would treat a negative result as a
    // real column.
    QVERIFY(first >= 0);
    if (firstInkMin >= 0) {
        QVERIFY2(first >= firstInkMin && first <= firstInkMax, qPrintable(QString::number(first)));
    } else {
        // Centred: the gaps left and right of the text differ by a pixel or two at most.
        QVERIFY2(qAbs(first - (199 - last)) <= 3, qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
    }
}

void TestTableCells::elidedLinkSizeRecorded()
{
    const QString text = QStringLiteral("A very long camera name that cannot fit into the narrow column at all");
    QScopedPointer<QStandardItemModel> model(MakeModel({text}, 1));
    model->setData(model->index(0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    // Asks the delegate to store the size of the painted text in the item under
    // ROLE_HYPERLINK_RECT. The item is underlined as well, so the expected width below has to be
    // measured in an underlined font.
    model->setData(model->index(0, 0), true, ROLE_RECORD_TEXT_RECT);
    model->setData(model->index(0, 0), true, ROLE_UNDERLINE);
    QScopedPointer<UlvoTable> table(ShowTable(model.data(), QSize(200, 100)));
    // The image is not needed, but the painting is: the text rectangle is written to the model
    // while the cell is drawn, so reading the role before this call would find nothing.
    Grab(table->viewport());
    const QRect recorded = model->index(0, 0).data(ROLE_HYPERLINK_RECT).toRect();
    QFont font;
    font.setUnderline(true);
    const QFontMetrics metrics(font);
    // The single column is 200 px wide and left-aligned text starts 3 px in, which leaves 197 px
    // for the text before it is cut.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, 200 - 3);
    // Makes sure the text really was cut. Otherwise the width compared below would be that of the
    // full text, and the case of a shortened link would go untested.
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // The recorded rectangle starts at (0, 0), so it carries the size of the shown text and not
    // its place in the cell. Code that tests a mouse position against it has to add the text's
    // offset.
    QCOMPARE(recorded.topLeft(), QPoint(0, 0));
    QCOMPARE(recorded.width(), metrics.horizontalAdvance(shown));
    QCOMPARE(recorded.height(), metrics.height());
}

void TestTableCells::foreignModelPaintsNothing()
{
    // The log has to be capturing before the table is shown, since the delegate reports the wrong
    // model type while it paints.
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_ERROR);
    // A QStringListModel is no QStandardItemModel, which the delegate needs to paint a cell. The
    // model is declared before the table, so the table is gone before the model is destroyed.
    QStringListModel model({QStringLiteral("one"), QStringLiteral("two")});
    QScopedPointer<UlvoTable> table(ShowTable(&model));
    const QImage image = Grab(table->viewport());
    const QRect cell = table->visualRect(model.index(0, 0));
    // These are the two spots where the bands test finds the band colour and the row line. White
    // in both means that the delegate left out the background and the line as well as the text.
    QVERIFY(Near(image.pixel(cell.right() - 4, cell.top() + 4), Qt::white));
    QVERIFY(Near(image.pixel(2, cell.bottom()), Qt::white));
    QVERIFY(log.Text().contains(QStringLiteral("Connect convert model to QStandardItemModel")));
}

// toggles counts SigToggled, which is not the same as the number of state changes. A double click
// beside the box checks it without a signal, so that case expects a checked box and a count of 0.
void TestTableCells::checkBoxClicks_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("row0Checked");
    QTest::addColumn<bool>("row1Checked");
    QTest::addColumn<int>("toggles");
    QTest::newRow("press and release in one cell") << "click" << false << true << false << 1;
    QTest::newRow("release on another cell toggles neither") << "across" << false << false << false << 0;
    QTest::newRow("disabled row never toggles") << "click" << true << false << false << 0;
    QTest::newRow("double click on the box toggles twice") << "double box" << false << false << false << 2;
    QTest::newRow("double click elsewhere works the first box") << "double text" << false << true << false << 0;
    QTest::newRow("double click elsewhere on a disabled row") << "double text" << true << false << false << 0;
}

void TestTableCells::checkBoxClicks()
{
    QFETCH(QString, gesture);
    QFETCH(bool, disabled);
    QFETCH(bool, row0Checked);
    QFETCH(bool, row1Checked);
    QFETCH(int, toggles);
    QScopedPointer<QStandardItemModel> model(MakeModel({"cam1", "cam2"}, 2));
    MarkCheckColumn(model.data(), 0);
    for (int row = 0; row < 2; ++row)
        model->setData(model->index(row, 0), false, ROLE_CHECK_COPY);
    // The flag is set on row 0 alone. Row 1 stays enabled, and no case expects it to end up
    // checked.
    model->setData(model->index(0, 0), disabled, ROLE_CHECK_DISABLED);
    QScopedPointer<UlvoTable> table(ShowTable(model.data()));
    UlvoTableDelegate* delegate = table->GetTableDelegate();
    QSignalSpy spy(delegate->GetCheckBoxHelper(), &UlvoCheckBoxDelegateHelper::SigToggled);
    // The delegate gets the events as the view hands them on, each with its cell.
    const auto send = [&](QEvent::Type type, int row, int column) {
        const QModelIndex index = model->index(row, column);
        QStyleOptionViewItem option;
        option.rect = table->visualRect(index);
        QMouseEvent event = MouseAt(type, option.rect.center(), Qt::LeftButton);
        // The delegate answers false even when it toggles a box, which leaves the event to the
        // view. A QVERIFY that fails in this lambda leaves the lambda only: the test is marked as
        // failed, but its remaining events are still sent.
        QVERIFY(!delegate->editorEvent(&event, model.data(), option, index));
    };
    if (gesture == QLatin1String("click")) {
        send(QEvent::MouseButtonPress, 0, 0);
        send(QEvent::MouseButtonRelease, 0, 0);
    } else if (gesture == QLatin1String("across")) {
        // Press and release land in the same column but on different rows. The helper therefore
        // has to remember the cell of the press and compare it on release, or row 1 would be
        // toggled.
        send(QEvent::MouseButtonPress, 0, 0);
        send(QEvent::MouseButtonRelease, 1, 0);
    } else {
        const int column = gesture == QLatin1String("double box") ? 0 : 1;
        // Qt delivers a double click as press, release, double click, release. On the box the
        // first release checks it and the second unchecks it, so it ends unchecked after two
        // signals. In column 1 the first pair does nothing and the double click checks the box in
        // column 0.
        send(QEvent::MouseButtonPress, 0, column);
        send(QEvent::MouseButtonRelease, 0, column);
        send(QEvent::MouseButtonDblClick, 0, column);
        send(QEvent::MouseButtonRelease, 0, column);
    }
    QCOMPARE(model->index(0, 0).data(ROLE_CHECK_COPY).toBool(), row0Checked);
    QCOMPARE(model->index(1, 0).data(ROLE_CHECK_COPY).toBool(), row1Checked);
    QCOMPARE(spy.size(), toggles);
}

void TestTableCells::viewClickTogglesBox()
{
    QScopedPointer<QStandardItemModel> model(MakeModel({"cam1", "cam2"}, 2));
    MarkCheckColumn(model.data(), 0);
    QScopedPointer<UlvoTable> table(ShowTable(model.data()));
    QSignalSpy spy(table->GetTableDelegate()->GetCheckBoxHelper(), &UlvoCheckBoxDelegateHelper::SigToggled);
    // This click goes through the view's own event handling and not straight to the delegate as in
    // checkBoxClicks. The check role was never written here, and an unset role counts as
    // unchecked.
    Click(table.data(), CellCentre(table.data(), 1, 0));
    QVERIFY(model->index(1, 0).data(ROLE_CHECK_COPY).toBool());
    QCOMPARE(spy.size(), 1);
    table->GetTableDelegate()->SetCheckBoxPreview(true);
    Click(table.data(), CellCentre(table.data(), 1, 0));
    // In preview mode the boxes are for display only: the second click leaves row 1 checked, where
    // it would otherwise have unchecked it.
    QVERIFY(model->index(1, 0).data(ROLE_CHECK_COPY).toBool());
}

void TestTableCells::checkImages_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<bool>("rowDisabled");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("expected");
    // %x is left in the path as it is. LoadGridImage takes the path in this form.
    const QString dir = QStringLiteral(":/gui/images/%x/CheckBox/");
    QTest::newRow("checked") << true << false << false << false << dir + "checkbox_chk_normal.png";
    QTest::newRow("unchecked") << false << false << false << false << dir + "checkbox_unchk_normal.png";
    // The partial flag counts only on a checked box. Checked with partial gives the dash image,
    // while unchecked with partial still gives the plain unchecked one.
    QTest::newRow("partial shows the dash") << true << true << false << false << dir + "checkbox_tick_normal.png";
    QTest::newRow("partial of an unchecked box is ignored")
        << false << true << false << false << dir + "checkbox_unchk_normal.png";
    QTest::newRow("disabled row") << true << false << true << false << dir + "checkbox_chk_disabled.png";
    QTest::newRow("preview partial") << true << true << false << true << dir + "preview_tick_normal.png";
    QTest::newRow("preview unchecked") << false << false << false << true << dir + "preview_untick_normal.png";
}

void TestTableCells::checkImages()
{
    QFETCH(bool, checked);
    QFETCH(bool, partial);
    QFETCH(bool, rowDisabled);
    QFETCH(bool, preview);
    QFETCH(QString, expected);
    QStandardItemModel model(1, 1);
    MarkCheckColumn(&model, 0);
    model.setData(model.index(0, 0), checked, ROLE_CHECK_COPY);
    model.setData(model.index(0, 0), partial, ROLE_PARTIAL_CHECK);
    model.setData(model.index(0, 0), rowDisabled, ROLE_CHECK_DISABLED);
    UlvoCheckBoxDelegateHelper helper;
    helper.SetPreviewMode(preview);
    QImage painted(40, 40, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Filling both images with transparency makes them equal
    // wherever nothing is drawn, so the exact comparison below also covers alpha.
    painted.fill(Qt::transparent);
    {
        // The painter has its own block so that it has finished before the image's pixels are
        // read.
        QPainter painter(&painted);
        helper.Paint(&painter, QRect(0, 0, 40, 40), model.index(0, 0));
    }
    QImage reference(40, 40, QImage::Format_ARGB32);
    reference.fill(Qt::transparent);
    {
        QPainter painter(&reference);
        DrawGridImageCentred(&painter, QRect(0, 0, 40, 40), LoadGridImage(expected));
    }
    // A missing resource would leave the reference empty, and the comparison would then say
    // nothing about the image chosen. A wrong path fails here.
    QVERIFY(!LoadGridImage(expected).isNull());
    // The points lie between 11 and 25 on both axes, on or around a box centred at about (20, 20),
    // and have to match exactly. The message names the first point that differs.
    for (const QPoint& p : {QPoint(20, 20), QPoint(13, 21), QPoint(16, 23), QPoint(25, 16), QPoint(11, 11)})
        QVERIFY2(painted.pixel(p) == reference.pixel(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void TestTableCells::onePlayCellAtATime()
{
    QStandardItemModel model(2, 1);
    model.setHeaderData(0, Qt::Horizontal, COLUMN_KIND_MARK, HEADER_ROLE_PLAY_KIND);
    UlvoPlayBtnDelegateHelper helper;
    QVERIFY(helper.GetButtonSize().isValid() && !helper.GetButtonSize().isEmpty());
    QSignalSpy toggled(&helper, &UlvoPlayBtnDelegateHelper::SigToggled);
    // Sends a press and a release to the middle of a cell, where the button is. The helper returns
    // false for both, so the view still gets to handle them.
    const auto click = [&](int row) {
        const QStyleOptionViewItem option = CellOption(row);
        QMouseEvent press = MouseAt(QEvent::MouseButtonPress, option.rect.center(), Qt::LeftButton);
        QMouseEvent release = MouseAt(QEvent::MouseButtonRelease, option.rect.center(), Qt::LeftButton);
        QVERIFY(!helper.EditorEvent(&press, &model, option, model.index(row, 0)));
        QVERIFY(!helper.EditorEvent(&release, &model, option, model.index(row, 0)));
    };
    // The playing state lives in the model under ROLE_PLAYING, so it is read from there and not
    // from the helper.
    const auto playing = [&](int row) { return model.index(row, 0).data(ROLE_PLAYING).toBool(); };
    click(0);
    QVERIFY(playing(0));
    click(1);
    QVERIFY(playing(1) && !playing(0));
    // Two clicks give two signals, although the second click changed two cells. The row that was
    // stopped to make way for row 1 is not announced.
    QCOMPARE(toggled.size(), 2);
    QCOMPARE(toggled.last().at(0).value<QModelIndex>().row(), 1);
    click(1);
    QVERIFY(!playing(0) && !playing(1));
    click(0);
    // Ends playing without a click. The call names the model but no row, so the helper itself has
    // to know which cell is playing.
    helper.StopPlaying(&model);
    QVERIFY(!playing(0));
}

void TestTableCells::playCursorOnEnteringButton()
{
    QStandardItemModel model(1, 1);
    model.setHeaderData(0, Qt::Horizontal, COLUMN_KIND_MARK, HEADER_ROLE_PLAY_KIND);
    UlvoPlayBtnDelegateHelper helper;
    QSignalSpy cursor(&helper, &UlvoPlayBtnDelegateHelper::SigChangeMouseCursor);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QStyleOptionViewItem option = CellOption(0);
    // A move carries no button in either argument, as when the mouse merely hovers.
    const auto move = [&](const QPoint& pos) {
        QMouseEvent event(QEvent::MouseMove, pos, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        helper.EditorEvent(&event, &model, option, model.index(0, 0));
    };
    // The first move enters the button and asks for the hand. The second is still on it and asks
    // for nothing more, so there is one cursor signal but two repaints.
    move(option.rect.center());
    move(option.rect.center() + QPoint(1, 0));
    QCOMPARE(cursor.size(), 1);
    QCOMPARE(cursor.first().at(0).toInt(), int(CURSOR_POINTING_HAND));
    QCOMPARE(changed.size(), 2); // every move over the button repaints the cell
    // (2, 2) and (3, 2) are in the cell but off the button. Here each move asks for the arrow
    // again, so the count goes from 1 to 3, unlike the moves within the button.
    move(QPoint(2, 2));
    move(QPoint(3, 2));
    QCOMPARE(cursor.size(), 3);
    QCOMPARE(cursor.last().at(0).toInt(), int(CURSOR_ARROW));
}

void TestTableCells::cancelOnAnyRelease_data()
{
    QTest::addColumn<bool>("shown");
    // The mouse button is stored as an int, a type QtTest knows without registration, and cast
    // back when the event is built.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("right release over a shown button") << true << int(Qt::RightButton) << 1;
    QTest::newRow("left release over a shown button") << true << int(Qt::LeftButton) << 1;
    QTest::newRow("no button in the cell") << false << int(Qt::LeftButton) << 0;
}

void TestTableCells::cancelOnAnyRelease()
{
    QFETCH(bool, shown);
    QFETCH(int, button);
    QFETCH(int, clicks);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), shown, ROLE_SHOW_CANCEL);
    UlvoCancelBtnDelegateHelper helper;
    QVERIFY(!helper.GetButtonSize().isEmpty());
    QSignalSpy spy(&helper, &UlvoCancelBtnDelegateHelper::SigCancelClicked);
    const QStyleOptionViewItem option = CellOption(0);
    // No press comes before this release. The helper signals on the release alone, whichever of
    // the two tested buttons it was, provided the cell shows its button.
    QMouseEvent release = MouseAt(QEvent::MouseButtonRelease, option.rect.center(), Qt::MouseButton(button));
    QVERIFY(!helper.EditorEvent(&release, &model, option, model.index(0, 0)));
    QCOMPARE(spy.size(), clicks);
}

int RunTableCellTests(int argc, char** argv)
{
    // The test object lives on the stack for the whole run, and the runner's result is passed back
    // to the caller unchanged.
    TestTableCells test;
    return RunTestObject(&test, argc, argv);
}

#include "TestTableCells.moc"
