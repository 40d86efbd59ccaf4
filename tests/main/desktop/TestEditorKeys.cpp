// Return and Escape in the editors, settings pages and wizards of the apps, as an operator
// meets them on the demo site: each opened from its app window as the app opens it, its first
// field clicked and typed into. Return presses its default button (the save or the next step
// is asked) and leaves the field as typed, and a record's editor shows the saved value when opened
// again; Escape, in a field clicked and left as it was, closes it without a question.
#include "DesktopLogin.h"
#include "ProgramTestSupport.h"
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Archiving/ArchivingListWidget.h"
#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/CMS/CMSWidget.h"
#include "main/app/CMS/List/CMSServerWidget.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Door/AccessRule/DoorAccessRuleListTab.h"
#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"
#include "main/app/Door/ControllerTab/DoorControllerListTab.h"
#include "main/app/Door/DoorAppWidget.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/Log/LogAdvancedWidget.h"
#include "main/app/Log/LogWidget.h"
#include "main/app/Notification/NotifyEmailWidget.h"
#include "main/app/Notification/NotifySettingsWidget.h"
#include "main/app/Notification/NotifyWidget.h"
#include "main/app/Snapshot/SnapshotAdvancedWidget.h"
#include "main/app/Snapshot/SnapshotAppWidget.h"
#include "main/app/System/SysTimeWidget.h"
#include "main/app/System/SystemWidget.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Transaction/DeviceWindows/TransDeviceWindows.h"
#include "main/app/Transaction/TransListPage.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/app/User/List/UserListWidget.h"
#include "main/app/User/Profile/ProfileListWidget.h"
#include "main/app/User/UserAppWidget.h"
#include "main/app/Viewdeck/ViewdeckListWidget.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "lib/Tools/PinnableWindow.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>
#include <iterator>

namespace {
// Chooses the list's first row with a click, as the operator does before Edit.
bool ChooseFirstRow(QAbstractItemView* view)
{
    // A null view fails at once. Otherwise the rows may still be on their way from the server, so
    // the model is polled until it has one; kDesktopFrozenMs is only the upper limit, and the wait
    // ends as soon as a row is there.
    if (!view || !QTest::qWaitFor([view] { return view->model() && view->model()->rowCount() > 0; }, kDesktopFrozenMs))
        return false;
    // Row 0 must be in the viewport before its rectangle is taken, since the click below is given
    // in viewport coordinates.
    view->scrollToTop();
    const QRect row = view->visualRect(view->model()->index(0, 0));
    // The click goes to the middle of the first column's cell, 20 pixels below its top: a cell at
    // (0, 0) that is 600 wide is clicked at (300, 20). Rows therefore have to be taller than 20
    // pixels; in a lower one the click misses the row and the selection check below returns false.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.topLeft() + QPoint(row.width() / 2, 20));
    // Qt reports a row as selected only when its items are selected across the columns, so a click
    // that chose a single cell or another row counts as a failure here.
    return view->selectionModel() && view->selectionModel()->isRowSelected(0, QModelIndex());
}

// Chooses the row that shows the text in any column, with a click on it.
bool ChooseRowNamed(QAbstractItemView* view, const QString& text)
{
    QModelIndex found;
    // Searches the columns from left to right, each from its first row down, and keeps the first
    // exact match. Once found is valid the loop no longer runs, so a later poll can't swap it for
    // another row. An empty model gives no hits and the wait goes on.
    const auto shown = [&] {
        QAbstractItemModel* model = view ? view->model() : nullptr;
        for (int column = 0; model && !found.isValid() && column < model->columnCount(); ++column) {
            const QModelIndexList hits =
                model->match(model->index(0, column), Qt::DisplayRole, text, 1, Qt::MatchExactly);
            if (!hits.isEmpty())
                found = hits.first();
        }
        return found.isValid();
    };
    if (!QTest::qWaitFor(shown, kDesktopFrozenMs))
        return false;
    // The row may lie below the visible part of the list; without the scroll its rectangle would
    // be outside the viewport and the click would hit nothing.
    view->scrollTo(found);
    // A click on a row already chosen in a list of several choices would let it go.
    view->clearSelection();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found).center());
    // Asked of the found row itself, so a click that landed on a neighbour makes the opener fail
    // instead of editing the wrong record.
    return view->selectionModel() && view->selectionModel()->isRowSelected(found.row(), found.parent());
}

void ShowTabOf(UlvoTabWidget* tabs, QWidget* page)
{
    // The page need not be a tab itself: it may sit in a container that is. The walk goes up the
    // parents until one is known to the tab widget. For a page inside a frame that is tab 2, the
    // page gives no index, the frame gives 2, and tab 2 is shown. With a null page, or one outside
    // these tabs, the current tab stays.
    for (QWidget* w = page; w; w = w->parentWidget())
        if (const int index = tabs->indexOf(w); index >= 0) {
            tabs->setCurrentIndex(index);
            return;
        }
}

