#pragma once
#include <QMetaType>
#include <QString>

// One recording server found by a network search or being added to a group. A plain
// value: passed by copy between the searcher, the search tables and the add windows,
// and carried in QVariant and in queued signals.
struct HbRecord
{
    bool checked = false;
    bool foundBySearch = false;
    bool cmsMasked = false;
    bool sambaEnabled = false;
    bool timeSync = false;
    int verifyStatus = 0;
    int camCount = 0;
    int cmsMode = 0;
    int port = 0;
    int httpsPort = 0;
    int camMaxNum = 0;
    int tableRow = 0;
    QString adminUser;
    QString address;
    QString mac;
    QString model;
    QString name;
    QString foundName;
    QString adminPassword;
    QString version;

    bool operator==(const HbRecord& other) const;
    bool operator!=(const HbRecord& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(HbRecord)

// Registers the record for queued connections; safe to call more than once.
int RegisterHbRecordMetaType();
