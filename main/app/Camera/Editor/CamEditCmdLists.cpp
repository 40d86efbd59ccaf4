/*
 * Builds ordered lists of command names with their data sources, one list for each event that
 * refills the editor: a capability arrived, a stream selection changed, vendor data arrived or a
 * page was built. Small helpers hold the entries of one group of fields, and the public functions
 * string them together, so a field gets the same entries wherever its helper is used. Within a
 * field, clearing stands before loading and loading before selecting. The functions depend on
 * their arguments alone and run no command.
 */
#include "main/app/Camera/Editor/CamEditCmdLists.h"

#include <initializer_list>

namespace CamEditCmdLists {
namespace {
// Appends names in the order given, each with -1 for "takes no source".
void Add(CamEditCmdList& list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        list.append({QByteArray(name), -1});
}

// A bare name with a number picks this overload, a name in braces the one above. {"CmdAudioLoad"}
// would give source -1, while "CmdAudioLoad", 0 gives source 0, and the two entries compare as
// different.
void Add(CamEditCmdList& list, const char* name, int source)
{
    list.append({QByteArray(name), source});
}

// Kept apart from DeviceIdentity because ApplyCapInfo queues the firmware without the vendor and
// model, and leaves it out once a firmware was chosen.
void Firmware(CamEditCmdList& list)
{
    Add(list, {"CmdFirmwareClear", "CmdFirmwareLoad", "CmdFirmwareSelect", "CmdFirmwareShow"});
}

// The capability source goes to the interval, pre-record and post-record selections; the archive
// selection takes none. The folder and prefix have only an enable entry, so this set does not
// touch their contents.
void Record(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdRecordIntervalClear", "CmdRecordIntervalLoad"});
    Add(list, "CmdRecordIntervalSelect", cap);
    Add(list, {"CmdPrerecordTimeClear", "CmdPrerecordTimeLoad"});
    Add(list, "CmdPrerecordTimeSelect", cap);
    Add(list, {"CmdPrerecordTimeShow", "CmdPostrecordTimeClear", "CmdPostrecordTimeLoad"});
    Add(list, "CmdPostrecordTimeSelect", cap);
    Add(list, {"CmdPostrecordTimeShow", "CmdRecordArchiveClear", "CmdRecordArchiveSelect", "CmdRecordArchiveEnable",
               "CmdRecordArchiveShow", "CmdRecordFolderEnable", "CmdRecordPrefixEnable"});
}

void EdgeStorage(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdEdgeStorageClear", "CmdEdgeStorageLoad"});
    Add(list, "CmdEdgeStorageSelect", cap);
    Add(list, {"CmdEdgeStorageEnable", "CmdEdgeStorageShow"});
}

void RecStreamProfile(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdRecStreamProfileClear", "CmdRecStreamProfileLoad"});
    Add(list, "CmdRecStreamProfileSelect", cap);
}

// None of these fields has a clear entry: the picker is only selected, and detection and digital
// input start with their load.
void Schedule(CamEditCmdList& list, int cap)
{
    Add(list, "CmdSchedulePickerSelect", cap);
    Add(list, {"CmdScheduleDetectionLoad"});
    Add(list, "CmdScheduleDetectionSelect", cap);
    Add(list, {"CmdScheduleDigitalInputLoad"});
    Add(list, "CmdScheduleDigitalInputSelect", cap);
    Add(list, {"CmdScheduleDigitalInputEnable", "CmdCustomSettingsShow"});
}

void Rtsp(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdRtspProtocolClear", "CmdRtspProtocolLoad"});
    Add(list, "CmdRtspProtocolSelect", cap);
    // This entry also stands alone in ApplySelectionInfo, which updates whether the protocol can
    // be used without loading or selecting it again.
    Add(list, {"CmdRtspProtocolEnable"});
}

void CodecOptimization(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdCodecOptimizationClear", "CmdCodecOptimizationLoad"});
    Add(list, "CmdCodecOptimizationSelect", cap);
    Add(list, {"CmdCodecOptimizationShow"});
}

void Liveview(CamEditCmdList& list)
{
    Add(list, {"CmdLiveviewSourceClear", "CmdLiveviewSourceLoad", "CmdLiveviewSourceSelect", "CmdAdvLiveviewLoad",
               "CmdAdvLiveviewSelect"});
}

void Intercom(CamEditCmdList& list)
{
    Add(list, {"CmdIntercomClear", "CmdIntercomLoad", "CmdIntercomSelect", "CmdIntercomEnable"});
}

void TimeSync(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdTimeSyncClear", "CmdTimeSyncLoad"});
    Add(list, "CmdTimeSyncSelect", cap);
    Add(list, {"CmdTimeSyncEnable", "CmdTimeSyncShow"});
}

// There is no load entry: the field is cleared and then selected.
void ForceRestart(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdForceRestartClear"});
    Add(list, "CmdForceRestartSelect", cap);
}

void VideoOri(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdVideoOriClear", "CmdVideoOriLoad"});
    Add(list, "CmdVideoOriSelect", cap);
    Add(list, {"CmdVideoOriEnable"});
}

// Unlike its neighbours on the optimization page, this field takes no capability source, so the
// entries are the same for every caller.
void Exposure(CamEditCmdList& list)
{
    Add(list, {"CmdExpoModeClear", "CmdExpoModeLoad", "CmdExpoModeSelect", "CmdExpoModeEnable", "CmdExpoModeShow"});
}

void Osd(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdOsdClear", "CmdOsdLoad"});
    Add(list, "CmdOsdSelect", cap);
    Add(list, {"CmdOsdEnable"});
}

// Goes from the vendor to the model to the firmware. A capability arrival uses only the last part
// and so does not queue a new vendor or model selection.
void DeviceIdentity(CamEditCmdList& list, int cap)
{
    Add(list, {"CmdVendorClear", "CmdVendorLoad"});
    Add(list, "CmdVendorSelect", cap);
    Add(list, {"CmdModelClear", "CmdModelLoad"});
    Add(list, "CmdModelSelect", cap);
    Add(list, {"CmdModelShow"});
    Firmware(list);
}
} // namespace

// The flags are tested in a fixed order and the first two tests end the function, so they win over
// all later flags.
CamEditCmdList ApplyCapInfo(const ApplyCapFlags& f)
{
    CamEditCmdList list;
    const int cap = f.capSource;
    // All three conditions are needed. In mode 2 with both flags set the list is empty, even after
    // a save; in mode 1 the same two flags let the function go on and only shorten the video part
    // to CmdSourcePathShow.
    if (f.mode == 2 && f.keepUserValues && f.userDefinedSource)
        return list;
    if (f.postSaveReload) {
        // After a save the schedule picker is the one field selected again, so the list has a
        // single entry.
        Add(list, "CmdSchedulePickerSelect", cap);
        return list;
    }
    // A firmware already chosen is kept by leaving its commands out.
    if (!f.firmwareChosen)
        Firmware(list);
    // Either flag alone is enough to keep the port.
    if (!f.keepPort && !f.keepUserValues)
        Add(list, {"CmdPortClear", "CmdPortSelect"});
    Add(list, {"CmdTvClear", "CmdTvLoad", "CmdTvSelect", "CmdTvShow"});
    Add(list, {"CmdMountClear", "CmdMountLoad", "CmdMountSelect", "CmdMountShow"});
    Add(list, {"CmdChannelClear", "CmdChannelLoad", "CmdChannelSelect", "CmdChannelShow"});
    Add(list, {"CmdAudioClear"});
    // The load has the fixed source 0 while the selection follows the capability source;
    // ApplySelectionInfo passes 2 to both.
    Add(list, "CmdAudioLoad", 0);
    Add(list, "CmdAudioSelect", cap);
    Add(list, {"CmdAudioShow"});
    // Only modes other than edit get here with both flags set, as edit mode has returned above.
    // The format and path stay as they are and only the path's visibility is updated.
    if (f.keepUserValues && f.userDefinedSource) {
        Add(list, {"CmdSourcePathShow"});
    } else {
        Add(list, {"CmdVideoClear", "CmdVideoLoad", "CmdVideoSelect", "CmdSourcePathClear"});
        Add(list, "CmdSourcePathSelect", cap);
        Add(list, {"CmdSourcePathShow"});
    }
    // User name and password are reset only in plain add mode, and neither when values are kept
    // nor when a refetch was forced. Edit and batch add leave them alone.
    if (f.mode == 1 && !f.keepUserValues && !f.forceCapRefetch) {
        if (f.onvifOrUserDefinedVendor) {
            // No select entry follows the clear ones for these vendors, whereas other vendors get
            // a selection from the capability source.
            Add(list, {"CmdUserClear", "CmdPasswordClear"});
        } else {
            Add(list, {"CmdUserClear"});
            Add(list, "CmdUserSelect", cap);
            Add(list, {"CmdPasswordClear"});
            Add(list, "CmdPasswordSelect", cap);
        }
    }
    // The CmdFov, CmdStmSetup and CmdStmProfile entries are not part of this set; they come from
    // ApplySelectionInfo and from the video page in InitPage.
    Record(list, cap);
    Add(list, "CmdRotateSettingSelect", cap);
    EdgeStorage(list, cap);
    RecStreamProfile(list, cap);
    Schedule(list, cap);
    Rtsp(list, cap);
    CodecOptimization(list, cap);
    Add(list, "CmdRecordingSelect", cap);
    Liveview(list);
    Add(list, "CmdMulticastSelect", cap);
    Add(list, {"CmdMulticastEnable", "CmdMulticastShow"});
    Intercom(list);
    TimeSync(list, cap);
    ForceRestart(list, cap);
    VideoOri(list, cap);
    Exposure(list);
    Osd(list, cap);
    return list;
}

// Covers the fields of the video page like InitPage does, but with fixed sources instead of passed
// ones.
CamEditCmdList ApplySelectionInfo()
{
    CamEditCmdList list;
    // The format gets CmdVideoReload in place of clear, load and select, so the list does not
    // queue a fresh selection over the format just picked.
    Add(list, {"CmdVideoReload", "CmdAudioClear"});
    Add(list, "CmdAudioLoad", 2);
    Add(list, "CmdAudioSelect", 2);
    Add(list, {"CmdAudioShow", "CmdFovClear", "CmdFovLoad"});
    Add(list, "CmdFovSelect", 0);
    Add(list, {"CmdFovShow", "CmdStmSetupClear", "CmdStmSetupLoad"});
    Add(list, "CmdStmSetupSelect", 0);
    Add(list, {"CmdStmProfileClear", "CmdStmProfileLoad"});
    Add(list, "CmdStmProfileSelect", 0);
    Add(list, {"CmdStmProfileShow", "CmdStmProfileEnable", "CmdRtspProtocolEnable"});
    return list;
}

CamEditCmdList ApplyVendorInfo(bool editMode, int cap)
{
    CamEditCmdList list;
    // Outside edit mode the name, address, login and source path get no entries, so what was typed
    // for a new camera stays.
    if (editMode) {
        Add(list, {"CmdNameClear", "CmdNameSelect", "CmdIpClear", "CmdIpSelect", "CmdUserClear"});
        Add(list, "CmdUserSelect", cap);
        Add(list, {"CmdPasswordClear"});
        Add(list, "CmdPasswordSelect", cap);
        Add(list, {"CmdSourcePathClear"});
        Add(list, "CmdSourcePathSelect", cap);
        Add(list, {"CmdSourcePathShow"});
    }
    // There is no flag to keep the port here, so it is reset in both modes.
    Add(list, {"CmdPortClear", "CmdPortSelect"});
    DeviceIdentity(list, cap);
    return list;
}

// The fields mostly match those of ApplyCapInfo, split by page, but no keep flags apply, since a
// page that was just built has no values to keep.
CamEditCmdList InitPage(int page, bool editMode, bool userDefinedAdd, int cap, int rule)
{
    CamEditCmdList list;
    switch (page) {
    case PAGE_DEVICE:
        // Only an existing camera has a name and address to fill in.
        if (editMode)
            Add(list, {"CmdNameClear", "CmdNameSelect", "CmdIpClear", "CmdIpSelect"});
        Add(list, {"CmdPortClear", "CmdPortSelect"});
        DeviceIdentity(list, cap);
        Add(list, {"CmdTvClear", "CmdTvLoad", "CmdTvSelect", "CmdTvShow", "CmdMountClear", "CmdMountLoad",
                   "CmdMountSelect", "CmdMountShow", "CmdChannelClear", "CmdChannelLoad", "CmdChannelSelect",
                   "CmdChannelShow", "CmdUserClear"});
        Add(list, "CmdUserSelect", cap);
        Add(list, {"CmdPasswordClear"});
        Add(list, "CmdPasswordSelect", cap);
        break;
    case PAGE_VIDEO:
        // Leaving these out keeps the format; audio and the stream fields are still filled. In
        // this state CamEditIndexRoute also gives the video combo to the device page.
        if (!userDefinedAdd)
            Add(list, {"CmdVideoClear", "CmdVideoLoad", "CmdVideoSelect"});
        Add(list, {"CmdAudioClear"});
        Add(list, "CmdAudioLoad", 0);
        Add(list, "CmdAudioSelect", cap);
        Add(list, {"CmdAudioShow", "CmdFovClear", "CmdFovLoad"});
        Add(list, "CmdFovSelect", rule);
        Add(list, {"CmdFovShow", "CmdStmSetupClear", "CmdStmSetupLoad"});
        Add(list, "CmdStmSetupSelect", rule);
        Add(list, {"CmdStmProfileClear", "CmdStmProfileLoad"});
        Add(list, "CmdStmProfileSelect", rule);
        Add(list, {"CmdStmProfileShow", "CmdStmProfileEnable"});
        break;
    case PAGE_DEV_ADV:
        Rtsp(list, cap);
        CodecOptimization(list, cap);
        break;
    case PAGE_RECORD:
        Record(list, cap);
        EdgeStorage(list, cap);
        break;
    case PAGE_STREAM_PROFILE:
        RecStreamProfile(list, cap);
        break;
    case PAGE_SCHEDULE:
        Schedule(list, cap);
        break;
    case PAGE_REC_ADV:
        Add(list, "CmdRecordingSelect", cap);
        Add(list, "CmdRotateSettingSelect", cap);
        // CmdIOModuleLoad is queued by this page alone.
        Add(list, {"CmdIOModuleLoad"});
        break;
    case PAGE_LIVEVIEW:
        Liveview(list);
        break;
    case PAGE_LIVEVIEW_ADV:
        Add(list, "CmdMulticastSelect", cap);
        Add(list, {"CmdMulticastEnable", "CmdMulticastShow", "CmdStreamSharePathSelect"});
        break;
    case PAGE_INTERCOM:
        Intercom(list);
        break;
    case PAGE_OPTIMIZATION:
        TimeSync(list, cap);
        VideoOri(list, cap);
        Exposure(list);
        Osd(list, cap);
        break;
    case PAGE_OPTIMIZATION_ADV:
        ForceRestart(list, cap);
        break;
    // PAGE_COUNT and unknown values give an empty list.
    default:
        break;
    }
    return list;
}

const char* InitPageLog(int page)
{
    // Indexed by the PAGE value, so the texts must keep the order of the enum. A page added there
    // without a text here would leave a null pointer at the end and not a compile error.
    static const char* const texts[PAGE_COUNT] = {
        "Init device edit data, Cap source = '%d', Rb source = '%d'",
        "Init video edit data, Cap source = '%d', Rb source = '%d'",
        "Init device advance edit data, Cap source = '%d', Rb source = '%d'",
        "Init record edit data, Cap source = '%d', Rb source = '%d'",
        "Init stream profile edit data, Cap source = '%d', Rb source = '%d'",
        "Init schedule edit data, Cap source = '%d', Rb source = '%d'",
        "Init record advance data, Cap source = '%d', Rb source = '%d'",
        "Init liveview edit data, Cap source = '%d', Rb source = '%d'",
        "Init liveview advanced edit data, Cap source = '%d', Rb source = '%d'",
        "Init intercom edit data, Cap source = '%d', Rb source = '%d'",
        "Init optimization edit data, Cap source = '%d', Rb source = '%d'",
        "Init optimization advanced edit data, Cap source = '%d', Rb source = '%d'",
    };
    // PAGE_COUNT is 12, so 11 is the last valid page, and 12 or -1 gives the empty text.
    return page >= 0 && page < PAGE_COUNT ? texts[page] : "";
}
} // namespace CamEditCmdLists
