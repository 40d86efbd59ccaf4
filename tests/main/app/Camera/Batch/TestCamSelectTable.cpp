// The batch edit's target cameras: which profile entries get rows and where, the tick where
// the model may differ, check propagation, the flat tree while filtering, preview mode, the
// chosen ids, the select pages and the multi-select page's hand-over.
#include "main/app/Camera/Batch/CamSelectPages.h"
#include "main/app/Camera/Batch/CamSelectTable.h"
#include "main/app/Camera/Batch/CamBatchSearchTable.h"
#include "main/app/Camera/ItemView/CameraItemViewHooks.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoGroupTable.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "../CameraRequestsTestSupport.h"
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestServer.h"
#include "lib/Network/WebApiSend.h"
#include "../../../../lib/Network/NetworkTestSupport.h"

#include <QAbstractItemModelTester>
#include <QPixmap>
#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Builds one profile entry. Type 0 is a camera, 1 a camera group and 2 the all-cameras row of a
// server; other numbers are unknown to the table. The defaults describe a normal camera, status 1,
// on the local server 0.
CamProfileData Entry(int type, int id, const QString& name, int server = 0, int status = 1, int deviceType = 0)
{
    CamProfileData entry;
    entry.type = type;
    entry.objId = id;
    entry.objName = name;
    entry.groupingId = server;
    entry.status = status;
    entry.deviceType = deviceType;
    return entry;
}

// Source camera 1; cameras 2 (same model), 3 (other firmware), 4 (deleted), 5 (disabled),
// 6 (failed, 16) and 9 (unknown to the source list) under the local all-cameras row; group 2;
// camera 7 on server 5.
QList<CamProfileData> Profile()
{
    // Cameras and groups are numbered separately: camera 2 and group 2 both occur, so ids alone
    // don't identify a row. Each server's all-cameras entry precedes its cameras.
    return {Entry(2, 0, "All local"),      Entry(0, 1, "Gold"),       Entry(0, 2, "Twin"),
            Entry(0, 3, "Other firmware"), Entry(0, 4, "Gone", 0, 2), Entry(0, 5, "Off", 0, 7),
            Entry(0, 6, "Failing", 0, 16), Entry(0, 9, "Unknown"),    Entry(1, 2, "Lobby group"),
            Entry(2, 0, "All far", 5),     Entry(0, 7, "Far cam", 5)};
}

// Sets the shared camera list that the table compares with. Cameras 4 and 9 are missing from it on
// purpose, and camera 3 differs from the source camera in its firmware alone. The list outlives a
// test, so cleanupTestCase empties it.
void InstallSourceCameras()
{
    CameraTest::InstallCameras(R"([
        {"id": 1, "ownerHbId": 0, "vendor": "Acme", "model": "M1", "firmware": "1.0", "isStatusUnrecognized": false},
        {"id": 2, "ownerHbId": 0, "vendor": "Acme", "model": "M1", "firmware": "1.0", "isStatusUnrecognized": false},
        {"id": 3, "ownerHbId": 0, "vendor": "Acme", "model": "M1", "firmware": "2.0", "isStatusUnrecognized": false},
        {"id": 5, "ownerHbId": 0, "vendor": "Acme", "model": "M1", "firmware": "1.0", "isStatusUnrecognized": false},
        {"id": 6, "ownerHbId": 0, "vendor": "Acme", "model": "M1", "firmware": "1.0", "isStatusUnrecognized": false},
        {"id": 7, "ownerHbId": 5, "vendor": "Acme", "model": "M1", "firmware": "1.0", "isStatusUnrecognized": false}])");
}

