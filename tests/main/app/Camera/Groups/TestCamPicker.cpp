// The camera picker: the chosen cameras in and out, the three ways of removing rows, the tree
// filter, drags between its panes only, and the row geometry of its list.
#include "../CameraTestSupport.h"
#include "UlvoTestSheet.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"
#include "main/app/Camera/Picker/SelectedCamListWidget.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeWidgetItem>
#include <QtTest>

// QtTest runs the private slots in the order declared and calls a slot once for each row that its
// _data partner adds. Each test builds its own picker on the stack with no parent, so nothing
// carries over from one test to the next. Most checks compare two sides that have to agree: the
// keys of the chosen cameras, and the keys the source tree hides.
class TestCamPicker : public QObject
{
    Q_OBJECT
private slots:
    void newPickerIsEmpty();
    void selectedCamsRoundTrip();
    void removingRows_data();
    void removingRows();
    void lastRowLeavesTheEmptyState();
    void dragEnter_data();
    void dragEnter();
    void dropOfOwnRowsChangesNothing();
    void dropAddsAndHides();
    void rowGeometry_data();
    void rowGeometry();
    void modelStaysConsistent();
    void arrowPicturesAreBundled();
};

namespace {
// id and idOnServer are separate numbers. The keys expected below are built from hbId and id, so
// Cam(9, 3, 4, ...) has the key (0, 3, 9, 0, 0) and the 4 does not appear in it.
SrcItemInfo Cam(int id, int hbId, int idOnServer, const QString& name, const QString& server)
{
    SrcItemInfo cam{QString()};
    cam.id = id;
    cam.ownerHbId = hbId;
    cam.idOnRecServer = idOnServer;
    cam.name = name;
    cam.auxText = server;
    return cam;
}

// The list mixes three owners (0, 3 and 4). From Gate on, id differs from idOnServer, so a swap of
// the two shows up. The tests address these cameras by row: Lobby 0, Dock 1, Gate 2, Yard 3, Roof
// 4.
QList<SrcItemInfo> FiveCams()
{
    return {Cam(1, 0, 1, "Lobby", "Local"), Cam(2, 0, 2, "Dock", "Local"), Cam(9, 3, 4, "Gate", "Rec A"),
            Cam(10, 3, 5, "Yard", "Rec A"), Cam(11, 4, 1, "Roof", "Rec B")};
}

// The order is kept, so comparing the result checks the order of the rows as well as their names.
QStringList Names(const QList<SrcItemInfo>& cams)
{
    QStringList names;
    for (const SrcItemInfo& cam : cams)
        names.append(cam.name);
    return names;
}

void SelectRows(CamGroupCamSelectWidget& picker, const QList<int>& rows)
{
    UlvoAddDelListView* view = picker.GetSelectedList()->GetListView();
    // The Select flag below adds to the selection and clears nothing, so rows left from an earlier
    // call would stay selected without this.
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
}

// A camera row of the source tree as the tree's loader makes it.
QTreeWidgetItem* TreeCam(UlvoSrcTreeWidget* tree, int id, int hbId, int idOnServer, const QString& name)
{
    // The item has no owner until addTopLevelItem hands it to the tree. The returned pointer is
    // good for as long as the tree keeps the item.
    auto* item = new QTreeWidgetItem;
    item->setText(SRC_COL_NAME, name);
    // QTreeWidgetItem stores EditRole and DisplayRole as one value, so the numbers set here stay
    // integers and are also what the column displays.
    item->setData(SRC_COL_TYPE, Qt::EditRole, SRC_TREE_CAMERA);
    item->setData(SRC_COL_HBID, Qt::EditRole, hbId);
    item->setData(SRC_COL_ID, Qt::EditRole, id);
    item->setData(SRC_COL_ID_ON_SERVER, Qt::EditRole, idOnServer);
    // This replaces the default flags. Selectable has to be among them, because dropAddsAndHides
    // picks its cameras with setSelected.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    tree->addTopLevelItem(item);
    return item;
}

// Delivers a drop straight to the widget: outside a real drag, the application's event
// dispatch has no drag to look at.
void Deliver(QWidget* widget, QDropEvent* drop)
{
    // The event starts out refused, so a later isAccepted() can only come from the widget's own
    // handling.
    drop->ignore();
    // QWidget::event is protected while QObject::event is public. The call through the base class
    // compiles and, being virtual, still reaches the widget's override.
    static_cast<QObject*>(widget)->event(drop);
}

// The caller owns the result; the tests hold it in a QScopedPointer declared before the event,
// since a drop event keeps a plain pointer to its data.
QMimeData* Mime(const QByteArray& scope, const char* kind)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("DragScopeId"), scope);
    // The kind of drag is told by the name of the format alone, as its data is empty. A null kind
    // leaves just the scope.
    if (kind)
        mime->setData(QString::fromLatin1(kind), QByteArray());
    return mime;
}
} // namespace

