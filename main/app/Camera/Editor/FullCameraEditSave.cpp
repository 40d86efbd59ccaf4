// The full editor's save flow, close check, left-page choice and window events.
#include "main/app/Camera/Editor/FullCameraEdit.h"

#include "gui/Tab/UlvoGroupedLeftTabWidget.h"
#include "gui/Tab/UlvoInvalidPage.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CamEditLeftTabGroup.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Pages/DeviceEdit.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QShowEvent>

#define EDIT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditCmdLists;

namespace {
// The pages' state key of a camera record member, where the page names it otherwise.
QString StateKeyOf(const QString& member)
{
    // Maps record member names to the keys the pages export. The table is built once, on the first
    // call, and a member absent from it is taken to have the same name on both sides.
    static const QHash<QString, QString> renamed = {
        {QStringLiteral("name"), QStringLiteral("camName")},
        {QStringLiteral("host"), QStringLiteral("camIP")},
        {QStringLiteral("port"), QStringLiteral("camPort")},
        {QStringLiteral("vendor"), QStringLiteral("camVendor")},
        {QStringLiteral("model"), QStringLiteral("camModel")},
        {QStringLiteral("firmware"), QStringLiteral("camFirmware")},
        {QStringLiteral("channel_id"), QStringLiteral("camChannel")},
        {QStringLiteral("camUserName"), QStringLiteral("user")},
        {QStringLiteral("camPassWord"), QStringLiteral("password")},
        {QStringLiteral("door_lock"), QStringLiteral("doorLock")},
        {QStringLiteral("rex_button"), QStringLiteral("rexButton")},
        {QStringLiteral("acs_duration"), QStringLiteral("acsDuration")},
        {QStringLiteral("enable_calling_notify"), QStringLiteral("enableCallingNotify")},
        {QStringLiteral("calling_notify_duration"), QStringLiteral("callingNotifyAudioDuration")},
        {QStringLiteral("calling_notify_ado_src_id"), QStringLiteral("callingNotifyAudioPatternId")},
    };
    // The prefix goes before the lookup, since the table holds bare names: "detailInfo.door_lock"
    // becomes "door_lock" and then "doorLock". The key is also passed as the lookup's default, so
    // an unlisted one comes back unchanged.
    const QString key =
        member.startsWith(QLatin1String("detailInfo.")) ? member.mid(int(qstrlen("detailInfo."))) : member;
    return renamed.value(key, key);
}
} // namespace

// Returns the unreadable record members that the user has not entered anew. When the caller passes
// where, it receives the first page found for such a member; it can stay null although the list is
// not empty, so callers must test both.
QStringList FullCameraEdit::UnreadFieldsLeft(CamEditTab** where)
{
    if (where)
        *where = nullptr;
    if (mode != MODE_EDIT || !camInfo)
        return {};
    // Each existing page is exported once up front, so the member loop below searches ready states
    // instead of exporting every page again for each member.
    QHash<CamEditTab*, QVariantHash> states;
    for (int page = 0; page < PAGE_COUNT; ++page) {
        if (CamEditTab* tab = GetPage(page))
            states.insert(tab, tab->ExportState());
    }
    QStringList left;
    for (const QString& member : camInfo->UnreadableMembers()) {
        const QString key = StateKeyOf(member);
        CamEditTab* shownOn = nullptr;
        // The search stops at the first page whose state holds the key. QHash has no defined
        // order, so a key should belong to one page only if the choice of page is to be
        // predictable.
        for (auto it = states.cbegin(); it != states.cend() && !shownOn; ++it) {
            if (it.value().contains(key))
                shownOn = it.key();
        }
        // A field the user set anew sends what was entered; any other sends the default.
        if (shownOn && shownOn->CompareStateString(key))
            continue;
        // A member that no page exports also lands here, because the user has no field in which to
        // replace it. Such a member keeps blocking the save.
        left.append(member);
        // A member without a page stores null here, which leaves the slot open for the next one
        // that has a page.
        if (where && !*where)
            *where = shownOn;
    }
    return left;
}

