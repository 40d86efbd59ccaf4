#pragma once
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/SrcItemInfo.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A named container of devices: the local host (type 1), a recording server or all of
// them (2), a recording mount (3), a camera group or all of them (4), an archive task (6).
struct RecServerSrc
{
    void Reset();
    // Same type, server and id.
    bool Equals(const RecServerSrc& other) const;

    int type = 0;
    QString name;
    int status = 0; // a mount's status: 0 available
    int hbId = -1;
    int id = -1;
    QList<SrcItemInfo> cameras;
    QList<SrcItemInfo> deletedCameras;
    QList<SrcItemInfo> ioModules;
    QList<PosDeviceInfo> posDevices;
};

Q_DECLARE_METATYPE(RecServerSrc)
