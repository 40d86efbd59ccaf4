/*
 * Drives the e-map list and its editor as a user would and checks the rows shown, the windows
 * opened and the requests a test server received. One login is shared by the whole run; the
 * fixtures, the desktop host and the user's rights are set anew before each test. A typical test
 * adds a fixture, opens the list, waits for its rows, may script a special reply, and then calls a
 * slot and inspects the result. Replies come through the event loop, so results are polled for,
 * and scripts for a later request must be in place before the slot that sends it.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "main/app/Emap/List/EmapEditorWidget.h"
#include "main/app/Emap/EmapItemWidget.h"
#include "main/app/Emap/EmapRecord.h"
#include "main/app/Emap/List/EmapListDelegate.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/Emap/List/EmapShortcutDelegates.h"
#include "main/app/Emap/EmapViewWidget.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>
#include <memory>

namespace {
// The default privilege 1 has bit 0 set, the bit that lets a viewer edit the map in editRights.
// The items are part of the stored record; the list asks for maps without them, and the editor
// gets them when it opens.
QJsonObject Map(int id, const QString& name, int privilege = 1, const QJsonArray& items = {})
{
    return QJsonObject{{"id", id},     {"name", name},  {"privilege", privilege},
                       {"width", 600}, {"height", 400}, {"items", items}};
}

// One fixture serves the several e-map calls of a test: after adding it, tests list, load, save
// and delete maps without a reply of their own. A test that needs a failure or a delay scripts
// that one method on top of it.
QJsonObject ListStore(const QJsonArray& maps)
{
    return QJsonObject{{"api", "ULVO.Tarnwatch.Emap"}, {"handler", "emap_store"}, {"maps", maps}};
}

// userPriv 1 administrator, 4 viewer; refused advanced privileges as a bit mask.
void SetRights(int userPriv, qint64 refused)
{
    // The info is shared by the whole process, so a test that changes it affects later ones until
    // init() sets administrator with nothing refused again. Bit n of the mask refuses privilege n:
    // refusing 19 is 1 << 19 = 524288.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", userPriv}, {"inaAdvancedPriv", refused}});
}

// Encodes in memory a plain blue picture of the given size. The sizes differ between tests so that
// a saved width or height can be traced back to its picture.
QByteArray PngBytes(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device that is open for writing, and the format must be named since a
    // buffer has no file name to take it from.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An editor deletes itself when it closes: tests hold it by a guard that deletes what is left.
struct EditorGuard
{
    // Takes over an editor created by the test. The guard must be the one to delete it, apart from
    // the editor itself.
    explicit EditorGuard(EmapEditorWidget* editor) : ptr(editor) {}
    // The QPointer is null once the editor has deleted itself, and deleting null does nothing, so
    // a test may end with the editor open, closed or already gone.
    ~EditorGuard() { delete ptr.data(); }
    // Gives null after the editor is gone, so a test must not call through the guard once a
    // successful save or a close may have deleted it.
    EmapEditorWidget* operator->() const { return ptr.data(); }
    QPointer<EmapEditorWidget> ptr;
};

// Writes the bytes to a file of the folder and gives its path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // The file is flushed and closed when the function returns, so the path can be read at once.
    // If it cannot be opened, the path is still returned and the reader of the file meets the
    // failure.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Collects the message boxes visible right now, wherever they hang in the widget tree; a closed
// box that is not yet deleted does not count. The order is that of QApplication::allWidgets(),
// which is unspecified, so tests use first() after checking that there is one box. The returned
// list is a copy, so closing boxes while looping over it is fine.
QList<UlvoMsgWidget*> MessageBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                boxes.append(box);
    return boxes;
}
} // namespace

// QtTest runs the private slots: initTestCase() once, then init() and cleanup() around each test
// function, and around each row where a function has a _data partner. Server outlives the tests,
// while Host and List belong to one test or row. The class sits in a source file, so its Q_OBJECT
// needs the .moc include at the end.
class TestEmapList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsRows();
    void decodesOnlyShownPictures();
    void emptyListShowsHint();
    void pendingSelection();
    void editRights_data();
    void editRights();
    void deleteSendsIdsAndActionTime();
    void pushReloads_data();
    void pushReloads();
    void editOpensOneEditorPerMap();
    void editorDestroyedUnclosedLeavesTheList();
    void editorSavesNewMap();
    void editorNameRules_data();
    void editorNameRules();
    void editorNewPictureClearsItems();
    void editorUnchangedClosesWithoutRequest();
    void editorFailedSaveOfDisplayOptionsSavesAgain();
    void editorLoadFailureCloses();
    void editorRefusesAnUnreadableMap_data();
    void editorRefusesAnUnreadableMap();
    void editorSaveFailure_data();
    void editorSaveFailure();
    void editorOfMapWithoutPictureLoads();
    void editorSaveWaitsForTheMap();
    void editorTreeSaysItLoads();
    void editorTreeReadsTheCameraListAsAWhole();
    void shortcutRecord_data();
    void shortcutRecord();
    void shortcutRecordMalformed_data();
    void shortcutRecordMalformed();
    void shortcutLaunchChecksTheMap_data();
    void shortcutLaunchChecksTheMap();

private:
    // Returns the widget held in List; callers must not delete it, as cleanup() does.
    EmapListWidget* OpenList();
    UlvoTestServer Server;
    // Records what the desktop was asked to do; m_raised, for instance, shows that an open editor
    // was brought up instead of a second one being made.
    std::unique_ptr<TestDesktopHost> Host;
    // A guarded pointer, null before a test opens a list and again once the widget is destroyed,
    // so cleanup() can delete it in either case.
    QPointer<EmapListWidget> List;
};

// Starts the server and logs in once for the run. If this fails QtTest skips the tests, and the
// server's error text tells why.
void TestEmapList::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("emap-list-session")), Server.ErrorText());
}

void TestEmapList::init()
{
    // Needed before each data row as well as each test: pushReloads, for example, expects exactly
    // two List requests in each of its five rows, which would not hold if earlier requests were
    // still counted.
    QVERIFY(Server.Reset());
    Host.reset(new TestDesktopHost);
    SetRights(1, 0);
}

void TestEmapList::cleanup()
{
    // The list goes first, then the windows that are left. Tests that work on an editor or a
    // record alone leave List null, and the delete does nothing.
    delete List;
    AppWindowTest::CloseAppWindows(Host);
}

// Creates, shows and activates the list, which sends the List request. It returns before the reply
// has come, so a caller waits for the row count, or for the mask to go, before it touches a row.
EmapListWidget* TestEmapList::OpenList()
{
    List = new EmapListWidget(Json::Value(Json::objectValue));
    // The size decides how many rows are on screen, which decodesOnlyShownPictures measures; it
    // holds that number below 100.
    List->resize(800, 600);
    List->show();
    List->Activate();
    return List;
}

void TestEmapList::listsRows()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby"), Map(7, "Garage")})));
    EmapListWidget* list = OpenList();
    // Attached while the model is still empty, so the arrival of the rows is checked too. A broken
    // model rule is reported as a failure of this test.
    QAbstractItemModelTester tester(list->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    // Taken after the rows have arrived. A QModelIndex does not survive a model reset, so it must
    // not be fetched before the wait.
    const QModelIndex first = list->GetModel()->index(0, 0);
    QCOMPARE(first.data(EMAP_ROLE_NAME).toString(), QStringLiteral("Lobby"));
    QCOMPARE(first.data(EMAP_ROLE_ID).toInt(), 3);
    QCOMPARE(first.data(EMAP_ROLE_FORMAT).toString(), QStringLiteral("PNG"));
    QCOMPARE(EmapListDelegate::SizeText(first), QStringLiteral("600x400"));
    // The picture is ready later than the row, so the role is null at first and has to be polled.
    // Map() gives no picture data; the test server supplies it.
    QTRY_VERIFY_WITH_TIMEOUT(!first.data(Qt::DecorationRole).value<QPixmap>().isNull(), 20000);
    QCOMPARE(list->GetListView()->currentIndex().row(), 0);
    QVERIFY(!list->IsHintShown());
    QVERIFY(list->GetDeleteButton()->isEnabled());
    // The list asks for pictures but not for the items on the maps; those are fetched for one map
    // when its editor opens.
    const QJsonObject params = Server.Requests("ULVO.Tarnwatch.Emap", "List").first().toObject()["params"].toObject();
    QCOMPARE(params["includeImage"].toBool(), true);
    QCOMPARE(params["includeItems"].toBool(), false);
}

namespace {
// The rows of the list whose place lies within the view's viewport.
int ShownRows(UlvoListView* view)
{
    int shown = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->visualRect(view->model()->index(row, 0)).intersects(view->viewport()->rect()))
            ++shown;
    return shown;
}
} // namespace

// A site of thousands of maps: loading the list decodes the pictures of the rows on screen
// only, and scrolling decodes those that come into view; every row keeps its picture.
void TestEmapList::decodesOnlyShownPictures()
{
    const int count = 3000;
    const QString picture = QString::fromLatin1(PngBytes(64, 48).toBase64());
    QJsonArray maps;
    // Ids start at 1 and rows at 0, so row r holds id r + 1; the middle row 1500 is map 1501.
    for (int id = 1; id <= count; ++id) {
        QJsonObject map = Map(id, QStringLiteral("Map %1").arg(id));
        map["imageData"] = picture;
        maps.append(map);
    }
    QVERIFY(Server.AddFixture(ListStore(maps)));
    // The counter runs on for the whole process and earlier tests decode pictures too, so this
    // test compares differences from here.
    const int before = EmapPicturesDecoded();
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), count, 60000);
    UlvoListView* view = list->GetListView();
    // Waits for the first decoded picture, which shows that the rows have been laid out and drawn,
    // before the visible rows are counted.
    QTRY_VERIFY_WITH_TIMEOUT(EmapPicturesDecoded() > before, 20000);
    const int firstScreen = ShownRows(view);
    // Guards the later sums: with no rows shown they would hold trivially, and with a viewport
    // that somehow held thousands of rows they would prove nothing.
    QVERIFY(firstScreen > 0 && firstScreen < 100);
    // An exact match, not an upper limit: each row on screen is decoded once, and none of the rest
    // of the 3000.
    QTRY_COMPARE_WITH_TIMEOUT(EmapPicturesDecoded() - before, firstScreen, 20000);

    view->scrollTo(list->GetModel()->index(count - 1, 0), QAbstractItemView::PositionAtBottom);
    // Row 0 must be out of view so that the first and the last screen share no row. Only then is
    // the expected total the plain sum: with 8 rows on the first screen and 9 on the last, 17.
    QVERIFY(!view->visualRect(list->GetModel()->index(0, 0)).intersects(view->viewport()->rect()));
    const int lastScreen = ShownRows(view);
    // The jump passes thousands of rows; none of those between the two screens may add to the
    // count.
    QTRY_COMPARE_WITH_TIMEOUT(EmapPicturesDecoded() - before, firstScreen + lastScreen, 20000);

    // A row asked for its picture hands it to the pool once and gets it from there.
    const QModelIndex middle = list->GetModel()->index(count / 2, 0);
    // The first request for the picture finds none and starts the decoding. Row 1500 is on neither
    // screen, so nothing has asked for it before.
    QVERIFY(middle.data(Qt::DecorationRole).value<QPixmap>().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!middle.data(Qt::DecorationRole).value<QPixmap>().isNull(), 20000);
    // The polling above may have read the role many times while the picture was being decoded, yet
    // it must have cost one decoding.
    QCOMPARE(EmapPicturesDecoded() - before, firstScreen + lastScreen + 1);
    QVERIFY(!middle.data(Qt::DecorationRole).value<QPixmap>().isNull());
    QCOMPARE(EmapPicturesDecoded() - before, firstScreen + lastScreen + 1);
}

// An empty reply shows the hint and disables Edit and Delete. The selection asked for before the
// reply stays pending, since no row with id 5 has come.
void TestEmapList::emptyListShowsHint()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{})));
    EmapListWidget* list = OpenList();
    list->SelectEmap(5);
    // The row count is 0 both before and after an empty reply, so the end of loading is seen by
    // the mask.
    QTRY_VERIFY_WITH_TIMEOUT(!list->IsMasked(), 20000);
    QVERIFY(list->IsHintShown());
    QVERIFY(!list->GetDeleteButton()->isEnabled());
    QVERIFY(!list->GetEditButton()->isEnabled());
    QCOMPARE(list->GetPendingSelection(), 5);
}

// A selection made before the rows exist is remembered and applied when they arrive; one made
// afterwards takes effect at once.
void TestEmapList::pendingSelection()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "A"), Map(7, "B"), Map(9, "C")})));
    // Built by hand instead of by OpenList(), because SelectEmap() has to come before the
    // Activate() that starts loading.
    List = new EmapListWidget(Json::Value(Json::objectValue));
    List->SelectEmap(7);
    List->show();
    List->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(List->GetModel()->rowCount(), 3, 20000);
    QCOMPARE(List->GetListView()->currentIndex().data(EMAP_ROLE_ID).toInt(), 7);
    // -1 means that nothing is pending. The stored id must be cleared once applied, or a later
    // reload could move the user's selection back to map 7.
    QCOMPARE(List->GetPendingSelection(), -1);
    List->SelectEmap(9);
    QCOMPARE(List->GetListView()->currentIndex().data(EMAP_ROLE_ID).toInt(), 9);
}

// The rows vary one right at a time. "remove" is the expected state of both the Delete and the Add
// button.
void TestEmapList::editRights_data()
{
    QTest::addColumn<int>("userPriv");
    QTest::addColumn<qint64>("refused");
    QTest::addColumn<int>("mapPrivilege");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("remove");
    // Map privilege 0 has no bit set, yet the administrator may edit: the bits of the map bind the
    // viewer, not the administrator.
    QTest::newRow("admin with 19 and 20") << 1 << qint64(0) << 0 << true << true;
    QTest::newRow("admin without 19") << 1 << (qint64(1) << 19) << 1 << false << true;
    QTest::newRow("viewer, map bit 0") << 4 << qint64(0) << 1 << true << true;
    // 2 is binary 10, so bit 0 is clear and editing is refused, while Delete stays open because it
    // does not depend on the bits of the map.
    QTest::newRow("viewer, map bit clear") << 4 << qint64(0) << 2 << false << true;
    QTest::newRow("viewer without 20") << 4 << (qint64(1) << 20) << 1 << true << false;
}

void TestEmapList::editRights()
{
    QFETCH(int, userPriv);
    QFETCH(qint64, refused);
    QFETCH(int, mapPrivilege);
    QFETCH(bool, edit);
    QFETCH(bool, remove);
    // Must come before OpenList(), so that the list is created and filled under the rights of this
    // row.
    SetRights(userPriv, refused);
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "A", mapPrivilege), Map(4, "B", mapPrivilege)})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    list->GetListView()->selectionModel()->select(list->GetModel()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(list->GetEditButton()->isEnabled(), edit);
    QCOMPARE(list->GetDeleteButton()->isEnabled(), remove);
    // Adding needs the same right as deleting, so both are compared with one column.
    QCOMPARE(list->GetAddButton()->isEnabled(), remove);
    // With a second row selected Edit is off even for a user who may edit both maps, as an editor
    // works on one map.
    list->GetListView()->selectionModel()->select(list->GetModel()->index(1, 0), QItemSelectionModel::Select);
    QVERIFY(!list->GetEditButton()->isEnabled());
    // Edit of a map the user may not edit opens nothing.
    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
    // Calls the slot directly, past the disabled button, so the slot itself has to check the
    // right.
    list->SlotEdit();
    QCOMPARE(list->GetOpenEditor(3) != nullptr, edit);
}

// Deleting several maps sends one request with the ids joined by commas. The action time the list
// takes from its own change then lets it recognise the push that follows.
void TestEmapList::deleteSendsIdsAndActionTime()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "A"), Map(5, "B"), Map(7, "C")})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 3, 20000);
    QItemSelectionModel* selection = list->GetListView()->selectionModel();
    selection->select(list->GetModel()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // Adds to the selection without clearing it. Rows 0 and 2 are the maps 3 and 7, so "3,7" is
    // expected below and map 5 remains.
    selection->select(list->GetModel()->index(2, 0), QItemSelectionModel::Select);
    list->SlotDelete();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    const QJsonArray deletes = Server.Requests("ULVO.Tarnwatch.Emap", "Delete");
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(deletes.first().toObject()["params"].toObject()["emapIds"].toVariant().toString(), QStringLiteral("3,7"));
    QVERIFY(list->GetActionTime() > 1000);
    // The push of this very change does not reload again.
    const int lists = Server.Requests("ULVO.Tarnwatch.Emap", "List").size();
    // The push carries the very time the list already knows, so it counts as old news.
    emit TaskQueueMgr::Instance()->SigUpdateEmap(QStringLiteral("3,7"), list->GetActionTime());
    // That nothing happens cannot be polled for, as the check would pass at once; the wait gives a
    // wrong reload time to reach the server.
    QTest::qWait(100);
    QCOMPARE(Server.Requests("ULVO.Tarnwatch.Emap", "List").size(), lists);
}

// The list knows time 500 in each row. Pushes at 499 and 500 are known already and 501 is newer; 0
// means no time is given, and so reloads although 0 is less than 500.
void TestEmapList::pushReloads_data()
{
    QTest::addColumn<int>("pushTime");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("older e-map change: known") << 499 << false << false;
    QTest::newRow("same e-map change: known") << 500 << false << false;
    QTest::newRow("newer e-map change") << 501 << false << true;
    QTest::newRow("e-map change without time") << 0 << false << true;
    // The time in this row is not used: the camera push is sent with a time of its own.
    QTest::newRow("camera change always") << 0 << true << true;
}

void TestEmapList::pushReloads()
{
    QFETCH(int, pushTime);
    QFETCH(bool, camera);
    QFETCH(bool, reloads);
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "A")})));
    EmapListWidget* list = OpenList();
    // Reloads with a given action time: this is the second List request, after the one from
    // opening, and it leaves the list at 500.
    list->SlotRefresh(500);
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests("ULVO.Tarnwatch.Emap", "List").size(), 2, 20000);
    // The push must meet a list that has finished loading, so that a third request can come only
    // from the push.
    QTRY_VERIFY_WITH_TIMEOUT(!list->IsMasked(), 20000);
    QCOMPARE(list->GetActionTime(), 500);
    // The camera push has time 1, far below 500, and must still reload: its time is not weighed
    // against that of the e-map changes.
    if (camera)
        emit TaskQueueMgr::Instance()->SigUpdateCamera(QStringLiteral("4"), 1);
    else
        emit TaskQueueMgr::Instance()->SigUpdateEmap(QStringLiteral("3"), pushTime);
    if (reloads) {
        QTRY_COMPARE_WITH_TIMEOUT(Server.Requests("ULVO.Tarnwatch.Emap", "List").size(), 3, 20000);
    } else {
        QTest::qWait(100);
        QCOMPARE(Server.Requests("ULVO.Tarnwatch.Emap", "List").size(), 2);
    }
}

// Follows one map through the editor: a second Edit raises the open editor, a change is saved with
// the item's unknown members kept, and the list lets go of the editor afterwards.
void TestEmapList::editOpensOneEditorPerMap()
{
    // "extra" is a member the client has no use for, and "direction" is left out, so both can be
    // checked in the saved record.
    const QJsonArray items{QJsonObject{{"type", 0},
                                       {"uniqueId", 4},
                                       {"id", 4},
                                       {"hbId", 0},
                                       {"name", "Cam 4"},
                                       {"status", 1},
                                       {"iconCenterX", 100},
                                       {"iconCenterY", 100},
                                       {"extra", 9}}};
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby", 1, items)})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
    list->SlotEdit();
    EmapEditorWidget* editor = list->GetOpenEditor(3);
    QVERIFY(editor);
    // The editor exists as soon as SlotEdit() returns, but its items arrive with the reply to
    // Load.
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetView()->GetItems().size(), 1, 20000);
    QCOMPARE(editor->GetNameEdit()->text(), QStringLiteral("Lobby"));
    // The second call finds the editor open: there is still one Load request, and the host has
    // been asked to raise a window once.
    list->SlotEdit();
    QCOMPARE(Server.Requests("ULVO.Tarnwatch.Emap", "Load").size(), 1);
    QCOMPARE(Host->m_raised.size(), 1);
    // Filling in the loaded name, flags and items must not count as a change by the user.
    QVERIFY(!editor->IsModified());

    // A turned camera is saved with the members the client does not know.
    EmapItemWidget* item = editor->GetView()->GetItems().first();
    // A double click turns the camera one step. The record had no direction, so it goes from the
    // default to 1.
    QTest::mouseDClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(editor->IsModified());
    // The spy has to exist before the save, or the signal could be missed.
    QSignalSpy refreshed(editor, &EmapEditorWidget::SigRefresh);
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.size(), 1, 20000);
    const QJsonObject params = Server.Requests("ULVO.Tarnwatch.Emap", "Save").first().toObject()["params"].toObject();
    QCOMPARE(params["emapIds"].toInt(), 3);
    // The picture was not replaced, so it is not sent again.
    QVERIFY(!params.contains("imgData"));
    const QJsonObject saved = params["items"].toObject()["list"].toArray().first().toObject();
    QCOMPARE(saved["extra"].toInt(), 9);
    QCOMPARE(saved["direction"].toInt(), 1);
    // After a successful save the editor closes, and the list must forget it, or the next Edit
    // would find a window that is gone.
    QTRY_VERIFY(!list->GetOpenEditor(3));
}

// The map comes before the source tree's lists: a big site's camera list takes seconds longer.
// The window is unmasked for the map meanwhile, and the tree says that it is loading rather
// than standing empty with no word.
void TestEmapList::editorTreeSaysItLoads()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby")})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    // Set after the list has loaded and before the editor opens: the camera reply is held back
    // until Release() is called with the same name.
    QVERIFY(Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.Camera"}, {"method", "List"}, {"hold", "cameras"}}));
    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
    list->SlotEdit();
    // The editor deletes itself on closing; the guarded pointer is what lets the end of the test
    // see that.
    QPointer<EmapEditorWidget> editor = list->GetOpenEditor(3);
    QVERIFY(editor);
    UlvoLoadingMask* mask = editor->GetSrcList()->GetLoadingMask();
    QTRY_VERIFY_WITH_TIMEOUT(!editor->IsMasked(), 20000);
    // The pending mask is nonzero while lists of the tree are outstanding. Together with the check
    // above it shows that the map and the tree finish loading independently.
    QVERIFY(editor->GetSrcList()->GetTree()->GetPendingMask() != 0);
    QVERIFY(mask->isVisible());
    QVERIFY(mask->GetLoadingWidget()->isVisible());
    QVERIFY2(mask->GetLoadingWidget()->GetText().contains("Loading"), qPrintable(mask->GetLoadingWidget()->GetText()));
    QVERIFY(Server.Release("cameras"));
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetSrcList()->GetTree()->GetPendingMask(), 0, 20000);
    QTRY_VERIFY(!mask->isVisible());
    QVERIFY(editor->GetSrcList()->isEnabled());
    // Nothing was changed, so the editor closes without asking.
    editor->SlotConfirmClose();
    QTRY_VERIFY(!editor);
}

// A site's camera list is read from the reply's text a run of cameras at a time, not parsed
// whole into a tree beside its text (a gigabyte on a big site): the tree is the same as the one
// read from the whole reply, which the client still parses where it logs replies whole.
void TestEmapList::editorTreeReadsTheCameraListAsAWhole()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby")})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    // Cameras of every state (offline, disabled, deleted ones are kept apart), some with I/O
    // ports, on the servers of a group; "total" claims fewer than the list holds.
    QJsonArray records;
    // Picked by n % 7, so camera 1 gets 2 and camera 7 gets 1. Over 1400 cameras each slot is used
    // 200 times, which makes 600 cameras with status 1 and 200 with each of the others.
    const int statuses[] = {1, 2, 3, 8, 11, 1, 1};
    for (int n = 1; n <= 1400; ++n) {
        // The divisors 7, 3, 5 and 4 share no factor, so the properties meet in every combination.
        // Camera 60 has status 11 (60 % 7 = 4), device type 4, owner 2 and an I/O port; camera 1
        // has status 2, type 1, owner 0 and no port.
        QJsonObject camera{{"id", n},
                           {"camIdOnRecServer", 1000 + n},
                           {"name", QStringLiteral("Camera %1").arg(n)},
                           {"camStatus", statuses[n % 7]},
                           {"deviceType", n % 3 == 0 ? 4 : 1},
                           {"ownerHbId", n % 5 == 0 ? 2 : 0}};
        if (n % 4 == 0)
            camera.insert("io_list", QJsonArray{QJsonObject{{"type", 0}, {"index", 0}, {"name", "DI 1"}}});
        records.append(camera);
    }
    // The claimed 1350 is less than the 1400 records sent, so a reader that stopped at the total
    // would lose cameras.
    const QJsonObject cameras{{"total", 1350}, {"cameras", records}};
    // The level is shared by the process, so it is kept here and put back after both passes.
    const int level = DebugLogger::Instance()->GetLevel(DebugLogger::WEBAPI);
    QStringList trees[2];
    for (int whole = 0; whole < 2; ++whole) {
        // The first pass runs at the usual level and reads the reply in runs; the second raises
        // the level so that the whole reply is parsed. The level must be set before the editor
        // sends its request.
        DebugLogger::Instance()->SetLevel(DebugLogger::WEBAPI, whole ? DebugLogger::LOG_DEBUG3 : level);
        // Scripted for one reply, so each pass sets up its own, with the same data both times.
        QVERIFY(Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.Camera"},
                                          {"method", "List"},
                                          {"count", 1},
                                          {"reply", QJsonObject{{"success", true}, {"data", cameras}}}}));
        list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
        list->SlotEdit();
        QPointer<EmapEditorWidget> editor = list->GetOpenEditor(3);
        QVERIFY(editor);
        // The tree and the map may finish in either order, so both are awaited before the items
        // are read.
        QTRY_VERIFY_WITH_TIMEOUT(editor->GetSrcList()->GetTree()->GetPendingMask() == 0 && !editor->IsMasked(), 30000);
        for (QTreeWidgetItem* item : editor->GetSrcList()->GetAllItems()) {
            QStringList cells;
            // Takes the edit value of each column, so two trees are equal only if their rows agree
            // in all columns, not just in the name.
            for (int column = 0; column < SRC_COL_COUNT; ++column)
                cells << item->data(column, Qt::EditRole).toString();
            trees[whole] << cells.join(QLatin1Char('|'));
        }
        editor->SlotConfirmClose();
        // The editor has to be gone before the next pass, or SlotEdit() would raise it instead of
        // loading the camera list again.
        QTRY_VERIFY(!editor);
    }
    DebugLogger::Instance()->SetLevel(DebugLogger::WEBAPI, level);
    // Keeps two trees that are both empty or cut short from passing as equal.
    QVERIFY2(trees[0].size() > 1350, qPrintable(QString::number(trees[0].size())));
    // The lists of the tree's replies follow one another in the order the replies came.
    trees[0].sort();
    trees[1].sort();
    QCOMPARE(trees[0], trees[1]);
}

void TestEmapList::editorDestroyedUnclosedLeavesTheList()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby")})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
    QTest::mouseClick(list->GetEditButton(), Qt::LeftButton);
    QPointer<EmapEditorWidget> editor = list->GetOpenEditor(3);
    QVERIFY(editor);
    // Gone without its close signal (its desktop let go of it): the list forgets it, and the
    // next Edit opens a new editor of the map.
    delete editor.data();
    // Checked without waiting: the list has to drop its entry while the editor is being destroyed,
    // since a pointer kept longer would dangle.
    QVERIFY(!list->GetOpenEditor(3));
    QTest::mouseClick(list->GetEditButton(), Qt::LeftButton);
    QVERIFY(list->GetOpenEditor(3));
    // A second Load shows that a new editor was really opened for the map.
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests("ULVO.Tarnwatch.Emap", "Load").size(), 2, 20000);
    delete list->GetOpenEditor(3);
}

// Creates a map from an empty editor: saving is refused until there is a picture, and then the
// request carries the picture file and its measures.
void TestEmapList::editorSavesNewMap()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby")})));
    QTemporaryDir dir;
    const QByteArray png = PngBytes(640, 480);
    const QString path = WriteFile(dir, QStringLiteral("new plan.png"), png);
    // The tests pass false for a new map and true for one that exists already.
    EditorGuard editor(new EmapEditorWidget(Json::Value(Json::objectValue), false));
    editor->SetExistingNames({QStringLiteral("Lobby")});
    editor->SetName(QString());
    editor->show();
    editor->GetNameEdit()->setText(QStringLiteral("Yard"));
    editor->SlotSave();
    QCOMPARE(MessageBoxes().size(), 1); // "Please upload an image."
    for (UlvoMsgWidget* box : MessageBoxes())
        box->close();
    editor->SlotSelectImage(path);
    // Choosing a picture enables the source list, as there is now something to place items on.
    QVERIFY(editor->GetSrcList()->isEnabled());
    QSignalSpy refreshed(editor.ptr.data(), &EmapEditorWidget::SigRefresh);
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.size(), 1, 20000);
    const QJsonObject params = Server.Requests("ULVO.Tarnwatch.Emap", "Save").first().toObject()["params"].toObject();
    // A new map has no id yet and is sent as -1.
    QCOMPARE(params["emapIds"].toInt(), -1);
    QCOMPARE(params["name"].toString(), QStringLiteral("Yard"));
    QCOMPARE(params["imgName"].toString(), QStringLiteral("new plan.png"));
    QCOMPARE(params["imgWidth"].toInt(), 640);
    QCOMPARE(params["imgHeight"].toInt(), 480);
    // The size is that of the PNG file itself, not of its longer Base64 text.
    QCOMPARE(params["byteSize"].toInt(), png.size());
    // Byte for byte the chosen file: the picture is passed on as it is and not encoded again.
    QCOMPARE(QByteArray::fromBase64(params["imgData"].toString().toLatin1()), png);
    QCOMPARE(params["items"].toObject()["list"].toArray().size(), 0);
    QVERIFY(refreshed.first().first().toInt() > 1000);
}

// The limit is tested on both sides, with 20 and 21 characters. Names are compared without regard
// to case, so "gARAGE" collides with "Garage", but a map may keep its own name.
void TestEmapList::editorNameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("own name unchanged") << "Lobby" << true;
    QTest::newRow("21 characters") << QString(21, QLatin1Char('x')) << false;
    QTest::newRow("20 characters") << QString(20, QLatin1Char('x')) << true;
    QTest::newRow("blank") << "" << false;
    QTest::newRow("other map, other case") << "gARAGE" << false;
}

void TestEmapList::editorNameRules()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby"), Map(4, "Garage")})));
    EditorGuard editor(new EmapEditorWidget(Json::Value(Json::objectValue), true));
    // The map's own name is in the list too, so the row with "Lobby" passes only if the editor
    // leaves it out of the comparison.
    editor->SetExistingNames({QStringLiteral("Lobby"), QStringLiteral("Garage")});
    editor->SetEmapId(3);
    editor->SetName(QStringLiteral("Lobby"));
    editor->show();
    // The map as the list delivers one without a picture; Save waits for it.
    editor->ShowDefaultImage(true);
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetLoadingFlags(), 0, 20000);
    editor->GetNameEdit()->setText(name);
    // With the name unchanged there would be nothing to save, and the editor would close without
    // the request that the accepted rows expect.
    editor->GetHideNamesBox()->setChecked(true); // something to save
    editor->SlotSave();
    if (accepted)
        QTRY_COMPARE_WITH_TIMEOUT(Server.Requests("ULVO.Tarnwatch.Emap", "Save").size(), 1, 20000);
    else
        QCOMPARE(Server.Requests("ULVO.Tarnwatch.Emap", "Save").size(), 0);
}

void TestEmapList::editorNewPictureClearsItems()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("b.png"), PngBytes(300, 200));
    // Named like a picture but holding text, so the failure has to come from reading the content
    // and not from the extension.
    const QString text = WriteFile(dir, QStringLiteral("fake.png"), "not a picture at all");

    EditorGuard editor(new EmapEditorWidget(Json::Value(Json::objectValue), true));
    editor->SetEmapId(3);
    editor->SetName(QStringLiteral("Lobby"));
    editor->show();
    QImage picture(494, 384, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // The picture is set before the items, whose centres, here 50 and 50, are points on it.
    editor->SetImage(picture);
    Json::Value record(Json::objectValue);
    record["type"] = 0;
    record["uniqueId"] = 4;
    record["status"] = 1;
    record["iconCenterX"] = 50;
    record["iconCenterY"] = 50;
    // Merely carries the record into SetItems(). It is deleted straight afterwards while the view
    // still shows one item, so the view has to make an item of its own.
    auto* holder = new EmapItemWidget(nullptr, false);
    holder->SetItemInfo(record);
    editor->SetItems({holder});
    delete holder;
    QCOMPARE(editor->GetView()->GetItems().size(), 1);

    editor->SlotSelectImage(text);
    QCOMPARE(MessageBoxes().size(), 1); // "Failed to read the attributes ..."
    for (UlvoMsgWidget* box : MessageBoxes())
        box->close();
    // A file that cannot be read leaves the map as it was, items included.
    QCOMPARE(editor->GetView()->GetItems().size(), 1);

    editor->SlotSelectImage(path);
    // A readable picture drops the items at once, as they were placed on the old one.
    QCOMPARE(editor->GetView()->GetItems().size(), 0);
    QVERIFY(editor->IsModified());
    // Builds the parameters of a save without sending it, so no reply is needed here.
    const Json::Value params = editor->BuildSaveParams();
    QCOMPARE(int(params["items"]["list"].size()), 0);
    // 300 is the width of the new picture; 494 would mean that the old one was still in use.
    QCOMPARE(GetJsonInt(params, "imgWidth", 0), 300);
}

// OK on an untouched map just closes the editor, while closing a new map that has a picture needs
// a Yes first.
void TestEmapList::editorUnchangedClosesWithoutRequest()
{
    QPointer<EmapEditorWidget> editor = new EmapEditorWidget(Json::Value(Json::objectValue), true);
    editor->SetEmapId(3);
    editor->SetName(QStringLiteral("Lobby"));
    editor->show();
    editor->SlotSave();
    // The editor deletes itself through the event loop, so the pointer is polled until it turns
    // null.
    QTRY_VERIFY(!editor);
    QCOMPARE(Server.Requests("ULVO.Tarnwatch.Emap", "Save").size(), 0);

    // A new map with a picture asks before it is thrown away.
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("c.png"), PngBytes(100, 100));
    QPointer<EmapEditorWidget> fresh = new EmapEditorWidget(Json::Value(Json::objectValue), false);
    fresh->show();
    fresh->SlotSelectImage(path);
    fresh->SlotConfirmClose();
    QVERIFY(fresh && fresh->isVisible());
    QCOMPARE(MessageBoxes().size(), 1);
    // Emitting the box's signal has the effect of a click on Yes. The editor must stay open until
    // then, which is checked just before.
    emit MessageBoxes().first()->SigYesClicked();
    QTRY_VERIFY(!fresh);
}

void TestEmapList::editorFailedSaveOfDisplayOptionsSavesAgain()
{
    // The lasting answer to Save is success; the script added next overrides it for one request.
    // The first save therefore fails with 400 and the second succeeds.
    QVERIFY(Server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Emap"},
                                          {"method", "Save"},
                                          {"reply", QJsonObject{{"success", true}, {"data", QJsonObject()}}}}));
    QVERIFY(Server.Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.Emap"}, {"method", "Save"}, {"error_code", 400}, {"count", 1}}));
    QPointer<EmapEditorWidget> editor = new EmapEditorWidget(Json::Value(Json::objectValue), true);
    editor->SetEmapId(3);
    editor->SetName(QStringLiteral("Lobby"));
    editor->show();
    // The map as the list delivers one without a picture; Save waits for it.
    editor->ShowDefaultImage(true);
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetLoadingFlags(), 0, 20000);
    editor->GetHideNamesBox()->setChecked(true);
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(MessageBoxes().size(), 1, 20000);
    QCOMPARE(Server.Requests("ULVO.Tarnwatch.Emap", "Save").size(), 1);
    MessageBoxes().first()->close();
    // Not stored: the option is still a change, and OK sends it again.
    QVERIFY(editor && editor->IsModified());
    editor->SlotSave();
    // The second save succeeds and the editor closes, so it must not be used after this line.
    QTRY_VERIFY_WITH_TIMEOUT(!editor, 20000);
    const QJsonArray saves = Server.Requests("ULVO.Tarnwatch.Emap", "Save");
    QCOMPARE(saves.size(), 2);
    // The repeated request has to carry the option again; had the failed save marked it as stored,
    // the editor would have closed without sending anything.
    QCOMPARE(saves.last().toObject()["params"].toObject()["hideItemName"].toBool(), true);
}

void TestEmapList::editorLoadFailureCloses()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby")})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    // Scripted once the list has its row, so that the failure meets the Load sent by the editor.
    QVERIFY(Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.Emap"}, {"method", "Load"}, {"error_code", 418}}));
    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
    list->SlotEdit();
    QPointer<EmapEditorWidget> editor = list->GetOpenEditor(3);
    QVERIFY(editor);
    QTRY_COMPARE_WITH_TIMEOUT(MessageBoxes().size(), 1, 20000);
    // The box is answered by its signal; the editor closes in reply to that, not when the error
    // arrives.
    emit MessageBoxes().first()->SigOkClicked();
    // Hidden is enough, as the deletion may follow later.
    QTRY_VERIFY(!editor || !editor->isVisible());
}

// "opens" tells where the fault is found. A bad flag is in the list's own record and stops the
// editor from being created; a bad item comes with the load, when the editor already exists.
void TestEmapList::editorRefusesAnUnreadableMap_data()
{
    QTest::addColumn<QJsonObject>("map");
    QTest::addColumn<bool>("opens");
    QJsonObject flag = Map(3, "Lobby");
    flag["hideItemName"] = "true";
    QTest::newRow("display flag as text") << flag << false;
    QTest::newRow("item id on its server as text")
        << Map(3, "Lobby", 1,
               QJsonArray{QJsonObject{
                   {"type", 0}, {"uniqueId", 4}, {"id", 4}, {"hbId", 0}, {"camIdOnRec", "4"}, {"name", "Cam 4"}}})
        << true;
    // 3000000000 is above 2147483647, the largest int, and would not survive the conversion. It is
    // written as a double because the literal does not fit an int either.
    QTest::newRow("item port past the int range")
        << Map(3, "Lobby", 1,
               QJsonArray{QJsonObject{
                   {"type", 3}, {"uniqueId", 2}, {"id", 2}, {"hbId", 0}, {"portIdx", 3000000000.0}, {"name", "DI 1"}}})
        << true;
}

// The editor sends the map's flags and items back: a map it cannot read whole is said, and
// not opened or closed with the box, rather than saved with defaults.
void TestEmapList::editorRefusesAnUnreadableMap()
{
    QFETCH(QJsonObject, map);
    QFETCH(bool, opens);
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{map})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
    list->SlotEdit();
    QPointer<EmapEditorWidget> editor = list->GetOpenEditor(3);
    // Checked right after the slot, before the event loop can bring the editor its items.
    QCOMPARE(bool(editor), opens);
    QTRY_COMPARE_WITH_TIMEOUT(MessageBoxes().size(), 1, 20000);
    QVERIFY(MessageBoxes().first()->GetTextLabel()->text().contains(TranslateTextKey("tq_common_error_system")));
    emit MessageBoxes().first()->SigOkClicked();
    QTRY_VERIFY(!editor || !editor->isVisible());
    // In both cases nothing may be sent, since a save would store defaults in place of what could
    // not be read.
    QCOMPARE(Server.Requests("ULVO.Tarnwatch.Emap", "Save").size(), 0);
}

// A refused save shows the server's error; only a map that no longer exists (418) takes the
// editor away with the box's OK, any other refusal leaves the edits for another try.
void TestEmapList::editorSaveFailure_data()
{
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<bool>("closes");
    QTest::newRow("map gone closes at OK") << 418 << true;
    QTest::newRow("other refusal stays open") << 400 << false;
}

void TestEmapList::editorSaveFailure()
{
    QFETCH(int, errorCode);
    QFETCH(bool, closes);
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby")})));
    // The refusal applies to one request. It is scripted before the editor exists, since it
    // concerns Save alone.
    QVERIFY(Server.Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.Emap"}, {"method", "Save"}, {"error_code", errorCode}, {"count", 1}}));
    QPointer<EmapEditorWidget> editor = new EmapEditorWidget(Json::Value(Json::objectValue), true);
    editor->SetEmapId(3);
    editor->SetName(QStringLiteral("Lobby"));
    editor->show();
    // The map as the list delivers one without a picture; Save waits for it.
    editor->ShowDefaultImage(true);
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetLoadingFlags(), 0, 20000);
    editor->GetHideNamesBox()->setChecked(true);
    QSignalSpy refreshed(editor.data(), &EmapEditorWidget::SigRefresh);
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(MessageBoxes().size(), 1, 20000);
    QVERIFY(editor && editor->isVisible());
    // OK is what takes the editor away when the map is gone. The loop below closes a box that the
    // signal alone left open, so it does not remain for the next test.
    emit MessageBoxes().first()->SigOkClicked();
    for (UlvoMsgWidget* box : MessageBoxes())
        box->close();
    // A refused save changed nothing on the server, so the list must not be told to reload.
    QCOMPARE(refreshed.size(), 0);
    if (closes) {
        QTRY_VERIFY(!editor || !editor->isVisible());
        return;
    }
    // Gives a wrong close time to happen before the editor is checked to be still there.
    QTest::qWait(100);
    QVERIFY(editor && editor->isVisible());
    QVERIFY(editor->IsModified());
}

void TestEmapList::editorOfMapWithoutPictureLoads()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby")})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    // Answers Load with a file size of 0 and neither picture nor items, so no picture will ever
    // arrive to end the loading.
    QVERIFY(Server.Script(QJsonObject{
        {"api", "ULVO.Tarnwatch.Emap"},
        {"method", "Load"},
        {"reply",
         QJsonObject{{"success", true},
                     {"data", QJsonObject{{"emap", QJsonArray{QJsonObject{{"name", "Lobby"}, {"filesize", 0}}}}}}}}}));
    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
    list->SlotEdit();
    QPointer<EmapEditorWidget> editor = list->GetOpenEditor(3);
    QVERIFY(editor);
    // The map's own loading ends: the editor is not left masked waiting for a picture.
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetLoadingFlags() & 1, 0, 20000);
}

// Until the map's picture and items have come, a save would store the map without its
// devices: the editor says it is still loading and sends nothing.
void TestEmapList::editorSaveWaitsForTheMap()
{
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby")})));
    // Lets a Save succeed if one is sent, so that the count of 0 below is due to the editor
    // holding it back.
    QVERIFY(Server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Emap"},
                                          {"method", "Save"},
                                          {"reply", QJsonObject{{"success", true}, {"data", QJsonObject()}}}}));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    // The load takes 1500 ms, well beyond the 200 ms waited below, so the attempt to save falls
    // inside the loading time.
    QVERIFY(Server.Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.Emap"}, {"method", "Load"}, {"count", 1}, {"delay_ms", 1500}}));
    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
    list->SlotEdit();
    QPointer<EmapEditorWidget> editor = list->GetOpenEditor(3);
    QVERIFY(editor);
    // Bit 0 stands for the loading of the map itself; the other flags may belong to further lists
    // and do not matter here.
    QVERIFY(editor->GetLoadingFlags() & 1);
    // Flips the box whatever its state, so there is a change. Without one, Save would simply close
    // the editor.
    editor->GetHideNamesBox()->setChecked(!editor->GetHideNamesBox()->isChecked());
    editor->SlotSave();
    QCOMPARE(editor->GetBottomBar()->GetStatusWidget()->GetText(), TranslateTextKey("tq_common_common_loading"));
    QTest::qWait(200);
    QCOMPARE(Server.Requests("ULVO.Tarnwatch.Emap", "Save").size(), 0);
    // Waits for the delayed reply, which shows that the loading still ends normally after the
    // refused save.
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetLoadingFlags(), 0, 20000);
}

void TestEmapList::shortcutRecord_data()
{
    QTest::addColumn<int>("hbId");
    QTest::newRow("logged-in server") << 0;
    QTest::newRow("recording server") << 4;
}

// Writes a shortcut from a list row and reads it back for the viewer, without a server. A small
// model with the three roles takes the place of the list.
void TestEmapList::shortcutRecord()
{
    QFETCH(int, hbId);
    QStandardItemModel model;
    auto* row = new QStandardItem;
    row->setData(12, EMAP_ROLE_ID);
    row->setData(QStringLiteral("Hall"), EMAP_ROLE_NAME);
    row->setData(QStringLiteral("hall.png"), EMAP_ROLE_FILENAME);
    model.appendRow(row);
    Json::Value shortcut(Json::objectValue);
    EmapCreateDesktopShortcutDelegate::FillShortcut(shortcut, model.index(0, 0), hbId);
    QCOMPARE(QString::fromStdString(shortcut["title"].asString()), QStringLiteral("Hall"));
    const Json::Value& param = shortcut["param"];
    QCOMPARE(GetJsonInt(param, "itemId", 0), 12);
    // The default -1 tells a missing member from a stored 0, which is the valid id of the
    // logged-in server.
    QCOMPARE(GetJsonInt(param, "hbId", -1), hbId);
    QCOMPARE(GetJsonBool(param, "blCmsApp", false), true);
    QCOMPARE(QString::fromStdString(param["iconError"]["SZ_2X"].asString()),
             QStringLiteral("resources/images/2x/emap/icon_shortcut_emap_error.png"));
    // Interaction data is written for a map on the logged-in server, with the id of the map; for a
    // recording server it must be absent.
    if (hbId == 0) {
        QCOMPARE(GetJsonInt(param["interactionData"], "type", 0), 1);
        QCOMPARE(GetJsonInt(param["interactionData"], "id", 0), 12);
    } else {
        QVERIFY(param["interactionData"].isNull());
    }
    const Json::Value& viewer = shortcut["launchParams"]["emap:emap_viewer"];
    QCOMPARE(QString::fromStdString(viewer["className"].asString()), QStringLiteral("ULVO.TQ.App.EmapViewer.Instance"));
    QCOMPARE(GetJsonInt(viewer, "emapId", 0), 12);
    QCOMPARE(GetJsonInt(viewer, "ownerHbId", -1), hbId);
    QVERIFY(QString::fromStdString(shortcut["icon"].asString()).contains(QStringLiteral("Emap.Image")));
    // The desktop hands the stored record back; the viewer opens from what the app wrote.
    const Json::Value params = EmapViewerParamsOfShortcut(shortcut);
    QCOMPARE(GetJsonInt(params, "EmapId", 0), 12);
    QCOMPARE(GetJsonInt(params, "HbId", -1), hbId);
    QCOMPARE(QString::fromStdString(params["EmapName"].asString()), QStringLiteral("Hall"));
}

// A stored record that is not as the app wrote it opens the viewer on the logged-in server
// with no map rather than failing.
void TestEmapList::shortcutRecordMalformed_data()
{
    // From the outside in: the record, its launch parameters and then the single values have the
    // wrong type.
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("no object") << QByteArray("[1, 2]");
    QTest::newRow("launch parameters no object") << QByteArray(R"({"launchParams": 5})");
    QTest::newRow("server id no number") << QByteArray(
        R"({"launchParams": {"emap:emap_viewer": {"ownerHbId": "x", "emapId": null}}})");
}

void TestEmapList::shortcutRecordMalformed()
{
    QFETCH(QByteArray, record);
    Json::Value shortcut;
    // The texts are valid JSON and parse with result 0, so it is their shape that
    // EmapViewerParamsOfShortcut() has to cope with.
    QCOMPARE(Parse(record.toStdString(), shortcut, false), 0);
    const Json::Value params = EmapViewerParamsOfShortcut(shortcut);
    // Expects a written 0 and not a missing member, which would give the default -1.
    QCOMPARE(GetJsonInt(params, "HbId", -1), 0);
    // No map is expressed as null, not as id 0.
    QVERIFY(params["EmapId"].isNull());
}

// A map's desktop shortcut asks the server whether the map still exists before its row is
// selected; a missing one is said so and the selection stays.
void TestEmapList::shortcutLaunchChecksTheMap_data()
{
    QTest::addColumn<int>("emapId");
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing map selected") << 7 << true;
    QTest::newRow("missing map refused") << 9 << false;
}

void TestEmapList::shortcutLaunchChecksTheMap()
{
    QFETCH(int, emapId);
    QFETCH(bool, exists);
    QVERIFY(Server.AddFixture(ListStore(QJsonArray{Map(3, "Lobby"), Map(7, "Garage")})));
    EmapListWidget* list = OpenList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!list->IsMasked(), 20000);
    // The first map is current after loading. Both rows ask for another one, so a moved and an
    // unmoved selection can be told apart.
    QCOMPARE(list->GetListView()->currentIndex().data(EMAP_ROLE_ID).toInt(), 3);
    Json::Value shortcut(Json::objectValue);
    // The id and the server are under "param", the same two members that shortcutRecord checks in
    // a written shortcut.
    shortcut["param"]["itemId"] = emapId;
    shortcut["param"]["hbId"] = 0;
    list->HandleLaunchParam(shortcut);
    // The server is asked even for map 7, which the list already shows.
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests("ULVO.Tarnwatch.Emap", "CheckEmapValid").size(), 1, 20000);
    QCOMPARE(Server.Requests("ULVO.Tarnwatch.Emap", "CheckEmapValid")
                 .first()
                 .toObject()["params"]
                 .toObject()["emapId"]
                 .toInt(),
             emapId);
    if (exists) {
        // The row is selected when the answer arrives, so the current id is polled.
        QTRY_COMPARE_WITH_TIMEOUT(list->GetListView()->currentIndex().data(EMAP_ROLE_ID).toInt(), emapId, 20000);
        QVERIFY(MessageBoxes().isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(MessageBoxes().size(), 1, 20000);
    QVERIFY(MessageBoxes().first()->GetTextLabel()->text().contains(GetText(1251)));
    // The selection is compared after the box has appeared, when the answer has been dealt with.
    QCOMPARE(list->GetListView()->currentIndex().data(EMAP_ROLE_ID).toInt(), 3);
    for (UlvoMsgWidget* box : MessageBoxes())
        box->close();
}

// Lets a test runner create the test without seeing its class, which is declared in this source
// file alone. The object has no parent, so the caller has to delete it.
QObject* NewTestEmapList()
{
    return new TestEmapList;
}

#include "TestEmapList.moc"
