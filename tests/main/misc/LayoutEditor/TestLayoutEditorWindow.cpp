// The layout editor window against the test server: what it selects after loading, its
// save and delete requests and what it selects after them, the refusals that send nothing,
// and the video-wall editor's own requests.
#include "UlvoTestServer.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"
#include "main/misc/LayoutEditor/Editor/LayoutEditor.h"
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutList.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const char* const kLayoutApi = "ULVO.Tarnwatch.Layout";
const char* const kVdApi = "ULVO.Tarnwatch.Viewdeck.Layout";

// Builds one layout in the form the live view's server call uses. The cell count defaults to 4 and
// the channel list is empty, so a test that needs cameras has to add them.
QJsonObject Layout(int id, const QString& name, bool isDefault = false, int type = 4)
{
    return {{"id", id},       {"name", name},   {"type", type}, {"camGrpId", -1},          {"isDefault", isDefault},
            {"privilege", 1}, {"interval", 10}, {"emapid", 0},  {"Channels", QJsonArray()}};
}

// The default layout is the third, not the first, so that picking the default and picking the
// first row give different results.
QJsonArray LiveLayouts()
{
    return {Layout(0, "Auto"), Layout(12, "Lobby"), Layout(15, "Gate", true, 9), Layout(20, "Yard")};
}

// Gives each parameter as compact JSON text, which keeps its type visible. A JSON document needs
// an array or object at the top, so each value is wrapped in an array: the number 20 becomes [20]
// and the text "20" becomes ["20"]. A key the request lacks becomes [null] and so fails the
// comparison.
QStringList Params(const QJsonObject& request, const QStringList& keys)
{
    const QJsonObject params = request.value("params").toObject();
    QStringList values;
    for (const QString& key : keys)
        values << QString::fromUtf8(QJsonDocument(QJsonArray{params.value(key)}).toJson(QJsonDocument::Compact));
    return values;
}
} // namespace

// One server serves the whole class, while the stores, the desktop host and the editor are made
// anew for each test. A test seeds the server, opens an editor, waits for its load, and then
// compares both the editor's state and the requests the server recorded.
class TestLayoutEditorWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void SelectionAfterOpening_data();
    void SelectionAfterOpening();
    void SortFailureStillLoads();
    void SaveNewLayoutBuiltByDrops();
    void AddStartsFromABlankForm();
    void SaveRefusals_data();
    void SaveRefusals();
    void SaveFailureShowsTheError();
    void SaveAnsweredWithAWideActionTime_data();
    void SaveAnsweredWithAWideActionTime();
    void DeleteSelectsTheFirst();
    void DeleteSelectsTheFirstShownRow();
    void DeletingEveryRowIsRefused();
    void DecoderEditor();
    void CameraGroupPreviewGrid_data();
    void CameraGroupPreviewGrid();
    void ClosingUnchangedAsksNothing_data();
    void ClosingUnchangedAsksNothing();

private:
    // Returns while the load is still running. A test that needs the layouts has to call
    // WaitLoaded next.
    LayoutEditorLT* OpenLive(int focusId);
    void SeedLive(const QJsonArray& layouts);
    bool WaitLoaded(LayoutEditorBase* editor);
    QString StatusText(LayoutEditorBase* editor) const;

    UlvoTestServer m_server;
    QScopedPointer<TestStoreAccess> m_stores;
    QScopedPointer<TestDesktopHost> m_host;
    // Guarded, because the editor can be gone before cleanup() gets to it, for instance after it
    // was closed.
    QPointer<LayoutEditorBase> m_editor;
};

void TestLayoutEditorWindow::initTestCase()
{
    // The server has to run first, since the login data below takes its port.
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    // The session id is set by hand, so the tests need no login request.
    login->SetSessionId(QStringLiteral("layout-session"));
}

void TestLayoutEditorWindow::init()
{
    // The tests compare exact numbers of requests, such as one LayoutSave, so nothing recorded for
    // an earlier test may remain.
    QVERIFY(m_server.Reset());
    QVariantMap info;
    info.insert(QStringLiteral("userPriv"), 1);
    info.insert(QStringLiteral("inaAdvancedPriv"), 0);
    GlobalStore::GetTqInfo()->SetInfo(info);
    m_stores.reset(new TestStoreAccess);
    m_host.reset(new TestDesktopHost);
}

