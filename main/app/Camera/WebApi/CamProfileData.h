#pragma once
#include <QList>
#include <QMetaType>
#include <QString>

// One device of the logged-in user's privilege profile ("authCamList" of LoadProfile):
// a camera (type 0), a camera group (type 1) or all cameras of one recording server (type 2),
// with what the user may do with it.
struct CamProfileData
{
    virtual ~CamProfileData() = default;

    // A camera must be known to the source list on its recording server (groupingId), an
    // all-cameras entry's server must be known; camera groups and other types are kept.
    bool IsValid() const;

    bool audio = false;
    int groupingId = 0;
    bool isFisheye = false;
    bool lens = false;
    bool liveview = false;
    int objId = -1;
    QString objName;
    bool playback = false;
    int status = 1;
    int type = 0;
    int deviceType = 0;
};
using CamProfileDataList = QList<CamProfileData>;
Q_DECLARE_METATYPE(CamProfileData)
Q_DECLARE_METATYPE(CamProfileDataList)

// Registers both types under their names ("CamProfileData", "CamProfileDataList"); once is
// enough, more is harmless.
void RegisterCamProfileDataTypes();
