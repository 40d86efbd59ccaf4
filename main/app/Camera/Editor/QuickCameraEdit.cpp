/*
 * Runs a short camera form whose fields belong to a device page and a video page, both created on
 * first use. A vendor, model or firmware change leads to SlotCheckCapInfo, which picks the
 * capability source and then either refetches it or fills the form from what it holds. A finished
 * refetch comes back through SlotCapInfoRefreshed and fills the form the same way. Channel, mount
 * and video format changes go through the rule engine instead. The filling is done by named
 * commands that QueueAndRun executes in list order, and shared flags decide which fields a pass
 * must leave alone.
 */
#include "main/app/Camera/Editor/QuickCameraEdit.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Pages/DeviceEdit.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/app/Camera/Pages/VideoEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>

#define QUICK_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// Data source of the audio commands that follow the rule engine.
constexpr int kRuleEngineSource = 2;
} // namespace

QuickCameraEdit::QuickCameraEdit(QWidget* owner) : CamBaseEditWindow(owner) {}

// Creates the page on first use and connects it in the same step, so each signal is connected once
// per page.
DeviceEdit* QuickCameraEdit::GetDeviceEdit()
{
    if (!deviceEdit) {
        deviceEdit = new DeviceEdit(this, GetOwnerWindow());
        // This flag is never lowered here, which lets SlotCapInfoRefreshed tell a page that is
        // gone from one that was never made.
        blDeviceEditMade = true;
        connect(deviceEdit, &CamEditTab::SigUIInited, this, &QuickCameraEdit::SlotDeviceEditInit);
        connect(deviceEdit, &DeviceEdit::SigCamSearchApplied, this, &QuickCameraEdit::SlotCamSearchApplied);
        connect(deviceEdit, &DeviceEdit::SigCapRenewed, this, &QuickCameraEdit::SlotCapRenewed);
        connect(deviceEdit, &DeviceEdit::SigConnectionTested, this, &QuickCameraEdit::SlotConnectionTested);
        connect(this, &QuickCameraEdit::SigCapRefreshed, deviceEdit, &DeviceEdit::SlotUpdateFootnote);
    }
    return deviceEdit;
}

VideoEdit* QuickCameraEdit::GetVideoEdit()
{
    if (!videoEdit) {
        videoEdit = new VideoEdit(this, this);
        connect(videoEdit, &CamEditTab::SigUIInited, this, &QuickCameraEdit::SlotVideoEditInit);
    }
    return videoEdit;
}

// Routes an index to the page that owns the field. An index outside both ranges, such as -1, is
// logged and gives null, so callers must check the result.
QWidget* QuickCameraEdit::GetEditor(int index, const QVariantList& options)
{
    if (index > EDITOR_INDEX_MAX) {
        QUICK_LOG(LOG_ERROR, "Invalid Index = %d", index);
        return nullptr;
    }
    QWidget* widget = nullptr;
    if (index >= 0 && index <= EDITOR_TEST_CONNECTION)
        widget = GetDeviceEdit()->GetEditor(index, options);
    else if (index >= 16 && index <= EDITOR_AVG_BITRATE_EDIT)
        widget = GetVideoEdit()->GetEditor(index, options);
    if (!widget)
        QUICK_LOG(LOG_ERROR, "Unhandled editor index '%d'", index);
    return widget;
}

void QuickCameraEdit::SetEditorVisible(int index, bool visible, const QVariantList& options)
{
    GetDeviceEdit()->SetEditorVisible(index, visible, options);
}

// The two data sources are read once, when the executor is created, so they must hold their values
// before the first call.
CamEditCmdExecutor* QuickCameraEdit::GetCmdExecutor()
{
    if (!executor) {
        executor = new CamEditCmdExecutor(this);
        CamEditCmdParams params = executor->GetParams();
        params.editorKind = 0;
        params.capSource = capDataSource;
        params.ruleSource = ruleDataSource;
        executor->SetParams(params);
    }
    return executor;
}