void TestLayoutEditorWindow::cleanup()
{
    // The editor is a child of the host's area and goes before the host. If it is already gone the
    // guarded pointer is null, and deleting null does nothing.
    delete m_editor.data();
    // findChildren returns a list of its own, so deleting boxes does not disturb the loop.
    for (UlvoMsgWidget* box : m_host->m_pMain->findChildren<UlvoMsgWidget*>())
        delete box;
    m_host.reset();
    m_stores.reset();
    // The layout store is global and outlives the test. Left filled, it would hand these layouts
    // to the next one.
    GlobalStore::GetLayoutInfo()->Clear();
}

// Registers the replies a live view editor needs and then fills the global layout store, as it
// would be after a login. It has to run before OpenLive, and before any Script call, which
// replaces one of these replies.
void TestLayoutEditorWindow::SeedLive(const QJsonArray& layouts)
{
    const QJsonObject seed{{"0", layouts}};
    QVERIFY(
        m_server.AddFixture({{"api", kLayoutApi}, {"method", "List"}, {"handler", "layout_list"}, {"layouts", seed}}));
    QVERIFY(m_server.AddFixture({{"api", kLayoutApi}, {"method", "LayoutSave"}, {"handler", "layout_save"}}));
    QVERIFY(m_server.AddFixture({{"api", kLayoutApi}, {"method", "LayoutDelete"}, {"handler", "layout_delete"}}));
    QVERIFY(
        m_server.AddFixture({{"api", kLayoutApi}, {"method", "LayoutLoadDefault"}, {"handler", "layout_sort_info"}}));
    QVERIFY(m_server.AddFixture(
        {{"api", kLayoutApi},
         {"method", "LayoutLoad"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"layout", QJsonArray()}}}}}}));
    UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo();
    // The spy is made before the request, so that the answer cannot slip past it.
    QSignalSpy fetched(store, &UlvoLayoutInfo::SigLoadLayoutFinished);
    store->FetchLayoutList({0, 1}, FETCH_REASON_LOGIN, {}, 0);
    QVERIFY(fetched.wait(10000));
}

LayoutEditorLT* TestLayoutEditorWindow::OpenLive(int focusId)
{
    auto* editor = new LayoutEditorLT(0, 0);
    // Stored at once, so that cleanup() deletes the editor even if the test fails halfway.
    m_editor = editor;
    editor->setParent(m_host->m_pArea);
    m_host->OpenDesktopWin(editor);
    // The id has to be known before the load starts, because the layout is selected when the load
    // finishes.
    editor->SetFocusLayoutId(focusId);
    editor->LoadLayouts(false);
    return editor;
}

bool TestLayoutEditorWindow::WaitLoaded(LayoutEditorBase* editor)
{
    // Each bit stands for something still awaited, so 0 means the load is complete. The event loop
    // runs during the wait, and after ten seconds without success the result is false.
    return QTest::qWaitFor([editor] { return editor->GetLoadDataFlags() == 0; }, 10000);
}

QString TestLayoutEditorWindow::StatusText(LayoutEditorBase* editor) const
{
    return editor->GetForm()->GetBottomBar()->GetStatusWidget()->GetText();
}

void TestLayoutEditorWindow::SelectionAfterOpening_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("selectedId");
    QTest::newRow("the live view's layout") << 12 << 12;
    // Id 99 is in no layout, so the choice falls on 15, the one LiveLayouts() marks as default,
    // and not on id 0 in the first row.
    QTest::newRow("an unknown one gives the default") << 99 << 15;
}

void TestLayoutEditorWindow::SelectionAfterOpening()
{
    QFETCH(int, focus);
    QFETCH(int, selectedId);
    SeedLive(LiveLayouts());
    LayoutEditorLT* editor = OpenLive(focus);
    QVERIFY(WaitLoaded(editor));
    // Checked before the index is used: -1 means that no layout is selected and would read outside
    // the list below.
    QVERIFY(editor->GetSelectedIndex() >= 0);
    QCOMPARE(editor->GetLayouts()[editor->GetSelectedIndex()].id, selectedId);
    // The list and the form hold the layout separately, so both are compared.
    QCOMPARE(editor->GetForm()->GetStatusInfo()->GetLayout().id, selectedId);
    QCOMPARE(editor->GetLayoutList()->GetRowCount(), 4);
    // The layout with id 0 stays first whatever the sorting.
    QCOMPARE(editor->GetLayoutList()->GetListView()->model()->index(0, 0).data(256).toInt(), 0);
    const QJsonArray sortCalls = m_server.Requests(kLayoutApi, "LayoutLoadDefault");
    QCOMPARE(sortCalls.size(), 1);
    // The focus id sent is -1 for 12 as well as for 99: the request just fetches the sorting, and
    // the editor itself picks the layout.
    QCOMPARE(Params(sortCalls[0].toObject(), {"appType", "focusId", "blGetSortInfo"}),
             (QStringList{"[0]", "[-1]", "[true]"}));
}

