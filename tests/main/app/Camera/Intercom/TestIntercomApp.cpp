// The intercom app and the log panel against the test server's intercom route: entry texts,
// thumbnails and tool tips of both delegate modes; the log tab's filter parameters, page and
// push rules, clearing and its confirmation; the archive tab's load, save and close rules; one
// window per server and camera; the panel's log button, door presses and pushes.
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/Intercom/IntercomArchWidget.h"
#include "main/app/Camera/Intercom/IntercomFilter.h"
#include "main/app/Camera/Intercom/IntercomListDelegate.h"
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "main/app/Camera/Intercom/IntercomLogWidget.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QtTest>

namespace {
// Server-side name of the API under test; IcmCount and IcmLast use it to pick this route's
// requests out of what the test server has recorded.
const QString kIcmApi = QStringLiteral("ULVO.Tarnwatch.Camera.Intercom");
constexpr int kIcmCam = 7;
constexpr int kIcmDay = 86400;
// 2026-12-10 00:00 UTC: the fixture's entries lie on the three days from here.
constexpr int kIcmFirstDay = 1796860800;

// Builds one log entry in the server's JSON shape. The camera is fixed to kIcmCam, and the empty
// snapshot means that an entry made here has nothing to play.
QJsonObject IcmEntry(int id, int stamp, int type, const QString& user = QString())
{
    return {{"id", id},         {"camera_id", kIcmCam},  {"timestamp", stamp},   {"type", type},
            {"log_user", user}, {"snapshot_medium", ""}, {"is_from_host", false}};
}

// 120 entries over three days, 40 a day, alternating kinds.
QJsonArray IcmLog()
{
    QJsonArray log;
    // Ids and times rise together, so the newest entry is also the one with the highest id. For i
    // = 119: id 120, third day, slot 39, so kIcmFirstDay + 172800 + 23400, type 1 and user2. Forty
    // slots of 600 s cover 6.5 hours, so no entry spills into the next day.
    for (int i = 0; i < 120; ++i)
        log.append(IcmEntry(i + 1, kIcmFirstDay + (i / 40) * kIcmDay + (i % 40) * 600, 1 + i % 7,
                            QStringLiteral("user%1").arg(i % 3)));
    return log;
}

// Sets what the server's intercom route answers for kIcmCam. The fail object maps a method name to
// the error code it should return, as in {"SetArchSetting", 117}. The QVERIFY here leaves this
// helper on failure, not the calling test, which is marked as failed but runs on.
void IcmRoute(const QJsonObject& camera, const QJsonObject& fail = QJsonObject())
{
    QVERIFY(!CameraTest::Server()
                 .Control(QStringLiteral("intercom"),
                          QJsonObject{{"cameras", QJsonObject{{QString::number(kIcmCam), camera}}}, {"fail", fail}})
                 .isNull());
}

// Number of recorded requests for one method. Tests compare it either with a fixed number or with
// a count taken just before the action, so take that count before triggering anything.
int IcmCount(const QString& method)
{
    return CameraTest::Requests(kIcmApi, method).size();
}

QJsonObject IcmLast(const QString& method)
{
    return CameraTest::LastParams(kIcmApi, method);
}

// Takes the refused rights as a bit mask, so 0 grants everything. The tests use bit 17 for the
// archive tab, 48 for the download and 49 for clearing; the last two do not fit into an int, hence
// qint64 here and in the callers' shifts.
void IcmRights(qint64 refused)
{
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", refused}});
}

// Encodes a plain picture the way entries carry their snapshots, as JPEG in base64 text. JPEG is
// lossy, so tests check the colour against thresholds and not for equality.
QString IcmJpegBase64(const QColor& colour, const QSize& size = QSize(32, 24))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QString::fromLatin1(bytes.toBase64());
}

// A small JPEG whose frame header claims 5000 x 5000 pixels (100 MB decoded).
QString IcmHugeJpegBase64()
{
    QByteArray bytes = QByteArray::fromBase64(IcmJpegBase64(Qt::red).toLatin1());
    // FF C0 is the marker of a baseline JPEG frame header. After it come two length bytes and one
    // precision byte, then the height at offset 5 and the width at offset 7, two bytes each with
    // the high byte first.
    const int frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // The last byte written is frame + 8, so nine bytes from the marker must exist. Without a
    // marker the picture stays as it was.
    if (frame >= 0 && frame + 9 <= bytes.size())
        for (int at : {frame + 5, frame + 7}) {
            // 0x1388 is 5000, written once as the height and once as the width. The image data
            // behind the header stays that of the small picture.
            bytes[at] = char(0x13);
            bytes[at + 1] = char(0x88);
        }
    return QString::fromLatin1(bytes.toBase64());
}

// Finds the message box a test is waiting for, or null, so callers poll it with WaitFor. The first
// pass prefers a box that is not hidden among the windows the test support lists.
UlvoMsgWidget* IcmOpenBox()
{
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget); box && !box->isHidden())
            return box;
    // The second pass takes any message box that exists and does not look at its visibility, so a
    // non-null result means that a box was created, not that it is on screen.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            return box;
    return nullptr;
}

// Goes through compact JSON text to get from Qt's JSON type to the one the app's code takes. JSON
// kinds survive the trip, so a number put where text belongs still arrives as a number, which some
// tests rely on.
Json::Value IcmJson(const QJsonObject& object)
{
    return CameraTest::Parse(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
} // namespace

// Drives the real widgets against the test server and checks both what they show and what requests
// they send. QtTest runs the private slots, calling init and cleanup around each test function and
// around each row of a _data table, so no test may count on windows, rights or server state left
// by another.
class TestIntercomApp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void entryTexts_data();
    void entryTexts();
    void hostOperationNamesTheHostServer();
    void thumbnailIsTheSnapshotOrTheTypeIcon_data();
    void thumbnailIsTheSnapshotOrTheTypeIcon();
    void snapshotIsKeptAtTheThumbnailSize_data();
    void snapshotIsKeptAtTheThumbnailSize();
    void toolTipsOfBothModes();

    void filterParamsOfTheEventChoice();
    void filterParamsOfTheEntries_data();
    void filterParamsOfTheEntries();
    void logTabLoadsCountsAndPages();
    void pageBeyondTheLastGoesBackToTheFirst();
    void pushedEntriesReloadSilently();
    void clearAllUnderAFilterClearsOnlyTheFiltered();
    void menusFollowRights_data();
    void menusFollowRights();

    void archiveLoadFillsDefaults();
    void archiveSave_data();
    void archiveSave();
    void archiveSaveWithBoxUncheckedRevertsTheCap();
    void unreadableArchiveIsNotSaved_data();
    void unreadableArchiveIsNotSaved();
    void failedArchiveSaveKeepsTheValues();
    void archiveTabNeedsRight17();
    void closingWithChangesAsksFirst();

    void oneWindowPerServerAndCamera();
    void panelLogButtonOpensTheApp();
    void failedDoorPressRestoresTheState();
    void panelFollowsPushesFromSetCamera();
    void pushedEntryFindsItsRow_data();
    void pushedEntryFindsItsRow();
    void playingAnEntryCoversTenBeforeToTwentyAfter();

private:
    IntercomLogWidget* OpenLogTab(IntercomApp*& app);
    IntercomArchWidget* OpenArchTab(const QJsonObject& arch, IntercomApp*& app);
};

