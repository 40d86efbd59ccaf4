// The desktop: shortcuts from the settings, reordering and merging by drag (with the list
// saved in layout order), the entry of a main-menu drag, the context menu, badges on app
// shortcuts and groups, the group pop-up, the notices and the painting of the logo.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoFlowLayout.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/InfoBottomWidget.h"
#include "main/desktop/TaskBar/InfoMaskWidget.h"
#include "main/desktop/TaskBar/ReportBugWidget.h"
#include "main/desktop/TaskBar/ShortcutGroupIcon.h"
#include "main/desktop/TaskBar/ShortcutGroupWidget.h"
#include "main/desktop/TaskBar/ShortcutIcon.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <string>

namespace {
// Parses a JSON literal into a record. It lets a test spell out fields that MakeAppShortcutJson is
// not given, such as launchParams, param or allowStandalone.
Json::Value ShortcutRecord(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

Json::Value App(int type)
{
    return MakeAppShortcutJson(type);
}

// Builds a group record in the form the desktop stores. The className makes it a group, so
// AppTypeFromJson gives PW_SHORTCUT_GROUP for it, and the members sit in subItems in their display
// order.
Json::Value Group(const char* title, const QList<Json::Value>& members)
{
    Json::Value group(Json::objectValue);
    group["className"] = "ULVO.UXB.VirtualGroup";
    group["title"] = title;
    // Set as an array up front, so that a group without members still carries an empty list and
    // not a missing key.
    group["subItems"] = Json::Value(Json::arrayValue);
    for (const Json::Value& m : members)
        group["subItems"].append(m);
    return group;
}

// Item shortcuts of the live view named "0", "1", ...
QList<Json::Value> Numbered(int count)
{
    QList<Json::Value> records;
    for (int i = 0; i < count; ++i) {
        Json::Value record = MakeAppShortcutJson(PW_LIVEVIEW);
        // The titles are the only difference between these records. With them a comparison of two
        // lists proves the order as well as the number of entries.
        record["title"] = std::to_string(i);
        records.append(record);
    }
    return records;
}

// Reduces records to their app types, so that an order can be checked as a short list of numbers.
// A group counts as one entry, and its members are not looked into.
QList<int> TypesOf(const QList<Json::Value>& records)
{
    QList<int> types;
    for (const Json::Value& r : records)
        types.append(AppTypeFromJson(r));
    return types;
}

// Finds the entry's widget through the id of its text key. An entry the menu does not have counts
// as not shown. The check uses isHidden rather than isVisible, so it asks about the entry's own
// state and not whether the menu is on screen.
bool MenuEntryShown(UlvoContextMenu* menu, const char* key)
{
    QWidget* item = menu->GetWidgetByStrId(GetTextIdByKey(QString::fromLatin1(key)));
    return item && !item->isHidden();
}
} // namespace

// Fixture for the desktop tests. Qt Test runs init and cleanup around each test function, and
// around each row of a data-driven one, so every case starts from a new host, task bar, manager
// and desktop. The tests mostly call the desktop's slots directly in place of real mouse input and
// timers, then compare the icons with the stored list.
class TestDesktopShortcuts : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ShortcutsLoadInOrder();
    void LoadLaysTheGridOutOnce_data();
    void LoadLaysTheGridOutOnce();
    void UnshownShortcutsAreSavedBack();
    void LargeAreaGetsIconsInBatches();
    void HoldOverStripMoves_data();
    void HoldOverStripMoves();
    void MergeMakesNewGroupAndSaves();
    void MergeIntoGroupAppends();
    void GroupNeverMerged();
    void MainMenuDragCreatesOnce();
    void ContextMenuEntries_data();
    void ContextMenuEntries();
    void LaunchEntriesHandTheRecordToTheApp();
    void BadgeAlertReachesAppShortcutsAndGroups();
    void GroupBadgeSumsAndAlertWins();
    void RepeatedBadgeCountRestylesNothing();
    void GroupMosaicAndHoverStrips();
    void PopupReordersByHalves();
    void MemberDraggedOutReturnsToDesktop();
    void RemovingLastMemberRemovesGroup();
    void FailoverDismissalLastsUntilLoginChanges();
    void ReportButtonOnlyOnBeta();
    void LogoOnlyWhenShownAndLoaded();

private:
    void Load(const QList<Json::Value>& records);
    // Gives a point inside the cell of the icon at index. An offset of zero or more counts from
    // the left or top edge, a negative one from the right or bottom edge.
    QPoint PointIn(int index, int dx, int dy) const;
    // Reads the list held by the settings manager, not the icons, so a test sees what was really
    // saved.
    QList<Json::Value> Saved() const { return Mgr->GetUserSettingMgr()->GetShortcutItems(); }

    // The host is owned here and Mgr is deleted by hand in cleanup. Desk comes from Mgr, so it
    // must not be used once Mgr is gone.
    std::unique_ptr<TestDesktopHost> Host;
    TaskBar* Bar = nullptr;
    DesktopWinMgr* Mgr = nullptr;
    Desktop* Desk = nullptr;
};