// How the app opens the editor or wizard of the row (or shows its settings page); false when
// it could not be reached.
using Opener = bool (*)(UlvoBaseWindow* app);

// The settings page an opener showed last, where the operator clicks when it has no field.
QPointer<QWidget> g_shownPage;

// Remembers the page for ClickFirstField, which would otherwise search the whole app window and
// could pick a field outside this page. A page whose tab did not come to the front isn't visible,
// and the false returned makes OpenEditor give up.
bool ShowPage(UlvoTabWidget* tabs, QWidget* page)
{
    ShowTabOf(tabs, page);
    g_shownPage = page;
    return page && page->isVisible();
}

// Filled by position in kEditors, so the order of the fields matters. The two flags stand last and
// default to false: an entry that ends in "false, true" is an ordinary window that is read back,
// and one that ends in a single "true" is a settings page.
struct EditorRow
{
    const char* name;
    // The id handed to CreateApp. It has to belong to the window class that the opener casts to,
    // because the openers use the result of qobject_cast without checking it.
    int app;
    Opener open;
    // The text key of the button Return presses.
    const char* defaultKey;
    // A settings page of the app window itself: Escape closes the app as the page's Close does.
    bool page = false;
    // An editor of a record the server keeps: the value Return saved is the one it shows when
    // opened again.
    bool readsBack = false;
};

// The pattern of the openers that edit a record: a row is chosen by a click, then the slot is
// called directly. True says only that the slot was called; whether a window came up is found out
// by OpenEditor, which looks for a new one.
bool OpenUserEditor(UlvoBaseWindow* app)
{
    UserListWidget* list = qobject_cast<UserAppWidget*>(app)->GetUserList();
    if (!ChooseFirstRow(list->GetListView()))
        return false;
    list->SlotEditUser();
    return true;
}

// Adding needs no chosen row, so nothing is waited for here and the opener can't fail by itself.
bool OpenUserWizard(UlvoBaseWindow* app)
{
    qobject_cast<UserAppWidget*>(app)->GetUserList()->SlotAdd();
    return true;
}

bool OpenCameraEditor(UlvoBaseWindow* app)
{
    auto* cameras = qobject_cast<CamListWidget*>(app);
    if (!ChooseFirstRow(cameras->GetListView()))
        return false;
    cameras->SlotEditCamSingle();
    return true;
}

bool OpenCameraWizard(UlvoBaseWindow* app)
{
    qobject_cast<CamListWidget*>(app)->SlotAddCamSingle();
    return true;
}

bool OpenIOModuleEditor(UlvoBaseWindow* app)
{
    IOModuleListWidget* list = qobject_cast<IOModuleApp*>(app)->GetList();
    if (!ChooseFirstRow(list->GetListView()))
        return false;
    list->SlotEdit();
    return true;
}

bool OpenIOModuleWizard(UlvoBaseWindow* app)
{
    qobject_cast<IOModuleApp*>(app)->GetList()->SlotAdd();
    return true;
}

bool OpenPosWizard(UlvoBaseWindow* app)
{
    OpenTransAddWizard(qobject_cast<TransactionWidget*>(app)->GetListPage());
    return true;
}

// The tab comes to the front before the row is chosen: ChooseFirstRow clicks with the mouse, and
// the list has to be on show for that click to reach a row.
bool OpenDoorControllerEditor(UlvoBaseWindow* app)
{
    auto* door = qobject_cast<DoorAppWidget*>(app);
    ShowTabOf(door->GetTabs(), door->GetControllerTab());
    if (!ChooseFirstRow(door->GetControllerTab()->GetListView()))
        return false;
    door->GetControllerTab()->SlotEdit();
    return true;
}

bool OpenCardholderEditor(UlvoBaseWindow* app)
{
    auto* door = qobject_cast<DoorAppWidget*>(app);
    ShowTabOf(door->GetTabs(), door->GetCardholderTab());
    if (!ChooseFirstRow(door->GetCardholderTab()->GetListView()))
        return false;
    door->GetCardholderTab()->SlotEdit();
    return true;
}

bool OpenArchivingEditor(UlvoBaseWindow* app)
{
    ArchivingListWidget* list = qobject_cast<ArchivingMain*>(app)->GetList();
    if (!ChooseFirstRow(list->GetListView()))
        return false;
    list->SlotEdit();
    return true;
}

bool OpenArchivingWizard(UlvoBaseWindow* app)
{
    qobject_cast<ArchivingMain*>(app)->GetList()->SlotAdd();
    return true;
}

bool OpenViewdeckWizard(UlvoBaseWindow* app)
{
    qobject_cast<ViewdeckListWidget*>(app)->SlotAddVd();
    return true;
}