void TestLayoutEditorWindow::SortFailureStillLoads()
{
    SeedLive(LiveLayouts());
    // Scripted after SeedLive, so that it takes the place of the normal answer for this call.
    QVERIFY(m_server.Script({{"api", kLayoutApi}, {"method", "LayoutLoadDefault"}, {"error_code", 117}}));
    LayoutEditorLT* editor = OpenLive(20);
    QVERIFY(WaitLoaded(editor));
    // Without the sorting, the layout asked for is still found and selected.
    QCOMPARE(editor->GetLayouts()[editor->GetSelectedIndex()].id, 20);
}

void TestLayoutEditorWindow::SaveNewLayoutBuiltByDrops()
{
    SeedLive(LiveLayouts());
    LayoutEditorLT* editor = OpenLive(12);
    QVERIFY(WaitLoaded(editor));
    editor->SlotAddLayout();
    // A layout that is being added has no row yet, hence no index.
    QCOMPARE(editor->GetSelectedIndex(), -1);
    LayoutEditForm* form = editor->GetForm();
    form->GetNameEdit()->setText(QStringLiteral("Dock"));
    // A camera from the source list dropped on the first cell.
    UlvoSrcTreeWidget* tree = form->GetSrcList()->GetTree();
    // The source list is filled by hand with the columns a camera needs. The tree takes ownership
    // of the item.
    auto* item = new QTreeWidgetItem;
    item->setData(SRC_COL_NAME, Qt::EditRole, QStringLiteral("Cam 7"));
    item->setData(SRC_COL_TYPE, Qt::EditRole, 0);
    item->setData(SRC_COL_ID, Qt::EditRole, 7);
    item->setData(SRC_COL_STATUS, Qt::EditRole, 1);
    tree->addTopLevelItem(item);
    // The mime data below names no camera. The drop takes it from the tree's selection, so without
    // this line the cell would stay empty.
    item->setSelected(true);
    DragDropLayoutDisplayWidget* grid = form->GetGridDisplay();
    QMimeData mime;
    // The scope id ties the drag to this form, so it is taken from the form itself.
    mime.setData(QStringLiteral("DragScopeId"), form->GetDragScopeId());
    mime.setData(QStringLiteral("DragFromSrcList"), QByteArray());
    // The events are sent straight to the grid, so the point is in its coordinates: the middle of
    // the first cell.
    const QPoint at = grid->GetCell(0)->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // As in a real drag, the grid sees the enter event before the drop. sendEvent returns after
    // the event is handled, so events on the stack are fine.
    QCoreApplication::sendEvent(grid, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &drop);
    QCOMPARE(form->GetStatusInfo()->GetLayout().channels.size(), 1);

    // Created after the first load is over, so the signal it waits for is that of the reload after
    // the save.
    QSignalSpy loaded(editor, &LayoutEditorBase::SigLoadDone);
    editor->SlotSave();
    QVERIFY(loaded.wait(10000));
    const QJsonArray saves = m_server.Requests(kLayoutApi, "LayoutSave");
    QCOMPARE(saves.size(), 1);
    // An id of -1 asks the server for a new layout. The type 4 was never set here and is what a
    // blank form starts with.
    QCOMPARE(Params(saves[0].toObject(), {"id", "appType", "name", "type"}),
             (QStringList{"[-1]", "[0]", "[\"Dock\"]", "[4]"}));
    const QJsonArray cams = saves[0].toObject().value("params").toObject().value("camList").toArray();
    QCOMPARE(cams.size(), 1);
    QCOMPARE(cams[0].toObject().value("camId").toInt(), 7);
    // The store was asked again for the changed layout, and the new layout, listed last, is selected.
    QVERIFY(m_server.Requests(kLayoutApi, "List").size() >= 2);
    QCOMPARE(editor->GetLayouts().size(), 5);
    // Four layouts were there before, with indexes 0 to 3, so the new one is at 4.
    QCOMPARE(editor->GetSelectedIndex(), 4);
    QCOMPARE(editor->GetLayouts()[4].name, QStringLiteral("Dock"));
    // This layout came back from the server, so the dropped camera made the whole round trip.
    QCOMPARE(editor->GetLayouts()[4].channels.size(), 1);
    QVERIFY(StatusText(editor).contains(GetTextByKey(QStringLiteral("tq_common_setting_applied"))));
}

