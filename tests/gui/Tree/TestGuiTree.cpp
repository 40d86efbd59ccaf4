/*
 * Runs the source tree widget against a test server on the local machine and checks the requests
 * it makes, the rows it builds and how it filters, sorts and describes them. One server object is
 * shared by the whole class; init() puts the JSON fixture back before each run, and a test then
 * scripts delays, errors or replaced replies on top of it. That has to happen before StartLoad(),
 * because the replies are what fill the tree. Most tests then load through LoadTree() and compare
 * the result as one line of text made by Shape(), or look single items up by key.
 */
#include "UlvoTestLog.h"
#include "UlvoTestPaths.h"
#include "UlvoTestServer.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QFile>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {
QString Text(const QTreeWidgetItem* item)
{
    return item->text(SRC_COL_NAME);
}

// The visible tree as text: "Header[child,child(grandchild)]" per top-level item.
QString Shape(const QTreeWidgetItem* item)
{
    // The item passed in is written even if it is hidden itself; only its descendants are
    // filtered. A test can therefore take the shape of one header without caring about that
    // header's own state.
    QString text = Text(item);
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i) {
        // Skipping a hidden child drops its whole subtree from the text. Collapsed is not hidden:
        // children under a closed header are still listed.
        if (!item->child(i)->isHidden())
            children << Shape(item->child(i));
    }
    // Brackets appear only around visible children, so an item whose children are all hidden reads
    // the same as one that has none.
    if (!children.isEmpty())
        text += QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
    return text;
}

QString Shape(QTreeWidget* tree)
{
    // An empty tree and a tree with every top-level item hidden both give an empty string, which
    // is what the keyword test expects when nothing matches.
    QStringList tops;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (!tree->topLevelItem(i)->isHidden())
            tops << Shape(tree->topLevelItem(i));
    }
    return tops.join(QStringLiteral(" | "));
}

// Polls a condition while running the event loop, so that replies and timers of this thread can
// make progress meanwhile. The condition is evaluated many times and should have no side effects.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition that came true during the last slice of
    // events still counts although the deadline has passed.
    return done();
}

// Every item the visible tree holds, headers and children included.
int CountItems(const QTreeWidgetItem* item)
{
    // Starts at one for the item itself. Hidden items are counted as well, because the large-list
    // tests measure how many items were built, not how many can be seen.
    int count = 1;
    for (int i = 0; i < item->childCount(); ++i)
        count += CountItems(item->child(i));
    return count;
}

int CountItems(QTreeWidget* tree)
{
    // The invisible root counts itself, and it is no row of the tree, so one is taken off; an
    // empty tree gives 0.
    return CountItems(tree->invisibleRootItem()) - 1;
}

// Lists the requests the server received as "api.method", in its order and with duplicates kept. A
// request that carries another one in "inner" is listed as the inner call, so a redirected call
// reads like a direct one.
QStringList Calls(UlvoTestServer& server)
{
    QStringList calls;
    for (const QJsonValue& value : server.Requests()) {
        const QJsonObject request = value.toObject();
        const QJsonObject inner = request["inner"].toObject();
        calls << (inner.isEmpty() ? request["api"].toString() + QLatin1Char('.') + request["api_method"].toString()
                                  : inner["api"].toString() + QLatin1Char('.') + inner["api_method"].toString());
    }
    return calls;
}
} // namespace

// Qt Test calls the private slots: initTestCase() once, init() before each test function and each
// of its data rows, and a slot ending in _data to supply the rows of the test it is named after.
// The server is a member, so it stays up across all tests while its contents are reset between
// them.
class TestGuiTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void modeMasks_data();
    void modeMasks();
    void requestsPerMode_data();
    void requestsPerMode();
    void cameraItemsAndViews();
    void remoteFisheyeKeepsLoadOpen();
    void remoteFisheyeListPastItsBoundRefusedInWords();
    void posListOfTheBiggestSite_data();
    void posListOfTheBiggestSite();
    void totalBeyondArrayMakesNoEmptyItems();
    void longNamesReadFromTheTextCut_data();
    void longNamesReadFromTheTextCut();
    void failedAddOnsQueryAsksAgain();
    void enabledDoorsAndPos();
    void lateRepliesOfEarlierLoadAborted();
    void archiveModeLoadsAtOnce();
    void listModeHeaders_data();
    void listModeHeaders();
    void centralHostServerHeaders();
    void sortDescendingKeepsTypes();
    void keywordAndAvailability();
    void offlineServerRefused();
    void tooltipsFollowPaint();
    void unnamedFisheyeRegions_data();
    void unnamedFisheyeRegions();
    void localFisheyeViewsListedOnce();
    void largeListBuildsShownRowsOnly();
    void largeFlatListBuildsShownRowsOnly();

private:
    bool ResetServer();
    bool SetFisheyeRegions(const QJsonArray& regions);
    bool AddCameras(int count);
    UlvoSrcTreeWidget* LoadTree(QWidget* parent, int mode, int hbId = 0, int archId = 0);
    UlvoTestServer m_server;
};

void TestGuiTree::initTestCase()
{
    InitGuiTest();
    // The server has to be running before the login data is written, since its port is read from
    // it two lines further down.
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    // The session id is set by hand, so the tests need no login request, which would otherwise
    // show up among the counted calls.
    login->SetSessionId(QStringLiteral("tree-session"));
}

void TestGuiTree::init()
{
    // A failure here makes Qt Test skip the test function, so no test runs on the replies another
    // one left behind.
    QVERIFY(ResetServer());
}