CameraVendorInfo* QuickCameraEdit::GetVendorInfo()
{
    return GlobalStore::GetCameraVendorInfo();
}

// All three sources report to the same slot, and each is connected once, by the getter that
// creates it.
void QuickCameraEdit::ConnectCapSource(CameraCapInfo* source)
{
    source->SetCameraEdit(this);
    connect(source, &CameraCapInfo::SigRefetch, this, &QuickCameraEdit::SlotCapInfoRefreshed);
}

UpnpCapInfo* QuickCameraEdit::GetUpnpCapInfo()
{
    if (!upnpCap) {
        upnpCap = new UpnpCapInfo(this);
        ConnectCapSource(upnpCap);
    }
    return upnpCap;
}

OnvifCapInfo* QuickCameraEdit::GetOnvifCapInfo()
{
    if (!onvifCap) {
        onvifCap = new OnvifCapInfo(this);
        ConnectCapSource(onvifCap);
    }
    return onvifCap;
}

UserDefinedCapInfo* QuickCameraEdit::GetUserDefinedCapInfo()
{
    if (!userDefinedCap) {
        userDefinedCap = new UserDefinedCapInfo(this);
        ConnectCapSource(userDefinedCap);
    }
    return userDefinedCap;
}

// Falls back to the UPnP source while none has been chosen, so callers get a source even before
// the first CheckSwitchCap.
CameraCapInfo* QuickCameraEdit::GetCapInfo()
{
    if (!currentCap)
        currentCap = GetUpnpCapInfo();
    return currentCap;
}

RbCameraSelector* QuickCameraEdit::GetRuleEngine()
{
    if (!ruleEngine) {
        ruleEngine = new RbCameraSelector(this);
        ruleEngine->SetCameraEdit(this);
    }
    return ruleEngine;
}

// The queue is emptied first, so a run holds just the given steps. A step for which the factory
// returns nothing is skipped and the rest still run.
void QuickCameraEdit::QueueAndRun(const QList<Step>& steps)
{
    ClearCmds();
    for (const Step& step : steps) {
        if (AbstractCamEditCmd* cmd = CreateCamEditCmd(step.name, step.source))
            AddCmd(cmd);
    }
    ExecuteCmds();
}

void QuickCameraEdit::Refresh()
{
    QUICK_LOG(LOG_DEBUG, "Refreshing quick edit");
    blRefreshing = true;
    ApplyVendorInfo();
}

// The result is also 0 when the audio field does not exist, so 0 alone does not prove a chosen
// type.
int QuickCameraEdit::GetCurrentAudioType()
{
    auto* audio = qobject_cast<QComboBox*>(GetEditor(EDITOR_AUDIO_TYPE));
    if (!audio) {
        QUICK_LOG(LOG_ERROR, "Audio editor is null");
        return 0;
    }
    return MapAudioType(audio->currentText());
}

void QuickCameraEdit::ApplyVendorInfo()
{
    // The vendor is settled before the model list is loaded, because that list follows the vendor,
    // as SlotVendorChanged shows.
    QueueAndRun({{"CmdVendorClear", 0},
                 {"CmdVendorLoad", 0},
                 {"CmdVendorSelect", capDataSource},
                 {"CmdModelClear", 0},
                 {"CmdModelLoad", 0},
                 {"CmdModelSelect", capDataSource},
                 {"CmdModelShow", 0},
                 {"CmdPortClear", 0},
                 {"CmdPortSelect", 0}});
    // Called directly because a combo box emits no text change when the same model is selected
    // again, and the capability check must run anyway.
    SlotModelChanged();
}