// "+" over the default layout: the new layout's name is empty and its default box clear,
// not the shown layout's.
void TestLayoutEditorWindow::AddStartsFromABlankForm()
{
    SeedLive(LiveLayouts());
    // Layout 15 has both a name and a set default box, so anything left over in the form would
    // show.
    LayoutEditorLT* editor = OpenLive(15);
    QVERIFY(WaitLoaded(editor));
    LayoutEditForm* form = editor->GetForm();
    // These two checks make sure there was something to clear before the add.
    QCOMPARE(form->GetNameEdit()->text(), QStringLiteral("Gate"));
    QVERIFY(form->GetDefaultBox()->isChecked());
    editor->SlotAddLayout();
    QCOMPARE(form->GetNameEdit()->text(), QString());
    QVERIFY(!form->GetDefaultBox()->isChecked());
    // The box is clear but can be used, so the new layout may still be made the default.
    QVERIFY(form->GetDefaultBox()->isEnabled());
    QVERIFY(!form->GetStatusInfo()->GetLayout().isDefault);
}

void TestLayoutEditorWindow::SaveRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("textKey");
    // "Lobby" is the name layout 12 already has, so the form equals what is stored.
    QTest::newRow("nothing changed") << "Lobby"
                                     << "tq_common_setting_nochange";
    // The other layout is called "Gate": names that differ just in case count as the same.
    QTest::newRow("name of another layout") << "gate"
                                            << "tq_common_forminvalid";
    QTest::newRow("empty name") << ""
                                << "tq_common_forminvalid";
}

void TestLayoutEditorWindow::SaveRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, textKey);
    SeedLive(LiveLayouts());
    LayoutEditorLT* editor = OpenLive(12);
    QVERIFY(WaitLoaded(editor));
    editor->GetForm()->GetNameEdit()->setText(name);
    editor->SlotSave();
    QVERIFY(StatusText(editor).contains(GetTextByKey(textKey)));
    // Gives a request that was sent by mistake the chance to go out before the server's record is
    // read.
    QCoreApplication::processEvents();
    QVERIFY(m_server.Requests(kLayoutApi, "LayoutSave").isEmpty());
}

void TestLayoutEditorWindow::SaveFailureShowsTheError()
{
    SeedLive(LiveLayouts());
    // The stored layouts stay as they were: this one save is answered with an error.
    QVERIFY(m_server.Script({{"api", kLayoutApi}, {"method", "LayoutSave"}, {"error_code", 105}}));
    LayoutEditorLT* editor = OpenLive(12);
    QVERIFY(WaitLoaded(editor));
    editor->GetForm()->GetNameEdit()->setText(QStringLiteral("Lobby 2"));
    editor->SlotSave();
    // The end of the mask is what marks the failed save as finished, as no reload follows to wait
    // for.
    QTRY_VERIFY_WITH_TIMEOUT(!editor->IsMasked(), 10000);
    QVERIFY(!StatusText(editor).isEmpty());
    // The edits stay for another try.
    QCOMPARE(editor->GetForm()->GetNameEdit()->text(), QStringLiteral("Lobby 2"));
    QCOMPARE(editor->GetLayouts()[editor->GetSelectedIndex()].id, 12);
}

void TestLayoutEditorWindow::SaveAnsweredWithAWideActionTime_data()
{
    // A double, since two of the values do not fit into an int.
    QTest::addColumn<double>("actionTime");
    QTest::addColumn<int>("kept");
    QTest::newRow("in the int range") << 1700000000.0 << 1700000000;
    // The largest 32-bit int is 2147483647. 3000000000 lies above it, so the editor keeps 0 and
    // not a wrapped number.
    QTest::newRow("past the int range") << 3000000000.0 << 0;
    QTest::newRow("below the int range") << -3000000000.0 << 0;
}