void TestDesktopShortcuts::init()
{
    Host = std::make_unique<TestDesktopHost>(QSize(1280, 800));
    Bar = new TaskBar(Host->m_pMain);
    Mgr = new DesktopWinMgr(Host->m_pMain, Bar);
    Desk = Mgr->GetDesktop();
    // When this check fails, Qt Test skips the test function, so the tests can use Desk without
    // checking it again.
    QVERIFY(Desk);
    Desk->resize(1280, 800);
    // Without animation an icon's geometry is its final place as soon as the layout has run. The
    // position checks and PointIn read it at once.
    Desk->GetShortcutLayout()->SetNoAnimation(true);
    // A userPriv of 1 makes the user an administrator, which the failover notice test relies on
    // for its link. GetTqInfo is global state, so cleanup resets it.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
}

// Takes things down in the reverse order of init: the manager was built on the host's main widget
// and the task bar, so it goes first. The launch hooks and the TQ info outlive the fixture and are
// reset so that nothing leaks into the next test.
void TestDesktopShortcuts::cleanup()
{
    delete Mgr;
    Host.reset();
    SetDesktopLaunchHooks({});
    GlobalStore::GetTqInfo()->SetInfo({});
    // Qt does not run deferred deletions in a plain sendPostedEvents outside an event loop, so
    // they are asked for by type. Objects given to deleteLater are then gone before the next test
    // starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Puts the records into the settings and rebuilds the icons from them. The settings must be filled
// first, as LoadShortcuts reads the list from there.
void TestDesktopShortcuts::Load(const QList<Json::Value>& records)
{
    Mgr->GetUserSettingMgr()->SetShortcutItems(records);
    Desk->ClearShortcuts();
    Desk->LoadShortcuts();
    // Activating the outer layout first gives the shortcut area its size. The grid is then placed
    // in that area directly, so positions are valid without waiting for events.
    Desk->layout()->activate();
    Desk->GetShortcutLayout()->setGeometry(Desk->GetShortcutArea()->rect());
}

QPoint TestDesktopShortcuts::PointIn(int index, int dx, int dy) const
{
    const QRect r = Desk->GetShortcutLayout()->itemAt(index)->geometry();
    // QRect::right() and bottom() lie one pixel inside the real edge, hence the added 1. With top
    // 9 and height 100, bottom() is 108, so dy = -5 gives 104, five pixels up from the edge at
    // 109.
    return QPoint(dx >= 0 ? r.left() + dx : r.right() + dx + 1, dy >= 0 ? r.top() + dy : r.bottom() + dy + 1);
}

void TestDesktopShortcuts::ShortcutsLoadInOrder()
{
    Load({App(PW_LIVEVIEW), Group("Mine", {App(PW_LOG)}), App(PW_CAMERA)});
    const QList<AppIconBase*> icons = Desk->GetIcons();
    QCOMPARE(icons.size(), 3);
    QVERIFY(qobject_cast<ShortcutIcon*>(icons.at(0)));
    QVERIFY(qobject_cast<ShortcutGroupIcon*>(icons.at(1)));
    // QCOMPARE needs both sides to have the same type, so the app constant is cast to int.
    QCOMPARE(icons.at(2)->GetAppType(), int(PW_CAMERA));
    // Column-major from (10, 9): the second icon is below the first.
    QCOMPARE(Desk->GetShortcutLayout()->itemAt(1)->geometry().topLeft(), QPoint(10, 9 + 116));
}

// The first row stays below the 54 places of a 1280 x 800 desktop and the other two go far beyond
// it. The limit on passes is the same for all three.
void TestDesktopShortcuts::LoadLaysTheGridOutOnce_data()
{
    QTest::addColumn<int>("records");
    QTest::newRow("fewer than the area holds") << 20;
    QTest::newRow("900 shortcuts") << 900;
    QTest::newRow("10,000 shortcuts") << 10000;
}

// However many shortcuts the document holds, the desktop makes icons for those its area shows
// and walks the grid a fixed few times (placing it once, measuring it for the layouts around
// it), not once or twice per icon.
void TestDesktopShortcuts::LoadLaysTheGridOutOnce()
{
    QFETCH(int, records);
    // Qt puts off layout work for hidden widgets, so the number of passes would mean nothing on a
    // hidden desktop.
    QVERIFY(Desk->isVisible());
    // Load is not used here because it lays the grid out itself, which would add to the passes
    // being counted.
    Mgr->GetUserSettingMgr()->SetShortcutItems(Numbered(records));
    Desk->ClearShortcuts();
    // Delivers what clearing the icons has posted, so that those layout passes fall before the
    // starting count is read.
    QCoreApplication::sendPostedEvents();
    UlvoFlowLayout* grid = Desk->GetShortcutLayout();
    const int passes = grid->Passes();
    Desk->LoadShortcuts();
    // Delivers the layout requests posted by the load, so that passes made late are counted too.
    QCoreApplication::sendPostedEvents();
    QVERIFY2(grid->Passes() - passes <= 4, qPrintable(QString::number(grid->Passes() - passes)));
    // 1280 x 800: six rows of nine columns.
    QCOMPARE(Desk->GetShortcutRoom(), 54);
    // The steps are 136 across and 116 down: 1280 holds nine whole columns (1224) and 800 holds
    // six whole rows (696), which makes 54. The 20 records of the first row all get icons.
    QCOMPARE(Desk->GetIcons().size(), qMin(records, 54));
    QCOMPARE(grid->itemAt(1)->geometry().topLeft(), QPoint(10, 9 + 116));
    // Six rows fill the first column with indices 0 to 5, so index 6 is at the top of the second
    // column.
    QCOMPARE(grid->itemAt(6)->geometry().topLeft(), QPoint(10 + 136, 9));
    QCOMPARE(Saved().size(), records);
}

// Shortcuts without an icon stay in the document, after the shown ones, through a removal and an
// addition, and show when the area grows.
void TestDesktopShortcuts::UnshownShortcutsAreSavedBack()
{
    const int shown = 54;
    const QList<Json::Value> records = Numbered(shown + 200);
    Load(records);
    QCOMPARE(Desk->GetIcons().size(), shown);
    // The right click tells the desktop which shortcut the menu is for, and SlotRemoveAppShortcut
    // then acts on that one. The order of the two calls matters.
    Desk->SlotShortcutRightClicked(Desk->GetIcons().first(), QPoint(5, 5));
    Desk->SlotRemoveAppShortcut();
    QCOMPARE(Saved(), records.mid(1));
    Desk->AddShortcut(App(PW_LOG));
    const QList<Json::Value> saved = Saved();
    // The counts are 53 icons left after the removal, one added and 200 without an icon, 254 in
    // all. The new shortcut is saved at index 53, after the icons and before the 200.
    QCOMPARE(saved.size(), shown + 200);
    QCOMPARE(saved.mid(0, shown - 1), records.mid(1, shown - 1));
    QCOMPARE(AppTypeFromJson(saved.at(shown - 1)), int(PW_LOG));
    QCOMPARE(saved.mid(shown), records.mid(shown));
    // A larger desktop shows the next ones in their order; the list stays as it was.
    Desk->resize(1280 + 3 * 136, 800);
    QCoreApplication::sendPostedEvents();
    const QList<AppIconBase*> icons = Desk->GetIcons();
    // The width becomes 1688, which holds twelve whole columns of 136. Twelve columns of six rows
    // make 72 icons, 18 more than before.
    QCOMPARE(icons.size(), shown + 3 * 6);
    // One shortcut was removed and one added ahead of these, so from index 54 on the icons line up
    // with the original records again.
    for (int i = shown; i < icons.size(); ++i)
        QCOMPARE(icons.at(i)->GetShortcutData(), records.at(i));
    QCOMPARE(Saved(), saved);
    // The next load shows the new one among the others.
    Desk->ClearShortcuts();
    Desk->LoadShortcuts();
    QCOMPARE(Desk->GetIcons().size(), shown + 3 * 6);
    QCOMPARE(Desk->GetIcons().at(shown - 1)->GetAppType(), int(PW_LOG));
}

// A large area's icons come a batch an event: the load's own event makes the first batch and
// the next events the rest, in order, and a save meanwhile hands back every shortcut as it came.
void TestDesktopShortcuts::LargeAreaGetsIconsInBatches()
{
    // A hundred records more than the most icons the desktop shows, so some stay without an icon
    // even after the last batch.
    const QList<Json::Value> records = Numbered(Desktop::kMaxShownShortcuts + 100);
    Mgr->GetUserSettingMgr()->SetShortcutItems(records);
    Desk->ClearShortcuts();
    // Room for 25 columns of 22 rows by the grid's steps, 550 places.
    Desk->resize(20 + 25 * 136, 20 + 22 * 116);
    // Gives the shortcut area its new size before the room is read and the load starts.
    Desk->layout()->activate();
    QCOMPARE(Desk->GetShortcutRoom(), int(Desktop::kMaxShownShortcuts));
    Desk->LoadShortcuts();
    QCOMPARE(Desk->GetIcons().size(), int(Desktop::kShortcutsPerBatch));
    // Saves while just the first batch has icons. The list must still come back whole and in
    // order, so the save has to join the icons with the records still waiting.
    Desk->SaveShortcuts();
    QCOMPARE(Saved(), records);
    // Waiting here runs the event loop, in which the remaining batches are made. The limit of 60
    // seconds leaves time for slow machines.
    QTRY_COMPARE_WITH_TIMEOUT(Desk->GetIcons().size(), int(Desktop::kMaxShownShortcuts), 60000);
    const QList<AppIconBase*> icons = Desk->GetIcons();
    for (int i = 0; i < icons.size(); ++i)
        QCOMPARE(icons.at(i)->GetShortcutData(), records.at(i));
    Desk->SaveShortcuts();
    QCOMPARE(Saved(), records);
}

// The columns dragged and over are indices from 0, while order lists app types from 1. In the
// first row index 0 (type 1) is held over the lower strip of index 2 (type 3), so 1, 2, 3, 4
// becomes 2, 3, 1, 4.
void TestDesktopShortcuts::HoldOverStripMoves_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("over");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("lower strip of a later icon: right after it") << 0 << 2 << true << QList<int>{2, 3, 1, 4};
    QTest::newRow("upper strip of a later icon: right before it") << 0 << 2 << false << QList<int>{2, 1, 3, 4};
    QTest::newRow("upper strip of an earlier icon: before it") << 3 << 1 << false << QList<int>{1, 4, 2, 3};
    QTest::newRow("lower strip of an earlier icon: after it") << 3 << 1 << true << QList<int>{1, 2, 4, 3};
}