// Returns true only if the source really changed. The getters hand out the same object each time,
// so comparing pointers is enough: moving from a listed model to a generic camera gives true, and
// a second call gives false.
bool QuickCameraEdit::CheckSwitchCap()
{
    CameraCapInfo* before = GetCapInfo();
    if (IsCurrentCameraGeneric() || IsCurrentCameraOnvif()) {
        QUICK_LOG(LOG_DEBUG3, "Switching cap to onvif");
        currentCap = GetOnvifCapInfo();
    } else if (IsCurrentCameraUserDefined()) {
        QUICK_LOG(LOG_DEBUG3, "Switching cap to user defined");
        currentCap = GetUserDefinedCapInfo();
    } else if (before != GetUpnpCapInfo()) {
        QUICK_LOG(LOG_DEBUG3, "Switching cap to upnp");
        currentCap = GetUpnpCapInfo();
    }
    return currentCap != before;
}

// The flag inverts the test. Normally only the UPnP source is refetched here, so choosing an ONVIF
// camera does not contact it by itself; while user values are kept, only the other sources are.
bool QuickCameraEdit::IsTimeToRefreshCap()
{
    const bool upnpCurrent = GetCapInfo() == GetUpnpCapInfo();
    return blKeepUserValues ? !upnpCurrent : upnpCurrent;
}

// Returns the result of the refetch, or false when none was started. Without a refetch SigRefresh
// is emitted at once, so whoever heard SigBeforeRefresh still gets an end signal.
bool QuickCameraEdit::RefreshCapInfo()
{
    emit SigBeforeRefresh();
    CameraCapInfo* source = GetCapInfo();
    // The members are compared directly, not through their getters, so that logging does not
    // create sources nobody uses.
    if (source == upnpCap)
        QUICK_LOG(LOG_DEBUG, "Refreshing with upnp cap info");
    else if (source == onvifCap)
        QUICK_LOG(LOG_DEBUG, "Refreshing with onvif cap info");
    else if (source == userDefinedCap)
        QUICK_LOG(LOG_DEBUG, "Refreshing with user defined cap info");
    else
        QUICK_LOG(LOG_ERROR, "Refreshing with unknown cap info");
    // A forced refetch overrides the timing rule; without it, an ONVIF source would not be queried
    // unless user values are being kept.
    if (blForceCapRefetch || IsTimeToRefreshCap())
        return source->Refetch();
    QUICK_LOG(LOG_DEBUG, "Not time to refresh, abort");
    emit SigRefresh(0);
    return false;
}

void QuickCameraEdit::SlotCheckCapInfo()
{
    // An ordinary change of vendor, model or firmware ends a forced refetch that was in effect for
    // the previous choice.
    blForceCapRefetch = false;
    // The switch has to come first, since IsTimeToRefreshCap judges the current source.
    CheckSwitchCap();
    const bool generic = IsCurrentCameraGeneric();
    GetDeviceEdit()->SetRenewCapVisible(generic || IsCurrentCameraOnvif());
    if (IsTimeToRefreshCap()) {
        RefreshCapInfo();
        return;
    }
    if (blRefreshing || blKeepUserValues || !generic) {
        GetDeviceEdit()->SlotUpdateFootnote(GetCapInfo());
        ApplyCapInfo();
        return;
    }
    // A generic camera without a probe yet: the model list's capability stands in.
    currentCap = GetUpnpCapInfo();
    // UPnP stays the current source until the next CheckSwitchCap moves a generic camera back to
    // ONVIF. The reply arrives in SlotCapInfoRefreshed.
    currentCap->Refetch();
}

void QuickCameraEdit::SlotCapInfoRefreshed(CAMERA_CAP_REFETCH_STATE State)
{
    // This check must precede the getters below, because GetDeviceEdit would create a new page in
    // place of the one that is gone.
    if (blDeviceEditMade && !deviceEdit) {
        QUICK_LOG(LOG_INFO, "Camera cap reply after the editor's window closed, dropped");
        return;
    }
    if (State != CAM_CAP_REFETCH_OK) {
        // Dropping the flag lets SlotCapRenewed and SlotConnectionTested start another attempt;
        // after a success it stays up until the next SlotCheckCapInfo.
        blForceCapRefetch = false;
        QUICK_LOG(LOG_INFO, "Camera cap refetch FAILED");
    } else {
        QUICK_LOG(LOG_INFO, "Camera cap refetch SUCCESS");
    }
    // The form is refilled after a failure too, so its lists always match the current source.
    ApplyCapInfo();
    if (!GetVideoEdit()->IsUIInited())
        GetVideoEdit()->InitUI();
    // Cleared only now, because ApplyCapInfo reads it to decide which fields to spare.
    blKeepUserValues = false;
    // Listeners get 0 for success and 1 for failure.
    emit SigRefresh(State == CAM_CAP_REFETCH_OK ? 0 : 1);
    emit SigCapRefreshed(GetCapInfo());
}