void TestCamPicker::newPickerIsEmpty()
{
    CamGroupCamSelectWidget picker(nullptr);
    SelectedCamListWidget* pane = picker.GetSelectedList();
    // The picker is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the widget itself was hidden.
    QVERIFY(!pane->GetEmptyLabel()->isHidden());
    QVERIFY(pane->GetListView()->isHidden());
    QVERIFY(!picker.GetRightArrow()->isEnabled() && !picker.GetLeftArrow()->isEnabled());
    QVERIFY(picker.GetSelectedCams().isEmpty());
    QCOMPARE(pane->GetTitleLabel()->text(), GetText(1009));
    QVERIFY(!pane->GetDragScopeId().isEmpty());
    // Both panes share one scope id. It is what lets a drag pass between them and keeps out the
    // drags of other pickers.
    QCOMPARE(pane->GetDragScopeId(), picker.GetSrcList()->GetDragScopeId());
    // Every picker drags in a scope of its own.
    CamGroupCamSelectWidget other(nullptr);
    QVERIFY(other.GetSelectedList()->GetDragScopeId() != pane->GetDragScopeId());
}

void TestCamPicker::selectedCamsRoundTrip()
{
    CamGroupCamSelectWidget picker(nullptr);
    picker.SetSelectedCams(FiveCams());
    const QList<SrcItemInfo> cams = picker.GetSelectedCams();
    const QList<SrcItemInfo> given = FiveCams();
    // A failed QCOMPARE returns from the test, so the size check also guards the indexing in the
    // loop.
    QCOMPARE(cams.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const SrcItemInfo& want = given.at(i);
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // the macro's arguments.
        QCOMPARE((QList<int>{cams[i].id, cams[i].idOnRecServer, cams[i].ownerHbId}),
                 (QList<int>{want.id, want.idOnRecServer, want.ownerHbId}));
        QCOMPARE(cams[i].name, want.name);
        QCOMPARE(cams[i].auxText, want.auxText);
        // Neither field was set by Cam(), so the way through the picker must not fill them in.
        QVERIFY(cams[i].folder.isEmpty() && cams[i].aux1 == 0);
    }
    // Row 2 is Gate, with owner 3, id 9 and id on server 4. The 9 stands in the key, not the 4.
    QCOMPARE(picker.GetSelectedKeys().at(2), UlvoSrcKey(0, 3, 9, 0, 0));
    QCOMPARE(picker.GetSrcList()->GetTree()->GetHiddenKeys(), picker.GetSelectedKeys());
    QVERIFY(picker.GetSelectedList()->GetEmptyLabel()->isHidden());
    QVERIFY(!picker.GetSelectedList()->GetListView()->isHidden());
    // A second set replaces the first.
    picker.SetSelectedCams({Cam(7, 0, 7, "Hall", "Local")});
    QCOMPARE(Names(picker.GetSelectedCams()), QStringList{"Hall"});
    // The old five keys must be gone too, not just their rows.
    QCOMPARE(picker.GetSelectedKeys(), (QList<UlvoSrcKey>{UlvoSrcKey(0, 0, 7, 0, 0)}));
}

void TestCamPicker::removingRows_data()
{
    QTest::addColumn<int>("way"); // 0 remove icons one by one, 1 the right pane's rows, 2 Delete key, 3 left arrow
    // True where the pane itself removes the rows and reports them through SigRemoveCamItems. The
    // left arrow removes the same rows without that signal.
    QTest::addColumn<bool>("emits");
    QTest::newRow("rows of the pane") << 1 << true;
    QTest::newRow("delete key") << 2 << true;
    QTest::newRow("left arrow") << 3 << false;
}

