// The edit form's rules (interval choices, who may edit, Customize, the e-map choice, the
// change tests, its save keys) and the grid display's geometry, drops, swaps and cell texts.
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"
#include "main/misc/LayoutEditor/SequenceLayoutDisplayWidget.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include "gui/Widget/UlvoDragExec.h"

#include <QAbstractItemModelTester>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>

namespace {
// Sets the signed-in user in the global store, which the form and the list both read. The second
// value is a mask of refused privileges, so a set bit takes one away: qint64(1) << 25 refuses
// privilege 25, and 0 refuses none. The store outlives a test, so what is set here stays until the
// next call.
void SetUser(int userPriv, qint64 deniedAdvanced)
{
    QVariantMap info;
    info.insert(QStringLiteral("userPriv"), userPriv);
    info.insert(QStringLiteral("inaAdvancedPriv"), deniedAdvanced);
    GlobalStore::GetTqInfo()->SetInfo(info);
}

// A camera is an element of itemType 0. The name follows from the id, so FormCamera(2, 7) is "Cam
// 2" in cell 7. Tests that need a door start from this and change itemType to 2.
ChnElement FormCamera(int id, int location)
{
    ChnElement e;
    e.id = id;
    e.location = location;
    e.itemType = 0;
    e.status = 1;
    e.name = QStringLiteral("Cam %1").arg(id);
    return e;
}

// Builds one row of the source tree with the columns a drop needs. The same id goes into the plain
// and the on-server column. The item has no parent; the tree it is added to takes ownership.
QTreeWidgetItem* Source(const QString& name, int kind, int id, int deviceType = 0)
{
    auto* item = new QTreeWidgetItem;
    item->setText(SRC_COL_NAME, name);
    item->setData(SRC_COL_NAME, Qt::EditRole, name);
    item->setData(SRC_COL_TYPE, Qt::EditRole, kind);
    item->setData(SRC_COL_HBID, Qt::EditRole, 0);
    item->setData(SRC_COL_ID, Qt::EditRole, id);
    item->setData(SRC_COL_ID_ON_SERVER, Qt::EditRole, id);
    item->setData(SRC_COL_STATUS, Qt::EditRole, 1);
    item->setData(SRC_COL_DEVICE_TYPE, Qt::EditRole, deviceType);
    return item;
}

// A form of one app type on a test desktop, its grid display 400 x 400.
struct Form
{
    // The host must exist before the form, which is built on its area; the member order below
    // ensures that. The type is set before the grid is measured, and UpdateLayoutAndText() has to
    // follow the resize because cell positions are worked out there. Type 16 at 400 x 400 gives 4
    // x 4 cells of 100 px, numbered row by row.
    explicit Form(int appType, int layoutType = 16) : form(new LayoutEditForm(host.m_pArea, appType, 0, 0))
    {
        form->resize(1000, 700);
        form->show();
        form->SetLayoutType(layoutType);
        grid()->resize(400, 400);
        grid()->UpdateLayoutAndText();
    }
    // Runs before the members are destroyed, so the form goes while the desktop and the stores it
    // was built on still exist.
    ~Form() { delete form; }
    DragDropLayoutDisplayWidget* grid() const { return form->GetGridDisplay(); }
    // A reference to the layout being edited, not a copy. Writing through it changes the data but
    // not the widgets; a test follows up with UpdateUi(), LoadRecordIntoUi() or
    // UpdateLayoutAndText() where the display has to match.
    LayoutData& layout() const { return form->GetStatusInfo()->GetLayout(); }
    // In the grid's coordinates, as a drop event sent to the grid expects. It is valid for the
    // last layout pass, so take it after any resize.
    QPoint CellCentre(int cell) const { return grid()->GetCell(cell)->geometry().center(); }
    // Sorted, so that a comparison says which cells are filled and not in which order the cameras
    // were stored.
    QList<int> Locations() const
    {
        QList<int> locations;
        for (const ChnElement& c : layout().channels)
            locations.append(c.location);
        std::sort(locations.begin(), locations.end());
        return locations;
    }
    // The order of these three members matters: they are built from top to bottom and the form's
    // initialiser uses the host.
    TestStoreAccess stores;
    TestDesktopHost host;
    LayoutEditForm* form;
};

// Delivers a drop as a drag does: entering first, then dropping at the same point.
bool Drop(QWidget* widget, const QPoint& pos, const QMimeData* mime, Qt::DropAction action)
{
    QDragEnterEvent enter(pos, action, mime, Qt::LeftButton, Qt::NoModifier);
    // Both events start out refused, so an accepted result can only come from the widget's own
    // handler.
    enter.ignore();
    QCoreApplication::sendEvent(widget, &enter);
    QDropEvent drop(pos, action, mime, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    // sendEvent() returns after the handler has run, so the accepted flag and any change to the
    // layout can be checked at once.
    QCoreApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

// The marks of a drag from the source list: the scope id of the form it belongs to and a format
// that counts by its presence. The dragged rows are not in here; a test that drops them selects
// them in the tree first. The caller owns the result.
QMimeData* SrcListDrag(const QByteArray& scope)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("DragScopeId"), scope);
    mime->setData(QStringLiteral("DragFromSrcList"), QByteArray());
    return mime;
}
} // namespace