// Every call of the tree, with the add-ons off.
bool TestGuiTree::ResetServer()
{
    // The reset also empties the server's list of received requests. Tests that load twice rely on
    // this to count the calls of the second load alone.
    if (!m_server.Reset())
        return false;
    QFile file(UlvoTestPaths::Fixture(QStringLiteral("gui/source-tree.json")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object()["entries"].toArray();
    // A file that is not valid JSON ends up as an empty array here, and that is reported as a
    // failure instead of leaving the server without replies.
    return !entries.isEmpty() && !m_server.Control(QStringLiteral("fixture"), entries).isNull();
}

// The fixture's fisheye camera with the given regions in place of its own.
bool TestGuiTree::SetFisheyeRegions(const QJsonArray& regions)
{
    // Starts from the fixture file and not from what the server holds, so fixtures a test added
    // earlier are replaced by this call.
    QFile file(UlvoTestPaths::Fixture(QStringLiteral("gui/source-tree.json")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object()["entries"].toArray();
    for (int i = 0; i < entries.size(); ++i) {
        QJsonObject entry = entries[i].toObject();
        // Only the camera list reply is edited; the other entries go back to the server as they
        // were read.
        if (entry["api"].toString() != QLatin1String("ULVO.Tarnwatch.Camera") ||
            entry["method"].toString() != QLatin1String("List"))
            continue;
        QJsonObject reply = entry["reply"].toObject();
        QJsonObject data = reply["data"].toObject();
        QJsonArray cameras = data["cameras"].toArray();
        for (int c = 0; c < cameras.size(); ++c) {
            QJsonObject camera = cameras[c].toObject();
            // Both conditions matter: a non-zero type picks the fisheye camera, and owner 0 leaves
            // out cameras of other servers. A missing member reads as 0, so ordinary cameras are
            // passed over.
            if (camera["stmFisheyeType"].toInt() != 0 && camera["ownerHbId"].toInt() == 0)
                camera["feRegionList"] = regions;
            // Qt's JSON objects and arrays are values, so each level taken out is a copy. The
            // changes reach the server only because every level is written back, from the camera
            // outwards to the entry.
            cameras[c] = camera;
        }
        data["cameras"] = cameras;
        reply["data"] = data;
        entry["reply"] = reply;
        entries[i] = entry;
    }
    return !m_server.Control(QStringLiteral("fixture"), entries).isNull();
}

// Creates a tree, loads it and waits up to ten seconds for the end of the load. Without a parent
// the caller owns the tree, hence the scoped pointers in the tests; with a parent, the parent
// deletes it.
UlvoSrcTreeWidget* TestGuiTree::LoadTree(QWidget* parent, int mode, int hbId, int archId)
{
    auto* tree = new UlvoSrcTreeWidget(parent, mode, hbId, archId);
    // The spy must exist before StartLoad(), because a load that needs no server signals its end
    // from inside that call.
    QSignalSpy done(tree, &UlvoSrcTreeWidget::SigListLoadDone);
    tree->StartLoad();
    // Waiting is skipped if the signal has already come, since wait() looks for a new one and
    // would run into its timeout. A tree whose load timed out is returned too, so it is the
    // caller's checks that fail.
    if (done.isEmpty() && !done.wait(10000))
        return tree;
    return tree;
}

void TestGuiTree::modeMasks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("selection");
    // The masks are sums of category bits. Against the layout editor's 0x117, this 0x135 has 0x20
    // in place of 0x2, which matches requestsPerMode_data(): the e-map editor asks for I/O
    // modules, the layout editor for camera groups.
    QTest::newRow("e-map editor") << 1 << 0x135 << int(QAbstractItemView::SingleSelection);
    QTest::newRow("camera group editor") << 2 << 0x1 << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("layout editor") << 3 << 0x117 << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("timeline") << 4 << 0x4B << int(QAbstractItemView::ExtendedSelection);
    // 0x7 is 0x1 + 0x2 + 0x4, one bit for each of the three categories in the row's name.
    QTest::newRow("cameras, groups, e-maps") << 5 << 0x7 << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("archive task cameras") << 6 << 0x80 << int(QAbstractItemView::ExtendedSelection);
    // A mode number without a meaning asks for nothing and allows no selection.
    QTest::newRow("no mode") << 9 << 0 << int(QAbstractItemView::NoSelection);
}

void TestGuiTree::modeMasks()
{
    QFETCH(int, mode);
    QFETCH(int, mask);
    QFETCH(int, selection);
    // The tree is not loaded, so the mask is the one the constructor chose, before any add-on
    // answer can take bits out of it.
    UlvoSrcTreeWidget tree(nullptr, mode, 0, 0);
    QCOMPARE(tree.GetRequestMask(), mask);
    QCOMPARE(int(tree.GetDragSelectionMode()), selection);
    // The selection mode chosen for dragging is kept apart: the view itself still reports
    // NoSelection in every row, also where the line above expects an extended selection.
    QCOMPARE(tree.selectionMode(), QAbstractItemView::NoSelection);
}

void TestGuiTree::requestsPerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("calls");
    // Tells whether the camera list request is expected to carry a "fisheye" parameter; of these
    // rows only the layout editor's does.
    QTest::addColumn<bool>("fisheye");
    QTest::newRow("cameras only") << 2 << QStringList{"ULVO.Tarnwatch.Camera.List"} << false;
    // GetInfo is listed twice because the tree has two add-on categories, doors and POS. As both
    // are off in the fixture, no request for the doors or devices themselves follows.
    QTest::newRow("layout editor, add-ons off")
        << 3 << QStringList{"ULVO.Tarnwatch.Camera.List",    "ULVO.Tarnwatch.Camera.Group.Enum",
                            "ULVO.Tarnwatch.Emap.List",      "ULVO.Tarnwatch.AddOns.GetInfo",
                            "ULVO.Tarnwatch.AddOns.GetInfo", "ULVO.Tarnwatch.Preload.CamExtraSettingsLoad"}
        << true;
    QTest::newRow("e-map editor") << 1
                                  << QStringList{"ULVO.Tarnwatch.Camera.List", "ULVO.Tarnwatch.Emap.List",
                                                 "ULVO.Tarnwatch.AddOns.GetInfo", "ULVO.Tarnwatch.IOModule.Enum",
                                                 "ULVO.Tarnwatch.AddOns.GetInfo"}
                                  << false;
}

void TestGuiTree::requestsPerMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, calls);
    QFETCH(bool, fisheye);
    // Declared before the tree, so it is destroyed after it; the other tests keep the same order.
    TestStoreAccess stores;
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, mode));
    QCOMPARE(tree->GetPendingMask(), 0);
    QStringList made = Calls(m_server);
    // Both lists are sorted because the order in which the calls arrive is not under test.
    // Duplicates survive the sorting, so a call made once too often still fails the comparison.
    std::sort(made.begin(), made.end());
    std::sort(calls.begin(), calls.end());
    QCOMPARE(made, calls);
    const QJsonObject params = m_server.Requests("ULVO.Tarnwatch.Camera", "List").at(0).toObject()["params"].toObject();
    QCOMPARE(params["basic"].toBool(), true);
    QCOMPARE(params["ioList"].toBool(), true);
    // Checks that the parameter is present or absent, whatever its value.
    QCOMPARE(params.contains(QStringLiteral("fisheye")), fisheye);
    // The disabled add-ons are never asked for again by this tree.
    QVERIFY(ResetServer());
    // A second load of the same tree object, with an emptied request list on the server: the count
    // of 0 below proves that the tree itself remembered the add-ons were off.
    QSignalSpy done(tree.data(), &UlvoSrcTreeWidget::SigListLoadDone);
    tree->StartLoad();
    QVERIFY(done.wait(10000));
    QCOMPARE(m_server.Requests("ULVO.Tarnwatch.AddOns").size(), 0);
}

void TestGuiTree::cameraItemsAndViews()
{
    TestStoreAccess stores;
    // In the keys used here the first number is the source type and the third its id, so (0, 0, 3,
    // 0, 0) is camera 3.
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, 1));
    // Status 8 and (outside mode 4) 2 are never shown, but are known by key.
    QCOMPARE(tree->GetItemName(UlvoSrcKey(0, 0, 3, 0, 0)), QStringLiteral("Basement"));
    // GetItemName() answers from the key even when the source has no row, whereas FindItemByKey()
    // returns null for it.
    QCOMPARE(tree->GetItemName(UlvoSrcKey(0, 0, 5, 0, 0)), QStringLiteral("Archive room"));
    QVERIFY(!tree->FindItemByKey(UlvoSrcKey(0, 0, 3, 0, 0)));
    QTreeWidgetItem* lobby = tree->FindItemByKey(UlvoSrcKey(0, 0, 1, 0, 0));
    QVERIFY(lobby);
    // Mode 1: the camera's output and input ports, the third port type skipped.
    QCOMPARE(lobby->childCount(), 2);
    UlvoSrcKey siren(0, 0, 1, 0, 0);
    // A port is addressed by its camera's key with the port set on it, so the key starts as a copy
    // of the lobby camera's.
    siren.SetIOPort(0, 1);
    QTreeWidgetItem* port = tree->FindItemByKey(siren);
    QVERIFY(port);
    QCOMPARE(port->data(SRC_COL_PAIRED_CAM, Qt::EditRole).toInt(), 9);
    // The first tooltip describes the kind of item and the second gives its name.
    // tooltipsFollowPaint() shows them over the icon and over the text.
    QCOMPARE(port->data(SRC_COL_TOOLTIPS, Qt::EditRole).toStringList(),
             (QStringList{GetText(1916), QStringLiteral("Siren")}));
    QTreeWidgetItem* atrium = tree->FindItemByKey(UlvoSrcKey(0, 0, 2, 0, 0));
    // The camera's status text is appended to both tooltips, not just to the one with the name.
    QCOMPARE(atrium->data(SRC_COL_TOOLTIPS, Qt::EditRole).toStringList(),
             (QStringList{GetText(894) + GetCamStatusText(3), QStringLiteral("Atrium fisheye") + GetCamStatusText(3)}));
    QCOMPARE(atrium->childCount(), 0); // no fisheye views in mode 1
    QCOMPARE(tree->GetItemStatus(UlvoSrcKey(0, 0, 2, 0, 0)), 3);
    // A key the tree does not know gives status 0 and no error.
    QCOMPARE(tree->GetItemStatus(UlvoSrcKey(0, 0, 99, 0, 0)), 0);
    // Only 0x135 categories: camera, I/O module, e-map (doors and POS are off).
    QCOMPARE(Shape(tree.data()),
             QStringLiteral("%1[Atrium fisheye,Lobby[Door contact,Siren]] | %2[Relay box[Input 1]] | %3[Ground floor]")
                 .arg(GetText(3377), GetText(3417), GetText(3398)));
}