// Builds one command list from the flags and runs it. For each list field the order is clear,
// load, select, show, since a selection needs the entries loaded before it.
void QuickCameraEdit::ApplyCapInfo()
{
    QList<Step> steps;
    // The flag protects a firmware choice for one pass: rebuilding the list would undo what the
    // user has just picked.
    if (blFirmwareChosen)
        blFirmwareChosen = false;
    else
        steps << Step{"CmdFirmwareClear", 0} << Step{"CmdFirmwareLoad", 0} << Step{"CmdFirmwareSelect", 0}
              << Step{"CmdFirmwareShow", 0};
    // blKeepPort is used up here, whereas blKeepUserValues is only read and is cleared by
    // SlotCapInfoRefreshed.
    if (blKeepPort || blKeepUserValues)
        blKeepPort = false;
    else
        steps << Step{"CmdPortClear", 0} << Step{"CmdPortSelect", 0};
    // Mount type comes before channel because the channel list is rebuilt whenever the mount type
    // changes.
    steps << Step{"CmdTvClear", 0} << Step{"CmdTvLoad", 0} << Step{"CmdTvSelect", 0} << Step{"CmdTvShow", 0}
          << Step{"CmdMountClear", 0} << Step{"CmdMountLoad", 0} << Step{"CmdMountSelect", 0} << Step{"CmdMountShow", 0}
          << Step{"CmdChannelClear", 0} << Step{"CmdChannelLoad", 0} << Step{"CmdChannelSelect", 0}
          << Step{"CmdChannelShow", 0} << Step{"CmdAudioClear", 0} << Step{"CmdAudioLoad", 0}
          << Step{"CmdAudioSelect", capDataSource} << Step{"CmdAudioShow", 0};
    // For a user-defined camera whose values are kept, video format and source path are not
    // cleared; the path field is merely shown again.
    if (blKeepUserValues && GetCapInfo() == userDefinedCap)
        steps << Step{"CmdSourcePathShow", 0};
    else
        steps << Step{"CmdVideoClear", 0} << Step{"CmdVideoLoad", 0} << Step{"CmdVideoSelect", 0}
              << Step{"CmdSourcePathClear", 0} << Step{"CmdSourcePathSelect", capDataSource}
              << Step{"CmdSourcePathShow", 0};
    // Credentials stay untouched in a forced refetch or while values are kept. Otherwise ONVIF and
    // user-defined cameras get empty fields, and listed models get theirs selected from the
    // capability data source.
    if (!blKeepUserValues && !blForceCapRefetch) {
        if (IsCurrentCameraOnvif() || IsCurrentCameraUserDefined())
            steps << Step{"CmdUserClear", 0} << Step{"CmdPasswordClear", 0};
        else
            steps << Step{"CmdUserClear", 0} << Step{"CmdUserSelect", capDataSource} << Step{"CmdPasswordClear", 0}
                  << Step{"CmdPasswordSelect", capDataSource};
    }
    QueueAndRun(steps);
    UpdateVideoAudioVisible();
    blRefreshing = false;
}