class TestLayoutForm : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row, so a user set by
    // EditRules does not leak into the next row.
    void init() { SetUser(1, 0); }
    void IntervalChoices();
    void TypeButtonsShowTheirLayoutPicture_data();
    void TypeButtonsShowTheirLayoutPicture();
    void EmptyCellsAreFramedTiles();
    void EditButtonsKeepTheirWidthInAWideForm();
    void EditRules_data();
    void EditRules();
    void CustomizeByType_data();
    void CustomizeByType();
    void CustomizeDoubleClickedOpensOneWindow();
    void EmapChoices_data();
    void EmapChoices();
    void ChangeTests_data();
    void ChangeTests();
    void SaveKeysFromTheForm();
    void GridGeometry_data();
    void GridGeometry();
    void ZeroSizeDisplay();
    void DropPlacements_data();
    void DropPlacements();
    void DropFromSourceList();
    void DropWithForeignScope();
    void SwapCells_data();
    void SwapCells();
    void BigItemWithoutBlockKeepsItsCell();
    void CellTextIsEscapedAndWrapped();
    void CustomMergeAndSplit();
    void CustomClickSelectsNothing();
    void SequenceReorder_data();
    void SequenceReorder();
    void SequenceDragOutClosesGaps();
};

void TestLayoutForm::IntervalChoices()
{
    Form f(0);
    UlvoComboBox* combo = f.form->GetIntervalCombo();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // Compared as a list, so both the values and their order are fixed.
    QCOMPARE(items, QString("5,10,15,20,25,30,40,50,60,90,120").split(','));
    // 7 is not among the choices. Loading such a record shows the first entry, 5, instead of
    // leaving the box as it was or empty.
    f.layout().interval = 7;
    f.form->LoadRecordIntoUi();
    QCOMPARE(combo->currentText(), QStringLiteral("5"));
    Form timeline(1);
    // isHidden() asks whether the box itself was hidden. A test for not being visible would also
    // pass if merely a parent was not shown.
    QVERIFY(timeline.form->GetIntervalCombo()->isHidden());
}

void TestLayoutForm::TypeButtonsShowTheirLayoutPicture_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<int>("type");
    // A point inside the picture's first cell (or the sequence's frame), away from its edges.
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("single cell") << 0 << 1 << QPoint(6, 6);
    QTest::newRow("four cells") << 0 << 4 << QPoint(6, 6);
    // The type is a code, not always a cell count: type 14 is the picture with thirteen cells. The
    // points differ by row because the cells of the hundred picture are smaller and the sequence
    // has a frame in place of a grid.
    QTest::newRow("corner thirteen") << 0 << 14 << QPoint(6, 6);
    QTest::newRow("hundred cells") << 1 << 100 << QPoint(4, 4);
    QTest::newRow("sequence") << 0 << 0 << QPoint(6, 9);
    QTest::newRow("video wall six") << 2 << 6 << QPoint(6, 6);
}

void TestLayoutForm::TypeButtonsShowTheirLayoutPicture()
{
    // With the application's style sheet a type button is its layout's 28 px picture, grey
    // while not chosen and white on blue once chosen, not a bare radio circle.
    QFETCH(int, appType);
    QFETCH(int, type);
    QFETCH(QPoint, cell);
    // Declared before the form and kept to the end of the test, so the style sheet is in force
    // while the form is built, shown and grabbed.
    const TestAppStyleSheet style;
    // Shown on a nine-cell layout, so the button looked at starts unchosen.
    Form f(appType, 9);
    QRadioButton* button = f.form->GetTypeButton(type);
    QVERIFY(button);
    // Sizes and colours are read once the window is on screen, when style and layout have been
    // applied.
    QVERIFY(QTest::qWaitForWindowExposed(f.form));
    QCOMPARE(button->size(), QSize(28, 28));
    // Grabs the button again at each call, so a later call sees the new state. The mask drops the
    // alpha byte, and the comparison is by red, green and blue alone.
    const auto pixel = [&](const QPoint& at) { return button->grab().toImage().pixelColor(at).rgb() & 0xFFFFFF; };
    QVERIFY(!button->isChecked());
    QCOMPARE(pixel(cell), QColor("#6E7A82").rgb() & 0xFFFFFF);
    // The same point is read before and after, so the change from grey to white is due to the
    // checked state and not to a different spot.
    button->setChecked(true);
    QCOMPARE(pixel(cell), 0xFFFFFFu);
    // The plate of the chosen picture, outside its cells.
    QCOMPARE(pixel(QPoint(1, 14)), QColor("#0079BC").rgb() & 0xFFFFFF);
}