// A save whose reply holds an action time the editor cannot keep finishes like any other:
// the time reads as none, the list is fetched again and the editor is unmasked.
void TestLayoutEditorWindow::SaveAnsweredWithAWideActionTime()
{
    QFETCH(double, actionTime);
    QFETCH(int, kept);
    SeedLive(LiveLayouts());
    // The scripted reply stands in for the save handler's own, because the test has to choose the
    // action time.
    QVERIFY(m_server.Script(
        {{"api", kLayoutApi},
         {"method", "LayoutSave"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"id", 12}, {"actionTime", actionTime}}}}}}));
    LayoutEditorLT* editor = OpenLive(12);
    QVERIFY(WaitLoaded(editor));
    // Counted after opening, so a higher number later can come from the save alone.
    const int lists = m_server.Requests(kLayoutApi, "List").size();
    editor->GetForm()->GetNameEdit()->setText(QStringLiteral("Lobby 2"));
    QSignalSpy loaded(editor, &LayoutEditorBase::SigLoadDone);
    editor->SlotSave();
    // The reply cannot have been handled yet, as the event loop has not run since SlotSave. The
    // mask must be there from the start.
    QVERIFY(editor->IsMasked());
    QVERIFY(loaded.wait(10000));
    // The mask need not be gone at the moment the load signal arrives, so this waits for it
    // separately.
    QTRY_VERIFY_WITH_TIMEOUT(!editor->IsMasked(), 10000);
    QCOMPARE(editor->GetActionTime(), kept);
    QVERIFY(m_server.Requests(kLayoutApi, "List").size() > lists);
    QVERIFY(StatusText(editor).contains(GetTextByKey(QStringLiteral("tq_common_setting_applied"))));
}

void TestLayoutEditorWindow::DeleteSelectsTheFirst()
{
    SeedLive(LiveLayouts());
    // Opens the last of the four, so that index 0 afterwards is a real change of selection.
    LayoutEditorLT* editor = OpenLive(20);
    QVERIFY(WaitLoaded(editor));
    QSignalSpy loaded(editor, &LayoutEditorBase::SigLoadDone);
    // Sends the request at once, without the question SlotConfirmDeleteLayout would put first.
    editor->SlotDeleteLayout();
    QVERIFY(loaded.wait(10000));
    const QJsonArray deletes = m_server.Requests(kLayoutApi, "LayoutDelete");
    QCOMPARE(deletes.size(), 1);
    // The ids travel as one text, "20". Had idList been an array, the result here would be
    // [["20"]].
    QCOMPARE(Params(deletes[0].toObject(), {"appType", "idList"}), (QStringList{"[0]", "[\"20\"]"}));
    QCOMPARE(editor->GetLayouts().size(), 3);
    QCOMPARE(editor->GetSelectedIndex(), 0);
    // A deleted layout counts as modified too, and its id is kept as text.
    QVERIFY(editor->GetModifiedIds().contains(QStringLiteral("20")));
}

// The list sorted by name, descending: after a delete the row the list shows first is
// selected, whatever place that layout had in the server's order.
void TestLayoutEditorWindow::DeleteSelectsTheFirstShownRow()
{
    // Shown in descending order these are 6, 5, 4, 3. After 4 is deleted the server's order is 3,
    // 5, 6, so the first shown row is index 2 and a plain index 0 would wrongly select 3.
    SeedLive({Layout(3, "Alpha"), Layout(4, "Bravo"), Layout(5, "Charlie"), Layout(6, "Delta")});
    LayoutEditorLT* editor = OpenLive(4);
    QVERIFY(WaitLoaded(editor));
    LayoutEditorLayoutList* list = editor->GetLayoutList();
    list->SetSortKey(QStringLiteral("name"));
    list->SetSortOrder(QStringLiteral("desc"));
    // Setting the key and the order is not enough for the rows to move; this applies them.
    list->Resort();
    const QAbstractItemModel* shown = list->GetListView()->model();
    // Role 256 holds the layout's id.
    QCOMPARE(shown->index(0, 0).data(256).toInt(), 6);
    QSignalSpy loaded(editor, &LayoutEditorBase::SigLoadDone);
    editor->SlotDeleteLayout();
    QVERIFY(loaded.wait(10000));
    QCOMPARE(editor->GetLayouts().size(), 3);
    const int firstShown = list->GetListView()->model()->index(0, 0).data(256).toInt();
    QCOMPARE(firstShown, 6);
    // The selected index counts in the editor's own list, not in the rows shown, so the two are
    // compared by id.
    QCOMPARE(editor->GetLayouts()[editor->GetSelectedIndex()].id, firstShown);
}