// A load counts as finished only when the extra settings of the remote fisheye cameras have
// arrived too, not as soon as the camera list is in.
void TestGuiTree::remoteFisheyeKeepsLoadOpen()
{
    TestStoreAccess stores(R"({"servers": [{"id": 3, "name": "Rec A"}]})");
    // The half second of delay is the window in which the test can look at the unfinished load;
    // without it the reply could be in before the next two checks.
    QVERIFY(
        m_server.Script({{"api", "ULVO.Tarnwatch.Preload"}, {"method", "CamExtraSettingsLoad"}, {"delay_ms", 500}}));
    UlvoSrcTreeWidget tree(nullptr, 3, 0, 0);
    QSignalSpy finished(&tree, &UlvoSrcTreeWidget::SigWebApiFinish);
    tree.StartLoad();
    // Waits until the server has received the request, not until it answers. From then on the
    // camera bit must still be pending and no end of load signalled.
    QVERIFY(WaitFor([&] { return m_server.Requests("ULVO.Tarnwatch.Preload").size() == 1; }));
    QVERIFY(tree.GetPendingMask() & UlvoSrcTreeWidget::LOAD_CAMERAS);
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(10000));
    // The late reply must end the load once, without a second signal for the camera list.
    QCOMPARE(finished.count(), 1);
    // The remote camera got its views from the extra settings; the local one from its record.
    QTreeWidgetItem* remote = nullptr;
    QTreeWidgetItem* local = nullptr;
    // The two cameras are picked by name from the collected items; both pointers are checked
    // before use, so a missing camera fails the test instead of crashing it.
    for (QTreeWidgetItem* item : tree.GetCollectedItems()) {
        if (item->text(SRC_COL_NAME) == QLatin1String("Dock"))
            remote = item;
        if (item->text(SRC_COL_NAME) == QLatin1String("Atrium fisheye"))
            local = item;
    }
    QVERIFY(remote && local);
    QCOMPARE(remote->childCount(), 1);
    // The sub id is the region's id, which tells the views of one camera apart, while the parent
    // name ties the view to its camera.
    QCOMPARE(remote->child(0)->data(SRC_COL_SUB_ID, Qt::EditRole).toInt(), 21);
    QCOMPARE(remote->child(0)->data(SRC_COL_PARENT_NAME, Qt::EditRole).toString(), QStringLiteral("Dock"));
    QCOMPARE(local->childCount(), 2);
    QCOMPARE(local->child(1)->data(SRC_COL_REGION_TYPE, Qt::EditRole).toInt(), 1);
    QCOMPARE(local->child(1)->data(SRC_COL_TOOLTIPS, Qt::EditRole).toStringList().first(), GetText(1799));
    // The fisheye request goes to the logged-in server, never redirected.
    QVERIFY(m_server.Requests("ULVO.Tarnwatch.Preload").at(0).toObject()["inner"].toObject().isEmpty());
}

// A remote camera's fisheye regions past the bound of a reply's lists: the extra settings are
// refused while they arrive, the tree says so in words and adds no views, and its load ends.
void TestGuiTree::remoteFisheyeListPastItsBoundRefusedInWords()
{
    // The tree reports errors in a message box under the main window, so it needs a host window
    // here where other tests do without one.
    TestDesktopHost host;
    TestStoreAccess stores(R"({"servers": [{"id": 3, "name": "Rec A"}]})");
    // The path names server 3, its first camera and that camera's region list. One row more than
    // the bound is the smallest list that must be refused.
    QVERIFY(m_server.Script(
        {{"api", "ULVO.Tarnwatch.Preload"},
         {"method", "CamExtraSettingsLoad"},
         {"grow", QJsonObject{{"member", "feRegion.3.0.feRegionList"}, {"rows", int(kDefaultReplyListBound) + 1}}}}));
    // Opened before the load so that the error written while the reply is still arriving is
    // caught.
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
    UlvoSrcTreeWidget* tree = new UlvoSrcTreeWidget(host.m_pArea, 3, 0, 0);
    QSignalSpy finished(tree, &UlvoSrcTreeWidget::SigWebApiFinish);
    tree->StartLoad();
    // SigWebApiFinish has to come for a refused reply as well; otherwise the tree would wait for
    // its cameras forever.
    QVERIFY(finished.wait(20000));
    UlvoMsgWidget* box = host.m_pMain->findChild<UlvoMsgWidget*>();
    QVERIFY(box);
    QVERIFY2(box->GetTextLabel()->text().contains(GetText(3419)), qPrintable(box->GetTextLabel()->text()));
    // The logged path has "[]" where the request script had index 0: the log names the kind of
    // list, not the position of the camera in it.
    QVERIFY2(log.Text().contains(QStringLiteral("(data/feRegion/3/[]/feRegionList): the reply holds more than the "
                                                "%1 rows a site holds; refused while it arrived.")
                                     .arg(kDefaultReplyListBound)),
             qPrintable(log.Text().right(400)));
    for (QTreeWidgetItem* item : tree->GetCollectedItems())
        if (item->text(SRC_COL_NAME) == QLatin1String("Dock"))
            QCOMPARE(item->childCount(), 0);
    box->close();
}

// The e-map editor's POS category on a site of more POS devices than cameras lists them all;
// a list past the store's bound is refused while it arrives, and the tree says so in words.
void TestGuiTree::posListOfTheBiggestSite_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a device more than the largest site's cameras") << 100001 << false;
    // The plus binds tighter than the stream operator, so the row gets the bound plus one, the
    // first size that is refused.
    QTest::newRow("past the store's bound") << kMaxPosDevices + 1 << true;
}

