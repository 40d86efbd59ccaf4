// The full editor's reactions to changes of the device identity and the video settings (asked
// first in edit mode, restored when refused) and to the device tab's signals.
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

// Most change slots here take one of two paths: they open a question whose answer later arrives at
// a confirm or deny slot, or they apply the change at once. Confirming keeps the shown value as
// the accepted one and then runs a capability check or a ruled selection; denying puts the
// accepted value back. Widgets are refilled through queued command sets, not written here. The
// device tab's test, renew and update signals instead lead to probing the capabilities again,
// steered by the flags blKeepPort and blForceCapRefetch, which are set before the probe starts.
#define EDIT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditCmdLists;

namespace {
// The stream number named by a stream text: the first of 1 to 4 whose digit occurs in it.
int StreamNoOfText(const QString& text)
{
    // Tries the digits in ascending order, so "Stream 2" gives 2, but a text holding both 1 and 2
    // gives 1 wherever they stand.
    for (int n = 1; n <= 4; ++n) {
        if (text.contains(QChar('0' + n)))
            return n;
    }
    // -1 is also what the other slots pass to ApplyRuledSelection when no stream is concerned.
    return -1;
}
} // namespace

// ---- device identity -----------------------------------------------------------------

void FullCameraEdit::Ask(const char* textKey, const char* yes, const char* no, bool yesQueued, bool resetsSettings)
{
    // Returns before the user has answered, so a caller must not do work after Ask that depends on
    // the answer. Without a box neither slot runs.
    UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey(textKey), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
    if (!box)
        return;
    box->SetConfirmsRisk(resetsSettings);
    // A queued Yes runs from the event loop, after the box has finished emitting its click; No is
    // connected directly.
    connect(box, SIGNAL(SigYesClicked()), this, yes, yesQueued ? Qt::QueuedConnection : Qt::AutoConnection);
    connect(box, SIGNAL(SigNoClicked()), this, no);
}

void FullCameraEdit::RevertCombo(int index)
{
    QWidget* widget = GetEditor(index);
    if (!widget)
        return;
    // Blocked so that putting the old value back does not emit a change signal, which would open
    // the same question again.
    const QSignalBlocker block(widget);
    if (auto* revertable = dynamic_cast<UlvoRevertable*>(widget))
        revertable->Revert();
}

void FullCameraEdit::CommitCombo(int index)
{
    // Sets the value that a later Revert returns to. A missing editor gives a null cast and is
    // skipped.
    if (auto* revertable = dynamic_cast<UlvoRevertable*>(GetEditor(index)))
        revertable->Commit();
}

void FullCameraEdit::SlotVendorChanged()
{
    // The model list is rebuilt and its first entry selected before any question is asked, so a
    // refusal has to restore the list as well as the vendor.
    CamEditCmdList list = Cmds({"CmdModelClear", "CmdModelLoad"});
    list.append({QByteArrayLiteral("CmdModelSelect"), 0});
    list.append({QByteArrayLiteral("CmdModelShow"), -1});
    QueueAndRun(list);
    // A vendor change shares the model question, and its confirm and deny slots handle both
    // combos.
    SlotModelChanged();
}

void FullCameraEdit::SlotModelChanged()
{
    // While the editor is still refreshing, the change goes through without a question, as it does
    // in the add modes.
    if (AsksForDeviceChange())
        Ask("camera_model_changed_alert", SLOT(SlotConfirmModelChange()), SLOT(SlotDenyModelChange()), true, true);
    else
        SlotConfirmModelChange();
}

void FullCameraEdit::SlotConfirmModelChange()
{
    // Both combos are looked up before either is committed, so a missing one leaves vendor and
    // model as they were.
    auto* vendor = qobject_cast<QComboBox*>(GetEditor(EDITOR_VENDOR));
    auto* model = qobject_cast<QComboBox*>(GetEditor(EDITOR_MODEL));
    if (!vendor || !model) {
        EDIT_LOG(LOG_ERROR, "Model or Vendor combo box is null");
        return;
    }
    CommitCombo(EDITOR_VENDOR);
    CommitCombo(EDITOR_MODEL);
    // A receiver of the signal may destroy the editor; the guarded pointer keeps CheckCapInfo from
    // running on a deleted object.
    QPointer<FullCameraEdit> alive(this);
    emit GetEditSignals()->SigModelChanged(model->currentData(Qt::UserRole).toString());
    if (alive)
        CheckCapInfo();
}