// No window opens for a settings page. It is part of the app window, which OpenEditor then returns
// as the editor.
bool ShowNotificationEmailPage(UlvoBaseWindow* app)
{
    auto* notify = qobject_cast<NotifyWidget*>(app);
    return ShowPage(notify->GetTabs(), notify->GetEmail());
}

bool ShowSnapshotSettingsPage(UlvoBaseWindow* app)
{
    auto* snapshot = qobject_cast<SnapshotAppWidget*>(app);
    return ShowPage(snapshot->GetTabWidget(), snapshot->GetAdvancedPage());
}

bool ShowSystemTimePage(UlvoBaseWindow* app)
{
    auto* system = qobject_cast<SystemWidget*>(app);
    return ShowPage(system->GetTabs(), system->GetTimeTab());
}

bool OpenLayoutEditor(UlvoBaseWindow* app)
{
    qobject_cast<TimelineWidget*>(app)->SlotOpenLayoutEditor();
    return true;
}

// This entry is read back, and each opening takes the first row anew. The check holds only while
// the same map stays first in the list after its first field has been changed and saved.
bool OpenEmapEditor(UlvoBaseWindow* app)
{
    auto* maps = qobject_cast<EmapListWidget*>(app);
    if (!ChooseFirstRow(maps->GetListView()))
        return false;
    maps->SlotEdit();
    return true;
}

bool OpenEmapAddEditor(UlvoBaseWindow* app)
{
    qobject_cast<EmapListWidget*>(app)->SlotAdd();
    return true;
}

// No row is chosen although the entry is read back: the saved value is looked for in the first
// field of whatever this slot opens the next time.
bool OpenCameraGroupEditor(UlvoBaseWindow* app)
{
    qobject_cast<CamListWidget*>(app)->SlotGroup();
    return true;
}

bool OpenCameraBatchWizard(UlvoBaseWindow* app)
{
    auto* cameras = qobject_cast<CamListWidget*>(app);
    if (!ChooseFirstRow(cameras->GetListView()))
        return false;
    cameras->SlotEditCamBatch();
    return true;
}

bool OpenPosEditor(UlvoBaseWindow* app)
{
    auto* pos = qobject_cast<TransactionWidget*>(app);
    TransListPage* page = pos->GetListPage();
    ShowTabOf(pos->GetTabs(), page);
    if (!ChooseFirstRow(page->GetListView()))
        return false;
    page->SlotEdit();
    return true;
}

// The slot is called directly, which would go past a disabled button. Waiting for the button to be
// enabled keeps the test to what an operator could do, and false is returned if that moment
// doesn't come.
bool OpenNotificationScheduleWizard(UlvoBaseWindow* app)
{
    auto* notify = qobject_cast<NotifyWidget*>(app);
    NotifySettingsWidget* settings = notify->GetSettings();
    ShowTabOf(notify->GetTabs(), settings);
    if (!QTest::qWaitFor([settings] { return settings->GetBatchButton()->isEnabled(); }, kDesktopFrozenMs))
        return false;
    settings->SlotShowBatchEditWizard();
    return true;
}

// Brings the profile tab to the front as well as returning the list, so that the editor's opener
// can click in it and both profile openers start from the same page.
ProfileListWidget* ShownProfileList(UlvoBaseWindow* app)
{
    auto* users = qobject_cast<UserAppWidget*>(app);
    ShowTabOf(users->GetTabs(), users->GetProfileList());
    return users->GetProfileList();
}

bool OpenProfileEditor(UlvoBaseWindow* app)
{
    ProfileListWidget* profiles = ShownProfileList(app);
    // A profile of the site's own (the built-in ones open read-only), found by its description:
    // its name is the field the row types into.
    if (!ChooseRowNamed(profiles->GetTable(), QStringLiteral("Entrance cameras and doors")))
        return false;
    profiles->SlotEditSelected();
    return true;
}

bool OpenProfileWizard(UlvoBaseWindow* app)
{
    ShownProfileList(app)->SlotAdd();
    return true;
}

bool OpenUserProfileSelector(UlvoBaseWindow* app)
{
    UserListWidget* list = qobject_cast<UserAppWidget*>(app)->GetUserList();
    if (!ChooseFirstRow(list->GetListView()))
        return false;
    list->SlotEditProfile();
    return true;
}

// As with the profiles, the tab is switched before the list is handed out, because the rule
// editor's opener clicks a row in it.
DoorAccessRuleListTab* ShownRuleTab(UlvoBaseWindow* app)
{
    auto* door = qobject_cast<DoorAppWidget*>(app);
    ShowTabOf(door->GetTabs(), door->GetRuleTab());
    return door->GetRuleTab();
}

bool OpenAccessRuleEditor(UlvoBaseWindow* app)
{
    DoorAccessRuleListTab* rules = ShownRuleTab(app);
    if (!ChooseFirstRow(rules->GetTable()))
        return false;
    rules->SlotEdit();
    return true;
}