void TestDesktopShortcuts::HoldOverStripMoves()
{
    QFETCH(int, dragged);
    QFETCH(int, over);
    QFETCH(bool, bottom);
    QFETCH(QList<int>, order);
    Load({App(1), App(2), App(3), App(4)});
    Desk->SetDragIndex(dragged);
    // Five pixels from the top or bottom edge lies in a strip that moves the icon. The middle of
    // the cell would merge the two instead, as MergeMakesNewGroupAndSaves shows.
    Desk->SetDragPos(PointIn(over, 60, bottom ? -5 : 5));
    // Called directly, so the test does not wait for the hold time. The drag index and position
    // must be set before it, and SlotClearDragInfo then ends the drag.
    Desk->SlotStartDragMove();
    Desk->SlotClearDragInfo();
    QCOMPARE(TypesOf(Saved()), order);
    QCOMPARE(Desk->GetDragIndex(), -1);
}

void TestDesktopShortcuts::MergeMakesNewGroupAndSaves()
{
    Load({App(1), App(2), App(3)});
    AppIconBase* first = Desk->GetIcons().at(0);
    AppIconBase* second = Desk->GetIcons().at(1);
    // A QPointer turns null when its object is destroyed, so it can be asked later whether the
    // icon still exists. The plain pointer would dangle by then.
    QPointer<AppIconBase> watchFirst = first;
    // Held for 200 ms over the middle of the second icon.
    Desk->SetDragIndex(0);
    Desk->SetDragPos(PointIn(1, 60, 50));
    QVERIFY(Desk->IsOverMergeZone(PointIn(1, 60, 50)));
    Desk->SlotStartDragMove();
    QVERIFY(first->isHidden());
    QVERIFY(second->isHidden());
    QCOMPARE(Desk->RetiredCount(), 2);
    QVERIFY(Desk->IsPopupTimerActive());
    Desk->SlotClearDragInfo();
    const QList<Json::Value> saved = Saved();
    QCOMPARE(saved.size(), 2);
    QCOMPARE(QString::fromStdString(saved.at(0)["title"].asString()), QStringLiteral("New Group"));
    // The icon held over comes first in the new group and the dragged one second, hence 2 before
    // 1. The group takes their place ahead of shortcut 3.
    QCOMPARE(TypesOf(QList<Json::Value>{saved.at(0)["subItems"][0], saved.at(0)["subItems"][1]}), (QList<int>{2, 1}));
    QCOMPARE(AppTypeFromJson(saved.at(1)), 3);
    // The merged icons go only after the clean-up time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watchFirst);
    // The clean-up slot is called by hand in place of its timer. It leaves the deletion to the
    // event loop, so the deferred deletions are delivered once more before the pointer is checked.
    Desk->SlotDeleteUnusedShortcut();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watchFirst);
    QCOMPARE(Desk->RetiredCount(), 0);
}

