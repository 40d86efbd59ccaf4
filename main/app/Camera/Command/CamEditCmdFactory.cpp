#include "main/app/Camera/Command/CamEditCmdFactory.h"

#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/app/Camera/Command/Stream/CmdAudio.h"
#include "main/app/Camera/Command/Device/CmdChannel.h"
#include "main/app/Camera/Command/Optimization/CmdCodecOptimization.h"
#include "main/app/Camera/Command/Schedule/CmdCustomSettings.h"
#include "main/app/Camera/Command/Recording/CmdEdgeStorage.h"
#include "main/app/Camera/Command/Events/CmdIOModule.h"
#include "main/app/Camera/Command/Intercom/CmdIntercom.h"
#include "main/app/Camera/Command/Optimization/CmdOsd.h"
#include "main/app/Camera/Command/Optimization/CmdForceRestart.h"
#include "main/app/Camera/Command/Optimization/CmdTimeSync.h"
#include "main/app/Camera/Command/Optimization/CmdVideoOri.h"
#include "main/app/Camera/Command/Optimization/CmdExpoMode.h"
#include "main/app/Camera/Command/Stream/CmdLiveviewSource.h"
#include "main/app/Camera/Command/Recording/CmdRecording.h"
#include "main/app/Camera/Command/Recording/CmdRotateSetting.h"
#include "main/app/Camera/Command/Network/CmdRtspProtocol.h"
#include "main/app/Camera/Command/Device/CmdFirmware.h"
#include "main/app/Camera/Command/Device/CmdFov.h"
#include "main/app/Camera/Command/Network/CmdIp.h"
#include "main/app/Camera/Command/Device/CmdModel.h"
#include "main/app/Camera/Command/Device/CmdMount.h"
#include "main/app/Camera/Command/Network/CmdMulticast.h"
#include "main/app/Camera/Command/Device/CmdName.h"
#include "main/app/Camera/Command/Network/CmdPassword.h"
#include "main/app/Camera/Command/Network/CmdPort.h"
#include "main/app/Camera/Command/Recording/CmdPostrecordTime.h"
#include "main/app/Camera/Command/Recording/CmdPrerecordTime.h"
#include "main/app/Camera/Command/Recording/CmdRecordArchive.h"
#include "main/app/Camera/Command/Recording/CmdRecordFolder.h"
#include "main/app/Camera/Command/Recording/CmdRecordInterval.h"
#include "main/app/Camera/Command/Recording/CmdRecordPrefix.h"
#include "main/app/Camera/Command/Stream/CmdRecStreamProfile.h"
#include "main/app/Camera/Command/Events/CmdScheduleDetection.h"
#include "main/app/Camera/Command/Events/CmdScheduleDigitalInput.h"
#include "main/app/Camera/Command/Schedule/CmdSchedulePicker.h"
#include "main/app/Camera/Command/Network/CmdSourcePath.h"
#include "main/app/Camera/Command/Stream/CmdStmProfile.h"
#include "main/app/Camera/Command/Stream/CmdStmSetup.h"
#include "main/app/Camera/Command/Network/CmdStreamSharePath.h"
#include "main/app/Camera/Command/Device/CmdTv.h"
#include "main/app/Camera/Command/Network/CmdUser.h"
#include "main/app/Camera/Command/Device/CmdVendor.h"
#include "main/app/Camera/Command/Stream/CmdVideo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>
#include <QSet>
#include <functional>