// Puts back the common starting point: no right refused, 120 log entries, and a door status of 1,
// which the panel shows as state 0. Tests that need other rights or another route set them
// afterwards and before they open a window.
void TestIntercomApp::init()
{
    QVERIFY(CameraTest::Reset());
    IcmRights(0);
    IcmRoute(QJsonObject{{"log", IcmLog()}, {"door", 1}});
}

// QtTest also calls this after a failed test, so windows and boxes left behind by an early return
// are removed here too.
void TestIntercomApp::cleanup()
{
    for (IntercomApp* window : IntercomApp::OpenWindows())
        delete window;
    // The list is fetched after the windows are deleted, because a box that is a child of a window
    // goes with it and must not be deleted a second time. A box left over would be found by
    // IcmOpenBox in the next test.
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(widget))
            delete widget;
    // Requests still under way are aborted first, then objects waiting in deleteLater are
    // destroyed, so neither reaches into the next test.
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

// Opens the window for server 0 and waits until the first page is in the list. Returns null if
// that does not happen in time, so callers check the result with QVERIFY before using it; app is
// handed back as well for tests that look at the window itself.
IntercomLogWidget* TestIntercomApp::OpenLogTab(IntercomApp*& app)
{
    app = OpenIntercomApp(nullptr, 0, kIcmCam, QStringLiteral("Front door"));
    IntercomLogWidget* tab = app ? app->GetLogTab() : nullptr;
    // IsBuilt is tested first so that the model is not touched before the tab has been built.
    if (!tab || !CameraTest::WaitFor([&] { return tab->IsBuilt() && tab->GetModel()->rowCount() > 0; }))
        return nullptr;
    return tab;
}

// Opens the window on the archive tab with the given stored settings. The route is replaced before
// the window opens, since the tab loads those settings from it; an empty object stands for a
// camera with nothing stored.
IntercomArchWidget* TestIntercomApp::OpenArchTab(const QJsonObject& arch, IntercomApp*& app)
{
    IcmRoute(QJsonObject{{"log", IcmLog()}, {"arch", arch}});
    app = OpenIntercomApp(nullptr, 0, kIcmCam, QStringLiteral("Front door"));
    app->GetTabWidget()->setCurrentIndex(1);
    IntercomArchWidget* tab = app->GetArchTab();
    // This waits for the request, not for its reply. The short settling time lets the reply
    // arrive, and most callers still poll the days field with QTRY_COMPARE before they edit
    // anything.
    if (!CameraTest::WaitFor([&] { return tab->IsBuilt() && IcmCount("GetArchSetting") > 0; }))
        return nullptr;
    CameraTest::Settle(200);
    return tab;
}

// Types 0 and 8 lie just outside the known range 1 to 7 and must both fall back to the unknown
// text. Of the known types, the manual operations 1 to 3 name the user in their description.
void TestIntercomApp::entryTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeKey");
    QTest::addColumn<QString>("descKey");
    QTest::addColumn<bool>("namesUser");
    QTest::newRow("unknown 0") << 0 << "tq_common_status_unknown"
                               << "tq_common_status_unknown" << false;
    QTest::newRow("manual lock") << 1 << "axis_access_controller_manual_lock"
                                 << "camera_door_lock_desc" << true;
    QTest::newRow("manual unlock") << 2 << "axis_access_controller_manual_unlock"
                                   << "camera_door_unlock_desc" << true;
    QTest::newRow("manual access") << 3 << "axis_access_controller_manual_access"
                                   << "camera_door_access_desc" << true;
    QTest::newRow("doorbell") << 4 << "camera_intercom_doorbell"
                              << "camera_doorbell_desc" << false;
    QTest::newRow("request to exit") << 5 << "axis_access_controller_rex"
                                     << "camera_rex_pressed_desc" << false;
    QTest::newRow("door locked") << 6 << "camera_intercom_evt_door_lock"
                                 << "camera_door_physical_lock_desc" << false;
    QTest::newRow("door unlocked") << 7 << "camera_intercom_evt_door_unlock"
                                   << "camera_door_physical_unlock_desc" << false;
    QTest::newRow("unknown 8") << 8 << "tq_common_status_unknown"
                               << "tq_common_status_unknown" << false;
}

void TestIntercomApp::entryTexts()
{
    QFETCH(int, type);
    QFETCH(QString, typeKey);
    QFETCH(QString, descKey);
    QFETCH(bool, namesUser);
    QCOMPARE(GetIntercomLogTypeText(type), GetTextByKey(typeKey));
    QString expected = GetTextByKey(descKey);
    // The user name itself contains {1}. It must come out unchanged, which shows that text put in
    // for {0} is not searched for placeholders again. For the types that name no user, the
    // expected text stays the bare translation.
    if (namesUser)
        expected.replace(QStringLiteral("{0}"), QStringLiteral("Ann {1}"));
    QCOMPARE(GetIntercomLogDesc(type, QStringLiteral("Ann {1}")), expected);
    // Types other than the doorbell show the door icon, whatever their value.
    IntercomListDelegate list(nullptr, 0);
    QCOMPARE(list.GetTypeIconPath(type).contains(QStringLiteral("icon_intercom_calling")), type == 4);
    // An icon path that is missing from the resources gives a null pixmap, so this check catches a
    // misspelt name as well as a missing picture.
    QVERIFY(!QPixmap(list.GetTypeIconPath(type)).isNull());
    IntercomListDelegate compact(nullptr, 1);
    // The compact mode has its own smaller pictures, told apart by the _s suffix, and these must
    // be loadable too.
    QVERIFY(compact.GetTypeIconPath(type).endsWith(QStringLiteral("_s.png")));
    QVERIFY(!QPixmap(compact.GetTypeIconPath(type)).isNull());
}

