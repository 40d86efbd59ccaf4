// The full editor's status line and mask, and the loading sequence: camera record, vendor
// list and capabilities, each arrival and what it enables.
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Editor/FullCameraEditInternal.h"

#include "gui/Tab/UlvoGroupedLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QPointer>
#include <QSignalBlocker>

// Drives a load from its start to the filled pages, and shows its progress in the status line and
// mask. Refresh and PostSave start the sequence; edit mode reads the camera record first, then the
// vendor step and the capabilities follow. CheckCapInfo chooses between applying what is there and
// fetching, and RefreshCapInfoAndWait waits in a nested event loop. The editor can close or be
// destroyed during that wait, so callers must test the result or a QPointer before touching
// members. blRefreshing marks a load and blPostSaveReload the one after a save.
#define EDIT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditCmdLists;

// ---- status line and mask ------------------------------------------------------------

void FullCameraEdit::SlotSetStatusWidget(int type, QString text, int mask, int interval)
{
    // Add mode and an unbuilt window get neither status nor mask.
    if (mode == MODE_ADD || !blUIBuilt)
        return;
    if (UlvoBottomBar* bar = leftTabWidget ? leftTabWidget->GetBottomBar() : nullptr) {
        switch (type) {
        case 0:
            // The status of a save stays visible during the reload after it.
            if (!blPostSaveReload)
                bar->ShowLoadingStatus(text, interval);
            break;
        case 1:
            bar->ShowSuccessStatus(text, interval);
            break;
        case 2:
            bar->ShowWarningStatus(text, interval);
            break;
        default:
            bar->ClearStatusAfter(0);
            break;
        }
    }
    // Mask 1 covers the window, 2 uncovers it, and other values leave it alone. The repaint draws
    // the mask at once, since the work that follows may hold up the event loop.
    if (mask == 1 && !IsMasked()) {
        SlotMask(false);
        repaint();
    } else if (mask == 2) {
        SlotUnmask();
    }
}

void FullCameraEdit::ShowStatusLoading()
{
    SlotSetStatusWidget(0, TranslateTextKey("tq_common_common_loading"), 1, 0);
}

void FullCameraEdit::ClearStatusAndUnmask()
{
    // Type 3 falls to the default branch, which clears the line, and mask 2 uncovers the window.
    if (mode != MODE_ADD && blUIBuilt)
        SlotSetStatusWidget(3, QString(), 2, 0);
}

// ---- loading -------------------------------------------------------------------------

void FullCameraEdit::Refresh()
{
    EDIT_LOG(LOG_DEBUG3, "Full camera editor refreshing...");
    // Stays set until the vendor step in add mode, or until the capabilities arrive in the other
    // modes.
    blRefreshing = true;
    ResetDataSource();
    GetShareFolderInfo()->SetHbId(GetHbId());
    switch (mode) {
    case MODE_ADD:
    case MODE_BATCH_ADD:
        if (mode == MODE_BATCH_ADD)
            ShowStatusLoading();
        emit SigBeforeRefresh();
        // The add modes have no camera record to read, so they go straight to the vendor step.
        SlotVendorInfoRefreshed();
        break;
    case MODE_EDIT:
        if (camId < 0) {
            EDIT_LOG(LOG_ERROR, "Cam id in camera editor is not valid");
            return;
        }
        ShowStatusLoading();
        emit SigBeforeRefresh();
        GetCamInfo()->SetCamId(camId);
        camInfo->Refresh(false);
        break;
    default:
        EDIT_LOG(LOG_ERROR, "Unhandled mode '%d'", mode);
        break;
    }
}

void FullCameraEdit::PostSave()
{
    emit SigSave();
    if (mode == MODE_ADD) {
        EDIT_LOG(LOG_ERROR, "Post save should not be called in create mode");
        return;
    }
    if (mode != MODE_EDIT) {
        EDIT_LOG(LOG_ERROR, "Unhandled mode '%d'", mode);
        return;
    }
    EDIT_LOG(LOG_DEBUG, "Handling post save");
    blRefreshing = true;
    // Editing may have set both sources to 0; the reload must read the saved values again, so they
    // return to 1.
    ResetDataSource();
    if (camId < 0) {
        EDIT_LOG(LOG_ERROR, "Cam id in camera editor is not valid");
        return;
    }
    // Must come before blPostSaveReload is set, because SlotSetStatusWidget ignores loading texts
    // while that flag is on. Later loading calls then leave the saving text in place.
    SlotSetStatusWidget(0, TranslateTextKey("tq_common_common_saving"), 1, 0);
    emit SigBeforeRefresh();
    blPostSaveReload = true;
    GetCamInfo()->SetCamId(camId);
    camInfo->Refresh(true);
}