namespace {
using Maker = std::function<AbstractCamEditCmd*(int source)>;

template <class Cmd>
std::pair<QByteArray, Maker> Row(const char* name)
{
    return {QByteArray(name), [](int) -> AbstractCamEditCmd* { return new Cmd; }};
}

// A command whose constructor takes its data source.
template <class Cmd>
std::pair<QByteArray, Maker> SourceRow(const char* name)
{
    return {QByteArray(name), [](int source) -> AbstractCamEditCmd* { return new Cmd(source); }};
}

// One row per command class: its name as the editors' command sets spell it.
const QHash<QByteArray, Maker>& Makers()
{
    static const QHash<QByteArray, Maker> makers = {
        Row<CmdNameClear>("CmdNameClear"),
        Row<CmdNameSelect>("CmdNameSelect"),
        Row<CmdNameComplete>("CmdNameComplete"),
        Row<CmdIpClear>("CmdIpClear"),
        Row<CmdIpSelect>("CmdIpSelect"),
        Row<CmdPortClear>("CmdPortClear"),
        Row<CmdPortSelect>("CmdPortSelect"),
        Row<CmdVendorClear>("CmdVendorClear"),
        Row<CmdVendorLoad>("CmdVendorLoad"),
        SourceRow<CmdVendorSelect>("CmdVendorSelect"),
        Row<CmdModelClear>("CmdModelClear"),
        Row<CmdModelLoad>("CmdModelLoad"),
        SourceRow<CmdModelSelect>("CmdModelSelect"),
        Row<CmdModelShow>("CmdModelShow"),
        Row<CmdFirmwareClear>("CmdFirmwareClear"),
        Row<CmdFirmwareLoad>("CmdFirmwareLoad"),
        Row<CmdFirmwareSelect>("CmdFirmwareSelect"),
        Row<CmdFirmwareShow>("CmdFirmwareShow"),
        Row<CmdSourcePathClear>("CmdSourcePathClear"),
        SourceRow<CmdSourcePathSelect>("CmdSourcePathSelect"),
        Row<CmdSourcePathShow>("CmdSourcePathShow"),
        Row<CmdTvClear>("CmdTvClear"),
        Row<CmdTvLoad>("CmdTvLoad"),
        Row<CmdTvSelect>("CmdTvSelect"),
        Row<CmdTvShow>("CmdTvShow"),
        Row<CmdMountClear>("CmdMountClear"),
        Row<CmdMountLoad>("CmdMountLoad"),
        Row<CmdMountSelect>("CmdMountSelect"),
        Row<CmdMountShow>("CmdMountShow"),
        Row<CmdChannelClear>("CmdChannelClear"),
        Row<CmdChannelLoad>("CmdChannelLoad"),
        Row<CmdChannelSelect>("CmdChannelSelect"),
        Row<CmdChannelShow>("CmdChannelShow"),
        Row<CmdVideoClear>("CmdVideoClear"),
        Row<CmdVideoLoad>("CmdVideoLoad"),
        Row<CmdVideoSelect>("CmdVideoSelect"),
        Row<CmdVideoReload>("CmdVideoReload"),
        Row<CmdAudioClear>("CmdAudioClear"),
        SourceRow<CmdAudioLoad>("CmdAudioLoad"),
        SourceRow<CmdAudioSelect>("CmdAudioSelect"),
        Row<CmdAudioShow>("CmdAudioShow"),
        Row<CmdUserClear>("CmdUserClear"),
        SourceRow<CmdUserSelect>("CmdUserSelect"),
        Row<CmdPasswordClear>("CmdPasswordClear"),
        SourceRow<CmdPasswordSelect>("CmdPasswordSelect"),
        Row<CmdFovClear>("CmdFovClear"),
        Row<CmdFovLoad>("CmdFovLoad"),
        SourceRow<CmdFovSelect>("CmdFovSelect"),
        Row<CmdFovShow>("CmdFovShow"),
        Row<CmdStmSetupClear>("CmdStmSetupClear"),
        Row<CmdStmSetupLoad>("CmdStmSetupLoad"),
        SourceRow<CmdStmSetupSelect>("CmdStmSetupSelect"),
        Row<CmdStmProfileClear>("CmdStmProfileClear"),
        Row<CmdStmProfileLoad>("CmdStmProfileLoad"),
        SourceRow<CmdStmProfileSelect>("CmdStmProfileSelect"),
        Row<CmdStmProfileEnable>("CmdStmProfileEnable"),
        Row<CmdStmProfileShow>("CmdStmProfileShow"),
        {"CmdSchedulePickerSelect", [](int source) { return new CmdSchedulePickerSelect(source); }},
        {"CmdCustomSettingsShow", [](int) { return new CmdCustomSettingsShow; }},
        {"CmdScheduleDetectionLoad", [](int) { return new CmdScheduleDetectionLoad; }},
        {"CmdScheduleDetectionSelect", [](int source) { return new CmdScheduleDetectionSelect(source); }},
        {"CmdScheduleDigitalInputLoad", [](int) { return new CmdScheduleDigitalInputLoad; }},
        {"CmdScheduleDigitalInputSelect", [](int source) { return new CmdScheduleDigitalInputSelect(source); }},
        {"CmdScheduleDigitalInputEnable", [](int) { return new CmdScheduleDigitalInputEnable; }},
        {"CmdScheduleExtDIChanged", [](int) { return new CmdScheduleExtDIChanged; }},
        {"CmdEdgeStorageClear", [](int) { return new CmdEdgeStorageClear; }},
        {"CmdEdgeStorageLoad", [](int) { return new CmdEdgeStorageLoad; }},
        {"CmdEdgeStorageSelect", [](int source) { return new CmdEdgeStorageSelect(source); }},
        {"CmdEdgeStorageEnable", [](int) { return new CmdEdgeStorageEnable; }},
        {"CmdEdgeStorageShow", [](int) { return new CmdEdgeStorageShow; }},
        {"CmdRecordArchiveClear", [](int) { return new CmdRecordArchiveClear; }},
        {"CmdRecordArchiveSelect", [](int) { return new CmdRecordArchiveSelect; }},
        {"CmdRecordArchiveEnable", [](int) { return new CmdRecordArchiveEnable; }},
        {"CmdRecordArchiveShow", [](int) { return new CmdRecordArchiveShow; }},
        {"CmdRecordFolderEnable", [](int) { return new CmdRecordFolderEnable; }},
        {"CmdRecordPrefixEnable", [](int) { return new CmdRecordPrefixEnable; }},
        {"CmdMulticastSelect", [](int source) { return new CmdMulticastSelect(source); }},
        {"CmdMulticastEnable", [](int) { return new CmdMulticastEnable; }},
        {"CmdMulticastResync", [](int) { return new CmdMulticastResync; }},
        {"CmdMulticastShow", [](int) { return new CmdMulticastShow; }},
        {"CmdStreamSharePathSelect", [](int) { return new CmdStreamSharePathSelect; }},
        {"CmdRecStreamProfileClear", [](int) { return new CmdRecStreamProfileClear; }},
        {"CmdRecStreamProfileLoad", [](int) { return new CmdRecStreamProfileLoad; }},
        {"CmdRecStreamProfileSelect", [](int source) { return new CmdRecStreamProfileSelect(source); }},
        {"CmdRecordIntervalClear", [](int) { return new CmdRecordIntervalClear; }},
        {"CmdRecordIntervalLoad", [](int) { return new CmdRecordIntervalLoad; }},
        {"CmdRecordIntervalSelect", [](int source) { return new CmdRecordIntervalSelect(source); }},
        {"CmdRecordIntervalReload", [](int) { return new CmdRecordIntervalReload; }},
        {"CmdPrerecordTimeClear", [](int) { return new CmdPrerecordTimeClear; }},
        {"CmdPrerecordTimeLoad", [](int) { return new CmdPrerecordTimeLoad; }},
        {"CmdPrerecordTimeSelect", [](int source) { return new CmdPrerecordTimeSelect(source); }},
        {"CmdPrerecordTimeReload", [](int) { return new CmdPrerecordTimeReload; }},
        {"CmdPrerecordTimeShow", [](int) { return new CmdPrerecordTimeShow; }},
        {"CmdPostrecordTimeClear", [](int) { return new CmdPostrecordTimeClear; }},
        {"CmdPostrecordTimeLoad", [](int) { return new CmdPostrecordTimeLoad; }},
        {"CmdPostrecordTimeSelect", [](int source) { return new CmdPostrecordTimeSelect(source); }},
        {"CmdPostrecordTimeReload", [](int) { return new CmdPostrecordTimeReload; }},
        {"CmdPostrecordTimeShow", [](int) { return new CmdPostrecordTimeShow; }},
        {"CmdIOModuleLoad", [](int) { return new CmdIOModuleLoad; }},
        {"CmdIOModuleSelect", [](int) { return new CmdIOModuleSelect; }},
        {"CmdOsdClear", [](int) { return new CmdOsdClear; }},
        {"CmdOsdLoad", [](int) { return new CmdOsdLoad; }},
        {"CmdOsdSelect", [](int source) { return new CmdOsdSelect(source); }},
        {"CmdOsdEnable", [](int) { return new CmdOsdEnable; }},
        {"CmdForceRestartClear", [](int) { return new CmdForceRestartClear; }},
        {"CmdForceRestartSelect", [](int source) { return new CmdForceRestartSelect(source); }},
        {"CmdTimeSyncClear", [](int) { return new CmdTimeSyncClear; }},
        {"CmdTimeSyncLoad", [](int) { return new CmdTimeSyncLoad; }},
        {"CmdTimeSyncSelect", [](int source) { return new CmdTimeSyncSelect(source); }},
        {"CmdTimeSyncEnable", [](int) { return new CmdTimeSyncEnable; }},
        {"CmdTimeSyncShow", [](int) { return new CmdTimeSyncShow; }},
        {"CmdVideoOriClear", [](int) { return new CmdVideoOriClear; }},
        {"CmdVideoOriLoad", [](int) { return new CmdVideoOriLoad; }},
        {"CmdVideoOriSelect", [](int source) { return new CmdVideoOriSelect(source); }},
        {"CmdVideoOriEnable", [](int) { return new CmdVideoOriEnable; }},
        {"CmdExpoModeClear", [](int) { return new CmdExpoModeClear; }},
        {"CmdExpoModeLoad", [](int) { return new CmdExpoModeLoad; }},
        {"CmdExpoModeSelect", [](int) { return new CmdExpoModeSelect; }},
        {"CmdExpoModeEnable", [](int) { return new CmdExpoModeEnable; }},
        {"CmdExpoModeShow", [](int) { return new CmdExpoModeShow; }},
        {"CmdLiveviewSourceClear", [](int) { return new CmdLiveviewSourceClear; }},
        {"CmdLiveviewSourceLoad", [](int) { return new CmdLiveviewSourceLoad; }},
        {"CmdLiveviewSourceSelect", [](int) { return new CmdLiveviewSourceSelect; }},
        {"CmdAdvLiveviewLoad", [](int) { return new CmdAdvLiveviewLoad; }},
        {"CmdAdvLiveviewSelect", [](int) { return new CmdAdvLiveviewSelect; }},
        {"CmdRotateSettingSelect", [](int source) { return new CmdRotateSettingSelect(source); }},
        {"CmdRecordingSelect", [](int source) { return new CmdRecordingSelect(source); }},
        Row<CmdRtspProtocolClear>("CmdRtspProtocolClear"),
        Row<CmdRtspProtocolLoad>("CmdRtspProtocolLoad"),
        SourceRow<CmdRtspProtocolSelect>("CmdRtspProtocolSelect"),
        Row<CmdRtspProtocolEnable>("CmdRtspProtocolEnable"),
        Row<CmdCodecOptimizationClear>("CmdCodecOptimizationClear"),
        Row<CmdCodecOptimizationLoad>("CmdCodecOptimizationLoad"),
        SourceRow<CmdCodecOptimizationSelect>("CmdCodecOptimizationSelect"),
        Row<CmdCodecOptimizationShow>("CmdCodecOptimizationShow"),
        Row<CmdIntercomClear>("CmdIntercomClear"),
        Row<CmdIntercomLoad>("CmdIntercomLoad"),
        Row<CmdIntercomSelect>("CmdIntercomSelect"),
        Row<CmdIntercomEnable>("CmdIntercomEnable"),
    };
    return makers;
}
} // namespace

AbstractCamEditCmd* CreateCamEditCmd(const QByteArray& className, int source)
{
    const auto it = Makers().constFind(className);
    if (it != Makers().constEnd())
        return (*it)(source);
    static QSet<QByteArray> reported;
    if (!reported.contains(className)) {
        reported.insert(className);
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "No edit command class '%s'", className.constData());
    }
    return nullptr;
}