void TestLayoutEditorWindow::DeletingEveryRowIsRefused()
{
    SeedLive({Layout(3, "One"), Layout(4, "Two")});
    LayoutEditorLT* editor = OpenLive(3);
    QVERIFY(WaitLoaded(editor));
    editor->GetLayoutList()->GetListView()->selectAll();
    // Goes by way of the check before the delete, which is where removing the last layouts is
    // refused.
    editor->SlotConfirmDeleteLayout();
    QCoreApplication::processEvents();
    QVERIFY(m_server.Requests(kLayoutApi, "LayoutDelete").isEmpty());
    bool told = false;
    // A box with a label is enough to show that the operator was told something; its wording is
    // not compared.
    for (UlvoMsgWidget* box : m_host->m_pMain->findChildren<UlvoMsgWidget*>())
        told = told || box->findChildren<QLabel*>().size() > 0;
    QVERIFY(told);
}

void TestLayoutEditorWindow::DecoderEditor()
{
    // A video-wall layout has field names of its own: layoutType and channelList where the live
    // view has type and Channels.
    const QJsonObject channel{{"type", 1}, {"hbId", 0}, {"id", 4}, {"location", 0}, {"name", "Cam 4"}};
    const QJsonArray layouts{QJsonObject{{"id", 1}, {"name", "Wall A"}, {"layoutType", 4}, {"camGrpId", -1}},
                             QJsonObject{{"id", 2},
                                         {"name", "Wall B"},
                                         {"layoutType", 9},
                                         {"camGrpId", -1},
                                         {"isDefault", true},
                                         {"channelList", QJsonArray{channel}}}};
    QVERIFY(m_server.AddFixture({{"api", kVdApi},
                                 {"method", "Enum"},
                                 {"handler", "vd_layout_enum"},
                                 {"decoders", QJsonObject{{"5", layouts}}}}));
    QVERIFY(m_server.AddFixture({{"api", kVdApi}, {"method", "Save"}, {"handler", "vd_layout_save"}}));
    QStandardItemModel decoders;
    auto* row = new QStandardItem(QStringLiteral("Decoder"));
    // The decoder id 5 has to match the key "5" of the fixture above, and it comes back as vdId in
    // the save request.
    row->setData(5, 256);
    row->setData(QStringLiteral("Hall decoder"), 257);
    row->setData(QStringLiteral("RK410"), 264);
    decoders.appendRow(row);
    auto* editor = new LayoutEditorVd(2, 0);
    m_editor = editor;
    editor->setParent(m_host->m_pArea);
    m_host->OpenDesktopWin(editor);
    // For a decoder this call starts the load, in place of LoadLayouts.
    editor->EditDecoderLayouts(decoders.index(0, 0));
    QVERIFY(WaitLoaded(editor));
    // The default layout is selected; the model's types are offered.
    QCOMPARE(editor->GetLayouts()[editor->GetSelectedIndex()].id, 2);
    // isVisibleTo asks whether the button would show if the form did, so the answer does not
    // depend on the windows above it.
    QVERIFY(editor->GetForm()->GetTypeButton(25)->isVisibleTo(editor->GetForm()));
    QVERIFY(!editor->GetForm()->GetTypeButton(36)->isVisibleTo(editor->GetForm()));
    QVERIFY(!editor->GetForm()->GetTypeButton(0)->isVisibleTo(editor->GetForm()));

    editor->GetForm()->GetNameEdit()->setText(QStringLiteral("Wall C"));
    QSignalSpy loaded(editor, &LayoutEditorBase::SigLoadDone);
    editor->SlotSave();
    QVERIFY(loaded.wait(10000));
    const QJsonArray saves = m_server.Requests(kVdApi, "Save");
    // One changed name gives one request, and it carries the whole layout: the type and the
    // channels go along unchanged.
    QCOMPARE(saves.size(), 1);
    QCOMPARE(saves[0].toObject().value("version").toInt(), 1);
    QCOMPARE(Params(saves[0].toObject(), {"id", "vdId", "name", "layoutType"}),
             (QStringList{"[2]", "[5]", "[\"Wall C\"]", "[9]"}));
    const QJsonArray sent = saves[0].toObject().value("params").toObject().value("channelList").toArray();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].toObject().value("type").toInt(), 1);
    QCOMPARE(editor->GetLayouts()[editor->GetSelectedIndex()].name, QStringLiteral("Wall C"));
}

