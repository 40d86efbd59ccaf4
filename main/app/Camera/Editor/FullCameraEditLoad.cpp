// The full editor's data sources and command sets: which capability source is in use, when
// capabilities are fetched again, what each arrival queues, and the chain that builds the
// pages one per event-loop turn.
#include "main/app/Camera/Editor/FullCameraEdit.h"

#include "gui/Tab/UlvoGroupedLeftTabWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>
#include <QLineEdit>

// Decides where the capability and rule data come from and turns each arrival of data into a list
// of commands. ResetDataSource and CheckSwitchCap pick the sources, RefreshCapInfo starts a fetch
// or answers at once through SigRefresh(0), and the Apply methods build lists that QueueAndRun
// executes. InitPageData fills a page once its UI is built and then saves its state. The chain
// builds pages through one shared timer, so a new request replaces the pending one. The flags for
// user values, firmware and port are cleared by a normal ApplyCapInfo run.
#define EDIT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditCmdLists;

void FullCameraEdit::ResetDataSource()
{
    // The executor's current parameters are read first and written back with two fields changed,
    // so the rest survive. An unknown mode returns before anything is written.
    CamEditCmdParams params = GetCmdExecutor()->GetParams();
    switch (mode) {
    case MODE_ADD:
    case MODE_BATCH_ADD:
        capDataSource = 0;
        ruleDataSource = 0;
        break;
    case MODE_EDIT:
        capDataSource = 1;
        ruleDataSource = 1;
        break;
    default:
        EDIT_LOG(LOG_ERROR, "Unhandled mode '%d'", mode);
        return;
    }
    params.capSource = capDataSource;
    params.ruleSource = ruleDataSource;
    executor->SetParams(params);
    EDIT_LOG(LOG_DEBUG3, "Cap source = '%d', Rb source = '%d'", capDataSource, ruleDataSource);
}

bool FullCameraEdit::CheckSwitchCap()
{
    // Remembers the source in use before the switch. IsOnvifDeviceChanged compares against it:
    // going from upnp to onvif leaves committedCap at upnp, which counts as a changed device and
    // forces a fetch in edit mode.
    committedCap = GetCapInfo();
    // Returns true when the source really changes, so choosing the same one again reports false. A
    // null log means the caller has already logged.
    auto switchTo = [this](CameraCapInfo* source, const char* log) {
        if (currentCap == source)
            return false;
        if (log)
            EDIT_LOG(LOG_DEBUG3, "%s", log);
        currentCap = source;
        return true;
    };
    if (IsCurrentCameraGeneric())
        return switchTo(GetOnvifCapInfo(), "Switching cap to onvif");
    if (IsCurrentCameraOnvif()) {
        EDIT_LOG(LOG_DEBUG3, "Switching cap to onvif");
        return switchTo(GetOnvifCapInfo(), nullptr);
    }
    if (IsCurrentCameraUserDefined()) {
        EDIT_LOG(LOG_DEBUG3, "Switching cap to user defined");
        return switchTo(GetUserDefinedCapInfo(), nullptr);
    }
    return switchTo(GetUpnpCapInfo(), "Switching cap to upnp");
}

bool FullCameraEdit::IsTimeToRefreshCap()
{
    const bool upnpCurrent = GetCapInfo() == GetUpnpCapInfo();
    // Without kept user values, a fetch is due while the upnp source is in use; with them, it is
    // due while another source is. For example, onvif in use with blKeepUserValues false gives
    // false, so add mode does not fetch on this ground.
    const bool mismatch = blKeepUserValues ? !upnpCurrent : upnpCurrent;
    switch (mode) {
    case MODE_ADD:
        return mismatch;
    case MODE_EDIT:
        // The first load and the reload after a save fetch whatever the source, because
        // blRefreshing is set during both.
        return blRefreshing || mismatch;
    case MODE_BATCH_ADD:
        return false;
    default:
        EDIT_LOG(LOG_ERROR, "Is time to refresh unhandled mode [%d]", mode);
        return false;
    }
}