// A new layout's cells are grey tiles in a light frame, the place to drop a source on; the
// cell under the pointer and the one a drag would fill turn darker.
void TestLayoutForm::EmptyCellsAreFramedTiles()
{
    const TestAppStyleSheet style;
    Form f(0, 4);
    QVERIFY(QTest::qWaitForWindowExposed(f.form));
    LayoutGridLabel* cell = f.grid()->GetCell(1);
    QVERIFY(cell && cell->isVisible());
    // Takes a fresh picture of the cell at each call; the steps below change the state and read
    // the same two points again.
    const auto pixel = [&](const QPoint& at) { return cell->grab().toImage().pixelColor(at).rgb() & 0xFFFFFF; };
    const QPoint middle = cell->rect().center();
    QCOMPARE(pixel(middle), QColor("#D4D6D6").rgb() & 0xFFFFFF);
    // Column 0 at half height lies on the left frame line, clear of the corners.
    QCOMPARE(pixel(QPoint(0, middle.y())), QColor("#E3E6E8").rgb() & 0xFFFFFF);
    cell->SetDropTarget(true);
    QCOMPARE(pixel(middle), QColor("#C5C7C7").rgb() & 0xFFFFFF);
    // Cleared before the hover check, since both states use the same darker grey and a leftover
    // mark would let the hover check pass by itself.
    cell->SetDropTarget(false);
    // The event is sent by hand, so the result does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(cell, &enter);
    QCOMPARE(pixel(middle), QColor("#C5C7C7").rgb() & 0xFFFFFF);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(cell, &leave);
    QCOMPARE(pixel(middle), QColor("#D4D6D6").rgb() & 0xFFFFFF);
    // Mode 1 is checked on the frame, which turns from light grey to blue. The cell is neither
    // hovered nor a drop target at this point.
    cell->SetGridMode(1);
    QCOMPARE(pixel(QPoint(0, middle.y())), QColor("#0079BC").rgb() & 0xFFFFFF);
}

// Widened to a maximised window's width, Customize and Preview stay as wide as their texts.
void TestLayoutForm::EditButtonsKeepTheirWidthInAWideForm()
{
    Form f(0, 4);
    f.form->resize(1900, 900);
    QVERIFY(QTest::qWaitForWindowExposed(f.form));
    // Lets pending layout work finish, so that the widths read below are those of the wide form
    // and not of the 1000 px one.
    QCoreApplication::processEvents();
    // The larger of the two hints is the width the text needs; one pixel is allowed for rounding.
    // A button stretched by the layout would exceed it by far, and the message then gives its real
    // width.
    for (UlvoButton* button : {f.form->GetCustomizeButton(), f.form->GetPreviewButton()})
        QVERIFY2(button->width() <= qMax(button->sizeHint().width(), button->minimumSizeHint().width()) + 1,
                 qPrintable(QStringLiteral("%1 px wide").arg(button->width())));
}

// Layout id -1 is a new layout, 0 the auto layout and 3 a saved one. An empty hint means that no
// hint panel may show.
void TestLayoutForm::EditRules_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<int>("layoutId");
    QTest::addColumn<int>("userPriv");
    QTest::addColumn<qint64>("denied");
    QTest::addColumn<int>("layoutPriv");
    QTest::addColumn<bool>("nameEnabled");
    QTest::addColumn<QString>("hint");
    // The shift is done in 64 bits, the width of the mask. Bit 25 set means privilege 25 is
    // refused.
    const qint64 no25 = qint64(1) << 25;
    QTest::newRow("new layout always editable") << 0 << -1 << 4 << qint64(0) << 0 << true << QString();
    QTest::newRow("auto layout") << 0 << 0 << 1 << qint64(0) << 1 << false << "liveview_auto_layout_hint";
    // The two manager rows give the layout's own privilege the opposite value of the result (0 but
    // editable, 1 but not), which shows that privilege 25 decides for this user and the layout's
    // bit does not.
    QTest::newRow("manager with privilege 25") << 1 << 3 << 2 << qint64(0) << 0 << true << QString();
    QTest::newRow("manager without privilege 25")
        << 1 << 3 << 2 << no25 << 1 << false << "liveview_no_privilege_edit_layout_hint";
    QTest::newRow("viewer, layout bit 0 set") << 0 << 3 << 4 << qint64(0) << 1 << true << QString();
    // A layout privilege of 2 has bit 1 set and bit 0 clear. The value is not zero, so a test for
    // "any privilege" would wrongly allow the edit.
    QTest::newRow("viewer, layout bit 0 clear")
        << 0 << 3 << 4 << qint64(0) << 2 << false << "liveview_no_privilege_edit_layout_hint";
    // Everything that could refuse is in place here: a viewer, privilege 25 denied and no layout
    // privilege. App type 2 still allows the edit.
    QTest::newRow("video wall always editable") << 2 << 3 << 4 << no25 << 0 << true << QString();
}

void TestLayoutForm::EditRules()
{
    QFETCH(int, appType);
    QFETCH(int, layoutId);
    QFETCH(int, userPriv);
    QFETCH(qint64, denied);
    QFETCH(int, layoutPriv);
    QFETCH(bool, nameEnabled);
    QFETCH(QString, hint);
    // Replaces the user from init() before the form is built, so the form never sees the other
    // one.
    SetUser(userPriv, denied);
    Form f(appType);
    f.layout().id = layoutId;
    f.layout().privilege = layoutPriv;
    // The id and the privilege were written straight into the data; this call applies the rules to
    // the widgets.
    f.form->UpdateUi();
    QCOMPARE(f.form->GetNameEdit()->isEnabled(), nameEnabled);
    QCOMPARE(f.form->GetSrcList()->isEnabled(), nameEnabled);
    // The panel may be null when there was nothing to hint at, which counts as not shown.
    UlvoHintPanel* panel = f.form->GetHintPanel();
    const bool shown = panel && panel->isVisible();
    QCOMPARE(shown, !hint.isEmpty());
    // The row holds a text key and both sides go through the same lookup, so the test holds in
    // whatever language is loaded.
    if (shown)
        QCOMPARE(panel->GetTextLabel()->text(), GetTextByKey(hint));
}