// A filled table with server 0, camera 1 as the source, plus helpers that find rows by name. Names
// are unique in Profile, so the first match is the right one.
struct SelectFixture
{
    SelectFixture() : table(nullptr, 0, 1)
    {
        // The cameras come before SlotAddCamera, because the rows are marked by comparing each
        // camera with the source camera. The tester is attached in between, so it watches the
        // filling too.
        InstallSourceCameras();
        tester = std::make_unique<QAbstractItemModelTester>(table.model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        table.resize(500, 600);
        table.SlotAddCamera(Profile());
    }
    QStandardItemModel* Source() const { return static_cast<QStandardItemModel*>(table.GetSourceModel()); }
    // The source row of an entry by name, anywhere in the tree.
    QStandardItem* Row(const QString& name) const
    {
        // Searches column 0 from the top through all levels. Items move between parents when the
        // tree goes flat, so a row is looked up anew for each question instead of being kept.
        const QModelIndexList found =
            Source()->match(Source()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : Source()->itemFromIndex(found.first());
    }
    // The check cell is column 1 of the same row and is reached through the parent item. Top-level
    // items report no parent, so the invisible root stands in for it. Gives null for an unknown
    // name.
    QStandardItem* Check(const QString& name) const
    {
        QStandardItem* row = Row(name);
        QStandardItem* owner = row && row->parent() ? row->parent() : Source()->invisibleRootItem();
        return row ? owner->child(row->row(), 1) : nullptr;
    }
    // Returns -1 for a missing row, a value that no Qt::CheckState has.
    int State(const QString& name) const { return Check(name) ? Check(name)->data(Qt::CheckStateRole).toInt() : -1; }
    // Clicks a row's check cell as the operator does: through the view's model.
    void Toggle(const QString& name)
    {
        // The row must be visible: a filtered row has no index in the proxy. Going through the
        // proxy rather than the source item follows the path of a real click, with its effects on
        // parents and children.
        const QModelIndex shown =
            static_cast<QSortFilterProxyModel*>(table.model())->mapFromSource(Check(name)->index());
        const int state = shown.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        table.model()->setData(shown, state, Qt::CheckStateRole);
    }
    // Empty both for a top-level row and for a name that isn't there.
    QString ParentName(const QString& name) const
    {
        QStandardItem* row = Row(name);
        return row && row->parent() ? row->parent()->text() : QString();
    }
    // Declared before the tester, so the tester is destroyed first and never watches a model that
    // is already gone.
    CamSelectTable table;
    std::unique_ptr<QAbstractItemModelTester> tester;
};
} // namespace

// Most tests work on a SelectFixture of their own. The camera list and the header hooks are shared
// by the whole program, so they are installed and put back around the tests.
class TestCamSelectTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void rowsByStatusAndSource_data();
    void rowsByStatusAndSource();
    void serversInIdOrderLocalFirst();
    void camerasJoinTheViewInOneInsertionAServer_data();
    void camerasJoinTheViewInOneInsertionAServer();
    void tickWhereTheModelMayDiffer();
    void checkingAnAllCamerasRowChecksItsCameras();
    void lastCameraCheckedTurnsItsParentChecked();
    void filterLiftsCamerasAndClearingPutsThemBack();
    void previewModeShowsCheckedRowsOnly();
    void selectedIds_data();
    void selectedIds();
    void toolTipsNameKindAndStatus();
    void unknownEntriesAreLogged();
    void checkImagesLoad();
    void pageLoadsTheProfileOnceAndRefusesNothingChecked();
    void pageSplitButtonKeepsMenuInStep();
    void multiSelectHandsOnCamerasStillToVerify();
};

void TestCamSelectTable::initTestCase()
{
    RegisterBatchRecordTypes();
    InstallCameraItemViewHooks();
}

// Removes the program-wide header hooks and the camera list, so tests of other classes don't start
// with them.
void TestCamSelectTable::cleanupTestCase()
{
    SetGroupTableHeaderHooks({});
    CameraTest::InstallCameras("[]");
}

// Pending requests are aborted first, then objects waiting for deletion are deleted, so a page's
// request can't answer into the next test.
void TestCamSelectTable::cleanup()
{
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

// Gold is camera 1, the source itself, and Gone has status 2; both get no row. Status 7 and 16
// don't keep a camera out, so a target may be disabled or unreachable.
void TestCamSelectTable::rowsByStatusAndSource_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");
    QTest::newRow("source camera left out") << "Gold" << false;
    QTest::newRow("deleted camera left out") << "Gone" << false;
    QTest::newRow("disabled camera listed") << "Off" << true;
    QTest::newRow("failed connection 16 listed") << "Failing" << true;
    QTest::newRow("normal camera listed") << "Twin" << true;
    QTest::newRow("camera group listed") << "Lobby group" << true;
}

void TestCamSelectTable::rowsByStatusAndSource()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    SelectFixture f;
    QCOMPARE(f.Row(name) != nullptr, listed);
}