// An entry made from the host shows the host server's name in place of its user. The flag arrives
// here as the number 1 and not as true, and still counts as set.
void TestIntercomApp::hostOperationNamesTheHostServer()
{
    QStandardItemModel model;
    auto* fromHost = new QStandardItem;
    FillIntercomLogItem(fromHost, IcmJson({{"log_user", "ann"}, {"is_from_host", 1}, {"type", 2}, {"id", 3}}));
    auto* door = new QStandardItem;
    FillIntercomLogItem(door, IcmJson({{"type", 6}, {"log_user", 5}}));
    // The delegates read through a model index, so the items must sit in a model. The model also
    // takes ownership of them.
    model.appendRow(fromHost);
    model.appendRow(door);
    QCOMPARE(fromHost->data(kIntercomUserRole).toString(), GetTextByKey(QStringLiteral("tq_log_host_server")));
    QCOMPARE(fromHost->data(kIntercomIdRole).toInt(), 3);
    // A user of another JSON type counts as missing: compact names the physical trigger.
    IntercomListDelegate compact(nullptr, 1);
    IntercomListDelegate list(nullptr, 0);
    QCOMPARE(compact.GetUserText(model.index(1, 0)), GetTextByKey(QStringLiteral("tq_common_physical_trigger")));
    // The same entry without a usable user gives an empty text in list mode, where compact mode
    // names the physical trigger.
    QCOMPARE(list.GetUserText(model.index(1, 0)), QString());
    QCOMPARE(list.GetUserText(model.index(0, 0)), GetTextByKey(QStringLiteral("tq_log_host_server")));
}

// The two flags part ways on purpose. The play button depends on whether the entry carries a
// snapshot text at all, the picture on whether that text can be decoded, so a broken snapshot
// gives the type icon together with a play button.
void TestIntercomApp::thumbnailIsTheSnapshotOrTheTypeIcon_data()
{
    QTest::addColumn<QString>("snapshot");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("snapshotShown");
    QTest::addColumn<bool>("playButton");
    QTest::newRow("call without snapshot") << QString() << 4 << false << false;
    QTest::newRow("call with broken snapshot") << QStringLiteral("%%not base64 jpeg%%") << 4 << false << true;
    QTest::newRow("call with snapshot") << IcmJpegBase64(Qt::red) << 4 << true << true;
    QTest::newRow("door with snapshot") << IcmJpegBase64(Qt::red) << 1 << true << true;
    // Not decoded at the size it claims: the type icon stands in.
    QTest::newRow("snapshot claiming 5000 px square") << IcmHugeJpegBase64() << 4 << false << true;
}

// Draws one entry twice and tells snapshot and icon apart by their pixels, because the delegate
// returns a pixmap in both cases and gives no other sign of which one it chose.
void TestIntercomApp::thumbnailIsTheSnapshotOrTheTypeIcon()
{
    QFETCH(QString, snapshot);
    QFETCH(int, type);
    QFETCH(bool, snapshotShown);
    QFETCH(bool, playButton);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    FillIntercomLogItem(item, IcmJson({{"type", type}, {"snapshot_medium", snapshot}}));
    model.appendRow(item);
    IntercomListDelegate delegate(nullptr, 0);
    // The first drawing hands the snapshot to the pool; the drawing after it finds it decoded.
    (void)delegate.GetThumbnailPixmap(model.index(0, 0));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    const QImage picture = delegate.GetThumbnailPixmap(model.index(0, 0)).toImage();
    QVERIFY(!picture.isNull());
    const QImage icon = QPixmap(delegate.GetTypeIconPath(type)).toImage();
    if (snapshotShown) {
        // The test snapshot is plain red, but JPEG shifts the values a little, so a strong red
        // with little green is enough. The centre is sampled to stay clear of the edges.
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        QVERIFY2(centre.red() > 200 && centre.green() < 60, qPrintable(centre.name()));
    } else {
        // The first pixel must equal that of the type icon, which a drawn red snapshot would not
        // give.
        QCOMPARE(picture.pixelColor(0, 0), icon.pixelColor(0, 0));
    }
    QCOMPARE(delegate.IsShowPlayButton(model.index(0, 0)), playButton);
}

void TestIntercomApp::snapshotIsKeptAtTheThumbnailSize_data()
{
    QTest::addColumn<int>("compact");
    QTest::addColumn<QSize>("box");
    // One camera picture drawn by both: each keeps its own size of it.
    QTest::newRow("list") << 0 << QSize(IntercomListDelegate::kThumbnailWidth, IntercomListDelegate::kThumbnailHeight);
    QTest::newRow("compact") << 1
                             << QSize(IntercomListDelegate::kCompactThumbnailWidth,
                                      IntercomListDelegate::kThumbnailHeight);
}

void TestIntercomApp::snapshotIsKeptAtTheThumbnailSize()
{
    QFETCH(int, compact);
    QFETCH(QSize, box);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    // At 640 x 360 the snapshot is a realistic camera picture, so a delegate that kept the
    // undecorated original would fail the size check below.
    FillIntercomLogItem(item, IcmJson({{"type", 4}, {"snapshot_medium", IcmJpegBase64(Qt::red, QSize(640, 360))}}));
    model.appendRow(item);
    IntercomListDelegate delegate(nullptr, compact);
    // The box follows from the mode passed to the constructor: 0 is the list, 1 the compact panel,
    // which has its own width and shares the height.
    QCOMPARE(delegate.ThumbnailBox(), box);
    (void)delegate.GetThumbnailPixmap(model.index(0, 0));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    // Drawn again from the pixmap cache: the kept picture is the thumbnail, not the camera's.
    for (int draw = 0; draw < 2; ++draw) {
        const QImage picture = delegate.GetThumbnailPixmap(model.index(0, 0)).toImage();
        QCOMPARE(picture.size(), box);
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        QVERIFY2(centre.red() > 200 && centre.green() < 60, qPrintable(centre.name()));
    }
}