void TestLayoutForm::CustomizeByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("layoutId");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("grid of 9") << 9 << 3 << true;
    QTest::newRow("one cell") << 1 << 3 << false;
    QTest::newRow("sequence") << 0 << 3 << false;
    QTest::newRow("camera group") << -2 << 3 << false;
    // Type 9 can be customized in the first row, so here it is the id 0 that switches the button
    // off.
    QTest::newRow("auto layout") << 9 << 0 << false;
}

void TestLayoutForm::CustomizeByType()
{
    QFETCH(int, type);
    QFETCH(int, layoutId);
    QFETCH(bool, enabled);
    Form f(0, type);
    f.layout().id = layoutId;
    f.layout().privilege = 1;
    f.form->UpdateUi();
    QCOMPARE(f.form->GetCustomizeButton()->isEnabled(), enabled);
    // Checked for the disabled rows too: the types 0 and -2 have a button of their own that must
    // show as chosen.
    QVERIFY(f.form->GetTypeButton(type)->isChecked());
}

// A double click on Customize, its second click come before the window it opened takes the
// pointer: one window, and its close closes it.
void TestLayoutForm::CustomizeDoubleClickedOpensOneWindow()
{
    Form f(0, 9);
    f.layout().id = 3;
    f.layout().privilege = 1;
    f.form->UpdateUi();
    // Guarded, so the pointer would turn null if opening the window destroyed the button.
    QPointer<UlvoButton> customize(f.form->GetCustomizeButton());
    QVERIFY(customize->isEnabled());
    // Looks through all widgets of the application and not just the form's children, so a window
    // counts wherever it was parented.
    const auto shownWindows = [] {
        QList<UlvoBaseWindow*> shown;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* window = qobject_cast<UlvoBaseWindow*>(widget); window && window->isVisible())
                shown << window;
        return shown;
    };
    // Taken before the first click, so windows that were already open can be subtracted from the
    // result.
    const QList<UlvoBaseWindow*> before = shownWindows();
    const QPoint middle = customize->rect().center();
    QTest::mousePress(customize, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(customize, Qt::LeftButton, {}, middle);
    // Sent straight to the button, because the window opened by the first click may already lie
    // over it. This is the case the test is about: the button gets the second click although the
    // window exists.
    QMouseEvent second(QEvent::MouseButtonDblClick, middle, customize->mapToGlobal(middle), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(customize, &second);
    QTest::mouseRelease(customize, Qt::LeftButton, {}, middle);
    QList<UlvoBaseWindow*> opened;
    // The assignment sits inside the condition, so each retry takes a new list until one has
    // grown. That gives a window opened from the event loop time to appear.
    QTRY_VERIFY(!(opened = shownWindows()).isEmpty() && opened.size() > before.size());
    for (UlvoBaseWindow* window : before)
        opened.removeAll(window);
    QCOMPARE(opened.size(), 1);
    QPointer<UlvoBaseWindow> window(opened.first());
    // The form's own pointer must name the window found on screen; otherwise the form would lose
    // track of it and could open another.
    QCOMPARE(window.data(), f.form->GetCustomWindow());
    QWidget* close = window->GetHeader() ? window->GetHeader()->GetCloseButton() : nullptr;
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    // Closing may delete the window or just hide it at first, so either one passes. The guarded
    // pointer makes the check valid after deletion.
    QTRY_VERIFY(!window || !window->isVisible());
    // Gone with its close, so that the next Customize opens a window again.
    QTRY_VERIFY(!f.form->GetCustomWindow());
}

void TestLayoutForm::EmapChoices_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<int>>("ids");
    // The leading 0 is an entry of the box itself and not from the reply. The maps follow in reply
    // order, 7 before 3, without sorting by id or name.
    QTest::newRow("maps in reply order") << true << R"({"emap":[{"id":7,"name":"B"},{"id":3,"name":"A"}]})"
                                         << QList<int>{0, 7, 3};
    // Left out are an entry with no id, one whose id is the string "4" and one with id 0. Just the
    // number 2 remains.
    QTest::newRow("bad ids left out") << true << R"({"emap":[{"name":"x"},{"id":"4"},{"id":0},{"id":2}]})"
                                      << QList<int>{0, 2};
    // After a failed request the box still has its 0 entry, so there is something to choose.
    QTest::newRow("failed request") << false << "{}" << QList<int>{0};
}

void TestLayoutForm::EmapChoices()
{
    QFETCH(bool, success);
    QFETCH(QString, reply);
    QFETCH(QList<int>, ids);
    Form f(0);
    Json::Value data;
    Parse(reply.toStdString(), data, false);
    // The reply handler is called directly with the parsed text, so no server is needed and a
    // failure can be played as easily as a success.
    f.form->LoadEmapCallback(success, data);
    UlvoComboBox* combo = f.form->GetEmapCombo();
    QList<int> shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.append(combo->itemData(i).toInt());
    QCOMPARE(shown, ids);
}

// The number in the edit column selects the case in ChangeTests(). Moving a camera counts as a
// change while renaming it does not, so the comparison goes by a camera's place and not by its
// shown name.
void TestLayoutForm::ChangeTests_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("modified");
    QTest::newRow("nothing") << 0 << false;
    QTest::newRow("name typed") << 1 << true;
    QTest::newRow("camera moved") << 2 << true;
    QTest::newRow("camera renamed") << 3 << false;
    QTest::newRow("default ticked") << 4 << true;
}