bool FullCameraEdit::CheckCapInfo()
{
    // False from this method means the editor is closing or gone, and the caller must return
    // without touching it. True does not promise that capabilities were loaded.
    blForceCapRefetch = false;
    CheckSwitchCap();
    switch (mode) {
    case MODE_ADD:
        UpdateRenewCapVisible();
        if (!blRefreshing)
            CompleteCamName();
        if (CamEditTab* device = GetDeviceEdit())
            device->SetEditorVisible(EDITOR_VIDEO_TYPE, IsCurrentCameraUserDefined(), QVariantList());
        if (IsTimeToRefreshCap())
            return RefreshCapInfoAndWait();
        // Whatever is not fetched above is applied directly, except a generic camera with no user
        // values to keep. That one has just been switched to onvif, so it goes back to the upnp
        // source and fetches without waiting.
        if (blRefreshing || blKeepUserValues || !IsCurrentCameraGeneric()) {
            ApplyCapInfo();
        } else {
            currentCap = GetUpnpCapInfo();
            currentCap->Refetch();
        }
        return true;
    case MODE_BATCH_ADD:
        UpdateFootnote();
        ApplyCapInfo();
        return true;
    case MODE_EDIT:
        UpdateRenewCapVisible();
        // Outside a load, the call comes from a change in the editor, so the fields follow the
        // capability defaults and not the saved values.
        if (!blRefreshing)
            return ApplyWithCapDefaults();
        // Taken after the switch, so choosing the source during a load does not look like a
        // changed device.
        committedCap = GetCapInfo();
        // A user-defined source has nothing to fetch here, so its signals are emitted as if a
        // fetch had succeeded. The null test keeps an unset current source from matching an unset
        // userDefinedCap.
        if (currentCap == userDefinedCap && userDefinedCap) {
            emit userDefinedCap->SigBeforeRefetch();
            emit userDefinedCap->SigRefetch(CAM_CAP_REFETCH_OK);
            return true;
        }
        return RefreshCapInfoAndWait();
    default:
        EDIT_LOG(LOG_ERROR, "Unhandled mode '%d'", mode);
        return true;
    }
}

bool FullCameraEdit::ApplyWithCapDefaults()
{
    // Both sources change in the members and in the executor before any fetch, since
    // SlotCapInfoRefreshed builds its commands from them.
    capDataSource = 0;
    ruleDataSource = 0;
    CamEditCmdParams params = GetCmdExecutor()->GetParams();
    params.capSource = 0;
    params.ruleSource = 0;
    executor->SetParams(params);
    if (IsTimeToRefreshCap())
        return RefreshCapInfoAndWait();
    UpdateFootnote();
    if (GetCapInfo() == userDefinedCap) {
        emit userDefinedCap->SigBeforeRefetch();
        emit userDefinedCap->SigRefetch(CAM_CAP_REFETCH_OK);
    } else {
        ApplyCapInfo();
    }
    return true;
}