// Returns true when the save must stop. Besides the status message, it brings the page of the
// first unread field to the front so the user can fill it in.
bool FullCameraEdit::RefuseUnreadSave()
{
    CamEditTab* where = nullptr;
    const QStringList left = UnreadFieldsLeft(&where);
    if (left.isEmpty())
        return false;
    EDIT_LOG(LOG_WARN, "Save refused: camera '%d' holds settings that could not be read: %s", GetCamId(),
             qUtf8Printable(left.join(QStringLiteral(", "))));
    if (where && leftTabWidget) {
        // The page may sit inside one of the four tab groups. The left entry is clicked before the
        // inner tab is chosen, because SlotTabChanged puts a tab group it is handed back on its
        // first tab.
        for (UlvoTabWidget* tabs : {cameraTabs, recordingTabs, liveviewTabs, optimizationTabs}) {
            if (tabs && tabs->indexOf(where) >= 0) {
                leftTabWidget->ClickPageTab(tabs);
                tabs->setCurrentWidget(where);
            }
        }
        // This handles a page that is a left entry itself and not nested in a group.
        if (leftTabWidget->GetTabBtn(where))
            leftTabWidget->ClickPageTab(where);
    }
    SlotSetStatusWidget(2, TranslateTextKey("tq_common_forminvalid"), 2, 0);
    return true;
}

// Warns without blocking. Unlike RefuseUnreadSave, it goes by the record's full list and does not
// look at what the user has entered since.
void FullCameraEdit::WarnUnreadFields()
{
    if (mode != MODE_EDIT || !camInfo || camInfo->UnreadableMembers().isEmpty())
        return;
    EDIT_LOG(LOG_WARN, "Camera '%d' holds settings that could not be read: %s", GetCamId(),
             qUtf8Printable(camInfo->UnreadableMembers().join(QStringLiteral(", "))));
    SlotSetStatusWidget(2, TranslateTextKey("tq_common_forminvalid"), 0, 0);
}