void TestLayoutForm::ChangeTests()
{
    QFETCH(int, edit);
    QFETCH(bool, modified);
    Form f(0);
    // A copy, which serves two ends: it becomes the edited layout and stays untouched as the state
    // to compare with.
    LayoutData saved = f.layout();
    saved.id = 4;
    saved.name = QStringLiteral("Hall");
    saved.channels = {FormCamera(1, 0)};
    f.form->SetEditedLayout(saved);
    // Brings the widgets in line with the saved record. Cases 1 and 4 change a widget alone, so
    // IsModified() has to read the widgets, and they must start out equal to the record.
    f.form->LoadRecordIntoUi();
    switch (edit) {
    case 1:
        f.form->GetNameEdit()->setText(QStringLiteral("Hall 2"));
        break;
    case 2:
        // Cases 2 and 3 change the edited layout and leave the widgets alone, so the data has to
        // be compared as well.
        f.layout().channels[0].location = 3;
        break;
    case 3:
        f.layout().channels[0].name = QStringLiteral("Other");
        break;
    case 4:
        f.form->GetDefaultBox()->setChecked(true);
        break;
    }
    QCOMPARE(f.form->IsModified(saved), modified);
}

void TestLayoutForm::SaveKeysFromTheForm()
{
    Form f(0);
    Json::Value reply;
    Parse(R"({"emap":[{"id":7,"name":"Floor"}]})", reply, false);
    f.form->LoadEmapCallback(true, reply);
    f.form->GetNameEdit()->setText(QStringLiteral("Gate"));
    // Index 0 is the box's own 0 entry, so index 1 is the map with id 7 from the reply. The key
    // below must hold that id, not the index or the name.
    f.form->GetEmapCombo()->setCurrentIndex(1);
    f.form->GetIntervalCombo()->setCurrentText(QStringLiteral("30"));
    f.layout().channels = {FormCamera(2, 1)};
    Json::Value params(Json::objectValue);
    f.form->FillSaveParams(params, 0);
    QCOMPARE(QString::fromStdString(params["name"].asString()), QStringLiteral("Gate"));
    QCOMPARE(params["emapId"].asInt(), 7);
    QCOMPARE(params["interval"].asInt(), 30);
    // 16 comes from the Form helper's default type; nothing in this test sets it.
    QCOMPARE(params["type"].asInt(), 16);
    QCOMPARE(params["camList"].size(), 1u);
    QVERIFY(f.form->IsChangedFromNew());
}

void TestLayoutForm::GridGeometry_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QRect>("lastCell");
    // Widths are divided as whole numbers: 803 / 4 is 200 and the 3 px left over stay unused on
    // the right. Cell 15 is in column 3, row 3, hence x 600 and y 300.
    QTest::newRow("4 x 4 at 803 px") << 0 << 16 << 803 << 16 << QRect(600, 300, 200, 100);
    // The same type has two shapes. On a video wall it is 3 x 2, so cell 5 starts at 400, 200. In
    // the live view the rows are thirds of the height, 400 / 3 = 133, and the last cell starts at
    // 2 x 133 = 266.
    QTest::newRow("six on a video wall") << 2 << 6 << 600 << 6 << QRect(400, 200, 200, 200);
    QTest::newRow("six in the live view") << 0 << 6 << 600 << 6 << QRect(400, 266, 200, 133);
}

void TestLayoutForm::GridGeometry()
{
    QFETCH(int, appType);
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(int, cells);
    QFETCH(QRect, lastCell);
    Form f(appType, type);
    const int children = f.grid()->findChildren<LayoutGridLabel*>().size();
    f.grid()->resize(width, 400);
    f.grid()->UpdateLayoutAndText();
    QCOMPARE(f.grid()->GetCellsInUse(), cells);
    QCOMPARE(f.grid()->GetCell(cells - 1)->geometry(), lastCell);
    // Cells are only moved and resized, never made again.
    QCOMPARE(f.grid()->findChildren<LayoutGridLabel*>().size(), children);
    // The display holds 100 labels whatever the type, even when just 6 or 16 are in use.
    QCOMPARE(children, 100);
    QList<QRect> list;
    // With false as the second argument the list stays empty.
    f.grid()->GetPosListFromCells(list, false, QSize());
    QVERIFY(list.isEmpty());
}

void TestLayoutForm::ZeroSizeDisplay()
{
    Form f(0, 16);
    // At size 0 a cell is 0 px wide and high. The calls below must return without dividing by
    // that.
    f.grid()->resize(0, 0);
    f.grid()->UpdateLayoutAndText();
    QList<QRect> list;
    f.grid()->GetPosListFromCells(list, true, QSize(10, 10));
    // There is one placement for each item asked for, here a door and a camera, so callers can
    // pair the two lists by index.
    const QList<DropPlacement> placements = f.grid()->GetDropPlacements(0, {{2, 0}, {0, 0}}, false);
    QCOMPARE(placements.size(), 2);
    // No cell contains a point, not even the corner, and -1 says so.
    QCOMPARE(f.grid()->GetCellIndexAt(QPoint(0, 0)), -1);
}