void QuickCameraEdit::UpdateVideoAudioVisible()
{
    if (!qobject_cast<QComboBox*>(GetDeviceEdit()->GetEditor(EDITOR_VENDOR, {}))) {
        QUICK_LOG(LOG_ERROR, "Vendor combo box is null when updating video visible");
        return;
    }
    DeviceEdit* device = GetDeviceEdit();
    // Repainting is paused so that the fields do not flicker while several change visibility; each
    // path below must reach the line that turns it on again.
    device->setUpdatesEnabled(false);
    // A generic or ONVIF camera shows the video format only during a forced refetch; for other
    // cameras it is shown regardless.
    if (blForceCapRefetch || (!IsCurrentCameraGeneric() && !IsCurrentCameraOnvif())) {
        device->SetEditorVisible(EDITOR_VIDEO_TYPE, true, {});
    } else {
        device->SetEditorVisible(EDITOR_VIDEO_TYPE, false, {});
        device->SetEditorVisible(EDITOR_AUDIO_TYPE, false, {});
    }
    device->setUpdatesEnabled(true);
}

// The engine needs the current capability type and text before it evaluates the action, so both
// are handed over on each call. ApplySelectionInfo then carries the outcome into the fields.
void QuickCameraEdit::ApplyRuledSelection(int action, int stmNo)
{
    RbCameraSelector* engine = GetRuleEngine();
    CameraCapInfo* source = GetCapInfo();
    engine->SetCapType(source->GetCapType());
    engine->SetCameraCap(source->GetCurrentCameraCapStr());
    engine->GetRuledSelection(action, stmNo);
    ApplySelectionInfo();
}

void QuickCameraEdit::ApplySelectionInfo()
{
    QueueAndRun({{"CmdVideoReload", 0},
                 {"CmdAudioClear", 0},
                 {"CmdAudioLoad", kRuleEngineSource},
                 {"CmdAudioSelect", kRuleEngineSource},
                 {"CmdAudioShow", 0},
                 {"CmdFovClear", 0},
                 {"CmdFovLoad", 0},
                 {"CmdFovSelect", 0},
                 {"CmdStmSetupClear", 0},
                 {"CmdStmSetupLoad", 0},
                 {"CmdStmSetupSelect", 0},
                 {"CmdStmProfileClear", 0},
                 {"CmdStmProfileLoad", 0},
                 {"CmdStmProfileSelect", 0},
                 {"CmdStmProfileEnable", 0}});
}

void QuickCameraEdit::SlotDeviceEditInit()
{
    DeviceEdit* device = GetDeviceEdit();
    // Connects one field to its slot. A missing field is logged and skipped, so the others are
    // still connected.
    auto hook = [this, device](int index, const char* missing, bool byText, void (QuickCameraEdit::*slot)()) {
        auto* combo = qobject_cast<QComboBox*>(device->GetEditor(index, {}));
        if (!combo) {
            QUICK_LOG(LOG_ERROR, "%s", missing);
            return;
        }
        // The index signal also fires when the new entry has the same text as the old one, which
        // the text signal would miss. The slots take no arguments, so Qt drops the signal's value.
        if (byText)
            connect(combo, &QComboBox::currentTextChanged, this, slot);
        else
            connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, slot);
    };
    hook(EDITOR_VENDOR, "Vendor combo box is null", true, &QuickCameraEdit::SlotVendorChanged);
    hook(EDITOR_MODEL, "Model combo box is null", true, &QuickCameraEdit::SlotModelChanged);
    hook(EDITOR_FIRMWARE, "Firmware combo box is null", true, &QuickCameraEdit::SlotFirmwareChanged);
    hook(EDITOR_VIDEO_TYPE, "Video format combo box is null", true, &QuickCameraEdit::SlotVideoFormatChanged);
    hook(EDITOR_MOUNT_TYPE, "Mount type combo box is null", false, &QuickCameraEdit::SlotMntTypeChanged);
    hook(EDITOR_CHANNEL, "Channel combo box is null", false, &QuickCameraEdit::SlotChannelChanged);
}