bool OpenAccessRuleWizard(UlvoBaseWindow* app)
{
    ShownRuleTab(app)->SlotAdd();
    return true;
}

bool OpenCardholderWizard(UlvoBaseWindow* app)
{
    auto* door = qobject_cast<DoorAppWidget*>(app);
    ShowTabOf(door->GetTabs(), door->GetCardholderTab());
    door->GetCardholderTab()->SlotAdd();
    return true;
}

bool OpenCardholderBatchWizard(UlvoBaseWindow* app)
{
    auto* door = qobject_cast<DoorAppWidget*>(app);
    ShowTabOf(door->GetTabs(), door->GetCardholderTab());
    if (!ChooseFirstRow(door->GetCardholderTab()->GetListView()))
        return false;
    door->GetCardholderTab()->SlotBatchEdit();
    return true;
}

bool OpenDoorControllerWizard(UlvoBaseWindow* app)
{
    auto* door = qobject_cast<DoorAppWidget*>(app);
    ShowTabOf(door->GetTabs(), door->GetControllerTab());
    door->GetControllerTab()->SlotCheckAdd();
    return true;
}

bool OpenArchivingBatchWizard(UlvoBaseWindow* app)
{
    ArchivingListWidget* list = qobject_cast<ArchivingMain*>(app)->GetList();
    if (!ChooseFirstRow(list->GetListView()))
        return false;
    list->SlotBatchEdit();
    return true;
}

// No row is clicked. What the wizard waits for is the page's stored entries, and it is asked for
// only once there is at least one.
bool OpenLogBatchWizard(UlvoBaseWindow* app)
{
    auto* log = qobject_cast<LogWidget*>(app);
    ShowTabOf(log->GetTabs(), log->GetAdvanced());
    if (!QTest::qWaitFor([log] { return !log->GetAdvanced()->GetStored().empty(); }, kDesktopFrozenMs))
        return false;
    log->GetAdvanced()->SlotEditBatch();
    return true;
}

// Not an entry of kEditors: ReturnSaveKeepsTheKeysInTheEditor builds its own row with it. A
// missing server list is reported as false here, before anything is called on it.
bool OpenCmsServerEditor(UlvoBaseWindow* app)
{
    CMSServerWidget* list = qobject_cast<CMSWidget*>(app)->GetServerWidget();
    if (!list || !ChooseFirstRow(list->GetListView()))
        return false;
    list->SlotEdit();
    return true;
}

// Each entry becomes a test row of its own, with a freshly reset server. A new entry needs an
// opener that fits the app id and the text key of a button that is visible as soon as the window
// opens. One marked as read back must also have a line edit as its first field, since the test
// fails without one.
const EditorRow kEditors[] = {
    {"user editor", PW_USER, OpenUserEditor, "tq_common_common_ok"},
    {"user add wizard", PW_USER, OpenUserWizard, "camera_next_step"},
    {"camera editor", PW_CAMERA, OpenCameraEditor, "tq_common_common_save"},
    {"camera add wizard", PW_CAMERA, OpenCameraWizard, "camera_next_step"},
    {"i/o module editor", PW_IOMODULE, OpenIOModuleEditor, "tq_common_common_save"},
    {"i/o module add wizard", PW_IOMODULE, OpenIOModuleWizard, "camera_next_step"},
    {"transactions add wizard", PW_TRANSACTION, OpenPosWizard, "camera_next_step"},
    {"door controller editor", PW_DOOR, OpenDoorControllerEditor, "tq_common_common_save"},
    {"cardholder editor", PW_DOOR, OpenCardholderEditor, "tq_common_common_save"},
    {"archiving task editor", PW_ARCHIVING, OpenArchivingEditor, "tq_common_common_save"},
    {"archiving task wizard", PW_ARCHIVING, OpenArchivingWizard, "camera_next_step"},
    {"viewdeck add wizard", PW_VIEWDECK, OpenViewdeckWizard, "camera_next_step"},
    {"notification e-mail page", PW_NOTIFICATION, ShowNotificationEmailPage, "tq_common_common_save", true},
    {"snapshot settings page", PW_SNAPSHOT, ShowSnapshotSettingsPage, "tq_common_common_save", true},
    {"system time page", PW_SYSTEM, ShowSystemTimePage, "tq_common_common_save", true},
    {"layout editor", PW_TIMELINE, OpenLayoutEditor, "tq_common_common_save"},
    {"e-map editor", PW_EMAP, OpenEmapEditor, "tq_common_common_ok", false, true},
    {"e-map add editor", PW_EMAP, OpenEmapAddEditor, "tq_common_common_ok"},
    {"camera group editor", PW_CAMERA, OpenCameraGroupEditor, "tq_common_common_save", false, true},
    {"camera batch edit wizard", PW_CAMERA, OpenCameraBatchWizard, "camera_next_step"},
    {"transactions device editor", PW_TRANSACTION, OpenPosEditor, "tq_common_common_save", false, true},
    {"notification schedule wizard", PW_NOTIFICATION, OpenNotificationScheduleWizard, "camera_next_step"},
    {"privilege profile editor", PW_USER, OpenProfileEditor, "tq_common_common_save", false, true},
    {"privilege profile add wizard", PW_USER, OpenProfileWizard, "camera_next_step"},
    {"user profile selector", PW_USER, OpenUserProfileSelector, "tq_common_common_save"},
    {"access rule editor", PW_DOOR, OpenAccessRuleEditor, "tq_common_common_save", false, true},
    {"access rule wizard", PW_DOOR, OpenAccessRuleWizard, "camera_next_step"},
    {"cardholder add wizard", PW_DOOR, OpenCardholderWizard, "camera_next_step"},
    {"cardholder batch edit wizard", PW_DOOR, OpenCardholderBatchWizard, "camera_next_step"},
    {"door controller add wizard", PW_DOOR, OpenDoorControllerWizard, "camera_next_step"},
    {"archiving batch edit wizard", PW_ARCHIVING, OpenArchivingBatchWizard, "camera_next_step"},
    {"log batch edit wizard", PW_LOG, OpenLogBatchWizard, "camera_next_step"},
};