bool FullCameraEdit::RefreshCapInfoAndWait()
{
    // The loop lives on this stack and ends when the answer comes, the window closes or the
    // editor is destroyed (its host went, a logout); the caller then returns at once.
    QPointer<FullCameraEdit> alive(this);
    QEventLoop loop;
    // -1 means no answer yet, 0 loaded and 1 failed.
    int state = -1;
    // Connected before the fetch starts, because the answer can come inside RefreshCapInfo. With
    // the loop as context, the connection ends with it, so the captured references cannot outlive
    // this call.
    connect(this, &FullCameraEdit::SigRefresh, &loop, [&state, &loop](int s) {
        state = s;
        loop.quit();
    });
    connect(this, &FullCameraEdit::SigWaitAborted, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (RefreshCapInfo()) {
        // A quit before exec has no effect, so an answer that is already in must skip the loop or
        // the wait would hang.
        if (state < 0 && !blClosing) {
            ++waitDepth;
            loop.exec();
            // The editor is gone, so even waitDepth must not be touched.
            if (!alive)
                return false;
            --waitDepth;
        }
        // The outermost wait does the deletion. With two waits nested, the inner one comes down to
        // depth 1 and leaves it to the outer one, which reaches 0.
        if (deletePending && waitDepth == 0) {
            deleteLater();
            return false;
        }
        if (blClosing)
            return false;
    } else if (state == 0) {
        // A refused fetch reported its failure through SigRefresh(1) and cleared the flag;
        // only an answer that loaded counts as loaded.
        blCapLoaded = true;
    }
    // Also reached after a failed fetch; blCapLoaded tells whether the capabilities are there.
    return true;
}

void FullCameraEdit::closeEvent(QCloseEvent* event)
{
    // Set before SigWaitAborted, so a wait that wakes up sees the closing state and returns false.
    // Stopping the timer keeps the chain from building pages in a closing window.
    blClosing = true;
    chainTimer.stop();
    if (waitDepth > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        // Deleting now would free the editor under the frames of the wait.
        setAttribute(Qt::WA_DeleteOnClose, false);
        deletePending = true;
    }
    emit SigWaitAborted();
    UlvoBaseWindow::closeEvent(event);
}

void FullCameraEdit::DeleteWhenIdle()
{
    // With a wait running, the deletion is left to RefreshCapInfoAndWait, which is told to stop;
    // otherwise it is scheduled at once.
    if (waitDepth > 0) {
        deletePending = true;
        emit SigWaitAborted();
        return;
    }
    deleteLater();
}

void FullCameraEdit::DisableVideoForUserDefined()
{
    CamEditTab* device = GetDeviceEdit();
    CamEditTab* video = GetVideoEdit();
    auto* deviceCombo = device ? qobject_cast<QComboBox*>(device->GetEditor(EDITOR_VIDEO_TYPE, {})) : nullptr;
    auto* videoCombo = video ? qobject_cast<QComboBox*>(video->GetEditor(EDITOR_VIDEO_TYPE, {})) : nullptr;
    if (!deviceCombo || !videoCombo) {
        EDIT_LOG(LOG_ERROR, "Video combobox from device or video is null");
        return;
    }
    // Keeps clear and addItem from firing the index signals that ConnectVideoPage ties to
    // SlotVideoFormatChanged.
    const QSignalBlocker blockDevice(deviceCombo);
    const QSignalBlocker blockVideo(videoCombo);
    if (IsCurrentCameraUserDefined()) {
        // For a user-defined camera the device page decides the format, so the video page shows
        // that one text and is locked. Otherwise it is just unlocked and its items stay.
        videoCombo->clear();
        videoCombo->addItem(deviceCombo->currentText());
        videoCombo->setEnabled(false);
    } else {
        videoCombo->setEnabled(true);
    }
}

void FullCameraEdit::CompleteCamName()
{
    QueueAndRun(Cmds({"CmdNameComplete"}));
}

void FullCameraEdit::SelectCodecOptimization()
{
    // Unlike the other short lists, this one passes the current capability source to its command.
    QueueAndRun(Cmds({"CmdCodecOptimizationSelect"}, capDataSource));
}

void FullCameraEdit::UpdateRenewCapVisible()
{
    CamEditTab* device = GetDeviceEdit();
    if (HasMethod(device, "SetRenewCapVisible(bool)")) {
        const bool visible = IsCurrentCameraOnvif() || IsCurrentCameraGeneric();
        QMetaObject::invokeMethod(device, "SetRenewCapVisible", Q_ARG(bool, visible));
    }
}

void FullCameraEdit::UpdateFootnote()
{
    CamEditTab* device = GetDeviceEdit();
    if (HasMethod(device, "SlotUpdateFootnote(CameraCapInfo*)"))
        QMetaObject::invokeMethod(device, "SlotUpdateFootnote", Q_ARG(CameraCapInfo*, GetCapInfo()));
}

void FullCameraEdit::SlotCamInfoBeforeRefresh()
{
    if (mode != MODE_ADD)
        ShowStatusLoading();
}

void FullCameraEdit::SlotCapInfoBeforeRefresh()
{
    SlotCamInfoBeforeRefresh();
}

void FullCameraEdit::SlotCamInfoRefresh(bool blSuccess, const QString& strErrorMsg)
{
    if (!blSuccess) {
        EDIT_LOG(LOG_NOTICE, "Camera editor getinfo failed");
        ShowMsgBox(this, strErrorMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        ClearStatusAndUnmask();
        return;
    }
    SetTitle(QStringLiteral("%1 - %2").arg(TranslateTextKey("camera_edit_camera"), camInfo->GetName()));
    // Read before the vendor step, which can wait in an event loop.
    const int owner = camInfo->GetOwnerHbId();
    QPointer<FullCameraEdit> alive(this);
    SlotVendorInfoRefreshed();
    // The editor may have closed or been destroyed during that step, so no member may be used
    // before this test.
    if (!alive || blClosing)
        return;
    GetShareFolderInfo()->SetHbId(owner);
    GetIOModuleCap()->SetHbId(owner);
}

void FullCameraEdit::SlotVendorInfoRefreshed()
{
    CamEditTab* device = GetDeviceEdit();
    // The device page must be built before the vendor commands fill its fields.
    if (device && !device->IsUIInited())
        device->InitUI();
    ApplyVendorInfo();
    emit SigRefresh(0);
    // A first load in add mode just picks the source and ends the load. The other modes keep
    // blRefreshing set and go on through the model change.
    if (mode == MODE_ADD && blRefreshing) {
        blRefreshing = false;
        CheckSwitchCap();
        UpdateRenewCapVisible();
    } else {
        SlotModelChanged();
    }
}

void FullCameraEdit::SlotCapInfoRefreshed(CAMERA_CAP_REFETCH_STATE State)
{
    if (State == CAM_CAP_REFETCH_FAILED) {
        ClearStatusAndUnmask();
        // The flags are reset before SigRefresh(1), so a waiting caller finds blCapLoaded false
        // when it wakes.
        blCapLoaded = false;
        blKeepUserValues = false;
        blForceCapRefetch = false;
        if (blUIBuilt)
            ShowMsgBox(this, TranslateTextKey("camera_cam_cap_error"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        emit SigRefresh(1);
        return;
    }
    // Worked out before ApplyCapInfo, which clears blKeepUserValues, as the result is needed again
    // further down.
    const bool keepUserDefined = blKeepUserValues && userDefinedCap && GetCapInfo() == userDefinedCap;
    // During a load nothing is applied here, because the pages are filled or saved further on.
    if (!blRefreshing && !(mode == MODE_EDIT && keepUserDefined))
        ApplyCapInfo();
    blCapLoaded = true;
    // A receiver of SigRefresh may destroy the editor, so this is tested before the next member is
    // used.
    QPointer<FullCameraEdit> alive(this);
    emit SigRefresh(0);
    if (!alive)
        return;
    emit SigCapRefreshed(GetCapInfo());
    switch (mode) {
    case MODE_BATCH_ADD:
        blRefreshing = false;
        [[fallthrough]];
    case MODE_ADD:
        ApplyRuledSelection(RbCameraSelector::SEL_MODEL, -1);
        return;
    case MODE_EDIT:
        break;
    default:
        EDIT_LOG(LOG_ERROR, "Invalid mode '%d'", mode);
        return;
    }
    if (blUIBuilt)
        UpdateLeftTabPageVisible();
    if (blRefreshing) {
        if (blPostSaveReload) {
            // The codec selection comes first, so it is part of the states saved next. The flag is
            // then cleared and the success text shown for 5000 ms.
            SelectCodecOptimization();
            SaveAllOriginalStates();
            blPostSaveReload = false;
            SlotSetStatusWidget(1, TranslateTextKey("tq_common_setting_applied"), 2, 5000);
        } else {
            // Filling waits for a later event-loop turn, so this slot can return first.
            RunSlotLater(SLOT(SlotInitAllEditData()));
        }
        blRefreshing = false;
        return;
    }
    // Outside a load, the video page must exist before the engine's picks are applied to it.
    SlotEnsureVideoEditInited();
    // Kept user-defined values are not replaced by the engine's choice.
    if (!keepUserDefined) {
        ApplyRuledSelection(RbCameraSelector::SEL_MODEL, -1);
        SelectCodecOptimization();
    }
    ClearStatusAndUnmask();
}
