/*
 * Turns the data of a storage reply into a StorageInfo. ReadStorageInfo walks "vol_info" and
 * "hdd_info", leaving text members to StorageText and numbers to StorageInt, which reports a bad
 * number through a flag kept beside the value. Data that is no object gives an empty result, and
 * array entries that are no objects are skipped.
 */
#include "main/app/System/SysStorageInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMap>
#include <QStringList>

namespace {
QString StorageText(const Json::Value& object, const char* name, const char* fallback = "")
{
    return QString::fromStdString(GetJsonString(object, name, fallback));
}

// The lenient int of a member (a number or its text); a missing member reads as 0, and a
// member that is no number as 0 with valid false.
int StorageInt(const Json::Value& object, const char* name, bool* valid)
{
    *valid = true;
    if (!object.isMember(name))
        return 0;
    int value = 0;
    *valid = JsonTryConvert(DebugLogger::SYSTEM, name, [&] { value = object[name].asInt(); });
    return *valid ? value : 0;
}
} // namespace

int VolumeNumberOf(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    // "volume_2" splits into "volume" and "2" and gives 2.
    return parts.size() > 1 ? parts.at(1).toInt() : 0;
}

StorageInfo ReadStorageInfo(const Json::Value& data)
{
    StorageInfo info;
    if (!data.isObject())
        return info;
    // The map does the ordering and the merging: insert replaces the entry of an equal key, and
    // values() walks the keys upwards.
    QMap<int, StorageVolume> byNumber;
    const Json::Value& volumes = data["vol_info"];
    if (volumes.isArray())
        for (const Json::Value& entry : volumes) {
            if (!entry.isObject() || entry.isNull())
                continue;
            StorageVolume volume;
            volume.name = StorageText(entry, "name");
            // The fallback "0_0" parses to 0, so entries read with it share key 0.
            volume.number = VolumeNumberOf(StorageText(entry, "name", "0_0"));
            volume.status = StorageText(entry, "status");
            volume.desc = StorageText(entry, "desc");
            volume.usedSize = StorageText(entry, "used_size");
            volume.totalSize = StorageText(entry, "total_size");
            byNumber.insert(volume.number, volume);
        }
    info.volumes = byNumber.values();
    const Json::Value& drives = data["hdd_info"];
    if (drives.isArray())
        for (const Json::Value& entry : drives) {
            if (!entry.isObject() || entry.isNull())
                continue;
            StorageDrive drive;
            // The flag lets the drive table show "-" for a member that was no number, while a
            // missing one still counts as 0.
            drive.order = StorageInt(entry, "order", &drive.orderValid);
            drive.temp = StorageInt(entry, "temp", &drive.tempValid);
            drive.model = StorageText(entry, "model");
            drive.capacity = StorageText(entry, "capacity");
            drive.status = StorageText(entry, "status");
            drive.volume = StorageText(entry, "volume");
            info.drives.append(drive);
        }
    return info;
}