void TestCamPicker::removingRows()
{
    QFETCH(int, way);
    QFETCH(bool, emits);
    CamGroupCamSelectWidget picker(nullptr);
    picker.SetSelectedCams(FiveCams());
    SelectedCamListWidget* pane = picker.GetSelectedList();
    QList<QList<UlvoSrcKey>> removed;
    // One entry is stored per signal, so the size of the outer list counts the signals and each
    // entry holds the keys of one batch.
    connect(pane, &SelectedCamListWidget::SigRemoveCamItems, this,
            [&](QList<UlvoSrcKey> keys) { removed.append(keys); });
    // Rows 1, 2 and 4 are Dock, Gate and Roof, which leaves Lobby and Yard. The gap at row 3
    // matters: removing from the top down would shift the later rows and take the wrong cameras.
    SelectRows(picker, {1, 2, 4});
    QVERIFY(picker.GetLeftArrow()->isEnabled());
    if (way == 1)
        pane->SlotRemoveCamItems({1, 4, 2});
    else if (way == 2)
        QTest::keyClick(pane->GetListView(), Qt::Key_Delete);
    else
        picker.GetLeftArrow()->click();
    QCOMPARE(Names(picker.GetSelectedCams()), (QStringList{"Lobby", "Yard"}));
    QCOMPARE(picker.GetSelectedKeys(), (QList<UlvoSrcKey>{UlvoSrcKey(0, 0, 1, 0, 0), UlvoSrcKey(0, 3, 10, 0, 0)}));
    QCOMPARE(picker.GetSrcList()->GetTree()->GetHiddenKeys(), picker.GetSelectedKeys());
    // Three rows go in a single signal, not in one signal each.
    QCOMPARE(removed.size(), emits ? 1 : 0);
    if (emits) {
        // Bottom-up: the last row first.
        QCOMPARE(removed.first(),
                 (QList<UlvoSrcKey>{UlvoSrcKey(0, 4, 11, 0, 0), UlvoSrcKey(0, 3, 9, 0, 0), UlvoSrcKey(0, 0, 2, 0, 0)}));
    }
    // The selection must not slide onto the rows that moved up into the removed places.
    QVERIFY(!pane->GetListView()->selectionModel()->hasSelection());
}

void TestCamPicker::lastRowLeavesTheEmptyState()
{
    CamGroupCamSelectWidget picker(nullptr);
    UlvoSrcTreeWidget* tree = picker.GetSrcList()->GetTree();
    // The item has the owner and id of the camera selected next, so the two share a key and the
    // tree hides it.
    QTreeWidgetItem* item = TreeCam(tree, 9, 3, 4, "Gate");
    picker.SetSelectedCams({Cam(9, 3, 4, "Gate", "Rec A")});
    QVERIFY(item->isHidden());
    QList<QList<UlvoSrcKey>> removed;
    connect(picker.GetSelectedList(), &SelectedCamListWidget::SigRemoveCamItems, this,
            [&](QList<UlvoSrcKey> keys) { removed.append(keys); });
    // The row's remove icon.
    emit picker.GetSelectedList()->GetDelegate()->SigRemoveCamItem(0);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first(), (QList<UlvoSrcKey>{UlvoSrcKey(0, 3, 9, 0, 0)}));
    QVERIFY(!picker.GetSelectedList()->GetEmptyLabel()->isHidden());
    QVERIFY(picker.GetSelectedList()->GetListView()->isHidden());
    // Removing the camera from the list gives its row in the tree back.
    QVERIFY(!item->isHidden());
    // Rows that do not exist change nothing.
    picker.GetSelectedList()->SlotRemoveCamItems({0, 5});
    picker.GetSelectedList()->SlotRemoveCamItems({});
    // The two calls together add one signal to the first, and that signal carries no keys.
    QCOMPARE(removed.size(), 2);
    QVERIFY(removed.last().isEmpty());
}