void TestGuiTree::posListOfTheBiggestSite()
{
    QFETCH(int, rows);
    QFETCH(bool, refused);
    TestDesktopHost host;
    TestStoreAccess stores;
    // The fixture answers that the add-ons are off, and then the tree would not ask for POS
    // devices at all, so this reply has to turn them on first.
    QVERIFY(
        m_server.AddFixture({{"api", "ULVO.Tarnwatch.AddOns"},
                             {"method", "GetInfo"},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"blEnabled", true}}}}}}));
    // The fixture's two devices in turn: "Till 1" (80) listed, "Till gone" (81) not.
    QVERIFY(m_server.Script({{"api", "ULVO.Tarnwatch.Transactions.Device"},
                             {"method", "Enum"},
                             {"grow", QJsonObject{{"member", "data"}, {"rows", rows}, {"total", "total"}}}}));
    UlvoSrcTreeWidget* tree = new UlvoSrcTreeWidget(host.m_pArea, 3, 0, 0);
    QSignalSpy finished(tree, &UlvoSrcTreeWidget::SigWebApiFinish);
    tree->StartLoad();
    // The timeout is longer than in the small tests because over 100,000 rows have to be sent and
    // read.
    QVERIFY(finished.wait(60000));
    int listed = 0;
    // Only POS items are counted, as mode 3 collects cameras, groups and e-maps as well.
    for (QTreeWidgetItem* item : tree->GetCollectedItems())
        listed += item->data(SRC_COL_TYPE, Qt::EditRole).toInt() == SRC_TREE_POS ? 1 : 0;
    UlvoMsgWidget* box = host.m_pMain->findChild<UlvoMsgWidget*>();
    if (refused) {
        // Refusing means all or nothing: the rows that came in before the bound was passed must
        // not stay in the tree.
        QCOMPARE(listed, 0);
        QVERIFY(box);
        QVERIFY2(box->GetTextLabel()->text().contains(GetText(3419)), qPrintable(box->GetTextLabel()->text()));
        box->close();
        return;
    }
    QVERIFY(!box);
    // Listed and unlisted devices alternate, starting with a listed one, so 100001 rows give
    // (100001 + 1) / 2 = 50001. Each turn of the pair raises the ids by 82, from 80 and 81 to 162
    // and 163, so the last row has id 80 + 50000 * 82 = 4100080.
    QCOMPARE(listed, (rows + 1) / 2);
    // The last row: the first device of the fixture's 50,000th turn after its own.
    QVERIFY(tree->FindItemByKey(UlvoSrcKey(4, 0, 80 + (rows - 1) / 2 * 82, 0, 0)));
}

void TestGuiTree::totalBeyondArrayMakesNoEmptyItems()
{
    TestStoreAccess stores;
    // The reply claims five cameras but holds one. The tree must go by the array, or it would make
    // four items without name and id.
    QVERIFY(m_server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Camera"},
         {"method", "List"},
         {"reply",
          QJsonObject{{"success", true},
                      {"data", QJsonObject{{"total", 5},
                                           {"cameras", QJsonArray{QJsonObject{
                                                           {"id", 1}, {"name", "Only"}, {"camStatus", 1}}}}}}}}}));
    // The same with an empty array, where nothing at all may be added although the total says 3.
    QVERIFY(m_server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Emap"},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", 3}, {"emap", QJsonArray{}}}}}}}));
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, 5));
    QStringList names;
    for (QTreeWidgetItem* item : tree->GetCollectedItems()) {
        // Mode 5 asks for camera groups too, and those still come from the fixture, so they are
        // left out of the comparison.
        if (item->data(SRC_COL_TYPE, Qt::EditRole).toInt() != SRC_TREE_CAMGROUP)
            names << item->text(SRC_COL_NAME);
    }
    QCOMPARE(names, QStringList{"Only"});
}

// The camera and POS device lists are read from their reply's text a run of elements at a
// time: a name past the cut reaches the tree cut as it would be in the parsed reply, with one
// line for the reply, beside names as they were sent; a list of short names is read as sent.
void TestGuiTree::longNamesReadFromTheTextCut_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type"); // of the source: 0 a camera, 4 a POS device
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("expected");
    // The lengths in the rows are built from the constant, so they move with it if the cut is
    // changed.
    const int cut = int(kDefaultReplyTextCut);
    // Just under the 64 MB every text of a reply is refused past.
    const int nearBound = 63 << 20;
    // 63 << 20 is 66060288 bytes, one MB below the refusal, which leaves room for the reply's
    // other texts. The name must be cut, and the reply must not be refused.
    QTest::newRow("a camera name of 63 MB in the e-map editor") << 1 << 0 << nearBound << cut;
    // One byte past the cut is the smallest length at which something has to be removed, so an
    // off-by-one at the limit shows up here.
    QTest::newRow("a camera name just past the cut in the e-map editor") << 1 << 0 << cut + 1 << cut;
    QTest::newRow("a POS device name of 63 MB in the layout editor") << 3 << 4 << nearBound << cut;
    QTest::newRow("a POS device name just past the cut in the layout editor") << 3 << 4 << cut + 1 << cut;
    QTest::newRow("short camera names as sent") << 1 << 0 << 40 << 40;
    QTest::newRow("short POS device names as sent") << 3 << 4 << 40 << 40;
}

void TestGuiTree::longNamesReadFromTheTextCut()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(int, bytes);
    QFETCH(int, expected);
    TestStoreAccess stores;
    const UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_WARN);
    // Quotes, a backslash, a slash and a non-ASCII letter are what JSON text may carry in escaped
    // form. Since the lists are read from the text, the name proves that escapes are resolved
    // there as well.
    const QString beside = QStringLiteral("Lobby \"east\" \u00e9 / \\");
    // The name is plain ASCII, so its length in bytes equals its length in characters and one
    // number serves for both.
    const QString name(bytes, QLatin1Char('n'));
    // The type decides which list is replaced and, further down, which key, log name and log path
    // are expected.
    if (type == 0) {
        const QJsonArray cameras{QJsonObject{{"id", 8}, {"name", beside}, {"camStatus", 1}},
                                 QJsonObject{{"id", 9}, {"name", name}, {"camStatus", 1}}};
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Camera"},
             {"method", "List"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", 2}, {"cameras", cameras}}}}}}));
    } else {
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.AddOns"},
             {"method", "GetInfo"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"blEnabled", true}}}}}}));
        const QJsonArray devices{QJsonObject{{"id", 8}, {"name", beside}, {"hb_id", 0}, {"status", 0}},
                                 QJsonObject{{"id", 9}, {"name", name}, {"hb_id", 0}, {"status", 0}}};
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Transactions.Device"},
             {"method", "Enum"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", 2}, {"data", devices}}}}}}));
    }
    TestDesktopHost host;
    UlvoSrcTreeWidget* tree = new UlvoSrcTreeWidget(host.m_pArea, mode, 0, 0);
    QSignalSpy finished(tree, &UlvoSrcTreeWidget::SigWebApiFinish);
    tree->StartLoad();
    QVERIFY(finished.wait(60000));
    // The short neighbour must come through unchanged: the cut applies to the single text that is
    // too long, not to the reply.
    QCOMPARE(tree->GetItemName(UlvoSrcKey(type, 0, 8, 0, 0)), beside);
    const QString read = tree->GetItemName(UlvoSrcKey(type, 0, 9, 0, 0));
    QCOMPARE(read.size(), expected);
    QVERIFY(read.startsWith(QLatin1String("nnnn")));
    // Written on the reading thread before the list was handed over.
    const QString lines = log.Text();
    const bool cut = bytes > int(kDefaultReplyTextCut);
    // One line for each reply that had texts cut and none for a reply that had not, so short lists
    // leave the log quiet.
    QCOMPARE(lines.count(QLatin1String("texts of the reply cut")), cut ? 1 : 0);
    if (cut)
        QVERIFY2(lines.contains(QStringLiteral("%1: 1 texts of the reply cut to %2 bytes, the longest of %3 bytes at "
                                               "data/%4/[]/name")
                                    .arg(type == 0 ? QStringLiteral("ULVO.Tarnwatch.Camera List")
                                                   : QStringLiteral("ULVO.Tarnwatch.Transactions.Device Enum"))
                                    .arg(kDefaultReplyTextCut)
                                    .arg(bytes)
                                    .arg(type == 0 ? QStringLiteral("cameras") : QStringLiteral("data"))),
                 qPrintable(lines.right(2000)));
}