void TestCamSelectTable::serversInIdOrderLocalFirst()
{
    SelectFixture f;
    // One top-level row for each server, 0 and 5. The profile's eleven entries don't include the
    // server rows; the table makes them.
    QCOMPARE(f.Source()->rowCount(), 2);
    QCOMPARE(f.Source()->item(0)->text(), GetTextByKey(QStringLiteral("tq_common_local_host")));
    // Cameras sit under the all-cameras row of their server, groups beside it.
    QCOMPARE(f.ParentName("Twin"), QStringLiteral("All local"));
    QCOMPARE(f.ParentName("Far cam"), QStringLiteral("All far"));
    QCOMPARE(f.Row("Lobby group")->parent(), f.Source()->item(0));
    // The server row has a cell in the check column but can't be ticked.
    QVERIFY(!(f.Source()->index(0, 1).flags() & Qt::ItemIsUserCheckable));
}

// The same 2,000 cameras in total, once on one server and once spread over four, so the count of
// insertions must follow the servers.
void TestCamSelectTable::camerasJoinTheViewInOneInsertionAServer_data()
{
    QTest::addColumn<int>("servers");
    QTest::addColumn<int>("cameras");
    QTest::newRow("one server of 2,000 cameras") << 1 << 2000;
    QTest::newRow("four servers of 500 cameras") << 4 << 500;
}