void TestDesktopShortcuts::MergeIntoGroupAppends()
{
    Load({Group("G", {App(4)}), App(5)});
    // The first argument is the index of the dragged shortcut and the second that of its target.
    // App 5 goes to the end of the group, which keeps its title.
    Desk->MergeShortcuts(1, 0);
    Desk->SlotClearDragInfo();
    const QList<Json::Value> saved = Saved();
    QCOMPARE(saved.size(), 1);
    // The size of a Json::Value is unsigned, and QCOMPARE needs the same type on both sides.
    QCOMPARE(saved.at(0)["subItems"].size(), 2u);
    QCOMPARE(AppTypeFromJson(saved.at(0)["subItems"][1]), 5);
    QCOMPARE(QString::fromStdString(saved.at(0)["title"].asString()), QStringLiteral("G"));
}

void TestDesktopShortcuts::GroupNeverMerged()
{
    Load({Group("G", {App(4)}), App(5)});
    // Two calls that must change nothing: a group dragged onto an app, and an index of 5 where
    // there are just two icons.
    Desk->MergeShortcuts(0, 1);
    Desk->MergeShortcuts(5, 0);
    QCOMPARE(Desk->RetiredCount(), 0);
    QCOMPARE(Desk->GetIcons().size(), 2);
}

void TestDesktopShortcuts::MainMenuDragCreatesOnce()
{
    Load({App(1)});
    QMimeData mime;
    // This format carries no data and serves as a mark of where the drag came from. The app type
    // travels in the second format as decimal text.
    mime.setData(QStringLiteral("DragShortcutFromMainMenu"), QByteArray());
    mime.setData(QStringLiteral("ShortcutAppType"), QByteArray("5"));
    QDragEnterEvent enter(QPoint(500, 500), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Desk, &enter);
    QVERIFY(enter.isAccepted());
    // Created and saved at once, shown only when the drag ends.
    QCOMPARE(TypesOf(Saved()), (QList<int>{1, 5}));
    ShortcutIcon* placeholder = qobject_cast<ShortcutIcon*>(Desk->GetIcons().at(1));
    QVERIFY(placeholder && placeholder->GetImageBox()->isHidden());
    QCOMPARE(Desk->GetDragIndex(), 1);
    QDragLeaveEvent leave;
    // Leaving and entering again with the same data happens whenever the pointer crosses the
    // desktop's edge. The second entry must take up the placeholder at index 1 and not add a third
    // icon.
    QCoreApplication::sendEvent(Desk, &leave);
    QDragEnterEvent again(QPoint(500, 500), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Desk, &again);
    QCOMPARE(Desk->GetIcons().size(), 2);
    QCOMPARE(Desk->GetDragIndex(), 1);
    Desk->SlotClearDragInfo();
    QVERIFY(!placeholder->GetImageBox()->isHidden());
    // Other drags are refused.
    QMimeData other;
    other.setData(QStringLiteral("DragShortcutFromGroupWidget"), QByteArray());
    QDragEnterEvent refused(QPoint(500, 500), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Desk, &refused);
    QVERIFY(!refused.isAccepted());
}