// In compact mode the tool tip depends on the panel's width. Collapsed, it has to say what the row
// has no room for; expanded, it speaks up over a thumbnail just when there is nothing to play, as
// list mode does.
void TestIntercomApp::toolTipsOfBothModes()
{
    QWidget panel;
    panel.setFixedWidth(IntercomListDelegate::kCollapsedPanelWidth);
    panel.resize(76, 400);
    // The view has a parent but lives on the stack, so it must be declared after the panel. It is
    // then destroyed first and leaves the panel's child list; the other way round the panel would
    // try to delete it.
    QListView view(&panel);
    view.setGeometry(0, 0, 76, 400);
    QStandardItemModel model;
    auto* plain = new QStandardItem;
    FillIntercomLogItem(plain, IcmJson({{"type", 1}, {"log_user", "ann"}, {"timestamp", kIcmFirstDay}}));
    auto* snapped = new QStandardItem;
    FillIntercomLogItem(snapped, IcmJson({{"type", 4}, {"snapshot_medium", IcmJpegBase64(Qt::blue)}}));
    model.appendRow(plain);
    model.appendRow(snapped);
    view.setModel(&model);
    IntercomListDelegate compact(&view, 1);
    compact.SetListView(&view);
    compact.SetPanel(&panel);
    view.setItemDelegate(&compact);
    // The panel is shown before any position is taken, so that the view has laid out its rows and
    // visualRect gives real places.
    panel.show();
    // A point 20 pixels into the row lies on the thumbnail. Moved another 40 to the right it is
    // off the thumbnail, and there the row has no tool tip.
    const QPoint onThumb = view.visualRect(model.index(0, 0)).topLeft() + QPoint(20, 20);
    QVERIFY(compact.HasToolTipAt(model.index(0, 0), onThumb));
    QVERIFY(!compact.HasToolTipAt(model.index(0, 0), onThumb + QPoint(40, 0)));
    const QString collapsed = compact.GetToolTipText(model.index(0, 0), onThumb);
    QVERIFY(collapsed.contains(GetIntercomLogTypeText(1)));
    QVERIFY(collapsed.contains(QStringLiteral("ann")));
    // Two breaks make three lines in the collapsed tool tip; the type and the user are checked
    // above.
    QCOMPARE(collapsed.count(QStringLiteral("<br>")), 2);
    // Expanded, a snapshot carries the play button instead; without one nothing to play.
    panel.setFixedWidth(250);
    // The position is taken anew after the panel has been widened. The second row has a snapshot,
    // so its tool tip is empty, while the first row, without one, says that there is no event to
    // play.
    const QPoint onSecond = view.visualRect(model.index(1, 0)).topLeft() + QPoint(20, 20);
    QCOMPARE(compact.GetToolTipText(model.index(1, 0), onSecond), QString());
    QCOMPARE(compact.GetToolTipText(model.index(0, 0), onThumb),
             GetTextByKey(QStringLiteral("event_no_event_to_play")));
    IntercomListDelegate list(&view, 0);
    list.SetListView(&view);
    QVERIFY(!list.HasToolTipAt(model.index(1, 0), onSecond));
    QCOMPARE(list.GetToolTipText(model.index(0, 0), onThumb), GetTextByKey(QStringLiteral("event_no_event_to_play")));
}

// Needs no server: the filter is read on its own. Until the box beside the event choice is ticked,
// the parameters hold blEvent as false and no filterEvent member at all.
void TestIntercomApp::filterParamsOfTheEventChoice()
{
    QPushButton button;
    IntercomFilter filter(nullptr, &button);
    Json::Value params = filter.GetFilterParams();
    QVERIFY(!params["blEvent"].asBool());
    QVERIFY(!params.isMember("filterEvent"));
    // The box has to be ticked for the choice to count; picking an event in the combo is the
    // second half of the condition.
    filter.GetItemCheckBox(filter.GetEventCombo())->setChecked(true);
    filter.GetEventCombo()->SetCurrentByData(4, 0);
    params = filter.GetFilterParams();
    QVERIFY(params["blEvent"].asBool());
    // The combo's own data is not the entry type. Choice 4 is sent as type 6, a locked door, while
    // textEvent keeps the choice itself. In the clearing test, choice 2 goes out as type 4 in the
    // same way.
    QCOMPARE(params["filterEvent"].asInt(), 6);
    QCOMPARE(params["textEvent"].asInt(), 4);
    QCOMPARE(filter.GetEventCombo()->count(), 5);
}

// An entry here is one line of the day list. Its id -1 stands for all days and sets no time
// limits, just like having nothing selected.
void TestIntercomApp::filterParamsOfTheEntries_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<bool>("forClearing");
    QTest::addColumn<bool>("hasFrom");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<bool>("hasTo");
    QTest::addColumn<qint64>("to");
    // The day's window reaches from its midnight to the next one, here 1796860800 to 1796947200,
    // and both ends are passed on unchanged.
    const QJsonObject day{{"id", "2026/12/10"},
                          {"entry", "2026/12/10"},
                          {"from_start", kIcmFirstDay},
                          {"from_end", kIcmFirstDay + kIcmDay}};
    QTest::newRow("all days narrows nothing")
        << QJsonObject{{"id", "-1"}, {"entry", "-1"}} << false << false << 0LL << false << 0LL;
    QTest::newRow("no selection") << QJsonObject() << false << false << 0LL << false << 0LL;
    QTest::newRow("day window") << day << false << true << qint64(kIcmFirstDay) << true
                                << qint64(kIcmFirstDay + kIcmDay);
    // With forClearing set, the selected day is ignored, so clearing everything is not cut down to
    // the day that happens to be on show.
    QTest::newRow("clearing leaves the day out") << day << true << false << 0LL << false << 0LL;
}

void TestIntercomApp::filterParamsOfTheEntries()
{
    QFETCH(QJsonObject, entry);
    QFETCH(bool, forClearing);
    QFETCH(bool, hasFrom);
    QFETCH(qint64, from);
    QFETCH(bool, hasTo);
    QFETCH(qint64, to);
    IntercomApp* app = nullptr;
    IntercomLogWidget* tab = OpenLogTab(app);
    QVERIFY(tab);
    // An empty object in the table means no selection, which the tab gets as a null JSON value.
    // The presence of each member is checked apart from its value, because reading a missing one
    // would give 0 and hide the difference.
    const Json::Value params = tab->MakeFilterParam(entry.isEmpty() ? Json::Value() : IcmJson(entry), forClearing);
    QCOMPARE(params.isMember("filterTimeFrom"), hasFrom);
    QCOMPARE(params.isMember("filterTimeTo"), hasTo);
    if (hasFrom)
        QCOMPARE(params["filterTimeFrom"].asInt64(), from);
    if (hasTo)
        QCOMPARE(params["filterTimeTo"].asInt64(), to);
    QCOMPARE(params["start"].asInt(), 0);
}