bool FullCameraEdit::RefreshCapInfo()
{
    emit SigBeforeRefresh();
    CameraCapInfo* source = GetCapInfo();
    if (source == upnpCap)
        EDIT_LOG(LOG_DEBUG, "Refreshing with upnp cap info");
    else if (source == onvifCap)
        EDIT_LOG(LOG_DEBUG, "Refreshing with onvif cap info");
    else if (source == userDefinedCap)
        EDIT_LOG(LOG_DEBUG, "Refreshing with user defined cap info");
    else
        EDIT_LOG(LOG_ERROR, "Refreshing with unknown cap info");
    // Any one of the three conditions is enough. Without them SigRefresh(0) is emitted before this
    // method returns, so a caller that wants the answer must be connected beforehand.
    if (blForceCapRefetch || IsTimeToRefreshCap() || IsOnvifDeviceChanged())
        return source->Refetch();
    emit SigRefresh(0);
    return false;
}

bool FullCameraEdit::IsOnvifDeviceChanged()
{
    // Applies to a saved camera that uses the onvif source; other modes and sources report no
    // change.
    if (mode != MODE_EDIT || !onvifCap || GetCapInfo() != onvifCap)
        return false;
    if (onvifCap != committedCap)
        return true;
    // The identity and address against the device page's last committed state.
    CamEditTab* device = pages[PAGE_DEVICE];
    if (!device)
        return false;
    const QVariantHash state = device->GetCurrentState();
    // Compares one field with the saved state. A missing widget or key counts as unchanged. With
    // itemData the combo's user data is compared instead of its visible text, as for model and
    // vendor. For example, a saved camPort of 80 against 8080 in the field gives true, and
    // RefreshCapInfo then fetches again.
    auto differs = [&](int index, const char* key, bool itemData) {
        QWidget* widget = GetEditor(index);
        if (!widget || !state.contains(QLatin1String(key)))
            return false;
        QString value;
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            value = itemData ? combo->currentData(Qt::UserRole).toString() : combo->currentText();
        else if (auto* line = qobject_cast<QLineEdit*>(widget))
            value = line->text();
        return value != state.value(QLatin1String(key)).toString();
    };
    return differs(EDITOR_MODEL, "camModel", true) || differs(EDITOR_VENDOR, "camVendor", true) ||
           differs(EDITOR_HOST, "camIP", false) || differs(EDITOR_PORT, "camPort", false);
}

int FullCameraEdit::CapSourceType()
{
    CameraCapInfo* source = GetCapInfo();
    // With no source the type falls back to the model list.
    return source ? source->GetCapType() : CAM_CAP_TYPE_MODEL_LIST;
}

void FullCameraEdit::ApplyRuledSelection(int action, int stmNo)
{
    RbCameraSelector* engine = GetRuleEngine();
    // The engine needs the capability type and string before it is asked, since its answer rests
    // on them. No source gives an empty string. During the reload after a save the engine is still
    // asked, but ApplySelectionInfo queues nothing.
    engine->SetCapType(CapSourceType());
    CameraCapInfo* source = GetCapInfo();
    engine->SetCameraCap(source ? source->GetCurrentCameraCapStr() : QString());
    engine->GetRuledSelection(action, stmNo);
    ApplySelectionInfo();
}

void FullCameraEdit::SetCapInfo(CameraCapInfo* source)
{
    if (!source)
        return;
    // Current and committed are set together, so installing a source does not look like a device
    // change to IsOnvifDeviceChanged.
    currentCap = source;
    committedCap = source;
    // The casts are unchecked, so GetCapType must match the real class of the source. An unknown
    // type is logged, yet the source stays current and still gets its link to this editor.
    switch (source->GetCapType()) {
    case CAM_CAP_TYPE_MODEL_LIST:
        upnpCap = static_cast<UpnpCapInfo*>(source);
        break;
    case CAM_CAP_TYPE_PROBE:
        onvifCap = static_cast<OnvifCapInfo*>(source);
        break;
    case CAM_CAP_TYPE_USER_DEFINED:
        userDefinedCap = static_cast<UserDefinedCapInfo*>(source);
        break;
    default:
        EDIT_LOG(LOG_ERROR, "Set cap info unhandled cap type [%d]", source->GetCapType());
        break;
    }
    source->SetCameraEdit(this);
}

void FullCameraEdit::SetCmdParams(const CamEditCmdParams& params)
{
    GetCmdExecutor()->SetParams(params);
}

void FullCameraEdit::SaveAllOriginalStates()
{
    for (int page = 0; page < PAGE_COUNT; ++page) {
        if (CamEditTab* tab = GetPage(page))
            tab->SaveOriginalState();
    }
}