// Each row gives a record and the full set of entries its menu shows; an entry not listed must be
// hidden. A launch parameter such as camera:camera_preview belongs to the entry
// camera_camera_preview. Removing is offered in every row.
void TestDesktopShortcuts::ContextMenuEntries_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("camera and e-map launch parameters")
        << R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "Gate",
              "launchParams": {"camera:camera_preview": {"camId": 3}, "emap:emap_viewer": {"emapId": 1}}})"
        << QStringList{"camera_camera_preview", "emap_emap_viewer", "desktop_remove_shortcut"};
    QTest::newRow("recordings shown, snapshot without its opener hidden")
        << R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "Gate",
              "launchParams": {"menu:menu_recording": {"blCategItem": true}, "snapshot:snapshot_editor": {}}})"
        << QStringList{"menu_menu_recording", "desktop_remove_shortcut"};
    QTest::newRow("unknown launch parameter shows nothing")
        << R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "Gate", "launchParams": {"x:y": {}}})"
        << QStringList{"desktop_remove_shortcut"};
    QTest::newRow("item shortcut allowed alone")
        << R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "Gate", "allowStandalone": true})"
        << QStringList{"desktop_open_in_new_window", "desktop_remove_shortcut"};
    QTest::newRow("help app shortcut never alone")
        << R"({"className": "ULVO.TQ.App.Help.Instance"})" << QStringList{"desktop_remove_shortcut"};
    QTest::newRow("group") << R"({"className": "ULVO.UXB.VirtualGroup", "title": "G", "subItems": []})"
                           << QStringList{"desktop_remove_shortcut"};
}

void TestDesktopShortcuts::ContextMenuEntries()
{
    QFETCH(QString, record);
    QFETCH(QStringList, shown);
    // The openers do nothing, as it only matters here that they are set. The snapshot opener is
    // left out, which hides its entry in the recordings row. The event opener is set though no row
    // has an event parameter, so an opener alone must not show an entry.
    DesktopLaunchHooks hooks;
    hooks.openCamPreview = [](int, const QString&) {};
    hooks.openEmapViewer = [](const Json::Value&) {};
    hooks.openEventPlayer = [](const Json::Value&) {};
    hooks.openRecordingApp = [](const Json::Value&) {};
    SetDesktopLaunchHooks(hooks);
    Load({ShortcutRecord(record.toUtf8().constData())});
    Desk->SlotShortcutRightClicked(Desk->GetIcons().at(0), QPoint(20, 20));
    const char* const all[] = {"camera_camera_preview",  "menu_menu_recording",      "event_event_player",
                               "emap_emap_viewer",       "snapshot_snapshot_editor", "desktop_open_in_new_window",
                               "desktop_remove_shortcut"};
    // Compares both ways, so an entry too many fails just as a missing one does. The key is the
    // message and names the entry at fault.
    for (const char* key : all)
        QVERIFY2(MenuEntryShown(Desk->GetContextMenu(), key) == shown.contains(QLatin1String(key)), key);
}

// The recordings, e-map and snapshot entries hand the app the whole stored record, which the
// app that made it reads; the desktop opens nothing itself.
void TestDesktopShortcuts::LaunchEntriesHandTheRecordToTheApp()
{
    const Json::Value record = ShortcutRecord(
        R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "Gate", "param": {"itemId": 12},
            "launchParams": {"menu:menu_recording": {"blCategItem": true}, "emap:emap_viewer": {"emapId": 1},
                             "snapshot:snapshot_editor": {"filter": {"idList": [4]}}}})");
    QList<Json::Value> recording, emap, snapshot;
    // The lambdas hold references to the local lists above, so the hooks must be taken out before
    // this function returns.
    DesktopLaunchHooks hooks;
    hooks.openRecordingApp = [&](const Json::Value& shortcut) { recording.append(shortcut); };
    hooks.openEmapViewer = [&](const Json::Value& shortcut) { emap.append(shortcut); };
    hooks.openSnapshotEditor = [&](const Json::Value& shortcut) { snapshot.append(shortcut); };
    SetDesktopLaunchHooks(hooks);
    QSignalSpy created(Desk, &Desktop::SigCreateApp);
    Load({record});
    // Picks the shortcut whose record the three slots below hand over.
    Desk->SlotShortcutRightClicked(Desk->GetIcons().at(0), QPoint(20, 20));
    Desk->SlotOpenRecordingApp();
    Desk->SlotOpenEmapViewer();
    Desk->SlotOpenSnapshotEditor();
    // Removes the openers, which also sets up the last check: SlotOpenRecordingApp then runs
    // without one and the count stays at 1.
    SetDesktopLaunchHooks({});
    QCOMPARE(recording.size(), 1);
    QCOMPARE(emap.size(), 1);
    QCOMPARE(snapshot.size(), 1);
    for (const QList<Json::Value>* handed : {&recording, &emap, &snapshot}) {
        QVERIFY(handed->first()["launchParams"] == record["launchParams"]);
        QVERIFY(handed->first()["param"] == record["param"]);
        QCOMPARE(handed->first()["title"].asString(), std::string("Gate"));
    }
    QCOMPARE(created.count(), 0);
    // Without an installed opener the entry does nothing.
    Desk->SlotOpenRecordingApp();
    QCOMPARE(recording.size(), 1);
    QCOMPARE(created.count(), 0);
}