void TestGuiTree::failedAddOnsQueryAsksAgain()
{
    TestStoreAccess stores;
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_ERROR);
    // The failure is set for two calls because doors and POS each ask GetInfo. With a count of
    // one, the second would get the fixture's "off" and lose its bit.
    QVERIFY(
        m_server.Script({{"api", "ULVO.Tarnwatch.AddOns"}, {"method", "GetInfo"}, {"error_code", 117}, {"count", 2}}));
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, 3));
    // A failed query still clears its pending bit, so the load ends. The request bits stay, since
    // an error says nothing about whether the add-on is enabled.
    QCOMPARE(tree->GetPendingMask(), 0);
    QVERIFY(tree->GetRequestMask() & UlvoSrcTreeWidget::LOAD_DOORS);
    QVERIFY(tree->GetRequestMask() & UlvoSrcTreeWidget::LOAD_POS);
    // Retried for a while because the log line need not be written by the time the load has ended.
    QTRY_VERIFY(log.Text().contains(QStringLiteral("AddOnsGetInfoCallback(): WebApi error.")));
    QVERIFY(log.Text().contains(QStringLiteral("gui/Tree/UlvoSrcListWidget")));
    // Drops the scripted error together with the counted requests, so the next load gets the
    // fixture's real answer.
    QVERIFY(ResetServer());
    QSignalSpy done(tree.data(), &UlvoSrcTreeWidget::SigListLoadDone);
    tree->StartLoad();
    QVERIFY(done.wait(10000));
    QCOMPARE(m_server.Requests("ULVO.Tarnwatch.AddOns").size(), 2);
    // Now the service answered "disabled": the bits leave the tree for good.
    QVERIFY(!(tree->GetRequestMask() & UlvoSrcTreeWidget::LOAD_DOORS));
}

void TestGuiTree::enabledDoorsAndPos()
{
    TestStoreAccess stores;
    QVERIFY(
        m_server.AddFixture({{"api", "ULVO.Tarnwatch.AddOns"},
                             {"method", "GetInfo"},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"blEnabled", true}}}}}}));
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, 3));
    QVERIFY(tree->IsDoorEnabled());
    QVERIFY(tree->IsPosEnabled());
    // Type 2 is a door here and type 4 a POS device, and both appear only because the add-ons were
    // switched on above.
    QTreeWidgetItem* back = tree->FindItemByKey(UlvoSrcKey(2, 0, 61, 0, 0));
    QVERIFY(back);
    QCOMPARE(back->data(SRC_COL_STATUS, Qt::EditRole).toInt(), 3);
    QCOMPARE(back->data(SRC_COL_TOOLTIPS, Qt::EditRole).toStringList().last(),
             QStringLiteral("Back door (%1)").arg(GetText(920)));
    QVERIFY(tree->FindItemByKey(UlvoSrcKey(4, 0, 80, 0, 0)));
    QVERIFY(!tree->FindItemByKey(UlvoSrcKey(4, 0, 81, 0, 0))); // status 3: not listed
    QCOMPARE(tree->FindItemByKey(UlvoSrcKey(4, 0, 80, 0, 0))->data(SRC_COL_STATUS, Qt::EditRole).toInt(), 1);
}

void TestGuiTree::lateRepliesOfEarlierLoadAborted()
{
    TestStoreAccess stores;
    // The delay keeps the first load's e-map request open until the second StartLoad() has been
    // made.
    QVERIFY(m_server.Script({{"api", "ULVO.Tarnwatch.Emap"}, {"method", "List"}, {"delay_ms", 300}}));
    UlvoSrcTreeWidget tree(nullptr, 5, 0, 0);
    QSignalSpy finished(&tree, &UlvoSrcTreeWidget::SigWebApiFinish);
    tree.StartLoad();
    // The second load may start only once the server has the first request; before that there
    // would be no reply that could come late.
    QVERIFY(WaitFor([&] { return m_server.Requests("ULVO.Tarnwatch.Emap").size() == 1; }));
    tree.StartLoad();
    QVERIFY(finished.wait(10000));
    // Nothing may follow within a second, well past the 300 ms delay, so a late reply of the first
    // load would be noticed.
    QVERIFY(!finished.wait(1000));
    QCOMPARE(finished.count(), 1);
    int maps = 0;
    for (QTreeWidgetItem* item : tree.GetCollectedItems())
        maps += item->data(SRC_COL_TYPE, Qt::EditRole).toInt() == SRC_TREE_EMAP ? 1 : 0;
    // Two maps would mean that the replies of both loads were added to the same tree.
    QCOMPARE(maps, 1);
}

void TestGuiTree::archiveModeLoadsAtOnce()
{
    TestStoreAccess stores(R"({"archive": {"2": {"name": "Nightly", "enabled": true, "status": 4,
        "cameras": {"10": {"newName": "Gate copy", "id": 10, "deviceType": 8}, "9": {"newName": "Hall copy", "id": 9}}}}})");
    // Mode 6 shows the cameras of a single archive task; the last argument picks task 2.
    UlvoSrcTreeWidget tree(nullptr, 6, 0, 2);
    QSignalSpy finished(&tree, &UlvoSrcTreeWidget::SigWebApiFinish);
    QSignalSpy done(&tree, &UlvoSrcTreeWidget::SigListLoadDone);
    tree.StartLoad();
    // Both signals are counted straight after StartLoad(), with no event loop in between: the
    // task's data is in the store already, so the load ends inside the call.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_server.Requests().size(), 0);
    // The copies are listed by their new names, in name order.
    QCOMPARE(Shape(&tree), QStringLiteral("%1[Gate copy,Hall copy]").arg(GetText(3377)));
    QVERIFY(tree.FindItemByKey(UlvoSrcKey(7, 0, 9, 0, 2)));
    // All tasks (mode 4 reads them too).
    TestStoreAccess noPriv(
        R"({"advancedPriv": false, "archive": {"2": {"name": "Nightly", "cameras": {"9": {"newName": "Hall copy"}}}}})");
    QScopedPointer<UlvoSrcTreeWidget> timeline(LoadTree(nullptr, 4));
    QCOMPARE(timeline->GetPendingMask(), 0);
    QVERIFY(!timeline->FindItemByKey(UlvoSrcKey(0, 0, 1, 0, 0))); // no cameras without the privilege
    // A task has its own item with its id in the third place. Its cameras carry the camera id
    // there and the task id in the last place, so camera 9 of task 2 cannot be taken for a live
    // camera 9.
    QVERIFY(timeline->FindItemByKey(UlvoSrcKey(7, 0, 2, 0, 0)));
    QVERIFY(timeline->FindItemByKey(UlvoSrcKey(7, 0, 9, 0, 2)));
}

void TestGuiTree::listModeHeaders_data()
{
    QTest::addColumn<int>("mode");
    // The list mode entry to choose by name; an empty one leaves the tree as it is after loading.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shape");
    QTest::newRow("layout editor by type")
        << 3 << QString()
        << QStringLiteral("%1[Atrium fisheye[North,Ring],Lobby] | %2[Entrances,Yard] | %3[Ground floor]")
               .arg(GetText(3377), GetText(3378), GetText(3398));
    QTest::newRow("no group header in mode 5")
        << 5 << QString()
        << QStringLiteral("%1[Atrium fisheye,Lobby] | %2[Ground floor]").arg(GetText(3377), GetText(3398));
    // The text that heads the groups in mode 3 has no header in mode 5, yet it can still be chosen
    // as an entry, and then the groups stand at the top level.
    QTest::newRow("hidden group entry: flat groups") << 5 << GetText(3378) << QStringLiteral("Entrances | Yard");
    QTest::newRow("cameras only: flat") << 2 << QString() << QStringLiteral("Atrium fisheye | Lobby");
}