// Serves the failure messages: it gives the class of the focused widget and of the base window
// around it, in the form "QLineEdit in SomeWindow", which shows at once whether the keys went to
// the wrong window.
QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("nothing");
    UlvoBaseWindow* window = GetParentBaseWin(focus);
    return QStringLiteral("%1 in %2")
        .arg(focus->metaObject()->className(), window ? window->metaObject()->className() : "no window");
}

// Goes through all widgets and not just the top-level ones, so a base window embedded in another
// is found too. Message boxes are left out, otherwise a question popping up could be taken for the
// editor that was asked for.
QSet<QWidget*> ShownBaseWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<UlvoBaseWindow*>(widget) && !qobject_cast<UlvoMsgWidget*>(widget) && widget->isVisible())
            shown.insert(widget);
    return shown;
}

// The window that opened since the set was taken.
UlvoBaseWindow* NewWindow(const QSet<QWidget*>& before)
{
    // Windows are told apart by address against the earlier set. The cast needs no check because
    // ShownBaseWindows keeps only widgets that passed qobject_cast. A set has no fixed order, so
    // an opener should bring up one window: with two, either could be returned.
    for (QWidget* widget : ShownBaseWindows())
        if (!before.contains(widget))
            return static_cast<UlvoBaseWindow*>(widget);
    return nullptr;
}