void TestLayoutForm::DropPlacements_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("itemTypes");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<int>("collapsed");
    // Cell 6 holds a camera before each drop.
    QTest::newRow("three cameras on a free cell skip the taken one")
        << 5 << QList<int>{0, 0, 0} << QList<int>{5, 7, 8} << 0;
    QTest::newRow("three cameras on the taken cell replace it") << 6 << QList<int>{0, 0, 0} << QList<int>{6, 7, 8} << 0;
    // An item of type 2 needs a 2 x 2 block. On cell 0 it covers 0, 1, 4 and 5, so the cameras go
    // to 2 and 3 and the three covered cells collapse.
    QTest::newRow("door and two cameras on cell 0") << 0 << QList<int>{2, 0, 0} << QList<int>{0, 2, 3} << 3;
    // A block from cell 15 would leave the grid to the right and below. It is moved up and left to
    // start at 10 and covers 11, 14 and 15 as well.
    QTest::newRow("door on the last cell") << 15 << QList<int>{2} << QList<int>{10} << 3;
}

void TestLayoutForm::DropPlacements()
{
    QFETCH(int, target);
    QFETCH(QList<int>, itemTypes);
    QFETCH(QList<int>, cells);
    QFETCH(int, collapsed);
    Form f(0, 16);
    f.layout().channels = {FormCamera(9, 6)};
    f.grid()->UpdateLayoutAndText();
    QList<QPair<int, int>> items;
    for (int type : itemTypes)
        items.append(qMakePair(type, 0));
    // The last argument says whether the target already holds a camera. If so, the drop replaces
    // it and may use that cell; otherwise taken cells are skipped.
    const QList<DropPlacement> placements =
        f.grid()->GetDropPlacements(target, items, f.grid()->FindChnByLocation(target) >= 0);
    QList<int> found;
    for (const DropPlacement& p : placements)
        if (p.found)
            found.append(p.cell);
    QCOMPARE(found, cells);
    f.grid()->ApplyPlacements(placements);
    int zero = 0;
    // A cell swallowed by a block keeps its entry as an empty rectangle, so counting those gives
    // the cells collapsed.
    for (const QRect& r : f.layout().customRects)
        zero += r.isEmpty() ? 1 : 0;
    QCOMPARE(zero, collapsed);
    // With cameras alone the list stays empty instead of holding sixteen single cells. Empty means
    // the plain grid.
    QCOMPARE(f.layout().customRects.isEmpty(), collapsed == 0);
}

void TestLayoutForm::DropFromSourceList()
{
    Form f(0, 16);
    UlvoSrcTreeWidget* tree = f.form->GetSrcList()->GetTree();
    tree->clear();
    tree->addTopLevelItem(Source(QStringLiteral("Door A"), 2, 5));
    tree->addTopLevelItem(Source(QStringLiteral("Cam B"), 0, 8));
    // Set before the rows are selected, because a tree in single selection would keep just one of
    // the two.
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->topLevelItem(0)->setSelected(true);
    tree->topLevelItem(1)->setSelected(true);
    QCOMPARE(f.form->GetSrcList()->GetSelectedItems().size(), 2);
    // Confirms that the point used for the drop really hits cell 5, so a failure below is not one
    // of aim.
    QVERIFY(f.grid()->GetCellIndexAt(f.CellCentre(5)) == 5);
    QSignalSpy updates(f.form->GetStatusInfo(), &LayoutEditStatusInfo::SigUpdateUi);
    QScopedPointer<QMimeData> mime(SrcListDrag(f.form->GetDragScopeId()));
    QVERIFY(Drop(f.grid(), f.CellCentre(5), mime.data(), Qt::CopyAction));
    // Two items were dropped but the interface is told once, after the whole drop.
    QCOMPARE(updates.count(), 1);
    // The door takes 5, 6, 9 and 10, so the camera dropped with it moves on to the next free cell,
    // 7.
    QCOMPARE(f.Locations(), (QList<int>{5, 7}));
    // The door's block collapsed cells 6, 9 and 10.
    QCOMPARE(f.layout().customRects.size(), 16);
    QVERIFY(f.layout().customRects[6].isEmpty());
    QVERIFY(f.layout().customRects[10].isEmpty());
}

void TestLayoutForm::DropWithForeignScope()
{
    Form f(0, 16);
    QScopedPointer<QMimeData> mime(SrcListDrag("another form"));
    // The drag has the same formats as the accepted one in DropFromSourceList(); the scope
    // differs. The enter event is built here because Drop() reports on the drop alone.
    QDragEnterEvent enter(f.CellCentre(0), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.grid(), &enter);
    QVERIFY(!enter.isAccepted());
}

void TestLayoutForm::SwapCells_data()
{
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("locations");
    // Locations are listed in stored order, not sorted: camera 1 starts in cell 2 and camera 2 in
    // cell 7. A swap thus reads 7, 2, whereas a sorted list would look unchanged.
    QTest::newRow("onto another cell swaps") << 7 << QList<int>{7, 2};
    QTest::newRow("onto itself changes nothing") << 2 << QList<int>{2, 7};
    QTest::newRow("out of the display removes") << -1 << QList<int>{7};
}