void TestGuiTree::listModeHeaders()
{
    QFETCH(int, mode);
    QFETCH(QString, entry);
    QFETCH(QString, shape);
    TestStoreAccess stores;
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, mode));
    if (!entry.isEmpty())
        tree->SetListModeByName(entry);
    QCOMPARE(Shape(tree.data()), shape);
}

void TestGuiTree::centralHostServerHeaders()
{
    TestStoreAccess stores(R"({"cms": true, "servers": [{"id": 3, "name": "Rec A"}, {"id": 4, "name": "Rec B"},
        {"id": 5, "name": "Off", "enabled": false}]})");
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, 3));
    QCOMPARE(tree->GetListMode(), 0);
    // One header for the logged-in server and one for each enabled recorder; the disabled "Off"
    // gets none.
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(Text(tree->topLevelItem(0)), GetText(3571));
    QCOMPARE(Text(tree->topLevelItem(1)), QStringLiteral("Rec A"));
    QCOMPARE(Text(tree->topLevelItem(2)), QStringLiteral("Rec B"));
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    // Only the logged-in server's header starts open; the recorders' headers stay closed although
    // one has a camera.
    QVERIFY(!tree->topLevelItem(1)->isExpanded());
    QCOMPARE(tree->topLevelItem(1)->childCount(), 1); // the camera owned by server 3
    // A server entry carries the id, whatever the names.
    tree->SetListModeForServer(3);
    QCOMPARE(tree->GetListMode(), 2);
    // With one server chosen, its header gives way to the header of the source type, and the
    // remote camera's view is listed below it.
    QCOMPARE(Shape(tree.data()), QStringLiteral("%1[Dock[Quay]]").arg(GetText(3377)));
}

void TestGuiTree::sortDescendingKeepsTypes()
{
    TestStoreAccess stores;
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, 1));
    tree->SetListModeByName(QStringLiteral("unknown server")); // list mode 2, server 0: camera header only
    QCOMPARE(Shape(tree.data()), QStringLiteral("%1[Atrium fisheye,Lobby[Door contact,Siren]]").arg(GetText(3377)));
    // The order is reversed at both levels: the cameras within the header and the ports within the
    // camera.
    tree->SetSortOptions(false, true);
    QCOMPARE(Shape(tree.data()), QStringLiteral("%1[Lobby[Siren,Door contact],Atrium fisheye]").arg(GetText(3377)));
    // Inside one parent the types keep their order while names run backwards.
    QScopedPointer<UlvoSrcTreeWidget> groups(LoadTree(nullptr, 2));
    groups->SetSortOptions(true, true);
    QCOMPARE(Shape(groups.data()), QStringLiteral("Atrium fisheye | Lobby"));
    // With the second argument true the rows follow their names. With false this pair comes by id,
    // Lobby 1 before Atrium fisheye 2, and a first argument of false turns either order round.
    groups->SetSortOptions(true, false);
    QCOMPARE(Shape(groups.data()), QStringLiteral("Lobby | Atrium fisheye"));
    groups->SetSortOptions(false, false);
    QCOMPARE(Shape(groups.data()), QStringLiteral("Atrium fisheye | Lobby"));
}

void TestGuiTree::keywordAndAvailability()
{
    TestStoreAccess stores;
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, 3));
    tree->show();
    // The signal's one argument tells whether the filter left nothing to show; the checks read its
    // latest emission.
    QSignalSpy empty(tree.data(), &UlvoSrcTreeWidget::SigEmptyResult);
    tree->SetKeyword(QStringLiteral("nor"));
    // Matching ignores case and works on part of a name. The camera does not match but stays as
    // the parent of "North", while its other view "Ring" is hidden.
    QCOMPARE(Shape(tree.data()), QStringLiteral("%1[Atrium fisheye[North]]").arg(GetText(3377)));
    QCOMPARE(empty.last().at(0).toBool(), false);
    // A keyword matching a header keeps all its children.
    tree->SetKeyword(GetText(3378));
    QCOMPARE(Shape(tree.data()), GetText(3378) + QStringLiteral("[Entrances,Yard]"));
    tree->SetKeyword(QStringLiteral("zzz"));
    QCOMPARE(Shape(tree.data()), QString());
    QCOMPARE(empty.last().at(0).toBool(), true);
    // Clearing the keyword must also signal "not empty", or a listener would keep showing the
    // empty state.
    tree->SetKeyword(QString());
    QCOMPARE(empty.last().at(0).toBool(), false);
    // Taken before anything is made unavailable, as the state the tree must return to at the end.
    const QString full = Shape(tree.data());
    // An unavailable leaf goes; a fisheye camera stays with its views, unselectable.
    tree->SetItemAvailable(tree->FindItemByKey(UlvoSrcKey(0, 0, 1, 0, 0)), false);
    QTreeWidgetItem* atrium = tree->FindItemByKey(UlvoSrcKey(0, 0, 2, 0, 0));
    tree->SetItemAvailable(atrium, false);
    // Only the start is compared, because the group and e-map headers follow. The lobby camera is
    // gone, while the fisheye camera keeps its place so that its views can still be reached.
    QVERIFY(Shape(tree.data()).startsWith(QStringLiteral("%1[Atrium fisheye[North,Ring]]").arg(GetText(3377))));
    QVERIFY(!(atrium->flags() & Qt::ItemIsSelectable));
    tree->SetItemAvailable(atrium, true);
    QVERIFY(atrium->flags() & Qt::ItemIsSelectable);
    // Making the fisheye camera available again removed its key, so only the lobby's is left.
    QCOMPARE(tree->GetHiddenKeys().size(), 1);
    // A null item is ignored, so the result of a failed look-up can be passed on directly.
    tree->SetItemAvailable(nullptr, false);
    QCOMPARE(tree->GetHiddenKeys().size(), 1);
    // Keys set as a whole replace those hidden before.
    tree->SetHiddenKeys({UlvoSrcKey(0, 0, 1, 0, 0), UlvoSrcKey(0, 0, 2, 0, 0)});
    QVERIFY(!(atrium->flags() & Qt::ItemIsSelectable));
    QVERIFY(Shape(tree.data()) != full);
    // An empty set makes everything available again, including the lobby hidden at the start of
    // these steps.
    tree->SetHiddenKeys({});
    QVERIFY(atrium->flags() & Qt::ItemIsSelectable);
    QCOMPARE(Shape(tree.data()), full);
}

void TestGuiTree::offlineServerRefused()
{
    TestDesktopHost host;
    TestStoreAccess stores(R"({"cms": true, "servers": [{"id": 3, "name": "Rec A", "status": 0},
        {"id": 4, "name": "Rec A", "status": 2}]})");
    UlvoSrcTreeWidget* tree = LoadTree(host.m_pArea, 3);
    tree->setGeometry(0, 0, 300, 500);
    tree->show();
    // Item rectangles are meaningful only once the window is laid out, and the mouse presses below
    // are aimed by them.
    QVERIFY(QTest::qWaitForWindowExposed(host.m_pMain));
    // Two servers share a name: the offline one is found by its id, not its name.
    QTreeWidgetItem* offline = tree->topLevelItem(2);
    QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(offline).center());
    UlvoMsgWidget* box = host.m_pMain->findChild<UlvoMsgWidget*>();
    QVERIFY(box);
    // The message is a template whose "{0}" stands for the server's name, so the expected text is
    // filled in the same way.
    QString expected = GetText(3658);
    expected.replace(QStringLiteral("{0}"), QStringLiteral("Rec A"));
    QVERIFY2(box->GetTextLabel()->text().contains(expected), qPrintable(box->GetTextLabel()->text()));
    QVERIFY(!offline->isExpanded());
    box->close();
    // The online one expands with a press on its arrow.
    QTreeWidgetItem* online = tree->topLevelItem(1);
    const QRect rect = tree->visualItemRect(online);
    // Ten pixels in from the row's left edge lies on the arrow, unlike the centre of the row that
    // the first press went to.
    QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 10, rect.center().y()));
    QVERIFY(online->isExpanded());
}