// Checks the first load: the list holds one page while the total speaks of all 120 entries, and
// the request names the camera and the page limit of 50.
void TestIntercomApp::logTabLoadsCountsAndPages()
{
    IntercomApp* app = nullptr;
    IntercomLogWidget* tab = OpenLogTab(app);
    QVERIFY(tab);
    // From here on, a breach of the item model's rules aborts the test run. The tester is attached
    // after the first load, so it checks the filled model and whatever changes follow.
    QAbstractItemModelTester tester(tab->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(tab->GetModel()->rowCount(), IntercomLogWidget::kPageSize);
    QCOMPARE(tab->GetTotalCount(), 120);
    // At least one, not exactly one: the count per category may be asked for more than once while
    // the tab opens.
    QVERIFY(IcmCount("CountByCategory") >= 1);
    const QJsonObject list = IcmLast("EnumLog");
    QCOMPARE(list["cameraId"].toInt(), kIcmCam);
    QCOMPARE(list["limit"].toInt(), 50);
    // Newest first, as the server keeps them.
    QCOMPARE(tab->GetModel()->index(0, 0).data(kIntercomIdRole).toInt(), 120);
    QCOMPARE(app->GetHeader()->GetTitle(), app->WindowTitle());
    QVERIFY(app->WindowTitle().endsWith(QStringLiteral(" - Front door")));
}

void TestIntercomApp::pageBeyondTheLastGoesBackToTheFirst()
{
    IntercomApp* app = nullptr;
    IntercomLogWidget* tab = OpenLogTab(app);
    QVERIFY(tab);
    const int before = IcmCount("EnumLog");
    // Page index 3 of an entry with 120 entries (pages 0-2): back to page 0 and a reload.
    tab->GetPage()->SetCurrentPage(3);
    tab->SlotRefresh();
    // Two requests are expected. With 50 entries a page, page 3 would begin at entry 150 of 120
    // and come back empty; the second request then fetches the first page.
    QVERIFY(CameraTest::WaitFor([&] { return IcmCount("EnumLog") >= before + 2; }));
    QVERIFY(CameraTest::WaitFor([&] { return IcmLast("EnumLog")["start"].toInt() == 0; }));
    QCOMPARE(tab->GetPage()->GetCurrentPage(), 0);
}

// A push that names at least one entry makes the tab load its list again, without covering it with
// the loading mask. A push with an empty array does nothing.
void TestIntercomApp::pushedEntriesReloadSilently()
{
    IntercomApp* app = nullptr;
    IntercomLogWidget* tab = OpenLogTab(app);
    QVERIFY(tab);
    // Lets the requests that follow the opening run out first, so that the count taken next does
    // not grow by itself.
    CameraTest::Settle(200);
    const int before = IcmCount("EnumLog");
    Json::Value empty(Json::objectValue);
    empty["intercomlog"] = Json::Value(Json::arrayValue);
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, empty);
    // That nothing is sent can only be shown by waiting a while and finding the count unchanged.
    CameraTest::Settle(300);
    QCOMPARE(IcmCount("EnumLog"), before);
    Json::Value push(Json::objectValue);
    push["intercomlog"].append(IcmJson(IcmEntry(500, kIcmFirstDay + 3 * kIcmDay, 4)));
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, push);
    QVERIFY(CameraTest::WaitFor([&] { return IcmCount("EnumLog") > before; }));
    QVERIFY(tab->GetLoadingMask()->isHidden());
}

void TestIntercomApp::clearAllUnderAFilterClearsOnlyTheFiltered()
{
    IntercomApp* app = nullptr;
    IntercomLogWidget* tab = OpenLogTab(app);
    QVERIFY(tab);
    IntercomFilter* filter = tab->GetFilter();
    filter->GetItemCheckBox(filter->GetEventCombo())->setChecked(true);
    filter->GetEventCombo()->SetCurrentByData(2, 0); // doorbell: type 4
    // The choice is committed before the tab is told of the change, so that the tab reads the new
    // filter and not the previous one.
    filter->Commit();
    tab->SlotFilterChange();
    // Waits until a list has been requested with the filter. The clearing after it thus runs while
    // the filter is in force, and must carry the same event type 4.
    QVERIFY(CameraTest::WaitFor([&] { return IcmLast("EnumLog")["filterEvent"].toInt() == 4; }));
    tab->SlotClearAll();
    QVERIFY(CameraTest::WaitFor([&] { return IcmCount("ClearLog") == 1; }));
    const QJsonObject clear = IcmLast("ClearLog");
    QCOMPARE(clear["cameraId"].toInt(), kIcmCam);
    QCOMPARE(clear["filterEvent"].toInt(), 4);
    // The clearing carries no time limit; the event filter narrows it, the day does not.
    QVERIFY(!clear.contains("filterTimeTo"));
    // The list reloads after the clearing; the filter still applies.
    const int lists = IcmCount("EnumLog");
    QVERIFY(CameraTest::WaitFor([&] { return IcmCount("EnumLog") > lists; }));
}

// The mask holds refused rights, so a set bit switches a button off. Each of the two single bits
// must turn off its own button and leave the other on.
void TestIntercomApp::menusFollowRights_data()
{
    QTest::addColumn<qint64>("refused");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("download");
    QTest::newRow("all rights") << qint64(0) << true << true;
    QTest::newRow("no clearing") << (qint64(1) << 49) << false << true;
    QTest::newRow("no report") << (qint64(1) << 48) << true << false;
}

void TestIntercomApp::menusFollowRights()
{
    QFETCH(qint64, refused);
    QFETCH(bool, clear);
    QFETCH(bool, download);
    // Rights are set before the window opens, replacing the full rights from init.
    IcmRights(refused);
    IntercomApp* app = nullptr;
    IntercomLogWidget* tab = OpenLogTab(app);
    QVERIFY(tab);
    // The buttons are read after the day list has its entries, so that a disabled button is down
    // to the rights and not to a list that is still empty.
    QVERIFY(CameraTest::WaitFor([&] { return tab->GetEntryCount() > 0; }));
    QCOMPARE(tab->GetClearButton()->isEnabled(), clear);
    QCOMPARE(tab->GetDownloadButton()->isEnabled(), download);
}

// With nothing stored, the tab shows 90 days, no limit by number and a cap of 100000. Filling in
// these defaults does not count as an edit, so the tab is not dirty, and the cap cannot be chosen
// while its box is unticked.
void TestIntercomApp::archiveLoadFillsDefaults()
{
    IntercomApp* app = nullptr;
    IntercomArchWidget* tab = OpenArchTab(QJsonObject(), app);
    QVERIFY(tab);
    QTRY_COMPARE(tab->GetDaysEdit()->text(), QStringLiteral("90"));
    QVERIFY(!tab->GetLimitBox()->isChecked());
    QCOMPARE(tab->GetLimitCombo()->CurrentDataToInt(), 100000);
    QVERIFY(!tab->IsDirty());
    QVERIFY(!tab->GetLimitCombo()->isEnabled());
    QCOMPARE(IcmLast("GetArchSetting")["cameraId"].toInt(), kIcmCam);
}