void TestLayoutForm::SwapCells()
{
    QFETCH(int, to);
    QFETCH(QList<int>, locations);
    Form f(0, 16);
    f.layout().channels = {FormCamera(1, 2), FormCamera(2, 7)};
    f.grid()->UpdateLayoutAndText();
    // The drop lands during the drag, as a real drag loop delivers it.
    bool marked = false;
    // Stands in for the blocking drag loop, so the drag runs to its end without a real pointer.
    SetDragExecHook([&](QDrag* drag, Qt::DropActions, Qt::DropAction) -> Qt::DropAction {
        marked = drag->mimeData()->hasFormat(QStringLiteral("DragFromLayoutDisplay"));
        // A move accepted with no drop on the grid means the camera was dragged out, and the
        // source side then removes it.
        if (to < 0)
            return Qt::MoveAction;
        Drop(f.grid(), f.CellCentre(to), drag->mimeData(), Qt::MoveAction);
        // The grid has already swapped the cells in its drop handler. Returning a move here would
        // make the source side remove the camera too.
        return Qt::IgnoreAction;
    });
    // The press alone starts the drag, so the hook has run by the time this call returns.
    QTest::mousePress(f.grid()->GetCell(2), Qt::LeftButton);
    // The hook refers to local variables of this test. It is cleared before the first check, since
    // a failing QVERIFY leaves the function at once.
    SetDragExecHook(nullptr);
    QVERIFY(marked);
    QList<int> shown;
    for (const ChnElement& c : f.layout().channels)
        shown.append(c.location);
    QCOMPARE(shown, locations);
}

void TestLayoutForm::BigItemWithoutBlockKeepsItsCell()
{
    // With no room for a door's block (a display not laid out yet) the door keeps its
    // cell instead of being saved at no cell.
    Form f(0, 16);
    // Cell 3 is in the last column, where a 2 x 2 block does not fit, so a door there would
    // normally have to move.
    ChnElement door = FormCamera(5, 3);
    door.itemType = 2;
    f.layout().channels = {door};
    f.grid()->resize(0, 0);
    f.grid()->UpdateLayoutAndText();
    // The argument is the index in the channel list, not a cell. False reports that no block was
    // found.
    QVERIFY(!f.grid()->RelocateBigItem(0));
    QCOMPARE(f.layout().channels.size(), 1);
    QCOMPARE(f.layout().channels[0].location, 3);
}

void TestLayoutForm::CellTextIsEscapedAndWrapped()
{
    QFont font;
    // The limits are 60 px wide and 40 px high, too little for this text, so it is both wrapped
    // and cut.
    const QString text =
        WrapCellText(QStringLiteral("<b>Lobby</b> & a very long camera name that wraps"), font, 60, 40);
    QVERIFY(!text.contains(QStringLiteral("<b>")));
    // The name's own markup is escaped, while the <br> tags for the line ends are added by the
    // function. Escaping after wrapping would spoil those tags.
    QVERIFY(text.contains(QStringLiteral("&lt;b&gt;")));
    QVERIFY(!text.endsWith(QStringLiteral("<br>")));
    // U+2026 is the ellipsis that marks the text as cut.
    QVERIFY(text.contains(QChar(0x2026)));
}

void TestLayoutForm::CustomMergeAndSplit()
{
    Form f(0, 16);
    f.layout().channels = {FormCamera(1, 0), FormCamera(2, 1), FormCamera(3, 5), FormCamera(4, 7)};
    // Works on the same status info as the form, so OK writes into f.layout(). Declared after the
    // form helper and therefore destroyed before it.
    CustomizeLayoutDisplayWidget custom(f.host.m_pArea, f.form, f.form->GetStatusInfo());
    custom.resize(400, 400);
    custom.show();
    const QPoint p0 = custom.GetCell(0)->geometry().center();
    const QPoint p5 = custom.GetCell(5)->geometry().center();
    // The three steps of a rubber band: press, move, release. From the centre of cell 0 to that of
    // cell 5 it covers 0, 1, 4 and 5, which are merged on release.
    custom.BeginSelection(p0);
    custom.SelectCellsInRect(p5);
    custom.EndSelection(p5);
    // The cameras of the merged cells leave; the one in cell 7 stays.
    QCOMPARE(custom.GetWorkingChannels().size(), 1);
    // These are the widget's working channels. The edited layout gets them when OK is called.
    QCOMPARE(custom.GetWorkingChannels()[0].location, 7);
    QVERIFY(custom.IsCustomLayoutChanged());
    custom.SlotCustomLayoutOK();
    const QList<QRect>& rects = f.layout().customRects;
    QCOMPARE(rects.size(), 16);
    // Counted in cells and not in pixels: column 0, row 0, two wide and two high.
    QCOMPARE(rects[0], QRect(0, 0, 2, 2));
    // The covered cells stay in the list as empty rectangles, so that an index into it is still
    // the cell number.
    for (int collapsed : {1, 4, 5})
        QVERIFY(rects[collapsed].isEmpty());
    QCOMPARE(f.layout().channels.size(), 1);

    // Split again: four single cells, and OK stores no custom positions.
    custom.BuildMergeMap();
    // Names the merged cell by its first cell; SlotSplit() works on that index.
    custom.SetSplitIndex(0);
    custom.SlotSplit();
    custom.SlotCustomLayoutOK();
    // A layout of single cells alone is stored as an empty list, the same as one never customized.
    QVERIFY(f.layout().customRects.isEmpty());
}

void TestLayoutForm::CustomClickSelectsNothing()
{
    Form f(0, 16);
    CustomizeLayoutDisplayWidget custom(f.host.m_pArea, f.form, f.form->GetStatusInfo());
    custom.resize(400, 400);
    custom.show();
    const QPoint p = custom.GetCell(3)->geometry().center();
    // Pressed and released at one point with no move between, so no merge may result and no
    // selection may remain.
    custom.BeginSelection(p);
    custom.EndSelection(p);
    custom.SlotCustomLayoutOK();
    QVERIFY(f.layout().customRects.isEmpty());
    QVERIFY(!custom.IsCellSelected(3));
}