// First fills the video fields from the rule data source, then lets the engine evaluate model,
// mount type and audio type.
void QuickCameraEdit::SlotVideoEditInit()
{
    QueueAndRun({{"CmdFovClear", 0},
                 {"CmdFovLoad", 0},
                 {"CmdFovSelect", ruleDataSource},
                 {"CmdStmSetupClear", 0},
                 {"CmdStmSetupLoad", 0},
                 {"CmdStmSetupSelect", ruleDataSource},
                 {"CmdStmProfileClear", 0},
                 {"CmdStmProfileLoad", 0},
                 {"CmdStmProfileSelect", ruleDataSource},
                 {"CmdStmProfileEnable", 0}});
    RbCameraSelector* engine = GetRuleEngine();
    CameraCapInfo* source = GetCapInfo();
    engine->SetCapType(source->GetCapType());
    engine->SetCameraCap(source->GetCurrentCameraCapStr());
    // The engine is called directly because ApplyRuledSelection would refill the form after each
    // of the three actions; here it is refilled once, after the last.
    for (int action : {int(RbCameraSelector::SEL_MODEL), int(RbCameraSelector::SEL_MOUNT_TYPE),
                       int(RbCameraSelector::SEL_AUDIO_TYPE)})
        engine->GetRuledSelection(action, -1);
    ApplySelectionInfo();
}

void QuickCameraEdit::SlotVendorChanged()
{
    QueueAndRun({{"CmdModelClear", 0}, {"CmdModelLoad", 0}, {"CmdModelSelect", capDataSource}, {"CmdModelShow", 0}});
    SlotModelChanged();
}

void QuickCameraEdit::SlotModelChanged()
{
    if (!qobject_cast<QComboBox*>(GetDeviceEdit()->GetEditor(EDITOR_MODEL, {}))) {
        QUICK_LOG(LOG_ERROR, "Model combo box is null");
        return;
    }
    // The name is completed only for a model change outside a full refresh, so that loading the
    // form does not alter it.
    if (!blRefreshing)
        QueueAndRun({{"CmdNameComplete", 0}});
    SlotCheckCapInfo();
}

void QuickCameraEdit::SlotFirmwareChanged()
{
    // Must be set before the check, which may reach ApplyCapInfo at once and would otherwise
    // rebuild the firmware list.
    blFirmwareChosen = true;
    SlotCheckCapInfo();
}

void QuickCameraEdit::SlotChannelChanged()
{
    ApplyRuledSelection(RbCameraSelector::SEL_CHANNEL, -1);
}

void QuickCameraEdit::SlotVideoFormatChanged()
{
    ApplyRuledSelection(RbCameraSelector::SEL_VIDEO_TYPE, -1);
}

void QuickCameraEdit::SlotMntTypeChanged()
{
    // The channels are rebuilt before the rules run, so the engine's selection is applied to a
    // form with the new channel list.
    QueueAndRun({{"CmdChannelClear", 0}, {"CmdChannelLoad", 0}, {"CmdChannelSelect", 0}, {"CmdChannelShow", 0}});
    ApplyRuledSelection(RbCameraSelector::SEL_MOUNT_TYPE, -1);
}

void QuickCameraEdit::SlotCamSearchApplied()
{
    // Raised before SlotModelChanged so that the next ApplyCapInfo leaves the port as it is.
    blKeepPort = true;
    SlotModelChanged();
}

void QuickCameraEdit::SlotCapRenewed(bool)
{
    // A further request is ignored while a forced refetch is still in effect.
    if (blForceCapRefetch)
        return;
    blForceCapRefetch = true;
    blKeepPort = true;
    CheckSwitchCap();
    RefreshCapInfo();
}

void QuickCameraEdit::SlotConnectionTested(QString strErrorMessage)
{
    // Only a successful test, reported as an empty message, of a generic or ONVIF camera leads to
    // a forced refetch. Listed and user-defined cameras keep the data they have.
    if (!strErrorMessage.isEmpty() || blForceCapRefetch || (!IsCurrentCameraGeneric() && !IsCurrentCameraOnvif()))
        return;
    blForceCapRefetch = true;
    blKeepPort = true;
    CheckSwitchCap();
    RefreshCapInfo();
}