void TestGuiTree::tooltipsFollowPaint()
{
    TestDesktopHost host;
    TestStoreAccess stores;
    UlvoSrcTreeWidget* tree = LoadTree(host.m_pArea, 5);
    // A fixed size keeps the pixel positions checked below the same on every run.
    tree->setGeometry(0, 0, 300, 500);
    tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.m_pMain));
    QTreeWidgetItem* lobby = tree->FindItemByKey(UlvoSrcKey(0, 0, 1, 0, 0));
    // The two zones are recorded when the row is painted, so they may not be there yet when the
    // window is first exposed.
    QTRY_VERIFY(lobby->data(SRC_COL_TOOLTIP_ZONES, Qt::EditRole).toList().size() == 2);
    const QVariantList zones = lobby->data(SRC_COL_TOOLTIP_ZONES, Qt::EditRole).toList();
    const QRect icon = zones.at(0).toRect();
    const QRect text = zones.at(1).toRect();
    QCOMPARE(icon.size(), QSize(20, 20));
    QCOMPARE(icon.left(), 30);
    // The icon starts at 30 and is 20 wide, which puts a gap of 4 pixels before the text: 30 + 20
    // + 4 = 54.
    QCOMPARE(text.left(), 54);
    const auto tipAt = [&](const QPoint& pos) {
        // The help event is sent straight to the viewport, so the test does not depend on the
        // mouse position or on the delay before a tooltip opens.
        QHelpEvent event(QEvent::ToolTip, pos, tree->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(tree->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipAt(icon.center()), GetText(3377));
    QCOMPARE(tipAt(text.center()), QStringLiteral("Lobby"));
    // At x = 5 the pointer is left of the icon's 30, outside both zones. The result is not used,
    // because Qt hides a tooltip with a short delay and the next line waits for that.
    tipAt(QPoint(5, icon.center().y()));
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Gives other code a way to create the tests, as the class is declared only here. The object has
// no parent, so the caller owns it.
QObject* CreateGuiTreeTests()
{
    return new TestGuiTree;
}

void TestGuiTree::unnamedFisheyeRegions_data()
{
    QTest::addColumn<QJsonObject>("region");
    QTest::addColumn<QString>("name");
    QTest::newRow("named region keeps its name")
        << QJsonObject{{"id", 11}, {"name", "North"}, {"type", 1}} << QStringLiteral("North");
    QTest::newRow("no name: its dewarp type") << QJsonObject{{"id", 11}, {"type", 1}} << GetFisheyeRegionTypeText(1);
    QTest::newRow("blank name: its dewarp type")
        << QJsonObject{{"id", 11}, {"name", "  "}, {"type", 4}} << GetFisheyeRegionTypeText(4);
    // A string read as a number gives 0 in Qt's JSON classes, which leads to the same text as type
    // 0.
    QTest::newRow("type not a number: a plain region")
        << QJsonObject{{"id", 1}, {"type", "quad"}} << GetFisheyeRegionTypeText(0);
    QTest::newRow("unknown type: a plain region") << QJsonObject{{"id", 1}, {"type", 9}} << GetFisheyeRegionTypeText(0);
}

// The layout editor's tree lists each fisheye region under its camera by a name the operator
// can read, also for a region stored without one.
void TestGuiTree::unnamedFisheyeRegions()
{
    QFETCH(QJsonObject, region);
    QFETCH(QString, name);
    // Guards the expected value itself: were the type text blank, a blank row would pass the
    // comparisons below.
    QVERIFY(!name.trimmed().isEmpty());
    // The region list of the camera is replaced before the tree is loaded, as the views are built
    // from the camera's record.
    QVERIFY(SetFisheyeRegions(QJsonArray{region}));
    TestStoreAccess stores;
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, 3));
    QTreeWidgetItem* atrium = tree->FindItemByKey(UlvoSrcKey(0, 0, 2, 0, 0));
    QVERIFY(atrium);
    QCOMPARE(atrium->childCount(), 1);
    QCOMPARE(Text(atrium->child(0)), name);
    // value(1) gives an empty string when the list is too short, so a missing tooltip fails the
    // comparison instead of stopping the program.
    QCOMPARE(atrium->child(0)->data(SRC_COL_TOOLTIPS, Qt::EditRole).toStringList().value(1), name);
}

// The remote cameras' fisheye settings may list the logged-in server's cameras as well: those
// keep the views their own record gave, once.
void TestGuiTree::localFisheyeViewsListedOnce()
{
    QFile file(UlvoTestPaths::Fixture(QStringLiteral("gui/source-tree.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object()["entries"].toArray();
    bool found = false;
    for (int i = 0; i < entries.size(); ++i) {
        QJsonObject entry = entries[i].toObject();
        if (entry["method"].toString() != QLatin1String("CamExtraSettingsLoad"))
            continue;
        QJsonObject reply = entry["reply"].toObject();
        QJsonObject data = reply["data"].toObject();
        QJsonObject servers = data["feRegion"].toObject();
        // Key "0" stands for the logged-in server. It repeats a region that camera 2 already has
        // in its own record, which is the duplicate under test.
        servers["0"] = QJsonArray{QJsonObject{
            {"id", 2}, {"feRegionList", QJsonArray{QJsonObject{{"id", 11}, {"name", "North"}, {"type", 0}}}}}};
        data["feRegion"] = servers;
        reply["data"] = data;
        entry["reply"] = reply;
        entries[i] = entry;
        found = true;
    }
    // Without this check, a fixture lacking the entry would let the test pass with no duplicate in
    // play.
    QVERIFY(found);
    QVERIFY(!m_server.Control(QStringLiteral("fixture"), entries).isNull());
    TestStoreAccess stores;
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(nullptr, 3));
    // Adding the views again would give a second "North", and replacing them would lose "Ring";
    // both show up in this one line.
    QCOMPARE(Shape(tree->FindItemByKey(UlvoSrcKey(0, 0, 2, 0, 0))), QStringLiteral("Atrium fisheye[North,Ring]"));
}

#include "TestGuiTree.moc"

// A site's camera list is not cloned into the tree whole: the camera header gets the rows that
// are shown (and more as it is scrolled), while the keyword filter and the look-ups by key
// still reach a camera far below them, in a collapsed header too.
// The camera list of the fixture replaced by count cameras "Cam 00001" and on, of ids 1 and on;
// every tenth has a digital input (listed under it in the e-map editor's tree).
bool TestGuiTree::AddCameras(int count)
{
    QJsonArray cameras;
    for (int i = 0; i < count; ++i) {
        // Padding the number to five digits makes name order equal number order, which the checks
        // on the first, next and last rows rely on.
        QJsonObject camera{{"id", i + 1},
                           {"name", QStringLiteral("Cam %1").arg(i + 1, 5, 10, QLatin1Char('0'))},
                           {"camStatus", 1},
                           {"ownerHbId", 0}};
        // Counted from index 0, so cameras 1, 11, 21 and so on have the input, up to 19991 in a
        // list of 20000.
        if (i % 10 == 0)
            camera["io_list"] = QJsonArray{QJsonObject{{"idx", 0}, {"io_type", 3}, {"name", "Input"}}};
        cameras.append(camera);
    }
    return m_server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Camera"},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", count}, {"cameras", cameras}}}}}});
}