namespace {
// A sequence of layouts 100, 101, ... at locations 0, 1, ...
void FillSequence(Form& f, int rows)
{
    QList<ChnElement> channels;
    for (int i = 0; i < rows; ++i) {
        ChnElement e;
        // Elements of itemType 6 are layouts, the kind a sequence is made of.
        e.itemType = 6;
        // Id and location start in step, so id minus 100 later tells where a layout was at first.
        e.id = 100 + i;
        e.location = i;
        e.name = QStringLiteral("L%1").arg(i);
        channels.append(e);
    }
    f.layout().channels = channels;
    // Builds the sequence's rows from the channels; the row helpers below find nothing before
    // that.
    f.form->UpdateUi();
}

// Gives the original positions in the present order: ids 102, 100, 101 at locations 0, 1, 2 read
// as 2, 0, 1. It also guards the numbering, since a gap or a location used twice yields -1 alone
// and fails the comparison. It sorts a copy, so the form's own list keeps its order.
QList<int> SequenceOrder(const Form& f)
{
    QList<ChnElement> channels = f.layout().channels;
    std::sort(channels.begin(), channels.end(),
              [](const ChnElement& a, const ChnElement& b) { return a.location < b.location; });
    QList<int> order;
    for (int i = 0; i < channels.size(); ++i) {
        if (channels[i].location != i)
            return {-1};
        order.append(channels[i].id - 100);
    }
    return order;
}

void SelectSequenceRows(SequenceLayoutDisplayWidget* sequence, const QList<int>& locations)
{
    UlvoAddDelListView* list = sequence->GetList();
    list->clearSelection();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        // Data role 256 holds a row's location. Rows are matched by it and not by their number in
        // the view.
        if (locations.contains(index.data(256).toInt()))
            list->selectionModel()->select(index, QItemSelectionModel::Select);
    }
}

// visualRect() is relative to the list's viewport, whereas the drop handler belongs to the
// sequence widget, so the point is mapped from one to the other. An unknown location gives -1, -1.
QPoint SequenceRowPoint(SequenceLayoutDisplayWidget* sequence, int location)
{
    UlvoAddDelListView* list = sequence->GetList();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data(256).toInt() == location)
            return list->viewport()->mapTo(sequence, list->visualRect(index).center());
    }
    return QPoint(-1, -1);
}
} // namespace

void TestLayoutForm::SequenceReorder_data()
{
    QTest::addColumn<QList<int>>("dragged");
    QTest::addColumn<int>("onto");
    QTest::addColumn<QList<int>>("order");
    // Dragged down, the rows land behind the one they are dropped on: 0 and 1 go after 3, in their
    // own order. Dragged up, they land before it: 4 goes ahead of 1.
    QTest::newRow("two rows down") << QList<int>{0, 1} << 3 << QList<int>{2, 3, 0, 1, 4};
    QTest::newRow("last row up") << QList<int>{4} << 1 << QList<int>{0, 4, 1, 2, 3};
    QTest::newRow("onto itself") << QList<int>{2} << 2 << QList<int>{0, 1, 2, 3, 4};
}

void TestLayoutForm::SequenceReorder()
{
    QFETCH(QList<int>, dragged);
    QFETCH(int, onto);
    QFETCH(QList<int>, order);
    Form f(0, 0);
    FillSequence(f, 5);
    SequenceLayoutDisplayWidget* sequence = f.form->GetSequenceDisplay();
    // Watches the model while rows move and reports inconsistent change signals as failures of
    // this test.
    QAbstractItemModelTester tester(sequence->GetList()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(sequence->GetRowLocations().size(), 5);
    SelectSequenceRows(sequence, dragged);
    // DropFromSelf() is called without a real drag, so the row the drag began on is set by hand.
    sequence->SetDragSourceLocation(dragged.first());
    // The data is empty because the moved rows come from the selection, not from the drag.
    auto* mime = new QMimeData;
    QScopedPointer<QMimeData> owner(mime);
    QDropEvent drop(SequenceRowPoint(sequence, onto), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    sequence->DropFromSelf(&drop);
    QCOMPARE(SequenceOrder(f), order);
}

void TestLayoutForm::SequenceDragOutClosesGaps()
{
    Form f(0, 0);
    FillSequence(f, 5);
    SequenceLayoutDisplayWidget* sequence = f.form->GetSequenceDisplay();
    SelectSequenceRows(sequence, {1, 3});
    // Ends a drag as a move away from the list: rows 1 and 3 leave, and the remaining three are
    // renumbered to 0, 1 and 2. Without the renumbering SequenceOrder() would answer -1.
    sequence->FinishRowDrag(Qt::MoveAction, false);
    QCOMPARE(SequenceOrder(f), (QList<int>{0, 2, 4}));
    // The layouts that left the sequence are offered again; the others stay hidden.
    QCOMPARE(sequence->GetRowLocations().size(), 3);
}

// The test class is local to its source file, so this function is how a test runner gets at it.
// The object has no parent; the caller owns it.
QObject* CreateLayoutFormTests()
{
    return new TestLayoutForm;
}

#include "TestLayoutForm.moc"
