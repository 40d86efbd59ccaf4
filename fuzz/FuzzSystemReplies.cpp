// Feeds arbitrary input to the System and Client apps' reply readers: as the server
// information ("Info") into the four panels' rows, as storage data into volumes and drives
// (and their texts), as a "TimeGet" reply, as firmware information and a download status,
// and as a connected-clients record. Whatever arrives, nothing may crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/System/ClientStatus/ClientStatusStore.h"
#include "main/app/System/StorageCapacityWidget.h"
#include "main/app/System/SysFirmwareInfo.h"
#include "main/app/System/SysInfoFormat.h"
#include "main/app/System/SysStorageInfo.h"
#include "main/app/System/SysTimeInfo.h"

#include <QApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_system_replies";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)headless;
    (void)app;

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    try {
        (void)BuildBasicInfoRows(reply, QStringLiteral("NVR216"));
        (void)BuildVersionInfoRows(reply);
        (void)BuildTimeInfoRows(reply);
        (void)BuildExternalDeviceRows(reply);
    } catch (const std::exception&) {
        // The tab reads inside its conversion guard; a mistyped member may throw there.
    }
    const StorageInfo storage = ReadStorageInfo(reply);
    for (const StorageVolume& volume : storage.volumes) {
        (void)GetVolumeDisplayName(volume.name);
        (void)GetStatusHtml(volume.status);
        (void)UsedPercent(volume.usedSize, volume.totalSize);
        (void)FormatSize(volume.totalSize, 1);
    }
    for (const StorageDrive& drive : storage.drives) {
        (void)GetDiskName(drive.order);
        (void)FormatTemperature(drive.temp);
        (void)FormatSize(drive.capacity, 2);
    }
    QList<TimeZoneEntry> zones;
    ServerTimeInfo time;
    if (ReadTimeGetReply(reply, &zones, &time)) {
        const QDate date = ParseServerDate(time.date);
        (void)IsSameServerDate(time.date, date);
        if (date.isValid())
            (void)FormatServerClock(QDateTime(date, QTime(0, 0), Qt::UTC));
    }
    const FirmwareInfo firmware = ReadFirmwareInfo(reply);
    (void)FirmwareStateText(firmware, QStringLiteral("https://notes"));
    const FirmwareStatus status = ReadFirmwareStatus(reply);
    (void)FormatDownloadProgress(status.progress);
    (void)ClientTypeText(reply);
    return 0;
}
