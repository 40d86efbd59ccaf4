// The full editor's reactions: the loading sequence (camera record, vendor list,
// capabilities), changes of the device identity and the video settings (asked first in edit
// mode, restored when refused), the other tabs' small command sets, and the status line.
#include "main/app/Camera/Editor/FullCameraEdit.h"

#include "gui/Tab/UlvoGroupedLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Editor/CamEditTab.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Command/CamEditCmdExecutor.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QPointer>
#include <QSignalBlocker>

#define EDIT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditCmdLists;

namespace {
CamEditCmdList Cmds(std::initializer_list<const char*> names, int source = -1)
{
    CamEditCmdList list;
    for (const char* name : names)
        list.append({QByteArray(name), source});
    return list;
}

// Page operations that only some pages have (the device page's capability row and foot
// note, the advanced live-view page's multicast check) are reached by name when present.
bool HasMethod(QObject* object, const char* signature)
{
    return object && object->metaObject()->indexOfMethod(signature) >= 0;
}

// The stream number named by a stream text: the first of 1 to 4 whose digit occurs in it.
int StreamNoOfText(const QString& text)
{
    for (int n = 1; n <= 4; ++n) {
        if (text.contains(QChar('0' + n)))
            return n;
    }
    return -1;
}
} // namespace

// ---- status line and mask ------------------------------------------------------------

void FullCameraEdit::SlotSetStatusWidget(int type, QString text, int mask, int interval)
{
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
    if (mode != MODE_ADD && blUIBuilt)
        SlotSetStatusWidget(3, QString(), 2, 0);
}

// ---- loading -------------------------------------------------------------------------