void TestDesktopShortcuts::BadgeAlertReachesAppShortcutsAndGroups()
{
    // Three kinds of shortcut for the same app: the app itself, an item of it with a title, and a
    // group holding the app. The alert must reach the first and the third but not the item.
    Load({App(PW_SYSTEM), ShortcutRecord(R"({"className": "ULVO.TQ.App.System.Instance", "title": "Disk 1"})"),
          Group("G", {App(PW_SYSTEM)})});
    Mgr->SlotSetBadgeAlert(PW_SYSTEM, true);
    const QList<AppIconBase*> icons = Desk->GetIcons();
    QVERIFY(icons.at(0)->GetBadge() && !icons.at(0)->GetBadge()->isHidden());
    // A badge that was never made and one that is hidden both count as no badge.
    QVERIFY(!icons.at(1)->GetBadge() || icons.at(1)->GetBadge()->isHidden());
    QVERIFY(icons.at(2)->GetBadge() && !icons.at(2)->GetBadge()->isHidden());
    // A shortcut made while the alert is on takes it.
    Desk->SlotCreateAppShortcut(PW_SYSTEM);
    AppIconBase* made = Desk->GetIcons().last();
    QVERIFY(made->GetBadge() && !made->GetBadge()->isHidden());
}

// Checks a group icon by itself, without the desktop. The count of 3 applies to each of the two
// plain AddOns members, 3 + 3 = 6, and the member with a param is an item shortcut that adds
// nothing.
void TestDesktopShortcuts::GroupBadgeSumsAndAlertWins()
{
    ShortcutGroupIcon group(
        Host->m_pArea, Group("G", {App(PW_ADDONS), App(PW_ADDONS),
                                   ShortcutRecord(R"({"className": "ULVO.TQ.App.AddOns.Instance", "param": {}})")}));
    group.SetMemberCount(PW_ADDONS, 3);
    group.SetMemberCount(PW_CAMERA, 7); // not a member: ignored
    group.RefreshBadges();
    QCOMPARE(group.GetBadge()->styleSheet(), AppIconBase::BadgeNumStyleSheet(6));
    QCOMPARE(group.GetMemberCount(PW_CAMERA), 0);
    group.SetMemberAlert(PW_ADDONS, true);
    group.RefreshBadges();
    QCOMPARE(group.GetBadge()->styleSheet(), AppIconBase::BadgeAlertStyleSheet());
}

namespace {
// Counts the widgets given a new style, as a badge is on each change of its number.
class StyleChanges : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a style change and 0 for any other event. Returning false lets
        // each event go on to its receiver.
        count += event->type() == QEvent::StyleChange;
        return false;
    }
};
} // namespace

// A store tells its count of abnormal tasks at every push: the same count again walks no
// shortcut and restyles no badge, a shortcut made later shows it, and a new count reaches
// every shortcut and group.
void TestDesktopShortcuts::RepeatedBadgeCountRestylesNothing()
{
    // The 40 item shortcuts take indices 0 to 39, so the archiving app is at 40 and the first
    // group at 41. Both are within the 54 icons of this desktop size.
    QList<Json::Value> records = Numbered(40);
    records << App(PW_ARCHIVING);
    for (int g = 0; g < 20; ++g)
        records << Group("G", {App(PW_ARCHIVING), App(PW_CAMERA)});
    Load(records);
    Mgr->SlotSetBadgeNum(PW_ARCHIVING, 2);
    AppIconBase* archiving = Desk->GetIcons().at(40);
    AppIconBase* group = Desk->GetIcons().at(41);
    QCOMPARE(archiving->GetBadge()->styleSheet(), AppIconBase::BadgeNumStyleSheet(2));
    QCOMPARE(group->GetBadge()->styleSheet(), AppIconBase::BadgeNumStyleSheet(2));
    StyleChanges styles;
    // Installed on the application, the filter sees the events of all widgets. It is in place just
    // for the repeated pushes, so the first change to 2 is not counted.
    qApp->installEventFilter(&styles);
    for (int push = 0; push < 1000; ++push)
        Mgr->SlotSetBadgeNum(PW_ARCHIVING, 2);
    qApp->removeEventFilter(&styles);
    QCOMPARE(styles.count, 0);
    Desk->SlotCreateAppShortcut(PW_ARCHIVING);
    AppIconBase* made = Desk->GetIcons().last();
    QVERIFY(made->GetBadge() && !made->GetBadge()->isHidden());
    QCOMPARE(made->GetBadge()->styleSheet(), AppIconBase::BadgeNumStyleSheet(2));
    Mgr->SlotSetBadgeNum(PW_ARCHIVING, 3);
    for (AppIconBase* icon : {archiving, group, made})
        QCOMPARE(icon->GetBadge()->styleSheet(), AppIconBase::BadgeNumStyleSheet(3));
    // After an alert the number shows again, though it did not change.
    Mgr->SlotSetBadgeAlert(PW_ARCHIVING, true);
    Mgr->SlotSetBadgeAlert(PW_ARCHIVING, false);
    // The number is 3 as before, but the alert has replaced its badge in between. Skipping repeats
    // by the number alone would leave the badge gone.
    Mgr->SlotSetBadgeNum(PW_ARCHIVING, 3);
    QVERIFY(!archiving->GetBadge()->isHidden());
    QCOMPARE(archiving->GetBadge()->styleSheet(), AppIconBase::BadgeNumStyleSheet(3));
}