// A cap of -1 leaves the combo alone. A sentCap of -1 means that no request may go out and that
// the bar shows the text of the status; where a request is expected, the status column is not
// compared.
void TestIntercomApp::archiveSave_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("limit");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("sentCap");
    const QJsonObject stored{{"kept_days", 30}, {"limit_by_num", false}, {"num_limit", 10000}};
    QTest::newRow("nothing changed") << stored << "30" << false << -1 << 257 << -1;
    // 0, 1001 and a blank field are all refused with the same message before anything is sent.
    QTest::newRow("days 0") << stored << "0" << false << -1 << 259 << -1;
    QTest::newRow("days 1001") << stored << "1001" << false << -1 << 259 << -1;
    QTest::newRow("blank days") << stored << "" << false << -1 << 259 << -1;
    // Changing the days alone still sends all three settings, so the stored cap of 10000 travels
    // along although the limit is off.
    QTest::newRow("days changed") << stored << "45" << false << -1 << 1025 << 10000;
    QTest::newRow("cap picked") << stored << "30" << true << 10000000 << 1025 << 10000000;
    // The list does not offer it: it goes back as the server has it while the box is untouched.
    QTest::newRow("odd stored cap goes back as stored")
        << QJsonObject{{"kept_days", 30}, {"limit_by_num", false}, {"num_limit", 5}} << "31" << false << -1 << 1025
        << 5;
}

void TestIntercomApp::archiveSave()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QString, days);
    QFETCH(bool, limit);
    QFETCH(int, cap);
    QFETCH(int, status);
    QFETCH(int, sentCap);
    IntercomApp* app = nullptr;
    IntercomArchWidget* tab = OpenArchTab(stored, app);
    QVERIFY(tab);
    // The stored days must be on show before the fields are edited, or a late reply could
    // overwrite the edit.
    QTRY_COMPARE(tab->GetDaysEdit()->text(), QString::number(stored["kept_days"].toInt()));
    // A cap of 5 is not among the choices, so the combo has no current entry. The stored number
    // must still survive the save.
    if (stored["num_limit"].toInt() == 5)
        QCOMPARE(tab->GetLimitCombo()->currentIndex(), -1);
    tab->GetDaysEdit()->setText(days);
    // The box is ticked before a cap is picked, because unticking it puts the stored cap back and
    // the combo is disabled until then.
    tab->GetLimitBox()->setChecked(limit);
    if (cap > 0)
        tab->GetLimitCombo()->SetCurrentByData(cap, 0);
    tab->SlotSave();
    if (sentCap < 0) {
        CameraTest::Settle(200);
        QCOMPARE(IcmCount("SetArchSetting"), 0);
        QCOMPARE(tab->GetBottomBar()->GetStatusWidget()->GetText(), UlvoStatusWidget::StatusCodeText(status));
        return;
    }
    QVERIFY(CameraTest::WaitFor([&] { return IcmCount("SetArchSetting") == 1; }));
    const QJsonObject sent = IcmLast("SetArchSetting");
    // The days are stored as a number but sent as text, the flag as a true boolean and the cap as
    // a number. The kinds are checked as well as the values.
    QVERIFY(sent["kept_days"].isString());
    QCOMPARE(sent["kept_days"].toString(), days);
    QVERIFY(sent["limit_by_num"].isBool());
    QCOMPARE(sent["limit_by_num"].toBool(), limit);
    QCOMPARE(sent["num_limit"].toInt(), sentCap);
    // A successful save makes the values on show the new stored ones, so the tab ends up
    // unchanged.
    QVERIFY(CameraTest::WaitFor([&] { return !tab->IsDirty(); }));
}

// Each row gives one setting in the wrong JSON kind. This differs from a missing setting, for
// which the tab has defaults: a wrong kind makes the whole reply unreadable.
void TestIntercomApp::unreadableArchiveIsNotSaved_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::newRow("days as text") << QJsonObject{{"kept_days", "30"}, {"limit_by_num", false}, {"num_limit", 10000}};
    QTest::newRow("flag as text") << QJsonObject{{"kept_days", 30}, {"limit_by_num", "false"}, {"num_limit", 10000}};
    QTest::newRow("cap of another kind") << QJsonObject{
        {"kept_days", 30}, {"limit_by_num", false}, {"num_limit", QJsonArray{5}}};
}

