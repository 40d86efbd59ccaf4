#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>

// The server's volumes and drives as the storage tab shows them, read from the data of
// "ULVO.Tarnwatch.System" "Info" {"type": "storage"}. A plain reader, no event loop.
struct StorageVolume
{
    int number = 0;
    QString name;
    QString status;
    QString desc;
    QString usedSize;
    QString totalSize;
};

struct StorageDrive
{
    int order = 0;
    bool orderValid = true;
    QString model;
    int temp = 0;
    bool tempValid = true;
    QString capacity;
    QString status;
    QString volume;
};

struct StorageInfo
{
    // In ascending volume number; of entries that share a number, the last one.
    QList<StorageVolume> volumes;
    // In reply order.
    QList<StorageDrive> drives;
};

// The number after the first "_" of a storage space id; 0 when there is none or it is no number.
int VolumeNumberOf(const QString& name);
StorageInfo ReadStorageInfo(const Json::Value& data);