void TestLayoutEditorWindow::CameraGroupPreviewGrid_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("cells");
    // The same six cameras get a grid of 9 in the live view and one of exactly 6 on the video
    // wall, so the grid depends on the app type as well.
    QTest::newRow("six cameras, live view") << 0 << 6 << 9;
    QTest::newRow("six cameras, video wall") << 2 << 6 << 6;
    // One camera over the limit: the preview falls back to a single cell, and the layout keeps 100
    // channels.
    QTest::newRow("over a hundred cameras") << 0 << 101 << 1;
}

void TestLayoutEditorWindow::CameraGroupPreviewGrid()
{
    QFETCH(int, appType);
    QFETCH(int, cameras);
    QFETCH(int, cells);
    QJsonArray members;
    for (int i = 1; i <= cameras; ++i)
        members.append(
            QJsonObject{{"id", i}, {"hbId", 0}, {"camIdOnRecServer", i}, {"name", QString("Cam %1").arg(i)}});
    const QJsonObject groups{
        {"camGroup", QJsonObject{{"total", 1},
                                 {"data", QJsonArray{QJsonObject{
                                              {"id", 3}, {"hbId", 0}, {"name", "Yard"}, {"camList", members}}}}}},
        {"eventmount", QJsonArray()}};
    QVERIFY(m_server.AddFixture({{"api", "ULVO.Tarnwatch.Preload"},
                                 {"method", "GblStorePreload"},
                                 {"reply", QJsonObject{{"success", true}, {"data", groups}}}}));
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    QSignalSpy loaded(sources, &UlvoSrcList::SigGrpMntListLoaded);
    sources->SlotUpdateGrpAndMntList();
    // The groups have to be in the store before the preview is switched on, since the form knows
    // the group by its id alone.
    QVERIFY(loaded.wait(10000));

    // The form is on the stack although it has a parent. It is destroyed at the end of this test,
    // before cleanup() deletes the host, and takes itself off the parent's list.
    LayoutEditForm form(m_host->m_pArea, appType, 0, 0);
    form.resize(1000, 700);
    form.show();
    form.SetLayoutType(-2);
    // Written straight into the form's layout, in place of a choice by the operator. The preview
    // then turns group 3 into its cameras.
    form.GetStatusInfo()->GetLayout().camGrpId = 3;
    form.SlotPreviewOnOff();
    DragDropLayoutDisplayWidget* preview = form.GetCamGroupDisplay()->GetPreviewGrid();
    QCOMPARE(preview->GetCellsInUse(), cells);
    // For 6 cameras this is 6, for 101 it is 100.
    QCOMPARE(form.GetStatusInfo()->GetLayout().channels.size(), qMin(cameras, 100));
    // The source store is global and cleanup() does not empty it.
    sources->Clear();
}

// Declared again by the program's main(), which runs the object and owns it.
QObject* CreateLayoutEditorWindowTests()
{
    return new TestLayoutEditorWindow;
}

#include "TestLayoutEditorWindow.moc"

// The moc include above needs the class definition alone, so these slots can be defined after it.
void TestLayoutEditorWindow::ClosingUnchangedAsksNothing_data()
{
    QTest::addColumn<bool>("waitLoaded");
    // Before the map list arrives its box is empty, which is no change of the operator's.
    QTest::newRow("while loading") << false;
    QTest::newRow("once loaded") << true;
}

// Closing the editor with nothing changed closes it without asking, whatever it still waits for.
void TestLayoutEditorWindow::ClosingUnchangedAsksNothing()
{
    QFETCH(bool, waitLoaded);
    SeedLive(LiveLayouts());
    LayoutEditorLT* editor = OpenLive(12);
    // In the first row the editor is closed with its requests still open.
    if (waitLoaded)
        QVERIFY(WaitLoaded(editor));
    // Made before the close, because the signal is expected during the call itself and nothing is
    // waited for afterwards.
    QSignalSpy closed(editor, &LayoutEditorBase::SigClose);
    editor->SlotConfirmClose();
    QVERIFY(!closed.isEmpty());
    // A box may exist as long as it is not shown, so visibility is what counts.
    for (UlvoMsgWidget* box : m_host->m_pMain->findChildren<UlvoMsgWidget*>())
        QVERIFY(!box->isVisible());
}
