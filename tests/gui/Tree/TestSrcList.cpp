// The source list panel over the test server's source calls: title and server menu by
// host kind, server choices by id (offline refused), camera groups and layouts pages,
// search over both lists, and the panel as a drop target.
#include "UlvoTestPaths.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

namespace {
// The fragment has no outer braces, so both store builders below can embed it. Name order (Alpha,
// Beta, Gamma, Groups) differs from id order (Beta 4, Groups 5, Gamma 6, Alpha 9), which lets the
// sort test tell the two apart. Tour and Groups are both type 0: Tour has no camGrpId and is left
// out of the list, while Groups stays because of its 7. Gamma's -1 does not matter, since its type
// is 3.
const char* kLayouts = R"("layouts": [
    {"id": 4, "name": "Beta", "type": 2},
    {"id": 2, "name": "Tour", "type": 0},
    {"id": 9, "name": "Alpha", "type": 1},
    {"id": 5, "name": "Groups", "type": 0, "camGrpId": 7},
    {"id": 6, "name": "Gamma", "type": 3, "camGrpId": -1}])";

QString LocalStores()
{
    return QStringLiteral("{%1}").arg(QLatin1String(kLayouts));
}

// Two servers share a name, and one is named like the local-host entry.
QString CentralStores()
{
    // Server 5 is switched off and must not be offered. Server 4 is the offline one by its status
    // 2. The two-argument arg() fills both places in one pass, so a percent sign inside the first
    // text could not be taken for the second place.
    return QStringLiteral(R"({"cms": true, "servers": [{"id": 3, "name": "Rec A", "status": 0},
        {"id": 4, "name": "Rec A", "status": 2}, {"id": 8, "name": "%1", "status": 0},
        {"id": 5, "name": "Off", "enabled": false}], %2})")
        .arg(GetText(3571), QLatin1String(kLayouts));
}

// Reads the names in the order of the view's own model and skips hidden rows, so the result shows
// sorting and filtering together, as a user would see them.
QStringList LayoutRows(UlvoSrcListWidget* panel)
{
    QStringList rows;
    QAbstractItemModel* model = panel->GetLayoutList()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!panel->GetLayoutList()->isRowHidden(row))
            rows << model->index(row, 0).data().toString();
    }
    return rows;
}

// Counts what the panel asks of the drag label.
class RecordingDragLabels : public UlvoDragLabels
{
public:
    // The object is the registered drag label only while it lives, so a test must create it before
    // it sends drag events. The destructor clears the registration, so no later test reaches a
    // dead object.
    RecordingDragLabels() { SetDragLabels(this); }
    ~RecordingDragLabels() override { SetDragLabels(nullptr); }
    void StartDragLabel(int) override {}
    void SetDragItemState(int state) override { states << state; }
    void MoveDragItem(QWidget*, const QPoint&) override { ++moves; }
    void DeleteDragItem() override {}
    QList<int> states;
    int moves = 0;
};

// Drop events are handed to the panel directly: a drop without a platform drag behind it
// cannot go through the application's event delivery.
class DropTarget : public UlvoSrcListWidget
{
public:
    using UlvoSrcListWidget::dropEvent;
    using UlvoSrcListWidget::UlvoSrcListWidget;
};

// The caller owns the returned data. An empty marker gives a drag that carries a scope but does
// not say where it came from.
QMimeData* Drag(const QByteArray& scope, const QString& marker)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("DragScopeId"), scope);
    // The marker counts by its format name alone, so its data is left empty.
    if (!marker.isEmpty())
        mime->setData(marker, QByteArray());
    return mime;
}
} // namespace

// Qt Test runs initTestCase once and init before each test function, and again before each data
// row. All tests share one server process state, so anything a test sets there has to be cleared
// by the next init.
class TestSrcList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void localHostHasNoServerMenu();
    void centralHostChoosesServersById();
    void offlineServerKeepsThePreviousChoice();
    void cameraGroupsAndBack();
    void layoutListPage();
    void sortByTimeAndOrder();
    void searchFiltersBothLists();
    void dragEnter_data();
    void dragEnter();
    void drop_data();
    void drop();
    void noDropsUntilEnabled();
    void disabledPanelIsMasked();
    void panelOutlivesTheDesktopArea();

private:
    UlvoSrcListWidget* Loaded(QWidget* parent, int mode);
    UlvoTestServer m_server;
};

void TestSrcList::initTestCase()
{
    InitGuiTest();
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // The port is read after Start() has succeeded. If a check in this function fails, Qt Test
    // skips the test functions.
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("list-session"));
}