void FullCameraEdit::RunSlotLater(const char* slot)
{
    // Drops the slot of an earlier request, so the timer runs just the latest one. Without this,
    // both slots would run on the same timeout.
    chainTimer.disconnect();
    connect(&chainTimer, SIGNAL(timeout()), this, slot);
    chainTimer.start();
}

void FullCameraEdit::QueueAndRun(const CamEditCmdList& list)
{
    lastCmdList = list;
    // Leftovers of the previous list must go first or they would run again. Names for which the
    // factory returns no command are skipped, and the rest are added in list order.
    ClearCmds();
    for (const CamEditCmdSpec& spec : list) {
        if (AbstractCamEditCmd* cmd = CreateCamEditCmd(spec.name, spec.source))
            AddCmd(cmd);
    }
    ExecuteCmds();
}

void FullCameraEdit::CommitVideoCombo()
{
    // The cast goes across to an interface, hence dynamic_cast. A missing combo, or one without
    // the interface, is left alone.
    if (auto* combo = dynamic_cast<UlvoRevertable*>(GetEditor(EDITOR_VIDEO_TYPE)))
        combo->Commit();
}

// ---- command sets --------------------------------------------------------------------

void FullCameraEdit::ApplyCapInfo()
{
    // The flags are copied before the members are reset below, so the list is built from the
    // values that led to this call.
    ApplyCapFlags flags;
    flags.mode = mode;
    flags.capSource = capDataSource;
    flags.postSaveReload = blPostSaveReload;
    flags.firmwareChosen = blFirmwareChosen;
    flags.keepPort = blKeepPort;
    flags.keepUserValues = blKeepUserValues;
    flags.forceCapRefetch = blForceCapRefetch;
    flags.userDefinedSource = userDefinedCap && GetCapInfo() == userDefinedCap;
    // User values kept on a user-defined camera in edit mode must not be overwritten, so no
    // command runs and the members stay as they are.
    if (mode == MODE_EDIT && flags.keepUserValues && flags.userDefinedSource)
        return;
    // The reload after a save runs its own list and leaves the one-time flags and the video combo
    // untouched.
    if (blPostSaveReload) {
        QueueAndRun(CamEditCmdLists::ApplyCapInfo(flags));
        return;
    }
    if (mode == MODE_ADD && !blKeepUserValues && !blForceCapRefetch)
        flags.onvifOrUserDefinedVendor = IsCurrentCameraOnvif() || IsCurrentCameraUserDefined();
    EDIT_LOG(LOG_DEBUG, "Update cap info, Cap source = '%d', Rb source = '%d'", capDataSource, ruleDataSource);
    // Firmware and port choices count for this run; the copied flags still carry them into the
    // list. blKeepUserValues stays set while the commands run and is cleared at the end.
    blFirmwareChosen = false;
    blKeepPort = false;
    QueueAndRun(CamEditCmdLists::ApplyCapInfo(flags));
    if (GetEditor(EDITOR_VIDEO_TYPE))
        CommitVideoCombo();
    blKeepUserValues = false;
}

void FullCameraEdit::ApplySelectionInfo()
{
    if (blPostSaveReload)
        return;
    EDIT_LOG(LOG_DEBUG, "Update selection info, Cap source = '%d', Rb source = '%d'", capDataSource, ruleDataSource);
    QueueAndRun(CamEditCmdLists::ApplySelectionInfo());
}

void FullCameraEdit::ApplyVendorInfo()
{
    if (blPostSaveReload)
        return;
    // The vendor list is handed to the upnp source before the commands run. Without a list this
    // step is skipped.
    if (CameraVendorInfo* vendors = GetVendorInfo())
        GetUpnpCapInfo()->PreloadCap(*vendors);
    GetOnvifCapInfo();
    EDIT_LOG(LOG_DEBUG, "Update vendor info, Cap source = '%d', Rb source = '%d'", capDataSource, ruleDataSource);
    QueueAndRun(CamEditCmdLists::ApplyVendorInfo(mode == MODE_EDIT, capDataSource));
}