void TestDesktopShortcuts::GroupMosaicAndHoverStrips()
{
    ShortcutGroupIcon three(Host->m_pArea, Group("G", {App(1), App(2), App(5)}));
    // The three members share a width of 135 in strips of 45: x = 44 is still member 0, 45 is
    // member 1, and 100 falls in member 2. From 135 on there is no member, which gives -1.
    QCOMPARE(three.MemberAtX(100), 2);
    QCOMPARE(three.MemberAtX(44), 0);
    QCOMPARE(three.MemberAtX(45), 1);
    QCOMPARE(three.MemberAtX(135), -1);
    // The mosaic is 64 x 64 in logical pixels, while a pixmap reports its size in device pixels.
    // The ratio keeps the check valid on scaled screens.
    QCOMPARE(three.GetMosaic().size(), QSize(64, 64) * three.GetMosaic().devicePixelRatio());
    ShortcutGroupIcon five(Host->m_pArea, Group("G", {App(1), App(2), App(3), App(4), App(5)}));
    QCOMPARE(five.GetMemberTypes(), (QList<int>{1, 2, 3, 4, 5}));
    // This record has no subItems at all. The icon must still take its title and find no member at
    // any position tried.
    ShortcutGroupIcon empty(Host->m_pArea, ShortcutRecord(R"({"className": "ULVO.UXB.VirtualGroup", "title": "E"})"));
    QCOMPARE(empty.GetTitle(), QStringLiteral("E"));
    QCOMPARE(empty.MemberAtX(10), -1);
}

void TestDesktopShortcuts::PopupReordersByHalves()
{
    Load({Group("G", {App(1), App(2), App(3)})});
    auto* groupIcon = qobject_cast<ShortcutGroupIcon*>(Desk->GetIcons().at(0));
    groupIcon->SlotClick();
    QCoreApplication::sendPostedEvents();
    ShortcutGroupWidget* popup = Desk->GetGroupWidget();
    QVERIFY(!popup->isHidden());
    QCOMPARE(popup->GetMembers().size(), 3);
    UlvoFlowLayout* layout = popup->GetFlowLayout();
    layout->SetNoAnimation(true);
    // Places the members at once, so that the points computed from their geometry are right.
    layout->setGeometry(layout->parentWidget()->rect());
    // Gives a point over a member in the pop-up's own coordinates, which Reorder takes. It maps
    // from the scroll area and so relies on the list not being scrolled.
    const auto pointIn = [&](int index, int dx) {
        const QRect r = layout->itemAt(index)->geometry();
        return popup->GetScrollArea()->mapTo(popup, QPoint(r.left() + dx, r.top() + 40));
    };
    popup->BeginDrag(0);
    // The left half of the member after it: the order stays.
    QVERIFY(!popup->Reorder(pointIn(1, 10)));
    // That member's right half: the dragged member moves behind it.
    QVERIFY(popup->Reorder(pointIn(1, 50)));
    QCOMPARE(popup->GetDragIndex(), 1);
    popup->SlotClearDragInfo();
    popup->hide();
    // Read after the drag has ended and the pop-up is closed. Member 1 went behind member 2, so 1,
    // 2, 3 has become 2, 1, 3.
    const QList<Json::Value> saved = Saved();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(TypesOf({saved.at(0)["subItems"][0], saved.at(0)["subItems"][1], saved.at(0)["subItems"][2]}),
             (QList<int>{2, 1, 3}));
}