// A drag needs both parts to be accepted: this picker's scope, and one of the two kinds that its
// panes send. The last row has the right scope but a kind from elsewhere.
void TestCamPicker::dragEnter_data()
{
    QTest::addColumn<bool>("ownScope");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("tree items") << true << "DragFromSrcList" << true;
    QTest::newRow("own rows") << true << "DragFromSelectedList" << true;
    QTest::newRow("another picker's tree items") << false << "DragFromSrcList" << false;
    QTest::newRow("another picker's rows") << false << "DragFromSelectedList" << false;
    QTest::newRow("something else of this picker") << true << "DragFromLayoutDisplay" << false;
}

void TestCamPicker::dragEnter()
{
    QFETCH(bool, ownScope);
    QFETCH(QString, kind);
    CamGroupCamSelectWidget picker(nullptr);
    CamGroupCamSelectWidget other(nullptr);
    SelectedCamListWidget* pane = picker.GetSelectedList();
    // The two pickers have different scopes, so taking the id from the other one stands for a drag
    // that began there.
    const QByteArray scope = (ownScope ? pane : other.GetSelectedList())->GetDragScopeId();
    // The text behind qPrintable lives until the end of this statement, which is long enough
    // because Mime() copies it into a QString.
    QScopedPointer<QMimeData> mime(Mime(scope, qPrintable(kind)));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QCoreApplication::sendEvent(pane, &enter);
    QTEST(enter.isAccepted(), "accepted");
}