// Runs the checks that need no waiting, in order: known page, lock, unread fields, changes,
// confirmation. Only the current left page's group is saved; the saving itself is left to
// SlotPerformSave.
void FullCameraEdit::SlotSave()
{
    QWidget* current = leftTabWidget ? leftTabWidget->GetCurrentPage() : nullptr;
    CamEditLeftTabGroup* group = groupMap.value(current);
    if (!group) {
        EDIT_LOG(LOG_ERROR, "Group hash does not contain the needed group instance");
        return;
    }
    auto* lockable = dynamic_cast<UlvoLockable*>(current);
    if (lockable && lockable->IsLocked()) {
        SlotSetStatusWidget(2, TranslateTextKey("tq_common_forminvalid"), 2, 5000);
        // The warning says that something is wrong; the field says what it takes.
        UlvoInvalidPage::PointAtFault(current);
        EDIT_LOG(LOG_DEBUG3, "Current left tab is locked, saving abort");
        return;
    }
    // This stands before the change check, so an unread field refuses the save even when nothing
    // was edited, instead of reporting "no change".
    if (RefuseUnreadSave())
        return;
    // A changed ONVIF device counts as a change of its own, so the save goes on even if the group
    // reports nothing dirty.
    if (!IsOnvifDeviceChanged() && !group->IsDirty()) {
        SlotSetStatusWidget(2, TranslateTextKey("tq_common_setting_nochange"), 0, 5000);
        return;
    }
    const QString confirm = GetSaveConfirmText();
    if (confirm.isEmpty()) {
        SlotPerformSave();
        return;
    }
    // The queued connection lets the box finish its click handling before SlotPerformSave starts,
    // which may wait for a capability refresh. Without a box nothing is saved.
    if (UlvoMsgWidget* box = ShowMsgBox(this, confirm, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &FullCameraEdit::SlotPerformSave, Qt::QueuedConnection);
}

void FullCameraEdit::SlotPerformSave()
{
    // The page is looked up again because this slot can run later than SlotSave, after the user
    // has answered the question.
    QWidget* current = leftTabWidget ? leftTabWidget->GetCurrentPage() : nullptr;
    CamEditLeftTabGroup* group = groupMap.value(current);
    if (!group)
        return;
    blKeepUserValues = true;
    CameraCapInfo* source = GetCapInfo();
    const Json::Value& cap = source->GetCurrentCameraCap();
    // A null capability and an empty object both count as not loaded. A filled object skips the
    // wait, unless the ONVIF device has changed and the capability may belong to the former one.
    if (cap.isNull() || (cap.isObject() && cap.empty()) || IsOnvifDeviceChanged()) {
        // After a false return no member may be touched, hence the immediate exit here and in
        // SlotDeviceTabBeforeChange.
        if (!RefreshCapInfoAndWait())
            return; // the editor closed or went during the wait
    }
    // The wait can also end without a loaded capability; the group is then left unsaved.
    if (blCapLoaded)
        group->Save();
}

void FullCameraEdit::SlotSaved(bool blSaveSuccess, QString strErrorMsg)
{
    EDIT_LOG(LOG_INFO, "After save, Save success = '%d', Error msg = '%s'", int(blSaveSuccess),
             qUtf8Printable(strErrorMsg));
    if (blSaveSuccess)
        PostSave();
    else
        ShowMsgBox(this, strErrorMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void FullCameraEdit::SlotClose()
{
    QWidget* current = leftTabWidget ? leftTabWidget->GetCurrentPage() : nullptr;
    CamEditLeftTabGroup* group = groupMap.value(current);
    // Unsaved changes keep the window open until the user answers yes. If no box could be shown,
    // the window stays open as well.
    if (group && group->IsDirty()) {
        if (UlvoMsgWidget* box = ShowMsgBox(this, 1))
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    close();
}

void FullCameraEdit::SlotTabChanged(QWidget* pWidget)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(pWidget))
        tabs->setCurrentIndex(0);
}

// Refreshes the capability when the user leaves the device page with valid input for a different
// ONVIF device, so the next pages work with the new device's data.
void FullCameraEdit::SlotDeviceTabBeforeChange(QWidget* pCurTabPage, QWidget*)
{
    auto* device = qobject_cast<DeviceEdit*>(pages[PAGE_DEVICE].data());
    if (!device || pCurTabPage != device || !device->IsAllLegal())
        return;
    EDIT_LOG(LOG_DEBUG, "Tab change from device to other detected");
    if (!IsOnvifDeviceChanged())
        return;
    if (!RefreshCapInfoAndWait())
        return; // the editor closed or went during the wait
    device->SetLastRefreshResult(blCapLoaded);
    // Only a successful load commits the source and the page state. After a failure both keep
    // their former values.
    if (blCapLoaded) {
        committedCap = GetCapInfo();
        device->SaveCurrentState();
    }
}

void FullCameraEdit::SlotAdjustRecordSettingSize()
{
    if (recordingTabs)
        recordingTabs->adjustSize();
}

void FullCameraEdit::SlotAdjustLiveviewSettingSize()
{
    if (liveviewTabs)
        liveviewTabs->adjustSize();
}

void FullCameraEdit::SlotAdjustOptimizationSettingSize()
{
    if (optimizationTabs)
        optimizationTabs->adjustSize();
}

// Resizes a tab group when its page is shown. The event is never swallowed here: it goes on to the
// base class, whose result is returned.
bool FullCameraEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && mode == MODE_EDIT) {
        if (watched == pages[PAGE_RECORD])
            SlotAdjustRecordSettingSize();
        else if (watched == pages[PAGE_LIVEVIEW])
            SlotAdjustLiveviewSettingSize();
        else if (watched == pages[PAGE_OPTIMIZATION])
            SlotAdjustOptimizationSettingSize();
    }
    return CamBaseEditWindow::eventFilter(watched, event);
}