void FullCameraEdit::Refresh()
{
    EDIT_LOG(LOG_DEBUG3, "Full camera editor refreshing...");
    blRefreshing = true;
    ResetDataSource();
    GetShareFolderInfo()->SetHbId(GetHbId());
    switch (mode) {
    case MODE_ADD:
    case MODE_BATCH_ADD:
        if (mode == MODE_BATCH_ADD)
            ShowStatusLoading();
        emit SigBeforeRefresh();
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
    ResetDataSource();
    if (camId < 0) {
        EDIT_LOG(LOG_ERROR, "Cam id in camera editor is not valid");
        return;
    }
    SlotSetStatusWidget(0, TranslateTextKey("tq_common_common_saving"), 1, 0);
    emit SigBeforeRefresh();
    blPostSaveReload = true;
    GetCamInfo()->SetCamId(camId);
    camInfo->Refresh(true);
}

bool FullCameraEdit::CheckCapInfo()
{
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
        if (!blRefreshing)
            return ApplyWithCapDefaults();
        committedCap = GetCapInfo();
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
    int state = -1;
    connect(this, &FullCameraEdit::SigRefresh, &loop, [&state, &loop](int s) {
        state = s;
        loop.quit();
    });
    connect(this, &FullCameraEdit::SigWaitAborted, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (RefreshCapInfo()) {
        if (state < 0 && !blClosing) {
            ++waitDepth;
            loop.exec();
            if (!alive)
                return false;
            --waitDepth;
        }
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
    return true;
}

void FullCameraEdit::closeEvent(QCloseEvent* event)
{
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
    const QSignalBlocker blockDevice(deviceCombo);
    const QSignalBlocker blockVideo(videoCombo);
    if (IsCurrentCameraUserDefined()) {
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
    const int owner = camInfo->GetOwnerHbId();
    QPointer<FullCameraEdit> alive(this);
    SlotVendorInfoRefreshed();
    if (!alive || blClosing)
        return;
    GetShareFolderInfo()->SetHbId(owner);
    GetIOModuleCap()->SetHbId(owner);
}

void FullCameraEdit::SlotVendorInfoRefreshed()
{
    CamEditTab* device = GetDeviceEdit();
    if (device && !device->IsUIInited())
        device->InitUI();
    ApplyVendorInfo();
    emit SigRefresh(0);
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
        blCapLoaded = false;
        blKeepUserValues = false;
        blForceCapRefetch = false;
        if (blUIBuilt)
            ShowMsgBox(this, TranslateTextKey("camera_cam_cap_error"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        emit SigRefresh(1);
        return;
    }
    const bool keepUserDefined = blKeepUserValues && userDefinedCap && GetCapInfo() == userDefinedCap;
    if (!blRefreshing && !(mode == MODE_EDIT && keepUserDefined))
        ApplyCapInfo();
    blCapLoaded = true;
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
            SelectCodecOptimization();
            SaveAllOriginalStates();
            blPostSaveReload = false;
            SlotSetStatusWidget(1, TranslateTextKey("tq_common_setting_applied"), 2, 5000);
        } else {
            RunSlotLater(SLOT(SlotInitAllEditData()));
        }
        blRefreshing = false;
        return;
    }
    SlotEnsureVideoEditInited();
    if (!keepUserDefined) {
        ApplyRuledSelection(RbCameraSelector::SEL_MODEL, -1);
        SelectCodecOptimization();
    }
    ClearStatusAndUnmask();
}

// ---- device identity -----------------------------------------------------------------

void FullCameraEdit::Ask(const char* textKey, const char* yes, const char* no, bool yesQueued)
{
    UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey(textKey), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
    if (!box)
        return;
    connect(box, SIGNAL(SigYesClicked()), this, yes, yesQueued ? Qt::QueuedConnection : Qt::AutoConnection);
    connect(box, SIGNAL(SigNoClicked()), this, no);
}

void FullCameraEdit::RevertCombo(int index)
{
    QWidget* widget = GetEditor(index);
    if (!widget)
        return;
    const QSignalBlocker block(widget);
    if (auto* revertable = dynamic_cast<UlvoRevertable*>(widget))
        revertable->Revert();
}

void FullCameraEdit::CommitCombo(int index)
{
    if (auto* revertable = dynamic_cast<UlvoRevertable*>(GetEditor(index)))
        revertable->Commit();
}

void FullCameraEdit::SlotVendorChanged()
{
    CamEditCmdList list = Cmds({"CmdModelClear", "CmdModelLoad"});
    list.append({QByteArrayLiteral("CmdModelSelect"), 0});
    list.append({QByteArrayLiteral("CmdModelShow"), -1});
    QueueAndRun(list);
    SlotModelChanged();
}

void FullCameraEdit::SlotModelChanged()
{
    if (AsksForDeviceChange())
        Ask("camera_model_changed_alert", SLOT(SlotConfirmModelChange()), SLOT(SlotDenyModelChange()), true);
    else
        SlotConfirmModelChange();
}

void FullCameraEdit::SlotConfirmModelChange()
{
    auto* vendor = qobject_cast<QComboBox*>(GetEditor(EDITOR_VENDOR));
    auto* model = qobject_cast<QComboBox*>(GetEditor(EDITOR_MODEL));
    if (!vendor || !model) {
        EDIT_LOG(LOG_ERROR, "Model or Vendor combo box is null");
        return;
    }
    CommitCombo(EDITOR_VENDOR);
    CommitCombo(EDITOR_MODEL);
    QPointer<FullCameraEdit> alive(this);
    emit SigModelChanged(model->currentData(Qt::UserRole).toString());
    if (alive)
        CheckCapInfo();
}

void FullCameraEdit::SlotDenyModelChange()
{
    {
        QWidget* vendor = GetEditor(EDITOR_VENDOR);
        const QSignalBlocker block(vendor);
        if (auto* revertable = dynamic_cast<UlvoRevertable*>(vendor))
            revertable->Revert();
        QueueAndRun(Cmds({"CmdModelClear", "CmdModelLoad", "CmdModelShow"}));
    }
    RevertCombo(EDITOR_MODEL);
    auto* model = qobject_cast<QComboBox*>(GetEditor(EDITOR_MODEL));
    if (QWidget* test = GetEditor(EDITOR_TEST_CONNECTION)) {
        const QSignalBlocker block(test);
        test->setEnabled(!(model && IsVirtualCamera(model->currentData(Qt::UserRole).toString())));
    }
}

void FullCameraEdit::SlotFirmwareChanged()
{
    if (AsksForDeviceChange())
        Ask("camera_firmware_changed_alert", SLOT(SlotConfirmFirmwareChange()), SLOT(SlotRevertFirmwareChange()), true);
    else
        SlotConfirmFirmwareChange();
}

void FullCameraEdit::SlotConfirmFirmwareChange()
{
    CommitCombo(EDITOR_FIRMWARE);
    blFirmwareChosen = true;
    CheckCapInfo();
}

void FullCameraEdit::SlotRevertFirmwareChange()
{
    RevertCombo(EDITOR_FIRMWARE);
}

void FullCameraEdit::SlotChannelChanged()
{
    if (AsksForDeviceChange())
        Ask("camera_alert_channel_change", SLOT(SlotConfirmChannelChange()), SLOT(SlotDenyChannelChange()), true);
    else
        ApplyRuledSelection(RbCameraSelector::SEL_CHANNEL, -1);
}

void FullCameraEdit::SlotConfirmChannelChange()
{
    ConfirmDeviceChange(RbCameraSelector::SEL_CHANNEL);
}

void FullCameraEdit::SlotDenyChannelChange()
{
    RevertDeviceEditor(EDITOR_CHANNEL);
}

void FullCameraEdit::SlotMntTypeChanged()
{
    if (AsksForDeviceChange())
        Ask("camera_alert_mnttype_change", SLOT(SlotConfirmMntTypeChange()), SLOT(SlotDenyMntTypeChange()), true);
    else
        SlotConfirmMntTypeChange();
}

void FullCameraEdit::SlotConfirmMntTypeChange()
{
    ConfirmDeviceChange(RbCameraSelector::SEL_MOUNT_TYPE);
    QueueAndRun(Cmds({"CmdChannelClear", "CmdChannelLoad", "CmdChannelSelect", "CmdChannelShow"}));
}

void FullCameraEdit::SlotDenyMntTypeChange()
{
    RevertDeviceEditor(EDITOR_MOUNT_TYPE);
}

void FullCameraEdit::SlotTvStandardChanged()
{
    if (AsksForDeviceChange())
        Ask("camera_alert_tv_standard_change", SLOT(SlotConfirmTvStandardChange()), SLOT(SlotDenyTvStandardChange()),
            false);
    else
        SlotConfirmTvStandardChange();
}

void FullCameraEdit::SlotConfirmTvStandardChange()
{
    ConfirmDeviceChange(RbCameraSelector::SEL_TV_STANDARD);
}

void FullCameraEdit::SlotDenyTvStandardChange()
{
    RevertDeviceEditor(EDITOR_TV_STANDARD);
}

void FullCameraEdit::ConfirmDeviceChange(int selection)
{
    if (CamEditTab* device = GetDeviceEdit())
        device->SaveCurrentState();
    ApplyRuledSelection(selection, -1);
}

void FullCameraEdit::RevertDeviceEditor(int editor)
{
    if (CamEditTab* device = GetDeviceEdit())
        device->RevertEditor(editor);
}

// ---- video settings ------------------------------------------------------------------

void FullCameraEdit::SlotVideoFormatChanged()
{
    if (mode == MODE_EDIT)
        Ask("camera_alert_video_change", SLOT(SlotApplyVideoChange()), SLOT(SlotRevertVideoChange()), true);
    else
        ApplyRuledSelection(RbCameraSelector::SEL_VIDEO_TYPE, -1);
}

void FullCameraEdit::SlotApplyVideoChange()
{
    QueueAndRun(Cmds({"CmdMulticastShow", "CmdCodecOptimizationShow"}));
    CommitAndApplyCombo(EDITOR_VIDEO_TYPE, RbCameraSelector::SEL_VIDEO_TYPE);
}

void FullCameraEdit::SlotRevertVideoChange()
{
    RevertCombo(EDITOR_VIDEO_TYPE);
}

void FullCameraEdit::SlotFovChanged()
{
    if (mode == MODE_EDIT)
        Ask("camera_alert_fov_change", SLOT(SlotApplyFovChange()), SLOT(SlotRevertFovChange()), false);
    else
        SlotApplyFovChange();
}

void FullCameraEdit::SlotApplyFovChange()
{
    CommitAndApplyCombo(EDITOR_FOV, RbCameraSelector::SEL_FOV);
}

void FullCameraEdit::CommitAndApplyCombo(int editor, int selection)
{
    if (GetEditor(editor)) {
        CommitCombo(editor);
        ApplyRuledSelection(selection, -1);
    }
}

void FullCameraEdit::SlotRevertFovChange()
{
    RevertCombo(EDITOR_FOV);
}

void FullCameraEdit::SlotAudioFormatChanged()
{
    ApplyRuledSelection(RbCameraSelector::SEL_AUDIO_TYPE, -1);
}

void FullCameraEdit::SlotStmAllocChanged(const QString& strStreamNo)
{
    ApplyRuledSelection(RbCameraSelector::SEL_STREAM_NO, StreamNoOfText(strStreamNo));
}

void FullCameraEdit::SlotStmProfileChanged(int Action, int StmNo)
{
    ApplyRuledSelection(Action, StmNo);
}

// ---- device tab signals --------------------------------------------------------------

void FullCameraEdit::SlotCamSearchApplied()
{
    blKeepPort = true;
    SlotModelChanged();
}

void FullCameraEdit::SlotConnectionTested(const QString& strErrorMessage)
{
    if (!strErrorMessage.isEmpty())
        return;
    switch (mode) {
    case MODE_ADD:
        if (!blForceCapRefetch && (IsCurrentCameraGeneric() || IsCurrentCameraOnvif())) {
            blForceCapRefetch = true;
            blKeepPort = true;
            CheckSwitchCap();
            RefreshCapInfo();
        }
        break;
    case MODE_EDIT:
    case MODE_BATCH_ADD:
        break;
    default:
        EDIT_LOG(LOG_ERROR, "Unhandled mode in connection tested '%d'", mode);
        break;
    }
}

void FullCameraEdit::SlotCapRenewed(const bool& blCapNeedUpdate)
{
    switch (mode) {
    case MODE_ADD:
        if (!blForceCapRefetch) {
            blForceCapRefetch = true;
            blKeepPort = true;
            CheckSwitchCap();
            RefreshCapInfo();
        }
        break;
    case MODE_EDIT:
        if (blCapNeedUpdate) {
            UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("camera_cam_cap_newcap_load"), MSG_ICON_QUESTION,
                                            MSG_BUTTONS_YES_NO, true);
            if (box && HasMethod(GetDeviceEdit(), "SlotUpdateCap()"))
                connect(box, SIGNAL(SigYesClicked()), GetDeviceEdit(), SLOT(SlotUpdateCap()));
        } else {
            ShowMsgBox(this, TranslateTextKey("camera_cam_cap_nochange"), MSG_ICON_INFO, MSG_BUTTONS_OK, true);
        }
        break;
    case MODE_BATCH_ADD:
        EDIT_LOG(LOG_ERROR, "Batch add is not able to use renew cap");
        break;
    default:
        EDIT_LOG(LOG_ERROR, "Unhandled camera editor mode = '%d'", mode);
        break;
    }
}

void FullCameraEdit::SlotCapUpdated(const QString& strErrorMessage)
{
    if (!strErrorMessage.isEmpty()) {
        ShowMsgBox(this, strErrorMessage, MSG_ICON_INFO, MSG_BUTTONS_OK, true);
        return;
    }
    for (CameraCapInfo* source : {static_cast<CameraCapInfo*>(upnpCap), static_cast<CameraCapInfo*>(onvifCap),
                                  static_cast<CameraCapInfo*>(userDefinedCap)}) {
        if (source) {
            source->disconnect(this);
            source->deleteLater();
        }
    }
    upnpCap = nullptr;
    onvifCap = nullptr;
    userDefinedCap = nullptr;
    currentCap = nullptr;
    committedCap = nullptr;
    capDataSource = 0;
    ruleDataSource = 0;
    CamEditCmdParams params = GetCmdExecutor()->GetParams();
    params.capSource = 0;
    params.ruleSource = 0;
    executor->SetParams(params);
    blKeepPort = true;
    CheckSwitchCap();
    RefreshCapInfo();
}

// ---- other tabs ----------------------------------------------------------------------

void FullCameraEdit::RunMulticastSet(const char* log, const CamEditCmdList& list)
{
    if (mode == MODE_ADD)
        return;
    EDIT_LOG(LOG_DEBUG, "%s", log);
    QueueAndRun(list);
    // The advanced live-view page checks its multicast fields again and reports whether it
    // now holds changes.
    CamEditTab* page = pages[PAGE_LIVEVIEW_ADV];
    if (HasMethod(page, "ValidateMulticast()"))
        QMetaObject::invokeMethod(page, "ValidateMulticast");
    if (HasMethod(page, "SlotCheckDirty()"))
        QMetaObject::invokeMethod(page, "SlotCheckDirty");
}

void FullCameraEdit::SlotUpdateMulticast()
{
    RunMulticastSet("Update multicast sync and enable", Cmds({"CmdMulticastEnable"}));
}

void FullCameraEdit::SlotUpdateMulticastEnable()
{
    RunMulticastSet("Update multicast enable", Cmds({"CmdMulticastEnable"}));
}

void FullCameraEdit::SlotUpdateMulticastMode()
{
    RunMulticastSet("Update multicast mode", Cmds({"CmdMulticastEnable", "CmdMulticastResync"}));
}

void FullCameraEdit::SlotTimeStampChanged()
{
    QueueAndRun(Cmds({"CmdOsdEnable"}));
}

void FullCameraEdit::SlotUpdateFolderPrefix()
{
    QObject* box = sender();
    QWidget* folder = GetEditor(47);
    QWidget* prefix = GetEditor(48);
    EDIT_LOG(LOG_DEBUG3, "Checkbox = '%p', Folder = '%p', Prefix = '%p'", static_cast<void*>(box),
             static_cast<void*>(folder), static_cast<void*>(prefix));
    if (box && box == folder)
        QueueAndRun(Cmds({"CmdRecordFolderEnable"}));
    else if (box && box == prefix)
        QueueAndRun(Cmds({"CmdRecordPrefixEnable"}));
}

void FullCameraEdit::SlotUpdateShareFolder()
{
    QueueAndRun(Cmds({"CmdRecordArchiveClear", "CmdRecordArchiveSelect", "CmdRecordArchiveEnable",
                      "CmdRecordArchiveShow", "CmdRecordFolderEnable", "CmdRecordPrefixEnable"}));
    if (CamEditTab* page = pages[PAGE_RECORD])
        page->SaveOriginalState();
}

void FullCameraEdit::SlotUpdateIOModule()
{
    QueueAndRun(Cmds({"CmdIOModuleLoad"}));
    if (CamEditTab* page = pages[PAGE_REC_ADV])
        page->SaveOriginalState();
}

void FullCameraEdit::SlotIOModualDevChanged()
{
    QueueAndRun(Cmds({"CmdIOModuleSelect"}));
}

void FullCameraEdit::SlotExtDIStsChanged()
{
    QueueAndRun(Cmds({"CmdScheduleExtDIChanged"}));
}

// ---- page connections ----------------------------------------------------------------

void FullCameraEdit::ConnectDevicePage()
{
    auto hook = [this](int index, const char* slot) {
        if (auto* combo = qobject_cast<QComboBox*>(GetEditor(index)))
            connect(combo, SIGNAL(currentIndexChanged(int)), this, slot);
    };
    hook(EDITOR_VENDOR, SLOT(SlotVendorChanged()));
    hook(EDITOR_MODEL, SLOT(SlotModelChanged()));
    hook(EDITOR_FIRMWARE, SLOT(SlotFirmwareChanged()));
    hook(EDITOR_TV_STANDARD, SLOT(SlotTvStandardChanged()));
    hook(EDITOR_MOUNT_TYPE, SLOT(SlotMntTypeChanged()));
    hook(EDITOR_CHANNEL, SLOT(SlotChannelChanged()));
    CamEditTab* device = GetDeviceEdit();
    const QMetaObject* meta = device->metaObject();
    auto signal = [this, device, meta](const char* normalized, const char* sig, const char* slot) {
        if (meta->indexOfSignal(normalized) >= 0)
            connect(device, sig, this, slot);
    };
    signal("SigCamSearchApplied(QString,QString,QString,QString)",
           SIGNAL(SigCamSearchApplied(QString, QString, QString, QString)), SLOT(SlotCamSearchApplied()));
    signal("SigConnectionTested(QString)", SIGNAL(SigConnectionTested(QString)), SLOT(SlotConnectionTested(QString)));
    signal("SigCapRenewed(bool)", SIGNAL(SigCapRenewed(bool)), SLOT(SlotCapRenewed(bool)));
    signal("SigCapUpdated(QString)", SIGNAL(SigCapUpdated(QString)), SLOT(SlotCapUpdated(QString)));
    if (meta->indexOfSlot("SlotUpdateFootnote(CameraCapInfo*)") >= 0)
        connect(this, SIGNAL(SigCapRefreshed(CameraCapInfo*)), device, SLOT(SlotUpdateFootnote(CameraCapInfo*)));
}

void FullCameraEdit::UpdateExistingNames(int ownerHbId)
{
    if (CamEditTab* device = GetDeviceEdit())
        QMetaObject::invokeMethod(device, "SetExistingCamNames", Q_ARG(int, ownerHbId));
}

void FullCameraEdit::ConnectVideoPage()
{
    CamEditTab* video = pages[PAGE_VIDEO];
    auto hook = [this, video](int index, const char* slot) {
        if (auto* combo = qobject_cast<QComboBox*>(video->GetEditor(index, {})))
            connect(combo, SIGNAL(currentIndexChanged(int)), this, slot);
    };
    hook(EDITOR_VIDEO_TYPE, SLOT(SlotVideoFormatChanged()));
    hook(EDITOR_AUDIO_TYPE, SLOT(SlotAudioFormatChanged()));
    hook(EDITOR_FOV, SLOT(SlotFovChanged()));
    const QMetaObject* meta = video->metaObject();
    if (meta->indexOfSignal("SigStmAllocChanged(QString)") >= 0)
        connect(video, SIGNAL(SigStmAllocChanged(QString)), this, SLOT(SlotStmAllocChanged(QString)));
    if (meta->indexOfSignal("SigStmProfileChanged(int,int)") >= 0)
        connect(video, SIGNAL(SigStmProfileChanged(int, int)), this, SLOT(SlotStmProfileChanged(int, int)));
    if (meta->indexOfSignal("SigLiveMobileEqualChanged()") >= 0)
        connect(video, SIGNAL(SigLiveMobileEqualChanged()), this, SLOT(SlotUpdateMulticast()));
}

void FullCameraEdit::ConnectOtherPage(int page)
{
    CamEditTab* tab = pages[page];
    auto widget = [tab](int index) { return tab->GetEditor(index, {}); };
    auto signal = [this, tab](const char* normalized, const char* sig, const char* slot) {
        if (tab->metaObject()->indexOfSignal(normalized) >= 0)
            connect(tab, sig, this, slot);
    };
    switch (page) {
    case PAGE_RECORD:
        for (int index : {47, 48}) {
            if (auto* box = qobject_cast<QAbstractButton*>(widget(index)))
                connect(box, &QAbstractButton::toggled, this, &FullCameraEdit::SlotUpdateFolderPrefix);
        }
        break;
    case PAGE_REC_ADV:
        signal("SigIOModualDevChanged()", SIGNAL(SigIOModualDevChanged()), SLOT(SlotIOModualDevChanged()));
        signal("SigExtDIStsChanged()", SIGNAL(SigExtDIStsChanged()), SLOT(SlotExtDIStsChanged()));
        break;
    case PAGE_LIVEVIEW:
        for (int index : {108, 110}) {
            if (auto* combo = qobject_cast<QComboBox*>(widget(index)))
                connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(SlotUpdateMulticastMode()));
        }
        break;
    case PAGE_LIVEVIEW_ADV:
        if (auto* box = qobject_cast<QAbstractButton*>(widget(121)))
            connect(box, &QAbstractButton::toggled, this, &FullCameraEdit::SlotUpdateMulticastEnable);
        break;
    case PAGE_OPTIMIZATION:
        signal("SigTimeStampChanged()", SIGNAL(SigTimeStampChanged()), SLOT(SlotTimeStampChanged()));
        break;
    default:
        break;
    }
}