// Rows of the same pane are accepted on entering, as dragEnter shows, but the drop itself is
// refused. The list must not gain duplicates or signal a drop.
void TestCamPicker::dropOfOwnRowsChangesNothing()
{
    CamGroupCamSelectWidget picker(nullptr);
    picker.SetSelectedCams(FiveCams());
    SelectedCamListWidget* pane = picker.GetSelectedList();
    QSignalSpy dropped(pane, &SelectedCamListWidget::SigItemDrop);
    QScopedPointer<QMimeData> mime(Mime(pane->GetDragScopeId(), "DragFromSelectedList"));
    QDropEvent drop(QPoint(5, 5), Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    Deliver(pane, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(dropped.size(), 0);
    QCOMPARE(picker.GetSelectedCams().size(), 5);
}

void TestCamPicker::dropAddsAndHides()
{
    CamGroupCamSelectWidget picker(nullptr);
    UlvoSrcTreeWidget* tree = picker.GetSrcList()->GetTree();
    // All three cameras have owner 0, so the server name expected below is that of server 0.
    QTreeWidgetItem* gate = TreeCam(tree, 9, 0, 9, "Gate");
    QTreeWidgetItem* yard = TreeCam(tree, 10, 0, 10, "Yard");
    QTreeWidgetItem* roof = TreeCam(tree, 11, 0, 11, "Roof");
    gate->setSelected(true);
    roof->setSelected(true);
    QVERIFY(picker.GetRightArrow()->isEnabled());
    SelectedCamListWidget* pane = picker.GetSelectedList();
    QScopedPointer<QMimeData> mime(Mime(pane->GetDragScopeId(), "DragFromSrcList"));
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    // The mime data names a scope and a kind but no cameras. What gets added is the tree's current
    // selection, Gate and Roof.
    Deliver(pane, &drop);
    QVERIFY(drop.isAccepted());
    // The drag offers both copy and move, and the pane has to settle on move.
    QCOMPARE(drop.dropAction(), Qt::MoveAction);
    QCOMPARE(Names(picker.GetSelectedCams()), (QStringList{"Gate", "Roof"}));
    // TreeCam() sets no server name, so the picker has to look it up from the owner id.
    QCOMPARE(picker.GetSelectedCams().first().auxText, GetRecServerName(0));
    QVERIFY(gate->isHidden() && roof->isHidden() && !yard->isHidden());
    QVERIFY(tree->selectedItems().isEmpty());
    // The hidden items have lost their selection, which leaves the right arrow nothing to move.
    QVERIFY(!picker.GetRightArrow()->isEnabled());
    // Moved back with the left arrow, the camera shows again.
    SelectRows(picker, {0});
    picker.GetLeftArrow()->click();
    QVERIFY(!gate->isHidden());
    QCOMPARE(Names(picker.GetSelectedCams()), QStringList{"Roof"});
}

void TestCamPicker::rowGeometry_data()
{
    // With two columns, 64 pixels go to margins, gaps and the icon, and the two texts share the
    // rest: (300 - 64) / 2 = 118. At 365 wide, 301 / 2 gives 150, and the odd pixel widens the gap
    // before the icon from 17 to 18. The 8 pixel icon ends 11 before the right edge and sits 10
    // below the row's top, (29 - 8) / 2 rounded down.
    QTest::addColumn<bool>("twoColumns");
    QTest::addColumn<QRect>("row");
    QTest::addColumn<QRect>("name");
    QTest::addColumn<QRect>("server");
    QTest::addColumn<QRect>("icon");
    QTest::newRow("two columns, 300 wide")
        << true << QRect(0, 0, 300, 29) << QRect(10, 0, 118, 29) << QRect(146, 0, 118, 29) << QRect(281, 10, 8, 8);
    QTest::newRow("two columns, odd width")
        << true << QRect(4, 58, 365, 29) << QRect(14, 58, 150, 29) << QRect(182, 58, 150, 29) << QRect(350, 68, 8, 8);
    // In this mode the texts and the icon end well before the right edge: the icon covers 310 to
    // 318 of 400.
    QTest::newRow("one column") << false << QRect(0, 0, 400, 29) << QRect(10, 0, 132, 29) << QRect(160, 0, 132, 29)
                                << QRect(310, 10, 8, 8);
}

void TestCamPicker::rowGeometry()
{
    QFETCH(bool, twoColumns);
    QFETCH(QRect, row);
    // The rectangles are worked out from the row and the delegate's own settings, so no view is
    // needed.
    SelectedCamListViewDelegate delegate(nullptr);
    delegate.SetTwoColumns(twoColumns);
    QTEST(delegate.GetTextRect(row), "name");
    QTEST(delegate.GetServerRect(row), "server");
    QTEST(delegate.GetIconRect(row), "icon");
    delegate.SetRemoveIconShown(false);
    // A hidden icon has an empty rectangle instead of keeping its place.
    QVERIFY(delegate.GetIconRect(row).isEmpty());
}

void TestCamPicker::modelStaysConsistent()
{
    CamGroupCamSelectWidget picker(nullptr);
    QStandardItemModel* model = GetViewSourceModel(picker.GetSelectedList()->GetListView());
    // The tester listens to the model's signals and reports a broken insert or remove as a failure
    // of this test. It watches the source model, where the rows are really changed.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    picker.SetSelectedCams(FiveCams());
    SelectRows(picker, {0, 3});
    // Rows 0 and 3 go, leaving Dock, Gate and Roof. Removing rows 2 and 0 leaves Gate, Hall makes
    // it two, and the clear ends at zero, so the steps cover single and split removals as well as
    // an insert.
    picker.GetLeftArrow()->click();
    picker.GetSelectedList()->SlotRemoveCamItems({2, 0});
    picker.AddSelectedCam(Cam(12, 0, 12, "Hall", "Local"));
    picker.ClearSelectedCams();
    QCOMPARE(model->rowCount(), 0);
}

// The class is local to this source file, so this function is the way to create it from outside.
// The object has no parent and belongs to the caller.
QObject* NewTestCamPicker()
{
    return new TestCamPicker;
}

// The arrows draw their pictures from the camera bundle's group resources, which the bundle's
// start-up registers with the others: without them the buttons show no arrow at all.
void TestCamPicker::arrowPicturesAreBundled()
{
    // The %x stays in the path: arg() below replaces only numbered markers such as %1 and %2.
    QStringList pictures{QStringLiteral(":/Camera/images/%x/Common/icon_default_camera_group_xl.png")};
    for (const char* direction : {"left", "right"}) {
        // Two directions with three states each make six pictures, seven with the default icon
        // above.
        for (const char* state : {"normal", "pressed", "disabled"})
            pictures << QStringLiteral(":/Camera/images/%x/Patrol/icon_btn_%1_%2.png")
                            .arg(QLatin1String(direction), QLatin1String(state));
    }
    const QStringList missing = UlvoTestSheet::MissingAtEitherScale(pictures);
    // The message lists every missing picture at once instead of stopping at the first.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

#include "TestCamPicker.moc"