// A save sends all three settings: a reply the tab cannot read is said on the bar, Save is
// off, and an edit sends nothing.
void TestIntercomApp::unreadableArchiveIsNotSaved()
{
    QFETCH(QJsonObject, stored);
    IntercomApp* app = nullptr;
    IntercomArchWidget* tab = OpenArchTab(stored, app);
    QVERIFY(tab);
    QVERIFY(CameraTest::WaitFor([&] { return !tab->IsLoaded(); }));
    QVERIFY(!tab->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
    QCOMPARE(tab->GetBottomBar()->GetStatusWidget()->GetText(), TranslateTextKey("tq_common_error_system"));
    tab->GetDaysEdit()->setText(QStringLiteral("45"));
    // Calling the slot directly goes past the disabled button, so the save itself has to refuse as
    // well.
    tab->SlotSave();
    CameraTest::Settle(200);
    QCOMPARE(IcmCount("SetArchSetting"), 0);
}

// Unticking the box takes back a cap that was picked while it was ticked. In the first round
// nothing else has changed, so the tab is not dirty and a save sends nothing.
void TestIntercomApp::archiveSaveWithBoxUncheckedRevertsTheCap()
{
    IntercomApp* app = nullptr;
    IntercomArchWidget* tab =
        OpenArchTab(QJsonObject{{"kept_days", 30}, {"limit_by_num", false}, {"num_limit", 10000}}, app);
    QVERIFY(tab);
    QTRY_COMPARE(tab->GetDaysEdit()->text(), QStringLiteral("30"));
    tab->GetLimitBox()->setChecked(true);
    tab->GetLimitCombo()->SetCurrentByData(10000000, 0);
    tab->GetLimitBox()->setChecked(false);
    QVERIFY(!tab->IsDirty());
    tab->SlotSave();
    CameraTest::Settle(200);
    QCOMPARE(IcmCount("SetArchSetting"), 0);
    // The second round also changes the days, so a save does go out. It must carry the stored cap
    // of 10000 and not the 10000000 picked in between.
    tab->GetDaysEdit()->setText(QStringLiteral("40"));
    tab->GetLimitBox()->setChecked(true);
    tab->GetLimitCombo()->SetCurrentByData(10000000, 0);
    tab->GetLimitBox()->setChecked(false);
    tab->SlotSave();
    QVERIFY(CameraTest::WaitFor([&] { return IcmCount("SetArchSetting") == 1; }));
    QCOMPARE(IcmLast("SetArchSetting")["num_limit"].toInt(), 10000);
}

void TestIntercomApp::failedArchiveSaveKeepsTheValues()
{
    IntercomApp* app = nullptr;
    IntercomArchWidget* tab = OpenArchTab(QJsonObject{{"kept_days", 30}}, app);
    QVERIFY(tab);
    QTRY_COMPARE(tab->GetDaysEdit()->text(), QStringLiteral("30"));
    // The failure is set up after the settings have loaded, so that it is the save that fails. The
    // stored days are repeated because the call describes the camera anew.
    IcmRoute(QJsonObject{{"arch", QJsonObject{{"kept_days", 30}}}}, QJsonObject{{"SetArchSetting", 117}});
    tab->GetDaysEdit()->setText(QStringLiteral("12"));
    tab->SlotSave();
    QVERIFY(CameraTest::WaitFor([&] { return IcmOpenBox() != nullptr; }));
    // After the failure the typed value stays, the tab is still dirty and the window is no longer
    // masked, so the user can simply save again.
    QCOMPARE(tab->GetDaysEdit()->text(), QStringLiteral("12"));
    QVERIFY(tab->IsDirty());
    QVERIFY(!app->IsMasked());
}

void TestIntercomApp::archiveTabNeedsRight17()
{
    // One refused right disables the archive tab and leaves the log tab working, which must still
    // load its entries.
    IcmRights(qint64(1) << 17);
    IntercomApp* app = OpenIntercomApp(nullptr, 0, kIcmCam, QStringLiteral("Front door"));
    QVERIFY(!app->GetArchTab()->isEnabled());
    QVERIFY(app->GetLogTab()->isEnabled());
    QVERIFY(CameraTest::WaitFor(
        [&] { return app->GetLogTab()->GetModel() && app->GetLogTab()->GetModel()->rowCount() > 0; }));
}

void TestIntercomApp::closingWithChangesAsksFirst()
{
    IntercomApp* app = nullptr;
    IntercomArchWidget* tab = OpenArchTab(QJsonObject{{"kept_days", 30}}, app);
    QVERIFY(tab);
    QTRY_COMPARE(tab->GetDaysEdit()->text(), QStringLiteral("30"));
    tab->GetDaysEdit()->setText(QStringLiteral("31"));
    // A QPointer turns null when the window is destroyed, so it can be asked safely after the
    // plain pointer has become invalid.
    QPointer<IntercomApp> window = app;
    emit app->SigCloseClicked();
    QVERIFY(CameraTest::WaitFor([&] { return IcmOpenBox() != nullptr; }));
    UlvoMsgWidget* box = IcmOpenBox();
    // Answering No keeps the window and its unsaved change, which is why the next attempt to close
    // must ask again. Yes then drops the change and destroys the window.
    emit box->SigNoClicked();
    CameraTest::Settle(100);
    QVERIFY(window);
    emit app->SigCloseClicked();
    QVERIFY(CameraTest::WaitFor([&] { return IcmOpenBox() != nullptr; }));
    emit IcmOpenBox()->SigYesClicked();
    QTRY_VERIFY(!window);
}

void TestIntercomApp::oneWindowPerServerAndCamera()
{
    IntercomApp* first = OpenIntercomApp(nullptr, 0, kIcmCam, QStringLiteral("Front door"));
    // Opening the same server and camera again hands back the existing window instead of making a
    // second one.
    QCOMPARE(OpenIntercomApp(nullptr, 0, kIcmCam, QStringLiteral("Front door")), first);
    // The same camera id on another recording server is another camera.
    IntercomApp* other = OpenIntercomApp(nullptr, 3, kIcmCam, QStringLiteral("Back door"));
    QVERIFY(other != first);
    QCOMPARE(FindIntercomApp(3, kIcmCam), other);
    QCOMPARE(IntercomApp::OpenWindows().size(), 2);
    first->close();
    // The closed window may leave the list a little later, hence the polling. After that a lookup
    // for its server and camera finds nothing.
    QTRY_COMPARE(IntercomApp::OpenWindows().size(), 1);
    QCOMPARE(FindIntercomApp(0, kIcmCam), nullptr);
}

void TestIntercomApp::panelLogButtonOpensTheApp()
{
    IntercomLogPanel panel(nullptr, 0);
    panel.UpdatePrivileges();
    panel.SetCamera(0, kIcmCam, QStringLiteral("Front door"));
    // The fixture has more than enough entries, so the panel fills up to its row limit and stops
    // there.
    QVERIFY(CameraTest::WaitFor([&] { return panel.GetModel()->rowCount() == IntercomLogPanel::kMaxRows; }));
    QAbstractItemModelTester tester(panel.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Status 1 from the server: locked.
    QCOMPARE(panel.GetDoorStatus(), 0);
    panel.GetLogButton()->click();
    QCOMPARE(IntercomApp::OpenWindows().size(), 1);
    IntercomApp* app = IntercomApp::OpenWindows().first();
    QCOMPARE(app->GetCameraId(), kIcmCam);
    QCOMPARE(app->GetCameraName(), QStringLiteral("Front door"));
    // A second click must find the window the first one opened, so the number of windows stays at
    // one.
    panel.GetLogButton()->click();
    QCOMPARE(IntercomApp::OpenWindows().size(), 1);
}

// The panel shows the new door state as soon as the button is pressed, without waiting for the
// server. If the server refuses, it goes back to the state before the press and a box reports the
// error.
void TestIntercomApp::failedDoorPressRestoresTheState()
{
    IcmRoute(QJsonObject{{"log", IcmLog()}, {"door", 1}}, QJsonObject{{"DoorControl", 117}});
    IntercomLogPanel panel(nullptr, 0);
    panel.UpdatePrivileges();
    panel.SetCamera(0, kIcmCam, QStringLiteral("Front door"));
    // Both the log and the door status must have been asked for, and the settling time lets the
    // status arrive; otherwise the state remembered below might not be the server's.
    QVERIFY(CameraTest::WaitFor([&] { return panel.GetModel()->rowCount() > 0 && IcmCount("GetDoorSts") == 1; }));
    CameraTest::Settle(200);
    const int shown = panel.GetDoorStatus();
    panel.GetDoorButton(1)->click();
    // Read right after the click, before a reply can have been handled, so this is the state set
    // by the press itself.
    QCOMPARE(panel.GetDoorStatus(), 1);
    QVERIFY(CameraTest::WaitFor([&] { return IcmCount("DoorControl") == 1; }));
    QCOMPARE(IcmLast("DoorControl")["operation"].toInt(), 1);
    QVERIFY(CameraTest::WaitFor([&] { return panel.GetDoorStatus() == shown; }));
    QVERIFY(IcmOpenBox() != nullptr);
}

// A panel takes pushes for its server and camera from SetCamera on, even while its first log load
// is still pending.
void TestIntercomApp::panelFollowsPushesFromSetCamera()
{
    // The first log load takes a while: pushed entries count all the same.
    QVERIFY(CameraTest::Server().Script(QJsonObject{{"api", kIcmApi}, {"method", "EnumLog"}, {"delay_ms", 1500}}));
    IntercomLogPanel panel(nullptr, 0);
    panel.UpdatePrivileges();
    panel.SetCamera(0, kIcmCam, QStringLiteral("Front door"));
    Json::Value push(Json::objectValue);
    // Type 2 is a manual unlock. Besides adding a row, such an entry moves the door state to 1.
    Json::Value own = IcmJson(IcmEntry(900, kIcmFirstDay + 5 * kIcmDay, 2));
    own["hbId"] = 0;
    Json::Value foreign = own;
    // The same camera number on recording server 3 is a different camera, so this entry must be
    // dropped. It stands first in the push, so the panel has to skip it and still take the next
    // one.
    foreign["hbId"] = 3;
    push["intercomlog"].append(foreign);
    push["intercomlog"].append(own);
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, push);
    // With the log reply held back for 1.5 seconds, the one row can only come from the push.
    QCOMPARE(panel.GetModel()->rowCount(), 1);
    QCOMPARE(panel.GetDoorStatus(), 1);
    // A door press keeps the initial load: it still arrives and fills the list.
    panel.GetDoorButton(0)->click();
    QVERIFY(CameraTest::WaitFor([&] { return panel.GetModel()->rowCount() == IntercomLogPanel::kMaxRows; }));
}

void TestIntercomApp::playingAnEntryCoversTenBeforeToTwentyAfter()
{
    QList<QList<int>> played;
    // Replaces the player with a recorder, so that the range asked for can be compared and no
    // playback window opens.
    SetDoorLogRangePlayer([&](QWidget*, int server, int cam, int from, int to) {
        played.append({server, cam, from, to});
    });
    IntercomApp* app = nullptr;
    IntercomLogWidget* tab = OpenLogTab(app);
    QVERIFY(tab);
    const QModelIndex first = tab->GetModel()->index(0, 0);
    const int time = first.data(kIntercomTimeRole).toInt();
    tab->GetListView()->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
    tab->SlotPlayRec();
    // With nothing selected, a second call plays nothing, which is why a single range is expected
    // below.
    tab->GetListView()->selectionModel()->clearSelection();
    tab->SlotPlayRec();
    // The recorder holds a reference to the local list, so it is taken out before that list goes
    // out of scope.
    SetDoorLogRangePlayer({});
    QCOMPARE(played.size(), 1);
    // For the newest entry, time is 1797057000, so the range runs from 1797056990 to 1797057020.
    QCOMPARE(played.first(), (QList<int>{0, kIcmCam, time - 10, time + 20}));
}

// The order is by time, newest first, and by id, highest first, where times are equal. At time 200
// an id of 19 therefore lands between 20 and 18.
void TestIntercomApp::pushedEntryFindsItsRow_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("camera");
    QTest::addColumn<QList<int>>("ids");
    // The rows: times 300, 200, 200, 100 with ids 30, 20, 18, 10.
    QTest::newRow("newest on top") << 400 << 40 << -1 << QList<int>{40, 30, 20, 18, 10};
    QTest::newRow("between two times") << 250 << 25 << -1 << QList<int>{30, 25, 20, 18, 10};
    QTest::newRow("same time, higher id first") << 200 << 21 << -1 << QList<int>{30, 21, 20, 18, 10};
    QTest::newRow("same time, id between") << 200 << 19 << -1 << QList<int>{30, 20, 19, 18, 10};
    QTest::newRow("same time, lowest id last of them") << 200 << 17 << -1 << QList<int>{30, 20, 18, 17, 10};
    QTest::newRow("oldest at the end") << 50 << 5 << -1 << QList<int>{30, 20, 18, 10, 5};
    // The panel in this test never gets a camera, so entries with camera -1 match it. One from
    // camera 4 is dropped and the rows stay as they were.
    QTest::newRow("another camera's entry") << 250 << 25 << 4 << QList<int>{30, 20, 18, 10};
}