void FullCameraEdit::InitPageData(int page)
{
    // Guards the index into pages and pagesFilled.
    if (page < 0 || page >= PAGE_COUNT)
        return;
    CamEditTab* tab = pages[page];
    if (page == PAGE_DEVICE)
        EDIT_LOG(LOG_DEBUG, InitPageLog(page), capDataSource, ruleDataSource);
    // A page without its UI is left for later: SlotPageUIInited calls this method again once the
    // page is built.
    if (!tab || !tab->IsUIInited())
        return;
    if (page == PAGE_INTERCOM || page == PAGE_OPTIMIZATION_ADV)
        EDIT_LOG(LOG_INFO, InitPageLog(page), capDataSource, ruleDataSource);
    else if (page != PAGE_DEVICE)
        EDIT_LOG(LOG_DEBUG, InitPageLog(page), capDataSource, ruleDataSource);

    const bool userDefinedAdd = mode == MODE_ADD && userDefinedCap && GetCapInfo() == userDefinedCap;
    QueueAndRun(InitPage(page, mode == MODE_EDIT, userDefinedAdd, capDataSource, ruleDataSource));
    pagesFilled[page] = true;
    if (page != PAGE_VIDEO) {
        // Saved after the commands, so the loaded values belong to the state that later edits are
        // compared with.
        tab->SaveOriginalState();
        if (page == PAGE_REC_ADV)
            QueueAndRun({{QByteArrayLiteral("CmdScheduleExtDIChanged"), -1}});
        return;
    }

    // The video page: the rule engine chooses the streams from the capability in use.
    RbCameraSelector* engine = GetRuleEngine();
    engine->SetCapType(CapSourceType());
    CameraCapInfo* source = GetCapInfo();
    engine->SetCameraCap(source ? source->GetCurrentCameraCapStr() : QString());
    bool asked = true;
    // Queries are collected first and applied once afterwards, unlike ApplyRuledSelection, which
    // applies after each query. In edit mode a camera with two streams makes 3 + 2 x 5 = 13
    // queries; one without streams makes 3.
    switch (mode) {
    case MODE_EDIT:
        engine->GetRuledSelection(RbCameraSelector::SEL_MODEL, -1);
        engine->GetRuledSelection(RbCameraSelector::SEL_MOUNT_TYPE, -1);
        engine->GetRuledSelection(RbCameraSelector::SEL_FOV, -1);
        for (int stmNo : GetCamInfo()->GetStreamNoList()) {
            EDIT_LOG(LOG_DEBUG3, "Requery rule engine with stream number '%d'", stmNo);
            for (int action :
                 {RbCameraSelector::SEL_STREAM_NO, RbCameraSelector::SEL_FPS, RbCameraSelector::SEL_BITRATE_CTRL,
                  RbCameraSelector::SEL_VBR, RbCameraSelector::SEL_CBR})
                engine->GetRuledSelection(action, stmNo);
        }
        break;
    case MODE_ADD:
        engine->GetRuledSelection(RbCameraSelector::SEL_MODEL, -1);
        engine->GetRuledSelection(RbCameraSelector::SEL_MOUNT_TYPE, -1);
        engine->GetRuledSelection(RbCameraSelector::SEL_AUDIO_TYPE, -1);
        break;
    case MODE_BATCH_ADD:
        engine->GetRuledSelection(RbCameraSelector::SEL_MODEL, -1);
        engine->GetRuledSelection(RbCameraSelector::SEL_MOUNT_TYPE, -1);
        break;
    default:
        asked = false;
        break;
    }
    // An unknown mode asked nothing, so there is no selection to apply.
    if (asked)
        ApplySelectionInfo();
    // Follows the selection, so the engine's picks are part of the saved state.
    tab->SaveOriginalState();
    // From now on the stream commands follow the rule engine, not the saved values.
    ruleDataSource = 0;
    // The executor holds its own copy of the rule source, so it must change along with the member.
    // capDataSource stays as it was, and pages filled after this one are given rule source 0.
    CamEditCmdParams params = GetCmdExecutor()->GetParams();
    params.ruleSource = 0;
    executor->SetParams(params);
    CommitVideoCombo();
}

void FullCameraEdit::SlotPageUIInited()
{
    for (int page = 0; page < PAGE_COUNT; ++page) {
        // All pages share this slot, and the sender tells which one has been built.
        if (pages[page] != sender())
            continue;
        // The device page gets its connections here but no data; that comes from ApplyVendorInfo
        // and SlotInitAllEditData.
        if (page == PAGE_DEVICE) {
            ConnectDevicePage();
            return;
        }
        if (page == PAGE_VIDEO)
            ConnectVideoPage();
        else
            ConnectOtherPage(page);
        // The video page is built before the advanced device page is filled. This also restarts
        // the chain at the record page, which is harmless because built pages are passed over.
        if (page == PAGE_DEV_ADV)
            SlotEnsureVideoEditInited();
        InitPageData(page);
        return;
    }
}