void FullCameraEdit::HandleOutsidePress(QObject* watched, QEvent* event)
{
    if (!event || event->type() != QEvent::MouseButtonPress)
        return;
    for (int page :
         {int(PAGE_RECORD), int(PAGE_SCHEDULE), int(PAGE_REC_ADV), int(PAGE_OPTIMIZATION), int(PAGE_INTERCOM)}) {
        CamEditTab* tab = pages[page];
        if (tab && tab->isVisible())
            tab->HandleOutsidePress(watched, event);
    }
}

// Matches the left entries to the current capability. It can be called repeatedly, since the
// advanced tab is added or removed only when its presence differs from what is wanted.
void FullCameraEdit::UpdateLeftTabPageVisible()
{
    CameraCapInfo* source = GetCapInfo();
    const bool paramCap = source->GetCamParamCap().camParamCap;
    const int restartTime = source->GetCamParamCap().forceRestartTime;
    const bool intercom = source->IsIntercom();
    EDIT_LOG(LOG_DEBUG, "Optimization cap = [%d], optimization advnace = [%d], intercom cap = [%d]", int(paramCap),
             int(restartTime > 0), int(intercom));
    if (!leftTabWidget)
        return;
    if (QWidget* intercomPage = pages[PAGE_INTERCOM]) {
        if (intercom)
            leftTabWidget->ShowPageTab(intercomPage);
        else
            leftTabWidget->HidePageTab(intercomPage);
    }
    // Without the parameter capability the whole group is hidden, so the state of its advanced tab
    // does not matter and stays as it was.
    if (!paramCap) {
        leftTabWidget->HidePageTab(optimizationTabs);
        return;
    }
    leftTabWidget->ShowPageTab(optimizationTabs);
    CamEditTab* advanced = GetPage(PAGE_OPTIMIZATION_ADV);
    if (!advanced)
        return;
    // indexOf gives -1 for a page that is not in the group. With a restart time of 0 and the tab
    // at 2 it is removed; with 5 and -1 it is added; otherwise nothing happens. removeTab does not
    // delete the page, so it can be added back later.
    const int at = optimizationTabs->indexOf(advanced);
    if (restartTime < 1 && at >= 0) {
        optimizationTabs->removeTab(at);
        optimizationTabs->RemoveRevertable(advanced);
    } else if (restartTime >= 1 && at < 0) {
        optimizationTabs->addTab(advanced, TranslateTextKey("camera_camera_advanced"));
        optimizationTabs->AddRevertable(advanced);
    }
}

void FullCameraEdit::SelectFirstPages()
{
    if (!leftTabWidget)
        return;
    leftTabWidget->ClickPageTab(cameraTabs);
    if (CamEditTab* device = pages[PAGE_DEVICE])
        cameraTabs->setCurrentWidget(device);
    if (CamEditTab* record = pages[PAGE_RECORD])
        recordingTabs->setCurrentWidget(record);
    if (CamEditTab* liveview = pages[PAGE_LIVEVIEW])
        liveviewTabs->setCurrentWidget(liveview);
}

// The first show builds the pages; later shows only return to the first ones. Outside edit mode
// the event does not reach the base class.
void FullCameraEdit::showEvent(QShowEvent* event)
{
    if (mode != MODE_EDIT) {
        EDIT_LOG(LOG_ERROR, "camera editor should only be shown in edit mode");
        return;
    }
    UlvoBaseWindow::showEvent(event);
    if (blUIBuilt)
        SelectFirstPages();
    else
        InitUI();
    if (cameraTabs)
        cameraTabs->adjustSize();
    // Handles pending events such as layout and painting at once, while user input stays queued,
    // so no click can arrive in a half-prepared window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FullCameraEdit::hideEvent(QHideEvent* event)
{
    SetTitle(TranslateTextKey("camera_edit_camera"));
    SelectFirstPages();
    // No deferred page step fires after the window is hidden.
    chainTimer.stop();
    UlvoBaseWindow::hideEvent(event);
}