void TestSrcList::init()
{
    // The reset comes before the fixture is sent, so each test starts from the same tree entries
    // whatever the one before it did to the server.
    QVERIFY(m_server.Reset());
    QFile file(UlvoTestPaths::Fixture(QStringLiteral("gui/source-tree.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object()["entries"].toArray();
    QVERIFY(!m_server.Control(QStringLiteral("fixture"), entries).isNull());
}

// Builds a panel and returns it once its first load has ended. With a null parent the caller must
// delete it; otherwise it goes with the parent. A load that takes longer than ten seconds still
// returns the panel, and the caller's own checks then fail.
UlvoSrcListWidget* TestSrcList::Loaded(QWidget* parent, int mode)
{
    auto* panel = new UlvoSrcListWidget(parent, mode, 0, 0);
    panel->resize(240, 500);
    // The spy is attached before Reload() because the signal may already come during that call.
    // The wait is skipped in that case, as it would otherwise run its full time waiting for a
    // second signal.
    QSignalSpy done(panel, &UlvoSrcListWidget::SigListLoadDone);
    panel->Reload();
    if (done.isEmpty())
        done.wait(10000);
    return panel;
}

void TestSrcList::localHostHasNoServerMenu()
{
    TestStoreAccess stores(qPrintable(LocalStores()));
    QScopedPointer<UlvoSrcListWidget> panel(Loaded(nullptr, 3));
    QCOMPARE(panel->GetTitleText(), GetText(3571));
    QVERIFY(panel->GetServerMenu()->isHidden());
    // The tree's list modes as these tests meet them: 0 is all servers, 1 the local host, 2 one
    // chosen server and 3 the camera groups.
    QCOMPARE(panel->GetTree()->GetListMode(), 1);
    QCOMPARE(panel->GetTree()->GetPendingMask(), 0);
    QVERIFY(panel->GetTree()->topLevelItemCount() > 0);
    // The entries: this host twice, then the hidden camera-group entry.
    QCOMPARE(panel->GetServerEntries().size(), 3);
    QVERIFY(panel->GetServerEntries().first()->isChecked());
    QCOMPARE(panel->GetCurrentEntry(), panel->GetServerEntries().first());
    QVERIFY(panel->GetGroupEntry()->isHidden());
}

void TestSrcList::centralHostChoosesServersById()
{
    TestDesktopHost host;
    TestStoreAccess stores(qPrintable(CentralStores()));
    UlvoSrcListWidget* panel = Loaded(host.m_pArea, 3);
    QSignalSpy modeChanged(panel, &UlvoSrcListWidget::SigListModeChanged);
    QCOMPARE(panel->GetTitleText(), GetText(3088));
    QVERIFY(!panel->GetServerMenu()->isHidden());
    // Server 5 is missing because it is not enabled; the others have no such key and count as
    // enabled. Offline server 4 is still listed.
    QCOMPARE(panel->GetServerIds(), (std::vector<int>{3, 4, 8}));
    // The positions follow the ids above: entry 2 is server 3, entry 3 is server 4 and entry 4 is
    // server 8. The clicks below rely on this order.
    const QList<QAbstractButton*> entries = panel->GetServerEntries();
    QCOMPARE(entries.size(), 6); // all, local host, three servers, camera groups
    QCOMPARE(entries.at(0)->text(), GetText(3088));
    QCOMPARE(entries.at(1)->text(), GetText(3571));

    // Nothing waits after the click, so the chosen server's items must be in the tree by the time
    // click() returns.
    entries.at(2)->click();
    QCOMPARE(panel->GetTree()->GetListMode(), 2);
    QCOMPARE(panel->GetTitleText(), QStringLiteral("Rec A"));
    QCOMPARE(panel->GetCurrentEntry(), entries.at(2));
    QCOMPARE(panel->GetTree()->topLevelItem(0)->child(0)->text(SRC_COL_NAME), QStringLiteral("Dock"));
    // The spy was attached after the load, so it counts this one click only.
    QCOMPARE(modeChanged.size(), 1);

    // A server named like the local-host entry is still that server.
    entries.at(4)->click();
    // Server 8 bears the local host's text. A choice made by name would end in mode 1 here instead
    // of 2.
    QCOMPARE(panel->GetTree()->GetListMode(), 2);
    entries.at(1)->click();
    QCOMPARE(panel->GetTree()->GetListMode(), 1);
    QCOMPARE(panel->GetTitleText(), GetText(3571));
    entries.at(0)->click();
    QCOMPARE(panel->GetTree()->GetListMode(), 0);
    // The servers clicked here, 3 and 8, both have status 0, so no message box may have been
    // opened.
    QVERIFY(!host.m_pMain->findChild<UlvoMsgWidget*>());
}

void TestSrcList::offlineServerKeepsThePreviousChoice()
{
    TestDesktopHost host;
    TestStoreAccess stores(qPrintable(CentralStores()));
    UlvoSrcListWidget* panel = Loaded(host.m_pArea, 3);
    const QList<QAbstractButton*> entries = panel->GetServerEntries();
    // An online server is chosen first, so that there is a choice to fall back to when the next
    // click is refused.
    entries.at(2)->click();
    // The offline server shares its name with the online one: only its id tells them apart.
    entries.at(3)->click();
    UlvoMsgWidget* box = host.m_pMain->findChild<UlvoMsgWidget*>();
    QVERIFY(box);
    QString expected = GetText(3658);
    // The message text holds a {0} that stands for the server's name. The box is searched for the
    // filled-in sentence, since it may hold more text around it.
    expected.replace(QStringLiteral("{0}"), QStringLiteral("Rec A"));
    QVERIFY2(box->GetTextLabel()->text().contains(expected), qPrintable(box->GetTextLabel()->text()));
    QCOMPARE(panel->GetCurrentEntry(), entries.at(2));
    QVERIFY(entries.at(2)->isChecked());
    // A checkable button checks itself when clicked, so the panel has to undo that and check entry
    // 2 again.
    QVERIFY(!entries.at(3)->isChecked());
    QCOMPARE(panel->GetTree()->GetListMode(), 2);
    QCOMPARE(panel->GetTree()->topLevelItem(0)->child(0)->text(SRC_COL_NAME), QStringLiteral("Dock"));
}

void TestSrcList::cameraGroupsAndBack()
{
    TestDesktopHost host;
    TestStoreAccess stores(qPrintable(CentralStores()));
    UlvoSrcListWidget* panel = Loaded(host.m_pArea, 3);
    // With dragging on, the tree uses extended selection. That makes the change to single
    // selection on the camera-group page, and the change back, visible to the checks below.
    panel->SetDragDropEnabled(true);
    panel->GetServerEntries().at(2)->click();

    // Type -2 opens the camera groups. The current entry stays on server 3, and that is what the
    // way back uses to restore the list.
    panel->SetLayoutType(-2);
    QVERIFY(panel->GetServerMenu()->isHidden());
    QCOMPARE(panel->GetTree()->GetListMode(), 3);
    QCOMPARE(panel->GetTree()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(panel->GetTree()->topLevelItem(0)->text(SRC_COL_NAME), QStringLiteral("Entrances"));
    QCOMPARE(panel->GetCurrentEntry(), panel->GetServerEntries().at(2));

    // Leaving the groups must bring back mode 2 with "Rec A", not the starting list of all
    // servers.
    panel->SetLayoutType(1);
    QVERIFY(!panel->GetServerMenu()->isHidden());
    QCOMPARE(panel->GetTree()->GetListMode(), 2);
    QCOMPARE(panel->GetTitleText(), QStringLiteral("Rec A"));
    QCOMPARE(panel->GetTree()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(!panel->IsLayoutListShown());
}

void TestSrcList::layoutListPage()
{
    TestStoreAccess stores(qPrintable(LocalStores()));
    QScopedPointer<UlvoSrcListWidget> panel(Loaded(nullptr, 3));
    // Before the first load nothing is chosen.
    UlvoSrcListWidget fresh(nullptr, 3, 0, 0);
    fresh.SetLayoutType(0);
    QVERIFY(!fresh.IsLayoutListShown());

    // Sequences are left out; only a camera group id of 0 or more makes a camera-group layout.
    QCOMPARE(LayoutRows(panel.data()), (QStringList{"Alpha", "Beta", "Gamma", "Groups"}));
    // Hidden ids reach the list only while it is the page shown.
    panel->SetHiddenLayoutIds({4}, Qt::UserRole);
    // The ids were given while the tree was the page shown, so all four rows remain. The same call
    // after the switch to the layout page takes out id 4, which is Beta.
    QCOMPARE(LayoutRows(panel.data()).size(), 4);
    panel->SetLayoutType(0);
    QVERIFY(panel->IsLayoutListShown());
    QCOMPARE(panel->GetTitleText(), GetText(2362));
    panel->SetHiddenLayoutIds({4}, Qt::UserRole);
    QCOMPARE(LayoutRows(panel.data()), (QStringList{"Alpha", "Gamma", "Groups"}));

    // The store's next layout list replaces the rows.
    stores.m_data["layouts"] = Json::Value(Json::arrayValue);
    // Changing the store's data alone tells the panel nothing; it rereads the layouts on this
    // signal, and the rows are gone when the emit returns.
    emit stores.SigLoadLayoutFinished();
    QCOMPARE(LayoutRows(panel.data()), QStringList());
}

void TestSrcList::sortByTimeAndOrder()
{
    TestStoreAccess stores(qPrintable(LocalStores()));
    QScopedPointer<UlvoSrcListWidget> panel(Loaded(nullptr, 3));
    panel->GetSortByTimeEntry()->click();
    QVERIFY(panel->GetTree()->IsSortByTime());
    // Sorting by time follows the ids: 4, 5, 6, 9. Descending order below gives 9, 6, 5, 4.
    QCOMPARE(LayoutRows(panel.data()), (QStringList{"Beta", "Groups", "Gamma", "Alpha"}));
    panel->GetDescendingEntry()->click();
    QVERIFY(panel->GetTree()->IsSortDescending());
    QCOMPARE(LayoutRows(panel.data()), (QStringList{"Alpha", "Gamma", "Groups", "Beta"}));
    // Going back to names keeps the descending order, so the result is Groups first and Alpha
    // last.
    panel->GetSortByNameEntry()->click();
    QVERIFY(!panel->GetTree()->IsSortByTime());
    QCOMPARE(LayoutRows(panel.data()), (QStringList{"Groups", "Gamma", "Beta", "Alpha"}));
}

void TestSrcList::searchFiltersBothLists()
{
    TestDesktopHost host;
    TestStoreAccess stores(qPrintable(LocalStores()));
    UlvoSrcListWidget* panel = Loaded(host.m_pArea, 3);
    panel->show();
    // Of the four listed names only "Groups" contains an r. "Tour" would match too, but it never
    // enters the list.
    panel->GetFilterBar()->setText(QStringLiteral("r"));
    QCOMPARE(LayoutRows(panel), QStringList{"Groups"});
    QVERIFY(!panel->GetTree()->FindItemByKey(UlvoSrcKey(0, 0, 2, 0, 0))->isHidden()); // "Atrium fisheye"
    QVERIFY(panel->GetEmptyPanel()->isHidden());
    // The empty panel appears when neither list has a match, and it must cover the whole source
    // panel.
    panel->GetFilterBar()->setText(QStringLiteral("zzz"));
    QVERIFY(!panel->GetEmptyPanel()->isHidden());
    QCOMPARE(panel->GetEmptyPanel()->size(), panel->size());
    panel->GetFilterBar()->clear();
    QVERIFY(panel->GetEmptyPanel()->isHidden());
    // A new load starts with an empty search box.
    panel->GetFilterBar()->setText(QStringLiteral("zzz"));
    QSignalSpy done(panel, &UlvoSrcListWidget::SigListLoadDone);
    panel->Reload();
    // The box is cleared by Reload() itself, before the answer arrives. The wait after it counts
    // only signals that come later, so the load must end after Reload() has returned.
    QVERIFY(panel->GetFilterBar()->text().isEmpty());
    QVERIFY(done.wait(10000));
}

// A drag may enter only with the panel's own scope and one of three markers. Each refused row
// breaks just one of these conditions; "scope-" shows that the whole scope is compared, not its
// beginning.
void TestSrcList::dragEnter_data()
{
    QTest::addColumn<QByteArray>("scope");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("own tree") << QByteArray("scope-1") << "DragFromSrcList" << true;
    QTest::newRow("own selected list") << QByteArray("scope-1") << "DragFromSelectedList" << true;
    QTest::newRow("own layout display") << QByteArray("scope-1") << "DragFromLayoutDisplay" << true;
    QTest::newRow("another panel's tree") << QByteArray("scope-2") << "DragFromSrcList" << false;
    QTest::newRow("scope prefix") << QByteArray("scope-") << "DragFromSrcList" << false;
    QTest::newRow("e-map view") << QByteArray("scope-1") << "DragFromEmapView" << false;
    QTest::newRow("no marker") << QByteArray("scope-1") << QString() << false;
}

void TestSrcList::dragEnter()
{
    QFETCH(QByteArray, scope);
    QFETCH(QString, marker);
    QFETCH(bool, accepted);
    TestStoreAccess stores;
    RecordingDragLabels labels;
    UlvoSrcListWidget panel(nullptr, 3, 0, 0);
    panel.SetDragScopeId("scope-1");
    panel.SetDragDropEnabled(true);
    QCOMPARE(panel.GetTree()->GetDragScopeId(), QByteArray("scope-1"));
    QCOMPARE(panel.GetLayoutList()->GetDragScopeId(), QByteArray("scope-1"));
    QScopedPointer<QMimeData> mime(Drag(scope, marker));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    // The event starts out ignored, so an accepted result can only come from the panel.
    enter.ignore();
    QApplication::sendEvent(&panel, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QCOMPARE(labels.states, accepted ? QList<int>{1} : QList<int>{});

    // Moving over the panel marks the tree (the pressed item is not made current after it).
    QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction | Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    move.ignore();
    QApplication::sendEvent(&panel, &move);
    QVERIFY(panel.GetTree()->IsDragOverPanel());
    // Moving goes by the marker alone. In the row with "scope-2" the drag is refused on entering,
    // yet its move is accepted and moves the label once.
    const bool known =
        marker == "DragFromSrcList" || marker == "DragFromSelectedList" || marker == "DragFromLayoutDisplay";
    QCOMPARE(move.isAccepted(), known);
    QCOMPARE(labels.moves, known ? 1 : 0);
}

// Every row uses the panel's own scope, so only the marker decides. A drag from the panel's own
// tree may enter, but dropping it there does nothing.
void TestSrcList::drop_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("from its own tree: ignored") << "DragFromSrcList" << false;
    QTest::newRow("from an e-map: ignored") << "DragFromEmapView" << false;
    QTest::newRow("from a layout display: moved") << "DragFromLayoutDisplay" << true;
    QTest::newRow("from a selected list: moved") << "DragFromSelectedList" << true;
    QTest::newRow("anything else: ignored") << "text/plain" << false;
}

void TestSrcList::drop()
{
    QFETCH(QString, marker);
    QFETCH(bool, accepted);
    TestStoreAccess stores;
    DropTarget panel(nullptr, 3, 0, 0);
    panel.SetDragScopeId("scope-1");
    panel.SetDragDropEnabled(true);
    QScopedPointer<QMimeData> mime(Drag("scope-1", marker));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    panel.dropEvent(&drop);
    QCOMPARE(drop.isAccepted(), accepted);
    // The event also allows copying, so being accepted is not enough: the action must be a move.
    if (accepted)
        QCOMPARE(drop.dropAction(), Qt::MoveAction);
}

void TestSrcList::noDropsUntilEnabled()
{
    TestStoreAccess stores;
    UlvoSrcListWidget panel(nullptr, 3, 0, 0);
    panel.SetDragScopeId("scope-1");
    // This drag has the right scope and a known marker, so its refusal can only come from dropping
    // not being enabled yet.
    QScopedPointer<QMimeData> mime(Drag("scope-1", QStringLiteral("DragFromSelectedList")));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(&panel, &enter);
    QVERIFY(!enter.isAccepted());
    panel.SetDragDropEnabled(true);
    QCOMPARE(panel.GetTree()->selectionMode(), QAbstractItemView::ExtendedSelection);
    panel.SetDragDropEnabled(false);
    QCOMPARE(panel.GetTree()->selectionMode(), QAbstractItemView::NoSelection);
}

void TestSrcList::disabledPanelIsMasked()
{
    TestStoreAccess stores;
    UlvoSrcListWidget panel(nullptr, 2, 0, 0);
    panel.resize(260, 400);
    // isVisible() is true only when the parents are shown too, so the mask checks need the panel
    // on screen.
    panel.show();
    panel.setEnabled(false);
    QVERIFY(panel.GetLoadingMask()->isVisible());
    QCOMPARE(panel.GetLoadingMask()->size(), panel.size());
    // A disabled panel is covered without the loading widget, which is how it differs from a panel
    // that is loading.
    QVERIFY(!panel.GetLoadingMask()->GetLoadingWidget()->isVisible());
    panel.setEnabled(true);
    QVERIFY(!panel.GetLoadingMask()->isVisible());
}

// The mode menu and its sub-menus live on the desktop area; when the main window goes
// first, the panel's own end must not reach into them.
void TestSrcList::panelOutlivesTheDesktopArea()
{
    TestStoreAccess stores(qPrintable(CentralStores()));
    // The host is on the heap so that it can be deleted while the panel, which has no parent,
    // still lives.
    auto* host = new TestDesktopHost;
    QPointer<UlvoSrcListWidget> panel = Loaded(nullptr, 3);
    // Without a sub-menu on the desktop area the rest of the test would prove nothing.
    QVERIFY(panel->GetServerMenu()->GetSubMenu());
    delete host;
    delete panel.data();
    // Posted deletions run here, so trouble with a widget that is already gone shows up in this
    // test and not in a later one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The caller owns the returned object. The class is local to this source file, so it is handed out
// as a plain QObject.
QObject* CreateSrcListTests()
{
    return new TestSrcList;
}

#include "TestSrcList.moc"
