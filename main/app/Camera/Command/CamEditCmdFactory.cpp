#include "main/app/Camera/Command/CamEditCmdFactory.h"

#include "main/app/Camera/Command/AbstractCamEditCmd.h"
#include "main/app/Camera/Command/CmdCustomSettings.h"
#include "main/app/Camera/Command/CmdEdgeStorage.h"
#include "main/app/Camera/Command/CmdMulticast.h"
#include "main/app/Camera/Command/CmdStreamSharePath.h"
#include "main/app/Camera/Command/CmdPostrecordTime.h"
#include "main/app/Camera/Command/CmdPrerecordTime.h"
#include "main/app/Camera/Command/CmdRecordArchive.h"
#include "main/app/Camera/Command/CmdRecordFolder.h"
#include "main/app/Camera/Command/CmdRecordPrefix.h"
#include "main/app/Camera/Command/CmdRecordInterval.h"
#include "main/app/Camera/Command/CmdScheduleDetection.h"
#include "main/app/Camera/Command/CmdScheduleDigitalInput.h"
#include "main/app/Camera/Command/CmdSchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>
#include <QSet>
#include <functional>

namespace {
using Maker = std::function<AbstractCamEditCmd*(int source)>;

// One row per command class: its name as the editors' command sets spell it.
const QHash<QByteArray, Maker>& Makers()
{
    static const QHash<QByteArray, Maker> makers = {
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