void FullCameraEdit::SlotDenyModelChange()
{
    {
        // Order matters: the vendor goes back first, then the model list is rebuilt, and only then
        // can the model combo return to an entry of that list.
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
        // The connection test is off for a virtual camera and stays enabled when there is no model
        // combo.
        test->setEnabled(!(model && IsVirtualCamera(model->currentData(Qt::UserRole).toString())));
    }
}

void FullCameraEdit::SlotFirmwareChanged()
{
    if (AsksForDeviceChange())
        Ask("camera_firmware_changed_alert", SLOT(SlotConfirmFirmwareChange()), SLOT(SlotRevertFirmwareChange()), true,
            true);
    else
        SlotConfirmFirmwareChange();
}

void FullCameraEdit::SlotConfirmFirmwareChange()
{
    CommitCombo(EDITOR_FIRMWARE);
    blFirmwareChosen = true;
    // This may wait, and the editor may be gone when it returns, so nothing may follow it here.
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
    // The channel list is rebuilt after the mount type has been applied, not before.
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
    // The page state is kept before the selection applies. Without a device page the selection
    // still applies.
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
    // Only the mode decides here; blRefreshing is not consulted as it is for device changes.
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
        Ask("camera_alert_fov_change", SLOT(SlotApplyFovChange()), SLOT(SlotRevertFovChange()), false, true);
    else
        SlotApplyFovChange();
}

void FullCameraEdit::SlotApplyFovChange()
{
    CommitAndApplyCombo(EDITOR_FOV, RbCameraSelector::SEL_FOV);
}

void FullCameraEdit::CommitAndApplyCombo(int editor, int selection)
{
    // Without the combo nothing is committed and no selection is applied.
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
    // A text without a digit from 1 to 4 arrives as -1.
    ApplyRuledSelection(RbCameraSelector::SEL_STREAM_NO, StreamNoOfText(strStreamNo));
}

void FullCameraEdit::SlotStmProfileChanged(int Action, int StmNo)
{
    ApplyRuledSelection(Action, StmNo);
}

// ---- device tab signals --------------------------------------------------------------

void FullCameraEdit::SlotCamSearchApplied()
{
    // Set ahead of the model change because the confirmation, and the capability check behind it,
    // may come only after this slot has returned.
    blKeepPort = true;
    SlotModelChanged();
}

void FullCameraEdit::SlotConnectionTested(const QString& strErrorMessage)
{
    // An empty message means the test succeeded; a failed test changes nothing.
    if (!strErrorMessage.isEmpty())
        return;
    switch (mode) {
    case MODE_ADD:
        // blForceCapRefetch doubles as a latch: while it is up, further successful tests do not
        // start another probe.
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
        // Same latch as after a connection test, but without the limit to generic and ONVIF
        // cameras.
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
            // The slot is connected by name, so its presence on the device page is checked first;
            // the update starts only on Yes.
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
            // deleteLater leaves the source alive until the event loop runs, so it is disconnected
            // first to keep a late signal from reaching the editor.
            source->disconnect(this);
            source->deleteLater();
        }
    }
    upnpCap = nullptr;
    onvifCap = nullptr;
    userDefinedCap = nullptr;
    // These two may point at one of the sources just released, so they are cleared along with the
    // owning pointers.
    currentCap = nullptr;
    committedCap = nullptr;
    capDataSource = 0;
    ruleDataSource = 0;
    // The executor holds its own source numbers, which are reset with the editor's before the
    // capabilities are loaded again.
    CamEditCmdParams params = GetCmdExecutor()->GetParams();
    params.capSource = 0;
    params.ruleSource = 0;
    executor->SetParams(params);
    blKeepPort = true;
    CheckSwitchCap();
    RefreshCapInfo();
}