void TestGuiTree::largeListBuildsShownRowsOnly()
{
    constexpr int kCameras = 20000;
    QVERIFY(AddCameras(kCameras));
    TestStoreAccess stores;
    QWidget holder;
    holder.resize(260, 400);
    // The tree has both a parent and a scoped pointer. It is declared after the holder, so the
    // pointer deletes it first and it leaves the parent, which then has nothing to delete twice.
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(&holder, 1));
    tree->resize(260, 400);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QCOMPARE(tree->GetPendingMask(), 0);
    // All cameras and their ports are known to the tree, although only a small part of them is
    // built as rows.
    QCOMPARE(tree->GetAllItems().size() > kCameras, true);
    QTreeWidgetItem* header = tree->topLevelItem(0);
    QCOMPARE(header->text(SRC_COL_NAME), GetText(3377));
    QVERIFY(header->isExpanded());
    // The first cameras in their order, and no more than a few screens of them.
    QVERIFY(header->childCount() > 0);
    QCOMPARE(header->child(0)->text(SRC_COL_NAME), QStringLiteral("Cam 00001"));
    QCOMPARE(header->child(1)->text(SRC_COL_NAME), QStringLiteral("Cam 00002"));
    // The limit counts ports and hidden rows too, so it would catch cameras that were built and
    // merely hidden.
    QVERIFY2(CountItems(tree.data()) < 1000, qPrintable(QString::number(CountItems(tree.data()))));
    // Scrolled to its end, the header gets the next cameras, still in order.
    const int before = header->childCount();
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
    // The rows are not expected to be there as soon as the scroll bar moves, so the check is
    // repeated while events run.
    QTRY_VERIFY(header->childCount() > before);
    // Children count from 0 and cameras from 1: had 200 rows been built before, child 200 would
    // have to be "Cam 00201", with no gap or repeat at the seam.
    QCOMPARE(header->child(before)->text(SRC_COL_NAME),
             QStringLiteral("Cam %1").arg(before + 1, 5, 10, QLatin1Char('0')));
    QVERIFY(CountItems(tree.data()) < 2000);

    // A camera far down, under the collapsed header, is found by the keyword...
    header->setExpanded(false);
    tree->SetKeyword(QStringLiteral("cam 19876"));
    QVERIFY(!header->isHidden());
    header->setExpanded(true);
    QCOMPARE(Shape(header), QStringLiteral("%1[Cam 19876]").arg(GetText(3377)));
    // ...and by its key, hidden or not, and made unavailable and available again.
    const UlvoSrcKey deep(SRC_TREE_CAMERA, 0, 19990, 0, 0);
    tree->SetKeyword(QString());
    // Finding a camera far down must build that camera, not everything before it.
    QVERIFY(CountItems(tree.data()) < 2000);
    // Looking the item up by key builds its row if necessary, so there is an item to make
    // unavailable.
    tree->SetItemAvailable(tree->FindItemByKey(deep), false);
    tree->SetKeyword(QStringLiteral("cam 1999"));
    // Ten names match, 19990 to 19999, and the unavailable 19990 drops out. The input stays below
    // 19991 though it does not match itself, because its camera does.
    QCOMPARE(Shape(header), QStringLiteral("%1[Cam 19991[Input],Cam 19992,Cam 19993,Cam 19994,Cam 19995,Cam 19996,"
                                           "Cam 19997,Cam 19998,Cam 19999]")
                                .arg(GetText(3377)));
    tree->SetItemAvailable(tree->FindItemByKey(deep), true);
    QVERIFY(Shape(header).contains(QStringLiteral("[Cam 19990,Cam 19991[Input],")));
    // A source never built is made unavailable by its key alone, as the panel does.
    const UlvoSrcKey unbuilt(SRC_TREE_CAMERA, 0, 15000, 0, 0);
    tree->SetKeyword(QString());
    // Works on the key alone and builds no row, so the tree has to remember it for a row that may
    // be built later.
    tree->SetKeyAvailable(unbuilt, false);
    tree->SetKeyword(QStringLiteral("cam 15000"));
    // The only match is unavailable, so nothing is left under the header and it is hidden as well.
    QVERIFY(header->isHidden());
    tree->SetKeyAvailable(unbuilt, true);
    QCOMPARE(Shape(header), QStringLiteral("%1[Cam 15000]").arg(GetText(3377)));
    QTreeWidgetItem* found = tree->FindItemByKey(UlvoSrcKey(SRC_TREE_CAMERA, 0, 12345, 0, 0));
    QVERIFY(found);
    QCOMPARE(found->text(SRC_COL_NAME), QStringLiteral("Cam 12345"));
    // The keyword still asks for camera 15000, so the row found by key exists but stays hidden: a
    // look-up does not override the filter.
    QVERIFY(found->isHidden());
    QCOMPARE(tree->GetItemName(UlvoSrcKey(SRC_TREE_CAMERA, 0, 12345, 0, 0)), QStringLiteral("Cam 12345"));
}

// The camera group editor's flat tree: the root gets the shown rows only, in the chosen order.
void TestGuiTree::largeFlatListBuildsShownRowsOnly()
{
    QVERIFY(AddCameras(20000));
    TestStoreAccess stores;
    QWidget holder;
    holder.resize(260, 400);
    QScopedPointer<UlvoSrcTreeWidget> tree(LoadTree(&holder, 2));
    tree->resize(260, 400);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QVERIFY(tree->IsFlat());
    // The collected list is complete at 20000, while the next checks show that the root holds only
    // a fraction of it.
    QCOMPARE(tree->GetCollectedItems().size(), 20000);
    QCOMPARE(tree->topLevelItem(0)->text(SRC_COL_NAME), QStringLiteral("Cam 00001"));
    QVERIFY2(CountItems(tree.data()) < 1000, qPrintable(QString::number(CountItems(tree.data()))));
    tree->SetSortOptions(false, true);
    // The sorting covers the whole list and not just the built rows; otherwise the first row would
    // be the last of those shown before.
    QCOMPARE(tree->topLevelItem(0)->text(SRC_COL_NAME), QStringLiteral("Cam 20000"));
    QCOMPARE(tree->topLevelItem(1)->text(SRC_COL_NAME), QStringLiteral("Cam 19999"));
    // A new order must replace the built rows and not add to them, and must not build the rest on
    // the way.
    QVERIFY(CountItems(tree.data()) < 1000);
    tree->SetKeyword(QStringLiteral("cam 0004"));
    // The ten matches, 40 to 49, come in the descending order set above, so the filter keeps the
    // sorting.
    QCOMPARE(Shape(tree.data()),
             QStringLiteral("Cam 00049 | Cam 00048 | Cam 00047 | Cam 00046 | Cam 00045 | Cam 00044 | "
                            "Cam 00043 | Cam 00042 | Cam 00041 | Cam 00040"));
    QTreeWidgetItem* deep = tree->FindItemByKey(UlvoSrcKey(SRC_TREE_CAMERA, 0, 7, 0, 0));
    QVERIFY(deep);
    QCOMPARE(deep->text(SRC_COL_NAME), QStringLiteral("Cam 00007"));
    // Camera 7 does not match the keyword: it can be found by its key but is not shown.
    QVERIFY(deep->isHidden());
}