// The shown button of the text, where the window shows it.
QAbstractButton* ShownButton(QWidget* window, const QString& text)
{
    // The search takes in children at every depth, and a settings page shares its app window with
    // other tabs that may have a button of the same text. The visibility test picks the one on the
    // page in front. The text must match in full.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// One server process serves the whole class, while the main window lives for one test row:
// OpenEditor builds it on first use, init puts the server and the login state back, and cleanup
// takes the windows down. Nothing a row saves reaches the next.
class TestEditorKeys : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    // Null until the first OpenEditor of a test and again after cleanup has deleted it, which is
    // what makes the next row log in anew.
    QPointer<MainDialog> m_dialog;

    // The editor of the row, opened from its app window in a logged-in main window.
    QPointer<UlvoBaseWindow> OpenEditor(const EditorRow& row, QPointer<UlvoBaseWindow>* app)
    {
        // Only the first call in a test logs in. The later openings reuse the same main window, so
        // they meet the data that the first one saved.
        if (!m_dialog) {
            m_dialog = new MainDialog(false);
            // A filter on the application sees events before the widget they are meant for. With
            // it the keys pressed in the test pass through the main dialog's event filter first,
            // and a key swallowed there would show up as a failure.
            qApp->installEventFilter(m_dialog.data());
            InstallDailyUpdateQuery(m_dialog.data());
            if (!LogInThroughLoginWindow(m_dialog, m_server))
                return nullptr;
        }
        // The caller's pointer is both input and output: a window still alive is used again, and a
        // null one is replaced by a new app window. The test clears it when it wants a fresh app.
        if (!*app) {
            *app = m_dialog->GetWinMgr()->CreateApp(row.app, Json::Value());
            if (!*app || !QTest::qWaitFor([app] { return !*app || ((*app)->isVisible() && !(*app)->IsMasked()); },
                                          kDesktopFrozenMs))
                return nullptr;
            QTest::qWait(300);
        }
        // Taken after the app window is up and before the opener runs. Any earlier, and the app
        // window itself would count as new and be returned as the editor.
        const QSet<QWidget*> before = ShownBaseWindows();
        if (!row.open(app->data()))
            return nullptr;
        if (row.page) {
            // The pause gives a load started by showing the page time to put up its mask; without
            // it the wait below could find no mask yet and end too soon. For a page, editor and
            // app are the same window from here on.
            QTest::qWait(500);
            (void)QTest::qWaitFor([app] { return !*app || !(*app)->IsMasked(); }, kDesktopFrozenMs);
            return *app;
        }
        QPointer<UlvoBaseWindow> editor;
        // The result of the wait is dropped on purpose: the lambda stores what it finds in editor
        // at each poll, and if no window came up, editor is still null and the caller fails with
        // its own message.
        QTest::qWaitFor(
            [&] {
                editor = NewWindow(before);
                return editor && !editor->IsMasked();
            },
            kDesktopFrozenMs);
        QTest::qWait(300);
        return editor;
    }

    // Answers the boxes shown (Yes to giving up changes, OK to a notice) and presses the
    // window's close button until it goes.
    static void CloseGivingUpChanges(const QPointer<UlvoBaseWindow>& window)
    {
        // Usually takes two rounds: in round 0 no box is shown, so the close button is pressed and
        // may bring a question; round 1 answers it and the window goes. Four rounds bound the
        // loop, and a window that stays is reported by the caller. The pointer is taken by
        // reference to a QPointer, so a window deleted on the way ends the loop.
        for (int round = 0; round < 4 && window && window->isVisible(); ++round) {
            for (UlvoMsgWidget* box : UlvoTestMsgBoxes::ShownBoxes()) {
                QPushButton* answer =
                    box->GetButton(MSG_BTN_YES) ? box->GetButton(MSG_BTN_YES) : box->GetButton(MSG_BTN_OK);
                if (answer)
                    answer->click();
            }
            FlushDeletes();
            // Checked again because an answer given above may already have closed the window. The
            // close button is pressed only with no box left, so a box that follows another is
            // answered in the next round first.
            if (window && window->isVisible() && UlvoTestMsgBoxes::ShownBoxes().isEmpty())
                QTest::mouseClick(window->GetHeader()->GetCloseButton(), Qt::LeftButton);
            FlushDeletes();
            QTest::qWait(200);
        }
    }

    // Clicks the first field (of the page shown, for a settings page; else the window's body),
    // as the operator puts the cursor there.
    static QWidget* ClickFirstField(UlvoBaseWindow* editor, bool page)
    {
        // Without a remembered page the whole editor is searched. The pointer clears itself when
        // the page is destroyed along with its app window, and the page's opener sets it again at
        // the next opening.
        QWidget* area = page && g_shownPage ? g_shownPage.data() : editor;
        // The leading colons are needed: inside the class the plain name finds this two-argument
        // member and the shared helper is hidden.
        if (QLineEdit* field = ::ClickFirstField(area, editor->GetBodyWidget()))
            return field;
        // Returning the window stands for "no field": the callers cast the result to QLineEdit or
        // compare it with FirstField, and so skip the typing or fail.
        return editor;
    }

private slots:
    void initTestCase()
    {
        m_server.SetExtraArguments(
            {"--demo", "--demo-no-clips", "--demo-push-seconds", "0", "--demo-password", kProgramDemoPassword});
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        // Written before a main window exists. The update address points at this machine, so an
        // update check has no real server to reach, and automatic login is off because the tests
        // sign in through the login window.
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
    }

    // Qt Test runs this before every data row. The server goes back to its starting data, so a
    // name changed by one row doesn't alter what the next one finds in its lists.
    void init()
    {
        g_shownPage.clear();
        GlobalStore::GetLoginInfo()->Reset();
        QVERIFY(m_server.Reset());
    }

    // Runs after a failed check as well, when editors and boxes may still be open. The session is
    // ended before its window is deleted, and the base windows that remain at top level are
    // removed afterwards so that the next row starts with none.
    void cleanup()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        FlushDeletes();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                delete window;
        FlushDeletes();
    }

    // Only the index travels through the data table, which spares registering EditorRow as a meta
    // type. Index 0 runs under the tag "user editor".
    void ReturnAsksTheSaveEscapeCloses_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kEditors)); ++i)
            QTest::newRow(kEditors[i].name) << i;
    }

    // Opens the same editor two or three times in one main window: first for Return with a change,
    // then for Escape without one, and, for entries that are read back, once more for Escape with
    // a change.
    void ReturnAsksTheSaveEscapeCloses()
    {
        QFETCH(int, row);
        const EditorRow& editorRow = kEditors[row];
        QPointer<UlvoBaseWindow> app;
        QPointer<UlvoBaseWindow> editor = OpenEditor(editorRow, &app);
        QVERIFY2(editor, "the editor did not open");

        // Typed into, Return asks the save or the next step, and the text stays as typed.
        const QString defaultText = TranslateTextKey(editorRow.defaultKey);
        // Looked up before any key is pressed, because the spy has to be attached to it by then.
        // The key is translated first, so the search follows the language the client runs in.
        QAbstractButton* button = ShownButton(editor, defaultText);
        QVERIFY2(button, qPrintable(QStringLiteral("no button \"%1\" shown").arg(defaultText)));
        QWidget* clicked = ClickFirstField(editor, editorRow.page);
        auto* field = qobject_cast<QLineEdit*>(clicked);
        // The digit goes to whatever has the focus, not straight to the field, so a click that
        // failed to put the cursor there isn't papered over.
        if (field)
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        // Read from the field instead of being composed here: where the digit lands depends on the
        // cursor, and a field may refuse it. This text is what Return must leave alone and what a
        // saved record must show later.
        const QString typed = field ? field->text() : QString();
        // Return may close the editor and delete the field with it; the guard then turns null and
        // the comparison below is skipped.
        const QPointer<QLineEdit> fieldGuard(field);
        // Exactly one click is expected: 0 means that Return didn't reach the default button, 2
        // that two handlers both acted on it. The key event is delivered before keyClick returns,
        // so the count can be read without waiting.
        QSignalSpy asked(button, &QAbstractButton::clicked);
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(
            asked.count() == 1,
            qPrintable(QStringLiteral("Return pressed \"%1\" %2 times (focus on %3; boxes: %4)")
                           .arg(defaultText)
                           .arg(asked.count())
                           .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                            : "nothing")
                           .arg(ShownBoxTexts())));
        if (fieldGuard)
            QCOMPARE(fieldGuard->text(), typed);

        // Whatever the save or the step brought: the editor (or the app of the page) goes by its
        // close button, changes given up.
        (void)QTest::qWaitFor([&] { return !editor || !editor->IsMasked(); }, kDesktopFrozenMs);
        if (editorRow.readsBack) {
            QVERIFY2(field, "the editor has no field to type into");
            // Gives a refusal from the server time to appear as a box. It has to be checked here,
            // since CloseGivingUpChanges would answer the box and the failed save would show only
            // as a wrong value later.
            QTest::qWait(500);
            QVERIFY2(UlvoTestMsgBoxes::ShownBoxes().isEmpty(), qPrintable(ShownBoxTexts()));
        }
        // For a settings page this closes the app window itself. Its pointer is dropped just
        // after, because a window closed but not yet deleted would leave it set and OpenEditor
        // would go on with the closed one.
        CloseGivingUpChanges(editor);
        QVERIFY2(!editor || !editor->isVisible(), qPrintable(ShownBoxTexts()));
        // A page is shown again in a fresh app window, which the save left as it was.
        if (editorRow.page)
            app.clear();

        // Opened again, its first field clicked and left alone: Escape closes it, asking nothing.
        editor = OpenEditor(editorRow, &app);
        QVERIFY2(editor, "the editor did not open again");
        if (editorRow.readsBack) {
            // The text is polled, as the field may be filled some time after the window is shown.
            // The comparison is with the text including the typed digit, so an editor that still
            // shows the old value fails.
            QLineEdit* again = FirstField(editor);
            QVERIFY2(again && QTest::qWaitFor([&] { return again->text() == typed; }, kDesktopFrozenMs),
                     qPrintable(QStringLiteral("opened again, the editor shows \"%1\", not \"%2\" saved")
                                    .arg(again ? again->text() : QString(), typed)));
        }
        ClickFirstField(editor, editorRow.page);
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY2(
            QTest::qWaitFor([&] { return !editor || !editor->isVisible(); }, kDesktopFrozenMs),
            qPrintable(QStringLiteral("Escape left the editor open (focus on %1; boxes: %2)")
                           .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                            : "nothing")
                           .arg(ShownBoxTexts())));
        // Escape has to close the editor alone and leave the app behind it open. For a page the
        // app is the window that closed, so there is nothing to check.
        if (!editorRow.page)
            QVERIFY(app && app->isVisible());
        if (!editorRow.readsBack)
            return;

        // Opened once more and typed into, Escape asks before the change is given up.
        editor = OpenEditor(editorRow, &app);
        QVERIFY2(editor, "the editor did not open a third time");
        // ClickFirstField gives back the window when there is no field, so this comparison proves
        // that a field was really clicked before the digit is typed.
        QVERIFY(ClickFirstField(editor, editorRow.page) == FirstField(editor));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Editors differ in what they ask on leaving with a change: one asks whether to give it
        // up, another whether to save it. Either is accepted.
        const QString question = TranslateTextKey("tq_common_confirm_lostchange");
        const QString saveQuestion = TranslateTextKey("tq_common_common_confirm_save");
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QString shown = ShownBoxTexts();
                         return shown.contains(question) || shown.contains(saveQuestion);
                     },
                     kDesktopFrozenMs),
                 qPrintable(QStringLiteral("Escape after a change asked nothing (boxes: %1)").arg(ShownBoxTexts())));
        // Asking isn't enough: the editor must stay open behind the question until it is answered.
        QVERIFY(editor && editor->isVisible());
        // The change is given up: No to saving it, Yes to leaving it.
        for (UlvoMsgWidget* box : UlvoTestMsgBoxes::ShownBoxes()) {
            // The same button means opposite things in the two questions: Yes to the save question
            // would store the digit, Yes to the other gives it up. The texts are read anew for
            // each box, since an answer may have changed what is shown.
            const bool asksToSave = ShownBoxTexts().contains(saveQuestion);
            if (QPushButton* answer = box->GetButton(asksToSave ? MSG_BTN_NO : MSG_BTN_YES))
                answer->click();
        }
        QVERIFY2(QTest::qWaitFor([&] { return !editor || !editor->isVisible(); }, kDesktopFrozenMs),
                 qPrintable(ShownBoxTexts()));
    }

    // The recording-server editor saves on Return, and the server list behind it reloads for
    // the save and again, with the site's server store, for the server-change notice the save
    // brings: the keys stay in the editor all the while, so that Escape then closes it.
    void ReturnSaveKeepsTheKeysInTheEditor()
    {
        // Both flags stay false: the editor is a window of its own, and this test follows the
        // reloads behind it instead of reading the value back.
        const EditorRow row{"cms recording server editor", PW_CMS, OpenCmsServerEditor, "tq_common_common_save"};
        QPointer<UlvoBaseWindow> app;
        QPointer<UlvoBaseWindow> editor = OpenEditor(row, &app);
        QVERIFY2(editor, "the editor did not open");
        CMSServerWidget* list = qobject_cast<CMSWidget*>(app.data())->GetServerWidget();
        // Both spies are in place before the save, so they count every reload it brings. Loads
        // left over from opening the app may be counted too, which is why the totals alone prove
        // nothing and the counts at the notice are kept.
        QSignalSpy listLoads(list, &CMSServerListBase::SigUnmaskAll);
        QSignalSpy storeLoads(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
        // The loads the notice brings are those that end after it.
        int listLoadsAtNotice = -1;
        int storeLoadsAtNotice = -1;
        // Only the first notice sets the marks; -1 stands for none so far. If the list had loaded
        // once when it arrived, the mark is 1 and a count of 2 is needed. Having the editor as
        // context ends the connection when the editor is destroyed.
        connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateHb, editor.data(), [&] {
            if (listLoadsAtNotice < 0) {
                listLoadsAtNotice = listLoads.count();
                storeLoadsAtNotice = storeLoads.count();
            }
        });
        auto* field = qobject_cast<QLineEdit*>(ClickFirstField(editor, false));
        // The keys below are sent to the field itself, so the focus is checked first; a later loss
        // of it can then only come from the save or the reloads.
        QVERIFY2(field && field->hasFocus(), qPrintable(FocusName()));
        QTest::keyClicks(field, QStringLiteral("2"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         // The test for a notice comes first for a reason: with the mark still at
                         // -1, a count of 0 would already be greater and the wait would end before
                         // anything was saved.
                         return listLoadsAtNotice >= 0 && listLoads.count() > listLoadsAtNotice &&
                                storeLoads.count() > storeLoadsAtNotice;
                     },
                     kDesktopFrozenMs),
                 qPrintable(QStringLiteral("no reload after the notice (boxes: %1)").arg(ShownBoxTexts())));
        const QString wizard = QStringLiteral("ULVO.Tarnwatch.CMS.SlavehbWizard");
        // One Return must send one save, however many reloads follow it.
        QCOMPARE(m_server.Requests(wizard, QStringLiteral("Save")).size(), 1);
        // The focus is judged only when both windows are free of their masks, so that it is the
        // lasting focus after the reloads and not a passing state.
        QVERIFY(QTest::qWaitFor([&] { return editor && !editor->IsMasked() && !app->IsMasked(); }, kDesktopFrozenMs));
        QWidget* focus = QApplication::focusWidget();
        // A widget isn't its own ancestor in Qt, so focus on the editor window itself has to be
        // allowed separately.
        QVERIFY2(focus && (focus == editor || editor->isAncestorOf(focus)),
                 qPrintable(QStringLiteral("the keys went to %1").arg(FocusName())));
        // Sent to the widget that holds the focus now, as a keyboard would, and not to the field
        // typed into earlier.
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY2(QTest::qWaitFor([&] { return !editor || !editor->isVisible(); }, kDesktopFrozenMs),
                 qPrintable(QStringLiteral("Escape left the editor open (focus on %1; boxes: %2)")
                                .arg(FocusName(), ShownBoxTexts())));
        QVERIFY(app && app->isVisible());
    }
};

// The object is created without a parent, so whoever calls this owns it.
QObject* CreateEditorKeysTests()
{
    return new TestEditorKeys;
}

#include "TestEditorKeys.moc"