// However many cameras the profile lists, the rows reach the model, and so its proxy, in one
// insertion a server, not one a camera; every row is there and the all-cameras rows are open.
void TestCamSelectTable::camerasJoinTheViewInOneInsertionAServer()
{
    QFETCH(int, servers);
    QFETCH(int, cameras);
    InstallSourceCameras();
    CamSelectTable table(nullptr, 0, 1);
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<CamProfileData> profile;
    for (int server = 0; server < servers; ++server) {
        profile.append(Entry(2, 0, QStringLiteral("All %1").arg(server), server));
        // Ids run on across servers and start at 100, away from the source camera 1. The last one
        // with four servers of 500 is 100 + 3 * 500 + 499 = 2099.
        for (int camera = 0; camera < cameras; ++camera)
            profile.append(Entry(0, 100 + server * cameras + camera, QStringLiteral("Cam %1").arg(camera), server));
        profile.append(Entry(1, 2 + server, QStringLiteral("Group %1").arg(server), server));
    }
    // The spies are created on the empty table, so they count just the signals of the one
    // SlotAddCamera call.
    QSignalSpy sourceInserts(table.GetSourceModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy proxyInserts(table.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy proxyLayouts(table.model(), &QAbstractItemModel::layoutChanged);
    table.SlotAddCamera(profile);
    // One insertion a server means that its whole subtree is complete before it joins the model.
    // Adding a camera to a row already in the model would emit a signal for each.
    QCOMPARE(sourceInserts.size(), servers);
    // The proxy may react with an insertion or a layout change, up to two signals a server: at
    // most 2 for the first data row and 8 for the second, against 2,000 if each camera came
    // singly.
    QVERIFY2(proxyInserts.size() + proxyLayouts.size() <= 2 * servers,
             qPrintable(
                 QStringLiteral("%1 insertions, %2 layout changes").arg(proxyInserts.size()).arg(proxyLayouts.size())));
    auto* source = static_cast<QStandardItemModel*>(table.GetSourceModel());
    const auto* proxy = static_cast<QSortFilterProxyModel*>(table.model());
    QCOMPARE(source->rowCount(), servers);
    QCOMPARE(proxy->rowCount(), servers);
    for (int server = 0; server < servers; ++server) {
        QStandardItem* serverRow = source->item(server);
        // The all-cameras row and the group are siblings; the cameras are one level further down.
        QCOMPARE(serverRow->rowCount(), 2);
        QStandardItem* allCameras = serverRow->child(0);
        QCOMPARE(allCameras->text(), QStringLiteral("All %1").arg(server));
        QCOMPARE(allCameras->rowCount(), cameras);
        QCOMPARE(serverRow->child(1)->text(), QStringLiteral("Group %1").arg(server));
        // The proxy must show all the cameras as well, since a subtree inserted at once could be
        // complete in the source and still not mapped.
        QCOMPARE(proxy->rowCount(proxy->mapFromSource(allCameras->index())), cameras);
        QVERIFY(table.isExpanded(proxy->mapFromSource(allCameras->index())));
    }
}

void TestCamSelectTable::tickWhereTheModelMayDiffer()
{
    SelectFixture f;
    QCOMPARE(f.Check("Twin")->data(CAM_SELECT_ROLE_TYPE).toInt(), 0);
    // Firmware 2.0 against the source's 1.0 is enough for the mark. Camera 9 is not in the camera
    // list, so it can't be compared and counts as possibly different.
    QCOMPARE(f.Check("Other firmware")->data(CAM_SELECT_ROLE_TYPE).toInt(), 1);
    QCOMPARE(f.Check("Unknown")->data(CAM_SELECT_ROLE_TYPE).toInt(), 1);
    // A group is not compared and has no mark.
    QCOMPARE(f.Check("Lobby group")->data(CAM_SELECT_ROLE_TYPE).toInt(), 0);
    // The size of the check cell in edit mode; preview mode uses 28 instead.
    QCOMPARE(f.Check("Twin")->data(Qt::SizeHintRole).toSize(), QSize(22, 22));
}

void TestCamSelectTable::checkingAnAllCamerasRowChecksItsCameras()
{
    SelectFixture f;
    f.table.show();
    // Ticking the all-cameras row passes the state down to its five cameras, whatever their status
    // or firmware. The group beside it and the camera on the other server keep theirs.
    f.Toggle("All local");
    for (const QString& camera : {"Twin", "Other firmware", "Off", "Failing", "Unknown"})
        QCOMPARE(f.State(camera), int(Qt::Checked));
    QCOMPARE(f.State("Lobby group"), int(Qt::Unchecked));
    QCOMPARE(f.State("Far cam"), int(Qt::Unchecked));
    const auto* proxy = static_cast<QSortFilterProxyModel*>(f.table.model());
    // Checking the row also closes it, and unchecking opens it again along with clearing the
    // cameras.
    QVERIFY(!f.table.isExpanded(proxy->mapFromSource(f.Row("All local")->index())));
    f.Toggle("All local");
    QCOMPARE(f.State("Twin"), int(Qt::Unchecked));
    QVERIFY(f.table.isExpanded(proxy->mapFromSource(f.Row("All local")->index())));
}

void TestCamSelectTable::lastCameraCheckedTurnsItsParentChecked()
{
    SelectFixture f;
    f.table.show();
    // Four of the five cameras are not enough: the parent shows unchecked and not partly checked.
    for (const QString& camera : {"Twin", "Other firmware", "Off", "Failing"})
        f.Toggle(camera);
    QCOMPARE(f.State("All local"), int(Qt::Unchecked));
    f.Toggle("Unknown");
    QCOMPARE(f.State("All local"), int(Qt::Checked));
    // Unchecking one camera takes the parent's tick away again.
    f.Toggle("Off");
    QCOMPARE(f.State("All local"), int(Qt::Unchecked));
}

void TestCamSelectTable::filterLiftsCamerasAndClearingPutsThemBack()
{
    SelectFixture f;
    f.table.show();
    // Ticked before filtering, to show that the state survives the move out of its parent and
    // back.
    f.Toggle("Twin");
    UlvoFilterTextBar filter(nullptr);
    f.table.SetFilterTextBar(&filter, QStringLiteral("none"));
    // A single "t" is enough to make the tree flat: Twin then hangs directly under the server row.
    filter.setText(QStringLiteral("t"));
    QVERIFY(f.table.IsFlat());
    QCOMPARE(f.ParentName("Twin"), GetTextByKey(QStringLiteral("tq_common_local_host")));
    // The all-cameras rows leave the view while filtering.
    const auto* proxy = static_cast<QSortFilterProxyModel*>(f.table.model());
    QVERIFY(!proxy->mapFromSource(f.Row("All local")->index()).isValid());
    QVERIFY(proxy->mapFromSource(f.Row("Twin")->index()).isValid());
    filter.setText(QString());
    QVERIFY(!f.table.IsFlat());
    QCOMPARE(f.ParentName("Twin"), QStringLiteral("All local"));
    QCOMPARE(f.State("Twin"), int(Qt::Checked));
    // All five cameras are back under the row, including any that the filter text did not match.
    QCOMPARE(f.Row("All local")->rowCount(), 5);
}

void TestCamSelectTable::previewModeShowsCheckedRowsOnly()
{
    SelectFixture f;
    f.table.show();
    f.Toggle("Twin");
    // Mode 1 is the preview. It makes the tree flat like a filter does and hides the rows that
    // aren't checked.
    f.table.SetMode(1);
    QVERIFY(f.table.IsFlat());
    const auto* proxy = static_cast<QSortFilterProxyModel*>(f.table.model());
    QVERIFY(proxy->mapFromSource(f.Row("Twin")->index()).isValid());
    QVERIFY(!proxy->mapFromSource(f.Row("Off")->index()).isValid());
    // Preview changes the look as well: larger check cells and no picture in the check column's
    // header. Both checks would miss a mode switch that merely filtered.
    QCOMPARE(f.Check("Twin")->data(Qt::SizeHintRole).toSize(), QSize(28, 28));
    QVERIFY(f.Source()->headerData(1, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
    // Back in mode 0 the hidden rows return and the header picture is set again, with the ticks
    // unchanged.
    f.table.SetMode(0);
    QVERIFY(!f.table.IsFlat());
    QVERIFY(proxy->mapFromSource(f.Row("Off")->index()).isValid());
    QCOMPARE(f.State("Twin"), int(Qt::Checked));
    QVERIFY(!f.Source()->headerData(1, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
}

// Ids are joined with commas, cameras and groups in separate texts. A ticked all-cameras row
// contributes the ids of its cameras and not its own id 0, so "All far" gives "7".
void TestCamSelectTable::selectedIds_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("cameras");
    QTest::addColumn<QString>("groups");
    QTest::newRow("nothing checked") << QStringList() << ""
                                     << "";
    QTest::newRow("two cameras and a group") << QStringList{"Off", "Far cam", "Lobby group"} << "5,7"
                                             << "2";
    QTest::newRow("all-cameras row gives its cameras") << QStringList{"All far"} << "7"
                                                       << "";
}

void TestCamSelectTable::selectedIds()
{
    QFETCH(QStringList, checked);
    QFETCH(QString, cameras);
    QFETCH(QString, groups);
    SelectFixture f;
    f.table.show();
    // Clicks one row after another, so the parent and child rules have been applied before the ids
    // are read.
    for (const QString& name : checked)
        f.Toggle(name);
    QCOMPARE(f.table.IsNoneChecked(), checked.isEmpty());
    Json::Value params(Json::objectValue);
    f.table.FillSelectedIds(params);
    // With nothing checked both texts are empty.
    QCOMPARE(QString::fromStdString(params["camIdList"].asString()), cameras);
    QCOMPARE(QString::fromStdString(params["camGrpListId"].asString()), groups);
}

void TestCamSelectTable::toolTipsNameKindAndStatus()
{
    SelectFixture f;
    const auto* proxy = static_cast<QSortFilterProxyModel*>(f.table.model());
    const QModelIndex off = proxy->mapFromSource(f.Row("Off")->index());
    // The name column's text tip adds the status in brackets for a disabled camera.
    QCOMPARE(f.table.GetTextToolTip(off),
             QStringLiteral("Off (%1)").arg(GetTextByKey(QStringLiteral("camera_conn_status_disabled"))));
    // For a camera the icon tip begins with the kind and just that beginning is checked; for a
    // group the kind is the entire tip.
    QVERIFY(f.table.GetIconToolTip(off).startsWith(GetTextByKey(QStringLiteral("tq_common_common_camera"))));
    QCOMPARE(f.table.GetIconToolTip(proxy->mapFromSource(f.Row("Lobby group")->index())),
             GetTextByKey(QStringLiteral("tq_common_common_camera_group")));
    // The check column has no text tip.
    QCOMPARE(f.table.GetTextToolTip(off.sibling(off.row(), 1)), QString());
}

void TestCamSelectTable::unknownEntriesAreLogged()
{
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
    // A status the function doesn't know counts as not editable and leaves a warning.
    QVERIFY(!IsCamEditable(19));
    CamSelectTable table(nullptr, 0, 1);
    table.SlotAddCamera({Entry(2, 0, "All"), Entry(4, 8, "Odd")});
    QVERIFY(log.Text().contains(QStringLiteral("Unhandled cam status '19'")));
    // Has to match the logged text letter for letter, spelling included.
    QVERIFY(log.Text().contains(QStringLiteral("Unhandled caemra type '4'")));
    // The entry of the unknown type 4 is skipped: under the server there is just the all-cameras
    // row.
    QCOMPARE(table.GetSourceModel()->rowCount(table.GetSourceModel()->index(0, 0)), 1);
    table.SetMode(3);
    QVERIFY(log.Text().contains(QStringLiteral("Unhandled mode '3' in update mode")));
}

// Every image the batch tables' check icons name is in the resources and loads.
void TestCamSelectTable::checkImagesLoad()
{
    QStringList missing;
    // Tries 2 looks, 4 states and 3 variants, 24 paths in all. Missing ones are collected, so one
    // failure names them all instead of stopping at the first.
    for (bool preview : {false, true})
        for (int state = 0; state < 4; ++state)
            for (const char* variant : {"normal", "hover", "disabled"}) {
                const QString path = GetCheckBoxIconPath(state, QLatin1String(variant), preview);
                if (QPixmap(path).isNull())
                    missing << path;
            }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

namespace {
// A wizard of one page, to host a page as the batch edit does.
class OnePageWizard : public UlvoWizard
{
public:
    // Registers the page under id 0, the sole page of the wizard.
    explicit OnePageWizard(UlvoWizardPage* page) { SetPage(0, page); }
    void DoFinish() override { ++finished; }
    int finished = 0;
};

// The server's answer in raw form: an all-cameras entry, one camera and one group, all on server
// 0. Two entries have no status, as they are not cameras.
QJsonArray ProfileJson()
{
    return QJsonArray{QJsonObject{{"type", 2}, {"objId", 0}, {"objName", "All local"}, {"groupingId", 0}},
                      QJsonObject{{"type", 0}, {"objId", 2}, {"objName", "Twin"}, {"groupingId", 0}, {"status", 1}},
                      QJsonObject{{"type", 1}, {"objId", 4}, {"objName", "Group"}, {"groupingId", 0}}};
}
} // namespace

void TestCamSelectTable::pageLoadsTheProfileOnceAndRefusesNothingChecked()
{
    // Prepares the LoadProfile answer before the page exists, since showing the wizard is what
    // triggers the request.
    QVERIFY2(CameraRequestsTest::Reset(
                 QJsonObject{{"data", QJsonObject{{"LoadProfile", QJsonObject{{"authCamList", ProfileJson()}}}}}}),
             qPrintable(CameraTest::Server().ErrorText()));
    InstallSourceCameras();
    auto* page = new CamCameraSelectPage(1);
    OnePageWizard wizard(page);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QTRY_COMPARE(
        CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.UserPrivilege"), QStringLiteral("LoadProfile")).size(), 1);
    QTRY_VERIFY(page->GetTable()->GetSourceModel()->rowCount() == 1);
    // Two rows under the server: "All local", which holds Twin, and the group.
    QCOMPARE(page->GetTable()->GetSourceModel()->rowCount(page->GetTable()->GetSourceModel()->index(0, 0)), 2);
    int result = -1;
    page->ValidatePage(&result);
    // With nothing checked the page deals with the refusal itself and reports HANDLED. Starting
    // from -1 shows that the result was written.
    QCOMPARE(result, int(UlvoWizardPage::HANDLED));
    // Coming back to the page loads nothing again.
    page->InitializePage();
    // Gives an unwanted second request time to reach the server; counting at once would pass even
    // if one were on its way.
    CameraTest::Settle(200);
    QCOMPARE(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.UserPrivilege"), QStringLiteral("LoadProfile")).size(),
             1);
    auto* source = static_cast<QStandardItemModel*>(page->GetTable()->GetSourceModel());
    // Row 1 under the server is the group, and column 1 its check cell. A checked group alone is
    // enough for the page to be valid.
    QStandardItem* group = source->item(0)->child(1, 1);
    group->setCheckState(Qt::Checked);
    page->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::VALID));
    // Closes the message boxes the refused validation left behind.
    for (UlvoMsgWidget* box : wizard.findChildren<UlvoMsgWidget*>())
        box->close();
}

void TestCamSelectTable::pageSplitButtonKeepsMenuInStep()
{
    auto* page = new CamCameraSelectPage(1);
    OnePageWizard wizard(page);
    // The mode can be changed in three ways: by the slot, by a menu choice and by a click on the
    // preview item. The first two are checked for both the table's mode and the menu's index, so
    // neither can lag behind.
    page->SlotSetFormMode(1);
    QCOMPARE(page->GetTable()->GetMode(), 1);
    QCOMPARE(page->GetModeBar().menuButton->GetCurrentIndex(), 1);
    // Emits the menu's own signal in place of a choice by the operator, so the page must react to
    // the signal alone.
    emit page->GetModeBar().menuButton->SigToggled(0);
    QCOMPARE(page->GetTable()->GetMode(), 0);
    QCOMPARE(page->GetModeBar().menuButton->GetCurrentIndex(), 0);
    page->GetModeBar().previewItem->click();
    QCOMPARE(page->GetTable()->GetMode(), 1);
}

void TestCamSelectTable::multiSelectHandsOnCamerasStillToVerify()
{
    CamSearchFilterParams filter;
    QList<CamVerifyData> cameras;
    for (int n = 1; n <= 3; ++n) {
        CamVerifyData camera;
        camera.vendor = QStringLiteral("Acme");
        camera.model = QStringLiteral("M1");
        camera.ip = QStringLiteral("127.0.0.%1").arg(n);
        camera.port = 80;
        camera.name = QStringLiteral("secret-name-%1").arg(n);
        camera.idHash = camera.MakeIdHash();
        // Camera 1 has passed, camera 2 has failed and camera 3 is still pending, one of each
        // state.
        camera.authState = n == 1 ? 0 : (n == 2 ? 1 : 2);
        cameras << camera;
    }
    auto* page = new CamMultiSelectPage(filter);
    OnePageWizard wizard(page);
    page->SetCamVerifyList(cameras);
    CamBatchSearchTable* table = page->GetTable();
    // This page shows neither the verify state nor the name, although the records carry both.
    QVERIFY(table->isColumnHidden(SEARCH_COL_AUTH));
    QVERIFY(table->isColumnHidden(SEARCH_COL_NAME));
    int result = -1;
    page->ValidatePage(&result);
    // Nothing is checked yet, so the page refuses and reports HANDLED as the camera select page
    // does.
    QCOMPARE(result, int(UlvoWizardPage::HANDLED));
    for (UlvoMsgWidget* box : wizard.findChildren<UlvoMsgWidget*>())
        box->close();
    // Ticks all three rows, so a camera missing from the result is left out for its state and not
    // for lack of a tick.
    for (int row = 0; row < 3; ++row)
        table->GetSourceModel()->setData(table->GetSourceModel()->index(row, SEARCH_COL_CHECK), true, Qt::UserRole);
    // Created after the refused attempt, so the count of one belongs to the valid pass.
    QSignalSpy field(page, &UlvoWizardPage::SigFieldChanged);
    page->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::VALID));
    QCOMPARE(field.count(), 1);
    QCOMPARE(field.at(0).at(0).toString(), QStringLiteral("CamVerifyList"));
    // The second argument of the signal carries the records. Camera 1 has already passed and is
    // left out; a failed one is handed on again together with the pending one.
    const QList<CamVerifyData> handed = field.at(0).at(1).value<CamVerifyDataList>();
    QStringList ips;
    for (const CamVerifyData& camera : handed)
        ips << camera.ip;
    // The order of the list is not part of what is tested.
    ips.sort();
    QCOMPARE(ips, (QStringList{"127.0.0.2", "127.0.0.3"}));
    // A filter text that matches names keeps the name column hidden.
    page->GetFilterBar()->setText(QStringLiteral("secret-name"));
    // Changing the filter must not bring back the columns that the page hid at the start.
    QVERIFY(table->isColumnHidden(SEARCH_COL_NAME));
    QVERIFY(table->isColumnHidden(SEARCH_COL_AUTH));
}

// Creates the test for code outside this .cpp, where the class is not visible. The object has no
// parent, so the caller has to delete it.
QObject* NewTestCamSelectTable()
{
    return new TestCamSelectTable;
}

#include "TestCamSelectTable.moc"