// ---- the chain -----------------------------------------------------------------------

void FullCameraEdit::EnsurePage(int page, const char* next, bool condition)
{
    CamEditTab* tab = GetPage(page);
    // A page already built is not built again, but the chain still moves on to the next step.
    if (tab && !tab->IsUIInited())
        tab->InitUI();
    if (condition && next)
        RunSlotLater(next);
}

void FullCameraEdit::SlotEnsureVideoEditInited()
{
    EnsurePage(PAGE_VIDEO, SLOT(SlotEnsureRecordEditInited()), true);
}

void FullCameraEdit::SlotEnsureRecordEditInited()
{
    EnsurePage(PAGE_RECORD, SLOT(SlotEnsureScheduleEditInited()), true);
}

void FullCameraEdit::SlotEnsureScheduleEditInited()
{
    // In the add modes the chain stops here, after the video, record and schedule pages. Edit mode
    // continues through eight more, down to the intercom page.
    EnsurePage(PAGE_SCHEDULE, SLOT(SlotEnsureDevAdvEditInited()), mode == MODE_EDIT);
}

void FullCameraEdit::SlotEnsureDevAdvEditInited()
{
    EnsurePage(PAGE_DEV_ADV, SLOT(SlotEnsureStreamProfileEditInited()), mode == MODE_EDIT);
}

void FullCameraEdit::SlotEnsureStreamProfileEditInited()
{
    EnsurePage(PAGE_STREAM_PROFILE, SLOT(SlotEnsureRecAdvEditInited()), true);
}

void FullCameraEdit::SlotEnsureRecAdvEditInited()
{
    EnsurePage(PAGE_REC_ADV, SLOT(SlotEnsureLiveviewEditInited()), mode == MODE_EDIT);
}

void FullCameraEdit::SlotEnsureLiveviewEditInited()
{
    EnsurePage(PAGE_LIVEVIEW, SLOT(SlotEnsureLiveviewAdvEditInited()), mode == MODE_EDIT);
}

void FullCameraEdit::SlotEnsureLiveviewAdvEditInited()
{
    EnsurePage(PAGE_LIVEVIEW_ADV, SLOT(SlotEnsureOptimizationEditInited()), mode == MODE_EDIT);
}

void FullCameraEdit::SlotEnsureOptimizationEditInited()
{
    EnsurePage(PAGE_OPTIMIZATION, SLOT(SlotEnsureOptimizAdvEditInited()), mode == MODE_EDIT);
}

void FullCameraEdit::SlotEnsureOptimizAdvEditInited()
{
    EnsurePage(PAGE_OPTIMIZATION_ADV, SLOT(SlotEnsureIntercomEditInited()), mode == MODE_EDIT);
}

void FullCameraEdit::SlotEnsureIntercomEditInited()
{
    // A null next slot ends the chain.
    EnsurePage(PAGE_INTERCOM, nullptr, false);
}

void FullCameraEdit::SlotInitAllEditData()
{
    EDIT_LOG(LOG_DEBUG, "Initing all edit data");
    // The device page comes before the video page, whose filling sets the rule source to 0 for
    // those after it. Pages not yet built are skipped and filled when the chain reaches them.
    for (int page : {PAGE_DEVICE, PAGE_VIDEO, PAGE_RECORD, PAGE_SCHEDULE})
        InitPageData(page);
    if (mode == MODE_EDIT) {
        for (int page : std::initializer_list<int>{PAGE_DEV_ADV, PAGE_REC_ADV, PAGE_STREAM_PROFILE, PAGE_LIVEVIEW,
                                                   PAGE_LIVEVIEW_ADV, PAGE_OPTIMIZATION})
            InitPageData(page);
    }
    // The data is in: the loading line goes with the mask.
    ClearStatusAndUnmask();
    WarnUnreadFields();
    // Starts the chain on a later event-loop turn, after the mask is gone.
    RunSlotLater(SLOT(SlotEnsureVideoEditInited()));
    // A camera whose record is loaded but has no share path opens on the recording tab.
    if (camInfo && camInfo->IsDataReady() && camInfo->GetRecSharePath().isEmpty() && leftTabWidget && recordingTabs)
        leftTabWidget->ClickPageTab(recordingTabs);
}