void TestDesktopShortcuts::MemberDraggedOutReturnsToDesktop()
{
    Load({App(7), Group("G", {App(1), App(2)})});
    auto* groupIcon = qobject_cast<ShortcutGroupIcon*>(Desk->GetIcons().at(1));
    groupIcon->SlotClick();
    ShortcutGroupWidget* popup = Desk->GetGroupWidget();
    QVERIFY(!popup->isHidden());
    QCOMPARE(popup->GetMembers().size(), 2);
    popup->BeginDrag(0);
    // Stands for the pointer leaving the pop-up with the member. It needs the drag begun above,
    // and it makes the release below take the member out of the group.
    popup->DragLeft();
    // Released anywhere: back on the desktop as the last shortcut, out of the group.
    popup->SlotClearDragInfo();
    popup->hide();
    const QList<Json::Value> saved = Saved();
    QCOMPARE(TypesOf(saved), (QList<int>{7, PW_SHORTCUT_GROUP, 1}));
    QCOMPARE(saved.at(1)["subItems"].size(), 1u);
    QCOMPARE(AppTypeFromJson(saved.at(1)["subItems"][0]), 2);
}

void TestDesktopShortcuts::RemovingLastMemberRemovesGroup()
{
    Load({Group("G", {App(1)}), App(3)});
    auto* groupIcon = qobject_cast<ShortcutGroupIcon*>(Desk->GetIcons().at(0));
    groupIcon->SlotClick();
    ShortcutGroupWidget* popup = Desk->GetGroupWidget();
    QVERIFY(!popup->isHidden());
    // The same slots serve the members in the pop-up and the icons on the desktop. Removing the
    // single member leaves the group empty, so the group goes too and its pop-up closes.
    Desk->SlotShortcutRightClicked(popup->GetMembers().at(0), QPoint(5, 5));
    Desk->SlotRemoveAppShortcut();
    QVERIFY(popup->isHidden());
    QCOMPARE(TypesOf(Saved()), (QList<int>{3}));
}

void TestDesktopShortcuts::FailoverDismissalLastsUntilLoginChanges()
{
    Desk->UpdateFailoverNotice(true);
    QVERIFY(!Desk->GetFailoverBar()->isHidden());
    // An administrator's notice links to the CMS app where the text asks for it.
    QCOMPARE(Desk->GetFailoverBar()->GetLabel()->text(),
             GetTextByKey(QStringLiteral("failover_desktop_alert_msg"))
                 .replace(QStringLiteral("{0}"), QStringLiteral("<a href=\"CMS\" style=\"color: #FFFFFF\">"))
                 .replace(QStringLiteral("{1}"), QStringLiteral("</a>")));
    // Closing the notice sets a flag that outlasts further updates: the same state reported again
    // leaves the bar hidden. The login signal, sent by hand below, clears the flag.
    Desk->SlotShowFailoverInfoCloseMsg();
    QVERIFY(Desk->IsFailoverDismissed());
    Desk->UpdateFailoverNotice(true);
    QVERIFY(Desk->GetFailoverBar()->isHidden());
    emit GlobalStore::GetLoginInfo()->SigUserLoggedInChanged(true);
    Desk->UpdateFailoverNotice(true);
    QVERIFY(!Desk->GetFailoverBar()->isHidden());
    // Not an administrator: no link.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 0}});
    // The notice is already showing, so its text has to be built again after the privilege
    // changes.
    Desk->SlotUpdateFailoverAlertText();
    QCOMPARE(Desk->GetFailoverBar()->GetLabel()->text(),
             GetTextByKey(QStringLiteral("failover_desktop_alert_msg_non_admin")));
}

void TestDesktopShortcuts::ReportButtonOnlyOnBeta()
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("isBeta"), false}});
    // The button is brought up to date from the TQ info by this call, so it follows each SetInfo.
    Desk->UpdateReportBugButton();
    QVERIFY(Desk->GetReportBugButton()->isHidden());
    GlobalStore::GetTqInfo()->SetInfo(
        {{QStringLiteral("isBeta"), true}, {QStringLiteral("reportURL"), QStringLiteral("https://127.0.0.1/r")}});
    Desk->UpdateReportBugButton();
    QVERIFY(!Desk->GetReportBugButton()->isHidden());
    QCOMPARE(Desk->GetReportBugButton()->GetUrl(), QStringLiteral("https://127.0.0.1/r"));
}

void TestDesktopShortcuts::LogoOnlyWhenShownAndLoaded()
{
    // Without shortcuts no icon can cover the pixels checked below.
    Load({});
    QImage wallpaper(Desk->size(), QImage::Format_ARGB32);
    // The wallpaper is one plain colour and as large as the desktop, so any other colour in the
    // picture means that something was painted over it.
    wallpaper.fill(QColor(0, 0, 255));
    Desk->SetWallpaperImage(wallpaper);
    Desk->SetShowLogo(false);
    const QImage shot = Desk->grab().toImage();
    const QPoint corner(Desk->width() - 3, Desk->height() - 3);
    QCOMPARE(QColor(shot.pixel(corner)), QColor(0, 0, 255));
    QCOMPARE(QColor(shot.pixel(QPoint(600, 400))), QColor(0, 0, 255));
    // The failed logo download leaves the corner free also with the flag on.
    Desk->SetShowLogo(true);
    QVERIFY(Desk->GetLogo().isNull());
    QCOMPARE(QColor(Desk->grab().toImage().pixel(corner)), QColor(0, 0, 255));
}

// Creates the test object for a runner outside this code. It has no parent, so the caller has to
// delete it.
QObject* CreateDesktopShortcutsTests()
{
    return new TestDesktopShortcuts;
}

#include "TestDesktopShortcuts.moc"