void TestIntercomApp::pushedEntryFindsItsRow()
{
    QFETCH(int, time);
    QFETCH(int, id);
    QFETCH(int, camera);
    QFETCH(QList<int>, ids);
    IntercomLogPanel panel(nullptr, 0);
    QJsonArray page;
    // The rows go in out of order on purpose: the expected lists also require the panel to sort
    // the entries of a loaded page.
    for (const QPair<int, int>& row : QList<QPair<int, int>>{{300, 30}, {100, 10}, {200, 18}, {200, 20}})
        page.append(QJsonObject{{"timestamp", row.first}, {"id", row.second}, {"camera_id", -1}, {"type", 3}});
    panel.UpdateLog(IcmJson({{"data", page}}));
    // The same function takes both forms: a loaded page comes under data, a pushed entry under
    // intercomlog. The pushed one is put into its place among the rows already there.
    panel.UpdateLog(IcmJson(
        {{"intercomlog",
          QJsonArray{QJsonObject{{"timestamp", time}, {"id", id}, {"camera_id", camera}, {"hbId", 0}, {"type", 4}}}}}));
    QList<int> shown;
    for (int row = 0; row < panel.GetModel()->rowCount(); ++row)
        shown << panel.GetModel()->item(row)->data(kIntercomIdRole).toInt();
    QCOMPARE(shown, ids);
}

// The class is defined in a source file, so code elsewhere gets the test object as a plain
// QObject. It has no parent, and the caller has to delete it.
QObject* NewTestIntercomApp()
{
    return new TestIntercomApp;
}

#include "TestIntercomApp.moc"
